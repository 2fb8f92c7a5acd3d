/*
 * Builds the version dialog: a black panel holding two yellow labels and a close button, all
 * placed in the constructor. The global FormVersao pointer is defined here for the rest of the
 * program to hold the instance.
 */
#include "common/UVersao.h"

#include "platform/Controls.h"
#include "platform/Guard.h"

#include <QFrame>
#include <QPushButton>

using namespace platform;

// Starts out null; nothing in this file assigns it.
TFormVersao* FormVersao = nullptr;

TFormVersao::TFormVersao() : Form(QStringLiteral("FormVersao"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    // Only the system menu is offered, where the rule dialog uses the standard set of border
    // icons.
    setBorderIcons(BorderIcons::SystemMenu);
    setColor(Colors::black);
    setOuterSize(570, 345);
    centreOnScreen();

    Panel1 = panel(client(), QStringLiteral("Panel1"), {18, 13, 527, 284}, Colors::black);
    Label1 = label(Panel1, QStringLiteral("Label1"), {197, 8}, QStringLiteral("QUINTOR - 6.0"),
                   Font::arial(19).underline(), Colors::yellow);
    Label2 = label(Panel1, QStringLiteral("Label2"), {189, 56}, QStringLiteral("Avaliação de Imóveis"),
                   Font::arial(16), Colors::yellow);
    BBtnOk = button(Panel1, QStringLiteral("BBtnOk"), {217, 208, 94, 25}, QStringLiteral("Fechar"),
                    Font::arial(13).bold());
    onClick(BBtnOk, this, &TFormVersao::BBtnOkClick);
}

void TFormVersao::BBtnOkClick()
{
    close();
}
