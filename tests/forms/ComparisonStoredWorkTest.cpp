// Stored work of the full report's input forms, urban (".CMP") and rural (".CMR"): "Gravar",
// "Abrir", "Novo" and the question on leaving with unsaved changes.
#include "comparison/UCom1.h"
#include "comparison/UCom1R.h"
#include "tests/support/FormSnapshot.h"
#include "tests/support/FormTest.h"
#include "tests/support/StoredWorkFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>


using namespace testing_support;

// googletest looks up PrintTo for a value's type, so a failing QString comparison prints its text
// in quotes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The leave question; the tests expect it exactly once in host.questions when unsaved work would
// be lost.
const QString Question = QStringLiteral("Deseja gravar antes de sair?");
// A refused file gives one error that starts with this text.
const QString Invalid = QStringLiteral("Arquivo inválido ou corrompido.");

// Page 3 as the input form sees it: its stored fields only.
class StoredPages : public ComparisonResultPages {
public:
    // Keeps a reference to the test's list, so the test sees what the form stores and restores;
    // the list must outlive the form.
    explicit StoredPages(QStringList& fields) : fields_(fields) {}
    void showFirstPage(const FirstPageTexts&) override {}
    void clearTotalValue() override {}
    void clearComputedResults() override {}
    void clearSubjectArea() override {}
    void clearReportInputs() override {}
    // Only these two members act on stored fields; the clearing ones do nothing.
    QStringList reportFields() const override { return fields_; }
    void setReportFields(const QStringList& fields) override { fields_ = fields; }

private:
    QStringList& fields_;
};

// One full report's input form.
struct Side {
    const char* name;
    std::function<std::unique_ptr<ComparisonInputForm>()> create;
    // The data set the form computes into on "Próxima"; the tests read it after clicking
    // BtnAvancar1.
    ComparisonDataSet& data;
    const char* type;        // "CMP"
    // A grade taken from the form's CBox3 list.
    const char* sampleGrade; // a grade its 24 samples pass
};

std::vector<Side> sides()
{
    // Each test runs once per side, clearing host.questions first, so one side's questions do not
    // count for the other.
    return {
        {"urbano", [] { return std::unique_ptr<ComparisonInputForm>(new TFormComparativo1); }, UrbanFullReport, "CMP",
         "2"},
        {"rural", [] { return std::unique_ptr<ComparisonInputForm>(new TFormComparativo1R); }, RuralFullReport, "CMR",
         "2"},
    };
}

