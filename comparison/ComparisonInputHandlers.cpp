// The small handlers of a comparison input form: showing, activation and closing, the key
// filters, the reactions to choices, the marking of samples and factors, the tool bar.
#include "comparison/ComparisonInputForm.h"

#include "common/UFuncao.h"
#include "platform/Animation.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/KeyFilters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace platform;

namespace {

// Replaces a combo's items; the text it shows stays, listed or not.
void replaceItemsKeepingText(QComboBox* combo, const QStringList& items)
{
    // The shown text is read before clear(), because clearing empties it; an editable combo gets
    // it back through setEditText even when the new list has no such item, as findText then gives
    // -1 and no item is selected.
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(combo->findText(text));
    if (combo->isEditable())
        combo->setEditText(text);
}


} // namespace

// Qt will not uncheck the checked button of an auto-exclusive group through setChecked(false), so
// exclusivity is switched off for the change and back on after it, keeping the group exclusive.
void ComparisonInputForm::uncheck(QRadioButton* radio)
{
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

// ===== KEY FILTERS AND CONNECTIONS

void ComparisonInputForm::installKeyFilters()
{
    // Enter moves on; a character that would break a stored file or a printed header stops.
    const auto textInput = [this](QWidget* w) {
        installEnterKeyAdvance(w);
        installForbiddenCharGuard(w, Ed11, ForbiddenCharacterMessage);
    };
    // Each identification field is looked up by its name under Panel2, and its kind picks the
    // filters: plain edits get Enter and the character guard, editable combos also get the arrow
    // guard, list combos accept only their items, and the date mask takes digits only.
    for (const IdentificationField& f : d_.identification) {
        QWidget* w = Panel2->findChild<QWidget*>(f.name);
        switch (f.kind) {
        case IdentificationField::Kind::Edit:
            textInput(w);
            break;
        case IdentificationField::Kind::EditCombo:
            textInput(w);
            installComboArrowGuard(static_cast<QComboBox*>(w));
            break;
        case IdentificationField::Kind::ListCombo:
            installListOnlyCombo(static_cast<QComboBox*>(w));
            installComboArrowGuard(static_cast<QComboBox*>(w));
            break;
        case IdentificationField::Kind::MaskEdit:
            installNumericKeyFilter(static_cast<QLineEdit*>(w));
            break;
        }
    }
    // The counts are pick-only lists, so Avançar only ever reads a listed count.
    for (QComboBox* cb : {Ed20, Ed21}) {
        installListOnlyCombo(cb);
        installComboArrowGuard(cb);
    }
    for (QComboBox* cb : FactorNames) {
        textInput(cb);
        installComboArrowGuard(cb);
    }
    // The limits take numbers only; the two mode radios get the text filters too, so Enter moves
    // on from them as from a field.
    if (d_.limitsAndMode) {
        for (QLineEdit* e : LimitEdits)
            installNumericKeyFilter(e);
        textInput(RBMA);
        textInput(RBS);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{BtnAvancar, BtnCalcularVu, BtnCalcularVh, BtnAvancar1,
                                                      BtnValidar, BtnValidarFator, Button1})
        textInput(w);
}

void ComparisonInputForm::connectHandlers()
{
    // Only the line-edit identification fields are wired here; the report-type and grade combos
    // are wired below and are null where the descriptor leaves them out.
    for (const IdentificationField& f : d_.identification) {
        QWidget* w = Panel2->findChild<QWidget*>(f.name);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            onChange(e, this, &ComparisonInputForm::FieldChange);
    }
    if (CBox2) {
        onChange(CBox2, this, &ComparisonInputForm::FieldChange);
        onSelect(CBox2, this, &ComparisonInputForm::CBox2Select);
    }
    if (CBox3) {
        onChange(CBox3, this, &ComparisonInputForm::FieldChange);
        onSelect(CBox3, this, &ComparisonInputForm::CBox3Select);
    }
    // The state combo sends both a typed change and a choice to CBox1Select, so either one marks
    // the work changed.
    onChange(CBox1, this, &ComparisonInputForm::CBox1Select);
    onSelect(CBox1, this, &ComparisonInputForm::CBox1Select);
    for (QComboBox* cb : FactorNames) {
        onChange(cb, this, &ComparisonInputForm::FieldChange);
        onSelect(cb, this, &ComparisonInputForm::Ed1Select);
    }
    onSelect(Ed20, this, &ComparisonInputForm::Ed20Select);
    onSelect(Ed21, this, &ComparisonInputForm::Ed21Select);
    if (d_.limitsAndMode) {
        // The clicked signal carries the new state; only ticking writes the grade's defaults, and
        // unticking leaves whatever limits are typed.
        onSignal(CheckBox1, &QCheckBox::clicked, this, [this](bool ticked) {
            if (ticked)
                CheckBox1Click();
        });
        // Any key pressed in a limit edit unticks "Restaurar Padrões", since the limits then
        // differ from the grade's defaults.
        for (QLineEdit* e : LimitEdits)
            onKeyDown(e, this, &ComparisonInputForm::EF1KeyDown);
        onSelected(RBMA, this, &ComparisonInputForm::RBMAClick);
        onSelected(RBS, this, &ComparisonInputForm::RBSClick);
    }

    onClick(BtnAvancar, this, &ComparisonInputForm::BtnAvancarClick);
    onClick(BtnCalcularVu, this, &ComparisonInputForm::BtnCalcularVuClick);
    onClick(BtnCalcularVh, this, &ComparisonInputForm::BtnCalcularVhClick);
    onClick(BtnAvancar1, this, &ComparisonInputForm::BtnAvancar1Click);

    // Marker n is Cbx[n-1]. Toggled fires both on checking and unchecking, so only checking is
    // passed on, and leaving the marker repaints its head through MarkerExit.
    for (int n = 1; n <= 34; ++n) {
        onSignal(Cbx[n - 1], &QRadioButton::toggled, this, [this, n](bool on) {
            if (on)
                MarkerSelected(n);
        });
        onExit(Cbx[n - 1], [this, n] { MarkerExit(n); });
        if (d_.markerFocusEnablesUnmark)
            onEnter(Cbx[n - 1], this, &ComparisonInputForm::Cbx1Enter);
    }
    // The two exclusion buttons disable "Desmarcar" on exit on every form, while their clicks are
    // wired only where the descriptor allows editing the table.
    onExit(BtnValidar, this, &ComparisonInputForm::ExclusionButtonExit);
    onExit(BtnValidarFator, this, &ComparisonInputForm::ExclusionButtonExit);
    if (d_.tableEditing) {
        onClick(BtnDesmarcar, this, &ComparisonInputForm::BtnDesmarcarClick);
        onClick(BtnValidar, this, &ComparisonInputForm::BtnValidarClick);
        onClick(BtnValidarFator, this, &ComparisonInputForm::BtnValidarFatorClick);
        onClick(Button1, this, &ComparisonInputForm::Button1Click);
    }

}

// ===== SHOWING, ACTIVATION, CLOSING

void ComparisonInputForm::FormShow()
{
    // Markers and their labels stay hidden until a table exists; the sample list gets the
    // descriptor's full range, and Avançar is the only step button left enabled.
    TbAbrir->setEnabled(true);
    for (QRadioButton* marker : Cbx)
        marker->hide();
    LbE1->hide();
    LbE2->hide();
    LBE3->hide();
    // Unticking first and then writing grade "1"'s limits gives a fresh form the defaults without
    // the box shown as ticked.
    if (CheckBox1) {
        CheckBox1->setChecked(false);
        writeGradeLimits(QStringLiteral("1"));
    }
    replaceItemsKeepingText(Ed20, GradeLimits::SampleCountItems(d_.sampleListFirst, d_.sampleListLast));
    BtnAvancar->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{BtnAvancar1, BtnCalcularVu, BtnCalcularVh, Button1, BtnValidar,
                                                      BtnValidarFator})
        w->setEnabled(false);
    LbFocoA->move(LbFocoA->x(), 525);
    Ed11->setFocus(Qt::OtherFocusReason);
}

