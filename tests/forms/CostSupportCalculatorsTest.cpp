// "Funções de Apoio" of the cost forms: the two calculators through their opener, their checks
// with message and focus, results emptied by any change, "Limpar", the order of Tab and Enter.
#include "common/ResultGroup.h"
#include "cost/URotinaBenf.h"
#include "tests/support/FormTest.h"

#include <QLineEdit>

using namespace testing_support;

namespace {

class CostSupportCalculators : public FormTest {};

// One row of the calculators' table. When n is null the row is for the Fc panel, and ti and i go
// to Vm and Cr in Ed5 and Ed6 instead of Ti and i in Ed1 and Ed2.
struct VcfCase {
    const char* ti;
    const char* i;
    const char* n;
    const char* button;
    const char* result;  // the result edit's text afterwards
    const char* message; // nullptr: no message
    const char* focus;   // nullptr: the focus stays on Ed2
};

TEST_F(CostSupportCalculators, CalculateThroughTheOpenerWithTheirChecks)
{
    host.onModal<TFormRotinaBenf>([&](TFormRotinaBenf& form) {
        EXPECT_EQ(focusName(&form), "Ed1");
        // The rows run in order on one open form, each overwriting the boxes it uses. An invalid
        // value sends the focus to its own box. Fc reads as Vm over Cr in both worked cases:
        // 150000 / 120000 = 1,25 here, and 3 / 2 = 1,50 in the next test.
        const VcfCase cases[] = {
            {"1", "1", "12", "BtnCalcularVcf", "1,13", nullptr, nullptr},
            // n is a whole number of months: "12,5" fails before any check, even Ti's
            {"0", "1", "12,5", "BtnCalcularVcf", "", "'12,5' não é um valor inteiro válido", nullptr},
            {"", "1", "12", "BtnCalcularVcf", "", "'' não é um valor numérico válido", nullptr},
            {"0", "0", "12", "BtnCalcularVcf", "", "O valor de Ti é inválido: Ti > 0 !!!!", "Ed1"},
            {"1", "0", "0", "BtnCalcularVcf", "", "O valor de i é inválido: i > 0 !!!!", "Ed2"},
            {"1", "1", "0", "BtnCalcularVcf", "", "O valor de n é inválido: ni > 0 !!!!", "Ed3"},
            {"200", "100", "1", "BtnCalcularVcf", "", "O valor de Ti é inválido: Ti x K < 1 !!!!", "Ed1"},
            {"1", "99999999", "2000000000", "BtnCalcularVcf", "", nullptr, nullptr},
            {"150000", "120000", nullptr, "BtnCalcularFc", "1,25", nullptr, nullptr},
            {"0", "0", nullptr, "BtnCalcularFc", "", "O valor de Vm é inválido: Vm > 0 !!!!", "Ed5"},
            {"1", "0", nullptr, "BtnCalcularFc", "", "O valor de Cr é inválido: Cr > 0 !!!!", "Ed6"},
        };
        for (const VcfCase& c : cases) {
            SCOPED_TRACE(std::string(c.button) + " " + c.ti + " " + c.i);
            // A row without n is an Fc row, so the boxes to fill and the result to read switch to
            // the other panel.
            const bool vcf = c.n != nullptr;
            const char* const names[] = {vcf ? "Ed1" : "Ed5", vcf ? "Ed2" : "Ed6", "Ed3"};
            find<QLineEdit>(&form, names[0])->setText(QString::fromUtf8(c.ti));
            find<QLineEdit>(&form, names[1])->setText(QString::fromUtf8(c.i));
            if (vcf)
                find<QLineEdit>(&form, names[2])->setText(QString::fromUtf8(c.n));
            // The focus is put on the second input so that a check which leaves it alone can be
            // told apart from one that moves it.
            find<QLineEdit>(&form, names[1])->setFocus();
            // Messages pile up across rows, so each row counts only what its own click adds.
            const auto errorsBefore = host.errors.size();
            click(&form, c.button);
            const QString result = textOf(&form, vcf ? "Ed4" : "Ed7");
            EXPECT_EQ(result.toStdString(), c.result);
            if (c.message) {
                ASSERT_EQ(host.errors.size(), errorsBefore + 1);
                EXPECT_EQ(host.errors.last().toStdString(), c.message);
            } else if (*c.result == '\0') {
                // A power beyond every number: the arithmetic error, nothing written.
                ASSERT_EQ(host.errors.size(), errorsBefore + 1);
                EXPECT_EQ(host.errors.last(), ResultGroup::noResultMessage());
            } else {
                EXPECT_EQ(host.errors.size(), errorsBefore);
            }
            EXPECT_EQ(focusName(&form).toStdString(), c.focus ? c.focus : names[1]);
        }
    });
    // OpenFormRotinaBenf shows the form modally, and once it returns the global FormRotinaBenf is
    // null.
    OpenFormRotinaBenf();
    EXPECT_EQ(FormRotinaBenf, nullptr);
}

TEST_F(CostSupportCalculators, ChangesEmptyTheResultAndLimparEmptiesItsPanel)
{
    TFormRotinaBenf form;
    form.show();
    // Fills and calculates both panels, so every check starts from the two results 1,13 and 3 / 2
    // = 1,50.
    const auto fill = [&] {
        for (const auto& [name, text] : {std::pair{"Ed1", "1"}, {"Ed2", "1"}, {"Ed3", "12"}, {"Ed5", "3"}, {"Ed6", "2"}})
            find<QLineEdit>(&form, name)->setText(text);
        click(&form, "BtnCalcularVcf");
        click(&form, "BtnCalcularFc");
        ASSERT_EQ(textOf(&form, "Ed4"), "1,13");
        ASSERT_EQ(textOf(&form, "Ed7"), "1,50");
    };
    // An edit to any of Ti, i or n empties only the Vcf result.
    for (const char* input : {"Ed1", "Ed2", "Ed3"}) {
        SCOPED_TRACE(input);
        fill();
        type(&form, input, "0");
        EXPECT_EQ(textOf(&form, "Ed4"), QString());
        EXPECT_EQ(textOf(&form, "Ed7"), "1,50"); // the other panel keeps its result
    }
    for (const char* input : {"Ed5", "Ed6"}) {
        SCOPED_TRACE(input);
        fill();
        type(&form, input, "0");
        EXPECT_EQ(textOf(&form, "Ed7"), QString());
        EXPECT_EQ(textOf(&form, "Ed4"), "1,13");
    }

    fill();
    // Limpar empties its own panel, result included, and puts the focus on that panel's first
    // input, leaving the other panel's inputs alone.
    click(&form, "BtnLimparFc");
    for (const char* box : {"Ed5", "Ed6", "Ed7"})
        EXPECT_EQ(textOf(&form, box), QString()) << box;
    EXPECT_EQ(textOf(&form, "Ed1"), "1");
    EXPECT_EQ(focusName(&form), "Ed5");
    click(&form, "BtnLimparVcf");
    for (const char* box : {"Ed1", "Ed2", "Ed3", "Ed4"})
        EXPECT_EQ(textOf(&form, box), QString()) << box;
    EXPECT_EQ(focusName(&form), "Ed1");

    // Enter goes Ti, i, n and on to the panel's buttons; the results are skipped.
    QStringList chain;
    find<QLineEdit>(&form, "Ed1")->setFocus();
    // The focus is recorded before each of nine Tab presses. Ed4 never appears, and after the Vcf
    // buttons the chain runs on into the Fc panel.
    for (int i = 0; i < 9; ++i) {
        chain << focusName(&form);
        press(&form, Qt::Key_Tab);
    }
    EXPECT_EQ(chain, QStringList({"Ed1", "Ed2", "Ed3", "BtnCalcularVcf", "BtnLimparVcf", "BtnSairVcf", "Ed5", "Ed6",
                                  "BtnCalcularFc"}));
    find<QLineEdit>(&form, "Ed1")->setFocus();
    // Return moves on from Ed1 to Ed2 just as Tab does.
    press(&form, Qt::Key_Return);
    EXPECT_EQ(focusName(&form), "Ed2");

    // The Fc panel's Sair hides the whole form.
    click(&form, "BtnSairFc");
    EXPECT_FALSE(form.isVisible());
}

} // namespace
