// A transmitter on a pseudo-terminal, for tests. It speaks the protocol byte
// for byte, records what it receives and can misbehave on purpose.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <functional>

class QSocketNotifier;

class SimTransmitter : public QObject
{
    Q_OBJECT

public:
    explicit SimTransmitter(QObject *parent = nullptr);
    ~SimTransmitter() override;

    bool isOpen() const { return master >= 0; }
    QString portPath() const { return path; } // for QSerialPort::setPortName

    // The parameter set it answers "RR" with: bytes 3..10 of each of the 36
    // parameter packets by identifier, and the four AUX sources.
    QMap<quint8, QByteArray> payloads;
    QByteArray aux = QByteArray("\x01\x03\x00\x02", 4);
    static QList<quint8> parameterIds();
    static QMap<quint8, QByteArray> defaultPayloads(); // the factory defaults

    static QByteArray parameterPacket(quint8 id, const QByteArray &payload8);
    static QByteArray auxPacket(const QByteArray &sources4);
    static QByteArray livePacket(quint8 type, const QList<int> &words16); // 0x18, 0x17
    static QByteArray stateLivePacket(int rssi, int rxVolt, int extVolt, const QList<int> &trims4,
                                      int cond, int cut, int idle, int holdThr); // 0x19

    // Misbehaviour. Chunks of the answer to "RR" are shaped by these.
    bool silent = false;        // never answer "RR"
    bool mergePairs = false;    // two packets per chunk
    bool splitPackets = false;  // each packet in two chunks
    std::function<QByteArray(QByteArray)> mangle; // applied to each packet before shaping

    // Writes one chunk now. Chunks written back to back may merge on the line.
    void send(const QByteArray &chunk);
    // Sends chunks one at a time, each after the "WWW" for the previous one.
    void sendPaced(const QList<QByteArray> &chunks);
    // Closes the line as if the device were unplugged.
    void vanish();

    // What it received.
    QByteArray received;
    QStringList commands;        // "OK", "DIS", "RR", "WWW", in order
    QStringList frames;          // the 81-character frames, in order
    QStringList sequence;        // both, in order; frames as their letter
    QByteArray garbage;          // bytes that were neither
    int count(const QString &command) const { return commands.count(command); }
    void clearRecord();
    int pendingChunks() const { return queue.size(); }

signals:
    void commandReceived(const QString &command);
    void frameReceived(const QString &frame);

private:
    void onReadable();
    void parse();
    void onCommand(const QString &command);
    QList<QByteArray> answerToRead() const;

    int master = -1;
    int slave = -1;
    QString path;
    QSocketNotifier *notifier = nullptr;
    QByteArray pending;
    QList<QByteArray> queue;
};
