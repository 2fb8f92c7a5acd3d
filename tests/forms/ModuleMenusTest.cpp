// The module menus and the support menu, opened from the main window as the program creates them.
#include "app/ModuleMenu.h"
#include "app/UnitPrincipal.h"
#include "app/UnitPrincipalBF.h"
#include "app/UnitPrincipalBFR.h"
#include "app/UnitPrincipalCP.h"
#include "app/UnitPrincipalCPR.h"
#include "app/UnitPrincipalIV.h"
#include "app/UnitPrincipalRD.h"
#include "app/UnitPrincipalSP.h"
#include "common/UPut.h"
#include "common/UVersao.h"
#include "platform/CaptionClock.h"
#include "platform/Controls.h"
#include "tests/support/FormTest.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using namespace testing_support;

namespace {

// Fixture for the main-window menu tests. It builds on WithStartupForms, and FormPrincipal is on
// screen before each test clicks its buttons or calls its click slots. FormPrincipalCP,
// FormPrincipalSP and the other menu variables are used as already created.
class ModuleMenusTest : public WithStartupForms {
protected:
    void SetUp() override
    {
        FormPrincipal->showNonModal();
        // Draining after showing means the window's activation has been handled before the first
        // click or focus check of a test.
        drainEvents(); // its activation, once on screen
    }
    void TearDown() override
    {
        // The main window is hidden before the base FormTest cleanup runs, so the next test's
        // SetUp shows it again from hidden.
        FormPrincipal->hide();
        FormTest::TearDown();
    }
};

// The heading of a module menu: Label2 on every member.
QString headingOf(QWidget& menu)
{
    // Every heading check goes through this one helper. A menu whose heading lives elsewhere would
    // fail here rather than in each row.
    return textOf(&menu, QStringLiteral("Label2"));
}

// Each row clicks its side control first, RD1 or RD2, and then the module button. The handler
// checks the menu's object name, its Label2 heading and its focus, then leaves through the exit
// button. FormPrincipalIV and FormPrincipalSP serve both sides. The two involutive headings keep
// their leading space, and BFR's exit is BBtnSairR.
TEST_F(ModuleMenusTest, EveryModuleButtonOpensItsMenuAndSairReturns)
{
    const struct {
        const char* side;
        const char* button;
        const char* menu;
        const char* heading;
        const char* focus; // nullptr: the support menu, whose focus is kept between showings
        const char* exit;
    } rows[] = {
        {"RD1", "BBtnComparativo", "FormPrincipalCP", "Módulo Comparativo - Urbano", "BBtnComp", "BBtnSair"},
        {"RD1", "BBtnBenfeitorias", "FormPrincipalBF", "Módulo Benfeitorias - Urbano", "BBtnCusto", "BBtnSair"},
        {"RD1", "BBtnInvolutivo", "FormPrincipalIV", " Módulo Involutivo - Urbano", "BBtnInvCom", "BBtnSair"},
        {"RD1", "BbtnRenda", "FormPrincipalRD", "Módulo Renda - Urbano", "BBtnLocativo", "BBtnSair"},
        {"RD1", "BBtnSuporte", "FormPrincipalSP", "Módulo Suporte", nullptr, "BBtnSair"},
        {"RD2", "BbtnCpRural", "FormPrincipalCPR", "Módulo Comparativo - Rural", "BBtnComp", "BBtnSair"},
        {"RD2", "BbtnBenfRural", "FormPrincipalBFR", "Módulo Benfeitoria / Edificação - Rural", "BBtnBenfR",
         "BBtnSairR"},
        {"RD2", "BBtnInvolutivoRural", "FormPrincipalIV", " Módulo Involutivo - Rural", "BBtnInvCom", "BBtnSair"},
        {"RD2", "BbtnSupRural", "FormPrincipalSP", "Módulo Suporte", nullptr, "BBtnSair"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        click(FormPrincipal, QString::fromLatin1(row.side));
        bool shown = false;
        // The handler is registered before the click below. It runs while the menu is shown, so
        // the exit click must hide the menu before the handler returns.
        host.onModal<platform::Form>([&](platform::Form& menu) {
            shown = true;
            EXPECT_EQ(menu.objectName(), QString::fromLatin1(row.menu));
            EXPECT_EQ(headingOf(menu), QString::fromUtf8(row.heading));
            // Rows with a null focus name skip this check. The support menu's carried-over focus
            // is covered by SupportMenuTest.
            if (row.focus)
                EXPECT_EQ(focusName(&menu), QString::fromLatin1(row.focus));
            click(&menu, QString::fromLatin1(row.exit));
            EXPECT_FALSE(menu.isVisible());
        });
        click(FormPrincipal, QString::fromLatin1(row.button));
        EXPECT_TRUE(shown);
        EXPECT_TRUE(FormPrincipal->isVisible());
        EXPECT_EQ(host.quitRequests, 0) << "a menu's Sair must not end the program";
    }
    // One modal showing per row: nine rows leave nine names in host.modalForms, with a repeated
    // name for each form that serves both sides.
    EXPECT_EQ(host.modalForms.size(), qsizetype(std::size(rows)));
}

// The MenuSair item must close the form from inside its own modal showing, like the Sair button.
// This is checked on the rent and support menus.
TEST_F(ModuleMenusTest, MenuItemSairClosesTheMenuToo)
{
    host.onModal<TFormPrincipalRD>([&](TFormPrincipalRD& menu) {
        menu.MenuSair->trigger();
        EXPECT_FALSE(menu.isVisible());
    });
    // The click slot is called directly, so no side control needs clicking first.
    FormPrincipal->BbtnRendaClick();
    host.onModal<TFormPrincipalSP>([&](TFormPrincipalSP& menu) {
        menu.MenuSair->trigger();
        EXPECT_FALSE(menu.isVisible());
    });
    FormPrincipal->BBtnSuporteClick();
}

// On the first showing the focus is moved to BBtnEdif. On the second showing it must be back on
// BBtnCusto, the first method button.
TEST_F(ModuleMenusTest, TheFocusGoesBackToTheFirstMethodAtEveryShowing)
{
    host.onModal<TFormPrincipalBF>([&](TFormPrincipalBF& menu) {
        find<QPushButton>(&menu, QStringLiteral("BBtnEdif"))->setFocus();
        EXPECT_EQ(focusName(&menu), QStringLiteral("BBtnEdif"));
        menu.MenuSair->trigger();
    });
    FormPrincipal->BBtnBenfeitoriasClick();
    host.onModal<TFormPrincipalBF>(
        [&](TFormPrincipalBF& menu) { EXPECT_EQ(focusName(&menu), QStringLiteral("BBtnCusto")); });
    FormPrincipal->BBtnBenfeitoriasClick();
}

// A click that reopens CP while CP is on screen, and a showModal of SP on itself, must each add no
// entry. host.modalForms therefore ends with exactly one name per form.
TEST_F(ModuleMenusTest, AMenuAlreadyOnScreenIsNotShownASecondTime)
{
    host.onModal<TFormPrincipalCP>([&](TFormPrincipalCP&) {
        FormPrincipal->BBtnComparativoClick();
        EXPECT_TRUE(FormPrincipalCP->isVisible());
    });
    FormPrincipal->BBtnComparativoClick();
    // The support menu is shown from many forms; one already open is only brought forward.
    host.onModal<TFormPrincipalSP>([&](TFormPrincipalSP&) { FormPrincipalSP->showModal(); });
    FormPrincipal->BBtnSuporteClick();
    EXPECT_EQ(host.modalForms, (QStringList{QStringLiteral("FormPrincipalCP"), QStringLiteral("FormPrincipalSP")}));
}

TEST_F(ModuleMenusTest, EveryMenuKeepsItsCaptionClockTicking)
{
    // The seven menus share the ModuleMenuFrame base. This gives each one a Timer1 and a Clock.
    ModuleMenuFrame* menus[] = {FormPrincipalCP, FormPrincipalCPR, FormPrincipalBF, FormPrincipalBFR,
                                FormPrincipalIV, FormPrincipalRD,  FormPrincipalSP};
    for (ModuleMenuFrame* menu : menus) {
        SCOPED_TRACE(menu->objectName().toStdString());
        // ASSERT ends the whole test at the first visible menu, so the later menus are not
        // checked.
        ASSERT_FALSE(menu->isVisible()); // it ticks while hidden
        EXPECT_EQ(menu->Timer1->interval(), 1000);
        // Ticking by hand sets the title without waiting the 1000 ms of Timer1. Each of the seven
        // menus must then give the same caption text.
        menu->Clock->tick();
        EXPECT_EQ(menu->windowTitle(), QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - "
                                                      "segunda-feira,  14 de dezembro de 2026 - 09:05:03"));
    }
}

TEST_F(ModuleMenusTest, TheRuralImprovementsMenuHasNoTotalValueItem)
{
    QMenu* methods = FormPrincipalBFR->Metodos;
    QStringList items;
    for (QAction* a : methods->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Custo de Benfeitorias"), QStringLiteral("Custo de Edificações")}));
    // The involutive items sit in their own sub-menu.
    QStringList involutive;
    // The involutive items are reached as the sub-menu of the first action in Metodos. The '&' in
    // each item's text marks its mnemonic letter.
    for (QAction* a : FormPrincipalIV->Metodos->actions().front()->menu()->actions())
        involutive << a->text();
    EXPECT_EQ(involutive, (QStringList{QStringLiteral("Co&mpleto"), QStringLiteral("Sim&plificado")}));
}

TEST_F(ModuleMenusTest, VersionAndRequirementsDialogsOpenFromTheMainWindowAndClose)
{
    // While the version dialog is shown, the global FormVersao must point at it. After the OK
    // click the global is null, and FormPut below follows the same rule.
    host.onModal<TFormVersao>([&](TFormVersao& f) {
        EXPECT_EQ(FormVersao, &f);
        click(&f, QStringLiteral("BBtnOk"));
        EXPECT_FALSE(f.isVisible());
    });
    FormPrincipal->MenuVersao->trigger();
    EXPECT_EQ(FormVersao, nullptr) << "freed when it closes";
    host.onModal<TFormPut>([&](TFormPut& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Quintor 6.0 - Parâmetros Mínimos para Utilização"));
        // Requirements are checked by count only: exactly five lines.
        EXPECT_EQ(f.lines.size(), 5u);
        click(&f, QStringLiteral("BBtnOk"));
    });
    FormPrincipal->ParmetrosdeUtilizao1->trigger();
    EXPECT_EQ(FormPut, nullptr);
}

// The support menu's focus memory, on an instance of its own so that the first showing is a first.
using SupportMenuTest = FormTest;

// Four showings of one local instance. Each showing expects the focus where the previous one left
// it, starting at BtnAnexoFoto. The last row leaves the focus on BBtnSair, where it already is.
TEST_F(SupportMenuTest, FocusStartsOnThePhotoAnnexThenStaysWhereTheMenuWasLeft)
{
    TFormPrincipalSP menu;
    const struct {
        const char* expected; // focus when shown
        const char* leaveOn;  // focus when closed
    } showings[] = {
        {"BtnAnexoFoto", "BbtnTraco"},
        {"BbtnTraco", "BBtnDepre"},
        {"BBtnDepre", "BBtnSair"},
        {"BBtnSair", "BBtnSair"},
    };
    for (const auto& s : showings) {
        SCOPED_TRACE(s.expected);
        host.onModal<TFormPrincipalSP>([&](TFormPrincipalSP& f) {
            EXPECT_EQ(focusName(&f), QString::fromLatin1(s.expected));
            find<QPushButton>(&f, QString::fromLatin1(s.leaveOn))->setFocus();
            f.MenuSair->trigger();
        });
        menu.showModal();
    }
}

TEST_F(SupportMenuTest, TheToolGridRunsRowByRowAndSoDoesTheTabOrder)
{
    TFormPrincipalSP menu;
    // Tool button i sits at column i % 4 and row i / 4. For example, i = 6 gives x 341 and y 30,
    // and i = 19 gives x 514 and y 110.
    const int rowTop[] = {4, 30, 57, 83, 110};
    const int columnLeft[] = {6, 173, 341, 514};
    ASSERT_EQ(menu.toolButtons.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        QPushButton* b = menu.toolButtons[i];
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_EQ(b->geometry().topLeft(), QPoint(columnLeft[i % 4], rowTop[i / 4]));
        // The tab order follows the same index, so the grid is walked row by row. The last tool
        // button hands the focus to BBtnSair.
        EXPECT_EQ(b->nextInFocusChain(), i < 19 ? menu.toolButtons[i + 1] : menu.BBtnSair);
    }
    EXPECT_EQ(menu.toolButtons.front()->text(), QStringLiteral("Anexo Fotográfico"));
    EXPECT_EQ(menu.toolButtons[3]->text(), QStringLiteral("Cálculos Financeiros"));
    EXPECT_EQ(menu.toolButtons[4]->text(), QStringLiteral("Cálculo de Horas"));
    EXPECT_EQ(menu.toolButtons.back()->text(), QStringLiteral("Volumes"));
}

// A menu of the family built from a small table: its buttons and menu items share one opener;
// a button without one (a form not in the program) is disabled with its item.
using ModuleMenuFamilyTest = FormTest;

TEST_F(ModuleMenuFamilyTest, ButtonsAndTheirMenuItemsRunTheSameOpener)
{
    QStringList opened;
    // Three method buttons. BtnB has a null menu-item text, so no item is created for it. BtnC is
    // given an empty opener.
    const ModuleMenuLayout layout{
        "FormPrincipalTeste", "Módulo de Teste", 48, 8, {18, 48, 765, 513}, "BtnA", nullptr,
        {
            {"BtnA", 18, 3, 200, "Método A", platform::Colors::navy, 12, "Abre A", "Método A", MenuGlyph::Ok},
            {"BtnB", 220, 3, 200, "Método B", platform::Colors::blue, 12, "Abre B", nullptr, MenuGlyph::Ok},
            {"BtnC", 422, 3, 200, "Método C", platform::Colors::green, 12, "Abre C", "Método C", MenuGlyph::Ok},
        },
        {"BBtnSair", 640, 3, 140}, {}, {}};
    // Openers are matched to buttons by object name. BtnC's empty function makes the form disable
    // both the button and its MtodoC1 item.
    ModuleMenu menu(layout, {{QStringLiteral("BtnA"), [&] { opened << QStringLiteral("A"); }},
                             {QStringLiteral("BtnB"), [&] { opened << QStringLiteral("B"); }},
                             {QStringLiteral("BtnC"), {}}});
    click(&menu, QStringLiteral("BtnA"));
    find<QAction>(&menu, QStringLiteral("MtodoA1"))->trigger();
    click(&menu, QStringLiteral("BtnB"));
    // BtnA's button and its item both ran the same opener, which gives "A" twice. BtnB's button
    // ran once.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(menu.findChild<QAction*>(QStringLiteral("MtodoB1")), nullptr);
    EXPECT_FALSE(find<QPushButton>(&menu, QStringLiteral("BtnC"))->isEnabled());
    EXPECT_FALSE(find<QAction>(&menu, QStringLiteral("MtodoC1"))->isEnabled());
    EXPECT_EQ(find<QPushButton>(&menu, QStringLiteral("BtnB"))->toolTip(), QStringLiteral("Abre B"));
    // The layout table gives Sair no tooltip, yet the button carries the text checked here.
    EXPECT_EQ(find<QPushButton>(&menu, QStringLiteral("BBtnSair"))->toolTip(),
              QStringLiteral("Clique aqui para encerrar o programa"));
}

// A stand-in for the total-value form: the controls the rural set-up changes.
class TotalValueStandIn : public platform::Form {
public:
    // Two address labels plus 18 editable combos, CBox14 to CBox31, with the 21st spelled Cbox21.
    // Each combo starts with a two-entry list. CBoxApoio is list-only and holds the three entries
    // that the test expects afterwards in every item combo.
    TotalValueStandIn() : Form(QStringLiteral("FormCusto1"))
    {
        using namespace platform;
        label(client(), QStringLiteral("Label50"), {0, 0}, QStringLiteral("Logradouro:"));
        label(client(), QStringLiteral("Label53"), {0, 20}, QStringLiteral("Bairro :"));
        for (int i = 14; i <= 31; ++i)
            items << combo(client(), i == 21 ? QStringLiteral("Cbox21") : QStringLiteral("CBox%1").arg(i),
                           {0, 40 + i, 100, 21}, {QStringLiteral("Elevadores"), QStringLiteral("Piscina")},
                           ComboKind::Editable);
        combo(client(), QStringLiteral("CBoxApoio"), {0, 0, 100, 21},
              {QStringLiteral("Aquecedores"), QStringLiteral("Cercas"), QStringLiteral("Reservatórios de Água")},
              ComboKind::ListOnly);
    }
    // The 18 item combos in creation order, kept so the test can walk them without looking names
    // up.
    QList<QComboBox*> items;
};

// The set-up must return true, relabel Label50 and Label53, and leave all 18 item combos, Cbox21
// included, holding exactly the three-entry list.
TEST(RuralTotalValueSetUp, RelabelsTheAddressAndGivesEveryItemComboTheRuralList)
{
    TotalValueStandIn form;
    EXPECT_TRUE(SetUpRuralTotalValueForm(form));
    EXPECT_EQ(textOf(&form, QStringLiteral("Label50")), QStringLiteral("Localização:"));
    EXPECT_EQ(textOf(&form, QStringLiteral("Label53")), QStringLiteral("Distrito:"));
    const QStringList rural{QStringLiteral("Aquecedores"), QStringLiteral("Cercas"),
                            QStringLiteral("Reservatórios de Água")};
    ASSERT_EQ(form.items.size(), 18);
    for (QComboBox* c : form.items) {
        SCOPED_TRACE(c->objectName().toStdString());
        QStringList list;
        for (int i = 0; i < c->count(); ++i)
            list << c->itemText(i);
        EXPECT_EQ(list, rural);
    }

    // A form without these controls is reported, not half changed silently.
    platform::Form other(QStringLiteral("FormOutro"));
    // A bare form with none of the named controls makes the set-up return false.
    EXPECT_FALSE(SetUpRuralTotalValueForm(other));
}

} // namespace
