// The technical opinion's result pages 1 and 2, urban and rural: the figures and the screening
// of page 1, its gate, the arbitration field and the total of page 2, what the input form
// clears of them, and the walk from the comparison menus to the print dialog.
#include "app/UnitPrincipalCP.h"
#include "app/UnitPrincipalCPR.h"
#include "calc/Numbers.h"
#include "comparison/OpinionDataSet.h"
#include "comparison/OpinionPrint.h"
#include "comparison/UCom1Rpt.h"
#include "comparison/UCom1pt.h"
#include "comparison/UComRes1Rpt.h"
#include "comparison/UComRes1pt.h"
#include "comparison/UComRes3Rpt.h"
#include "comparison/UComRes3pt.h"
#include "comparison/UComRes4Rpt.h"
#include "comparison/UComRes4pt.h"
#include "comparison/UComRes5Rpt.h"
#include "comparison/UComRes5pt.h"
#include "comparison/UImpressaoComparativoRpt.h"
#include "comparison/UImpressaoComparativopt.h"
#include "platform/Controls.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>

using namespace testing_support;

// Lets googletest print a QString in failure messages as quoted UTF-8 text instead of raw bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Bundles one side's global data set, figures and result forms, so each test can run the same
// checks on the urban and the rural opinion.
struct Opinion {
    // References bind to the global objects, so anything written through an Opinion lands in the
    // shared state that the forms read.
    ComparisonDataSet& data;
    OpinionFigures& figures;
    OpinionPage1* page1;
    OpinionPage2* page2;
    const char* name;
    PriceEstimateChartPage* prices;
};

// Builds the urban side from the global forms; the braces follow the member order, so the price
// chart page comes last.
Opinion urban()
{
    return {UrbanOpinion, UrbanOpinionFigures, FormComRes1pt, FormComRes3pt, "urbano", FormComRes4pt};
}

Opinion rural()
{
    return {RuralOpinion, RuralOpinionFigures, FormComRes1Rpt, FormComRes3Rpt, "rural", FormComRes4Rpt};
}

// What the input form's "Próxima" leaves: the data set and page 1's sum and mean.
void fill(const Opinion& o, const std::vector<double>& vh, std::vector<double> vu = {})
{
    // Without separate unit values the homogenised ones stand in, so the unit maximum then equals
    // the homogenised maximum.
    if (vu.empty())
        vu = vh;
    ComparisonDataSet& d = o.data;
    d.SampleCount = static_cast<int>(vh.size());
    d.HomogenisedValues = vh;
    d.UnitValues = vu;
    // The sum is rebuilt from zero on every call, so a previous fill's total never carries over;
    // for {100, 110, 125} it comes to 335 and the mean to 111.666…, shown as "111,67".
    d.HomogenisedSum = 0;
    for (double v : vh)
        d.HomogenisedSum += v;
    d.HomogenisedMean = d.HomogenisedSum / d.SampleCount;
    // Positive values use the first section, negatives are shown in parentheses, and zero uses the
    // third; 1234.5 becomes "1.234,50" in the test's locale.
    const QString money = QStringLiteral("#,##0.00;(#,##0.00);#,##0.00");
    o.page1->Ed5->setText(Calc::FormatFloat(money, d.HomogenisedSum));
    o.page1->Ed9->setText(Calc::FormatFloat(money, d.HomogenisedMean));
}

// The Base role is the fill colour behind a line edit's text, which is where the screening shows
// its red, green and other marks.
QColor background(const QLineEdit* e)
{
    return e->palette().color(QPalette::Base);
}

class OpinionResultPagesTest : public WithStartupForms {
protected:
    // The pages are process-wide globals, so every test starts by clearing both pages of both
    // sides; otherwise a factor or total left by an earlier test would change the gate's verdict.
    void SetUp() override
    {
        for (const Opinion& o : {urban(), rural()}) {
            o.page1->BtnLimparClick();
            o.page2->BtnLimparClick();
        }
    }

    // Shows page 1 as the input form does and runs inPage1 while it is on screen.
    void onPage1(const Opinion& o, const std::function<void(OpinionPage1&)>& inPage1)
    {
        // The handler is registered before showModal because showModal blocks until the page
        // closes, and the host runs the handler while the page is on screen.
        host.onModal<OpinionPage1>([&](OpinionPage1& p) {
            EXPECT_EQ(&p, o.page1);
            inPage1(p);
        });
        o.page1->showModal();
    }
};

