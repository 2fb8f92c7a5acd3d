/*
 * Builds the sample statistics tool and moves it between two states: count entry, where the user
 * types how many values the sample holds and presses "Avançar", and value entry, where CriaEdit
 * has created one numbered row per value and "Calcular" fills the eight result fields.
 * showCountEntry and CriaEdit enable and disable the same controls in opposite ways. values_ and
 * numbers_ hold the created rows until Destruir deletes them, which "Novo" (BtnLimparClick) and
 * closing both do before returning to count entry. Editing any value empties every result through
 * Ed2Change.
 */
#include "tools/UEstatistica.h"

#include "calc/Numbers.h"
#include "calc/SampleStatistics.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "tools/SheetCells.h"
#include "tools/ToolControls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <vector>

using namespace platform;

TFormEstatistica* FormEstatistica = nullptr;

namespace {

// Row i stands at 95 + 20·i and is 19 high, leaving one pixel between rows; the thirtieth row (i =
// 29) starts at 675.
constexpr int FirstRowTop = 95;
constexpr int RowStep = 20;
constexpr int RowHeight = 19;

// The number column is lime and takes no key class; the value column is yellow and accepts numeric
// keys.
const SheetColumn NumberColumn{164, 35, 0, Colors::lime, {}, true, false, true, false, CellKeys::None, 11};
const SheetColumn ValueColumn{200, 180, 15, Colors::yellow, {}, true, false, false, true, CellKeys::Numeric, 11};

// Each mask has three sections: positive, negative (shown in parentheses) and zero.
const QString TwoDecimals = QStringLiteral("#,##0.00;(#,##0.00);#,##0.00");
const QString SixDecimals = QStringLiteral("#,######0.000000;(#,######0.000000);#,######0.000000");

} // namespace

TFormEstatistica::TFormEstatistica() : SupportTool(toolFrame("FormEstatistica"))
{
    QWidget* c = client();
    label(c, QStringLiteral("Label1"), {20, 80}, QStringLiteral("Nº de Elementos:"), Font::arial(13).bold());
    Ed1 = ToolControls::input(c, "Ed1", {20, 98, 60, 22}, 2, QStringLiteral("5"), ToolControls::InputKind::Numeric,
                              Font::arial(13).bold());

    // "Calcular" stands above "Avançar", but "Avançar" comes first in tab order.
    Panel2 = panel(c, QStringLiteral("Panel2"), {20, 134, 122, 72}, Colors::navy, Bevel::Raised);
    BtnAvancar = button(Panel2, QStringLiteral("BtnAvancar"), {11, 40, 100, 25}, QStringLiteral("Avançar"),
                        Font::arial(12).bold());
    setHint(BtnAvancar, QStringLiteral("Clique aqui para abrir os campos de preenchimento"));
    BtnCalcular = button(Panel2, QStringLiteral("BtnCalcular"), {11, 8, 100, 25}, QStringLiteral("Calcular"),
                         Font::arial(12).bold());
    setHint(BtnCalcular, QStringLiteral("Calcular"));

    Lb1 = label(c, QStringLiteral("Lb1"), {200, 77}, QStringLiteral("Valor dos Elementos: "), Font::arial(12).bold());

    // captions[i] labels Edd[i]; caption i stands at 78 + 56·i with its field 17 below, so the
    // eighth caption is at 470 and its field at 487.
    static const char* const captions[] = {"Somatório:", "Menor Valor:", "Maior Valor:", "Mediana:",
                                           "Média Aritmética:", "Desvio Médio:", "Desvio Padrão da Amostra:",
                                           "Variância:"};
    for (int i = 0; i < 8; ++i) {
        const int top = 78 + 56 * i;
        label(c, QStringLiteral("LbEdd%1").arg(i + 1), {420, top}, QString::fromUtf8(captions[i]),
              Font::arial(12).bold());
        const QByteArray name = QByteArray("Edd") + QByteArray::number(i + 1);
        Edd << ToolControls::result(c, name.constData(), {420, top + 17, 190, 22}, Font::arial(12).bold());
    }

    onClick(BtnAvancar, this, &TFormEstatistica::BtnAvancarClick);
    onClick(BtnCalcular, this, &TFormEstatistica::BtnCalcularClick);
    tools().onClick(ToolRole::Novo, [this] { BtnLimparClick(); });
    // The tool starts in count entry, with no rows created.
    showCountEntry();
}

