#include "common/UPut.h"

#include "platform/Controls.h"
#include "platform/Guard.h"

#include <QFrame>
#include <QPushButton>

using namespace platform;

TFormPut* FormPut = nullptr;

namespace {

struct Line {
    int top;
    const char* text;
};

const Line Requirements[] = {
    {56, "- Microcomputador Pentium III ou Superior;"},
    {89, "- Driver para CD ROM e/ou Porta USB;"},
    {122, "- Windows XP, Vista, 7, 8 ou 10;"},
    {156, "- 512 MB de Memória RAM (Mínimo);"},
    {189, "- 50 MB de Memória Livre no HD (Mínimo);"},
    {222, "- Resolução de Vídeo Mínima = 1024 x 768 pixels;"},
    {256, "- Outlook Express ou Similar."},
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
    const int width = Panel1->width();
    // Heading and lines centred on the panel.
    Label1 = label(Panel1, QStringLiteral("Label1"), {0, 8},
                   QStringLiteral("Parâmetros mínimos para a utilização do programa Quintor 6.0:"),
                   Font::arial(16).underline(), Colors::yellow);
    Label1->move((width - Label1->width()) / 2, 8);
    int number = 2;
    for (const Line& line : Requirements) {
        Label* l = label(Panel1, QStringLiteral("Label%1").arg(number++), {0, line.top}, QString::fromUtf8(line.text),
                         Font::arial(13), Colors::yellow);
        l->move((width - l->width()) / 2, line.top);
        lines.push_back(l);
    }
    BBtnOk = button(Panel1, QStringLiteral("BBtnOk"), {206, 312, 107, 25}, QStringLiteral("Fechar"),
                    Font::arial(13).bold());
    onClick(BBtnOk, this, &TFormPut::BBtnOkClick);
}

void TFormPut::BBtnOkClick()
{
    close();
}