// ----- page 1 -----------------------------------------------------------------------------

TEST_F(OpinionResultPagesTest, PageOneShowsTheFiguresAndKeepsTwoForTheCharts)
{
    // Each case gives the samples, the expected text figures, the chart values kept in the figures
    // after the page closes, and the unit suffix of the first label.
    const struct {
        Opinion opinion;
        std::vector<double> vh;
        std::vector<double> vu;
        const char* min;
        const char* max;
        const char* range;
        double unitMax;
        double scaleMax;
        const char* unit;
    } cases[] = {
        {urban(), {1000, 800, 800, 1234.5}, {900, 700, 1300, 1000}, "800,00", "1.234,50", "434,50", 1300, 1300,
         "(R$/m2):"},
        {rural(), {500, 500, 500}, {400, 500, 450}, "500,00", "500,00", "0,00", 500, 500, "(R$/ha):"},
    };
    // Urban: min 800, max 1234.5, range 434.5; the unit maximum is 1300 because it comes from the
    // unit values, not the homogenised ones. Rural: all 500, so the range is "0,00".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opinion.name);
        fill(c.opinion, c.vh, c.vu);
        onPage1(c.opinion, [&](OpinionPage1& p) {
            EXPECT_EQ(p.Ed1->text(), QString::number(c.vh.size()));
            EXPECT_EQ(p.Ed6->text(), QString::fromUtf8(c.min));
            EXPECT_EQ(p.Ed7->text(), QString::fromUtf8(c.max));
            EXPECT_EQ(p.Ed8->text(), QString::fromUtf8(c.range));
            // On showing, focus goes to the first factor button instead of the gate.
            EXPECT_EQ(focusName(&p), QStringLiteral("ToolButton2"));
            EXPECT_TRUE(textOf(&p, QStringLiteral("Label3")).startsWith(QStringLiteral("Menor valor homogeneizado.")));
            EXPECT_TRUE(textOf(&p, QStringLiteral("Label3")).endsWith(QString::fromLatin1(c.unit)));
            click(&p, QStringLiteral("BtnVoltar"));
        });
        // These are read after "Voltar" has closed the page, so they check that the two chart
        // values outlive the cleared text fields.
        EXPECT_DOUBLE_EQ(c.opinion.figures.UnitValueMax, c.unitMax);
        EXPECT_DOUBLE_EQ(c.opinion.figures.ChartScaleMax, c.scaleMax);
        // "Voltar" empties the figures; the next showing writes them again.
        EXPECT_TRUE(c.opinion.page1->Ed6->text().isEmpty());
        EXPECT_TRUE(c.opinion.page1->Ed9->text().isEmpty());
    }
    // An empty error list means neither side raised a message box while showing or leaving page 1.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

