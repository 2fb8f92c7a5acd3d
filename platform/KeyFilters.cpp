/*
 * Puts keyboard rules on the forms' inputs as Qt event filters, each returning true to drop a key.
 * Filters that keep no per-control state are shared: shared<F>() makes one instance per type,
 * never deleted, and that instance sits on every control using that rule. ForbiddenCharFilter,
 * TypingLimitFilter and TwoLineNoteFilter hold per-control data, so one is made for each control
 * and parented to it. EnterKeyAdvanceFilter takes Enter and moves the focus with focusNext(), then
 * passes other keys to keyPressed(). Validators installed next to the key filters refuse pasted or
 * dropped text that no key press could have produced.
 */
#include "platform/KeyFilters.h"

#include "platform/Errors.h"
#include "platform/Guard.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QValidator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace platform {

const QString ForbiddenCharacterMessage = QStringLiteral(
    "Caractere Não Permitido!!!\r\r|     \\     /     :     \"     <     >\r\rSubstitua por \" - \" ou \" _ \"");

namespace {

bool isEnter(const QKeyEvent* e)
{
    // Both the main Return key and the keypad Enter count.
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// A key that types a character (what the original's key-press event saw), as opposed to
// navigation keys and shortcuts.
bool typesCharacter(const QKeyEvent* e)
{
    // Navigation and modifier keys carry no text. Ctrl or Meta chords are shortcuts, so copy and
    // paste are never dropped here. Backspace arrives as "\b" and is counted so that each filter
    // decides on it.
    const QString t = e->text();
    if (t.isEmpty())
        return false;
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    return t.at(0).isPrint() || t.at(0) == u'\b';
}

QKeyEvent* keyPress(QEvent* event)
{
    // Null for every other event type, so each filter tests for a key press once.
    return event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
}

// EnterKeyAdvance, and the base of the filters that add rules for the other keys: Enter is not
// typed and the focus moves on; keyPressed() decides what happens to any other key.
class EnterKeyAdvanceFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses on widgets are handled. Enter is dropped even when focusNext() finds no
        // control to move to.
        QKeyEvent* k = keyPress(event);
        auto* control = k ? qobject_cast<QWidget*>(watched) : nullptr;
        if (!control)
            return false;
        if (isEnter(k)) {
            focusNext(control);
            return true;
        }
        return keyPressed(control, k);
    }

protected:
    // True drops the key.
    virtual bool keyPressed(QWidget*, QKeyEvent*) { return false; }
};

class NumericFilter : public EnterKeyAdvanceFilter {
public:
    explicit NumericFilter(bool minus = false) : minus_(minus) {}

protected:
    // Only character keys are judged; arrows, Delete and shortcuts always pass. For example,
    // typing "1.5" leaves "1,5": the dot is dropped and a comma inserted in its place, unless the
    // edit is read-only. ASCII digits, Backspace, the comma and, with minus_, "-" pass; anything
    // else is dropped.
    bool keyPressed(QWidget* control, QKeyEvent* k) override
    {
        if (!typesCharacter(k))
            return false;
        const QChar c = k->text().at(0);
        if (c == u'.') {
            QLineEdit* e = qobject_cast<QLineEdit*>(control);
            if (auto* combo = qobject_cast<QComboBox*>(control))
                e = combo->lineEdit();
            if (e && !e->isReadOnly())
                e->insert(QStringLiteral(","));
            return true;
        }
        if (c.isDigit() && c.unicode() < 128)
            return false;
        if (minus_ && c == u'-')
            return false;
        return c != u',' && c != u'\b';
    }

private:
    // Set once at construction, so one shared instance per sign variant serves every edit.
    bool minus_;
};

class SignedNumericFilter : public NumericFilter {
public:
    SignedNumericFilter() : NumericFilter(true) {}
};

class ListOnlyFilter : public EnterKeyAdvanceFilter {
protected:
    // Every character key, Backspace included, is dropped; arrows and shortcuts still reach the
    // combo.
    bool keyPressed(QWidget*, QKeyEvent* k) override { return typesCharacter(k); }
};

class ArrowGuardFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QKeyEvent* k = keyPress(event);
        if (!k)
            return false;
        const int key = k->key();
        if (key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right && key != Qt::Key_Down)
            return false;
        if (k->modifiers() & Qt::AltModifier)
            return false;
        auto* combo = qobject_cast<QComboBox*>(watched);
        // Arrows are dropped only on a combo whose popup is not showing, so an open list can still
        // be walked. With Alt held they pass, which leaves Alt+Down to open the popup.
        return combo && !(combo->view() && combo->view()->isVisible());
    }
};