// The count-entry state: no table, "Avançar" and the count in use.
void TFormEstatistica::showCountEntry()
{
    Ed1->setEnabled(true);
    BtnAvancar->setEnabled(true);
    BtnCalcular->setEnabled(false);
    toolButton(ToolRole::Novo)->setEnabled(false);
    for (QLineEdit* e : Edd)
        e->setEnabled(false);
    Lb1->hide();
}

void TFormEstatistica::BtnAvancarClick()
{
    CriaEdit();
}

void TFormEstatistica::CriaEdit()
{
    // Only counts from 3 to 30 are accepted; any other count, including text that reads as no
    // number, is refused on Ed1.
    const int n = Calc::StrToInt(Ed1->text());
    if (n < 3 || n > 30)
        fail(Ed1, QStringLiteral("Atenção !!!!!!!\r3 < =  N1 < = 30"));
    // Row i gets cells EdR1<i> and EdRes<i>; the number cell shows i + 1, so a count of 5 shows 1
    // to 5.
    for (int i = 0; i < n; ++i) {
        const int top = FirstRowTop + RowStep * i;
        QLineEdit* number = sheetCell(client(), QStringLiteral("EdR1%1").arg(i), top, RowHeight, NumberColumn);
        number->setText(QString::number(i + 1));
        numbers_ << number;
        QLineEdit* value = sheetCell(client(), QStringLiteral("EdRes%1").arg(i), top, RowHeight, ValueColumn);
        // Any edit to a value empties the results, so a result never stands beside values it was
        // not computed from.
        onChange(value, this, &TFormEstatistica::Ed2Change);
        values_ << value;
    }
    // The scroll range is recomputed once the rows exist, so the lowest rows can be reached.
    updateScrollRange();
    values_.front()->setFocus(Qt::OtherFocusReason);
    Ed1->setEnabled(false);
    for (QLineEdit* e : Edd)
        e->setEnabled(true);
    BtnCalcular->setEnabled(true);
    toolButton(ToolRole::Novo)->setEnabled(true);
    BtnAvancar->setEnabled(false);
    Lb1->show();
}

void TFormEstatistica::BtnCalcularClick()
{
    // Values are read in row order, so x[0] is row 1.
    std::vector<double> x;
    for (const QLineEdit* e : values_)
        x.push_back(Calc::StrToFloat(e->text()));
    const auto s = Statistics::sampleStatistics(x);
    // An empty statistics result is refused on the first value field.
    if (!s)
        fail(values_.front(), QStringLiteral("Modelo Inválido: \rDesvio Padrão = 0"));
    // Written in this order, each with its mask.
    Edd[1]->setText(Calc::FormatFloat(TwoDecimals, s->smallest));
    Edd[2]->setText(Calc::FormatFloat(TwoDecimals, s->largest));
    Edd[6]->setText(Calc::FormatFloat(SixDecimals, s->standardDeviation));
    Edd[0]->setText(Calc::FormatFloat(TwoDecimals, s->sum));
    Edd[4]->setText(Calc::FormatFloat(TwoDecimals, s->mean));
    Edd[7]->setText(Calc::FormatFloat(SixDecimals, s->variance));
    Edd[5]->setText(Calc::FormatFloat(SixDecimals, s->meanDeviation));
    Edd[3]->setText(Calc::FormatFloat(TwoDecimals, s->median));
}

void TFormEstatistica::Ed2Change()
{
    for (QLineEdit* e : Edd)
        e->clear();
}

void TFormEstatistica::Destruir()
{
    // Both lists are emptied after deleting so a later CriaEdit starts a fresh table instead of
    // reusing deleted fields.
    qDeleteAll(values_);
    qDeleteAll(numbers_);
    values_.clear();
    numbers_.clear();
    updateScrollRange();
    Ed2Change();
}

void TFormEstatistica::BtnLimparClick()
{
    Destruir();
    showCountEntry();
    Ed1->setFocus(Qt::OtherFocusReason);
}

void TFormEstatistica::ToolActivate()
{
    focusToolBar();
    Ed1->setFocus(Qt::OtherFocusReason);
}

void TFormEstatistica::FormClose()
{
    // "Calcular" is enabled only in value entry, so rows exist to delete only then.
    if (BtnCalcular->isEnabled())
        Destruir();
    Ed2Change();
    showCountEntry();
}
