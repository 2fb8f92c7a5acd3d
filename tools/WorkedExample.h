// The worked examples of the financial tool's series panels: a short problem and its data, in
// yellow on black, with a "Fechar" button. One form, three texts: the present value of equal
// instalments ("FormExDesc"), their accumulated value ("FormExAcum") and the accumulated value
// of a gradient series ("FormGradiente").
#pragma once
#include "platform/Form.h"

class QPlainTextEdit;
class QPushButton;

enum class WorkedExample { Desconto, Acumulacao, Gradiente };

class WorkedExampleForm : public platform::Form {
    Q_OBJECT
public:
    explicit WorkedExampleForm(WorkedExample example);

    WorkedExample example() const { return example_; }
    QPlainTextEdit* memo() const { return memo_; }
    QPushButton* closeButton() const { return close_; }

protected:
    // "Fechar" takes the focus each time the example becomes active (not in the gradient's).
    void FormActivate() override;

private:
    WorkedExample example_;
    QPlainTextEdit* memo_;
    QPushButton* close_;
};

// The example's text: the problem, then its data lines, each after an empty line.
QString workedExampleText(WorkedExample example);

// Creates the example, shows it modally and frees it.
void OpenWorkedExample(WorkedExample example);
