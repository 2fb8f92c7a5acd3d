// "Funções de Apoio" of the involutive method: the three calculators' results and checks on the
// form, what "Sair", "Limpar" and a change do, the order of the update factor's buttons, and how
// the page keys and the wheel scroll the form.
#include "app/UnitPrincipalSP.h"
#include "common/CalculatorPanels.h"
#include "involutive/URotinaInv.h"
#include "tests/support/FormTest.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <string>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

class InvolutiveSupportCalculators : public WithStartupForms {
protected:

    static void clearAll(QWidget* form)
    {
        for (CalculatorPanel* p : form->findChildren<CalculatorPanel*>())
            p->Limpar();
    }
};

// The Part's worked cases and checks, walked on the form. Inputs are set as text, which lets the
// table reach the checks of negative values that the numeric key filter keeps from being typed.
struct CalcCase {
    const char* button;
    std::vector<std::pair<const char*, const char*>> texts;
    const char* result;  // the result edit's text afterwards
    const char* message; // nullptr: no message
    const char* focus;   // nullptr: the focus stays where it was
};

TEST_F(InvolutiveSupportCalculators, ResultsAndChecksOfTheThreeCalculators)
{
    const char* const notANumber = "'' não é um valor numérico válido";
    const CalcCase cases[] = {
        // equivalent area: every empty input becomes "0"
        {"BtnCalcularAei", {}, "0,00", nullptr, nullptr},
        {"BtnCalcularAei", {{"EaVx", "100"}, {"E1x", "50"}, {"Ep1x", "0,8"}, {"E2x", "20"}, {"Ep2x", "0,5"}}, "150,00",
         nullptr, nullptr},
        {"BtnCalcularAei", {{"EaVx", "-1"}}, "", "O valor de Aav é inválido: Aav >= 0 !!!!", "EaVx"},
        {"BtnCalcularAei", {{"E7x", "-1"}}, "", "O valor de Sg é inválido: Sg >= 0 !!!!", "E7x"},
        // the weights are checked after every area has passed
        {"BtnCalcularAei", {{"E3x", "10"}, {"Ep3x", "-0,5"}}, "", "O valor de Pc é inválido: Pc >= 0 !!!!", "Ep3x"},
        {"BtnCalcularAei", {{"E10x", "-1"}, {"Ep3x", "-0,5"}}, "", "O valor de Sj é inválido: Sj >= 0 !!!!", "E10x"},
        // update factor
        {"BtnCalcularAti", {{"Ed15", "12"}, {"Ed16", "1"}}, "1,1268", nullptr, nullptr},
        {"BtnCalcularAti", {{"Ed15", "0"}, {"Ed16", "1"}}, "", "O valor de t é inválido: t > 0 !!!!", "Ed15"},
        {"BtnCalcularAti", {{"Ed15", "12"}, {"Ed16", "-1"}}, "", "O valor de i é inválido: i > 0 !!!!", "Ed16"},
        {"BtnCalcularAti", {{"Ed15", ""}, {"Ed16", "0"}}, "", notANumber, nullptr},
        {"BtnCalcularAti", {{"Ed15", "0"}, {"Ed16", ""}}, "", notANumber, nullptr},
        // area factor: exactly 30 % takes the fourth root, beyond it the eighth
        {"BtnCalcularAri", {{"Ed1", "10"}, {"Ed2", "13"}}, "1,0678", nullptr, nullptr},
        {"BtnCalcularAri", {{"Ed1", "10"}, {"Ed2", "13,5"}}, "1,0382", nullptr, nullptr},
        {"BtnCalcularAri", {{"Ed1", "10"}, {"Ed2", "7"}}, "0,9147", nullptr, nullptr},
        {"BtnCalcularAri", {{"Ed1", "10"}, {"Ed2", "5"}}, "0,9170", nullptr, nullptr},
        {"BtnCalcularAri", {{"Ed1", "10"}, {"Ed2", "10"}}, "1,0000", nullptr, nullptr},
        {"BtnCalcularAri", {{"Ed1", "0"}, {"Ed2", "10"}}, "", "O valor de Sa é inválido: Sa > 0 !!!!", "Ed1"},
        {"BtnCalcularAri", {{"Ed1", "10"}, {"Ed2", "0"}}, "", "O valor de Sp é inválido: Sp > 0 !!!!", "Ed2"},
        {"BtnCalcularAri", {{"Ed1", ""}, {"Ed2", "0"}}, "", notANumber, nullptr},
        {"BtnCalcularAri", {{"Ed1", "0"}, {"Ed2", ""}}, "", notANumber, nullptr},
    };
    TFormRotinaInv form;
    form.show();
    const std::pair<const char*, const char*> results[] = {
        {"BtnCalcularAei", "EAex"}, {"BtnCalcularAti", "Ed17"}, {"BtnCalcularAri", "Ed3"}};
    for (const CalcCase& c : cases) {
        std::string trace = c.button;
        for (const auto& [name, text] : c.texts)
            trace += std::string(" ") + name + "=" + text;
        SCOPED_TRACE(trace);
        clearAll(&form);
        for (const auto& [name, text] : c.texts)
            find<QLineEdit>(&form, QString::fromLatin1(name))->setText(QString::fromUtf8(text));
        // The tool bar's button holds the focus: no check names it.
        form.ToolButton2->setFocus();
        const auto errorsBefore = host.errors.size();
        click(&form, QString::fromLatin1(c.button));
        for (const auto& [button, result] : results)
            if (QString::fromLatin1(button) == QString::fromLatin1(c.button))
                EXPECT_EQ(textOf(&form, QString::fromLatin1(result)).toStdString(), c.result);
        if (c.message) {
            ASSERT_EQ(host.errors.size(), errorsBefore + 1);
            EXPECT_EQ(host.errors.last().toStdString(), c.message);
        } else {
            EXPECT_EQ(host.errors.size(), errorsBefore) << host.errors.join(u'|').toStdString();
        }
        EXPECT_EQ(focusName(&form).toStdString(), c.focus ? c.focus : "ToolButton2");
    }
    // Every input empty: each became "0".
    clearAll(&form);
    click(&form, QStringLiteral("BtnCalcularAei"));
    for (QString name : {QStringLiteral("EaVx"), QStringLiteral("E1x"), QStringLiteral("E10x"), QStringLiteral("Ep1x"),
                         QStringLiteral("Ep10x")})
        EXPECT_EQ(textOf(&form, name), QStringLiteral("0")) << name.toStdString();
    EXPECT_EQ(textOf(&form, QStringLiteral("Edit1")), QStringLiteral("1,00"));
}

