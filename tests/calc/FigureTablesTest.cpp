// The figure tables of the "Áreas", "Reservatórios" and "Volumes" tools: every worked value as
// the result edits show it, the checks with their message and focus, and the order in which
// emptiness, reading and the checks come.
#include "calc/Errors.h"
#include "calc/Numbers.h"
#include "calc/PlaneAreas.h"
#include "calc/PoolShapes.h"
#include "calc/Solids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace FigureTable;
using PlaneAreas::figures;

// Finds a page by its caption in the given table. If the caption is not found, it records a
// non-fatal failure that names the caption and falls back to the table's first figure. The
// remaining checks then run against a real figure instead of a null pointer, which needs the table
// to be non-empty.
const Figure& byCaption(const std::vector<Figure>& table, const char* caption)
{
    const Figure* f = FigureTable::byCaption(table, QString::fromUtf8(caption));
    EXPECT_NE(f, nullptr) << "no page " << caption;
    return f ? *f : table.front();
}

// Looks up a page in the plane-area table returned by figures(), the table most tests here use.
const Figure& byCaption(const char* caption) { return byCaption(figures(), caption); }

// The results as the page writes them, joined by " | ".
std::string shown(const Figure& f, const Calc::Outcome& o)
{
    std::string s;
    // Pairs each value with the result output at the same index and stops at the shorter list, so
    // an unpaired value or output adds nothing. Each value is formatted by its own output's mask,
    // and " | " goes only before the second and later ones, e.g. "314,159 | 62,832" for a circle
    // of 10.
    const std::vector<const Output*> results = f.results();
    for (std::size_t i = 0; i < o.values.size() && i < results.size(); ++i)
        s += (i ? " | " : "") + Calc::FormatFloat(results[i]->mask, o.values[i]).toStdString();
    return s;
}

// One worked case: the page's caption, the input texts in input order, and the expected joined
// results.
struct Worked {
    const char* caption;
    QStringList inputs;
    const char* shown; // the results in the order they stand
};

// Runs each worked case against the page of that caption in the given table, tracing the caption
// and inputs so that a failure names its case.
void expectShown(const std::vector<Figure>& table, const std::vector<Worked>& cases)
{
    for (const Worked& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.inputs.join(' ').toStdString());
        const Figure& f = byCaption(table, c.caption);
        const Calc::Outcome o = calculate(f, c.inputs);
        // An ASSERT inside this helper returns from the helper, so a refused case prints its
        // refusal and every case after it is skipped.
        ASSERT_FALSE(o.refused()) << o.refusal.toStdString();
        EXPECT_EQ(shown(f, o), c.shown);
    }
}

// One refused case: the caption, the input texts, the message that must follow the fixed prefix,
// and the index of the input that must receive the focus.
struct Refused {
    const char* caption;
    QStringList inputs;
    const char* message; // after "Atenção !!!! \r"
    int focus;
};

void expectRefused(const std::vector<Figure>& table, const std::vector<Refused>& cases)
{
    for (const Refused& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.inputs.join(' ').toStdString());
        const Calc::Outcome o = calculate(byCaption(table, c.caption), c.inputs);
        // The refusal text is compared whole, so both the "Atenção !!!! \r" prefix and the message
        // must match.
        EXPECT_EQ(o.refusal.toStdString(), std::string("Atenção !!!! \r") + c.message);
        EXPECT_EQ(o.focusInput, c.focus);
        // A refused outcome must carry no values at all, not even partial results from the inputs
        // read before the failing check.
        EXPECT_TRUE(o.values.empty());
    }
}

