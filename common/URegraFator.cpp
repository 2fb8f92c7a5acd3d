/*
 * Builds a fixed dialog that shows a bundled text in a read-only, yellow-on-black memo with no
 * frame or scroll bars, plus one button that closes it. All layout and content are set in the
 * constructor, and the button is the only behaviour.
 */
#include "common/URegraFator.h"

#include "platform/Controls.h"
#include "platform/Guard.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace platform;

TFormRegraFator::TFormRegraFator() : Form(QStringLiteral("FormRegraFator"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::Standard);
    setColor(Colors::black);
    setOuterSize(639, 319);
    centreOnScreen();

    MGrad = memo(client(), QStringLiteral("MGrad"), {14, 9, 603, 224}, Font::arial(13));
    MGrad->setReadOnly(true);
    MGrad->setFrameShape(QFrame::NoFrame);
    // With both scroll bars off, the text is shown only within the memo's 603 x 224 area.
    MGrad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MGrad->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColors(MGrad, Colors::black, Colors::yellow);
    QFile text(QStringLiteral(":/texts/regra-fator.txt"));
    // If the resource cannot be opened, the memo stays empty and no error is raised; trimmed()
    // drops leading and trailing whitespace of the file.
    if (text.open(QIODevice::ReadOnly))
        MGrad->setPlainText(QString::fromUtf8(text.readAll()).trimmed());

    BtnFechar1 = button(client(), QStringLiteral("BtnFechar1"), {275, 248, 75, 25}, QStringLiteral("Fechar"),
                        Font::arial(13).bold());
    // Clicking the button runs BtnFechar1Click, which closes the form.
    onClick(BtnFechar1, this, &TFormRegraFator::BtnFechar1Click);
}

void TFormRegraFator::BtnFechar1Click()
{
    close();
}
