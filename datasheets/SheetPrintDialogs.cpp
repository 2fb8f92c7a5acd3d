#include "datasheets/SheetPrintDialogs.h"

#include "datasheets/UImpGalpao.h"
#include "datasheets/UImpGalpaoV.h"
#include "datasheets/UImpLote.h"
#include "datasheets/UImpLoteV.h"
#include "datasheets/UImpApartamento.h"
#include "datasheets/UImpApartamentoV.h"
#include "datasheets/UImpCasaIsolada.h"
#include "datasheets/UImpCasaIsoladaV.h"

#include <stdexcept>

std::unique_ptr<SheetPrintDialog> createSheetPrintDialog(SheetPrintKind kind, printing::Report report)
{
    switch (kind) {
    case SheetPrintKind::BGalpao:
        return std::make_unique<TFormImpBGalpao>(std::move(report));
    case SheetPrintKind::BGalpaoV:
        return std::make_unique<TFormImpBGalpaoV>(std::move(report));
    case SheetPrintKind::BLote:
        return std::make_unique<TFormImpBLote>(std::move(report));
    case SheetPrintKind::BLoteV:
        return std::make_unique<TFormImpBLoteV>(std::move(report));
    case SheetPrintKind::BApartamento:
        return std::make_unique<TFormImpBApartamento>(std::move(report));
    case SheetPrintKind::BApartamentoV:
        return std::make_unique<TFormImpBApartamentoV>(std::move(report));
    case SheetPrintKind::BCasaIsolada:
        return std::make_unique<TFormImpBCasaIsolada>(std::move(report));
    case SheetPrintKind::BCasaIsoladaV:
        return std::make_unique<TFormImpBCasaIsoladaV>(std::move(report));
    default:
        break;
    }
    throw std::logic_error("no data sheet prints with this dialog");
}