class ComparisonStoredWorkTest : public FormTest {
protected:
    // A shown form whose page 3 keeps its stored fields in fields.
    std::unique_ptr<ComparisonInputForm> open(const Side& side, QStringList& fields)
    {
        // Page 3 is given before the form is shown, and the window is made active, so that
        // focusName reports focus inside this form.
        auto form = side.create();
        form->setResultPages(std::make_unique<StoredPages>(fields));
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // Everything filled: header, date, grade, 24 samples x 10 factors, sum of factors, names,
    // limits of the user's own, the table and page 3's stored fields.
    void fillEverything(ComparisonInputForm& f, const Side& side, QStringList& page3)
    {
        // Each long line edit of Panel2 except the date gets a non-ASCII text holding its own
        // object name, so a field read back into the wrong edit shows up in the snapshot
        // comparison.
        for (QLineEdit* e : f.Panel2->findChildren<QLineEdit*>())
            if (e != f.MaskEdit1 && e->maxLength() > 8)
                e->setText(QStringLiteral("Ação %1").arg(e->objectName()));
        // Ed15 is checked for null first, so the side whose form has no Ed15 skips it.
        f.Ed15 ? f.Ed15->setText(QStringLiteral("120")) : void();
        f.MaskEdit1->setText(QStringLiteral("14/12/2026"));
        choose(&f, QStringLiteral("CBox3"), QString::fromLatin1(side.sampleGrade));
        choose(&f, QStringLiteral("CBox2"), QStringLiteral("Laudo de uso restrito"));
        // The grade of use is chosen from the list and then its text is edited, so both a list
        // choice and free text are stored.
        f.CBox2->setEditText(QStringLiteral("Laudo próprio"));
        choose(&f, QStringLiteral("CBox1"), QStringLiteral("Paraíba"));
        // 24 samples and 10 factors give the 24 x 10 table filled below.
        choose(&f, QStringLiteral("Ed20"), QStringLiteral("24"));
        choose(&f, QStringLiteral("Ed21"), QStringLiteral("10"));
        click(&f, QStringLiteral("RBS"));
        f.EG2->setText(QStringLiteral("23"));
        f.EF1->setText(QStringLiteral("0,45"));
        f.EE2->setText(QStringLiteral("2,1"));
        // BtnAvancar builds the table from the counts above; if it fails, the host's errors are
        // shown in the failure.
        click(&f, QStringLiteral("BtnAvancar"));
        ASSERT_TRUE(f.table().isBuilt()) << host.errors.join(u'|').toStdString();
        // FactorNames is zero-based: factor j takes item j of its own combo box, so factor 2 shows
        // item 2.
        for (int j = 2; j <= 10; ++j)
            f.FactorNames[j - 1]->setEditText(f.FactorNames[j - 1]->itemText(j));
        for (int i = 1; i <= 24; ++i) {
            // Prices grow by 7000 per row, so row 1 gets "107000,5" and its area "301,25".
            f.table().price(i)->setText(QStringLiteral("%1000,5").arg(100 + 7 * i));
            f.table().area(i)->setText(QStringLiteral("%1,25").arg(300 + i));
            // Factor 1 is always "0,9"; the others are "1,05" where i + j is a multiple of 3, as
            // for row 1 and factor 2, and "1" elsewhere.
            for (int j = 1; j <= 10; ++j)
                f.table().factor(i, j)->setText(j == 1 ? QStringLiteral("0,9") : (i + j) % 3 ? QStringLiteral("1")
                                                                                               : QStringLiteral("1,05"));
        }
        // Nine page 3 fields, including an empty one and a two-line note, so both come back in the
        // right place.
        page3 = {QStringLiteral("95"), QStringLiteral("2,069"), QStringLiteral("3"), QStringLiteral("360,5"),
                 QStringLiteral("1520"), QStringLiteral("linha um"), QString(), QStringLiteral("linha três"),
                 QStringLiteral("Nota da vistoria\nsegunda linha")};
    }

    QString save(ComparisonInputForm& f, const QString& name)
    {
        // The path returned is compared with the form's fileName and opened again.
        return saveAs(host, &f, dir.filePath(name));
    }

    // A new temporary directory for each test.
    QTemporaryDir dir;
};

TEST_F(ComparisonStoredWorkTest, AFilledTableComesBackAsItWasSaved)
{
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        host.questions.clear();
        QStringList savedPage3;
        auto saved = open(side, savedPage3);
        fillEverything(*saved, side, savedPage3);
        // "Próxima" fills side.data; a copy is kept below to compare with the reopened form's
        // result.
        click(saved.get(), QStringLiteral("BtnAvancar1"));
        host.messages.clear(); // the limits' warnings
        ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        const ComparisonDataSet computed = side.data;

        const QString file = save(*saved, QStringLiteral("laudo.%1").arg(QString::fromLatin1(side.type)));
        EXPECT_FALSE(saved->isModified());
        EXPECT_EQ(saved->fileName(), file);
        QFile stored(file);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        // The first line of the file names the kind, for example "Quintor CMP 1".
        EXPECT_EQ(stored.readLine(), QStringLiteral("Quintor %1 1\n").arg(QString::fromLatin1(side.type)).toLatin1());

        QStringList page3;
        auto reopened = open(side, page3);
        // The open dialog is scripted to return the saved file when "Abrir" asks for a name.
        host.nextOpenFileName(file);
        click(reopened.get(), QStringLiteral("TbAbrir"));
        ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        EXPECT_EQ(page3, savedPage3);
        // As it was, the computed cells apart, "Avançar" as the user had it.
        EXPECT_EQ(differences(skipComputed(snapshot(saved.get())), skipComputed(snapshot(reopened.get()))),
                  QStringList());
        // Where the guide says the user goes on: the table, "Abrir" disabled.
        EXPECT_FALSE(reopened->isModified());
        EXPECT_EQ(reopened->BtnAvancar->isEnabled(), saved->BtnAvancar->isEnabled());
        EXPECT_FALSE(reopened->TbAbrir->isEnabled());
        // After a built table is reopened, the sample count can no longer be changed.
        EXPECT_FALSE(reopened->Ed20->isEnabled());
        EXPECT_TRUE(reopened->BtnAvancar1->isEnabled());
        EXPECT_EQ(focusName(reopened.get()), QStringLiteral("EdC1"));
        EXPECT_EQ(reopened->fileName(), file);

        // And it is worked out as it was.
        side.data.HomogenisedValues.clear();
        side.data.Header = ReportHeader{};
        click(reopened.get(), QStringLiteral("BtnAvancar1"));
        ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        host.messages.clear();
        EXPECT_EQ(side.data.HomogenisedValues, computed.HomogenisedValues);
        EXPECT_EQ(side.data.Header.date, QStringLiteral("14/12/2026"));
        EXPECT_EQ(side.data.Header.identification, computed.Header.identification);
        // "Próxima" worked out what is not stored: closing asks nothing.
        saved->close();
        reopened->close();
        // Neither form is modified after the save and the reopening, so closing asks nothing.
        EXPECT_TRUE(host.questions.isEmpty());
    }
}

