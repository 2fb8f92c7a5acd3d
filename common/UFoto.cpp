/*
 * Builds and runs the six-frame photo annex sheet: each frame pairs a two-line caption editor with
 * a clickable photo box that shows a JPEG picture or, when there is none, the "Clique aqui" label.
 * The captions and the raw JPEG bytes in jpeg_ are declared to fields_ as twelve stored fields,
 * and a StoredWorkController built on fields_ does opening, saving, new sheets and unsaved-change
 * tracking through the callbacks it is given. Mouse presses on a photo frame reach eventFilter,
 * which opens the file chooser or the frame's "Apagar" menu. Every picture change goes through
 * setPicture, which keeps the bytes, the change flag and the shown image in step.
 */
#include "common/UFoto.h"

#include "common/UFuncao.h"
#include "common/UImPFoto.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/Host.h"
#include "platform/KeyFilters.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <QToolButton>

using namespace platform;

namespace {

// Pads to at least two digits with zeros, so 5 gives "05" and 12 stays "12".
QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

TFormFoto::TFormFoto() : Form(QStringLiteral("FormFoto"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenu);
    setColor(Colors::face);
    setOuterSize(702, 635);
    centreOnScreen();

    QWidget* c = client();
    // Across the client area beside the vertical scroll bar.
    tools_ = ToolBar(c, {QStringLiteral("ToolBar1"), {0, 0, 669, 29}, Colors::mediumGray,
                         workTools({QStringLiteral("TBtnNovo"), QStringLiteral("TBtnSair"), QStringLiteral("TbtnAbrir"),
                                    QStringLiteral("TbSalvar"), QStringLiteral("TBtnImprimir"),
                                    QStringLiteral("ToolButton12"), QStringLiteral("ToolButton14"),
                                    QStringLiteral("ToolButton4")})});
    // The bar and its buttons are taken from the tool set, so the public fields point to the same
    // widgets the tool set wires up later.
    ToolBar1 = tools_.bar();
    tools_.keepButtons(
        {&TBtnNovo, &TBtnSair, &TbtnAbrir, &TbSalvar, &TBtnImprimir, &ToolButton12, &ToolButton14, &ToolButton4});

    Panel3 = panel(c, QStringLiteral("Panel3"), {2, 30, 659, 99}, Colors::navy, Bevel::Raised);
    Label8 = label(Panel3, QStringLiteral("Label8"), {221, 45}, QStringLiteral("Anexo Fotográfico"),
                   Font::arial(24).bold(), Colors::silver);

    const int captionTops[] = {128, 544, 961};
    const int photoTops[] = {202, 619, 1035};
    // Frames go left to right, then down: even indices take the left column (x 2), odd ones the
    // right (x 332), and i / 2 picks the row; for i = 3 that gives frame 4 at x 332 with caption
    // top 544 and photo top 619.
    for (int i = 0; i < 6; ++i) {
        const int n = i + 1;
        const int left = i % 2 == 0 ? 2 : 332;
        const int row = i / 2;
        CaptionBoxes[i] = panel(c, QStringLiteral("PanelLegenda%1").arg(n), {left, captionTops[row], 328, 74},
                                Colors::face, Bevel::Raised);
        CaptionLabels[i] = label(CaptionBoxes[i], QStringLiteral("LbLegenda%1").arg(n), {25, 8},
                                 QStringLiteral("Legenda %1").arg(twoDigits(n)), Font::arial(13).bold());
        Re[i] = richEdit(CaptionBoxes[i], QStringLiteral("Re%1").arg(n), {25, 24, 278, 40}, Font::arial(12));
        Re[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        installTwoLineNote(Re[i], PhotoCaptionLines);

        PhotoBoxes[i] = panel(c, QStringLiteral("PanelFoto%1").arg(n), {left, photoTops[row], 328, 340}, Colors::face,
                              Bevel::Raised);
        PhotoBoxes[i]->setFont(Font::arial(13));
        PhotoBoxes[i]->setCursor(Qt::PointingHandCursor);
        const QString photoCaption = QStringLiteral("Foto %1 - Arquivo.jpg - Clique aqui").arg(twoDigits(n));
        PhotoLabels[i] = label(PhotoBoxes[i], QStringLiteral("LbFoto%1").arg(n), {0, 0}, photoCaption, Font::arial(13));
        const QSize text = PhotoLabels[i]->textSize();
        // Centres the label in the 328 by 340 box using its measured text size, so a text 200 wide
        // sits at x 64.
        PhotoLabels[i]->place({(328 - text.width()) / 2, (340 - text.height()) / 2});
        Img[i] = new QLabel(PhotoBoxes[i]);
        Img[i]->setObjectName(QStringLiteral("Img%1").arg(n));
        Img[i]->setGeometry(28, 18, 280, 280);
        Img[i]->setAlignment(Qt::AlignCenter);
        // Hidden until setPicture has a picture that decodes; until then the label shows instead.
        Img[i]->hide();
        PopupMenu[i] = new QMenu(this);
        PopupMenu[i]->setObjectName(QStringLiteral("PopupMenu%1").arg(n));
        PopExcluir[i] = menuItem(PopupMenu[i], QStringLiteral("PopExcluir%1").arg(n), QStringLiteral("Apagar"));
        // The frame index is captured by value, so each menu's "Apagar" acts only on its own
        // frame.
        onSignal(PopExcluir[i], &QAction::triggered, this, [this, i] { PopExcluirClick(i); });
        for (QWidget* w : {static_cast<QWidget*>(PhotoBoxes[i]), static_cast<QWidget*>(PhotoLabels[i]),
                           static_cast<QWidget*>(Img[i])}) {
            // Box, label and image all carry the same frame index, so a press on whichever of them
            // is on top is routed by eventFilter to that frame.
            w->setProperty("photoFrame", i);
            w->installEventFilter(this);
        }
    }

    setScrollable(30);
    setWheelScroll(true);

    const StoredWork::FileKind& kind = photoAnnexFileKind();
    // Captions are stored fields 0 to 5 of the file kind, in frame order.
    for (int i = 0; i < 6; ++i)
        fields_.text(Re[i], kind.fields[i]);
    // Pictures are fields 6 to 11: reading stores the frame's current bytes and writing decodes
    // the stored value back through setPicture, which also updates what is shown.
    for (int i = 0; i < 6; ++i)
        fields_.text(StoredFields::Control::value([this, i] { return storedPicture(jpeg_[i]); },
                                                  [this, i](const QString& stored) { setPicture(i, pictureOf(stored)); }),
                     kind.fields[6 + i]);
    // The controller never reads widgets itself; it asks these callbacks for the file kind, the
    // current record, filling from a record, clearing the sheet and the control for a stored
    // place.
    stored_ = new StoredWorkController(
        *this, TbSalvar,
        {[this] {
             const StoredWork::FileKind& k = photoAnnexFileKind();
             return fields_.fileKind(k.type, k.description);
         },
         [this] { return fields_.record(); },
         [this](const StoredWork::Record& r) { fields_.fill(r); }, [this] { clearSheet(); },
         [this](const StoredWork::Place& p) { return fields_.controlAt(p); }});
    // Called once everything is declared, so the sheet built above counts as the unmodified
    // starting point.
    stored_->startedAfresh();
    tools_.bindCommon(*this, HowTo::Foto);
    tools_.onClick(ToolRole::Imprimir, [this] { TBtnImprimirClick(); });
    tools_.bindStoredWork(*stored_);
}

bool TFormFoto::eventFilter(QObject* watched, QEvent* event)
{
    // Only the frame widgets tagged in the constructor carry the property; every other watched
    // object falls through to the base filter.
    const QVariant frame = watched->property("photoFrame");
    if (frame.isValid() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int i = frame.toInt();
        if (mouse->button() == Qt::LeftButton) {
            // The click is consumed so the box does not also handle it, and guard wraps the file
            // dialog and loading.
            guard([this, i] { FotoClick(i); });
            return true;
        }
        if (mouse->button() == Qt::RightButton) {
            PopupMenu[i]->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

// Delegates to the controller, which tracks changes reported by setPicture and the stored fields.
bool TFormFoto::isModified() const
{
    return stored_->unsaved();
}

const QString& TFormFoto::fileName() const
{
    return stored_->fileName();
}

PhotoAnnexSheet TFormFoto::sheet() const
{
    return photoAnnexSheet(fields_.record());
}

void TFormFoto::setPicture(int frame, const QByteArray& jpeg)
{
    // The comparison is made before assigning, so setting the same bytes again marks nothing as
    // changed.
    const bool changed = jpeg_[frame] != jpeg;
    jpeg_[frame] = jpeg;
    // stored_ is still null while the constructor runs, so pictures set before the controller
    // exists report no change.
    if (changed && stored_)
        stored_->changed();
    QLabel* image = Img[frame];
    const QImage picture = decodeJpeg(jpeg);
    // Empty bytes and bytes that fail to decode are treated alike: the frame goes back to its
    // "Clique aqui" label.
    if (picture.isNull()) {
        image->clear();
        image->hide();
        PhotoLabels[frame]->show();
        return;
    }
    // Drawn proportionally within the frame's picture area.
    image->setPixmap(QPixmap::fromImage(picture.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    image->show();
    PhotoLabels[frame]->hide();
}

void TFormFoto::clearSheet()
{
    for (int i = 0; i < 6; ++i) {
        // A caption that is already empty is left untouched rather than cleared again.
        if (!Re[i]->document()->isEmpty())
            Re[i]->clear();
        setPicture(i, QByteArray());
    }
}

void TFormFoto::FormActivate()
{
    Re[0]->setFocus(Qt::OtherFocusReason);
}


void TFormFoto::FormClose()
{
    // The controller is told first, while the sheet still holds its captions and pictures; only
    // after that is everything emptied.
    stored_->closing();
    clearSheet();
}

void TFormFoto::TBtnImprimirClick()
{
    TFormImpFoto dialog(photoAnnexReport(sheet()));
    dialog.showModal();
}

void TFormFoto::FotoClick(int frame)
{
    const QString name = host().openFileName(QStringLiteral("Foto %1").arg(twoDigits(frame + 1)),
                                             QStringLiteral("Fotos JPEG (*.jpg *.jpeg *.JPG *.JPEG)"));
    // An empty name means the chooser was cancelled, and the frame keeps its picture.
    if (name.isEmpty())
        return;
    // A file that does not decode leaves the frame showing its label, as setPicture handles
    // unreadable bytes.
    setPicture(frame, loadJpegFile(name));
}

void TFormFoto::PopExcluirClick(int frame)
{
    if (!Re[frame]->document()->isEmpty())
        Re[frame]->clear();
    setPicture(frame, QByteArray());
}

void TFormFoto::Criptografia()
{
    // Each caption is enciphered with its own random start value, so identical captions give
    // different stored texts; an empty caption stays empty.
    for (QTextEdit* re : Re)
        re->setPlainText(UFuncao::TextCipher(QStringLiteral("C"), re->toPlainText()));
}

void TFormFoto::Descriptografia()
{
    for (QTextEdit* re : Re)
        re->setPlainText(UFuncao::TextCipher(QStringLiteral("D"), re->toPlainText()));
}
