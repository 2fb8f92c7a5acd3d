// The layout and the handlers of an involutive input form.
#include "involutive/InvolutiveInputForm.h"

#include "common/PrintDialogSupport.h"
#include "common/ResultPageParts.h"
#include "common/UFuncao.h"
#include "platform/Animation.h"
#include "platform/CaptionClock.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/Icons.h"
#include "platform/KeyFilters.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace platform;

namespace {

// An edit starts at x 686 and is 121 wide, so it ends at 807, inside the 839-wide panel; rows sit
// 26 apart and headings 24.
const int PanelLeft = 2;
const int PanelWidth = 839;
const int EditLeft = 686;
const int EditWidth = 121;
const int RowHeight = 26;
const int HeadingHeight = 24;

QFont formFont()
{
    return Font::standard().bold();
}

QFont headingFont()
{
    return Font::arial(12).bold();
}

} // namespace

// buildPanels creates RE1, Edit1 to Edit3, BtnCalcular and inputs_, and installKeyFilters and
// connectHandlers use them, so both must run after it.
InvolutiveInputForm::InvolutiveInputForm(const Involutive::InputDescriptor& descriptor)
    : MethodForm(descriptor.frame()), d_(descriptor)
{
    buildToolBar();
    Panel1 = buildHeading();
    Label1 = Panel1->findChild<Label*>(QStringLiteral("Label1"));
    buildIdentification();
    Panel2 = identificationPanel();
    for (const IdentificationField& f : d_.identification)
        controls_.insert(f.name, identificationControl(f.name));
    // qobject_cast gives null when the named control is not of that type.
    MaskEdit1 = qobject_cast<QLineEdit*>(control(QStringLiteral("MaskEdit1")));
    CBox1 = qobject_cast<QComboBox*>(control(QStringLiteral("CBox1")));
    CBox2 = qobject_cast<QComboBox*>(control(QStringLiteral("CBox2")));
    CBox3 = qobject_cast<QComboBox*>(control(QStringLiteral("CBox3")));
    buildPanels();
    updateScrollRange();

    installKeyFilters();
    // The fourth callback clears every field and puts the focus back on the identification
    // control.
    bindStoredWork({[this] { return storedWorkKind(); }, [this] { return storedRecord(); },
                    [this](const StoredWork::Record& r) { restore(r); },
                    [this] {
                        Limpar();
                        control(d_.identificationControl)->setFocus(Qt::OtherFocusReason);
                    },
                    [this](const StoredWork::Place& p) { return storedControl(p); }});
    connectHandlers();
}

InvolutiveInputForm::~InvolutiveInputForm() = default;

// ===== LAYOUT

