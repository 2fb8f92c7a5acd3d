// "Funções de Apoio", urban and rural: opening, calculating, the checks with their messages and
// focus, "Limpar" and the clearing on close.
#include "common/CalculatorPanels.h"
#include "comparison/URotina.h"
#include "comparison/URotinaR.h"
#include "tests/support/FormTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

class SupportCalculatorForms : public FormTest {
protected:
    static std::vector<CalculatorPanel*> panelsOf(QWidget* form)
    {
        const auto found = form->findChildren<CalculatorPanel*>();
        return {found.begin(), found.end()};
    }

    static void check(QWidget* form, const char* radio)
    {
        if (auto* r = find<QRadioButton>(form, QString::fromLatin1(radio)))
            r->click();
    }

    static bool checked(QWidget* form, const QString& radio)
    {
        auto* r = find<QRadioButton>(form, radio);
        return r && r->isChecked();
    }
};

// Every check of every calculator: what it says and where the focus goes (nullptr: nowhere,
// the focus stays where it was). Inputs are set as text, which lets the table reach the checks
// of negative values that the numeric key filter keeps from being typed.
struct ErrorCase {
    bool rural;
    const char* button;
    std::vector<std::pair<const char*, const char*>> texts;
    std::vector<const char*> radios;
    const char* message;
    const char* focus;
};

