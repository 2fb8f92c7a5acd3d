/*
 * Builds the concrete mix converter. Four parameter fields get defaults on each show, and the
 * mix's sand, gravel and water/cement factor are typed against a cement part fixed at one. The
 * calculate button passes these seven texts and the chosen direction to ConcreteMix::calculate. A
 * ResultGroup then shows the converted mix and the consumption per cubic metre and per 50 kg bag.
 * The radio buttons change only the group titles; the direction is read at calculation time. Ed1
 * and Ed5, the bag cement, stay outside the group and are written and cleared directly.
 */
#include "tools/UTraco.h"

#include "calc/ConcreteMix.h"
#include "common/ResultGroup.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/KeyFilters.h"
#include "tools/ToolControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace platform;
namespace TC = ToolControls;

TFormTraco* FormTraco = nullptr;

namespace {

// Positive, negative (in parentheses) and zero sections, each with one decimal and digit grouping.
constexpr const char* OneDecimal = "#,#0.0;(#,#0.0);#,#0.0";

// The water/cement factors offered in CBox1, "0,30" through "0,70" in hundredths: 41 items with a
// decimal comma, for example i = 45 gives "0,45".
QStringList factors()
{
    QStringList items;
    for (int i = 30; i <= 70; ++i)
        items << QStringLiteral("0,%1").arg(i);
    return items;
}

} // namespace

