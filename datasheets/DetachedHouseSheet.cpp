// The detached-house sheets: the family's header groups and the house group with its box of
// annexes. The sample sheet leaves the arrows of its combos alone; the subject sheet guards all
// but "Vista:", which completes what is typed.
#include "datasheets/SheetDescriptor.h"
#include "datasheets/SheetItems.h"

namespace sheets {

namespace {

Group houseGroup()
{
    Group g{QStringLiteral("Características da Casa:"),
            false,
            {edit("ED20", "Nº de Pavimentos:", 1, 4), combo("CB15", "Tetos:", 1, items::ceilings()),
             combo("CB16", "Forros:", 1, items::linings()), combo("CB17", "Paredes:", 1, items::walls()),
             combo("CB18", "Rev. Paredes Quentes:", 1, items::warmWallFinishes()),
             combo("CB19", "Rev. Paredes Frias:", 1, items::coldWallFinishes()),
             combo("CB20", "Pisos Quentes:", 2, items::warmFloors()),
             combo("CB21", "Pisos Frios:", 2, items::coldFloors()),
             combo("CB22", "Esquadrias:", 2, items::windowFrames()),
             combo("CB23", "Portas Internas:", 2, items::doors()),
             combo("CB24", "Portas Externas:", 2, items::doors()),
             combo("CB25", "Finalidade de Uso:", 2,
                   {QStringLiteral("Residencial"), QStringLiteral("Comercial"), QStringLiteral("Industrial"),
                    QStringLiteral("Outros")},
                   13),
             combo("CB26", "Vista:", 3, items::view(), LongestItem, Completes | Unguarded),
             edit("ED21", "Nº de Garagens Cobertas:", 3, 3), edit("ED22", "Nº de Vagas Descobertas:", 3, 3),
             combo("CB27", "Padrão Construtivo:", 3, items::constructionStandard()),
             combo("CB28", "Conservação:", 3, items::conservation()), edit("ED23", "Fechamento Frontal:", 4, 14),
             edit("ED24", "Fechamento Lateral:", 4, 14), edit("ED25", "Fechamento Fundos:", 4, 14),
             edit("ED26", "Idade Real (Anos):", 4, 4), edit("ED27", "Idade Aparente (Anos):", 4, 4),
             edit("ED28", "Área Construída Total (m2):", 5, 10),
             edit("ED29", "Área Construída Anexo (m2):", 5, 10, ClickSetsFlag),
             edit("ED30", "Áreas Descobertas (m2):", 5, 10), edit("ED31", "Áreas Não Averbadas (m2):", 5, 10),
             edit("ED32", "Fração Ideal:", 6, 12), edit("ED33", "Nº do Registro / Cartório:", 6, 22)},
            {{QStringLiteral("GroupBox13"), QStringLiteral("Anexos / Equipamentos / Acessórios:"),
              BoxPanel::Place::Row, 7, 7, 7, false}}};
    for (Field& f : boxes("CH", 1,
                          {"Piscina", "Sauna", "Lavanderia", "Banheiro", "Hidromassagem", "Interfone", "Muros",
                           "Churrasqueira", "Quadra", "Quarto de Empregada", "Escritório", "Equip. Segurança",
                           "Armários Embutidos", "Outros"}))
        g.fields.push_back(std::move(f));
    g.fields.push_back(note("RE4", "Divisão Interna:", 8));
    g.fields.push_back(note("RE5", "Observações:", 9));
    return g;
}

} // namespace

SheetDescriptor detachedHouseSheet()
{
    SheetDescriptor d;
    d.typeName = QStringLiteral("Casa Isolada");
    d.groups = {identificationGroup(items::states()), sourcesGroup(7), surroundingsGroup(), lotGroup(),
                houseGroup()};
    setFamilyRoles(d, "FormBCasaIsol", SheetPrintKind::BCasaIsolada, SheetPrintKind::BCasaIsoladaV, HowTo::Isolada,
                   HowTo::IsoladaV, "FIS", "FIV");
    d.sample.frame.toolBar = platform::Colors::face;
    d.sample.frame.headingBevel = platform::Bevel::Single;
    d.sample.arrowGuard = false;
    return d;
}

} // namespace sheets
