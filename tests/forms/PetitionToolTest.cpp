// The court petition tool: the three kinds and their fields, the fill and its checks, the letter
// on screen, stored work (".MTP") and the printed page.
#include "app/UnitPrincipalSP.h"
#include "common/UImPFoto.h"
#include "platform/CaptionClock.h"
#include "platform/DateMask.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"
#include "tests/support/PrintedText.h"
#include "tests/support/StoredWorkFiles.h"
#include "tools/PetitionFields.h"
#include "tools/PetitionPage.h"
#include "tools/UModeloPeticao1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

using namespace testing_support;
using Kind = PetitionLetters::Kind;

namespace {

// The error each press of "Preencher" reports for the first empty required field.
const QString Required = QStringLiteral("Campo de preenchimento obrigatório.");

// The fields of each kind in the order the fill checks them.
const QStringList FeeOrder{"MData", "Ed1",  "Ed2",  "Ed3",  "Ed4",  "Ed5",  "MCPF", "Ed7",  "Ed8",  "Ed9",
                           "Ed10",  "Ed11", "Ed12", "Ed13", "Ed14", "CBox1", "Ed15", "Ed16", "Ed17", "Ed18",
                           "Ed19",  "CBox2", "Ed20", "Ed21", "Ed22", "CBox3", "Ed23"};
const QStringList FilingOrder{"MDataB", "Ed1B",  "Ed2B",  "Ed3B",  "Ed4B",  "Ed5B",  "Ed6B",  "Ed7B",  "Ed8B",
                              "Ed9B",   "Ed10B", "Ed11B", "Ed12B", "Ed13B", "Ed14B", "CBox1B", "Ed15B", "Ed16B",
                              "Ed17B",  "Ed18B", "Ed19B", "CBox2B", "Ed20B", "Ed21B", "Ed22B", "CBox3B"};
// Not in numeric order: Ed19A and Ed20A come right after Ed1A. CBoxDoc, the document count, is in
// the list but is skipped by fillAll and by the fill test.
const QStringList DocumentsOrder{"MDataA", "Ed1A",  "Ed19A", "Ed20A", "Ed2A",   "CBox1A",  "Ed3A",
                                 "Ed4A",   "Ed5A",  "Ed6A",  "Ed7A",  "CBox2A", "Ed8A",    "Ed9A",
                                 "Ed10A",  "CBox4A", "Ed21A", "CBox3AA", "CBoxDoc", "Ed11A", "Ed12A"};

class PetitionToolTest : public FormTest {
protected:
    void SetUp() override
    {
        f = std::make_unique<TFormPeticao1>();
        f->show();
        drainEvents();
    }
    // Closes a form still held without saving it; tests that already reset f themselves skip this
    // step.
    void TearDown() override
    {
        if (f)
            discard();
        f.reset();
        FormTest::TearDown();
    }
    // Closes without saving whatever the form holds.
    void discard()
    {
        // An answer is scripted only when the form is going to ask, so no answer is left over for
        // later questions.
        if (f->unsaved())
            host.answerNext(false);
        f->close();
    }
    // Whether the control named name (or its line edit) holds the focus.
    bool focused(const QString& name) const
    {
        // Returns true also when focus sits inside the named control, such as the line edit of an
        // editable list.
        QWidget* w = f->field(name);
        QWidget* focus = f->focusWidget();
        return w && focus && (w == focus || w->isAncestorOf(focus));
    }
    void pickKind(Kind kind)
    {
        // The item index in CBox4 equals the numeric value of Kind.
        choose(f.get(), QStringLiteral("CBox4"), f->CBox4->itemText(static_cast<int>(kind)));
    }
    // Puts a value into a field as the user would leave it.
    void put(const QString& name, const QString& text = QString())
    {
        QWidget* w = f->field(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // An empty text picks item 0; a text not in the list makes findText return -1, which
            // leaves nothing chosen.
            combo->setCurrentIndex(text.isEmpty() ? 0 : combo->findText(text));
        } else {
            auto* e = static_cast<QLineEdit*>(w);
            // Masked fields are set through setMaskedText; names starting with "M" other than MCPF
            // get a date, for instance MDataB becomes "14/12/2026", and MCPF gets a CPF.
            if (!e->inputMask().isEmpty())
                platform::setMaskedText(e, text.isEmpty() ? (name.startsWith(u'M') && name != QLatin1String("MCPF")
                                                                ? QStringLiteral("14/12/2026")
                                                                : QStringLiteral("123.456.789-09"))
                                                          : text);
            else
                e->setText(text.isEmpty() ? QStringLiteral("1") : text);
        }
    }
    void fillAll(const QStringList& order)
    {
        // CBoxDoc is skipped so the document count stays whatever the test chose.
        for (const QString& name : order)
            if (name != QLatin1String("CBoxDoc"))
                put(name);
    }
    QString letterShown() const { return f->RichEdit1->toPlainText(); }

