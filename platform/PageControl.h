// PageControl: tabbed pages (a QTabWidget) with the events forms hang on their pages:
//
//  - a page's show hook runs whenever the page comes to the front (picked by the user or by
//    the program) and when the form is shown with the page in front;
//  - a page's leave hook runs when the page is left: the keyboard focus passes from a control on
//    it to any other control of the window (another page's, the tab strip, a control outside
//    the pages), or another page comes to the front while the focus was on it. It runs once per
//    leaving, before the next page's show hook. The focus moving to another window (a message
//    box, a modal form, another program) and coming back is no leaving;
//  - the exit hook of the whole control runs when the focus passes from a control inside it to
//    a control of the window outside it and stays there (it runs after the page's leave hook,
//    once the events of the move are done).
//
//     PageControl1 = pageControl(client(), "PageControl1", {0, 70, 778, 449});
//     TabSheet1 = PageControl1->addPage("TabSheet1", "Método da Linha Reta");
//     PageControl1->onShow(TabSheet1, [this] { TabSheet1Show(); });
//     PageControl1->onLeave(TabSheet1, [this] { TabSheet1Exit(); });
//
// Hooks run through guard(). When the control is resized, a scrolling form recomputes its
// scroll range.
#pragma once
#include "platform/Controls.h"
#include "platform/FocusWatch.h"

#include <QPointer>
#include <QTabWidget>

#include <functional>
#include <vector>

namespace platform {

class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent);

    // A new page at the end: a plain widget named name (TabSheetN) under the tab caption.
    QWidget* addPage(const QString& name, const QString& caption);

    void onShow(QWidget* page, std::function<void()> hook);
    void onLeave(QWidget* page, std::function<void()> hook);
    void onExit(std::function<void()> hook);

    // Brings page to the front, as clicking its tab does.
    void setActivePage(QWidget* page);
    QWidget* activePage() const { return currentWidget(); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Hooks {
        std::function<void()> show;
        std::function<void()> leave;
    };
    void focusMoved(QWidget* now);
    void pageChanged(int index);
    // The page holding widget, or -1 (the tab strip, or outside the control).
    int pageOf(const QWidget* widget) const;
    void leave(int page);
    void run(const std::function<void()>& hook);

    std::vector<Hooks> hooks_;
    std::function<void()> exit_;
    int focusPage_ = -1;         // the page the focus is on, -1 when it is on none
    bool focusInside_ = false;   // whether the focus is on a control inside the page control
    // Calls focusMoved; the last member, so that it goes first.
    FocusWatch focusWatch_;
};

// A page control at rect in parent.
PageControl* pageControl(QWidget* parent, const QString& name, QRect rect, const QFont& font = Font::standard());

} // namespace platform
