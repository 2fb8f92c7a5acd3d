/*
 * Builds the "Como Utilizar" guide windows from one static table that maps each HowTo value to a
 * HowToUseMember: caption, outer size, memo rectangle, font, text colour, scrolling, and a text
 * resource with text replacements. howToUseMember looks a guide up in that table, hasText checks
 * that its resource exists, and open builds the form and shows it modally. The constructor applies
 * the member to the form and fills a read-only memo with the resource text after its replacements.
 * FormShow, run once the memo is laid out, grows a wheel-scrolled guide's memo to its full text
 * height and returns to the top.
 */
#include "common/HowToUseForm.h"

#include "platform/Controls.h"
#include "platform/Errors.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

#include <array>
#include <stdexcept>

using namespace platform;

namespace {

// The caption of most rows; a row that passes its own caption overrides it.
const QString HowToCaption = QStringLiteral("Quintor 6.0 - Como Utilizar");

// Bits combined with | in the table, each turned into one member field by row(); NoScrollBar is
// the inverse of the member's scrollBar, and Blue picks blue over the default navy.
enum Flags : unsigned {
    None = 0,
    StandardIcons = 1,
    SansSerif = 2,
    NoScrollBar = 4,
    Wheel = 8,
    Blue = 16,
};

// A row of the table: the memo fills the client area with the model's margins unless given.
HowToUseMember row(HowTo guide, const char* name, QSize outer, unsigned flags = None,
                   const QString& caption = HowToCaption, QRect memo = QRect())
{
    // The default memo sits at (9, 13) and is 32 pixels narrower and 60 lower than the window: for
    // Usual, 768x496 gives a memo of 736x436.
    if (memo.isNull())
        memo = QRect(9, 13, outer.width() - 16 - 16, outer.height() - 38 - 22);
    // The form name is "Form" plus the name and the text is ":/texts/howto/<name>.txt"; the
    // replacements start empty, so a plain row shows its resource unchanged.
    return HowToUseMember{guide,
                          QStringLiteral("Form") + QString::fromLatin1(name),
                          caption,
                          outer,
                          memo,
                          (flags & StandardIcons) != 0,
                          (flags & SansSerif) != 0,
                          (flags & Blue) ? Colors::blue : Colors::navy,
                          (flags & NoScrollBar) == 0,
                          (flags & Wheel) != 0,
                          QStringLiteral(":/texts/howto/%1.txt").arg(QString::fromLatin1(name)),
                          {}};
}

// The window of a guide whose size its form's description leaves open, until its text is written.
constexpr QSize Usual{768, 496};

// The line of a sheet's guide that names the file type of its stored work.
QPair<QString, QString> fileTypeLine(const char* fileType)
{
    // The pair replaces the "{arquivo}" placeholder of a shared text; "FPT" gives "- Os arquivos
    // gravados terão a extensão *.FPT;".
    return qMakePair(QStringLiteral("{arquivo}"),
                     QStringLiteral("- Os arquivos gravados terão a extensão *.%1;").arg(QLatin1String(fileType)));
}

// The data sheets share one guide; each names its own file type, and two say it differently.
enum class SheetGuide { Family, OneBlankLineBeforeNew, WithoutSupportSection };

HowToUseMember sheetGuide(HowTo guide, const char* name, const char* fileType, SheetGuide variant = SheetGuide::Family,
                          const QString& caption = HowToCaption)
{
    // Every sheet guide has the Usual size and the default memo, and reads the shared UTFicha.txt
    // instead of a resource named after it.
    HowToUseMember m = row(guide, name, Usual, None, caption);
    m.textResource = QStringLiteral(":/texts/howto/UTFicha.txt");
    m.replacements << fileTypeLine(fileType);
    const QString newSheet = QStringLiteral("PARA CRIAR UMA NOVA FICHA:");
    // Turns the three line breaks before the heading into two, one blank line fewer;
    // QString::replace changes every occurrence.
    if (variant == SheetGuide::OneBlankLineBeforeNew)
        m.replacements << qMakePair(QStringLiteral("\n\n\n") + newSheet, QStringLiteral("\n\n") + newSheet);
    // Removes the support section with the blank lines after it; nothing changes unless the text
    // holds this exact run.
    if (variant == SheetGuide::WithoutSupportSection)
        m.replacements << qMakePair(QStringLiteral("PARA ACESSAR O MÓDULO SUPORTE:\n\n- Clique em \"Módulo Suporte\" no "
                                                   "menu, no alto da tela.\n\n\n"),
                                    QString());
    return m;
}

// The custom sheets share one guide of their own, each naming its file type.
HowToUseMember customGuide(HowTo guide, const char* name, QSize outer, const char* fileType)
{
    // Custom guides keep their own outer size but share UTPersonalizado.txt.
    HowToUseMember m = row(guide, name, outer);
    m.textResource = QStringLiteral(":/texts/howto/UTPersonalizado.txt");
    m.replacements << fileTypeLine(fileType);
    return m;
}

// A function-local static, built on the first call and reused after. Lookup is by the enum's
// numeric value, not by each row's guide field, so the rows must follow the order of HowTo.
const std::array<HowToUseMember, HowToCount>& table()
{
    using H = HowTo;
    static const std::array<HowToUseMember, HowToCount> rows{{
        sheetGuide(H::BApartamento, "UTBApartamento", "FPT"),
        sheetGuide(H::BApartamentoV, "UTBApartamentoV", "FPV"),
        row(H::Bdi, "UTBdi", Usual),
        row(H::Benf, "UTBenf", {836, 500}, Blue),
        row(H::BenfR, "UTBenfR", Usual),
        row(H::CParticulares, "UTCParticulares", Usual),
        row(H::Caixa, "UTCaixa", Usual),
        row(H::Comparativo, "UTComparativo", {768, 509}, None, HowToCaption, {9, 13, 736, 449}),
        row(H::ComparativoR, "UTComparativoR", {750, 509}, None, HowToCaption, {9, 13, 721, 449}),
        row(H::ComparativoRpt, "UTComparativoRpt", {775, 509}, None,
            QStringLiteral("Quintor 6.0 - PTAM - Como Utilizar"), {8, 13, 745, 449}),
        row(H::Comparativopt, "UTComparativopt", {759, 509}, None, QStringLiteral("Quintor - PTAM - Como Utilizar"),
            {9, 13, 728, 449}),
        row(H::Concreto, "UTConcreto", Usual, StandardIcons | SansSerif | NoScrollBar),
        row(H::Conversor, "UTConversor", Usual),
        row(H::Custo1, "UTCusto1", {834, 500}),
        row(H::Custo1R, "UTCusto1R", {839, 501}),
        row(H::Custo2, "UTCusto2", {843, 496}),
        row(H::Custol, "UTCustol", {829, 496}),
        row(H::Depreciacao, "UTDepreciacao", Usual),
        row(H::Desenho, "UTDesenho", Usual),
        row(H::Estatistica, "UTEstatistica", Usual),
        row(H::FComercio, "UTFComercio", Usual),
        row(H::Fideal, "UTFideal", Usual),
        row(H::Financeiro, "UTFinanceiro", Usual),
        row(H::Foto, "UTFoto", {766, 579}),
        row(H::Fundacao, "UTFundacao", Usual, StandardIcons | SansSerif | NoScrollBar),
        sheetGuide(H::Galpao, "UTGalpao", "FGP"),
        sheetGuide(H::GalpaoV, "UTGalpaoV", "FGY"),
        sheetGuide(H::Geminada, "UTGeminada", "FGM", SheetGuide::OneBlankLineBeforeNew),
        sheetGuide(H::GeminadaV, "UTGeminadaV", "FGW", SheetGuide::OneBlankLineBeforeNew),
        sheetGuide(H::Gleba, "UTGleba", "FGL"),
        sheetGuide(H::GlebaV, "UTGlebaV", "FGK"),
        row(H::Hidraulica, "UTHidraulica", Usual, StandardIcons | SansSerif | NoScrollBar | Wheel),
        row(H::Horas, "UTHoras", {707, 395}, SansSerif | NoScrollBar | Wheel, HowToCaption, {9, 13, 657, 457}),
        row(H::InvCompleto, "UTInvCompleto", Usual),
        row(H::InvSimplificado, "UTInvSimplificado", Usual),
        sheetGuide(H::Isolada, "UTIsolada", "FIS"),
        sheetGuide(H::IsoladaV, "UTIsoladaV", "FIV"),
        row(H::Locativo, "UTLocativo", Usual),
        sheetGuide(H::Loja, "UTLoja", "FLJ"),
        sheetGuide(H::LojaV, "UTLojaV", "FLC"),
        sheetGuide(H::Lote, "UTLote", "FLT", SheetGuide::Family, QStringLiteral("Quintor 5.1 - Como Utilizar")),
        sheetGuide(H::LoteV, "UTLoteV", "FLV", SheetGuide::Family, QStringLiteral("Quintor 5.1 - Como Utilizar")),
        row(H::Materiais, "UTMateriais", Usual),
        customGuide(H::Personalizado, "UTPersonalizado", {734, 496}, "FPS"),
        customGuide(H::PersonalizadoV, "UTPersonalizadoV", {739, 496}, "FVS"),
        row(H::Peticao, "UTPeticao", Usual, StandardIcons),
        row(H::PontoComercial, "UTPontoComercial", Usual),
        sheetGuide(H::Sala, "UTSala", "FSL", SheetGuide::WithoutSupportSection),
        sheetGuide(H::SalaV, "UTSalaV", "FSV", SheetGuide::WithoutSupportSection),
        row(H::Traco, "UTTraco", Usual),
        row(H::Trigo, "UTTrigo", Usual),
        row(H::Venal, "UTVenal", Usual),
        row(H::Volume, "UTVolume", Usual),
        row(H::Area, "UtArea", Usual, None, QStringLiteral("Quintor 6.0 - Avaliação de Imóveis")),
    }};
    return rows;
}

// An unopenable resource gives an empty text. Otherwise the UTF-8 text loses one trailing line
// break, then each replacement runs in table order on every occurrence.
QString textOf(const HowToUseMember& member)
{
    QFile file(member.textResource);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    for (const auto& [from, to] : member.replacements)
        text.replace(from, to);
    return text;
}

} // namespace

