// The materials tool: eight category lists, each showing the mean specific
// weight of the material chosen in it in kN/m3 and in kgf/m3, side by side with
// the other categories.
#pragma once
#include "tools/SupportTool.h"

#include <vector>

class QComboBox;
class QLineEdit;

class TFormMateriais : public SupportTool {
    Q_OBJECT
public:
    TFormMateriais();

    struct Row {
        QComboBox* combo;
        QLineEdit* kn;
        QLineEdit* kgf;
    };
    // One row per category, in the order of MaterialsTable::categories().
    std::vector<Row> Rows;

    // The change of row's combo: the chosen material's two texts, or nothing for
    // no match.
    void CategoryChange(int row);
    void FormClose() override;
};

extern TFormMateriais* FormMateriais;

void OpenFormMateriais();
