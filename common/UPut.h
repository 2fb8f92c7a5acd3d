// The minimum requirements of the program, from the main window's "Parâmetros de Utilização".
#pragma once
#include "platform/Form.h"

#include <vector>

class QFrame;
class QPushButton;
namespace platform {
class Label;
}

class TFormPut : public platform::Form {
    Q_OBJECT
public:
    TFormPut();

    QFrame* Panel1;
    platform::Label* Label1;             // the heading
    std::vector<platform::Label*> lines; // the requirements, top to bottom
    QPushButton* BBtnOk;

    void BBtnOkClick();
};

extern TFormPut* FormPut;
