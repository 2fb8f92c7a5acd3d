// "Tabelas de Apoio" of the rural comparisons: read-only reference tables of useful life,
// easements and land values by land-use capability and situation, with two reference texts.
#pragma once
#include "common/ReferenceTableForm.h"

class QPlainTextEdit;

class TFormTabImovR1 : public ReferenceTableForm {
    Q_OBJECT
public:
    TFormTabImovR1();

    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
};

// The form while it is open (created, shown and freed by its opener).
extern TFormTabImovR1* FormTabImovR1;