TEST_F(SupportCalculatorForms, EveryCheckStopsWithItsMessageAndFocus)
{
    const char* const sameSlope = "Inclinação Máxima Permitida = 60%";
    const char* const required = "Atenção !!!\rCampo de Preenchimento Obrigatório!!!!";
    const std::vector<std::pair<const char*, const char*>> rossFilled{
        {"EDT1", "10"}, {"EDT2", "50"}, {"EDT1A", "10"}, {"EDT2A", "50"}};
    const auto ross = [&](const char* name, const char* text) {
        auto texts = rossFilled;
        for (auto& t : texts)
            if (QString::fromLatin1(t.first) == QString::fromLatin1(name))
                t.second = text;
        return texts;
    };
    const ErrorCase cases[] = {
        // equivalent area: empty inputs count as 0; every value must be >= 0
        {false, "BtnCalcularAe", {{"EaVx", "-1"}}, {}, "O valor de Aav é inválido: Aav >= 0 !!!!", "EaVx"},
        {false, "BtnCalcularAe", {{"EaVx", "10"}, {"E3x", "-2"}}, {}, "O valor de Sc é inválido: Sc >= 0 !!!!", "E3x"},
        {false, "BtnCalcularAe", {{"E1x", "5"}, {"Ep10x", "-1"}}, {}, "O valor de Pj é inválido: Pj >= 0 !!!!", "Ep10x"},
        {false, "BtnCalcularAe", {{"EaVx", "1"}, {"E1x", "9999999999"}, {"Ep1x", "9999999999"}}, {},
         "Área equivalente (Ae) > 999999999999999,99 !!!!", nullptr},
        {false, "BtnCalcularAe", {{"EaVx", "1,2,3"}}, {}, "'1,2,3' não é um valor numérico válido", nullptr},
        // forced sale
        {false, "BtnCalcularFvf", {{"EdFv1", "0"}, {"EdFv2", "10"}}, {}, "O valor de n é inválido: n > 0 !!!!", "EdFv1"},
        {false, "BtnCalcularFvf", {{"EdFv1", "2"}, {"EdFv2", "0"}}, {}, "O valor de i é inválido: i > 0 !!!!", "EdFv2"},
        {false, "BtnCalcularFvf", {{"EdFv1", ""}, {"EdFv2", "0"}}, {}, "'' não é um valor numérico válido", nullptr},
        // salubrity
        {false, "BtnCalcuilarFS", {}, {}, "Selecione o Tipo de Terreno do Avaliando", nullptr},
        {false, "BtnCalcuilarFS", {}, {"Rbv2"}, "Selecione o Tipo de Terreno da Amostra", nullptr},
        // slope: its inputs are read first, then the checks run
        {false, "BtnCalcularFinc", {}, {"RbInc1", "RbInc3"}, "'' não é um valor numérico válido", nullptr},
        {false, "BtnCalcularFinc", {{"EdFincV", "10"}, {"EdFincA", "10"}}, {},
         "Selecione o Tipo de Inclinação do Avaliando", nullptr},
        {false, "BtnCalcularFinc", {{"EdFincV", "10"}, {"EdFincA", "10"}}, {"RbInc2"},
         "Selecione o Tipo de Inclinação da Amostra", nullptr},
        {false, "BtnCalcularFinc", {{"EdFincV", "61"}, {"EdFincA", "61"}}, {"RbInc1", "RbInc4"}, sameSlope, "EdFincV"},
        {false, "BtnCalcularFinc", {{"EdFincV", "60"}, {"EdFincA", "61"}}, {"RbInc1", "RbInc4"}, sameSlope, "EdFincA"},
        // zoning, area, frontage
        {false, "BtnCalcularFz", {{"EdCA", "0"}, {"EdCp", "2"}}, {}, "O valor de CzA é inválido: CzA > 0 !!!!", "EdCA"},
        {false, "BtnCalcularFz", {{"EdCA", "3"}, {"EdCp", "0"}}, {}, "O valor de CzP é inválido: CzP > 0 !!!!", "EdCp"},
        {false, "BtnCalcular", {{"Ed1", "0"}, {"Ed2", "0"}}, {}, "O valor de Sa é inválido: Sa > 0 !!!!", "Ed1"},
        {false, "BtnCalcular", {{"Ed1", "100"}, {"Ed2", "0"}}, {}, "O valor de Sp é inválido: Sp > 0 !!!!", "Ed2"},
        {false, "BtnCalcular1", {{"Ed4", "0"}, {"Ed5", "10"}}, {}, "O valor de Ta é inválido: Ta > 0 !!!!", "Ed4"},
        {false, "BtnCalcular1", {{"Ed4", "10"}, {"Ed5", "0"}}, {}, "O valor de Tp é inválido: Tp > 0 !!!!", "Ed5"},
        // depth: Aa, Ap, Ta, Tp, Pa
        {false, "BtnCalcular5", {{"Edp1", "0"}, {"Edp2", "1"}, {"Edp3", "1"}, {"Edp4", "0"}, {"Edp5", "1"}}, {},
         "O valor de Aa é inválido: Aa > 0 !!!!", "Edp1"},
        {false, "BtnCalcular5", {{"Edp1", "1"}, {"Edp2", "0"}, {"Edp3", "1"}, {"Edp4", "0"}, {"Edp5", "1"}}, {},
         "O valor de Ap é inválido: Ap > 0 !!!!", "Edp4"},
        {false, "BtnCalcular5", {{"Edp1", "1"}, {"Edp2", "0"}, {"Edp3", "0"}, {"Edp4", "1"}, {"Edp5", "0"}}, {},
         "O valor de Ta é inválido: Ta > 0 !!!!", "Edp2"},
        {false, "BtnCalcular5", {{"Edp1", "1"}, {"Edp2", "1"}, {"Edp3", "0"}, {"Edp4", "1"}, {"Edp5", "0"}}, {},
         "O valor de Tp é inválido: Tp > 0 !!!!", "Edp5"},
        {false, "BtnCalcular5", {{"Edp1", "1"}, {"Edp2", "1"}, {"Edp3", "0"}, {"Edp4", "1"}, {"Edp5", "1"}}, {},
         "O valor de Pa é inválido: Pa > 0 !!!!", "Edp3"},
        // topography, with the quotient that has no value when Vp = Cam
        {false, "BtnCalcularTo", {{"Edto1", "0"}, {"Edto2", "1"}, {"Edto3", "1"}}, {},
         "O valor de Vp é inválido: Vp > 0 !!!!", "Edto1"},
        {false, "BtnCalcularTo", {{"Edto1", "100"}, {"Edto2", "0"}, {"Edto3", "1"}}, {},
         "O valor de Cav é inválido: Cav > 0 !!!!", "Edto2"},
        {false, "BtnCalcularTo", {{"Edto1", "100"}, {"Edto2", "1"}, {"Edto3", "0"}}, {},
         "O valor de Cam é inválido: Cam > 0 !!!!", "Edto3"},
        {false, "BtnCalcularTo", {{"Edto1", "100"}, {"Edto2", "10"}, {"Edto3", "100"}}, {},
         "O valor de Cam é inválido: Cam <> Vp !!!!\rCom Cam = Vp o denominador (Vp - Cam) é zero.", "Edto3"},
        // location, finish
        {false, "BtnCalcularTr", {{"Edtr1", "0"}, {"Edtr2", "1"}}, {}, "O valor de VoA é inválido: VoA > 0 !!!!", "Edtr1"},
        {false, "BtnCalcularTr", {{"Edtr1", "1"}, {"Edtr2", "0"}}, {}, "O valor de VoS é inválido: VoS > 0 !!!!", "Edtr2"},
        {false, "BtnCalcular3", {{"Ed12", "0"}, {"Ed13", "1"}}, {}, "O valor de Ca é inválido: Ca > 0 !!!!", "Ed12"},
        {false, "BtnCalcular3", {{"Ed12", "1"}, {"Ed13", "0"}}, {}, "O valor de Cp é inválido: Cp > 0 !!!!", "Ed13"},
        // time update, with a factor too large for its edit
        {false, "BtnCalcular4", {{"Ed15", "0"}, {"Ed16", "1"}}, {}, "O valor de t é inválido: t > 0 !!!!", "Ed15"},
        {false, "BtnCalcular4", {{"Ed15", "12"}, {"Ed16", "0"}}, {}, "O valor de i é inválido: i > 0 !!!!", "Ed16"},
        {false, "BtnCalcular4", {{"Ed15", "9999999999"}, {"Ed16", "9999999999"}}, {},
         "Fator de atualização (At) > 999999999999999,99 !!!!", "Ed15"},
        // straight line, with the sample worth nothing
        {false, "BtnCalcular2", {{"Ed7", "-1"}, {"Ed8", "1"}, {"Ed9", "50"}, {"Ed10", "20"}}, {},
         "O valor de ia é inválido: ia >= 0 !!!!", "Ed7"},
        {false, "BtnCalcular2", {{"Ed7", "1"}, {"Ed8", "-1"}, {"Ed9", "50"}, {"Ed10", "20"}}, {},
         "O valor de ip é inválido: ip >= 0 !!!!", "Ed8"},
        {false, "BtnCalcular2", {{"Ed7", "1"}, {"Ed8", "1"}, {"Ed9", "0"}, {"Ed10", "20"}}, {},
         "O valor de n é inválido: n > 0 !!!!", "Ed9"},
        {false, "BtnCalcular2", {{"Ed7", "60"}, {"Ed8", "70"}, {"Ed9", "50"}, {"Ed10", "20"}}, {},
         "O valor de n é inválido: n >= ia !!!!", "Ed9"},
        {false, "BtnCalcular2", {{"Ed7", "10"}, {"Ed8", "70"}, {"Ed9", "50"}, {"Ed10", "20"}}, {},
         "O valor de n é inválido: n >= ip !!!!", "Ed9"},
        {false, "BtnCalcular2", {{"Ed7", "10"}, {"Ed8", "20"}, {"Ed9", "50"}, {"Ed10", "101"}}, {},
         "O valor de r é inválido:  0 <= r <= 100 !!!!", "Ed10"},
        {false, "BtnCalcular2", {{"Ed7", "0"}, {"Ed8", "50"}, {"Ed9", "50"}, {"Ed10", "0"}}, {},
         "O fator d não pode ser calculado: com ia = 0, ip = n e r = 0 o denominador 1 - (ip - ia) x (1 - r/100) / n "
         "é zero !!!!",
         "Ed8"},
        // Ross-Heidecke
        {false, "BTN01", ross("EDT1", ""), {}, required, "EDT1"},
        {false, "BTN01", ross("EDT2A", " "), {}, required, "EDT2A"},
        {false, "BTN01", ross("EDT1", "-1"), {}, "Atenção !!!\rIa >= 0", "EDT1"},
        {false, "BTN01", ross("EDT2", "0"), {}, "Atenção !!!\rNa > 0", "EDT2"},
        {false, "BTN01", ross("EDT1A", "-1"), {}, "Atenção !!!\rIp >= 0", "EDT1A"},
        {false, "BTN01", ross("EDT2A", "0"), {}, "Atenção !!!\rNp > 0", "EDT2A"},
        {false, "BTN01", ross("EDT2", "10"), {}, "Atenção !!!\rNa > Ia", "EDT2"},
        {false, "BTN01", ross("EDT2A", "10"), {}, "Atenção !!!\rNp > Ip", "EDT2A"},
        // rural: land use (all four choices before anything is computed), area in hectares
        {true, "BtnCalcular2", {}, {"RA3", "RP2", "RP9"}, "Atenção !!!\rSelecione uma das Opções de Situação do Avaliando!!!!",
         nullptr},
        {true, "BtnCalcular2", {}, {"RA11", "RP2", "RP9"}, "Atenção !!!\rSelecione uma das Opções de Classe do Avaliando!!!!",
         nullptr},
        {true, "BtnCalcular2", {}, {"RA3", "RA11", "RP9"}, "Atenção !!!\rSelecione uma das Opções de Classe da Amostra!!!!",
         nullptr},
        {true, "BtnCalcular2", {}, {"RA3", "RA11", "RP2"}, "Atenção !!!\rSelecione uma das Opções de Situação da Amostra!!!!",
         nullptr},
        {true, "BtnCalcularArR", {{"Ed1Ar", "0"}, {"Ed2Ar", "5"}}, {}, "O valor de Sa é inválido: Sa > 0 !!!!", "Ed1Ar"},
        {true, "BtnCalcularArR", {{"Ed1Ar", "5"}, {"Ed2Ar", "0"}}, {}, "O valor de Sp é inválido: Sp > 0 !!!!", "Ed2Ar"},
        {true, "BtnCalcularAtR", {{"Ed15", "0"}, {"Ed16", "1"}}, {}, "O valor de t é inválido: t > 0 !!!!", "Ed15"},
        {true, "BtnCalcularFvf", {{"EdFv1", "0"}, {"EdFv2", "1"}}, {}, "O valor de n é inválido: n > 0 !!!!", "EdFv1"},
    };
    TFormRotina urban;
    TFormRotinaR rural;
    urban.show();
    rural.show();
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.message);
        QWidget* form = c.rural ? static_cast<QWidget*>(&rural) : &urban;
        for (CalculatorPanel* p : panelsOf(form))
            p->Limpar();
        for (const auto& [name, text] : c.texts)
            if (auto* e = find<QLineEdit>(form, QString::fromLatin1(name)))
                e->setText(QString::fromUtf8(text));
        for (const char* radio : c.radios)
            check(form, radio);
        // A control no check ever names holds the focus before the calculation.
        const QString neutral = c.rural ? QStringLiteral("Ed3Ar") : QStringLiteral("EDT7");
        find<QWidget>(form, neutral)->setFocus();
        const auto errorsBefore = host.errors.size();
        click(form, QString::fromLatin1(c.button));
        ASSERT_EQ(host.errors.size(), errorsBefore + 1);
        EXPECT_EQ(host.errors.last().toStdString(), c.message);
        EXPECT_EQ(focusName(form).toStdString(), c.focus ? c.focus : neutral.toStdString());
        // Nothing was written: the results are as empty as the inputs left them.
        auto* panel = qobject_cast<CalculatorPanel*>(find<QWidget>(form, QString::fromLatin1(c.button))->parentWidget()->parentWidget());
        ASSERT_NE(panel, nullptr);
        for (QLineEdit* result : panel->results())
            EXPECT_EQ(result->text(), QString()) << result->objectName().toStdString();
    }
}

