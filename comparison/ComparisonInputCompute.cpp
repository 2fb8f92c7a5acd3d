// "Avançar", "Valor Unitário", "Valor Homogeneizado" and "Próxima": building the sample table
// and computing on it into the form's comparison data set.
#include "comparison/ComparisonInputForm.h"

#include "calc/Numbers.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/Host.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <optional>

using namespace platform;

namespace {

// Mask used for prices, unit values, homogenised values, sum and mean.
const QString AmountMask = QStringLiteral("#,##0.00;(#,##0.00);#,##0.00");
const QString DeviationMask = QStringLiteral("#,######0.000000;(#,######0.000000);#,######000.000.000000");

const QString Required = QStringLiteral("Campo de preenchimento obrigatório.");
const QString GradeRequired = QStringLiteral("Campo de preenchimento obrigatório !!!\rSelecione uma das opções");
const QString SamplesRequired = QStringLiteral("Campo de preenchimento obrigatório !!!\rEntre com o nº de amostras");
const QString FactorsRequired = QStringLiteral("Campo de preenchimento obrigatório !!!\rEntre com o nº de fatores");
const QString ZeroArea =
    QStringLiteral("Área equivalente inválida!!!\rA área equivalente da amostra deve ser maior que zero.");
const QString FactorOutside = QStringLiteral(
    "Atenção!!!!\rO Fator Extrapola os Parâmetros Limites da Norma.\r\rCada fator, analisado separadamente, deve "
    "estar contido dentro\rdo limite recomendado pela Norma. (vide item 3 deste formulário).");
const QString RatioOutside = QStringLiteral(
    "Atenção!!!!\rA Variação entre o Valor Homogeneizado e o Valor Unitário Extrapola os Parâmetros Limites");

// Maps each warning from GradeLimits::LimitWarnings to the message shown; the empty string is
// reached only for a value outside the enum.
QString warningText(GradeLimits::LimitWarning w)
{
    switch (w) {
    case GradeLimits::LimitWarning::SampleCount:
        return QStringLiteral(
            "Atenção!!!!\r\rOs Valores Limites para o Número de Amostras encontram-se fora de especificação");
    case GradeLimits::LimitWarning::Factor:
        return QStringLiteral("Atenção!!!!\r\rOs Valores Limites para os Fatores encontram-se fora de especificação");
    case GradeLimits::LimitWarning::FactorSet:
        return QStringLiteral(
            "Atenção!!!!\r\rOs Valores Limites para o Conjunto dos Fatores encontram-se fora de especificação");
    }
    return QString();
}

bool isEmpty(const QLineEdit* e)
{
    return e->text().isEmpty();
}

// The number typed in an edit; one that is not a number stops with the focus on it.
double numberIn(QLineEdit* e)
{
    try {
        return Calc::StrToFloat(e->text());
    } catch (const Calc::ConversionError&) {
        // Focus moves to the offending edit before the conversion error is rethrown unchanged to
        // the caller.
        e->setFocus(Qt::OtherFocusReason);
        throw;
    }
}

} // namespace

Homogenisation::Mode ComparisonInputForm::mode() const
{
    // A form without the RBS radio always homogenises by product.
    return RBS && RBS->isChecked() ? Homogenisation::Mode::Sum : Homogenisation::Mode::Product;
}

