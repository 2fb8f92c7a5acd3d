// The concrete, concrete-mix, foundation and materials tools on their forms:
// opened from the support menu's openers, the page sizes and tables, the checks
// with message and focus, what clears and what stays, and a fresh form on every
// opening.
#include "app/UnitPrincipalSP.h"
#include "platform/PageControl.h"
#include "tests/support/FormTest.h"
#include "tools/UConcreto.h"
#include "tools/UFundacao.h"
#include "tools/UMateriais.h"
#include "tools/UTraco.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

using namespace testing_support;

namespace {

class ConcreteTools : public FormTest {};

// Takes the column before the row, the order the checks below use (Stg1A column 0, row 14), while
// QTableWidget::item takes the row first. A missing item gives an empty string, so an expectation
// of "" holds both for no item and for an item with empty text.
QString cell(QTableWidget* grid, int column, int row)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

TEST_F(ConcreteTools, ConcretePagesTheirSizesAndTables)
{
    // The checks run inside the callback, on the form the host is given once OpenFormConcreto
    // shows it modally. On opening, the first page is active and the page control is 700 by 425.
    host.onModal<TFormConcreto>([&](TFormConcreto& form) {
        EXPECT_EQ(form.PageControl1->activePage(), form.TabSheet1);
        EXPECT_EQ(form.PageControl1->size(), QSize(700, 425));
        EXPECT_EQ(cell(form.Stg2A, 0, 1), "D(pol.)");
        EXPECT_EQ(cell(form.Stg2A, 9, 1), "1 1/4\"");
        EXPECT_EQ(cell(form.Stg2B, 10, 0), "8,0");
        EXPECT_EQ(cell(form.Stg2B, 3, 1), "---------");
        EXPECT_EQ(cell(form.Stg1A, 0, 14), "15");
        EXPECT_EQ(cell(form.Stg1A, 1, 14), "4,68");
        EXPECT_EQ(cell(form.Stg1A, 9, 14), "120,64");
        EXPECT_EQ(cell(form.Stg1B, 1, 0), "0,08");
        EXPECT_EQ(cell(form.Stg1B, 11, 14), "10,63");
        EXPECT_EQ(form.Stg1A->focusPolicy(), Qt::NoFocus);

        // The second page makes the page control 965 wide, wider than the form itself.
        form.PageControl1->setActivePage(form.TabSheet2);
        EXPECT_EQ(form.PageControl1->size(), QSize(965, 405));
        EXPECT_GT(form.PageControl1->width(),
                  form.width()); // reached by scrolling across
        EXPECT_EQ(cell(form.StgEsp1, 0, 0), "");
        EXPECT_EQ(cell(form.StgEsp1, 1, 0), "6");
        EXPECT_EQ(cell(form.StgEsp1, 25, 0), "30");
        // In StgEsp1 the column is the spacing and the row is the bar diameter, so column 5 of row
        // 13 is the 10,0 bar spaced every 10.
        EXPECT_EQ(cell(form.StgEsp1, 5, 13), "7,85");   // 10,0 every 10
        EXPECT_EQ(cell(form.StgEsp1, 1, 8), "5,20");    // 6,3 every 6
        EXPECT_EQ(cell(form.StgEsp1, 25, 16), "10,47"); // 20,0 every 30

        // The fourth page is reached through the third, and it makes the page control 1167 tall.
        form.PageControl1->setActivePage(form.TabSheet3);
        form.PageControl1->setActivePage(form.TabSheet4);
        EXPECT_EQ(form.PageControl1->height(), 1167);
        // The window keeps the width the first page gave it; the anchorage tables fit across it
        // beside the vertical bar.
        EXPECT_EQ(form.outerSize(), QSize(735, 540));
        // Lets the pending layout events finish before the scroll bar is read. A horizontal
        // maximum of 0 means nothing is reached by scrolling across.
        drainEvents();
        EXPECT_EQ(form.scrollArea()->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(cell(form.StgReta50, 2, 4), "43,7");    // D 10,0, fck 20
        EXPECT_EQ(cell(form.StgReta50M, 1, 10), "242,1"); // D 32,0, fck 15
        EXPECT_EQ(cell(form.StgReta25M, 1, 10), "272,3");
        EXPECT_EQ(cell(form.StgReta60, 8, 2), "14,6");
        EXPECT_EQ(cell(form.StgReta60M, 1, 13), "145,9");
        EXPECT_EQ(cell(form.StgReta60, 0, 13), "10,0");
        EXPECT_EQ(cell(form.StgReta25, 8, 0), "50,0");
        EXPECT_EQ(cell(form.StgReta25, 1, 1), "");

        // Coming back to the first page gives back its 700 by 425 size and its table contents.
        form.PageControl1->setActivePage(form.TabSheet1);
        EXPECT_EQ(cell(form.Stg1A, 1, 14), "4,68"); // written again, the same
        EXPECT_EQ(form.PageControl1->size(), QSize(700, 425));
    });
    OpenFormConcreto();
    // After the modal run the global form pointer is null again, so the next opening builds a new
    // form.
    EXPECT_EQ(FormConcreto, nullptr);
}

TEST_F(ConcreteTools, BarsPerLayerChecksResultsAndClearing)
{
    host.onModal<TFormConcreto>([&](TFormConcreto& form) {
        form.PageControl1->setActivePage(form.TabSheet3);
        EXPECT_EQ(form.PageControl1->size(), QSize(703, 425));
        EXPECT_EQ(cell(form.StgBrita, 1, 0), "Da Mín (mm)");
        EXPECT_EQ(cell(form.StgBrita, 0, 5), "Brita # 4");
        // Nothing chosen yet, so the selection check stops first and puts the focus on the first
        // list.
        click(&form, "BtncalcBarr");
        EXPECT_EQ(host.errors.last(), "Atenção !!!! \rSelecione uma das Opções");
        EXPECT_EQ(focusName(&form), "CbLargViga");
        choose(&form, "CbLargViga", "20");
        choose(&form, "CbCobrim", "2,0");
        choose(&form, "CbEstr", "5,0");
        choose(&form, "CbDLong", "10,0");
        // With all four lists chosen, the gravel size is the next missing input; its message
        // points to the table on this page.
        click(&form, "BtncalcBarr");
        EXPECT_EQ(host.errors.last(), "Atenção !!!! \rCampo de Preenchimento Obrigatório - Vide Tabela");
        EXPECT_EQ(focusName(&form), "EdBrita");
        type(&form, "EdBrita", "19.0");
        // The typed point comes back as a decimal comma.
        EXPECT_EQ(textOf(&form, "EdBrita"), "19,0");
        click(&form, "BtncalcBarr");
        // Worked example: a beam width of 20, cover 2,0, stirrup 5,0 and bar 10,0 give 5 bars and
        // a vertical spacing of 20,00. With a bar of 32,0, the spacing below becomes 32,00.
        EXPECT_EQ(textOf(&form, "EdBarra"), "5");
        EXPECT_EQ(textOf(&form, "EdVert"), "20,00");
        choose(&form, "CbDLong",
               "32,0"); // a change empties both results, inputs stay
        EXPECT_EQ(textOf(&form, "EdBarra"), "");
        EXPECT_EQ(textOf(&form, "EdVert"), "");
        EXPECT_EQ(textOf(&form, "CbLargViga"), "20");
        click(&form, "BtncalcBarr");
        EXPECT_EQ(textOf(&form, "EdVert"), "32,00");
        // Leaving the page clears it.
        form.PageControl1->setActivePage(form.TabSheet1);
        form.PageControl1->setActivePage(form.TabSheet3);
        for (const char* name : {"CbLargViga", "CbCobrim", "CbEstr", "CbDLong", "EdBrita", "EdBarra", "EdVert"})
            EXPECT_EQ(textOf(&form, name), "") << name;
        // A value is chosen right before closing, so the check below shows that closing empties
        // it. Closing also returns the form to the first page.
        choose(&form, "CbLargViga", "10");
        form.close();
        EXPECT_EQ(form.PageControl1->activePage(), form.TabSheet1);
        EXPECT_EQ(textOf(&form, "CbLargViga"), "");
    });
    OpenFormConcreto();
}

TEST_F(ConcreteTools, MixConvertsKeepsResultsAcrossDirectionsAndClears)
{
    host.onModal<TFormTraco>([&](TFormTraco& form) {
        // The form opens with the focus in Edd1, Edd4 preset to 2,3030 and 41 factors in CBox1.
        EXPECT_EQ(focusName(&form), "Edd1");
        EXPECT_EQ(textOf(&form, "Edd4"), "2,3030");
        EXPECT_EQ(form.GroupBox3->title(), "Traço em Volume:");
        EXPECT_EQ(form.CBox1->count(), 41);
        // The checks run in order. First the volumes must be over 0, then a factor must be chosen.
        // Each stop puts the focus on the field it names.
        click(&form, "BtnCalcularTraco1");
        EXPECT_EQ(host.errors.last(), "Atenção !!!! \rCampo de Preenchimento Obrigatório > 0");
        EXPECT_EQ(focusName(&form), "EdVolAr1");
        type(&form, "EdVolAr1", "2");
        type(&form, "EdVolBrita1", "3");
        click(&form, "BtnCalcularTraco1");
        EXPECT_EQ(host.errors.last(), "Atenção !!!! \rSelecione uma das Opções > 0");
        EXPECT_EQ(focusName(&form), "CBox1");
        choose(&form, "CBox1", "0,50");
        click(&form, "BtnCalcularTraco1");
        EXPECT_EQ(textOf(&form, "EdPesoAr1"), "2,16");
        EXPECT_EQ(textOf(&form, "EdPBrita1"), "1.025,9");
        EXPECT_EQ(textOf(&form, "Ed1"), "1,0");
        EXPECT_EQ(textOf(&form, "Ed6"), "70,6");
        // Switching to weight retitles both group boxes but does not recalculate. A new click
        // gives 1,85 in place of the 2,16 worked by volume.
        form.RBPV->click();
        EXPECT_EQ(form.GroupBox3->title(), "Traço em Peso");
        EXPECT_EQ(form.GroupBox4->title(), "Traço Correspondente em Volume");
        EXPECT_EQ(textOf(&form, "EdPesoAr1"),
                  "2,16"); // results of the former direction stay
        click(&form, "BtnCalcularTraco1");
        EXPECT_EQ(textOf(&form, "EdPesoAr1"), "1,85");
        // A factor typed outside the list is used.
        form.CBox1->setFocus();
        // Emptying the factor empties the results that depend on it.
        form.CBox1->setEditText(QString());
        EXPECT_EQ(textOf(&form, "EdAC1"), "");
        EXPECT_EQ(textOf(&form, "Ed5"), "");
        type(&form, "CBox1", "0.25");
        click(&form, "BtnCalcularTraco1");
        EXPECT_EQ(textOf(&form, "EdAC1"), "0,25");
        form.Edd1->setFocus();
        // With the cursor at the end, Backspace removes the last character, which leaves 1,416.
        form.Edd1->end(false);
        press(&form, Qt::Key_Backspace); // a parameter change empties every result
        EXPECT_EQ(textOf(&form, "Edd1"), "1,416");
        EXPECT_EQ(textOf(&form, "EdAC1"), "");
        EXPECT_EQ(textOf(&form, "Ed1"), "");
        // LimparTraco1 empties the volumes and the factor and returns the focus to EdVolAr1.
        // Parameters such as Edd2 keep their values.
        click(&form, "LimparTraco1");
        EXPECT_EQ(textOf(&form, "EdVolAr1"), "");
        EXPECT_EQ(textOf(&form, "CBox1"), "");
        EXPECT_EQ(textOf(&form, "Edd2"), "1,5293");
        EXPECT_EQ(focusName(&form), "EdVolAr1");
    });
    OpenFormTraco();
}

TEST_F(ConcreteTools, FoundationsFromTheSupportMenuWithTheOpeningTextsAndTheirPages)
{
    // The menu lives on the stack. The outer callback registers the foundation callback before
    // clicking BBtnFund, so that callback is in place when the foundation form opens.
    TFormPrincipalSP menu;
    host.onModal<TFormPrincipalSP>([&](TFormPrincipalSP& m) {
        host.onModal<TFormFundacao>([&](TFormFundacao& form) {
            EXPECT_EQ(focusName(&form), "Ed2");
            EXPECT_EQ(textOf(&form, "Ed5"), "60,00");
            EXPECT_EQ(textOf(&form, "CBox1"), "1,1");
            // The defaults alone, angle 60,00 and factor 1,1, are enough for a result.
            click(&form, "BtnCalcularTCirc");
            EXPECT_EQ(textOf(&form, "Ed6"), "60,00");
            EXPECT_EQ(textOf(&form, "Ed7"), "216,07");
            EXPECT_EQ(textOf(&form, "Ed8"), "135,16");
            EXPECT_EQ(textOf(&form, "Ed9"), "3,67");
            // Setting the angle in code still empties the result fields. A value of 90,01 then
            // fails the limit of 90 and puts the focus back on Ed5.
            form.Ed5->setText(QStringLiteral("90,01"));
            EXPECT_EQ(textOf(&form, "Ed6"), "");
            click(&form, "BtnCalcularTCirc");
            EXPECT_EQ(host.errors.last(), "Atenção !!!! \rÂngulo Aº <= 90º");
            EXPECT_EQ(focusName(&form), "Ed5");

            // The ellipse: DF and D shown before the ratio check stops.
            form.PageControl1->setActivePage(form.TabSheet2);
            EXPECT_EQ(focusName(&form), "Edd2");
            // A value of 300 in Edd2 fails the D/Db limit of 2,5 and puts the focus on Edd6. Edd7
            // and Edd8 are already written, and Edd9 stays empty.
            form.Edd2->setText(QStringLiteral("300"));
            click(&form, "BtnCalcularTSElipse");
            EXPECT_EQ(host.errors.last(), "Atenção !!!! \r D/Db <= 2,5");
            EXPECT_EQ(focusName(&form), "Edd6");
            EXPECT_EQ(textOf(&form, "Edd7"), "67,92");
            EXPECT_EQ(textOf(&form, "Edd8"), "765,52");
            EXPECT_EQ(textOf(&form, "Edd9"), "");
            // Leaving the page clears it; the angle comes back.
            form.PageControl1->setActivePage(form.TabSheet3);
            form.PageControl1->setActivePage(form.TabSheet2);
            EXPECT_EQ(textOf(&form, "Edd5"), "60,00");
            EXPECT_EQ(textOf(&form, "Edd2"), "");
            EXPECT_EQ(textOf(&form, "Edd7"), "");
            EXPECT_EQ(textOf(&form, "CBox2"), "");

            form.PageControl1->setActivePage(form.TabSheet3);
            EXPECT_EQ(focusName(&form), "EdS2");
            // Only EdS2 is filled, so the missing factor in CBox3 is reported and gets the focus.
            type(&form, "EdS2", "100");
            click(&form, "BtnCalcularSIsolada");
            EXPECT_EQ(host.errors.last(), "Atenção !!!! \rCampo de Preenchimento Obrigatório");
            EXPECT_EQ(focusName(&form), "CBox3");
            choose(&form, "CBox3", "1,4");
            // The remaining inputs are written directly through setText, looked up by their object
            // names.
            const char* const inputs[][2] = {{"EDS1", "5"},  {"EdS4", "200"}, {"EdS5", "3"},
                                             {"EdS6", "40"}, {"EdS7", "20"},  {"EdS12", "5"}};
            for (const auto& [name, text] : inputs)
                form.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
            click(&form, "BtnCalcularSIsolada");
            // Worked example: 5, 200, 3, 40, 20 and 5 with factor 1,4 and EdS2 = 100 give 230,08,
            // 210,08, 4,83 and 53,90.
            EXPECT_EQ(textOf(&form, "EdS8"), "230,08");
            EXPECT_EQ(textOf(&form, "EdS9"), "210,08");
            EXPECT_EQ(textOf(&form, "EdS10"), "4,83");
            EXPECT_EQ(textOf(&form, "EdS11"), "53,90");
            // An fck of 0 stops the calculation, puts the focus on EdS4 and empties the earlier
            // results.
            form.EdS4->setText(QStringLiteral("0"));
            click(&form, "BtnCalcularSIsolada");
            EXPECT_EQ(host.errors.last(), "Atenção !!!! \rValor Inválido - fck > 0");
            EXPECT_EQ(focusName(&form), "EdS4");
            EXPECT_EQ(textOf(&form, "EdS8"), "");
            // Closing returns the form to the first page and empties the inputs, while the default
            // angle 60,00 stays in Ed5.
            form.close();
            EXPECT_EQ(form.PageControl1->activePage(), form.TabSheet1);
            EXPECT_EQ(textOf(&form, "EdS2"), "");
            EXPECT_EQ(textOf(&form, "Ed5"), "60,00");
        });
        click(&m, "BBtnFund");
        EXPECT_EQ(FormFundacao, nullptr);
    });
    // Showing the menu modally starts the chain: menu callback, then button, then foundation
    // callback.
    menu.showModal();
}

TEST_F(ConcreteTools, FoundationsCloseByTheirSairAfterEscOnTheFirstList)
{
    // The first list opened and Esc pressed on it: the focus is in the list's drop-down when
    // "Sair" closes the form, and goes only as the form's controls are destroyed. (Under the
    // sanitizers, scripts/sanitize, a page control still following the focus then is reported.)
    host.onModal<TFormFundacao>([&](TFormFundacao& form) {
        // The click opens CBox1's drop-down. Esc closes it, yet the focus stays in the list view,
        // as the next check shows.
        QTest::mouseClick(form.CBox1, Qt::LeftButton);
        QTest::keyClick(form.CBox1, Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), form.CBox1->view());
        // ToolButton2 is the "Sair" of the comment above. The form must no longer be visible after
        // it.
        click(&form, "ToolButton2");
        EXPECT_FALSE(form.isVisible());
    });
    OpenFormFundacao();
    EXPECT_EQ(FormFundacao, nullptr);
}

TEST_F(ConcreteTools, MaterialsRowsStayIndependentAndCloseEmpty)
{
    host.onModal<TFormMateriais>([&](TFormMateriais& form) {
        // ASSERT ends the callback when the count differs, before Rows[2] is indexed below.
        ASSERT_EQ(form.Rows.size(), 8u);
        EXPECT_EQ(textOf(&form, "CBMetal"), "");
        choose(&form, "CBMetal", "Aço");
        // Worked example: the second box holds 100 times the first, 78,5 giving 7850,0. Water
        // follows the same rule: 9,98 gives 998,0.
        EXPECT_EQ(textOf(&form, "EdMetal"), "78,5");
        EXPECT_EQ(textOf(&form, "EdMetal1"), "7850,0");
        choose(&form, "CBLiquido", "Água");
        EXPECT_EQ(textOf(&form, "EdLiquido"), "9,98");
        EXPECT_EQ(textOf(&form, "EdLiquido1"), "998,0");
        // Choosing a liquid leaves the metal row as it was.
        EXPECT_EQ(textOf(&form, "EdMetal"), "78,5");
        choose(&form, "CBMadeira", "Aroeira");
        // Choosing the empty last item leaves Aroeira's 11,90 and 1190,0 in place.
        choose(&form, "CBMadeira", ""); // the empty last item writes nothing
        EXPECT_EQ(textOf(&form, "EdMadeira"), "11,90");
        EXPECT_EQ(textOf(&form, "EdMadeira1"), "1190,0");
        form.Rows[2].combo->setFocus();
        // Rows[2] is the metal row, as the CBMetal checks after the key show. Down moves it from
        // Aço to the next material, and both boxes are rewritten.
        press(&form, Qt::Key_Down); // the arrows step the materials
        EXPECT_EQ(textOf(&form, "CBMetal"), "Alumínio e Ligas");
        EXPECT_EQ(textOf(&form, "EdMetal1"), "2800,0");
        form.close();
        // Closing empties the list, kN box and kgf box of every row.
        for (const TFormMateriais::Row& r : form.Rows) {
            EXPECT_EQ(r.combo->currentText(), "");
            EXPECT_EQ(r.kn->text(), "");
            EXPECT_EQ(r.kgf->text(), "");
        }
    });
    OpenFormMateriais();
}

} // namespace
