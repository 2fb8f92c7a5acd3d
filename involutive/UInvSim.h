// TFormInvolutivoSimplificado: the input form of the simplified involutive method, and what
// its calculation keeps for the result page and the printed report.
#pragma once
#include "involutive/InvolutiveInputForm.h"

// What "Calcular" of the simplified form worked out last, read by its result page.
struct SimplifiedInvolutiveData {
    Involutive::SimplifiedInvolutiveResult result;
    Involutive::InvolutiveReportData report;
};
extern SimplifiedInvolutiveData SimplifiedInvolutive;

Involutive::InputDescriptor SimplifiedInvolutiveInput();

class TFormInvolutivoSimplificado : public InvolutiveInputForm {
    Q_OBJECT
public:
    TFormInvolutivoSimplificado();
};

extern TFormInvolutivoSimplificado* FormInvolutivoSimplificado;