void ComparisonInputForm::copyHeader()
{
    // What the report prints: the record "Gravar" would write now, each field by its kind.
    const StoredFields::Declaration fields = storedFields();
    const StoredWork::Record record = fields.record();
    ReportHeader h;
    // Each identification field is found by name in Panel2, and its slot picks the header field
    // that gets its printed text; fields with slot None are read but not kept.
    for (const IdentificationField& f : d_.identification) {
        const QString text = fields.printed(record, Panel2->findChild<QWidget*>(f.name));
        switch (f.slot) {
        case HeaderSlot::None: break;
        case HeaderSlot::Identification: h.identification = text; break;
        case HeaderSlot::ReportType: h.reportType = text; break;
        case HeaderSlot::District: h.district = text; break;
        case HeaderSlot::City: h.city = text; break;
        case HeaderSlot::State: h.state = text; break;
        case HeaderSlot::Requester: h.requester = text; break;
        case HeaderSlot::Street: h.street = text; break;
        case HeaderSlot::Number: h.number = text; break;
        case HeaderSlot::Complement: h.complement = text; break;
        case HeaderSlot::Date: h.date = text; break;
        }
    }
    // Without CBox3, the header's grade keeps ReportHeader's default.
    if (CBox3)
        h.grade = fields.printed(record, CBox3);
    data_.Header = h;
    // The names are rebuilt from scratch, one per combo in FactorNames, so the list follows the
    // number of combos, not k.
    data_.FactorNames.clear();
    for (const QComboBox* name : FactorNames)
        data_.FactorNames << fields.printed(record, name);
}

QString ComparisonInputForm::gradeText() const
{
    // A form without CBox3 counts as grade 0, which later drops the limits.
    return CBox3 ? CBox3->currentText() : QStringLiteral("0");
}

// ===== "AVANÇAR"

void ComparisonInputForm::BtnAvancarClick()
{
    // The header is copied and the work marked changed before any validation below.
    copyHeader();
    storedWorkChanged();

    // Required combos are named in d_.required; a name not found in Panel2 is skipped.
    for (const RequiredField& r : d_.required) {
        auto* cb = Panel2->findChild<QComboBox*>(r.name);
        if (cb && cb->currentText().isEmpty())
            fail(cb, r.message);
    }
    if (Ed20->currentText().isEmpty())
        fail(Ed20, SamplesRequired);
    if (Ed21->currentText().isEmpty())
        fail(Ed21, FactorsRequired);
    if (d_.limitsAndMode && !RBMA->isChecked() && !RBS->isChecked())
        fail(GroupBox1, QStringLiteral("Selecione uma das opções:\rMultiplicação ou Somatório de Fatores !!!"));

    const int n = Calc::StrToInt(Ed20->currentText());
    const int k = Calc::StrToInt(Ed21->currentText());
    // Forms with countsCheckedFirst check the ranges before the table buttons are shown and the
    // counts stored; every form checks again at the next call.
    if (d_.countsCheckedFirst)
        checkCountRanges(n, k);
    BtnAcrescentarA->show();
    BtnAcrescentarF->show();
    data_.SampleCount = n;
    data_.FactorCount = k;
    Visibilidade();
    checkCountRanges(n, k);

    settleBuiltTable();
}

void ComparisonInputForm::checkCountRanges(int n, int k)
{
    // The grade is stored as a number before its row is looked up.
    data_.FundamentationGrade = Calc::StrToInt(gradeText());
    const GradeLimits::GradeLimitRow* grade = GradeLimits::FindGrade(d_.limits, gradeText());
    if (!grade)
        fail(CBox3, QStringLiteral("Valor inválido\rSelecione uma das opções!!!"));
    // A grade row without avancarSampleRange accepts any sample count here. With a range of 3 to
    // 12, n = 2 fails on Ed20 with the row's own message.
    if (grade->avancarSampleRange && (n < grade->avancarSampleRange->min || n > grade->avancarSampleRange->max))
        fail(Ed20, grade->avancarSampleRange->message);
    // Up to ten factors, matching the ten headings, name combos and factor markers.
    if (k < 1 || k > 10)
        fail(Ed21, QStringLiteral("O Nº de fatores é inválido! 1 <= N2 <= 10 !!!!"));
}

