#include "involutive/InvolutivePrint.h"

#include "common/UImpressao.h"
#include "common/UImpressaoIvc.h"
#include "involutive/InvolutiveResultPage.h"

#include <memory>

printing::Report SimplifiedInvolutiveReport(const InvolutiveResultPage&)
{
    return {};
}

printing::Report CompleteInvolutiveReport(const InvolutiveResultPage&)
{
    return {};
}

void PrintSimplifiedInvolutive(const InvolutiveResultPage& page)
{
    std::unique_ptr<TFormImpIvs> dialog(new TFormImpIvs(SimplifiedInvolutiveReport(page)));
    dialog->showModal();
}

void PrintCompleteInvolutive(const InvolutiveResultPage& page)
{
    std::unique_ptr<TFormImpIvc> dialog(new TFormImpIvc(CompleteInvolutiveReport(page)));
    dialog->showModal();
}
