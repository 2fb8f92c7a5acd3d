// "Tabelas de Apoio" of the involutive method: seven tables of the factors that homogenise
// tracts of land, their titles and headings written when the form is shown, the value cells
// empty.
#pragma once
#include "common/ReferenceTableForm.h"

class QToolButton;

class TFormTabGleba : public ReferenceTableForm {
    Q_OBJECT
public:
    TFormTabGleba();

    QToolButton* ToolButton2; // "Calculadora"
};

// The tables' layout, for the tests.
const std::vector<ReferenceTables::Panel>& LandFactorTables();
