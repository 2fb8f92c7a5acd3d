// The print dialogs of the improvements lists and the income forms: the signature panel above a
// sheet dialog's one check box, copies and printer. Then the one rule of every print dialog for a
// document longer than its page boxes: the last box takes the sheets after its own.
#include "common/ReportPrintDialog.h"
#include "common/SheetPrintDialog.h"
#include "cost/UImpressaoCusto1R.h"
#include "cost/UImpressaoCusto2.h"
#include "income/UImpressaoCParticulares.h"
#include "income/UImpressaoFComercio.h"
#include "income/UImpressaoPontoComercial.h"
#include "income/UImpressaoVLocativo.h"
#include "income/UImpressaoVVenal.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>

#include <memory>

using namespace testing_support;

namespace {

// Each call of the returned function makes a new dialog of type T on the heap, so every pass over
// the table below builds its own dialog, held there by a unique_ptr.
template <class T>
std::function<SheetPrintDialog*()> factory()
{
    return [] { return new T; };
}

// One row for each signed dialog: the object name it must carry, how to build it, the caption of
// its single check box, and whether the tab order starts at that check box.
struct SignedDialog {
    const char* formName;
    std::function<SheetPrintDialog*()> create;
    const char* checkCaption;
    bool checkBoxFirst; // the rural list's: the check box before the signature in the tab order
};

// Only FormImpCParticulares captions its check box "Relatório", and only FormImpCusto1R sets
// checkBoxFirst.
const SignedDialog SignedDialogs[] = {
    {"FormImpCusto2", factory<TFormImpCusto2>(), "Página 01", false},
    {"FormImpCusto1R", factory<TFormImpCusto1R>(), "Página 01", true},
    {"FormImpVLocativo", factory<TFormImpVLocativo>(), "Página 01", false},
    {"FormImpVVenal", factory<TFormImpVVenal>(), "Página 01", false},
    {"FormImpCParticulares", factory<TFormImpCParticulares>(), "Relatório", false},
    {"FormImpFComercio", factory<TFormImpFComercio>(), "Página 01", false},
    {"FormImpPontoComercial", factory<TFormImpPontoComercial>(), "Página 01", false},
};

using SignedPrintDialogsTest = FormTest;

// Each dialog is checked first while hidden, then shown modally; the callback registered with
// host.onModal runs once the dialog is up and checks what only shows then.
TEST_F(SignedPrintDialogsTest, EachDialogHoldsTheSignaturePanelOverItsBoxCopiesAndPrinters)
{
    for (const SignedDialog& s : SignedDialogs) {
        SCOPED_TRACE(s.formName);
        std::unique_ptr<SheetPrintDialog> d(s.create());
        EXPECT_EQ(d->objectName(), QString::fromLatin1(s.formName));
        EXPECT_EQ(d->caption(), QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
        // The menu bar holds a single action.
        const QList<QAction*> menu = d->mainMenu()->actions();
        ASSERT_EQ(menu.size(), 1);
        EXPECT_EQ(menu[0]->text(), QStringLiteral("Como Gravar PDF"));

        const struct {
            const char* name;
            const char* text;
        } labels[] = {{"Label1", "Imprimir"},
                      {"Label4", "Dados da Assinatura do Relatório"},
                      {"Label5", "( Visualização na última folha do relatório )"},
                      {"Label6", "Data:"},
                      {"Label7", "Nome:"},
                      {"Label8", "Identificação Profissional:"},
                      {"Label2", "Nº de Cópias:"},
                      {"Label3", "Selecione uma impressora:"}};
        // Labels are looked up by object name under the dialog and compared with their exact text.
        for (const auto& l : labels)
            EXPECT_EQ(find<QLabel>(d.get(), QString::fromLatin1(l.name))->text(), QString::fromUtf8(l.text)) << l.name;

        // The signature: the date's mask, name and identification of 50 characters.
        EXPECT_EQ(d->Mk1->displayText(), QStringLiteral("__/__/____"));
        EXPECT_EQ(d->Mk1->toolTip(), QStringLiteral("Digite a data"));
        EXPECT_EQ(d->Ed1->maxLength(), 50);
        EXPECT_EQ(d->Ed1->toolTip(), QStringLiteral("Digite o nome"));
        EXPECT_EQ(d->Ed2->maxLength(), 50);
        EXPECT_EQ(d->Ed2->toolTip(), QStringLiteral("Digite a identificação profissional ( CREA, CRECI, CNAI etc )"));

        // The dialog's one check box starts checked; copies run from 1 to 5, starting at 1.
        EXPECT_EQ(d->CheckBox1->text(), QString::fromUtf8(s.checkCaption));
        EXPECT_TRUE(d->CheckBox1->isChecked());
        EXPECT_EQ(d->findChildren<QCheckBox*>().size(), 1);
        EXPECT_EQ(d->SpinEdit1->minimum(), 1);
        EXPECT_EQ(d->SpinEdit1->maximum(), 5);
        EXPECT_EQ(d->SpinEdit1->value(), 1);
        const struct {
            QPushButton* button;
            const char* name;
            const char* text;
            const char* hint;
        } buttons[] = {{d->BtnOK, "BtnOK", "Imprimir", "Clique aqui para imprimir"},
                       {d->BtnVsL, "BtnVsL", "Visualizar", "Clique aqui para visualizar"},
                       {d->BtnSair, "BtnSair", "Voltar", "Clique aqui para voltar"}};
        for (const auto& b : buttons) {
            ASSERT_NE(b.button, nullptr) << b.name;
            EXPECT_EQ(b.button->objectName(), QString::fromLatin1(b.name));
            EXPECT_EQ(b.button->text(), QString::fromUtf8(b.text));
            EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.hint));
            EXPECT_TRUE(b.button->isEnabled()) << b.name;
        }
        // Nothing has been printed yet, so the progress bar stands at zero.
        EXPECT_EQ(d->ProgressBar1->value(), 0);

        // Shown: the printers, the focus in the date, and the tab order (Enter moves on as Tab).
        host.onModal<SheetPrintDialog>([&](SheetPrintDialog& f) {
            EXPECT_EQ(f.ListBox1->count(), 2); // the test printer and the PDF entry
            EXPECT_EQ(focusName(&f), QStringLiteral("Mk1"));
            // With checkBoxFirst, order.move(3, 0) brings CheckBox1 to the front: CheckBox1, Mk1,
            // Ed1, Ed2, SpinEdit1, and so on.
            QStringList order{"Mk1", "Ed1", "Ed2", "CheckBox1", "SpinEdit1", "ListBox1", "BtnOK", "BtnVsL", "BtnSair"};
            if (s.checkBoxFirst)
                order.move(3, 0);
            f.findChild<QWidget*>(order.front())->setFocus();
            QStringList seen;
            // The loop runs order.size() + 1 times and records the focus before each Tab. With 9
            // widgets, 10 names are seen, and the last one shows that Tab from the last widget
            // wraps back to the first.
            for (int i = 0; i <= order.size(); ++i) {
                seen << focusName(&f);
                press(&f, Qt::Key_Tab);
            }
            EXPECT_EQ(seen, order + QStringList{order.front()});
            f.Mk1->setFocus();
            // Return in the date moves the focus on to Ed1, as Tab would.
            press(&f, Qt::Key_Return);
            EXPECT_EQ(focusName(&f), QStringLiteral("Ed1"));
            // Closing ends the modal loop, so showModal below returns and the next dialog can be
            // built.
            f.close();
        });
        // onModal must be registered before this call, since the callback runs inside it.
        d->showModal();
    }
}

