// Every form that keeps work, opened as the program opens it (its menu's button, the sheets'
// opener): untouched it asks nothing when it closes; filled through its controls, "Gravar",
// "Novo" and "Abrir" bring back every control as it was; every item of every list it offers is
// saved; and a file with a value the form could never show is refused, the form left as it was.
#include "app/UnitPrincipalBF.h"
#include "app/UnitPrincipalBFR.h"
#include "app/UnitPrincipalSP.h"
#include "common/StoredWorkController.h"
#include "cost/ImprovementsCostList.h"
#include "platform/Guard.h"
#include "tests/support/FormSnapshot.h"
#include "tests/support/FormTest.h"
#include "tests/support/StoredWorkFiles.h"
#include "tests/support/WorkForms.h"
#include "tools/UHoras.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>

#include <random>

using namespace testing_support;

namespace {

// What the user sees of a form, but what it works out anew.
Snapshot shown(platform::Form& form, const QStringList& workedOut)
{
    Snapshot s = skipComputed(snapshot(&form));
    for (const QString& name : workedOut)
        s.erase(name);
    return s;
}

// The messages of a refused "Gravar".
bool refusedToSave(const QStringList& errors)
{
    return std::any_of(errors.begin(), errors.end(), [](const QString& e) {
        return e.contains(QLatin1String("não pode ser gravado")) || e.contains(QLatin1String("não correspondem"));
    });
}

class StoredWorkForms : public WithStartupForms, public ::testing::WithParamInterface<WorkForm> {
protected:

    // Opens the form as the program does and runs body while it is on screen.
    void whileOpen(const std::function<void(platform::Form&)>& body)
    {
        bool shown = false;
        host.onModal<platform::Form>([&](platform::Form& f) {
            shown = true;
            drainEvents(); // its activation
            body(f);
        });
        GetParam().open();
        EXPECT_TRUE(shown);
    }

    QTemporaryDir dir;
    Filling filling{dir};
};

TEST_P(StoredWorkForms, ClosedUntouchedItAsksNothing)
{
    whileOpen([&](platform::Form& f) {
        EXPECT_FALSE(storedWorkOf(f).unsaved());
        drainEvents();
        EXPECT_FALSE(f.findChild<QAbstractButton*>(QStringLiteral("TbSalvar"))
                     && f.findChild<QAbstractButton*>(QStringLiteral("TbSalvar"))->isEnabled());
    });
    EXPECT_TRUE(host.questions.isEmpty()) << host.questions.join(u'|').toStdString();
}

// Plainly filled, and well filled with typed decimals.
TEST_P(StoredWorkForms, FilledSavedAndOpenedAgainItShowsWhatItShowed)
{
    const WorkForm& w = GetParam();
    for (Filling::Style style : {Filling::Style::Plain, Filling::Style::WithDecimals}) {
        const bool plain = style == Filling::Style::Plain;
        SCOPED_TRACE(plain ? "plainly filled" : "with decimals");
        Filling filled(dir, style);
        whileOpen([&](platform::Form& f) {
            StoredWorkController& stored = storedWorkOf(f);
            w.fill(f, filled);
            drainEvents();
            ASSERT_TRUE(stored.unsaved());
            const StoredWork::Record saved = stored.record();

            host.nextSaveFileName(dir.filePath(plain ? QStringLiteral("trabalho") : QStringLiteral("decimais")));
            platform::guard([&] { stored.Gravar(); });
            ASSERT_FALSE(refusedToSave(host.errors)) << host.errors.join(u'|').toStdString();
            const QString file = stored.fileName();
            ASSERT_FALSE(file.isEmpty());
            drainEvents();
            EXPECT_FALSE(stored.unsaved());
            // Saving changed nothing but "Gravar".
            EXPECT_EQ(stored.record().fields, saved.fields);
            const Snapshot before = shown(f, w.workedOut);

            platform::guard([&] { stored.Novo(); });
            // Plainly filled, every form holds something "Novo" takes away (the petitions' "Novo"
            // keeps the fields and only goes back to the fee proposal, where the well-filled stays).
            if (plain)
                EXPECT_FALSE(stored.record().fields == saved.fields && stored.record().tables == saved.tables);
            host.nextOpenFileName(file);
            host.errors.clear();
            platform::guard([&] { stored.Abrir(); });
            drainEvents();
            EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
            EXPECT_EQ(stored.record().fields, saved.fields);
            EXPECT_EQ(stored.record().tables, saved.tables);
            const QStringList changed = differences(before, shown(f, w.workedOut));
            EXPECT_TRUE(changed.isEmpty()) << changed.join(u'\n').toStdString();
            EXPECT_FALSE(stored.unsaved());
        });
        EXPECT_TRUE(host.questions.isEmpty()) << host.questions.join(u'|').toStdString();
    }
}

TEST_P(StoredWorkForms, EveryItemOfEveryListIsSaved)
{
    whileOpen([&](platform::Form& f) {
        StoredWorkController& stored = storedWorkOf(f);
        GetParam().fill(f, filling); // every list in use
        host.errors.clear();
        int longest = 0;
        for (QWidget* w : reachable(&f))
            if (auto* c = qobject_cast<QComboBox*>(w))
                longest = std::max(longest, c->count());
        for (int i = 0; i < longest; ++i) {
            for (QWidget* w : reachable(&f))
                if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEnabled() && c->isVisibleTo(&f) && i < c->count())
                    chooseItem(c, i);
            host.nextSaveFileName(dir.filePath(QStringLiteral("itens%1").arg(i)));
            platform::guard([&] { stored.Gravar(); });
            ASSERT_FALSE(refusedToSave(host.errors)) << "item " << i << ": " << host.errors.join(u'|').toStdString();
        }
        if (stored.unsaved())
            host.answerNext(false);
    });
}

