/*
 * Builds the support menu by hand on a ModuleMenuFrame: a title panel, a grid of twenty tool
 * buttons with an exit below it, and a panel of nine sample-sheet buttons. Each button is named
 * after an entry of the Tools or Sheets table. Every button's click goes to ToolClick with that
 * name, which runs the matching opener from openers_, and a button starts disabled when its opener
 * is empty. FormClose records the focused widget and FormShow restores it, falling back to the
 * photo-annex button.
 */
#include "app/UnitPrincipalSP.h"

#include "common/UFoto.h"
#include "datasheets/UBApartamento.h"
#include "datasheets/UBCasaIsol.h"
#include "datasheets/UBLoja.h"
#include "datasheets/UBLote.h"
#include "datasheets/UBPersonalizado.h"
#include "datasheets/UDCasaGem.h"
#include "datasheets/UDSala.h"
#include "datasheets/UGalpao.h"
#include "datasheets/UGleba.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Guard.h"
#include "tools/UArea.h"
#include "tools/UBDI.h"
#include "tools/UCaixa.h"
#include "tools/UConcreto.h"
#include "tools/UConversao.h"
#include "tools/UDepreciacao.h"
#include "tools/UDesenho.h"
#include "tools/UEstatistica.h"
#include "tools/UFideal.h"
#include "tools/UFinanceiro.h"
#include "tools/UFundacao.h"
#include "tools/UHidraulica.h"
#include "tools/UHoras.h"
#include "tools/UMateriais.h"
#include "tools/UModeloPeticao1.h"
#include "tools/UPiscina.h"
#include "tools/UTraco.h"
#include "tools/UTrigonometria.h"
#include "tools/UVolume.h"

#include <QFrame>
#include <QPushButton>

using namespace platform;

// Starts null; nothing in this file assigns it.
TFormPrincipalSP* FormPrincipalSP = nullptr;

