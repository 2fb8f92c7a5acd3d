// The improvements cost lists in the running program: from the main window through the
// improvements menus to a calculated list printed to PDF; what the rural list alone has; what
// the lists' menus open.
#include "app/UnitPrincipal.h"
#include "app/UnitPrincipalBF.h"
#include "app/UnitPrincipalBFR.h"
#include "app/UnitPrincipalSP.h"
#include "common/UFoto.h"
#include "common/SheetPrintDialog.h"
#include "cost/UCusto1R.h"
#include "cost/UCusto2.h"
#include "cost/UTabBenf.h"
#include "cost/UTabBenfR.h"
#include "cost/UnitLReta.h"
#include "cost/UnitRoss.h"
#include "platform/CaptionClock.h"
#include "platform/Controls.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace testing_support;

namespace {

// Drives the improvements cost lists the way a user reaches them: the fixture shows the main
// window non-modally before each test and hides it afterwards, and each test scripts the modal
// forms with host.onModal before the click that opens them, so handlers nest in the order the
// windows stack. calculateAndPrint is shared by the urban and rural walks: it fills one list,
// calculates, prints the single landscape sheet to a PDF and answers the leave-without-saving
// question. The other tests build lists directly to check the rural list's own suggestions, units,
// states and clock caption, and what each list's menu actions open.
class ImprovementsCostWalk : public WithStartupForms {
protected:
    void SetUp() override
    {
        FormPrincipal->showNonModal();
        // Lets the show events run, so the main window is on screen before a test clicks its
        // buttons.
        drainEvents();
    }
    void TearDown() override
    {
        FormPrincipal->hide();
        // The base TearDown runs after the window is hidden, so its checks see the main window
        // already gone.
        FormTest::TearDown();
    }

