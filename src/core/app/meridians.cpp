/*
 * Holds the fixed meridian reference data and the arithmetic between meridian numbers 1..12 and
 * measuring point numbers ME 1..24. Points 1..6 are the left hand points, 7..12 the right hand
 * points, 13..18 the left foot points and 19..24 the right foot points, as leftPoint, rightPoint
 * and isLeftPoint compute them. MeridianTables::rebuild picks an order and a factor set from the
 * settings. It then lays each ordered meridian out on the 24 measuring positions that the value
 * table and pointLabel work with.
 */
#include "core/app/meridians.h"

#include <QCoreApplication>

#include <algorithm>

namespace tork {

const std::array<MeridianInfo, kMeridianCount>& meridianTable()
{
    // Names, channels and elements are the English data texts; meridiannames.h gives them as a
    // person reads them in the program's language.
    static const std::array<MeridianInfo, kMeridianCount> table{{
        {QT_TRANSLATE_NOOP("tork::Meridians", "Lung Meridian"), "LU", QT_TRANSLATE_NOOP("tork::Meridians", "Hand-TaiYin"), QT_TRANSLATE_NOOP("tork::Meridians", "Metal"), "TaiYuan  LU9", "Lung Meridian(LU)", "3am-5am"},
        {QT_TRANSLATE_NOOP("tork::Meridians", "Pericardium Meridian"), "PC", QT_TRANSLATE_NOOP("tork::Meridians", "Hand-JueYin"), QT_TRANSLATE_NOOP("tork::Meridians", "Mi.Fire"), "DaLing   PC7", "Pericardium Meridian(PC)", "7pm-9pm"},
        {QT_TRANSLATE_NOOP("tork::Meridians", "Heart Meridian"), "HT", QT_TRANSLATE_NOOP("tork::Meridians", "Hand-Shaoyin"), QT_TRANSLATE_NOOP("tork::Meridians", "Mo.Fire"), "ShenMen  HT7", "Heart Meridian(HT)", "11am-1pm"},
        {QT_TRANSLATE_NOOP("tork::Meridians", "Small Intestine Meridian"), "SI", QT_TRANSLATE_NOOP("tork::Meridians", "Hand-TaiYang"), QT_TRANSLATE_NOOP("tork::Meridians", "Mo.Fire"), "WanGu    SI4", "Small Intestine Meridian(SI)", "1pm-3pm"},
        {QT_TRANSLATE_NOOP("tork::Meridians", "Triple Energizer Meridian"), "TE", QT_TRANSLATE_NOOP("tork::Meridians", "Hand-Shaoyang"), QT_TRANSLATE_NOOP("tork::Meridians", "Mi.Fire"), "YangChi  TE4", "Triple Energizer Meridian(TE)", "9pm-11pm"},
        {QT_TRANSLATE_NOOP("tork::Meridians", "Large Intestine Meridian"), "LI", QT_TRANSLATE_NOOP("tork::Meridians", "Hand-YangMin"), QT_TRANSLATE_NOOP("tork::Meridians", "Metal"), "YangXi   LI5", "Large Intestine Meridian(LI)", "5am-7am"},
        {QT_TRANSLATE_NOOP("tork::Meridians", "Spleen Meridian"), "SP", QT_TRANSLATE_NOOP("tork::Meridians", "Foot-TaiYin"), QT_TRANSLATE_NOOP("tork::Meridians", "Earth"), "TaiBai   SP3", "Spleen Meridian(SP)", "9am-11am"},
        {QT_TRANSLATE_NOOP("tork::Meridians", "Liver Meridian"), "LR", QT_TRANSLATE_NOOP("tork::Meridians", "Foot-JueYin"), QT_TRANSLATE_NOOP("tork::Meridians", "Wood"), "TaiChong LR3", "Liver Meridian(LR)", "1am-3am"},
        {QT_TRANSLATE_NOOP("tork::Meridians", "Kidney Meridian"), "KI", QT_TRANSLATE_NOOP("tork::Meridians", "Foot-ShaoYin"), QT_TRANSLATE_NOOP("tork::Meridians", "Water"), "DaZhong  KI4", "Kidney Meridian(KI)", "5pm-7pm"},
        {QT_TRANSLATE_NOOP("tork::Meridians", "Bladder Meridian"), "BL", QT_TRANSLATE_NOOP("tork::Meridians", "Foot-TaiYang"), QT_TRANSLATE_NOOP("tork::Meridians", "Water"), "ShuGu    BL65", "Bladder Meridian(BL)", "3pm-5pm"},
        {QT_TRANSLATE_NOOP("tork::Meridians", "Gallbladder Meridian"), "GB", QT_TRANSLATE_NOOP("tork::Meridians", "Foot-ShaoYang"), QT_TRANSLATE_NOOP("tork::Meridians", "Wood"), "QiuXu    GB40", "Gallbladder Meridian(GB)", "11pm-1am"},
        {QT_TRANSLATE_NOOP("tork::Meridians", "Stomach Meridian"), "ST", QT_TRANSLATE_NOOP("tork::Meridians", "Foot-YangMing"), QT_TRANSLATE_NOOP("tork::Meridians", "Earth"), "ChongYang ST42", "Stomach Meridian(ST)", "7am-9am"},
    }};
    return table;
}

// at() throws std::out_of_range for a meridian outside 1..12 rather than reading past the table.
const MeridianInfo& meridianInfo(int meridian) { return meridianTable().at(meridian - 1); }

bool isHandMeridian(int meridian) { return meridian >= 1 && meridian <= 6; }
// For example, meridian 3 (HT) has left point 3 and right point 9, and meridian 7 (SP) has left
// point 13 and right point 19.
int leftPoint(int meridian) { return meridian <= 6 ? meridian : meridian + 6; }
int rightPoint(int meridian) { return meridian <= 6 ? meridian + 6 : meridian + 12; }

// Inverse of leftPoint and rightPoint: ME 7..12 (right hand) and ME 13..18 (left foot) both
// subtract 6, and ME 19..24 subtract 12, so ME 15 is meridian 9.
int meridianOfPoint(int me)
{
    if (me <= 6) return me;
    if (me <= 12) return me - 6;
    if (me <= 18) return me - 6;
    return me - 12;
}

bool isLeftPoint(int me) { return me <= 6 || (me >= 13 && me <= 18); }

QString pointLabel(int me)
{
    return QStringLiteral("ME%1 %2 %3")
        .arg(me)
        .arg(meridianInfo(meridianOfPoint(me)).abbreviation, isLeftPoint(me) ? QStringLiteral("left") : QStringLiteral("right"));
}

QString compensationFactorsProblem(const std::array<double, kMeridianCount>& factors)
{
    for (int m = 1; m <= kMeridianCount; ++m) {
        const double factor = factors[m - 1];
        // The range test is negated so that a NaN factor, for which every comparison is false, is
        // reported too.
        if (!(factor > 0 && factor <= kLargestCompensationFactor))
            return QCoreApplication::translate("tork::App", "the compensation factor of %1 is %2; factors run above 0 and up to %3")
                .arg(meridianInfo(m).abbreviation)
                .arg(factor)
                .arg(kLargestCompensationFactor);
    }
    return {};
}

const std::array<double, kMeridianCount>& builtInCompensationFactors()
{
    // Listed by meridian number as in the table: 0.8541 belongs to LU and 1.1388 to ST.
    static const std::array<double, kMeridianCount> factors{
        0.8541, 0.9318, 1.1081, 0.9318, 0.8039, 0.8039, 1.0, 1.2424, 1.0, 1.0789, 1.2424, 1.1388};
    return factors;
}

const std::array<int, kMeridianCount>& coupledPairOrder()
{
    // In the table's numbering this pairs LU-LI, PC-TE, HT-SI, SP-ST, LR-GB and KI-BL.
    static const std::array<int, kMeridianCount> order{1, 6, 2, 5, 3, 4, 7, 12, 8, 11, 9, 10};
    return order;
}

const std::array<int, kMeridianCount>& defaultMeridianOrder()
{
    static const std::array<int, kMeridianCount> order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    return order;
}

bool isMeridianPermutation(const std::array<int, kMeridianCount>& order)
{
    // seen catches repeats; twelve entries, each in 1..12 and none repeated, means every number
    // appears exactly once.
    std::array<bool, kMeridianCount> seen{};
    for (int m : order) {
        if (m < 1 || m > kMeridianCount || seen[m - 1]) return false;
        seen[m - 1] = true;
    }
    return true;
}

QString pointPictureName(int me, int style)
{
    const QChar styleLetter = style == 2 ? u'G' : style == 3 ? u'C' : u'P';
    const QChar side = isLeftPoint(me) ? u'L' : u'R';
    const QChar limb = me <= 12 ? u'h' : u'f';
    // For example, ME 15 in style 2 is left and foot, and its place is (15-1)%6+1 = 3, giving
    // "GLf3.bmp".
    const int place = (me - 1) % 6 + 1;
    return QString("%1%2%3%4.bmp").arg(styleLetter).arg(side).arg(limb).arg(place);
}

Rgb levelColour(int level)
{
    if (level == 0) return ChartColours::normal;
    if (level == 1 || level == -1) return ChartColours::tolerable;
    return ChartColours::poor;
}

MeridianTables::MeridianTables()
{
    // Filling the tables at construction means the accessors never read the zero-filled arrays.
    rebuild(0, defaultMeridianOrder(), 0, builtInCompensationFactors());
}

void MeridianTables::rebuild(int orderMode, const std::array<int, kMeridianCount>& customOrder,
                             int factorMode, const std::array<double, kMeridianCount>& customFactors)
{
    if (orderMode == 0)
        order_ = defaultMeridianOrder();
    else if (orderMode == 1)
        order_ = coupledPairOrder();
    else
        order_ = isMeridianPermutation(customOrder) ? customOrder : defaultMeridianOrder();

    // Custom factors are taken as they are; rebuild does not run compensationFactorsProblem on
    // them.
    if (factorMode == 0)
        factors_ = builtInCompensationFactors();
    else if (factorMode == 1)
        factors_.fill(1.0);
    else
        factors_ = customFactors;

    // Ordered meridian k takes display column k. For k 1..6 its left point goes to position k and
    // its right point to k+6; for k 7..12 they go to k+6 and k+12. Positions 1..6 and 13..18
    // therefore hold left points, and with the default order positionPoint(p) equals p. With the
    // coupled order, k=2 is meridian 6 (LI), so position 2 gets ME 6 and position 8 gets ME 12.
    for (int k = 1; k <= kMeridianCount; ++k) {
        const int m = order_[k - 1];
        const int left = leftPoint(m);
        const int right = rightPoint(m);
        const int leftPosition = k <= 6 ? k : k + 6;
        const int rightPosition = leftPosition + 6;
        positionMeridian_[leftPosition - 1] = m;
        positionMeridian_[rightPosition - 1] = m;
        positionPoint_[leftPosition - 1] = left;
        positionPoint_[rightPosition - 1] = right;
        pairs_[k - 1] = {left, right};
    }
}

// Uses the same layout as rebuild's positions, so column 8, row 2 is position 20. Any row other
// than 2 counts as Left.
int MeridianTables::tablePosition(int column, int row)
{
    const bool right = row == 2;
    if (column <= 6) return right ? column + 6 : column;
    return right ? column + 12 : column + 6;
}

}  // namespace tork
