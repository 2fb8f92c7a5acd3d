// The item lists the data sheets share, each written once.
#pragma once
#include <QStringList>

namespace sheets::items {

// The 27 federal units, "Acre" to "Tocantins".
const QStringList& states();
// "Alto luxo" to "Mínimo".
const QStringList& constructionStandard();
// "Novo" to "Ruim".
const QStringList& conservation();
// "Unifamiliar", "Multifamiliar", "Comercial", "Residencial", "Industrial", "Misto".
const QStringList& landUse();
// "Plano" to "Declive Acentuado".
const QStringList& lotTopography();
// "Irregular", "Retangular", "Trapezoidal", "Triangular".
const QStringList& lotShape();
const QStringList& lotSituation();
const QStringList& lotSurface();
const QStringList& streetLevel();
// "Dentro da malha urbana", "Fora da malha urbana", "Periferia", "Rural".
const QStringList& location();
const QStringList& view();
const QStringList& ceilings();        // "Tetos:"
const QStringList& linings();         // "Forros:"
const QStringList& walls();           // "Paredes:" "Alvenaria" ...
const QStringList& brickWalls();      // "Paredes:" "Blocos Cerâmicos" ...
const QStringList& warmWallFinishes(); // "Tijolos" ... of the houses and rooms
const QStringList& coldWallFinishes(); // "Ardósia" ... "Porcelanato" ...
const QStringList& wallFinishes();    // "Ardósia" ... without "Porcelanato"
const QStringList& warmFloors();
const QStringList& coldFloors();
const QStringList& windowFrames();    // "Esquadrias:"
const QStringList& doors();           // "Portas Internas:", "Portas Externas:"
const QStringList& buildingRoofs();   // "Tipo de Cobertura:" of buildings
const QStringList& facadeFinishes();  // "Revest. Frontal:" ...
const QStringList& structures();      // "Tipo de Estrutura:"
const QStringList& yesNo();           // "Sim", "Não"
const QStringList& developmentTypes(); // "Loteamento Aberto", "Loteamento Fechado (Condomínios)"
const QStringList& facadePositions(); // "Frente", "Fundos", ...
const QStringList& partitions();      // "Divisórias:"
const QStringList& roomShapes();      // "Forma:" of a shop's hall: "Quadrada" ...
const QStringList& floors();          // "Pisos:": the warm floors, then the cold ones

} // namespace sheets::items