void ComparisonInputForm::settleBuiltTable()
{
    const int n = data_.SampleCount;
    const int k = data_.FactorCount;
    Label7->show();
    for (QPushButton* b : {BtnDesmarcar, BtnValidar, Button1, BtnValidarFator})
        b->show();
    // Only the first k headings and name combos show; for example, k = 3 shows indices 0 to 2.
    for (int j = 0; j < 10; ++j) {
        Lb[j]->setVisible(j < k);
        FactorNames[j]->setVisible(j < k);
    }

    BtnCalcularVu->setEnabled(true);
    BtnCalcularVh->setEnabled(true);
    TbAbrir->setEnabled(false);
    Label4->show();
    if (Label3)
        Label3->show();
    // On avancarOnce forms, Avançar and both validation buttons are disabled once the table is
    // built.
    if (d_.avancarOnce)
        for (QPushButton* b : {BtnAvancar, BtnValidar, BtnValidarFator})
            b->setEnabled(false);

    CriaEdit();
    // The markers are set again after the table is rebuilt.
    Visibilidade();

    // The mode radios exist only on forms with limitsAndMode.
    if (!d_.limitsAndMode) {
        // The factors are always multiplied.
    } else if (RBS->isChecked()) {
        // Sum mode names the first factor "Oferta" and disables the product choice; product mode
        // disables Sum, so the chosen mode is locked either way.
        FactorNames[0]->setEditText(QStringLiteral("Oferta"));
        RBMA->setEnabled(false);
        Label10->setEnabled(false);
        if (d_.sumModeLocksOfferName)
            FactorNames[0]->setEnabled(false);
    } else {
        RBS->setEnabled(false);
    }

    // The counts are locked once the table exists.
    Ed20->setEnabled(false);
    Ed21->setEnabled(false);
    // LbFocoA drops to the separator below row n, as the table's layout computes it.
    LbFocoA->move(LbFocoA->x(), d_.table.separatorTop(n));
    BtnAvancar1->setEnabled(true);
    BtnCalcularVu->setFocus(Qt::OtherFocusReason);
}

void ComparisonInputForm::CriaEdit()
{
    const ControlBatch batch(this);
    // Every cell the table creates is wired to EdApoioTabelaChange.
    table_->build(data_.SampleCount, data_.FactorCount,
                  [this](QLineEdit* cell) { onChange(cell, this, &ComparisonInputForm::EdApoioTabelaChange); });
}

void ComparisonInputForm::Visibilidade()
{
    const int n = data_.SampleCount;
    const int k = data_.FactorCount;
    // Cbx holds 24 row markers followed by 10 factor markers; index 24 is factor 1's.
    const MarkerVisibility shown = d_.markers(n, k);
    for (int row = 1; row <= 24; ++row)
        Cbx[row - 1]->setVisible(shown.rows && row <= n);
    for (int j = 1; j <= 10; ++j)
        Cbx[24 + j - 1]->setVisible(shown.factors && j <= k);
    LbE1->setVisible(shown.heading);
    LbE2->setVisible(shown.marks);
    LBE3->setVisible(shown.marks);
}

// ===== UNIT AND HOMOGENISED VALUES

void ComparisonInputForm::computeUnitValues()
{
    // The row count comes from the built table, not from data_.SampleCount.
    const int n = table_->samples();
    for (int i = 1; i <= n; ++i) {
        if (isEmpty(table_->price(i)))
            fail(table_->price(i), Required);
        if (isEmpty(table_->area(i)))
            fail(table_->area(i), Required);
    }
    // Every number is read, and every area checked, before anything is divided.
    std::vector<double> prices(n), areas(n);
    for (int i = 1; i <= n; ++i) {
        prices[i - 1] = numberIn(table_->price(i));
        areas[i - 1] = numberIn(table_->area(i));
        // A zero or negative area is refused, so the unit value is never computed from such an
        // area.
        if (areas[i - 1] <= 0)
            fail(table_->area(i), ZeroArea);
    }
    // The arrays are resized only after the reading loop, so a ConversionError from numberIn
    // leaves them as they were.
    data_.OfferedPrices.resize(n);
    data_.EquivalentAreas.resize(n);
    data_.UnitValues.resize(n);
    for (int i = 0; i < n; ++i) {
        data_.OfferedPrices[i] = prices[i];
        data_.EquivalentAreas[i] = areas[i];
        data_.UnitValues[i] = Homogenisation::UnitValue(prices[i], areas[i]);
        // For example, a price of 150000 over an area of 300 gives a unit value of 500.
        table_->unitValue(i + 1)->setText(Calc::FormatFloat(AmountMask, data_.UnitValues[i]));
    }
}

