// The four curve previews as plain frames: a child widget with a 100 ms
// timer whose ticks reach creatData(), which asks for a repaint.
#include <QtTest>

#include <functional>

#include "display/drcurewidget.h"
#include "display/pitcurewidget.h"
#include "display/swashwidget.h"
#include "display/thcurewidget.h"

using Factory = std::function<QWidget *(QWidget *)>;
Q_DECLARE_METATYPE(Factory)

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TestPreviews : public QObject
{
    Q_OBJECT

private slots:
    void frame_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("className");
        QTest::newRow("DrCureWidget") << Factory([](QWidget *p) { return new DrCureWidget(p); }) << "DrCureWidget";
        QTest::newRow("PitCureWidget") << Factory([](QWidget *p) { return new PitCureWidget(p); }) << "PitCureWidget";
        QTest::newRow("SwashWidget") << Factory([](QWidget *p) { return new SwashWidget(p); }) << "SwashWidget";
        QTest::newRow("ThCureWidget") << Factory([](QWidget *p) { return new ThCureWidget(p); }) << "ThCureWidget";
    }

    void frame()
    {
        QFETCH(Factory, make);
        QFETCH(QString, className);
        QWidget parent;
        QWidget *w = make(&parent);
        QCOMPARE(w->parentWidget(), &parent);
        QVERIFY(!w->isWindow());
        QCOMPARE(w->windowType(), Qt::Widget);

        // One method of its own: the public slot creatData().
        const QMetaObject *mo = w->metaObject();
        QCOMPARE(mo->className(), className);
        QCOMPARE(mo->superClass(), &QWidget::staticMetaObject);
        QCOMPARE(mo->methodCount() - mo->methodOffset(), 1);
        const QMetaMethod slot = mo->method(mo->methodOffset());
        QCOMPARE(slot.methodSignature(), QByteArray("creatData()"));
        QCOMPARE(slot.methodType(), QMetaMethod::Slot);
        QCOMPARE(slot.access(), QMetaMethod::Public);

        const QList<QTimer *> timers = w->findChildren<QTimer *>();
        QCOMPARE(timers.size(), 1);
        QTimer *timer = timers.first();
        QCOMPARE(timer->parent(), w);
        QCOMPARE(timer->interval(), 100);
        QVERIFY(timer->isActive());
        QVERIFY(!timer->isSingleShot());
    }

    void ticksRepaint_data() { frame_data(); }

    void ticksRepaint()
    {
        QFETCH(Factory, make);
        QWidget parent;
        parent.resize(420, 420);
        QWidget *w = make(&parent);
        w->setGeometry(0, 0, 420, 420);
        PaintCounter counter;
        w->installEventFilter(&counter);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QTRY_VERIFY(counter.paints >= 1);

        // Left running, the timer keeps asking for paints.
        const int shown = counter.paints;
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= shown + 3, 2000);

        // With the timer stopped, one timeout() gives a paint. At least one:
        // the platform may add paints of its own.
        QTimer *timer = w->findChild<QTimer *>();
        timer->stop();
        QCoreApplication::processEvents();
        const int before = counter.paints;
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QTRY_VERIFY(counter.paints > before);

        // And so does the slot itself.
        const int afterTick = counter.paints;
        QVERIFY(QMetaObject::invokeMethod(w, "creatData"));
        QTRY_VERIFY(counter.paints > afterTick);
    }
};

QTEST_MAIN(TestPreviews)
#include "test_previews.moc"
