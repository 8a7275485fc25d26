/*
 * Draws the five-elements wheel and returns its title. The wheel has six sectors, one per element
 * with fire split in two. Each sector is filled out to a radius that grows with its value from the
 * analysis table, and the drawing adds labels, reference rings, two sets of five arrows and the
 * energy average in the centre. The form (2 yin only, 3 yang only, otherwise integrated) picks the
 * table column, the label wording and the title. Sectors are numbered 1..6; kSectors gives each
 * one's table row and angles, and kNames gives its element and meridians, both looked up by sector
 * number.
 */
#include "drawing/charts/fiveelements.h"

#include "drawing/charts/charttext.h"
#include "core/app/formats.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace tork::charts {
namespace {

// Per sector 1..6: the table row, the two bounding angles in degrees, and a label angle midway
// between them. The spans add up to 360; sectors 2 and 6 split one 72-degree span (126..198), and
// sector 5 runs past 360 so that it wraps through 0.
constexpr std::array<ElementSector, 6> kSectors{{
    {0, 54, 126, 90},
    {1, 126, 162, 144},
    {3, 198, 270, 234},
    {4, 270, 342, 306},
    {5, 342, 414, 378},
    {2, 162, 198, 180},
}};

struct SectorNames {
    const char* element;
    int yin;
    int yang;
};
// Element name and meridians of sectors 1..6. Together with the rows in kSectors, this makes table
// rows 0..5 Wood, Mo.Fire, Mi.Fire, Earth, Metal and Water. The names are marked for translation
// and only translated through ChartText::tr when shown.
constexpr std::array<SectorNames, 6> kNames{{
    {QT_TRANSLATE_NOOP("tork::Charts", "Wood"), LR, GB}, {QT_TRANSLATE_NOOP("tork::Charts", "Mo.Fire"), HT, SI}, {QT_TRANSLATE_NOOP("tork::Charts", "Earth"), SP, ST}, {QT_TRANSLATE_NOOP("tork::Charts", "Metal"), LU, LI}, {QT_TRANSLATE_NOOP("tork::Charts", "Water"), KI, BL}, {QT_TRANSLATE_NOOP("tork::Charts", "Mi.Fire"), PC, TE}}};

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// An arrow given in local coordinates, turned through `angle` degrees about the centre.
QPolygonF placedArrow(const Wheel& w, std::initializer_list<QPointF> local, double angle)
{
    // Each local point is rotated by the standard rotation matrix, moved to the wheel centre and
    // rounded. Canvas y grows downwards, so a positive angle turns clockwise on screen: local (10,
    // 0) at 90 degrees lands 10 pixels below the centre.
    const double u = radians(angle);
    QPolygonF placed;
    for (const QPointF& p : local)
        placed << QPointF(w.cx + rnd(p.x() * std::cos(u) - p.y() * std::sin(u)),
                          w.cy + rnd(p.x() * std::sin(u) + p.y() * std::cos(u)));
    return placed;
}

}  // namespace

const ElementSector& elementSector(int sector) { return kSectors[sector - 1]; }

QString elementSectorLabel(int sector, int form)
{
    const SectorNames& n = kNames[sector - 1];
    const QString yin = meridianInfo(n.yin).abbreviation;
    const QString yang = meridianInfo(n.yang).abbreviation;
    // Form 2 shows the yin abbreviation, form 3 the yang one, and any other form both joined by a
    // slash.
    const QString meridians = form == 2 ? yin : form == 3 ? yang : yin + "/" + yang;
    return ChartText::tr(n.element) + " - " + meridians;
}

// Radius as a fraction of the full wheel: a value of 0 gives 1/3, a value equal to the energy
// average gives 2/3, and twice the average gives 1. These match the 1/3 disc and the 2/3 reference
// ring drawn later.
double elementFraction(double value, double energyAverage) { return (energyAverage + value) / (3 * energyAverage); }

QString fiveElementsTitle(int form)
{
    switch (form) {
    case 2: return ChartText::tr("Five Elements Analysis By Yin-Zang");
    case 3: return ChartText::tr("Five Elements Analysis By Yang-Fu");
    default: return ChartText::tr("Five Elements Analysis With Yin-Zang And Yang-Fu Integrated");
    }
}

