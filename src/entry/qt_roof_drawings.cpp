/*
 * Paints the roof diagrams into pixmaps. Each public drawing function makes a Sheet, which maps
 * fixed sheet coordinates onto the requested size, draws the title and the figure through the
 * sheet's painter, and takes the pixmap from finish(). The plan views share their helpers and draw
 * in one order: thin rafters, then the heavier framing over them, then the two coloured lengths.
 * The helpers set their own pen and leave it changed, so code that draws after one of them has to
 * set its pen again.
 */
#include "entry/qt_roof_drawings.h"

#include "ui/colours.h"
#include "ui/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace qv {

namespace {

// Every drawing is laid out on a 620 by 240 sheet, stretched to the picture box.
constexpr int SheetWidth = 620;
constexpr int SheetHeight = 240;

// Indexed by roof type code; the empty first entry keeps code 1 at index 1.
constexpr std::array<const char*, 6> Titles{"",
                                            "Stick Framed 'GABLE' roof ",
                                            "Stick Framed 'GABLE with VALLEY' ",
                                            "Stick Framed 'HIP' roof",
                                            "Stick Framed 'HIP with VALLEY' ",
                                            "Stick Framed 'SHED' roof "};

// A pixmap with a painter open on it. The painter holds the address of the member picture, so a
// Sheet stays where it was built, and picture is declared first so that it outlives the painter.
struct Sheet {
    QPixmap picture;
    QPainter painter;

