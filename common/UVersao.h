// The version dialog of the main window's "Versão" menu.
#pragma once
#include "platform/Form.h"

class QFrame;
class QPushButton;
namespace platform {
class Label;
}

class TFormVersao : public platform::Form {
    Q_OBJECT
public:
    TFormVersao();

    QFrame* Panel1;
    platform::Label* Label1;
    platform::Label* Label2;
    QPushButton* BBtnOk;

    void BBtnOkClick();
};

extern TFormVersao* FormVersao;
