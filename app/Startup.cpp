#include "app/Startup.h"

#include "app/UEntrada.h"
#include "app/UnitPrincipal.h"
#include "app/UnitPrincipalBF.h"
#include "app/UnitPrincipalBFR.h"
#include "app/UnitPrincipalCP.h"
#include "app/UnitPrincipalCPR.h"
#include "app/UnitPrincipalIV.h"
#include "app/UnitPrincipalRD.h"
#include "app/UnitPrincipalSP.h"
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
    FormPrincipalCP = new TFormPrincipalCP;   // 9
    FormPrincipalBF = new TFormPrincipalBF;   // 10
    FormPrincipalIV = new TFormPrincipalIV;   // 11
    FormPrincipalSP = new TFormPrincipalSP;   // 12
    FormPrincipalCPR = new TFormPrincipalCPR; // 13
    FormPrincipalRD = new TFormPrincipalRD;   // 14
    FormPrincipalBFR = new TFormPrincipalBFR; // 18
}

void DestroyStartupForms()
{
    delete FormPrincipalBFR; // 18
    FormPrincipalBFR = nullptr;
    delete FormPrincipalRD; // 14
    FormPrincipalRD = nullptr;
    delete FormPrincipalCPR; // 13
    FormPrincipalCPR = nullptr;
    delete FormPrincipalSP; // 12
    FormPrincipalSP = nullptr;
    delete FormPrincipalIV; // 11
    FormPrincipalIV = nullptr;
    delete FormPrincipalBF; // 10
    FormPrincipalBF = nullptr;
    delete FormPrincipalCP; // 9
    FormPrincipalCP = nullptr;
    delete FormPrincipal;
    FormPrincipal = nullptr;
    delete FormEntrada;
    FormEntrada = nullptr;
}
