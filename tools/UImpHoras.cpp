/*
 * Defines the timesheet's print dialog, starting with an empty report, and gives its OK button a
 * printing hint.
 */
#include "tools/UImpHoras.h"

#include "platform/Controls.h"

#include <QPushButton>

TFormImpRelHoras* FormImpRelHoras = nullptr;

TFormImpRelHoras::TFormImpRelHoras() : SheetPrintDialog(sheetPrintMember(SheetPrintKind::Horas), printing::Report{})
{
    platform::setHint(BtnOK, QStringLiteral("Clique aqui para imprimir "));
}
