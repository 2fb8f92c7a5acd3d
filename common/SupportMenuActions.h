// The two menu items the support calculators and reference tables of the methods carry besides
// their own work: the support menu and the bibliography.
#pragma once

namespace SupportMenuActions {

// "Módulo Suporte": shows the support menu modally (it lives from start-up and is not freed).
void ShowSupportModuleMenu();
// "Bibliografia": creates the bibliography, shows it modally and frees it.
void ShowBibliography();

} // namespace SupportMenuActions
