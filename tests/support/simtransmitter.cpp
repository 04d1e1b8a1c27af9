/*
 * A pseudo-terminal plays the transmitter: whatever opens portPath() reaches the slave side, and
 * this object reads and writes the master side. Incoming bytes are appended to received and
 * pending, and parse() cuts pending into commands and 81-character frames, passing each command to
 * onCommand(). An "RR" is answered with 36 parameter packets and one AUX packet, shaped by the
 * misbehaviour flags and queued so that each "WWW" releases the next chunk. vanish(), also run by
 * the destructor, closes both ends and drops the queue.
 */
#include "support/simtransmitter.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

SimTransmitter::SimTransmitter(QObject *parent)
    : QObject(parent)
    , payloads(defaultPayloads())
{
    char name[256] = {};
    termios raw {};
    cfmakeraw(&raw);
    // Raw mode keeps the line from echoing or editing bytes. If openpty fails, both descriptors
    // stay -1, so isOpen() is false, portPath() is empty and no notifier exists.
    if (openpty(&master, &slave, name, &raw, nullptr) != 0) {
        master = slave = -1;
        return;
    }
    path = QString::fromLocal8Bit(name);
    // Non-blocking, so onReadable() can read until the line is empty: the last read fails instead
    // of waiting.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    notifier = new QSocketNotifier(master, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SimTransmitter::onReadable);
}

SimTransmitter::~SimTransmitter()
{
    vanish();
}

void SimTransmitter::vanish()
{
    // The notifier goes first, so it never watches a descriptor that is already closed.
    delete notifier;
    notifier = nullptr;
    if (master >= 0)
        ::close(master);
    if (slave >= 0)
        ::close(slave);
    master = slave = -1;
    queue.clear();
}

QList<quint8> SimTransmitter::parameterIds()
{
    return {0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6,
            0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xB1, 0xB2, 0xB3, 0xB4,
            0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC1};
}

QMap<quint8, QByteArray> SimTransmitter::defaultPayloads()
{
    // A transmitter at its factory settings, as it sends them.
    const char *hex[] = {
        "0000010000000000", "7878787878787878", "6060606060606060", "6060606060606060",
        "3232003232323232", "0025000203700000", "040E1D2C38455800", "00DCDCDCDCDC1400",
        "0096329696000000", "6464646464646464", "6464646464646464", "6464646464640001",
        "0305000002020202", "0000036464640001", "0564646400000010", "2132435464000000",
        "0000006E00280000", "6464646464646464", "0101010100000000", "0000010101020102",
        "0000000000000000", "9696960000646464", "6464646464646464", "6464646464646464",
        "6464646464000010", "2132435464001021", "3243546400102132", "4354640000000032",
        "4B647D96C800324B", "647D96C800324B64", "7D96C800324B647D", "96C800324B647D96",
        "C832000005000000", "0000000000000000", "0000000000000000", "6464646464000000",
    };
    QMap<quint8, QByteArray> map;
    const QList<quint8> ids = parameterIds();
    // hex[i] belongs to ids[i]; both hold 36 entries in the same order, which is also the order of
    // the answer to "RR".
    for (int i = 0; i < ids.size(); ++i)
        map.insert(ids[i], QByteArray::fromHex(hex[i]));
    return map;
}

QByteArray SimTransmitter::parameterPacket(quint8 id, const QByteArray &payload8)
{
    // Layout: 0xFE, length 12, identifier, eight payload bytes, 0xFE; a shorter payload leaves
    // zeros, and a longer one is cut at eight bytes.
    QByteArray p(12, '\0');
    p[0] = char(0xFE);
    p[1] = char(0x0C);
    p[2] = char(id);
    for (int i = 0; i < 8 && i < payload8.size(); ++i)
        p[3 + i] = payload8[i];
    p[11] = char(0xFE);
    return p;
}

QByteArray SimTransmitter::auxPacket(const QByteArray &sources4)
{
    QByteArray p(8, '\0');
    p[0] = char(0xFE);
    p[1] = char(0x08);
    p[2] = char(0xAA);
    for (int i = 0; i < 4 && i < sources4.size(); ++i)
        p[3 + i] = sources4[i];
    return p;
}

QByteArray SimTransmitter::livePacket(quint8 type, const QList<int> &words16)
{
    QByteArray p(20, '\0');
    p[0] = char(0xFE);
    p[1] = char(type);
    // Words go in big-endian from byte 2. The bound 3 + 2i < 20 allows nine words, filling bytes 2
    // to 19, so 1500 becomes 0x05 0xDC in bytes 2 and 3, and a tenth word is dropped.
    for (int i = 0; i < words16.size() && 3 + 2 * i < 20; ++i) {
        p[2 + 2 * i] = char(words16[i] >> 8);
        p[3 + 2 * i] = char(words16[i] & 0xFF);
    }
    return p;
}