TEST_F(SupportCalculatorForms, UrbanOpensCalculatesAndClearsEverythingOnClose)
{
    host.setStartablePrograms({QStringLiteral("gnome-calculator")});
    TFormRotina form;
    host.onModal<TFormRotina>([&](TFormRotina& f) {
        EXPECT_EQ(f.caption(), QStringLiteral("Quintor 6.0 - Funções de apoio"));
        EXPECT_EQ(focusName(&f), QStringLiteral("EaVx"));
        EXPECT_EQ(f.calculators().size(), 14u);

        type(&f, QStringLiteral("Ed1"), QStringLiteral("100"));
        type(&f, QStringLiteral("Ed2"), QStringLiteral("130"));
        click(&f, QStringLiteral("BtnCalcular"));
        EXPECT_EQ(textOf(&f, QStringLiteral("Ed3")), QStringLiteral("1,0678"));
        type(&f, QStringLiteral("Ed2"), QStringLiteral("1"));
        EXPECT_EQ(textOf(&f, QStringLiteral("Ed3")), QString()) << "a change of an input empties the result";

        // Ross-Heidecke: "Regular" against a new sample
        type(&f, QStringLiteral("EDT1"), QStringLiteral("10"));
        type(&f, QStringLiteral("EDT2"), QStringLiteral("50"));
        type(&f, QStringLiteral("EDT1A"), QStringLiteral("0"));
        type(&f, QStringLiteral("EDT2A"), QStringLiteral("50"));
        check(&f, "RB3");
        click(&f, QStringLiteral("BTN01"));
        EXPECT_EQ(textOf(&f, QStringLiteral("EDT3")), QStringLiteral("14,218"));
        EXPECT_EQ(textOf(&f, QStringLiteral("EDT4")), QStringLiteral("0,858"));
        EXPECT_EQ(textOf(&f, QStringLiteral("EDT3A")), QStringLiteral("0,000"));
        EXPECT_EQ(textOf(&f, QStringLiteral("EDT4A")), QStringLiteral("1,000"));
        EXPECT_EQ(textOf(&f, QStringLiteral("EDT7")), QStringLiteral("0,858"));
        check(&f, "RB5A");
        EXPECT_EQ(textOf(&f, QStringLiteral("EDT7")), QString()) << "a state chosen empties the results";

        // equivalent area with every other area empty: the empties become "0"
        type(&f, QStringLiteral("EaVx"), QStringLiteral("120,5"));
        click(&f, QStringLiteral("BtnCalcularAe"));
        EXPECT_EQ(textOf(&f, QStringLiteral("EAex")), QStringLiteral("120,50"));
        EXPECT_EQ(textOf(&f, QStringLiteral("E10x")), QStringLiteral("0"));
        EXPECT_EQ(textOf(&f, QStringLiteral("Edit1")), QStringLiteral("1,00"));

        // salubrity "Úmido" against "Seco"; slope chosen; something typed elsewhere
        check(&f, "Rbv2");
        check(&f, "Rba1");
        click(&f, QStringLiteral("BtnCalcuilarFS"));
        EXPECT_EQ(textOf(&f, QStringLiteral("Edfs")), QStringLiteral("0,8000"));
        check(&f, "RbInc2");
        type(&f, QStringLiteral("Ed12"), QStringLiteral("5"));

        // Page keys move 10 pixels, a wheel notch one line of 30
        f.setScrollPosition(0);
        find<QWidget>(&f, QStringLiteral("Ed12"))->setFocus();
        press(&f, Qt::Key_PageDown);
        EXPECT_EQ(f.scrollPosition(), 10);
        f.scrollLines(2);
        EXPECT_EQ(f.scrollPosition(), 70);

        click(&f, QStringLiteral("ToolButton2"));
        EXPECT_EQ(host.programsTried, QStringList{QStringLiteral("gnome-calculator")});
        click(&f, QStringLiteral("BtnSair4"));
        EXPECT_FALSE(f.isVisible());
    });
    form.showModal();

    // Closing cleared every calculator: inputs, results and choices.
    for (CalculatorPanel* p : panelsOf(&form)) {
        for (QLineEdit* e : p->inputs())
            EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
        for (QLineEdit* e : p->results())
            EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
    }
    for (const char* radio : {"Rbv2", "Rba1", "RbInc2"})
        EXPECT_FALSE(checked(&form, QString::fromLatin1(radio))) << radio;
    EXPECT_TRUE(checked(&form, QStringLiteral("RB1")));
    EXPECT_TRUE(checked(&form, QStringLiteral("RB1A")));
    EXPECT_EQ(form.scrollPosition(), 0);
}

