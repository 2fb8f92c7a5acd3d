// Where the urban full report's input form meets forms of other units: the result pages it
// writes and shows, and the forms its tool bar and main menu open.
#pragma once
#include "comparison/ComparisonInputDescriptor.h"

#include <memory>
#include <vector>

std::unique_ptr<ComparisonResultPages> UrbanFullReportPages();
ToolbarOpeners UrbanFullReportOpeners();
std::vector<MenuEntry> UrbanFullReportMenu();
