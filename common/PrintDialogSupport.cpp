#include "common/PrintDialogSupport.h"

#include "platform/Controls.h"
#include "platform/Form.h"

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

void showPdfGuide()
{
    platform::createShowFree<TFormGpdf1>();
}