void InvolutiveInputForm::buildPanels()
{
    int top = 224;
    const QFont rowFont = formFont();
    for (std::size_t p = 0; p < d_.panels.size(); ++p) {
        const Involutive::InputPanel& ip = d_.panels[p];
        const bool last = p + 1 == d_.panels.size();
        // For one heading and five rows: 6 + 24 + 130 + 6 = 166. The last panel adds 94 for the
        // notes heading and the 62-high RE1.
        int height = 6 + HeadingHeight * static_cast<int>(ip.headings.size()) +
                     RowHeight * static_cast<int>(ip.rows.size()) + 6;
        if (last)
            height += HeadingHeight + 70;
        QFrame* frame = panel(client(), ip.name, {PanelLeft, top, PanelWidth, height}, QColor(), Bevel::Raised);
        int y = 6;
        int headingIndex = 0;
        for (const QString& heading : ip.headings) {
            // Heading labels are named after the panel and counted from 1, as "Panel3_H1",
            // "Panel3_H2".
            label(frame, QStringLiteral("%1_H%2").arg(ip.name).arg(++headingIndex), {8, y + 3}, heading,
                  headingFont(), Colors::navy);
            y += HeadingHeight;
        }
        for (const Involutive::InputRow& r : ip.rows) {
            // The dot leader fills to 654 pixels (686 - 32); starting at x 24 it ends at 678, just
            // left of the edit.
            label(frame, QStringLiteral("Label_") + r.control, {24, y + 4},
                  resultpages::dotLeader(r.caption, r.unit, rowFont, EditLeft - 32), rowFont);
            QLineEdit* e = platform::edit(frame, r.control, {EditLeft, y, EditWidth, 21}, rowFont);
            e->setMaxLength(r.maxLength);
            setColors(e, Colors::cream, Colors::black);
            setHint(e, r.hint);
            controls_.insert(r.control, e);
            // inputs_ follows the same screen order as rows(), so the texts gathered in
            // BtnCalcularClick line up with the check table's inputs.
            inputs_.push_back(e);
            y += RowHeight;
        }
        if (last) {
            label(frame, QStringLiteral("LabelNotes"), {8, y + 3}, QStringLiteral("3) OBSERVAÇÕES GERAIS:"),
                  headingFont(), Colors::navy);
            y += HeadingHeight;
            RE1 = richEdit(frame, QStringLiteral("RE1"), {24, y, 783, 62}, rowFont);
            RE1->setTabChangesFocus(false); // a tab typed into the notes is kept
            setColors(RE1, Colors::cream, Colors::black);
            controls_.insert(QStringLiteral("RE1"), RE1);
            // Three single-line notes kept with the work, never shown.
            QLineEdit** hidden[] = {&Edit1, &Edit2, &Edit3};
            for (int i = 0; i < 3; ++i) {
                // The hidden edits share RE1's top and are never shown, but each is registered in
                // controls_ under its own name.
                QLineEdit* e = platform::edit(frame, QStringLiteral("Edit%1").arg(i + 1), {24, y, 400, 21}, rowFont);
                e->setMaxLength(67);
                setHint(e, QStringLiteral("Máximo de 67 caracteres"));
                e->hide();
                controls_.insert(e->objectName(), e);
                *hidden[i] = e;
            }
        }
        top += height + 3;
    }
    CalculatePanel = panel(client(), QStringLiteral("Panel7"), {PanelLeft, top, PanelWidth, 44}, Colors::navy,
                           Bevel::Raised);
    // The button is centred: (839 - 110) / 2 = 364.
    BtnCalcular = button(CalculatePanel, QStringLiteral("BtnCalcular"), {(PanelWidth - 110) / 2, 8, 110, 28},
                         QStringLiteral("Calcular"), Font::arial(13).bold());
    setHint(BtnCalcular, QStringLiteral("Clique aqui para calcular"));
}

// Gives null for combos and other non-line-edit controls; Limpar relies on this to skip them.
QLineEdit* InvolutiveInputForm::edit(const QString& name) const
{
    return qobject_cast<QLineEdit*>(control(name));
}

// ===== KEYS AND CONNECTIONS

void InvolutiveInputForm::installKeyFilters()
{
    const auto comboRule = [](QComboBox* cb, Involutive::ComboRule rule) {
        switch (rule) {
        case Involutive::ComboRule::EnterOnly: installEnterKeyAdvance(cb); break;
        case Involutive::ComboRule::NumericKeys: installNumericKeyFilter(cb); break;
        case Involutive::ComboRule::ListOnly: installListOnlyCombo(cb); break;
        }
    };
    // Only Edit-kind identification fields get Enter to advance; MaskEdit1 gets the numeric filter
    // and the combos follow their own rules.
    for (const IdentificationField& f : d_.identification)
        if (f.kind == IdentificationField::Kind::Edit)
            installEnterKeyAdvance(control(f.name));
    installNumericKeyFilter(MaskEdit1);
    comboRule(CBox3, d_.gradeRule);
    // The report type combo always advances on Enter, whatever the descriptor's rules.
    installEnterKeyAdvance(CBox2);
    comboRule(CBox1, d_.stateRule);
    for (QLineEdit* e : inputs_)
        installNumericKeyFilter(e);
    installTwoLineNote(RE1, 3);
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        installEnterKeyAdvance(e);
    installEnterKeyAdvance(BtnCalcular);
}

void InvolutiveInputForm::connectHandlers()
{
    onClick(BtnCalcular, this, &InvolutiveInputForm::BtnCalcularClick);

    // A combo's change runs on typing, and on a choice from its list where it has no selection
    // handler; text the program puts in runs neither.
    const auto onTyped = [this](QComboBox* cb, void (InvolutiveInputForm::*handler)()) {
        // Only an editable combo has a line edit, so a list-only combo gets just its selection
        // handler.
        if (cb->lineEdit())
            onSignal(cb->lineEdit(), &QLineEdit::textEdited, this, [this, handler] { (this->*handler)(); });
    };
    // The report type has no typed handler, so typing into it never moves the focus; only a choice
    // from its list does.
    onSelect(CBox2, this, &InvolutiveInputForm::CBox2Select);
    onTyped(CBox3, &InvolutiveInputForm::CBox3Change);
    onSelect(CBox3, this, &InvolutiveInputForm::CBox3Change);
    onTyped(CBox1, &InvolutiveInputForm::CBox1Change);
    onSelect(CBox1, this, &InvolutiveInputForm::CBox1Change);
}

