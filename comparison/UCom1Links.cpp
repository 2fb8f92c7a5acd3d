// Every link of the urban full report's input form to forms of other units sits here.
#include "comparison/UCom1Links.h"

#include "common/HowToUseForm.h"
#include "comparison/SupportMenuActions.h"
#include "comparison/URotina.h"
#include "comparison/UTabImoveis.h"
#include "common/UCalendario.h"
#include "common/UFoto.h"
#include "common/URegraFator.h"
#include "platform/Form.h"

namespace {

// Result pages 1 and 3 of the urban full report (FormComRes1, FormComRes3).
class UrbanPages : public ComparisonResultPages {
public:
    void showFirstPage(const FirstPageTexts&) override {}
    void clearTotalValue() override {}
    void clearComputedResults() override {}
    void clearSubjectArea() override {}
    void clearReportInputs() override {}
};

// A menu of the data sheets of the eight property types and the custom sheet.
MenuEntry sheetMenu(const QString& name, const QString& caption, const QString& suffix)
{
    static const char* const sheets[][2] = {
        {"Apartamento", "Apartamento"},     {"CasaGeminada", "Casa Geminada"},
        {"CasaIsolada", "Casa Isolada"},    {"Galpo", "Galpão"},
        {"GlebaUrbanizvel", "Gleba Urbanizável"}, {"LojaComercial", "Loja Comercial"},
        {"Lote", "Lote"},                   {"SalaComercial", "Sala Comercial"},
        {"PERSONALIZADO", "PERSONALIZADO"},
    };
    MenuEntry menu{name, caption, {}, {}};
    for (const auto& sheet : sheets)
        menu.items.push_back({QString::fromLatin1(sheet[0]) + suffix, QString::fromUtf8(sheet[1]), {}, {}});
    return menu;
}

} // namespace

std::unique_ptr<ComparisonResultPages> UrbanFullReportPages()
{
    return std::make_unique<UrbanPages>();
}

ToolbarOpeners UrbanFullReportOpeners()
{
    ToolbarOpeners openers;
    openers.calendar = [] { platform::createShowFree(FormCalendario); };
    openers.howToUse = [] { HowToUseForm::open(HowTo::Comparativo); };
    return openers;
}

std::vector<MenuEntry> UrbanFullReportMenu()
{
    // Openers, in menu order: TFormRotina, TFormFoto, the sample sheets (TFormBApartamento ..
    // TFormBPersonalizado), the subject sheets (TFormBApartamentoV .. TFormBPersonalizadoV),
    // TFormTabImov, the support menu FormPrincipalSP (not freed), TFormRegraFator.
    return {
        {QStringLiteral("FunesdeApoio1"), QStringLiteral("Funções de Apoio"),
         [] { platform::createShowFree<TFormRotina>(); }, {}},
        {QStringLiteral("AnexoFotografico1"), QStringLiteral("Anexo Fotográfico"),
         [] { platform::createShowFree<TFormFoto>(); }, {}},
        sheetMenu(QStringLiteral("FichasdeAmostras1"), QStringLiteral("Fichas de Amostras"), QStringLiteral("1")),
        sheetMenu(QStringLiteral("FichasAvaliando1"), QStringLiteral("Fichas Avaliando"), QStringLiteral("2")),
        {QStringLiteral("abelasdeApoio1"), QStringLiteral("Tabelas de Apoio"),
         [] { platform::createShowFree(FormTabImov); }, {}},
        {QStringLiteral("MduloSuporte1"), QStringLiteral("Módulo Suporte"), SupportMenuActions::ShowSupportModuleMenu, {}},
        {QStringLiteral("RegraFator1"), QStringLiteral("Regra Fator"), [] { platform::createShowFree<TFormRegraFator>(); },
         {}},
    };
}
