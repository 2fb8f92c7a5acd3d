// The table buttons of an input form that offers them: "Desmarcar Item Selecionado",
// "Excluir Amostra Selecionada", "Excluir Fator Selecionado" and "Criar Nova Tabela". A
// deletion keeps every other typed value and builds the table again for the new counts; like
// any edit of the table it empties what was worked out from it.
#include "comparison/ComparisonInputForm.h"

#include "platform/Controls.h"
#include "platform/Errors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace platform;

namespace {

// The fewest samples and factors a table keeps.
constexpr int MinimumSamples = 3;
constexpr int MinimumFactors = 1;

// Shown through fail when a deletion would go below the minimum; the counts written in these texts
// repeat the two constants above, so both must change together.
const QString TooFewSamples =
    QStringLiteral("Não é possível excluir a amostra!\rA tabela deve ter no mínimo 3 amostras.");
const QString TooFewFactors =
    QStringLiteral("Não é possível excluir o fator!\rA tabela deve ter no mínimo 1 fator.");

} // namespace

// Returns the 1-based number of the first checked marker among the 34 in Cbx, or 0 when none is
// checked. Numbers 1 to n stand for sample rows; BtnValidarFatorClick subtracts 24 from the
// result.
int ComparisonInputForm::markedItem() const
{
    for (int n = 1; n <= 34; ++n)
        if (Cbx[n - 1]->isChecked())
            return n;
    return 0;
}

void ComparisonInputForm::uncheckMarkers()
{
    for (QRadioButton* marker : Cbx)
        uncheck(marker);
}

// One [price, area] pair per sample, where index i-1 holds sample i; taken before a rebuild so the
// typed values survive it.
std::vector<QStringList> ComparisonInputForm::pricesAndAreasTexts() const
{
    std::vector<QStringList> rows;
    for (int i = 1; i <= table_->samples(); ++i)
        rows.push_back({table_->price(i)->text(), table_->area(i)->text()});
    return rows;
}

// One list per sample with its factor texts in factor order, so a factor column can be dropped by
// calling removeAt on every row.
std::vector<QStringList> ComparisonInputForm::factorTexts() const
{
    std::vector<QStringList> rows;
    for (int i = 1; i <= table_->samples(); ++i) {
        QStringList row;
        for (int j = 1; j <= table_->factors(); ++j)
            row << table_->factor(i, j)->text();
        rows.push_back(row);
    }
    return rows;
}

// Each list must hold at least samples rows; a short row only leaves cells blank, because
// QStringList::value returns an empty string past its end. The counts go to data_ and to Ed20/Ed21
// before CriaEdit, and the saved texts are written back after it.
void ComparisonInputForm::rebuildTable(int samples, int factors, const std::vector<QStringList>& pricesAndAreas,
                                       const std::vector<QStringList>& factorCells)
{
    data_.SampleCount = samples;
    data_.FactorCount = factors;
    StoredFields::setTextOf(Ed20, QString::number(samples));
    StoredFields::setTextOf(Ed21, QString::number(factors));
    const ControlBatch batch(this);
    uncheckMarkers();
    CriaEdit();
    refilling_ = true;
    for (int i = 1; i <= samples; ++i) {
        table_->price(i)->setText(pricesAndAreas[i - 1].value(0));
        table_->area(i)->setText(pricesAndAreas[i - 1].value(1));
        for (int j = 1; j <= factors; ++j)
            table_->factor(i, j)->setText(factorCells[i - 1].value(j - 1));
    }
    refilling_ = false;
    // Of the ten factor labels and name fields, only the first factors stay visible: with 4
    // factors, indices 0 to 3 show and 4 to 9 are hidden.
    for (int j = 0; j < 10; ++j) {
        Lb[j]->setVisible(j < factors);
        FactorNames[j]->setVisible(j < factors);
    }
    Visibilidade();
    LbFocoA->move(LbFocoA->x(), d_.table.separatorTop(samples));
    // Nothing is marked any more.
    for (QPushButton* b : {BtnDesmarcar, BtnValidar, BtnValidarFator})
        b->setEnabled(false);
    for (QPushButton* b : {BtnAvancar1, BtnCalcularVu, BtnCalcularVh})
        b->setEnabled(true);
    EdApoioTabelaChange();
    table_->price(1)->setFocus(Qt::OtherFocusReason);
}

