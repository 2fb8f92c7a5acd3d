#include "common/PrintDialogSupport.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Guard.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>

#include "common/UGPdf.h"

using namespace platform;

QSpinBox* copiesSpinEdit(QWidget* parent, QRect rect, bool withHint, bool oneCharacter)
{
    QSpinBox* spin = spinEdit(parent, QStringLiteral("SpinEdit1"), rect, 1, 5, 1, Font::arial(12).bold());
    setColors(spin, Colors::cream);
    if (withHint)
        setHint(spin, QStringLiteral("Selecione o número de cópias"));
    if (oneCharacter)
        if (auto* text = spin->findChild<QLineEdit*>())
            text->setMaxLength(1);
    return spin;
}

QString typedDate(const QLineEdit* edit)
{
    const QString shown = edit->displayText();
    bool anyDigit = false;
    for (QChar c : shown)
        anyDigit = anyDigit || c.isDigit();
    if (!anyDigit)
        return QString();
    if (edit->hasAcceptableInput())
        return edit->text();
    QString typed = shown;
    typed.replace(u'_', u' ');
    return typed.trimmed();
}

void printWithProgress(QProgressBar* bar, const printing::Report& report, const printing::PrintChoice& choice)
{
    bar->setValue(0);
    struct BackToZero {
        QProgressBar* bar;
        ~BackToZero() { bar->setValue(0); }
    } backToZero{bar};
    printing::printReport(report, choice, [bar](int done, int total) {
        bar->setMaximum(total);
        bar->setValue(done);
        // Printing runs inside the handler: paint the bar now, without running other events.
        bar->repaint();
    });
}

PrintDialogFrame::PrintDialogFrame(const QString& formName, printing::Report report)
    : Form(formName), report_(std::move(report))
{
    setColor(platform::Colors::skyBlue);
    MGpdf = platform::menuItem(mainMenu(), QStringLiteral("MGpdf"), QStringLiteral("Como Gravar PDF"));
    platform::onTriggered(MGpdf, this, &PrintDialogFrame::MGpdfClick);
}

void PrintDialogFrame::buildHeading(int width, const QColor& labelColor, int labelLeft)
{
    using namespace platform;
    Panel1 = panel(client(), QStringLiteral("Panel1"), {17, 2, width, 39}, Colors::navy, Bevel::Single);
    Label1 = label(Panel1, QStringLiteral("Label1"), {0, 7}, QStringLiteral("Imprimir"), Font::arial(19).bold(),
                   labelColor);
    Label1->place({labelLeft >= 0 ? labelLeft : (width - Label1->textSize().width()) / 2, 7});
}

void PrintDialogFrame::MGpdfClick()
{
    showPdfGuide();
}

void showPdfGuide()
{
    platform::createShowFree<TFormGpdf1>();
}
