// Stored work of a comparison input form: what it stores, how a stored work fills it, and its
// fresh state for "Novo"; the form's stored-work controller runs the rest.
//
// The record is the descriptor's parts in their order (StoredLayout), each field declared once
// with the kind of value it holds (storedFields); what a report prints of them follows from that
// declaration too. The full report keeps the identification fields but the date (the form's own
// order), the sample and factor counts (Ed20, Ed21), the factor names (Ed1 .. Ed10), the limits
// EF1, EF2, EC1, EC2, EE1, EE2; page 3's confidence level, "t", precision grade, subject's area,
// arbitrated value, three note lines and notes; then the date, the sample-count limits EG1 and
// EG2, and the mode of homogenisation ("RBMA", "RBS" or empty), without which a reopened report
// would not be worked out as it was saved. The technical opinion keeps the identification, the
// counts, the factor names, page 2's area, arbitrated value and notes, the date and the
// weighting factor of the screening. Then two tables: prices and areas (N x 2) and factors
// (N x k); both are empty when the work was saved before the table was built.
#include "comparison/ComparisonInputForm.h"

#include "calc/BandScreening.h"
#include "comparison/OpinionPage2.h"
#include "comparison/ResultPage3.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>
#include <stdexcept>

using namespace platform;
using StoredFields::Control;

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
        factors << QString::number(BandScreening::WeightingPercent(k));
    return factors;
}

} // namespace

namespace ComparisonInput {

StoredLayout FullReportStoredLayout()
{
    using StoredWork::Field;
    using K = StoredFields::Kind;
    using P = StoredPart;
    // Page 3: the level as typed, "t" and the precision grade as worked out, the subject's
    // area and arbitrated value, the three note lines and the notes.
    std::vector<ReportField> page3{
        {K::Text, Field::text()},
        {K::Result, Field::computed()},
        {K::Result, Field::count(0, 3), PrintedNumbers::NumberKind::Whole},
        {K::Number, Field::typedNumber(ConclusionLength), PrintedNumbers::NumberKind::Decimal},
        {K::Number, Field::typedNumber(ConclusionLength), PrintedNumbers::NumberKind::Money},
    };
    page3.insert(page3.end(), 3, ReportField{K::Text, Field::text(NoteLineLength)});
    page3.push_back({K::Text, Field::text(0, NoteLines)});
    return {{P::Identification, P::Counts, P::FactorNames, P::Limits, P::ReportFields, P::Date, P::SampleLimits, P::Mode},
            page3,
            FreshReportFields()};
}

StoredLayout OpinionStoredLayout()
{
    using StoredWork::Field;
    using K = StoredFields::Kind;
    using P = StoredPart;
    // Page 2: the subject's area, the arbitrated value and the notes.
    return {{P::Identification, P::Counts, P::FactorNames, P::ReportFields, P::Date, P::WeightingFactor},
            {{K::Number, Field::typedNumber(ConclusionLength), PrintedNumbers::NumberKind::Decimal},
             {K::Number, Field::typedNumber(ConclusionLength), PrintedNumbers::NumberKind::Money},
             {K::Text, Field::text(0, NoteLines)}},
            QStringList(3)};
}

void DeclareReportFields(StoredFields::Declaration& fields, const StoredLayout& layout,
                         const std::vector<StoredFields::Control>& controls)
{
    for (std::size_t j = 0; j < layout.reportFields.size(); ++j) {
        const ReportField& f = layout.reportFields[j];
        switch (f.kind) {
        case StoredFields::Kind::Text: fields.text(controls.at(j), f.field); break;
        case StoredFields::Kind::Number: fields.number(controls.at(j), f.printedAs, f.field); break;
        case StoredFields::Kind::Result: fields.result(controls.at(j), f.printedAs, f.field); break;
        default: throw std::logic_error("result page field of a kind the pages do not keep");
        }
    }
}

StoredFields::Declaration ReportFieldsOf(const ResultPage3& p)
{
    StoredFields::Declaration fields;
    DeclareReportFields(fields, FullReportStoredLayout(),
                        {p.CBox5b, p.Ed1, p.Cbox4, p.Ed5a, p.Ed6xa, p.Edit1, p.Edit2, p.Edit3, p.RE1});
    return fields;
}

StoredFields::Declaration ReportFieldsOf(const OpinionPage2& p)
{
    StoredFields::Declaration fields;
    DeclareReportFields(fields, OpinionStoredLayout(), {p.Ed5a, p.Ed6a1, p.RE1});
    return fields;
}

} // namespace ComparisonInput

