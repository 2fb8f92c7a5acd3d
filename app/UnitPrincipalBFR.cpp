/*
 * Builds the rural improvements menu from a layout table and a map from button names to openers,
 * both handed to the ModuleMenu base, and prepares the total-value form for rural use before its
 * button shows it. SetUpRuralTotalValueForm works only through findChild on object names, so it
 * depends on the form's control names rather than its type; only the setRuralUse step needs the
 * form to be a CostMethodForm.
 */
#include "app/UnitPrincipalBFR.h"

#include "cost/UBenfR.h"
#include "cost/UCusto1.h"
#include "cost/UCusto1R.h"
#include "platform/Controls.h"

#include <QComboBox>
#include <QLabel>

using namespace platform;

// Starts null; nothing in this file assigns it.
TFormPrincipalBFR* FormPrincipalBFR = nullptr;

namespace {

// The buttons sit at y 4 and tile the rect's width: 18+189+4=211, 211+177+3=391, 391+214+4=609,
// and the exit ends at 609+174=783, the right edge of {18, 48, 765, 513}.
ModuleMenuLayout menuLayout()
{
    // One hint string, shared by the second and third buttons below.
    const char* const totalValueHint =
        "Clique aqui para acessar o Método evolutivo - Valor do Imóvel = Terreno + Benfeitorias";
    return {
        "FormPrincipalBFR", "Módulo Benfeitoria / Edificação - Rural", 37, 8, {18, 48, 765, 513}, "BBtnBenfR",
        nullptr,
        {
            {"BBtnBenfR", 18, 4, 189, "Custo de Benfeitorias", Colors::blue, 12,
             "Clique aqui para acessar o Método da Quantificação do Custo de Benfeitorias",
             "Custo de Benfeitorias", MenuGlyph::Ok},
            {"BBtnCusto1R", 211, 4, 177, "Custo de Edificações", Colors::green, 12, totalValueHint,
             "Custo de Edificações", MenuGlyph::Ok},
            {"BBtnCustoR", 391, 4, 214, "Evolutivo = Valor Total Imóvel", Colors::black, 12, totalValueHint, nullptr,
             MenuGlyph::Ok},
        },
        {"BBtnSairR", 609, 4, 174}, {}, {}};
}

// The total-value form relabelled for rural use before it is shown.
void BBtnCustoRClick()
{
    // The unique_ptr deletes the form when the function returns; FormCusto1 points at it only
    // while it is shown.
    std::unique_ptr<TFormCusto1> form(new TFormCusto1);
    FormCusto1 = form.get();
    // Runs before showModal so the rural captions and item lists are already in place at the first
    // paint.
    SetUpRuralTotalValueForm(*form);
    form->showModal();
    FormCusto1 = nullptr;
}

// What the method buttons open (create, show modally, free); each menu item opens what its button
// opens. An empty entry (a form not in the program) disables both.
FormOpeners openers()
{
    // Keyed by the button names used in menuLayout.
    return {
        {QStringLiteral("BBtnBenfR"), OpenFormCusto1R}, // TFormCusto1R, rural cost of improvements
        {QStringLiteral("BBtnCusto1R"), [] { platform::createShowFree(FormBenfR); }},
        {QStringLiteral("BBtnCustoR"), BBtnCustoRClick},
    };
}

} // namespace

TFormPrincipalBFR::TFormPrincipalBFR() : ModuleMenu(menuLayout(), openers()) {}

bool SetUpRuralTotalValueForm(QWidget& totalValueForm)
{
    // Stays true only while every label and combo is found; a missing one is skipped and the
    // others are still set.
    bool complete = true;
    // QLabel::setText is not virtual, so the cast below is what reaches the platform Label's own
    // setText.
    const auto setCaption = [&](const char* name, const QString& caption) {
        // findChild searches all descendants, so the label may sit inside any nested panel.
        auto* l = totalValueForm.findChild<QLabel*>(QString::fromLatin1(name));
        if (!l) {
            complete = false;
            return;
        }
        // A label of ours fits itself to the new caption.
        if (auto* own = qobject_cast<Label*>(l))
            own->setText(caption);
        else
            l->setText(caption);
    };
    // A form that is not a CostMethodForm skips this step without making the result false.
    if (auto* form = qobject_cast<CostMethodForm*>(&totalValueForm))
        form->setRuralUse(true);
    setCaption("Label50", QStringLiteral("Localização:"));
    setCaption("Label53", QStringLiteral("Distrito:"));

    QStringList names;
    for (int i = 14; i <= 31; ++i)
        names << (i == 21 ? QStringLiteral("Cbox21") : QStringLiteral("CBox%1").arg(i));
    // Null entries are kept, so combos stays in name order from CBox14 to CBox31.
    QList<QComboBox*> combos;
    for (const QString& name : names) {
        auto* combo = totalValueForm.findChild<QComboBox*>(name);
        if (!combo)
            complete = false;
        combos << combo;
    }
    // Every found combo is cleared before CBoxApoio is looked up, so if CBoxApoio is absent they
    // are left empty.
    for (QComboBox* combo : combos)
        if (combo)
            combo->clear();
    // The texts of CBoxApoio are copied once, then added to each combo in turn, so all 18 get the
    // same list in the same order.
    auto* rural = totalValueForm.findChild<QComboBox*>(QStringLiteral("CBoxApoio"));
    if (!rural)
        return false;
    QStringList items;
    for (int i = 0; i < rural->count(); ++i)
        items << rural->itemText(i);
    for (QComboBox* combo : combos)
        if (combo)
            combo->addItems(items);
    return complete;
}
