// CustomDataSheet: the custom data sheet ("Formulário Personalizado"), on the family's frame. The
// appraiser picks or types the sheet's title, records the identification (and, on the sample
// sheet, the sources) as on every sheet, the property type, and 1 to 40 characteristics he names
// himself: a title field above a value field each, in use while the chosen count reaches them.
//
// The sample sheet (TFormBPersonalizado) and the subject sheet (TFormBPersonalizadoV) are this
// one class; the subject lacks the sources group, and its texts end in "- Avaliando".
#pragma once
#include "datasheets/PropertyDataSheet.h"

class ItemCountSelector;
class QRadioButton;

class CustomDataSheet : public PropertyDataSheet {
    Q_OBJECT
public:
    static constexpr int PairCount = 40;

    explicit CustomDataSheet(sheets::SheetRole role);

    platform::Label* Label14; // "Selecione o Formulário:"
    QComboBox* CE1;           // the title; the heading follows it
    QList<QLineEdit*> ET;     // ET1 to ET40: hidden, emptied by "Novo"
    QGroupBox* GroupBox3;     // "Tipo do Imóvel:"
    QComboBox* CB5;
    QGroupBox* GroupBox2;     // "Selecione o nº de itens desejado:"
    QList<QRadioButton*> R;   // R1 to R40
    ItemCountSelector* Items;
    platform::Label* Label4;  // "3) Características do Imóvel:"
    QLineEdit* Edit1;         // the example's title
    QLineEdit* Edit2;         // the example's value
    QFrame* Panel2;
    QList<QLineEdit*> T;      // the pairs' titles, T1 to T40
    QList<QLineEdit*> E;      // the pairs' values, E1 to E40
    QFrame* Pn2;
    QTextEdit* RE2;

    // The characteristics in use.
    int count() const;

    // "Novo" and closing: sources and identification emptied, one characteristic titled
    // "Título 1", the title "FORMULÁRIO PERSONALIZADO".
    void Limpar() override;
    void FormClose() override;
    void CE1Change();

    sheets::PrintedSheet printed() const override;
    QStringList cipherFields() const override;
    StoredWork::FileKind storedKind() const override;
    QWidget* firstField() const override;

protected:
    // The title, the descriptor's texts, the characteristics, then what storedBesides names and
    // the count of characteristics.
    StoredFields::Declaration declaredFields() const override;

private:
    void buildTitle();
    void buildBody();
    // The controls stored after the cipher list: the sample's note and dates, the subject's
    // property type and note.
    QStringList storedBesides() const;
};
