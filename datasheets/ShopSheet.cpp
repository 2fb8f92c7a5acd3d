// The shop sheets: the family's header groups, the building and the shop. The shop group heads
// its four parts with blue lines instead of inner boxes: general data, then the main hall, the
// "Subloja" and the "Sobreloja", three parts of one shape whose controls are numbered on.
#include "datasheets/SheetDescriptor.h"
#include "datasheets/SheetItems.h"

#include <QByteArray>

namespace sheets {

namespace {

// Builds a control name from a prefix and a decimal number, e.g. named("ED", 43) gives "ED43";
// callers that pass named(...).constData() rely on the temporary living only until the end of that
// full expression.
QByteArray named(const char* prefix, int number)
{
    return QByteArray(prefix) + QByteArray::number(number);
}

// Builds the general data first and then the three like parts in turn; each part's panel is pushed
// before its boxes are appended, so the boxes can name that panel by index.
Group shopGroup()
{
    const QStringList location{QStringLiteral("Frente para rua"), QStringLiteral("Esquina"), QStringLiteral("Galeria"),
                               QStringLiteral("Shopping Center"), QStringLiteral("Outros")};
    const QStringList visibility{QStringLiteral("Ótima"), QStringLiteral("Muito Boa"), QStringLiteral("Boa"),
                                 QStringLiteral("Regular"), QStringLiteral("Ruim"), QStringLiteral("Outras")};
    const QStringList aptitude{QStringLiteral("Comércio Varejista"), QStringLiteral("Comércio Atacadista"),
                               QStringLiteral("Comércio Específico"), QStringLiteral("Prestação de Serviços"),
                               QStringLiteral("Outros")};
    Group g{QStringLiteral("Características da Loja:"),
            false,
            {subheading("%1.1) Características Gerais:", 1), whole("ED28", "Nº de Pavimentos:", 2, 4),
             decimal("ED29", "Área Total (m2):", 2, 13), combo("CB26", "Localização:", 2, location),
             combo("CB27", "Visibilidade:", 2, visibility), combo("CB28", "Aptidão:", 2, aptitude),
             whole("ED30", "Nº de Frentes:", 2, 3), whole("ED31", "Nº de Vagas Cobertas:", 3, 3),
             whole("ED32", "Nº de Vagas Descobertas:", 3, 3), decimal("ED33", "Fração Ideal:", 3, 12),
             edit("ED34", "Nº do Registro / Cartório:", 3, 22)},
            {}};

    // The three like parts: each numbers its controls 8 edits, 12 combos, 4 boxes and 2 notes on.
    struct Part {
        const char* heading;
        const char* area;
        const char* unregistered;
    };
    const Part parts[] = {
        {"%1.2) Características do Salão Principal:", "Área Salão Principal (m2):", "Áreas não Averbadas (m2):"},
        {"%1.3) Características da Subloja:", "Área Subloja (m2):", "Áreas não Averbadas (m2):"},
        {"%1.4) Características da Sobreloja:", "Área Sobreloja (m2):", "Áreas Não Averbadas (m2):"},
    };
    for (int k = 0; k < 3; ++k) {
        // Each part's numbering starts where the previous part stopped. For k=0 the values are
        // ED35, CB29, CH15, RE5 and row 4, just past the general data's ED34 and CB28, the
        // building's CH14 and RE4. For k=1 they are ED43, CB41, CH19, RE7 and row 12. For k=2 they
        // are ED51, CB53, CH23, RE9 and row 20. Eight rows per part fit its subheading, its four
        // rows of fields, its boxes at row+5 and its notes at row+6 and row+7.
        const int ed = 35 + 8 * k, cb = 29 + 12 * k, ch = 15 + 4 * k, re = 5 + 2 * k, row = 4 + 8 * k;
        // Every edit of a part is a quantity: a measure, or an age in years.
        using Quantity = Field (*)(const char*, const char*, int, int);
        // Takes the field maker (decimal or whole) and offsets the name and the row by the part's
        // base; e.g. for k=1, e(whole, 3, ...) makes "ED46" on row 12+3=15.
        auto e = [&](Quantity quantity, int i, const char* label, int r, int limit) {
            return quantity(named("ED", ed + i).constData(), label, row + r, limit);
        };
        // Combos default to LongestItem. Only k=2, i=0, which is CB53, gets Unguarded; every other
        // combo is Plain.
        auto c = [&](int i, const char* label, int r, const QStringList& list, int limit = LongestItem) {
            // The last part's "Forma:" steps through its list with the arrows.
            const unsigned flags = (k == 2 && i == 0) ? Unguarded : Plain;
            return combo(named("CB", cb + i).constData(), label, row + r, list, limit, flags);
        };
        // Read before the push, the size is the index the new panel takes. That index is passed to
        // boxes below, and the panels are named GroupBoxEquipamentos1 to 3.
        const int panel = static_cast<int>(g.panels.size());
        g.panels.push_back({named("GroupBoxEquipamentos", k + 1), QStringLiteral("Equipamentos/Acessórios:"),
                            BoxPanel::Place::Row, row + 5, row + 5, 4, false});
        // Items go in as subheading, then the fields. The combos follow the row order 1, 1, 2 … 3,
        // and the areas sit on row+4.
        append(g, {subheading(parts[k].heading, row), e(decimal, 0, "Frente Principal (m):", 1, 4),
                   e(decimal, 1, "Profundidade (m):", 1, 4), e(decimal, 2, "Altura Pé Direito (m):", 1, 4),
                   c(0, "Forma:", 1, items::roomShapes()), c(1, "Tetos:", 1, items::ceilings()),
                   c(2, "Forros:", 2, items::linings()), c(3, "Pisos:", 2, items::floors()),
                   c(4, "Paredes:", 2, items::walls()), c(5, "Rev. Paredes:", 2, items::wallFinishes()),
                   c(6, "Esquadrias:", 2, items::windowFrames()), c(7, "Portas Internas:", 2, items::doors()),
                   c(8, "Portas Externas:", 3, items::doors()), c(9, "Divisórias:", 3, items::partitions()),
                   // Typing stops short of "Alto luxo / Alto", which the list still gives whole.
                   c(10, "Padrão Construtivo:", 3, items::constructionStandard(), 14),
                   c(11, "Conservação:", 3, items::conservation()), e(whole, 3, "Idade Real (Anos):", 3, 4),
                   e(whole, 4, "Idade Aparente (Anos):", 3, 4), e(decimal, 5, parts[k].area, 4, 10),
                   e(decimal, 6, "Áreas Descobertas (m2):", 4, 10), e(decimal, 7, parts[k].unregistered, 4, 10)});
        // Four boxes per part, which is why ch steps by 4: the first part's boxes are CH15 to
        // CH18.
        append(g, boxes("CH", ch, {"Rede de Piso", "Internet a Cabo", "Ar Condicionado", "Outros"}, panel));
        // Two notes per part, matching the step of 2 in re: the first part's notes are RE5 and
        // RE6.
        append(g, {note(named("RE", re).constData(), "Divisão Interna:", row + 6),
                   note(named("RE", re + 1).constData(), "Observações:", row + 7)});
    }
    return g;
}

} // namespace

// Numbers the group's nine combos from firstCombo. Only the combo whose built name equals
// unguarded gets the Unguarded flag. For the shop, firstCombo is 17, so the combos run from CB17
// to CB25.
Group commercialBuildingGroup(int firstCombo, const char* unguarded)
{
    auto c = [&](int i, const char* label, int row, const QStringList& list) {
        const QByteArray name = named("CB", firstCombo + i);
        return combo(name.constData(), label, row, list, LongestItem, name == unguarded ? Unguarded : Plain);
    };
    const QStringList uses{QStringLiteral("Comercial"), QStringLiteral("Comercial / Residencial"),
                           QStringLiteral("Outros")};
    Group g{QStringLiteral("Características do Prédio:"),
            false,
            {whole("ED20", "Nº de Pavimentos:", 1, 4), whole("ED21", "Nº de Unidades:", 1, 6),
             whole("ED22", "Nº de Elevadores:", 1, 4), decimal("ED23", "Recuo Frontal (m):", 2, 13),
             decimal("ED24", "Recuo Lateral (m):", 2, 13), decimal("ED25", "Recuo Fundos (m):", 2, 13),
             c(0, "Tipo de Cobertura:", 3, items::buildingRoofs()), c(1, "Revest. Frontal:", 3, items::facadeFinishes()),
             c(2, "Revest. Lateral:", 3, items::facadeFinishes()), c(3, "Revest. Fundos:", 3, items::facadeFinishes()),
             c(4, "Paredes:", 3, items::brickWalls()), c(5, "Tipo de Estrutura:", 4, items::structures()),
             c(6, "Finalidade de Uso:", 4, uses), whole("ED26", "Idade Real (Anos):", 4, 7),
             whole("ED27", "Idade Aparente (Anos):", 4, 7), c(7, "Conservação:", 4, items::conservation()),
             c(8, "Padrão Construtivo:", 4, items::constructionStandard()), note("RE4", "Observações:", 5)},
            {{QStringLiteral("GroupBox11"), QStringLiteral("Infraestrutura:"), BoxPanel::Place::Right, 1, 2, 3, true}}};
    // Fourteen boxes, CH1 to CH14, which is why the shop parts' boxes start at CH15.
    append(g, boxes("CH", 1,
                    {"Salão de Convenções", "Interfone", "Equip. Segurança", "Aquecimento Solar",
                     "Ar Condicionado Central", "Auditório", "Gás Canalizado", "Equip. Incêndio", "Escada de Incêndio",
                     "Elevador Panorâmico", "Portaria", "Banheiro", "Cozinha", "Outros"}));
    return g;
}

// Assembles the shop sheet, which is the shared header groups followed by the building and the
// shop. It then fills both roles and sets the stored field order.
SheetDescriptor shopSheet()
{
    SheetDescriptor d;
    d.typeName = QStringLiteral("Loja");
    d.groups = {identificationGroup(items::states()), sourcesGroup(7), surroundingsGroup(), lotGroup(),
                commercialBuildingGroup(17, ""), shopGroup()};
    setFamilyRoles(d, "FormBLoja", SheetPrintKind::BLoja, SheetPrintKind::BLojaV, HowTo::Loja, HowTo::LojaV, "FLJ",
                   "FLC");
    // Stored work keeps "Idade Aparente (Anos):" after "Padrão Construtivo:", the rest in tab order.
    for (const Group& g : d.groups)
        for (const Field& f : g.fields)
            if (f.kind != FieldKind::Box && f.kind != FieldKind::Subheading && f.kind != FieldKind::Date &&
                f.name != QLatin1String("ED27"))
                d.storedOrder << f.name;
    // ED27 is left out by the loop above and placed right after CB25. CB25 is the building's
    // "Padrão Construtivo:", combo 17+8.
    d.storedOrder.insert(d.storedOrder.indexOf(QStringLiteral("CB25")) + 1, QStringLiteral("ED27"));
    // Both the sample and the subject role name the same heading panel.
    for (RoleSheet* role : {&d.sample, &d.subject})
        role->frame.headingPanel = QStringLiteral("Panel2");
    // CB34 is the first part's "Rev. Paredes:" (29+5). Only the subject role opens with it set.
    d.subject.openingTexts = {{QStringLiteral("CB34"), QStringLiteral("Azulejos")}};
    return d;
}

} // namespace sheets