const HowToUseMember& howToUseMember(HowTo guide)
{
    // The enum value is the row's position in the table.
    return table()[static_cast<std::size_t>(guide)];
}

bool HowToUseForm::hasText(HowTo guide)
{
    // Only the resource's existence is checked, not its contents.
    return QFile::exists(howToUseMember(guide).textResource);
}

void HowToUseForm::open(HowTo guide)
{
    // The form lives on the stack and is destroyed when showModal returns, after the window
    // closes.
    HowToUseForm form(guide);
    form.showModal();
}

HowToUseForm::HowToUseForm(HowTo guide) : Form(howToUseMember(guide).formName), guide_(guide)
{
    const HowToUseMember& m = howToUseMember(guide);
    // Thrown before any property of the window is set.
    if (!hasText(guide))
        // Only a guide with its text is ever opened; any other is a fault of the program.
        throw std::logic_error("how-to guide without its text: " + m.formName.toStdString());
    setCaption(m.caption);
    // Without the StandardIcons flag the window keeps only its system menu.
    setBorderIcons(m.standardIcons ? BorderIcons::Standard : BorderIcons::SystemMenu);
    setColor(Colors::cream);
    setOuterSize(m.outerSize.width(), m.outerSize.height());
    centreOnScreen();

    // Both fonts are size 11; SansSerif chooses between them.
    const QFont font = m.sansSerifFont ? QFont(Font::msSansSerif(11)) : QFont(Font::arial(11));
    Memo1 = memo(client(), QStringLiteral("Memo1"), m.memo, font);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setColors(Memo1, Colors::cream, m.textColor);
    // The bar is always shown or always hidden, never shown only when the text overflows.
    Memo1->setVerticalScrollBarPolicy(m.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(textOf(m));
    // The memo also leaves the tab order, so FormShow gives it no focus.
    if (m.wheelScroll) {
        // The memo reaches below the window: the window scrolls, by its bar and the wheel.
        setTabStop(Memo1, false);
        setScrollable(8);
        setWheelScroll(true);
    }
}

void HowToUseForm::FormShow()
{
    if (howToUseMember(guide_).wheelScroll) {
        // The memo reaches below the window as far as its text goes: the window scrolls to its
        // last line. Its lines are known once it is laid out at its width, on screen.
        const QTextDocument* text = Memo1->document();
        // The summed block heights are the laid-out height of the whole text at the memo's current
        // width.
        qreal lines = 0;
        for (QTextBlock b = text->begin(); b.isValid(); b = b.next())
            lines += text->documentLayout()->blockBoundingRect(b).height();
        // Adds both document margins and both frame edges: blocks of 700.4 with margin 4 and frame
        // 1 give ceil(708.4) + 2 = 711. The memo only grows, never shrinks below its table height.
        const int height = qCeil(lines + 2 * text->documentMargin()) + 2 * Memo1->frameWidth();
        if (height > Memo1->height())
            Memo1->resize(Memo1->width(), height);
    }
    // Cursor and bar both go to the start so the guide opens at its first line.
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->verticalScrollBar()->setValue(0);
    // Only a memo still in the tab order takes the focus; wheel-scrolled guides lost it in the
    // constructor.
    if (Memo1->focusPolicy() & Qt::TabFocus)
        Memo1->setFocus(Qt::OtherFocusReason);
}