TEST_F(OpinionResultPagesTest, ScreeningMarksRowsAndTheGateFollowsTheVerdict)
{
    // The mean of {100, 110, 125} is 111.67, and each row's deviation is |value − mean| / mean:
    // 10.45 %, 1.49 % and 11.94 %.
    const Opinion o = urban();
    fill(o, {100, 110, 125});
    onPage1(o, [&](OpinionPage1& p) {
        // With no factor chosen the gate refuses and names the missing selection, and focus stays
        // on the factor buttons.
        click(&p, QStringLiteral("BtnAvancar"));
        EXPECT_EQ(host.errors,
                  QStringList{QStringLiteral("Campo de seleção obrigatório !!!\rSelecione um Fator de Ponderação")});
        EXPECT_EQ(focusName(&p), QStringLiteral("ToolButton2"));
        host.errors.clear();

        // At 10 %, rows 1 and 3 deviate by more than the factor and are marked red, while row 2
        // (1.49 %) is marked green.
        p.Pd[0]->click(); // 10 %
        EXPECT_EQ((QStringList{p.E[0]->text(), p.E[1]->text(), p.E[2]->text()}),
                  (QStringList{"100,00", "110,00", "125,00"}));
        EXPECT_EQ((QStringList{p.V[0]->text(), p.V[1]->text(), p.V[2]->text()}),
                  (QStringList{"10,45", "1,49", "11,94"}));
        EXPECT_EQ(background(p.Ex[0]), QColor(255, 0, 0));
        EXPECT_EQ(background(p.Ex[1]), QColor(0, 255, 0));
        EXPECT_EQ(background(p.Ex[2]), QColor(255, 0, 0));
        // Value and deviation fields have fixed colours of their own, apart from the verdict
        // marks.
        EXPECT_EQ(background(p.E[0]), QColor(166, 202, 240));
        EXPECT_EQ(background(p.V[0]), QColor(255, 255, 0));
        EXPECT_TRUE(p.V[2]->isEnabled());
        // Only the three filled rows are enabled; row 4 stays off.
        EXPECT_FALSE(p.E[3]->isEnabled());
        EXPECT_EQ(p.Ed24->text(), QStringLiteral("Atenção!!! Existem Amostras a serem Descartadas ou Modificadas."));
        EXPECT_EQ(p.Ed24->palette().color(QPalette::Text), QColor(255, 0, 0));
        EXPECT_EQ(focusName(&p), QStringLiteral("BtnVoltar"));

        // Focus is moved back to the gate before the click so that the check below shows the
        // refusal sending it to "Voltar" again.
        p.BtnAvancar->setFocus();
        click(&p, QStringLiteral("BtnAvancar"));
        EXPECT_EQ(host.errors, QStringList{QStringLiteral("Existem Amostras a serem Descartadas ou Modificadas !!!\r"
                                                          "Valide todas as Amostras antes de Avançar")});
        EXPECT_EQ(focusName(&p), QStringLiteral("BtnVoltar"));
        host.errors.clear();

        // At 15 %, every deviation (largest 11.94 %) is within the factor, so all rows turn green,
        // the verdict turns green and focus moves to the gate.
        p.Pd[1]->click(); // 15 %
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(background(p.Ex[i]), QColor(0, 255, 0));
        EXPECT_EQ(p.Ed24->text(), QStringLiteral("Todas as Amostras são Válidas."));
        EXPECT_EQ(p.Ed24->palette().color(QPalette::Text), QColor(0, 128, 0));
        EXPECT_EQ(focusName(&p), QStringLiteral("BtnAvancar"));
        // The page-2 handler is registered before the click, because the gate opens page 2
        // modally.
        host.onModal<OpinionPage2>([&](OpinionPage2& p2) { EXPECT_EQ(&p2, o.page2); });
        click(&p, QStringLiteral("BtnAvancar"));
        EXPECT_TRUE(host.errors.isEmpty());
    });

    // Five samples marked, then three: rows 4 and 5 keep their marks' colour, switched off.
    fill(o, {100, 100, 100, 200, 200});
    onPage1(o, [&](OpinionPage1& p) {
        // At 50 % all five rows are accepted, so rows 4 and 5 are marked green.
        p.Pd[8]->click(); // 50 %: all accepted
        EXPECT_EQ(background(p.Ex[4]), QColor(0, 255, 0));
    });
    fill(o, {100, 100, 100});
    onPage1(o, [&](OpinionPage1& p) {
        // With only three samples, row 5 is disabled and its value emptied, but its mark keeps the
        // green from the previous showing, and the value field returns to its plain colour.
        p.Pd[0]->click();
        EXPECT_EQ(p.Ed24->text(), QStringLiteral("Todas as Amostras são Válidas."));
        EXPECT_FALSE(p.Ex[4]->isEnabled());
        EXPECT_EQ(background(p.Ex[4]), QColor(0, 255, 0));
        EXPECT_TRUE(p.E[4]->text().isEmpty());
        EXPECT_EQ(background(p.E[4]), QColor(255, 251, 240));
    });

    // The clear routine: no factor, no rows, no verdict, so the gate refuses again.
    o.page1->BtnLimparClick();
    // After the clear routine no factor is chosen, no rows are written and there is no verdict, so
    // the gate raises exactly one error again.
    onPage1(o, [&](OpinionPage1& p) {
        EXPECT_FALSE(p.weightingFactor());
        EXPECT_TRUE(p.Ed24->text().isEmpty());
        EXPECT_TRUE(p.E[0]->text().isEmpty());
        EXPECT_FALSE(p.Ex[0]->isEnabled());
        click(&p, QStringLiteral("BtnAvancar"));
        EXPECT_EQ(host.errors.size(), 1);
    });
    host.errors.clear();
}

