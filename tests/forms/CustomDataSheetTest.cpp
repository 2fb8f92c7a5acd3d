// The custom data sheets: the count of characteristics, the title and heading, "Novo", stored
// work of both roles and the walks from the support menu and the full report.
#include "app/UnitPrincipalSP.h"
#include "common/HowToUseForm.h"
#include "common/SheetPrintDialog.h"
#include "common/StoredWork.h"
#include "common/UCalendario.h"
#include "common/UFoto.h"
#include "comparison/UCom1.h"
#include "datasheets/UBPersonalizado.h"
#include "datasheets/UBPersonalizadoV.h"
#include "platform/Controls.h"
#include "platform/DateMask.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"
#include "tests/support/StoredWorkFiles.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

using namespace testing_support;
using namespace sheets;
using platform::Colors::cream;
using platform::Colors::face;
using platform::Colors::moneyGreen;

namespace {

// Creates a sheet, shows it and drains pending events so focus and layout settle before a test
// reads them. The caller owns the returned sheet.
template <class Sheet>
std::unique_ptr<Sheet> openSheet()
{
    auto sheet = std::make_unique<Sheet>();
    sheet->show();
    drainEvents();
    return sheet;
}

// Reads the Base palette colour, the one compared with face, cream and moneyGreen for a pair in or
// out of use.
QColor colourOf(const QWidget* w)
{
    return w->palette().color(QPalette::Base);
}

// Pair k (from 1) in use with the given texts, or out of use and empty.
void expectPair(const CustomDataSheet& s, int k, bool inUse, const QString& title = {}, const QString& value = {})
{
    SCOPED_TRACE(k);
    // Uses k - 1 because T and E are zero-based while the pairs are counted from 1.
    const QLineEdit* t = s.T[k - 1];
    const QLineEdit* e = s.E[k - 1];
    EXPECT_EQ(t->isEnabled(), inUse);
    EXPECT_EQ(e->isEnabled(), inUse);
    // Out of use, both boxes are cream; in use, the title is face and the value moneyGreen.
    EXPECT_EQ(colourOf(t), inUse ? face : cream);
    EXPECT_EQ(colourOf(e), inUse ? moneyGreen : cream);
    // Out of use, the texts must be empty whatever was passed in.
    EXPECT_EQ(t->text(), inUse ? title : QString());
    EXPECT_EQ(e->text(), inUse ? value : QString());
}

// fillAndRenew is a member so it can use the fixture's host from inside a modal handler.
class CustomSheetTest : public FormTest {
protected:
    void fillAndRenew(CustomDataSheet& s);
};

TEST_F(CustomSheetTest, TheCountOfCharacteristicsPutsPairsInUseAndLoweringItErasesThoseAbove)
{
    auto sheet = openSheet<TFormBPersonalizado>();
    CustomDataSheet& s = *sheet;
    // The sheet's own size must be 800 × 597, since adding 16 × 38 gives 816 × 635.
    EXPECT_EQ(s.size() + QSize(16, 38), QSize(816, 635));
    // A new sheet has 1 pair in use and the other 39 out of use.
    EXPECT_EQ(s.count(), 1);
    expectPair(s, 1, true);
    for (int k = 2; k <= 40; ++k)
        expectPair(s, k, false);

    click(&s, QStringLiteral("R5"));
    for (int k = 1; k <= 5; ++k) {
        type(&s, QStringLiteral("T%1").arg(k), QStringLiteral("Título %1").arg(k));
        type(&s, QStringLiteral("E%1").arg(k), QStringLiteral("Valor %1").arg(k));
    }
    // Lowering to 3 erases pairs 4 and 5. Raising back to 5 enables them again but empty, so only
    // the first 3 keep their texts.
    const struct {
        int chosen;
        int kept; // pairs that keep their texts
    } steps[] = {{3, 3}, {5, 3}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.chosen);
        click(&s, QStringLiteral("R%1").arg(step.chosen));
        EXPECT_EQ(s.count(), step.chosen);
        for (int k = 1; k <= 40; ++k)
            expectPair(s, k, k <= step.chosen, k <= step.kept ? QStringLiteral("Título %1").arg(k) : QString(),
                       k <= step.kept ? QStringLiteral("Valor %1").arg(k) : QString());
    }

