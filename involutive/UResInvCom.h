// TFormResInvCom: the result page of the complete involutive method.
#pragma once
#include "involutive/InvolutiveResultPage.h"

Involutive::ResultPageDescriptor CompleteInvolutivePage();

class TFormResInvCom : public InvolutiveResultPage {
    Q_OBJECT
public:
    TFormResInvCom();
};

extern TFormResInvCom* FormResInvCom;
