// Where the involutive input forms meet forms of other units: their result pages, and the
// forms their tool bars and main menus open.
#pragma once
#include "common/HowToUseForm.h"
#include "comparison/ComparisonInputDescriptor.h"

#include <vector>

// Creates the method's result page, shows it modally and frees it.
void ShowSimplifiedInvolutiveResult();
void ShowCompleteInvolutiveResult();

// The calendar and the method's guide.
ToolbarOpeners InvolutiveOpeners(HowTo guide);
// "Funções de Apoio", "Anexo Fotográfico", "Tabelas de Apoio" (its item named tablesItem) and
// "Módulo Suporte".
std::vector<MenuEntry> InvolutiveMenu(const QString& tablesItem);
