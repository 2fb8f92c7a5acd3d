/*
 * Checks three platform helpers on fixed inputs: a title followed by a Portuguese long date and
 * time, an input mask rewritten for Qt, and carriage returns in message text turned into line
 * breaks.
 */
#include "platform/CaptionClock.h"
#include "platform/Controls.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptionClock, TitleWeekdayDayMonthYearAndTime)
{
    const QDateTime when(QDate(2026, 12, 14), QTime(9, 5, 3));
    // Two spaces follow the weekday's comma, and the time keeps its leading zeros.
    EXPECT_EQ(platform::captionClockText(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - "), when),
              QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - segunda-feira,  14 de dezembro de 2026 - 09:05:03"));
    EXPECT_EQ(platform::captionClockText(QStringLiteral("T - "), QDateTime(QDate(2027, 3, 6), QTime(23, 0, 0))),
              QStringLiteral("T - sábado,  6 de março de 2027 - 23:00:00"));
}

TEST(InputMask, OriginalDigitsAreSwappedForQt)
{
    // 9 and 0 trade places, and the "!" and the ";1" are dropped.
    EXPECT_EQ(platform::qtInputMask(QStringLiteral("!99/99/0000;1;_")), QStringLiteral("00/00/9999;_"));
    EXPECT_EQ(platform::qtInputMask(QStringLiteral("00000-000;1;_")), QStringLiteral("99999-999;_"));
}

TEST(MessageText, CarriageReturnsBecomeLineBreaks)
{
    EXPECT_EQ(platform::messageText(QStringLiteral("Campo\rSelecione\r\rFim")),
              QStringLiteral("Campo\nSelecione\n\nFim"));
}

} // namespace
