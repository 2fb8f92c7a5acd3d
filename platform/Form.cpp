#include "platform/Form.h"

#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/Host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The program's stack of windows: the modal forms on screen, the last on top, above the
// non-modal form that was shown last.
std::vector<Form*>& modalStack()
{
    static std::vector<Form*> stack;
    return stack;
}

QPointer<Form>& baseForm()
{
    static QPointer<Form> base;
    return base;
}

// One application event filter for every form that watches keys or the wheel: it hands each key
// and wheel event to the form it happens in. Every event of the program passes an application
// filter, so there is one, and it looks at the event's type before anything else.
class FormKeyRouter : public QObject {
public:
    static void ensureInstalled()
    {
        static QPointer<FormKeyRouter> router;
        if (!router) {
            router = new FormKeyRouter(qApp);
            qApp->installEventFilter(router);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::Wheel)
            || !watched->isWidgetType())
            return false;
        // The form's own filter decides; it is reached as any QObject's.
        QObject* form = qobject_cast<Form*>(static_cast<QWidget*>(watched)->window());
        return form && form->eventFilter(watched, event);
    }

private:
    using QObject::QObject;
};

// The outer frame of a window on the original's platform: 8 px each side, 30 px caption + 8 px.
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 38;

} // namespace

Form::Form(const QString& formName, QWidget* parent)
    : QDialog(parent), focusWatch_([this](QWidget* now) { focusMoved(now); })
{
    setObjectName(formName);
    setFont(Font::standard());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("FormScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setAutoFillBackground(true);
    scrollArea_->setWidget(client_);
    client_->installEventFilter(this);
    scrollArea_->installEventFilter(this);
    layout_->addWidget(scrollArea_);
    setColor(Colors::face);
    setClientSize(clientSize_.width(), clientSize_.height());
}

void Form::focusMoved(QWidget* now)
{
    // A control that gets the focus in a long form is scrolled into view, as on the original's
    // platform (Enter walking down a table, a failed check focusing a field out of sight).
    // Only where the focus ends up counts: the focus may pass through other controls while a
    // handler runs (a control being disabled hands it on), so this waits for the handler's end.
    if (lineStep_ > 0 && now && client_->isAncestorOf(now))
        QTimer::singleShot(0, this, [this] { scrollFocusIntoView(); });
}

Form::~Form()
{
    auto& stack = modalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

void Form::setClientSize(int width, int height)
{
    clientSize_ = QSize(width, height);
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    scrollArea_->setFixedSize(clientSize_);
    const QSize total(width, height + menuHeight);
    if (sizeable_) {
        setMinimumSize(QSize(0, 0));
        setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        scrollArea_->setMinimumSize(QSize(0, 0));
        scrollArea_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        resize(total);
    } else {
        setFixedSize(total);
    }
    fitClient();
}

void Form::setOuterSize(int width, int height)
{
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    setClientSize(width - FrameWidth, height - FrameHeight - menuHeight);
}

QSize Form::outerSize() const
{
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    return clientSize_ + QSize(FrameWidth, FrameHeight + menuHeight);
}

void Form::setColor(const QColor& color)
{
    setColors(this, color);
    setColors(client_, color);
    setColors(scrollArea_->viewport(), color);
}

void Form::setBorderIcons(BorderIcons icons)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (icons == BorderIcons::SystemMenuMinimize || icons == BorderIcons::Standard)
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons == BorderIcons::Standard)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

void Form::setSizeable(bool on)
{
    sizeable_ = on;
    setClientSize(clientSize_.width(), clientSize_.height());
}

void Form::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = size() + QSize(FrameWidth, FrameHeight);
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

QMenuBar* Form::mainMenu()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(QStringLiteral("MainMenu"));
        menuBar_->setNativeMenuBar(false);
        setColors(menuBar_, Colors::face, Colors::black);
        layout_->setMenuBar(menuBar_);
        setClientSize(clientSize_.width(), clientSize_.height());
    }
    return menuBar_;
}