// row counts from 1. UnitValues and HomogenisedValues must already hold at least row elements,
// which the callers ensure by resizing and computing the unit values first.
double ComparisonInputForm::homogeniseSample(int row, const std::vector<double>& factors)
{
    // The mode is read from the radios at each call.
    const double combined = Homogenisation::CombinedFactor(mode(), factors);
    const double vh = Homogenisation::HomogenisedValue(data_.UnitValues[row - 1], combined);
    data_.HomogenisedValues[row - 1] = vh;
    table_->homogenised(row)->setText(Calc::FormatFloat(AmountMask, vh));
    return vh;
}

void ComparisonInputForm::BtnCalcularVuClick()
{
    storedWorkChanged();
    computeUnitValues();
}

void ComparisonInputForm::BtnCalcularVhClick()
{
    storedWorkChanged();
    const int n = table_->samples();
    const int k = table_->factors();
    for (int i = 1; i <= n; ++i) {
        if (isEmpty(table_->price(i)))
            fail(table_->price(i), Required);
        if (isEmpty(table_->area(i)))
            fail(table_->area(i), Required);
    }
    // Every factor cell must be filled before anything is computed.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= k; ++j)
            if (isEmpty(table_->factor(i, j)))
                fail(table_->factor(i, j), Required);

    data_.FundamentationGrade = Calc::StrToInt(gradeText());
    data_.FactorMatrix.resize(n);
    for (auto& row : data_.FactorMatrix)
        row.resize(k);
    data_.HomogenisedValues.resize(n);
    // Only the sum is reset here; this button computes no statistics.
    data_.HomogenisedSum = 0;

    // The unit values are recomputed so each homogenised value uses the prices and areas now
    // typed.
    computeUnitValues();
    for (int i = 1; i <= n; ++i) {
        std::vector<double> factors(k);
        for (int j = 1; j <= k; ++j)
            factors[j - 1] = data_.FactorMatrix[i - 1][j - 1] = numberIn(table_->factor(i, j));
        homogeniseSample(i, factors);
    }
}

// ===== "PRÓXIMA"

