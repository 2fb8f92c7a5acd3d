// Helpers of the cost forms' tests: the texts a result page shows, and leaving a form without
// saving it.
#pragma once
#include "cost/CostMethodForm.h"
#include "cost/CostResultPage.h"
#include "tests/support/ScriptedHost.h"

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

// Closes the form without saving its work: "Não" to the question, if it is asked.
inline void leaveUnsaved(CostMethodForm& form)
{
    if (form.isModified())
        dynamic_cast<ScriptedHost&>(platform::host()).answerNext(false);
    form.close();
}

} // namespace testing_support
