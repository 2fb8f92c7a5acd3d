/*
 * Turns a cash-book sheet's debit and credit texts into running balances. It parses every text
 * first, then sets each row's balance to the previous balance plus its credit minus its debit.
 * Each balance is formatted with the sheet's mask, and the last one is also the carried text.
 */
#include "tools/CashBook.h"

#include "platform/Numbers.h"

#include <vector>

using namespace platform;

QString cashBookMask()
{
    return QStringLiteral("#,##0.00;(#,##0.00);#,##0.00");
}

CashBookBalances cashBookBalances(const QStringList& debits, const QStringList& credits)
{
    const qsizetype rows = debits.size();
    std::vector<double> debit(rows), credit(rows);
    for (qsizetype i = 0; i < rows; ++i) {
        debit[i] = StrToFloat(debits[i]);
        credit[i] = StrToFloat(credits[i]);
    }
    CashBookBalances out;
    double balance = 0;
    for (qsizetype i = 0; i < rows; ++i) {
        // Row 0 starts from zero. Credit 100 and debit 30 give 70; a next row with credit 0 and
        // debit 80 gives (70 + 0) - 80 = -10, which the mask shows as (10.00).
        balance = i == 0 ? credit[0] - debit[0] : (balance + credit[i]) - debit[i];
        const QString text = FormatFloat(cashBookMask(), balance);
        out.carried = text;
        // The raw texts are compared, so only an exact "0" counts as no movement.
        const bool noMovement = i > 0 && debits[i] == QLatin1String("0") && credits[i] == QLatin1String("0");
        out.balances << (noMovement ? QStringLiteral("0") : text);
    }
    return out;
}
