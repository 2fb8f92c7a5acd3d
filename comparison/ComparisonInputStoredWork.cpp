// Stored work of a comparison input form: "Novo", "Abrir", "Gravar" and the question on
// closing with unsaved changes.
//
// The fields, in order: the identification fields but the date (the form's own order), the
// sample and factor counts (Ed20, Ed21), the factor names (Ed1 .. Ed10), the limits EF1, EF2,
// EC1, EC2, EE1, EE2; page 3's confidence level, "t", precision grade, subject's area,
// arbitrated value, three note lines and notes; then the date, the sample-count limits EG1 and
// EG2, and the mode of homogenisation ("RBMA", "RBS" or empty), without which a reopened
// report would not be worked out as it was saved. Then two tables: prices and areas (N x 2)
// and factors (N x k); both are empty when the work was saved before the table was built.
#include "comparison/ComparisonInputForm.h"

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

using namespace platform;

namespace {

const QString ProductMode = QStringLiteral("RBMA");
const QString SumMode = QStringLiteral("RBS");
// What the identification fields and factor names cannot hold (the forbidden-character guard).
const QString ForbiddenCharacters = QStringLiteral(":|\\/\"<>");
constexpr int FactorNameLength = 17;
constexpr int LimitLength = 4;
constexpr int ConclusionLength = 15; // page 3's area and arbitrated value
constexpr int NoteLineLength = 67;   // page 3's three note lines
constexpr int NoteLines = 3;         // page 3's notes

// The counts of the parts of the record of a form with identificationCount stored fields.
struct Layout {
    int identification; // the identification fields but the date
    int counts() const { return identification; }
    int factorNames() const { return counts() + 2; }
    int limits() const { return factorNames() + 10; }      // EF1 .. EE2
    int reportFields() const { return limits() + 6; }      // page 3
    int date() const { return reportFields() + ReportFieldCount; }
    int sampleLimits() const { return date() + 1; }        // EG1, EG2
    int mode() const { return sampleLimits() + 2; }
    int total() const { return mode() + 1; }
};

bool storedIdentification(const IdentificationField& f)
{
    return f.kind != IdentificationField::Kind::MaskEdit;
}

Layout layoutOf(const ComparisonInputDescriptor& d)
{
    return Layout{static_cast<int>(std::count_if(d.identification.begin(), d.identification.end(),
                                                 storedIdentification))};
}

// The identification fields and factor names: one line of the form's own length, without the
// characters the forbidden-character guard refuses.
StoredWork::Field nameField(int maxLength)
{
    return StoredWork::Field::text(maxLength, 1, ForbiddenCharacters);
}

} // namespace

StoredWork::FileKind ComparisonInputForm::storedWorkKind() const
{
    using StoredWork::Field;
    const Layout l = layoutOf(d_);
    std::vector<Field> fields;
    for (const IdentificationField& f : d_.identification)
        if (storedIdentification(f))
            fields.push_back(f.kind == IdentificationField::Kind::ListCombo ? Field::item(f.items) : nameField(f.maxLength));
    fields.push_back(Field::count(5, 24)); // Ed20
    fields.push_back(Field::count(1, 10)); // Ed21
    fields.insert(fields.end(), 10, nameField(FactorNameLength));
    fields.insert(fields.end(), 6, Field::number(LimitLength));
    // Page 3: the level as typed, "t" and the precision grade as worked out, the subject's
    // area and arbitrated value, the three note lines and the notes.
    fields.push_back(Field::text());
    fields.push_back(Field::computed());
    fields.push_back(Field::count(0, 3));
    fields.insert(fields.end(), 2, Field::number(ConclusionLength));
    fields.insert(fields.end(), 3, Field::text(NoteLineLength));
    fields.push_back(Field::text(0, NoteLines));
    fields.push_back(Field::matching(QStringLiteral("[0-9 ]{0,2}(/[0-9 ]{0,2}(/[0-9 ]{0,4})?)?")));
    fields.insert(fields.end(), 2, Field::number(LimitLength));
    fields.push_back(Field::item({ProductMode, SumMode}));
    Q_ASSERT(fields.size() == static_cast<std::size_t>(l.total()));

    // Prices and areas (N x 2) and factors (N x k), at most 24 rows each.
    const Field price = Field::number(d_.table.priceMaxLength);
    StoredWork::TableShape pricesAndAreas{{price, price}, 24};
    StoredWork::TableShape factors{std::vector<Field>(10, Field::number(d_.table.factorMaxLength)), 24, true};

    // The table, when there is one, is the one "Avançar" built for the stored counts and mode.
    const auto builtForTheCounts = [l](const StoredWork::Record& r) {
        const StoredWork::Table& prices = r.tables[0];
        const StoredWork::Table& factorCells = r.tables[1];
        if (prices.size() != factorCells.size())
            return false;
        if (prices.isEmpty())
            return true;
        const QString& samples = r.fields[l.counts()];
        const QString& factorCount = r.fields[l.counts() + 1];
        return !samples.isEmpty() && !factorCount.isEmpty() && !r.fields[l.mode()].isEmpty()
               && prices.size() == samples.toInt() && factorCells.front().size() == factorCount.toInt();
    };
    return {d_.storedWorkType, d_.storedWorkDescription, fields, {pricesAndAreas, factors}, builtForTheCounts};
}

