/*
 * Defines the cash book's single print dialog, built from the Caixa print member with an empty
 * report.
 */
#include "tools/UImpCaixa.h"

TFormImpCaixa* FormImpCaixa = nullptr;

TFormImpCaixa::TFormImpCaixa() : SheetPrintDialog(sheetPrintMember(SheetPrintKind::Caixa), printing::Report{}) {}
