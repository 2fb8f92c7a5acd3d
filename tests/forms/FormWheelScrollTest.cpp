// The wheel scrolls a long form one line per notch, notch after notch. Qt hands every wheel
// event of the window system to the control under the mouse at one and the same address.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "tests/support/FormTest.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWheelEvent>

using namespace platform;
using namespace testing_support;

namespace {

using FormWheelScroll = FormTest;

TEST_F(FormWheelScroll, EveryNotchScrollsOneLineEvenAtTheAddressOfTheLast)
{
    Form form(QStringLiteral("FormLong"));
    form.setClientSize(300, 200);
    QLineEdit* top = edit(form.client(), QStringLiteral("EdTop"), {10, 10, 80, 21});
    edit(form.client(), QStringLiteral("EdBottom"), {10, 900, 80, 21});
    form.setScrollable(30);
    form.setWheelScroll(true);
    form.show();
    QWheelEvent notch(QPointF(20, 20), QPointF(20, 20), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, true);
    for (int expected : {30, 60, 90}) {
        QCoreApplication::sendEvent(top, &notch);
        EXPECT_EQ(form.scrollPosition(), expected);
    }
}

} // namespace