// A mirror field whose text is exactly "S" picks its factor when page 1 is next shown; lower case,
// padding and a repeated letter are ignored, and with marks at 1 and 6, factor 6 is the one
// chosen.
TEST_F(OpinionResultPagesTest, MirrorsChooseTheFactorAtTheNextActivation)
{
    const struct {
        std::vector<std::pair<int, const char*>> mirrors;
        int chosen; // -1: none
    } cases[] = {
        {{{1, "S"}}, 1}, {{{1, "s"}}, -1}, {{{1, " S"}}, -1}, {{{1, "SS"}}, -1}, {{{1, "S"}, {6, "S"}}, 6},
    };
    const Opinion o = rural();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Clearing first makes each case start with no factor, so a choice can only come from the
        // mirrors set here.
        o.page1->BtnLimparClick();
        fill(o, {100, 110, 125});
        for (const auto& [k, text] : c.mirrors)
            o.page1->ET[k]->setText(QString::fromLatin1(text));
        onPage1(o, [&](OpinionPage1& p) {
            EXPECT_EQ(p.weightingFactor().value_or(-1), c.chosen);
            // A verdict is written only when a mirror picked a factor.
            EXPECT_EQ(p.Ed24->text().isEmpty(), c.chosen < 0);
        });
        // Every close empties the mirrors.
        for (QLineEdit* e : o.page1->ET)
            EXPECT_TRUE(e->text().isEmpty());
    }
}

TEST_F(OpinionResultPagesTest, AMeanOfZeroIsRefusedBeforeAnyRowIsWritten)
{
    const Opinion o = urban();
    // The samples sum to zero, so the mean is zero and a deviation cannot be divided by it.
    fill(o, {100, -100, 0});
    onPage1(o, [&](OpinionPage1& p) {
        // Choosing a factor then raises one error and writes neither rows nor a verdict, and the
        // gate still reports that no factor is selected.
        p.Pd[2]->click();
        EXPECT_EQ(host.errors.size(), 1);
        EXPECT_TRUE(p.E[0]->text().isEmpty());
        EXPECT_TRUE(p.Ed24->text().isEmpty());
        host.errors.clear();
        click(&p, QStringLiteral("BtnAvancar"));
        EXPECT_EQ(host.errors,
                  QStringList{QStringLiteral("Campo de seleção obrigatório !!!\rSelecione um Fator de Ponderação")});
    });
    host.errors.clear();
}

// ----- page 2 -----------------------------------------------------------------------------