TEST(PlaneAreas, TabsInOrderWithTheirControls)
{
    const std::vector<Figure>& all = figures();
    // The ASSERT stops the test before all[20] is indexed on a shorter table.
    ASSERT_EQ(all.size(), 21u);
    EXPECT_EQ(all[0].caption.toStdString(), "Círculo");
    EXPECT_EQ(all[19].caption.toStdString(), "Dodecágono Regular");
    EXPECT_EQ(all[20].page.toStdString(), "TabSheet21");
    EXPECT_EQ(all[20].image.toStdString(), "Image1");
    // Image names do not follow page position: the last page shows Image1 and the sixteenth shows
    // Image36.
    EXPECT_EQ(all[15].image.toStdString(), "Image36");
    int inputs = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Pages are named TabSheet1 to TabSheet21 by position, i + 1.
        EXPECT_EQ(all[i].page, QStringLiteral("TabSheet%1").arg(i + 1));
        // Only the pages from the seventh on empty their inputs on clearing; the first six keep
        // them.
        EXPECT_EQ(all[i].clearEmptiesInputs, i >= 6) << all[i].caption.toStdString();
        inputs += static_cast<int>(all[i].inputs.size());
    }
    // The inputs of all 21 pages together number 33.
    EXPECT_EQ(inputs, 33);
    // The octagon's fields, built from its prefix; the angles take 5 characters.
    const Figure& oct = byCaption("Octógono Regular");
    EXPECT_EQ(oct.calculate.toStdString(), "BtnOct");
    EXPECT_EQ(oct.clear.toStdString(), "LimparOct");
    // This ASSERT guards the indexing of outputs[4] below.
    ASSERT_EQ(oct.outputs.size(), 6u);
    // Output names do not follow position: index 1 is EdOct2 but index 4 is EdOct7, and both hold
    // fixed texts rather than computed values.
    EXPECT_EQ(oct.outputs[1].name.toStdString(), "EdOct2");
    EXPECT_EQ(oct.outputs[1].fixedText.toStdString(), "8");
    EXPECT_EQ(oct.outputs[4].name.toStdString(), "EdOct7");
    EXPECT_EQ(oct.outputs[4].fixedText.toStdString(), "45,000");
    // The angle inputs of the sector and the segment take at most 5 characters, while the
    // segment's first input takes 15.
    EXPECT_EQ(byCaption("Setor Circular").inputs[1].maxLength, 5);
    EXPECT_EQ(byCaption("Segmento Circular").inputs[1].maxLength, 5);
    EXPECT_EQ(byCaption("Segmento Circular").inputs[0].maxLength, 15);
}

// Values show "." between thousands and "," before the decimals, with three decimals on most
// results; a circle of 0 shows its second result with four.
TEST(PlaneAreas, WorkedValuesAsShown)
{
    // A circle of 10 gives π·10² = 314,159 and 2π·10 = 62,832. The regular polygons take the
    // circumscribed radius, so the hexagon's side is 10,000 and the dodecagon's area is 3·10² =
    // 300,000. The segment at 180º is the half disc, so its first three results match the sector's
    // and its last two are 20 and 10. Equal ellipse diameters give the circle of diameter 10,
    // π·10²/4 = 78,540.
    expectShown(figures(), {
        {"Círculo", {"10"}, "314,159 | 62,832"},
        {"Círculo", {"100"}, "31.415,927 | 628,319"},
        {"Círculo", {"0"}, "0,000 | 0,0000"},
        {"Semicírculo", {"10"}, "25,708 | 15,708 | 39,270"},
        {"Coroa Circular", {"10", "5"}, "235,619 | 62,832 | 31,416"},
        {"Coroa Circular", {"7", "7"}, "0,000 | 43,982 | 43,982"},
        {"Setor Circular", {"10", "90"}, "78,540 | 35,708 | 15,708"},
        {"Setor Circular", {"10", "180"}, "157,080 | 51,416 | 31,416"},
        {"Segmento Circular", {"10", "90"}, "28,540 | 29,850 | 15,708 | 14,142 | 2,929"},
        {"Segmento Circular", {"10", "180"}, "157,080 | 51,416 | 31,416 | 20,000 | 10,000"},
        {"Triângulo", {"3", "4"}, "6,000"},
        {"Triângulo Retângulo", {"3", "4"}, "5,000 | 6,000 | 12,000"},
        {"Quadrado", {"2"}, "8,000 | 4,000 | 2,828"},
        {"Retângulo", {"3", "4"}, "12,000 | 14,000 | 5,000"},
        {"Retângulo", {"3", "3"}, "9,000 | 12,000 | 4,243"},
        {"Paralelogramo", {"2,5", "4"}, "10,000"},
        {"Trapézio", {"10", "6", "4"}, "32,000"},
        {"Losango", {"10", "6", "4"}, "30,000 | 23,416 | 5,000 | 6,708"},
        {"Losango", {"10", "6", "5"}, "30,000 | 23,324 | 5,831 | 5,831"},
        // A beyond D is not refused: both sides still come from the formulas
        {"Losango", {"10", "6", "12"}, "30,000 | 31,950 | 12,369 | 3,606"},
        // L, area, apothem, perimeter
        {"Pentágono Regular", {"10"}, "11,756 | 237,764 | 8,090 | 58,779"},
        {"Hexágono Regular", {"10"}, "10,000 | 259,808 | 8,660 | 60,000"},
        {"Heptágono Regular", {"10"}, "8,678 | 273,641 | 9,010 | 60,744"},
        {"Octógono Regular", {"10"}, "7,654 | 282,843 | 9,239 | 61,229"},
        {"Eneágono Regular", {"10"}, "6,840 | 289,254 | 9,397 | 61,564"},
        {"Decágono Regular", {"10"}, "6,180 | 293,893 | 9,511 | 61,803"},
        {"Undecágono Regular", {"10"}, "5,635 | 297,352 | 9,595 | 61,981"},
        {"Dodecágono Regular", {"10"}, "5,176 | 300,000 | 9,659 | 62,117"},
        {"Elipse", {"10", "6"}, "47,124 | 25,527"},
        {"Elipse", {"10", "10"}, "78,540 | 31,416"},
    });
}