void ComparisonInputForm::FormActivate()
{
    slideHeadingIn();
    Ed11->setFocus(Qt::OtherFocusReason);
}

void ComparisonInputForm::FormClose()
{
    // What closing empties follows what the user left unsaved, whatever is saved below.
    const bool clearInputs = table_->isBuilt() && isModified();
    // Inputs are cleared only when a built table was left unsaved, but the computed results and
    // the pages' first-page and subject-area contents are cleared on every close.
    stored_->closing();
    if (clearInputs)
        BtnLimparClick();
    LimparRes3();
    if (pages_) {
        pages_->clearSubjectArea();
        pages_->clearFirstPage();
    }
    // The form's own inputs, as a fresh form has them.
    if (d_.limitsAndMode) {
        for (QRadioButton* r : {RBMA, RBS}) {
            uncheck(r);
            r->setEnabled(true);
        }
        Label10->setEnabled(true);
        Label5->hide();
        Label14->hide();
        Label15->hide();
    }
    // Destruir runs last, so the table is freed only after its inputs and results have been
    // emptied.
    FactorNames[0]->setEditText(QString());
    FactorNames[0]->setEnabled(true);
    Destruir();
}

void ComparisonInputForm::Destruir()
{
    // Only the table is freed here; the factor names and markers are hidden, not cleared, so their
    // texts stay until something resets them.
    const ControlBatch batch(this);
    table_->free();
    for (QRadioButton* marker : Cbx)
        marker->hide();
    LbE1->hide();
    LbE2->hide();
    LBE3->hide();
    Label4->hide();
    Label7->hide();
    for (int j = 0; j < 10; ++j) {
        Lb[j]->hide();
        FactorNames[j]->hide();
    }
    for (QPushButton* b : {BtnDesmarcar, BtnValidar, BtnValidarFator, BtnAcrescentarA, BtnAcrescentarF, Button1})
        b->hide();
}

