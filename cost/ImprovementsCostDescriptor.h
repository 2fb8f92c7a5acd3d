// What makes one improvements cost list differ from its twin: names, captions, sizes, colours,
// the suggestion lists, the bottom bar, the menu, the print dialog, the stored-work type and
// the guide.
// ImprovementsCostList is built from one; the urban list (TFormCusto2) and the rural list
// (TFormCusto1R) are its two descriptors.
#pragma once
#include "common/HowToUseForm.h"
#include "common/MainMenu.h"
#include "common/PrintDialogSupport.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

struct ImprovementsCostDescriptor {
    QString formName;    // "FormCusto2"
    QString caption;     // until the clock's first tick
    QString clockTitle;  // "Quintor 6.0 - Avaliação de Imóveis - "
    QSize outerSize;
    QString title;       // Label8 on the heading panel
    QString printHeading; // the printed sheet's heading, as the other method reports head theirs
    PrintDialogOpener printDialog = nullptr; // "Imprimir": the list's own print dialog

    // Names that differ between the lists.
    QString firstIdentification; // row 1's identification combo: "CBox14a"
    QString radio0;              // the count radios "0", "3" and "4": "Rbt0a", "Rbt3a", "Rbt4a"
    QString radio3;
    QString radio4;
    QColor radioColour;          // the count radios' captions

    QStringList identificationItems; // each row's suggestions, in list order
    QStringList unitItems;
    QStringList stateNames;

    QColor resultColour;         // the notes RE1, the words Memo1 and the total Ed12
    bool firstNumberEnabled;     // row 1's number cell E45 enabled (the others never are)

    // The bottom bar Panel3: its top and height; "Imprimir" (Button1) beside "Calcular".
    int barTop;
    int barHeight;
    bool printButton;

    std::vector<MenuEntry> menu;

    // Stored work: "QBU" (files "Nome.QBU" beginning "Quintor QBU 1") and what the file chooser
    // calls it.
    QString storedWorkType;
    QString storedWorkDescription;
    HowTo guide;
};
