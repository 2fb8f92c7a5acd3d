// Stored work of the technical opinion's input forms, urban (".CTU") and rural (".CTR"): a
// whole opinion saved, cleared with "Novo" and opened again, files that are refused, and the
// question before "Novo" and closing.
#include "comparison/OpinionDataSet.h"
#include "comparison/OpinionPage1.h"
#include "comparison/OpinionPage2.h"
#include "comparison/UCom1Rpt.h"
#include "comparison/UCom1pt.h"
#include "comparison/UComRes1Rpt.h"
#include "comparison/UComRes1pt.h"
#include "comparison/UComRes3Rpt.h"
#include "comparison/UComRes3pt.h"
#include "platform/Controls.h"
#include "tests/support/FormSnapshot.h"
#include "tests/support/FormTest.h"
#include "tests/support/StoredWorkFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

using namespace testing_support;

// Lets GoogleTest print a QString that fails a comparison as its quoted text, converted with
// toStdString, instead of as raw bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString Question = QStringLiteral("Deseja gravar antes de sair?");
// Only the start of the error is checked by refused(), so the message may go on with more text
// after this prefix.
const QString Invalid = QStringLiteral("Arquivo inválido ou corrompido.");

// One of the two input forms under test, with the pair of opinion pages it opens and the type word
// of its stored work.
struct Side {
    const char* name;
    // Builds a new form on each call, so one test can hold two forms of the same side at once, as
    // the "before Avançar" test does with form and again.
    std::function<std::unique_ptr<ComparisonInputForm>()> create;
    // The pages are shared objects named by the side, not owned here: every form of that side
    // opens the same two pages, which is why SetUp clears them and throughThePages expects the
    // page it is given to be side.page1.
    OpinionPage1* page1;
    OpinionPage2* page2;
    // Used both as the file extension and as the word in the file's first line, for instance
    // "Quintor CTR 1" for the rural side.
    const char* type; // "CTU"
};

// Exactly two entries, urban first, rural second; the damaged-file test depends on this when it
// takes both[1 - s] as the other side's form.
std::vector<Side> sides()
{
    return {
        {"urbano", [] { return std::unique_ptr<ComparisonInputForm>(new TFormComparativo1pt); }, FormComRes1pt,
         FormComRes3pt, "CTU"},
        {"rural", [] { return std::unique_ptr<ComparisonInputForm>(new TFormComparativo1Rpt); }, FormComRes1Rpt,
         FormComRes3Rpt, "CTR"},
    };
}

// What page 2 shows of the conclusion.
struct Conclusion {
    // area is Ed5a, value Ed6a1, total Ed7a, words Memo1 and notes RE1, in the order conclusionOf
    // reads them.
    QString area, value, total, words, notes;
    // The defaulted comparison covers all five texts, so Conclusion{} stands for a page 2 with
    // every one of them empty.
    bool operator==(const Conclusion&) const = default;
};

Conclusion conclusionOf(const OpinionPage2* p)
{
    return {p->Ed5a->text(), p->Ed6a1->text(), p->Ed7a->text(), p->Memo1->toPlainText(), p->RE1->toPlainText()};
}

class OpinionStoredWorkTest : public WithStartupForms {
protected:
    // The pages outlive each test, so both pages of both sides are cleared first; otherwise one
    // test's conclusion and mirrored choices would still show in the next and break its checks
    // that they are empty.
    void SetUp() override
    {
        for (const Side& s : sides()) {
            s.page1->BtnLimparClick();
            s.page2->BtnLimparClick();
        }
    }

