// The data and the two conversions of the "Desenho Técnico" tool: the drawing scales the combos
// list, the grid of the A-series sheet formats, the factor between two scales and a real measure
// on paper. No widgets.
#pragma once
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace DrawingScales {

// A scale "1:d", its denominator d in hundredths (1:7,5 is 750), so that factors can be checked
// in whole numbers.
struct Scale {
    const char* text;
    int hundredths;

    double denominator() const { return hundredths / 100.0; }
};

inline constexpr int ScaleCount = 37;
// "1:1" to "1:10000", rising.
const std::array<Scale, ScaleCount>& scales();
// Their texts, as the combos list them.
QStringList scaleTexts();
// The scale whose text is exactly text; none for any other text (the empty item among them).
std::optional<Scale> scaleOf(const QString& text);

// The factor that turns a measure drawn at scale from into the same measure at scale to:
// den(from) / den(to), seven decimals, decimal comma, no thousands separator ("10000,0000000").
QString scaleFactor(const Scale& from, const Scale& to);
// A real measure in metres on paper at scale, in centimetres: m x 100 / d ("123.450,0000").
double paperCentimetres(double metres, const Scale& scale);
QString centimetresMask();

// The texts of the grid of sheet formats in millimetres (width A, height B, margin C of the
// drawing frame), row by row: 4 rows of 7 cells, the leading blanks aligning them.
const std::array<std::array<const char*, 7>, 4>& formatsGrid();

} // namespace DrawingScales
