/*
 * Converts a photo annex between its sheet, its stored record and its printed page. A picture
 * lives as JPEG bytes in the sheet and as base64 text in the record; it is a decoded upright image
 * only while printing. pictureOf and decodeJpeg check each conversion back, so text that is not
 * JPEG counts as no picture or makes an invalid file. loadJpegFile brings new pictures in and
 * shrinks large ones before they reach the sheet.
 */
#include "common/PhotoAnnexSheet.h"

#include "platform/Controls.h"
#include "platform/Errors.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

using namespace platform;

namespace {

// A picture is kept at most this size on its longer side: a frame prints at about 9 cm, where
// 1600 pixels are more than the printers resolve.
constexpr int MaxPictureSide = 1600;
// A larger file is no photograph the annex can take.
constexpr qint64 MaxPictureFile = 64LL * 1024 * 1024;

QString twoDigits(int n)
{
    // Pads with zeros to two digits, so frame 3 is labelled "Foto 03".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Picture of the frame drawn proportionally, centred in rect.
void drawFitted(QPainter& painter, const QRectF& rect, const QImage& picture)
{
    if (picture.isNull() || rect.isEmpty())
        return;
    QSizeF size = picture.size();
    // Scaled to fit while keeping proportions: a 1600 by 1200 picture in a 300 by 300 rectangle
    // becomes 300 by 225, then is centred with 37.5 pixels above and below.
    size.scale(rect.size(), Qt::KeepAspectRatio);
    const QRectF target(rect.center().x() - size.width() / 2, rect.center().y() - size.height() / 2, size.width(),
                        size.height());
    painter.drawImage(target, picture);
}

} // namespace

QString storedPicture(const QByteArray& jpeg)
{
    return QString::fromLatin1(jpeg.toBase64());
}

QByteArray pictureOf(const QString& stored)
{
    // Any character outside base64 aborts decoding, and the text then counts as no picture.
    const auto decoded = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decodeJpeg(*decoded).isNull())
        return QByteArray();
    return *decoded;
}

const StoredWork::FileKind& photoAnnexFileKind()
{
    using StoredWork::Field;
    // Six captions of two lines (Re1 to Re6), then six pictures. A caption breaks its lines with
    // a line feed: a carriage return would come back as another character.
    static const StoredWork::FileKind kind = [] {
        std::vector<Field> fields(6, Field::text(0, PhotoCaptionLines, QStringLiteral("\r")));
        // Each picture field passes its check only when its text decodes to JPEG data.
        fields.insert(fields.end(), 6, Field::custom([](const QString& coded) { return !pictureOf(coded).isEmpty(); }));
        return StoredWork::FileKind{QStringLiteral("FTG"), QStringLiteral("Anexo Fotográfico"), fields, {}, {}};
    }();
    return kind;
}

StoredWork::Record photoAnnexRecord(const PhotoAnnexSheet& sheet)
{
    StoredWork::Record record;
    for (const QString& caption : sheet.captions)
        record.fields << caption;
    for (const QByteArray& jpeg : sheet.jpeg)
        record.fields << storedPicture(jpeg);
    return record;
}

PhotoAnnexSheet photoAnnexSheet(const StoredWork::Record& record)
{
    // There must be exactly six captions and six pictures, in the order photoAnnexRecord writes
    // them.
    if (record.fields.size() != 12)
        throw StoredWork::invalidFile();
    PhotoAnnexSheet sheet;
    for (int i = 0; i < 6; ++i) {
        sheet.captions[i] = record.fields[i];
        const QString& coded = record.fields[6 + i];
        // An empty picture field leaves the frame empty; any other text must decode to JPEG or the
        // whole file is refused.
        if (coded.isEmpty())
            continue;
        sheet.jpeg[i] = pictureOf(coded);
        if (sheet.jpeg[i].isEmpty())
            throw StoredWork::invalidFile();
    }
    return sheet;
}

printing::Report photoAnnexReport(const PhotoAnnexSheet& sheet)
{
    printing::Report report;
    report.title = QStringLiteral("Anexo Fotográfico");
    // Pictures are decoded once here, and the painter captures images and captions by value, so
    // the page can be painted later without the sheet.
    std::array<QImage, 6> pictures;
    for (int i = 0; i < 6; ++i)
        pictures[i] = decodeJpeg(sheet.jpeg[i]);
    const std::array<QString, 6> captions = sheet.captions;
    report.pages << [pictures, captions](QPainter& p, const QRectF& page, const printing::PageContext& context) {
        const QRectF body = printing::paintPageFrame(p, page, QStringLiteral("Anexo Fotográfico"), context);
        const double gap = printing::mm(6);
        const double cellWidth = (body.width() - gap) / 2;
        const double cellHeight = (body.height() - 2 * gap) / 3;
        const double captionHeight = printing::mm(11);
        const double labelHeight = printing::mm(5);
        for (int i = 0; i < 6; ++i) {
            // Two columns and three rows, filled across: i = 3 sits in column 1 (i % 2) of row 1
            // (i / 2).
            const QRectF cell(body.left() + (i % 2) * (cellWidth + gap), body.top() + (i / 2) * (cellHeight + gap),
                              cellWidth, cellHeight);
            p.setPen(Qt::black);
            p.setFont(Font::arial(11).bold());
            p.drawText(QRectF(cell.left(), cell.top(), cell.width(), labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Foto %1").arg(twoDigits(i + 1)));
            // The frame takes what the cell leaves between the 5 mm label on top and the 11 mm
            // caption below.
            const QRectF frame(cell.left(), cell.top() + labelHeight, cell.width(),
                               cell.height() - labelHeight - captionHeight);
            p.setPen(QPen(QColor(128, 128, 128), 1));
            p.drawRect(frame);
            // Inset by 2 so the picture leaves the grey border visible.
            drawFitted(p, frame.adjusted(2, 2, -2, -2), pictures[i]);
            p.setPen(Qt::black);
            p.setFont(Font::arial(12));
            p.drawText(QRectF(cell.left(), frame.bottom() + printing::mm(1), cell.width(), captionHeight),
                       Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, captions[i]);
        }
    };
    return report;
}

QImage decodeJpeg(const QByteArray& jpeg)
{
    if (jpeg.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The format is decided from the bytes themselves, so data in any other image format is
    // refused even when Qt could read it.
    if (reader.format() != "jpeg")
        return QImage();
    // Applies the image's orientation metadata, so a photograph taken sideways comes out upright.
    reader.setAutoTransform(true);
    return reader.read();
}

QByteArray loadJpegFile(const QString& fileName)
{
    const QString notJpeg = QStringLiteral("O arquivo escolhido não é uma foto JPEG válida:\r%1").arg(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Calc::UserError(QStringLiteral("Não foi possível abrir o arquivo:\r%1").arg(fileName));
    // Checked before readAll, so an oversized file is never read into memory.
    if (file.size() > MaxPictureFile)
        throw Calc::UserError(notJpeg);
    const QByteArray data = file.readAll();
    const QImage picture = decodeJpeg(data);
    if (picture.isNull())
        throw Calc::UserError(notJpeg);
    // Small pictures keep their original bytes; larger ones shrink, so a 4000 by 3000 photograph
    // becomes 1600 by 1200 and is re-encoded as JPEG at quality 90.
    if (std::max(picture.width(), picture.height()) <= MaxPictureSide)
        return data;
    // A camera's full-size photograph: kept at the size a frame can use.
    const QImage smaller = picture.scaled(MaxPictureSide, MaxPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    if (!writer.write(smaller))
        throw Calc::UserError(notJpeg);
    return out;
}