    // The count already chosen, clicked again, changes nothing, not even "Gravar".
    host.answerNext(false); // "Deseja gravar antes de sair?": no
    // Novo resets the sheet to one pair titled Título 1 with nothing to save, so the R1 click that
    // follows repeats the current count.
    s.TbNovo->click();
    host.questions.clear();
    click(&s, QStringLiteral("R1"));
    EXPECT_FALSE(s.isModified());
    EXPECT_EQ(s.T[0]->text(), QStringLiteral("Título 1"));

    // All forty in use: Enter from the last value goes to the note.
    click(&s, QStringLiteral("R40"));
    EXPECT_TRUE(s.isModified());
    expectPair(s, 40, true);
    // A typed newline acts as Enter. From the last pair in use (40 here, 2 below) the focus jumps
    // to the note RE2.
    type(&s, QStringLiteral("E40"), QStringLiteral("\n"));
    EXPECT_EQ(focusName(&s), QStringLiteral("RE2"));
    click(&s, QStringLiteral("R2"));
    type(&s, QStringLiteral("E2"), QStringLiteral("\n"));
    EXPECT_EQ(focusName(&s), QStringLiteral("RE2"));
    // A characteristic takes twenty characters.
    type(&s, QStringLiteral("T2"), QString(25, u'x'));
    EXPECT_EQ(s.T[1]->text(), QString(20, u'x'));

    // The subject sheet has no sources group: Enter from the state goes to the property type.
    auto subject = openSheet<TFormBPersonalizadoV>();
    // control returns null for names the subject sheet does not have.
    EXPECT_EQ(subject->control(QStringLiteral("Ed7")), nullptr);
    EXPECT_EQ(subject->control(QStringLiteral("ME1")), nullptr);
    EXPECT_EQ(textOf(subject.get(), QStringLiteral("Label4")), QStringLiteral("2) Características do Imóvel:"));
    // Enter from Cb1 passes over the place of the missing group and lands on CB5.
    type(subject.get(), QStringLiteral("Cb1"), QStringLiteral("\n"));
    EXPECT_EQ(focusName(subject.get()), QStringLiteral("CB5"));
    // GroupBox3 moves up into the space the absent group leaves.
    EXPECT_LT(subject->GroupBox3->y(), s.GroupBox3->y());
}

TEST_F(CustomSheetTest, TheHeadingFollowsTheTitleTypedOrPicked)
{
    auto sheet = openSheet<TFormBPersonalizadoV>();
    CustomDataSheet& s = *sheet;
    // The subject sheet opens with its design title in both CE1 and the heading, the focus on CE1
    // and nothing to save.
    EXPECT_EQ(s.Heading->text(), QStringLiteral("Formulário Personalizado - Avaliando"));
    EXPECT_EQ(s.CE1->currentText(), QStringLiteral("Formulário Personalizado - Avaliando"));
    EXPECT_EQ(focusName(&s), QStringLiteral("CE1"));
    EXPECT_FALSE(s.isModified());

    const QString picked = QStringLiteral("Formulário de Gleba Urbanizável - Avaliando");
    // Picking from the list copies the title to the heading and counts as a change.
    choose(&s, QStringLiteral("CE1"), picked);
    EXPECT_EQ(s.CE1->currentText(), picked);
    EXPECT_EQ(s.Heading->text(), picked);
    EXPECT_TRUE(s.isModified());

    // An emptied title empties the heading too, so the heading has no text of its own.
    s.CE1->setEditText(QString());
    EXPECT_TRUE(s.Heading->text().isEmpty());
    type(&s, QStringLiteral("CE1"), QStringLiteral("Ficha"));
    EXPECT_EQ(s.Heading->text(), QStringLiteral("Ficha"));
    // Forty typed characters are cut to the 30 that CE1 accepts, and the heading shows the same
    // 30.
    type(&s, QStringLiteral("CE1"), QString(40, u'a'));
    EXPECT_EQ(s.CE1->currentText().size(), 30);
    EXPECT_EQ(s.Heading->text(), s.CE1->currentText());
    // The heading stays centred over the sheet.
    EXPECT_NEAR(s.Heading->x() + s.Heading->width() / 2, s.Panel1->width() / 2, 2);

    // The arrows step through the title's list, never through a closed "Tipo do Imóvel:".
    s.CB5->setCurrentIndex(0);
    // With CB5 focused and its list closed, Down leaves index 0 unchanged.
    s.CB5->setFocus();
    QTest::keyClick(s.CB5, Qt::Key_Down);
    EXPECT_EQ(s.CB5->currentIndex(), 0);
    // CE1 with the focus moves from index 0 to 1 on Down.
    s.CE1->setCurrentIndex(0);
    s.CE1->setFocus();
    QTest::keyClick(s.CE1, Qt::Key_Down);
    EXPECT_EQ(s.CE1->currentIndex(), 1);
}

