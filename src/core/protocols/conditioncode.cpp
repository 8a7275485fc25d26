/*
 * Converts a protocol condition between its stored form and the check boxes an editor shows, and
 * checks stored codes. The stored form is two digit strings with one character per item: the
 * condition code and the code of required flags. decodeCondition reads the digits into
 * ConditionBoxes and encodeCondition writes them back. conditionCodeProblem re-encodes what it
 * decoded and compares the result with the input, so any character the boxes cannot represent
 * shows up as a difference.
 */
#include "core/protocols/conditioncode.h"

#include <QCoreApplication>

namespace tork {
namespace {

// These items have a single box: decoding checks it for any digit 1 to 3, and encoding writes 1.
bool isSingleBoxItem(int item) { return item == BoneMuscleItem || item == AutonomicItem; }

}  // namespace

QString emptyConditionCode() { return QString(kConditionItemCount, u'0'); }

QString storedConditionCode(const QString& code)
{
    const QString trimmed = code.trimmed();
    return trimmed.isEmpty() ? emptyConditionCode() : trimmed;
}

int conditionDigit(const QString& code, int item)
{
    const int at = item - 1;
    // Items count from 1. A position past the end or a non-digit character reads as 0, the unset
    // digit, so a short or damaged code never indexes out of range.
    if (at < 0 || at >= code.size() || !code[at].isDigit()) return 0;
    return code[at].digitValue();
}

bool itemRequired(const QString& requiredCode, int item)
{
    const int at = item - 1;
    return at >= 0 && at < requiredCode.size() && requiredCode[at] == u'1';
}

ConditionBoxes decodeCondition(const QString& condition, const QString& required)
{
    const QString c = storedConditionCode(condition);
    const QString a = storedConditionCode(required);
    ConditionBoxes boxes;
    for (int item = 1; item <= kRequirableItemCount; ++item) {
        const int d = conditionDigit(c, item);
        boxes.required[item] = itemRequired(a, item);
        // Digits kEnergyRangeDigit to kEnergyRangeDigit + 2 choose the range comparison, and the
        // offset gives its kind; other digits of this item take the two-box reading.
        if (item == BodyEnergyItem && d >= kEnergyRangeDigit && d <= kEnergyRangeDigit + 2) {
            boxes.energyRange = true;
            boxes.energyComparison = EnergyComparison(d - kEnergyRangeDigit);
        } else if (isSingleBoxItem(item)) {
            boxes.first[item] = d >= 1 && d <= 3;
        } else {
            // The two boxes are two bits: 1 is the first box, 2 the second and 3 both, so 0 and
            // any digit above 3 leave both boxes clear.
            boxes.first[item] = d == 1 || d == 3;
            boxes.second[item] = d == 2 || d == 3;
        }
    }
    const int age = conditionDigit(c, AgeItem);
    boxes.ageAtLeast = age == 1 || age == 3;
    boxes.ageAtMost = age == 2 || age == 3;
    const int gender = conditionDigit(c, GenderItem);
    boxes.gender = gender == 1 ? GenderLimit::Male : gender == 2 ? GenderLimit::Female : GenderLimit::None;
    return boxes;
}

ConditionCode encodeCondition(const ConditionBoxes& boxes)
{
    ConditionCode code{emptyConditionCode(), emptyConditionCode()};
    const auto put = [](QString& s, int item, int digit) { s[item - 1] = QChar(u'0' + digit); };
    for (int item = 1; item <= kRequirableItemCount; ++item) {
        int digit = 0;
        // A range replaces the boxes of body energy, and a negative comparison is raised to the
        // plain range digit.
        if (item == BodyEnergyItem && boxes.energyRange)
            digit = kEnergyRangeDigit + std::max(0, int(boxes.energyComparison));
        else if (isSingleBoxItem(item))
            digit = boxes.first[item] ? 1 : 0;
        else
            digit = (boxes.first[item] ? 1 : 0) + (boxes.second[item] ? 2 : 0);
        put(code.condition, item, digit);
        put(code.required, item, boxes.required[item] ? 1 : 0);
    }
    put(code.condition, AgeItem, (boxes.ageAtLeast ? 1 : 0) + (boxes.ageAtMost ? 2 : 0));
    put(code.condition, GenderItem, int(boxes.gender));
    return code;
}

QString conditionCodeProblem(const QString& condition, const QString& required, int ageLow, int ageHigh)
{
    const QString c = storedConditionCode(condition);
    const QString a = storedConditionCode(required);
    // The size is checked after trimming, so a blank string passes as all zeros.
    if (c.size() != kConditionItemCount) return QCoreApplication::translate("tork::Protocols", "ProCond must hold 24 digits");
    if (a.size() != kConditionItemCount) return QCoreApplication::translate("tork::Protocols", "ProAnd must hold 24 digits");
    // For example, an ordinary item holding 4 decodes to no boxes and comes back as 0. A required
    // flag other than 0 or 1, or one on an item the encoder leaves at 0, also comes back as 0.
    // Either mismatch is reported at its item.
    const ConditionCode again = encodeCondition(decodeCondition(c, a));
    for (int item = 1; item <= kConditionItemCount; ++item) {
        if (c[item - 1] != again.condition[item - 1])
            return QCoreApplication::translate("tork::Protocols", "ProCond item %1: \"%2\" is not a choice of this item").arg(item).arg(c[item - 1]);
        if (a[item - 1] != again.required[item - 1])
            return QCoreApplication::translate("tork::Protocols", "ProAnd item %1: \"%2\" is not allowed here").arg(item).arg(a[item - 1]);
    }
    if (conditionDigit(c, AgeItem) == 3 && ageLow > ageHigh)
        return QCoreApplication::translate("tork::Protocols", "the lowest age %1 is above the highest age %2").arg(ageLow).arg(ageHigh);
    // At least one item must carry a nonzero digit or a required flag.
    bool canHit = conditionDigit(c, AgeItem) != 0 || conditionDigit(c, GenderItem) != 0;
    for (int item = 1; item <= kRequirableItemCount && !canHit; ++item)
        canHit = conditionDigit(c, item) != 0 || itemRequired(a, item);
    if (!canHit) return QCoreApplication::translate("tork::Protocols", "no item is set, so the condition can never be satisfied");
    return {};
}

}  // namespace tork
