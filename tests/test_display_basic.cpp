// The BASIC and SYSTEM tab displays.
#include <QtTest>

#include "lang/languages.h"
#include "params/params.h"
#include "support/messagelog.h"
#include "support/probe.h"

// Counters shared with the display code. hoverBelongsToTheOwningSlot checks that each counter
// rises only when the slot owning its box runs with that box under the mouse.
extern int hover_comboBox_rev1, hover_comboBox_EPAL1, hover_comboBox_AUX2;
// Lets QFETCH carry pointers to parameter globals in valuesOutsideTheList.
Q_DECLARE_METATYPE(int *)

class TestDisplayBasic : public QObject
{
    Q_OBJECT

    MainWindow *w = nullptr;
    // Points into w's interface and is refreshed in init after each new window. It is valid only
    // between init and cleanup.
    Ui_MainWindow *ui = nullptr;

    void call(const char *slot) { MainWindowProbe::call(*w, slot); }

private slots:
    // Each test gets a fresh window. The stored language key is removed and languageIndex is
    // zeroed so the window starts from language 0. The timer is stopped so display slots run only
    // when a test calls them.
    void init()
    {
        QSettings("MyCompany", "MyApp").remove("Langue_Flag10");
        languageIndex = 0;
        w = new MainWindow;
        MainWindowProbe::timer(*w)->stop();
        ui = &MainWindowProbe::ui(*w);
    }
    // Deletes the window and puts the shared language state back, so the next test does not
    // inherit this one's texts.
    void cleanup()
    {
        delete w;
        languageIndex = 0;
        applyLanguageTexts(1);
    }

    // rev3 1 shows REV while rev1 keeps its default NORM. Sub values -100, 0 and 100 show as
    // -100%, 0% and +100%, and +100% sits at index 200, the value plus 100.
    void reverseAndSubTrim()
    {
        rev3 = 1;
        Sub1 = -100;
        Sub2 = 0;
        Sub3 = 100;
        call("Rev_Display");
        call("SubTrim_Display");
        QCOMPARE(ui->comboBox_rev1->currentText(), QStringLiteral("NORM"));
        QCOMPARE(ui->comboBox_rev3->currentText(), QStringLiteral("REV"));
        QCOMPARE(ui->comboBox_Sub1->currentText(), QStringLiteral("-100%"));
        QCOMPARE(ui->comboBox_Sub2->currentText(), QStringLiteral("0%"));
        QCOMPARE(ui->comboBox_Sub3->currentText(), QStringLiteral("+100%"));
        QCOMPARE(ui->comboBox_Sub3->currentIndex(), 200);
    }