TEST_F(CustomSheetTest, NovoGivesTheNewSheetAndTheDialogsLeaveTheSheetAsItWas)
{
    TFormBPersonalizado sheet;
    // The handler runs while the sheet is modal and drives the whole check from inside it.
    host.onModal<TFormBPersonalizado>([&](CustomDataSheet& s) { fillAndRenew(s); });
    sheet.showModal();
}

void CustomSheetTest::fillAndRenew(CustomDataSheet& s)
{
    // Fills the sources, the type, 12 pairs and the note, so every dialog and Novo have real
    // content to keep or clear.
    type(&s, QStringLiteral("Ed2"), QStringLiteral("Av. Paulista"));
    type(&s, QStringLiteral("ME1"), QStringLiteral("01022026"));
    type(&s, QStringLiteral("RE1"), QStringLiteral("fonte"));
    choose(&s, QStringLiteral("CB5"), QStringLiteral("Galpão"));
    click(&s, QStringLiteral("R12"));
    for (int k = 1; k <= 12; ++k)
        type(&s, QStringLiteral("E%1").arg(k), QStringLiteral("v%1").arg(k));
    type(&s, QStringLiteral("RE2"), QStringLiteral("nota"));

    // Every dialog over the sheet leaves it as it was, the focus back in the title.
    const QStringList before = s.record().fields;
    auto expectUnchanged = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(s.record().fields, before);
        EXPECT_EQ(s.count(), 12);
        EXPECT_EQ(focusName(&s), QStringLiteral("CE1"));
    };
    // Each handler does nothing inside its dialog, so any change seen afterwards comes from the
    // sheet's own handling.
    host.onModal<TFormCalendario>([](TFormCalendario&) {});
    s.TbCalendario->click();
    expectUnchanged("calendário");
    host.onModal<HowToUseForm>([](HowToUseForm& g) {
        // The how-to text names the *.FPS files that this sheet saves.
        EXPECT_TRUE(g.Memo1->toPlainText().startsWith(QStringLiteral("DICA IMPORTANTE:")));
        EXPECT_TRUE(g.Memo1->toPlainText().contains(QStringLiteral("*.FPS;")));
    });
    s.ToolButton4->click();
    expectUnchanged("como utilizar");
    // The print dialog is checked by object name to be this sheet's own.
    host.onModal<SheetPrintDialog>([](SheetPrintDialog& d) { EXPECT_EQ(d.objectName(), QStringLiteral("FormImpBPersonalizado")); });
    s.TbImprimir->click();
    expectUnchanged("imprimir");
    host.onModal<TFormFoto>([](TFormFoto&) {});
    s.AnexoFotogrfico1->trigger();
    expectUnchanged("anexo fotográfico");

    // Novo on a changed sheet asks the save question once; answering no leaves the work unsaved.
    host.answerNext(false);
    s.TbNovo->click();
    EXPECT_EQ(host.questions, QStringList{StoredWork::SaveQuestion});
    // Novo restores the new state: one pair titled Título 1, an upper-case title, empty sources,
    // note and type, a blank date mask, nothing to save and the focus on CE1.
    EXPECT_EQ(s.count(), 1);
    EXPECT_TRUE(s.R[0]->isChecked());
    expectPair(s, 1, true, QStringLiteral("Título 1"));
    for (int k = 2; k <= 40; ++k)
        expectPair(s, k, false);
    EXPECT_EQ(s.CE1->currentText(), QStringLiteral("FORMULÁRIO PERSONALIZADO"));
    EXPECT_EQ(s.Heading->text(), QStringLiteral("FORMULÁRIO PERSONALIZADO"));
    for (const char* name : {"Ed2", "RE1", "CB5", "RE2"})
        EXPECT_TRUE(textOf(&s, QString::fromLatin1(name)).isEmpty()) << name;
    // The date field keeps its mask, so an empty date still shows the separators, with spaces in
    // place of digits.
    EXPECT_EQ(platform::maskedText(qobject_cast<QLineEdit*>(s.control(QStringLiteral("ME1")))), QStringLiteral("  /  /    "));
    EXPECT_FALSE(s.isModified());
    EXPECT_EQ(focusName(&s), QStringLiteral("CE1"));
}