TEST_F(SupportCalculatorForms, LimparEmptiesItsCalculatorAndMovesTheFocusAsEachDoes)
{
    const struct {
        const char* button;
        const char* input;
        const char* focus; // nullptr: stays where it was
    } cases[] = {
        {"BtnLimpar", "Ed2", "Ed1"},          {"BtnLimpar1", "Ed5", "Ed4"},      {"BtnLimpar5", "Edp5", "Edp1"},
        {"BtnLimparTo", "Edto2", "Edto1"},    {"BtnLimparTr", "Edtr2", "Edtr1"}, {"BtnLimpar3", "Ed13", "Ed12"},
        {"BtnLimpar4", "Ed16", "Ed15"},       {"BtnLimpar2", "Ed10", "Ed7"},     {"BtnLimparFz", "EdCp", "EdCA"},
        {"BtnLimparFvf", "EdFv2", "EdFv1"},   {"BtnLimparFinc", "EdFincV", "EdFincA"},
        {"BTN02", "EDT2A", "EDT1"},           {"BtnLimparAe", "Ep7x", nullptr},   {"BtnLimparFS", nullptr, nullptr},
    };
    TFormRotina form;
    form.show();
    check(&form, "RbInc1");
    check(&form, "Rba6");
    check(&form, "RB8");
    check(&form, "RB2A");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.input)
            find<QLineEdit>(&form, QString::fromLatin1(c.input))->setText(QStringLiteral("7"));
        find<QWidget>(&form, QStringLiteral("EDT7"))->setFocus();
        click(&form, QString::fromLatin1(c.button));
        if (c.input)
            EXPECT_EQ(textOf(&form, QString::fromLatin1(c.input)), QString());
        EXPECT_EQ(focusName(&form), QString::fromLatin1(c.focus ? c.focus : "EDT7"));
    }
    EXPECT_TRUE(host.errors.isEmpty());
    // The slope and salubrity choices are cleared, Ross-Heidecke starts again from "Novo".
    EXPECT_FALSE(checked(&form, QStringLiteral("RbInc1")));
    EXPECT_FALSE(checked(&form, QStringLiteral("Rba6")));
    EXPECT_TRUE(checked(&form, QStringLiteral("RB1")));
    EXPECT_TRUE(checked(&form, QStringLiteral("RB1A")));
}