TEST_F(InvolutiveSupportCalculators, ButtonsChangesAndTheirFocus)
{
    struct Calculator {
        const char* calculate;
        const char* clear;
        const char* exit;
        std::vector<std::pair<const char*, const char*>> inputs;
        const char* result;
        const char* focusAfterClear; // nullptr: stays where it was
    };
    const Calculator calculators[] = {
        {"BtnCalcularAei", "BtnLimparAei", "BtnSairAei", {{"EaVx", "100"}, {"Ep10x", "1"}}, "EAex", nullptr},
        {"BtnCalcularAti", "BtnLimparAti", "BtnSairAti", {{"Ed15", "12"}, {"Ed16", "1"}}, "Ed17", "Ed15"},
        {"BtnCalcularAri", "BtnLimparAri", "BtnSairAri", {{"Ed1", "10"}, {"Ed2", "13"}}, "Ed3", "Ed1"},
    };
    TFormRotinaInv form;
    form.show();
    const auto fillAndCalculateAll = [&] {
        for (const Calculator& c : calculators) {
            for (const auto& [name, text] : c.inputs)
                find<QLineEdit>(&form, QString::fromLatin1(name))->setText(QString::fromLatin1(text));
            click(&form, QString::fromLatin1(c.calculate));
            ASSERT_FALSE(textOf(&form, QString::fromLatin1(c.result)).isEmpty()) << c.calculate;
        }
    };
    for (const Calculator& c : calculators) {
        SCOPED_TRACE(c.calculate);
        // A change of any input empties its own result only.
        for (const auto& [name, text] : c.inputs) {
            fillAndCalculateAll();
            find<QLineEdit>(&form, QString::fromLatin1(name))->setText(QStringLiteral("2"));
            for (const Calculator& other : calculators)
                EXPECT_EQ(textOf(&form, QString::fromLatin1(other.result)).isEmpty(), &other == &c)
                    << name << " " << other.result;
        }
        // "Limpar" empties inputs and result, and places the focus.
        fillAndCalculateAll();
        form.ToolButton2->setFocus();
        click(&form, QString::fromLatin1(c.clear));
        for (const auto& [name, text] : c.inputs)
            EXPECT_EQ(textOf(&form, QString::fromLatin1(name)), QString()) << name;
        EXPECT_EQ(textOf(&form, QString::fromLatin1(c.result)), QString());
        EXPECT_EQ(focusName(&form).toStdString(), c.focusAfterClear ? c.focusAfterClear : "ToolButton2");
        // Every "Sair" closes the whole form.
        ASSERT_TRUE(form.isVisible());
        click(&form, QString::fromLatin1(c.exit));
        EXPECT_FALSE(form.isVisible());
        form.show();
    }
    // Every bar reads Calcular, Limpar, Sair from left to right; the update factor's tab order
    // alone goes Calcular, Sair, Limpar.
    for (const char* bar : {"Aei", "Ati", "Ari"}) {
        SCOPED_TRACE(bar);
        auto* calculate = find<QPushButton>(&form, QStringLiteral("BtnCalcular%1").arg(QLatin1String(bar)));
        auto* clear = find<QPushButton>(&form, QStringLiteral("BtnLimpar%1").arg(QLatin1String(bar)));
        auto* exit = find<QPushButton>(&form, QStringLiteral("BtnSair%1").arg(QLatin1String(bar)));
        EXPECT_LT(calculate->geometry().right(), clear->x());
        EXPECT_LT(clear->geometry().right(), exit->x());
        EXPECT_EQ(calculate->y(), clear->y());
        EXPECT_EQ(clear->y(), exit->y());
        const bool exitFirst = QLatin1String(bar) == QLatin1String("Ati");
        EXPECT_EQ(calculate->nextInFocusChain(), exitFirst ? static_cast<QWidget*>(exit) : clear);
        EXPECT_EQ((exitFirst ? exit : clear)->nextInFocusChain(), exitFirst ? static_cast<QWidget*>(clear) : exit);
    }
}

