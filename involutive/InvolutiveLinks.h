// Where the involutive input forms meet forms of other units: their result pages, and the
// forms their main menus open.
#pragma once
#include "common/MainMenu.h"

#include <vector>

// Creates the method's result page, shows it modally and frees it.
void ShowSimplifiedInvolutiveResult();
void ShowCompleteInvolutiveResult();

// "Funções de Apoio", "Anexo Fotográfico", "Tabelas de Apoio" (its item named tablesItem) and
// "Módulo Suporte".
std::vector<MenuEntry> InvolutiveMenu(const QString& tablesItem);
