/*
 * Supplies the pieces that several comparison input descriptors share: the urban factor name list,
 * the full report's required fields, the technical opinion's base descriptor and the two
 * marker-visibility rules. OpinionBase fills only what the opinion's urban and rural forms have in
 * common, and they complete the rest. Each marker rule maps a sample count and a factor count to
 * the marking controls the table shows. OpinionBase stores a pointer to OpinionMarkers and a copy
 * of OpinionStoredLayout.
 */
#include "comparison/ComparisonInputDescriptor.h"

#include "platform/Controls.h"

namespace ComparisonInput {

QStringList UrbanFactorNames()
{
    return {QStringLiteral("Acabamento"),     QStringLiteral("Acesso"),         QStringLiteral("Andar"),
            QStringLiteral("Aproveitamento"), QStringLiteral("Área"),           QStringLiteral("Arquitetura"),
            QStringLiteral("Atualização"),    QStringLiteral("Conservação"),    QStringLiteral("Equipamentos"),
            QStringLiteral("Esquina"),        QStringLiteral("Estacionamento"), QStringLiteral("Forma"),
            QStringLiteral("Frente"),         QStringLiteral("Frente Múltiplas"), QStringLiteral("Garagem"),
            QStringLiteral("Insolação"),      QStringLiteral("Lazer e Esporte"), QStringLiteral("Localização"),
            QStringLiteral("Oferta"),         QStringLiteral("Posição"),        QStringLiteral("Privacidade"),
            QStringLiteral("Profundidade"),   QStringLiteral("Segurança"),      QStringLiteral("Solo"),
            QStringLiteral("Superfície"),     QStringLiteral("Testada"),        QStringLiteral("Topografia"),
            QStringLiteral("Vila"),           QStringLiteral("Vista"),          QStringLiteral("Zoneamento")};
}

std::vector<RequiredField> FullReportRequired()
{
    // Listed as CBox3, CBox2, CBox1, which is the order in which "Avançar" checks them and shows
    // their messages.
    return {
        {QStringLiteral("CBox3"), QStringLiteral("Campo de preenchimento obrigatório !!!\rSelecione uma das opções")},
        {QStringLiteral("CBox2"),
         QStringLiteral("Campo de preenchimento obrigatório\rPreencha o Campo ou Selecione uma das opções")},
        {QStringLiteral("CBox1"), QStringLiteral("Campo de preenchimento obrigatório\rSelecione uma das opções")},
    };
}

ComparisonInputDescriptor OpinionBase()
{
    ComparisonInputDescriptor d;
    d.caption = QStringLiteral("Quintor 6.0 - PTAM - Comparativo de Dados de Mercado ");
    d.clockTitle = QStringLiteral("Quintor 6.0 - PTAM - Comparativo de Dados de Mercado - ");
    d.outerSize = {889, 635};
    d.bannerHeight = 76;
    d.bannerEveryActivation = true;
    d.identificationRect = {2, 111, 839, 130};
    d.countsTop = 242;
    // Without the limits panel, the grade is 0, the factors are multiplied and no value is checked
    // against limits. Any homogenisation position is therefore left unused.
    d.limitsAndMode = false;
    d.buttonsTop = 299;
    d.buttonPanelBevel = 3;
    d.namingTop = 349;
    d.namingHeading = QStringLiteral("2.1) NOMEAÇÃO DOS FATORES:");
    d.separatorFont = platform::Font::standard().bold();
    d.separatorWidth = 834;
    d.lastFactorHint = QStringLiteral("Digite ou selecione uma das opções");
    d.firstFactorMarker = QStringLiteral("Cbx25");
    d.markerHeading = QString(38, u' ') + QStringLiteral("Marque para Excluir") + QString(26, u' ');
    d.markers = OpinionMarkers;
    d.table.headTop = 515;
    d.table.firstRowTop = 540;
    d.limits = GradeLimits::OpinionGradeLimitTable();
    // The opinion's sample-count list runs from 3 to 15, where the descriptor's default runs from
    // 5 to 24.
    d.sampleListFirst = 3;
    d.sampleListLast = 15;
    d.countsCheckedFirst = true;
    d.markerFocusEnablesUnmark = true;
    d.avancarOnce = true;
    d.tableEditing = true;
    d.stored = OpinionStoredLayout();
    return d;
}

MarkerVisibility FullReportMarkers(int samples, int factors)
{
    // For 6 samples and 1 factor this gives rows, heading and marks. For 5 samples and 3 factors
    // it gives only columns and heading.
    const bool rows = samples >= 6;
    const bool columns = factors >= 2;
    return {rows, columns, rows || columns, rows};
}

MarkerVisibility OpinionMarkers(int samples, int factors)
{
    const bool rows = samples >= 4;
    const bool columns = factors >= 2;
    // Four or five samples of one factor: the markers stand alone, with no label.
    const bool labelled = samples >= 6 || columns;
    // For 5 samples and 1 factor, rows show but the heading and marks do not. For 4 samples and 2
    // factors, all four show. For 3 samples and 1 factor, none show.
    return {rows, columns, labelled, rows && labelled};
}

} // namespace ComparisonInput