void ComparisonInputForm::BtnLimparClick()
{
    // Combos go to index -1, and editable ones also get their typed text emptied, since index -1
    // alone does not clear an edit text.
    for (QComboBox* cb : FactorNames)
        cb->setEditText(QString());
    for (const IdentificationField& f : d_.identification) {
        QWidget* w = Panel2->findChild<QWidget*>(f.name);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
        else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            cb->setCurrentIndex(-1);
            if (cb->isEditable())
                cb->setEditText(QString());
        }
    }
    if (pages_)
        pages_->clearReportInputs();
    if (d_.limitsAndMode) {
        uncheck(RBMA);
        uncheck(RBS);
        Label5->hide();
        Label14->hide();
        Label15->hide();
    }
    // The table's contents are cleared, and Avançar is enabled again so it can be rebuilt.
    table_->clearAll();
    for (QRadioButton* marker : Cbx)
        marker->hide();
    LbE1->hide();
    LbE2->hide();
    LBE3->hide();
    BtnAvancar->setEnabled(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{BtnAvancar1, BtnCalcularVu, BtnCalcularVh, Button1, BtnValidar})
        w->setEnabled(false);
}

void ComparisonInputForm::LimparRes3()
{
    if (pages_)
        pages_->clearComputedResults();
}

// ===== CHOICES AND CHANGES

void ComparisonInputForm::FieldChange()
{
    storedWorkChanged();
}

void ComparisonInputForm::Ed1Select()
{
    storedWorkChanged();
    BtnCalcularVu->setFocus(Qt::OtherFocusReason);
}

void ComparisonInputForm::CBox2Select()
{
    storedWorkChanged();
    Ed13->setFocus(Qt::OtherFocusReason);
}

// Focus moves only where the descriptor asks for it: to the sample count while that list is
// enabled, and otherwise to Avançar.
void ComparisonInputForm::CBox1Select()
{
    storedWorkChanged();
    if (!d_.stateChoiceMovesFocus)
        return;
    if (Ed20->isEnabled())
        Ed20->setFocus(Qt::OtherFocusReason);
    else
        BtnAvancar->setFocus(Qt::OtherFocusReason);
}

void ComparisonInputForm::Ed20Select()
{
    // Changing a count makes earlier results belong to other counts, so they are cleared.
    storedWorkChanged();
    LimparRes3();
    Ed21->setFocus(Qt::OtherFocusReason);
}