void Form::setScrollable(int lineStep)
{
    lineStep_ = lineStep;
    scrollArea_->setVerticalScrollBarPolicy(lineStep > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scrollArea_->setHorizontalScrollBarPolicy(lineStep > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (lineStep > 0)
        scrollArea_->verticalScrollBar()->setSingleStep(lineStep);
    fitClient();
}

void Form::fitClient()
{
    if (lineStep_ <= 0) {
        client_->setFixedSize(clientSize_);
        return;
    }
    const QRect children = client_->childrenRect();
    const int barWidth = scrollArea_->verticalScrollBar()->sizeHint().width();
    int height = std::max(clientSize_.height(), children.bottom() + 1);
    int viewportWidth = clientSize_.width() - (height > clientSize_.height() ? barWidth : 0);
    int width = std::max(viewportWidth, children.right() + 1);
    if (width > viewportWidth) {
        // A horizontal bar takes height from the view as well.
        const int barHeight = scrollArea_->horizontalScrollBar()->sizeHint().height();
        height = std::max(clientSize_.height() - barHeight, children.bottom() + 1);
    }
    client_->setFixedSize(width, height);
    clientFitted();
}

void Form::updateScrollRange()
{
    fitClient();
}

void Form::beginControlBatch()
{
    ++batchDepth_;
}

void Form::endControlBatch()
{
    if (--batchDepth_ > 0 || !fitWanted_)
        return;
    fitWanted_ = false;
    fitClient();
}

void Form::scrollFocusIntoView()
{
    QWidget* w = focusWidget();
    if (!w || !client_->isAncestorOf(w))
        return;
    const QRect r(w->mapTo(client_, QPoint(0, 0)), w->size());
    const int top = scrollPosition();
    const int height = scrollArea_->viewport()->height();
    if (r.top() < top)
        setScrollPosition(r.top());
    else if (r.top() + r.height() > top + height)
        setScrollPosition(r.top() + r.height() - height);
}

int Form::scrollPosition() const
{
    return scrollArea_->verticalScrollBar()->value();
}

void Form::setScrollPosition(int position)
{
    fitClient();
    scrollArea_->verticalScrollBar()->setValue(position);
}

void Form::scrollLines(int lines)
{
    setScrollPosition(scrollPosition() + lines * std::max(1, lineStep_));
}

int Form::showModal()
{
    if (isVisible()) {
        // Already on screen: bring it forward, never run a second modal loop on it.
        raise();
        activateWindow();
        return result();
    }
    QPointer<Form> below = topForm();
    QPointer<Form> self = this;
    modalStack().push_back(this);
    const int r = host().showModal(*this);
    auto& stack = modalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), self.data()), stack.end());
    if (below && below->isVisible())
        below->activate();
    return r;
}

void Form::showNonModal()
{
    baseForm() = this;
    if (isVisible()) {
        raise();
        activateWindow();
        activate();
        return;
    }
    show();
    raise();
    activateWindow();
}

Form* Form::topForm()
{
    const auto& stack = modalStack();
    if (!stack.empty())
        return stack.back();
    Form* base = baseForm().data();
    return base && base->isVisible() ? base : nullptr;
}

bool Form::FormKeyDown(int, Qt::KeyboardModifiers)
{
    return false;
}

void Form::activate()
{
    guard([this] { FormActivate(); });
    emit activated();
}

void Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    fitClient();
    guard([this] { FormShow(); });
    emit shown();
    // The form is activated once it is on screen: a message its activation shows then stands
    // over the drawn form, not over the one beneath it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            activate();
    });
}

void Form::closeEvent(QCloseEvent* event)
{
    if (!closing_) {
        closing_ = true;
        guard([this] { FormClose(); });
        closing_ = false;
    }
    // Accepting hides the form, which also ends its modal showing.
    event->accept();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close a form, as on the original's platform; Enter presses no default.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::reject()
{
    close();
}

bool Form::inThisForm(QObject* watched) const
{
    auto* w = qobject_cast<QWidget*>(watched);
    return w && w->window() == this;
}

void Form::updateAppFilter()
{
    keysWanted_ = wheelScroll_ || pageKeyScroll_ || keyPreview_;
    if (keysWanted_)
        FormKeyRouter::ensureInstalled();
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == scrollArea_) {
        // Keys a control ignored do not scroll the form by pages: only PageKeyScroll moves it.
        return type == QEvent::KeyPress;
    }
    if (watched == client_) {
        if (type == QEvent::ChildAdded)
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                w->installEventFilter(this);
        return false;
    }
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide) {
        // A control of the client moved, grew, appeared or vanished: the scroll range follows.
        if (lineStep_ > 0) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->parentWidget() == client_) {
                if (batchDepth_ > 0)
                    fitWanted_ = true;
                else
                    fitClient();
            }
        }
        return false;
    }
    // Keys and the wheel, from the application's filter (FormKeyRouter) and the controls'.
    if (type != QEvent::Wheel && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    if (!keysWanted_ || !inThisForm(watched))
        return false;
    if (type == QEvent::KeyRelease) {
        lastEvent_ = nullptr;
        return false;
    }
    // Act once per key press: it may be delivered to the same control twice, and a key a control
    // ignores travels on to its parents, where it was already seen. A wheel event is consumed by
    // its first receiver in the form, so every one seen is a new notch, even when Qt delivers it
    // at the address of the one before (as the window system's wheel events all are).
    if (type == QEvent::KeyPress) {
        if (event == lastEvent_)
            return false;
        if (focusWidget() && watched != focusWidget())
            return false;
        lastEvent_ = event;
    }
    if (type == QEvent::Wheel) {
        if (!wheelScroll_)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const int delta = wheel->angleDelta().y();
        if (delta != 0) {
            int notches = delta / 120;
            if (notches == 0)
                notches = delta > 0 ? 1 : -1;
            scrollLines(-notches);
        }
        return true;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const bool formHoldsFocus = !focusWidget() || focusWidget() == this;
    if (pageKeyScroll_ && (key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp) &&
        (!pageKeysFormOnly_ || formHoldsFocus))
        setScrollPosition(scrollPosition() + (key->key() == Qt::Key_PageDown ? 10 : -10));
    if (keyPreview_) {
        bool drop = false;
        guard([&] { drop = FormKeyDown(key->key(), key->modifiers()); });
        return drop;
    }
    return false;
}

} // namespace platform
