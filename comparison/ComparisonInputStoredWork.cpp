// Stored work of a comparison input form: what it stores, how a stored work fills it, and its
// fresh state for "Novo"; the form's stored-work controller runs the rest.
//
// The record is the descriptor's parts in their order (StoredLayout). The full report keeps the
// identification fields but the date (the form's own order), the sample and factor counts
// (Ed20, Ed21), the factor names (Ed1 .. Ed10), the limits EF1, EF2, EC1, EC2, EE1, EE2; page
// 3's confidence level, "t", precision grade, subject's area, arbitrated value, three note
// lines and notes; then the date, the sample-count limits EG1 and EG2, and the mode of
// homogenisation ("RBMA", "RBS" or empty), without which a reopened report would not be worked
// out as it was saved. The technical opinion keeps the identification, the counts, the factor
// names, page 2's area, arbitrated value and notes, the date and the weighting factor of the
// screening. Then two tables: prices and areas (N x 2) and factors (N x k); both are empty when
// the work was saved before the table was built.
#include "comparison/ComparisonInputForm.h"

#include "calc/BandScreening.h"
#include "common/PrintDialogSupport.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Host.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>

using namespace platform;

namespace {

const QString ProductMode = QStringLiteral("RBMA");
const QString SumMode = QStringLiteral("RBS");
// What the identification fields and factor names cannot hold (the forbidden-character guard).
const QString ForbiddenCharacters = QStringLiteral(":|\\/\"<>");
constexpr int FactorNameLength = 17;
constexpr int LimitLength = 4;
constexpr int ConclusionLength = 15; // the subject's area and arbitrated value
constexpr int NoteLineLength = 67;   // page 3's three note lines
constexpr int NoteLines = 3;         // the notes

bool storedIdentification(const IdentificationField& f)
{
    return f.kind != IdentificationField::Kind::MaskEdit;
}

// Where each part of the descriptor's record begins, and how long the record is.
class Layout {
public:
    explicit Layout(const ComparisonInputDescriptor& d)
    {
        for (StoredPart part : d.stored.parts) {
            begins_.emplace_back(part, total_);
            total_ += size(d, part);
        }
    }
    // The first field of part; -1 where the record has no such part.
    int at(StoredPart part) const
    {
        for (const auto& [p, begin] : begins_)
            if (p == part)
                return begin;
        return -1;
    }
    bool has(StoredPart part) const { return at(part) >= 0; }
    int total() const { return total_; }

private:
    static int size(const ComparisonInputDescriptor& d, StoredPart part)
    {
        switch (part) {
        case StoredPart::Identification:
            return static_cast<int>(std::count_if(d.identification.begin(), d.identification.end(), storedIdentification));
        case StoredPart::Counts: return 2;
        case StoredPart::FactorNames: return 10;
        case StoredPart::Limits: return 6;
        case StoredPart::ReportFields: return static_cast<int>(d.stored.reportFields.size());
        case StoredPart::Date: return 1;
        case StoredPart::SampleLimits: return 2;
        case StoredPart::Mode: return 1;
        case StoredPart::WeightingFactor: return 1;
        }
        return 0;
    }
    std::vector<std::pair<StoredPart, int>> begins_;
    int total_ = 0;
};

// The identification fields and factor names: one line of the form's own length, without the
// characters the forbidden-character guard refuses.
StoredWork::Field nameField(int maxLength)
{
    return StoredWork::Field::text(maxLength, 1, ForbiddenCharacters);
}

// The weighting factors of the screening, "10" to "50".
QStringList weightingFactors()
{
    QStringList factors;
    for (int k = 0; k < 9; ++k)
        factors << QString::number(screening::WeightingPercent(k));
    return factors;
}

} // namespace

