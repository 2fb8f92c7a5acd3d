/*
 * Checks platform::fillTo against a plain counting loop. For each case the filled text must equal
 * the loop's result and still begin with the lead and end with the tail.
 */
#include "platform/Controls.h"
#include "platform/TextFit.h"

#include <gtest/gtest.h>

namespace {

// The count a plain loop finds: one more fill character while the text still fits.
QString byLoop(const QFontMetrics& m, const QString& lead, QChar fill, const QString& tail, int width, int minimum)
{
    // Starts at minimum and adds one fill character while the next count still fits. The result
    // therefore never has fewer than minimum fill characters, even when nothing fits.
    int n = minimum;
    while (m.horizontalAdvance(lead + QString(n + 1, fill) + tail) <= width)
        ++n;
    return lead + QString(n, fill) + tail;
}

TEST(FillTo, GivesTheMostFillCharactersThatFit)
{
    const QFontMetrics metrics(platform::Font::arial(11).bold());
    const struct {
        const char* lead;
        char fill;
        const char* tail;
        int width;
        int minimum;
    } cases[] = {
        {"Mediana", '.', "(R$/m2):", 420, 0},  {"Nº de amostras", '.', "(Ud):", 300, 0},
        {"Muito longo para caber", '.', "(m2):", 40, 0}, {"Muito longo para caber", '.', "(m2):", 40, 3},
        {"Área", ' ', "", 200, 0},             {"", '.', "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lead);
        const QString lead = QString::fromUtf8(c.lead);
        const QString tail = QString::fromUtf8(c.tail);
        const QString fitted = platform::fillTo(metrics, lead, QChar::fromLatin1(c.fill), tail, c.width, c.minimum);
        // For the long lead at width 40 no dot fits, so the loop gives 0 dots, or 3 when the
        // minimum is 3. fillTo must give the same, even past the width.
        EXPECT_EQ(fitted, byLoop(metrics, lead, QChar::fromLatin1(c.fill), tail, c.width, c.minimum));
        EXPECT_TRUE(fitted.startsWith(lead) && fitted.endsWith(tail));
    }
}

} // namespace