TFormTraco::TFormTraco() : SupportTool(toolFrame("FormTraco"))
{
    const int top = bodyTop();
    QFrame* body =
        panel(client(), QStringLiteral("Panel2"), {0, top, client()->width(), client()->height() - top}, Colors::face);
    const QFont bold = Font::arial(11).bold();

    QGroupBox* direction = groupBox(body, QStringLiteral("GroupBox1"), {10, 6, 200, 70},
                                    QStringLiteral("Selecione uma das Opções:"), bold);
    RBVP = radio(direction, QStringLiteral("RBVP"), {12, 20, 180, 20}, QStringLiteral("De Volume para Peso"));
    RBPV = radio(direction, QStringLiteral("RBPV"), {12, 44, 180, 20}, QStringLiteral("De Peso Para Volume"));
    RBVP->setChecked(true);

    QGroupBox* parameters =
        groupBox(body, QStringLiteral("GroupBox2"), {218, 6, 236, 130}, QStringLiteral("Parâmetros:"), bold);
    const char* const parameterLabels[] = {
        "Yapar. Cimento............(kg/L):", "Yapar. Areia Seca........(kg/L):",
        "Yapar. Brita..................(kg/L):", "Yabs. Concreto............(kg/L):"};
    // Pointers to the members, so one loop creates Edd1 to Edd4 with a 6-character limit.
    QLineEdit** parameterEdits[] = {&Edd1, &Edd2, &Edd3, &Edd4};
    for (int i = 0; i < 4; ++i) {
        label(parameters, QStringLiteral("LabelP%1").arg(i + 1), {10, 24 + 25 * i},
              QString::fromUtf8(parameterLabels[i]));
        *parameterEdits[i] = TC::input(parameters, QByteArray("Edd" + QByteArray::number(i + 1)).constData(),
                                       {166, 21 + 25 * i, 62, 21}, 6);
    }

    QFont underlined = bold;
    underlined.setUnderline(true);
    label(body, QStringLiteral("Label20"), {462, 10}, QStringLiteral("Observações importantes:"), underlined);
    const char* const notes[] = {"* Caso deseje, altere os valores apresentados no item \"Parâmetros\";",
                                 "* Os valores apresentados no item \"Parâmetros\", foram estimados",
                                 "considerando: ",
                                 "* Y da água = 1,0000 kg/L.",
                                 "* AREIA SECA;",
                                 "* 50% Brita # 1 + 50% Brita # 2."};
    for (int i = 0; i < 6; ++i)
        label(body, QStringLiteral("LabelObs%1").arg(i + 1), {462, 30 + 17 * i}, QString::fromUtf8(notes[i]),
              Font::arial(10));

    GroupBox3 =
        groupBox(body, QStringLiteral("GroupBox3"), {10, 146, 370, 74}, QStringLiteral("Traço em Volume:"), bold);
    label(GroupBox3, QStringLiteral("Label21"), {10, 20}, QStringLiteral("Cimento:"));
    // The cement part of the typed mix is fixed at "1" in a result field; only sand, gravel and
    // the factor are entered.
    EdVolCim1 = TC::result(GroupBox3, "EdVolCim1", {10, 38, 50, 21});
    EdVolCim1->setText(QStringLiteral("1"));
    label(GroupBox3, QStringLiteral("Label22"), {64, 40}, QStringLiteral(":"), bold);
    label(GroupBox3, QStringLiteral("Label23"), {74, 20}, QStringLiteral("Areia:"));
    EdVolAr1 = TC::input(GroupBox3, "EdVolAr1", {74, 38, 60, 21}, 5);
    label(GroupBox3, QStringLiteral("Label24"), {138, 40}, QStringLiteral(":"), bold);
    label(GroupBox3, QStringLiteral("Label25"), {148, 20}, QStringLiteral("Brita:"));
    EdVolBrita1 = TC::input(GroupBox3, "EdVolBrita1", {148, 38, 60, 21}, 5);
    label(GroupBox3, QStringLiteral("Label26"), {222, 20}, QStringLiteral("Fator Água/Cimento:"));
    // Editable, so a factor outside the list can be typed; the numeric key filter limits the keys
    // and the list starts with no choice.
    CBox1 = combo(GroupBox3, QStringLiteral("CBox1"), {222, 38, 80, 21}, factors(), ComboKind::Editable);
    CBox1->setCurrentIndex(-1);
    setColors(CBox1, Colors::cream, Colors::black);
    installNumericKeyFilter(CBox1);

    label(body, QStringLiteral("Label27"), {388, 180}, QStringLiteral("="), Font::arial(16).bold());
    GroupBox4 = groupBox(body, QStringLiteral("GroupBox4"), {410, 146, 370, 74},
                         QStringLiteral("Traço Correspondente em Peso:"), bold);
    const char* const mixLabels[] = {"Cimento:", "Areia:", "Brita:", "Fator Água/Cimento:"};
    QLineEdit** mixEdits[] = {&EdPesoCim1, &EdPesoAr1, &EdPesoBrita1, &EdAC1};
    const char* const mixNames[] = {"EdPesoCim1", "EdPesoAr1", "EdPesoBrita1", "EdAC1"};
    for (int i = 0; i < 4; ++i) {
        label(GroupBox4, QStringLiteral("LabelM%1").arg(i + 1), {10 + 74 * i, 20}, QString::fromUtf8(mixLabels[i]));
        *mixEdits[i] = TC::result(GroupBox4, mixNames[i], {10 + 74 * i, 38, 60, 21});
    }

    // The consumption blocks: per m3 and per bag, kg above and litres below.
    struct Block {
        const char* caption;
        int x;
        const char* labels[8];
        const char* names[8];
        QLineEdit** edits[8];
    };
    const Block blocks[] = {
        {"Consumo Médio para 1,00 m³ de Concreto:",
         10,
         {"Cimento (kg):", "Areia (kg):", "Brita (kg):", "Água (kg):", "Cimento (Litros):", "Areia (Litros):",
          "Brita (Litros):", "Água (Litros):"},
         {"EdPCim1", "EdPAreia1", "EdPBrita1", "EdPAC1", "Ed16", "Ed17", "Ed18", "Ed19"},
         {&EdPCim1, &EdPAreia1, &EdPBrita1, &EdPAC1, &Ed16, &Ed17, &Ed18, &Ed19}},
        {"Consumo Médio por Saco de Cimento ( 50 kg ):",
         410,
         {"Cimento (sc):", "Areia (kg):", "Brita (kg):", "Água (kg):", "Cimento (sc):", "Areia (Litros):",
          "Brita (Litros):", "Água (Litros):"},
         {"Ed1", "Ed2", "Ed3", "Ed4", "Ed5", "Ed6", "Ed7", "Ed8"},
         {&Ed1, &Ed2, &Ed3, &Ed4, &Ed5, &Ed6, &Ed7, &Ed8}},
    };
    for (const Block& b : blocks) {
        // The block at x = 10 becomes GroupBox5 and the other GroupBox6.
        QGroupBox* box = groupBox(body, QStringLiteral("GroupBox%1").arg(b.x == 10 ? 5 : 6), {b.x, 228, 370, 130},
                                  QString::fromUtf8(b.caption), bold);
        for (int i = 0; i < 8; ++i) {
            // Four per row, 90 pixels apart, two rows 54 apart: i = 5 lands at x = 100, y = 74,
            // with its input 16 pixels lower.
            const int x = 10 + 90 * (i % 4), y = 20 + 54 * (i / 4);
            label(box, QStringLiteral("%1L").arg(QLatin1String(b.names[i])), {x, y}, QString::fromUtf8(b.labels[i]),
                  Font::arial(10));
            *b.edits[i] = TC::result(box, b.names[i], {x, y + 16, 80, 21});
        }
    }

    // The navy strip of the commands, down to the bottom of the window.
    const int barHeight = body->height() - 370;
    QFrame* bar = panel(body, QStringLiteral("Panel3"), {0, 370, client()->width(), barHeight}, Colors::navy);
    // Centres the 30-pixel buttons vertically in whatever height is left below 370; a 70-pixel bar
    // gives a top of 20. Horizontally they sit 20 pixels either side of the window's centre.
    const int buttonTop = (barHeight - 30) / 2;
    BtnCalcularTraco1 = TC::command(bar, "BtnCalcularTraco1", {client()->width() / 2 - 170, buttonTop, 150, 30},
                                    TC::Command::Calcular, nullptr, bold);
    LimparTraco1 = TC::command(bar, "LimparTraco1", {client()->width() / 2 + 20, buttonTop, 150, 30},
                               TC::Command::Limpar, nullptr, bold);

    // The seven inputs and the result fields go to the group: the weight mix with two decimals,
    // the consumption with one.
    results_ = new ResultGroup(this);
    for (QLineEdit* e : {Edd1, Edd2, Edd3, Edd4, EdVolAr1, EdVolBrita1})
        results_->addInput(e);
    results_->addInput(CBox1);
    for (QLineEdit* e : {EdPesoCim1, EdPesoAr1, EdPesoBrita1, EdAC1})
        results_->addResult(e, QString::fromLatin1(ResultMask::TwoDecimals));
    for (QLineEdit* e : {EdPCim1, EdPAreia1, EdPBrita1, EdPAC1, Ed16, Ed17, Ed18, Ed19, Ed2, Ed3, Ed4, Ed6, Ed7, Ed8})
        results_->addResult(e, QString::fromLatin1(OneDecimal));
    // Ed1 and Ed5 are not in the group, so each input or factor change empties them here.
    for (QLineEdit* e : {Edd1, Edd2, Edd3, Edd4, EdVolAr1, EdVolBrita1})
        QObject::connect(e, &QLineEdit::textChanged, this, [this] { clearBagCement(); });
    QObject::connect(CBox1, &QComboBox::currentTextChanged, this, [this] { clearBagCement(); });

    onSignal(RBVP, &QRadioButton::clicked, this, [this] { RBVPClick(); });
    onSignal(RBPV, &QRadioButton::clicked, this, [this] { RBPVClick(); });
    onClick(BtnCalcularTraco1, this, &TFormTraco::BtnCalcularTraco1Click);
    onClick(LimparTraco1, this, &TFormTraco::LimparTraco1Click);
}