namespace ComparisonInput {

StoredLayout FullReportStoredLayout()
{
    using StoredWork::Field;
    using P = StoredPart;
    // Page 3: the level as typed, "t" and the precision grade as worked out, the subject's
    // area and arbitrated value, the three note lines and the notes.
    std::vector<Field> page3{Field::text(), Field::computed(), Field::count(0, 3)};
    page3.insert(page3.end(), 2, Field::typedNumber(ConclusionLength));
    page3.insert(page3.end(), 3, Field::text(NoteLineLength));
    page3.push_back(Field::text(0, NoteLines));
    return {{P::Identification, P::Counts, P::FactorNames, P::Limits, P::ReportFields, P::Date, P::SampleLimits, P::Mode},
            page3,
            FreshReportFields()};
}

StoredLayout OpinionStoredLayout()
{
    using StoredWork::Field;
    using P = StoredPart;
    // Page 2: the subject's area, the arbitrated value and the notes.
    return {{P::Identification, P::Counts, P::FactorNames, P::ReportFields, P::Date, P::WeightingFactor},
            {Field::typedNumber(ConclusionLength), Field::typedNumber(ConclusionLength), Field::text(0, NoteLines)},
            QStringList(3)};
}

} // namespace ComparisonInput

StoredWork::FileKind ComparisonInputForm::storedWorkKind() const
{
    using StoredWork::Field;
    const Layout l(d_);
    std::vector<Field> fields;
    for (StoredPart part : d_.stored.parts) {
        switch (part) {
        case StoredPart::Identification:
            for (const IdentificationField& f : d_.identification)
                if (storedIdentification(f))
                    fields.push_back(f.kind == IdentificationField::Kind::ListCombo ? Field::item(f.items)
                                                                                    : nameField(f.maxLength));
            break;
        case StoredPart::Counts:
            fields.push_back(Field::count(d_.sampleListFirst, d_.sampleListLast)); // Ed20
            fields.push_back(Field::count(1, 10));                                 // Ed21
            break;
        case StoredPart::FactorNames: fields.insert(fields.end(), 10, nameField(FactorNameLength)); break;
        case StoredPart::Limits: fields.insert(fields.end(), 6, Field::typedNumber(LimitLength)); break;
        case StoredPart::ReportFields:
            fields.insert(fields.end(), d_.stored.reportFields.begin(), d_.stored.reportFields.end());
            break;
        case StoredPart::Date: fields.push_back(Field::date()); break;
        case StoredPart::SampleLimits: fields.insert(fields.end(), 2, Field::typedNumber(LimitLength)); break;
        case StoredPart::Mode: fields.push_back(Field::item({ProductMode, SumMode})); break;
        case StoredPart::WeightingFactor: fields.push_back(Field::item(weightingFactors())); break;
        }
    }
    Q_ASSERT(fields.size() == static_cast<std::size_t>(l.total()));

    // Prices and areas (N x 2) and factors (N x k), at most as many rows as samples.
    // The cells as typed (the table's key filter).
    const Field price = Field::typedNumber(d_.table.priceMaxLength);
    StoredWork::TableShape pricesAndAreas{{price, price}, d_.sampleListLast};
    StoredWork::TableShape factors{std::vector<Field>(10, Field::typedNumber(d_.table.factorMaxLength)),
                                   d_.sampleListLast, true};

    // The table, when there is one, is the one "Avançar" built for the stored counts (and mode).
    const auto builtForTheCounts = [l](const StoredWork::Record& r) {
        const StoredWork::Table& prices = r.tables[0];
        const StoredWork::Table& factorCells = r.tables[1];
        if (prices.size() != factorCells.size())
            return false;
        if (prices.isEmpty())
            return true;
        const int counts = l.at(StoredPart::Counts);
        const QString& samples = r.fields[counts];
        const QString& factorCount = r.fields[counts + 1];
        const bool modeChosen = !l.has(StoredPart::Mode) || !r.fields[l.at(StoredPart::Mode)].isEmpty();
        return !samples.isEmpty() && !factorCount.isEmpty() && modeChosen && prices.size() == samples.toInt()
               && factorCells.front().size() == factorCount.toInt();
    };
    return {d_.storedWorkType, d_.storedWorkDescription, fields, {pricesAndAreas, factors}, builtForTheCounts};
}