    explicit Sheet(QSize size) : picture(size)
    {
        // A new pixmap's content is undefined, and it must be filled before a painter is active on
        // it.
        picture.fill(Qt::white);
        painter.begin(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Window and viewport together scale each axis on its own: at 310 by 240 every x is halved
        // and every y is kept, so the proportions follow the box.
        painter.setWindow(0, 0, SheetWidth, SheetHeight);
        painter.setViewport(0, 0, size.width(), size.height());
    }
    QPixmap finish()
    {
        // Painting has to end before the pixmap is handed out, while the painter no longer refers
        // to it.
        painter.end();
        return picture;
    }
};

void drawTitle(QPainter& painter, const char* title)
{
    painter.setPen(Qt::black);
    painter.setFont(ui::formFont({"Arial", 10, true}));
    painter.drawText(QRectF(0, 4, SheetWidth, 22), Qt::AlignHCenter | Qt::AlignVCenter, QString::fromLatin1(title));
}

// A dimension line with arrow heads and its caption, in the length's colour.
void drawDimension(QPainter& painter, QPointF from, QPointF to, unsigned colour, const char* caption, QPointF at)
{
    const QColor qt = ui::qtColour(colour);
    painter.setPen(QPen(qt, 2));
    painter.drawLine(from, to);
    const QLineF line(from, to);
    // Each wing starts at a tip and points back along the line: at from along its angle, at to
    // along the opposite one, 25 degrees to either side. setAngle keeps the start point and the
    // length of 8.
    for (const auto& [tip, angle] : {std::pair{from, line.angle()}, std::pair{to, line.angle() + 180}}) {
        QLineF wing(tip, tip + QPointF(8, 0));
        wing.setAngle(angle + 25);
        painter.drawLine(wing);
        wing.setAngle(angle - 25);
        painter.drawLine(wing);
    }
    painter.setFont(ui::formFont({"Arial", 8, true}));
    painter.drawText(at, QString::fromLatin1(caption));
}

void drawLengths(QPainter& painter, QPointF lengthFrom, QPointF lengthTo, QPointF runFrom, QPointF runTo)
{
    // The caption starts 80 left of the line's middle and 16 below it: for a line from 60 to 440
    // at y 222 that is x 170, y 238, just inside the sheet's 240.
    drawDimension(painter, lengthFrom, lengthTo, SectionLengthColour, "Length of rafter run section",
                  QPointF((lengthFrom.x() + lengthTo.x()) / 2 - 80, lengthFrom.y() + 16));
    drawDimension(painter, runFrom, runTo, RafterRunColour, "Linear feet of rafter run",
                  QPointF(runFrom.x() + 10, (runFrom.y() + runTo.y()) / 2));
}

// Rafters every 12 units between x0 and x1, from the eave at y0 to the line at y1.
void drawRafters(QPainter& painter, double x0, double x1, double y0, double y1)
{
    painter.setPen(QPen(Qt::darkGray, 1));
    // Starts one step in and stops before x1, so that no rafter falls on an end wall: from 60 to
    // 440 they stand at 72, 84 and so on up to 432.
    for (double x = x0 + 12; x < x1; x += 12)
        painter.drawLine(QPointF(x, y0), QPointF(x, y1));
}

// Outline and ridge are solid, hips and valleys dashed. No brush is set, so the polygon is not
// filled and the rafters drawn before it stay visible. The dashed pen is still set on return when
// the caller draws on.
void drawFraming(QPainter& painter, const QPolygonF& outline, const std::vector<QLineF>& hipsAndValleys,
                 const QLineF& ridge)
{
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPolygon(outline);
    painter.drawLine(ridge);
    painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
    for (const QLineF& line : hipsAndValleys)
        painter.drawLine(line);
}

// The ridge lies halfway between the eaves at 40 and 210, and the run is marked from ridge to
// eave, 125 to 210: one slope, not the whole width.
void drawGable(QPainter& p)
{
    drawRafters(p, 60, 440, 40, 210);
    drawFraming(p, QPolygonF({{60, 40}, {440, 40}, {440, 210}, {60, 210}}), {}, QLineF(60, 125, 440, 125));
    drawLengths(p, {60, 222}, {440, 222}, {460, 125}, {460, 210});
}

// A main roof with a wing below it. The valleys climb from the inner corners at 190 and 300 to
// meet on the main ridge at x 245, the wing's middle, 55 across and 55 up.
void drawGableWithValley(QPainter& p)
{
    drawRafters(p, 60, 380, 40, 150);
    drawFraming(p, QPolygonF({{60, 40}, {380, 40}, {380, 150}, {300, 150}, {300, 230}, {190, 230}, {190, 150}, {60, 150}}),
                {QLineF(190, 150, 245, 95), QLineF(300, 150, 245, 95)}, QLineF(60, 95, 380, 95));
    // The wing's ridge is drawn apart because drawFraming takes a single ridge; the pen goes back
    // to solid first.
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QLineF(245, 95, 245, 230));
    drawLengths(p, {60, 160}, {190, 160}, {400, 95}, {400, 150});
}

// The hips run in from the corners 85 across and 85 along, which puts the ridge's ends at 145 and
// 355. Rafters are drawn only over that middle part, leaving the hipped ends clear.
void drawHip(QPainter& p)
{
    drawRafters(p, 140, 360, 40, 210);
    drawFraming(p, QPolygonF({{60, 40}, {440, 40}, {440, 210}, {60, 210}}),
                {QLineF(60, 40, 145, 125), QLineF(60, 210, 145, 125), QLineF(440, 40, 355, 125), QLineF(440, 210, 355, 125)},
                QLineF(145, 125, 355, 125));
    drawLengths(p, {60, 222}, {440, 222}, {460, 125}, {460, 210});
}

// The valley plan with hipped ends: the wing's own hips meet at y 175, so its ridge stops there
// instead of running to the eave at 230.
void drawHipWithValley(QPainter& p)
{
    drawRafters(p, 115, 325, 40, 150);
    drawFraming(p, QPolygonF({{60, 40}, {380, 40}, {380, 150}, {300, 150}, {300, 230}, {190, 230}, {190, 150}, {60, 150}}),
                {QLineF(60, 40, 115, 95), QLineF(60, 150, 115, 95), QLineF(380, 40, 325, 95), QLineF(380, 150, 325, 95),
                 QLineF(190, 150, 245, 95), QLineF(300, 150, 245, 95), QLineF(190, 230, 245, 175),
                 QLineF(300, 230, 245, 175)},
                QLineF(115, 95, 325, 95));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QLineF(245, 95, 245, 175));
    drawLengths(p, {60, 160}, {190, 160}, {400, 95}, {400, 150});
}

