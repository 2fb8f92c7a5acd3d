// The arithmetic of the concrete and foundation tools and the materials table:
// the check values and worked examples of each table, the exact bar count, the
// mended cases and the refusals.
#include "calc/ConcreteMix.h"
#include "calc/ConcreteTables.h"
#include "calc/Foundations.h"
#include "calc/MaterialsTable.h"
#include "calc/Numbers.h"
#include "tests/support/ShownNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Calc::FormatFloat;

// Two decimals with comma decimals and dot thousands, negatives in brackets; the expected strings
// below are written this way.
QString two(double v)
{
    return Calc::FormatFloat(QStringLiteral("#,##0.00;(#,##0.00);#,##0.00"), v);
}

QString one(double v)
{
    // One decimal in the same style, for anchorage lengths and the mix's kilograms and litres.
    return Calc::FormatFloat(QStringLiteral("#,#0.0;(#,#0.0);#,#0.0"), v);
}

std::vector<std::string> shown(const Calc::Outcome& o)
{
    // The outcome's results as shown with two decimals, as strings, so a whole row compares in one
    // expectation.
    return testing_support::shownResults(o, QStringLiteral("#,##0.00;(#,##0.00);#,##0.00"));
}

TEST(ConcreteTables, SectionAndSlabCheckValues)
{
    using namespace ConcreteTables;
    EXPECT_EQ(two(barsSection(15, 6.3)), "4,68");
    EXPECT_EQ(two(barsSection(15, 32.0)), "120,64");
    EXPECT_EQ(two(barsSection(1, 3.2)), "0,08");
    EXPECT_EQ(two(barsSection(15, 9.5)), "10,63");
    EXPECT_EQ(two(slabArea(10.0, 10)), "7,85");
    EXPECT_EQ(two(slabArea(6.3, 6)), "5,20");
    EXPECT_EQ(two(slabArea(20.0, 30)), "10,47");
    EXPECT_EQ(two(slabArea(3.2, 30)), "0,27");
    // The tables are indexed from 0: [8] is the last of the 9 bars and [9] the tenth of the 11
    // wires.
    EXPECT_EQ(bars().size(), 9u);
    EXPECT_EQ(wires().size(), 11u);
    EXPECT_STREQ(bars()[8].inches, "1 1/4\"");
    EXPECT_STREQ(wires()[9].diameter, "8,0");
}

TEST(ConcreteTables, AnchorageCheckValues)
{
    using namespace ConcreteTables;
    EXPECT_EQ(one(anchorageLength(Steel::CA50, Bond::Good, 10.0, 20)), "43,7");
    EXPECT_EQ(one(anchorageLength(Steel::CA50, Bond::Poor, 32.0, 15)), "242,1");
    // At the same bond, diameter and last value, CA25 needs a longer length than CA50: 272,3
    // against 242,1.
    EXPECT_EQ(one(anchorageLength(Steel::CA25, Bond::Poor, 32.0, 15)), "272,3");
    EXPECT_EQ(one(anchorageLength(Steel::CA60, Bond::Good, 3.2, 50)), "14,6");
    EXPECT_EQ(one(anchorageLength(Steel::CA60, Bond::Poor, 10.0, 15)), "145,9");
}

TEST(ConcreteTables, BarsPerLayerCases)
{
    using namespace ConcreteTables;
    // Units as in the exhaustive test below: bw and c in cm, the diameters and Da in mm. The
    // worked example gives 150 mm free and a spacing of 22.8 mm (1.2 × 19), so (150 + 22.8) / (10
    // + 22.8) = 5.27, floored to 5.
    EXPECT_EQ(barsPerLayer(20, 2.0, 5.0, 10.0, 19.0), 5); // the worked example
    EXPECT_EQ(barsPerLayer(10, 1.0, 7.0, 22.0, 4.8), 2);  // exactly 2
    EXPECT_EQ(barsPerLayer(10, 1.0, 9.5, 7.0, 16.6),
              3); // exactly 3, which doubles make 2
    EXPECT_EQ(barsPerLayer(10, 6.0, 10.0, 6.3, 0),
              0); // no room inside the stirrups
    // Da 10 gives the same count as Da 0, since 1.2 × 10 = 12 mm stays under the 20 mm floor of
    // the spacing.
    EXPECT_EQ(barsPerLayer(20, 2.0, 5.0, 10.0, 0), barsPerLayer(20, 2.0, 5.0, 10.0, 10.0));
    // The expected spacings are the largest of 20, the bar's diameter and half of Da: Da 76 gives
    // 38.
    EXPECT_EQ(two(verticalSpacing(10.0, 19.0)), "20,00");
    EXPECT_EQ(two(verticalSpacing(32.0, 4.8)), "32,00");
    EXPECT_EQ(two(verticalSpacing(10.0, 0)), "20,00");
    EXPECT_EQ(two(verticalSpacing(10.0, 76.0)), "38,00");
}