TEST_F(ComparisonStoredWorkTest, ADamagedFileLeavesTheFormAsItWas)
{
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        host.questions.clear();
        QStringList page3;
        auto form = open(side, page3);
        fillEverything(*form, side, page3);
        const QString good = save(*form, QStringLiteral("bom.") + QString::fromLatin1(side.type));
        // The kind and record of the good file are the base for the damaged files below.
        const StoredWork::FileKind kind = form->storedWorkKind();
        const StoredWork::Record record = form->storedRecord();
        form->close();

        // A record the program could not have written, one damage per row.
        const int samples = static_cast<int>(std::count_if(form->descriptor().identification.begin(),
                                                           form->descriptor().identification.end(),
                                                           [](const IdentificationField& f) {
                                                               return f.kind != IdentificationField::Kind::MaskEdit;
                                                           }));
        // The offsets of page 3's stored fields are taken from report, so "t" is field report + 1.
        const int report = samples + 18; // the level, "t", the grade, area, value, note lines, notes
        const struct {
            const char* name;
            StoredWork::Record record;
        } damaged[] = {
            {"grade not in the list", withField(record, 1, QStringLiteral("7"))},
            {"sample count 25", withField(record, samples, QStringLiteral("25"))},
            {"factor count fewer than the table's", withField(record, samples + 1, QStringLiteral("9"))},
            {"limit with a letter", withField(record, samples + 12, QStringLiteral("0,5a"))},
            {"identification too long", withField(record, 0, QString(40, u'x'))},
            {"an enciphered ÿ", withField(record, 0, QStringLiteral("Rua ÿ"))},
            {"an enciphered U+0000", withField(record, samples + 5, QString(QChar(0)))},
            {"t nan", withField(record, report + 1, QStringLiteral("nan"))},
            {"t inf", withField(record, report + 1, QStringLiteral("inf"))},
            {"precision grade nan", withField(record, report + 2, QStringLiteral("nan"))},
            {"precision grade 4", withField(record, report + 2, QStringLiteral("4"))},
            {"subject's area with letters", withField(record, report + 3, QStringLiteral("abc"))},
            {"arbitrated value -inf", withField(record, report + 4, QStringLiteral("-inf"))},
            {"note line of 68", withField(record, report + 5, QString(68, u'x'))},
            {"notes of five lines", withField(record, report + 8, QStringLiteral("1\n2\n3\n4\n5"))},
            {"mode unknown", withField(record, record.fields.size() - 1, QStringLiteral("RBX"))},
            {"no mode for a built table", withField(record, record.fields.size() - 1, QString())},
            {"price with a letter",
             [&] {
                 StoredWork::Record r = record;
                 r.tables[0][3][0] = QStringLiteral("12x");
                 return r;
             }()},
            {"a row missing",
             [&] {
                 StoredWork::Record r = record;
                 r.tables[0].removeLast();
                 r.tables[1].removeLast();
                 return r;
             }()},
        };
        QStringList files;
        for (const auto& d : damaged) {
            files << dir.filePath(QString::fromLatin1(d.name));
            // Written without the checks a save applies, so only the reader can refuse these
            // records.
            writeUncheckedStoredWork(kind, files.back(), d.record);
        }
        // Damaged bytes: cut short, and a good file of the other kind.
        QFile in(good);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        const auto writeBytes = [&](const char* name, const QByteArray& content) {
            QFile out(dir.filePath(QString::fromLatin1(name)));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(content);
            files << out.fileName();
        };
        // Half the bytes of a good file.
        writeBytes("truncated", bytes.left(bytes.size() / 2));
        // The kind's type is replaced with "FTG", so the file's contents name another kind.
        writeBytes("other kind", QByteArray(bytes).replace(kind.type.toLatin1(), "FTG"));

        // The target holds work in progress, so each "Abrir" first asks the leave question and the
        // test answers false.
        QStringList keptPage3 = FreshReportFields();
        auto target = open(side, keptPage3);
        type(target.get(), QStringLiteral("Ed11"), QStringLiteral("Em andamento"));
        choose(target.get(), QStringLiteral("CBox3"), QStringLiteral("3"));
        choose(target.get(), QStringLiteral("Ed20"), QStringLiteral("12"));
        keptPage3[8] = QStringLiteral("nota");
        // Taken once: every refused file must leave the form and page 3 exactly as they are here.
        const Snapshot before = snapshot(target.get());
        const QStringList page3Before = keptPage3;
        for (const QString& file : files) {
            SCOPED_TRACE(file.toStdString());
            host.errors.clear();
            host.questions.clear();
            host.answerNext(false); // the work in progress is not saved first
            host.nextOpenFileName(file);
            click(target.get(), QStringLiteral("TbAbrir"));
            EXPECT_EQ(host.questions, QStringList{Question});
            ASSERT_EQ(host.errors.size(), 1);
            EXPECT_TRUE(host.errors[0].startsWith(Invalid));
            EXPECT_EQ(differences(before, snapshot(target.get())), QStringList());
            EXPECT_EQ(keptPage3, page3Before);
            // A refused file is not taken as the form's file name.
            EXPECT_TRUE(target->fileName().isEmpty());
        }
        host.errors.clear();
        // The target is still modified, so closing asks the question once more.
        host.answerNext(false);
        target->close();
    }
}