// ----- stored work -------------------------------------------------------------------------------------

class CustomStoredWorkTest : public FormTest {
protected:
    QString save(CustomDataSheet& s, const QString& name)
    {
        // Saves into the fixture's temporary directory through the host, passing the sheet's
        // stored kind type, and returns the path written.
        return saveAs(host, &s, dir.filePath(name), s.storedKind().type);
    }
    // Every field filled: the longest title, forty characteristics, notes, dates, the type.
    void fill(CustomDataSheet& s, const QString& mark)
    {
        choose(&s, QStringLiteral("CE1"), s.CE1->itemText(5)); // 41 or 43 characters
        // All 40 pairs are in use, so every title and value field is written.
        click(&s, QStringLiteral("R40"));
        for (int k = 1; k <= 40; ++k) {
            s.T[k - 1]->setText(QStringLiteral("Título %1%2").arg(mark).arg(k));
            // The values carry non-ASCII characters, checking that they survive the file.
            s.E[k - 1]->setText(QStringLiteral("Ção é %1").arg(k));
        }
        // Ed2 is set through its text property because only the control's name is looked up here.
        s.control(QStringLiteral("Ed2"))->setProperty("text", QStringLiteral("Rua %1").arg(mark));
        s.CB5->setEditText(QStringLiteral("Sítio %1").arg(mark));
        s.RE2->setPlainText(QStringLiteral("nota %1\nsegunda linha").arg(mark));
        // The casts give null where a sheet has no such control, so both roles can share this
        // filler.
        if (auto* note = qobject_cast<QTextEdit*>(s.control(QStringLiteral("RE1"))))
            note->setPlainText(QStringLiteral("fonte\ncorretor"));
        if (auto* d = qobject_cast<QLineEdit*>(s.control(QStringLiteral("ME2"))))
            platform::setMaskedText(d, QStringLiteral("03/04/2025"));
    }
    // Removed with the fixture, so each test's files are its own.
    QTemporaryDir dir;
};