// Every value the combos offer, over Da in tenths of a millimetre, against
// whole-number arithmetic in hundredths of a millimetre.
TEST(ConcreteTables, BarsPerLayerIsExactOverEveryChoice)
{
    // Diameters in tenths of a millimetre, so the arithmetic below stays in whole numbers.
    const int stirrups[] = {32, 34, 40, 42, 46, 50, 60, 63, 64, 70, 80, 95, 100};       // tenths of mm
    const int longitudinal[] = {63, 64, 70, 80, 95, 100, 125, 160, 200, 220, 250, 320}; // tenths of mm
    int checked = 0;
    for (int bw = 10; bw <= 50; ++bw)
        for (int c = 10; c <= 60; c += 5) // tenths of cm
            for (int dt : stirrups)
                for (int dL : longitudinal)
                    for (int da = 0; da <= 400; da += 41) { // tenths of mm
                        // Width left inside cover and stirrups, in hundredths of a millimetre: bw
                        // in cm × 1000, less twice the cover (tenths of cm × 100) and the stirrup
                        // (tenths of mm × 10).
                        const long long bu = bw * 1000LL - 2 * (c * 100LL + dt * 10LL);
                        // The gap between bars: the largest of 20 mm, the bar's diameter and 1.2 ×
                        // Da (12 × Da in tenths gives hundredths).
                        const long long eh = std::max({2000LL, dL * 10LL, 12LL * da});
                        // n bars take n diameters and n - 1 gaps, so n = (bu + eh) / (dL + eh),
                        // floored by integer division; the worked example gives 17280 / 3280 = 5.
                        const long long expected = (bu + eh) / (dL * 10LL + eh);
                        const int n = ConcreteTables::barsPerLayer(bw, c / 10.0, dt / 10.0, dL / 10.0, da / 10.0);
                        if (n != expected)
                            ADD_FAILURE() << "bw " << bw << " c " << c << " dt " << dt << " dL " << dL << " Da " << da;
                        ++checked;
                    }
    // The loops make 41 × 11 × 13 × 12 × 10 = 703560 checks; the bound only proves they ran.
    EXPECT_GT(checked, 500000);
}

TEST(ConcreteMix, WorkedExamplesBothWays)
{
    using namespace ConcreteMix;
    // Seven inputs as typed, with comma decimals; the last is the Factor input, 0,50, which comes
    // back as the mix's fourth figure both ways.
    const std::array<QString, InputCount> texts = {"1,4160", "1,5293", "1,3877", "2,3030", "2", "3", "0,50"};
    const struct {
        Direction direction;
        QStringList mix, kg, litres, bagKg, bagLitres;
    } cases[] = {
        {Direction::VolumeToWeight,
         {"1,00", "2,16", "2,94", "0,50"},
         {"348,9", "753,7", "1.025,9", "174,5"},
         {"246,4", "492,8", "739,3", "174,5"},
         {"108,0", "147,0", "25,0"},
         {"70,6", "105,9", "25,0"}},
        {Direction::WeightToVolume,
         {"1,00", "1,85", "3,06", "0,50"},
         {"354,3", "708,6", "1.062,9", "177,2"},
         {"250,2", "463,4", "766,0", "177,2"},
         {"100,0", "150,0", "25,0"},
         {"65,4", "108,1", "25,0"}},
    };
    for (const auto& c : cases) {
        // Both directions run on the same texts; results are read by the index ranges: four mix
        // figures, four kilograms and four litres, three per-bag figures.
        const Calc::Outcome o = calculate(texts, c.direction);
        ASSERT_FALSE(o.refused());
        ASSERT_EQ(o.values.size(), std::size_t(ResultCount));
        QStringList mix, kg, litres, bagKg, bagLitres;
        for (int i = MixCement; i <= MixFactor; ++i)
            mix << two(o.values[i]);
        for (int i = 0; i < 4; ++i) {
            kg << one(o.values[KgCement + i]);
            litres << one(o.values[LitresCement + i]);
        }
        for (int i = 0; i < 3; ++i) {
            bagKg << one(o.values[BagKgSand + i]);
            bagLitres << one(o.values[BagLitresSand + i]);
        }
        EXPECT_EQ(mix, c.mix);
        EXPECT_EQ(kg, c.kg);
        EXPECT_EQ(litres, c.litres);
        EXPECT_EQ(bagKg, c.bagKg);
        EXPECT_EQ(bagLitres, c.bagLitres);
    }
}

