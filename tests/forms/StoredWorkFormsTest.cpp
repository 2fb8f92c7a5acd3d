// Every form that keeps work, opened as the program opens it (its menu's button, the sheets'
// opener): untouched it asks nothing when it closes; filled through its controls, "Gravar",
// "Novo" and "Abrir" bring back every control as it was; every item of every list it offers is
// saved; and a file with a value the form could never show is refused, the form left as it was.
#include "app/Startup.h"
#include "app/UnitPrincipal.h"
#include "app/UnitPrincipalBF.h"
#include "app/UnitPrincipalBFR.h"
#include "app/UnitPrincipalCP.h"
#include "app/UnitPrincipalCPR.h"
#include "app/UnitPrincipalIV.h"
#include "app/UnitPrincipalRD.h"
#include "app/UnitPrincipalSP.h"
#include "common/StoredWorkController.h"
#include "common/UFoto.h"
#include "comparison/ComparisonInputForm.h"
#include "cost/CostMethodForm.h"
#include "cost/ImprovementsCostList.h"
#include "datasheets/CustomDataSheet.h"
#include "datasheets/DataSheetOpeners.h"
#include "income/IncomeForm.h"
#include "platform/Guard.h"
#include "tests/support/FormSnapshot.h"
#include "tests/support/FormTest.h"
#include "tests/support/StoredWorkFiles.h"
#include "tools/UHoras.h"
#include "tools/UModeloPeticao1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <random>

using namespace testing_support;

namespace {

// ----- filling a form through its controls -----------------------------------------------------

// The controls the user can reach: enabled, shown, named, not the line of a combo.
std::vector<QWidget*> reachable(QWidget* form)
{
    std::vector<QWidget*> controls;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isEnabled() ||
            !w->isVisibleTo(form) || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        controls.push_back(w);
    }
    return controls;
}

void typeInto(QWidget* control, const QString& text)
{
    control->setFocus(Qt::OtherFocusReason);
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(control, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(control, &release);
    }
}

void chooseItem(QComboBox* combo, int index)
{
    combo->setFocus(Qt::OtherFocusReason);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Types into every edit the user can reach (numbers and texts alike take "12"; a masked edit
// its digits), chooses the last item of every list and ticks every box.
void fillReachable(QWidget* form)
{
    for (QWidget* w : reachable(form)) {
        if (!w->isEnabled() || !w->isVisibleTo(form))
            continue; // a choice before it took it out of use
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->isReadOnly() || !e->text().isEmpty())
                continue;
            typeInto(e, e->inputMask().isEmpty() ? QStringLiteral("12")
                        : e->inputMask().startsWith(QLatin1String("000.")) ? QStringLiteral("12345678901")
                                                                             : QStringLiteral("14122026"));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->count() > 1 && c->currentIndex() != c->count() - 1)
                chooseItem(c, c->count() - 1);
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            if (!t->isReadOnly() && t->toPlainText().isEmpty())
                typeInto(t, QStringLiteral("nota"));
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            b->click();
        }
    }
}

void press(QWidget* form, const char* name)
{
    if (auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(name)); b && b->isEnabled())
        b->click();
}

// ----- the forms that keep work ----------------------------------------------------------------

struct WorkForm {
    const char* name;
    friend void PrintTo(const WorkForm& w, std::ostream* os) { *os << w.name; }
    std::function<void()> open; // as the program opens it: the form is then shown modally
    // A representative state, through the controls (fillReachable when empty).
    std::function<void(platform::Form&, const QTemporaryDir&)> fill;
    // Controls that show what is worked out anew, not stored: their text is left out.
    QStringList workedOut;
};