class TwoLineNoteFilter : public EnterKeyAdvanceFilter {
public:
    explicit TwoLineNoteFilter(int maxLines, QObject* parent) : EnterKeyAdvanceFilter(parent), maxLines_(maxLines) {}

protected:
    // The count is taken before the key is handled, so the key that makes the note pass the limit
    // is still typed; the next key finds too many lines, trims the extra and is dropped.
    bool keyPressed(QWidget* control, QKeyEvent*) override
    {
        auto* note = qobject_cast<QTextEdit*>(control);
        if (!note || visibleLineCount(note) <= maxLines_)
            return false;
        cutAfterLines(note);
        return true;
    }

private:
    // Walks the paragraphs, adding up wrapped lines. With maxLines_ 2, a one-line first paragraph
    // and a three-line second one, seen is 1 on reaching the second; lineInBlock is 1, so the cut
    // falls at the start of that paragraph's second line. If the first paragraph already had 2
    // lines, lineInBlock is 0 and the cut starts one position earlier, removing the paragraph
    // break too.
    void cutAfterLines(QTextEdit* note)
    {
        // Find where line maxLines_ + 1 begins and remove from there (with the break before it).
        int seen = 0;
        QTextDocument* doc = note->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            QTextLayout* layout = b.layout();
            // A paragraph with no layout or no laid-out lines still counts as one line, as in
            // visibleLineCount().
            const int lines = layout ? std::max(1, layout->lineCount()) : 1;
            if (seen + lines > maxLines_) {
                const int lineInBlock = maxLines_ - seen;
                int cutAt = b.position();
                if (lineInBlock > 0 && layout && layout->lineCount() > lineInBlock)
                    cutAt = b.position() + layout->lineAt(lineInBlock).textStart();
                else if (lineInBlock == 0)
                    cutAt = b.position() - 1; // also the paragraph break before this block
                QTextCursor cursor(doc);
                // With maxLines_ 0 the first paragraph gives a cut at position -1, which is
                // clamped to the document's start.
                cursor.setPosition(std::max(0, cutAt));
                cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
                // Leaves the caret after the kept text rather than where the removed text was.
                note->moveCursor(QTextCursor::End);
                return;
            }
            seen += lines;
        }
    }

    int maxLines_;
};

class ButtonEnterFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QKeyEvent* k = keyPress(event);
        // Enter on a push button is always dropped, and clicks the button only when it is enabled.
        auto* b = k && isEnter(k) ? qobject_cast<QPushButton*>(watched) : nullptr;
        if (b) {
            if (b->isEnabled())
                b->click();
            return true;
        }
        return false;
    }
};

class ForbiddenCharFilter : public QObject {
public:
    ForbiddenCharFilter(QWidget* control, QWidget* focusTarget, const QString& message, const QString& forbidden)
        : QObject(control), target_(focusTarget), message_(message), forbidden_(forbidden)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        QKeyEvent* k = keyPress(event);
        // Only typed characters are checked here; other text is refused by ForbiddenCharValidator.
        if (!k || !typesCharacter(k) || !holdsForbidden(k->text()))
            return false;
        // The error is raised inside guard, as the header asks of filters that raise errors. The
        // key is dropped either way.
        guard([this] { fail(target_, message_); });
        return true;
    }

    bool holdsForbidden(const QString& text) const
    {
        for (QChar c : text)
            if (forbidden_.contains(c))
                return true;
        return false;
    }

private:
    // Guarded pointer: it becomes null if the focus target is destroyed before a forbidden key is
    // typed.
    QPointer<QWidget> target_;
    QString message_;
    QString forbidden_;
};

// Refuses any text that holds a forbidden character: what reaches an edit other than by typing.
class ForbiddenCharValidator : public QValidator {
public:
    // The validator is parented to the filter it reads from, so it is destroyed with that filter
    // and filter_ stays valid while it is used.
    ForbiddenCharValidator(const ForbiddenCharFilter* filter, QObject* parent) : QValidator(parent), filter_(filter) {}
    State validate(QString& input, int&) const override
    {
        return filter_->holdsForbidden(input) ? Invalid : Acceptable;
    }

private:
    const ForbiddenCharFilter* filter_;
};

class TypingLimitFilter : public QObject {
public:
    TypingLimitFilter(QLineEdit* edit, int maxChars) : QObject(edit), edit_(edit), max_(maxChars) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        QKeyEvent* k = keyPress(event);
        if (!k || edit_->isReadOnly())
            return false;
        // Room counts the selection as freed, since typing replaces it. With max_ 10, 8 characters
        // and 3 selected, room is 5.
        const int room = max_ - (edit_->text().size() - edit_->selectedText().size());
        if (k->matches(QKeySequence::Paste)) {
            // Only the first line of the clipboard is weighed. If it does not fit, the part that
            // fits is inserted here and the paste key is dropped. If room is 0 or less, nothing is
            // inserted.
            const QString pasted = QGuiApplication::clipboard()->text().split(u'\n').value(0);
            if (pasted.size() > room) {
                if (room > 0)
                    edit_->insert(pasted.left(room));
                return true;
            }
            return false;
        }
        if (!typesCharacter(k) || k->text().at(0) == u'\b')
            return false;
        // Backspace always passes; any other character key is dropped once room is used up.
        return k->text().size() > room;
    }