    // A value outside the list leaves the box without item and the variable
    // as it is; once repaired, the box shows it and the slot stores it back.
    void valuesOutsideTheList_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int *>("var");
        QTest::addColumn<int>("bad");
        QTest::newRow("Sub1 130") << "SubTrim_Display" << "comboBox_Sub1" << &Sub1 << 130;
        QTest::newRow("FS1 200") << "FS_Display" << "comboBox_FS1" << &FS1 << 200;
        QTest::newRow("rev1 2") << "Rev_Display" << "comboBox_rev1" << &rev1 << 2;
        QTest::newRow("EPAR2 -1") << "EPA_Display" << "comboBox_EPAR2" << &EPAR2 << -1;
        QTest::newRow("Delay8 -40") << "Delay_Display" << "comboBox_Delay8" << &Delay8 << -40;
        QTest::newRow("AUX6 9") << "Aux_Display" << "comboBox_AUX6" << &AUX6 << 9;
        // ACRO, PROG.MIX, SWASH RING, TRIM SET, GYRO SENSE
        QTest::newRow("AttiRate1 101") << "Atti_Display" << "comboBox_AttiRate1" << &AttiRate1 << 101;
        QTest::newRow("ElevRate3 101") << "Elev_Display" << "comboBox_ElevRate3" << &ElevRate3 << 101;
        QTest::newRow("VtailRate2 -101") << "Vtail_Display" << "comboBox_VtailRate2" << &VtailRate2 << -101;
        QTest::newRow("PRM02_Mix 3") << "Prm_Display" << "comboBox_PRM02_Mix" << &PRM02_Mix << 3;
        QTest::newRow("Prom2Data1 120") << "Prm_Display" << "comboBox_Prom2Data1" << &Prom2Data1 << 120;
        QTest::newRow("SwashType 9") << "Swash_Display" << "comboBox_SwashType" << &SwashType << 9;
        QTest::newRow("SwashAile 230") << "Swash_Display" << "comboBox_SwashAile" << &SwashAile << 230;
        // Under Mode 2, the value a fresh window shows, row 2 addresses channel 3, so TrimStepCh3
        // appears in comboBox_TrimStep2.
        QTest::newRow("TrimStepCh3 41") << "StkTrim_Display" << "comboBox_TrimStep2" << &TrimStepCh3 << 41;
        QTest::newRow("TrimSw2 5") << "StkTrim_Display" << "comboBox_TrimSw2" << &TrimSw2 << 5;
        QTest::newRow("GyroMix 2") << "Gyro_Display" << "comboBox_GyroMix" << &GyroMix << 2;
        // CONDITION, THR SET hold, cut and idle
        QTest::newRow("CondSw1 5") << "Cond_Display" << "comboBox_CondSw1" << &CondSw[0] << 5;
        // HoldMix shows CondMix[3], the cell it shares with CondMix4.
        QTest::newRow("HoldMix 2") << "Hold_Display" << "comboBox_HoldMix" << &CondMix[3] << 2;
        QTest::newRow("HoldThr 101") << "Hold_Display" << "comboBox_HoldThr" << &HoldThr << 101;
        QTest::newRow("CutMix 7") << "Cut_Display" << "comboBox_CutMix" << &CutMix << 7;
        QTest::newRow("CutThr -1") << "Cut_Display" << "comboBox_CutThr" << &CutThr << -1;
        QTest::newRow("IdleRate 150") << "Idle_Display" << "comboBox_IdleRate" << &IdleRate << 150;
    }
    // The first call records what the default value shows. The bad value must then give index -1
    // and empty text while the variable keeps the bad value. After repairAll the same slot must
    // show the recorded text again.
    void valuesOutsideTheList()
    {
        QFETCH(QString, slot);
        QFETCH(QString, box);
        QFETCH(int *, var);
        QFETCH(int, bad);
        // Looked up by the object name given in the row.
        auto *b = w->findChild<QComboBox *>(box);
        call(qPrintable(slot));
        const QString shown = b->currentText();
        *var = bad;
        call(qPrintable(slot));
        QCOMPARE(b->currentIndex(), -1);
        QCOMPARE(b->currentText(), QString());
        QCOMPARE(*var, bad);
        repairAll();
        call(qPrintable(slot));
        QCOMPARE(b->currentText(), shown);
    }

    // With default parameters, AUX1 to AUX4 show NC and AUX5 shows SwB.
    void unusedAuxBoxesShowNC()
    {
        call("Aux_Display");
        for (QComboBox *b : {ui->comboBox_AUX1, ui->comboBox_AUX2, ui->comboBox_AUX3, ui->comboBox_AUX4})
            QCOMPARE(b->currentText(), QStringLiteral("NC"));
        QCOMPARE(ui->comboBox_AUX5->currentText(), QStringLiteral("SwB"));
    }

    // Before any refresh the boxes keep their initial values, Volt 11.0 and Vertion 0. The first
    // System_Display loads the defaults into every system box, and the globals read back the same
    // 3.7 and 880.
    void firstRefreshOfTheSystemTab()
    {
        QCOMPARE(ui->doubleSpinBox_Volt->value(), 11.0);
        QCOMPARE(ui->spinBox_Vertion->value(), 0);
        call("System_Display");
        QCOMPARE(ui->doubleSpinBox_Volt->value(), 3.7);
        QCOMPARE(ui->doubleSpinBox_rxVolt->value(), 4.0);
        QCOMPARE(ui->doubleSpinBox_extVolt->value(), 11.0);
        QCOMPARE(ui->spinBox_Vertion->value(), 880);
        QCOMPARE(ui->spinBox_Mode->value(), 2);
        QCOMPARE(ui->spinBox_Rssi->value(), -100);
        QCOMPARE(Volt, 3.7);
        QCOMPARE(Vertion, 880);
    }

    // A spin box stores what it shows, but only on a call that changes it.
    void spinBoxesStoreTheirBoundedValue_data()
    {
        // value is put into the variable. stored is what the variable holds after a refresh that
        // changes the box, that is, value bounded by the box: Volt 3.74 becomes 3.7, rxVolt 100
        // becomes 99.9, Mode 0 becomes 1, Vertion 1234 becomes 1000, and Rssi 5 becomes 0.
        QTest::addColumn<QString>("what");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored"); // after a call that changes the box
        QTest::addColumn<double>("before");  // what the box shows first
        QTest::newRow("Volt 3.74") << "Volt" << 3.74 << 3.7 << 11.0;
        QTest::newRow("rxVolt 100") << "rxVolt" << 100.0 << 99.9 << 4.0;
        QTest::newRow("Mode 0") << "Mode" << 0.0 << 1.0 << 2.0;
        QTest::newRow("Vertion 1234") << "Vertion" << 1234.0 << 1000.0 << 880.0;
        QTest::newRow("Rssi 5") << "Rssi" << 5.0 << 0.0 << -100.0;
    }
    void spinBoxesStoreTheirBoundedValue()
    {
        QFETCH(QString, what);
        QFETCH(double, value);
        QFETCH(double, stored);
        QFETCH(double, before);
        // Map the row's name onto its global. Mode, Vertion and Rssi are ints, so set truncates
        // the double.
        auto get = [&]() -> double {
            return what == "Volt" ? Volt : what == "rxVolt" ? rxVolt : what == "Mode" ? Mode
                 : what == "Vertion" ? Vertion : Rssi;
        };
        auto set = [&](double v) {
            if (what == "Volt") Volt = v;
            else if (what == "rxVolt") rxVolt = v;
            else if (what == "Mode") Mode = int(v);
            else if (what == "Vertion") Vertion = int(v);
            else Rssi = int(v);
        };
        set(before);
        // The first refresh puts before in the box. Setting value and refreshing changes the box,
        // and the box's bounded value is written back to the variable.
        call("System_Display");
        set(value);
        call("System_Display");
        QCOMPARE(get(), stored);
        // The box already shows the bound: the variable keeps what it is given.
        set(value);
        call("System_Display");
        QCOMPARE(get(), value);
    }

    // A window built with language 7 in settings still starts with the language box at 0. The
    // first System_Display moves it to 7 and writes the language once, and the second writes
    // nothing. languageIndex 0 then makes the next refresh write again, choosing 0 and storing 0
    // in settings.
    void storedLanguageReachesTheBoxOnce()
    {
        delete w;
        QSettings("MyCompany", "MyApp").setValue("Langue_Flag10", 7);
        w = new MainWindow;
        MainWindowProbe::timer(*w)->stop();
        ui = &MainWindowProbe::ui(*w);
        QCOMPARE(ui->comboBox_Lang->currentIndex(), 0);
        // Captures messages including debug output. Only lines starting with "WriteLanguage:"
        // count as writes.
        MessageLog log(MessageLog::WithDebug);
        const auto writes = [&log] { return log.messages.filter(QRegularExpression("^WriteLanguage:")).size(); };
        call("System_Display");
        call("System_Display");
        QCOMPARE(ui->comboBox_Lang->currentIndex(), 7);
        QCOMPARE(writes(), 1);
        languageIndex = 0; // as DATA RESET leaves it
        call("System_Display");
        QCOMPARE(writes(), 2);
        QCOMPARE(ui->comboBox_Lang->currentIndex(), 0);
        QCOMPARE(QSettings("MyCompany", "MyApp").value("Langue_Flag10").toInt(), 0);
    }

    // Each display slot counts the mouse on its own boxes only.
    void hoverBelongsToTheOwningSlot()
    {
        // The counters are global and outlive windows, so they start at 0. Setting WA_UnderMouse
        // directly marks the boxes as hovered. Twenty calls of slots that own none of them must
        // leave all three at 0. Three Rev_Display calls, one EPA_Display call and two Aux_Display
        // calls must then give 3, 1 and 2.
        hover_comboBox_rev1 = hover_comboBox_EPAL1 = hover_comboBox_AUX2 = 0;
        for (QComboBox *b : {ui->comboBox_rev1, ui->comboBox_EPAL1, ui->comboBox_AUX2})
            b->setAttribute(Qt::WA_UnderMouse, true);
        for (int i = 0; i < 5; ++i)
            for (const char *slot : {"SubTrim_Display", "FS_Display", "Delay_Display", "System_Display"})
                call(slot);
        QCOMPARE(hover_comboBox_rev1 + hover_comboBox_EPAL1 + hover_comboBox_AUX2, 0);
        for (int i = 0; i < 3; ++i)
            call("Rev_Display");
        call("EPA_Display");
        call("Aux_Display");
        call("Aux_Display");
        QCOMPARE(hover_comboBox_rev1, 3);
        QCOMPARE(hover_comboBox_EPAL1, 1);
        QCOMPARE(hover_comboBox_AUX2, 2);
    }
};

QTEST_MAIN(TestDisplayBasic)
#include "test_display_basic.moc"
