#pragma once
// The condition groups of the protocol window: body energy and mental state, the twelve
// meridians, the five elements (each item with its required tick and its one or two boxes),
// the body energy range with its comparison and energy value, and the age and gender limits.
// Shows a condition decoded from its digit strings and gives back what the boxes say.

#include "core/protocols/conditioncode.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QSpinBox;

namespace tork {

// A condition as the boxes hold it, with its three numbers.
struct ConditionForm {
    ConditionBoxes boxes;
    int energy = 0;   // ProEng, 0..200
    int ageLow = 0;   // ProAGL, 0..100
    int ageHigh = 0;  // ProAGH, 0..100
};

class ConditionEditor : public QWidget {
    Q_OBJECT
public:
    explicit ConditionEditor(QWidget* parent = nullptr);

    void setCondition(const ConditionForm& form);
    ConditionForm condition() const;
    // Inquire mode shows the condition; append and edit mode let it be changed.
    void setEditable(bool editable);

    // Handlers, named after their controls.
    void RangeClick();
    void AgeLowChange(int value);
    void AgeHighChange(int value);

    // The controls of item 1..22: its required tick, its first and second box (the two
    // "Atypical" items have no second box).
    QCheckBox* requiredTick(int item) const { return required_[item]; }
    QCheckBox* firstBox(int item) const { return first_[item]; }
    QCheckBox* secondBox(int item) const { return second_[item]; }
    QCheckBox* rangeBox() const { return range_; }
    QComboBox* comparisonList() const { return comparison_; }
    QSpinBox* energyField() const { return energy_; }
    QCheckBox* ageAtLeastBox() const { return ageAtLeast_; }
    QCheckBox* ageAtMostBox() const { return ageAtMost_; }
    QSpinBox* ageLowField() const { return ageLow_; }
    QSpinBox* ageHighField() const { return ageHigh_; }
    QCheckBox* genderBox() const { return gender_; }
    QComboBox* genderList() const { return genderList_; }

private:
    QWidget* buildStateGroup();
    QWidget* buildItemGroup(const QString& title, int firstItem, int lastItem);
    QWidget* buildAgeGroup();
    void addItemRow(QGridLayout* grid, int row, int item);
    void enableDependents();

    bool editable_ = false;
    std::array<QCheckBox*, kRequirableItemCount + 1> required_{};
    std::array<QCheckBox*, kRequirableItemCount + 1> first_{};
    std::array<QCheckBox*, kRequirableItemCount + 1> second_{};
    QCheckBox* range_ = nullptr;
    QComboBox* comparison_ = nullptr;
    QSpinBox* energy_ = nullptr;
    QCheckBox* ageAtLeast_ = nullptr;
    QCheckBox* ageAtMost_ = nullptr;
    QSpinBox* ageLow_ = nullptr;
    QSpinBox* ageHigh_ = nullptr;
    QCheckBox* gender_ = nullptr;
    QComboBox* genderList_ = nullptr;
};

}  // namespace tork