    // Showing and activating the form lets focus changes and modal handlers act as they would for
    // a user; the caller owns the returned form.
    std::unique_ptr<ComparisonInputForm> open(const Side& side)
    {
        auto form = side.create();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // Header with its date, the counts, "Avançar", the names and every cell: price 100000 +
    // 1000 x i on 1000, factors 1 but "1,02" where i + j is a multiple of 4.
    void fill(ComparisonInputForm& f, int n, int k)
    {
        // Each text field of the header, the date mask apart, gets "Ação " and its own object
        // name, cut to its maximum length so no field is overfilled and an accented character is
        // also stored.
        for (QLineEdit* e : f.Panel2->findChildren<QLineEdit*>())
            if (e != f.MaskEdit1)
                e->setText(QStringLiteral("Ação %1").arg(e->objectName()).left(e->maxLength()));
        // The date goes in separately because MaskEdit1 is a masked field and is left out of the
        // loop above.
        f.MaskEdit1->setText(QStringLiteral("14/12/2026"));
        // The state and the two counts are picked through their lists as a user would: n samples
        // in Ed20, k factors in Ed21.
        choose(&f, QStringLiteral("CBox1"), QStringLiteral("Paraíba"));
        choose(&f, QStringLiteral("Ed20"), QString::number(n));
        choose(&f, QStringLiteral("Ed21"), QString::number(k));
        // "Avançar" builds the table from the two counts; if it fails, the assert prints every
        // error the host collected.
        click(&f, QStringLiteral("BtnAvancar"));
        ASSERT_TRUE(f.table().isBuilt()) << host.errors.join(u'|').toStdString();
        // Factor column j gets entry j + 1 of its own list as its name.
        for (int j = 0; j < k; ++j)
            f.FactorNames[j]->setEditText(f.FactorNames[j]->itemText(j + 1));
        for (int i = 1; i <= n; ++i) {
            // Sample i costs 100000 + 1000 × i, for example 103000 for i = 3, always on an area of
            // 1000.
            f.table().price(i)->setText(QString::number(100000 + 1000 * i));
            f.table().area(i)->setText(QStringLiteral("1000"));
            for (int j = 1; j <= k; ++j)
                f.table().factor(i, j)->setText((i + j) % 4 ? QStringLiteral("1") : QStringLiteral("1,02"));
        }
    }

    // "Próxima" to page 1, the factor of index factor, "Próxima" to page 2; then inPage2.
    void throughThePages(ComparisonInputForm& f, const Side& side, int factor,
                         const std::function<void(OpinionPage2&)>& inPage2)
    {
        // The handler is registered before the click that opens page 1, since the page runs
        // modally and the code after the click only resumes once it is closed.
        host.onModal<OpinionPage1>([&](OpinionPage1& p1) {
            EXPECT_EQ(&p1, side.page1);
            // A negative factor keeps whatever page 1 already shows, which is how the test checks
            // a choice brought back from a file.
            if (factor >= 0)
                p1.Pd[factor]->click();
            // With the prices and factors fill() types, page 1 reports every sample as valid.
            EXPECT_EQ(p1.Ed24->text(), QStringLiteral("Todas as Amostras são Válidas."));
            // Page 2 is opened modally from page 1's "Avançar", so its handler has to be in place
            // before that click.
            host.onModal<OpinionPage2>([&](OpinionPage2& p2) { inPage2(p2); });
            click(&p1, QStringLiteral("BtnAvancar"));
        });
        // "Próxima" on the form (BtnAvancar1) opens page 1; both handlers above run inside this
        // call.
        click(&f, QStringLiteral("BtnAvancar1"));
        ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    }

    // Saves through the host's scripted dialog into the temporary directory and returns the path
    // of the file written.
    QString save(ComparisonInputForm& f, const QString& name)
    {
        return saveAs(host, &f, dir.filePath(name));
    }

    // A fresh temporary directory for each test; the files in it are removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(OpinionStoredWorkTest, AWholeOpinionComesBackAndGoesOnFromProxima)
{
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        auto form = open(side);
        // The largest table built here, 15 samples and 10 factors; the damaged-file test counts 16
        // samples as one too many.
        fill(*form, 15, 10);
        Conclusion typed;
        throughThePages(*form, side, 3, [&](OpinionPage2& p2) { // 25 %
            p2.Ed5a->setText(QStringLiteral("360,5"));
            p2.Ed6a1->setText(QStringLiteral("110"));
            p2.RE1->setPlainText(QStringLiteral("Vistoria em 10/12/2026.\nImóvel desocupado.\nSem benfeitorias."));
            click(&p2, QStringLiteral("BtnCalcular"));
            typed = conclusionOf(&p2);
        });
        // The total equals area times value: 360,5 × 110 = 39 655, written with a dot for
        // thousands and a comma for decimals.
        EXPECT_EQ(typed.total, QStringLiteral("39.655,00"));

        // Saving changes nothing that is shown.
        const Snapshot before = snapshot(form.get());
        const QString file = save(*form, QStringLiteral("parecer.") + QString::fromLatin1(side.type));
        EXPECT_FALSE(form->isModified());
        QFile stored(file);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        // The file's first line names the kind of work, for example "Quintor CTU 1" for the urban
        // side.
        EXPECT_EQ(stored.readLine(), QStringLiteral("Quintor %1 1\n").arg(QString::fromLatin1(side.type)).toLatin1());
        Snapshot saved = snapshot(form.get());
        Snapshot expected = before;
        // The only expected change: saving clears the modified state, so TbSalvar moves from on to
        // off.
        expected[QStringLiteral("TbSalvar")].replace(QStringLiteral("|on|"), QStringLiteral("|off|"));
        EXPECT_EQ(differences(expected, saved), QStringList());
        EXPECT_EQ(conclusionOf(side.page2), typed);

        // "Novo": an empty form with the counts to choose, page 2's inputs and notes empty.
        click(form.get(), QStringLiteral("TbNovo"));
        EXPECT_TRUE(host.questions.isEmpty());
        EXPECT_FALSE(form->table().isBuilt());
        EXPECT_TRUE(form->Ed20->isEnabled() && form->Ed21->isEnabled());
        EXPECT_TRUE(form->Ed20->currentText().isEmpty() && form->Ed21->currentText().isEmpty());
        EXPECT_TRUE(form->Ed11->text().isEmpty());
        EXPECT_EQ(conclusionOf(side.page2), Conclusion{});
        EXPECT_TRUE(form->fileName().isEmpty());

        // "Abrir": as it was saved, the computed cells apart; counts, "Avançar" and "Abrir" off.
        host.nextOpenFileName(file);
        click(form.get(), QStringLiteral("TbAbrir"));
        ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        // Cells computed from other cells are left out on both sides, since they are not stored
        // and come back only after a recalculation.
        EXPECT_EQ(differences(skipComputed(saved), skipComputed(snapshot(form.get()))), QStringList());
        EXPECT_FALSE(form->isModified());
        // Opening a file with a built table locks the counts, "Avançar" and "Abrir", just as after
        // "Avançar" itself.
        for (QWidget* w : std::initializer_list<QWidget*>{form->Ed20, form->Ed21, form->BtnAvancar, form->TbAbrir})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // Only the inputs come back from the file: total and words come from "Calcular", so they
        // are empty until it runs again.
        Conclusion inputs = typed;
        inputs.total.clear();
        inputs.words.clear();
        EXPECT_EQ(conclusionOf(side.page2), inputs);
        // Page 1's mirror of factor 3, the one chosen before saving, shows "S" after the file is
        // opened.
        EXPECT_EQ(side.page1->ET[3]->text(), QStringLiteral("S"));

        // "Próxima" screens at 25 % again, and "Calcular" gives the same total and words.
        throughThePages(*form, side, -1, [&](OpinionPage2& p2) {
            EXPECT_TRUE(side.page1->Pd[3]->isChecked());
            EXPECT_EQ(p2.Lb1->text(), QStringLiteral("- 25%"));
            click(&p2, QStringLiteral("BtnCalcular"));
            EXPECT_EQ(conclusionOf(&p2), typed);
        });
        // "Próxima" and "Calcular" worked out what is not stored: closing asks nothing.
        form->close();
        EXPECT_TRUE(host.questions.isEmpty());
    }
}

TEST_F(OpinionStoredWorkTest, AWorkSavedBeforeAvancarComesBackAsItWasLeft)
{
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        auto form = open(side);
        // A header field and a single count, with no table built yet.
        form->Ed11->setText(QStringLiteral("Parecer 7"));
        choose(form.get(), QStringLiteral("Ed20"), QStringLiteral("4"));
        const QString file = save(*form, QStringLiteral("inicio.") + QString::fromLatin1(side.type));
        const Snapshot before = snapshot(form.get());
        auto again = open(side);
        host.nextOpenFileName(file);
        click(again.get(), QStringLiteral("TbAbrir"));
        ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        // The whole form comes back as it was left, including which controls are enabled.
        EXPECT_EQ(differences(before, snapshot(again.get())), QStringList());
        // No table was built, so "Avançar" and the sample count still stay enabled after opening.
        EXPECT_TRUE(again->BtnAvancar->isEnabled());
        EXPECT_TRUE(again->Ed20->isEnabled());
    }
}

