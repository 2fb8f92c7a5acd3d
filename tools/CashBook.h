// The running balance of a cash-book sheet: 36 rows of debit and credit, each row's balance
// and the balance carried to the next sheet, as the texts the sheet shows.
#pragma once
#include <QString>
#include <QStringList>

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
// is not a number throws platform::ConversionError before anything is worked out.
CashBookBalances cashBookBalances(const QStringList& debits, const QStringList& credits);