std::vector<QWidget*> ComparisonInputForm::storedControls() const
{
    const Layout l = layoutOf(d_);
    std::vector<QWidget*> controls(l.total(), nullptr);
    int i = 0;
    for (const IdentificationField& f : d_.identification)
        if (storedIdentification(f))
            controls[i++] = Panel2->findChild<QWidget*>(f.name);
    controls[l.counts()] = Ed20;
    controls[l.counts() + 1] = Ed21;
    for (int j = 0; j < 10; ++j)
        controls[l.factorNames() + j] = FactorNames[j];
    for (int j = 0; j < 6; ++j)
        controls[l.limits() + j] = LimitEdits[2 + j];
    controls[l.date()] = MaskEdit1;
    controls[l.sampleLimits()] = EG1;
    controls[l.sampleLimits() + 1] = EG2;
    return controls;
}

StoredWork::Record ComparisonInputForm::storedRecord() const
{
    const Layout l = layoutOf(d_);
    StoredWork::Record record;
    for (QWidget* w : storedControls()) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            record.fields << (e == MaskEdit1 ? typedDate(e) : e->text());
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            record.fields << cb->currentText();
        else
            record.fields << QString();
    }
    const QStringList report = pages_ ? pages_->reportFields() : FreshReportFields();
    for (int j = 0; j < ReportFieldCount; ++j)
        record.fields[l.reportFields() + j] = report.value(j);
    record.fields[l.mode()] = RBMA->isChecked() ? ProductMode : RBS->isChecked() ? SumMode : QString();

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

// ===== "GRAVAR", "NOVO" AND CLOSING

bool ComparisonInputForm::TbSalvarClick()
{
    const std::vector<QWidget*> controls = storedControls();
    const auto controlOf = [&](const StoredWork::Place& p) -> QWidget* {
        if (p.field >= 0)
            return controls[p.field];
        if (p.table == 0)
            return p.column == 0 ? table_->price(p.row + 1) : table_->area(p.row + 1);
        if (p.table == 1)
            return table_->factor(p.row + 1, p.column + 1);
        return nullptr;
    };
    const QString name = StoredWork::saveAs(storedWorkKind(), storedRecord(), fileName_, controlOf);
    if (name.isEmpty())
        return false;
    fileName_ = name;
    TbSalvar->setEnabled(false);
    return true;
}

bool ComparisonInputForm::saveIfWanted()
{
    return StoredWork::saveIfWanted(isModified(), [this] { return TbSalvarClick(); });
}

void ComparisonInputForm::saveBeforeClosing()
{
    StoredWork::saveBeforeClosing([this] { return isModified(); }, [this] { return TbSalvarClick(); });
}

void ComparisonInputForm::TbNovoClick()
{
    if (!saveIfWanted())
        return;
    resetToFresh();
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
    for (QRadioButton* r : {RBMA, RBS}) {
        uncheck(r);
        r->setEnabled(true);
    }
    for (QRadioButton* marker : Cbx)
        uncheck(marker);
    Label10->setEnabled(true);
    for (platform::Label* l : {Label3, Label5, Label14, Label15})
        l->hide();
    for (QPushButton* b : {BtnDesmarcar, BtnValidar, BtnValidarFator, BtnAcrescentarA, BtnAcrescentarF, Button1})
        b->setEnabled(false);
    LimparRes3();
    if (pages_)
        pages_->setReportFields(FreshReportFields());
    fileName_.clear();
    setScrollPosition(0);
    FormShow();
    updateScrollRange();
}

// ===== "ABRIR"

void ComparisonInputForm::TbAbrirClick()
{
    if (!saveIfWanted())
        return;
    const auto opened = StoredWork::open(storedWorkKind());
    if (!opened)
        return;
    restore(opened->record);
    fileName_ = opened->fileName;
    TbSalvar->setEnabled(false);
}

void ComparisonInputForm::restore(const StoredWork::Record& r)
{
    resetToFresh();
    const Layout l = layoutOf(d_);
    const std::vector<QWidget*> controls = storedControls();
    for (int i = 0; i < l.total(); ++i) {
        if (auto* e = qobject_cast<QLineEdit*>(controls[i]))
            e->setText(r.fields[i]);
        else if (auto* cb = qobject_cast<QComboBox*>(controls[i]))
            showText(cb, r.fields[i]);
    }
    // The grade's sample-count list where the grade narrows it; the limits stay as stored.
    if (d_.gradeChoiceAppliesLimits)
        narrowSampleList(CBox3->currentText());
    CheckBox1->setChecked(false);
    if (pages_)
        pages_->setReportFields(r.fields.mid(l.reportFields(), ReportFieldCount));
    const QString& mode = r.fields[l.mode()];
    if (mode == ProductMode)
        RBMA->setChecked(true);
    else if (mode == SumMode)
        RBS->setChecked(true);

    const StoredWork::Table& pricesAndAreas = r.tables[0];
    if (pricesAndAreas.isEmpty())
        return; // saved before "Avançar": the user goes on from there

    // The table as "Avançar" builds it, then its cells.
    copyHeader();
    data_.SampleCount = Ed20->currentText().toInt();
    data_.FactorCount = Ed21->currentText().toInt();
    if (!CBox3->currentText().isEmpty())
        data_.FundamentationGrade = CBox3->currentText().toInt();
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
        showText(FactorNames[j], r.fields[l.factorNames() + j]);
    // Where the guide has the user go on: the table, with "Avançar" and "Abrir" disabled.
    BtnAvancar->setEnabled(false);
    TbAbrir->setEnabled(false);
    table_->price(1)->setFocus(Qt::OtherFocusReason);
}
