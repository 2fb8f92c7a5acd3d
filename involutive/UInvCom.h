// TFormInvolutivoCompleto: the input form of the complete involutive method, and what its
// calculation keeps for the result page and the printed report.
#pragma once
#include "involutive/InvolutiveInputForm.h"

// What "Calcular" of the complete form worked out last, read by its result page.
struct CompleteInvolutiveData {
    Involutive::CompleteInvolutiveResult result;
    Involutive::InvolutiveReportData report;
};
extern CompleteInvolutiveData CompleteInvolutive;

Involutive::InputDescriptor CompleteInvolutiveInput();

class TFormInvolutivoCompleto : public InvolutiveInputForm {
    Q_OBJECT
public:
    TFormInvolutivoCompleto();
};

extern TFormInvolutivoCompleto* FormInvolutivoCompleto;
