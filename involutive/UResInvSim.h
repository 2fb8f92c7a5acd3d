// TFormResInvSim: the result page of the simplified involutive method.
#pragma once
#include "involutive/InvolutiveResultPage.h"

Involutive::ResultPageDescriptor SimplifiedInvolutivePage();

class TFormResInvSim : public InvolutiveResultPage {
    Q_OBJECT
public:
    TFormResInvSim();
};

extern TFormResInvSim* FormResInvSim;