void ComparisonInputForm::Ed21Select()
{
    storedWorkChanged();
    LimparRes3();
    BtnAvancar->setFocus(Qt::OtherFocusReason);
}

// CheckBox1 is unticked before the limits are written, because choosing a grade replaces any typed
// limits with that grade's own.
void ComparisonInputForm::CBox3Select()
{
    storedWorkChanged();
    CheckBox1->setChecked(false);
    if (!d_.gradeChoiceAppliesLimits)
        return;
    const QString grade = CBox3->currentText();
    writeGradeLimits(grade);
    narrowSampleList(grade);
}

void ComparisonInputForm::narrowSampleList(const QString& grade)
{
    // The list starts at the grade's first sample count and ends at the descriptor's last; an
    // unknown grade leaves the list as it is.
    if (const GradeLimits::GradeLimitRow* row = GradeLimits::FindGrade(d_.limits, grade))
        replaceItemsKeepingText(Ed20, GradeLimits::SampleCountItems(row->sampleListFirst, d_.sampleListLast));
}

void ComparisonInputForm::CheckBox1Click()
{
    writeGradeLimits(CBox3->currentText());
}

void ComparisonInputForm::writeGradeLimits(const QString& grade)
{
    // row->limits is read by index in the LimitEdits order (EG1, EG2, EF1, ... EE2); a text that
    // is no grade changes no edit.
    const GradeLimits::GradeLimitRow* row = GradeLimits::FindGrade(d_.limits, grade);
    if (!row)
        return;
    for (std::size_t i = 0; i < LimitEdits.size(); ++i)
        LimitEdits[i]->setText(row->limits[i]);
}

void ComparisonInputForm::EF1KeyDown()
{
    CheckBox1->setChecked(false);
}

void ComparisonInputForm::RBMAClick()
{
    storedWorkChanged();
    // Product mode shows only Label5, and sum mode shows Label14 at its place together with
    // Label15, so exactly one mode's labels are visible.
    Label5->show();
    Label14->hide();
    Label15->hide();
}

void ComparisonInputForm::RBSClick()
{
    storedWorkChanged();
    Label5->hide();
    Label14->place({21, 74});
    Label14->show();
    Label15->show();
}

void ComparisonInputForm::EdApoioTabelaChange()
{
    // Cells written by the program while refilling_ is set neither clear results nor mark the work
    // changed; a cell the user edits clears the computed column and the total value, which no
    // longer match it.
    if (refilling_)
        return;
    table_->clearComputed();
    if (pages_)
        pages_->clearTotalValue();
    storedWorkChanged();
}

// ===== MARKING SAMPLES AND FACTORS

void ComparisonInputForm::showMarkerState(int marker, bool marked)
{
    // Markers 1..24 stand for sample rows and 25..34 for factors; for example marker 27 is factor
    // 3, and its head is painted only when the table has at least 3 factors.
    const bool row = marker <= 24;
    QLineEdit* head = nullptr;
    if (row && marker <= table_->samples())
        head = table_->number(marker);
    else if (!row && marker - 24 <= table_->factors())
        head = table_->factorHead(marker - 24);
    if (head)
        setColors(head, marked ? Colors::red : Colors::silver);
    // Avançar stays disabled whether a marker is entered or left, and the computing buttons are
    // enabled only while no marker is selected.
    BtnAvancar->setEnabled(false);
    for (QPushButton* b : {BtnAvancar1, BtnCalcularVu, BtnCalcularVh})
        b->setEnabled(!marked);
    Button1->setEnabled(true);
    // Deleting a sample is offered only for a row marker, and deleting a factor only for a factor
    // marker.
    BtnValidar->setEnabled(row);
    BtnValidarFator->setEnabled(!row);
}

void ComparisonInputForm::MarkerSelected(int marker)
{
    showMarkerState(marker, true);
}

void ComparisonInputForm::MarkerExit(int marker)
{
    showMarkerState(marker, false);
}

void ComparisonInputForm::Cbx1Enter()
{
    // "Desmarcar" is enabled on entering a marker and disabled again when focus leaves an
    // exclusion button.
    BtnDesmarcar->setEnabled(true);
}

void ComparisonInputForm::ExclusionButtonExit()
{
    BtnDesmarcar->setEnabled(false);
}