// Each refusal names the failing input by its index. In every row here, a comparison of two inputs
// puts the focus on the first of them.
TEST(PlaneAreas, EmptinessThenRelationChecks)
{
    // An angle of 180 is accepted (see the worked values), while 180,5 and 181 are refused. The
    // rectangle requires A <= B, the opposite direction from the ring, trapezium, rhombus and
    // ellipse, which require their first input to be the larger.
    expectRefused(figures(), {
        {"Círculo", {""}, "Campo de Preenchimento Obrigatório", 0},
        {"Losango", {"10", "", ""}, "Campo de Preenchimento Obrigatório", 1},
        // emptiness is tested on every input before anything is read or compared
        {"Coroa Circular", {"5", ""}, "Campo de Preenchimento Obrigatório", 1},
        {"Coroa Circular", {"5", "10"}, "Raio R >= Raio r", 0},
        {"Setor Circular", {"10", "180,5"}, "Ângulo Aº <= 180º", 1},
        {"Segmento Circular", {"10", "181"}, "Ângulo Aº <= 180º", 1},
        {"Retângulo", {"4", "3"}, "Lado A <= Lado B", 0},
        {"Trapézio", {"6", "10", ""}, "Campo de Preenchimento Obrigatório", 2},
        {"Trapézio", {"6", "10", "4"}, "Base B >= Base b", 0},
        // the height is read after the bases are compared
        {"Trapézio", {"6", "10", ","}, "Base B >= Base b", 0},
        {"Losango", {"6", "10", "4"}, "Diagonal Maior >= Diagonal Menor", 0},
        {"Elipse", {"6", "10"}, "Diâmetro D >= Diâmetro d", 0},
        {"Hexágono Regular", {""}, "Campo de Preenchimento Obrigatório", 0},
    });
}