void TFormTraco::FormShow()
{
    // Runs on each show, overwriting any parameter the user changed before.
    Edd1->setText(QStringLiteral("1,4160"));
    Edd2->setText(QStringLiteral("1,5293"));
    Edd3->setText(QStringLiteral("1,3877"));
    Edd4->setText(QStringLiteral("2,3030"));
}

void TFormTraco::ToolActivate()
{
    Edd1->setFocus(Qt::OtherFocusReason);
}

void TFormTraco::RBVPClick()
{
    // Only the titles change; BtnCalcularTraco1Click reads RBPV itself.
    GroupBox3->setTitle(QStringLiteral("Traço em Volume"));
    GroupBox4->setTitle(QStringLiteral("Traço Correspondente em Peso"));
}

void TFormTraco::RBPVClick()
{
    GroupBox3->setTitle(QStringLiteral("Traço em Peso"));
    GroupBox4->setTitle(QStringLiteral("Traço Correspondente em Volume"));
}

void TFormTraco::BtnCalcularTraco1Click()
{
    // The order is the one ConcreteMix expects: the four parameters, sand, gravel, then the factor
    // text as typed or chosen.
    const std::array<QString, ConcreteMix::InputCount> texts = {
        Edd1->text(),     Edd2->text(),        Edd3->text(),        Edd4->text(),
        EdVolAr1->text(), EdVolBrita1->text(), CBox1->currentText()};
    results_->show(ConcreteMix::calculate(texts, RBPV->isChecked() ? ConcreteMix::Direction::WeightToVolume
                                                                   : ConcreteMix::Direction::VolumeToWeight));
    // Written after the results are shown; the bag block's cement is one bag in both rows.
    Ed1->setText(QStringLiteral("1,0"));
    Ed5->setText(QStringLiteral("1,0"));
}

void TFormTraco::clearBagCement()
{
    Ed1->clear();
    Ed5->clear();
}

void TFormTraco::LimparTraco1Click()
{
    // The parameters are kept; only the mix, the results and the bag cement are emptied.
    EdVolAr1->clear();
    EdVolBrita1->clear();
    CBox1->setCurrentIndex(-1);
    // The index reset alone does not empty an editable combo's typed text, so the edit text is
    // cleared too.
    CBox1->setEditText(QString());
    results_->clearResults();
    clearBagCement();
    EdVolAr1->setFocus(Qt::OtherFocusReason);
}

void OpenFormTraco()
{
    platform::createShowFree(FormTraco);
}