namespace {

// name serves as both the button's object name and its key in openers_; name is read as Latin-1,
// caption as UTF-8.
struct ToolButton {
    const char* name;
    const char* caption;
};

// The grid, row by row, in alphabetical order of caption.
const ToolButton Tools[5][4] = {
    {{"BtnAnexoFoto", "Anexo Fotográfico"}, {"BbtnArea", "Áreas"}, {"BtnBDI", "B.D.I"},
     {"BbtnFinanceiro", "Cálculos Financeiros"}},
    {{"BbtnHoras", "Cálculo de Horas"}, {"BbtnCArmado", "Concreto Armado"}, {"BbtnConversor", "Conversor de Unidades"},
     {"BBtnDepre", "Depreciação"}},
    {{"BBtnDesenho", "Desenho Técnico"}, {"BbtnEstatistica", "Estatística"}, {"BbtnCaixa", "Fluxo de Caixa"},
     {"BitBtn1", "Fração Ideal"}},
    {{"BBtnFund", "Fundações"}, {"BBtnHid", "Hidráulica"}, {"BBtnMateriais", "Materiais"},
     {"BbtnPeticoes", "Modelos de Petições"}},
    {{"BBtnPisc", "Reservatórios"}, {"BbtnTraco", "Traços de Concreto"}, {"BbtnTrigo", "Trigonometria"},
     {"BbtnVolume", "Volumes"}},
};
// Left edges of the grid columns; with ColumnWidth each column ends just before the next
// (6+165=171 against 173, 173+165=338 against 341, 341+170=511 against 514), and the last ends at
// 514+155=669, inside the 676-wide tool panel.
const int ColumnLeft[4] = {6, 173, 341, 514};

// The sample data sheets, in alphabetical order of caption, in two lines above the tool panel.
const ToolButton Sheets[9] = {
    {"BtnApartamento", "Apartamento"},   {"BtnCasaGeminada", "Casa Geminada"}, {"BtnCasaIsolada", "Casa Isolada"},
    {"BtnGalpao", "Galpão"},             {"BtnGleba", "Gleba Urbanizável"},   {"BtnLoja", "Loja Comercial"},
    {"BtnLote", "Lote"},                 {"Personalizado1", "Personalizado"}, {"BtnSala", "Sala Comercial"},
};
const int ColumnWidth[4] = {165, 165, 170, 155};
// Tops of the 25-pixel-high rows; the fifth row ends at 110+25=135, just above the exit at y 137.
const int RowTop[5] = {4, 30, 57, 83, 110};

// What the tool buttons open (create, show modally, free). An empty entry (a form not in the
// program) disables its button.
FormOpeners openers()
{
    // Twenty-nine entries: the twenty grid names of Tools and the nine of Sheets, which the
    // constructor asserts appear exactly once each. There are three kinds of opener:
    // createShowFree with a global form pointer, createShowFree<T>() with the type alone, and the
    // OpenForm functions.
    return {
        {QStringLiteral("BtnAnexoFoto"), [] { createShowFree<TFormFoto>(); }},
        {QStringLiteral("BbtnArea"), [] { createShowFree(FormArea); }},
        {QStringLiteral("BtnBDI"), [] { OpenFormBDI(); }},
        {QStringLiteral("BbtnFinanceiro"), [] { OpenFormFinanceiro(); }},
        {QStringLiteral("BbtnHoras"), [] { createShowFree(FormHoras); }},
        {QStringLiteral("BbtnCArmado"), [] { OpenFormConcreto(); }},
        {QStringLiteral("BbtnConversor"), [] { createShowFree(FormConversao); }},
        {QStringLiteral("BBtnDepre"), [] { OpenFormDepreciacao(); }},
        {QStringLiteral("BBtnDesenho"), [] { createShowFree(FormDesenho); }},
        {QStringLiteral("BbtnEstatistica"), [] { createShowFree(FormEstatistica); }},
        {QStringLiteral("BbtnCaixa"), [] { createShowFree(FormCaixa); }},
        {QStringLiteral("BitBtn1"), [] { OpenFormFideal(); }},
        {QStringLiteral("BBtnFund"), [] { OpenFormFundacao(); }},
        {QStringLiteral("BBtnHid"), [] { createShowFree<TFormHidraulica>(FormHidraulica); }},
        {QStringLiteral("BBtnMateriais"), [] { OpenFormMateriais(); }},
        {QStringLiteral("BbtnPeticoes"), [] { createShowFree(FormPeticao1); }},
        {QStringLiteral("BBtnPisc"), [] { createShowFree(FormPiscina); }},
        {QStringLiteral("BbtnTraco"), [] { OpenFormTraco(); }},
        {QStringLiteral("BbtnTrigo"), [] { createShowFree(FormTrigonometria); }},
        {QStringLiteral("BbtnVolume"), [] { createShowFree(FormVolume); }},
        {QStringLiteral("BtnApartamento"), [] { createShowFree<TFormBApartamento>(); }},
        {QStringLiteral("BtnCasaGeminada"), [] { createShowFree<TFormBDCasaGeminada>(); }},
        {QStringLiteral("BtnCasaIsolada"), [] { createShowFree<TFormBCasaIsol>(); }},
        {QStringLiteral("BtnGalpao"), [] { createShowFree<TFormBGalpao>(); }},
        {QStringLiteral("BtnGleba"), [] { createShowFree<TFormBGleba>(); }},
        {QStringLiteral("BtnLoja"), [] { createShowFree<TFormBLoja>(); }},
        {QStringLiteral("BtnLote"), [] { createShowFree<TFormBLote>(); }},
        {QStringLiteral("Personalizado1"), [] { createShowFree<TFormBPersonalizado>(); }},
        {QStringLiteral("BtnSala"), [] { createShowFree<TFormBDSala>(); }},
    };
}

} // namespace

