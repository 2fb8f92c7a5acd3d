// "Hidráulica": the first page's checks in their order, the system choice, the results and their
// emptying, "Gravar" while the sheet is unsaved, the save question, the stored sheet ".hdr", and the channel page.
#include "app/UnitPrincipalSP.h"
#include "platform/PageControl.h"
#include "tests/support/FormTest.h"
#include "tests/support/StoredWorkFiles.h"
#include "tools/UHidraulica.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

// Fixture for the hydraulics sheet, which is also opened from the support menu.
class HydraulicsTool : public WithStartupForms {};

using Texts = std::vector<std::pair<const char*, const char*>>;

// Sets edits by text and chooses combo items.
void set(QWidget& form, const Texts& texts)
{
    // A name is treated as a combo box if the form has one by that name; otherwise it must be a
    // line edit, and its text is set directly.
    for (const auto& [name, text] : texts) {
        if (form.findChild<QComboBox*>(QString::fromLatin1(name)))
            choose(&form, QString::fromLatin1(name), QString::fromUtf8(text));
        else
            find<QLineEdit>(&form, QString::fromLatin1(name))->setText(QString::fromUtf8(text));
    }
}

// The rough pipe type, used both by the worked case and by the checks that come after the pipe
// choice.
const char* const Rough = "Rugosos ( Aço Carbono, Galvanizado ou não )";

// The first worked case: system "01", rough pipe, three delivery and two suction fittings.
const Texts FirstCase{{"CBoxSel1", "01"},
                      {"EdSel1", "15"},
                      {"EdSel3", "2"},
                      {"CBox1A", Rough},
                      {"Ed1", "3,6"},
                      {"Ed2", "50"},
                      {"Ed3", "32"},
                      {"Ed4", "3"},
                      {"Ed5", "25"},
                      {"Ed6", "20"},
                      {"CBox1", "Válvula de Retenção"},
                      {"EdR1", "1"},
                      {"CBox2", "Registro de Gaveta (Aberto)"},
                      {"EdR2", "1"},
                      {"CBox3", "Cotovelo 90º"},
                      {"EdR3", "3"},
                      {"CBox1S", "Válvula de Pé com Crivo"},
                      {"EdR1S", "1"},
                      {"CBox2S", "Cotovelo 90º"},
                      {"EdR2S", "1"}};
// The eight results, read from Edd1 to Edd8, that FirstCase must give.
const QStringList FirstResults{"2,04", "1,24", "7,94", "1,14", "9,08", "24,08", "0,64", "0,47"};

QStringList results(QWidget& form)
{
    QStringList texts;
    for (int i = 1; i <= 8; ++i)
        texts << textOf(&form, QStringLiteral("Edd%1").arg(i));
    return texts;
}

// "Gravar" as the user sees it, once the events of a change have run.
bool saveEnabled(TFormHidraulica& f)
{
    // Runs the pending events first, because the button's state follows them.
    drainEvents();
    return f.toolButton(ToolRole::Gravar)->isEnabled();
}

