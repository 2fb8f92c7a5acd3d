/*
 * Builds probe reports in which every page paints its own number and the last page also paints the
 * signature, optionally logging each page's PageContext. pdfPageCount counts a PDF's pages by
 * scanning its raw bytes for page objects.
 */
#include "tests/support/PrintTestSupport.h"

#include "platform/Controls.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>

namespace testing_support {

printing::Report probeReport(int pageCount, std::shared_ptr<PaintLog> log)
{
    printing::Report report;
    report.title = QStringLiteral("Relatório de Teste");
    for (int i = 0; i < pageCount; ++i)
        report.pages << [log](QPainter& p, const QRectF& page, const printing::PageContext& context) {
            if (log)
                log->pages << context;
            const QRectF body = printing::paintPageFrame(p, page, QStringLiteral("Página de teste"), context);
            p.setFont(platform::Font::arial(120).bold());
            p.drawText(body, Qt::AlignCenter, QString::number(context.number));
            if (context.isLast())
                printing::paintSignature(p, printing::signatureArea(body), context.signature);
        };
    return report;
}

int pdfPageCount(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-"))
        return 0;
    // The lookahead excludes "/Type /Pages", the node that groups pages. fromLatin1 maps every
    // byte to one character, so binary streams cannot stop the scan.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    int count = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next())
        ++count;
    return count;
}

} // namespace testing_support
