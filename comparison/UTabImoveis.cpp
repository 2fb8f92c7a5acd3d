#include "comparison/UTabImoveis.h"

#include "common/ReferenceTables.h"
#include "common/SupportMenuActions.h"
#include "platform/Controls.h"
#include "platform/Guard.h"

#include <QMenuBar>
#include <QToolBar>

using namespace platform;
using namespace ReferenceTables;

TFormTabImov* FormTabImov = nullptr;

namespace {

const std::vector<Panel>& panels()
{
    static const std::vector<Panel> layout{
        {"Panel6",
         {18, 53, 393, 290},
         QColor(),
         {{"StgAe", {11, 14, 371, 255}, 2, 10, 2, 1, 181, 23, 13, false, false,
           join({{0, 1, 13, "Tipo de Área"}, {1, 1, 18, "Peso"}},
                columnLabels(0, 2, {"Loja", "Sobreloja", "Subloja (Subsolo)", "Depósito (Nível da Loja)",
                              "Depósito (Outros Níveis)", "Pé Direito Duplo", "Área Descoberta", "Garagem"}))}},
         {{"Edit10", {13, 15, 365, 24}, 16, true, 30, "Área Equivalente"}},
         {}},
        {"Panel7",
         {18, 350, 393, 306},
         QColor(),
         {{"StgPub", {11, 6, 371, 280}, 3, 11, 2, 1, 120, 23, 13, false, false,
           join({{0, 1, 7, "Serviços"}, {1, 1, 6, "Percentual"}, {2, 1, 10, "Fator"}},
                columnLabels(0, 2, {"Água", "Esgoto", "Luz Pública", "Luz Domiciliar", "Guias - Sarjetas", "Pavimentação",
                              "Telefone", "Canalização Gás", "Arborização"}))}},
         {{"Edit9", {13, 7, 365, 24}, 16, true, 22, "Melhoramentos Públicos"}},
         {{"Panel7Autor", {11, 288}, "Autor:"}}},
        {"Panel3",
         {18, 660, 393, 183},
         Colors::skyBlue,
         {{"StgSolo", {11, 14, 371, 156}, 2, 6, 3, 1, 181, 23, 13, false, false,
           join({{0, 2, 13, "Tipo de Solo"}, {1, 2, 18, "Fator"}},
                columnLabels(0, 3, {"Brejosa (Úmida)", "Alagadiça", "Permanentemente Alagada"}))}},
         {{"Edit3", {13, 15, 365, 24}, 16, true, 27, "Fator de Superfície"},
          {"Edit6", {13, 32, 365, 25}, 13, false, 11, "Paradigma = Terreno Firme e Seco = Fator = 1,00"}},
         {}},
        {"Panel1",
         {418, 53, 393, 434},
         QColor(),
         {{"StgUtil", {10, 14, 374, 397}, 3, 17, 3, 1, 121, 21, 12, true, false,
           join({{0, 2, 14, "Tipo"}, {1, 2, 6, "Vida Útil (anos)"}, {2, 2, 9, "Residual (%)"}},
                columnLabels(0, 3, {"Apartamentos", "Bancos", "Casas", "Fábricas", "Galpões", "Garagens", "Hotéis", "Lojas",
                              "Salas", "Casas de Madeira", "Casas de Barro", "Oficinas Macânicas", "Silos",
                              "Armazéns"}))}},
         {{"Edit1", {13, 16, 367, 44}, 21, true, 12, "Previsão de Vida Útil"}},
         {}},
        {"Panel4",
         {418, 496, 393, 347},
         QColor(),
         {{"StgTop", {11, 12, 371, 305}, 3, 12, 2, 1, 120, 23, 13, false, false,
           {{0, 2, 0, "a) Declive"},
            {1, 2, 10, "Até 5%"},
            {1, 3, 1, "Entre 5% até 10%"},
            {1, 4, 3, "Acima de 10%"},
            {0, 5, 0, "b) Aclive"},
            {1, 5, 10, "Suave"},
            {1, 6, 7, "Acentuado"},
            {0, 7, 0, "c) Abaixo do Nível"},
            {1, 7, 7, "até 1,00 m"},
            {1, 8, 0, "de 1,00 m a 2,50 m"},
            {1, 9, 0, "de 2,50 m a 4,00 m"},
            {0, 10, 0, "d) Acima do Nível"},
            {1, 10, 7, "até 2,00 m"},
            {1, 11, 1, "de 2,00 m a 4,00 m"}}}},
         {{"Edit4", {13, 13, 365, 25}, 16, true, 26, "Fator de Topografia"},
          {"Edit5", {13, 38, 365, 25}, 13, false, 15, "Paradigma = Terreno Plano = Fator = 1,00"}},
         {}},
        {"Panel2",
         {18, 849, 794, 239},
         QColor(),
         {{"StgSind", {14, 14, 766, 180}, 6, 7, 2, 1, 125, 23, 13, false, false,
           {{0, 1, 12, "Tipo"},
            {1, 1, 9, "Popular"},
            {2, 1, 10, "Baixo"},
            {3, 1, 9, "Normal"},
            {4, 1, 12, "Alto"},
            {5, 1, 11, "Luxo"},
            {0, 2, 11, "Casa"},
            {0, 3, 5, "Apartamento"},
            {0, 4, 11, "Sala"},
            {0, 5, 11, "Loja"},
            {0, 6, 9, "Galpão"}}}},
         {{"Edit2", {16, 15, 761, 25}, 16, true, 72, "Tabela de Valores / m2"}},
         {{"Panel2Obs", {14, 197}, "Obs:"}, {"Panel2Autor", {14, 215}, "Autor:"}}},
        {"Panel5",
         {18, 1095, 791, 298},
         QColor(),
         {{"StgServid", {14, 14, 763, 259}, 3, 11, 3, 1, 250, 21, 12, false, false,
           join({{0, 2, 20, "Fatores Depreciativos"}, {1, 2, 20, "Linhas de Transmissão"}, {2, 2, 32, "Oleodutos"}},
                columnLabels(0, 3, EasementFactorLabels))}},
         {{"Edit7", {18, 16, 752, 44}, 21, true, 35, "Servidão - Índices de Depreciação"}},
         {{"Panel5Autor", {14, 280}, "Autor:"}}},
    };
    return layout;
}

} // namespace

TFormTabImov::TFormTabImov() : Form(QStringLiteral("FormTabImov"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenu);
    setFont(Font::msSansSerif(11));
    Bibliografia1 = menuItem(mainMenu(), QStringLiteral("Bibliografia1"), QStringLiteral("Bibliografia"));
    setOuterSize(851, 635);
    setScrollable(30);
    setWheelScroll(true);
    centreOnScreen();

    ToolBar1 = toolBar(client(), QStringLiteral("ToolBar1"), {0, 0, 819, 30});
    for (const Panel& p : panels())
        buildPanel(client(), p);
    updateScrollRange();

    onTriggered(Bibliografia1, this, &TFormTabImov::Bibliografia1Click);
}

void TFormTabImov::FormShow()
{
    ToolBar1->setFocus(Qt::OtherFocusReason);
    for (const Panel& p : panels())
        writeCells(this, p);
}

void TFormTabImov::Bibliografia1Click()
{
    SupportMenuActions::ShowBibliography();
}