TEST_F(CustomStoredWorkTest, BothSheetsComeBackAsTheyWereSavedAndRefuseWhatTheyCannotShow)
{
    // Runs the same round trip for the sample sheet (true) and the subject sheet (false); other is
    // always the opposite role.
    for (const bool sample : {true, false}) {
        SCOPED_TRACE(sample);
        std::unique_ptr<CustomDataSheet> first, second, other;
        if (sample) {
            first = openSheet<TFormBPersonalizado>();
            second = openSheet<TFormBPersonalizado>();
            other = openSheet<TFormBPersonalizadoV>();
        } else {
            first = openSheet<TFormBPersonalizadoV>();
            second = openSheet<TFormBPersonalizadoV>();
            other = openSheet<TFormBPersonalizado>();
        }
        fill(*first, QStringLiteral("a"));
        EXPECT_GE(first->CE1->currentText().size(), 41);
        const StoredWork::Record saved = first->record();
        // The sample record holds 102 fields and the subject's 91; the last field is the pair
        // count, 40 here.
        EXPECT_EQ(saved.fields.size(), sample ? 98 + 4 : 88 + 3);
        EXPECT_EQ(saved.fields.last(), QStringLiteral("40"));
        // Saved under a name without extension; the returned path is the one opened later.
        const QString file = save(*first, QStringLiteral("MODELO_GLEBA"));
        ASSERT_TRUE(QFile::exists(file)) << host.errors.join(u'|').toStdString();
        EXPECT_FALSE(first->isModified());

        // Opened into a second sheet of the same role, which must match field for field and show
        // the long title in its heading.
        host.nextOpenFileName(file);
        second->TbAbrir->click();
        EXPECT_EQ(second->record().fields, saved.fields);
        EXPECT_EQ(second->Heading->text(), first->CE1->currentText());
        EXPECT_EQ(second->count(), 40);
        expectPair(*second, 40, true, QStringLiteral("Título a40"), QStringLiteral("Ção é 40"));
        EXPECT_FALSE(second->isModified());

        // The model's practice: open, complete, save under another name; the model stays.
        second->E[0]->setText(QStringLiteral("completa"));
        // Saving the completed sheet under another name must give a new file, and reopening the
        // model brings back its original fields.
        const QString filled = save(*second, QStringLiteral("amostra1"));
        EXPECT_NE(filled, file);
        host.nextOpenFileName(file);
        second->TbAbrir->click();
        EXPECT_EQ(second->record().fields, saved.fields);

        // What the sheet cannot show is refused, the sheet unchanged.
        const StoredWork::FileKind kind = first->storedKind();
        // The pair count is the record's last field.
        const int countField = static_cast<int>(saved.fields.size()) - 1;
        // The position of E40's value in the record, found from the sheet's list of field names.
        const int lastValue = static_cast<int>(first->cipherFields().indexOf(QStringLiteral("E40")));
        // Count 39 with pair 40 still filled gives a characteristic beyond the count.
        StoredWork::Record lowered = withField(saved, countField, QStringLiteral("39"));
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        // The saved bytes, used below with their last 40 cut off as the damaged file.
        const QByteArray bytes = in.readAll();
        // A file of the opposite role, given some content, to be opened into the wrong sheet.
        other->T[0]->setText(QStringLiteral("outra ficha"));
        const QString otherFile = save(*other, QStringLiteral("outro"));
        struct Bad {
            const char* what;
            StoredWork::Record record;
            QByteArray bytes;
            QString file;
        };
        // Each bad input is a record written without checks, raw bytes, or an existing file. A
        // count of 41 or 0 and a value of 21 characters must all be refused.
        const Bad bad[] = {
            {"count 41", withField(saved, countField, QStringLiteral("41")), {}, {}},
            {"count 0", withField(saved, countField, QStringLiteral("0")), {}, {}},
            {"a characteristic above the count", lowered, {}, {}},
            {"a characteristic past twenty", withField(saved, lastValue, QString(21, u'x')), {}, {}},
            {"damaged", {}, bytes.left(bytes.size() - 40), {}},
            {"the other sheet's", {}, {}, otherFile},
        };
        int n = 0;
        // Every refusal must leave the second sheet's fields as they were before the first bad
        // file.
        const QStringList before = second->record().fields;
        for (const Bad& b : bad) {
            SCOPED_TRACE(b.what);
            QString path = b.file;
            if (path.isEmpty()) {
                // Each written file gets its own name (ruim0, ruim1 and so on) with the sheet's
                // own type, so only the content is wrong.
                path = dir.filePath(QStringLiteral("ruim%1.%2").arg(n++).arg(kind.type));
                // Empty bytes mean the case is a record to be written.
                if (b.bytes.isEmpty()) {
                    writeUncheckedStoredWork(kind, path, b.record);
                } else {
                    QFile out(path);
                    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                    out.write(b.bytes);
                }
            }
            host.errors.clear();
            host.nextOpenFileName(path);
            second->TbAbrir->click();
            // Exactly one error per bad file, starting with the damaged-file message.
            ASSERT_EQ(host.errors.size(), 1);
            EXPECT_TRUE(host.errors[0].startsWith(QStringLiteral("Arquivo inválido ou corrompido.")));
            EXPECT_EQ(second->record().fields, before);
        }
    }
}

// ----- the walks ----------------------------------------------------------------------------------------

class CustomWalkTest : public WithStartupForms {};

