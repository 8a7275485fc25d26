/*
 * Edits a condition form: a group for body energy and mental state with a Range row, an age and
 * gender group, and item groups for the twelve meridians and the five elements. Every item row has
 * a required tick and one or two option boxes, kept in required_, first_ and second_ under the
 * item's number. setCondition copies a ConditionForm onto the controls and condition() reads one
 * back; enableDependents enables each value field only while its box is ticked and the editor is
 * editable. The editor starts read-only.
 */
#include "ui/protocols/conditioneditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tork {
namespace {

// The item's required tick and its boxes, by position.
struct ItemCaptions {
    // The row's own caption, on its required tick.
    const char* tick;
    const char* first;
    const char* second;  // nullptr: a single box
};

// Captions are returned untranslated and translated by addItemRow; the five state items have their
// own captions, and every meridian and element item offers "Hypo" and "Hyper".
ItemCaptions itemCaptions(int item)
{
    static const std::array<const char*, 12> meridians{
        QT_TRANSLATE_NOOP("tork::ConditionEditor", "Lung"),        QT_TRANSLATE_NOOP("tork::ConditionEditor", "Large Intestine"),
        QT_TRANSLATE_NOOP("tork::ConditionEditor", "Pericardium"), QT_TRANSLATE_NOOP("tork::ConditionEditor", "Sanjiao"),
        QT_TRANSLATE_NOOP("tork::ConditionEditor", "Heart"),       QT_TRANSLATE_NOOP("tork::ConditionEditor", "Small Intestine "),
        QT_TRANSLATE_NOOP("tork::ConditionEditor", "Spleen"),      QT_TRANSLATE_NOOP("tork::ConditionEditor", "Stomach"),
        QT_TRANSLATE_NOOP("tork::ConditionEditor", "Liver"),       QT_TRANSLATE_NOOP("tork::ConditionEditor", "Gallbladder"),
        QT_TRANSLATE_NOOP("tork::ConditionEditor", "Kidney"),      QT_TRANSLATE_NOOP("tork::ConditionEditor", "Bladder")};
    static const std::array<const char*, 5> elements{
        QT_TRANSLATE_NOOP("tork::ConditionEditor", "Wood"), QT_TRANSLATE_NOOP("tork::ConditionEditor", "Fire"),
        QT_TRANSLATE_NOOP("tork::ConditionEditor", "Earth"), QT_TRANSLATE_NOOP("tork::ConditionEditor", "Metal"),
        QT_TRANSLATE_NOOP("tork::ConditionEditor", "Water")};
    // "Strong" is the second box both for body energy and for the mental condition.
    const char* const strong = QT_TRANSLATE_NOOP("tork::ConditionEditor", "Strong");
    const char* const atypical = QT_TRANSLATE_NOOP("tork::ConditionEditor", "Atypical");
    switch (item) {
    case BodyEnergyItem:
        return {QT_TRANSLATE_NOOP("tork::ConditionEditor", "Body Energy"), QT_TRANSLATE_NOOP("tork::ConditionEditor", "Weak"), strong};
    case MentalItem:
        return {QT_TRANSLATE_NOOP("tork::ConditionEditor", "Mental Condition"), QT_TRANSLATE_NOOP("tork::ConditionEditor", "Fragile"), strong};
    // "&&" shows one literal ampersand in a check box caption; a single "&" would mark a shortcut
    // letter. These items have no second box.
    case BoneMuscleItem: return {QT_TRANSLATE_NOOP("tork::ConditionEditor", "Bone && Muscle"), atypical, nullptr};
    case MetabolismItem:
        return {QT_TRANSLATE_NOOP("tork::ConditionEditor", "Metabolism"), QT_TRANSLATE_NOOP("tork::ConditionEditor", "Low"),
                QT_TRANSLATE_NOOP("tork::ConditionEditor", "High")};
    case AutonomicItem: return {QT_TRANSLATE_NOOP("tork::ConditionEditor", "Auto. Nervous"), atypical, nullptr};
    default: break;
    }
    const char* const hypo = QT_TRANSLATE_NOOP("tork::ConditionEditor", "Hypo");
    const char* const hyper = QT_TRANSLATE_NOOP("tork::ConditionEditor", "Hyper");
    // Items after the state items are meridians up to LastMeridianItem and elements after it; for
    // example, FirstMeridianItem + 4 gives meridians[4], "Heart".
    if (item <= LastMeridianItem) return {meridians[item - FirstMeridianItem], hypo, hyper};
    return {elements[item - FirstElementItem], hypo, hyper};
}

QSpinBox* spinner(int maximum)
{
    // The box covers 0 up to the maximum and starts at 0.
    auto* box = new QSpinBox;
    box->setRange(0, maximum);
    return box;
}

}  // namespace