// Texts that pass the emptiness check but are not a number make calculate throw
// Calc::ConversionError instead of returning a refused outcome.
TEST(PlaneAreas, TextsThatAreNoNumberStopWithTheConversionError)
{
    // 1,2,3 passes the key filter; a lone comma passes the empty check.
    EXPECT_THROW(calculate(byCaption("Círculo"), {"1,2,3"}), Calc::ConversionError);
    // The ring's first input is a lone comma, and the valid second input does not keep the call
    // from throwing.
    EXPECT_THROW(calculate(byCaption("Coroa Circular"), {",", "5"}), Calc::ConversionError);
    // the trapezium's bases are read before their check, its height after
    EXPECT_THROW(calculate(byCaption("Trapézio"), {"6", ",", "4"}), Calc::ConversionError);
    // With bases 10 and 6 the comparison passes, so the height "," is then read and throws. With
    // "6", "10", "," the call stops at the comparison with a refusal instead.
    EXPECT_THROW(calculate(byCaption("Trapézio"), {"10", "6", ","}), Calc::ConversionError);
}

// Pool values show two decimals.
TEST(PoolShapes, WorkedValuesAsShown)
{
    // For the circular pool of 10 and 1,30: 2π·10 = 62,83, π·10² = 314,16, 314,16 + 62,83 × 1,30 =
    // 395,84, and 314,16 × 1,30 = 408,41. The elliptic pool's axes are diameters, so 10 by 10
    // matches the circular pool of 5. A negative input is not refused: the square of -2 shows its
    // negative results in parentheses, while results that come out positive, such as 4,00, show
    // plainly.
    expectShown(PoolShapes::shapes(), {
        {"Circular", {"10", "1,30"}, "62,83 | 314,16 | 395,84 | 408,41"},
        {"Circular", {"20", "2"}, "125,66 | 1.256,64 | 1.507,96 | 2.513,27"},
        {"Elíptico", {"10", "5", "1"}, "24,22 | 39,27 | 63,49 | 39,27"},
        // an ellipse of equal axes is the circle
        {"Elíptico", {"10", "10", "1"}, "31,42 | 78,54 | 109,96 | 78,54"},
        {"Circular", {"5", "1"}, "31,42 | 78,54 | 109,96 | 78,54"},
        {"Falso Elíptico", {"2", "10", "1,5"}, "10,77 | 32,57 | 52,57 | 101,42 | 78,85"},
        {"Hexagonal", {"10", "1,5"}, "60,00 | 259,81 | 349,81 | 389,71"},
        {"Octogonal", {"10", "1,5"}, "61,23 | 282,84 | 374,69 | 424,26"},
        {"Pentagonal", {"10", "1,5"}, "58,78 | 237,76 | 325,93 | 356,65"},
        {"Quadrado", {"2", "1"}, "2,83 | 8,00 | 4,00 | 12,00 | 4,00"},
        {"Quarto de Círculo", {"2", "1"}, "7,14 | 3,14 | 10,28 | 3,14"},
        {"Retangular", {"4", "10", "1,5"}, "10,77 | 28,00 | 40,00 | 82,00 | 60,00"},
        {"Retangular", {"4", "4", "1"}, "5,66 | 16,00 | 16,00 | 32,00 | 16,00"},
        {"Trapezoidal", {"10", "4", "4", "1"}, "24,00 | 28,00 | 52,00 | 28,00"},
        // a trapezoid of equal sides is the rectangle A by C
        {"Trapezoidal", {"10", "10", "4", "1"}, "28,00 | 40,00 | 68,00 | 40,00"},
        {"Retangular", {"4", "10", "1"}, "10,77 | 28,00 | 40,00 | 68,00 | 40,00"},
        {"Em L", {"10", "8", "4", "3", "1"}, "8,94 | 10,44 | 36,00 | 50,00 | 86,00 | 50,00"},
        {"Irregular 01", {"1", "10", "4", "2", "1"}, "10,77 | 30,28 | 43,14 | 101,42 | 83,14"},
        // one depth
        {"Irregular 01", {"1", "10", "4", "1", "1"}, "10,77 | 30,28 | 43,14 | 73,42 | 43,14"},
        // 2R = B and one depth: the stadium of the same R, A and Hm
        {"Irregular 01", {"2", "10", "4", "1", "1"}, "10,77 | 32,57 | 52,57 | 85,13 | 52,57"},
        {"Falso Elíptico", {"2", "10", "1"}, "10,77 | 32,57 | 52,57 | 85,13 | 52,57"},
        {"Irregular 02", {"1", "10", "4", "2", "1"}, "10,77 | 29,14 | 41,57 | 98,71 | 81,57"},
        {"Irregular 04", {"1", "10", "4", "2", "1"}, "10,77 | 29,14 | 41,57 | 98,71 | 81,57"},
        {"Irregular 03", {"2", "10", "1,5"}, "10,77 | 30,28 | 46,28 | 91,71 | 69,42"},
        // a pasted negative is computed; the mask shows it in parentheses
        {"Quadrado", {"-2", "1"}, "(2,83) | (8,00) | 4,00 | (4,00) | 4,00"},
    });
}

