// Where the technical opinion's input forms, urban and rural, meet forms of other units: the
// result pages they write and show, and the forms their tool bars and main menus open.
#pragma once
#include "comparison/ComparisonInputDescriptor.h"

#include <memory>
#include <vector>

std::unique_ptr<ComparisonResultPages> UrbanOpinionPages();
ToolbarOpeners UrbanOpinionOpeners();
std::vector<MenuEntry> UrbanOpinionMenu();

std::unique_ptr<ComparisonResultPages> RuralOpinionPages();
ToolbarOpeners RuralOpinionOpeners();
std::vector<MenuEntry> RuralOpinionMenu();
