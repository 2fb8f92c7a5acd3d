/*
 * Builds the petition form: a kind list, three field panels generated from one field table, and a
 * letter panel with fill, print and clear buttons. Every panel field becomes a Slot in slots_.
 * That one list is walked by clearing, the required-field check, letter assembly, enciphering and
 * the stored-file declaration. Filling checks the chosen kind's fields, writes the hidden
 * salutations, rewrites the fee for a fee proposal, renders the letter into RichEdit1 and enables
 * printing. Any field change drops the letter again. Stored work goes through fields_, which is
 * declared only after every panel exists.
 */
#include "tools/UModeloPeticao1.h"

#include "common/UFuncao1.h"
#include "platform/CaptionClock.h"
#include "platform/Controls.h"
#include "platform/DateMask.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/Host.h"
#include "platform/KeyFilters.h"
#include "tools/PetitionFields.h"
#include "tools/PetitionPage.h"
#include "common/UImPFoto.h"
#include "tools/ToolControls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

using namespace platform;
using PetitionLetters::Fields;

// Set elsewhere; the destructor resets it only when it still points at the instance being
// destroyed.
TFormPeticao1* FormPeticao1 = nullptr;

using namespace PetitionFields;

namespace {

// Where each kind places its letter panel.
constexpr int FieldPanelTop = 150;
// Indexed by index(kind). Each value minus FieldPanelTop is that kind's field panel height; for
// the fee proposal, 630 - 150 = 480 pixels.
constexpr int LetterPanelTop[KindCount] = {630, 600, 595};
// Each document input is this wide. With the 8-pixel gap, each next input starts 203 pixels
// further right.
constexpr int DocumentWidth = 195;

// Shown by the mask guard of the taxpayer-number field when fewer than all its digits are typed;
// "\r" breaks the line.
const QString IncompleteCpfMessage =
    QStringLiteral("CPF incompleto!\rDigite os onze algarismos do CPF, ou tecle Esc para desfazer a digitação.");
const QString RequiredMessage = QStringLiteral("Campo de preenchimento obrigatório.");
const QString TooLongMessage =
    QStringLiteral("A petição não cabe em uma folha A4, mesmo com a letra reduzida.\rAbrevie os textos mais longos e "
                   "clique em \"Preencher\" de novo.");
const QString NoLetterMessage =
    QStringLiteral("Não há petição para imprimir.\rClique em \"Preencher\" para escrever a petição.");

// Lets Slot::empty treat a masked field as unfilled while it shows only the mask's fixed
// characters and blanks.
bool hasDigit(const QString& text)
{
    for (QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

} // namespace

// A field of a panel: its control, its row of the table (nullptr for the documents) and kind.
struct TFormPeticao1::Slot {
    // Slots for the same kind keep the build order, which the required check and letter assembly
    // follow.
    QWidget* control;
    const FieldRow* row;
    Kind kind;
    // Disabled documents (beyond the chosen count) are skipped by the required check and the
    // letter.
    int document;             // 0 to 7 for the documents, -1 otherwise
    QLineEdit* masked = nullptr; // a date or the taxpayer number

    // Document slots have no table row, so they report Input::Document.
    Input input() const { return row ? row->input : Input::Document; }
    QString name() const { return control->objectName(); }

    // As stored work reads and writes it: a masked field as it shows, its blanks included.
    StoredFields::Control stored() const
    {
        // A masked field is read through its shown mask so stored text keeps the blank positions.
        return masked ? StoredFields::Control::shownMask(masked) : StoredFields::Control(control);
    }
    QString text() const { return StoredFields::textOf(stored()); }
    // Empty for the fill: no character, or no digit typed into a mask.
    bool empty() const { return masked ? !hasDigit(text()) : text().isEmpty(); }

    void setText(const QString& text) const
    {
        // The mask is reset before the text is written, so a text that fits is not rejected by a
        // mask that was dropped earlier.
        if (masked) {
            // Only an enciphered text does not fit the mask: shown without it until deciphered.
            const bool fits = text.isEmpty() || fitsMask(input(), text);
            // A text that fails the mask drops the mask so the raw text can show. A later fitting
            // or empty text (as clear() passes) restores it.
            if (!fits)
                masked->setInputMask(QString());
            else if (masked->inputMask().isEmpty())
                masked->setInputMask(qtInputMask(maskOf(input())));
        }
        StoredFields::setTextOf(stored(), text);
    }
    void clear() const { setText(QString()); }
};

// The build order matters. showKind needs CBox4 and all four panels. setDocumentCount needs
// CBoxDoc and documents, which exist only after the further-documents panel. declareStoredFields
// needs every slot, Memo1 and the documents.
TFormPeticao1::TFormPeticao1() : SupportTool(toolFrame("FormPeticao1"))
{
    setPageKeyScroll(true, PageKeys::FormOnly);
    clock_ = new CaptionClock(this, QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - "));
    buildKindPanel();
    buildFieldPanel(Kind::FeeProposal);
    buildFieldPanel(Kind::ReportFiling);
    buildFieldPanel(Kind::FurtherDocuments);
    buildLetterPanel();
    showKind(Kind::FeeProposal);
    setDocumentCount(1);
    declareStoredFields();

    // "Novo" starts a new petition from the fee proposal; the fields of every kind and the letter stay.
    keepWork({[] { return storedKind(); }, [this] { return record(); },
              [this](const StoredWork::Record& r) { fill(r); },
              [this] {
                  // The "new" action of stored work: back to the fee proposal with the focus on
                  // the kind list.
                  showKind(Kind::FeeProposal);
                  CBox4->setFocus(Qt::OtherFocusReason);
              },
              [this](const StoredWork::Place& p) { return controlAt(p); }});
}

// Only clears the global when it refers to this form, so a newer instance's pointer is kept.
TFormPeticao1::~TFormPeticao1()
{
    if (FormPeticao1 == this)
        FormPeticao1 = nullptr;
}

// ===== BUILDING

void TFormPeticao1::buildKindPanel()
{
    const int width = client()->width() - 20;
    Panel6A = panel(client(), QStringLiteral("Panel6A"), {0, bodyTop(), width, FieldPanelTop - bodyTop()}, Colors::face);
    label(Panel6A, QStringLiteral("Label6A"), {10, 14}, QStringLiteral("Selecione uma das opções:"),
          Font::arial(13).bold(), Colors::blue);
    // The list's positions follow the Kind order; kind() and showKind translate between them with
    // indexOf and index().
    CBox4 = ToolControls::choice(Panel6A, "CBox4", {10, 36, 260, 22}, kindNames(),
                                 ToolControls::ComboKeys::ListOnlyNoArrows, Font::arial(12));
    onSelect(CBox4, this, &TFormPeticao1::CBox4Select);
    // Hidden holders of the salutations BtnPreencherClick writes, one per kind; letterFields reads
    // the chosen kind's one.
    EdApoio3 = edit(Panel6A, QStringLiteral("EdApoio3"), {300, 36, 120, 21});
    EdApoio3B = edit(Panel6A, QStringLiteral("EdApoio3B"), {430, 36, 120, 21});
    EdApoio4A = edit(Panel6A, QStringLiteral("EdApoio4A"), {560, 36, 120, 21});
    for (QLineEdit* e : {EdApoio3, EdApoio3B, EdApoio4A})
        e->hide();
}

// Lays out the table rows that name a field for this kind, flowing left to right and wrapping. It
// creates each control by input type, records a Slot, then connects this kind's change handlers.
void TFormPeticao1::buildFieldPanel(Kind kind)
{
    // Panel names by kind index: fee proposal Panel1, report filing Panel3, further documents
    // Panel2. This matches panelOf and the assignments at the end.
    static const char* const PanelNames[KindCount] = {"Panel1", "Panel3", "Panel2"};
    const int k = index(kind);
    const int width = client()->width() - 20;
    QFrame* p = panel(client(), QString::fromLatin1(PanelNames[k]), {0, FieldPanelTop, width, LetterPanelTop[k] - FieldPanelTop},
                      Colors::face, Bevel::Raised);
    const QFont labels = Font::arial(12).bold();
    const QFont inputs = Font::arial(12);
    const QFontMetrics metrics(labels);
    constexpr int Left = 10, Gap = 8, LabelHeight = 17, InputHeight = 22, RowHeight = 48;
    const int right = width - Left;

    auto heading = [&](const char* name, int y, const char* text) {
        label(p, QString::fromLatin1(name) + QString::number(k), {Left, y}, QString::fromUtf8(text),
              Font::arial(13).bold().underline(), Colors::blue);
    };
    heading("LabelDados", 8, "1) DADOS PESSOAIS:");
    int x = Left, y = 34;
    // Wraps to a new row when the slot would pass the right edge. With right = 900, x = 850 and a
    // 100-pixel slot, 950 > 900 gives x = 10 and y + 48, and the next slot starts at 118. The x >
    // Left test keeps an over-wide slot on an empty row instead of wrapping it again.
    auto place = [&](int slotWidth) {
        if (x > Left && x + slotWidth > right) {
            x = Left;
            y += RowHeight;
        }
        const QPoint at(x, y);
        x += slotWidth + Gap;
        return at;
    };

    for (const FieldRow& row : rows()) {
        const char* n = row.names[static_cast<std::size_t>(k)];
        // A null name means the row has no field on this kind's panel.
        if (!n)
            continue;
        // The case-data heading goes just under the current row; the next row then starts 28
        // pixels lower than a plain row step to leave room for it.
        if (row.startsCaseData) {
            heading("LabelProcesso", y + RowHeight + 2, "2) DADOS DO PROCESSO:");
            x = Left;
            y += RowHeight + 28;
        }
        const QString name = QString::fromLatin1(n);
        const QString caption = QString::fromUtf8(row.label);
        // The slot takes the wider of the input and its bold caption, so a long caption is not
        // covered by the next field; the input keeps row.width.
        const QPoint at = place(std::max(row.width, metrics.horizontalAdvance(caption)));
        label(p, QStringLiteral("Lb") + name, at, caption, labels);
        const QRect rect(at.x(), at.y() + LabelHeight, row.width, InputHeight);
        QWidget* control = nullptr;
        QLineEdit* masked = nullptr;
        // Lists become combos: the court type is free text with a typing limit, the others choose
        // only from their items. Masked inputs become mask edits: dates get a date guard, the
        // taxpayer number gets digits only and the incomplete message. Everything else is a plain
        // input.
        if (isList(row.input)) {
            QComboBox* combo = nullptr;
            if (row.input == Input::CourtType) {
                combo = platform::combo(p, name, rect, itemsOf(row.input), ComboKind::FreeText, inputs);
                setColors(combo, Colors::cream, Colors::black);
                installEnterKeyAdvance(combo);
                installTypingLimit(combo, row.limit);
            } else {
                combo = ToolControls::choice(p, n, rect, itemsOf(row.input), ToolControls::ComboKeys::ListOnly, inputs);
            }
            // Starts with no item chosen, so the required check sees the list as empty until the
            // user picks one.
            combo->setCurrentIndex(-1);
            control = combo;
        } else if (isMasked(row.input)) {
            QLineEdit* e = maskEdit(p, name, rect, maskOf(row.input), inputs);
            setColors(e, Colors::cream, Colors::black);
            if (row.input == Input::Date) {
                installEnterKeyAdvance(e);
                installDateMaskGuard(e);
            } else {
                installNumericKeyFilter(e);
                installMaskGuard(e, IncompleteCpfMessage);
            }
            control = masked = e;
        } else {
            // A row with no positive limit gets 32767 characters.
            QLineEdit* e = ToolControls::input(p, n, rect, row.limit > 0 ? row.limit : 32767, QString(),
                                               row.input == Input::Amount ? ToolControls::InputKind::Numeric
                                                                          : ToolControls::InputKind::Text,
                                               inputs);
            control = e;
        }
        if (row.hint)
            setHint(control, QString::fromUtf8(row.hint));
        // The slot keeps a pointer to the table row, so rows() must keep its rows in place for the
        // form's lifetime.
        slots_.push_back({control, &row, kind, -1, masked});

        // The fee gets the read-only words memo at the current x, after its own slot, filling the
        // rest of the row. It also gets the hidden Ed24 for the figures the fill writes.
        if (name == QLatin1String("Ed23")) {
            Ed23 = static_cast<QLineEdit*>(control);
            Memo1 = memo(p, QStringLiteral("Memo1"), {x, at.y(), right - x, LabelHeight + InputHeight + 6},
                         Font::courierNew(13));
            Memo1->setReadOnly(true);
            setColors(Memo1, Colors::cream, Colors::black);
            setTabStop(Memo1, false);
            Ed24 = edit(p, QStringLiteral("Ed24"), {x, at.y(), 100, 21});
            Ed24->hide();
        } else if (name == QLatin1String("CBoxDoc")) {
            CBoxDoc = static_cast<QComboBox*>(control);
        }
    }

    // The documents: two rows of four under the count.
    if (kind == Kind::FurtherDocuments) {
        x = Left;
        y += RowHeight;
        for (int d = 0; d < DocumentCount; ++d) {
            if (d == 4) {
                x = Left;
                y += InputHeight + Gap;
            }
            QLineEdit* e = ToolControls::input(p, nullptr, {x, y, DocumentWidth, InputHeight}, 32767, QString(),
                                               ToolControls::InputKind::Text, inputs);
            // Named after creation because the helper received no name; Slot::name and the stored
            // places look the documents up by this name.
            e->setObjectName(QStringLiteral("Ed%1A").arg(11 + d));
            documents << e;
            slots_.push_back({e, nullptr, kind, d, nullptr});
            x += DocumentWidth + Gap;
        }
    }

    // Change handlers, list choices and where the focus goes after them.
    for (const Slot& s : slots_) {
        if (s.kind != kind)
            continue;
        if (s.control == Ed23) {
            onChange(Ed23, this, &TFormPeticao1::Ed23Change);
        } else if (s.control == CBoxDoc) {
            onSelect(CBoxDoc, this, &TFormPeticao1::CBoxDocChange);
        } else if (auto* e = qobject_cast<QLineEdit*>(s.control)) {
            onChange(e, this, &TFormPeticao1::Ed1Change);
        } else {
            onChange(static_cast<QComboBox*>(s.control), this, &TFormPeticao1::Ed1Change);
        }
        // Picking from a listed combo moves the focus to its target. The target is looked up among
        // the slots built so far, and the last slot with that name wins.
        for (const auto& [list, target] : focusAfterChoice()) {
            if (s.name() != QLatin1String(list))
                continue;
            QWidget* next = nullptr;
            for (const Slot& t : slots_)
                if (t.name() == QLatin1String(target))
                    next = t.control;
            // Connected to activated, which fires on a user's choice and not on setCurrentIndex,
            // so filling from a file moves no focus.
            QObject::connect(static_cast<QComboBox*>(s.control), &QComboBox::activated, this,
                             [next] { next->setFocus(Qt::OtherFocusReason); });
        }
    }
    if (kind == Kind::FeeProposal)
        Panel1 = p;
    else if (kind == Kind::ReportFiling)
        Panel3 = p;
    else
        Panel2 = p;
}

// Placed at the fee proposal's top; showKind moves it under whichever panel is shown. Printing
// starts disabled until a fill succeeds.
void TFormPeticao1::buildLetterPanel()
{
    const int width = client()->width() - 20;
    Panel4 = panel(client(), QStringLiteral("Panel4"), {0, LetterPanelTop[0], width, 500}, Colors::face);
    QFrame* strip = panel(Panel4, QStringLiteral("Panel4Strip"), {0, 0, width, 40}, Colors::navy, Bevel::Raised);
    const QFont captions = Font::arial(12).bold();
    BtnPreencher = button(strip, QStringLiteral("BtnPreencher"), {10, 7, 110, 26}, QStringLiteral("Preencher"), captions);
    BtnImprimir = button(strip, QStringLiteral("BtnImprimir"), {130, 7, 110, 26}, QStringLiteral("Imprimir"), captions);
    BtnLimpar = button(strip, QStringLiteral("BtnLimpar"), {250, 7, 110, 26}, QStringLiteral("Limpar Texto"), captions);
    BtnImprimir->setEnabled(false);
    onClick(BtnPreencher, this, &TFormPeticao1::BtnPreencherClick);
    onClick(BtnImprimir, this, &TFormPeticao1::Imprimir);
    onClick(BtnLimpar, this, &TFormPeticao1::LimparTexto);

    RichEdit1 = richEdit(Panel4, QStringLiteral("RichEdit1"), {0, 40, width, 460}, Font::courierNew(13));
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setColors(RichEdit1, Colors::cream, Colors::black);
}

// ===== LOOKING UP

QWidget* TFormPeticao1::field(const QString& name) const
{
    // Linear searches: slotOf returns the first slot with that object name, slotShowing the one
    // holding that control, nullptr if none.
    const Slot* s = slotOf(name);
    return s ? s->control : nullptr;
}

const TFormPeticao1::Slot* TFormPeticao1::slotOf(const QString& name) const
{
    for (const Slot& s : slots_)
        if (s.name() == name)
            return &s;
    return nullptr;
}

const TFormPeticao1::Slot* TFormPeticao1::slotShowing(const QWidget* control) const
{
    for (const Slot& s : slots_)
        if (s.control == control)
            return &s;
    return nullptr;
}

Kind TFormPeticao1::kind() const
{
    // A text not in kindNames, such as an enciphered kind shown in the list, counts as the fee
    // proposal.
    const int k = kindNames().indexOf(CBox4->currentText());
    return k < 0 ? Kind::FeeProposal : static_cast<Kind>(k);
}

QFrame* TFormPeticao1::panelOf(Kind kind) const
{
    switch (kind) {
    case Kind::FeeProposal: return Panel1;
    case Kind::ReportFiling: return Panel3;
    case Kind::FurtherDocuments: return Panel2;
    }
    return Panel1;
}

// ===== THE KIND AND THE DOCUMENTS

void TFormPeticao1::showKind(Kind kind)
{
    {
        // Blocked so the programmatic change does not run CBox4Select, which would clear every
        // field.
        const QSignalBlocker quiet(CBox4);
        CBox4->setCurrentIndex(index(kind));
    }
    // All three panels share one place; only the chosen one is visible, and the letter panel sits
    // at that kind's offset below it.
    for (Kind k : {Kind::FeeProposal, Kind::ReportFiling, Kind::FurtherDocuments}) {
        panelOf(k)->move(0, FieldPanelTop);
        panelOf(k)->setVisible(k == kind);
    }
    Panel4->move(0, LetterPanelTop[index(kind)]);
    Panel4->show();
}

void TFormPeticao1::CBox4Select()
{
    // A user's choice empties the fields of all kinds and the letter, then shows the kind. Focus
    // goes to its date field: MData, MDataB or MDataA by kind index.
    const Kind chosen = kind();
    Novo1Click();
    showKind(chosen);
    static const char* const Dates[KindCount] = {"MData", "MDataB", "MDataA"};
    field(QString::fromLatin1(Dates[index(chosen)]))->setFocus(Qt::OtherFocusReason);
}

// count runs from 1, as list index count - 1. With count 3, Ed11A to Ed13A are enabled in money
// green, and Ed14A to Ed18A are emptied, disabled and cream.
void TFormPeticao1::setDocumentCount(int count)
{
    {
        // Blocked so CBoxDocChange does not run again and drop the letter.
        const QSignalBlocker quiet(CBoxDoc);
        CBoxDoc->setCurrentIndex(count - 1);
    }
    for (int d = 0; d < DocumentCount; ++d) {
        QLineEdit* e = documents[d];
        const bool on = d < count;
        if (!on)
            e->clear();
        e->setEnabled(on);
        setColors(e, on ? Colors::moneyGreen : Colors::cream, Colors::black);
    }
}

void TFormPeticao1::CBoxDocChange()
{
    // Position in the count items plus one; a text not among them gives 0 and the change is
    // ignored.
    const int n = itemsOf(Input::Count).indexOf(CBoxDoc->currentText()) + 1;
    if (n < 1)
        return;
    showLetter(QString());
    setDocumentCount(n);
    documents[0]->setFocus(Qt::OtherFocusReason);
}

// ===== CHANGES AND CLEARING

void TFormPeticao1::Ed1Change()
{
    // Dropping the letter empties letter_, so Imprimir refuses with the no-letter message even
    // while the print button stays enabled.
    showLetter(QString());
}

void TFormPeticao1::Ed23Change()
{
    Memo1->clear();
    showLetter(QString());
}

void TFormPeticao1::Novo1Click()
{
    // Clears every kind's fields but leaves the kind list. Masked fields get their masks back
    // through Slot::setText. CBoxDoc is skipped because setDocumentCount(1) below resets it with
    // the documents.
    for (const Slot& s : slots_)
        if (s.control != CBoxDoc)
            s.clear();
    for (QLineEdit* e : {EdApoio3, EdApoio3B, EdApoio4A, Ed24})
        e->clear();
    Memo1->clear();
    showLetter(QString());
    setDocumentCount(1);
}

void TFormPeticao1::LimparTexto()
{
    // Unlike a field change, this also disables both print buttons.
    showLetter(QString());
    setPrintable(false);
}

// Full reset used on close: fields, letter, fee proposal shown, printing off, focus to the tool
// bar.
void TFormPeticao1::LimparTudo()
{
    Novo1Click();
    showKind(Kind::FeeProposal);
    setPrintable(false);
    focusToolBar();
}

void TFormPeticao1::setPrintable(bool on)
{
    // The panel button and the tool bar's print button are kept in step.
    BtnImprimir->setEnabled(on);
    toolButton(ToolRole::Imprimir)->setEnabled(on);
}

// ===== THE FILL

void TFormPeticao1::requireFields(Kind kind) const
{
    // This kind's slots in build order, skipping documents disabled by the count.
    std::vector<const Slot*> order;
    for (const Slot& s : slots_) {
        if (s.kind != kind || (s.document >= 0 && !s.control->isEnabled()))
            continue;
        order.push_back(&s);
    }
    // The report filing checks three lists after the field that follows each.
    if (kind == Kind::ReportFiling)
        for (std::size_t i = 0; i + 1 < order.size(); ++i)
            if (order[i]->row && order[i]->row->checkedLateInFiling) {
                // The marked slot trades places with the next one, and ++i skips past it so it is
                // not swapped again. For example, [A marked, B, C] becomes [B, A, C].
                std::swap(order[i], order[i + 1]);
                ++i;
            }
    // Each empty slot, in this order, goes to fail with the required-field message and its
    // control.
    for (const Slot* s : order)
        if (s->empty())
            fail(s->control, RequiredMessage);
}

Fields TFormPeticao1::letterFields(Kind kind) const
{
    // Enabled documents are appended in build order. Other fields go into the Fields member their
    // row points to, and rows without one are not written to the letter.
    Fields f;
    for (const Slot& s : slots_) {
        if (s.kind != kind)
            continue;
        if (s.document >= 0 && s.control->isEnabled())
            f.documents << s.text();
        else if (s.row && s.row->letter)
            f.*(s.row->letter) = s.text();
    }
    // The salutation comes from the chosen kind's hidden holder; the fee figures and words are
    // taken whatever the kind.
    const QLineEdit* salutations[KindCount] = {EdApoio3, EdApoio3B, EdApoio4A};
    f.salutation = salutations[index(kind)]->text();
    f.feeInFigures = Ed24->text();
    f.feeInWords = Memo1->toPlainText();
    return f;
}

void TFormPeticao1::BtnPreencherClick()
{
    const Kind chosen = kind();
    // Checked first, so nothing on the form changes unless every required field is filled.
    requireFields(chosen);
    // The salutations of all three kinds, whichever is chosen.
    const std::pair<QLineEdit*, const char*> salutations[] = {
        {EdApoio3, "CBox3"}, {EdApoio3B, "CBox3B"}, {EdApoio4A, "CBox4A"}};
    // The salutation holders are read from fields named CBox3, CBox3B and CBox4A, which must exist
    // in slots_.
    for (int k = 0; k < KindCount; ++k)
        salutations[k].first->setText(
            PetitionLetters::salutation(slotOf(QString::fromLatin1(salutations[k].second))->text()));
    if (chosen == Kind::FeeProposal) {
        const PetitionLetters::Fee fee = PetitionLetters::fee(Ed23->text());
        // Writing Ed23 runs Ed23Change, which empties Memo1 and the letter. This is why the words
        // are set only afterwards.
        Ed23->setText(fee.rewritten);
        // A refusal leaves the rewritten fee in place and stops the fill before the letter is
        // shown or printing enabled.
        if (!fee.refusal.isEmpty())
            throw Calc::UserError(fee.refusal);
        Memo1->setPlainText(fee.inWords);
        Ed24->setText(fee.inFigures);
    }
    showLetter(PetitionLetters::letter(chosen, letterFields(chosen)));
    setPrintable(true);
}

void TFormPeticao1::showLetter(const QString& text)
{
    // letter_ is what Imprimir and report() use; the cursor goes back so the view opens at the top
    // of the page.
    letter_ = text;
    PetitionPage::setLetter(*RichEdit1->document(), text);
    RichEdit1->moveCursor(QTextCursor::Start);
}

// ===== TOOL BAR AND WINDOW

void TFormPeticao1::ToolActivate()
{
    // Blocked so CBoxDocChange does not run: the count list shows its first item and the letter
    // stays.
    focusToolBar();
    showKind(Kind::FeeProposal);
    const QSignalBlocker quiet(CBoxDoc);
    CBoxDoc->setCurrentIndex(0);
}

void TFormPeticao1::Imprimir()
{
    if (letter_.isEmpty()) {
        host().message(NoLetterMessage);
        return;
    }
    // A petition cut short at the foot of the page would be signed without its end.
    if (PetitionPage::fittingPixelSize(letter_) == 0) {
        host().message(TooLongMessage);
        return;
    }
    // The print dialog is modal and gets the one-page report of the current letter.
    TFormImpFoto dialog(report());
    dialog.showModal();
}

printing::Report TFormPeticao1::report() const
{
    return PetitionPage::report(letter_);
}

void TFormPeticao1::FormClose()
{
    // Runs while the fields still hold the work, because LimparTudo then empties them.
    storedWork()->closing();
    LimparTudo();
}

// ===== THE CIPHER PAIR

void TFormPeticao1::cipher(const QString& mode)
{
    // The work's texts in the stored order but the three dates.
    const StoredWork::Record r = record();
    // The last KindCount entries of the record are left out. Index i matches both
    // fields_.controlAt({i}) and fields_.fields()[i], because one declaration sets all three
    // orders.
    const int count = static_cast<int>(r.fields.size()) - KindCount;
    for (int i = 0; i < count; ++i) {
        const QString text = UFuncao1::TextCipher(mode, r.fields[i]);
        // Slot fields go through Slot::setText, so a masked field drops its mask for an enciphered
        // text and regains it once deciphered.
        if (const Slot* s = slotShowing(fields_.controlAt({i})))
            s->setText(text);
        else { // the kind list (showing an enciphered kind until it is deciphered) and the fee in words
            // Blocked so showing a ciphered kind in CBox4 does not run CBox4Select and clear the
            // work.
            const QSignalBlocker quiet(CBox4);
            StoredFields::setTextOf(fields_.fields()[static_cast<std::size_t>(i)].control, text);
        }
    }
}

void TFormPeticao1::Criptografia()
{
    // Both commands share cipher; the mode string is passed to UFuncao1::TextCipher as it is.
    cipher(QStringLiteral("C"));
}

void TFormPeticao1::Descriptografia()
{
    cipher(QStringLiteral("D"));
}

// ===== STORED WORK

const StoredWork::FileKind& TFormPeticao1::storedKind()
{
    return PetitionFields::storedKind();
}

void TFormPeticao1::declareStoredFields()
{
    using PrintedNumbers::NumberKind;
    // Walks storedPlaces() and storedKind().fields together by index, so both need the same order
    // and at least as many fields as places. This order is the one record(), fill(), controlAt and
    // cipher use.
    const std::vector<StoredWork::Field>& kinds = storedKind().fields;
    for (std::size_t i = 0; i < storedPlaces().size(); ++i) {
        const StoredPlace& p = storedPlaces()[i];
        const StoredWork::Field& field = kinds[i];
        switch (p.what) {
        case StoredPlace::KindList: fields_.item(CBox4, field); continue;
        case StoredPlace::Words: fields_.result(Memo1, NumberKind::Money, field); continue;
        case StoredPlace::Document: fields_.text(documents[p.document], field); continue;
        case StoredPlace::Row:
        case StoredPlace::Date: break;
        }
        // A row or date place maps to the slot with that kind and table row; the last match wins.
        const Slot* s = nullptr;
        for (const Slot& t : slots_)
            if (t.kind == p.kind && t.row == p.row)
                s = &t;
        switch (p.row->input) {
        // Dates, like the default text case, are stored as the mask shows them, blanks included.
        case Input::Date: fields_.date(s->stored(), field); break;
        case Input::State:
        case Input::Judge:
        case Input::Party: fields_.item(s->control, field); break;
        case Input::Count: fields_.count(s->control, field); break;
        case Input::Amount:
            // The fee in reais, or the report's number of sheets.
            fields_.number(s->control, p.row->letter ? NumberKind::Whole : NumberKind::Money, field);
            break;
        default: fields_.text(s->stored(), field); break;
        }
    }
}

QWidget* TFormPeticao1::controlAt(const StoredWork::Place& place) const
{
    return fields_.controlAt(place);
}

StoredWork::Record TFormPeticao1::record() const
{
    return fields_.record();
}

void TFormPeticao1::fill(const StoredWork::Record& r)
{
    Novo1Click();
    // The first stored field is the kind list's text; an unknown kind shows the fee proposal.
    const int k = kindNames().indexOf(r.fields[0]);
    showKind(k < 0 ? Kind::FeeProposal : static_cast<Kind>(k));
    // The fee in words comes after the fee, whose change empties it.
    fields_.fill(r);
    // Shown, the words are the fee's as the tool writes them today, whatever version wrote them.
    if (!Memo1->toPlainText().isEmpty()) {
        try {
            const PetitionLetters::Fee fee = PetitionLetters::fee(Ed23->text());
            if (fee.refusal.isEmpty())
                Memo1->setPlainText(fee.inWords);
        } catch (const Calc::ConversionError&) {
            // Not a fee: the words stay as stored.
        }
    }
    // Taken from CBoxDoc's stored text; "3" enables three documents and empties the rest, and a
    // text that is not a number gives 0. Runs after fields_.fill, so documents beyond the count
    // lose their loaded text.
    setDocumentCount(r.fields[fields_.indexOf(CBoxDoc)].toInt());
    // A loaded work never brings a letter; it must be filled again before printing.
    showLetter(QString());
    setPrintable(false);
    focusToolBar();
}