void ComparisonInputForm::BtnDesmarcarClick()
{
    // With no marker checked this does nothing; otherwise the marked item's state is shown as
    // unmarked before every marker is cleared.
    const int marked = markedItem();
    if (marked == 0)
        return;
    showMarkerState(marked, false);
    uncheckMarkers();
    for (QPushButton* b : {BtnDesmarcar, BtnValidar, BtnValidarFator})
        b->setEnabled(false);
}

void ComparisonInputForm::BtnValidarClick()
{
    const int n = table_->samples();
    // A table of 3 or fewer samples reaches fail with TooFewSamples, since a deletion would leave
    // fewer than MinimumSamples.
    if (n <= MinimumSamples)
        fail(BtnValidar, TooFewSamples);
    const int marked = markedItem();
    // Only a marker within the sample rows deletes anything; 0 or a factor marker leaves the table
    // as it is.
    if (marked < 1 || marked > n)
        return;
    std::vector<QStringList> pricesAndAreas = pricesAndAreasTexts();
    std::vector<QStringList> factors = factorTexts();
    // Example: with 5 samples and marker 2, rows 1, 3, 4 and 5 are kept and the table is rebuilt
    // with 4 samples.
    pricesAndAreas.erase(pricesAndAreas.begin() + (marked - 1));
    factors.erase(factors.begin() + (marked - 1));
    rebuildTable(n - 1, table_->factors(), pricesAndAreas, factors);
}

void ComparisonInputForm::BtnValidarFatorClick()
{
    const int k = table_->factors();
    if (k <= MinimumFactors)
        fail(BtnValidarFator, TooFewFactors);
    // Markers from 25 on stand for factors, so marker 27 gives factor 3; no mark gives -24 and is
    // rejected below.
    const int marked = markedItem() - 24;
    if (marked < 1 || marked > k)
        return;
    std::vector<QStringList> factors = factorTexts();
    for (QStringList& row : factors)
        row.removeAt(marked - 1);
    // The names of the factors after it move up one place.
    for (int j = marked; j < k; ++j)
        StoredFields::setTextOf(FactorNames[j - 1], StoredFields::textOf(FactorNames[j]));
    // Example: with 3 factors and factor 1 deleted, names 2 and 3 move to places 1 and 2 and place
    // 3 is emptied.
    StoredFields::setTextOf(FactorNames[k - 1], QString());
    rebuildTable(table_->samples(), k - 1, pricesAndAreasTexts(), factors);
}

void ComparisonInputForm::Button1Click()
{
    if (!stored_->saveIfWanted())
        return;
    Destruir();
    uncheckMarkers();
    if (pages_) {
        pages_->clearTotalValue();
        pages_->clearComputedResults();
    }
    for (QComboBox* cb : {Ed20, Ed21})
        cb->setEnabled(true);
    BtnAvancar->setEnabled(true);
    // Only the count boxes, BtnAvancar and TbAbrir stay usable until a new table is built; Button1
    // disables itself.
    for (QWidget* w : std::initializer_list<QWidget*>{BtnAvancar1, BtnCalcularVu, BtnCalcularVh, BtnDesmarcar,
                                                      BtnValidar, BtnValidarFator, Button1})
        w->setEnabled(false);
    TbAbrir->setEnabled(true);
    LbFocoA->move(LbFocoA->x(), 525);
    updateScrollRange();
    storedWorkChanged();
    Ed20->setFocus(Qt::OtherFocusReason);
}
