/*
 * A single table, indexed by the WorkedExample enum, gives each example's object names, its focus
 * flag, its problem text and its data lines. workedExampleText joins a row into the memo text. The
 * form shows that text read-only, and FormActivate consults the row's flag. OpenWorkedExample owns
 * the form for the length of its modal run.
 */
#include "tools/WorkedExample.h"

#include "platform/Controls.h"
#include "platform/Guard.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>
#include <vector>

using namespace platform;

namespace {

// One example. data holds the answer lines, shown one by one after the problem.
struct ExampleRow {
    const char* formName;
    const char* memoName;
    const char* buttonName;
    bool focusOnClose; // "Fechar" takes the focus on activation
    const char* problem;
    std::vector<const char*> data;
};

const ExampleRow& rowOf(WorkedExample example)
{
    // The rows must follow the enum order Desconto, Acumulacao, Gradiente, because rowOf indexes
    // them by the enum's integer value; Gradiente is 2, for example.
    static const ExampleRow rows[] = {
        {"FormExDesc", "MDesc", "BtnFechar2", true,
         "Um apartamento anunciado por R$ 300.000,00 pode ser pago em seis parcelas\n"
         "mensais iguais de R$ 50.000,00, sem entrada. Qual é o seu preço à vista,\n"
         "se a inflação esperada é de 1% ao mês?",
         {"Parcela = R$ 50.000,00", "Taxa = 1% a.m.", "Tempo = 6 meses", "Resposta: R$ 289.773,82"}},
        {"FormExAcum", "MAcum", "BtnFechar1", true,
         "Um terreno foi comprado em janeiro de 2012 por R$ 200.000,00, pagos em cinco\n"
         "parcelas mensais iguais de R$ 40.000,00. Quanto ele vale em junho de 2012,\n"
         "se a moeda perdeu 1% do seu valor a cada mês?",
         {"Parcela = R$ 40.000,00", "Taxa = 1% a.m.", "Tempo = 5 meses", "Resposta: R$ 204.040,20"}},
        {"FormGradiente", "MGrad", "BtnFechar1", false,
         "A manutenção de um imóvel vai custar R$ 1.000,00 no segundo ano, R$ 2.000,00\n"
         "no terceiro e R$ 3.000,00 no fim do quarto ano. Com juros de 12% ao ano,\n"
         "qual é a despesa acumulada no fim dos quatro anos?",
         {"Pagamento = R$ 1.000,00", "Taxa = 12% a.a.", "Tempo = 4 anos", "Resposta: ",
          "Montante = R$ 6.494,40"}},
    };
    return rows[static_cast<int>(example)];
}

} // namespace

QString workedExampleText(WorkedExample example)
{
    const ExampleRow& row = rowOf(example);
    // For example, the Desconto text is the problem, "\n", then "\n Parcela = R$ 50.000,00\n", and
    // so on. Each data line is therefore preceded by an empty line and indented by one space.
    QString text = QString::fromUtf8(row.problem) + u'\n';
    for (const char* line : row.data)
        text += QStringLiteral("\n ") + QString::fromUtf8(line) + u'\n';
    return text;
}

WorkedExampleForm::WorkedExampleForm(WorkedExample example)
    : Form(QString::fromLatin1(rowOf(example).formName)), example_(example)
{
    const ExampleRow& row = rowOf(example);
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenu);
    setColor(Colors::black);
    setClientSize(600, 330);
    centreOnScreen();

    // Both scroll bars are off and the memo is read-only, so the text must fit in its 572 by 260
    // area.
    memo_ = platform::memo(client(), QString::fromLatin1(row.memoName), {14, 10, 572, 260}, Font::arial(14).bold());
    setColors(memo_, Colors::black, Colors::yellow);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setReadOnly(true);
    memo_->setPlainText(workedExampleText(example));
    close_ = button(client(), QString::fromLatin1(row.buttonName), {241, 284, 118, 33}, QStringLiteral("Fechar"),
                    Font::arial(16).bold());
    // The cast gives onClick a QWidget receiver that matches &QWidget::close.
    onClick(close_, static_cast<QWidget*>(this), &QWidget::close);
}

void WorkedExampleForm::FormActivate()
{
    // Only the gradient row has the flag false, so its button does not take the focus.
    if (rowOf(example_).focusOnClose)
        close_->setFocus(Qt::OtherFocusReason);
}

void OpenWorkedExample(WorkedExample example)
{
    // The unique_ptr deletes the form once showModal returns and the function exits.
    const auto form = std::make_unique<WorkedExampleForm>(example);
    form->showModal();
}
