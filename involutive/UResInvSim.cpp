/*
 * Describes the result page of the simplified involutive method, in the same shape as the complete
 * one. values reads the global SimplifiedInvolutive when it is called and maps 15 edit names to
 * the entered area, the computed amounts and the five cost shares. SimplifiedInvolutivePage lays
 * out six enterprise rows, four tract rows and a five-colour legend, and hands values and the
 * print routine to the shared InvolutiveResultPage base.
 */
#include "involutive/UResInvSim.h"

#include "common/ResultPageParts.h"
#include "involutive/InvolutivePrint.h"
#include "involutive/UInvSim.h"
#include "platform/Controls.h"

TFormResInvSim* FormResInvSim = nullptr;

TFormResInvSim::TFormResInvSim() : InvolutiveResultPage(SimplifiedInvolutivePage()) {}

namespace {

// landValue fills both Ed39, the tract total, and Ed41A, the land cost row. Ed41 holds the
// purchase share rather than a value, so only the A suffix tells the two apart.
QHash<QString, double> values()
{
    using namespace Involutive;
    const SimplifiedInvolutiveResult& r = SimplifiedInvolutive.result;
    return {
        {QStringLiteral("Ed32"), r.inputs.Ag},
        {QStringLiteral("Ed33"), r.usefulArea},
        {QStringLiteral("Ed34"), r.purchaseExpenses},
        {QStringLiteral("Ed35"), r.urbanisationCost},
        {QStringLiteral("Ed36"), r.salesExpenses},
        {QStringLiteral("Ed37"), r.profit},
        {QStringLiteral("Ed38"), r.salesValue},
        {QStringLiteral("Ed39"), r.landValue},
        {QStringLiteral("Ed40"), r.landUnitValue},
        {QStringLiteral("Ed41A"), r.landValue},
        {QStringLiteral("Ed40A"), r.shares[LandShare]},
        {QStringLiteral("Ed41"), r.shares[PurchaseShare]},
        {QStringLiteral("Ed42"), r.shares[UrbanisationShare]},
        {QStringLiteral("Ed43"), r.shares[SalesShare]},
        {QStringLiteral("Ed44"), r.shares[ProfitShare]},
    };
}

} // namespace

Involutive::ResultPageDescriptor SimplifiedInvolutivePage()
{
    using platform::Colors::blue;
    using platform::Colors::fuchsia;
    using platform::Colors::lime;
    using platform::Colors::red;
    using platform::Colors::teal;
    const QString money = resultpages::MoneyMask;
    const QString rs = QStringLiteral("(R$):");
    Involutive::ResultPageDescriptor d;
    d.formName = QStringLiteral("FormResInvSim");
    d.caption = QStringLiteral("Quintor 6.0 - RESPOSTA - Involutivo Simplificado p/ Glebas Urbanizáveis");
    d.outerSize = {855, 635};
    // Ed38 holds the sales value and Ed39 the total land value.
    d.focusEdit = QStringLiteral("Ed38");
    d.totalEdit = QStringLiteral("Ed39");
    // The land cost row shows Ed41A, which carries the same number as Ed39 in the tract rows.
    d.enterprise = {
        {QStringLiteral("Ed38"), QStringLiteral("Valor realizável com a venda do empreendimento ( Lotes )"), rs, false, money},
        {QStringLiteral("Ed41A"), QStringLiteral("Custo da Gleba Bruta"), rs, false, money},
        {QStringLiteral("Ed34"), QStringLiteral("Despesas com a compra da gleba bruta"), rs, false, money},
        {QStringLiteral("Ed35"), QStringLiteral("Despesas com a urbanização do empreendimento"), rs, false, money},
        {QStringLiteral("Ed36"), QStringLiteral("Despesas com a venda do empreendimento"), rs, false, money},
        {QStringLiteral("Ed37"), QStringLiteral("Lucro do empreendimento"), rs, false, money},
    };
    // As on the complete page, only the unit value and total value of the raw tract set the flag.
    d.tract = {
        {QStringLiteral("Ed32"), QStringLiteral("Área total da Gleba"), QStringLiteral("(m2):"), false, money},
        {QStringLiteral("Ed33"), QStringLiteral("Área útil"), QStringLiteral("(m2):"), false, money},
        {QStringLiteral("Ed40"), QStringLiteral("Valor unitário da gleba bruta"), QStringLiteral("(R$/m2):"), true, money},
        {QStringLiteral("Ed39"), QStringLiteral("Valor total da gleba bruta"), rs, true, money},
    };
    d.legend = {
        {QStringLiteral("Ed40A"), teal, QStringLiteral("% - Custo da Gleba Bruta")},
        {QStringLiteral("Ed41"), red, QStringLiteral("% - Despesas c/ a Compra da Gleba Bruta")},
        {QStringLiteral("Ed42"), blue, QStringLiteral("% - Despesas c/ a Urbanização do Empreend.")},
        {QStringLiteral("Ed43"), lime, QStringLiteral("% - Despesas c/ a Venda do Empreend.")},
        {QStringLiteral("Ed44"), fuchsia, QStringLiteral("% - Lucro do Empreendimento")},
    };
    d.legendMask = money;
    // plainOrder holds the nine value edits. maskedOrder copies it and then appends the five
    // shares and Ed41A, so it covers all 15 keys of values.
    d.plainOrder = {QStringLiteral("Ed32"), QStringLiteral("Ed33"), QStringLiteral("Ed34"),
                    QStringLiteral("Ed35"), QStringLiteral("Ed36"), QStringLiteral("Ed37"),
                    QStringLiteral("Ed38"), QStringLiteral("Ed39"), QStringLiteral("Ed40")};
    d.maskedOrder = d.plainOrder;
    d.maskedOrder << QStringLiteral("Ed40A") << QStringLiteral("Ed41") << QStringLiteral("Ed41A")
                  << QStringLiteral("Ed42") << QStringLiteral("Ed43") << QStringLiteral("Ed44");
    d.values = values;
    d.print = PrintSimplifiedInvolutive;
    return d;
}
