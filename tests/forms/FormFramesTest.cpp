// The frames the method forms, their result pages and their support calculators are built on:
// what a descriptor gives (tool bar, menu, heading, identification block, window) with its
// names, places and handlers. The five method families, the pages and the calculators are
// walked through their own suites.
#include "common/MethodForm.h"
#include "common/PageFrame.h"
#include "platform/Controls.h"
#include "tests/support/FormTest.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

using namespace platform;
using namespace testing_support;

namespace {

StoredWork::FileKind sampleKind()
{
    return {QStringLiteral("TST"), QStringLiteral("Teste"), std::vector(3, StoredWork::Field::text()), {}, {}};
}

// A method form of three identification fields (the last one after the middle, an edit of its
// own) and every tool, menu entry and heading line the frame knows.
MethodFrame sampleFrame(int* calendars, int* guides, int* opened)
{
    MethodFrame f;
    f.formName = QStringLiteral("FormAmostra");
    f.caption = QStringLiteral("Quintor 6.0 - Amostra");
    f.clockTitle = QStringLiteral("Quintor 6.0 - Amostra - ");
    f.outerSize = {600, 500};
    f.font = Font::arial(12);
    f.menu = {{QStringLiteral("Anexo1"), QStringLiteral("Anexo"), [opened] { ++*opened; }, {}},
              {QStringLiteral("Vazio1"), QStringLiteral("Vazio"), {}, {}},
              {QStringLiteral("Fichas1"), QStringLiteral("Fichas"), {},
               {{QStringLiteral("Lote1"), QStringLiteral("Lote"), [opened] { *opened += 10; }, {}}}}};
    f.toolBarWidth = 560;
    f.tools = {{MethodTool::Novo, QStringLiteral("ToolButton4")},       {MethodTool::Sair, QStringLiteral("TBSair")},
               {MethodTool::Abrir, QStringLiteral("TbAbrir")},          {MethodTool::Gravar, QStringLiteral("TbSalvar")},
               {MethodTool::Imprimir, QStringLiteral("TbImprimir")},    {MethodTool::Calculadora, QStringLiteral("Calc")},
               {MethodTool::Calendario, QStringLiteral("TbCalendario")}, {MethodTool::ComoUtilizar, QStringLiteral("Guia")}};
    f.calendar = [calendars] { ++*calendars; };
    f.howToUse = [guides] { ++*guides; };
    f.heading.rect = {2, 32, 540, 60};
    f.heading.lines = {{QStringLiteral("Label8"), QStringLiteral("MÉTODO DE AMOSTRA"), Font::arial(19).bold(), {-1, -1}},
                       {QStringLiteral("Label9"), QStringLiteral("urbano"), Font::arial(12), {10, 40}}};
    f.identification.rect = {2, 100, 540, 80};
    f.identification.font = Font::arial(12);
    f.identification.headingFont = Font::arial(12).bold();
    f.identification.titleName = QStringLiteral("Label47");
    f.identification.title = QStringLiteral("1) IDENTIFICAÇÃO:");
    f.identification.titlePos = {8, 8};
    IdentificationField id = Identification::field("Ed1", IdentificationField::Kind::Edit, "Identificação:",
                                                   {150, 8, 200, 21}, 21, "Digite a identificação",
                                                   HeaderSlot::Identification);
    IdentificationField date = Identification::field("MaskEdit1", IdentificationField::Kind::MaskEdit, "Data:",
                                                     {420, 8, 80, 21}, 10, "Digite a data", HeaderSlot::Date);
    date.mask = QStringLiteral("!99/99/0000;1;_");
    IdentificationField city = Identification::field("Ed7", IdentificationField::Kind::Edit, "Cidade:",
                                                     {150, 40, 200, 21}, 29, "Digite a cidade", HeaderSlot::City);
    city.last = true;
    f.identification.fields = {id, date, city};
    return f;
}

class SampleMethodForm : public MethodForm {
public:
    explicit SampleMethodForm(MethodFrame frame) : MethodForm(std::move(frame))
    {
        buildToolBar();
        buildHeading();
        firstFields = buildIdentification();
        middle = edit(client(), QStringLiteral("EdMeio"), {10, 200, 100, 21});
        lastFields = buildIdentification(true);
        bindStoredWork({[] { return sampleKind(); },
                        [this] {
                            StoredWork::Record r;
                            r.fields << firstFields[0]->property("text").toString() << middle->text()
                                     << lastFields[0]->property("text").toString();
                            return r;
                        },
                        [](const StoredWork::Record&) {}, [this] { middle->clear(); }, {}});
    }
    void FormActivate() override { slideHeadingIn(); }
    void FormClose() override { stored_->closing(); }
    void TbImprimirClick() override { ++printed; }
    QFrame* heading() const { return headingPanel(); }
    QFrame* identification() const { return identificationPanel(); }

