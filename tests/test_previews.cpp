// The four curve previews: the frame (a child widget with a 100 ms timer
// whose ticks reach creatData(), which asks for a repaint), what they paint,
// the guards against out-of-range selectors, and that only a shown preview
// paints.
#include <QtTest>

#include "form/ui_mainwindow.h"
#include "link/live.h"
#include "params/params.h"
#include "previews/geometry.h"
#include "support/actions.h"
#include "support/formwindow.h"
#include "support/paramsnapshot.h"
#include "support/previewfactories.h"

namespace {

// An event filter that counts the Paint events of the objects it watches; returning false passes
// every event on, so the widget still paints.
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

// Lines are drawn without antialiasing, so their colours are exact.
enum Ink { White, Black, Red, Blue };

QRgb rgbOf(Ink ink)
{
    // Indexed by Ink, so this order must match the enum.
    static const QRgb rgb[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)};
    return rgb[ink];
}

bool hasInk(const QImage &image, QPoint at, Ink ink)
{
    // Points outside the image count as no ink instead of being read, and the mask drops the alpha
    // byte before comparing.
    return image.rect().contains(at) && (image.pixel(at) & 0xffffff) == (rgbOf(ink) & 0xffffff);
}

// Diagonals may sit a pixel off where they are rasterised: some pixel of the
// 3 x 3 block, or (for White) all of them.
bool inkAround(const QImage &image, QPoint at, Ink ink)
{
    int found = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            found += hasInk(image, at + QPoint(dx, dy), ink);
    return ink == White ? found == 9 : found > 0;
}

bool checkInk(const QImage &image, QPoint at, Ink ink, bool around)
{
    // around selects the 3 x 3 test for diagonal lines; otherwise the single pixel must match.
    return around ? inkAround(image, at, ink) : hasInk(image, at, ink);
}

int countInk(const QImage &image, Ink ink)
{
    // Scans every pixel; guards uses it to prove there is no red anywhere.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += hasInk(image, QPoint(x, y), ink);
    return n;
}

// Text is antialiased and its font differs per machine: a label shows as
// some dark grey pixel inside its box.
bool darkIn(const QImage &image, const QRect &box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            // A pixel counts as dark when all three channels are below 128, which covers
            // antialiased grey as well as black.
            if (qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128)
                return true;
        }
    return false;
}

// The box above a text's baseline start, as far as a glyph reaches at the
// previews' sizes.
QRect labelBox(QPoint baseline, int height)
{
    // QRect(x, y, w, h) ends at y + h - 1, so the box covers the height rows just above the
    // baseline, 12 px to the right of the start.
    return QRect(baseline.x(), baseline.y() - height, 12, height);
}

QImage paint(QWidget *w)
{
    // 420 x 420 is the size the geometry assumes, with the centre at 210; grab() renders the
    // widget into a pixmap without it being shown.
    w->resize(420, 420);
    return w->grab().toImage();
}

QString describe(QPoint at, Ink ink)
{
    static const char *const names[] = {"white", "black", "red", "blue"};
    // The failure message: the pixel checked and the colour it should have had.
    return QStringLiteral("(%1,%2) %3").arg(at.x()).arg(at.y()).arg(QLatin1String(names[ink]));
}

void resetInputs()
{
    // Besides the defaults, every live input is set to 2000, which puts every marker on the centre
    // x 210.
    restoreDefaults();
    for (int *v : {&liveInput1, &liveInput2, &liveInput3, &liveInput4, &liveInput5, &liveInput6, &liveInput7, &liveInput8})
        *v = 2000;
}

void setColumn(int (&curve)[7][5], int column, const QVector<int> &values)
{
    // value(k, last) repeats the last given value past the end, so {100} fills all seven points
    // with 100.
    for (int k = 0; k < 7; ++k)
        curve[k][column] = values.value(k, values.constLast());
}

} // namespace

class TestPreviews : public QObject
{
    Q_OBJECT

private slots:
    // Runs both before and after each row, so one row's globals reach neither the next row nor the
    // next test function.
    void init() { resetInputs(); }
    void cleanup() { resetInputs(); }

