/*
 * Parses a sheet's debit and credit texts into running balances, and picks the rows that go on
 * paper with their amounts formatted. The printed rows take their balance text from the screen's
 * balance column rather than recomputing it.
 */
#include "calc/CashBook.h"

#include "calc/PrintedNumbers.h"

#include "calc/Errors.h"
#include "calc/Numbers.h"

#include <vector>

namespace CashBook {

QString cashBookMask()
{
    return QStringLiteral("#,##0.00;(#,##0.00);#,##0.00");
}

CashBookBalances cashBookBalances(const QStringList& debits, const QStringList& credits)
{
    // The row count comes from debits, so credits must hold at least as many texts.
    const qsizetype rows = debits.size();
    std::vector<double> debit(rows), credit(rows);
    for (qsizetype i = 0; i < rows; ++i) {
        debit[i] = Calc::StrToFloat(debits[i]);
        credit[i] = Calc::StrToFloat(credits[i]);
    }
    CashBookBalances out;
    double balance = 0;
    for (qsizetype i = 0; i < rows; ++i) {
        // Example: credit 100 and debit 30 give 70; a next row with debit 90 gives −20, which the
        // mask shows in parentheses.
        balance = i == 0 ? credit[0] - debit[0] : (balance + credit[i]) - debit[i];
        const QString text = Calc::FormatFloat(cashBookMask(), balance);
        // Overwritten on every row, so carried ends as the last row's balance, even when that row
        // shows "0". With no rows it stays empty.
        out.carried = text;
        const bool noMovement = i > 0 && debits[i] == QLatin1String("0") && credits[i] == QLatin1String("0");
        out.balances << (noMovement ? QStringLiteral("0") : text);
    }
    return out;
}

namespace {

bool isZeroAmount(const QString& text)
{
    // A blank or zero text counts as zero. A text that fails conversion is not zero, so its row is
    // kept and its amount is printed as typed.
    try {
        return text.trimmed().isEmpty() || Calc::StrToFloat(text) == 0;
    } catch (const Calc::ConversionError&) {
        return false;
    }
}

} // namespace

QList<QStringList> printedCashBookRows(const QList<QStringList>& rows)
{
    QList<QStringList> printed;
    for (const QStringList& row : rows) {
        const QString debit = row.value(CashDebit), credit = row.value(CashCredit);
        const bool inUse = !row.value(CashDay).trimmed().isEmpty() ||
                           !row.value(CashDescription).trimmed().isEmpty() || !isZeroAmount(debit) ||
                           !isZeroAmount(credit);
        if (!inUse)
            continue;
        // A balance of exactly "0" can only be the no-movement mark, because computed balances go
        // through the mask.
        const QString balance = row.value(CashBalance);
        printed << QStringList{row.value(CashItem),
                               row.value(CashDay),
                               row.value(CashDescription),
                               isZeroAmount(debit) ? QString() : PrintedNumbers::printedNumber(debit, PrintedNumbers::NumberKind::Money),
                               isZeroAmount(credit) ? QString() : PrintedNumbers::printedNumber(credit, PrintedNumbers::NumberKind::Money),
                               balance == QLatin1String("0") ? QString() : balance};
    }
    return printed;
}

} // namespace CashBook
