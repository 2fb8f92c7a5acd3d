// Every link of the technical opinion's input forms, urban and rural, to forms of other units.
#include "comparison/UCom1ptLinks.h"

#include "common/UCalendario.h"
#include "common/UFoto.h"
#include "common/URegraFator.h"
#include "comparison/DataSheetMenus.h"
#include "comparison/URotina.h"
#include "comparison/URotinaR.h"
#include "comparison/UTabImovR1.h"
#include "comparison/UTabImoveis.h"
#include "platform/Form.h"

std::unique_ptr<ComparisonResultPages> UrbanOpinionPages()
{
    return nullptr;
}

ToolbarOpeners UrbanOpinionOpeners()
{
    ToolbarOpeners openers;
    openers.calendar = [] { platform::createShowFree(FormCalendario); };
    return openers;
}

std::vector<MenuEntry> UrbanOpinionMenu()
{
    // No support module here.
    return {
        {QStringLiteral("MenuRotina"), QStringLiteral("Funções de Apoio"),
         [] { platform::createShowFree<TFormRotina>(); }, {}},
        {QStringLiteral("AnexoFotografico1"), QStringLiteral("Anexo Fotográfico"),
         [] { platform::createShowFree<TFormFoto>(); }, {}},
        SampleSheetMenu(),
        SubjectSheetMenu(),
        {QStringLiteral("abelasdeApoio1"), QStringLiteral("Tabelas de Apoio"),
         [] { platform::createShowFree(FormTabImov); }, {}},
        {QStringLiteral("RegrapUtilizaoFator1"), QStringLiteral("Regra Fator"),
         [] { platform::createShowFree<TFormRegraFator>(); }, {}},
    };
}

std::unique_ptr<ComparisonResultPages> RuralOpinionPages()
{
    return nullptr;
}

ToolbarOpeners RuralOpinionOpeners()
{
    return UrbanOpinionOpeners();
}

std::vector<MenuEntry> RuralOpinionMenu()
{
    // No data sheets and no support module.
    return {
        {QStringLiteral("FunesdeApoio2"), QStringLiteral("Funções de Apoio"),
         [] { platform::createShowFree<TFormRotinaR>(); }, {}},
        {QStringLiteral("AnexoFotografico1"), QStringLiteral("Anexo Fotográfico"),
         [] { platform::createShowFree<TFormFoto>(); }, {}},
        {QStringLiteral("abelasdeApoio1"), QStringLiteral("Tabelas de Apoio"),
         [] { platform::createShowFree(FormTabImovR1); }, {}},
        {QStringLiteral("RegraFator1"), QStringLiteral("Regra Fator"),
         [] { platform::createShowFree<TFormRegraFator>(); }, {}},
    };
}
