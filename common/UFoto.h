// TFormFoto: the photo annex ("Anexo Fotográfico") that accompanies a report: six photographs,
// each with a caption of up to two lines, stored as ".FTG" work and printed on one A4 sheet.
// Every opener creates it, shows it modally and frees it.
#pragma once
#include "common/PhotoAnnexSheet.h"
#include "common/StoredFields.h"
#include "common/StoredWorkController.h"
#include "platform/Form.h"

#include <QByteArray>
#include <QImage>

#include <array>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTextEdit;
class QToolBar;
class QToolButton;
namespace platform {
class Label;
}

class TFormFoto : public platform::Form {
    Q_OBJECT
public:
    TFormFoto();

    QToolBar* ToolBar1;
    QToolButton* TBtnNovo;
    QToolButton* TBtnSair;
    QToolButton* TbtnAbrir;
    QToolButton* TbSalvar;
    QToolButton* TBtnImprimir;
    QToolButton* ToolButton12; // "Calculadora"
    QToolButton* ToolButton14; // "Calendário"
    QToolButton* ToolButton4;  // "Como Utilizar"
    QFrame* Panel3;
    platform::Label* Label8;
    // Frame n (0 to 5): its caption box with the label "Legenda 0n" and the caption Re(n+1), its
    // photo box with the label "Foto 0n - Arquivo.jpg - Clique aqui" and the picture Img(n+1),
    // and the photo box's pop-up menu with "Apagar".
    std::array<QFrame*, 6> CaptionBoxes;
    std::array<platform::Label*, 6> CaptionLabels;
    std::array<QTextEdit*, 6> Re;
    std::array<QFrame*, 6> PhotoBoxes;
    std::array<platform::Label*, 6> PhotoLabels;
    std::array<QLabel*, 6> Img;
    std::array<QMenu*, 6> PopupMenu;
    std::array<QAction*, 6> PopExcluir;

    // The sheet differs from the one last saved, opened or started ("Gravar" is enabled).
    bool isModified() const;
    // What the sheet holds now.
    PhotoAnnexSheet sheet() const;
    // The file the sheet was last opened from or saved to.
    const QString& fileName() const;

    void FormActivate() override;
    void FormClose() override;
    void TBtnNovoClick();
    void TbSairClick();
    void TbtnAbrirClick();
    // "Gravar": true when the sheet was saved (false when the user cancelled the file name).
    bool TbSalvarClick();
    void TBtnImprimirClick();
    void ToolButton14Click(); // "Calculadora"
    void ToolButton12Click(); // "Calendário"
    void ToolButton4Click();  // "Como Utilizar"
    // A left click on frame n's photo: choose its JPEG picture.
    void FotoClick(int frame);
    // "Apagar" of frame n: its caption and picture are cleared.
    void PopExcluirClick(int frame);
    // The captions Re1 to Re6, in this order, replaced by their enciphered form or back.
    void Criptografia();
    void Descriptografia();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPicture(int frame, const QByteArray& jpeg);
    void clearSheet();

    std::array<QByteArray, 6> jpeg_;
    // The six captions, then the six pictures the frames show.
    StoredFields::Declaration fields_;
    StoredWorkController* stored_ = nullptr;
};
