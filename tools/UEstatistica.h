// The sample statistics tool: the user states how many values the sample holds, gets one field
// per value, types them and reads sum, extremes, median, mean and the measures of spread.
#pragma once
#include "tools/SupportTool.h"

#include <QList>

class QLineEdit;
class QPushButton;
namespace platform {
class Label;
}

class TFormEstatistica : public SupportTool {
    Q_OBJECT
public:
    TFormEstatistica();

    QLineEdit* Ed1;
    QFrame* Panel2;
    QPushButton* BtnAvancar;
    QPushButton* BtnCalcular;
    platform::Label* Lb1;
    QList<QLineEdit*> Edd; // Edd1..Edd8, in that order

    // The run-time table: row i's value field and number field.
    const QList<QLineEdit*>& valueFields() const { return values_; }
    const QList<QLineEdit*>& numberFields() const { return numbers_; }

    void BtnAvancarClick();
    void CriaEdit();
    void BtnCalcularClick();
    void BtnLimparClick();
    void Destruir();
    void Ed2Change();

protected:
    void ToolActivate() override;
    void FormClose() override;

private:
    void showCountEntry();

    QList<QLineEdit*> values_;
    QList<QLineEdit*> numbers_;
};

extern TFormEstatistica* FormEstatistica;
