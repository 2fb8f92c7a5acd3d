// The "Reservatórios", "Volumes" and "Trigonometria" tools as the user works them: each page's
// "Limpar" and leaving rule, the shape checks, results that follow their own inputs only, and
// the three tools reached from the support menu.
#include "app/UnitPrincipalSP.h"
#include "platform/PageControl.h"
#include "tests/support/FormTest.h"
#include "tools/UPiscina.h"
#include "tools/UTrigonometria.h"
#include "tools/UVolume.h"

#include <QRadioButton>

using namespace platform;
using namespace testing_support;

namespace {

// Walks every page of a figure tool. The list of pages, each page's inputs, its results, and
// whether clearing empties its inputs all come from the page's figure row.
class FigureToolPagesTest : public FormTest {
protected:
    // Every page: filled and calculated, then cleared by its "Limpar", then filled, calculated
    // and left for the next page. Either way its results empty, and its inputs as its row says.
    void walkPages(FigureTool& tool)
    {
        // The tool is shown and its events processed before pages are switched. The first page's
        // focus check depends on the show having happened.
        tool.show();
        drainEvents();
        const auto& pages = tool.pages();
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const FigurePage* page = pages[p];
            const FigureTable::Figure& figure = page->figure();
            SCOPED_TRACE(figure.caption.toStdString());
            // Each page is selected by its widget. The first input must hold the focus once the
            // switch is processed.
            tool.PageControl1->setActivePage(page->page());
            drainEvents();
            EXPECT_EQ(focusName(&tool), figure.inputs.front().name); // the first input on show
            // Pass 0 clears with the page's "Limpar". Pass 1 leaves the page instead. Either way
            // the results must empty, and the inputs empty only when clearEmptiesInputs says so.
            for (int pass = 0; pass < 2; ++pass) {
                fill(*page);
                click(&tool, figure.calculate);
                // A non-empty first result proves that the calculation ran. Otherwise the
                // emptiness checks below would pass for nothing.
                const QString firstResult = figure.results().front()->name;
                EXPECT_FALSE(textOf(&tool, firstResult).isEmpty());
                if (pass == 0) {
                    click(&tool, figure.clear);
                } else {
                    // The page after this one, wrapping round: for the last of, say, 5 pages, (4 +
                    // 1) % 5 selects page 0.
                    tool.PageControl1->setActivePage(pages[(p + 1) % pages.size()]->page());
                    drainEvents();
                }
                for (const FigureTable::Output* result : figure.results())
                    EXPECT_TRUE(textOf(&tool, result->name).isEmpty()) << result->name.toStdString();
                for (std::size_t i = 0; i < figure.inputs.size(); ++i)
                    EXPECT_EQ(page->inputs()[i]->text().isEmpty(), figure.clearEmptiesInputs)
                        << figure.inputs[i].name.toStdString() << " pass " << pass;
                // Back to the page under test, so the next pass or the next page starts from it.
                tool.PageControl1->setActivePage(page->page());
                drainEvents();
            }
        }
        // The fill values pass every check across the whole walk, so not a single error may be
        // collected.
        EXPECT_TRUE(host.errors.isEmpty());
    }

    // Values every check passes: the initial texts where a page has them, 2 elsewhere, and a bay
    // radius of 1.
    static void fill(const FigurePage& page)
    {
        // An input's initial text is used where the figure has one. Otherwise the value is 2,
        // except the first input of an "Irregular" figure, which gets 1.
        const FigureTable::Figure& figure = page.figure();
        for (std::size_t i = 0; i < figure.inputs.size(); ++i) {
            QString value = figure.inputs[i].initial;
            if (value.isEmpty())
                value = figure.caption.startsWith(QLatin1String("Irregular")) && i == 0 ? QStringLiteral("1")
                                                                                         : QStringLiteral("2");
            page.inputs()[i]->setText(value);
        }
    }
};

TEST_F(FigureToolPagesTest, EveryPoolPageClearsByItsRowOnLimparAndOnLeaving)
{
    TFormPiscina tool;
    walkPages(tool);
}

TEST_F(FigureToolPagesTest, EverySolidPageClearsByItsRowOnLimparAndOnLeaving)
{
    TFormVolume tool;
    walkPages(tool);
}

