// The involutive method from the module menu to the printed report, and what the input forms'
// tool bars and menus open.
#include "app/UnitPrincipalIV.h"
#include "app/UnitPrincipalSP.h"
#include "common/HowToUseForm.h"
#include "common/UCalendario.h"
#include "common/UFoto.h"
#include "involutive/UImpressao.h"
#include "involutive/UImpressaoIvc.h"
#include "involutive/UInvCom.h"
#include "involutive/UInvSim.h"
#include "involutive/UResInvCom.h"
#include "involutive/UResInvSim.h"
#include "involutive/URotinaInv.h"
#include "involutive/UTabGleba.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

using namespace testing_support;

namespace {

// Empty fixture: every test drives the `host` member it inherits from WithStartupForms, which
// records modal forms, errors, questions and program starts, and answers the dialogs.
class InvolutiveOpenersTest : public WithStartupForms {};

// Menu, input form, result page, print dialog, PDF: the simplified method end to end.
TEST_F(InvolutiveOpenersTest, MenuToFormToPageToPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("gleba.pdf"));
    // The PDF path is queued before anything opens, so the save-file request that the print dialog
    // makes later gets this path.
    host.nextSaveFileName(pdf);
    // Each handler is registered before the click that opens its form. The handlers nest, so each
    // inner form's handler is set up while the outer form is still open. Nothing runs until
    // showModal at the end opens the menu.
    host.onModal<TFormPrincipalIV>([&](TFormPrincipalIV& menu) {
        host.onModal<TFormInvolutivoSimplificado>([&](TFormInvolutivoSimplificado& form) {
            // The global pointer is set only while the form is open. The check after the click
            // expects it to be null again, so the form is freed on closing.
            EXPECT_EQ(FormInvolutivoSimplificado, &form);
            EXPECT_EQ(focusName(&form), QStringLiteral("Ed1"));
            choose(&form, QStringLiteral("CBox3"), QStringLiteral("1"));
            choose(&form, QStringLiteral("CBox2"), QStringLiteral("Laudo completo"));
            choose(&form, QStringLiteral("CBox1"), QStringLiteral("Goiás"));
            // values[i] is typed into Ed(10+i), so "100000" goes to Ed10 and "20" goes to Ed29.
            const char* values[] = {"100000", "60", "150", "5", "3", "2", "1", "2", "0", "0",
                                    "4",      "3",  "2",   "1", "6", "2", "1", "13", "5", "20"};
            for (int i = 0; i < 20; ++i)
                type(&form, QStringLiteral("Ed%1").arg(10 + i), QString::fromLatin1(values[i]));
            // This is registered before BtnCalcular, because the calculation opens the result page
            // modally.
            host.onModal<TFormResInvSim>([&](TFormResInvSim& page) {
                // The expected text uses the Brazilian format, with a dot between thousands and a
                // comma before the decimals.
                EXPECT_EQ(page.edit(QStringLiteral("Ed39"))->text(), QStringLiteral("4.142.857,14"));
                host.onModal<TFormImpIvs>([](TFormImpIvs& d) {
                    // The last row of ListBox1 is chosen before OK. The end of the test expects a
                    // two-page PDF at the queued path.
                    d.ListBox1->setCurrentRow(d.ListBox1->count() - 1);
                    click(&d, QStringLiteral("BtnOK"));
                });
                // ToolButton6 on the result page opens the print dialog whose handler was just
                // registered.
                find<QToolButton>(&page, QStringLiteral("ToolButton6"))->click();
            });
            click(&form, QStringLiteral("BtnCalcular"));
            // This answer is queued after the result page has closed, for the question the input
            // form asks as it closes. False declines saving.
            host.answerNext(false); // "Deseja gravar antes de sair?"
        });
        click(&menu, QStringLiteral("BBtnInvSim"));
        EXPECT_EQ(FormInvolutivoSimplificado, nullptr);
    });
    FormPrincipalIV->showModal();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 2);
    // modalForms lists every form shown modally, by object name, in the order they opened.
    EXPECT_EQ(host.modalForms, (QStringList{QStringLiteral("FormPrincipalIV"),
                                            QStringLiteral("FormInvolutivoSimplificado"),
                                            QStringLiteral("FormResInvSim"), QStringLiteral("FormImpIvs")}));
}