void fromMenu(QWidget* menu, const char* name)
{
    if (auto* b = menu->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        b->click();
    else
        ADD_FAILURE() << "no " << name;
}

void comparison(platform::Form& form, const QTemporaryDir&)
{
    auto& f = dynamic_cast<ComparisonInputForm&>(form);
    fillReachable(&f);
    // The last items: grade 3 and 24 samples where the form has grades; ten factors.
    if (f.RBMA)
        f.RBMA->click();
    press(&f, "BtnAvancar");
    ASSERT_TRUE(f.table().isBuilt());
    fillReachable(&f); // the table and the factor names
    press(&f, "BtnCalcularVu");
}

void cost(platform::Form& form, const QTemporaryDir&)
{
    auto& f = dynamic_cast<CostMethodForm&>(form);
    f.AreaCountRadios.back()->click();
    f.CostCountRadios.back()->click();
    f.RB2D->click();
    f.RX[4]->click();
    fillReachable(&f);
}

void improvements(platform::Form& form, const QTemporaryDir&)
{
    auto& f = dynamic_cast<ImprovementsCostList&>(form);
    f.Rbt[5]->click();
    fillReachable(&f);
    press(&f, "BtnCalcular");
    EXPECT_FALSE(f.Ed12->text().isEmpty()); // the total
}

void income(platform::Form& form, const QTemporaryDir&)
{
    fillReachable(&form);
    auto& f = dynamic_cast<IncomeForm&>(form);
    for (QPushButton* b : f.findChildren<QPushButton*>())
        if (b->objectName().startsWith(QLatin1String("BtnCalcular")) && b->isVisibleTo(&f))
            b->click();
    EXPECT_FALSE(f.Calculations[static_cast<std::size_t>(f.currentCase())].result->text().isEmpty());
}

void custom(platform::Form& form, const QTemporaryDir&)
{
    auto& f = dynamic_cast<CustomDataSheet&>(form);
    f.R[6]->click();
    fillReachable(&f);
}

void photos(platform::Form& form, const QTemporaryDir& dir)
{
    auto& f = dynamic_cast<TFormFoto&>(form);
    const QString jpeg = dir.filePath(QStringLiteral("foto.jpg"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(jpeg, "JPG"));
    fillReachable(&f);
    dynamic_cast<ScriptedHost&>(platform::host()).nextOpenFileName(jpeg);
    f.FotoClick(2);
}

void timesheet(platform::Form& form, const QTemporaryDir&)
{
    auto& f = dynamic_cast<TFormHoras&>(form);
    f.Edd3->setText(QStringLiteral("3"));
    f.Edd4->setText(QStringLiteral("5"));
    press(&f, "BtnAvancar");
    ASSERT_EQ(f.rowCount(), 3);
    fillReachable(&f);
    press(&f, "BtnCalcular");
    EXPECT_FALSE(f.result(2, 3)->text().isEmpty());
}

void petition(platform::Form& form, const QTemporaryDir&)
{
    fillReachable(&form);
    press(&form, "BtnPreencher");
}

void typedOnly(platform::Form& form, const QTemporaryDir&)
{
    fillReachable(&form);
}

void plainFill(platform::Form& form, const QTemporaryDir&)
{
    fillReachable(&form);
    press(&form, "BtnCalcular");
}

std::vector<WorkForm> workForms()
{
    std::vector<WorkForm> forms{
        {"LaudoUrbano", [] { fromMenu(FormPrincipalCP, "BBtnComp"); }, comparison, {}},
        {"ParecerUrbano", [] { fromMenu(FormPrincipalCP, "BtnPtam"); }, comparison, {}},
        {"LaudoRural", [] { fromMenu(FormPrincipalCPR, "BBtnComp"); }, comparison, {}},
        {"ParecerRural", [] { fromMenu(FormPrincipalCPR, "BtnPtam"); }, comparison, {}},
        {"EvolutivoValorTotal", [] { fromMenu(FormPrincipalBF, "BBtnCusto"); }, cost, {}},
        {"EvolutivoValorTerreno", [] { fromMenu(FormPrincipalBF, "BBtnIBenf"); }, cost, {}},
        {"CustoDeEdificacoes", [] { fromMenu(FormPrincipalBF, "BBtnEdif"); }, cost, {}},
        {"CustoDeEdificacoesRural", [] { fromMenu(FormPrincipalBFR, "BBtnCusto1R"); }, cost, {}},
        {"EvolutivoValorTotalRural", [] { fromMenu(FormPrincipalBFR, "BBtnCustoR"); }, cost, {}},
        {"CustoDeBenfeitorias", [] { fromMenu(FormPrincipalBF, "BBtnBenf"); }, improvements, {}},
        {"CustoDeBenfeitoriasRural", [] { fromMenu(FormPrincipalBFR, "BBtnBenfR"); }, improvements, {}},
        // Their "Calcular" shows the result page; nothing of it is stored.
        {"InvolutivoSimplificado", [] { fromMenu(FormPrincipalIV, "BBtnInvSim"); }, typedOnly, {}},
        {"InvolutivoCompleto", [] { fromMenu(FormPrincipalIV, "BBtnInvCom"); }, typedOnly, {}},
        {"ValorLocativo", [] { fromMenu(FormPrincipalRD, "BBtnLocativo"); }, income, {}},
        {"ValorVenal", [] { fromMenu(FormPrincipalRD, "BbtnVenal"); }, income, {}},
        {"CasosParticulares", [] { fromMenu(FormPrincipalRD, "BbtnParticular"); }, income, {}},
        {"FundoDeComercio", [] { fromMenu(FormPrincipalRD, "BbtnPonto"); }, income, {}},
        {"PontoComercial", [] { fromMenu(FormPrincipalRD, "BBtnPComercial"); }, income, {}},
        {"AnexoFotografico", [] { fromMenu(FormPrincipalSP, "BtnAnexoFoto"); }, photos, {}},
        {"Hidraulica", [] { fromMenu(FormPrincipalSP, "BBtnHid"); }, plainFill, {}},
        {"LivroCaixa", [] { fromMenu(FormPrincipalSP, "BbtnCaixa"); }, plainFill, {}},
        {"CalculoDeHoras", [] { fromMenu(FormPrincipalSP, "BbtnHoras"); }, timesheet, {}},
        // The letter is written anew by "Preencher" from the fields.
        {"Peticoes", [] { fromMenu(FormPrincipalSP, "BbtnPeticoes"); }, petition,
         {"RichEdit1", "BtnImprimir", "TbImprimir"}},
    };
    const struct {
        const char* name;
        PropertyType type;
    } sheets[] = {{"Apartamento", PropertyType::Apartment},   {"CasaGeminada", PropertyType::SemiDetachedHouse},
                  {"CasaIsolada", PropertyType::DetachedHouse}, {"Galpao", PropertyType::Warehouse},
                  {"Gleba", PropertyType::Tract},             {"Loja", PropertyType::Shop},
                  {"Lote", PropertyType::Lot},                {"Sala", PropertyType::OfficeRoom},
                  {"Personalizado", PropertyType::Custom}};
    static std::vector<std::string> names;
    if (names.empty())
        for (const auto& s : sheets)
            for (const char* role : {"Amostra", "Avaliando"})
                names.push_back(std::string("Ficha") + s.name + role);
    int n = 0;
    for (const auto& s : sheets)
        for (SheetRole role : {SheetRole::Sample, SheetRole::Subject})
            forms.push_back({names[static_cast<std::size_t>(n++)].c_str(),
                             [type = s.type, role] { OpenDataSheet(type, role); },
                             s.type == PropertyType::Custom ? custom : plainFill, {}});
    return forms;
}

// What the user sees of a form, but what it works out anew.
Snapshot shown(platform::Form& form, const QStringList& workedOut)
{
    Snapshot s = skipComputed(snapshot(&form));
    for (const QString& name : workedOut)
        s.erase(name);
    return s;
}

StoredWorkController& storedWorkOf(platform::Form& form)
{
    auto* stored = form.findChild<StoredWorkController*>();
    EXPECT_NE(stored, nullptr) << form.objectName().toStdString();
    return *stored;
}

// The messages of a refused "Gravar".
bool refusedToSave(const QStringList& errors)
{
    return std::any_of(errors.begin(), errors.end(), [](const QString& e) {
        return e.contains(QLatin1String("não pode ser gravado")) || e.contains(QLatin1String("não correspondem"));
    });
}

class StoredWorkForms : public FormTest, public ::testing::WithParamInterface<WorkForm> {
protected:
    static void SetUpTestSuite() { CreateStartupForms(); }
    static void TearDownTestSuite() { DestroyStartupForms(); }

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

TEST_P(StoredWorkForms, FilledSavedAndOpenedAgainItShowsWhatItShowed)
{
    const WorkForm& w = GetParam();
    whileOpen([&](platform::Form& f) {
        StoredWorkController& stored = storedWorkOf(f);
        w.fill(f, dir);
        drainEvents();
        ASSERT_TRUE(stored.unsaved());
        const StoredWork::Record saved = stored.record();

        host.nextSaveFileName(dir.filePath(QStringLiteral("trabalho")));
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

TEST_P(StoredWorkForms, EveryItemOfEveryListIsSaved)
{
    whileOpen([&](platform::Form& f) {
        StoredWorkController& stored = storedWorkOf(f);
        GetParam().fill(f, dir); // every list in use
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

const WorkForm& workForm(const char* name)
{
    static const std::vector<WorkForm> forms = workForms();
    for (const WorkForm& w : forms)
        if (std::string(w.name) == name)
            return w;
    throw std::logic_error(name);
}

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
        {"number as typed", "LaudoUrbano", only(typeText("EdC1", "7")), {"-5", "1e5", "1E5", " 5", "1.234"}},
        {"number as typed", "InvolutivoCompleto", only(typeText("Ed7", "7")), {"-1", "1E3", "12a"}},
        {"row number", "EvolutivoValorTotal", numberCell("E9"), {"2", "01", "x"}},
        {"row number", "CustoDeBenfeitorias", numberCell("E45"), {"2", "01"}},
        {"count", "CustoDeBenfeitorias", only(clickOn("Rbt2")), {"26", "-1", "05", "x"}},
        {"count", "FichaPersonalizadoAvaliando", only(clickOn("R3")), {"0", "41", "3,0"}},
        {"count", "Peticoes", only([](platform::Form& f) { chooseItem(find<QComboBox>(&f, "CBoxDoc"), 1); }),
         {"", "0", "9"}},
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
            w.fill(f, dir);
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
            improvements(f, dir);
            std::vector<std::function<void()>> steps{
                [&] { f.Rbt[3]->click(); }, [&] { press(&f, "BtnCalcular"); }, [&] { f.Rbt[5]->click(); }};
            for (int i = 0; i < 40; ++i) {
                const int row = static_cast<int>(random() % 7);
                switch (random() % 6) {
                case 0: steps.push_back([&f, row] { f.Rbt[static_cast<std::size_t>(row)]->click(); }); break;
                case 1: steps.push_back([&] { press(&f, "BtnCalcular"); }); break;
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
                default: steps.push_back([&] { fillReachable(&f); }); break;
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
        timesheet(f, dir);
        f.input(1, 2)->setText(QStringLiteral("30")); // the results of "Calcular" stay beside it
        saveNewAndOpen(f, stored, dir, 1);
    });
    fromMenu(FormPrincipalSP, "BbtnHoras");
    EXPECT_TRUE(host.questions.isEmpty());
}

} // namespace
