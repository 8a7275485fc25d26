/*
 * Builds a grid whose row 0 holds the column captions. Row n holds row n's box, three fields, two
 * browse buttons and Test, in columns 0 to 6. Contents move between those widgets and LaunchRow
 * values. Each button's handler gets its 1-based row number, which the accessors turn into an
 * index into rows_.
 */
#include "ui/widgets/launchrows.h"

#include "core/app/launch.h"
#include "ui/widgets/filechoice.h"
#include "ui/widgets/keys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tork {
namespace {

QToolButton* browseButton()
{
    auto* button = new QToolButton;
    button->setText(QStringLiteral("..."));
    return button;
}

}  // namespace

QLineEdit* selfHintingField(int maxLength)
{
    auto* field = new QLineEdit;
    field->setMaxLength(maxLength);
    // The tooltip follows every change of the text, whether typed or set by setRows.
    QObject::connect(field, &QLineEdit::textChanged, field, &QLineEdit::setToolTip);
    return field;
}

LaunchRows::LaunchRows(int count, const QString& boxCaption, QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Description")), 0, 1);
    grid->addWidget(new QLabel(tr("Execution File")), 0, 2, 1, 2);
    grid->addWidget(new QLabel(tr("Parameter or File")), 0, 4, 1, 2);
    // n serves at once as the grid row, the caption's %1 and the handlers' argument; a count below
    // 1 builds only the header.
    for (int n = 1; n <= count; ++n) {
        Row row;
        row.box = new QCheckBox(boxCaption.arg(n));
        row.description = selfHintingField();
        row.program = selfHintingField();
        row.parameters = selfHintingField();
        row.test = new QPushButton(tr("Test"));
        QToolButton* programBrowse = browseButton();
        QToolButton* parameterBrowse = browseButton();
        // Every name in the row starts from the caption without its mnemonic and colon, as in
        // 'Choose Funct 1 Execution File'.
        const QString rowName = spokenCaption(boxCaption.arg(n));
        row.description->setAccessibleName(rowName + tr(" Description"));
        row.program->setAccessibleName(rowName + tr(" Execution File"));
        row.parameters->setAccessibleName(rowName + tr(" Parameter or File"));
        programBrowse->setAccessibleName(tr("Choose ") + rowName + tr(" Execution File"));
        parameterBrowse->setAccessibleName(tr("Choose ") + rowName + tr(" Parameter or File"));
        row.test->setAccessibleName(tr("Test ") + rowName);
        grid->addWidget(row.box, n, 0);
        grid->addWidget(row.description, n, 1);
        grid->addWidget(row.program, n, 2);
        grid->addWidget(programBrowse, n, 3);
        grid->addWidget(row.parameters, n, 4);
        grid->addWidget(parameterBrowse, n, 5);
        grid->addWidget(row.test, n, 6);
        // n is captured by value, so each row's buttons keep their own number.
        connect(row.test, &QPushButton::clicked, this, [this, n] { TestClick(n); });
        connect(programBrowse, &QToolButton::clicked, this, [this, n] { ProgramBrowseClick(n); });
        connect(parameterBrowse, &QToolButton::clicked, this, [this, n] { ParameterBrowseClick(n); });
        // Row keeps bare pointers; the widgets belong to this widget through the grid.
        rows_.push_back(row);
    }
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 3);
    grid->setColumnStretch(4, 3);
}

void LaunchRows::setRows(const std::vector<LaunchRow>& rows)
{
    // Only rows present on both sides are set; surplus values are ignored and surplus rows keep
    // their text.
    for (int i = 0; i < count() && i < int(rows.size()); ++i) {
        rows_[i].box->setChecked(rows[i].inUse);
        rows_[i].description->setText(rows[i].description);
        rows_[i].program->setText(rows[i].program);
        rows_[i].parameters->setText(rows[i].parameters);
    }
}

std::vector<LaunchRow> LaunchRows::rows() const
{
    std::vector<LaunchRow> list;
    // Gives one value per row, in row order, whether the box is ticked or not.
    for (const Row& row : rows_)
        list.push_back({row.box->isChecked(), row.description->text(), row.program->text(), row.parameters->text()});
    return list;
}

// Starts what the fields hold now, whether or not the row's box is ticked.
void LaunchRows::TestClick(int n) { launch(program(n)->text(), parameters(n)->text()); }

void LaunchRows::ProgramBrowseClick(int n)
{
    // An empty choice leaves the field unchanged.
    if (const QString file = chooseFile(this, FileChoice::Program); !file.isEmpty()) program(n)->setText(file);
}

void LaunchRows::ParameterBrowseClick(int n)
{
    if (const QString file = chooseFile(this, FileChoice::AnyFile); !file.isEmpty()) parameters(n)->setText(file);
}

}  // namespace tork
