// The sample statistics tool: the count, the value table, the figures, "Novo" and closing.
#include "app/UnitPrincipalSP.h"
#include "platform/Controls.h"
#include "tests/support/FormTest.h"
#include "tools/UEstatistica.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QWheelEvent>

using namespace testing_support;

namespace {

// Fixture helpers for the tool: opening it, and checking the state it has before a count is
// accepted.
class StatisticsToolTest : public FormTest {
protected:
    // The tool shown and activated.
    void open(TFormEstatistica& f)
    {
        // Draining after show lets the activation handlers run, so focus and enabled states are
        // settled before any check.
        f.show();
        drainEvents();
    }
    // The state the count-entry row of the tool's table names.
    static void expectCountEntry(TFormEstatistica& f)
    {
        // Before a count only Ed1 and BtnAvancar take input, every result field is empty and off,
        // Lb1 is hidden, and no value or row-number edit (names starting with EdR) exists.
        EXPECT_TRUE(f.Ed1->isEnabled());
        EXPECT_TRUE(f.BtnAvancar->isEnabled());
        EXPECT_FALSE(f.BtnCalcular->isEnabled());
        EXPECT_FALSE(f.toolButton(ToolRole::Novo)->isEnabled());
        for (QLineEdit* e : f.Edd) {
            EXPECT_FALSE(e->isEnabled());
            EXPECT_TRUE(e->text().isEmpty());
        }
        EXPECT_FALSE(f.Lb1->isVisible());
        EXPECT_TRUE(f.valueFields().isEmpty());
        EXPECT_TRUE(f.findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^EdR"))).isEmpty());
    }
};

TEST_F(StatisticsToolTest, TheCountIsCheckedBeforeTheTableIsBuilt)
{
    // The range message the tool shows; "\r" breaks its line.
    const QString range = QStringLiteral("Atenção !!!!!!!\r3 < =  N1 < = 30");
    struct Case {
        const char* count;
        int rows;          // 0: nothing built
        bool rangeMessage; // else the conversion error
    } cases[] = {{"2", 0, true},      {"31", 0, true}, {"", 0, false},
                 {"1,5", 0, false},   {"3", 3, false}, {"30", 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        TFormEstatistica f;
        open(f);
        EXPECT_EQ(focusName(&f), QStringLiteral("Ed1"));
        host.errors.clear();
        f.Ed1->setText(QString::fromLatin1(c.count));
        click(&f, QStringLiteral("BtnAvancar"));
        if (c.rows == 0) {
            ASSERT_EQ(host.errors.size(), 1);
            EXPECT_EQ(host.errors[0] == range, c.rangeMessage) << host.errors[0].toStdString();
            if (c.rangeMessage)
                EXPECT_EQ(focusName(&f), QStringLiteral("Ed1"));
            expectCountEntry(f);
            continue;
        }
        EXPECT_TRUE(host.errors.isEmpty());
        ASSERT_EQ(f.valueFields().size(), c.rows);
        const int last = c.rows - 1;
        QLineEdit* value = find<QLineEdit>(&f, QStringLiteral("EdRes%1").arg(last));
        QLineEdit* number = find<QLineEdit>(&f, QStringLiteral("EdR1%1").arg(last));
        ASSERT_TRUE(value && number);
        // Row k sits at y 95 + 20k, 20 px apart: with 30 rows the last, k = 29, is at y 675, with
        // its value at x 200 and its row number at x 164.
        EXPECT_EQ(value->geometry(), QRect(200, 95 + 20 * last, 180, 19));
        EXPECT_EQ(number->geometry(), QRect(164, 95 + 20 * last, 35, 19));
        // Row numbers count from 1, so the last row shows the count itself.
        EXPECT_EQ(number->text(), QString::number(c.rows));
        EXPECT_FALSE(number->isEnabled());
        // Once the table is built, focus goes to the first value, the count controls lock, and the
        // results and "Novo" open.
        EXPECT_EQ(focusName(&f), QStringLiteral("EdRes0"));
        EXPECT_FALSE(f.Ed1->isEnabled());
        EXPECT_FALSE(f.BtnAvancar->isEnabled());
        EXPECT_TRUE(f.BtnCalcular->isEnabled());
        EXPECT_TRUE(f.toolButton(ToolRole::Novo)->isEnabled());
        EXPECT_TRUE(f.Lb1->isVisible());
        for (QLineEdit* e : f.Edd)
            EXPECT_TRUE(e->isEnabled());
        // Enter in the last value reaches "Calcular".
        value->setFocus();
        press(&f, Qt::Key_Return);
        EXPECT_EQ(focusName(&f), QStringLiteral("BtnCalcular"));
    }
}

TEST_F(StatisticsToolTest, CalculatesClearsOnChangeAndRefusesASampleWithoutSpread)
{
    TFormEstatistica f;
    open(f);
    f.Ed1->setText(QStringLiteral("4"));
    click(&f, QStringLiteral("BtnAvancar"));
    for (int i = 0; i < 4; ++i)
        type(&f, QStringLiteral("EdRes%1").arg(i), QString::number(i + 1));
    click(&f, QStringLiteral("BtnCalcular"));
    // For 1, 2, 3 and 4 the sum is 10 and the extremes are 1 and 4; 2,50 is both the mean and the
    // median; squared deviations 2.25 + 0.25 + 0.25 + 2.25 = 5 over n − 1 = 3 give the variance
    // 1,666667, whose square root is 1,290994.
    const QStringList expected{"10,00", "1,00", "4,00", "2,50", "2,50", "1,000000", "1,290994", "1,666667"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f.Edd[i]->text(), expected[i]) << "Edd" << i + 1;

    // Any typing empties every result; they stay enabled.
    type(&f, QStringLiteral("EdRes2"), QStringLiteral("5"));
    for (QLineEdit* e : f.Edd) {
        EXPECT_TRUE(e->text().isEmpty());
        EXPECT_TRUE(e->isEnabled());
    }

    // An empty value: the conversion error, nothing written, focus where it was.
    f.valueFields()[1]->clear();
    f.valueFields()[3]->setFocus();
    click(&f, QStringLiteral("BtnCalcular"));
    // The one error is the conversion message, and Edd[0] stays empty: no figure is computed from
    // the three values that remain.
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(f.Edd[0]->text().isEmpty());

    // Equal values, exactly or through rounding.
    for (const char* v : {"7", "0,1"}) {
        host.errors.clear();
        for (QLineEdit* e : f.valueFields())
            e->setText(QString::fromLatin1(v));
        f.valueFields()[3]->setFocus();
        click(&f, QStringLiteral("BtnCalcular"));
        EXPECT_EQ(host.errors, QStringList{QStringLiteral("Modelo Inválido: \rDesvio Padrão = 0")}) << v;
        // After this refusal focus moves to the first value, not to the one that had it.
        EXPECT_EQ(focusName(&f), QStringLiteral("EdRes0"));
        EXPECT_TRUE(f.Edd[6]->text().isEmpty());
    }
}

TEST_F(StatisticsToolTest, NovoAndClosingReturnToTheCountEntry)
{
    TFormEstatistica f;
    open(f);
    f.Ed1->setText(QStringLiteral("6"));
    click(&f, QStringLiteral("BtnAvancar"));
    f.valueFields()[0]->setText(QStringLiteral("3"));
    // "Novo" drops the typed table but keeps the count in Ed1, so BtnAvancar rebuilds a table of
    // the same size.
    f.toolButton(ToolRole::Novo)->click();
    expectCountEntry(f);
    EXPECT_EQ(f.Ed1->text(), QStringLiteral("6"));
    EXPECT_EQ(focusName(&f), QStringLiteral("Ed1"));

    // A fresh table is empty.
    click(&f, QStringLiteral("BtnAvancar"));
    ASSERT_EQ(f.valueFields().size(), 6);
    EXPECT_TRUE(f.valueFields()[0]->text().isEmpty());
    // Closing also returns the tool to its count entry, with no message shown.
    f.close();
    expectCountEntry(f);
    EXPECT_TRUE(host.errors.isEmpty());
}

TEST_F(StatisticsToolTest, ALongTableScrollsByPageKeysAndWheel)
{
    TFormEstatistica f;
    open(f);
    f.Ed1->setText(QStringLiteral("30"));
    click(&f, QStringLiteral("BtnAvancar"));
    // Scrolling starts from the top so the page keys' steps are exact: PageDown moves to 10 and
    // PageUp back to 0.
    f.setScrollPosition(0);
    f.valueFields()[0]->setFocus();
    press(&f, Qt::Key_PageDown);
    EXPECT_EQ(f.scrollPosition(), 10);
    press(&f, Qt::Key_PageUp);
    EXPECT_EQ(f.scrollPosition(), 0);
    // One wheel notch downward, an angle delta of -120, sent to a value field must scroll the
    // table by the frame's scrollStep.
    QWheelEvent notch(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, true);
    QCoreApplication::sendEvent(f.valueFields()[0], &notch);
    EXPECT_EQ(f.scrollPosition(), f.frame().scrollStep);
}

TEST_F(StatisticsToolTest, TheSupportMenuOpensItAndItGivesTheFigures)
{
    TFormPrincipalSP menu;
    // The callback runs while the menu's tool is shown modally; during it the global
    // FormEstatistica points at that tool.
    host.onModal<TFormEstatistica>([&](TFormEstatistica& f) {
        EXPECT_EQ(FormEstatistica, &f);
        EXPECT_EQ(f.caption(), QStringLiteral("Quintor 6.0 - Avaliação de Imóveis "));
        f.Ed1->setText(QStringLiteral("4"));
        click(&f, QStringLiteral("BtnAvancar"));
        for (int i = 0; i < 4; ++i)
            type(&f, QStringLiteral("EdRes%1").arg(i), QString::number(i + 1));
        click(&f, QStringLiteral("BtnCalcular"));
        EXPECT_EQ(f.Edd[6]->text(), QStringLiteral("1,290994"));
        f.close();
    });
    click(&menu, QStringLiteral("BbtnEstatistica"));
    // Once the modal tool has closed, the global no longer points at it.
    EXPECT_EQ(FormEstatistica, nullptr);
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

} // namespace