TEST_F(ComparisonStoredWorkTest, NovoAsksFirstThenGivesAFreshForm)
{
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        host.questions.clear();
        QStringList freshPage3 = FreshReportFields();
        auto fresh = open(side, freshPage3);
        // A form that was never filled in; the form cleared by "Novo" must match this snapshot.
        const Snapshot freshState = snapshot(fresh.get());

        QStringList page3;
        auto form = open(side, page3);
        fillEverything(*form, side, page3);
        // The focus is set on the first check box before Cbx3 is clicked, so a sample is marked.
        form->Cbx[2]->setFocus();
        click(form.get(), QStringLiteral("Cbx3")); // a marked sample too

        // The file chooser cancelled: nothing is lost.
        host.answerNext(true);
        host.nextSaveFileName(QString());
        click(form.get(), QStringLiteral("TbNovo"));
        EXPECT_EQ(host.questions, QStringList{Question});
        EXPECT_TRUE(form->table().isBuilt());
        EXPECT_TRUE(form->isModified());

        // "Sim" saves, then the form is as fresh as a new one, page 3's stored fields too.
        host.answerNext(true);
        const QString file = dir.filePath(QStringLiteral("antes.%1").arg(QString::fromLatin1(side.type)));
        host.nextSaveFileName(file);
        click(form.get(), QStringLiteral("TbNovo"));
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_EQ(differences(freshState, snapshot(form.get())), QStringList());
        // "Novo" also gives page 3 its fresh stored fields.
        EXPECT_EQ(page3, FreshReportFields());
        EXPECT_TRUE(form->fileName().isEmpty());
        EXPECT_EQ(focusName(form.get()), QStringLiteral("Ed11"));

        // Unmodified: no question. Modified, "Não": cleared without saving.
        host.questions.clear();
        // Just after "Novo" the form is unmodified, so no question is asked.
        click(form.get(), QStringLiteral("TbNovo"));
        EXPECT_TRUE(host.questions.isEmpty());
        type(form.get(), QStringLiteral("Ed11"), QStringLiteral("X"));
        host.answerNext(false);
        click(form.get(), QStringLiteral("TbNovo"));
        EXPECT_TRUE(form->Ed11->text().isEmpty());

        // The fresh form builds its table again.
        fillEverything(*form, side, page3);
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        host.answerNext(false);
        form->close();
    }
}