    void frame_data()
    {
        // Each Factory builds a preview as a child of the given parent and returns it.
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("className");
        QTest::newRow("DrCureWidget") << drFactory() << "DrCureWidget";
        QTest::newRow("PitCureWidget") << pitFactory() << "PitCureWidget";
        QTest::newRow("SwashWidget") << swashFactory() << "SwashWidget";
        QTest::newRow("ThCureWidget") << thFactory() << "ThCureWidget";
    }

    void frame()
    {
        QFETCH(Factory, make);
        QFETCH(QString, className);
        QWidget parent;
        QWidget *w = make(&parent);
        QCOMPARE(w->parentWidget(), &parent);
        // A child with window type Qt::Widget, not a window of its own.
        QVERIFY(!w->isWindow());
        QCOMPARE(w->windowType(), Qt::Widget);

        // One method of its own: the public slot creatData().
        const QMetaObject *mo = w->metaObject();
        QCOMPARE(mo->className(), className);
        QCOMPARE(mo->superClass(), &QWidget::staticMetaObject);
        // The methods counted past the offset are the ones the class itself declares, so there is
        // exactly one: creatData().
        QCOMPARE(mo->methodCount() - mo->methodOffset(), 1);
        const QMetaMethod slot = mo->method(mo->methodOffset());
        QCOMPARE(slot.methodSignature(), QByteArray("creatData()"));
        QCOMPARE(slot.methodType(), QMetaMethod::Slot);
        QCOMPARE(slot.access(), QMetaMethod::Public);

        // Exactly one timer, owned by the preview, repeating every 100 ms and already running
        // after construction.
        const QList<QTimer *> timers = w->findChildren<QTimer *>();
        QCOMPARE(timers.size(), 1);
        QTimer *timer = timers.first();
        QCOMPARE(timer->parent(), w);
        QCOMPARE(timer->interval(), 100);
        QVERIFY(timer->isActive());
        QVERIFY(!timer->isSingleShot());
    }

    // The same four previews as frame.
    void ticksRepaint_data() { frame_data(); }

    void ticksRepaint()
    {
        QFETCH(Factory, make);
        QWidget parent;
        parent.resize(420, 420);
        QWidget *w = make(&parent);
        w->setGeometry(0, 0, 420, 420);
        PaintCounter counter;
        // The filter goes on before show() so the first paint is counted.
        w->installEventFilter(&counter);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QTRY_VERIFY(counter.paints >= 1);

        // Left running, the timer keeps asking for paints.
        const int shown = counter.paints;
        // Three more paints within two seconds, at 100 ms per tick.
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= shown + 3, 2000);

        // With the timer stopped, one timeout() gives a paint. At least one:
        // the platform may add paints of its own.
        QTimer *timer = w->findChild<QTimer *>();
        timer->stop();
        // Paints already queued are delivered before the count is taken, so only what the next
        // emission causes is measured.
        QCoreApplication::processEvents();
        const int before = counter.paints;
        // invokeMethod can emit a signal by name; here that stands in for a tick of the stopped
        // timer.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QTRY_VERIFY(counter.paints > before);

