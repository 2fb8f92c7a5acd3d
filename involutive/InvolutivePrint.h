// The printed reports of the involutive method, built from what the result page shows and what
// the calculation kept (inputs, identification, grade and notes), and their print dialogs.
// The identification with the grade and the data first (the complete method's rates, terms and
// tract, then its expenses from a new sheet), then from a new sheet the conclusion with the pie
// chart, its legend, the value in words, the notes and, on the last sheet, the signature: two
// A4 sheets for the simplified method, three for the complete one, more where the texts run long.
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