TEST(ConcreteMix, BagLitresFollowTheCementsUnitWeight)
{
    using namespace ConcreteMix;
    // convert takes numbers, not texts; here the first unit weight, the cement's, is 1.2 instead
    // of 1.4160, and water's litres still equal its kilograms.
    const auto r = convert({{1.2, 1.5293, 1.3877, 2.3030}, 2, 3, 0.5}, Direction::VolumeToWeight);
    EXPECT_DOUBLE_EQ(r[LitresWater], r[KgWater]);
    EXPECT_NEAR(r[BagLitresWater], r[BagKgWater], 1e-9);
    EXPECT_EQ(one(r[BagLitresWater]), "25,0");
    // Sand litres per bag: a bag of cement is 50 / 1,2 litres of it.
    EXPECT_NEAR(r[BagLitresSand], r[LitresSand] / r[LitresCement] * 50 / 1.2, 1e-9);
}

TEST(ConcreteMix, ChecksInOrder)
{
    using namespace ConcreteMix;
    const std::array<QString, InputCount> good = {"1,4160", "1,5293", "1,3877", "2,3030", "2", "3", "0,50"};
    // The refusal every input but Factor gives when empty or zero.
    const QString required = QStringLiteral("Atenção !!!! \rCampo de Preenchimento Obrigatório > 0");
    // Each input is blanked or zeroed in turn: the refusal must focus that very input.
    for (int i = 0; i < InputCount; ++i)
        for (const char* bad : {"", "0", "0,0"}) {
            auto texts = good;
            texts[i] = QString::fromLatin1(bad);
            const Calc::Outcome o = calculate(texts, Direction::VolumeToWeight);
            EXPECT_EQ(o.focusInput, i);
            EXPECT_EQ(o.refusal,
                      i == Factor ? QStringLiteral("Atenção !!!! \rSelecione uma das Opções > 0") : required);
        }
    auto typed = good;
    // A factor not among the offered ones is taken as typed.
    typed[Factor] = "0,25";
    EXPECT_EQ(two(calculate(typed, Direction::VolumeToWeight).values[MixFactor]), "0,25");
    auto comma = good;
    comma[Sand] = ",";
    // A lone comma is no number: calculate throws instead of refusing.
    EXPECT_THROW(calculate(comma, Direction::VolumeToWeight), std::exception);
}

TEST(Foundations, CircularCaisson)
{
    using namespace Foundations;
    const struct {
        Caisson in;
        std::vector<std::string> expected;
    } cases[] = {
        {{100, 1.1, 150, 3, 60, 0}, {"60,00", "216,07", "135,16", "3,67"}},
        {{100, 1.1, 150, 3, 45, 0}, {"60,00", "216,07", "78,03", "3,67"}},
        {{5, 1.0, 150, 3, 60, 0}, {"60,00", "60,00", "0,00", "0,28"}},
        {{400, 3.0, 60, 40, 60, 0}, {"204,80", "204,80", "0,00", "3,29"}}, // no bell under a wide shaft
        {{5, 1.0, 150, 3, 90, 0}, {"60,00", "60,00", "0,00", "0,28"}},     // 90 with no bell
    };
    for (const auto& c : cases) {
        const Calc::Outcome o = circularCaisson(c.in);
        // The refusal's text goes into the failure message, so an unexpected refusal shows its
        // words.
        EXPECT_FALSE(o.refused()) << o.refusal.toStdString();
        EXPECT_EQ(shown(o), c.expected);
    }
}

