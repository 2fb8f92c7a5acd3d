/*
 * Maps each SheetPrintKind to the dialog class that prints that kind of sheet. The report is moved
 * into the new dialog, and ownership of the dialog passes to the caller through a unique_ptr. Each
 * sheet has a plain kind and a "V" kind, and each kind has its own class. Any kind without a case
 * ends in a std::logic_error.
 */
#include "datasheets/SheetPrintDialogs.h"

#include "datasheets/UImpGalpao.h"
#include "datasheets/UImpGalpaoV.h"
#include "datasheets/UImpLote.h"
#include "datasheets/UImpLoteV.h"
#include "datasheets/UImpApartamento.h"
#include "datasheets/UImpApartamentoV.h"
#include "datasheets/UImpCasaIsolada.h"
#include "datasheets/UImpCasaIsoladaV.h"
#include "datasheets/UImpGleba.h"
#include "datasheets/UImpGlebaV.h"
#include "datasheets/UImpLoja.h"
#include "datasheets/UImpLojaV.h"
#include "datasheets/UImpCasaGeminada.h"
#include "datasheets/UImpCasaGeminadaV.h"
#include "datasheets/UImpSala.h"
#include "datasheets/UImpSalaV.h"
#include "datasheets/UImpBPersonalizado.h"
#include "datasheets/UImpBPersonalizadoV.h"

#include <stdexcept>

// The report is taken by value and moved into the single dialog that is built, so callers can pass
// a temporary or std::move their own copy without a second copy being made.
std::unique_ptr<SheetPrintDialog> createSheetPrintDialog(SheetPrintKind kind, printing::Report report)
{
    // Every listed case returns at once. Control reaches the throw below only through default.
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
    case SheetPrintKind::BGleba:
        return std::make_unique<TFormImpBGleba>(std::move(report));
    case SheetPrintKind::BGlebaV:
        return std::make_unique<TFormImpBGlebaV>(std::move(report));
    case SheetPrintKind::BLoja:
        return std::make_unique<TFormImpBLoja>(std::move(report));
    case SheetPrintKind::BLojaV:
        return std::make_unique<TFormImpBLojaV>(std::move(report));
    case SheetPrintKind::BCasaGeminada:
        return std::make_unique<TFormImpBCasaGeminada>(std::move(report));
    case SheetPrintKind::BCasaGeminadaV:
        return std::make_unique<TFormImpBCasaGeminadaV>(std::move(report));
    case SheetPrintKind::BSala:
        return std::make_unique<TFormImpBSala>(std::move(report));
    case SheetPrintKind::BSalaV:
        return std::make_unique<TFormImpBSalaV>(std::move(report));
    case SheetPrintKind::BPersonalizado:
        return std::make_unique<TFormImpBPersonalizado>(std::move(report));
    case SheetPrintKind::BPersonalizadoV:
        return std::make_unique<TFormImpBPersonalizadoV>(std::move(report));
    // Catches any enumerator not listed above, and any value cast into SheetPrintKind outside its
    // members. Callers must either pass only the listed kinds or handle std::logic_error.
    default:
        break;
    }
    // Because this throws, there is no path out of the function without a returned dialog, so a
    // caller never receives a null pointer from it.
    throw std::logic_error("no data sheet prints with this dialog");
}
