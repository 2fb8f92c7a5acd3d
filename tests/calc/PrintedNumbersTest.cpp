// Numbers as the reports print them: typed inputs and computed values in the form of their kind.
#include "calc/PrintedNumbers.h"

#include <gtest/gtest.h>

using PrintedNumbers::NumberKind;

namespace {

// One typed text, the kind of field it was typed into, and the text the report must print for it.
struct TypedCase {
    const char* typed;
    NumberKind kind;
    const char* printed;
};

TEST(PrintedNumber, TypedInputsTakeTheFormOfTheirKind)
{
    // Money always shows two decimals and puts negatives in parentheses. Decimal pads to two
    // places but keeps any further typed decimals. Whole groups thousands and keeps typed
    // decimals. Surrounding spaces are trimmed, and text that does not read as a number comes back
    // unchanged.
    const TypedCase cases[] = {
        {"150000,00", NumberKind::Money, "150.000,00"},
        {"385000", NumberKind::Money, "385.000,00"},
        {"1325,8", NumberKind::Money, "1.325,80"},
        {"0,125", NumberKind::Money, "0,13"},
        {"-2500", NumberKind::Money, "(2.500,00)"},
        {"52,3", NumberKind::Decimal, "52,30"},
        {"1", NumberKind::Decimal, "1,00"},
        {"0,9375", NumberKind::Decimal, "0,9375"}, // every typed decimal stays
        {"12345,678", NumberKind::Decimal, "12.345,678"},
        {"100000", NumberKind::Whole, "100.000"},
        {"24", NumberKind::Whole, "24"},
        {"1500,5", NumberKind::Whole, "1.500,5"},
        {"1E5", NumberKind::Whole, "100.000"},
        {" 3200 ", NumberKind::Money, "3.200,00"},
        // Not numbers: printed as they were typed.
        {"", NumberKind::Money, ""},
        {"a combinar", NumberKind::Money, "a combinar"},
        {"1.234,56", NumberKind::Money, "1.234,56"},
        {"12/2026", NumberKind::Whole, "12/2026"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // The typed overload takes text, while the test below passes computed doubles.
        EXPECT_EQ(PrintedNumbers::printedNumber(QString::fromUtf8(c.typed), c.kind), QString::fromUtf8(c.printed));
    }
}

TEST(PrintedNumber, ValuesKeepTheirDigitsUpToTheirKind)
{
    // Computed doubles: Decimal pads 250,5 and 0,9 to two places but keeps the third place of
    // 48,125; Money always shows two; Whole shows none.
    EXPECT_EQ(PrintedNumbers::printedNumber(250.5, NumberKind::Decimal), QStringLiteral("250,50"));
    EXPECT_EQ(PrintedNumbers::printedNumber(0.9, NumberKind::Decimal), QStringLiteral("0,90"));
    EXPECT_EQ(PrintedNumbers::printedNumber(48.125, NumberKind::Decimal), QStringLiteral("48,125"));
    EXPECT_EQ(PrintedNumbers::printedNumber(1480000, NumberKind::Money), QStringLiteral("1.480.000,00"));
    EXPECT_EQ(PrintedNumbers::printedNumber(15, NumberKind::Whole), QStringLiteral("15"));
}

TEST(PrintedNumber, TheUnitBesideANumberTellsItsKind)
{
    // Units are matched loosely: spaces inside the parentheses, a missing opening parenthesis, a
    // per-area suffix and lower case are recognised. Months and years count as Whole; %, m2, ha
    // and an empty unit give Decimal.
    const std::pair<const char*, NumberKind> units[] = {
        {"( R$ ):", NumberKind::Money},    {"(R$/m2):", NumberKind::Money}, {"R$ ):", NumberKind::Money},
        {"(Ud):", NumberKind::Whole},      {"( ud ):", NumberKind::Whole},  {"( meses ):", NumberKind::Whole},
        {"( anos ):", NumberKind::Whole},  {"( % ):", NumberKind::Decimal}, {"( m2 ):", NumberKind::Decimal},
        {"(ha):", NumberKind::Decimal},    {"", NumberKind::Decimal},
    };
    for (const auto& [unit, kind] : units) {
        SCOPED_TRACE(unit);
        EXPECT_EQ(PrintedNumbers::numberKindOfUnit(QString::fromUtf8(unit)), kind);
    }
}

} // namespace
