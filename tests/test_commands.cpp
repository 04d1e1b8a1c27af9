// The top bar's commands against a simulated transmitter.
#include <QMessageBox>
#include <QtTest>

#include "lang/messages.h"
#include "support/linkedwindow.h"
#include "support/paramsnapshot.h"

namespace {

// QIcon has no equality, so icons are compared by their 16×16 rendering.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// The frame letters in the order a send writes them.
const QStringList kFrames = {"S", "G", "H", "I", "J", "L", "M"};

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from the default parameters, whatever the previous one changed; cleanup
    // undoes the locale that the data-reset tests replace.
    void init() { restoreDefaults(); }
    void cleanup() { systemLocale = [] { return QLocale::system(); }; }

    void openAndClose()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        QCOMPARE(l.ui.openButton->text(), QStringLiteral("CLOSE"));
        QVERIFY(!l.ui.portNameBox->isEnabled());
        QCOMPARE(iconImage(l.ui.toolButton_led->icon()), iconImage(QIcon(":/myImage/images/green.png")));

        // Nine words of a 0x18 packet; the first, 1500, is read back as liveServo1 before the
        // close is checked.
        l.tx.send(SimTransmitter::livePacket(0x18, {1500, 1600, 0, 0, 0, 0, 0, 2000, 0}));
        QTRY_COMPARE(liveServo1, 1500);
        l.ui.openButton->click();
        QCOMPARE(portOpen, 0);
        QTRY_COMPARE(l.tx.received.right(3), QByteArray("DIS"));
        // Closing sets the servos back to 1000 without waiting for any packet.
        QCOMPARE(liveServo1, 1000);
        QCOMPARE(liveServo8, 1000);
        QCOMPARE(l.ui.lineEdit->text(), QStringLiteral("1000")); // shown at once
        QCOMPARE(l.ui.openButton->text(), QStringLiteral("OPEN"));
        QVERIFY(l.ui.portNameBox->isEnabled());
        // -1 here means the pty entry that open() added is gone from the rebuilt list.
        QCOMPARE(l.ui.portNameBox->findText(l.tx.portPath()), -1); // the list is rebuilt
        QCOMPARE(iconImage(l.ui.toolButton_led->icon()), iconImage(QIcon(":/myImage/images/red.png")));
        QVERIFY(!MainWindowProbe::serial(l.w).isOpen());
    }

    void openFailureShowsTheNote()
    {
        LinkedWindow l;
        // Boxes are expected here; the answers log each shown box as kind|title|text.
        l.answers.boxesExpected = true;
        const QString text = l.ui.openButton->text();
        l.ui.portNameBox->addItem("/dev/no-such-port");
        l.ui.portNameBox->setCurrentIndex(l.ui.portNameBox->count() - 1);
        l.ui.openButton->click();
        QCOMPARE(portOpen, 0);
        QCOMPARE(l.answers.shown, QStringList{"note|Note|Please open the serial port!"});
        QCOMPARE(l.ui.openButton->text(), text);
        QVERIFY(l.ui.portNameBox->isEnabled());
    }

    void commandsWithThePortClosed_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("READ") << "toolButton_Read";
        QTest::newRow("WRITE") << "toolButton_Send";
        QTest::newRow("RESET") << "toolButton_Reset";
    }

    // Debounce first, then the note; RESET has applied the defaults by then.
    void commandsWithThePortClosed()
    {
        QFETCH(QString, button);
        LinkedWindow l;
        l.answers.boxesExpected = true;
        auto *b = l.w.findChild<QToolButton *>(button);
        bool enabledAtNote = false;
        l.answers.onNote = [&] { enabledAtNote = b->isEnabled(); };
        // Sub1, TrimStepCh2 and liveTrim1 move away from their defaults. This tells RESET, which
        // brings back 0 and 2, apart from READ and WRITE, which keep 50 and 9; liveTrim1 stays 77
        // for all three.
        Sub1 = 50;
        TrimStepCh2 = 9;
        liveTrim1 = 77;
        b->click();
        QCOMPARE(l.answers.shown, QStringList{"note|Note|Please open the serial port!"});
        QVERIFY(enabledAtNote);
        QCOMPARE(Sub1, button == "toolButton_Reset" ? 0 : 50);
        QCOMPARE(TrimStepCh2, button == "toolButton_Reset" ? 2 : 9);
        QCOMPARE(liveTrim1, 77);
        QCOMPARE(resetBusy, 0);
        // With the port closed, nothing reaches the transmitter.
        QCOMPARE(l.tx.received, QByteArray());
    }

    void readAsksAndTheAnswerIsStored()
    {
        LinkedWindow l;
        // Payload bytes 1 to 8 for 0x66 come back with the first byte in EPAL1 and the last in
        // EPAL8.
        l.tx.payloads[0x66] = QByteArray::fromHex("0102030405060708");
        QVERIFY(l.open());
        l.ui.toolButton_Read->click();
        QCOMPARE(l.tx.commands.mid(0, 1), QStringList{"RR"});
        // There are 37 "WWW"s, one for each packet of the answer, because each chunk is sent only
        // after the previous one was acknowledged.
        QTRY_COMPARE(l.tx.count("WWW"), 37);
        QCOMPARE(EPAL1, 1);
        QCOMPARE(EPAL8, 8);
    }

    void sendWritesSevenFramesThenWWW()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        Sub3 = 25;
        l.ui.toolButton_Send->click();
        QTRY_COMPARE(l.tx.sequence, kFrames + QStringList{"WWW"});
        // Frame S holds Sub3 as two hex digits at characters 13 and 14.
        QCOMPARE(l.tx.frames.at(0).mid(13, 2), QStringLiteral("91")); // 25 + 120
    }

    // Trims are centred after frame H and held while the reset runs; frame I
    // carries trim steps of 2 even when a packet changed them meanwhile.
    void resetSendsDefaultsWithCentredTrims()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        Sub3 = 25;
        int busyDuringFrames = 0;
        // After frame G, a 0xA7 packet that differs from its default in its last four bytes is
        // sent. After frame I, a state packet brings trims 1 to 4. busyDuringFrames adds up
        // resetBusy at each of the seven frames.
        QObject::connect(&l.tx, &SimTransmitter::frameReceived, [&](const QString &f) {
            busyDuringFrames += resetBusy;
            if (f.startsWith('G'))
                l.tx.send(SimTransmitter::parameterPacket(0xA7, QByteArray::fromHex("0305000009090909")));
            if (f.startsWith('I'))
                l.tx.send(SimTransmitter::stateLivePacket(50, 50, 50, {1, 2, 3, 4}, 0, 0, 0, 0));
        });
        l.ui.toolButton_Reset->click();
        QTRY_COMPARE(l.tx.sequence.last(), QStringLiteral("WWW"));
        QCOMPARE(l.tx.frames.size(), 7);
        QCOMPARE(l.tx.frames.at(0).mid(13, 2), QStringLiteral("78")); // Sub3 back to 0
        QCOMPARE(l.tx.frames.at(3).mid(9, 8), QStringLiteral("12121212"));
        QCOMPARE(busyDuringFrames, 7);
        QCOMPARE(resetBusy, 0);
        QCOMPARE(liveTrim1, 120); // the live packet during the reset did not store trims
        // liveRssi 50 shows that the state packet was decoded during the reset, while its trims
        // were not kept; the same packet sent afterwards does store them.
        QCOMPARE(liveRssi, 50);
        l.tx.send(SimTransmitter::stateLivePacket(50, 50, 50, {1, 2, 3, 4}, 0, 0, 0, 0));
        QTRY_COMPARE(liveTrim1, 1);
    }

    void aSecondSendRunsInsideTheFirst()
    {
        LinkedWindow l;
        QVERIFY(l.open());
        bool clicked = false;
        QObject::connect(&l.tx, &SimTransmitter::frameReceived, [&](const QString &f) {
            if (f.startsWith('H') && !clicked) {
                clicked = true;
                QTimer::singleShot(0, l.ui.toolButton_Send, &QToolButton::click);
            }
        });
        l.ui.toolButton_Send->click();
        // The second click, queued after frame H, writes all seven frames and its "WWW" before the
        // first send goes on with I, J, L and M and its own "WWW".
        const QStringList expected = QStringList{"S", "G", "H"} + kFrames + QStringList{"WWW"}
                                   + QStringList{"I", "J", "L", "M", "WWW"};
        QTRY_COMPARE(l.tx.sequence, expected);
    }

    // The prompt opens at the first refresh after the first chunk and closes
    // by itself at the first refresh after a live servo packet.
    void connectPrompt()
    {
        LinkedWindow l(0);
        QVERIFY(l.open());
        QPointer<QMessageBox> box = MainWindowProbe::connectBox(l.w);
        QStringList seen;
        QTimer poll;
        // Polling every 10 ms, once the box shows, records its texts and promptState, then sends a
        // servo packet that should close it.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!box || !box->isVisible() || !seen.isEmpty())
                return;
            seen << box->windowTitle() << box->text() << box->button(QMessageBox::Ok)->text()
                 << box->button(QMessageBox::Cancel)->text() << QString::number(promptState);
            l.tx.send(SimTransmitter::livePacket(0x18, {1000}));
        });
        poll.start(10);
        // A single byte as the first chunk is enough to open the prompt.
        l.tx.send(QByteArray("x"));
        QTRY_COMPARE(promptState, 20);
        QCOMPARE(seen, (QStringList{"Note", "Press any R7Q(R7QW) trim buttons", "I already know",
                                    "Close dialog", "10"}));
        QTRY_VERIFY(box.isNull()); // closed and deleted
        QCOMPARE(l.tx.count("WWW"), 2);
    }

    // A parameter packet as the first chunk opens the prompt inside its own
    // refresh; chunks arriving meanwhile are handled at once, and the packet
    // is acknowledged when the prompt has closed.
    void promptOpenedByAParameterPacket()
    {
        LinkedWindow l(0);
        QVERIFY(l.open());
        QPointer<QMessageBox> box = MainWindowProbe::connectBox(l.w);
        int acksWhileOpen = -1;
        QTimer poll;
        // While the box shows, the count of "WWW"s is read once and a state packet with cond 3 is
        // sent, which must be decoded before the prompt closes.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!box || !box->isVisible() || acksWhileOpen != -1)
                return;
            acksWhileOpen = l.tx.count("WWW");
            l.tx.send(SimTransmitter::stateLivePacket(60, 0, 0, {120, 120, 120, 120}, 3, 0, 0, 0));
        });
        // Once the first "WWW" arrives, a servo packet follows.
        QObject::connect(&l.tx, &SimTransmitter::commandReceived, [&](const QString &) {
            if (l.tx.count("WWW") == 1)
                l.tx.send(SimTransmitter::livePacket(0x18, {1000}));
        });
        poll.start(10);
        l.tx.send(SimTransmitter::parameterPacket(0x44, QByteArray::fromHex("0101010101010101")));
        QTRY_COMPARE(promptState, 20);
        QTRY_COMPARE(l.tx.count("WWW"), 3);
        // 0 here means the parameter packet was not acknowledged while the prompt was open.
        QCOMPARE(acksWhileOpen, 0);
        QCOMPARE(liveCond, 3); // decoded inside the prompt
        QCOMPARE(rev1, 1);
    }

    // An unplugged device is noticed once: the port closes without "DIS", one
    // note, and the port stays quiet afterwards.
    void vanishedDevice()
    {
        LinkedWindow l;
        l.answers.boxesExpected = true;
        QVERIFY(l.open());
        QSignalSpy errors(&MainWindowProbe::serial(l.w), &QSerialPort::errorOccurred);
        l.tx.vanish();
        QTRY_COMPARE(portOpen, 0);
        QCOMPARE(l.answers.shown, QStringList{"note|Note|Please open the serial port!"});
        QCOMPARE(l.ui.openButton->text(), QStringLiteral("OPEN"));
        QVERIFY(l.ui.portNameBox->isEnabled());
        // Errors are counted from here; their number must not grow over three timer ticks, and no
        // second note may come.
        const int afterClose = errors.count();
        QSignalSpy ticks(MainWindowProbe::timer(l.w), &QTimer::timeout);
        QTRY_VERIFY(ticks.count() >= 3);
        QCOMPARE(errors.count(), afterClose);
        QCOMPARE(l.answers.shown.size(), 1);
    }

    void noPromptWhenThePortClosedFirst()
    {
        LinkedWindow l(0);
        // With the timer stopped, the refresh runs only when called. The port can then close
        // between the first chunk (promptState 1) and the next refresh, which sets 10 and leaves
        // the box hidden.
        MainWindowProbe::timer(l.w)->stop();
        QVERIFY(l.open());
        l.tx.send(QByteArray("x"));
        QTRY_COMPARE(promptState, 1);
        l.ui.openButton->click();
        MainWindowProbe::call(l.w, "ui_Display");
        QCOMPARE(promptState, 10);
        QVERIFY(MainWindowProbe::connectBox(l.w)->isHidden());
    }

    void dataResetWithThePortClosed()
    {
        LinkedWindow l;
        l.answers.boxesExpected = true;
        systemLocale = [] { return QLocale(QLocale::English, QLocale::UnitedKingdom); };
        languageIndex = 5;
        // Page 5 of the ADVANCE stack and languageIndex 5 are set so the reset can be seen
        // returning both to 0.
        l.ui.stackedWidget->setCurrentIndex(5);
        Sub1 = 40;
        bool resetDisabledAtNote = false;
        // Only the first note checks RESET, which is disabled there and enabled again once the
        // call returns.
        l.answers.onNote = [&] {
            if (l.answers.shown.size() == 1)
                resetDisabledAtNote = !l.ui.toolButton_Reset->isEnabled();
        };
        MainWindowProbe::call(l.w, "on_pushButton_Reset_clicked");
        // German stays applied: no language matched the system locale.
        QCOMPARE(l.answers.shown, (QStringList{"note|Hinweis|Daten zurücksetzen!",
                                               "note|Hinweis|Bitte öffnen Sie den seriellen Port!"}));
        QVERIFY(resetDisabledAtNote);
        QVERIFY(l.ui.toolButton_Reset->isEnabled());
        QCOMPARE(languageIndex, 0);
        QCOMPARE(QSettings("MyCompany", "MyApp").value("Langue_Flag10").toInt(), 0);
        QCOMPARE(l.ui.stackedWidget->currentIndex(), 0);
        QCOMPARE(Sub1, 0);
        QCOMPARE(resetBusy, 0);
    }

    void dataResetWithThePortOpen()
    {
        LinkedWindow l;
        l.answers.boxesExpected = true;
        // A Japanese locale matches a language, so after the reset msgClose is Japanese and the
        // open button shows it. With the port open, only one box appears and the defaults are
        // written as seven frames and "WWW".
        systemLocale = [] { return QLocale(QLocale::Japanese, QLocale::Japan); };
        QVERIFY(l.open());
        MainWindowProbe::call(l.w, "on_pushButton_Reset_clicked");
        QCOMPARE(l.answers.shown.size(), 1);
        QCOMPARE(msgClose, QString::fromUtf8("閉じる"));
        QCOMPARE(l.ui.openButton->text(), msgClose);
        QTRY_COMPARE(l.tx.sequence, kFrames + QStringList{"WWW"});
        QCOMPARE(liveTrim1, 120);
    }
};

QTEST_MAIN(TestCommands)
#include "test_commands.moc"
