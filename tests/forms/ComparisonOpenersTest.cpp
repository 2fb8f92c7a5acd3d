// Where the full report's input form is opened from, and what its menu and tool bar open.
#include "app/UnitPrincipalCP.h"
#include "app/UnitPrincipalSP.h"
#include "comparison/UCom1.h"
#include "comparison/URotina.h"
#include "comparison/UTabImoveis.h"
#include "common/HowToUseForm.h"
#include "common/UCalendario.h"
#include "common/UFoto.h"
#include "common/URegraFator.h"
#include "tests/support/FormTest.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

using namespace testing_support;

namespace {

// Adds nothing to WithStartupForms; the tests below rely on its host, which runs a script
// registered with onModal when a modal form of that type is shown, and records the names of the
// modal forms shown in host.modalForms.
class ComparisonOpenersTest : public WithStartupForms {};

TEST_F(ComparisonOpenersTest, UrbanMenuOpensAFreshInputFormEachTime)
{
    // Two visits show that each click on BBtnComp creates a new input form: the second one again
    // starts with an empty Ed11, although the first was given "Laudo 12".
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // Each onModal script is registered before the action that shows its form, so the input
        // form's script is queued inside the menu's script before the button is clicked.
        host.onModal<TFormPrincipalCP>([&](TFormPrincipalCP& menu) {
            host.onModal<TFormComparativo1>([&](TFormComparativo1& form) {
                EXPECT_EQ(FormComparativo1, &form);
                EXPECT_TRUE(form.Ed11->text().isEmpty());
                form.Ed11->setText(QStringLiteral("Laudo 12"));
                // Ed11 was changed, so leaving asks whether to save; answering false lets the form
                // close without writing a file.
                host.answerNext(false); // "Deseja gravar antes de sair?"
            });
            click(&menu, QStringLiteral("BBtnComp"));
            // Once the modal input form returns, the global FormComparativo1 no longer points at
            // it.
            EXPECT_EQ(FormComparativo1, nullptr);
        });
        FormPrincipalCP->showModal();
    }
}

TEST_F(ComparisonOpenersTest, InputFormOpensItsToolsAndTheSupportMenuItsPhotoAnnex)
{
    // The form is built here but only shown at showModal below, which runs the script registered
    // next.
    TFormComparativo1 form;
    host.onModal<TFormComparativo1>([&](TFormComparativo1& f) {
        host.onModal<TFormCalendario>([](TFormCalendario&) {});
        find<QToolButton>(&f, QStringLiteral("TbCalendario"))->click();
        host.onModal<HowToUseForm>([](HowToUseForm&) {});
        find<QToolButton>(&f, QStringLiteral("ToolButton4"))->click();
        // BtnAnexoFoto on the support menu opens TFormFoto, giving the first of the two FormFoto
        // entries expected below.
        host.onModal<TFormPrincipalSP>([&](TFormPrincipalSP& menu) {
            host.onModal<TFormFoto>([](TFormFoto&) {});
            click(&menu, QStringLiteral("BtnAnexoFoto"));
        });
        find<QAction>(&f, QStringLiteral("MduloSuporte1"))->trigger();
        host.onModal<TFormFoto>([](TFormFoto&) {});
        find<QAction>(&f, QStringLiteral("AnexoFotografico1"))->trigger();
        host.onModal<TFormRegraFator>([](TFormRegraFator&) {});
        find<QAction>(&f, QStringLiteral("RegraFator1"))->trigger();
        host.onModal<TFormRotina>([](TFormRotina&) {});
        find<QAction>(&f, QStringLiteral("FunesdeApoio1"))->trigger();
        host.onModal<TFormTabImov>([](TFormTabImov&) {});
        find<QAction>(&f, QStringLiteral("abelasdeApoio1"))->trigger();
    });
    form.showModal();
    // The order matches the order of the triggers above; HowToUseForm, opened by ToolButton4, is
    // recorded as FormUTComparativo.
    EXPECT_EQ(host.modalForms,
              (QStringList{QStringLiteral("FormComparativo1"), QStringLiteral("FormCalendario"),
                           QStringLiteral("FormUTComparativo"), QStringLiteral("FormPrincipalSP"),
                           QStringLiteral("FormFoto"), QStringLiteral("FormFoto"), QStringLiteral("FormRegraFator"),
                           QStringLiteral("FormRotina"), QStringLiteral("FormTabImov")}));
}

// Both data-sheet menus list the nine property types; an item opens its type's sheet in the menu's
// role.
TEST_F(ComparisonOpenersTest, SheetMenusListTheNinePropertyTypes)
{
    // The captions, the sheet forms and each menu's items share one index, so index 6 is "Lote",
    // FormBLote and Lote1 or Lote2.
    const char* const captions[] = {"Apartamento",    "Casa Geminada", "Casa Isolada",   "Galpão",       "Gleba Urbanizável",
                                    "Loja Comercial", "Lote",          "Sala Comercial", "PERSONALIZADO"};
    const char* const sheetForms[] = {"FormBApartamento", "FormBDCasaGeminada", "FormBCasaIsol",
                                      "FormBGalpao",      "FormBGleba",         "FormBLoja",
                                      "FormBLote",        "FormBDSala",         "FormBPersonalizado"};
    // formSuffix is appended to the sheet form's name, so Lote2 in FichasAvaliando1 must open
    // FormBLoteV.
    const struct {
        const char* menu;
        const char* caption;
        const char* formSuffix;
        std::vector<const char*> items;
    } menus[] = {
        {"Ficha", "Fichas de Amostras", "",
         {"Apartamento1", "CasaGeminada1", "CasaIsolada1", "Galpo1", "Gleba1", "Loja1", "Lote1", "Sala1",
          "PERSONALIZADO1"}},
        {"FichasAvaliando1", "Fichas Avaliando", "V",
         {"Apartamento2", "CasaGeminada2", "CasaIsolada2", "Galpo2", "GlebaUrbanizvela1", "LojaComercial1", "Lote2",
          "SalaComercial1", "Personalizado2"}},
    };
    TFormComparativo1 form;
    // The sheet forms open without a script of their own; only their names in modalForms are
    // checked.
    host.allowUnscriptedModals();
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        QMenu* menu = find<QMenu>(&form, QString::fromLatin1(m.menu));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QString::fromUtf8(m.caption));
        const QList<QAction*> actions = menu->actions();
        // The loop below indexes nine entries, so a wrong count stops this menu at once.
        ASSERT_EQ(actions.size(), 9);
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(m.items[i]);
            EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(m.items[i]));
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(captions[i]));
            // Counting the forms before and after each trigger checks that it shows exactly one
            // form, and last() then names that form.
            const qsizetype shownBefore = host.modalForms.size();
            actions[i]->trigger();
            ASSERT_EQ(host.modalForms.size() - shownBefore, 1);
            EXPECT_EQ(host.modalForms.last(), QString::fromLatin1(sheetForms[i]) + QString::fromLatin1(m.formSuffix));
        }
    }
}

} // namespace
