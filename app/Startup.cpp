#include "app/Startup.h"

#include "app/UEntrada.h"
#include "app/UnitPrincipal.h"
#include "comparison/UComRes1.h"
#include "comparison/UComRes1R.h"
#include "comparison/UComRes2.h"
#include "comparison/UComRes2R.h"
#include "comparison/UComRes3.h"
#include "comparison/UComRes3R.h"
#include "platform/Icons.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

void SetUpApplication()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    static QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    // QApplication set the C library to the machine's locale; numbers are read and written by
    // our own routines, which expect the C conventions underneath.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    QApplication::setFont(font);
    QApplication::setWindowIcon(platform::Icons::program());
    QApplication::setApplicationName(QStringLiteral("Quintor"));
    // The program ends through its own exits (the entry screen or the main window closing).
    QApplication::setQuitOnLastWindowClosed(false);
}

// The start-up forms in creation order; each row names its place in the program's table.
void CreateStartupForms()
{
    FormEntrada = new TFormEntrada;     // 1
    FormPrincipal = new TFormPrincipal; // 2
    FormComRes1 = new TFormComRes1;     // 3
    FormComRes2 = new TFormComRes2;     // 4
    FormComRes3 = new TFormComRes3;     // 5
    FormComRes1R = new TFormComRes1R;   // 19
    FormComRes2R = new TFormComRes2R;   // 20
    FormComRes3R = new TFormComRes3R;   // 21
}

void DestroyStartupForms()
{
    delete FormComRes3R;
    FormComRes3R = nullptr;
    delete FormComRes2R;
    FormComRes2R = nullptr;
    delete FormComRes1R;
    FormComRes1R = nullptr;
    delete FormComRes3;
    FormComRes3 = nullptr;
    delete FormComRes2;
    FormComRes2 = nullptr;
    delete FormComRes1;
    FormComRes1 = nullptr;
    delete FormPrincipal;
    FormPrincipal = nullptr;
    delete FormEntrada;
    FormEntrada = nullptr;
}
