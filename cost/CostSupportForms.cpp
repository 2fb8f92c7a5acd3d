#include "cost/CostSupportForms.h"

// Wired here once the support calculators (TFormRotinaBenf) and the cost tables (TFormTabBenf,
// TFormTabBenfR) are in the program.
std::function<void()> CostSupportFunctionsOpener()
{
    return {};
}

std::function<void()> CostSupportTablesOpener(bool)
{
    return {};
}
