// The unit converter as the user works it: the tool opened on "Aceleração" with the focus in its
// value, the same behaviour on every tab (results that follow the value and the units, "Limpar"
// and leaving the page, the keys, the checks), and a conversion reached from the support menu.
#include "app/UnitPrincipalSP.h"
#include "common/HowToUseForm.h"
#include "platform/PageControl.h"
#include "tests/support/FormTest.h"
#include "tools/UConversao.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing_support;

namespace {

const QString Required = QStringLiteral("Atenção !!!! \rCampo de Preenchimento Obrigatório");

class UnitConverterToolTest : public FormTest {
protected:
    void SetUp() override
    {
        form.show();
        drainEvents();
    }
    void showPage(const char* name)
    {
        form.PageControl1->setActivePage(find<QWidget>(&form, QString::fromLatin1(name)));
        drainEvents();
    }
    bool checked(const char* radio) { return find<QRadioButton>(&form, QString::fromLatin1(radio))->isChecked(); }
    void check(const char* radio) { find<QRadioButton>(&form, QString::fromLatin1(radio))->click(); }
    TFormConversao form;
};

TEST_F(UnitConverterToolTest, OpensOnAceleracaoWithItsValueFocusedAndUnitOneCheckedEverywhere)
{
    ASSERT_EQ(form.PageControl1->count(), 13);
    EXPECT_EQ(form.PageControl1->tabText(0), QStringLiteral("Aceleração"));
    EXPECT_EQ(form.PageControl1->tabText(12), QStringLiteral("Volume"));
    EXPECT_EQ(form.PageControl1->activePage()->objectName(), QStringLiteral("TS1"));
    EXPECT_EQ(focusName(&form), QStringLiteral("EdAcel1"));
    EXPECT_EQ(textOf(&form, QStringLiteral("Panel1Title")), QStringLiteral("Conversor de Unidades"));
    for (const ConversionPage* page : form.pages()) {
        SCOPED_TRACE(page->quantity().caption);
        EXPECT_TRUE(page->input()->text().isEmpty());
        EXPECT_TRUE(page->result()->text().isEmpty());
        EXPECT_TRUE(page->result()->isReadOnly());
        EXPECT_FALSE(page->result()->focusPolicy() & Qt::TabFocus);
        for (auto side : {UnitConversion::Side::From, UnitConversion::Side::To})
            EXPECT_TRUE(find<QRadioButton>(&form, UnitConversion::radioName(page->quantity(), side, 0))->isChecked());
    }

    // Tab order on a page: the value, "Calcular", "Limpar", then the units.
    for (const char* next : {"CalcularAcel", "LimparAcel", "RbAcel1"}) {
        press(&form, Qt::Key_Tab);
        EXPECT_EQ(focusName(&form), QString::fromLatin1(next));
    }

    // Back on "Aceleração" from another page, its value takes the focus again.
    showPage("TabSheet14");
    showPage("TS1");
    EXPECT_EQ(focusName(&form), QStringLiteral("EdAcel1"));
}

// The same rules on every tab, here on three: one that empties its value on "Limpar", one that
// keeps it, and the temperature, the one that takes "-".
TEST_F(UnitConverterToolTest, EveryTabConvertsEmptiesAndChecksAlike)
{
    struct Tab {
        const char* page;
        const char* input;
        const char* result;
        const char* calculate;
        const char* clear;
        const char* from1;
        const char* to1;
        const char* from;  // the units converted
        const char* to;
        const char* typed; // as typed, minus sign included
        const char* value; // as the input then holds it
        const char* shown;
        bool keepsInput;
    };
    const Tab tabs[] = {
        {"TabSheet5", "EdD1", "EdD2", "BtnDistancia", "LimparDistancia", "RBD1", "RBD1P", "RBD7", "RBD1P", "-1.5",
         "1,5", "1.500.000,00000", false},
        {"TabSheet3", "EdA1", "EdA2", "BtnArea", "LimparArea", "RBA1", "RBA1P", "RBA8", "RBA4P", "-1", "1",
         "10.000,00000", true},
        {"TabSheet11", "EdTemper1", "EdTemper2", "BtnTemperatura", "BtnLimparTemper", "RDTemper1", "RdTemperP1",
         "RdTemper3", "RdTemperP2", "-40", "-40", "(531,67000)", false},
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.page);
        const QString input = QString::fromLatin1(t.input), result = QString::fromLatin1(t.result);
        const QString calculate = QString::fromLatin1(t.calculate);
        showPage(t.page);

        // Empty: the message, the focus on the value, no result.
        click(&form, calculate);
        ASSERT_EQ(host.errors.size(), 1);
        EXPECT_EQ(host.errors.last(), Required);
        EXPECT_EQ(focusName(&form), input);

        // A lone comma is no number: the conversion error, no result.
        type(&form, input, QStringLiteral(","));
        click(&form, calculate);
        ASSERT_EQ(host.errors.size(), 2);
        EXPECT_NE(host.errors.last(), Required);
        EXPECT_TRUE(textOf(&form, result).isEmpty());
        host.errors.clear();

        // Letters and blanks are not typed, "." becomes "," and "-" is typed on temperature only.
        find<QLineEdit>(&form, input)->clear();
        type(&form, input, QStringLiteral("a ") + QString::fromLatin1(t.typed));
        EXPECT_EQ(textOf(&form, input), QString::fromLatin1(t.value));
        check(t.from);
        check(t.to);
        // Enter moves on to "Calcular" without converting.
        QTest::keyClick(find<QWidget>(&form, input), Qt::Key_Return);
        EXPECT_EQ(focusName(&form), calculate);
        EXPECT_TRUE(textOf(&form, result).isEmpty());
        click(&form, calculate);
        EXPECT_EQ(textOf(&form, result), QString::fromUtf8(t.shown));

        // Clicking the unit already checked keeps the result; another unit or typing empties it.
        check(t.from);
        EXPECT_EQ(textOf(&form, result), QString::fromUtf8(t.shown));
        check(t.from1);
        EXPECT_TRUE(textOf(&form, result).isEmpty());
        click(&form, calculate);
        type(&form, input, QStringLiteral("0"));
        EXPECT_TRUE(textOf(&form, result).isEmpty());

        // "Limpar": unit 1 on both sides, no result, the value kept only where the tab keeps it.
        check(t.from);
        check(t.to);
        click(&form, calculate);
        click(&form, QString::fromLatin1(t.clear));
        EXPECT_TRUE(checked(t.from1) && checked(t.to1));
        EXPECT_TRUE(textOf(&form, result).isEmpty());
        EXPECT_EQ(textOf(&form, input).isEmpty(), !t.keepsInput);

        // Leaving the page does the same: coming back shows it cleared.
        find<QLineEdit>(&form, input)->setText(QStringLiteral("2"));
        check(t.from);
        check(t.to);
        click(&form, calculate);
        showPage("TabSheet8");
        showPage(t.page);
        EXPECT_TRUE(checked(t.from1) && checked(t.to1));
        EXPECT_TRUE(textOf(&form, result).isEmpty());
        EXPECT_EQ(textOf(&form, input), t.keepsInput ? QStringLiteral("2") : QString());
        EXPECT_TRUE(host.errors.isEmpty());
    }
}

