/*
 * Builds the read-only "Parâmetros Mínimos" window: a heading and the five requirement lines of
 * the Requirements table, each centred on the black panel at its own top, and a "Fechar" button
 * that closes the window.
 */
#include "common/UPut.h"

#include "platform/Controls.h"
#include "platform/Guard.h"

#include <QFrame>
#include <QPushButton>

using namespace platform;

TFormPut* FormPut = nullptr;

namespace {

// The vertical position within the panel and the line's text in UTF-8.
struct Line {
    int top;
    const char* text;
};

// What the program needs to run, one line each, spread evenly down the panel.
const Line Requirements[] = {
    {56, "- Computador com Linux e ambiente gráfico (área de trabalho);"},
    {106, "- Bibliotecas Qt 6, versão 6.4 ou superior;"},
    {156, "- Fontes Arial e Times New Roman ou equivalentes (Liberation);"},
    {206, "- Resolução de Vídeo Mínima = 1024 x 768 pixels;"},
    {256, "- Impressora, ou gravação dos relatórios em arquivo PDF."},
};

} // namespace

TFormPut::TFormPut() : Form(QStringLiteral("FormPut"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Parâmetros Mínimos para Utilização"));
    setBorderIcons(BorderIcons::SystemMenu);
    setColor(Colors::black);
    setOuterSize(570, 415);
    centreOnScreen();

    Panel1 = panel(client(), QStringLiteral("Panel1"), {21, 15, 519, 350}, Colors::black);
    // Every label is measured against this width to centre it: with the panel 519 wide, a text 319
    // wide is placed at x 100.
    const int width = Panel1->width();
    // Heading and lines centred on the panel.
    Label1 = label(Panel1, QStringLiteral("Label1"), {0, 8},
                   QStringLiteral("Parâmetros mínimos para a utilização do programa Quintor 6.0:"),
                   Font::arial(16).underline(), Colors::yellow);
    Label1->place({(width - Label1->textSize().width()) / 2, 8});
    // Starts at 2 because Label1 is the heading, so the requirement lines are named Label2 to
    // Label6.
    int number = 2;
    for (const Line& line : Requirements) {
        // Created at x 0 only to measure the text, then moved to its centred position.
        Label* l = label(Panel1, QStringLiteral("Label%1").arg(number++), {0, line.top}, QString::fromUtf8(line.text),
                         Font::arial(13), Colors::yellow);
        l->place({(width - l->textSize().width()) / 2, line.top});
        lines.push_back(l);
    }
    // Sits at y 312, below the last requirement line at 256.
    BBtnOk = button(Panel1, QStringLiteral("BBtnOk"), {206, 312, 107, 25}, QStringLiteral("Fechar"),
                    Font::arial(13).bold());
    onClick(BBtnOk, this, &TFormPut::BBtnOkClick);
}

void TFormPut::BBtnOkClick()
{
    close();
}