std::string nameOf(const ::testing::TestParamInfo<WorkForm>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Every, StoredWorkForms, ::testing::ValuesIn(workForms()), nameOf);

// ----- files no form could have written ------------------------------------------------------

// Where change puts its text in the record: the first field or cell that differs.
StoredWork::Place placeOf(StoredWorkController& stored, const std::function<void()>& change)
{
    const StoredWork::Record before = stored.record();
    change();
    const StoredWork::Record after = stored.record();
    for (int f = 0; f < after.fields.size(); ++f)
        if (after.fields[f] != before.fields.value(f))
            return {f};
    for (int t = 0; t < after.tables.size(); ++t)
        for (int r = 0; r < after.tables[t].size(); ++r)
            for (int c = 0; c < after.tables[t][r].size(); ++c)
                if (after.tables[t][r][c] != before.tables.value(t).value(r).value(c))
                    return {-1, t, r, c};
    ADD_FAILURE() << "the change reached no stored value";
    return {};
}

StoredWork::Record with(StoredWork::Record record, const StoredWork::Place& p, const QString& text)
{
    if (p.field >= 0)
        record.fields[p.field] = text;
    else
        record.tables[p.table][p.row][p.column] = text;
    return record;
}

using StoredWorkDamagedFiles = StoredWorkForms;

