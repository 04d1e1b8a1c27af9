// The form's translatable texts: what retranslateUi asks the translators for,
// where the answers land, and what it leaves alone.
#include <QtTest>

#include <memory>

#include "support/formwindow.h"

namespace {

// Answers every request with the source in angle brackets and keeps a log.
class RecordingTranslator : public QTranslator
{
public:
    // One translate call: the context, the source text, whether a disambiguation was passed at
    // all, and the plural count n.
    struct Request {
        QString context;
        QString source;
        bool disambiguation;
        int n;
    };
    // mutable because translate is a const override, yet it must append to the log.
    mutable QVector<Request> requests;

    // Logs every call, whatever its context, and then answers with the bracketed source. Because
    // the answer is never empty, it replaces the source text.
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        requests.append({QString::fromUtf8(context), QString::fromUtf8(source), disambiguation != nullptr, n});
        return translated(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }

    // Tests use this to build expected texts; for example, OPEN becomes <OPEN>.
    static QString translated(const QString &source) { return QLatin1Char('<') + source + QLatin1Char('>'); }

    // Sources asked for in the context, or (with exclude) in any other one.
    QStringList sources(const QString &context, bool exclude = false) const
    {
        // With exclude true, the context test is inverted, so only requests from other contexts
        // are kept. Order and duplicates are kept either way.
        QStringList s;
        for (const Request &r : requests)
            if ((r.context == context) != exclude)
                s << r.source;
        return s;
    }
};

// Installed for the lifetime of the object.
struct Installed {
    // Removing the translator in the destructor means that a QCOMPARE which returns early still
    // uninstalls it.
    RecordingTranslator translator;
    Installed() { QCoreApplication::installTranslator(&translator); }
    ~Installed() { QCoreApplication::removeTranslator(&translator); }
};

// All 136 sources, in the order of their first setting.
const QStringList expectedSources = {
    "R7Q&R7QW-V6.0.1", "OPEN", "TX:", "EXT:", "RSSI:", "RESET", "READ", "LOAD", "SAVE", "WRITE", "RX:",
    "COND:", "SERVO", "NORM", "REV", "NC", "CHANNEL", "REVERSE", "SUB-TRIM", "END POINT--L---R---",
    "FAIL SAFE", "DELAY", "AUX-CH", "BASIC", "TRIM SET.", "-STEP-", "-SWT-", "-TRIM-", "TRIM1 SET:",
    "TRIM2 SET:", "TRIM3 SET:", "TRIM4 SET:", "INH", "ON", "ATTITUDE.", "CH:", "ATTI1:", "ATTI2:", "ATTI3:",
    "ATTI4:", "ATTI5:", "ATTI6:", "ELEVON.", "MIX:", "AILE1:", "AILE2:", "ELEV2:", "ELEV1:", "V-TAIL.",
    "RUDD2:", "RUDD1:", "THR CURE.", "SW:", "POSI:", "POINT7:", "POINT6:", "POINT5:", "POINT4:", "POINT3:",
    "POINT2:", "POINT1:", "PIT CURE.", "D/R,EXP.", "RATIO:", "EXP:", "SWASH RING.", "SWASH:", "RATE-AILE:",
    "RATE-ELEV:", "RATE-PITC:", "OFF", "GYRO SENSE.", "MIX\uFF1A", "MODE:", "STD", "GYRO", "CONDITION.",
    "-MIX-", "-SW-", "-POSI-", "IDLE-UP1:", "IDLE-UP2:", "IDLE-UP3:", "THR-HOLD:", "THR HOLD.", "RATE",
    "THRO", "RATE:", "THR CUT.", " THR:", "THR IDLE.", "TRIM SET", "ACRO MENU", "THR CURE", "PIT CURE",
    "D/R,EXP", "SWASH RING", "GYRO SENSE", "CONDITION", "THR SET", "ADVANCE", "PROG.MIX4", "MAS:", "SLA:",
    "OFFSET:", "UP:", "DOWN:", "PROG.MIX3", "PROG.MIX1", "PROG.MIX2", "PROG.MIX", "ALRM", "TX-ALRM(v):",
    "RX-ALARM(v):", "EXT-ALARM(v):", "RSSI-ALARM(dBm):", "VERSION/MODE", "STK-MODE:", "TX VERSION:",
    "PC VERSION:", "LANGUAGE", "DATA RESET", "SYSTEM.", "English", "\u4E2D\u6587\u7B80\u4F53",
    "\u4E2D\u6587\u7E41\u4F53", "EsPanol", "Deutsch", "French", "Italiano", "T\u00DCRK\u00C7E",
    "\u0420\u0423\u0421\u0421\u041A\u0418\u0419", "\u306B\u307B\u3093\u3054", "\uD55C\uAD6D\uC5B4",
    "LANGUAGE\uFF1A", "SYSTEM",
};

// The text a name shows: the window title, a tab title or a widget's text.
QString shownText(const FormWindow &f, const QString &name)
{
    // MainWindow is the window's own name, and its text is the window title.
    if (name == QLatin1String("MainWindow"))
        return f.window.windowTitle();
    QWidget *w = f.widget(name);
    // A missing widget yields a text naming it, so the comparison fails with a readable value and
    // does not dereference null.
    if (!w)
        return QStringLiteral("(no %1)").arg(name);
    // Tab pages show their title, found by the page's current index, so the lookup still works
    // after tabs are moved.
    const int tab = f.ui.tabWidget->indexOf(w);
    if (tab >= 0)
        return f.ui.tabWidget->tabText(tab);
    // Widgets without a text property give an empty string, because an invalid QVariant converts
    // to an empty QString.
    return w->property("text").toString();
}

} // namespace