std::vector<QWidget*> ComparisonInputForm::storedControls() const
{
    const Layout l(d_);
    std::vector<QWidget*> controls(l.total(), nullptr);
    const auto place = [&](StoredPart part, std::initializer_list<QWidget*> widgets) {
        int i = l.at(part);
        if (i >= 0)
            for (QWidget* w : widgets)
                controls[i++] = w;
    };
    if (l.has(StoredPart::Identification)) {
        int i = l.at(StoredPart::Identification);
        for (const IdentificationField& f : d_.identification)
            if (storedIdentification(f))
                controls[i++] = Panel2->findChild<QWidget*>(f.name);
    }
    place(StoredPart::Counts, {Ed20, Ed21});
    if (l.has(StoredPart::FactorNames))
        std::copy(FactorNames.begin(), FactorNames.end(), controls.begin() + l.at(StoredPart::FactorNames));
    if (l.has(StoredPart::Limits))
        std::copy(LimitEdits.begin() + 2, LimitEdits.end(), controls.begin() + l.at(StoredPart::Limits));
    place(StoredPart::Date, {MaskEdit1});
    place(StoredPart::SampleLimits, {EG1, EG2});
    return controls;
}

StoredWork::Record ComparisonInputForm::storedRecord() const
{
    const Layout l(d_);
    StoredWork::Record record;
    for (QWidget* w : storedControls()) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            record.fields << (e == MaskEdit1 ? StoredWork::dateOf(e) : e->text());
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            record.fields << cb->currentText();
        else
            record.fields << QString();
    }
    if (l.has(StoredPart::ReportFields)) {
        const QStringList report = pages_ ? pages_->reportFields() : d_.stored.freshReportFields;
        for (int j = 0; j < static_cast<int>(d_.stored.reportFields.size()); ++j)
            record.fields[l.at(StoredPart::ReportFields) + j] = report.value(j);
    }
    if (l.has(StoredPart::Mode))
        record.fields[l.at(StoredPart::Mode)] = RBMA->isChecked() ? ProductMode : RBS->isChecked() ? SumMode : QString();
    if (l.has(StoredPart::WeightingFactor) && pages_)
        record.fields[l.at(StoredPart::WeightingFactor)] = pages_->weightingFactor();

    StoredWork::Table pricesAndAreas;
    StoredWork::Table factors;
    for (int i = 1; i <= table_->samples(); ++i) {
        pricesAndAreas << QStringList{table_->price(i)->text(), table_->area(i)->text()};
        QStringList row;
        for (int j = 1; j <= table_->factors(); ++j)
            row << table_->factor(i, j)->text();
        factors << row;
    }
    record.tables = {pricesAndAreas, factors};
    return record;
}

// ===== "GRAVAR", "NOVO", "ABRIR" AND CLOSING

QWidget* ComparisonInputForm::storedControl(const StoredWork::Place& p) const
{
    if (p.field >= 0)
        return storedControls()[static_cast<std::size_t>(p.field)];
    if (p.table == 0)
        return p.column == 0 ? table_->price(p.row + 1) : table_->area(p.row + 1);
    if (p.table == 1)
        return table_->factor(p.row + 1, p.column + 1);
    return nullptr;
}

