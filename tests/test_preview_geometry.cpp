// Where the previews draw, on plain numbers.
#include <QtTest>

#include <cmath>

#include "previews/geometry.h"

// Registers CurveValues with the meta-type system so it can be a QTest column and be read with
// QFETCH.
Q_DECLARE_METATYPE(CurveValues)

namespace {

QString pointText(QPoint p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// Writes the first lineCount lines as "x1,y1-x2,y2" joined by spaces, so a layout without lines
// gives "".
QString linesText(const SwashLayout &l)
{
    QStringList parts;
    for (int i = 0; i < l.lineCount; ++i)
        parts << pointText(l.lines[i].p1()) + QLatin1Char('-') + pointText(l.lines[i].p2());
    return parts.join(QLatin1Char(' '));
}

// Writes each of the first textCount texts as "text@x,y", reading the text as Latin-1.
QString textsText(const SwashLayout &l)
{
    QStringList parts;
    for (int i = 0; i < l.textCount; ++i)
        parts << QString::fromLatin1(l.texts[i].text) + QLatin1Char('@') + pointText(l.texts[i].at);
    return parts.join(QLatin1Char(' '));
}

// Seven equal values, one per curve point.
CurveValues uniform(int v)
{
    return {v, v, v, v, v, v, v};
}

} // namespace

class TestPreviewGeometry : public QObject
{
    Q_OBJECT

private slots:
    // The rows place the plot on 40..380 on both axes with centre 210, so rate 100 reaches the
    // corners and rate 0 lies on the axis y 210 whatever the expo.
    void drCurve_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("expo");
        QTest::addColumn<QPoint>("lowStart");
        QTest::addColumn<QPoint>("lowControl");
        QTest::addColumn<QPoint>("highStart");
        QTest::addColumn<QPoint>("highControl");
        QTest::newRow("100/0 the diagonal") << 100 << 0 << QPoint(40, 380) << QPoint(125, 295) << QPoint(380, 40) << QPoint(295, 125);
        QTest::newRow("0/0 on the axis") << 0 << 0 << QPoint(40, 210) << QPoint(125, 210) << QPoint(380, 210) << QPoint(295, 210);
        QTest::newRow("0/100 no bend at rate 0") << 0 << 100 << QPoint(40, 210) << QPoint(125, 210) << QPoint(380, 210) << QPoint(295, 210);
        QTest::newRow("0/-100") << 0 << -100 << QPoint(40, 210) << QPoint(125, 210) << QPoint(380, 210) << QPoint(295, 210);
        // Rate 50 puts lowStart at 210 + 85 = 295, and the control points truncate toward zero.
        QTest::newRow("50/-33 truncates toward zero") << 50 << -33 << QPoint(40, 295) << QPoint(116, 240) << QPoint(380, 125) << QPoint(304, 180);
        QTest::newRow("75/40") << 75 << 40 << QPoint(40, 338) << QPoint(143, 299) << QPoint(380, 82) << QPoint(277, 121);
        QTest::newRow("100/100") << 100 << 100 << QPoint(40, 380) << QPoint(187, 380) << QPoint(380, 40) << QPoint(233, 40);
        QTest::newRow("100/-100") << 100 << -100 << QPoint(40, 380) << QPoint(63, 210) << QPoint(380, 40) << QPoint(357, 210);
        // The ends move 170 px per 100 of rate: 170 * 255 / 100 = 433.5, truncated to 433, so
        // lowStart y is 210 + 433 = 643 and highStart y is 210 - 433 = -223, off the plot.
        QTest::newRow("255/255 unrepaired, not clamped") << 255 << 255 << QPoint(40, 643) << QPoint(528, 978) << QPoint(380, -223) << QPoint(-108, -558);
    }
    void drCurve()
    {
        QFETCH(int, rate);
        QFETCH(int, expo);
        QFETCH(QPoint, lowStart);
        QFETCH(QPoint, lowControl);
        QFETCH(QPoint, highStart);
        QFETCH(QPoint, highControl);
        const DrCurve c = ::drCurve(rate, expo);
        QCOMPARE(c.lowStart, lowStart);
        QCOMPARE(c.lowControl, lowControl);
        QCOMPARE(c.highStart, highStart);
        QCOMPARE(c.highControl, highControl);
        // The halves are point-symmetric about the centre.
        QCOMPARE(c.lowStart + c.highStart, QPoint(420, 420));
        QCOMPARE(c.lowControl + c.highControl, QPoint(420, 420));
    }