    std::vector<QWidget*> firstFields;
    std::vector<QWidget*> lastFields;
    QLineEdit* middle;
    int printed = 0;
};

using FormFramesTest = FormTest;

// The frame builds the tool bar itself, so the test only shows the form and drains events before
// reading the bar and its buttons.
TEST_F(FormFramesTest, AMethodFrameGivesTheToolBarWithItsNamesHintsAndHandlers)
{
    int calendars = 0, guides = 0, opened = 0;
    // The three counters are passed by address into the frame's handlers, so they must outlive the
    // form, which they do as locals of the same scope.
    SampleMethodForm form(sampleFrame(&calendars, &guides, &opened));
    form.show();
    drainEvents();

    ASSERT_NE(form.ToolBar1, nullptr);
    // The bar takes the 560 given as toolBarWidth in the frame, placed at the top left of the
    // form.
    EXPECT_EQ(form.ToolBar1->geometry(), QRect(0, 0, 560, 29));
    const struct {
        // Pointer to a MethodForm member, so each row names the exact button field the frame must
        // have set, not just some child with that name.
        QToolButton* MethodForm::*member;
        const char* name;
        const char* hint;
    } tools[] = {{&MethodForm::TbNovo, "ToolButton4", "Novo"},          {&MethodForm::TbSair, "TBSair", "Sair"},
                 {&MethodForm::TbAbrir, "TbAbrir", "Abrir"},            {&MethodForm::TbSalvar, "TbSalvar", "Gravar"},
                 {&MethodForm::TbImprimir, "TbImprimir", "Imprimir"},   {&MethodForm::TbCalculadora, "Calc", "Calculadora"},
                 {&MethodForm::TbCalendario, "TbCalendario", "Calendário"}, {&MethodForm::TbComoUtilizar, "Guia", "Como Utilizar"}};
    // In order on the bar, a separator between each two.
    const QList<QAction*> actions = form.ToolBar1->actions();
    // Eight tools with a separator between each pair give 2 × 8 − 1 = 15 actions: tool buttons sit
    // at even indexes and separators at the odd ones between them.
    ASSERT_EQ(actions.size(), 2 * static_cast<qsizetype>(std::size(tools)) - 1);
    for (std::size_t i = 0; i < std::size(tools); ++i) {
        SCOPED_TRACE(tools[i].name);
        QToolButton* b = form.*tools[i].member;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->objectName(), QString::fromLatin1(tools[i].name));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(tools[i].hint));
        // The button at index i must be the widget of action 2 × i, which proves the bar keeps the
        // order the frame lists the tools in.
        EXPECT_EQ(form.ToolBar1->widgetForAction(actions[2 * i]), b);
        if (i > 0)
            EXPECT_TRUE(actions[2 * i - 1]->isSeparator());
    }

    // "Gravar" follows unsaved work; the other buttons do what their role does.
    EXPECT_FALSE(form.TbSalvar->isEnabled());
    // Typing into EdMeio is enough to mark the work modified and enable Gravar, which starts
    // disabled before any change.
    type(&form, QStringLiteral("EdMeio"), QStringLiteral("x"));
    EXPECT_TRUE(form.TbSalvar->isEnabled());
    EXPECT_TRUE(form.isModified());
    click(&form, QStringLiteral("TbImprimir"));
    click(&form, QStringLiteral("TbCalendario"));
    click(&form, QStringLiteral("Guia"));
    // The calculator tool tries to start a program; the host is told which one may start and
    // records every attempt in programsTried.
    host.setStartablePrograms({QStringLiteral("galculator")});
    click(&form, QStringLiteral("Calc"));
    // Imprimir reaches the form's overridden TbImprimirClick, while Calendário and Como Utilizar
    // reach the handlers given in the frame.
    EXPECT_EQ(form.printed, 1);
    EXPECT_EQ(calendars, 1);
    EXPECT_EQ(guides, 1);
    EXPECT_TRUE(host.programsTried.contains(QStringLiteral("galculator")));
    // "Novo" asks about the unsaved work; "Não" gives the fresh form.
    host.answerNext(false);
    click(&form, QStringLiteral("ToolButton4"));
    EXPECT_TRUE(form.middle->text().isEmpty());
    EXPECT_FALSE(form.isModified());
    // Sair hides the form rather than leaving it open.
    click(&form, QStringLiteral("TBSair"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

// The form is checked before it is shown, so the heading can still be seen hidden until the first
// activation.
TEST_F(FormFramesTest, AMethodFrameGivesTheWindowMenuHeadingAndIdentificationBlock)
{
    int calendars = 0, guides = 0, opened = 0;
    SampleMethodForm form(sampleFrame(&calendars, &guides, &opened));
    EXPECT_EQ(form.objectName(), QStringLiteral("FormAmostra"));
    EXPECT_EQ(form.caption(), QStringLiteral("Quintor 6.0 - Amostra"));
    EXPECT_EQ(form.font(), QFont(Font::arial(12)));
    EXPECT_TRUE(form.isScrollable());

    // The menu: items by name, a menu's items after it; an item with nothing to open is not offered.
    QStringList names;
    for (QAction* a : form.MenuItems)
        names << a->objectName();
    // Only leaf items are in MenuItems, in menu order: the Fichas1 submenu itself is absent while
    // its Lote1 follows, and Vazio1 is listed though it has nothing to open.
    EXPECT_EQ(names, (QStringList{"Anexo1", "Vazio1", "Lote1"}));
    EXPECT_FALSE(form.menuAction(QStringLiteral("Vazio1"))->isEnabled());
    ASSERT_NE(form.findChild<QMenu*>(QStringLiteral("Fichas1")), nullptr);
    form.menuAction(QStringLiteral("Anexo1"))->trigger();
    form.menuAction(QStringLiteral("Lote1"))->trigger();
    // 1 from Anexo1 plus 10 from Lote1 gives 11, so each handler ran exactly once.
    EXPECT_EQ(opened, 11);

    // The heading: hidden until the first activation, its lines placed or centred.
    QFrame* heading = form.heading();
    EXPECT_EQ(heading->objectName(), QStringLiteral("Panel1"));
    EXPECT_EQ(heading->geometry(), QRect(2, 32, 540, 60));
    auto* title = heading->findChild<platform::Label*>(QStringLiteral("Label8"));
    auto* second = heading->findChild<platform::Label*>(QStringLiteral("Label9"));
    ASSERT_TRUE(title && second);
    // Label8 was given the place {-1, -1}, so it is centred in the 540 × 60 heading from its own
    // text size; a text 300 × 20 would land at (120, 20).
    EXPECT_EQ(title->placed(),
              QPoint((540 - title->textSize().width()) / 2, (60 - title->textSize().height()) / 2));
    EXPECT_EQ(second->placed(), QPoint(10, 40));
    EXPECT_TRUE(heading->isHidden());
    form.show();
    drainEvents();
    EXPECT_FALSE(heading->isHidden());

    // The identification block: its panel, its heading label, its fields; the field marked
    // last comes after the form's middle in the tab order.
    EXPECT_EQ(form.identification()->objectName(), QStringLiteral("Panel2"));
    EXPECT_NE(form.identification()->findChild<QLabel*>(QStringLiteral("Label47")), nullptr);
    // Identificação and Data come from the first pass, Cidade, the field marked last, from the
    // second.
    ASSERT_EQ(form.firstFields.size(), 2u);
    ASSERT_EQ(form.lastFields.size(), 1u);
    EXPECT_EQ(form.identificationControl(QStringLiteral("Ed7")), form.lastFields[0]);
    EXPECT_EQ(form.identificationControl(QStringLiteral("MaskEdit1"))->toolTip(), QStringLiteral("Digite a data"));
    // Walks the focus chain from a widget to the next one that takes Tab focus; the do-while
    // always moves at least one step, so the starting widget itself is skipped.
    const auto nextTabStop = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(nextTabStop(form.firstFields[1]), form.middle);
    // EdMeio was created between the two passes, so Tab goes from Data to EdMeio and then on to
    // Cidade.
    EXPECT_EQ(nextTabStop(form.middle), form.lastFields[0]);
}

// A page of the frame: its tools do what their kind does; its menu bar is held in the outer
// size, or put on once the size is set (pushing the client down).
class SamplePage : public PageFrame {
public:
    // A page with the fixed object name FormPagina; only printReport is overridden, to count how
    // often the print tool reaches it.
    explicit SamplePage(const PageFrameLayout& layout) : PageFrame(QStringLiteral("FormPagina"), layout) {}
    void printReport() override { ++printed; }
    int printed = 0;
};

TEST_F(FormFramesTest, APageFrameGivesItsToolsAndMenuAndHoldsItsSize)
{
    PageFrameLayout layout;
    layout.caption = QStringLiteral("Quintor 6.0 - Página");
    layout.outerSize = {500, 400};
    layout.scrollStep = 16;
    layout.menu = {{QStringLiteral("MenuRotina"), QStringLiteral("Funções de Apoio"), {}}};
    layout.tools = {{QStringLiteral("ToolButton6"), PageTool::Print}, {QStringLiteral("ToolButton8"), PageTool::Calculator}};
    SamplePage page(layout);
    // The second page shares every setting but puts its menu bar on after its size is set, which
    // pushes the client down; both must still end with the same size and scroll-area place.
    layout.menuAfterSize = true;
    SamplePage grown(layout); // the same, its bar put on once its size is set

    EXPECT_EQ(page.caption(), QStringLiteral("Quintor 6.0 - Página"));
    EXPECT_TRUE(page.isScrollable());
    ASSERT_EQ(page.MenuItems.size(), 1u);
    EXPECT_EQ(page.MenuItems[0]->objectName(), QStringLiteral("MenuRotina"));
    // Although its handler is empty, a page's menu item stays enabled, unlike a method form's item
    // with nothing to open.
    EXPECT_TRUE(page.MenuItems[0]->isEnabled()); // the page wires it itself
    page.show();
    grown.show();
    drainEvents();
    const int bar = page.mainMenu()->height();
    // The window size is the outer size less fixed amounts, 484 × 362 here, and the scroll area
    // fills all of it below the menu bar.
    EXPECT_EQ(page.size(), QSize(500 - 16, 400 - 38));
    EXPECT_EQ(page.scrollArea()->geometry(), QRect(0, bar, 500 - 16, 400 - 38 - bar));
    EXPECT_EQ(grown.size(), QSize(500 - 16, 400 - 38));
    EXPECT_EQ(grown.scrollArea()->geometry(), QRect(0, bar, 500 - 16, 400 - 38 - bar));
    // The tool bar spans the client width less the extent of a vertical scroll bar in the current
    // style.
    EXPECT_EQ(page.ToolBar1->width(), 500 - 16 - page.style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    EXPECT_EQ(page.tool(QStringLiteral("ToolButton6"))->toolTip(), QStringLiteral("Imprimir"));
    EXPECT_EQ(page.tool(QStringLiteral("ToolButton8"))->toolTip(), QStringLiteral("Calculadora"));
    // An unknown tool name gives null rather than a button.
    EXPECT_EQ(page.tool(QStringLiteral("Nenhum")), nullptr);
    page.tool(QStringLiteral("ToolButton6"))->click();
    EXPECT_EQ(page.printed, 1);
    // As on the method form, the calculator tool tries the one program the host allows and the
    // attempt is recorded.
    host.setStartablePrograms({QStringLiteral("xcalc")});
    page.tool(QStringLiteral("ToolButton8"))->click();
    EXPECT_TRUE(host.programsTried.contains(QStringLiteral("xcalc")));
}

} // namespace
