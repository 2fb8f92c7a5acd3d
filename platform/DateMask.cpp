#include "platform/DateMask.h"

#include "platform/Errors.h"
#include "platform/Guard.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace platform {

const QString IncompleteDateMessage =
    QStringLiteral("Data incompleta!\rDigite os quatro algarismos do ano, ou tecle Esc para desfazer a digitação.");

namespace {

// The blank character of edit's input mask ("00/00/9999;_" has "_").
QChar blankOf(const QLineEdit* edit)
{
    const QString mask = edit->inputMask();
    const qsizetype semicolon = mask.lastIndexOf(u';');
    return semicolon >= 0 && semicolon + 1 < mask.size() ? mask.at(semicolon + 1) : QChar(u' ');
}

// The guard whose refusal is on its way or under way, if any. One at a time in the whole
// program: a refusal moves the focus back to its field, which leaves whatever field the focus
// had gone to; were that one refused too, two incomplete fields would send the focus to and fro
// for ever (each message box running the next refusal inside its own event loop).
QPointer<QObject>& refusal()
{
    static QPointer<QObject> pending;
    return pending;
}

class MaskGuardFilter : public QObject {
public:
    MaskGuardFilter(QLineEdit* date, QString message) : QObject(date), date_(date), message_(std::move(message))
    {
        // The user's typing emits textEdited just before textChanged; the program's writes only
        // textChanged, and what the program writes is never refused.
        QObject::connect(date, &QLineEdit::textEdited, this, [this] { typed_ = userEdit_ = true; });
        QObject::connect(date, &QLineEdit::textChanged, this, [this] {
            if (!userEdit_) {
                typed_ = false;
                entered_ = maskedText(date_);
            }
            userEdit_ = false;
        });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Back from a message box or a menu, or brought back by the guard: the typing goes on.
            if (!refusing_ && !comingBack(reason)) {
                entered_ = maskedText(date_);
                typed_ = false;
            }
            return false;
        }
        case QEvent::FocusOut:
            if (typed_ && !refusal() && !comingBack(static_cast<QFocusEvent*>(event)->reason()) &&
                !date_->hasAcceptableInput()) {
                refusal() = this;
                QTimer::singleShot(0, this, [this] { refuseLeaving(); });
            }
            return false;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && typed_) {
                setMaskedText(date_, entered_);
                typed_ = false;
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    // The focus left for another window, a pop-up or the menu bar and will come back.
    static bool comingBack(Qt::FocusReason reason)
    {
        return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
               reason == Qt::MenuBarFocusReason;
    }

    void refuseLeaving()
    {
        QWidget* window = date_->window();
        if (typed_ && !date_->hasAcceptableInput() && window->isVisible() && date_->isVisibleTo(window) &&
            date_->isEnabled()) {
            refusing_ = true;
            guard([this] { fail(date_, message_); });
            refusing_ = false;
        }
        refusal() = nullptr;
    }

    QPointer<QLineEdit> date_;
    QString message_;
    QString entered_;
    bool typed_ = false;
    bool userEdit_ = false;
    bool refusing_ = false;
};

} // namespace

QString maskedText(const QLineEdit* edit)
{
    QString text = edit->displayText();
    if (!edit->inputMask().isEmpty())
        text.replace(blankOf(edit), u' ');
    return text;
}

void setMaskedText(QLineEdit* edit, const QString& text)
{
    if (edit->inputMask().isEmpty()) {
        edit->setText(text);
        return;
    }
    // Qt places a character in the next place that takes it; the mask's blank keeps a place empty.
    QString placed = text;
    placed.replace(u' ', blankOf(edit));
    edit->setText(placed);
}

bool isMaskedDateText(const QString& text)
{
    if (text.size() != 10)
        return false;
    for (int i = 0; i < 10; ++i) {
        const QChar c = text.at(i);
        if (i == 2 || i == 5) {
            if (c != u'/')
                return false;
        } else if (c != u' ' && !(c >= u'0' && c <= u'9')) {
            return false;
        }
    }
    return true;
}

void installDateMaskGuard(QLineEdit* date)
{
    installMaskGuard(date, IncompleteDateMessage);
}

void installMaskGuard(QLineEdit* edit, const QString& message)
{
    edit->installEventFilter(new MaskGuardFilter(edit, message));
}

} // namespace platform
