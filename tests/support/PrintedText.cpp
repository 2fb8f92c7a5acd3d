/*
 * Reads printed reports back as text by painting each page onto a recording sheet whose engine
 * draws nothing and keeps every text run with its text, size in points, box on the page and
 * boldness. readPrinted feeds either a report's pages or a print job's pages through readSheets,
 * which fills a PrintedDocument with per-page runs and a flat list of words. The checks work only
 * on that document: bodyRuns, pageFlowFaults, smallWords and numbersWithoutThousandsPoints. dump
 * also renders each page to hash its pixels.
 */
#include "tests/support/PrintedText.h"

#include "platform/PrintJob.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTextItem>

#include <algorithm>
#include <cmath>
#include <functional>

namespace testing_support {

namespace {

// A paint engine that draws nothing and keeps every run of text with its size in points.
class TextRecordingEngine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating operations itself, so each text item
    // reaches drawTextItem.
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QList<PrintedRun> runs;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // Only the transform is tracked; it is what places and scales each run on the page.
        if (state.state() & QPaintEngine::DirtyTransform)
            transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        const QFont font = item.font();
        // Page pixels are 1/96 inch: a point is 96/72 of them.
        const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
        // The square root of the determinant's absolute value is the transform's uniform scale:
        // scaling by 2 on both axes gives a determinant of 4 and a scale of 2, so a 12 pt font
        // under it is recorded as 24 pt.
        const double scale = std::sqrt(std::abs(transform_.determinant()));
        // The box runs from ascent above the baseline to descent below it and is mapped into page
        // coordinates.
        const QRectF box(baseline.x(), baseline.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        runs << PrintedRun{item.text(), pixels * scale * 72.0 / 96.0, transform_.mapRect(box), font.bold()};
    }
    Type type() const override { return QPaintEngine::User; }

private:
    QTransform transform_;
};

// A sheet the size of an A4 page in page pixels (96 per inch) that records the text painted on it.
class TextRecordingSheet : public QPaintDevice {
public:
    explicit TextRecordingSheet(QSizeF size) : size_(size) {}
    // The engine is mutable so the const paintEngine can hand it out, and it lives as long as the
    // sheet.
    QPaintEngine* paintEngine() const override { return &engine_; }
    TextRecordingEngine& engine() { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return qRound(size_.width());
        case PdmHeight: return qRound(size_.height());
        // Millimetres are derived from the pixel size through platform::PagePixelsPerMm.
        case PdmWidthMM: return qRound(size_.width() / platform::PagePixelsPerMm);
        case PdmHeightMM: return qRound(size_.height() / platform::PagePixelsPerMm);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSizeF size_;
    mutable TextRecordingEngine engine_;
};

QString pointsText(double points)
{
    // Decimal comma with one place: 8.46 gives "8,5 pt".
    return QString::number(points, 'f', 1).replace(u'.', u',') + QStringLiteral(" pt");
}

// A word as a quantity: optional sign and currency, digits, points and commas, then closing
// punctuation.
const QRegularExpression NumberWord(QStringLiteral(R"(^[(\["']*(?:R\$)?[-+]?(\d[\d.,]*?)[)\]"'%:;,.!?]*$)"));
// Grouped matches a whole part made only of thousand groups, such as "1.234.567"; LongRun finds
// four digits in a row anywhere.
const QRegularExpression Grouped(QStringLiteral(R"(^\d{1,3}(\.\d{3})+$)"));
const QRegularExpression LongRun(QStringLiteral(R"(\d{4})"));
const QString ContinuedMark = QStringLiteral(" (continuação)");
const QRegularExpression Year(QStringLiteral(R"(^(19|20)\d\d$)"));

bool wellFormed(const QString& number)
{
    // Split at the first comma. "1.234,56" is accepted as grouped. "1234,56" is rejected for its
    // four-digit run. "2.2.1" is accepted, having no run of four. "12,3.4" is rejected for a point
    // after the comma.
    const qsizetype comma = number.indexOf(u',');
    const QString whole = comma < 0 ? number : number.left(comma);
    const QString decimals = comma < 0 ? QString() : number.mid(comma + 1);
    if (decimals.contains(u',') || decimals.contains(u'.'))
        return false;
    // A year stands without points ("dezembro de 2026").
    if (decimals.isEmpty() && Year.match(whole).hasMatch())
        return true;
    // Points that group thousands, or none in a number under a thousand; points between
    // shorter groups number sections and versions ("2.2.1)", "6.0").
    return Grouped.match(whole).hasMatch() || !LongRun.match(whole).hasMatch();
}

} // namespace

QStringList PrintedDocument::runs(int page) const
{
    QStringList texts;
    // value(page - 1) yields an empty list for a page out of range, so pages are numbered from 1
    // and any other number gives no runs.
    for (const PrintedRun& run : pageRuns.value(page - 1))
        texts << run.text;
    return texts;
}

QString dump(const PrintedDocument& document, const printing::Report& report, const printing::Signature& signature)
{
    QString out;
    for (int page = 1; page <= document.pageCount; ++page) {
        // The page is rendered apart from the recorded runs, so the SHA-1 covers its pixels. Each
        // of its runs follows as position, size, points (two decimals), an optional bold and the
        // text.
        const QImage image = printing::renderPage(report, page - 1, signature);
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        out += QStringLiteral("page %1 %2\n").arg(page).arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
        for (const PrintedRun& run : document.pageRuns.value(page - 1))
            out += QStringLiteral("  %1,%2 %3x%4 %5pt%6 %7\n")
                       .arg(run.box.x(), 0, 'f', 2)
                       .arg(run.box.y(), 0, 'f', 2)
                       .arg(run.box.width(), 0, 'f', 2)
                       .arg(run.box.height(), 0, 'f', 2)
                       .arg(run.points, 0, 'f', 2)
                       .arg(run.bold ? QStringLiteral(" bold") : QString())
                       .arg(run.text);
    }
    return out;
}

QString PrintedDocument::text() const
{
    QStringList pages;
    // Pages are joined by a blank line.
    for (int page = 1; page <= pageCount; ++page)
        pages << pageText(page);
    return pages.join(QStringLiteral("\n\n"));
}

QList<PrintedRun> PrintedDocument::find(int page, const QString& text) const
{
    QList<PrintedRun> found;
    // Only runs whose whole text equals text exactly are returned.
    for (const PrintedRun& run : pageRuns.value(page - 1))
        if (run.text == text)
            found << run;
    return found;
}

namespace {

// Reads pageCount sheets of size, sheet i painted by paint(painter, sheet, i).
PrintedDocument readSheets(int pageCount, const QSizeF& size,
                           const std::function<void(QPainter&, const QRectF&, int)>& paint)
{
    PrintedDocument document;
    document.pageCount = pageCount;
    for (int i = 0; i < pageCount; ++i) {
        // A fresh sheet for each page; the painter lives in an inner scope so its destructor ends
        // painting before the runs are read.
        TextRecordingSheet sheet(size);
        {
            QPainter painter(&sheet);
            paint(painter, QRectF(QPointF(0, 0), size), i);
        }
        const TextRecordingEngine& engine = sheet.engine();
        document.pageRuns << engine.runs;
        for (const PrintedRun& run : engine.runs)
            for (const QString& word : run.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                document.words << PrintedWord{i + 1, word, run.points};
    }
    return document;
}

} // namespace

PrintedDocument readPrinted(const printing::Report& report, const printing::Signature& signature)
{
    PrintedDocument document = readSheets(report.pageCount(), platform::a4PageSize(report.orientation),
                                          [&](QPainter& painter, const QRectF& page, int i) {
                                              report.pages[i](painter, page,
                                                              printing::PageContext{i + 1, report.pageCount(), signature});
                                          });
    document.body = printing::pageFrameBody(report.orientation);
    // The signature's lines, with the date as "Data: <date>" and empty lines skipped; bodyRuns
    // drops runs equal to these from the last page's signature area.
    for (const QString& line : {signature.name, signature.professionalId,
                                signature.date.isEmpty() ? QString() : QStringLiteral("Data: %1").arg(signature.date)})
        if (!line.isEmpty())
            document.signatureLines << line;
    return document;
}

PrintedDocument readPrinted(const platform::PrintJob& job)
{
    // A print job gives no signature lines, so bodyRuns keeps every non-blank run inside the body.
    PrintedDocument document =
        readSheets(static_cast<int>(job.pages.size()), platform::a4PageSize(job.orientation),
                   [&](QPainter& painter, const QRectF& page, int i) { job.paintPage(painter, page, job.pages[i]); });
    document.body = printing::pageFrameBody(job.orientation);
    return document;
}

QList<PrintedRun> PrintedDocument::bodyRuns(int page) const
{
    // A pixel of leeway for the rounding of the boxes.
    const QRectF inside = body.adjusted(-1, -1, 1, 1);
    const QRectF signature = printing::signatureArea(body);
    QList<PrintedRun> found;
    for (const PrintedRun& run : pageRuns.value(page - 1)) {
        if (run.text.trimmed().isEmpty() || !inside.contains(run.box))
            continue;
        // Signature runs are dropped only on the last page, only when their text equals a
        // signature line and their box meets the signature area.
        if (page == pageCount && signatureLines.contains(run.text) && signature.intersects(run.box))
            continue;
        found << run;
    }
    // Runs of one line stand within a few pixels of each other's top.
    std::stable_sort(found.begin(), found.end(), [](const PrintedRun& a, const PrintedRun& b) {
        // Runs whose tops differ by more than 3 px are ordered top to bottom; closer ones count as
        // one line and go left to right (tops 100 and 102 share a line). The stable sort keeps
        // paint order for equal keys.
        if (std::abs(a.box.top() - b.box.top()) > 3)
            return a.box.top() < b.box.top();
        return a.box.left() < b.box.left();
    });
    return found;
}

bool isHeading(const PrintedRun& run)
{
    // A heading is a bold run ending in a colon once " (continuação)" is removed: bold "Dados:
    // (continuação)" counts.
    QString text = run.text.trimmed();
    if (text.endsWith(ContinuedMark))
        text.chop(ContinuedMark.size());
    return run.bold && text.endsWith(u':');
}

QStringList pageFlowFaults(const PrintedDocument& document)
{
    QStringList faults;
    // Sizes within 0.05 pt count as the same heading level.
    const auto sameSize = [](const PrintedRun& a, const PrintedRun& b) { return std::abs(a.points - b.points) < 0.05; };
    for (int page = 1; page <= document.pageCount; ++page) {
        const QList<PrintedRun> runs = document.bodyRuns(page);
        // A page whose body ends on a heading leaves that heading without what it introduces.
        if (!runs.isEmpty() && isHeading(runs.last()))
            faults << QStringLiteral("p.%1 termina com o título \"%2\"").arg(page).arg(runs.last().text);
        for (qsizetype k = 0; k < runs.size(); ++k) {
            const PrintedRun& continued = runs[k];
            // Only continued headings are checked further.
            if (!isHeading(continued) || !continued.text.endsWith(ContinuedMark))
                continue;
            const QString fault = QStringLiteral("p.%1 \"%2\" sem o que continuar").arg(page).arg(continued.text);
            // first holds when no earlier heading of the same size stands on this page, so the
            // continued heading opens its level here.
            bool first = true;
            for (qsizetype e = 0; e < k; ++e)
                if (isHeading(runs[e]) && sameSize(runs[e], continued))
                    first = false;
            // Where the section stands on the sheet before: its heading, plain or continued.
            const QString heading = continued.text.chopped(ContinuedMark.size());
            // On page 1, bodyRuns(0) is empty, start stays -1 and last is false, so a continued
            // heading there is always a fault.
            const QList<PrintedRun> before = document.bodyRuns(page - 1);
            qsizetype start = -1;
            // The last occurrence on the page before of the heading, plain or continued.
            for (qsizetype e = 0; e < before.size(); ++e)
                if (before[e].text == heading || before[e].text == continued.text)
                    start = e;
            bool last = start >= 0;
            bool content = false;
            // last fails when a same-size heading follows it on that page; content needs at least
            // one non-heading after it. A fault is reported unless first, last and content all
            // hold.
            for (qsizetype e = start + 1; start >= 0 && e < before.size(); ++e) {
                if (isHeading(before[e]) && sameSize(before[e], continued))
                    last = false;
                else if (!isHeading(before[e]))
                    content = true;
            }
            if (!first || !last || !content)
                faults << fault;
        }
    }
    return faults;
}

QStringList smallWords(const PrintedDocument& document, double points)
{
    QStringList found;
    for (const PrintedWord& w : document.words)
        // A hundredth of a point of leeway for the arithmetic of the scales.
        if (w.points < points - 0.01)
            found << QStringLiteral("p.%1 \"%2\" %3").arg(w.page).arg(w.text, pointsText(w.points));
    return found;
}

QStringList numbersWithoutThousandsPoints(const QString& run)
{
    QStringList found;
    const QStringList words = run.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        // The standard's number and its year: "NBR 14653 / 2011".
        if (i > 0 && (words[i - 1] == QLatin1String("NBR") || words[i - 1] == QLatin1String("/")))
            continue;
        // Capture 1 is the core of digits, points and commas; trailing punctuation falls outside
        // it. "(R$1234,50)." captures "1234,50", which fails wellFormed and is reported whole.
        const QRegularExpressionMatch m = NumberWord.match(words[i]);
        if (m.hasMatch() && !wellFormed(m.captured(1)))
            found << words[i];
    }
    return found;
}

QStringList numbersWithoutThousandsPoints(const PrintedDocument& document)
{
    QStringList found;
    // Each offending word is reported with its page, checked run by run.
    for (int page = 1; page <= document.pageCount; ++page)
        for (const QString& run : document.runs(page))
            for (const QString& number : numbersWithoutThousandsPoints(run))
                found << QStringLiteral("p.%1 \"%2\"").arg(page).arg(number);
    return found;
}

} // namespace testing_support