TEST_F(ComparisonStoredWorkTest, LeavingWithUnsavedChangesSavesOnSim)
{
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        host.questions.clear();
        QStringList page3;
        auto form = open(side, page3);
        type(form.get(), QStringLiteral("Ed11"), QStringLiteral("Laudo 3"));
        host.answerNext(true);
        // The name has no extension; the form appends the kind's type, giving "saida.CMP" or
        // "saida.CMR".
        const QString file = dir.filePath(QStringLiteral("saida"));
        host.nextSaveFileName(file);
        click(form.get(), QStringLiteral("TbSair"));
        EXPECT_EQ(host.questions, QStringList{Question});
        const QString written = file + u'.' + QString::fromLatin1(side.type);
        ASSERT_TRUE(QFile::exists(written));
        // After saving, "Sair" closes the form.
        EXPECT_FALSE(form->isVisible());

        // A work saved before "Avançar" reopens where it was left: no table, "Avançar" on.
        QStringList page3Again;
        auto again = open(side, page3Again);
        host.nextOpenFileName(written);
        click(again.get(), QStringLiteral("TbAbrir"));
        EXPECT_EQ(again->Ed11->text(), QStringLiteral("Laudo 3"));
        // The work was saved before "Avançar", so reopening builds no table and leaves "Avançar"
        // and "Abrir" enabled.
        EXPECT_FALSE(again->table().isBuilt());
        EXPECT_TRUE(again->BtnAvancar->isEnabled());
        EXPECT_TRUE(again->TbAbrir->isEnabled());
        EXPECT_FALSE(again->isModified());
        host.questions.clear();
        again->close();
        EXPECT_TRUE(host.questions.isEmpty()); // nothing unsaved
    }
}

TEST_F(ComparisonStoredWorkTest, ACharacterTheFileWouldNotGiveBackIsRefusedWithTheFocusOnItsField)
{
    for (const Side& side : sides()) {
        SCOPED_TRACE(side.name);
        host.questions.clear();
        QStringList page3;
        auto form = open(side, page3);
        fillEverything(*form, side, page3);
        const struct {
            QLineEdit* edit;
            QString text;
            // Part of the refusal message that names the character.
            QString named; // in the message
        } cases[] = {
            {form->Ed13, QStringLiteral("Solicitante €"), QStringLiteral("\"€\"")},
            {form->Ed13, QStringLiteral("Solicitante ÿ"), QStringLiteral("\"ÿ\"")},
            {form->Ed13, QStringLiteral("Solicitante") + QChar(0), QStringLiteral("U+0000")},
            {form->table().area(7), QStringLiteral("12ÿ"), QStringLiteral("\"ÿ\"")},
            {form->table().factor(3, 4), QStringLiteral("1") + QChar(0), QStringLiteral("U+0000")},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text.toStdString());
            // The old text is put back after each case, so only one field at a time holds a
            // refused character.
            const QString kept = c.edit->text();
            c.edit->setText(c.text);
            // The focus is moved elsewhere first, so the focus check below shows that the refusal
            // moved it to the field.
            form->EF1->setFocus();
            host.errors.clear();
            // No save dialog is shown, since host.fileCaptions stays empty; the form stays
            // modified.
            click(form.get(), QStringLiteral("TbSalvar")); // refused before the file is named
            ASSERT_EQ(host.errors.size(), 1);
            EXPECT_TRUE(host.errors[0].contains(c.named)) << host.errors[0].toStdString();
            EXPECT_EQ(focusName(form.get()), c.edit->objectName());
            EXPECT_TRUE(form->isModified());
            EXPECT_TRUE(host.fileCaptions.isEmpty());
            c.edit->setText(kept);
        }
        host.errors.clear();
        // The form is still modified, so closing asks; answering false closes it without saving.
        host.answerNext(false);
        form->close();
    }
}

} // namespace