// Records which texts the form asks translators for and checks where the answers show up. Tests
// that change texts or tab order build their own forms.
class TestFormTexts : public QObject
{
    Q_OBJECT

    // One form for the tests that only look at it.
    std::unique_ptr<FormWindow> shared;

private slots:
    void initTestCase() { shared.reset(new FormWindow); }
    void cleanupTestCase() { shared.reset(); }

    // Two cases: the translator is present while the form is built, or it is installed only
    // afterwards, before retranslateUi is called.
    void requestsInOrder_data()
    {
        QTest::addColumn<bool>("duringSetup");
        QTest::newRow("setupUi") << true;
        QTest::newRow("retranslateUi") << false;
    }

    void requestsInOrder()
    {
        QFETCH(bool, duringSetup);
        // In the retranslateUi case the translator is installed after the form is built, so
        // construction's requests are not logged. In the other case, tr is declared before f, so
        // the translator outlives the form.
        std::unique_ptr<Installed> tr;
        if (duringSetup)
            tr.reset(new Installed);
        FormWindow f;
        if (!duringSetup) {
            tr.reset(new Installed);
            f.ui.retranslateUi(&f.window);
        }
        // Qt's own widgets ask for their texts too, in their own contexts.
        const QString context = QStringLiteral("MainWindow");
        // Each setting asks once: 259 settings less the 11 empty ones.
        const QStringList asked = tr->translator.sources(context);
        QCOMPARE(asked.size(), 248);
        // Duplicates are removed keeping the first occurrence, so the result lists each source in
        // the order it was first set.
        QStringList distinct;
        for (const QString &s : asked)
            if (!distinct.contains(s))
                distinct << s;
        QCOMPARE(distinct, expectedSources);
        // No source of the form may be asked for under a context other than MainWindow.
        for (const QString &other : tr->translator.sources(context, true))
            QVERIFY2(!expectedSources.contains(other), qPrintable(other));
        for (const RecordingTranslator::Request &r : tr->translator.requests) {
            if (r.context != context)
                continue;
            // Every form request passes no disambiguation and n = −1, meaning no plural form.
            QVERIFY(!r.disambiguation);
            QCOMPARE(r.n, -1);
        }
    }

