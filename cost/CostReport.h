// The printed report of a cost method: the identification and the data of the form that
// calculated, then its result page as it stands: the values, the shares with their bars, the
// final value and its words, and the signature on the last sheet. Each part starts a sheet and
// takes as many as it needs: the evolutive methods print the identification and data; areas,
// costs and note; the conclusion; the shares and the final value (four sheets as a rule), the
// building-cost quantification its conclusion, final value and shares in one part (three).
// The blocks are numbered alike for every form (2.1 to 2.5), typed numbers in the form of
// their kind, and the heading ends in the kind of property ("- Imóveis Rurais").
#pragma once
#include "common/Printing.h"

#include <QColor>
#include <QString>

class CostMethodForm;
class CostResultPage;

namespace CostReport {

// The colours of the shares, as the legend swatches and the bars show them.
inline const QColor Olive{128, 128, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Teal{0, 128, 128};
inline const QColor Fuchsia{255, 0, 255};
inline const QColor Lime{0, 255, 0};

// The end of every cost report's heading: "Imóveis Rurais" or "Imóveis Urbanos".
QString propertyKind(bool rural);

// form: the form that calculated (null: its sheets stand empty); heading: every sheet's heading.
printing::Report build(const CostMethodForm* form, const CostResultPage& page, const QString& heading);

} // namespace CostReport
