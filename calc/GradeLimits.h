// The limits of each grade of fundamentation of a full report: what the grade writes into the
// eight limit edits, how it narrows the sample-count list, and what "Avançar" and "Próxima"
// hold the counts and the typed limits against. Each full report has a table of its own.
#pragma once
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace GradeLimits {

// The eight limits in the order of their edits: samples min (EG1) and max (EG2), factor min
// (EF1) and max (EF2), set of factors min (EC1) and max (EC2), ratio of homogenised to unit
// value min (EE1) and max (EE2).
struct LimitValues {
    double samplesMin = 0, samplesMax = 0;
    double factorMin = 0, factorMax = 0;
    double setMin = 0, setMax = 0;
    double ratioMin = 0, ratioMax = 0;
};

// The standard's values of a grade, as "Próxima" compares the typed limits with them: a
// minimum at or below ...AtMost, or a maximum at or above ...AtLeast, draws a warning.
struct StandardLimitBounds {
    double samplesMinAtMost, samplesMaxAtLeast;
    double factorMinAtMost, factorMaxAtLeast;
    double setMinAtMost, setMaxAtLeast;
};

// A sample-count test of "Avançar": N outside [min, max] stops with message.
struct SampleRangeCheck {
    int min;
    int max;
    QString message;
};

struct GradeLimitRow {
    QString grade;                          // "0" .. "3"
    std::array<QString, 8> limits;          // texts for EG1, EG2, EF1, EF2, EC1, EC2, EE1, EE2
    int sampleListFirst = 5;                // the sample-count list runs from here to 24
    std::optional<SampleRangeCheck> avancarSampleRange;
    int compatibleMinimumSamples = 0;       // "Próxima": N below this stops (0: no test)
    std::optional<StandardLimitBounds> standard; // none: no warnings
};

using GradeLimitTable = std::vector<GradeLimitRow>;

// The row of grade, or nullptr for a text that is no grade.
const GradeLimitRow* FindGrade(const GradeLimitTable& table, const QString& grade);

// A sample-count list: "first" to "last".
QStringList SampleCountItems(int first, int last = 24);

// Which of the three warnings of "Próxima" the typed limits draw, in the order they are shown.
enum class LimitWarning { SampleCount, Factor, FactorSet };
std::vector<LimitWarning> LimitWarnings(const StandardLimitBounds& standard, const LimitValues& limits);

// The urban full report's table.
const GradeLimitTable& UrbanGradeLimitTable();
// The rural full report's table: written into the edits only by "Restaurar Padrões".
const GradeLimitTable& RuralGradeLimitTable();
// The technical opinion's: grade 0 alone, no limits, 3 to 15 samples (what its pages hold).
const GradeLimitTable& OpinionGradeLimitTable();

} // namespace GradeLimits
