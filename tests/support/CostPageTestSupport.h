// Helpers of the cost forms' tests: the texts a result page shows, and leaving a form without
// the save question.
#pragma once
#include "cost/CostMethodForm.h"
#include "cost/CostResultPage.h"

#include <QLineEdit>
#include <QStringList>
#include <QToolButton>

namespace testing_support {

// The texts of the page's boxes, in the order named.
inline QStringList texts(const CostResultPage& page, const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names)
        shown << page.box(name)->text();
    return shown;
}

// Closes the form as if its work had been saved: no question is asked.
inline void leaveUnsaved(CostMethodForm& form)
{
    form.TbSalvar->setEnabled(false);
    form.close();
}

} // namespace testing_support