QString drawFiveElements(ChartCanvas& canvas, const ChartData& data, int form)
{
    // Any form other than 2 or 3 becomes 1, so column always lies in 0..2.
    form = form == 2 || form == 3 ? form : 1;
    const AnalysisResult& r = data.result;
    const double A = r.energyAverage;
    const Wheel w = Wheel::centred(canvas.width(), canvas.height());
    const int column = form - 1;
    // Monochrome paper draws the light lines near-black, as their grey would vanish in the hatches.
    const QColor light = canvas.monochrome() ? QColor(16, 16, 16) : canvas.lightLine();

    for (int s = 1; s <= 6; ++s) {
        const ElementSector& sector = elementSector(s);
        // The level's sign is dropped, so a negative level and a positive level get the same
        // colour and hatch.
        const int level = std::abs(r.elementLevel[sector.row][column]);
        const QColor fill = levelQColor(level);
        canvas.setPen(fill, 2);
        canvas.setBrush(fill, classHatch(level));
        // Each sector is first filled out to its value's radius, then outlined at the full radius
        // in the light line.
        canvas.pie(w.box(elementFraction(r.elementTable[sector.row][column], A)), sector.toAngle, sector.fromAngle);
        canvas.setPen(light, 2);
        canvas.setNoBrush();
        canvas.pie(w.fullBox(), sector.toAngle, sector.fromAngle);
    }

    for (int s = 1; s <= 6; ++s) {
        const ElementSector& sector = elementSector(s);
        const double t = radians(sector.labelAngle);
        const QString label = elementSectorLabel(s, form);
        const int width = canvas.textWidth(label);
        // Labels start 1.1 radii out along the label angle, mirrored left to right: cos t > 0
        // places them left of the centre. Sector 1 (t = 90) is centred instead. Sectors 4 and 5,
        // on the left, are shifted further left by their width times cos t, because their text
        // runs rightwards toward the wheel.
        double x = w.cx - 1.1 * w.rx * std::cos(t);
        if (s == 1) x = w.cx - width / 2.0;
        if (s == 4 || s == 5) x = w.cx - (width + 1.1 * w.rx) * std::cos(t);
        canvas.setTextColour(colour::blue);
        canvas.text(rnd(x), rnd(w.cy - 1.1 * w.ry * std::sin(t)) - 5, label);
        // The sector's value is centred halfway out along the same angle.
        const QString value = formatFixed(r.elementTable[sector.row][column], 3, 1);
        canvas.setTextColour(colour::black);
        canvas.text(rnd(w.cx - (std::cos(t) * w.rx / 2 + canvas.textWidth(value) / 2.0)), rnd(w.cy - std::sin(t) * w.ry / 2),
                    value);
    }

    canvas.setNoBrush();
    canvas.setReferencePen(colour::red);
    canvas.ellipse(w.box(2.0 / 3));
    canvas.setPen(colour::grey, 3);
    canvas.ellipse(w.fullBox());
    canvas.setPen(light, 1);
    canvas.setBrush(colour::lightBlue);
    // The light-blue disc at 1/3 is drawn after the sectors, so it covers their fill within that
    // radius.
    canvas.ellipse(w.box(1.0 / 3));

    canvas.setPen(canvas.monochrome() ? light : colour::silver, 1);
    canvas.setBrush(QColor(255, 232, 232));
    // Five pink arrows near a third of the radius, turned through 0, 72, 144, 216 and 288 degrees.
    for (int k = 1; k <= 5; ++k) {
        const double X = w.rx / 3;
        canvas.polygon(placedArrow(w,
                                   {{X - 20, -25}, {X - 34, -35}, {X - 34, -29}, {22 - X, -29}, {22 - X, -21},
                                    {X - 34, -21}, {X - 34, -15}},
                                   72.0 * (k - 1)));
    }
    canvas.setBrush(colour::blue);
    for (int k = 6; k <= 10; ++k) {
        const double X = w.rx * 3 / 4;
        canvas.polygon(placedArrow(w,
                                   {{-X, -20}, {15 - X, 0}, {8 - X, 0}, {8 - X, 10}, {-8 - X, 10}, {-8 - X, 0}, {-15 - X, 0}},
                                   72.0 * k - 378));
    }

    canvas.setNoBrush();
    canvas.setFont(8, true);
    canvas.setTextColour(colour::red);
    // The bold red average caption and value mark the centre; the font then returns to plain 8
    // points.
    canvas.centredText(w.cx, w.cy - 15, ChartText::tr("Avg"));
    canvas.centredText(w.cx, w.cy, formatFixed(A, 3, 1));
    canvas.setFont(8);

    return fiveElementsTitle(form);
}

}  // namespace tork::charts
