// Pieces the result pages share (the full report's, and those of the cost, income and
// involutive methods): the read-only result edit, the label with a dot leader that ends in its
// unit, the navy arrows of the full report's page 3 and the number masks.
#pragma once
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace resultpages {

// Amounts, limits and values in R$.
inline const QString MoneyMask = QStringLiteral("#,##0.00;(#,##0.00);#,##0.00");
// Mean deviation and variance.
inline const QString SixDecimalsMask = QStringLiteral("#,######0.000000;(#,######0.000000);#,######0.000000");
// The D/S ratios of the Chauvenet screening.
inline const QString FourDecimalsMask = QStringLiteral("#,####0.0000;(#,####0.0000);#,####0.0000");

// The pages' labels: Arial 12 px.
QFont labelFont();
QFont boldLabelFont();

// A read-only result edit on a cream background.
QLineEdit* resultEdit(QWidget* parent, const QString& name, QRect rect, const QFont& font = labelFont());

// caption, a run of dots and unit, as wide as fits in width pixels in font:
// "Nº de amostras.............(Ud):".
QString dotLeader(const QString& caption, const QString& unit, const QFont& font, int width);

// The range check of a property's final value before it is written out in words: 0 or less
// fails with "Valor total do imóvel inválido < = ZERO!!!!", 999999999999999,99 or more with
// "Valor total do imóvel inválido > 999999999999999,99!!!!"; the focus stays where it is.
void requirePropertyTotalInRange(double total);

// A navy arrow along the widget's width, pointing left or right.
class Arrow : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Left, Right };
    Arrow(QWidget* parent, const QString& name, QRect rect, Direction direction);
    Direction direction() const { return direction_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction direction_;
};

} // namespace resultpages

// The two full reports whose pages share one class each: their texts differ in units.
enum class ReportSide { Urban, Rural };

namespace resultpages {

// "(R$/m2)" or "(R$/ha)".
QString unitValueText(ReportSide side);
// "(m2)" or "(ha)".
QString areaText(ReportSide side);

// The conclusion of a last result page: the area of the property under appraisal, the
// arbitrated unit value, the total and the total in words.
struct ConclusionEdits {
    QLineEdit* area = nullptr;
    QLineEdit* unitValue = nullptr;
    QLineEdit* total = nullptr;
    QPlainTextEdit* words = nullptr;
};

// The three rows from top down, 26 px apart, their inputs at inputLeft, and the words under them.
ConclusionEdits conclusionRows(QWidget* panel, ReportSide side, const QString& unitValueName, int top, int inputLeft,
                               QSize wordsSize);

// "Calcular": the area must be given and above zero (and, when emptyValueMessage is given, the
// unit value must be given); total = unit value x area. The three edits are rewritten in plain
// figures ("120,00" becomes "120"); a total not above zero or of 10^15 or more is refused and
// stays there unformatted; a valid total gets its words, from the total itself, and the money
// mask.
void CalculateTotalValue(const ConclusionEdits& edits, const QString& emptyValueMessage = QString());

// The navy button bar under the conclusion: "Calcular", "Limpar", "Voltar", "Mostrar Gráficos (1)",
// "Mostrar Gráficos (2)" and "Próxima", with their hints.
struct ConclusionButtons {
    QPushButton* calcular = nullptr;
    QPushButton* limpar = nullptr;
    QPushButton* voltar = nullptr;
    QPushButton* grafico = nullptr;
    QPushButton* grafico2 = nullptr;
    QPushButton* proxima = nullptr;
};
ConclusionButtons conclusionButtons(QFrame* panel);

} // namespace resultpages
