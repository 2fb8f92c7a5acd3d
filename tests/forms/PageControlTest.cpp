// PageControl: show hooks, and the leave rule of its pages and of the control as a whole.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PageControl.h"
#include "tests/support/FormTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <functional>

using namespace platform;
using namespace testing_support;

namespace {

// Three pages with one edit each, a second edit on page 1 and an edit below the control; every
// page logs its show and leave hooks and the control logs its exit, so each test reads the order
// of hooks from log.
class PagesForm : public Form {
public:
    PagesForm() : Form(QStringLiteral("FormPages"))
    {
        setClientSize(400, 300);
        // The control takes the top 200 of the 300 pixels, so EdFora at y 220 lies outside every
        // page.
        Pages = pageControl(client(), QStringLiteral("PageControl1"), {0, 0, 400, 200});
        for (int i = 0; i < 3; ++i) {
            QWidget* page = Pages->addPage(QStringLiteral("TabSheet%1").arg(i + 1), QStringLiteral("Página %1").arg(i + 1));
            edits[i] = edit(page, QStringLiteral("Ed%1").arg(i + 1), {10, 10, 80, 21});
            // i is captured by value, so each hook logs its own page number.
            Pages->onShow(page, [this, i] { log << QStringLiteral("show%1").arg(i + 1); });
            Pages->onLeave(page, [this, i] { log << QStringLiteral("leave%1").arg(i + 1); });
        }
        second = edit(Pages->widget(0), QStringLiteral("Ed1b"), {10, 40, 80, 21});
        // Logged when focus leaves the control as a whole, not merely one page for another.
        Pages->onExit([this] { log << QStringLiteral("exit"); });
        outside = edit(client(), QStringLiteral("EdFora"), {10, 220, 80, 21});
    }
    PageControl* Pages;
    QLineEdit* edits[3];
    QLineEdit* second;
    QLineEdit* outside;
    QStringList log;
};

class PageControlTest : public FormTest {};

TEST_F(PageControlTest, TheFirstShowingShowsThePageInFront)
{
    PagesForm form;
    form.show();
    QApplication::setActiveWindow(&form);
    // The first showing runs the front page's show hook once and no leave hook.
    EXPECT_EQ(form.log, QStringList{QStringLiteral("show1")});
}

TEST_F(PageControlTest, APageIsLeftOnceWhenTheFocusOrTheFrontPageMovesAwayFromIt)
{
    const struct {
        const char* what;
        std::function<void(PagesForm&)> action;
        QStringList expected;
    } cases[] = {
        {"tab click",
         [](PagesForm& f) {
             QTabBar* bar = f.Pages->tabBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
         },
         {"leave1", "show2"}},
        {"control outside the pages", [](PagesForm& f) { f.outside->setFocus(Qt::TabFocusReason); },
         {"leave1", "exit"}},
        {"program switch", [](PagesForm& f) { f.Pages->setActivePage(f.Pages->widget(2)); },
         {"leave1", "show3"}},
        {"tab strip", [](PagesForm& f) { f.Pages->tabBar()->setFocus(Qt::BacktabFocusReason); },
         {"leave1"}},
        {"another control of the same page", [](PagesForm& f) { f.second->setFocus(Qt::TabFocusReason); },
         {}},
        {"another window and back",
         [](PagesForm& f) {
             QWidget box;
             QLineEdit* e = edit(&box, QStringLiteral("EdCaixa"), {10, 10, 80, 21});
             box.show();
             QApplication::setActiveWindow(&box);
             e->setFocus();
             box.close();
             QApplication::setActiveWindow(&f);
             f.edits[0]->setFocus(Qt::ActiveWindowFocusReason);
         },
         {}},
        {"then another page after the window",
         [](PagesForm& f) {
             QWidget box;
             box.show();
             QApplication::setActiveWindow(&box);
             box.close();
             QApplication::setActiveWindow(&f);
             f.edits[0]->setFocus(Qt::ActiveWindowFocusReason);
             f.Pages->setActivePage(f.Pages->widget(1));
         },
         {"leave1", "show2"}},
    };
    for (const auto& c : cases) {
        PagesForm form;
        form.show();
        QApplication::setActiveWindow(&form);
        // Focus starts in page 1's first edit, pending events are drained and the log is cleared,
        // so only the hooks of each case's action are compared.
        form.edits[0]->setFocus(Qt::TabFocusReason);
        drainEvents();
        form.log.clear();
        // the focus starts on the first page
        c.action(form);
        drainEvents();
        EXPECT_EQ(form.log, c.expected) << c.what;
    }
}

TEST_F(PageControlTest, SwitchingPagesWithTheFocusOutsideLeavesNothing)
{
    PagesForm form;
    form.show();
    QApplication::setActiveWindow(&form);
    // Page 1 never held the focus, so switching pages runs show hooks only.
    form.outside->setFocus(Qt::TabFocusReason);
    form.log.clear();
    form.Pages->setActivePage(form.Pages->widget(1));
    form.Pages->setActivePage(form.Pages->widget(0));
    EXPECT_EQ(form.log, (QStringList{QStringLiteral("show2"), QStringLiteral("show1")}));
}

TEST_F(PageControlTest, ResizingUpdatesTheScrollRangeOfAScrollingForm)
{
    PagesForm form;
    form.setScrollable(8);
    form.show();
    form.Pages->resize(400, 900);
    // Growing the control past the client area makes the scrolling client grow to at least 900
    // pixels with it.
    EXPECT_GE(form.client()->height(), 900);
}

} // namespace