TEST_F(HydraulicsTool, ChecksInTheirOrderThenTheResults)
{
    const QString required = QStringLiteral("Atenção !!!! \rCampo de preenchimento obrigatório");
    // The cases are in the order the form checks its inputs; each one fills everything the earlier
    // checks need, so the failure lands on the next check in turn.
    const struct {
        const char* name;
        Texts texts;
        QString message;
        const char* focus;
    } cases[] = {
        {"nothing", {}, QStringLiteral("Atenção !!!! \rSelecione uma das opções"), "CBoxSel1"},
        {"Zr", {{"CBoxSel1", "01"}}, required, "EdSel1"},
        {"Zc", {{"CBoxSel1", "01"}, {"EdSel1", "15"}}, required, "EdSel3"},
        {"Zs", {{"CBoxSel1", "02"}, {"EdSel1", "15"}}, required, "EdSel2"},
        {"pipe", {{"CBoxSel1", "01"}, {"EdSel1", "15"}, {"EdSel3", "2"}},
         QStringLiteral("Atenção !!!! \rSelecione o Tipo de Tubulação"), "CBox1A"},
        {"Ed1", {{"CBoxSel1", "01"}, {"EdSel1", "15"}, {"EdSel3", "2"}, {"CBox1A", Rough}}, required, "Ed1"},
        {"Ed4", {{"CBoxSel1", "01"}, {"EdSel1", "15"}, {"EdSel3", "2"}, {"CBox1A", Rough}, {"Ed1", "1"}, {"Ed2", "1"},
                 {"Ed3", "1"}, {"Ed5", "1"}, {"Ed6", "1"}},
         required, "Ed4"},
        {"conversion", {{"CBoxSel1", "01"}, {"EdSel1", "1,,5"}, {"EdSel3", "2"}, {"CBox1A", Rough}, {"Ed1", "1"},
                        {"Ed2", "1"}, {"Ed3", "1"}, {"Ed4", "1"}, {"Ed5", "1"}, {"Ed6", "1"}},
         QStringLiteral("'1,,5' não é um valor numérico válido"), nullptr},
        {"zero diameter", {{"CBoxSel1", "01"}, {"EdSel1", "15"}, {"EdSel3", "2"}, {"CBox1A", Rough}, {"Ed1", "1"},
                           {"Ed2", "1"}, {"Ed3", "0"}, {"Ed4", "1"}, {"Ed5", "1"}, {"Ed6", "1"}},
         QStringLiteral("Atenção !!!! \rO diâmetro interno da tubulação de sucção deve ser maior que zero"), "Ed3"},
    };
    TFormHidraulica form;
    form.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied sheet, so nothing from the last case can satisfy a
        // check.
        form.BtnLimparClick();
        set(form, c.texts);
        // EdR5S is cleared so the test can see whether the reading stage, which writes "0" into
        // empty quantities, was reached.
        find<QLineEdit>(&form, QStringLiteral("EdR5S"))->clear();
        // The focus is parked on the tool bar, so a focus elsewhere afterwards shows the form
        // moved it. The conversion case, which moves nothing, expects the tool bar.
        form.toolBar()->setFocus();
        const auto errorsBefore = host.errors.size();
        click(&form, QStringLiteral("BtnCalcular"));
        ASSERT_EQ(host.errors.size(), errorsBefore + 1);
        EXPECT_EQ(host.errors.last(), c.message);
        EXPECT_EQ(focusName(&form).toStdString(), c.focus ? c.focus : "ToolBar1");
        EXPECT_EQ(results(form), QStringList(8, QString()));
        // The quantities are set to "0" only once every check of the inputs has passed.
        const bool reachedReading = std::string(c.name) == "conversion" || std::string(c.name) == "zero diameter";
        EXPECT_EQ(textOf(&form, QStringLiteral("EdR5S")), reachedReading ? QStringLiteral("0") : QString());
    }

    // The worked case; then a fraction of a fitting, a quantity without fitting and any change.
    form.BtnLimparClick();
    set(form, FirstCase);
    // An empty quantity is read as 0 and written back as "0".
    find<QLineEdit>(&form, QStringLiteral("EdR18"))->clear();
    click(&form, QStringLiteral("BtnCalcular"));
    EXPECT_EQ(results(form), FirstResults);
    EXPECT_EQ(textOf(&form, QStringLiteral("EdR18")), QStringLiteral("0"));
    set(form, {{"EdR7S", "4"}});
    EXPECT_EQ(results(form), QStringList(8, QString()));
    click(&form, QStringLiteral("BtnCalcular"));
    EXPECT_EQ(results(form), FirstResults);
    // Each change is made after a fresh, successful calculation, so the emptying is caused by that
    // one change alone.
    for (const Texts& change : {Texts{{"CBox1A", "Lisos ( Plásticos, Cobre ou Liga de Cobre )"}},
                                Texts{{"CBox9S", "Junção"}}, Texts{{"EdSel3", "7"}}}) {
        set(form, FirstCase);
        click(&form, QStringLiteral("BtnCalcular"));
        ASSERT_EQ(results(form), FirstResults);
        set(form, change);
        EXPECT_EQ(results(form), QStringList(8, QString())) << change[0].first;
    }
    // In system "01" the pump's elevation changes no head nor power.
    click(&form, QStringLiteral("BtnCalcular"));
    EXPECT_EQ(results(form), FirstResults);
    // Nine errors in all, one for each refused case; none of the worked calculations added any.
    EXPECT_EQ(host.errors.size(), 9) << host.errors.join(u'|').toStdString();
}