// "Voltar" drops the typed signature and puts the check box and copies back to their starting
// state, even after both were changed.
TEST_F(SignedPrintDialogsTest, VoltarForgetsTheSignerAndTheChoices)
{
    TFormImpVLocativo d;
    host.onModal<TFormImpVLocativo>([&](TFormImpVLocativo& f) {
        // Eight digits typed into the masked date come back through signature() with the slashes
        // added.
        type(&f, QStringLiteral("Mk1"), QStringLiteral("14122026"));
        type(&f, QStringLiteral("Ed1"), QStringLiteral("João Araújo"));
        type(&f, QStringLiteral("Ed2"), QStringLiteral("CRECI 12345"));
        EXPECT_EQ(f.signature().date, QStringLiteral("14/12/2026"));
        EXPECT_EQ(f.signature().name, QStringLiteral("João Araújo"));
        EXPECT_EQ(f.signature().professionalId, QStringLiteral("CRECI 12345"));
        // The check box started checked, so this click unchecks it; the copies then go to 3.
        click(&f, QStringLiteral("CheckBox1"));
        f.SpinEdit1->setValue(3);
        click(&f, QStringLiteral("BtnSair"));
    });
    d.showModal();
    // These are read after showModal has returned from the BtnSair click.
    EXPECT_TRUE(d.signature().isEmpty());
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_EQ(d.SpinEdit1->value(), 1);
}

