// The running balance of a cash-book sheet: 36 rows of debit and credit, each row's balance
// and the balance carried to the next sheet, as the texts the sheet shows.
#pragma once
#include <QString>
#include <QStringList>

namespace CashBook {

inline constexpr int CashBookRows = 36;

// The mask of every balance: negative balances in parentheses.
QString cashBookMask();

struct CashBookBalances {
    QStringList balances; // one text per row
    QString carried;      // "Saldo a Transportar:"
};

// The balances of the rows whose debit and credit texts are given (one each per row, as the
// cells hold them once empty cells read "0"). A row after the first whose two texts are both
// exactly "0" has no movement and shows "0"; the balance still carries through it. A text that
// is not a number throws Calc::ConversionError before anything is worked out.
CashBookBalances cashBookBalances(const QStringList& debits, const QStringList& credits);

// One row of the sheet as the screen shows it: number, day, description, debit, credit and balance.
enum CashBookColumn { CashItem, CashDay, CashDescription, CashDebit, CashCredit, CashBalance, CashColumns };

// The rows of a sheet as they go on paper: only the rows in use (a day, a description or an
// amount other than zero), each with its six texts. The amounts get thousands points and two
// decimals, a zero amount is left blank, and so is the balance of a row without movement (the
// screen's "0"); a text that is not a number prints as typed.
QList<QStringList> printedCashBookRows(const QList<QStringList>& rows);

} // namespace CashBook