TEST_F(OpinionResultPagesTest, PageTwoShowsTheFieldOfPageOnesFactor)
{
    // With a mean of 2000, factor index 3 gives ±25 %, a field of 1500 to 2500, and index 8 gives
    // ±50 %, a field of 1000 to 3000.
    const Opinion o = urban();
    fill(o, {2000, 2000, 2000});
    const struct {
        int factor;
        const char* minus;
        const char* lower;
        const char* upper;
    } cases[] = {{3, "- 25%", "1.500,00", "2.500,00"}, {8, "- 50%", "1.000,00", "3.000,00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minus);
        onPage1(o, [&](OpinionPage1& p) {
            p.Pd[c.factor]->click();
            host.onModal<OpinionPage2>([&](OpinionPage2& p2) {
                EXPECT_EQ(p2.Lb1->text(), QString::fromLatin1(c.minus));
                // The upper label is the lower one with its sign turned from minus to plus.
                EXPECT_EQ(p2.Lb2->text(), QString::fromLatin1(c.minus).replace(u'-', u'+'));
                EXPECT_EQ(p2.Ed10->text(), QString::fromLatin1(c.lower));
                EXPECT_EQ(p2.Ed11->text(), QStringLiteral("2.000,00"));
                EXPECT_EQ(p2.Ed12->text(), QString::fromLatin1(c.upper));
                // Page 2 opens with focus on the area field, the first input it needs.
                EXPECT_EQ(focusName(&p2), QStringLiteral("Ed5a"));
            });
            click(&p, QStringLiteral("BtnAvancar"));
        });
    }
}

TEST_F(OpinionResultPagesTest, CalcularWritesTheTotalAndItsWords)
{
    // The same urban page 2 is reused by every case, so each case sets both inputs before
    // clicking.
    OpinionPage2& page = *FormComRes3pt;
    const struct {
        const char* area;
        const char* value;
        const char* error; // nullptr: none
        const char* focus; // nullptr: where it was (BtnCalcular)
        const char* total;
        const char* words;
        const char* areaAfter;
    } cases[] = {
        {"", "10", "Campo de preenchimento obrigatório !!!\rEntre com a área do imóvel avaliando", "Ed5a", "", "", ""},
        {"0", "10", "O Área equiv. avalianda é inválida:\rAw > 0", "Ed5a", "", "", "0"},
        {"100", "", "'' não é um valor numérico válido", nullptr, "", "", "100"},
        {"100", "0", "Valor total do imóvel inválido < = ZERO!!!!", nullptr, "0", "", "100"},
        {"150,5", "2000", nullptr, nullptr, "301.000,00", "trezentos e um mil reais", "150,5"},
        {"120,00", "10", nullptr, nullptr, "1.200,00", "um mil e duzentos reais", "120"},
        {"1000000", "1000000000", "Valor total do imóvel inválido > 999999999999999,99!!!!", nullptr, "1E15", "",
         "1000000"},
        {"1", "999999999999999", nullptr, nullptr, "999.999.999.999.999,00",
         "novecentos e noventa e nove trilhões, novecentos e noventa e nove bilhões, novecentos e noventa e nove "
         "milhões, novecentos e noventa e nove mil, novecentos e noventa e nove reais",
         "1"},
    };
    // In order, the cases cover: no area; a zero area; no value, which leaves the total empty; a
    // zero value, which writes "0" with an error; 150.5 × 2000 = 301000; "120,00" × 10 = 1200,
    // with the area rewritten as "120"; a product of 1E15 that exceeds the cap; and
    // 999999999999999 at the cap, which is accepted and spelled out.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.area) + " x " + c.value);
        host.errors.clear();
        page.Ed5a->setText(QString::fromLatin1(c.area));
        page.Ed6a1->setText(QString::fromLatin1(c.value));
        // Focus is set on the button first, so an error that leaves focus alone can be told apart
        // from one that sends it to the area field.
        page.BtnCalcular->setFocus(Qt::OtherFocusReason);
        click(&page, QStringLiteral("BtnCalcular"));
        if (c.error)
            EXPECT_EQ(host.errors, QStringList{QString::fromUtf8(c.error)});
        else
            EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        EXPECT_EQ(focusName(&page), QString::fromLatin1(c.focus ? c.focus : "BtnCalcular"));
        EXPECT_EQ(page.Ed7a->text(), QString::fromLatin1(c.total));
        EXPECT_EQ(page.Memo1->toPlainText(), QString::fromUtf8(c.words)) << page.Memo1->toPlainText().toStdString();
        EXPECT_EQ(page.Ed5a->text(), QString::fromLatin1(c.areaAfter));
    }
    host.errors.clear();

    // A new arbitrated value, like a new area, takes the total and its words away.
    for (QLineEdit* input : {page.Ed6a1, page.Ed5a}) {
        page.Ed5a->setText(QStringLiteral("150,5"));
        page.Ed6a1->setText(QStringLiteral("2000"));
        click(&page, QStringLiteral("BtnCalcular"));
        input->setText(input->text() + QStringLiteral("1"));
        EXPECT_TRUE(page.Ed7a->text().isEmpty());
        EXPECT_TRUE(page.Memo1->toPlainText().isEmpty());
    }
    // "Limpar" empties the inputs, the total, the words and the notes.
    page.RE1->setPlainText(QStringLiteral("nota"));
    click(&page, QStringLiteral("BtnLimpar"));
    for (QLineEdit* e : {page.Ed5a, page.Ed6a1, page.Ed7a})
        EXPECT_TRUE(e->text().isEmpty());
    EXPECT_TRUE(page.RE1->toPlainText().isEmpty());
}