TEST_F(SupportCalculatorForms, RuralOpensCalculatesTheLandUseFactorAndClearsOnClose)
{
    TFormRotinaR form;
    host.onModal<TFormRotinaR>([&](TFormRotinaR& f) {
        EXPECT_EQ(focusName(&f), QStringLiteral("EaVx"));
        // subject class III "Boa", sample class II "Ótima"
        for (const char* radio : {"RA3", "RA11", "RP2", "RP9"})
            check(&f, radio);
        click(&f, QStringLiteral("BtnCalcular2"));
        EXPECT_EQ(textOf(&f, QStringLiteral("Ed1")), QStringLiteral("0,6750"));
        EXPECT_EQ(textOf(&f, QStringLiteral("ED2")), QStringLiteral("0,9500"));
        EXPECT_EQ(textOf(&f, QStringLiteral("ED3")), QStringLiteral("0,7105"));
        // another subject class empties the subject's coefficient and the factor only
        check(&f, "RA4");
        EXPECT_EQ(textOf(&f, QStringLiteral("Ed1")), QString());
        EXPECT_EQ(textOf(&f, QStringLiteral("ED2")), QStringLiteral("0,9500"));
        EXPECT_EQ(textOf(&f, QStringLiteral("ED3")), QString());
        // the same class and situation on both sides
        check(&f, "RP4");
        check(&f, "RP11");
        click(&f, QStringLiteral("BtnCalcular2"));
        EXPECT_EQ(textOf(&f, QStringLiteral("ED3")), QStringLiteral("1,0000"));
        check(&f, "RP1");
        EXPECT_EQ(textOf(&f, QStringLiteral("Ed1")), QStringLiteral("0,4950"));
        EXPECT_EQ(textOf(&f, QStringLiteral("ED2")), QString());

        // the area factor in hectares and the shared time update
        type(&f, QStringLiteral("Ed1Ar"), QStringLiteral("100"));
        type(&f, QStringLiteral("Ed2Ar"), QStringLiteral("70"));
        click(&f, QStringLiteral("BtnCalcularArR"));
        EXPECT_EQ(textOf(&f, QStringLiteral("Ed3Ar")), QStringLiteral("0,9147"));
        type(&f, QStringLiteral("Ed15"), QStringLiteral("12"));
        type(&f, QStringLiteral("Ed16"), QStringLiteral("1"));
        click(&f, QStringLiteral("BtnCalcularAtR"));
        EXPECT_EQ(textOf(&f, QStringLiteral("Ed17")), QStringLiteral("1,1268"));
        type(&f, QStringLiteral("E1x"), QStringLiteral("5"));

        EXPECT_TRUE(textOf(&f, QStringLiteral("Memo1")).contains(QStringLiteral("Classe VIII - Terras impróprias")));
        EXPECT_TRUE(textOf(&f, QStringLiteral("Memo2")).contains(QStringLiteral("Péssima")));
        EXPECT_TRUE(host.errors.isEmpty());
    });
    form.showModal();

    // Closing cleared the land-use choices (all 28) and the equivalent area.
    for (const auto* group : {&form.Panel4->subjectClass, &form.Panel4->subjectSituation, &form.Panel4->sampleClass,
                              &form.Panel4->sampleSituation})
        for (QRadioButton* r : *group)
            EXPECT_FALSE(r->isChecked()) << r->objectName().toStdString();
    EXPECT_EQ(form.Panel4->subjectClass.size() + form.Panel4->subjectSituation.size()
                  + form.Panel4->sampleClass.size() + form.Panel4->sampleSituation.size(),
              28u);
    EXPECT_EQ(textOf(&form, QStringLiteral("ED3")), QString());
    EXPECT_EQ(textOf(&form, QStringLiteral("E1x")), QString());
}

} // namespace
