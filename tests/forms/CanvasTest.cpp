// The image canvas has its picture, in the colour it was given, before it is ever shown.
#include "platform/Canvas.h"
#include "platform/Form.h"
#include "tests/support/FormTest.h"

using namespace platform;
using namespace testing_support;

namespace {

using CanvasTest = FormTest;

TEST_F(CanvasTest, PictureExistsInItsColourBeforeAndAfterShowing)
{
    Form form(QStringLiteral("FormCanvas"));
    form.setClientSize(200, 200);
    Canvas* c = canvas(form.client(), QStringLiteral("Image1"), {10, 10, 50, 40}, QColor(255, 251, 240));
    ASSERT_EQ(c->image().size(), QSize(50, 40));
    EXPECT_EQ(c->image().pixelColor(49, 39), QColor(255, 251, 240));

    c->image().setPixelColor(5, 5, Qt::red);
    form.show();
    EXPECT_EQ(c->image().size(), QSize(50, 40));
    EXPECT_EQ(c->image().pixelColor(5, 5), QColor(Qt::red)); // showing keeps what was painted
    EXPECT_EQ(c->image().pixelColor(0, 0), QColor(255, 251, 240));

    c->resize(60, 40);
    EXPECT_EQ(c->image().size(), QSize(60, 40));
    EXPECT_EQ(c->image().pixelColor(55, 0), QColor(255, 251, 240)); // what grows takes the colour
    EXPECT_EQ(c->image().pixelColor(5, 5), QColor(Qt::red));

    c->clear(Qt::white);
    EXPECT_EQ(c->image().pixelColor(5, 5), QColor(Qt::white));
    form.close();
}

} // namespace
