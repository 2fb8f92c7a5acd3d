/*
 * Drives a table of figures: each figure lists its inputs, ordered checks, fixed and result
 * outputs, and a formula. Before computing, calculate() checks the texts against these in order.
 */
#include "calc/FigureTable.h"

#include "calc/Numbers.h"

namespace FigureTable {

// The pointers point into outputs and stay valid only while the figure and its vector are
// unchanged.
std::vector<const Output*> Figure::results() const
{
    std::vector<const Output*> r;
    for (const Output& o : outputs)
        if (!o.fixed())
            r.push_back(&o);
    return r;
}

QString requiredMessage() { return attention("Campo de Preenchimento Obrigatório"); }

QString attention(const char* rule) { return QStringLiteral("Atenção !!!! \r") + QString::fromUtf8(rule); }

void setPictures(std::vector<Figure>& table, const char* prefix, std::initializer_list<const char*> names,
                 int firstImage)
{
    std::size_t i = 0;
    // Names pair with figures from index 0. With firstImage = 3 the controls become Image3, Image4
    // and so on, and table.at throws if there are more names than figures.
    for (const char* name : names) {
        Figure& f = table.at(i);
        f.image = QStringLiteral("Image%1").arg(firstImage + static_cast<int>(i));
        f.picture = QStringLiteral(":/pictures/%1-%2.jpg").arg(QString::fromLatin1(prefix), QString::fromLatin1(name));
        ++i;
    }
}

const Figure* byCaption(const std::vector<Figure>& table, const QString& caption)
{
    for (const Figure& f : table)
        if (f.caption == caption)
            return &f;
    return nullptr;
}

Calc::Outcome calculate(const Figure& figure, const QStringList& texts)
{
    const int count = static_cast<int>(figure.inputs.size());
    for (int i = 0; i < count; ++i)
        if (texts.value(i).isEmpty())
            return Calc::refuse(i, requiredMessage());

    Values values;
    // Texts are converted lazily, left to right, so a check only needs the inputs up to its
    // readBefore. A non-number later in the list does not stop an earlier check from refusing
    // first.
    auto readUpTo = [&](int n) {
        while (static_cast<int>(values.size()) < n)
            values.push_back(Calc::StrToFloat(texts[static_cast<int>(values.size())]));
    };
    for (const Check& check : figure.checks) {
        // A negative readBefore means the check needs every input converted.
        readUpTo(check.readBefore >= 0 ? check.readBefore : count);
        if (check.fails(values))
            return Calc::refuse(check.focus, check.message);
    }
    // Makes sure every input is converted even when no check, or none, asked for all of them.
    readUpTo(count);
    return Calc::results(figure.formulas(values, figure.parameter));
}

} // namespace FigureTable