    // Fills the header and rows, calculates, and prints the one sheet to pdf.
    void calculateAndPrint(ImprovementsCostList& list, int rows, const QString& pdf, const char* printButton)
    {
        list.CBox3->setCurrentIndex(1);
        list.CBox2->setEditText(QStringLiteral("Laudo completo"));
        list.CBox1->setCurrentIndex(list.CBox1->findText(QStringLiteral("Minas Gerais")));
        list.Ed1->setText(QStringLiteral("Casa 01"));
        // Rbt is indexed by the row count, so three rows click Rbt[3]; the loop below then fills
        // exactly those rows.
        list.Rbt[rows]->click();
        for (int k = 0; k < rows; ++k) {
            list.Rows[k].identification->setEditText(QStringLiteral("Muro"));
            list.Rows[k].unit->setEditText(QStringLiteral("m"));
            list.Rows[k].quantity->setText(QStringLiteral("2"));
            // Each row is 2 x 1500,5 less 10 %: 3001 x 0,9 = 2.700,90, the value the rural test
            // reads back.
            list.Rows[k].unitValue->setText(QStringLiteral("1500,5"));
            list.Rows[k].depreciation->setText(QStringLiteral("10"));
        }
        click(&list, QStringLiteral("BtnCalcular"));
        // The list's own dialog: FormImpCusto2 for FormCusto2, FormImpCusto1R for FormCusto1R.
        host.onModal<SheetPrintDialog>([&](SheetPrintDialog& dialog) {
            // The dialog name is derived from the list's: "FormCusto2".mid(4) is "Custo2", giving
            // "FormImpCusto2".
            EXPECT_EQ(dialog.objectName(), QStringLiteral("FormImp") + list.objectName().mid(4));
            EXPECT_EQ(dialog.report().pageCount(), 1);
            EXPECT_EQ(dialog.report().orientation, QPageLayout::Landscape);
            // The handler is registered before the print button is clicked, because onModal
            // scripts the next dialog of that type rather than one already open.
            printToPdf(host, dialog, pdf);
        });
        click(&list, QString::fromLatin1(printButton));
        // Queued after the print click, so it answers the question asked when the list is later
        // left, not anything during printing.
        host.answerNext(false); // leaving without saving
    }
};

TEST_F(ImprovementsCostWalk, UrbanMenuListThreeRowsCalculatedPrintedToPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    host.onModal<TFormPrincipalBF>([&](TFormPrincipalBF& menu) {
        host.onModal<TFormCusto2>([&](TFormCusto2& list) {
            EXPECT_EQ(FormCusto2, &list);
            calculateAndPrint(list, 3, pdf, "Button1");
            // Three rows of 2.700,90 each add to 8.102,70, with the amount written out in words in
            // Memo1.
            EXPECT_EQ(list.Ed12->text(), QStringLiteral("8.102,70"));
            EXPECT_EQ(list.Memo1->toPlainText(), QStringLiteral("oito mil, cento e dois reais e setenta centavos"));
        });
        click(&menu, QStringLiteral("BBtnBenf"));
        // FormCusto2 is reset once the list closes, so the global is set only while the list is
        // open.
        EXPECT_EQ(FormCusto2, nullptr);
    });
    // Opens the improvements menu; the nested handlers above then drive the menu, the list and its
    // print dialog in turn.
    FormPrincipal->BBtnBenfeitoriasClick();
    // Any error message shown anywhere on the walk fails the test, joined so all of them appear in
    // the failure.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(ImprovementsCostWalk, RuralMainWindowMenuListCalculatedPrintedToPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    // RD2 is clicked first so the rural menu, not the urban one, opens from the main window.
    FormPrincipal->RD2->click();
    host.onModal<TFormPrincipalBFR>([&](TFormPrincipalBFR& menu) {
        host.onModal<TFormCusto1R>([&](TFormCusto1R& list) {
            // 2 x 1500,5 at 10 %.
            calculateAndPrint(list, 1, pdf, "TbImprimir");
            // With one row, the row value and the list total are the same 2.700,90.
            EXPECT_EQ(list.Rows[0].value->text(), QStringLiteral("2.700,90"));
            EXPECT_EQ(list.Ed12->text(), QStringLiteral("2.700,90"));
            EXPECT_EQ(list.Memo1->toPlainText(), QStringLiteral("dois mil e setecentos reais e noventa centavos"));
        });
        click(&menu, QStringLiteral("BBtnBenfR"));
    });
    FormPrincipal->BbtnBenfRuralClick();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(ImprovementsCostWalk, RuralListHasItsOwnListsCaptionAndKeys)
{
    TFormCusto1R list;
    const QStringList suggestions{
        "Balança",  "Barragem",      "Cerca",   "Contenção", "Cultura",   "Estrada",     "Embarcadouro", "Instalação Especial",
        "Irrigação", "Muro",         "Obra Complementar", "Playground", "Pasto", "Pavimentação", "Piscina",
        "Pomar",    "Porteira",      "Projeto", "Rede Elétrica", "Silo",   "Tanque",      "Tronco"};
    // Every row carries the same identification suggestions and the same five units.
    for (const ImprovementRow& r : list.Rows) {
        QStringList items, units;
        for (int i = 0; i < r.identification->count(); ++i)
            items << r.identification->itemText(i);
        for (int i = 0; i < r.unit->count(); ++i)
            units << r.unit->itemText(i);
        EXPECT_EQ(items, suggestions);
        EXPECT_EQ(units, QStringList({"ud", "m", "m2", "m3", "ha"}));
    }
    EXPECT_EQ(list.CBox1->itemText(list.CBox1->count() - 1), QStringLiteral("Tocantins"));
    // The urban list also ends its states with Tocantins, at index 26.
    EXPECT_EQ(TFormCusto2().CBox1->itemText(26), QStringLiteral("Tocantins"));
    EXPECT_EQ(list.Label8->text(), QStringLiteral("Valor de Custo de Benfeitorias"));

    // The caption until the clock's first tick, then the clock's.
    EXPECT_EQ(list.caption(), QStringLiteral("Quintor 6.0 - Avaliações de Imóveis"));
    // A fixed time through the host makes the caption after the tick exact.
    host.setNow(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 3)));
    list.Clock->tick();
    EXPECT_EQ(list.caption(),
              QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - segunda-feira,  14 de dezembro de 2026 - 09:05:03"));
}

TEST_F(ImprovementsCostWalk, MenusOpenTheirFormsAndFuncoesDeApoioNothing)
{
    const struct {
        std::function<std::unique_ptr<ImprovementsCostList>()> make;
        std::vector<const char*> items;
    } lists[] = {
        {[] { return std::make_unique<TFormCusto2>(); },
         {"MtododaLinhaReta1", "MtododeRossHeideck1", "abeladeApoio1", "MduloSuporte1"}},
        {[] { return std::make_unique<TFormCusto1R>(); },
         {"FunesdeApoio1", "AnexoFotogrfico1", "MtododaLinhaReta1", "Mtodo1", "abelasdeApoio1", "MduloSuporte1"}},
    };
    const QStringList urbanForms{"FormLReta", "FormRoss", "FormTabBenf", "FormPrincipalSP"};
    const QStringList ruralForms{"FormFoto", "FormLReta", "FormRoss", "FormTabBenfR", "FormPrincipalSP"};
    for (int l = 0; l < 2; ++l) {
        SCOPED_TRACE(l);
        auto list = lists[l].make();
        list->show();
        // Cleared per list so the comparison covers only this list's actions; unscripted modals
        // are allowed to open and are just recorded by object name.
        host.modalForms.clear();
        host.allowUnscriptedModals();
        for (const char* name : lists[l].items)
            find<QAction>(list.get(), QString::fromLatin1(name))->trigger();
        // FunesdeApoio1 adds no entry, which is why the rural list's six actions give five forms.
        EXPECT_EQ(host.modalForms, l == 0 ? urbanForms : ruralForms);
        // After the modal forms close, the focus must return to Ed1 of the list.
        EXPECT_EQ(focusName(list.get()), QStringLiteral("Ed1")); // back in the list, the focus in Ed1
    }
}

} // namespace
