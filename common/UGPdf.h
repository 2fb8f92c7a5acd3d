// "Como Gravar PDF": how to make a PDF file of a report or a sheet with the program's "PDF"
// printer, from the menu of every print dialog.
#pragma once
#include "platform/Form.h"

class QPlainTextEdit;
class QPushButton;

class TFormGpdf1 : public platform::Form {
    Q_OBJECT
public:
    TFormGpdf1();

    QPlainTextEdit* MAcum;
    QPushButton* BtnFechar1;

    void BtnFechar1Click();
};

extern TFormGpdf1* FormGpdf1;
