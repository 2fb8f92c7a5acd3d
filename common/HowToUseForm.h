// "Como Utilizar": the read-only window with the user guide of a form. One class serves every
// guide; each guide is a row of the table in HowToUseForm.cpp (its window name, caption,
// outer size, memo, font, colour, scroll bar and text) and its text is a UTF-8 file compiled in
// from resources/texts/howto/.
//
// The "Como Utilizar" button of a form opens its guide:
//
//     HowToUseForm::open(HowTo::Foto);   // creates TFormUTFoto's window, shows it, frees it
//
// A guide whose text is not written yet cannot be opened (open() refuses it); hasText() says
// which can.
#pragma once
#include "platform/Form.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>

class QPlainTextEdit;

// The 54 guides, named as their windows without "TFormUT" (TFormUTFoto is HowTo::Foto,
// TFormUtArea is HowTo::Area).
enum class HowTo {
    BApartamento, BApartamentoV, Bdi, Benf, BenfR, CParticulares, Caixa, Comparativo, ComparativoR,
    ComparativoRpt, Comparativopt, Concreto, Conversor, Custo1, Custo1R, Custo2, Custol, Depreciacao,
    Desenho, Estatistica, FComercio, Fideal, Financeiro, Foto, Fundacao, Galpao, GalpaoV, Geminada,
    GeminadaV, Gleba, GlebaV, Hidraulica, Horas, InvCompleto, InvSimplificado, Isolada, IsoladaV,
    Locativo, Loja, LojaV, Lote, LoteV, Materiais, Personalizado, PersonalizadoV, Peticao, PontoComercial, Sala,
    SalaV, Traco, Trigo, Venal, Volume, Area,
};
inline constexpr int HowToCount = 54;

// One guide's window.
struct HowToUseMember {
    HowTo guide;
    QString formName;        // "FormUTFoto"
    QString caption;
    QSize outerSize;
    QRect memo;              // position and size of Memo1 in the client area
    bool standardIcons;      // minimise and maximise boxes beside the close box
    bool sansSerifFont;      // MS Sans Serif 11 px instead of Arial 11 px
    QColor textColor;
    bool scrollBar;          // the memo's vertical scroll bar
    bool wheelScroll;        // the window scrolls (its memo reaches below it), by the wheel too
    QString textResource;    // ":/texts/howto/UTFoto.txt"
    // Texts of the resource replaced by others, in order: what one text shared by several guides
    // says differently in each ("{arquivo}" by the guide's file-type line).
    QList<QPair<QString, QString>> replacements;
};

const HowToUseMember& howToUseMember(HowTo guide);

class HowToUseForm : public platform::Form {
    Q_OBJECT
public:
    explicit HowToUseForm(HowTo guide);

    // Whether the guide's text exists (only such a guide can be shown).
    static bool hasText(HowTo guide);
    // Creates the guide's window, shows it modally and frees it.
    static void open(HowTo guide);

    HowTo guide() const { return guide_; }

    QPlainTextEdit* Memo1;

    void FormShow() override;

private:
    HowTo guide_;
};
