// TFormCusto1Res: the result page of the evolutive total-value method: the eleven values, the
// five shares of the property total with their bars, the market-update factor and the final
// value in words. A start-up form.
#pragma once
#include "cost/CostResultPage.h"

class TFormCusto1Res : public CostResultPage {
    Q_OBJECT
public:
    TFormCusto1Res();
};

extern TFormCusto1Res* FormCusto1Res;

CostPageDescriptor TotalValuePage();
