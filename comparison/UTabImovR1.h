// "Tabelas de Apoio" of the rural comparisons: read-only reference tables of useful life,
// easements and land values by land-use capability and situation, with two reference texts.
#pragma once
#include "platform/Form.h"

class QAction;
class QPlainTextEdit;
class QToolBar;

class TFormTabImovR1 : public platform::Form {
    Q_OBJECT
public:
    TFormTabImovR1();

    QAction* Bibliografia1;
    QToolBar* ToolBar1;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;

    void FormShow() override;
    void Bibliografia1Click();
};

// The form while it is open (created, shown and freed by its opener).
extern TFormTabImovR1* FormTabImovR1;