TEST_F(OpinionStoredWorkTest, ADamagedOrForeignFileLeavesTheFormAndPagesAsTheyWere)
{
    // A copy held for the whole loop, so both[1 - s] can build a form of the other side.
    const std::vector<Side> both = sides();
    for (std::size_t s = 0; s < both.size(); ++s) {
        const Side& side = both[s];
        SCOPED_TRACE(side.name);
        // Errors from the previous side are cleared so the checks below see only this side's
        // errors.
        host.errors.clear();
        auto form = open(side);
        // A small table, 5 samples and 2 factors, stored first as a good file whose record is then
        // damaged case by case.
        fill(*form, 5, 2);
        throughThePages(*form, side, 1, [&](OpinionPage2& p2) {
            p2.Ed5a->setText(QStringLiteral("100"));
            p2.RE1->setPlainText(QStringLiteral("nota"));
        });
        save(*form, QStringLiteral("bom.") + QString::fromLatin1(side.type));
        const StoredWork::FileKind kind = form->storedWorkKind();
        const StoredWork::Record record = form->storedRecord();
        const auto& identification = form->descriptor().identification;
        // The number of identification fields that are not masked; the cases below treat the
        // record field at this index as the sample count and the next one as the factor count.
        const int counts = static_cast<int>(std::count_if(identification.begin(), identification.end(), [](const auto& f) {
            return f.kind != IdentificationField::Kind::MaskEdit;
        }));
        // The last field of the kind; the "12 %" case places a weighting factor there.
        const int factor = static_cast<int>(kind.fields.size()) - 1; // the last field
        StoredWork::Record shortRow = record;
        // Row 2 of table 1 loses its last cell, leaving that row one entry short of the others.
        shortRow.tables[1][2].removeLast();

        // The other side's form is built but not shown; it gives a well-formed file of the wrong
        // kind.
        auto other = both[1 - s].create();
        const StoredWork::FileKind otherKind = other->storedWorkKind();
        const StoredWork::Record otherRecord = other->storedRecord();

        // Holds kind by reference; kind and otherKind both live until the end of the loop body.
        const struct {
            const char* name;
            const StoredWork::FileKind& kind;
            StoredWork::Record record;
        } damaged[] = {
            {"16 samples", kind, withField(record, counts, QStringLiteral("16"))},
            {"0 factors", kind, withField(record, counts + 1, QStringLiteral("0"))},
            {"a short factor row", kind, shortRow},
            {"an identification with \":\"", kind, withField(record, 0, QStringLiteral("Parecer: 1"))},
            {"a weighting factor of 12 %", kind, withField(record, factor, QStringLiteral("12"))},
            {"the other side's file", otherKind, otherRecord},
        };
        // "Abrir" is offered until a table is built: a form with its header typed and saved.
        auto target = open(side);
        target->Ed11->setText(QStringLiteral("Outro parecer"));
        choose(target.get(), QStringLiteral("Ed20"), QStringLiteral("6"));
        save(*target, QStringLiteral("alvo.") + QString::fromLatin1(side.type));
        const Snapshot before = snapshot(target.get());
        const Conclusion page2 = conclusionOf(side.page2);
        // A refused file must raise exactly one error starting with Invalid and leave the target
        // form, page 2's conclusion and page 1's mirrors all as they were before the attempt.
        const auto refused = [&](const QString& file, const char* name) {
            SCOPED_TRACE(name);
            host.errors.clear();
            host.nextOpenFileName(file);
            click(target.get(), QStringLiteral("TbAbrir"));
            ASSERT_EQ(host.errors.size(), 1);
            EXPECT_TRUE(host.errors[0].startsWith(Invalid)) << host.errors[0].toStdString();
            EXPECT_EQ(differences(before, snapshot(target.get())), QStringList());
            EXPECT_EQ(conclusionOf(side.page2), page2);
            for (QLineEdit* mirror : side.page1->ET)
                EXPECT_TRUE(mirror->text().isEmpty());
        };
        for (const auto& d : damaged) {
            // Every case rewrites the same file name, so each attempt opens only the damage of its
            // own case.
            const QString file = dir.filePath(QStringLiteral("danificado.") + QString::fromLatin1(side.type));
            // Writes the record without the checks the form applies on reading, so the damage does
            // reach the file.
            writeUncheckedStoredWork(d.kind, file, d.record);
            refused(file, d.name);
        }
        // A field that is not hexadecimal text.
        const QString file = dir.filePath(QStringLiteral("texto.") + QString::fromLatin1(side.type));
        writeUncheckedStoredWork(kind, file, record);
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        // Splitting and joining on '\n' leaves every other line exactly as it was written.
        QList<QByteArray> lines = text.readAll().split('\n');
        text.close();
        lines[1] = "ZZ4A";
        ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
        text.write(lines.join('\n'));
        text.close();
        refused(file, "not hexadecimal");
    }
}