TEST_F(UnitConverterToolTest, TheSupportMenuOpensItAndWaterColumnGoesIntoAtmospheres)
{
    TFormPrincipalSP menu;
    host.onModal<TFormPrincipalSP>([&](TFormPrincipalSP& m) {
        host.onModal<TFormConversao>([&](TFormConversao& f) {
            EXPECT_EQ(FormConversao, &f);
            f.PageControl1->setActivePage(find<QWidget>(&f, QStringLiteral("TabSheet10")));
            type(&f, QStringLiteral("EdPressao1"), QStringLiteral("100"));
            find<QRadioButton>(&f, QStringLiteral("RBPressao15"))->click();
            find<QRadioButton>(&f, QStringLiteral("RBPressaoP13"))->click();
            click(&f, QStringLiteral("BTnPressao"));
            EXPECT_EQ(textOf(&f, QStringLiteral("EdPressao2")), QStringLiteral("9,67814"));
            host.onModal<HowToUseForm>([](HowToUseForm&) {});
            click(&f, QStringLiteral("ToolButton6"));
            EXPECT_EQ(textOf(&f, QStringLiteral("EdPressao2")), QStringLiteral("9,67814"));
            click(&f, QStringLiteral("ToolButton2"));
        });
        click(&m, QStringLiteral("BbtnConversor"));
        EXPECT_EQ(FormConversao, nullptr);
        // A second opening starts afresh.
        host.onModal<TFormConversao>([&](TFormConversao& f) {
            EXPECT_EQ(f.PageControl1->activePage()->objectName(), QStringLiteral("TS1"));
            EXPECT_TRUE(textOf(&f, QStringLiteral("EdPressao1")).isEmpty());
            EXPECT_TRUE(find<QRadioButton>(&f, QStringLiteral("RBPressao1"))->isChecked());
            f.Sair();
        });
        click(&m, QStringLiteral("BbtnConversor"));
    });
    menu.showModal();
}

} // namespace