// Retangular requires A <= B while Trapezoidal requires A >= B. A failed comparison of B against D
// puts the focus on input 1, and one of Hm against hm puts it on input 3.
TEST(PoolShapes, ChecksInOrder)
{
    expectRefused(PoolShapes::shapes(), {
        {"Circular", {"10", ""}, "Campo de Preenchimento Obrigatório", 1},
        {"Elíptico", {"5", "10", "1"}, "Dimensão D >= Dimensão d", 0},
        {"Retangular", {"10", "4", "1"}, "Dimensão A <= Dimensão B", 0},
        {"Trapezoidal", {"4", "10", "4", "1"}, "Dimensão A >= Dimensão B", 0},
        // A against C comes before B against D
        {"Em L", {"10", "2", "12", "3", "1"}, "Dimensão A >= Dimensão C", 0},
        {"Em L", {"10", "2", "4", "3", "1"}, "Dimensão B >= Dimensão D", 1},
        {"Irregular 01", {"3", "10", "4", "2", "1"}, "2 x Dimensão R <= Dimensão B", 0},
        {"Irregular 02", {"3", "10", "4", "1", "2"}, "2 x Dimensão R <= Dimensão B", 0},
        // a bay wider than its side B would enter the formulas as a negative length
        {"Irregular 04", {"3", "10", "4", "2", "1"}, "2 x Dimensão R <= Dimensão B", 0},
        {"Irregular 01", {"1", "10", "4", "1", "2"}, "Dimensão Hm >= Dimensão hm", 3},
        {"Irregular 02", {"1", "10", "4", "1", "2"}, "Dimensão Hm >= Dimensão hm", 3},
        {"Irregular 04", {"1", "10", "4", "1", "2"}, "Dimensão Hm >= Dimensão hm", 3},
        {"Irregular 03", {"2", "", "1"}, "Campo de Preenchimento Obrigatório", 1},
    });
    // A lone comma in a pool input throws the conversion error, as it does on the plane-area
    // pages.
    EXPECT_THROW(calculate(byCaption(PoolShapes::shapes(), "Circular"), {",", "1"}), Calc::ConversionError);
}

TEST(PoolShapes, PagesInOrder)
{
    const std::vector<Figure>& all = PoolShapes::shapes();
    ASSERT_EQ(all.size(), 15u);
    // The nine pools whose clearing empties their inputs; every other pool keeps its inputs.
    const char* emptying[] = {"Hexagonal", "Octogonal", "Pentagonal", "Quadrado", "Quarto de Círculo",
                              "Retangular", "Trapezoidal", "Em L", "Irregular 01"};
    int inputs = 0;
    for (const Figure& f : all) {
        const bool empties = std::any_of(std::begin(emptying), std::end(emptying),
                                         [&f](const char* c) { return f.caption == QString::fromUtf8(c); });
        EXPECT_EQ(f.clearEmptiesInputs, empties) << f.caption.toStdString();
        inputs += static_cast<int>(f.inputs.size());
    }
    // The 15 pools hold 48 inputs in all.
    EXPECT_EQ(inputs, 48);
    // The first pool opens its second input with "1,30", the depth used in its first worked case.
    EXPECT_EQ(all[0].inputs[1].initial.toStdString(), "1,30");
    EXPECT_EQ(all[2].inputs[2].name.toStdString(), "EdFe4");
    EXPECT_EQ(all[14].calculate.toStdString(), "CalcularIRR");
    // Control names are compared with their exact case, as in "EDdIR5" at index 12.
    EXPECT_EQ(all[12].inputs[4].name.toStdString(), "EDdIR5");
}