void ComparisonInputForm::resetToFresh()
{
    Destruir();
    for (const IdentificationField& f : d_.identification) {
        QWidget* w = Panel2->findChild<QWidget*>(f.name);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(f.initialText);
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            showText(cb, f.initialText);
    }
    for (QComboBox* cb : {Ed20, Ed21}) {
        showText(cb, QString());
        cb->setEnabled(true);
    }
    for (QComboBox* cb : FactorNames) {
        showText(cb, QString());
        cb->setEnabled(true);
    }
    // The mode and the limits' labels, where the form has them.
    if (d_.limitsAndMode) {
        for (QRadioButton* r : {RBMA, RBS}) {
            uncheck(r);
            r->setEnabled(true);
        }
        Label10->setEnabled(true);
        for (platform::Label* l : {Label3, Label5, Label14, Label15})
            l->hide();
    }
    for (QRadioButton* marker : Cbx)
        uncheck(marker);
    for (QPushButton* b : {BtnDesmarcar, BtnValidar, BtnValidarFator, BtnAcrescentarA, BtnAcrescentarF, Button1})
        b->setEnabled(false);
    LimparRes3();
    if (pages_) {
        pages_->clearFirstPage();
        pages_->setReportFields(d_.stored.freshReportFields);
        pages_->setWeightingFactor(QString());
    }
    setScrollPosition(0);
    FormShow();
    updateScrollRange();
}

// ===== FILLING

void ComparisonInputForm::restore(const StoredWork::Record& r)
{
    resetToFresh();
    const Layout l(d_);
    const std::vector<QWidget*> controls = storedControls();
    for (int i = 0; i < l.total(); ++i) {
        if (controls[i] == MaskEdit1)
            StoredWork::showDate(MaskEdit1, r.fields[i]);
        else if (auto* e = qobject_cast<QLineEdit*>(controls[i]))
            e->setText(r.fields[i]);
        else if (auto* cb = qobject_cast<QComboBox*>(controls[i]))
            showText(cb, r.fields[i]);
    }
    // The grade's sample-count list where the grade narrows it; the limits stay as stored.
    if (CBox3 && d_.gradeChoiceAppliesLimits)
        narrowSampleList(CBox3->currentText());
    if (CheckBox1)
        CheckBox1->setChecked(false);
    if (pages_ && l.has(StoredPart::ReportFields))
        pages_->setReportFields(
            r.fields.mid(l.at(StoredPart::ReportFields), static_cast<qsizetype>(d_.stored.reportFields.size())));
    // The screening runs again with the stored factor when page 1 is next shown.
    if (pages_ && l.has(StoredPart::WeightingFactor))
        pages_->setWeightingFactor(r.fields[l.at(StoredPart::WeightingFactor)]);
    if (l.has(StoredPart::Mode)) {
        const QString& mode = r.fields[l.at(StoredPart::Mode)];
        if (mode == ProductMode)
            RBMA->setChecked(true);
        else if (mode == SumMode)
            RBS->setChecked(true);
    }

    const StoredWork::Table& pricesAndAreas = r.tables[0];
    if (pricesAndAreas.isEmpty())
        return; // saved before "Avançar": the user goes on from there

    // The table as "Avançar" builds it, then its cells.
    copyHeader();
    data_.SampleCount = Ed20->currentText().toInt();
    data_.FactorCount = Ed21->currentText().toInt();
    if (!gradeText().isEmpty())
        data_.FundamentationGrade = gradeText().toInt();
    BtnAcrescentarA->show();
    BtnAcrescentarF->show();
    Visibilidade();
    settleBuiltTable();
    const StoredWork::Table& factorCells = r.tables[1];
    for (int i = 1; i <= table_->samples(); ++i) {
        table_->price(i)->setText(pricesAndAreas[i - 1][0]);
        table_->area(i)->setText(pricesAndAreas[i - 1][1]);
        for (int j = 1; j <= table_->factors(); ++j)
            table_->factor(i, j)->setText(factorCells[i - 1][j - 1]);
    }
    // The stored names stand, also F1's in sum mode.
    for (int j = 0; j < 10; ++j)
        showText(FactorNames[j], r.fields[l.at(StoredPart::FactorNames) + j]);
    // Where the guide has the user go on: the table, as "Avançar" left it ("Abrir" disabled).
    table_->price(1)->setFocus(Qt::OtherFocusReason);
}
