/*
 * Straight-line depreciation calculator. The constructor adds three input rows to Panel1 (apparent
 * age, useful life, residual) with defaults, plus a result row, the formula and a note. Panel1,
 * group_, the calculate bar and the clear button ToolButton2 come from DepreciationCalculatorForm.
 * Calculating checks that the three fields are filled, converts them and shows what
 * Depreciation::StraightLineCalculation returns through group_. Clearing empties the inputs too,
 * while closing empties only the result.
 */
#include "cost/UnitLReta.h"

#include "calc/Depreciation.h"
#include "calc/Numbers.h"
#include "common/ResultGroup.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace platform;

TFormLReta* FormLReta = nullptr;

namespace {

const QString Required = QStringLiteral("Atenção !!!! \rCampo de Preenchimento Obrigatório");
// Rows start 72 px down and sit 32 px apart; the result row gets 8 px more, and the two labels sit
// 20 and 46 px below a fifth row.
constexpr int RowsTop = 72;
constexpr int RowStep = 32;

} // namespace

TFormLReta::TFormLReta()
    : DepreciationCalculatorForm(QStringLiteral("FormLReta"), {435, 429}, 352, "Label28",
                                 QStringLiteral("(Depreciação - Método da Linha Reta)"))
{
    // Set before the rows are built, so each edit box starts 90 px in from Panel1's right edge.
    editLeft_ = Panel1->width() - 90;
    Ed7 = inputRow(Panel1, "Label22", QStringLiteral("Idade Aparente da Benfeitoria (ia)"), 19,
                   QStringLiteral("(anos):"), "Ed7", RowsTop, 10);
    // Under the label's formula the defaults give d = 25·(100 − 10)/70 = 2250/70 = 32.1429, shown
    // with four decimals.
    Ed7->setText(QStringLiteral("25"));
    setHint(Ed7, QStringLiteral("Digite a Idade Aparente do Imóvel Avaliando"));
    Ed9 = inputRow(Panel1, "Label23", QStringLiteral("Vida útil (n)"), 54, QStringLiteral("(anos):"), "Ed9",
                   RowsTop + RowStep, 10);
    Ed9->setText(QStringLiteral("70"));
    setHint(Ed9, QStringLiteral("Digite a Vida útil do Imóvel Avaliando"));
    Ed10 = inputRow(Panel1, "Label24", QStringLiteral("Residual (r)"), 59, QStringLiteral("(%):"), "Ed10",
                    RowsTop + 2 * RowStep, 10);
    Ed10->setText(QStringLiteral("10"));
    setHint(Ed10, QStringLiteral("Digite o Residual"));
    Ed11 = resultRow(Panel1, "Label26", QStringLiteral("Depreciação (d)"), 51, QStringLiteral("(%):"), "Ed11",
                     RowsTop + 3 * RowStep + 8, ResultMask::FourDecimals);

    label(Panel1, QStringLiteral("Label25"), {10, RowsTop + 4 * RowStep + 20},
          QStringLiteral("d = (ia . (100 - r ) / n)"), Font::arial(12).bold());
    label(Panel1, QStringLiteral("Label1"), {10, RowsTop + 4 * RowStep + 46},
          QStringLiteral("Obs: A Depreciação é em relação à benfeitoria nova."), Font::arial(11).bold(),
          Colors::maroon);
    BtnCalcular2 = calculateBar("BtnCalcular2");

    onClick(BtnCalcular2, this, &TFormLReta::BtnCalcular2Click);
    // ToolButton2 is the clear button made by the base form.
    onClick(ToolButton2, this, &TFormLReta::BtnLimpar2Click);
}

void TFormLReta::BtnCalcular2Click()
{
    // A field holding only spaces counts as empty once trimmed; fail gets the fields in the order
    // ia, n, r.
    for (QLineEdit* e : {Ed7, Ed9, Ed10})
        if (e->text().trimmed().isEmpty())
            fail(e, Required);
    // All three are read before any of them is checked.
    const double ia = Calc::StrToFloat(Ed7->text());
    const double n = Calc::StrToFloat(Ed9->text());
    const double r = Calc::StrToFloat(Ed10->text());
    // The result goes to the result row through group_.
    group_->show(Depreciation::StraightLineCalculation(ia, n, r));
}

void TFormLReta::BtnLimpar2Click()
{
    // The focus stays where it was.
    group_->clearAll();
}

void TFormLReta::FormClose()
{
    // Only the result is emptied on close; the typed values stay, unlike the clear button, which
    // empties everything.
    group_->clearResults();
}

void OpenFormLReta()
{
    platform::createShowFree(FormLReta);
}