TEST(Solids, WorkedValuesAsShown)
{
    // A cube of 85 gives 85³ = 614.125,000 and 6·85² = 43.350,000. A cylinder of diameter 100 and
    // height 110 gives π·50²·110 = 863.937,980 and 2π·50² + π·100·110 = 50.265,482. A torus whose
    // D equals its d, 2 and 2, is accepted and computed.
    expectShown(Solids::solids(), {
        // the cap's area: its curved surface and the disc it stands on
        {"Calota Esférica", {"100", "25"}, "81.812,309 | 13.744,468"},
        // a hemisphere: 3/4 pi D²
        {"Calota Esférica", {"100", "50"}, "261.799,388 | 23.561,945"},
        {"Cilindro", {"100", "110"}, "863.937,980 | 50.265,482"},
        {"Cone", {"55", "90"}, "71.274,883 | 10.506,147"},
        {"Tronco de Cone", {"50", "25", "80"}, "91.629,786 | 11.993,502"},
        // a frustum of no top is the cone, of equal bases the cylinder
        {"Tronco de Cone", {"55", "0", "90"}, "71.274,883 | 10.506,147"},
        {"Tronco de Cone", {"100", "100", "110"}, "863.937,980 | 50.265,482"},
        {"Cubo", {"85"}, "614.125,000 | 43.350,000"},
        {"Cubo", {"0"}, "0,000 | 0,000"},
        {"Cunha", {"3", "10", "4"}, "60,000 | 132,000"},
        {"Esfera Cheia", {"2"}, "4,189 | 12,566"},
        {"Paralelepípedo", {"2", "3", "4"}, "24,000 | 52,000"},
        {"Pirâmide c/ Base Retangular", {"6", "8", "4"}, "64,000 | 121,941"},
        {"Pirâmide Triangular c/ Base Retangular", {"6", "10", "4"}, "120,000 | 184,000"},
        {"Toroide", {"10", "2"}, "98,696 | 197,392"},
        {"Toroide", {"2", "2"}, "19,739 | 39,478"},
    });
}

TEST(Solids, ChecksAndClearing)
{
    // A cap of H 50 on a D of 100 is accepted (a hemisphere), while H 51 is refused.
    expectRefused(Solids::solids(), {
        {"Calota Esférica", {"", "25"}, "Campo de Preenchimento Obrigatório", 0},
        // a cap higher than half the sphere: the focus goes to D
        {"Calota Esférica", {"100", "51"}, "H <= D/2", 0},
        {"Tronco de Cone", {"25", "50", "80"}, "Dimensão D >= Dimensão d", 0},
        {"Toroide", {"2", "10"}, "Dimensão D >= Dimensão d", 0},
        {"Paralelepípedo", {"2", "3", ""}, "Campo de Preenchimento Obrigatório", 2},
    });
    const std::vector<Figure>& all = Solids::solids();
    ASSERT_EQ(all.size(), 11u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // the five pages that open with texts keep them on "Limpar"
        const bool initialTexts = !all[i].inputs[0].initial.isEmpty();
        EXPECT_EQ(initialTexts, i < 5) << all[i].caption.toStdString();
        EXPECT_EQ(all[i].clearEmptiesInputs, !initialTexts) << all[i].caption.toStdString();
    }
    // Page names do not follow the index here: the third solid sits on TabSheet4.
    EXPECT_EQ(all[2].page.toStdString(), "TabSheet4");
    // Output index 1 of the torus is named EdTo4.
    EXPECT_EQ(all[10].outputs[1].name.toStdString(), "EdTo4");
    EXPECT_EQ(all[10].calculate.toStdString(), "CalcularTo");
}

} // namespace
