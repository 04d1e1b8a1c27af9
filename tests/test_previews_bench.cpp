// Cost of one paint of each preview into an image. A benchmark, not a timed
// test: it prints its figures and fails only when painting does.
#include <QtTest>

#include <functional>

#include "params/params.h"
#include "previews/drcurewidget.h"
#include "previews/pitcurewidget.h"
#include "previews/swashwidget.h"
#include "previews/thcurewidget.h"

using Factory = std::function<QWidget *(QWidget *)>;
Q_DECLARE_METATYPE(Factory)

class BenchPreviews : public QObject
{
    Q_OBJECT

private slots:
    void paint_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::newRow("DrCureWidget") << Factory([](QWidget *p) { return new DrCureWidget(p); });
        QTest::newRow("PitCureWidget") << Factory([](QWidget *p) { return new PitCureWidget(p); });
        QTest::newRow("ThCureWidget") << Factory([](QWidget *p) { return new ThCureWidget(p); });
        QTest::newRow("SwashWidget") << Factory([](QWidget *p) { return new SwashWidget(p); });
    }
    void paint()
    {
        QFETCH(Factory, make);
        restoreDefaults();
        DrRate[0][0] = 50; // a bent D/R curve
        DrExp[0][0] = -33;
        SwashType = 8;     // the most lines and texts
        QWidget parent;
        QWidget *w = make(&parent);
        w->resize(420, 420);
        QImage image(420, 420, QImage::Format_ARGB32_Premultiplied);
        w->render(&image); // fonts and glyphs resolved once
        QBENCHMARK {
            w->render(&image);
        }
    }
};

QTEST_MAIN(BenchPreviews)
#include "test_previews_bench.moc"