// A single slope: rafters and the marked run span the full depth from 40 to 210. The ridge line is
// set 4 below the upper edge so that the high wall shows as a double line.
void drawShed(QPainter& p)
{
    drawRafters(p, 60, 440, 40, 210);
    drawFraming(p, QPolygonF({{60, 40}, {440, 40}, {440, 210}, {60, 210}}), {}, QLineF(60, 44, 440, 44));
    p.setFont(ui::formFont({"Arial", 8, false}));
    p.setPen(Qt::black);
    p.drawText(QPointF(70, 58), QStringLiteral("high wall"));
    drawLengths(p, {60, 222}, {440, 222}, {460, 40}, {460, 210});
}

}  // namespace

// The range is checked before the table is indexed; any other code gives an empty title.
const char* roofDrawingTitle(int roofType)
{
    return roofType >= 1 && roofType <= 5 ? Titles[static_cast<std::size_t>(roofType)] : "";
}

// A code outside 1 to 5 gives a white sheet with neither title nor figure.
QPixmap roofTypeDrawing(int roofType, QSize size)
{
    Sheet sheet(size);
    QPainter& p = sheet.painter;
    drawTitle(p, roofDrawingTitle(roofType));
    switch (roofType) {
    case 1:
        drawGable(p);
        break;
    case 2:
        drawGableWithValley(p);
        break;
    case 3:
        drawHip(p);
        break;
    case 4:
        drawHipWithValley(p);
        break;
    case 5:
        drawShed(p);
        break;
    default:
        break;
    }
    return sheet.finish();
}

QPixmap overhangPitchDrawing(QSize size)
{
    Sheet sheet(size);
    QPainter& p = sheet.painter;
    drawTitle(p, "Overhang and Pitch");

    // The wall, the rafter over it running down past the wall to the fascia.
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRectF(330, 120, 30, 110));
    // The rafter falls 120 over 240 across, the same 6 in 12 as the pitch label.
    p.drawLine(QPointF(470, 50), QPointF(230, 170));
    p.drawLine(QPointF(230, 170), QPointF(230, 190));

    // Pitch: 6 up for 12 along the rafter's slope.
    const QColor green = ui::qtColour(RafterRunColour);
    p.setPen(QPen(green, 2));
    // The triangle is 60 wide and 30 high, and its long side lies on the rafter, which passes
    // through (380, 95) and (440, 65). Move the rafter and these points must move too.
    p.drawPolygon(QPolygonF({{380, 95}, {440, 95}, {440, 65}}));
    p.setFont(ui::formFont({"Arial", 9, true}));
    p.drawText(QPointF(446, 88), QStringLiteral("6/12"));

    // Overhang: from the face of the wall out to the fascia.
    drawDimension(p, {230, 205}, {330, 205}, SectionLengthColour, "16\"", QPointF(268, 222));

    // drawDimension left its smaller font and blue pen set, so both are set anew for the legend.
    p.setFont(ui::formFont({"Arial", 9, true}));
    p.setPen(Qt::black);
    p.drawText(QPointF(20, 80), QStringLiteral("Pitch is shown in"));
    p.setPen(green);
    p.drawText(QPointF(140, 80), QStringLiteral("GREEN"));
    p.setPen(Qt::black);
    p.drawText(QPointF(20, 110), QStringLiteral("Overhang is shown in"));
    p.setPen(ui::qtColour(SectionLengthColour));
    p.drawText(QPointF(160, 110), QStringLiteral("BLUE"));
    return sheet.finish();
}

}  // namespace qv
