// Every link of the technical opinion's input forms, urban and rural, to forms of other units.
#include "comparison/UCom1ptLinks.h"

#include "comparison/DataSheetMenus.h"
#include "comparison/UCom1Links.h"

std::unique_ptr<ComparisonResultPages> UrbanOpinionPages()
{
    return nullptr;
}

ToolbarOpeners UrbanOpinionOpeners()
{
    return ComparisonMenuItems::Openers({});
}

std::vector<MenuEntry> UrbanOpinionMenu()
{
    // No support module.
    using namespace ComparisonMenuItems;
    return {
        SupportCalculators(QStringLiteral("MenuRotina")),
        PhotoAnnex(),
        SampleSheetMenu(),
        SubjectSheetMenu(),
        UrbanReferenceTables(),
        FactorRule(QStringLiteral("RegrapUtilizaoFator1")),
    };
}

std::unique_ptr<ComparisonResultPages> RuralOpinionPages()
{
    return nullptr;
}

ToolbarOpeners RuralOpinionOpeners()
{
    return ComparisonMenuItems::Openers({});
}

std::vector<MenuEntry> RuralOpinionMenu()
{
    // No data sheets and no support module.
    using namespace ComparisonMenuItems;
    return {
        RuralSupportCalculators(QStringLiteral("FunesdeApoio2")),
        PhotoAnnex(),
        RuralReferenceTables(),
        FactorRule(QStringLiteral("RegraFator1")),
    };
}