// A failed shape check shows its message, focuses the input at fault, and writes no result.
// Closing the tool then brings back the first page and runs "Limpar" on the page it left.
TEST_F(FigureToolPagesTest, ShapeChecksFocusTheirInputAndWriteNothing)
{
    TFormPiscina tool;
    tool.show();
    drainEvents();
    // The circular page's initial text is in place as soon as the tool is shown.
    EXPECT_EQ(textOf(&tool, QStringLiteral("Edc2")), QStringLiteral("1,30"));
    tool.PageControl1->setActivePage(find<QWidget>(&tool, QStringLiteral("TabSheet11")));
    drainEvents();
    // These go into EdL1 to EdL5, so B is 2 and D is 3. The check refuses B < D, focuses EdL2, and
    // leaves the result EdL6 empty.
    const char* const values[] = {"10", "2", "4", "3", "1"}; // B < D
    for (int i = 0; i < 5; ++i)
        find<QLineEdit>(&tool, QStringLiteral("EdL%1").arg(i + 1))->setText(QString::fromLatin1(values[i]));
    click(&tool, QStringLiteral("CalcularL"));
    EXPECT_EQ(host.errors, QStringList{QStringLiteral("Atenção !!!! \rDimensão B >= Dimensão D")});
    EXPECT_EQ(focusName(&tool), QStringLiteral("EdL2"));
    EXPECT_TRUE(textOf(&tool, QStringLiteral("EdL6")).isEmpty());

    // Closing brings "Circular" back, so the page left runs its "Limpar".
    tool.close();
    // Closing makes TabSheet1 active again. Leaving the "Em L" page ran its "Limpar", which
    // empties the input EdL1.
    EXPECT_EQ(tool.PageControl1->activePage()->objectName(), QStringLiteral("TabSheet1"));
    EXPECT_TRUE(textOf(&tool, QStringLiteral("EdL1")).isEmpty());
}

// Each test gets a new fixture, so the form starts freshly shown with its default radio choices.
class TrigonometryToolTest : public FormTest {
protected:
    void SetUp() override
    {
        form.show();
        drainEvents();
    }
    TFormTrigonometria form;
};

// Cosine of -90 prints as zero to eleven decimals. Picking another function empties the result at
// once. Tangent of -90 then gives a message, an empty result and the focus back on Ed1.
TEST_F(TrigonometryToolTest, AnInfiniteValueEmptiesTheResultBeforeItsMessage)
{
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed1"));
    EXPECT_TRUE(form.functionRadios[0]->isChecked());
    EXPECT_TRUE(form.inverseRadios[0]->isChecked());
    type(&form, QStringLiteral("Ed1"), QStringLiteral("-90"));
    form.functionRadios[1]->click(); // Cosseno
    click(&form, QStringLiteral("CalcularTrigonA"));
    EXPECT_EQ(form.Ed2->text(), QStringLiteral("0,00000000000"));
    form.functionRadios[2]->click(); // Tangente: the result goes with the choice
    EXPECT_TRUE(form.Ed2->text().isEmpty());
    click(&form, QStringLiteral("CalcularTrigonA"));
    EXPECT_EQ(host.errors, QStringList{QStringLiteral("Atenção !!!! \rTangente Infinita")});
    EXPECT_TRUE(form.Ed2->text().isEmpty());
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed1"));
}

