// The printed reports of the involutive method, built from what the result page shows and what
// the calculation kept (inputs, identification, grade and notes), and their print dialogs.
// The simplified report takes two A4 sheets, the complete one three: the identification and
// the data first, then the conclusion with the pie chart, its legend, the value in words, the
// notes and, on the last sheet, the signature.
#pragma once
#include "common/Printing.h"

class InvolutiveResultPage;

namespace Involutive {
struct SimplifiedInvolutiveResult;
struct CompleteInvolutiveResult;
struct InvolutiveReportData;
}

// The report of what page shows now.
printing::Report SimplifiedInvolutiveReport(const InvolutiveResultPage& page);
printing::Report CompleteInvolutiveReport(const InvolutiveResultPage& page);

// "Imprimir" of the result pages: TFormImpIvs / TFormImpIvc with the page's report, created,
// shown modally and freed.
void PrintSimplifiedInvolutive(const InvolutiveResultPage& page);
void PrintCompleteInvolutive(const InvolutiveResultPage& page);
