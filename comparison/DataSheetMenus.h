// "Fichas de Amostras" and "Fichas Avaliando", the data-sheet menus of the urban comparison
// input forms (full report and technical opinion): the nine property types in menu order,
// each item opening its data sheet (datasheets/DataSheetOpeners.h).
#pragma once
#include "comparison/ComparisonInputDescriptor.h"
#include "datasheets/DataSheetOpeners.h"

// "Fichas de Amostras" (Ficha): the sample sheets.
MenuEntry SampleSheetMenu();
// "Fichas Avaliando" (FichasAvaliando1): the sheets of the property under appraisal.
MenuEntry SubjectSheetMenu();