void ComparisonInputForm::BtnAvancar1Click()
{
    storedWorkChanged();
    copyHeader();
    // The grade is required only on forms that have CBox3.
    if (CBox3 && CBox3->currentText().isEmpty())
        fail(CBox3, GradeRequired);
    if (Ed20->currentText().isEmpty())
        fail(Ed20, SamplesRequired);
    if (Ed21->currentText().isEmpty())
        fail(Ed21, FactorsRequired);

    const int n = table_->samples();
    const int k = table_->factors();
    const GradeLimits::GradeLimitRow* grade = GradeLimits::FindGrade(d_.limits, gradeText());
    // The minimum is checked against data_.SampleCount from Avançar; a row with 0 sets no minimum.
    if (grade && grade->compatibleMinimumSamples > 0 && data_.SampleCount < grade->compatibleMinimumSamples)
        fail(CBox3, QStringLiteral("Atenção !!!!\r Grau de fundamentação incompatível com o nº de amostras"));

    data_.FundamentationGrade = Calc::StrToInt(gradeText());
    data_.FactorMatrix.resize(n);
    for (auto& row : data_.FactorMatrix)
        row.resize(k);
    data_.HomogenisedValues.resize(n);
    data_.HomogenisedSum = 0;

    // The adopted limits, where the form has them; they apply under every grade but 0.
    std::optional<GradeLimits::LimitValues> limits;
    if (d_.limitsAndMode) {
        // The limit edits are read and checked even under grade 0, and only afterwards discarded.
        limits = readLimits(grade);
        if (data_.FundamentationGrade == 0)
            limits.reset();
    }

    // The limits are stored for the printed report before any sample is checked against them.
    data_.Limits = limits;
    computeUnitValues();
    if (d_.limitsAndMode && !RBMA->isChecked() && !RBS->isChecked())
        fail(RBMA, QStringLiteral("Atenção !!!!\r Selecione uma das Opções"));
    const Homogenisation::Mode m = mode();
    data_.Mode = m;
    // ratioTest compares a row's unit and homogenised values and is called only when limits exist.
    const auto ratioTest = [&](int row) {
        if (!Homogenisation::RatioWithinLimits(data_.UnitValues[row - 1], data_.HomogenisedValues[row - 1],
                                               limits->ratioMin, limits->ratioMax))
            fail(table_->unitValue(row), RatioOutside);
    };
    for (int i = 1; i <= n; ++i) {
        std::vector<double> factors(k);
        for (int j = 1; j <= k; ++j) {
            QLineEdit* cell = table_->factor(i, j);
            if (isEmpty(cell))
                fail(cell, Required);
            factors[j - 1] = data_.FactorMatrix[i - 1][j - 1] = numberIn(cell);
            // Each factor is checked on its own as soon as it is read, before the rest of its row.
            if (limits && !Homogenisation::WithinLimits(factors[j - 1], limits->factorMin, limits->factorMax))
                fail(cell, FactorOutside);
        }
        homogeniseSample(i, factors);
        if (!limits)
            continue;
        // The combined set value of the row's factors is checked, with the message chosen by mode.
        if (!Homogenisation::WithinLimits(Homogenisation::SetValue(m, factors), limits->setMin, limits->setMax))
            fail(table_->homogenised(i),
                 m == Homogenisation::Mode::Product ? d_.setMessageProduct : d_.setMessageSum);
        // In product mode the first sample's ratio is tested before the next sample's factors.
        if (m == Homogenisation::Mode::Product && i == 1)
            ratioTest(1);
    }
    // Every row's ratio is tested after all factors, so in product mode row 1 is tested twice.
    if (limits)
        for (int i = 1; i <= n; ++i)
            ratioTest(i);

    const Homogenisation::HomogenisedStatistics stats = Homogenisation::Statistics(data_.HomogenisedValues);
    data_.HomogenisedSum = stats.sum;
    data_.HomogenisedMean = stats.mean;
    // Ed12's text stays empty unless the form computes the dispersion.
    FirstPageTexts texts{Calc::FormatFloat(AmountMask, data_.HomogenisedSum), Calc::FormatFloat(AmountMask, data_.HomogenisedMean),
                         QString()};
    // The full report's dispersion: it cannot go on from samples that are all alike.
    if (d_.limitsAndMode) {
        // Identical homogenised values give a zero deviation, which fails on the first price cell.
        if (stats.zeroDeviation)
            fail(table_->price(1), QStringLiteral("Homogeneização inválida: \rDesvio Padrão = 0"));
        data_.HomogenisedStdDev = stats.stdDev;
        texts.Ed12 = Calc::FormatFloat(DeviationMask, data_.HomogenisedStdDev);
    }
    // Without pages_, nothing is shown, though the data set is already filled.
    if (pages_)
        pages_->showFirstPage(texts);
}

GradeLimits::LimitValues ComparisonInputForm::readLimits(const GradeLimits::GradeLimitRow* grade)
{
    // Every limit edit must be filled before any is converted.
    for (QLineEdit* e : LimitEdits)
        if (isEmpty(e))
            fail(e, Required);
    std::array<double, 8> v{};
    for (std::size_t i = 0; i < LimitEdits.size(); ++i)
        v[i] = numberIn(LimitEdits[i]);
    const GradeLimits::LimitValues limits{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};

    // Warnings against the grade's standard only inform and do not stop; they come before the
    // minimum-maximum check.
    if (grade && grade->standard)
        for (GradeLimits::LimitWarning w : GradeLimits::LimitWarnings(*grade->standard, limits))
            host().message(warningText(w));

    // Edits pair up as minimum then maximum. For example, 0.5 and 2.0 pass, while 2.0 and 0.5 fail
    // on the maximum's edit.
    for (std::size_t i = 0; i < LimitEdits.size(); i += 2)
        if (v[i] > v[i + 1])
            fail(LimitEdits[i + 1], QStringLiteral("Atenção !!!!\rO Limite Mínimo <= Limite Máximo"));
    return limits;
}