// Each kind of print dialog has its row, the kind-th of its table, and its own form name.
TEST_F(SignedPrintDialogsTest, EveryKindOfDialogHasItsOwnRow)
{
    // The form names of both tables are gathered into one list, so a repeat is caught across the
    // two tables as well as within each.
    QStringList names;
    for (int k = 0; k < static_cast<int>(ReportPrintKind::Count); ++k) {
        const ReportPrintMember& m = reportPrintMember(static_cast<ReportPrintKind>(k));
        // Row k must hold kind k, so a lookup by kind lands on its own row.
        EXPECT_EQ(static_cast<int>(m.kind), k) << m.formName.toStdString();
        names << m.formName;
    }
    for (int k = 0; k < static_cast<int>(SheetPrintKind::Count); ++k) {
        const SheetPrintMember& m = sheetPrintMember(static_cast<SheetPrintKind>(k));
        EXPECT_EQ(static_cast<int>(m.kind), k) << m.formName.toStdString();
        names << m.formName;
    }
    // The set is as large as the list only when no name repeats; 10 names with one repeat give a
    // set of 9.
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()).size(), names.size()) << names.join(u' ').toStdString();
}

// A document of one sheet more than the dialog has page boxes, printed from the last box (a
// single box: the whole document), goes out whole from that box's sheet on; "Visualizar", where
// the dialog has it, shows the same sheets.
TEST_F(SignedPrintDialogsTest, TheLastBoxOfEveryPrintDialogTakesTheSheetsAfterIt)
{
    // Both kinds of dialog are kept through their shared base, so one loop can drive them all.
    std::vector<std::unique_ptr<PrintDialogFrame>> dialogs;
    for (int k = 0; k < static_cast<int>(ReportPrintKind::Count); ++k) {
        const ReportPrintMember& m = reportPrintMember(static_cast<ReportPrintKind>(k));
        // Each report dialog gets a probe report one sheet longer than its page boxes; 3 boxes
        // give 4 sheets.
        dialogs.emplace_back(new ReportPrintDialog(m, probeReport(static_cast<int>(m.pageBoxes.size()) + 1)));
    }
    for (int k = 0; k < static_cast<int>(SheetPrintKind::Count); ++k)
        dialogs.emplace_back(new SheetPrintDialog(sheetPrintMember(static_cast<SheetPrintKind>(k)), probeReport(2)));

    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        // The host's recorded jobs and previews are cleared, so the counts below concern only this
        // dialog.
        host.printJobs.clear();
        host.previews.clear();
        const int sheets = dialog->report().pageCount();
        // A preview is expected only where the dialog has a "Visualizar" button.
        const bool previews = dialog->findChild<QPushButton*>(QStringLiteral("BtnVsL")) != nullptr;
        QList<int> expected;
        host.onModal<PrintDialogFrame>([&](PrintDialogFrame& f) {
            if (auto* report = dynamic_cast<ReportPrintDialog*>(&f)) {
                // Sheets are counted from zero, so the last box starts at sheet lastBox - 1. With
                // 3 boxes and 4 sheets, the expected sheets are 2 and 3; with a single box, every
                // sheet is expected.
                const int lastBox = static_cast<int>(report->pageBoxes().size());
                for (int sheet = lastBox - 1; sheet < sheets; ++sheet)
                    expected << sheet;
                report->pageBoxes().back()->click();
            } else {
                // A sheet dialog has no page boxes, so all its sheets are expected; with 2 sheets,
                // that is 0 and 1.
                for (int sheet = 0; sheet < sheets; ++sheet)
                    expected << sheet;
            }
            if (previews)
                click(&f, QStringLiteral("BtnVsL"));
            // The first printer row is chosen before printing.
            find<QListWidget>(&f, QStringLiteral("ListBox1"))->setCurrentRow(0);
            // The print button is BtnImprimir where the dialog has one, and BtnOK otherwise.
            f.findChild<QPushButton*>(QStringLiteral("BtnImprimir")) ? click(&f, QStringLiteral("BtnImprimir"))
                                                                     : click(&f, QStringLiteral("BtnOK"));
            f.close();
        });
        dialog->showModal();
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        // Printing gives exactly one job, with the sheets the last box should cover.
        ASSERT_EQ(host.printJobs.size(), 1);
        EXPECT_EQ(host.printJobs[0].pages, expected);
        // The preview, when there is one, holds the same sheets as the printed job.
        ASSERT_EQ(host.previews.size(), previews ? 1 : 0);
        if (previews)
            EXPECT_EQ(host.previews[0].pages, expected);
    }
}

} // namespace