TEST_F(HydraulicsTool, SystemChoiceSetsUpTheElevations)
{
    TFormHidraulica form;
    form.show();
    // Until a system is chosen, all three elevations are disabled.
    for (QLineEdit* e : {form.EdSel1, form.EdSel2, form.EdSel3})
        EXPECT_FALSE(e->isEnabled());
    set(form, {{"CBoxSel1", "01"}, {"EdSel1", "15"}, {"EdSel3", "2"}});
    // System "01" fixes EdSel2 at "0,00" and makes it read-only. Choosing "02" clears the typed
    // elevations, frees EdSel2, fixes EdSel3 instead and moves the focus to EdSel1.
    EXPECT_EQ(form.EdSel2->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(form.EdSel2->isReadOnly());
    set(form, {{"CBoxSel1", "02"}});
    EXPECT_EQ(form.EdSel1->text(), QString());
    EXPECT_EQ(form.EdSel2->text(), QString());
    EXPECT_FALSE(form.EdSel2->isReadOnly());
    EXPECT_EQ(form.EdSel3->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(form.EdSel3->isReadOnly());
    EXPECT_EQ(focusName(&form), QStringLiteral("EdSel1"));
    // A new sheet disables them again.
    form.BtnLimparClick();
    for (QLineEdit* e : {form.EdSel1, form.EdSel2, form.EdSel3}) {
        EXPECT_FALSE(e->isEnabled());
        EXPECT_EQ(e->text(), QString());
    }
}

// "Gravar" is enabled while the sheet differs from the one last kept, after each event.
TEST_F(HydraulicsTool, ModifiedFlagFollowsTheEvents)
{
    TFormHidraulica form;
    form.show();
    // The form is made the active window so the focus changes that page switches cause behave as
    // they would for a user.
    QApplication::setActiveWindow(&form);
    const struct {
        const char* event;
        std::function<void()> run;
        bool flag;
    } steps[] = {
        {"opened", [] {}, false},
        {"system chosen", [&] { set(form, {{"CBoxSel1", "02"}}); }, true},
        {"new sheet", [&] { form.BtnLimparClick(); }, false},
        {"a quantity", [&] { set(form, {{"EdR3", "2"}}); }, true},
        {"new sheet again", [&] { form.BtnLimparClick(); }, false},
        {"a fitting", [&] { set(form, {{"CBox4S", "Junção"}}); }, true},
        {"channel page shown", [&] { form.PGC1->setActivePage(form.TabSheet3); }, false},
        {"a channel input", [&] { set(form, {{"EdRT1", "2"}}); }, false},
        {"channel page left", [&] { form.PGC1->setActivePage(form.TabSheet1); }, true},
        {"calculated", [&] { form.BtnLimparClick(); set(form, FirstCase); click(&form, QStringLiteral("BtnCalcular")); },
         true},
    };
    // After each step, "Gravar" must match the step's flag. The channel page disables it and its
    // inputs do not count, but coming back still shows the earlier fitting change as unsaved.
    for (const auto& s : steps) {
        s.run();
        EXPECT_EQ(saveEnabled(form), s.flag) << s.event;
    }
    // Leaving the channel page emptied its sections.
    EXPECT_EQ(textOf(&form, QStringLiteral("EdRT1")), QString());
}

// Closing asks about the sheet's unsaved work, on either page; both answers close.
TEST_F(HydraulicsTool, CloseQuestion)
{
    // Each case prepares the sheet inside its modal run and says whether closing must ask the save
    // question.
    const struct {
        const char* name;
        std::function<void(TFormHidraulica&)> before;
        bool asks;
    } cases[] = {
        {"right after opening", [](TFormHidraulica&) {}, false},
        {"after a change", [](TFormHidraulica& f) { set(f, {{"Ed2", "50"}}); }, true},
        {"after visiting the channel page",
         [](TFormHidraulica& f) {
             f.PGC1->setActivePage(f.TabSheet3);
             f.PGC1->setActivePage(f.TabSheet1);
         },
         false},
        {"on the channel page after a change",
         [](TFormHidraulica& f) {
             set(f, {{"Ed2", "50"}});
             f.PGC1->setActivePage(f.TabSheet3);
         },
         true},
    };
    for (const auto& c : cases)
        for (bool yes : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (yes ? " sim" : " não"));
            QTemporaryDir dir;
            host.questions.clear();
            // Sair runs inside the modal run, so the checks after showModal see the form already
            // closed.
            host.onModal<TFormHidraulica>([&](TFormHidraulica& f) {
                c.before(f);
                if (c.asks) {
                    host.answerNext(yes);
                    if (yes)
                        host.nextSaveFileName(dir.filePath(QStringLiteral("ficha.HDR")));
                }
                f.Sair();
            });
            TFormHidraulica form;
            form.showModal();
            EXPECT_EQ(host.questions, c.asks ? QStringList{QStringLiteral("Deseja gravar esta ficha?")} : QStringList());
            // A file appears only when the question was asked and answered "Sim".
            EXPECT_EQ(QFile::exists(dir.filePath(QStringLiteral("ficha.HDR"))), c.asks && yes);
        }
}

// From the support menu: the worked case, saved, a new sheet, opened again.
TEST_F(HydraulicsTool, WalkSaveNewOpen)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recalque.HDR"));
    // The menu runs modally, and the hydraulics sheet is opened modally from inside it;
    // FormHidraulica is null again once it closes.
    host.onModal<TFormPrincipalSP>([&](TFormPrincipalSP& menu) {
        host.onModal<TFormHidraulica>([&](TFormHidraulica& f) {
            EXPECT_EQ(FormHidraulica, &f);
            EXPECT_EQ(focusName(&f), QStringLiteral("CBoxSel1"));
            set(f, FirstCase);
            set(f, {{"CBox18S", "Curva 45º"}, {"EdR18S", ""}});
            click(&f, QStringLiteral("BtnCalcular"));
            const QStringList computed = results(f);
            EXPECT_EQ(textOf(&f, QStringLiteral("EdR18S")), QStringLiteral("0"));
            host.nextSaveFileName(file);
            f.toolButton(ToolRole::Gravar)->click();
            EXPECT_FALSE(saveEnabled(f));
            const StoredWork::Record saved = f.record();
            // Right after saving, "Novo" does not ask, and it empties both the results and the
            // fittings.
            f.toolButton(ToolRole::Novo)->click();
            EXPECT_EQ(results(f), QStringList(8, QString()));
            EXPECT_EQ(textOf(&f, QStringLiteral("CBox1")), QString());
            host.nextOpenFileName(file);
            f.toolButton(ToolRole::Abrir)->click();
            EXPECT_EQ(results(f), computed);
            EXPECT_EQ(f.record().fields, saved.fields);
            EXPECT_EQ(f.record().tables, saved.tables);
            EXPECT_FALSE(saveEnabled(f));
            // Opening brings back system "01" together with its read-only EdSel2.
            EXPECT_TRUE(f.EdSel2->isReadOnly());
        });
        click(&menu, QStringLiteral("BBtnHid"));
        EXPECT_EQ(FormHidraulica, nullptr);
    });
    FormPrincipalSP->showModal();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_TRUE(host.questions.isEmpty()) << host.questions.join(u'|').toStdString();
}