TEST_F(StoredWorkDamagedFiles, AValueNoFormShowsIsRefusedAndTheFormStaysAsItWas)
{
    const auto typeText = [](const char* name, const char* text) {
        return [=](platform::Form& f) {
            QLineEdit* e = find<QLineEdit>(&f, QString::fromLatin1(name));
            e->clear();
            typeInto(e, QString::fromLatin1(text));
        };
    };
    const auto noteText = [](const char* name, const char* text) {
        return [=](platform::Form& f) { find<QTextEdit>(&f, QString::fromLatin1(name))->setPlainText(QString::fromLatin1(text)); };
    };
    const auto chooseFirst = [](const char* name) {
        return [=](platform::Form& f) { chooseItem(find<QComboBox>(&f, QString::fromLatin1(name)), 0); };
    };
    const auto clickOn = [](const char* name) {
        return [=](platform::Form& f) { find<QAbstractButton>(&f, QString::fromLatin1(name))->click(); };
    };
    // A read-only number cell written and written back, only to find its place.
    const auto numberCell = [](const char* name) {
        return [=](platform::Form& f) {
            QLineEdit* e = find<QLineEdit>(&f, QString::fromLatin1(name));
            const QString shown = e->text();
            e->setText(QStringLiteral("x"));
            return [e, shown] { e->setText(shown); };
        };
    };
    const auto only = [](std::function<void(platform::Form&)> change) {
        return [change](platform::Form& f) {
            change(f);
            return std::function<void()>([] {});
        };
    };
    const struct {
        const char* field;
        const char* form;
        // What shows where the value goes, and what puts the form back, where needed.
        std::function<std::function<void()>(platform::Form&)> change;
        QStringList damaged;
    } cases[] = {
        {"date", "LaudoUrbano", only(typeText("MaskEdit1", "01022027")),
         {"0", "07", " 5", "0 /  /", "0//", "14/12/26", "14/12/202 ", "  /  /    "}},
        {"date", "FichaPersonalizadoAmostra", only(typeText("ME1", "01022027")), {"x", "99/99/99", "  /  /20 6"}},
        {"date", "CustoDeBenfeitorias", only(typeText("MaskEdit1", "01022027")), {"0//", "1/2/2027"}},
        // A petition's masked fields always show their places: never empty.
        {"date", "Peticoes", only(typeText("MData", "01022027")), {""}},
        {"taxpayer number", "Peticoes", only(typeText("MCPF", "98765432100")), {""}},
        {"number as typed", "LaudoUrbano", only(typeText("EdC1", "7")), {"-5", "1e5", "1E5", " 5", "1.234"}},
        {"number as typed", "InvolutivoCompleto", only(typeText("Ed7", "7")), {"-1", "1E3", "12a"}},
        // A cost form always shows its rows' numbers.
        {"row number", "EvolutivoValorTotal", numberCell("E9"), {"2", "01", "x", ""}},
        {"row number", "CustoDeEdificacoesRural", numberCell("E47"), {""}},
        {"row number", "CustoDeBenfeitorias", numberCell("E45"), {"2", "01"}},
        {"count", "CustoDeBenfeitorias", only(clickOn("Rbt2")), {"26", "-1", "05", "x"}},
        {"count", "FichaPersonalizadoAvaliando", only(clickOn("R3")), {"0", "41", "3,0"}},
        {"count", "Peticoes", only([](platform::Form& f) { chooseItem(find<QComboBox>(&f, "CBoxDoc"), 1); }),
         {"", "0", "9"}},
        // A caption's line break is a line feed: no caption holds a carriage return.
        {"caption", "AnexoFotografico", only(noteText("Re2", "x")), {"a\rb", "\r"}},
        {"list item", "FichaLoteAmostra", only(chooseFirst("Cb1")), {"Texas", "Paraná ", "paraná"}},
        {"list item", "LivroCaixa", only(chooseFirst("CBox1")), {"Marco", "Janeiro\n"}},
        {"list item", "CasosParticulares", only(chooseFirst("CBox4")), {"4 - Outros", "1"}},
    };
    int saved = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " of " + c.form);
        const WorkForm& w = workForm(c.form);
        bool shown = false;
        host.onModal<platform::Form>([&](platform::Form& f) {
            shown = true;
            drainEvents();
            StoredWorkController& stored = storedWorkOf(f);
            w.fill(f, filling);
            std::function<void()> undo;
            const StoredWork::Place place = placeOf(stored, [&] { undo = c.change(f); });
            undo();
            host.nextSaveFileName(dir.filePath(QStringLiteral("bom%1").arg(++saved)));
            platform::guard([&] { stored.Gravar(); });
            ASSERT_FALSE(refusedToSave(host.errors)) << host.errors.join(u'|').toStdString();
            const StoredWork::Record good = stored.record();
            const Snapshot before = snapshot(&f);
            QFile file(stored.fileName());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const StoredWork::FileKind kind{QString::fromLatin1(file.readLine()).section(u' ', 1, 1), {}, {}, {}, {}};
            for (const QString& value : c.damaged) {
                SCOPED_TRACE(value.toStdString());
                const QString bad = dir.filePath(QStringLiteral("ruim.") + kind.type);
                writeUncheckedStoredWork(kind, bad, with(good, place, value));
                host.errors.clear();
                host.nextOpenFileName(bad);
                platform::guard([&] { stored.Abrir(); });
                ASSERT_EQ(host.errors.size(), 1);
                EXPECT_EQ(host.errors[0], QStringLiteral("Arquivo inválido ou corrompido."));
                EXPECT_EQ(stored.record().fields, good.fields);
                EXPECT_EQ(stored.record().tables, good.tables);
                EXPECT_EQ(differences(before, snapshot(&f)), QStringList());
            }
        });
        w.open();
        EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(host.questions.isEmpty());
}

