// "Tabelas de Apoio" of the urban comparisons: read-only reference tables of useful life,
// topography, soil, equivalent-area weights, public improvements, values per m2 and easements.
#pragma once
#include "platform/Form.h"

class QAction;
class QToolBar;

class TFormTabImov : public platform::Form {
    Q_OBJECT
public:
    TFormTabImov();

    QAction* Bibliografia1;
    QToolBar* ToolBar1;

    void FormShow() override;
    void Bibliografia1Click();
};

// The form while it is open (created, shown and freed by its opener).
extern TFormTabImov* FormTabImov;
