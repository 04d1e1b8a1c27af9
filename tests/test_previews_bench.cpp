// Cost of one paint of each preview into an image. A benchmark, not a timed
// test: it prints its figures and fails only when painting does.
#include <QtTest>

#include "params/params.h"
#include "support/previewfactories.h"

class BenchPreviews : public QObject
{
    Q_OBJECT

private slots:
    void paint_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::newRow("DrCureWidget") << drFactory();
        QTest::newRow("PitCureWidget") << pitFactory();
        QTest::newRow("ThCureWidget") << thFactory();
        QTest::newRow("SwashWidget") << swashFactory();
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