    // Channels 0 and 3 rise with the input, channels 1 and 2 fall, and any other channel puts the
    // marker on the left border at 40.
    void drMarker_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("x");
        QTest::newRow("ch0 2000 centre") << 0 << 2000 << 210;
        QTest::newRow("ch0 4000") << 0 << 4000 << 380;
        // The rising rows fit x = 40 + input * 340 / 4000, truncated: 11 gives 40 + 0.935 -> 40,
        // and 12 gives 40 + 1.02 -> 41.
        QTest::newRow("ch0 11") << 0 << 11 << 40;
        QTest::newRow("ch0 12") << 0 << 12 << 41;
        QTest::newRow("ch1 0") << 1 << 0 << 380;
        QTest::newRow("ch1 4000") << 1 << 4000 << 40;
        // Falling, 4100 gives 40 + (4000 - 4100) * 340 / 4000 = 40 - 8.5, truncated toward zero to
        // 32, outside the plot.
        QTest::newRow("ch2 4100 left of the plot") << 2 << 4100 << 32;
        QTest::newRow("ch3 like ch0") << 3 << 3000 << 295;
        QTest::newRow("ch3 4100 right of the plot") << 3 << 4100 << 388;
        QTest::newRow("ch -1 left border") << -1 << 3000 << 40;
        QTest::newRow("ch 4 left border") << 4 << 3000 << 40;
        QTest::newRow("ch 255 left border") << 255 << 0 << 40;
    }
    void drMarker()
    {
        QFETCH(int, channel);
        QFETCH(int, input);
        QFETCH(int, x);
        QCOMPARE(drMarkerX(channel, input), x);
    }

    // The rows fit y = 40 + (fullScale - value) * 340 / fullScale, truncated toward zero with
    // nothing clamped: pitch 201 gives 40 + (-1.7 -> -1) = 39, and throttle 255 gives 40 - 527 =
    // -487.
    void curvePointY_data()
    {
        QTest::addColumn<int>("fullScale");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("y");
        // With full scale 200 one step is 1.7 px, so pitch 1 gives 40 + 338.3 -> 378 and pitch 75
        // gives 40 + 212.5 -> 252.
        const QList<QPair<int, int>> pitch = {{0, 380}, {1, 378}, {50, 295}, {75, 252}, {100, 210}, {125, 167},
                                              {150, 125}, {199, 41}, {200, 40}, {201, 39}, {-1, 381}};
        for (const auto &r : pitch)
            QTest::addRow("pitch %d", r.first) << 200 << r.first << r.second;
        const QList<QPair<int, int>> throttle = {{0, 380}, {16, 325}, {33, 267}, {50, 210}, {67, 152}, {84, 94},
                                                 {100, 40}, {10, 346}, {25, 295}, {40, 244}, {60, 176},
                                                 {80, 108}, {101, 37}, {-1, 383}, {255, -487}};
        for (const auto &r : throttle)
            QTest::addRow("throttle %d", r.first) << 100 << r.first << r.second;
    }
    void curvePointY()
    {
        QFETCH(int, fullScale);
        QFETCH(int, value);
        QFETCH(int, y);
        QCOMPARE(::curvePointY(value, fullScale), y);
    }

    void inputMarker_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("x");
        // The rows fit x = 40 + (4000 - input) * 340 / 4000, truncated toward zero: 4011 gives 40
        // - 0.935 -> 40, 4012 gives 39, and 65535 gives 40 - 5230 = -5190.
        const QList<QPair<int, int>> rows = {{2000, 210}, {1234, 275}, {1000, 295}, {3000, 125}, {0, 380},
                                             {1, 379}, {4000, 40}, {4011, 40}, {4012, 39}, {4100, 32},
                                             {65535, -5190}};
        for (const auto &r : rows)
            QTest::addRow("%d", r.first) << r.first << r.second;
    }
    void inputMarker()
    {
        QFETCH(int, input);
        QFETCH(int, x);
        QCOMPARE(inputMarkerX(input), x);
    }

    // The seven vertices sit at x = 40 + k * 340 / 6, truncated (40, 96, 153, 210, 266, 323, 380),
    // each at the curvePointY of its value.
    void curveVertices_data()
    {
        QTest::addColumn<CurveValues>("values");
        QTest::addColumn<int>("fullScale");
        QTest::addColumn<QString>("vertices");
        QTest::newRow("pitch defaults") << CurveValues{0, 50, 75, 100, 125, 150, 200} << 200
                                        << "40,380 96,295 153,252 210,210 266,167 323,125 380,40";
        QTest::newRow("pitch all 100") << uniform(100) << 200
                                       << "40,210 96,210 153,210 210,210 266,210 323,210 380,210";
        QTest::newRow("throttle defaults") << CurveValues{0, 16, 33, 50, 67, 84, 100} << 100
                                           << "40,380 96,325 153,267 210,210 266,152 323,94 380,40";
        QTest::newRow("throttle 0 10 25 40 60 80 100") << CurveValues{0, 10, 25, 40, 60, 80, 100} << 100
                                                       << "40,380 96,346 153,295 210,244 266,176 323,108 380,40";
    }
    void curveVertices()
    {
        QFETCH(CurveValues, values);
        QFETCH(int, fullScale);
        QFETCH(QString, vertices);
        QStringList got;
        for (const QPoint &p : ::curveVertices(values, fullScale))
            got << pointText(p);
        QCOMPARE(got.join(QLatin1Char(' ')), vertices);
    }

    void pointLabels()
    {
        // Numbers step by 56 from x 35, on the baseline y 400.
        for (int k = 0; k < curvePointCount; ++k)
            QCOMPARE(curvePointPlaces[k].labelAt, QPoint(35 + 56 * k, 400));
    }

    void curveColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("exists");
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("0") << 0 << true;
        QTest::newRow("3") << 3 << true;
        QTest::newRow("4") << 4 << true;
        QTest::newRow("5") << 5 << false;
        QTest::newRow("200") << 200 << false;
        QTest::newRow("255") << 255 << false;
    }
    void curveColumn()
    {
        QFETCH(int, column);
        QFETCH(bool, exists);
        // Each cell holds 10 * point + column, so a copied value shows where it came from, e.g. 23
        // is point 2 of column 3.
        int table[curvePointCount][curveColumnCount];
        for (int k = 0; k < curvePointCount; ++k)
            for (int c = 0; c < curveColumnCount; ++c)
                table[k][c] = 10 * k + c;
        // -7 matches no table value, so untouched entries can be told from copied ones.
        CurveValues values = uniform(-7);
        // Only columns 0..4 exist; any other column returns false and leaves the values alone.
        QCOMPARE(::curveColumn(table, column, values), exists);
        for (int k = 0; k < curvePointCount; ++k)
            QCOMPARE(values[k], exists ? 10 * k + column : -7); // untouched when there is no column
    }

    // Types 0 and 1 draw no lines, only a text; type 3 alone has a square outline, and the others
    // have a circle.
    void swashLayout_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("square");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("texts");
        QTest::newRow("0 OFF") << 0 << false << "" << "(OFF)@150,400";
        QTest::newRow("1 H-1") << 1 << false << "" << "(1/2/6)@150,400";
        QTest::newRow("2 HR3") << 2 << false << "97,97-210,210 323,97-210,210 210,210-210,370"
                               << "6@67,97 2@200,400 1@333,97";
        QTest::newRow("3 H-3") << 3 << true << "50,50-210,210 210,210-370,50 210,210-210,370"
                               << "6@20,50 1@380,50 2@200,400";
        QTest::newRow("4 HE3") << 4 << false << "50,210-210,210 210,210-370,210 210,210-210,370"
                               << "6@20,220 1@390,220 2@200,400";
        QTest::newRow("5 HN3") << 5 << false << "50,210-210,210 210,210-323,97 210,210-323,323"
                               << "1@20,220 2@333,97 6@333,343";
        QTest::newRow("6 H-2") << 6 << false << "50,210-210,210 210,210-370,210" << "6@20,220 1@380,220";
        QTest::newRow("7 H-4") << 7 << false << "50,210-210,210 210,210-370,210 210,210-210,370 210,50-210,210"
                               << "2@200,35 6@20,220 1@380,220 8@195,400";
        QTest::newRow("8 H4X") << 8 << false << "97,97-210,210 97,323-210,210 210,210-323,97 210,210-323,323"
                               << "6@67,97 8@67,348 2@333,97 1@333,348";
    }
    void swashLayout()
    {
        QFETCH(int, type);
        QFETCH(bool, square);
        QFETCH(QString, lines);
        QFETCH(QString, texts);
        const SwashLayout *l = ::swashLayout(type);
        QVERIFY(l);
        QCOMPARE(l->square, square);
        QCOMPARE(linesText(*l), lines);
        QCOMPARE(textsText(*l), texts);
        // Every linkage runs from the centre to the rim of the outline.
        for (int i = 0; i < l->lineCount; ++i) {
            const QLine &line = l->lines[i];
            QVERIFY(line.p1() == QPoint(210, 210) || line.p2() == QPoint(210, 210));
            const QPoint rim = line.p1() == QPoint(210, 210) ? line.p2() : line.p1();
            const QPoint d = rim - QPoint(210, 210);
            // On a square outline a rim point lies 160 away on its larger axis; on a circle its
            // distance is within one pixel of 160, e.g. (97,97) is 113 * sqrt 2 ≈ 159.8 from the
            // centre.
            if (square)
                QCOMPARE(qMax(std::abs(d.x()), std::abs(d.y())), 160);
            else
                QVERIFY2(std::abs(std::hypot(d.x(), d.y()) - 160) < 1, qPrintable(pointText(rim)));
        }
    }

    void noSwashLayout_data()
    {
        QTest::addColumn<int>("type");
        // Types outside 0..8 have no layout, down to the smallest int, which is written
        // -2147483647 - 1 because the literal 2147483648 does not fit in an int.
        for (int t : {-1, 9, 255, -2147483647 - 1})
            QTest::addRow("%d", t) << t;
    }
    void noSwashLayout()
    {
        QFETCH(int, type);
        QVERIFY(!::swashLayout(type));
    }
};

QTEST_MAIN(TestPreviewGeometry)
#include "test_preview_geometry.moc"
