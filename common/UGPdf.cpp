/*
 * Shows the read-only guide on making PDF files, loaded from the program's resources into a
 * yellow-on-black memo, with a button that closes the window.
 */
#include "common/UGPdf.h"

#include "platform/Controls.h"
#include "platform/Guard.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace platform;

TFormGpdf1* FormGpdf1 = nullptr;

namespace {

QString guideText()
{
    QFile file(QStringLiteral(":/texts/ComoGravarPdf.txt"));
    // If the resource cannot be opened, the memo stays empty rather than failing.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace

TFormGpdf1::TFormGpdf1() : Form(QStringLiteral("FormGpdf1"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::Standard);
    setColor(Colors::black);
    setOuterSize(610, 635);
    centreOnScreen();

    MAcum = memo(client(), QStringLiteral("MAcum"), {14, 9, 571, 536}, Font::arial(12));
    setColors(MAcum, Colors::black, Colors::yellow);
    // Both scroll bars are turned off, so the 571 by 536 memo shows only the part of the text that
    // fits.
    MAcum->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MAcum->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MAcum->setReadOnly(true);
    MAcum->setPlainText(guideText());
    BtnFechar1 = button(client(), QStringLiteral("BtnFechar1"), {237, 554, 118, 33}, QStringLiteral("Fechar"),
                        Font::arial(16).bold());
    onClick(BtnFechar1, this, &TFormGpdf1::BtnFechar1Click);
}

void TFormGpdf1::BtnFechar1Click()
{
    close();
}