ConditionEditor::ConditionEditor(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The state and age groups share column 0; each item group spans both rows in its own column.
    layout->addWidget(buildStateGroup(), 0, 0);
    layout->addWidget(buildAgeGroup(), 1, 0);
    layout->addWidget(buildItemGroup(tr(" Individual Meridian Condition  "), FirstMeridianItem, LastMeridianItem), 0, 1, 2, 1);
    layout->addWidget(buildItemGroup(tr(" Five Elements Condition  "), FirstElementItem, LastElementItem), 0, 2, 2, 1);
    // Runs last, so every box and field exists before they are disabled.
    setEditable(false);
}

void ConditionEditor::addItemRow(QGridLayout* grid, int row, int item)
{
    const ItemCaptions captions = itemCaptions(item);
    required_[item] = new QCheckBox(tr(captions.tick));
    first_[item] = new QCheckBox(tr(captions.first));
    // "Hypo", "Strong" and the like stand on many rows: each is announced with its row.
    const QString spokenRow = required_[item]->text().simplified();
    required_[item]->setAccessibleName(spokenRow);
    first_[item]->setAccessibleName(spokenRow + QStringLiteral(" ") + first_[item]->text());
    grid->addWidget(required_[item], row, 0);
    grid->addWidget(first_[item], row, 1);
    // A single-box item leaves second_[item] empty; setCondition and condition() test it before
    // use.
    if (captions.second) {
        second_[item] = new QCheckBox(tr(captions.second));
        second_[item]->setAccessibleName(spokenRow + QStringLiteral(" ") + second_[item]->text());
        grid->addWidget(second_[item], row, 2);
    }
}

QWidget* ConditionEditor::buildStateGroup()
{
    auto* group = new QGroupBox(tr(" Body Energy and Mental State Condition  "));
    auto* grid = new QGridLayout(group);
    // The state items fill rows item - 1, and the Range row goes to grid row 5 under them.
    for (int item = BodyEnergyItem; item <= AutonomicItem; ++item) addItemRow(grid, item - 1, item);
    auto* rangeRow = new QHBoxLayout;
    range_ = new QCheckBox(tr("Range"));
    comparison_ = new QComboBox;
    comparison_->addItems({tr("= Equal to"), tr("> Greater then"), tr("< Smaller then")});
    // No comparison is chosen until Range is ticked; RangeClick then picks the first one.
    comparison_->setCurrentIndex(-1);
    energy_ = spinner(200);
    comparison_->setAccessibleName(tr("Range comparison"));
    energy_->setAccessibleName(tr("Range value"));
    rangeRow->addWidget(range_);
    rangeRow->addWidget(comparison_);
    rangeRow->addWidget(energy_);
    grid->addLayout(rangeRow, 5, 0, 1, 3);
    // clicked is emitted only for the user's click and not for setChecked, so setCondition does
    // not run RangeClick and calls enableDependents itself.
    connect(range_, &QCheckBox::clicked, this, &ConditionEditor::RangeClick);
    return group;
}

QWidget* ConditionEditor::buildItemGroup(const QString& title, int firstItem, int lastItem)
{
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    for (int item = firstItem; item <= lastItem; ++item) addItemRow(grid, item - firstItem, item);
    // A stretch row after the last item keeps the rows at the top of the group.
    grid->setRowStretch(lastItem - firstItem + 1, 1);
    return group;
}

QWidget* ConditionEditor::buildAgeGroup()
{
    auto* group = new QGroupBox(tr(" Age Condition  "));
    auto* grid = new QGridLayout(group);
    ageAtLeast_ = new QCheckBox(QStringLiteral("  >="));
    ageAtMost_ = new QCheckBox(QStringLiteral("  <="));
    ageLow_ = spinner(100);
    ageHigh_ = spinner(100);
    gender_ = new QCheckBox(tr("Gender"));
    genderList_ = new QComboBox;
    genderList_->addItems({tr("Male"), tr("Female")});
    ageAtLeast_->setAccessibleName(tr("Age >="));
    ageAtMost_->setAccessibleName(tr("Age <="));
    ageLow_->setAccessibleName(tr("Lowest age"));
    ageHigh_->setAccessibleName(tr("Highest age"));
    genderList_->setAccessibleName(tr("Gender choice"));
    grid->addWidget(ageAtLeast_, 0, 0);
    grid->addWidget(ageLow_, 0, 1);
    grid->addWidget(ageAtMost_, 1, 0);
    grid->addWidget(ageHigh_, 1, 1);
    grid->addWidget(gender_, 2, 0);
    grid->addWidget(genderList_, 2, 1);
    // toggled also fires on setChecked, so loading a form updates the fields as well.
    for (QCheckBox* box : {ageAtLeast_, ageAtMost_, gender_}) connect(box, &QCheckBox::toggled, this, &ConditionEditor::enableDependents);
    // The two handlers keep the lowest age at or below the highest as the user edits either one.
    connect(ageLow_, &QSpinBox::valueChanged, this, &ConditionEditor::AgeLowChange);
    connect(ageHigh_, &QSpinBox::valueChanged, this, &ConditionEditor::AgeHighChange);
    return group;
}