// ----- results that outlive their inputs ----------------------------------------------------

using StoredWorkSequences = StoredWorkForms;

// After a step of the form's own: "Gravar" takes what it shows, "Novo" and "Abrir" bring it back.
void saveNewAndOpen(platform::Form& f, StoredWorkController& stored, const QTemporaryDir& dir, int step)
{
    ScriptedHost& host = dynamic_cast<ScriptedHost&>(platform::host());
    drainEvents();
    const StoredWork::Record shownRecord = stored.record();
    host.errors.clear();
    host.nextSaveFileName(dir.filePath(QStringLiteral("passo%1").arg(step)));
    platform::guard([&] { stored.Gravar(); });
    ASSERT_FALSE(refusedToSave(host.errors)) << host.errors.join(u'|').toStdString();
    const QString file = stored.fileName();
    drainEvents();
    const Snapshot before = snapshot(&f);
    platform::guard([&] { stored.Novo(); });
    host.nextOpenFileName(file);
    platform::guard([&] { stored.Abrir(); });
    drainEvents();
    EXPECT_EQ(stored.record().fields, shownRecord.fields);
    EXPECT_EQ(stored.record().tables, shownRecord.tables);
    const QStringList changed = differences(before, snapshot(&f));
    EXPECT_TRUE(changed.isEmpty()) << changed.join(u'\n').toStdString();
}

TEST_F(StoredWorkSequences, AListSavesAndReopensWhateverItsCountAndCalculationsLeftOnScreen)
{
    for (const bool rural : {false, true}) {
        SCOPED_TRACE(rural ? "rural" : "urbana");
        std::mt19937 random(42);
        host.onModal<platform::Form>([&](platform::Form& form) {
            drainEvents();
            auto& f = dynamic_cast<ImprovementsCostList&>(form);
            StoredWorkController& stored = storedWorkOf(f);
            // Five rows worked out, three, five again; then a walk of the list's own steps.
            fillImprovements(f, filling);
            std::vector<std::function<void()>> steps{
                [&] { f.Rbt[3]->click(); }, [&] { pressIfEnabled(&f, "BtnCalcular"); }, [&] { f.Rbt[5]->click(); }};
            for (int i = 0; i < 40; ++i) {
                const int row = static_cast<int>(random() % 7);
                switch (random() % 6) {
                case 0: steps.push_back([&f, row] { f.Rbt[static_cast<std::size_t>(row)]->click(); }); break;
                case 1: steps.push_back([&] { pressIfEnabled(&f, "BtnCalcular"); }); break;
                case 2: steps.push_back([&] { f.Limpar(); }); break;
                // A row's input changed where the user can reach it: rows in use.
                case 3:
                    steps.push_back([&f, row] {
                        if (QLineEdit* e = f.Rows[static_cast<std::size_t>(row)].quantity; e->isEnabled())
                            e->setText(QStringLiteral("3"));
                    });
                    break;
                case 4:
                    steps.push_back([&f, row] {
                        if (QLineEdit* e = f.Rows[static_cast<std::size_t>(row)].unitValue; e->isEnabled())
                            e->clear();
                    });
                    break;
                default: steps.push_back([&] { fillReachable(&f, filling); }); break;
                }
            }
            int step = 0;
            for (const auto& act : steps) {
                SCOPED_TRACE(step);
                act();
                saveNewAndOpen(f, stored, dir, ++step);
            }
        });
        fromMenu(rural ? static_cast<QWidget*>(FormPrincipalBFR) : FormPrincipalBF, rural ? "BBtnBenfR" : "BBtnBenf");
    }
    EXPECT_TRUE(host.questions.isEmpty());
}

TEST_F(StoredWorkSequences, ATimesheetKeepsItsResultsAfterAnInputChanges)
{
    host.onModal<platform::Form>([&](platform::Form& form) {
        drainEvents();
        auto& f = dynamic_cast<TFormHoras&>(form);
        StoredWorkController& stored = storedWorkOf(f);
        fillTimesheet(f, filling);
        f.input(1, 2)->setText(QStringLiteral("30")); // the results of "Calcular" stay beside it
        saveNewAndOpen(f, stored, dir, 1);
    });
    fromMenu(FormPrincipalSP, "BbtnHoras");
    EXPECT_TRUE(host.questions.isEmpty());
}

} // namespace
