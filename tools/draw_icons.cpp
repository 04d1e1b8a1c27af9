// Draws the program's icons into resources/images/. Not part of the build;
// run it by hand after changing a picture:
//
//   g++ -std=c++17 -fPIC tools/draw_icons.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/draw_icons
//   /tmp/draw_icons resources/images
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cstdio>
#include <functional>

namespace {

// These colours are shared by several pictures, and ink is the outline colour.
const QColor ink(210, 210, 210); // outlines, light on the dark buttons
const QColor blue(85, 170, 255);
const QColor green(60, 190, 90);
const QColor orange(255, 170, 0);

// A thick arrow along the vertical axis, tip at tipY, pointing up or down.
QPainterPath verticalArrow(double cx, double tipY, double length, bool up)
{
    // d flips the direction. With up set, the head and shaft lie below the tip (larger y), so the
    // arrow points up. Otherwise they lie above the tip and it points down.
    const double d = up ? 1 : -1;
    // head is the depth of the head, and shaft and wing are half-widths measured from cx.
    const double head = 70, shaft = 22, wing = 60;
    QPainterPath p;
    p.moveTo(cx, tipY);
    p.lineTo(cx + wing, tipY + d * head);
    p.lineTo(cx + shaft, tipY + d * head);
    p.lineTo(cx + shaft, tipY + d * length);
    p.lineTo(cx - shaft, tipY + d * length);
    p.lineTo(cx - shaft, tipY + d * head);
    p.lineTo(cx - wing, tipY + d * head);
    p.closeSubpath();
    return p;
}

// An open tray the arrows go into or come out of.
void tray(QPainter &p)
{
    // The tray walls run from y 150 to the floor at 220, with the top left open for the arrow.
    p.setPen(QPen(ink, 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath t;
    t.moveTo(36, 150);
    t.lineTo(36, 220);
    t.lineTo(220, 220);
    t.lineTo(220, 150);
    p.drawPath(t);
}

void receive(QPainter &p)
{
    tray(p);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    // The tip sits at 190 inside the tray and the tail reaches up to 30, so the arrow points into
    // it.
    p.drawPath(verticalArrow(128, 190, 160, false));
}

void send(QPainter &p)
{
    tray(p);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    // The tail sits at 184 inside the tray and the tip is at 24, so the arrow leaves it.
    p.drawPath(verticalArrow(128, 24, 160, true));
}

void folder(QPainter &p)
{
    p.setPen(QPen(ink, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(240, 190, 70));
    QPainterPath back;
    back.moveTo(24, 60);
    back.lineTo(100, 60);
    back.lineTo(120, 84);
    back.lineTo(232, 84);
    back.lineTo(232, 210);
    back.lineTo(24, 210);
    back.closeSubpath();
    // The back is drawn first so the slanted front panel paints over its lower part.
    p.drawPath(back);
    p.setBrush(QColor(255, 215, 110));
    QPainterPath front;
    front.moveTo(24, 210);
    front.lineTo(56, 112);
    front.lineTo(252, 112);
    front.lineTo(232, 210);
    front.closeSubpath();
    p.drawPath(front);
}

void floppy(QPainter &p)
{
    p.setPen(QPen(ink, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(blue);
    QPainterPath body;
    body.moveTo(28, 28);
    body.lineTo(196, 28);
    body.lineTo(228, 60);
    body.lineTo(228, 228);
    body.lineTo(28, 228);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(230, 230, 230));
    // The light rectangle along the top edge is overlaid by a dark slot, and the white label area
    // sits at the bottom.
    p.drawRect(QRectF(70, 28, 110, 66));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(58, 136, 140, 92));
    p.setBrush(ink);
    p.drawRect(QRectF(146, 40, 20, 42));
}

void resetArrow(QPainter &p)
{
    p.setPen(QPen(QColor(220, 50, 50), 26, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(44, 44, 168, 168);
    // Qt angles are in sixteenths of a degree, with 0 at three o'clock and positive angles
    // counter-clockwise. The arc starts at 100 degrees, near the top, and sweeps 290 degrees,
    // leaving a 70-degree gap at the upper right.
    p.drawArc(ring, 100 * 16, 290 * 16);
    // arrow head at the start of the arc, pointing along it
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 50, 50));
    QPainterPath head;
    head.moveTo(150, 6);
    head.lineTo(150, 86);
    head.lineTo(94, 46);
    head.closeSubpath();
    p.drawPath(head);
}

void led(QPainter &p, const QColor &c)
{
    // The centre sits up and left of the disc's middle (128,128), giving an off-centre highlight.
    QRadialGradient g(QPointF(100, 95), 140);
    g.setColorAt(0, c.lighter(180));
    g.setColorAt(0.45, c);
    g.setColorAt(1, c.darker(250));
    p.setPen(QPen(QColor(30, 30, 30), 10));
    p.setBrush(g);
    p.drawEllipse(QRectF(16, 16, 224, 224));
}

void transmitter(QPainter &p)
{
    p.setPen(QPen(ink, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(200, 70), QPointF(228, 12));
    p.setBrush(QColor(70, 70, 70));
    p.drawRoundedRect(QRectF(20, 70, 216, 150), 36, 36);
    p.setBrush(QColor(200, 200, 200));
    // Each stick is a grey disc with an orange centre. The brush goes back to grey so the second
    // disc matches the first.
    for (double x : {78.0, 178.0}) {
        p.drawEllipse(QPointF(x, 145), 36, 36);
        p.setBrush(orange);
        p.drawEllipse(QPointF(x, 145), 12, 12);
        p.setBrush(QColor(200, 200, 200));
    }
}

void info(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(QRectF(16, 16, 224, 224));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(128, 72), 20, 20);
    p.drawRoundedRect(QRectF(110, 110, 36, 108), 12, 12);
}

bool draw(const QString &path, int size, const std::function<void(QPainter &)> &paint)
{
    // A transparent fill keeps everything outside the drawn shapes see-through in the PNG.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0); // every picture is drawn in 256 units
    paint(p);
    p.end();
    // Returns false when the PNG cannot be written. main then stops at that icon.
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    // Exit status is 2 for wrong usage, 1 for the first file that fails, and 0 when every icon is
    // written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    // The directory is only used to join paths, and it is not created here.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    struct Icon {
        const char *file;
        int size;
        std::function<void(QPainter &)> paint;
    };
    // The LEDs are drawn at 200 pixels, so draw scales the 256-unit picture by 200/256. Lambdas
    // bind each LED's colour.
    const Icon icons[] = {
        {"Receive.png", 256, receive},
        {"open.png", 256, folder},
        {"Send.png", 256, send},
        {"save.png", 256, floppy},
        {"Reset.png", 256, resetArrow},
        {"red.png", 200, [](QPainter &p) { led(p, QColor(230, 30, 30)); }},
        {"green.png", 200, [](QPainter &p) { led(p, QColor(40, 210, 60)); }},
        {"app.png", 256, transmitter},
        {"about.png", 256, info},
    };
    for (const Icon &icon : icons) {
        if (!draw(out.filePath(QString::fromLatin1(icon.file)), icon.size, icon.paint)) {
            std::fprintf(stderr, "cannot write %s\n", icon.file);
            return 1;
        }
    }
    return 0;
}