void ConditionEditor::setCondition(const ConditionForm& form)
{
    const ConditionBoxes& b = form.boxes;
    // With the age spinners' signals blocked, both ages load exactly as stored, even a low age
    // above the high one, without the handlers moving the other value.
    const QSignalBlocker lowBlock(ageLow_);
    const QSignalBlocker highBlock(ageHigh_);
    for (int item = 1; item <= kRequirableItemCount; ++item) {
        required_[item]->setChecked(b.required[item]);
        first_[item]->setChecked(b.first[item]);
        if (second_[item]) second_[item]->setChecked(b.second[item]);
    }
    range_->setChecked(b.energyRange);
    // The combo's index and EnergyComparison are cast into each other, so the combo's item order
    // must follow that enum's values; with Range off no comparison is shown.
    comparison_->setCurrentIndex(b.energyRange ? int(b.energyComparison) : -1);
    energy_->setValue(form.energy);
    ageAtLeast_->setChecked(b.ageAtLeast);
    ageAtMost_->setChecked(b.ageAtMost);
    ageLow_->setValue(form.ageLow);
    ageHigh_->setValue(form.ageHigh);
    gender_->setChecked(b.gender != GenderLimit::None);
    // Female selects "Female"; Male and None both select "Male", and None leaves Gender unticked.
    genderList_->setCurrentIndex(b.gender == GenderLimit::Female ? 1 : 0);
    enableDependents();
}

ConditionForm ConditionEditor::condition() const
{
    ConditionForm form;
    ConditionBoxes& b = form.boxes;
    for (int item = 1; item <= kRequirableItemCount; ++item) {
        b.required[item] = required_[item]->isChecked();
        b.first[item] = first_[item]->isChecked();
        // Single-box items always read false for their second box.
        b.second[item] = second_[item] && second_[item]->isChecked();
    }
    b.energyRange = range_->isChecked();
    if (b.energyRange) {
        // "Weak" and "Strong" give way to the comparison.
        b.first[BodyEnergyItem] = b.second[BodyEnergyItem] = false;
        // The comparison is taken only with Range ticked; otherwise it keeps the form's default.
        b.energyComparison = EnergyComparison(comparison_->currentIndex());
    }
    b.ageAtLeast = ageAtLeast_->isChecked();
    b.ageAtMost = ageAtMost_->isChecked();
    // An unticked Gender gives None whatever the list shows; otherwise index 1 gives Female and
    // index 0 Male.
    b.gender = !gender_->isChecked() ? GenderLimit::None : genderList_->currentIndex() == 1 ? GenderLimit::Female : GenderLimit::Male;
    form.energy = energy_->value();
    form.ageLow = ageLow_->value();
    form.ageHigh = ageHigh_->value();
    return form;
}

void ConditionEditor::setEditable(bool editable)
{
    editable_ = editable;
    // This covers every check box in the editor; spinners and combo boxes are set only by
    // enableDependents, which also re-disables Weak and Strong while Range is on.
    for (QCheckBox* box : findChildren<QCheckBox*>()) box->setEnabled(editable);
    enableDependents();
}

void ConditionEditor::RangeClick()
{
    // Ticking Range with nothing chosen picks "= Equal to"; unticking it keeps the choice, which
    // condition() then ignores.
    if (range_->isChecked() && comparison_->currentIndex() < 0) comparison_->setCurrentIndex(0);
    enableDependents();
}

void ConditionEditor::AgeLowChange(int value)
{
    // For example, raising the lowest age to 50 while the highest is 40 sets the highest to 50;
    // that change runs AgeHighChange, which finds 50 is not below 50 and stops.
    if (value > ageHigh_->value()) ageHigh_->setValue(value);
}

void ConditionEditor::AgeHighChange(int value)
{
    // Lowering the highest age below the lowest pulls the lowest down to the same value.
    if (value < ageLow_->value()) ageLow_->setValue(value);
}

// "Range" switches from "Weak"/"Strong" to the comparison and the energy field; the age and
// gender boxes enable their fields.
void ConditionEditor::enableDependents()
{
    // With editable_ false every field here is disabled, whatever the boxes show.
    const bool range = range_->isChecked();
    first_[BodyEnergyItem]->setEnabled(editable_ && !range);
    second_[BodyEnergyItem]->setEnabled(editable_ && !range);
    comparison_->setEnabled(editable_ && range);
    energy_->setEnabled(editable_ && range);
    ageLow_->setEnabled(editable_ && ageAtLeast_->isChecked());
    ageHigh_->setEnabled(editable_ && ageAtMost_->isChecked());
    genderList_->setEnabled(editable_ && gender_->isChecked());
}

}  // namespace tork