TEST_F(OpinionStoredWorkTest, NovoAndClosingAskBeforeUnsavedWorkIsLeft)
{
    enum class Action { Novo, Close };
    // SaveAs answers "Sim" and gives a name, No answers "Não", and CancelledName answers "Sim" but
    // cancels the name dialog.
    enum class Answer { SaveAs, No, CancelledName };
    const struct {
        Action action;
        Answer answer;
        bool saved;
        bool kept; // the table is still there afterwards
        int questions;
    } cases[] = {
        {Action::Novo, Answer::SaveAs, true, false, 1},
        {Action::Novo, Answer::No, false, false, 1},
        {Action::Novo, Answer::CancelledName, false, true, 1},
        {Action::Close, Answer::SaveAs, true, false, 1},
        {Action::Close, Answer::No, false, false, 1},
        // Closing cannot be stopped: the question comes back until it is saved or declined.
        {Action::Close, Answer::CancelledName, false, false, 2},
    };
    // Only the urban side is used; the question and save path are taken to be the same for both
    // sides.
    const Side side = sides()[0];
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(++n);
        host.questions.clear();
        auto form = open(side);
        // A typed table makes the form modified, which is what makes "Novo" and closing ask.
        fill(*form, 3, 1);
        ASSERT_TRUE(form->isModified());
        const QString file = dir.filePath(QStringLiteral("caso%1.CTU").arg(n));
        // "Sim" for both SaveAs and CancelledName, "Não" only for No.
        host.answerNext(c.answer != Answer::No);
        if (c.answer == Answer::SaveAs)
            host.nextSaveFileName(file);
        // An empty name cancels the save dialog; when closing, the question comes back and the
        // second "Não" lets the window close, which is why that case expects two questions.
        if (c.answer == Answer::CancelledName) {
            host.nextSaveFileName(QString());
            if (c.action == Action::Close)
                host.answerNext(false);
        }
        if (c.action == Action::Novo)
            click(form.get(), QStringLiteral("TbNovo"));
        else
            form->close();
        EXPECT_EQ(host.questions.size(), c.questions);
        // The file exists only when a name was given and the work saved.
        EXPECT_EQ(QFile::exists(file), c.saved);
        // Only "Novo" leaves a form to look at; after a cancelled name the table stays built.
        if (c.action == Action::Novo)
            EXPECT_EQ(form->table().isBuilt(), c.kept);
    }
}

} // namespace