Control ComparisonInputForm::reportField(int index) const
{
    // Written one at a time: the others are written back as the pages show them.
    return Control::value(
        [this, index] { return pages_ ? pages_->reportFields().value(index) : d_.stored.freshReportFields.value(index); },
        [this, index](const QString& text) {
            if (!pages_)
                return;
            QStringList shown = pages_->reportFields();
            shown.resize(std::max(shown.size(), static_cast<qsizetype>(d_.stored.reportFields.size())));
            shown[index] = text;
            pages_->setReportFields(shown);
        });
}

StoredFields::Declaration ComparisonInputForm::storedFields() const
{
    using StoredWork::Field;
    using PrintedNumbers::NumberKind;
    StoredFields::Declaration fields;
    for (StoredPart part : d_.stored.parts) {
        switch (part) {
        case StoredPart::Identification:
            for (const IdentificationField& f : d_.identification) {
                if (!storedIdentification(f))
                    continue;
                QWidget* w = Panel2->findChild<QWidget*>(f.name);
                if (f.kind == IdentificationField::Kind::ListCombo)
                    fields.item(w, Field::item(f.items));
                else
                    fields.text(w, nameField(f.maxLength));
            }
            break;
        case StoredPart::Counts:
            fields.count(Ed20, d_.sampleListFirst, d_.sampleListLast).count(Ed21, 1, 10);
            break;
        case StoredPart::FactorNames:
            for (QComboBox* name : FactorNames)
                fields.text(name, nameField(FactorNameLength));
            break;
        case StoredPart::Limits:
            for (QLineEdit* e : {EF1, EF2, EC1, EC2, EE1, EE2})
                fields.number(e, NumberKind::Decimal, Field::typedNumber(LimitLength));
            break;
        case StoredPart::ReportFields: {
            std::vector<Control> controls;
            for (int j = 0; j < static_cast<int>(d_.stored.reportFields.size()); ++j)
                controls.push_back(reportField(j));
            ComparisonInput::DeclareReportFields(fields, d_.stored, controls);
            break;
        }
        case StoredPart::Date: fields.date(MaskEdit1); break;
        case StoredPart::SampleLimits:
            for (QLineEdit* e : {EG1, EG2})
                fields.number(e, NumberKind::Whole, Field::typedNumber(LimitLength));
            break;
        case StoredPart::Mode:
            fields.item(Control::radios({RBMA, RBS}, {ProductMode, SumMode}), Field::item({ProductMode, SumMode}));
            break;
        case StoredPart::WeightingFactor:
            fields.item(Control::value([this] { return pages_ ? pages_->weightingFactor() : QString(); },
                                       [this](const QString& factor) {
                                           // The screening runs again with it when page 1 is next shown.
                                           if (pages_)
                                               pages_->setWeightingFactor(factor);
                                       }),
                        Field::item(weightingFactors()));
            break;
        }
    }
    return fields;
}