private:
    QLineEdit* edit_;
    int max_;
};

template <class F>
F* shared()
{
    // Built on first call, with no parent and never deleted, so the same filter outlives every
    // control it is installed on.
    static F* filter = new F;
    return filter;
}

// What a numeric edit holds, pasted text included: digits and commas, and the minus sign where
// the edit takes one. One instance serves every numeric edit of its kind (a regular expression
// per edit would be compiled once for each).
template <bool Minus>
class NumberCharacters : public QValidator {
public:
    State validate(QString& input, int&) const override
    {
        // Only ASCII digits, the comma and, for Minus, "-" are accepted; empty text is Acceptable.
        for (QChar c : input)
            if (!(c >= u'0' && c <= u'9') && c != u',' && !(Minus && c == u'-'))
                return Invalid;
        return Acceptable;
    }
};

} // namespace

QWidget* focusNext(QWidget* from)
{
    if (!from)
        return nullptr;
    // The focus chain is circular, so the walk goes round the window and stops with null on
    // reaching from again. It skips controls of other windows, the window itself, disabled or
    // hidden controls, those without tab focus and those with a focus proxy.
    QWidget* window = from->window();
    QWidget* w = from;
    for (;;) {
        w = w->nextInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (w->window() != window || w == window)
            continue;
        if (!w->isEnabled() || !w->isVisibleTo(window))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
            continue;
        if (w->focusProxy())
            continue;
        w->setFocus(Qt::TabFocusReason);
        return w;
    }
}

void installEnterKeyAdvance(QWidget* control)
{
    control->installEventFilter(shared<EnterKeyAdvanceFilter>());
}

void installNumericKeyFilter(QLineEdit* edit, NumericKeys keys)
{
    const bool minus = keys == NumericKeys::WithMinus;
    // The cast gives both branches of the conditional one type.
    edit->installEventFilter(minus ? static_cast<QObject*>(shared<SignedNumericFilter>()) : shared<NumericFilter>());
    // An edit with an input mask gets no validator, so it keeps its mask's own rules.
    if (edit->inputMask().isEmpty())
        edit->setValidator(minus ? static_cast<QValidator*>(shared<NumberCharacters<true>>())
                                 : shared<NumberCharacters<false>>());
}

void installNumericKeyFilter(QComboBox* combo)
{
    // On a combo the keys reach the combo first, which hands them to its line edit.
    combo->installEventFilter(shared<NumericFilter>());
}

void installListOnlyCombo(QComboBox* combo)
{
    // The combo's own filter drops the typed keys before the combo hands them to its line edit.
    combo->installEventFilter(shared<ListOnlyFilter>());
}

void installComboArrowGuard(QComboBox* combo)
{
    combo->installEventFilter(shared<ArrowGuardFilter>());
}

void installForbiddenCharGuard(QWidget* control, QWidget* focusTarget, const QString& message,
                               const QString& forbidden)
{
    // One filter per control, parented to it, since each has its own message, focus target and
    // forbidden set.
    auto* filter = new ForbiddenCharFilter(control, focusTarget, message, forbidden);
    control->installEventFilter(filter);
    QLineEdit* edit = qobject_cast<QLineEdit*>(control);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        edit = combo->lineEdit();
    // A validator already on the edit, such as a numeric one, is kept, and pasted text is then
    // checked by that validator alone.
    if (edit && !edit->validator())
        edit->setValidator(new ForbiddenCharValidator(filter, filter));
}

void installTypingLimit(QWidget* editOrCombo, int maxChars)
{
    QLineEdit* edit = qobject_cast<QLineEdit*>(editOrCombo);
    if (auto* combo = qobject_cast<QComboBox*>(editOrCombo))
        edit = combo->lineEdit();
    // A combo that is not editable has no line edit, so it gets no limit.
    if (!edit)
        return;
    // On a combo the keys reach the combo first, which hands them to its line edit.
    editOrCombo->installEventFilter(new TypingLimitFilter(edit, maxChars));
}

void installTwoLineNote(QTextEdit* note, int maxLines)
{
    // Parented to the note, which destroys it, since maxLines is kept per note.
    note->installEventFilter(new TwoLineNoteFilter(maxLines, note));
}

void installButtonEnterKey(QPushButton* button)
{
    // Shared like the other stateless filters; its instance clicks whichever button it watches.
    button->installEventFilter(shared<ButtonEnterFilter>());
}

int visibleLineCount(QTextEdit* note)
{
    // Counts wrapped lines, so the result depends on the note's current width and layout.
    int lines = 0;
    QTextDocument* doc = note->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextLayout* layout = b.layout();
        lines += layout ? std::max(1, layout->lineCount()) : 1;
    }
    return lines;
}

} // namespace platform