    std::unique_ptr<TFormPeticao1> f;
    QTemporaryDir dir;
};

TEST_F(PetitionToolTest, OpensOnTheFeeProposalWithNothingFilled)
{
    EXPECT_EQ(f->CBox4->currentText(), QStringLiteral("Proposta de Honorários"));
    EXPECT_TRUE(f->Panel1->isVisible());
    EXPECT_FALSE(f->Panel3->isVisible());
    EXPECT_FALSE(f->Panel2->isVisible());
    // Each kind's panel sits at y 150, and Panel4, which holds the letter, starts at 630 for the
    // fee proposal.
    EXPECT_EQ(f->Panel1->y(), 150);
    EXPECT_EQ(f->Panel4->y(), 630);
    // With a count of "1" only the first document field is enabled; the other seven are not.
    EXPECT_EQ(f->CBoxDoc->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(f->documents[0]->isEnabled());
    for (int d = 1; d < 8; ++d)
        EXPECT_FALSE(f->documents[d]->isEnabled()) << d;
    EXPECT_FALSE(f->unsaved());
    EXPECT_FALSE(f->BtnImprimir->isEnabled());
    EXPECT_FALSE(f->toolButton(ToolRole::Imprimir)->isEnabled());
    EXPECT_EQ(focusName(f.get()), QStringLiteral("ToolBar1"));
    // An empty date mask shows its separators with blanks in place of digits.
    EXPECT_EQ(platform::maskedText(static_cast<QLineEdit*>(f->field(QStringLiteral("MData")))),
              QStringLiteral("  /  /    "));
}

TEST_F(PetitionToolTest, TheFillChecksEachKindsFieldsInItsOrder)
{
    const struct {
        Kind kind;
        QStringList order;
    } kinds[] = {{Kind::FeeProposal, FeeOrder}, {Kind::ReportFiling, FilingOrder},
                 {Kind::FurtherDocuments, DocumentsOrder}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(static_cast<int>(k.kind));
        pickKind(k.kind);
        // A count of 2 makes two documents required; the third stays disabled.
        if (k.kind == Kind::FurtherDocuments)
            choose(f.get(), QStringLiteral("CBoxDoc"), QStringLiteral("2"));
        // Each press stops at the next empty field, in the order of the kind.
        for (const QString& name : k.order) {
            if (name == QLatin1String("CBoxDoc"))
                continue;
            host.errors.clear();
            // Each press reports one Required error and moves focus to the first empty field in
            // the kind's order, which is then filled for the next press.
            click(f.get(), QStringLiteral("BtnPreencher"));
            ASSERT_EQ(host.errors, QStringList{Required}) << name.toStdString();
            EXPECT_EQ(focusName(f.get()), name);
            // The fee gets 1500, a value the fee checks accept, as the fee test shows.
            put(name, name == QLatin1String("Ed23") ? QStringLiteral("1500") : QString());
        }
        // The third document is disabled: the letter is written without it.
        host.errors.clear();
        click(f.get(), QStringLiteral("BtnPreencher"));
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        EXPECT_FALSE(letterShown().isEmpty());
        EXPECT_TRUE(f->BtnImprimir->isEnabled());
    }
}

TEST_F(PetitionToolTest, AHalfTypedDateOrTaxpayerNumberCannotBeLeft)
{
    auto* date = static_cast<QLineEdit*>(f->field(QStringLiteral("MData")));
    auto* cpf = static_cast<QLineEdit*>(f->field(QStringLiteral("MCPF")));
    // Only the first five digits are typed, so the CPF is left half filled.
    type(f.get(), QStringLiteral("MCPF"), QStringLiteral("123.45"));
    EXPECT_EQ(platform::maskedText(cpf), QStringLiteral("123.45 .   -  "));
    // Leaving the half-filled CPF raises one error and sends the focus back to MCPF.
    f->field(QStringLiteral("Ed1"))->setFocus(Qt::TabFocusReason);
    drainEvents();
    ASSERT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(host.errors[0].startsWith(QStringLiteral("CPF incompleto!")));
    EXPECT_EQ(focusName(f.get()), QStringLiteral("MCPF"));
    // Digits only: "." becomes "," which the mask refuses, letters are dropped.
    type(f.get(), QStringLiteral("MCPF"), QStringLiteral("6a789.09"));
    EXPECT_EQ(platform::maskedText(cpf), QStringLiteral("123.456.789-09"));

    host.errors.clear();
    date->setFocus(Qt::TabFocusReason);
    // Only day and month are typed, so leaving the field raises the incomplete date message.
    type(f.get(), QStringLiteral("MData"), QStringLiteral("1412"));
    f->field(QStringLiteral("Ed1"))->setFocus(Qt::TabFocusReason);
    drainEvents();
    EXPECT_EQ(host.errors, QStringList{platform::IncompleteDateMessage});
    type(f.get(), QStringLiteral("MData"), QStringLiteral("2026"));
    EXPECT_EQ(platform::maskedText(date), QStringLiteral("14/12/2026"));
}

TEST_F(PetitionToolTest, AChoiceFromAListMovesTheFocusOn)
{
    const struct {
        Kind kind;
        const char* list;
        const char* item;
        const char* focus;
    } cases[] = {
        {Kind::FeeProposal, "CBox1", "SP", "Ed15"},           {Kind::FeeProposal, "Ed18", "Cível", "Ed19"},
        {Kind::FeeProposal, "CBox2", "RJ", "Ed20"},           {Kind::FeeProposal, "CBox3", "Juiz", "Ed23"},
        {Kind::ReportFiling, "CBox1B", "MG", "Ed14B"},        {Kind::ReportFiling, "CBox2B", "MG", "Ed19B"},
        {Kind::ReportFiling, "CBox3B", "Juíza", "Ed22B"},     {Kind::ReportFiling, "Ed17B", "Criminal", "Ed17B"},
        {Kind::FurtherDocuments, "CBox1A", "AC", "Ed3A"},     {Kind::FurtherDocuments, "CBox2A", "TO", "Ed8A"},
        {Kind::FurtherDocuments, "CBox4A", "Juiz", "Ed21A"},  {Kind::FurtherDocuments, "CBox3AA", "Réu", "CBoxDoc"},
        {Kind::FurtherDocuments, "Ed6A", "da Família", "Ed6A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // The kind is switched only when needed, because a switch empties every field.
        if (f->kind() != c.kind)
            pickKind(c.kind);
        // Choosing an item moves focus to the next field, except for Ed17B and Ed6A, where the
        // focus stays, and CBox3AA, which passes it to the document count.
        choose(f.get(), QString::fromLatin1(c.list), QString::fromUtf8(c.item));
        EXPECT_TRUE(focused(QString::fromLatin1(c.focus)));
    }
}

TEST_F(PetitionToolTest, TheKindSwitchEmptiesEveryFieldAndPlacesItsPanels)
{
    fillAll(FeeOrder);
    const struct {
        Kind kind;
        QFrame* panel;
        int letterTop;
        const char* date;
        bool unsaved; // back on the fee proposal with every field empty: the fresh petition
    } kinds[] = {{Kind::ReportFiling, f->Panel3, 600, "MDataB", true},
                 {Kind::FurtherDocuments, f->Panel2, 595, "MDataA", true},
                 {Kind::FeeProposal, f->Panel1, 630, "MData", false}};
    for (const auto& k : kinds) {
        pickKind(k.kind);
        EXPECT_TRUE(k.panel->isVisible());
        EXPECT_EQ(k.panel->y(), 150);
        // The letter panel begins at 600 for the report filing, 595 for further documents and 630
        // for the fee proposal.
        EXPECT_EQ(f->Panel4->y(), k.letterTop);
        EXPECT_EQ(focusName(f.get()), QString::fromLatin1(k.date));
        EXPECT_EQ(f->unsaved(), k.unsaved);
    }
    EXPECT_TRUE(f->field(QStringLiteral("Ed1"))->property("text").toString().isEmpty());
    // The list is emptied to no item at all, index -1, not reset to its first item.
    EXPECT_EQ(static_cast<QComboBox*>(f->field(QStringLiteral("CBox3")))->currentIndex(), -1);

    // Picking the kind already shown empties it too; the count goes back to "1".
    pickKind(Kind::FurtherDocuments);
    choose(f.get(), QStringLiteral("CBoxDoc"), QStringLiteral("3"));
    for (int d = 0; d < 3; ++d)
        f->documents[d]->setText(QStringLiteral("Doc %1").arg(d + 1));
    // Choosing a count of 3 puts the focus on Ed11A.
    EXPECT_EQ(focusName(f.get()), QStringLiteral("Ed11A"));
    // The first 18 names stop just before CBoxDoc, so the three documents typed above are kept.
    fillAll(DocumentsOrder.mid(0, 18));
    // Lowering the count to 1 keeps the first document but empties and disables the second and
    // third.
    choose(f.get(), QStringLiteral("CBoxDoc"), QStringLiteral("1"));
    EXPECT_EQ(f->documents[0]->text(), QStringLiteral("Doc 1"));
    for (int d : {1, 2}) {
        EXPECT_TRUE(f->documents[d]->text().isEmpty());
        EXPECT_FALSE(f->documents[d]->isEnabled());
    }
    // An enabled document field has the base colour (192, 220, 192), a disabled one (255, 251,
    // 240).
    EXPECT_EQ(f->documents[0]->palette().color(QPalette::Base), QColor(192, 220, 192));
    EXPECT_EQ(f->documents[1]->palette().color(QPalette::Base), QColor(255, 251, 240));
    // Picking the kind already shown still empties its fields, documents included, and sets the
    // count back to "1".
    pickKind(Kind::FurtherDocuments);
    EXPECT_TRUE(f->documents[0]->text().isEmpty());
    EXPECT_TRUE(f->field(QStringLiteral("Ed1A"))->property("text").toString().isEmpty());
    EXPECT_EQ(f->CBoxDoc->currentText(), QStringLiteral("1"));
}

TEST_F(PetitionToolTest, AnArrowKeyOnTheClosedKindListChangesNothing)
{
    put(QStringLiteral("Ed1"), QStringLiteral("Maria"));
    f->CBox4->setFocus(Qt::OtherFocusReason);
    // Neither key changes the closed kind list, so Ed1 keeps its text; a kind change would have
    // emptied it.
    press(f.get(), Qt::Key_Down);
    press(f.get(), Qt::Key_Right);
    EXPECT_EQ(f->kind(), Kind::FeeProposal);
    EXPECT_EQ(f->field(QStringLiteral("Ed1"))->property("text").toString(), QStringLiteral("Maria"));
}

TEST_F(PetitionToolTest, AChangeEmptiesTheLetterAndKeepsThePrintButtons)
{
    pickKind(Kind::ReportFiling);
    fillAll(FilingOrder);
    click(f.get(), QStringLiteral("BtnPreencher"));
    ASSERT_FALSE(letterShown().isEmpty());
    // The greeting is filled in from the first magistrate item, the one put() picks by default.
    EXPECT_EQ(f->EdApoio3B->text(), QStringLiteral("Exmo. Sr. Juiz"));
    // The typed "0" is appended to the "1" already there, so Ed22B becomes "10", as the last check
    // confirms.
    type(f.get(), QStringLiteral("Ed22B"), QStringLiteral("0"));
    EXPECT_TRUE(letterShown().isEmpty());
    EXPECT_TRUE(f->BtnImprimir->isEnabled());
    // With no letter there is nothing to print: said so, no print dialog.
    click(f.get(), QStringLiteral("BtnImprimir"));
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].startsWith(QStringLiteral("Não há petição para imprimir.")));

    click(f.get(), QStringLiteral("BtnPreencher"));
    // "Limpar" empties the letter and disables both print controls, yet keeps the typed fields.
    click(f.get(), QStringLiteral("BtnLimpar"));
    EXPECT_TRUE(letterShown().isEmpty());
    EXPECT_FALSE(f->BtnImprimir->isEnabled());
    EXPECT_FALSE(f->toolButton(ToolRole::Imprimir)->isEnabled());
    EXPECT_EQ(f->field(QStringLiteral("Ed22B"))->property("text").toString(), QStringLiteral("10"));
}

TEST_F(PetitionToolTest, TheFeeIsRewrittenCheckedAndWrittenInWords)
{
    fillAll(FeeOrder);
    const struct {
        const char* typed;
        const char* after;
        const char* error;
        const char* figures;
        const char* words;
    } cases[] = {
        {"0", "0", "Valor dos Honorários inválido < = ZERO!!!!", "", ""},
        {"0,001", "0,001", "Valor dos Honorários inválido < = ZERO!!!!", "", ""},
        {"999999999999999,99", "1E15", "Valor dos Honorários > 999999999999999,99!!!!", "", ""},
        {"12,50", "12,5", nullptr, "12,50", "doze reais e cinquenta centavos"},
        {"1500", "1500", nullptr, "1.500,00", "um mil e quinhentos reais"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        host.errors.clear();
        f->Ed23->setText(QString::fromLatin1(c.typed));
        // Ed24 is cleared so each case shows only what this press writes there.
        f->Ed24->clear();
        // Focus is placed on Ed1 so a refused fee can be shown to leave it there.
        f->field(QStringLiteral("Ed1"))->setFocus(Qt::OtherFocusReason);
        click(f.get(), QStringLiteral("BtnPreencher"));
        EXPECT_EQ(f->Ed23->text(), QString::fromLatin1(c.after));
        EXPECT_EQ(f->Ed24->text(), QString::fromLatin1(c.figures));
        EXPECT_EQ(f->Memo1->toPlainText(), QString::fromUtf8(c.words));
        if (c.error) {
            EXPECT_EQ(host.errors, QStringList{QString::fromUtf8(c.error)});
            EXPECT_EQ(focusName(f.get()), QStringLiteral("Ed1"));
            EXPECT_TRUE(letterShown().isEmpty());
        } else {
            EXPECT_TRUE(host.errors.isEmpty());
            // The letter quotes the fee in figures with the words in brackets, for example "de R$
            // 1.500,00 (um mil e quinhentos reais)."
            EXPECT_TRUE(f->letter().contains(QStringLiteral("de R$ %1 (%2).").arg(QString::fromLatin1(c.figures),
                                                                                       QString::fromUtf8(c.words))));
        }
    }
    // A change of the fee empties the words and the letter.
    type(f.get(), QStringLiteral("Ed23"), QStringLiteral("1"));
    EXPECT_TRUE(f->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(letterShown().isEmpty());
}

TEST_F(PetitionToolTest, TheLetterIsShownJustifiedWithItsIndents)
{
    fillAll(FeeOrder);
    // Choosing "Juíza" turns the greeting into "Exma. Sra. Juíza da ".
    put(QStringLiteral("CBox3"), QStringLiteral("Juíza"));
    click(f.get(), QStringLiteral("BtnPreencher"));
    EXPECT_TRUE(f->letter().startsWith(QStringLiteral("Exma. Sra. Juíza da ")));
    QTextDocument* doc = f->RichEdit1->document();
    // Paragraphs of the letter are separated by '\r', and each becomes one block of the document
    // on screen.
    EXPECT_EQ(doc->blockCount(), f->letter().count(u'\r') + 1);
    EXPECT_EQ(doc->firstBlock().text(), f->letter().section(u'\r', 0, 0));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat format = b.blockFormat();
        EXPECT_EQ(format.alignment(), Qt::AlignJustify);
        // A negative first-line indent equal to the left margin: the first line starts at the edge
        // and the lines after it are indented.
        EXPECT_DOUBLE_EQ(format.leftMargin() + format.textIndent(), 0.0); // first line at the edge
        // 80 = 60 × 96 / 72, and the right margin 60 = 45 × 96 / 72.
        EXPECT_DOUBLE_EQ(format.leftMargin(), 80.0);                      // 60 pt
        EXPECT_DOUBLE_EQ(format.rightMargin(), 60.0);                     // 45 pt
    }
    EXPECT_EQ(f->RichEdit1->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(f->RichEdit1->font().pixelSize(), 13);
    EXPECT_TRUE(f->RichEdit1->isReadOnly());
}

TEST_F(PetitionToolTest, TheCaptionTellsTheDateAndTime)
{
    const QDateTime when(QDate(2026, 12, 14), QTime(9, 5, 3));
    // The host's clock is fixed, so tick() writes a known date into the title.
    host.setNow(when);
    f->clock()->tick();
    // Note the two spaces after the weekday's comma and the time padded to two digits each.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - segunda-feira,  14 de dezembro de 2026 - 09:05:03"));
}

TEST_F(PetitionToolTest, NovoAsksAboutUnsavedWorkThenKeepsTheFieldsOnTheFeeProposal)
{
    pickKind(Kind::ReportFiling);
    fillAll(FilingOrder);
    click(f.get(), QStringLiteral("BtnPreencher"));
    // "Sim", then the file name cancelled: nothing changes.
    host.answerNext(true);
    host.nextSaveFileName(QString());
    f->toolButton(ToolRole::Novo)->click();
    EXPECT_EQ(f->kind(), Kind::ReportFiling);
    EXPECT_TRUE(f->unsaved());
    // "Não": the fee proposal, every field and the letter kept.
    host.answerNext(false);
    f->toolButton(ToolRole::Novo)->click();
    // Both presses asked the same question.
    EXPECT_EQ(host.questions, QStringList(2, QStringLiteral("Deseja gravar antes de sair?")));
    EXPECT_EQ(f->kind(), Kind::FeeProposal);
    EXPECT_TRUE(f->Panel1->isVisible());
    EXPECT_EQ(f->Panel4->y(), 630);
    EXPECT_EQ(focusName(f.get()), QStringLiteral("CBox4"));
    EXPECT_FALSE(f->unsaved());
    EXPECT_FALSE(letterShown().isEmpty());
    EXPECT_EQ(f->field(QStringLiteral("Ed1B"))->property("text").toString(), QStringLiteral("1"));
    // What "Novo" started from asks nothing more; a change asks again.
    f->field(QStringLiteral("Ed1B"))->setProperty("text", QStringLiteral("2"));
    host.answerNext(false);
    f->close();
    EXPECT_EQ(host.questions.size(), 3);
    EXPECT_TRUE(f->field(QStringLiteral("Ed1B"))->property("text").toString().isEmpty());
    // f is reset here so TearDown does not close the form a second time.
    f.reset();
}

TEST_F(PetitionToolTest, EachKindComesBackFromItsFile)
{
    for (Kind kind : {Kind::FeeProposal, Kind::ReportFiling, Kind::FurtherDocuments}) {
        SCOPED_TRACE(static_cast<int>(kind));
        pickKind(kind);
        fillAll(kind == Kind::FeeProposal ? FeeOrder : kind == Kind::ReportFiling ? FilingOrder : DocumentsOrder);
        if (kind == Kind::FurtherDocuments) {
            choose(f.get(), QStringLiteral("CBoxDoc"), QStringLiteral("2"));
            f->documents[0]->setText(QStringLiteral("Matrícula atualizada"));
            f->documents[1]->setText(QStringLiteral("Planta; memorial"));
        }
        click(f.get(), QStringLiteral("BtnPreencher"));
        const StoredWork::Record saved = f->record();
        // A record has 82 fields whatever the kind.
        ASSERT_EQ(saved.fields.size(), 82);
        // The name is given without an extension; saving adds ".MTP", which is why it is appended
        // when the file is opened.
        const QString file = dir.filePath(QStringLiteral("peticao%1").arg(static_cast<int>(kind)));
        host.nextSaveFileName(file);
        f->toolButton(ToolRole::Gravar)->click();
        EXPECT_FALSE(f->unsaved());

        // The work was just saved, so discard() scripts no answer.
        discard();
        f = std::make_unique<TFormPeticao1>();
        f->show();
        host.nextOpenFileName(file + QStringLiteral(".MTP"));
        f->toolButton(ToolRole::Abrir)->click();
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        EXPECT_EQ(f->record().fields, saved.fields);
        EXPECT_EQ(f->kind(), kind);
        EXPECT_TRUE(f->panelOf(kind)->isVisible());
        // The letter is not stored: after opening it is empty and printing is disabled until
        // "Preencher" runs again.
        EXPECT_TRUE(letterShown().isEmpty());
        EXPECT_FALSE(f->unsaved());
        EXPECT_FALSE(f->BtnImprimir->isEnabled());
        if (kind == Kind::FurtherDocuments) {
            // The stored count of 2 is restored: the second document is enabled, the third is not.
            EXPECT_TRUE(f->documents[1]->isEnabled());
            EXPECT_FALSE(f->documents[2]->isEnabled());
        }
        // Nothing changed since: closing asks nothing.
        f->close();
        EXPECT_TRUE(host.questions.isEmpty());
        // A fresh form is shown for the next kind, since this one was closed above.
        f = std::make_unique<TFormPeticao1>();
        f->show();
    }
}

TEST_F(PetitionToolTest, ADamagedFileChangesNothing)
{
    pickKind(Kind::FurtherDocuments);
    fillAll(DocumentsOrder);
    const StoredWork::Record good = f->record();
    // Indices into the 82 fields: the kind, the CPF, the document count, the third document and
    // the date.
    const int kindField = 0, cpf = 6, count = 72, thirdDocument = 75, date = 79;
    // fillAll skips CBoxDoc, so the count stays "1" and the document at index 75 lies beyond it.
    ASSERT_EQ(good.fields[count], QStringLiteral("1"));
    const struct {
        const char* what;
        StoredWork::Record record;
    } damaged[] = {
        {"unknown kind", withField(good, kindField, QStringLiteral("Petição inicial"))},
        {"letters in the CPF", withField(good, cpf, QStringLiteral("123.ABC.789-09"))},
        {"count out of range", withField(good, count, QStringLiteral("9"))},
        {"document beyond the count", withField(good, thirdDocument, QStringLiteral("Escritura"))},
        {"date without slashes", withField(good, date, QStringLiteral("14-12-2026"))},
        {"two lines in a name", withField(good, 1, QStringLiteral("Maria\nSilva"))},
    };
    const StoredWork::Record before = f->record();
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        host.errors.clear();
        const QString file = dir.filePath(QString::fromLatin1(d.what) + QStringLiteral(".MTP"));
        writeUncheckedStoredWork(TFormPeticao1::storedKind(), file, d.record);
        // The filled form is unsaved, so each open first asks whether to save; "Não" goes straight
        // on to the file.
        host.answerNext(false); // the unsaved work is not saved first
        host.nextOpenFileName(file);
        f->toolButton(ToolRole::Abrir)->click();
        EXPECT_EQ(host.errors, QStringList{QStringLiteral("Arquivo inválido ou corrompido.")});
        EXPECT_EQ(f->record().fields, before.fields);
    }
}

TEST_F(PetitionToolTest, TheCipherPairGoesThereAndBack)
{
    pickKind(Kind::FurtherDocuments);
    fillAll(DocumentsOrder);
    fillAll(FeeOrder);
    // Both kinds are filled so that more fields hold text to be enciphered.
    const StoredWork::Record plain = f->record();
    // Enciphering rewrites the fields in place: each non-empty field below index 79 must come out
    // different.
    f->Criptografia();
    const StoredWork::Record enciphered = f->record();
    for (int i = 0; i < 79; ++i)
        if (!plain.fields[i].isEmpty())
            EXPECT_NE(enciphered.fields[i], plain.fields[i]) << i;
    EXPECT_EQ(enciphered.fields.mid(79), plain.fields.mid(79)); // the dates are not among them
    f->Descriptografia();
    // Deciphering gives back exactly the fields that were there before enciphering.
    EXPECT_EQ(f->record().fields, plain.fields);
}

TEST_F(PetitionToolTest, EachKindIsPrintedAsALawyerWritesIt)
{
    // A female expert's petition to a judge, the court's number typed bare and the type of
    // action with its own "de", as the fee proposal's wording asks for.
    const QHash<QString, QString> typed{
        {"Data:", "14/12/2026"}, {"Nome:", "Maria Aparecida de Souza Lima"}, {"Nacionalidade:", "brasileira"},
        {"Estado civil:", "casada"}, {"Profissão:", "engenheira civil"}, {"Nº da Identidade:", "CREA 12345/D-GO"},
        {"CPF:", "123.456.789-09"}, {"DDD:", "62"}, {"Telefone 1:", "3241-5566"}, {"Telefone 2:", "99876-5432"},
        {"Logradouro (Rua, Av, Praça etc):", "Rua 10"}, {"Nº:", "250"}, {"Compl.:", "sala 304"},
        {"Bairro:", "Setor Oeste"}, {"Cidade:", "Goiânia"}, {"Estado:", "GO"}, {"Tipo da Ação:", "de desapropriação"},
        {"Nº de Identificação Processo:", "5012345-67.2025.8.09.0051"}, {"Vara:", "2"}, {"Tipo da Vara:", "Cível"},
        {"Comarca:", "Goiânia"}, {"Tipo da Nomeação:", "perita"}, {"Nome do Autor:", "Município de Goiânia"},
        {"Nome do Réu:", "José Carlos Ferreira"}, {"Magistrado:", "Juíza"}, {"Valor dos Honorários:", "8500"},
        {"Nº de Folhas do Laudo:", "48"}, {"Prazo Estimado (dias):", "15"}, {"Intimação para:", "Réu"}};
    const struct {
        Kind kind;
        QStringList says;
    } kinds[] = {
        {Kind::FeeProposal,
         {"como perita na ação de desapropriação movida por", "nos autos de nº 5012345-67.2025.8.09.0051.",
          "honorários de R$ 8.500,00 (oito mil e quinhentos reais).", "as intimações à signatária abaixo"}},
        {Kind::ReportFiling,
         {"nomeada perita nos autos da ação de desapropriação, nº 5012345-67.2025.8.09.0051, movida por",
          "contendo 48 folhas", "apreciação das partes e de V. Exa. Pede Deferimento."}},
        {Kind::FurtherDocuments,
         {"Maria Aparecida de Souza Lima, nomeada perita na ação de desapropriação movida por",
          "- Certidão de matrícula; - Planta baixa aprovada. Pede Deferimento,"}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(static_cast<int>(k.kind));
        pickKind(k.kind);
        // A kind without a given row has no name for it, and that row is skipped.
        for (const PetitionFields::FieldRow& row : PetitionFields::rows())
            if (const char* name = row.names[static_cast<std::size_t>(k.kind)])
                if (typed.contains(QString::fromUtf8(row.label)))
                    put(QString::fromLatin1(name), typed.value(QString::fromUtf8(row.label)));
        if (k.kind == Kind::FurtherDocuments) {
            choose(f.get(), QStringLiteral("CBoxDoc"), QStringLiteral("2"));
            put(QStringLiteral("Ed11A"), QStringLiteral("Certidão de matrícula"));
            put(QStringLiteral("Ed12A"), QStringLiteral("Planta baixa aprovada"));
        }
        click(f.get(), QStringLiteral("BtnPreencher"));
        ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        printing::Report report;
        // The report is taken from the print dialog; printing goes no further here.
        host.onModal<TFormImpFoto>([&](TFormImpFoto& d) { report = d.report(); });
        click(f.get(), QStringLiteral("BtnImprimir"));
        const PrintedDocument printed = readPrinted(report);
        ASSERT_EQ(printed.pageCount, 1);
        // The lines as printed; a word joiner after "/" keeps "Goiânia/GO" on one line.
        const QString lines = printed.pageText(1).remove(QStringLiteral("\n\u2060\n"));
        EXPECT_TRUE(lines.startsWith(QStringLiteral("Exma. Sra. Juíza da 2ª Vara Cível de Goiânia/GO\n")))
            << lines.toStdString();
        const QString text = lines.simplified();
        for (const QString& says : k.says)
            EXPECT_TRUE(text.contains(says)) << says.toStdString() << "\n" << lines.toStdString();
        // Double spaces, a space before a period, a doubled "de", a doubled period after "Exa",
        // "Exma Sra" without periods, "nomeado" for a woman, spaces inside brackets and a line
        // ending in "/" must all be absent.
        for (const char* fault : {"  ", " .", "de de ", "Exa..", "Exma Sra", "nomeado perita", "( ", " )", "/\n"})
            EXPECT_FALSE(lines.contains(QString::fromUtf8(fault))) << fault << "\n" << lines.toStdString();
        EXPECT_TRUE(smallWords(printed).isEmpty());
    }
}

TEST_F(PetitionToolTest, TheSupportMenuOpensItAndAFeeProposalPrintsOnOnePage)
{
    // The fixture's form is dropped so the only tool form is the one the menu opens, which
    // FormPeticao1 must point to.
    f.reset();
    TFormPrincipalSP menu;
    const QString pdf = dir.filePath(QStringLiteral("proposta.pdf"));
    // Runs while the menu's tool form is open modally; every step of the fill and print happens
    // inside it.
    host.onModal<TFormPeticao1>([&](TFormPeticao1& t) {
        EXPECT_EQ(FormPeticao1, &t);
        for (const QString& name : FeeOrder) {
            QWidget* w = t.field(name);
            // Each list takes its last item; the date and CPF are typed as bare digits and the
            // mask adds the separators.
            if (auto* combo = qobject_cast<QComboBox*>(w))
                choose(&t, name, combo->itemText(combo->count() - 1));
            else if (name == QLatin1String("MData"))
                type(&t, name, QStringLiteral("14122026"));
            else if (name == QLatin1String("MCPF"))
                type(&t, name, QStringLiteral("12345678909"));
            else if (name == QLatin1String("Ed23"))
                type(&t, name, QStringLiteral("2500.5"));
            else
                type(&t, name, QStringLiteral("Texto ") + name);
        }
        click(&t, QStringLiteral("BtnPreencher"));
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        EXPECT_TRUE(t.letter().contains(QStringLiteral("CPF nº 123.456.789-09")));
        // "2500.5" typed into the fee reads as 2 500,50 and is written back in Brazilian notation.
        EXPECT_TRUE(t.letter().contains(QStringLiteral("R$ 2.500,50 (dois mil e quinhentos reais e cinquenta centavos).")));
        EXPECT_TRUE(t.letter().contains(QStringLiteral("Texto Ed14, 14/12/2026.")));
        host.onModal<TFormImpFoto>([&](TFormImpFoto& d) {
            // The print dialog offers the single page as "Página 01" before printing to the PDF
            // file.
            EXPECT_EQ(textOf(&d, QStringLiteral("CheckBox1")), QStringLiteral("Página 01"));
            printToPdf(host, d, pdf);
        });
        t.toolButton(ToolRole::Imprimir)->click();
        // "Não" to the question on closing, so the tool closes without saving.
        host.answerNext(false);
        t.close();
    });
    click(&menu, QStringLiteral("BbtnPeticoes"));
    // Once the tool closes, the global pointer to it is cleared.
    EXPECT_EQ(FormPeticao1, nullptr);
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

TEST_F(PetitionToolTest, ALetterTooLongForOnePageIsNotPrintedCutShort)
{
    pickKind(Kind::ReportFiling);
    fillAll(FilingOrder);
    put(QStringLiteral("Ed20B"), QString(6000, u'x'));
    click(f.get(), QStringLiteral("BtnPreencher"));
    ASSERT_FALSE(f->letter().isEmpty());
    // 0 means no type size lets this letter fit on the page.
    EXPECT_EQ(PetitionPage::fittingPixelSize(f->letter()), 0);
    // Printing stops with a message, before any print dialog would open.
    click(f.get(), QStringLiteral("BtnImprimir")); // no print dialog is scripted
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].startsWith(QStringLiteral("A petição não cabe em uma folha A4")));
    // A usual letter takes the largest type, a longer one a smaller.
    put(QStringLiteral("Ed20B"), QStringLiteral("Município"));
    click(f.get(), QStringLiteral("BtnPreencher"));
    // The pixel size chosen for a letter of usual length, compared with one where Ed20B holds 1500
    // characters.
    const int usual = PetitionPage::fittingPixelSize(f->letter());
    put(QStringLiteral("Ed20B"), QString(1500, u'x'));
    click(f.get(), QStringLiteral("BtnPreencher"));
    const int longer = PetitionPage::fittingPixelSize(f->letter());
    EXPECT_GT(longer, 0);
    EXPECT_LT(longer, usual);
}

TEST_F(PetitionToolTest, PageKeysScrollOnlyWhileTheFormItselfHoldsTheFocus)
{
    f->field(QStringLiteral("Ed1"))->setFocus(Qt::OtherFocusReason);
    // With focus in a field, PageDown does not scroll the form.
    press(f.get(), Qt::Key_PageDown);
    EXPECT_EQ(f->scrollPosition(), 0);
    f->setFocus(Qt::OtherFocusReason);
    // With the form itself focused, PageDown scrolls it to 10.
    press(f.get(), Qt::Key_PageDown);
    EXPECT_EQ(f->scrollPosition(), 10);
}

} // namespace