QByteArray SimTransmitter::stateLivePacket(int rssi, int rxVolt, int extVolt, const QList<int> &trims4,
                                           int cond, int cut, int idle, int holdThr)
{
    // Bytes 6 to 9, 18 and 19 stay zero; extVolt is big-endian in bytes 4 and 5, and the others
    // take one byte each.
    QByteArray p(20, '\0');
    p[0] = char(0xFE);
    p[1] = char(0x19);
    p[2] = char(rssi);
    p[3] = char(rxVolt);
    p[4] = char(extVolt >> 8);
    p[5] = char(extVolt & 0xFF);
    for (int i = 0; i < 4 && i < trims4.size(); ++i)
        p[10 + i] = char(trims4[i]);
    p[14] = char(cond);
    p[15] = char(cut);
    p[16] = char(idle);
    p[17] = char(holdThr);
    return p;
}

void SimTransmitter::send(const QByteArray &chunk)
{
    if (master < 0)
        return;
    const char *data = chunk.constData();
    qsizetype left = chunk.size();
    while (left > 0) {
        // A short write continues from where it stopped, and EINTR retries. Any other failure,
        // including EAGAIN on this non-blocking descriptor, drops the rest of the chunk.
        const ssize_t n = ::write(master, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        left -= n;
    }
}

void SimTransmitter::sendPaced(const QList<QByteArray> &chunks)
{
    // Only a queue that was empty sends at once; otherwise the new chunks wait behind those
    // already queued. The 37 chunks of a plain answer to "RR" go out one now and 36 after
    // successive "WWW"s.
    const bool idle = queue.isEmpty();
    queue += chunks;
    if (idle && !queue.isEmpty())
        send(queue.takeFirst());
}

QList<QByteArray> SimTransmitter::answerToRead() const
{
    QList<QByteArray> packets;
    for (quint8 id : parameterIds())
        packets << parameterPacket(id, payloads.value(id));
    packets << auxPacket(aux);
    // Mangling comes before shaping, so split or merged chunks carry the mangled bytes.
    if (mangle)
        for (QByteArray &p : packets)
            p = mangle(p);
    QList<QByteArray> chunks;
    if (mergePairs) {
        // mergePairs wins over splitPackets. With 37 packets it makes 19 chunks, and the last
        // holds the AUX packet alone because value() gives an empty array.
        for (int i = 0; i < packets.size(); i += 2)
            chunks << packets[i] + packets.value(i + 1);
    } else if (splitPackets) {
        for (const QByteArray &p : packets)
            chunks << p.left(p.size() / 2) << p.mid(p.size() / 2);
    } else {
        chunks = packets;
    }
    return chunks;
}

void SimTransmitter::clearRecord()
{
    // pending and queue are kept, so a half-read frame or queued chunks survive.
    received.clear();
    commands.clear();
    frames.clear();
    sequence.clear();
    garbage.clear();
}

void SimTransmitter::onReadable()
{
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0) {
            received.append(buf, int(n));
            pending.append(buf, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    parse();
}

void SimTransmitter::parse()
{
    static const QStringList words = {"WWW", "RR", "OK", "DIS"};
    static const QByteArray frameLetters = "SGHIJLM";
    // Example: pending "RXOK" sends 'R' and then 'X' to garbage one byte at a time, then matches
    // "OK"; pending "WW" waits, being the start of "WWW".
    while (!pending.isEmpty()) {
        bool waitForMore = false, matched = false;
        for (const QString &w : words) {
            const QByteArray word = w.toLatin1();
            if (pending.startsWith(word)) {
                pending.remove(0, word.size());
                onCommand(w);
                matched = true;
                break;
            }
            if (word.startsWith(pending))
                waitForMore = true;
        }
        if (matched)
            continue;
        // No command starts with a frame letter, so the two never compete. A frame waits until all
        // 81 characters, letter included, are there.
        if (frameLetters.contains(pending.at(0))) {
            if (pending.size() < 81)
                return;
            const QString frame = QString::fromLatin1(pending.left(81));
            pending.remove(0, 81);
            frames << frame;
            sequence << frame.left(1);
            emit frameReceived(frame);
            continue;
        }
        if (waitForMore)
            return;
        garbage.append(pending.at(0));
        pending.remove(0, 1);
    }
}

void SimTransmitter::onCommand(const QString &command)
{
    commands << command;
    sequence << command;
    // The command is recorded before any answer, and commandReceived is emitted only after the
    // answer's first chunk or the next queued chunk is written.
    if (command == QLatin1String("RR") && !silent)
        sendPaced(answerToRead());
    else if (command == QLatin1String("WWW") && !queue.isEmpty())
        send(queue.takeFirst());
    emit commandReceived(command);
}
