// The involutive method's input forms, simplified and complete: the order of their checks, the
// choices that move the focus, the result pages with their pie, printing and stored work.
#include "involutive/UImpressao.h"
#include "involutive/UImpressaoIvc.h"
#include "involutive/UInvCom.h"
#include "involutive/UInvSim.h"
#include "involutive/UResInvCom.h"
#include "involutive/UResInvSim.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"
#include "tests/support/StoredWorkFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

using namespace testing_support;

// Defined in the global namespace, where `QString` lives, so argument-dependent lookup in gtest
// finds it. Failure messages then show the text instead of raw bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Prints a list as one braced line with entries split by `" | "`, so a mismatched `errors` or
// `walk` list reads at a glance.
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace {

enum class Method { Simplified, Complete };

const char* nameOf(Method m)
{
    // The Portuguese name is used in trace messages and as the base name of the PDF and
    // stored-work files the tests write.
    return m == Method::Simplified ? "simplificado" : "completo";
}

// The worked examples, control by control, in screen order.
const std::vector<std::pair<const char*, const char*>> SimplifiedExample{
    {"Ed10", "100000"}, {"Ed11", "60"}, {"Ed12", "150"}, {"Ed13", "5"},  {"Ed14", "3"},  {"Ed15", "2"},
    {"Ed16", "1"},      {"Ed17", "2"},  {"Ed18", "0"},   {"Ed19", "0"},  {"Ed20", "4"},  {"Ed21", "3"},
    {"Ed22", "2"},      {"Ed23", "1"},  {"Ed24", "6"},   {"Ed25", "2"},  {"Ed26", "1"},  {"Ed27", "13"},
    {"Ed28", "5"},      {"Ed29", "20"},
};
// Entries follow screen order rather than name order (`Ed46` and `Ed47` sit between `Ed11` and
// `Ed12`). This order also sets which field a conversion error names first.
const std::vector<std::pair<const char*, const char*>> CompleteExample{
    {"Ed1", "1,2"},   {"Ed2", "1,5"}, {"Ed3", "1,5"},  {"Ed4", "20"},  {"Ed5", "0,8"}, {"Ed6", "24"},  {"Ed7", "15"},
    {"Ed8", "50000"}, {"Ed9", "55"},  {"Ed10", "300"}, {"Ed11", "4"},  {"Ed46", "3"},  {"Ed47", "2"},  {"Ed12", "1"},
    {"Ed13", "2"},    {"Ed14", "0"},  {"Ed15", "0"},   {"Ed16", "4"},  {"Ed17", "3"},  {"Ed18", "2"},  {"Ed19", "1"},
    {"Ed20", "6"},    {"Ed21", "2"},  {"Ed48", "1"},   {"Ed35", "3"},  {"Ed22", "6"},  {"Ed23", "12"},
};

class InvolutiveFormsTest : public FormTest {
protected:
    void TearDown() override
    {
        // Destroys the form before the base fixture's teardown runs, so the form never outlives
        // the host and its scripted answers.
        form.reset();
        FormTest::TearDown();
    }

    void open(Method m)
    {
        // Destroys any earlier form first, so two input forms never exist at once and no state
        // carries over between cases.
        form.reset();
        method = m;
        if (m == Method::Simplified)
            form = std::make_unique<TFormInvolutivoSimplificado>();
        else
            form = std::make_unique<TFormInvolutivoCompleto>();
        form->show();
        // Lets the show events finish before focus is read, since the tests compare `focusName`
        // against what the form itself chose.
        drainEvents();
        // Makes the form the active window, so `setFocus` and key presses take effect.
        QApplication::setActiveWindow(form.get());
        // Drops anything reported while opening, so each case sees only the messages its own
        // actions caused.
        host.errors.clear();
    }

    QWidget* f() { return form.get(); }
    QLineEdit* edit(const QString& name) { return find<QLineEdit>(f(), name); }
    // `setText` places the text directly without key events, so it bypasses any key filter the
    // edit applies. The typed paths use `type` instead.
    void set(const QString& name, const QString& text) { edit(name)->setText(text); }
    const std::vector<std::pair<const char*, const char*>>& example() const
    {
        return method == Method::Simplified ? SimplifiedExample : CompleteExample;
    }

    // The three choices and every input of the worked example.
    void fillExample()
    {
        // Grade, then report type, then state; each choice also moves the focus, which the tests
        // after this one check separately.
        choose(f(), QStringLiteral("CBox3"), QStringLiteral("1"));
        choose(f(), QStringLiteral("CBox2"), QStringLiteral("Laudo completo"));
        choose(f(), QStringLiteral("CBox1"), QStringLiteral("Bahia"));
        for (const auto& [name, value] : example())
            set(QString::fromLatin1(name), QString::fromLatin1(value));
    }

    // Picks which worked example `fillExample` uses; `open` sets it.
    Method method = Method::Simplified;
    // Both forms derive from `InvolutiveInputForm`, so every test reaches `CBox3`, `BtnCalcular`,
    // `RE1` and stored work through one type.
    std::unique_ptr<InvolutiveInputForm> form;
};

// ===== CHECKS ==========================================================================

TEST_F(InvolutiveFormsTest, CalcularChecksInOrderAndStopsAtTheFirstFailure)
{
    // Each case starts from the worked example (when `choices` is set), breaks one or two fields,
    // and expects exactly one message and a given focus. Where two fields are broken, the expected
    // message shows which check runs first.
    const struct Case {
        const char* what;
        Method method;
        bool choices;                                         // grade, type and state chosen
        std::vector<std::pair<const char*, const char*>> set; // over the worked example ("" empties)
        const char* grade;                                    // typed (simplified) when not null
        const char* focus;                                    // null: the focus stays where it was
        const char* message;
    } cases[] = {
        {"nada escolhido", Method::Simplified, false, {}, nullptr, "CBox3",
         "Campo de preenchimento obrigatório\r Selecione uma das opções !!!!"},
        {"nada escolhido", Method::Complete, false, {}, nullptr, "CBox3",
         "Campo de preenchimento obrigatório\r Selecione uma das opções !!!!"},
        {"grau 4", Method::Simplified, true, {}, "4", "CBox3", "Valor inválido\rSelecione uma das opções!!!"},
        {"grau letra", Method::Simplified, true, {}, "a", nullptr, "'a' não é um valor inteiro válido"},
        {"Ag vazio antes de Fu ilegível", Method::Simplified, true, {{"Ed10", ""}, {"Ed11", "1,,2"}}, nullptr, "Ed10",
         "Campo de preenchimento obrigatório\r Ag > 0 !!!!"},
        {"ilegível antes das regras", Method::Simplified, true, {{"Ed10", "0"}, {"Ed29", "1,,2"}}, nullptr, nullptr,
         "'1,,2' não é um valor numérico válido"},
        {"Ag zero", Method::Simplified, true, {{"Ed10", "0"}}, nullptr, "Ed10", "O valor de Ag é inválido = Ag > 0 !!!!"},
        {"Fu zero", Method::Simplified, true, {{"Ed11", "0"}}, nullptr, "Ed11", "O valor de Fu é inválido = Fu > 0 !!!!"},
        {"IL vazio", Method::Simplified, true, {{"Ed25", ""}}, nullptr, "Ed25",
         "Campo de preenchimento obrigatório\r IL >= 0 !!!!"},
        {"IL negativo", Method::Simplified, true, {{"Ed25", "-1"}}, nullptr, "Ed25",
         "O valor de Il é inválido = Il >= 0 !!!!"},
        {"Na = Ta", Method::Complete, true, {{"Ed7", "24"}}, nullptr, "Ed7", "O valor de Na é inválido = Na < Ta !!!!"},
        {"Ta vazio antes de Na", Method::Complete, true, {{"Ed6", ""}, {"Ed7", "0"}}, nullptr, "Ed6",
         "Campo de preenchimento obrigatório\r Ta > 0 !!!!"},
        {"Ra zero e L vazio", Method::Complete, true, {{"Ed1", "0"}, {"Ed23", ""}}, nullptr, "Ed23",
         "Campo de preenchimento obrigatório\r L >= 0 !!!!"},
        {"Ra zero", Method::Complete, true, {{"Ed1", "0"}}, nullptr, "Ed1", "O valor de Ra é inválido = Ra > 0 !!!!"},
        // M is read before Ia: its text is the one named.
        {"ordem de conversão", Method::Complete, true, {{"Ed3", "1,,1"}, {"Ed4", "2,,2"}}, nullptr, nullptr,
         "'2,,2' não é um valor numérico válido"},
        {"Fu zero", Method::Complete, true, {{"Ed9", "0"}}, nullptr, "Ed9", "O valor de Fu é inválido = Fu > 0 !!!!"},
        {"IL negativo", Method::Complete, true, {{"Ed21", "-2"}}, nullptr, "Ed21",
         "O valor de Il é inválido = Il >= 0 !!!!"},
        {"prazo grande demais", Method::Complete, true, {{"Ed6", "9999999"}}, nullptr, "Ed6",
         "O valor de Ta é inválido = prazo ou taxas grandes demais para o cálculo !!!!"},
    };
    // `open` builds a fresh form for every case, so a failure left by one case cannot affect the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.method)) + ": " + c.what);
        open(c.method);
        if (c.choices)
            fillExample();
        for (const auto& [name, value] : c.set)
            set(QString::fromLatin1(name), QString::fromUtf8(value));
        if (c.grade) {
            // Sets text the grade list does not offer; only the simplified grade combo accepts
            // typed text.
            form->CBox3->setEditText(QString::fromLatin1(c.grade));
        }
        // Focus starts on the button, so a case with a null focus expects the focus still to be
        // there after the failed check.
        form->BtnCalcular->setFocus();
        click(f(), QStringLiteral("BtnCalcular"));
        // A single message proves the checks stop at the first failure instead of reporting every
        // broken field.
        EXPECT_EQ(host.errors, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(focusName(f()), c.focus ? QString::fromLatin1(c.focus) : QStringLiteral("BtnCalcular"));
        EXPECT_TRUE(host.modalForms.isEmpty()) << "no page opens";
    }
}

// A grade the list does not offer passes when it is 0 to 3.
TEST_F(InvolutiveFormsTest, TypedGradeThreePasses)
{
    open(Method::Simplified);
    fillExample();
    form->CBox3->setEditText(QStringLiteral("3"));
    // An empty handler lets the result page's modal show return at once, so the test reads the
    // stored report without any page interaction.
    host.onModal<TFormResInvSim>([](TFormResInvSim&) {});
    click(f(), QStringLiteral("BtnCalcular"));
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    // The typed grade reaches the report as the number 3, not as a list index.
    EXPECT_EQ(SimplifiedInvolutive.report.grade, 3);
    EXPECT_EQ(SimplifiedInvolutive.report.texts.state, QStringLiteral("Bahia"));
}

// What a choice or typing in the identification does, and where Enter goes.
TEST_F(InvolutiveFormsTest, ChoicesMoveTheFocusAndSetTheModifiedFlag)
{
    const struct Case {
        Method method;
        const char* combo;
        const char* chosen; // chosen from the list; typed when typed is set
        bool typed;
        const char* focus;
        bool modified;
        const char* shown; // the combo's text afterwards
    } cases[] = {
        {Method::Simplified, "CBox3", "1", false, "CBox2", true, "1"},
        {Method::Simplified, "CBox3", "2", true, "CBox2", true, "2"},
        {Method::Simplified, "CBox2", "Laudo simplificado", false, "Ed3", true, "Laudo simplificado"},
        {Method::Simplified, "CBox2", "Avaliação", true, "CBox2", true, "Avaliação"},
        {Method::Simplified, "CBox1", "Rio Grande do Norte", false, "Ed1", true, "Rio Grande do Norte"},
        {Method::Simplified, "CBox1", "a1", true, "Ed1", true, "1"}, // only digits and commas reach it
        {Method::Complete, "CBox3", "2", false, "CBox2", true, "2"},
        {Method::Complete, "CBox3", "7", true, "CBox3", false, ""}, // a list-only combo drops keys
        {Method::Complete, "CBox2", "Laudo de uso restrito", false, "Ed39", true, "Laudo de uso restrito"},
        {Method::Complete, "CBox1", "Tocantins", false, "Ed1", true, "Tocantins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.method)) + ": " + c.combo + " " + c.chosen);
        open(c.method);
        // A freshly opened form starts unmodified, so the flag afterwards reflects only this
        // case's choice.
        EXPECT_FALSE(form->isModified());
        const QString combo = QString::fromLatin1(c.combo);
        // Typing goes through key events and the combo's filters, while choosing selects a list
        // entry. The last entry of a typed case shows what the filter let through.
        if (c.typed)
            type(f(), combo, QString::fromUtf8(c.chosen));
        else
            choose(f(), combo, QString::fromUtf8(c.chosen));
        EXPECT_EQ(focusName(f()), QString::fromLatin1(c.focus));
        EXPECT_EQ(form->isModified(), c.modified);
        EXPECT_EQ(find<QComboBox>(f(), combo)->currentText(), QString::fromUtf8(c.shown));
        EXPECT_TRUE(host.errors.isEmpty());
    }
}

TEST_F(InvolutiveFormsTest, EnterWalksTheIdentificationIntoTheData)
{
    const struct {
        Method method;
        QStringList walk;
    } cases[] = {
        {Method::Simplified,
         {"Ed1", "MaskEdit1", "CBox3", "CBox2", "Ed3", "Ed4", "Ed5", "Ed6", "Ed7", "Ed8", "CBox1", "Ed10", "Ed11"}},
        {Method::Complete,
         {"Ed36", "MaskEdit1", "CBox3", "CBox2", "Ed39", "Ed40", "Ed41", "Ed42", "Ed43", "Ed44", "CBox1", "Ed1", "Ed2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.method));
        open(c.method);
        // The first name is where the focus lands on opening; each Return must advance by one, so
        // 13 names take 12 presses.
        QStringList walked{focusName(f())};
        for (int i = 1; i < c.walk.size(); ++i) {
            press(f(), Qt::Key_Return);
            walked << focusName(f());
        }
        EXPECT_EQ(walked, c.walk);
    }
}

// The notes keep three lines; a key pressed over the limit cuts the fourth and is dropped.
TEST_F(InvolutiveFormsTest, NotesKeepThreeLines)
{
    open(Method::Complete);
    // Setting four lines directly is allowed; the cut only happens when a key is pressed.
    form->RE1->setPlainText(QStringLiteral("um\ndois\ntrês\nquatro"));
    form->RE1->setFocus();
    form->RE1->moveCursor(QTextCursor::End);
    press(f(), Qt::Key_X);
    EXPECT_EQ(form->RE1->toPlainText(), QStringLiteral("um\ndois\ntrês"));
    EXPECT_TRUE(form->isModified());
}

// ===== RESULT PAGES ====================================================================

// The texts of a page's edits, by name.
QStringList textsOf(InvolutiveResultPage& page, const QStringList& names)
{
    // Texts come back in the order of `names`, so they compare position by position with a case's
    // expected list.
    QStringList texts;
    for (const QString& name : names)
        texts << page.edit(name)->text();
    return texts;
}

TEST_F(InvolutiveFormsTest, PagesShowTheWorkedExamplesAndKeepTheirSlicesAfterTheDialog)
{
    // `edits` and `shown` align by position. `words` spells the final value in words: 4.142.857,14
    // (`Ed41A` and `Ed39`) for the simplified form and 5.325.962,23 (`Ed34`) for the complete one.
    const struct Case {
        Method method;
        QStringList edits;
        QStringList shown;
        QString words;
        QString focus;
        int slices;
    } cases[] = {
        {Method::Simplified,
         {"Ed38", "Ed41A", "Ed34", "Ed35", "Ed36", "Ed37", "Ed32", "Ed33", "Ed40", "Ed39", "Ed40A", "Ed41", "Ed42",
          "Ed43", "Ed44"},
         {"9.000.000,00", "4.142.857,14", "207.142,86", "2.400.000,00", "450.000,00", "1.800.000,00", "100.000,00",
          "60.000,00", "41,43", "4.142.857,14", "46,03", "2,30", "26,67", "5,00", "20,00"},
         "quatro milhões, cento e quarenta e dois mil, oitocentos e cinquenta e sete reais e quatorze centavos",
         "Ed38", 5},
        {Method::Complete,
         {"Ed33", "Ed26", "Ed27", "Ed28", "Ed30", "Ed29", "Ed31", "Ed32", "Ed24", "Ed25", "Ed35", "Ed34", "Ed36",
          "Ed37", "Ed38", "Ed40", "Ed39", "Ed41", "Ed42"},
         {"10.428.941,58", "7.091.373,87", "283.654,95", "1.035.355,88", "77.408,94", "612.450,84", "77.224,11",
          "1.251.472,99", "50.000,00", "27.500,00", "106,52", "5.325.962,23", "68,00", "2,72", "9,93", "0,74", "5,87",
          "0,74", "12,00"},
         "cinco milhões, trezentos e vinte e cinco mil, novecentos e sessenta e dois reais e vinte e três centavos",
         "Ed33", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.method));
        open(c.method);
        fillExample();
        bool seen = false;
        // Runs inside the result page's modal show; `seen` proves afterwards that the page
        // actually opened.
        const auto check = [&](InvolutiveResultPage& page) {
            seen = true;
            EXPECT_EQ(textsOf(page, c.edits), c.shown);
            EXPECT_EQ(page.Memo1->toPlainText(), c.words);
            EXPECT_EQ(focusName(&page), c.focus);
            ASSERT_EQ(static_cast<int>(page.Chart1->series().size()), c.slices);
            // Checks only the first slice's colour, RGB 0, 128, 128.
            EXPECT_EQ(page.Chart1->series().front().colour, QColor(0, 128, 128));
            // Printing and coming back fills the page again, from an empty series.
            if (c.method == Method::Simplified)
                host.onModal<TFormImpIvs>([](TFormImpIvs&) {});
            else
                host.onModal<TFormImpIvc>([](TFormImpIvc&) {});
            // Opens the print dialog, which returns at once through the empty handler registered
            // above. The page is then refilled, so the slice count must not double and the texts
            // and focus must not change.
            click(&page, QStringLiteral("BtnImprimir"));
            EXPECT_EQ(static_cast<int>(page.Chart1->series().size()), c.slices);
            EXPECT_EQ(textsOf(page, c.edits), c.shown);
            EXPECT_EQ(focusName(&page), c.focus);
        };
        // The handler must be registered before the click, because the page opens modally inside
        // the click.
        if (c.method == Method::Simplified)
            host.onModal<TFormResInvSim>(check);
        else
            host.onModal<TFormResInvCom>(check);
        click(f(), QStringLiteral("BtnCalcular"));
        EXPECT_TRUE(seen);
        // Calculation, page and printing together must report no message.
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    }
}

// A tract worth nothing: the plain values stay, no words, no masks, no pie, and the message
// comes at every activation.
TEST_F(InvolutiveFormsTest, PageOfANonPositiveValueKeepsThePlainValues)
{
    open(Method::Simplified);
    fillExample();
    set(QStringLiteral("Ed29"), QStringLiteral("100")); // the profit takes the whole sales value
    const QString message = QStringLiteral("Valor total da gleba bruta inválido < = ZERO!!!!");
    host.onModal<TFormResInvSim>([&](TFormResInvSim& page) {
        // The message has already appeared once by the time the page first activates.
        EXPECT_EQ(host.errors, QStringList{message});
        // Unformatted digits here, whereas a normal page shows the same value masked as
        // "9.000.000,00".
        EXPECT_EQ(page.edit(QStringLiteral("Ed38"))->text(), QStringLiteral("9000000"));
        EXPECT_EQ(page.edit(QStringLiteral("Ed32"))->text(), QStringLiteral("100000"));
        EXPECT_TRUE(page.edit(QStringLiteral("Ed39"))->text().startsWith(u'-'));
        for (const char* empty : {"Ed41A", "Ed40A", "Ed41", "Ed42", "Ed43", "Ed44"})
            EXPECT_TRUE(page.edit(QString::fromLatin1(empty))->text().isEmpty()) << empty;
        EXPECT_TRUE(page.Memo1->toPlainText().isEmpty());
        EXPECT_TRUE(page.Chart1->series().empty());
        host.onModal<TFormImpIvs>([](TFormImpIvs&) {});
        click(&page, QStringLiteral("BtnImprimir"));
        // Returning from the print dialog activates the page again, which repeats the message, so
        // it appears twice and the pie stays empty.
        EXPECT_EQ(host.errors, (QStringList{message, message}));
        EXPECT_TRUE(page.Chart1->series().empty());
    });
    click(f(), QStringLiteral("BtnCalcular"));
}

// A discount above 100 % gives a negative share: shown in parentheses, with no slice of its own.
TEST_F(InvolutiveFormsTest, NegativeShareHasNoSlice)
{
    open(Method::Complete);
    fillExample();
    set(QStringLiteral("Ed4"), QStringLiteral("250"));
    host.onModal<TFormResInvCom>([&](TFormResInvCom& page) {
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        const QString taxSales = page.edit(QStringLiteral("Ed41"))->text();
        EXPECT_TRUE(taxSales.startsWith(u'(') && taxSales.endsWith(u')')) << taxSales.toStdString();
        // One slice fewer than the seven of the complete worked example: the negative share gets
        // none.
        ASSERT_EQ(page.Chart1->series().size(), 6u);
        // No slice uses the grey RGB 128, 128, 128.
        for (const platform::ChartPoint& p : page.Chart1->series())
            EXPECT_NE(p.colour, QColor(128, 128, 128));
    });
    click(f(), QStringLiteral("BtnCalcular"));
}

// Closing the page empties it.
TEST_F(InvolutiveFormsTest, ClosingThePageEmptiesIt)
{
    open(Method::Complete);
    fillExample();
    host.onModal<TFormResInvCom>([&](TFormResInvCom& page) {
        ASSERT_FALSE(page.Memo1->toPlainText().isEmpty());
        click(&page, QStringLiteral("BtnVoltar"));
        EXPECT_TRUE(page.Memo1->toPlainText().isEmpty());
        EXPECT_TRUE(page.Chart1->series().empty());
        // `texts()` covers every edit of the page, not only those listed in the worked-example
        // cases.
        for (const QString& text : page.texts())
            EXPECT_TRUE(text.isEmpty());
    });
    click(f(), QStringLiteral("BtnCalcular"));
    // Emptying the page must not touch the input form behind it.
    EXPECT_EQ(edit(QStringLiteral("Ed6"))->text(), QStringLiteral("24")) << "the inputs stay";
}

// ===== PRINTING ========================================================================

// The simplified report takes two sheets (its "Página 03" names no page of it), the complete
// one three; both print to a PDF through the dialog of their page.
TEST_F(InvolutiveFormsTest, ReportsPrintToPdfsOfTwoAndThreePages)
{
    QTemporaryDir dir;
    for (Method m : {Method::Simplified, Method::Complete}) {
        SCOPED_TRACE(nameOf(m));
        open(m);
        fillExample();
        set(m == Method::Simplified ? QStringLiteral("Ed1") : QStringLiteral("Ed36"), QStringLiteral("Gleba Norte"));
        form->RE1->setPlainText(QStringLiteral("Gleba sem benfeitorias."));
        const QString pdf = dir.filePath(QString::fromLatin1(nameOf(m)) + QStringLiteral(".pdf"));
        // Queues the answer for the save dialog, so printing writes the PDF into the temporary
        // folder without a real dialog.
        host.nextSaveFileName(pdf);
        const auto print = [&](ReportPrintDialog& d) {
            // The report's page count is fixed before any option is changed in the dialog.
            EXPECT_EQ(d.report().pageCount(), m == Method::Simplified ? 2 : 3);
            type(&d, QStringLiteral("Ed1"), QStringLiteral("Maria Souza"));
            // Selects the last entry of the dialog's list before the first print, which must
            // succeed with no message.
            d.ListBox1->setCurrentRow(d.ListBox1->count() - 1);
            click(&d, QStringLiteral("BtnOK"));
            EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
            // Toggles the third-page box. The simplified report refuses it with the message
            // checked below; the complete report accepts it.
            click(&d, QStringLiteral("CheckBox4")); // "Página 03"
            click(&d, QStringLiteral("BtnOK"));
            if (m == Method::Simplified)
                EXPECT_EQ(host.errors, QStringList{QStringLiteral("A página 03 não faz parte deste relatório.")});
            // Every sheet can be painted; the last one carries the conclusion.
            for (int i = 0; i < d.report().pageCount(); ++i)
                EXPECT_FALSE(printing::renderPage(d.report(), i, d.signature(), 0.3).isNull());
            d.close();
        };
        const auto onPage = [&](InvolutiveResultPage& page) {
            if (m == Method::Simplified)
                host.onModal<TFormImpIvs>([&](TFormImpIvs& d) { print(d); });
            else
                host.onModal<TFormImpIvc>([&](TFormImpIvc& d) {
                    // The complete dialog's "Voltar" resets it and keeps it open.
                    d.SpinEdit1->setValue(3);
                    type(&d, QStringLiteral("Ed2"), QStringLiteral("CREA 1234"));
                    click(&d, QStringLiteral("BtnSair"));
                    EXPECT_TRUE(d.isVisible());
                    EXPECT_EQ(d.SpinEdit1->value(), 1);
                    EXPECT_TRUE(d.Ed2->text().isEmpty());
                    EXPECT_TRUE(d.CheckBox1->isChecked());
                    print(d);
                });
            click(&page, QStringLiteral("BtnImprimir"));
        };
        if (m == Method::Simplified)
            host.onModal<TFormResInvSim>(onPage);
        else
            host.onModal<TFormResInvCom>(onPage);
        click(f(), QStringLiteral("BtnCalcular"));
        // The file written through the dialog must hold two pages for the simplified report and
        // three for the complete one.
        EXPECT_EQ(pdfPageCount(pdf), m == Method::Simplified ? 2 : 3);
        // Drops the simplified report's page-3 message, so the complete report's pass starts with
        // no errors.
        host.errors.clear();
    }
}

// Closing the simplified print dialog deletes no file of the working folder.
TEST_F(InvolutiveFormsTest, ClosingThePrintDialogDeletesNoFile)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The dialog works in the current folder, so it is moved to a temporary one where a file of
    // the picture's name is planted.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QFile picture(QStringLiteral("IgInvSim.bmp"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    // Two bytes are enough: only whether the file still exists is checked, not its contents.
    picture.write("BM");
    picture.close();
    open(Method::Simplified);
    fillExample();
    host.onModal<TFormResInvSim>([&](TFormResInvSim& page) {
        host.onModal<TFormImpIvs>([](TFormImpIvs& d) { click(&d, QStringLiteral("BtnSair")); });
        click(&page, QStringLiteral("BtnImprimir"));
    });
    click(f(), QStringLiteral("BtnCalcular"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("IgInvSim.bmp"))));
    // Restores the earlier folder before the temporary one is removed.
    QDir::setCurrent(previous);
}

// ===== STORED WORK =====================================================================

TEST_F(InvolutiveFormsTest, StoredWorkReopensIdentically)
{
    QTemporaryDir dir;
    for (Method m : {Method::Simplified, Method::Complete}) {
        SCOPED_TRACE(nameOf(m));
        open(m);
        fillExample();
        const QString id = m == Method::Simplified ? QStringLiteral("Ed1") : QStringLiteral("Ed36");
        type(f(), id, QStringLiteral("Gleba São João"));
        // Puts the cursor at the mask's start, so the eight typed digits fill it from the left;
        // they come back below with the mask's slashes.
        form->MaskEdit1->setCursorPosition(0);
        type(f(), QStringLiteral("MaskEdit1"), QStringLiteral("14122026"));
        form->RE1->setPlainText(QStringLiteral("Linha um\nLinha dois"));
        ASSERT_TRUE(form->isModified());
        // A snapshot taken before saving, compared field by field with the record after reopening.
        const StoredWork::Record saved = form->storedRecord();
        const QString file = dir.filePath(QString::fromLatin1(nameOf(m)));
        host.nextSaveFileName(file);
        // Saving clears the modified flag and adds the method's own extension to the chosen name,
        // so the real file name is read back from the form.
        click(f(), QStringLiteral("TbSalvar"));
        EXPECT_FALSE(form->isModified());
        const QString written = form->fileName();
        EXPECT_TRUE(written.endsWith(m == Method::Simplified ? QStringLiteral(".IVS") : QStringLiteral(".IVC")));

        // "Novo" empties the form without a question (nothing unsaved); "Abrir" brings it back.
        click(f(), QStringLiteral("ToolButton4"));
        // Nothing is unsaved after the save, so "Novo" must ask no question.
        EXPECT_TRUE(host.questions.isEmpty());
        EXPECT_TRUE(edit(id)->text().isEmpty());
        EXPECT_TRUE(form->CBox1->currentText().isEmpty());
        // Queues the answer for the open dialog that `ToolButton8` ("Abrir") shows.
        host.nextOpenFileName(written);
        click(f(), QStringLiteral("ToolButton8"));
        EXPECT_EQ(form->storedRecord().fields, saved.fields);
        EXPECT_EQ(form->MaskEdit1->text(), QStringLiteral("14/12/2026"));
        EXPECT_EQ(form->CBox1->currentText(), QStringLiteral("Bahia"));
        // A form just loaded from a file counts as unmodified.
        EXPECT_FALSE(form->isModified());
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    }
}

// A file the program would not have written is refused whole; the form stays as it was.
TEST_F(InvolutiveFormsTest, DamagedFilesLeaveTheFormUnchanged)
{
    QTemporaryDir dir;
    open(Method::Complete);
    fillExample();
    const StoredWork::Record good = form->storedRecord();
    const StoredWork::FileKind kind = form->storedWorkKind();
    const int ra = 10; // the first numeric input follows the ten identification fields
    const struct {
        const char* what;
        StoredWork::Record record;
    } cases[] = {
        {"letras num número", withField(good, ra, QStringLiteral("abc"))},
        {"estado fora da lista", withField(good, 9, QStringLiteral("Atlântida"))},
        {"grau fora da lista", withField(good, 1, QStringLiteral("3"))},
        {"observações de quatro linhas", withField(good, ra + 27 + 3, QStringLiteral("a\nb\nc\nd"))},
        {"campo a menos", [&] { auto r = good; r.fields.removeLast(); return r; }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = dir.filePath(QStringLiteral("ruim.IVC"));
        // Writes the record without the checks a normal save would apply, so the file can hold
        // what the program would not write.
        writeUncheckedStoredWork(kind, file, c.record);
        set(QStringLiteral("Ed6"), QStringLiteral("30"));
        const StoredWork::Record before = form->storedRecord();
        // Answers the unsaved-changes question with no, so the open goes ahead without saving.
        host.answerNext(false); // unsaved changes: not saved
        host.nextOpenFileName(file);
        host.errors.clear();
        click(f(), QStringLiteral("ToolButton8"));
        ASSERT_EQ(host.errors.size(), 1);
        EXPECT_TRUE(host.errors.front().startsWith(QStringLiteral("Arquivo inválido ou corrompido.")));
        // The form's fields must equal those from before the attempt, which shows the file was
        // refused whole rather than loaded in part.
        EXPECT_EQ(form->storedRecord().fields, before.fields);
    }
}

// Closing with unsaved work asks; "Sim" saves it.
TEST_F(InvolutiveFormsTest, ClosingWithUnsavedWorkSavesOnSim)
{
    QTemporaryDir dir;
    open(Method::Simplified);
    // Typing into an input marks the form modified, so closing must ask.
    type(f(), QStringLiteral("Ed10"), QStringLiteral("5000"));
    const QString file = dir.filePath(QStringLiteral("gleba.IVS"));
    // Both answers are queued before the click, because the question and the save dialog both come
    // from inside it.
    host.answerNext(true);
    host.nextSaveFileName(file);
    click(f(), QStringLiteral("ToolButton6a"));
    EXPECT_EQ(host.questions, QStringList{QStringLiteral("Deseja gravar antes de sair?")});
    EXPECT_TRUE(QFile::exists(file));
}

} // namespace