TEST(Foundations, Refusals)
{
    using namespace Foundations;
    // Each case gives the outcome, the input it focuses, the rule after the common prefix, and the
    // results shown before the check failed (some refusals keep one or two).
    const struct {
        Calc::Outcome outcome;
        int focus;
        const char* rule;
        std::vector<std::string> shown;
    } cases[] = {
        {circularCaisson({100, 1.1, 150, 3, 90.01, 0}), CircAngle, "Ângulo Aº <= 90º", {}},
        {circularCaisson({100, 1.1, 150, 3, 90, 0}), CircAngle, "Ângulo Aº < 90º com base alargada", {}},
        {circularCaisson({100, 1.1, 0, 3, 60, 0}), CircFck, "Valor Inválido - fck > 0", {}},
        {circularCaisson({100, 1.1, 150, 0, 60, 0}), CircSoil, "Valor Inválido - Tensão Admissível > 0", {}},
        {falseEllipseCaisson({300, 1.1, 150, 3, 60, 150}), EllBaseWidth, " D/Db <= 2,5", {"67,92", "765,52"}},
        {falseEllipseCaisson({300, 1.1, 150, 3, 60, 59}), EllBaseWidth, "Dimensão Db >= 60", {}},
        {falseEllipseCaisson({300, 1.1, 150, 3, 60, 60}), EllBaseWidth, " Db >= DF", {"67,92"}},
        {falseEllipseCaisson({100, 1.1, 150, 3, 90, 150}),
         EllAngle,
         "Ângulo Aº < 90º com base alargada",
         {"60,00", "276,63"}},
        {falseEllipseCaisson({100, 1.1, 150, 0, 60, 150}), EllSoil, "Valor Inválido - Tensão Admissível > 0", {}},
        {isolatedFooting({100, 1.4, 5, 200, 3, 20, 40, 5}), FootLong, " C >= D", {}},
        {isolatedFooting({100, 1.4, 5, 200, 3, 300, 20, 5}), FootLong, " A/B <= 2,5", {"400,64", "120,64"}},
        {isolatedFooting({100, 1.4, 5, 0, 3, 40, 20, 5}), FootFck, "Valor Inválido - fck > 0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // Every refusal is the "Atenção !!!! \r" prefix followed by the rule.
        EXPECT_EQ(c.outcome.refusal, QStringLiteral("Atenção !!!! \r") + QString::fromUtf8(c.rule));
        EXPECT_EQ(c.outcome.focusInput, c.focus);
        EXPECT_EQ(shown(c.outcome), c.shown);
    }
}

TEST(Foundations, FalseEllipseAndFooting)
{
    using namespace Foundations;
    EXPECT_EQ(shown(falseEllipseCaisson({100, 1.1, 150, 3, 60, 150})),
              (std::vector<std::string>{"60,00", "276,63", "126,63", "187,61", "3,67"}));
    EXPECT_EQ(shown(falseEllipseCaisson({20, 1.0, 150, 3, 60, 150})),
              (std::vector<std::string>{"60,00", "210,00", "60,00", "129,90", "2,67"}));
    EXPECT_EQ(shown(isolatedFooting({100, 1.4, 5, 200, 3, 40, 20, 5})),
              (std::vector<std::string>{"230,08", "210,08", "4,83", "53,90"}));
    EXPECT_EQ(shown(isolatedFooting({10, 1.0, 0, 200, 3, 40, 20, 5})),
              (std::vector<std::string>{"100,00", "80,00", "0,80", "20,46"}));
}

TEST(MaterialsTable, LookUps)
{
    using namespace MaterialsTable;
    // Finds a category by its combo name and throws for an unknown one, so a mistyped name fails
    // the test instead of reading another category.
    const auto category = [](const char* combo) -> const Category& {
        for (const Category& c : categories())
            if (QLatin1String(c.combo) == QLatin1String(combo))
                return c;
        throw std::logic_error(combo);
    };
    const struct {
        const char* combo;
        const char* name;
        const char* kn;
        const char* kgf;
    } rows[] = {
        {"CBMetal", "Aço", "78,5", "7850,0"},
        {"CBLiquido", "Água", "9,98", "998,0"},
        {"CBMetal", "Chumbo", "114,0", "11400,0"},
        {"CBLiquido", "Mercúrio", "135,5", "13550,0"},
        {"CBMadeira", "Aroeira", "11,90", "1190,0"},
        {"CBLiquido", "Metanol", "7,9", "790,0"},
        {"CBCombustivel", "Carvão em Pedra", "13,5", "1350,0"},
    };
    for (const auto& r : rows) {
        const auto m = find(category(r.combo), QString::fromUtf8(r.name));
        ASSERT_TRUE(m) << r.name;
        EXPECT_STREQ(m->kn, r.kn);
        EXPECT_STREQ(m->kgf, r.kgf);
    }
    // find matches names exactly: "aço" in lower case is not found, and an empty name is not found
    // even though the wood list ends with an empty item.
    EXPECT_FALSE(find(category("CBMetal"), QStringLiteral("aço")));
    const QStringList wood = items(category("CBMadeira"));
    EXPECT_EQ(wood.size(), 44);
    EXPECT_TRUE(wood.last().isEmpty());
    EXPECT_FALSE(find(category("CBMadeira"), QString()));
    EXPECT_EQ(items(category("CBCombustivel")),
              (QStringList{"Carvão Mineral em Pó", "Carvão Vegetal", "Carvão em Pedra", "Lenha"}));
    std::size_t total = 0;
    for (const Category& c : categories())
        total += c.materials.size();
    EXPECT_EQ(categories().size(), 8u);
    // Eight categories holding 124 materials in all, the empty wood item included if materials
    // holds it.
    EXPECT_EQ(total, 124u);
}

} // namespace