TEST_F(HydraulicsTool, EverySlotRoundTripsAndADamagedFileChangesNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("todas.HDR"));
    TFormHidraulica form;
    form.show();
    set(form, {{"CBoxSel1", "02"}, {"EdSel1", "12,5"}, {"EdSel2", "3"}});
    // Fills all 18 slots on both sides. Fitting indexes cycle through 0 to 16, with the suction
    // side reversed; quantities are n + 1 on delivery and "n,5" on suction, so every slot differs
    // and fractions are stored as well.
    for (int n = 0; n < 18; ++n) {
        form.deliveryFitting[n]->setCurrentIndex(n % 17);
        form.deliveryQuantity[n]->setText(QString::number(n + 1));
        form.suctionFitting[n]->setCurrentIndex(16 - n % 17);
        form.suctionQuantity[n]->setText(QStringLiteral("%1,5").arg(n));
    }
    const StoredWork::Record saved = form.record();
    host.nextSaveFileName(file);
    form.toolButton(ToolRole::Gravar)->click();
    form.BtnLimparClick();
    host.answerNext(false); // "Deseja gravar esta ficha?": the sheet just emptied is not kept
    host.nextOpenFileName(file);
    form.toolButton(ToolRole::Abrir)->click();
    // Only one question, asked by "Abrir" because the emptied sheet counts as a change.
    EXPECT_EQ(host.questions, QStringList{QStringLiteral("Deseja gravar esta ficha?")});
    EXPECT_EQ(form.record().fields, saved.fields);
    EXPECT_EQ(form.record().tables, saved.tables);

    // Damaged: a fitting the list does not hold, a missing slot, a free elevation in system "01".
    const auto damagedSlot = [&] {
        StoredWork::Record r = saved;
        // A trailing space makes this name a fitting the list does not hold.
        r.tables[0][3][0] = QStringLiteral("Curva 90º ");
        return r;
    };
    const auto missingSlot = [&] {
        StoredWork::Record r = saved;
        r.tables[0].removeLast();
        return r;
    };
    const auto freeElevation = [&] {
        StoredWork::Record r = saved;
        // The saved sheet is system "02" with EdSel2 at 3, so under "01", where that elevation is
        // fixed, the file is invalid.
        r.fields[0] = QStringLiteral("01");
        return r;
    };
    for (const StoredWork::Record& bad : {damagedSlot(), missingSlot(), freeElevation()}) {
        const QString name = dir.filePath(QStringLiteral("estragada.HDR"));
        writeUncheckedStoredWork(TFormHidraulica::sheetKind(), name, bad);
        const auto errorsBefore = host.errors.size();
        host.nextOpenFileName(name);
        form.toolButton(ToolRole::Abrir)->click();
        // Each damaged file gives one error that starts with the invalid-file text and leaves the
        // open sheet as it was.
        ASSERT_EQ(host.errors.size(), errorsBefore + 1);
        EXPECT_TRUE(host.errors.last().startsWith(QStringLiteral("Arquivo inválido ou corrompido."))) << host.errors.last().toStdString();
        EXPECT_EQ(form.record().tables, saved.tables);
        EXPECT_EQ(form.record().fields, saved.fields);
    }
}

