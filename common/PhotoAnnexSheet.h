// The photo annex's sheet apart from its window: six captions and six JPEG pictures, how they
// are stored (".FTG") and how they are printed.
#pragma once
#include "common/Printing.h"
#include "common/StoredWork.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>

// The six pictures and captions of a photo annex, as stored and printed.
struct PhotoAnnexSheet {
    std::array<QString, 6> captions;
    std::array<QByteArray, 6> jpeg; // the picture of each frame as JPEG data; empty when none
};

// The lines of a caption's note.
inline constexpr int PhotoCaptionLines = 2;

// The annex's stored work: the six captions (Re1 to Re6), then the six pictures as base64 JPEG.
const StoredWork::FileKind& photoAnnexFileKind();
StoredWork::Record photoAnnexRecord(const PhotoAnnexSheet& sheet);
// The sheet a record holds; throws StoredWork::invalidFile() when a picture is not a JPEG.
PhotoAnnexSheet photoAnnexSheet(const StoredWork::Record& record);
// A frame's picture as the file keeps it: base64 text of its JPEG data, empty without a picture;
// and back, the JPEG data of a kept picture (empty when the text holds no JPEG picture).
QString storedPicture(const QByteArray& jpeg);
QByteArray pictureOf(const QString& stored);
// The annex printed: one A4 sheet with the six frames in two columns.
printing::Report photoAnnexReport(const PhotoAnnexSheet& sheet);

// A JPEG file read for a frame: its data, made smaller when the picture is larger than a frame
// ever needs. Throws Calc::UserError when the file is not a JPEG picture.
QByteArray loadJpegFile(const QString& fileName);
// The picture of JPEG data, upright; a null image when the data is not a JPEG picture.
QImage decodeJpeg(const QByteArray& jpeg);
