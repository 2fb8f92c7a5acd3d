// TFormRegraFator: the rule for choosing homogenisation factors, opened from the menus of the
// comparison input forms.
#pragma once
#include "platform/Form.h"

class QPlainTextEdit;
class QPushButton;

class TFormRegraFator : public platform::Form {
    Q_OBJECT
public:
    TFormRegraFator();

    QPlainTextEdit* MGrad;
    QPushButton* BtnFechar1;

    void BtnFechar1Click();
};
