/*
 * Builds the bibliography window: a black panel with a yellow, bold, underlined title and one
 * yellow label per reference, in the order bibliographyReferences gives them.
 */
#include "common/UBibilog.h"

#include "platform/Controls.h"

#include <QFrame>

using namespace platform;

TFormBibilog* FormBibilog = nullptr;

// The list is built anew on each call; the window reads it once, while its labels are made.
QStringList bibliographyReferences()
{
    // Author (where known for sure) - title - publisher - year.
    return {
        QStringLiteral("Roteiro Prático de Avaliações e Perícias Judiciais - Del Rey - 1996"),
        QStringLiteral("Sérgio Antonio Abunahman - Curso Básico de Engenharia Legal e de Avaliações - PINI - 2008"),
        QStringLiteral("José Fiker - Manual de Avaliações e Perícias em Imóveis Urbanos - PINI - 2008"),
        QStringLiteral("Alberto Lélio Moreira - Princípios de Engenharia de Avaliações - PINI - 2001"),
        QStringLiteral("Avaliação de Terrenos Urbanos por Fórmulas Matemáticas - PINI - 2008"),
        QStringLiteral("Manual de Avaliação Imobiliária - PINI - 2000"),
        QStringLiteral("William J. Stevenson - Estatística Aplicada à Administração - Harbra - 1986"),
        QStringLiteral("Mario F. Triola - Introdução à Estatística - LTC - 2003"),
        QStringLiteral("Jairo Simon da Fonseca e Gilberto de Andrade Martins - Curso de Estatística - Atlas - 1993"),
        QStringLiteral("Estatística Aplicada à Engenharia - LTC - 2004"),
        QStringLiteral("Matemática Comercial e Financeira - McGraw-Hill do Brasil - 1983"),
        QStringLiteral("NBR 14653 Partes 1 e 2 da ABNT -  2ª Edição - 2011"),
        QStringLiteral("NBR 14653 Parte 3 da ABNT -  2ª Edição - 2019"),
    };
}

TFormBibilog::TFormBibilog() : Form(QStringLiteral("FormBibilog"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenu);
    setColor(Colors::black);
    setOuterSize(981, 587);
    centreOnScreen();

    Panel1 = panel(client(), QStringLiteral("Panel1"), {18, 21, 927, 508}, Colors::black);
    Label1 = label(Panel1, QStringLiteral("Label1"), {408, 16}, QStringLiteral("Bibliografia"),
                   Font::arial(19).bold().underline(), Colors::yellow);
    // References start below the title, 32 pixels apart: thirteen entries put the last at 72 + 12
    // × 32 = 456, inside the panel's height of 508.
    int top = 72;
    // Numbering starts at 2 because Label1 is the title, so thirteen references become Label2 to
    // Label14.
    int number = 2;
    for (const QString& reference : bibliographyReferences()) {
        // Each label is kept in references, in the order the references are shown.
        references.push_back(label(Panel1, QStringLiteral("Label%1").arg(number++), {40, top}, reference,
                                   Font::arial(12), Colors::yellow));
        top += 32;
    }
}
