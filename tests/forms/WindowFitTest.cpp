// What every window shows fits its frames: no letter of a label cut by the label's box or hidden
// under a control laid over it, no control past the visible area of its window or scroll area, no
// table or text box cut where no scroll bar reaches. One test walks every window the program
// opens; the others show what the check sees.
#include "app/Startup.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PageControl.h"
#include "tests/support/FormTest.h"
#include "tests/support/FormWalk.h"
#include "tests/support/WindowFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

using namespace platform;
using namespace testing_support;

namespace {

class WindowFitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CreateStartupForms(); }
    static void TearDownTestSuite() { DestroyStartupForms(); }
};

TEST_F(WindowFitTest, EveryWindowShowsItsLettersAndControlsWhole)
{
    FormWalker walker;
    QStringList faults;
    walker.visit = [&](QWidget& form) { faults << windowFitFaultsOnEveryPage(form); };
    walkEveryWindow(walker);

    EXPECT_GT(walker.walked.size(), 150u);
    EXPECT_EQ(faults.join(u'\n').toStdString(), "") << faults.size() << " faults";
}

// Each kind of fault the check finds, named by form and control, beside look-alikes that are
// whole: a label as tall as its font with an accent above it, a control past its window, a
// heading covered by the band laid over it, a table and a memo cut where no bar reaches.
TEST(WindowFitCheck, ReportsWhatIsCutByFormAndControl)
{
    HostScope scope;
    Form form(QStringLiteral("FormProbe"));
    form.setClientSize(300, 260);
    QWidget* c = form.client();
    const QFont small = Font::arial(10).bold();
    auto* cut = new QLabel(QStringLiteral("Água (kg):"), c); // sized by its font only
    cut->setObjectName(QStringLiteral("LabelCut"));
    cut->setFont(small);
    cut->setGeometry(QRect(QPoint(10, 10), cut->sizeHint()));
    label(c, QStringLiteral("LabelWhole"), {120, 10}, QStringLiteral("Água (kg):"), small);
    edit(c, QStringLiteral("EdPast"), {250, 30, 80, 21});
    edit(c, QStringLiteral("EdHidden"), {250, 60, 80, 21})->hide();
    QLineEdit* title = edit(c, QStringLiteral("EdTitle"), {10, 90, 200, 24}, Font::arial(16).bold());
    title->setText(QStringLiteral("Fator de Superfície"));
    edit(c, QStringLiteral("EdBand"), {10, 107, 200, 25})->setText(QStringLiteral("Paradigma"));
    auto* grid = new QTableWidget(4, 2, c);
    grid->setObjectName(QStringLiteral("StgCut"));
    grid->setGeometry(10, 140, 150, 60);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPlainTextEdit* notes = memo(c, QStringLiteral("MemoCut"), {170, 140, 120, 40});
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notes->setPlainText(QStringLiteral("um\ndois\ntrês\nquatro\ncinco\nseis"));
    form.show();
    drainEvents();

    QStringList kinds;
    for (const QString& fault : windowFitFaults(form))
        kinds << fault.section(QStringLiteral(", "), 0, 0).section(QStringLiteral(" ("), 0, 0);
    EXPECT_EQ(kinds.join(u'\n').toStdString(), "FormProbe/LabelCut: letters cut\n"
                                                "FormProbe/EdPast: reaches past ClientArea\n"
                                                "FormProbe/EdTitle: letters covered by EdBand\n"
                                                "FormProbe/StgCut: cells cut\n"
                                                "FormProbe/MemoCut: text cut");
}

// A scrolling form's controls lie in its client, reached by scrolling; a page of a page control
// is looked at when it is brought to the front, and the page in front stays so.
TEST(WindowFitCheck, ScrolledContentIsWholeAndEveryPageIsLookedAt)
{
    HostScope scope;
    Form form(QStringLiteral("FormProbe"));
    form.setClientSize(300, 200);
    form.setScrollable(8);
    edit(form.client(), QStringLiteral("EdBelow"), {10, 400, 80, 21});
    PageControl* pages = pageControl(form.client(), QStringLiteral("PageControl1"), {0, 0, 280, 150});
    QWidget* first = pages->addPage(QStringLiteral("TabSheet1"), QStringLiteral("Um"));
    QWidget* second = pages->addPage(QStringLiteral("TabSheet2"), QStringLiteral("Dois"));
    edit(first, QStringLiteral("EdInside"), {10, 10, 80, 21});
    edit(second, QStringLiteral("EdPastPage"), {250, 10, 80, 21});
    form.show();
    drainEvents();

    EXPECT_TRUE(windowFitFaults(form).isEmpty()) << windowFitFaults(form).join(u'\n').toStdString();
    const QStringList faults = windowFitFaultsOnEveryPage(form);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].startsWith(QStringLiteral("FormProbe/EdPastPage: reaches past TabSheet2")))
        << faults[0].toStdString();
    EXPECT_EQ(pages->activePage(), first);
}

} // namespace