    void textsLand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");
        // The widget name doubles as the data tag.
        auto row = [](const char *name, const char *source) { QTest::newRow(name) << name << source; };
        row("MainWindow", "R7Q&R7QW-V6.0.1");
        row("openButton", "OPEN");
        row("lineEdit_26", "TX:");
        row("lineEdit_27", "EXT:");
        row("lineEdit_30", "RSSI:");
        row("lineEdit_37", "RX:");
        row("toolButton_Reset", "RESET");
        row("toolButton_Read", "READ");
        row("toolButton_Load", "LOAD");
        row("toolButton_Save", "SAVE");
        row("toolButton_Send", "WRITE");
        row("label_TrimTitle_4", "COND:");
        row("toolButton1_trim", "TRIM SET");
        row("toolButton2_acro", "ACRO MENU");
        row("toolButton3_thcure", "THR CURE");
        row("toolButton4_pitcure", "PIT CURE");
        row("toolButton5_dr", "D/R,EXP");
        row("toolButton6_swash", "SWASH RING");
        row("toolButton7_gyro", "GYRO SENSE");
        row("toolButton8_cond", "CONDITION");
        row("toolButton9_Thr", "THR SET");
        row("tab", "SERVO");
        row("tab_2", "BASIC");
        row("tab_3", "ADVANCE");
        row("tab_5", "PROG.MIX");
        row("tab_6", "SYSTEM");
    }

    // Each row checks three states. The source shows before any translator is installed, and the
    // bracketed text shows while one is. After the scope ends the translator is gone, so a further
    // retranslateUi gets the sources back and the shared form is restored.
    void textsLand()
    {
        QFETCH(QString, name);
        QFETCH(QString, source);
        FormWindow &f = *shared;
        QCOMPARE(shownText(f, name), source);
        {
            Installed tr;
            f.ui.retranslateUi(&f.window);
            QCOMPARE(shownText(f, name), RecordingTranslator::translated(source));
        }
        f.ui.retranslateUi(&f.window); // back to the sources for the next row
    }

    // The test expects retranslateUi to set the LED button's text back to a null string,
    // overwriting x, rather than asking for a translation.
    void ledHasNoText()
    {
        Installed tr;
        FormWindow &f = *shared;
        QVERIFY(f.ui.toolButton_led->text().isNull());
        f.ui.toolButton_led->setText("x");
        f.ui.retranslateUi(&f.window);
        QVERIFY(f.ui.toolButton_led->text().isNull());
    }

    void literalTextsUntouched_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        auto row = [](const QString &name, const QString &text) { QTest::newRow(qPrintable(name)) << name << text; };
        row("lineEdit_RSSI", "null");
        row("lineEdit_TX", " 0.0V");
        row("lineEdit_EXT", " 0.0V");
        row("lineEdit_RX", " 0.0V");
        row("label_CondStatus", "[NORM]");
        row("lineEdit", "0");
        row("lineEdit_8", "0");
        row("lineEdit_9", "CH1");
        row("lineEdit_25", "CH8");
    }

    // These texts are never passed for translation, so even two retranslations leave them as they
    // are. The tab, page and port indexes stay at 4, 1 and −1.
    void literalTextsUntouched()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        Installed tr;
        FormWindow f;
        QCOMPARE(shownText(f, name), text);
        f.ui.retranslateUi(&f.window);
        f.ui.retranslateUi(&f.window);
        QCOMPARE(shownText(f, name), text);
        // nor does it move any index
        QCOMPARE(f.ui.tabWidget->currentIndex(), 4);
        QCOMPARE(f.ui.stackedWidget->currentIndex(), 1);
        QCOMPARE(f.ui.portNameBox->currentIndex(), -1);
    }

    // Starting from tab, tab_2, tab_3, tab_5, tab_6: moving index 3 to 0 gives tab_5, tab, tab_2,
    // tab_3, tab_6, and then moving index 1 to 4 gives tab_5, tab_2, tab_3, tab_6, tab. Each title
    // must then follow its page, not its original position.
    void titlesFollowMovedTabs()
    {
        FormWindow f;
        QTabBar *bar = f.ui.tabWidget->tabBar();
        bar->moveTab(3, 0); // PROG.MIX first
        bar->moveTab(1, 4); // SERVO last
        QCOMPARE(f.ui.tabWidget->widget(0), f.ui.tab_5);
        QCOMPARE(f.ui.tabWidget->widget(4), f.ui.tab);

        Installed tr;
        f.ui.retranslateUi(&f.window);
        const QVector<QPair<QWidget *, QString>> titles = {
            {f.ui.tab, "SERVO"},      {f.ui.tab_2, "BASIC"},  {f.ui.tab_3, "ADVANCE"},
            {f.ui.tab_5, "PROG.MIX"}, {f.ui.tab_6, "SYSTEM"},
        };
        for (const auto &t : titles)
            QCOMPARE(f.ui.tabWidget->tabText(f.ui.tabWidget->indexOf(t.first)), RecordingTranslator::translated(t.second));
    }
};

// QTEST_MAIN supplies main with a QApplication, and the moc include compiles the Q_OBJECT class
// defined in this .cpp file.
QTEST_MAIN(TestFormTexts)
#include "test_form_texts.moc"