StoredWork::FileKind ComparisonInputForm::storedWorkKind() const
{
    using StoredWork::Field;
    const StoredFields::Declaration fields = storedFields();

    // Prices and areas (N x 2) and factors (N x k), at most as many rows as samples.
    // The cells as typed (the table's key filter).
    const Field price = Field::typedNumber(d_.table.priceMaxLength);
    StoredWork::TableShape pricesAndAreas{{price, price}, d_.sampleListLast};
    StoredWork::TableShape factors{std::vector<Field>(10, Field::typedNumber(d_.table.factorMaxLength)),
                                   d_.sampleListLast, true};

    // The table, when there is one, is the one "Avançar" built for the stored counts (and mode).
    const int samplesAt = fields.indexOf(Ed20);
    const int factorsAt = fields.indexOf(Ed21);
    const int modeAt = fields.indexOf(RBMA);
    const auto builtForTheCounts = [samplesAt, factorsAt, modeAt](const StoredWork::Record& r) {
        const StoredWork::Table& prices = r.tables[0];
        const StoredWork::Table& factorCells = r.tables[1];
        if (prices.size() != factorCells.size())
            return false;
        if (prices.isEmpty())
            return true;
        const QString& samples = r.fields[samplesAt];
        const QString& factorCount = r.fields[factorsAt];
        const bool modeChosen = modeAt < 0 || !r.fields[modeAt].isEmpty();
        return !samples.isEmpty() && !factorCount.isEmpty() && modeChosen && prices.size() == samples.toInt()
               && factorCells.front().size() == factorCount.toInt();
    };
    return fields.fileKind(d_.storedWorkType, d_.storedWorkDescription, {pricesAndAreas, factors}, builtForTheCounts);
}

StoredWork::Record ComparisonInputForm::storedRecord() const
{
    StoredWork::Record record = storedFields().record();
    StoredWork::Table pricesAndAreas;
    StoredWork::Table factors;
    for (int i = 1; i <= table_->samples(); ++i) {
        pricesAndAreas << QStringList{StoredFields::textOf(table_->price(i)), StoredFields::textOf(table_->area(i))};
        QStringList row;
        for (int j = 1; j <= table_->factors(); ++j)
            row << StoredFields::textOf(table_->factor(i, j));
        factors << row;
    }
    record.tables = {pricesAndAreas, factors};
    return record;
}

// ===== "GRAVAR", "NOVO", "ABRIR" AND CLOSING

QWidget* ComparisonInputForm::storedControl(const StoredWork::Place& p) const
{
    if (p.field >= 0)
        return storedFields().controlAt(p);
    if (p.table == 0)
        return p.column == 0 ? table_->price(p.row + 1) : table_->area(p.row + 1);
    if (p.table == 1)
        return table_->factor(p.row + 1, p.column + 1);
    return nullptr;
}

void ComparisonInputForm::resetToFresh()
{
    Destruir();
    for (const IdentificationField& f : d_.identification)
        StoredFields::setTextOf(Panel2->findChild<QWidget*>(f.name), f.initialText);
    for (QComboBox* cb : {Ed20, Ed21}) {
        StoredFields::setTextOf(cb, QString());
        cb->setEnabled(true);
    }
    for (QComboBox* cb : FactorNames) {
        StoredFields::setTextOf(cb, QString());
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
    const StoredFields::Declaration fields = storedFields();
    fields.fill(r);
    // The grade's sample-count list where the grade narrows it; the limits stay as stored.
    if (CBox3 && d_.gradeChoiceAppliesLimits)
        narrowSampleList(CBox3->currentText());
    if (CheckBox1)
        CheckBox1->setChecked(false);
    // What choosing the mode shows, the mode being written quietly.
    if (RBMA && RBMA->isChecked())
        RBMAClick();
    else if (RBS && RBS->isChecked())
        RBSClick();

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
        StoredFields::setTextOf(table_->price(i), pricesAndAreas[i - 1][0]);
        StoredFields::setTextOf(table_->area(i), pricesAndAreas[i - 1][1]);
        for (int j = 1; j <= table_->factors(); ++j)
            StoredFields::setTextOf(table_->factor(i, j), factorCells[i - 1][j - 1]);
    }
    // The stored names stand, also F1's in sum mode.
    for (QComboBox* name : FactorNames)
        StoredFields::setTextOf(name, r.fields[fields.indexOf(name)]);
    // Where the guide has the user go on: the table, as "Avançar" left it ("Abrir" disabled).
    table_->price(1)->setFocus(Qt::OtherFocusReason);
}