TEST_F(InvolutiveSupportCalculators, PageKeysActOnlyOnTheFormAndTheWheelStepsOneLine)
{
    TFormRotinaInv form;
    form.setClientSize(form.client()->width(), 300); // shorter than the calculators, so that the form scrolls
    form.show();
    drainEvents();
    ASSERT_GT(form.scrollArea()->verticalScrollBar()->maximum(), 20);
    const auto pageDown = [](QWidget* target) { QTest::keyClick(target, Qt::Key_PageDown); };
    // An edit holds the focus: Page Down does not scroll.
    form.setScrollPosition(0);
    auto* t = find<QLineEdit>(&form, QStringLiteral("Ed15"));
    t->setFocus();
    pageDown(t);
    EXPECT_EQ(form.scrollPosition(), 0);
    // No control holds it: Page Down scrolls by 10.
    QApplication::focusWidget()->clearFocus();
    pageDown(&form);
    EXPECT_EQ(form.scrollPosition(), 10);
    // One wheel notch over any control scrolls one line.
    form.setScrollPosition(0);
    QWheelEvent down(QPointF(5, 5), t->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(t, &down);
    EXPECT_EQ(form.scrollPosition(), 30);
}

TEST_F(InvolutiveSupportCalculators, MenuAndToolBarOpenTheirForms)
{
    TFormRotinaInv form;
    EXPECT_EQ(form.caption(), QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    host.onModal<platform::Form>([](platform::Form& b) { EXPECT_EQ(b.objectName(), QStringLiteral("FormBibilog")); });
    form.Bibliografia1->trigger();
    host.onModal<TFormPrincipalSP>([](TFormPrincipalSP&) {});
    form.MduloSuporte1->trigger();
    host.setStartablePrograms({QStringLiteral("gnome-calculator")});
    form.ToolButton2->click();
    EXPECT_EQ(host.programsTried.value(0), QStringLiteral("gnome-calculator"));
    EXPECT_EQ(host.modalForms, (QStringList{QStringLiteral("FormBibilog"), QStringLiteral("FormPrincipalSP")}));
}

} // namespace
