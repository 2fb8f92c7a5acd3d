// The photo annex: its stored work (".FTG"), the question before unsaved work is lost,
// "Apagar", and printing its sheet through its print dialog.
#include "common/HowToUseForm.h"
#include "common/UFoto.h"
#include "common/UImPFoto.h"
#include "platform/Controls.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"
#include "tests/support/StoredWorkFiles.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace testing_support;

namespace {

const QString AllLetters = QStringLiteral("Fachada: á à â ã é ê í ó ô õ ú ü ç Á À Â Ã É Ê Í Ó Ô Õ Ú Ü Ç");
const QString TwoLines = QStringLiteral("Vista da rua\nà esquerda, o acesso de serviço");
const QString Question = QStringLiteral("Deseja gravar antes de sair?");

class PhotoAnnexTest : public FormTest {
protected:
    void SetUp() override
    {
        // The two pictures differ in colour, in size and in the letter case of their extension, so
        // each can be told apart after being saved and read back.
        red = jpegFile("vermelha.jpg", Qt::red, {640, 480});
        blue = jpegFile("azul.JPG", Qt::blue, {300, 500});
    }

    QString jpegFile(const char* name, QColor colour, QSize size)
    {
        // The white top-left quarter keeps the picture from being one flat colour.
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QPainter(&image).fillRect(0, 0, size.width() / 4, size.height() / 4, Qt::white);
        const QString file = dir.filePath(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value; a failed save is reported and the path is still returned.
        EXPECT_TRUE(image.save(file, "JPEG"));
        return file;
    }

    // A sheet with two captions and two pictures, modified.
    void fillIn(TFormFoto& f)
    {
        // Captions go in frames 0 and 3. Picture 0 is chosen by clicking its box and picture 4 by
        // calling FotoClick directly, so both routes are used. Each route takes the next queued
        // open-file name.
        f.Re[0]->setPlainText(AllLetters);
        f.Re[3]->setPlainText(TwoLines);
        host.nextOpenFileName(red);
        QTest::mouseClick(f.PhotoBoxes[0], Qt::LeftButton);
        host.nextOpenFileName(blue);
        f.FotoClick(4);
    }

    QString save(TFormFoto& f, const char* name)
    {
        // The name is given without an extension and saveAs is told the kind "FTG"; the returned
        // path is what the tests then open or check.
        return saveAs(host, &f, dir.filePath(QString::fromLatin1(name)), QStringLiteral("FTG"));
    }

    static QStringList captions(const TFormFoto& f)
    {
        QStringList all;
        // The list keeps the order of Re, so its index is the frame number. The tests compare it
        // with QStringList(6, QString()), so a fresh sheet gives six empty captions.
        for (QTextEdit* re : f.Re)
            all << re->toPlainText();
        return all;
    }

    // On screen without blocking, so its tool buttons are laid out and can be pressed.
    static void put(TFormFoto& f)
    {
        // show() rather than showModal() returns at once, and draining events lets the layout
        // settle before anything is clicked.
        f.show();
        drainEvents();
    }

    // QTemporaryDir removes itself and every file the test wrote when the fixture is destroyed.
    QTemporaryDir dir;
    QString red;
    QString blue;
};

TEST_F(PhotoAnnexTest, CaptionsAndPicturesComeBackFromTheStoredWork)
{
    TFormFoto first;
    put(first);
    EXPECT_FALSE(first.isModified());
    fillIn(first);
    EXPECT_TRUE(first.isModified());
    // A frame holding a picture shows its image and hides its placeholder label.
    EXPECT_TRUE(first.Img[0]->isVisibleTo(&first));
    EXPECT_FALSE(first.PhotoLabels[0]->isVisibleTo(&first));
    const QString file = save(first, "obra");
    ASSERT_TRUE(QFile::exists(file)) << "the extension .FTG is added";
    EXPECT_FALSE(first.isModified());
    EXPECT_EQ(first.fileName(), file);

    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // readLine keeps the line break, so the header is checked with startsWith rather than compared
    // whole.
    EXPECT_TRUE(stored.readLine().startsWith("Quintor FTG 1"));

    TFormFoto second;
    put(second);
    host.nextOpenFileName(file);
    click(&second, QStringLiteral("TbtnAbrir"));
    // On failure, every error the host recorded is printed, joined by '|'.
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(captions(second), captions(first));
    EXPECT_EQ(second.Re[3]->toPlainText(), TwoLines);
    // Only frames 0 and 4 were given pictures by fillIn, so only those show an image after
    // opening; the bytes of all six must match.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(second.sheet().jpeg[i], first.sheet().jpeg[i]);
        EXPECT_EQ(second.Img[i]->isVisibleTo(&second), i == 0 || i == 4);
    }
    EXPECT_FALSE(second.isModified()) << "what was opened is no unsaved work";
}

TEST_F(PhotoAnnexTest, ABadFileIsRefusedAndTheSheetStaysAsItWas)
{
    TFormFoto source;
    put(source);
    fillIn(source);
    const QString good = save(source, "bom");
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QList<QByteArray> lines = bytes.split('\n');

    QByteArray nonHex = bytes;
    // The first two characters of the second line become "XY", which are not hexadecimal digits.
    nonHex.replace(lines[1], "XY" + lines[1].mid(2));
    QByteArray wrongKind = bytes;
    wrongKind.replace("Quintor FTG 1", "Quintor CMP 1");
    // Valid ciphers of what the sheet could not show.
    const StoredWork::Record record = photoAnnexRecord(source.sheet());
    const auto written = [&](const char* name, const StoredWork::Record& r) {
        const QString file = dir.filePath(QString::fromLatin1(name));
        writeUncheckedStoredWork(photoAnnexFileKind(), file, r);
        return file;
    };
    const QString notAPictureFile =
        written("texto.FTG", withField(record, 6, QString::fromLatin1(QByteArray("não é uma foto").toBase64())));
    const QString fiveLinesFile = written("linhas.FTG", withField(record, 2, QStringLiteral("1\n2\n3\n4\n5")));
    const QString nulFile = written("nulo.FTG", withField(record, 0, QStringLiteral("Fachada") + QChar(0)));
    const QString yFile = written("y.FTG", withField(record, 5, QStringLiteral("ÿÿÿÿ")));

    struct Bad {
        const char* what;
        QByteArray content; // empty: the file is already written
        QString file;
        QString message;
    };
    const QString invalid = QStringLiteral("Arquivo inválido ou corrompido.");
    // The files made from raw bytes are written inside the loop below; the others were written
    // above.
    const Bad bad[] = {
        {"truncated", bytes.left(bytes.size() * 2 / 3), dir.filePath(QStringLiteral("cortado.FTG")), invalid},
        {"not hexadecimal", nonHex, dir.filePath(QStringLiteral("letras.FTG")), invalid},
        {"another kind", wrongKind, dir.filePath(QStringLiteral("laudo.FTG")),
         invalid + QStringLiteral("\rO arquivo escolhido não é do tipo .FTG.")},
        {"a picture that is not a JPEG", QByteArray(), notAPictureFile, invalid},
        {"a caption of five lines", QByteArray(), fiveLinesFile, invalid},
        {"an enciphered U+0000", QByteArray(), nulFile, invalid},
        {"an enciphered ÿ", QByteArray(), yFile, invalid},
    };

    // The sheet holds unsaved work in caption 1 and picture 2, so each refused open can be shown
    // to leave it untouched and still modified.
    TFormFoto sheet;
    put(sheet);
    sheet.Re[1]->setPlainText(QStringLiteral("Trabalho em andamento"));
    host.nextOpenFileName(blue);
    QTest::mouseClick(sheet.PhotoBoxes[2], Qt::LeftButton);
    const QStringList before = captions(sheet);
    const PhotoAnnexSheet pictures = sheet.sheet();
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        if (!b.content.isEmpty()) {
            QFile out(b.file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(b.content);
        }
        host.errors.clear();
        host.answerNext(false); // the work in progress is not saved first
        host.nextOpenFileName(b.file);
        click(&sheet, QStringLiteral("TbtnAbrir"));
        // Exactly one error per file. Only the wrong-kind file adds a second sentence after "\r".
        EXPECT_EQ(host.errors, QStringList{b.message});
        EXPECT_EQ(captions(sheet), before);
        EXPECT_EQ(sheet.sheet().jpeg, pictures.jpeg);
        EXPECT_TRUE(sheet.isModified());
        // A refused file is never adopted as the sheet's file name.
        EXPECT_TRUE(sheet.fileName().isEmpty());
    }
}

TEST_F(PhotoAnnexTest, WhatTheFileWouldNotGiveBackIsRefusedAtSave)
{
    // The cases are an em dash, ÿ, a NUL control character and a caption of three lines. Each has
    // its own message and its own caption index.
    const struct {
        int caption;
        QString text;
        QString message;
    } cases[] = {
        {2, QStringLiteral("Frente para o norte — vista livre"),
         QStringLiteral("O caractere \"—\" não pode ser gravado.\rTroque-o por outro e grave novamente.")},
        {4, QStringLiteral("Jardim ÿ"), QStringLiteral("O caractere \"ÿ\" não pode ser gravado.\rTroque-o por outro e grave novamente.")},
        {0, QStringLiteral("Sala") + QChar(0),
         QStringLiteral("O texto contém um caractere de controle (U+0000), que não pode ser gravado.\rRetire-o e grave novamente.")},
        {1, QStringLiteral("1\n2\n3"),
         QStringLiteral("O conteúdo deste campo não pode ser gravado como está.\rCorrija-o e grave novamente.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        host.errors.clear();
        // A new form for each case, so no text from an earlier case is left behind.
        TFormFoto f;
        host.onModal<TFormFoto>([&](TFormFoto& form) {
            form.Re[c.caption]->setPlainText(c.text);
            // Focus is put elsewhere first, so the check below shows that the refusal moved it to
            // the offending caption.
            form.Re[5]->setFocus();
            click(&form, QStringLiteral("TbSalvar"));
            EXPECT_EQ(focusName(&form), form.Re[c.caption]->objectName());
            host.answerNext(false); // leaving: not saved
        });
        f.showModal();
        EXPECT_EQ(host.errors, QStringList{c.message});
        // The refusal comes before any save dialog, so no file name was asked for.
        EXPECT_TRUE(host.fileCaptions.isEmpty()) << "no file name was asked for";
    }
}

TEST_F(PhotoAnnexTest, AbrirOverUnsavedWorkAsksFirstAndSavesOnSim)
{
    TFormFoto other;
    put(other);
    other.Re[1]->setPlainText(QStringLiteral("Outra obra"));
    const QString otherFile = save(other, "outra");

    TFormFoto f;
    put(f);
    fillIn(f);
    const PhotoAnnexSheet typed = f.sheet();
    // The answer and the two names are queued up front. The save dialog takes the save name and
    // the open dialog takes the open name, in the order the form asks for them.
    host.answerNext(true);
    const QString first = dir.filePath(QStringLiteral("primeira.FTG"));
    host.nextSaveFileName(first);
    host.nextOpenFileName(otherFile);
    click(&f, QStringLiteral("TbtnAbrir"));
    EXPECT_EQ(host.questions, QStringList{Question});
    // The work that was in progress was written to the first file before the other one replaced it
    // on screen.
    EXPECT_EQ(photoAnnexSheet(StoredWork::read(photoAnnexFileKind(), first)).captions, typed.captions);
    EXPECT_EQ(f.Re[1]->toPlainText(), QStringLiteral("Outra obra"));
    EXPECT_EQ(f.fileName(), otherFile);

    // A cancelled file name keeps the sheet; nothing is opened.
    f.Re[2]->setPlainText(QStringLiteral("Cozinha"));
    host.questions.clear();
    host.answerNext(true);
    // An empty save name acts as a cancelled dialog; no open name is queued, and the sheet keeps
    // its text and stays modified.
    host.nextSaveFileName(QString());
    click(&f, QStringLiteral("TbtnAbrir"));
    EXPECT_EQ(host.questions, QStringList{Question});
    EXPECT_EQ(f.Re[2]->toPlainText(), QStringLiteral("Cozinha"));
    EXPECT_TRUE(f.isModified());
}

TEST_F(PhotoAnnexTest, NovoWithUnsavedChangesAsksFirst)
{
    TFormFoto f;
    put(f);
    fillIn(f);
    host.answerNext(false);
    click(&f, QStringLiteral("TBtnNovo"));
    EXPECT_EQ(host.questions, QStringList{Question});
    // With "no", the sheet is cleared without saving and counts as unmodified.
    EXPECT_EQ(captions(f), QStringList(6, QString()));
    EXPECT_TRUE(f.sheet().jpeg[0].isEmpty());
    EXPECT_FALSE(f.isModified());

    fillIn(f);
    host.answerNext(true);
    const QString file = dir.filePath(QStringLiteral("antes.FTG"));
    host.nextSaveFileName(file);
    click(&f, QStringLiteral("TBtnNovo"));
    // With "yes" and a name, the work is written before the sheet is cleared.
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(captions(f), QStringList(6, QString()));

    // Yes, then the file name cancelled: nothing is cleared.
    fillIn(f);
    host.answerNext(true);
    click(&f, QStringLiteral("TBtnNovo"));
    EXPECT_EQ(f.Re[0]->toPlainText(), AllLetters);
    EXPECT_TRUE(f.isModified());

    // Nothing to save: nothing is asked.
    host.answerNext(false);
    // This click clears the sheet that is still modified from above. The next click finds nothing
    // to save, so no question is recorded.
    click(&f, QStringLiteral("TBtnNovo"));
    host.questions.clear();
    click(&f, QStringLiteral("TBtnNovo"));
    EXPECT_TRUE(host.questions.isEmpty());
}

TEST_F(PhotoAnnexTest, LeavingWithUnsavedChangesSavesOnYes)
{
    const QString file = dir.filePath(QStringLiteral("saida.FTG"));
    TFormFoto f;
    host.onModal<TFormFoto>([&](TFormFoto& form) {
        // When the modal form opens, focus is in the caption named Re1.
        EXPECT_EQ(focusName(&form), QStringLiteral("Re1"));
        fillIn(form);
        host.answerNext(true);  // the file name is cancelled: asked again
        host.answerNext(true);
        // The save names are taken in order: the empty one cancels the first save, and the form
        // then asks again.
        host.nextSaveFileName(QString());
        host.nextSaveFileName(file);
        click(&form, QStringLiteral("TBtnSair"));
        // Leaving hides the form, which ends showModal.
        EXPECT_FALSE(form.isVisible());
    });
    f.showModal();
    EXPECT_EQ(host.questions, (QStringList{Question, Question}));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(photoAnnexSheet(StoredWork::read(photoAnnexFileKind(), file)).captions[0], AllLetters);
    // After closing, the form's captions are all empty.
    EXPECT_EQ(captions(f), QStringList(6, QString())) << "nothing survives the closing";
}

TEST_F(PhotoAnnexTest, ApagarClearsOnlyItsFrame)
{
    TFormFoto f;
    put(f);
    fillIn(f);
    f.Re[4]->setPlainText(QStringLiteral("Quintal"));
    save(f, "apagar");
    ASSERT_FALSE(f.isModified());
    // PopExcluir is an action per frame. Triggering it for frame 4 empties that caption and
    // picture and brings back its placeholder label, while frame 0 is left alone. The sheet
    // becomes modified again even though it had just been saved.
    f.PopExcluir[4]->trigger();
    EXPECT_TRUE(f.Re[4]->toPlainText().isEmpty());
    EXPECT_TRUE(f.sheet().jpeg[4].isEmpty());
    EXPECT_TRUE(f.PhotoLabels[4]->isVisibleTo(&f));
    EXPECT_EQ(f.Re[0]->toPlainText(), AllLetters);
    EXPECT_FALSE(f.sheet().jpeg[0].isEmpty());
    EXPECT_TRUE(f.isModified());
}

TEST_F(PhotoAnnexTest, APictureIsAJpegOfAtMost1600PixelsAcross)
{
    TFormFoto f;
    const QString text = dir.filePath(QStringLiteral("falsa.jpg"));
    QFile out(text);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("isto não é uma foto");
    out.close();
    host.nextOpenFileName(text);
    // The placeholder label also accepts the click that chooses a picture. A file that is not a
    // JPEG gives one error, and the sheet is neither filled nor marked modified.
    QTest::mouseClick(f.PhotoLabels[1], Qt::LeftButton);
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(f.sheet().jpeg[1].isEmpty());
    EXPECT_FALSE(f.isModified());

    // A camera's photograph is taken at the size a frame can use; a small one as it is.
    const QString large = jpegFile("grande.jpg", Qt::darkGreen, {3200, 2400});
    // A 3200×2400 picture comes back at 1600×1200, half its size with the same proportions.
    EXPECT_EQ(decodeJpeg(loadJpegFile(large)).size(), QSize(1600, 1200));
    QFile small(red);
    ASSERT_TRUE(small.open(QIODevice::ReadOnly));
    // A 640×480 picture is kept byte for byte.
    EXPECT_EQ(loadJpegFile(red), small.readAll());
}

TEST_F(PhotoAnnexTest, ItsSheetPrintsOnOneA4PageAndItsGuideOpens)
{
    TFormFoto f;
    put(f);
    fillIn(f);
    const QString pdf = dir.filePath(QStringLiteral("anexo.pdf"));
    host.onModal<TFormImpFoto>([&](TFormImpFoto& d) {
        // The dialog opens with one page, labelled "Página 01", already ticked.
        EXPECT_EQ(d.CheckBox1->text(), QStringLiteral("Página 01"));
        EXPECT_TRUE(d.CheckBox1->isChecked());
        ASSERT_NE(d.BtnVsL, nullptr);
        EXPECT_TRUE(d.BtnVsL->isEnabled());
        click(&d, QStringLiteral("BtnVsL"));
        printToPdf(host, d, pdf);
        // Unticking the page and pressing BtnOK makes the dialog report that nothing is ticked.
        click(&d, QStringLiteral("CheckBox1"));
        d.SpinEdit1->setValue(5);
        click(&d, QStringLiteral("BtnOK"));  // nothing ticked
        click(&d, QStringLiteral("BtnSair"));
        // Once BtnSair has been pressed, the tick and the count are back at their starting values.
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_EQ(d.SpinEdit1->value(), 1);
    });
    click(&f, QStringLiteral("TBtnImprimir"));
    EXPECT_EQ(pdfPageCount(pdf), 1);
    // Exactly one preview was recorded, of one sheet, and the PDF has one page.
    ASSERT_EQ(host.previews.size(), 1);
    EXPECT_EQ(host.previews[0].sheets.size(), 1);
    // The only error is the one from pressing BtnOK with nothing ticked.
    EXPECT_EQ(host.errors, QStringList{QStringLiteral("Marque o que deseja imprimir.")});

    host.onModal<HowToUseForm>([](HowToUseForm& guide) {
        EXPECT_EQ(guide.objectName(), QStringLiteral("FormUTFoto"));
    });
    click(&f, QStringLiteral("ToolButton4"));
    // On failure, every text the host recorded is printed, so the form that actually opened can be
    // seen.
    EXPECT_EQ(host.modalForms.back(), QStringLiteral("FormUTFoto")) << host.allTexts().join(u'|').toStdString();
}

} // namespace
