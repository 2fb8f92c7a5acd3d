/*
 * Describes the result page of the complete involutive method. values reads the global
 * CompleteInvolutive at the moment it is called, so the page shows what the last successful
 * calculation stored there, keyed by edit name. CompleteInvolutivePage lays these edits out as
 * enterprise rows, tract rows and a coloured legend of the seven cost shares, each with a display
 * mask. It hands values and the print routine as callbacks to the shared InvolutiveResultPage
 * base.
 */
#include "involutive/UResInvCom.h"

#include "common/ResultPageParts.h"
#include "involutive/InvolutivePrint.h"
#include "involutive/UInvCom.h"
#include "platform/Controls.h"

TFormResInvCom* FormResInvCom = nullptr;

TFormResInvCom::TFormResInvCom() : InvolutiveResultPage(CompleteInvolutivePage()) {}

namespace {

// Builds a fresh map on each call, with 19 entries, one for each edit in plainOrder. Ed24 echoes
// the entered Ag, the other money edits take computed amounts, and Ed36 to Ed42 take the shares,
// indexed by the Cost constants.
QHash<QString, double> values()
{
    using namespace Involutive;
    const CompleteInvolutiveResult& r = CompleteInvolutive.result;
    return {
        {QStringLiteral("Ed24"), r.inputs.Ag},
        {QStringLiteral("Ed25"), r.Au},
        {QStringLiteral("Ed26"), r.LandCost},
        {QStringLiteral("Ed27"), r.PurchaseExp},
        {QStringLiteral("Ed28"), r.UrbF},
        {QStringLiteral("Ed29"), r.E},
        {QStringLiteral("Ed30"), r.TaxUrb},
        {QStringLiteral("Ed31"), r.TaxSales},
        {QStringLiteral("Ed32"), r.P},
        {QStringLiteral("Ed33"), r.Y},
        {QStringLiteral("Ed34"), r.Vg},
        {QStringLiteral("Ed35"), r.Vu},
        {QStringLiteral("Ed36"), r.shares[CostLand]},
        {QStringLiteral("Ed37"), r.shares[CostPurchase]},
        {QStringLiteral("Ed38"), r.shares[CostUrbanisation]},
        {QStringLiteral("Ed39"), r.shares[CostSales]},
        {QStringLiteral("Ed40"), r.shares[CostTaxUrbanisation]},
        {QStringLiteral("Ed41"), r.shares[CostTaxSales]},
        {QStringLiteral("Ed42"), r.shares[CostProfit]},
    };
}

} // namespace

Involutive::ResultPageDescriptor CompleteInvolutivePage()
{
    using namespace platform::Colors;
    const QString money = resultpages::MoneyMask;
    // Written so in the page's layout; it gives the same text as the money mask.
    const QString wide = QStringLiteral("#,#####0.00;(#,#####0.00);#,#####0.00");
    const QString rs = QStringLiteral("(R$):");
    Involutive::ResultPageDescriptor d;
    d.formName = QStringLiteral("FormResInvCom");
    d.caption = QStringLiteral("Quintor 6.0 - RESPOSTA - Involutivo Completo p/ Glebas Urbanizáveis");
    d.outerSize = {855, 635};
    // Ed33 holds the sales value Y and Ed34 the total value of the raw tract, Vg.
    d.focusEdit = QStringLiteral("Ed33");
    d.totalEdit = QStringLiteral("Ed34");
    // Each row gives the edit, its label, its unit, a flag and a mask. The rows follow page order,
    // not edit numbers: Ed30, the tax during urbanisation, sits before Ed29, the sales expenses.
    d.enterprise = {
        {QStringLiteral("Ed33"), QStringLiteral("Valor realizável com a venda do empreendimento ( Lotes )"), rs, false, money},
        {QStringLiteral("Ed26"), QStringLiteral("Custo da gleba bruta"), rs, false, wide},
        {QStringLiteral("Ed27"), QStringLiteral("Despesas com a compra da gleba bruta"), rs, false, wide},
        {QStringLiteral("Ed28"), QStringLiteral("Despesas  com a urbanização do empreendimento"), rs, false, money},
        {QStringLiteral("Ed30"), QStringLiteral("Custo do imposto territorial durante a urbanização"), rs, false, wide},
        {QStringLiteral("Ed29"), QStringLiteral("Despesas com a venda do empreendimento"), rs, false, money},
        {QStringLiteral("Ed31"), QStringLiteral("Custo do imposto territorial durante a venda dos lotes"), rs, false,
         money},
        {QStringLiteral("Ed32"), QStringLiteral("Lucro do empreendimento"), rs, false, money},
    };
    // Only Ed35 and Ed34, the unit value and total value of the raw tract, set the flag.
    d.tract = {
        {QStringLiteral("Ed24"), QStringLiteral("Área total da gleba"), QStringLiteral("(m2):"), false, money},
        {QStringLiteral("Ed25"), QStringLiteral("Área útil"), QStringLiteral("(m2):"), false, money},
        {QStringLiteral("Ed35"), QStringLiteral("Valor unitário da gleba bruta"), QStringLiteral("(R$/m2):"), true, money},
        {QStringLiteral("Ed34"), QStringLiteral("Valor total da gleba bruta"), rs, true, money},
    };
    // The seven share edits follow the enterprise rows after the sales value, so Ed40 also
    // precedes Ed39 here. Each has its own colour, and all of them use legendMask.
    d.legend = {
        {QStringLiteral("Ed36"), teal, QStringLiteral("% - Custo da Gleba Bruta")},
        {QStringLiteral("Ed37"), red, QStringLiteral("% - Despesas c/ a Compra da Gleba Bruta")},
        {QStringLiteral("Ed38"), blue, QStringLiteral("% - Despesas c/ a Urbanização do Empreendimento")},
        {QStringLiteral("Ed40"), lime, QStringLiteral("% - Custo do Imposto Territorial durante a Urbanização")},
        {QStringLiteral("Ed39"), olive, QStringLiteral("% - Despesas c/ a Venda do Empreendimento")},
        {QStringLiteral("Ed41"), gray, QStringLiteral("% - Custo do Imposto Territorial durante a Venda dos Lotes")},
        {QStringLiteral("Ed42"), fuchsia, QStringLiteral("% - Lucro do Empreendimento")},
    };
    d.legendMask = money;
    // Lists all 19 edits in numeric order, which are the same keys that values returns.
    // maskedOrder reuses this list, while the simplified page appends extra edits to its own
    // masked list.
    d.plainOrder = {QStringLiteral("Ed24"), QStringLiteral("Ed25"), QStringLiteral("Ed26"), QStringLiteral("Ed27"),
                    QStringLiteral("Ed28"), QStringLiteral("Ed29"), QStringLiteral("Ed30"), QStringLiteral("Ed31"),
                    QStringLiteral("Ed32"), QStringLiteral("Ed33"), QStringLiteral("Ed34"), QStringLiteral("Ed35"),
                    QStringLiteral("Ed36"), QStringLiteral("Ed37"), QStringLiteral("Ed38"), QStringLiteral("Ed39"),
                    QStringLiteral("Ed40"), QStringLiteral("Ed41"), QStringLiteral("Ed42")};
    d.maskedOrder = d.plainOrder;
    d.values = values;
    d.print = PrintCompleteInvolutive;
    return d;
}