// ----- from the menus ---------------------------------------------------------------------

// The whole opinion of one side, from its comparison menu to its PDF: the six sheets, the last
// with page 2's total and words, and "Página 04" previewed as the price-estimate chart.
template <class Menu, class Input, class Page1, class Page2, class Prices, class Dispersion, class Print>
void walk(FormTest& t, ScriptedHost& host, Menu* menu, const Opinion& o, const Opinion& other, const QString& pdf)
{
    // The other side's total is kept so that the end of the walk can show this side never wrote to
    // it.
    const QString otherTotal = other.page2->Ed7a->text();
    host.printJobs.clear();
    host.previews.clear();
    printing::Report printed;
    // Each handler is registered inside the one before it and before the click that opens its
    // form, because every form opens modally from the previous one.
    host.onModal<Menu>([&](Menu& m) {
        host.onModal<Input>([&](Input& input) {
            input.Ed11->setText(QStringLiteral("Parecer"));
            choose(&input, QStringLiteral("Ed20"), QStringLiteral("3"));
            choose(&input, QStringLiteral("Ed21"), QStringLiteral("1"));
            click(&input, QStringLiteral("BtnAvancar"));
            // With each area at 1000 and a factor of 1, the unit values are 100, 110 and 125,
            // whose mean page 1 shows as "111,67".
            const double prices[] = {100000, 110000, 125000};
            for (int i = 1; i <= 3; ++i) {
                input.table().price(i)->setText(QString::number(prices[i - 1]));
                input.table().area(i)->setText(QStringLiteral("1000"));
                input.table().factor(i, 1)->setText(QStringLiteral("1"));
            }
            host.onModal<Page1>([&](Page1& p1) {
                EXPECT_EQ(p1.Ed9->text(), QStringLiteral("111,67"));
                p1.Pd[1]->click(); // 15 %
                host.onModal<Page2>([&](Page2& p2) {
                    // The lower bound is 111.67 less 15 %, which is 94.92.
                    EXPECT_EQ(p2.Ed10->text(), QStringLiteral("94,92"));
                    p2.Ed5a->setText(QStringLiteral("360"));
                    p2.Ed6a1->setText(QStringLiteral("110"));
                    // 360 × 110 gives the total of 39600.
                    click(&p2, QStringLiteral("BtnCalcular"));
                    EXPECT_EQ(p2.Ed7a->text(), QStringLiteral("39.600,00"));
                    EXPECT_EQ(p2.Memo1->toPlainText(), QStringLiteral("trinta e nove mil e seiscentos reais"));
                    // Both chart buttons open their own modal forms; the empty handlers close them
                    // at once.
                    host.onModal<Prices>([](Prices&) {});
                    click(&p2, QStringLiteral("BtnGrafico"));
                    host.onModal<Dispersion>([](Dispersion&) {});
                    click(&p2, QStringLiteral("BtnGrafico2"));
                    p2.RE1->setPlainText(QStringLiteral("Vistoria em 10/12/2026.\nImóvel desocupado."));
                    host.onModal<Print>([&](Print& dialog) {
                        printed = dialog.report();
                        // The last sheet holds three sections: the field, the conclusion and the
                        // notes; the conclusion's third line carries the total, and its only text
                        // puts the total's words in parentheses.
                        const OpinionPrint::SheetContents last = OpinionPrint::conclusionContents(p2);
                        ASSERT_EQ(last.size(), 3); // the field, the conclusion, the notes
                        EXPECT_EQ(last[1].lines[2].value, QStringLiteral("39.600,00"));
                        ASSERT_EQ(last[1].texts.size(), 1);
                        EXPECT_EQ(last[1].texts[0].text, QStringLiteral("( trinta e nove mil e seiscentos reais )"));
                        EXPECT_EQ(last[2].texts[0].text, p2.RE1->toPlainText());
                        // Ticking "Página 04" and pressing the preview button must preview only
                        // that page; "Tudo" then selects every page before the PDF is printed.
                        click(&dialog, QStringLiteral("CheckBox6")); // "Página 04"
                        click(&dialog, QStringLiteral("BtnVsL"));
                        click(&dialog, QStringLiteral("CheckBox1")); // "Tudo"
                        type(&dialog, QStringLiteral("Ed1"), QStringLiteral("Joao Perito"));
                        printToPdf(host, dialog, pdf);
                    });
                    click(&p2, QStringLiteral("BtnProxima"));
                });
                click(&p1, QStringLiteral("BtnAvancar"));
            });
            // Advancing from the input form drives the page-1 handler above, so by this point the
            // whole chain down to the print dialog has run.
            click(&input, QStringLiteral("BtnAvancar1"));
            EXPECT_EQ(o.page2->Ed7a->text(), QStringLiteral("39.600,00"));
            // A price typed afterwards clears page 1's screening, the total and its words.
            input.table().price(1)->setText(QStringLiteral("100001"));
            EXPECT_FALSE(o.page1->weightingFactor());
            EXPECT_TRUE(o.page1->Ed24->text().isEmpty());
            EXPECT_TRUE(o.page2->Ed7a->text().isEmpty());
            EXPECT_TRUE(o.page2->Memo1->toPlainText().isEmpty());
            // What a new count clears empties the arbitration field.
            input.LimparRes3();
            EXPECT_TRUE(o.page2->Ed10->text().isEmpty());
            EXPECT_TRUE(o.page2->Ed11->text().isEmpty());
            // The next question, which arrives as the input form is left, is answered with "no".
            host.answerNext(false); // left without saving
        });
        click(&m, QStringLiteral("BtnPtam"));
    });
    // Modals without a scripted handler are allowed only while the menu is shown, and are switched
    // off again at once.
    host.allowUnscriptedModals(); // the closing question, if any
    menu->showModal();
    host.allowUnscriptedModals(false);
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    // The other side's total must still hold the marker that was written before the walk.
    EXPECT_EQ(other.page2->Ed7a->text(), otherTotal);

    // The report has six sheets; the single print job prints all six, and the PDF file has six
    // pages.
    ASSERT_EQ(printed.pageCount(), 6);
    ASSERT_EQ(host.printJobs.size(), 1);
    EXPECT_TRUE(host.printJobs[0].succeeded);
    EXPECT_EQ(host.printJobs[0].pages, (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(pdfPageCount(pdf), 6);
    ASSERT_EQ(host.previews.size(), 1);
    // The only preview shows page index 3, which is the sheet labelled "Página 04".
    EXPECT_EQ(host.previews[0].pages, QList<int>{3});
    ASSERT_EQ(host.previews[0].sheets.size(), 1);
    // Page 04 is the price-estimate chart page as it paints itself, not the dispersion chart.
    printing::Report prices = printed;
    // Page index 3 is replaced by the page the price chart paints itself; if the two renderings
    // match and differ from page index 4, the printed page is the price chart.
    prices.pages[3] = o.prices->printedPage();
    EXPECT_EQ(printing::renderPage(printed, 3), printing::renderPage(prices, 3));
    EXPECT_NE(printing::renderPage(printed, 3), printing::renderPage(printed, 4));
    (void)t;
}

TEST_F(OpinionResultPagesTest, EachMenuWalksToThePdfWithoutTouchingTheOtherSide)
{
    // One temporary directory holds both PDFs and is removed when the test ends.
    QTemporaryDir dir;
    // A marker is written into the other side's total so that the walk can show it stays
    // untouched.
    FormComRes3Rpt->Ed7a->setText(QStringLiteral("rural"));
    walk<TFormPrincipalCP, TFormComparativo1pt, TFormComRes1pt, TFormComRes3pt, TFormComRes4pt, TFormComRes5pt,
         TFormImpComparativopt>(*this, host, FormPrincipalCP, urban(), rural(), dir.filePath(QStringLiteral("urbano.pdf")));
    // Before the rural walk, the urban total is likewise set to a marker.
    FormComRes3pt->Ed7a->setText(QStringLiteral("urbano"));
    walk<TFormPrincipalCPR, TFormComparativo1Rpt, TFormComRes1Rpt, TFormComRes3Rpt, TFormComRes4Rpt, TFormComRes5Rpt,
         TFormImpComparativoRpt>(*this, host, FormPrincipalCPR, rural(), urban(), dir.filePath(QStringLiteral("rural.pdf")));
}

} // namespace