TEST_F(InvolutiveOpenersTest, ToolBarAndMenuOpenTheirForms)
{
    host.onModal<TFormPrincipalIV>([&](TFormPrincipalIV& menu) {
        host.onModal<TFormInvolutivoCompleto>([&](TFormInvolutivoCompleto& f) {
            // An empty handler lets the calendar form open, be recorded and close, without acting
            // on it.
            host.onModal<TFormCalendario>([](TFormCalendario&) {});
            find<QToolButton>(&f, QStringLiteral("ToolButton11a"))->click();
            // The guide is recorded under the object name FormUTInvCompleto, as the list after
            // showModal expects.
            host.onModal<HowToUseForm>([](HowToUseForm& guide) {
                EXPECT_TRUE(guide.Memo1->toPlainText().startsWith(
                    QStringLiteral("MÉTODO INVOLUTIVO COMPLETO P/ GLEBAS URBANIZÁVEIS")));
            });
            find<QToolButton>(&f, QStringLiteral("ToolButton11"))->click();
            host.onModal<TFormPrincipalSP>([](TFormPrincipalSP&) {});
            find<QAction>(&f, QStringLiteral("MduloSuporte1"))->trigger();
            host.onModal<TFormFoto>([](TFormFoto&) {});
            find<QAction>(&f, QStringLiteral("AnexoFotogrfico1"))->trigger();
            // Only gnome-calculator can be started. BtnCalendarioa starts a program rather than a
            // form, so it adds nothing to modalForms and shows only in programsTried.
            host.setStartablePrograms({QStringLiteral("gnome-calculator")});
            find<QToolButton>(&f, QStringLiteral("BtnCalendarioa"))->click();
            EXPECT_EQ(host.programsTried.value(0), QStringLiteral("gnome-calculator"));
        });
        click(&menu, QStringLiteral("BBtnInvCom"));
    });
    FormPrincipalIV->showModal();
    EXPECT_EQ(host.modalForms,
              (QStringList{QStringLiteral("FormPrincipalIV"), QStringLiteral("FormInvolutivoCompleto"),
                           QStringLiteral("FormCalendario"), QStringLiteral("FormUTInvCompleto"),
                           QStringLiteral("FormPrincipalSP"), QStringLiteral("FormFoto")}));
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

// "Funções de Apoio" and "Tabelas de Apoio" of both input forms open their forms, each freed on
// closing.
TEST_F(InvolutiveOpenersTest, BothInputFormsOpenTheSupportCalculatorsAndTables)
{
    // The tables action is passed in by name because the two input forms name it differently:
    // "abelasdeApoio1" and "abeladeApoio1".
    const auto openBoth = [&](platform::Form& f, const char* tablesItem) {
        host.onModal<TFormRotinaInv>([](TFormRotinaInv& r) { EXPECT_EQ(focusName(&r), QStringLiteral("EaVx")); });
        find<QAction>(&f, QStringLiteral("FunesdeApoio1"))->trigger();
        host.onModal<TFormTabGleba>([](TFormTabGleba& t) { EXPECT_NE(t.findChild<QWidget*>("StgServid"), nullptr); });
        find<QAction>(&f, QString::fromLatin1(tablesItem))->trigger();
        // Once each modal call has returned, no child of either type remains under the input form,
        // so both forms were freed on closing.
        EXPECT_TRUE(f.findChildren<TFormRotinaInv*>().isEmpty());
        EXPECT_TRUE(f.findChildren<TFormTabGleba*>().isEmpty());
    };
    host.onModal<TFormPrincipalIV>([&](TFormPrincipalIV& menu) {
        host.onModal<TFormInvolutivoSimplificado>([&](TFormInvolutivoSimplificado& f) { openBoth(f, "abelasdeApoio1"); });
        click(&menu, QStringLiteral("BBtnInvSim"));
        host.onModal<TFormInvolutivoCompleto>([&](TFormInvolutivoCompleto& f) { openBoth(f, "abeladeApoio1"); });
        click(&menu, QStringLiteral("BBtnInvCom"));
    });
    FormPrincipalIV->showModal();
    const QStringList opened{QStringLiteral("FormRotinaInv"), QStringLiteral("FormTabGleba")};
    // The support forms appear twice, once under each input form, in the order the menu clicks
    // opened them.
    EXPECT_EQ(host.modalForms, (QStringList{QStringLiteral("FormPrincipalIV"), QStringLiteral("FormInvolutivoSimplificado")}
                                + opened + QStringList{QStringLiteral("FormInvolutivoCompleto")} + opened));
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

} // namespace