TEST_F(CustomWalkTest, FromTheSupportMenuAndTheFullReportEachOpeningIsANewSheet)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ficha.pdf"));
    // No extension is given; the sheet adds .FPS, which is checked after the walk.
    const QString file = dir.filePath(QStringLiteral("amostra"));
    host.onModal<TFormPrincipalSP>([&](TFormPrincipalSP& menu) {
        // The support menu's Personalizado1 opens the sample sheet.
        host.onModal<TFormBPersonalizado>([&](TFormBPersonalizado& s) {
            EXPECT_EQ(focusName(&s), QStringLiteral("CE1"));
            choose(&s, QStringLiteral("CE1"), QStringLiteral("Formulário de Loja - Amostra"));
            type(&s, QStringLiteral("Ed1"), QStringLiteral("7"));
            type(&s, QStringLiteral("T1"), QStringLiteral("Vitrine:"));
            type(&s, QStringLiteral("E1"), QStringLiteral("Ampla"));
            s.MduloSuporte1->trigger(); // the menu lies beneath: nothing happens
            EXPECT_TRUE(host.errors.isEmpty());
            host.onModal<SheetPrintDialog>([&](SheetPrintDialog& d) {
                printToPdf(host, d, pdf);
            });
            s.TbImprimir->click();
            // The printed model: the heading from CE1, five groups, and the first pair as the
            // first field of group 3's first item.
            const sheets::PrintedSheet printed = s.printed();
            EXPECT_EQ(printed.heading, QStringLiteral("Formulário de Loja - Amostra"));
            ASSERT_EQ(printed.groups.size(), 5);
            EXPECT_EQ(printed.groups[3].items[0].fields.value(0).label, QStringLiteral("Vitrine:"));
            EXPECT_EQ(printed.groups[3].items[0].fields.value(0).value, QStringLiteral("Ampla"));
            // Saving before Sair means closing raises no question.
            host.nextSaveFileName(file);
            s.TbSalvar->click();
            s.TbSair->click();
        });
        click(&menu, QStringLiteral("Personalizado1"));
    });
    FormPrincipalSP->showModal();
    EXPECT_TRUE(host.questions.isEmpty()) << "saved before closing";
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".FPS")));
    EXPECT_GE(pdfPageCount(pdf), 1);
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();

    // Closing a changed sheet asks; "Sim" saves it.
    TFormBPersonalizadoV subject;
    // A changed subject sheet closed with Sair asks the save question. Answering yes and naming
    // the file saves it as .FVS.
    host.onModal<TFormBPersonalizadoV>([&](TFormBPersonalizadoV& s) {
        type(&s, QStringLiteral("Ed2"), QStringLiteral("Rua A"));
        host.answerNext(true);
        host.nextSaveFileName(dir.filePath(QStringLiteral("avaliando")));
        s.TbSair->click();
    });
    subject.showModal();
    EXPECT_EQ(host.questions.last(), StoredWork::SaveQuestion);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("avaliando.FVS"))));

    // The full report's "Fichas Avaliando" opens a new subject sheet in its design state.
    TFormComparativo1 report;
    // From the full report, Personalizado2 opens a fresh subject sheet, not the one saved above.
    host.onModal<TFormComparativo1>([&](TFormComparativo1& f) {
        host.onModal<TFormBPersonalizadoV>([&](TFormBPersonalizadoV& s) {
            EXPECT_EQ(s.Heading->text(), QStringLiteral("Formulário Personalizado - Avaliando"));
            EXPECT_EQ(s.count(), 1);
            EXPECT_TRUE(s.T[0]->text().isEmpty());
            EXPECT_FALSE(s.isModified());
            EXPECT_EQ(focusName(&s), QStringLiteral("CE1"));
            // "Módulo Suporte" shows the support menu over the sheet, which stays as it was.
            type(&s, QStringLiteral("Ed1"), QStringLiteral("9"));
            // The support menu's handler does nothing, so Ed1 and the focus show whether opening
            // the menu touched the sheet.
            host.onModal<TFormPrincipalSP>([](TFormPrincipalSP&) {});
            s.MduloSuporte1->trigger();
            EXPECT_EQ(textOf(&s, QStringLiteral("Ed1")), QStringLiteral("9"));
            EXPECT_EQ(focusName(&s), QStringLiteral("CE1"));
            host.answerNext(false); // closing: not saved
        });
        find<QAction>(&f, QStringLiteral("Personalizado2"))->trigger();
    });
    report.showModal();
    // The last three modals, in the order they opened: the report, the subject sheet, then the
    // support menu over it.
    EXPECT_EQ(host.modalForms.mid(host.modalForms.size() - 3),
              (QStringList{QStringLiteral("FormComparativo1"), QStringLiteral("FormBPersonalizadoV"),
                           QStringLiteral("FormPrincipalSP")}));
}

} // namespace