        // And so does the slot itself.
        const int afterTick = counter.paints;
        QVERIFY(QMetaObject::invokeMethod(w, "creatData"));
        QTRY_VERIFY(counter.paints > afterTick);
    }

    // The curve plot background under every curve preview (curves and
    // markers kept off the pixels checked).
    void curvePlot_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("ink");
        const QList<QPair<const char *, Factory>> previews = {
            {"D/R", drFactory()}, {"pitch", pitFactory()}, {"throttle", thFactory()}};
        const QList<std::tuple<const char *, QPoint, Ink>> pixels = {
            {"field", {20, 20}, White},
            {"border left", {40, 100}, Black},
            {"border top", {300, 40}, Black},
            {"border right", {380, 300}, Black},
            {"border bottom", {100, 380}, Black},
            {"inside the border", {43, 100}, White},
            {"first horizontal dash", {49, 210}, Black},
            {"gap between dashes", {57, 210}, White},
            {"last dash past the border", {383, 210}, Black},
            {"after the last dash", {386, 210}, White},
            {"vertical dash", {210, 49}, Black},
            {"vertical gap", {210, 57}, White},
            {"last vertical dash", {210, 383}, Black},
        };
        for (const auto &p : previews)
            for (const auto &px : pixels)
                QTest::addRow("%s %s", p.first, std::get<0>(px)) << p.second << std::get<1>(px) << int(std::get<2>(px));
    }
    void curvePlot()
    {
        QFETCH(Factory, make);
        QFETCH(QPoint, at);
        QFETCH(int, ink);
        liveInput1 = liveInput3 = liveInput6 = 3000; // markers at x 295 and 125
        for (int k = 0; k < 7; ++k)
            PitCure[k][0] = ThCure[k][0] = -100; // curves far below the widget
        QWidget parent;
        // The parent is never shown; paint() grabs the preview directly.
        const QImage image = paint(make(&parent));
        QVERIFY2(hasInk(image, at, Ink(ink)), qPrintable(describe(at, Ink(ink))));
    }

    // Curves, markers and swash layouts: inputs -> pixel -> colour.
    void pictures_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<Action>("setup");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("ink");
        QTest::addColumn<bool>("around"); // a 3 x 3 block, for diagonals
        // Selects channel ch, writes rate and expo into column 0 of its tables and sets that
        // channel's live input; ch must be 0..3 to index the inputs.
        const auto dr = [](int ch, int rate, int expo, int input) {
            return Action([=] {
                DrCh = ch;
                DrRate[ch][0] = rate;
                DrExp[ch][0] = expo;
                int *inputs[] = {&liveInput1, &liveInput2, &liveInput3, &liveInput4};
                *inputs[ch] = input;
            });
        };
        const auto row = [](const char *name, const Factory &f, const Action &s, QPoint at, Ink ink, bool around) {
            QTest::newRow(name) << f << s << at << int(ink) << around;
        };
        const Factory D = drFactory(), P = pitFactory(), T = thFactory(), S = swashFactory();

        // On the default diagonal (the drCurve rows put lowControl at (125,295)), checked in a 3 x
        // 3 block.
        row("D/R 100/0 lower half", D, dr(0, 100, 0, 3000), {125, 295}, Red, true);
        row("D/R 100/0 upper half", D, dr(0, 100, 0, 3000), {295, 125}, Blue, false); // marker over the curve
        row("D/R 100/0 upper half off the marker", D, dr(0, 100, 0, 3000), {330, 90}, Red, true);
        row("D/R 100/0 nothing beside", D, dr(0, 100, 0, 3000), {125, 200}, White, true);
        // Rate 0 lies on the axis y 210; x 57 is a gap between the dashes, so red there is the
        // curve and not a dash.
        row("D/R 0/50 on the horizontal axis", D, dr(0, 0, 50, 3000), {57, 210}, Red, false);
        row("D/R 0/50 no diagonal", D, dr(0, 0, 50, 3000), {125, 295}, White, true);
        // These points lie between the 50/-33 start and control points of the drCurve rows, where
        // the curve bends away from the diagonal, which stays white.
        row("D/R 50/-33 lower bend", D, dr(0, 50, -33, 3000), {90, 264}, Red, true);
        row("D/R 50/-33 upper bend", D, dr(0, 50, -33, 3000), {330, 156}, Red, true);
        row("D/R 50/-33 no diagonal", D, dr(0, 50, -33, 3000), {125, 295}, White, true);
        row("D/R ch0 2000 marker on the axis", D, dr(0, 100, 0, 2000), {210, 100}, Blue, false);
        row("D/R ch0 3000", D, dr(0, 100, 0, 3000), {295, 300}, Blue, false);
        // Channel 1 falls with its input, so input 0 puts the marker on the right border at 380.
        row("D/R ch1 0 on the right border", D, dr(1, 100, 0, 0), {380, 300}, Blue, false);
        row("D/R ch1 1000", D, dr(1, 100, 0, 1000), {295, 300}, Blue, false);
        row("D/R ch2 4100 left of the plot", D, dr(2, 100, 0, 4100), {32, 300}, Blue, false);
        row("D/R ch3 1000", D, dr(3, 100, 0, 1000), {125, 100}, Blue, false);
        // The curve follows DrCh: channel 1 at rate 0 is flat, so the diagonal of channel 0's rate
        // 100 is not drawn.
        row("D/R channel 1's curve, not channel 0's", D, [] { DrCh = 1; DrRate[1][0] = 0; DrRate[0][0] = 100; },
            {125, 295}, White, true);
        // DrPosi of the selected channel picks the column: position 3 of channel 2 at rate 0 draws
        // the flat line.
        row("D/R position 3 of channel 2", D, [] { DrCh = 2; DrPosi[2] = 3; DrRate[2][3] = 0; }, {100, 210}, Red, false);
        // DrCh is left as restored, so another channel's position and column leave the default
        // diagonal in place.
        row("D/R another channel's position", D, [] { DrPosi[1] = 3; DrRate[1][3] = 0; }, {125, 295}, Red, true);

        // Pitch defaults: (40,380) (96,295) (153,252) (210,210) (266,167) (323,125) (380,40).
        row("pitch vertex 2", P, [] {}, {96, 295}, Red, true);
        // (124,273) lies on the segment from (96,295) to (153,252), inside the 3 x 3 block.
        row("pitch segment 2-3", P, [] {}, {124, 273}, Red, true);
        row("pitch segment 5-6", P, [] {}, {294, 146}, Red, true);
        row("pitch segment 6-7", P, [] {}, {351, 82}, Red, true);
        row("pitch marker 2000 on the axis", P, [] {}, {210, 300}, Blue, false);
        row("pitch marker 1000", P, [] { liveInput6 = 1000; }, {295, 300}, Blue, false);
        row("pitch marker 3000", P, [] { liveInput6 = 3000; }, {125, 300}, Blue, false);
        // Moving input 3 leaves the pitch marker at the centre, so x 125 stays white.
        row("pitch marker reads input 6", P, [] { liveInput3 = 3000; }, {125, 300}, White, false);
        // Pitch 100 of full scale 200 lies on y 210; PitCurePosi 4 makes column 4 the one drawn
        // instead of column 0.
        row("pitch column 4 at 100", P, [] { PitCurePosi = 4; setColumn(PitCure, 4, {100}); }, {57, 210}, Red, false);
        row("pitch column 4 not column 0", P, [] { PitCurePosi = 4; setColumn(PitCure, 4, {100}); }, {124, 273}, White, true);
        // 200 maps to y 40, the top border, and the red curve is drawn over the black border
        // there.
        row("pitch 200 on the top edge", P, [] { PitCurePosi = 2; setColumn(PitCure, 2, {200}); }, {100, 40}, Red, false);
        row("pitch 0 on the bottom edge", P, [] { setColumn(PitCure, 0, {0}); }, {100, 380}, Red, false);

        // Throttle defaults: (40,380) (96,325) (153,267) (210,210) (266,152) (323,94) (380,40).
        row("throttle segment 2-3", T, [] {}, {124, 296}, Red, true);
        row("throttle segment 5-6", T, [] {}, {294, 123}, Red, true);
        row("throttle marker 2000 on the axis", T, [] {}, {210, 300}, Blue, false);
        row("throttle marker 1234", T, [] { liveInput3 = 1234; }, {275, 300}, Blue, false);
        // 4100 maps to x 32, so the throttle marker too is drawn outside the plot.
        row("throttle marker 4100 left of the plot", T, [] { liveInput3 = 4100; }, {32, 300}, Blue, false);
        row("throttle marker reads input 3", T, [] { liveInput6 = 1234; }, {275, 300}, White, false);
        row("throttle all 100 on the top edge", T, [] { setColumn(ThCure, 0, {100}); }, {100, 40}, Red, false);
        row("throttle all 0 on the bottom edge", T, [] { setColumn(ThCure, 0, {0}); }, {100, 380}, Red, false);
        // Throttle 50 of full scale 100 lies on y 210.
        row("throttle column 4 at 50", T, [] { ThCurePosi = 4; setColumn(ThCure, 4, {50}); }, {57, 210}, Red, false);
        row("throttle column 4 not column 0", T, [] { ThCurePosi = 4; setColumn(ThCure, 4, {50}); }, {124, 296}, White, true);

        // The swash field: dashes every 10 px from 50, none starting at 370.
        row("swash horizontal dash", S, [] {}, {52, 210}, Black, false);
        // x 57 falls between the dash at 52 and the next one.
        row("swash horizontal gap", S, [] {}, {57, 210}, White, false);
        row("swash vertical dash", S, [] {}, {210, 52}, Black, false);
        // No dash starts at 370, so the pixel just before it stays white.
        row("swash no dash at 370", S, [] {}, {210, 367}, White, false);
        // Per type: the outline and every linkage line.
        for (int type = 0; type <= 8; ++type) {
            const SwashLayout *l = swashLayout(type);
            const Action pick = [type] { SwashType = type; };
            // (323,323) is 113 px off the centre on both axes, about 159.8 away: on the circle but
            // inside the square; (370,370) is the square's corner and lies outside the circle.
            QTest::addRow("swash %d circle", type) << S << pick << QPoint(323, 323) << int(l->square ? White : Black) << true;
            QTest::addRow("swash %d square corner", type) << S << pick << QPoint(370, 370) << int(l->square ? Black : White) << true;
            // The midpoint of each linkage line of the layout must be black.
            for (int i = 0; i < l->lineCount; ++i)
                QTest::addRow("swash %d line %d", type, i) << S << pick << l->lines[i].center() << int(Black) << true;
        }
        row("swash 0 no linkage", S, [] { SwashType = 0; }, {153, 153}, White, true);
        // Type 2's linkages run up-left, up-right and down from the centre, none to the left.
        row("swash 2 no linkage to the left", S, [] { SwashType = 2; }, {137, 210}, White, false); // a gap between dashes
    }
    void pictures()
    {
        QFETCH(Factory, make);
        QFETCH(Action, setup);
        QFETCH(QPoint, at);
        QFETCH(int, ink);
        QFETCH(bool, around);
        setup();
        QWidget parent;
        const QImage image = paint(make(&parent));
        QVERIFY2(checkInk(image, at, Ink(ink), around), qPrintable(describe(at, Ink(ink))));
    }

    // Labels and swash texts: some dark pixel in the box where each stands.
    void labels_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<int>("swashType");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("dark");
        // The third element is the x where that preview's scale labels start: 0 for pitch and 5
        // for throttle.
        const QList<std::tuple<const char *, Factory, int>> curves = {{"pitch", pitFactory(), 0}, {"throttle", thFactory(), 5}};
        for (const auto &c : curves) {
            const int x = std::get<2>(c);
            // Eleven scale labels with baselines 33 px apart from y 50; each box is 20 wide and
            // covers the 12 rows above the baseline.
            for (int j = 0; j < 11; ++j)
                QTest::addRow("%s scale %d", std::get<0>(c), j) << std::get<1>(c) << 0 << QRect(x, 50 + 33 * j - 12, 20, 12) << true;
            // y 60..69 lies between the first two labels and must stay light.
            QTest::addRow("%s between scale labels", std::get<0>(c)) << std::get<1>(c) << 0 << QRect(x, 60, 20, 10) << false;
            // A number stands under each of the seven points, at curvePointPlaces.
            for (int k = 0; k < curvePointCount; ++k)
                QTest::addRow("%s point %d", std::get<0>(c), k + 1) << std::get<1>(c) << 0 << labelBox(curvePointPlaces[k].labelAt, 12) << true;
        }
        // The D/R preview puts no text in the strip left of the plot, where the other curve
        // previews have their scale.
        QTest::newRow("D/R has no text") << drFactory() << 0 << QRect(0, 0, 36, 420) << false;
        for (int type = 0; type <= 8; ++type) {
            const SwashLayout *l = swashLayout(type);
            // Every text of every swash layout, with boxes 18 rows high.
            for (int i = 0; i < l->textCount; ++i)
                QTest::addRow("swash %d %s", type, l->texts[i].text) << swashFactory() << type << labelBox(l->texts[i].at, 18) << true;
        }
        // Type 2 has no (OFF) text where types 0 and 1 put theirs.
        QTest::newRow("swash 2 no OFF text") << swashFactory() << 2 << labelBox({150, 400}, 18) << false;
    }
    void labels()
    {
        QFETCH(Factory, make);
        QFETCH(int, swashType);
        QFETCH(QRect, box);
        QFETCH(bool, dark);
        // Rows for the curve previews leave SwashType at 0.
        SwashType = swashType;
        QWidget parent;
        const QImage image = paint(make(&parent));
        QCOMPARE(darkIn(image, box), dark);
    }

    // A received packet stores bytes 0..255 into the selectors and is shown
    // before the repair: no curve then, everything else as usual, nothing
    // read outside the tables and nothing written.
    void guards_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<Action>("setup");
        QTest::addColumn<QPoint>("marker"); // (0,0): none
        QTest::addColumn<QRect>("label"); // null: none
        const QPoint noMarker;
        const QRect noLabel;
        const QRect pitchLabel(0, 38, 20, 12), throttleLabel(5, 38, 20, 12);
        // An out-of-range DrCh puts the marker on the left border, as drMarkerX does for any
        // channel outside 0..3.
        QTest::newRow("DrCh 7") << drFactory() << Action([] { DrCh = 7; }) << QPoint(40, 300) << noLabel;
        QTest::newRow("DrCh -1") << drFactory() << Action([] { DrCh = -1; }) << QPoint(40, 300) << noLabel;
        QTest::newRow("DrCh 255") << drFactory() << Action([] { DrCh = 255; }) << QPoint(40, 300) << noLabel;
        // A bad position alone leaves the input 1 marker where 3000 puts it, at x 295.
        QTest::newRow("DrPosi[0] 9") << drFactory() << Action([] { DrPosi[0] = 9; liveInput1 = 3000; }) << QPoint(295, 300) << noLabel;
        // Channel 3 rises with its input, so input 1000 gives 40 + 85 = 125.
        QTest::newRow("DrPosi[3] -1") << drFactory() << Action([] { DrCh = 3; DrPosi[3] = -1; liveInput4 = 1000; }) << QPoint(125, 300) << noLabel;
        // Input 6 at 3000 gives x 125, and the label box is the one of the topmost scale label,
        // which must still be drawn.
        QTest::newRow("PitCurePosi 5") << pitFactory() << Action([] { PitCurePosi = 5; liveInput6 = 3000; }) << QPoint(125, 300) << pitchLabel;
        QTest::newRow("PitCurePosi 200") << pitFactory() << Action([] { PitCurePosi = 200; liveInput6 = 3000; }) << QPoint(125, 300) << pitchLabel;
        QTest::newRow("PitCurePosi -1") << pitFactory() << Action([] { PitCurePosi = -1; liveInput6 = 3000; }) << QPoint(125, 300) << pitchLabel;
        QTest::newRow("ThCurePosi 5") << thFactory() << Action([] { ThCurePosi = 5; liveInput3 = 3000; }) << QPoint(125, 300) << throttleLabel;
        QTest::newRow("ThCurePosi -1") << thFactory() << Action([] { ThCurePosi = -1; liveInput3 = 3000; }) << QPoint(125, 300) << throttleLabel;
        QTest::newRow("ThCurePosi 255") << thFactory() << Action([] { ThCurePosi = 255; liveInput3 = 3000; }) << QPoint(125, 300) << throttleLabel;
        QTest::newRow("SwashType -1") << swashFactory() << Action([] { SwashType = -1; }) << noMarker << noLabel;
        QTest::newRow("SwashType 9") << swashFactory() << Action([] { SwashType = 9; }) << noMarker << noLabel;
        QTest::newRow("SwashType 255") << swashFactory() << Action([] { SwashType = 255; }) << noMarker << noLabel;
    }
    void guards()
    {
        QFETCH(Factory, make);
        QFETCH(Action, setup);
        QFETCH(QPoint, marker);
        QFETCH(QRect, label);
        setup();
        const ParamSnapshot before = ParamSnapshot::take();
        const QVector<int> inputsBefore = {liveInput1, liveInput2, liveInput3, liveInput4, liveInput6};

        QWidget parent;
        const QImage image = paint(make(&parent));

        // No curve at all: not one red pixel anywhere.
        QCOMPARE(countInk(image, Red), 0);
        if (marker.isNull()) {
            // The swash field: nothing but the dashed cross.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (!hasInk(image, {x, y}, White))
                        QVERIFY2((qAbs(y - 210) <= 1 || qAbs(x - 210) <= 1) && hasInk(image, {x, y}, Black),
                                 qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
            // A dash at x 52 shows the cross was drawn at all.
            QVERIFY(hasInk(image, {52, 210}, Black));
        } else {
            // The marker stays where the inputs put it, and the border and a dash show the plot
            // was drawn.
            QVERIFY2(hasInk(image, marker, Blue), qPrintable(describe(marker, Blue)));
            QVERIFY(hasInk(image, {300, 40}, Black)); // the border
            QVERIFY(hasInk(image, {49, 210}, Black)); // a dash
        }
        if (!label.isNull())
            QVERIFY(darkIn(image, label));
        // Painting reads the selectors but must not write them: the parameter snapshot and the
        // live inputs still match what setup left.
        QCOMPARE(ParamSnapshot::take().diff(before), QStringList());
        QCOMPARE((QVector<int>{liveInput1, liveInput2, liveInput3, liveInput4, liveInput6}), inputsBefore);
    }

    // Qt paints shown widgets only: on the form, only the preview of the
    // current ADVANCE page paints, and one switched to paints at once.
    void onlyTheShownPreviewPaints()
    {
        // FormWindow holds the main window and its ui; widget_3, widget_4, widget_6 and widget_7
        // are the D/R, throttle, pitch and swash previews, as the page switches below show.
        FormWindow f;
        Ui_MainWindow &ui = f.ui;
        QWidget *const previews[] = {ui.widget_3, ui.widget_4, ui.widget_6, ui.widget_7};
        PaintCounter counters[4];
        QVector<QSignalSpy *> ticks;
        for (int i = 0; i < 4; ++i) {
            previews[i]->installEventFilter(&counters[i]);
            // One spy per preview timer counts its timeouts; the spies live on the heap and the
            // scope guard frees them even when a failed check returns early.
            ticks << new QSignalSpy(previews[i]->findChild<QTimer *>(), &QTimer::timeout);
        }
        const auto cleanupSpies = qScopeGuard([&] { qDeleteAll(ticks); });
        // True once every timer has ticked at least n times since its spy was last cleared.
        const auto ticked = [&](int n) {
            for (QSignalSpy *s : ticks)
                if (s->count() < n)
                    return false;
            return true;
        };

        // SYSTEM tab shown first: no preview paints, however often it ticks.
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // Two ticks of every timer with no paint show that the timers run while their pages are
        // hidden.
        QTRY_VERIFY(ticked(2));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(counters[i].paints, 0);

        // The D/R page: only widget_3 paints.
        ui.tabWidget->setCurrentWidget(ui.tab_3);
        ui.stackedWidget->setCurrentWidget(ui.page5_dr);
        for (QSignalSpy *s : ticks)
            s->clear();
        QTRY_VERIFY(counters[0].paints >= 1);
        QTRY_VERIFY(ticked(3));
        // Three ticks after the switch, the D/R preview has painted at least twice.
        QVERIFY(counters[0].paints >= 2);
        QCOMPARE(counters[1].paints, 0);
        QCOMPARE(counters[2].paints, 0);
        QCOMPARE(counters[3].paints, 0);

        // The pitch page: widget_6 paints at once, before its timer ticks,
        // and widget_3 no more.
        QTimer *pitchTimer = ui.widget_6->findChild<QTimer *>();
        // With its timer stopped, a paint of the pitch preview can only come from its page being
        // shown.
        pitchTimer->stop();
        // Reset so that any further D/R paint after leaving its page shows up.
        counters[0].paints = 0;
        ui.stackedWidget->setCurrentWidget(ui.page4_pitcure);
        QTRY_VERIFY(counters[2].paints >= 1);
        // Restarted so that every spy, the pitch one included, can reach ticked(2).
        pitchTimer->start();
        for (QSignalSpy *s : ticks)
            s->clear();
        QTRY_VERIFY(ticked(2));
        QCOMPARE(counters[0].paints, 0);
        QCOMPARE(counters[1].paints, 0);
        QCOMPARE(counters[3].paints, 0);

        // The swash and throttle pages alike.
        ui.stackedWidget->setCurrentWidget(ui.page6_swash);
        // Each newly shown page paints its preview without further setup.
        QTRY_VERIFY(counters[3].paints >= 1);
        ui.stackedWidget->setCurrentWidget(ui.page2_thcure);
        QTRY_VERIFY(counters[1].paints >= 1);
    }
};

QTEST_MAIN(TestPreviews)
#include "test_previews.moc"