// ===== SHOWING, ACTIVATION, CLOSING

void InvolutiveInputForm::FormShow()
{
    control(d_.identificationControl)->setFocus(Qt::OtherFocusReason);
}

void InvolutiveInputForm::FormActivate()
{
    slideHeadingIn();
    control(d_.identificationControl)->setFocus(Qt::OtherFocusReason);
}

void InvolutiveInputForm::FormClose()
{
    stored_->closing();
}

// ===== CHANGES AND CHOICES

void InvolutiveInputForm::CBox3Change()
{
    // After a grade the focus moves to the report type, the next combo in tab order.
    CBox2->setFocus(Qt::OtherFocusReason);
}

void InvolutiveInputForm::CBox1Change()
{
    control(d_.stateFocusControl)->setFocus(Qt::OtherFocusReason);
}

void InvolutiveInputForm::CBox2Select()
{
    control(d_.requesterControl)->setFocus(Qt::OtherFocusReason);
}

void InvolutiveInputForm::Limpar()
{
    // An index of -1 leaves no item chosen; an editable combo also has its typed text cleared.
    for (QComboBox* cb : {CBox3, CBox2, CBox1}) {
        cb->setCurrentIndex(-1);
        if (cb->isEditable())
            cb->setEditText(QString());
    }
    for (const IdentificationField& f : d_.identification)
        if (auto* e = edit(f.name))
            e->clear();
    for (QLineEdit* e : inputs_)
        e->clear();
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->clear();
    RE1->clear();
}

// ===== CALCULAR

Involutive::InvolutiveReportData InvolutiveInputForm::header() const
{
    // The first field carrying the slot wins: a combo gives its current text, a MaskEdit its typed
    // date, other fields their text. A slot that no field carries gives an empty string.
    const auto text = [this](HeaderSlot slot) -> QString {
        for (const IdentificationField& f : d_.identification) {
            if (f.slot != slot)
                continue;
            if (auto* cb = qobject_cast<QComboBox*>(control(f.name)))
                return cb->currentText();
            auto* e = edit(f.name);
            return f.kind == IdentificationField::Kind::MaskEdit ? typedDate(e) : e->text();
        }
        return QString();
    };
    Involutive::InvolutiveReportData h;
    h.texts.identification = text(HeaderSlot::Identification);
    h.texts.reportType = text(HeaderSlot::ReportType);
    h.texts.requester = text(HeaderSlot::Requester);
    h.texts.street = text(HeaderSlot::Street);
    h.texts.number = text(HeaderSlot::Number);
    h.texts.complement = text(HeaderSlot::Complement);
    h.texts.district = text(HeaderSlot::District);
    h.texts.city = text(HeaderSlot::City);
    h.texts.state = text(HeaderSlot::State);
    h.texts.date = text(HeaderSlot::Date);
    h.notes = RE1->toPlainText();
    return h;
}

void InvolutiveInputForm::BtnCalcularClick()
{
    // The grade, type and state are read as their current texts, and the inputs in screen order.
    Involutive::CheckTexts texts;
    texts.grade = CBox3->currentText();
    texts.reportType = CBox2->currentText();
    texts.state = CBox1->currentText();
    for (QLineEdit* e : inputs_)
        texts.inputs << e->text();
    const Involutive::CheckOutcome checked = Involutive::CheckInputs(d_.checkTable(), texts);
    // A conversion failure is thrown as Calc::ConversionError and leaves the focus where it is; a
    // field failure goes to fail with its control.
    const auto stop = [this](const Involutive::CheckFailure& f) {
        if (f.isConversion())
            throw Calc::ConversionError(f.message);
        fail(control(f.control), f.message);
    };
    if (checked.failure)
        stop(*checked.failure);

    Involutive::InvolutiveReportData h = header();
    h.grade = checked.inputs.grade;
    // The inputs as the report prints them, by the kind of number each holds.
    const StoredFields::Declaration fields = storedFields();
    const StoredWork::Record record = fields.record();
    for (QLineEdit* e : inputs_)
        h.inputs << fields.printed(record, e);
    // calculate receives the checked values and the header with grade and printed inputs; a
    // failure it returns goes through the same stop.
    if (const auto failure = d_.calculate(checked.inputs, h))
        stop(*failure);
    // An empty showResultPage leaves the form without opening a page.
    if (d_.showResultPage)
        d_.showResultPage();
}
