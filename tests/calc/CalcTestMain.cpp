// The arithmetic's test program: no application and no window, only the number settings the
// program runs under.
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
