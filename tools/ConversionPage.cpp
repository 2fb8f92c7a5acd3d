/*
 * Builds one converter tab from a quantity row and wires its two commands. The constructor derives
 * the row of the value and result, and the row of the buttons below it, from the quantity's unit
 * count. It registers the value and every radio of both sides as ResultGroup inputs. Calcular
 * reads the value and the checked unit index on each side and converts. Limpar resets the page and
 * also runs whenever the page is left. The page holds a reference to its quantity, so the row must
 * outlive it.
 */
#include "tools/ConversionPage.h"

#include "calc/Numbers.h"
#include "common/ResultGroup.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/PageControl.h"
#include "tools/ToolControls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace platform;
using UnitConversion::Side;

namespace {

// Where the controls of a page stand: two columns, the groups as tall as their units need.
constexpr int Left = 80, Right = 454, ColumnWidth = 330, Top = 12;
// Each unit takes 20 pixels under a 24-pixel head and above an 8-pixel foot, so a group of 5 units
// is 24 + 100 + 8 = 132 pixels tall.
constexpr int UnitHeight = 20, BoxHead = 24, BoxFoot = 8;
constexpr int EditHeight = 24, ButtonWidth = 100, ButtonHeight = 30, Gap = 10;
constexpr int MaxTyped = 15;

QFont bold()
{
    return Font::standard().bold();
}

// A group box of radio buttons, one per unit, its caption and texts in colour.
std::vector<QRadioButton*> unitGroup(QWidget* page, const UnitConversion::Quantity& q, Side side, int x,
                                     const QColor& colour)
{
    const int count = static_cast<int>(q.units.size());
    const bool from = side == Side::From;
    // Both groups use the same unit count, so their heights always match and one row below them
    // suits both columns.
    QGroupBox* box = groupBox(page, QString::fromLatin1(from ? q.fromBox : q.toBox),
                              {x, Top, ColumnWidth, BoxHead + count * UnitHeight + BoxFoot},
                              from ? QStringLiteral("De:") : QStringLiteral("Para:"), bold());
    setColors(box, QColor(), colour);
    std::vector<QRadioButton*> radios;
    for (int i = 0; i < count; ++i)
        radios.push_back(radio(box, UnitConversion::radioName(q, side, i),
                               {12, BoxHead + i * UnitHeight, ColumnWidth - 24, UnitHeight},
                               QString::fromUtf8(q.units[i].caption)));
    // The first unit starts checked, as Limpar restores it; front() needs the quantity to have at
    // least one unit.
    radios.front()->setChecked(true);
    return radios;
}

} // namespace

ConversionPage::ConversionPage(PageControl* pages, const UnitConversion::Quantity& quantity)
    : QObject(pages), quantity_(quantity)
{
    const auto& q = quantity;
    page_ = pages->addPage(QString::fromLatin1(q.page), QString::fromUtf8(q.caption));
    // The value and result sit one gap below the groups. With Top 12 and 5 units, rowY = 12 + 24 +
    // 100 + 8 + 10 = 154, and the buttons go at 154 + 24 + 10 = 188.
    const int rowY = Top + BoxHead + static_cast<int>(q.units.size()) * UnitHeight + BoxFoot + Gap;
    const int buttonY = rowY + EditHeight + Gap;

    // Created in tab order; the result, no tab stop, last.
    input_ = ToolControls::input(page_, q.input, {Left, rowY, ColumnWidth, EditHeight}, MaxTyped, QString(),
                                 q.minusTyped ? ToolControls::InputKind::SignedNumeric
                                              : ToolControls::InputKind::Numeric,
                                 bold());
    setColors(input_, Colors::cream, Colors::blue);
    QPushButton* calculate =
        ToolControls::command(page_, q.calculate, {Left + ColumnWidth - ButtonWidth, buttonY, ButtonWidth, ButtonHeight},
                              ToolControls::Command::Calcular, nullptr, bold());
    QPushButton* clear = ToolControls::command(page_, q.clear, {Right, buttonY, ButtonWidth, ButtonHeight},
                                               ToolControls::Command::Limpar, nullptr, bold());
    from_ = unitGroup(page_, q, Side::From, Left, Colors::blue);
    to_ = unitGroup(page_, q, Side::To, Right, Colors::maroon);
    result_ = ToolControls::result(page_, q.result, {Right, rowY, ColumnWidth, EditHeight}, bold());
    setColors(result_, Colors::face, Colors::red);

    group_ = new ResultGroup(this);
    group_->addInput(input_);
    // Every radio of both sides is an input of the group, so checking another unit counts as a
    // change, just as typing does.
    for (QRadioButton* r : from_)
        group_->addInput(r);
    for (QRadioButton* r : to_)
        group_->addInput(r);
    group_->addResult(result_, UnitConversion::resultMask());

    onClick(calculate, this, &ConversionPage::Calcular);
    onClick(clear, this, &ConversionPage::Limpar);
    // Because the page is cleared on leaving, it comes back with no stale result.
    pages->onLeave(page_, [this] { Limpar(); });
}

// Returns the index of the first checked radio. It returns 0 when none is checked, so an empty
// side converts from or to the first unit.
int ConversionPage::checked(const std::vector<QRadioButton*>& units)
{
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i]->isChecked())
            return static_cast<int>(i);
    return 0;
}

void ConversionPage::Calcular()
{
    // The value must be filled before it is parsed; the conversion then takes the checked index on
    // each side.
    ToolControls::requireFilled({input_});
    const double value = Calc::StrToFloat(input_->text());
    const double converted = UnitConversion::convert(quantity_, checked(from_), checked(to_), value);
    // Infinity or NaN is reported through fail on the value edit with the group's no-result
    // message, instead of being shown as a number.
    if (!std::isfinite(converted))
        fail(input_, ResultGroup::noResultMessage());
    result_->setText(UnitConversion::shown(converted));
}

void ConversionPage::Limpar()
{
    // A quantity flagged clearKeepsInput keeps the typed value. The result is emptied either way,
    // and both sides go back to their first unit.
    if (!quantity_.clearKeepsInput)
        input_->clear();
    group_->clearResults();
    from_.front()->setChecked(true);
    to_.front()->setChecked(true);
}
