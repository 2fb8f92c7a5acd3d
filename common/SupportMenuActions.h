// The two menu items the support calculators and reference tables of the methods carry besides
// their own work: the support menu and the bibliography.
#pragma once

namespace platform {
class Form;
}

namespace SupportMenuActions {

// The support menu belongs to the program's shell, which hands it over when it creates it at
// start-up; it is forgotten when it is freed. Until then "Módulo Suporte" does nothing.
void SetSupportModuleMenu(platform::Form* menu);

// "Módulo Suporte": shows the support menu modally (it lives from start-up and is not freed).
void ShowSupportModuleMenu();
// "Módulo Suporte" of a form the support menu itself opens: nothing while the menu is on screen
// under it, else as above.
void ShowSupportModuleMenuUnlessShown();
// "Bibliografia": creates the bibliography, shows it modally and frees it.
void ShowBibliography();

} // namespace SupportMenuActions