// openers_ is filled in the initializer list, before the body reads it to enable each button.
TFormPrincipalSP::TFormPrincipalSP() : ModuleMenuFrame(QStringLiteral("FormPrincipalSP")), openers_(openers())
{
    Panel1 = panel(client(), QStringLiteral("Panel1"), {18, 5, 766, 556}, Colors::navy);
    Label2 = label(Panel1, QStringLiteral("Label2"), {228, 8}, QStringLiteral("Módulo Suporte"),
                   Font::timesNewRoman(48), Colors::silver);
    Label3 = label(Panel1, QStringLiteral("Label3"), {157, 121}, QStringLiteral("Quintor 6.0"),
                   Font::timesNewRoman(96), Colors::silver);
    Label4 = label(Panel1, QStringLiteral("Label4"), {301, 233}, QStringLiteral("Avaliação de Imóveis"),
                   Font::timesNewRoman(37), Colors::silver);
    // Placed below PanelFichas, which spans y 282 to 282+62=344.
    Panel3 = panel(Panel1, QStringLiteral("Panel3"), {45, 351, 676, 169}, Colors::gray, Bevel::Single);

    // The tab order follows the grid row by row, then "Sair".
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            const ToolButton& t = Tools[row][column];
            const QString name = QString::fromLatin1(t.name);
            // Q_ASSERT is compiled out when QT_NO_DEBUG is defined, so release builds skip this
            // check.
            Q_ASSERT(openers_.count(name) == 1);
            QPushButton* b = button(Panel3, name, {ColumnLeft[column], RowTop[row], ColumnWidth[column], 25},
                                    QString::fromUtf8(t.caption), Font::msSansSerif(13).bold(), Colors::black);
            // name is captured by copy because the loop's local string ends with each iteration.
            onSignal(b, &QPushButton::clicked, this, [this, name] { ToolClick(name); });
            b->setEnabled(bool(openers_[name]));
            // Pushed in row-major order, so toolButtons.front() is the button for Tools[0][0].
            toolButtons.push_back(b);
        }
    }
    // Tools[0][0] is BtnAnexoFoto, the focus that FormShow falls back to.
    BtnAnexoFoto = toolButtons.front();
    BBtnSair = bitButton(Panel3, QStringLiteral("BBtnSair"), {7, 137, 661, 25}, QStringLiteral("Sair"),
                         Font::arial(19).bold(), Colors::red, Glyph::Close);
    onClick(BBtnSair, this, &TFormPrincipalSP::BBtnSairClick);

    // The sheet panel, after the tool grid in the tab order.
    PanelFichas = panel(Panel1, QStringLiteral("PanelFichas"), {45, 282, 676, 62}, Colors::gray, Bevel::Single);
    for (int i = 0; i < 9; ++i) {
        const QString name = QString::fromLatin1(Sheets[i].name);
        Q_ASSERT(openers_.count(name) == 1);
        // Sheet i sits at column i % 5 and line i / 5, giving five buttons on the first line and
        // four on the second; for i = 7 that is x 6+2*133=272, y 4+28=32. The 133-pixel step holds
        // a 130-wide button, so the fifth column ends at 6+4*133+130=668.
        QPushButton* b = button(PanelFichas, name, {6 + (i % 5) * 133, 4 + (i / 5) * 28, 130, 25},
                                QString::fromUtf8(Sheets[i].caption), Font::msSansSerif(13).bold(), Colors::black);
        onSignal(b, &QPushButton::clicked, this, [this, name] { ToolClick(name); });
        b->setEnabled(bool(openers_[name]));
        sheetButtons.push_back(b);
    }
}

// Looks the name up again and runs the opener only when it exists and is non-empty, so an unknown
// name or an empty entry does nothing.
void TFormPrincipalSP::ToolClick(const QString& button)
{
    const auto it = openers_.find(button);
    if (it != openers_.end() && it->second)
        it->second();
}

void TFormPrincipalSP::FormShow()
{
    // A QPointer becomes null once its widget is destroyed, which also sends the focus back to
    // BtnAnexoFoto.
    QWidget* focus = lastFocus_ ? lastFocus_.data() : BtnAnexoFoto;
    focus->setFocus(Qt::OtherFocusReason);
}

void TFormPrincipalSP::FormClose()
{
    // When nothing in the form has focus, the previous record is kept.
    if (QWidget* focus = focusWidget())
        lastFocus_ = focus;
}
