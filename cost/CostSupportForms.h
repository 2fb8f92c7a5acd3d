// What the menus of the cost forms open besides their own windows: "Funções de Apoio" (the
// cost support calculators) and "Tabelas de Apoio" (the urban or rural cost tables). An empty
// opener is a form not yet in the program: its menu item does nothing.
#pragma once
#include <functional>

std::function<void()> CostSupportFunctionsOpener();
std::function<void()> CostSupportTablesOpener(bool rural);
