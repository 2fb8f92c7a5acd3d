#include "platform/PageControl.h"

#include "platform/Form.h"
#include "platform/Guard.h"

#include <QShowEvent>
#include <QTimer>

namespace platform {

PageControl::PageControl(QWidget* parent)
    : QTabWidget(parent), focusWatch_([this](QWidget* now) { focusMoved(now); })
{
    connect(this, &QTabWidget::currentChanged, this, &PageControl::pageChanged);
}

QWidget* PageControl::addPage(const QString& name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    page->setFont(font());
    hooks_.emplace_back();
    addTab(page, caption);
    return page;
}

void PageControl::onShow(QWidget* page, std::function<void()> hook)
{
    const int i = indexOf(page);
    if (i >= 0)
        hooks_[i].show = std::move(hook);
}

void PageControl::onLeave(QWidget* page, std::function<void()> hook)
{
    const int i = indexOf(page);
    if (i >= 0)
        hooks_[i].leave = std::move(hook);
}

void PageControl::onExit(std::function<void()> hook)
{
    exit_ = std::move(hook);
}

void PageControl::setActivePage(QWidget* page)
{
    setCurrentWidget(page);
}

int PageControl::pageOf(const QWidget* widget) const
{
    for (int i = 0; i < count(); ++i) {
        const QWidget* page = this->widget(i);
        if (page == widget || page->isAncestorOf(widget))
            return i;
    }
    return -1;
}

void PageControl::run(const std::function<void()>& hook)
{
    if (hook)
        guard(hook);
}

void PageControl::leave(int page)
{
    if (page >= 0 && page < static_cast<int>(hooks_.size()))
        run(hooks_[page].leave);
}

void PageControl::focusMoved(QWidget* now)
{
    // Focus in another window (a message box, a modal form) or in no window leaves nothing:
    // when it comes back to the same page, that page was never left.
    if (!now || now->window() != window())
        return;
    const int page = pageOf(now);
    const bool inside = now == this || isAncestorOf(now);
    // The state is brought up to date before any hook runs, so that a hook that moves the focus
    // itself is seen from the new state.
    const int left = focusPage_ >= 0 && page != focusPage_ ? focusPage_ : -1;
    const bool exited = focusInside_ && !inside;
    focusPage_ = page;
    focusInside_ = inside;
    leave(left);
    if (exited) {
        // Switching pages hides the page with the focus before the next one shows, and Qt
        // passes the focus on for that moment, possibly to a control outside: the control is
        // left only if the focus is still outside once the events of the move are done.
        QTimer::singleShot(0, this, [this] {
            QWidget* focus = window()->focusWidget();
            if (!focusInside_ && focus && focus != this && !isAncestorOf(focus))
                run(exit_);
        });
    }
}

void PageControl::pageChanged(int index)
{
    // The focus was on the page that went back: that page is left before the new one shows.
    // (Usually the focus already moved into the new page, which left it.)
    if (focusPage_ >= 0 && focusPage_ != index) {
        const int left = focusPage_;
        QWidget* focus = window()->focusWidget();
        focusPage_ = focus ? pageOf(focus) : -1;
        if (focusPage_ == left)
            focusPage_ = -1;
        leave(left);
    }
    if (isVisible() && index >= 0 && index < static_cast<int>(hooks_.size()))
        run(hooks_[index].show);
}

void PageControl::showEvent(QShowEvent* event)
{
    QTabWidget::showEvent(event);
    if (event->spontaneous())
        return;
    const int index = currentIndex();
    if (index >= 0 && index < static_cast<int>(hooks_.size()))
        run(hooks_[index].show);
}

void PageControl::resizeEvent(QResizeEvent* event)
{
    QTabWidget::resizeEvent(event);
    if (auto* form = qobject_cast<Form*>(window()); form && form->isScrollable())
        form->updateScrollRange();
}

PageControl* pageControl(QWidget* parent, const QString& name, QRect rect, const QFont& font)
{
    auto* p = new PageControl(parent);
    p->setObjectName(name);
    p->setFont(font);
    p->setGeometry(rect);
    p->show();
    return p;
}

} // namespace platform