TEST_F(HydraulicsTool, ChannelPage)
{
    TFormHidraulica form;
    form.show();
    QApplication::setActiveWindow(&form);
    // Opening the channel page puts the focus on Edc2 and disables "Novo", "Abrir" and "Gravar",
    // leaving only "Sair" enabled.
    form.PGC1->setActivePage(form.TabSheet3);
    EXPECT_EQ(focusName(&form), QStringLiteral("Edc2"));
    for (ToolRole a : {ToolRole::Novo, ToolRole::Abrir, ToolRole::Gravar})
        EXPECT_FALSE(form.toolButton(a)->isEnabled());
    EXPECT_TRUE(form.toolButton(ToolRole::Sair)->isEnabled());
    const QString required = QStringLiteral("Atenção !!!! \rCampo de Preenchimento Obrigatório");
    // Each case names the button to press, the inputs, the expected results (thousands grouped
    // with "." and decimals with ","), or the refusal message and focus, and the three result
    // fields of that section.
    const struct {
        const char* button;
        Texts texts;
        QStringList results; // empty when refused
        QString message;
        const char* focus;
        std::array<const char*, 3> resultNames;
    } cases[] = {
        {"CalcularC", {{"Edc2", "1000"}, {"Edc3", "250"}}, {"153.546,21", "1.047,20", "866,03"}, {}, nullptr,
         {"Edc4", "Edc5", "Edc6"}},
        {"CalcularC", {{"Edc2", "2"}, {"Edc3", ""}}, {}, required, "Edc3", {"Edc4", "Edc5", "Edc6"}},
        {"CalcularC", {{"Edc2", "2"}, {"Edc3", "3"}}, {}, QStringLiteral("Atenção !!!! \rAltura H < = Diâmetro D"),
         "Edc3", {"Edc4", "Edc5", "Edc6"}},
        {"CalcularRet", {{"EdRT1", "2"}, {"EdRT2", "1"}}, {"2,00", "4,00", "2,00"}, {}, nullptr,
         {"EDRT3", "EdRT4", "EdRT5"}},
        {"CalcularTra", {{"EdTra1", "2"}, {"EdTra2", "1"}, {"EdTra3", "0"}}, {},
         QStringLiteral("Atenção !!!! \rValor Inválido - X > 0"), "EdTra3", {"EdTra4", "EdTra5", "EdTra6"}},
        {"CalcularTra", {{"EdTra1", "2"}, {"EdTra2", "1"}, {"EdTra3", "1,5"}}, {"3,50", "5,61", "5,00"}, {}, nullptr,
         {"EdTra4", "EdTra5", "EdTra6"}},
        {"CalcularTri", {{"EdTri1", ""}, {"EdTri2", ""}}, {}, required, "EdTri1", {"EdTri3", "EdTri4", "EdTri5"}},
        {"CalcularTri", {{"EdTri1", "0,5"}, {"EdTri2", "2"}}, {"0,50", "2,24", "2,00"}, {}, nullptr,
         {"EdTri3", "EdTri4", "EdTri5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        set(form, c.texts);
        // A control of the page holds the focus (the tool bar would be a leaving of the page).
        form.channels[0].calcular->setFocus();
        const auto errorsBefore = host.errors.size();
        click(&form, QString::fromLatin1(c.button));
        QStringList shown;
        for (const char* name : c.resultNames)
            shown << textOf(&form, QString::fromLatin1(name));
        // A refusal gives one error, moves the focus to the offending field and leaves the
        // section's results empty.
        if (c.results.isEmpty()) {
            ASSERT_EQ(host.errors.size(), errorsBefore + 1);
            EXPECT_EQ(host.errors.last(), c.message);
            EXPECT_EQ(focusName(&form).toStdString(), c.focus);
            EXPECT_EQ(shown, QStringList(3, QString()));
        } else {
            EXPECT_EQ(host.errors.size(), errorsBefore) << host.errors.join(u'|').toStdString();
            EXPECT_EQ(shown, c.results);
        }
    }
    // A change empties its own section's results only; Limpar empties the section.
    set(form, {{"EdRT2", "3"}});
    EXPECT_EQ(textOf(&form, QStringLiteral("EDRT3")), QString());
    EXPECT_EQ(textOf(&form, QStringLiteral("EdTri3")), QStringLiteral("0,50"));
    click(&form, QStringLiteral("LimparTri"));
    EXPECT_EQ(textOf(&form, QStringLiteral("EdTri1")), QString());
    EXPECT_EQ(textOf(&form, QStringLiteral("EdTri3")), QString());
    EXPECT_EQ(textOf(&form, QStringLiteral("EdTra4")), QStringLiteral("3,50")) << "the trapezoid keeps its results";
    // Going to the first page and back empties every section.
    form.PGC1->setActivePage(form.TabSheet1);
    form.PGC1->setActivePage(form.TabSheet3);
    for (const char* name : {"Edc2", "EdRT2", "EdTra1", "EdTra4"})
        EXPECT_EQ(textOf(&form, QString::fromLatin1(name)), QString()) << name;
}

} // namespace