// Each group's result depends only on its own input and choice. Changing the inverse choice
// empties Ed4 but not Ed2, and typing in Ed1 empties Ed2. The group's "Limpar" only moves the
// caret to its input and keeps both texts.
TEST_F(TrigonometryToolTest, EachGroupEmptiesOnlyItsOwnResultAndLimparOnlyMovesTheCaret)
{
    type(&form, QStringLiteral("Ed1"), QStringLiteral("30"));
    click(&form, QStringLiteral("CalcularTrigonA"));
    type(&form, QStringLiteral("Ed3"), QStringLiteral("-1"));
    form.inverseRadios[3]->click(); // Arc Cotangente
    click(&form, QStringLiteral("CalcularTrignB"));
    // Sine of 30, the default function, gives 0,5. The arc cotangent of -1 is written as the tool
    // prints it, in parentheses.
    EXPECT_EQ(form.Ed2->text(), QStringLiteral("0,50000000000"));
    EXPECT_EQ(form.Ed4->text(), QStringLiteral("(45,00000000000)"));

    form.inverseRadios[4]->click(); // Arc Secante of -1
    EXPECT_TRUE(form.Ed4->text().isEmpty());
    EXPECT_EQ(form.Ed2->text(), QStringLiteral("0,50000000000"));
    type(&form, QStringLiteral("Ed1"), QStringLiteral("0"));
    EXPECT_TRUE(form.Ed2->text().isEmpty());

    // The arc secant of -1 gives 180.
    click(&form, QStringLiteral("CalcularTrignB"));
    EXPECT_EQ(form.Ed4->text(), QStringLiteral("180,00000000000"));
    click(&form, QStringLiteral("LimparTrignB"));
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed3"));
    EXPECT_EQ(form.Ed3->text(), QStringLiteral("-1"));
    EXPECT_EQ(form.Ed4->text(), QStringLiteral("180,00000000000"));

    // Inside (-1, 1) there is no arc secant: a message, and nothing written.
    form.Ed3->setText(QStringLiteral("0"));
    click(&form, QStringLiteral("CalcularTrignB"));
    EXPECT_EQ(host.errors, QStringList{QStringLiteral("Atenção !!!! \rY <= -1 ou Y >= 1")});
    EXPECT_TRUE(form.Ed4->text().isEmpty());
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed3"));
}

// From the support menu: "Reservatórios" → "Em L"; "Volumes" → the cylinder as it opens;
// "Trigonometria" → Arc Secante of 2.
TEST(PoolVolumeTrigWalk, TheThreeToolsFromTheSupportMenu)
{
    // Uses its own HostScope in place of a FormTest fixture. Every handler is registered before
    // the menu button that opens its tool.
    HostScope scope;
    ScriptedHost& host = scope.host();
    TFormPrincipalSP menu;
    QStringList pool;
    QString cylinder, arcSecant;
    // "Em L" with B = 8 and D = 3 passes the shape check. The six results EdL6 to EdL11 are
    // collected in order.
    host.onModal<TFormPiscina>([&](TFormPiscina& tool) {
        tool.PageControl1->setActivePage(find<QWidget>(&tool, QStringLiteral("TabSheet11")));
        const char* const values[] = {"10", "8", "4", "3", "1"};
        for (int i = 0; i < 5; ++i)
            type(&tool, QStringLiteral("EdL%1").arg(i + 1), QString::fromLatin1(values[i]));
        click(&tool, QStringLiteral("CalcularL"));
        for (int i = 6; i <= 11; ++i)
            pool << textOf(&tool, QStringLiteral("EdL%1").arg(i));
    });
    click(&menu, QStringLiteral("BBtnPisc"));
    // The cylinder is calculated from the page's initial texts alone. Its two results are joined
    // with " | " for one comparison.
    host.onModal<TFormVolume>([&](TFormVolume& tool) {
        tool.PageControl1->setActivePage(find<QWidget>(&tool, QStringLiteral("TabSheet2")));
        click(&tool, QStringLiteral("CalcularCilindro"));
        cylinder = textOf(&tool, QStringLiteral("EdCilindro3")) + QStringLiteral(" | ") +
                   textOf(&tool, QStringLiteral("EdCilindro4"));
    });
    click(&menu, QStringLiteral("BbtnVolume"));
    // Arc secant is chosen before typing 2. The result, 60, is kept for after the menu click
    // returns.
    host.onModal<TFormTrigonometria>([&](TFormTrigonometria& tool) {
        tool.inverseRadios[4]->click();
        type(&tool, QStringLiteral("Ed3"), QStringLiteral("2"));
        click(&tool, QStringLiteral("CalcularTrignB"));
        arcSecant = tool.Ed4->text();
    });
    click(&menu, QStringLiteral("BbtnTrigo"));

    // All values are compared after the three tools have closed. They are written with a decimal
    // comma and thousands points.
    EXPECT_EQ(pool, (QStringList{QStringLiteral("8,94"), QStringLiteral("10,44"), QStringLiteral("36,00"),
                                 QStringLiteral("50,00"), QStringLiteral("86,00"), QStringLiteral("50,00")}));
    EXPECT_EQ(cylinder, QStringLiteral("863.937,980 | 50.265,482"));
    EXPECT_EQ(arcSecant, QStringLiteral("60,00000000000"));
    EXPECT_TRUE(host.errors.isEmpty());
    host.expectScriptUsed();
}

} // namespace
