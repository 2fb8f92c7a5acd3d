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
#include "common/SupportMenuActions.h"
#include "comparison/UComRes1.h"
#include "comparison/UComRes1R.h"
#include "comparison/UComRes1Rpt.h"
#include "comparison/UComRes1pt.h"
#include "comparison/UComRes2.h"
#include "comparison/UComRes2R.h"
#include "comparison/UComRes3.h"
#include "comparison/UComRes3R.h"
#include "comparison/UComRes3Rpt.h"
#include "comparison/UComRes3pt.h"
#include "comparison/UComRes4.h"
#include "comparison/UComRes4R.h"
#include "comparison/UComRes4Rpt.h"
#include "comparison/UComRes4pt.h"
#include "comparison/UComRes5.h"
#include "comparison/UComRes5R.h"
#include "comparison/UComRes5Rpt.h"
#include "comparison/UComRes5pt.h"
#include "cost/UBenfRes.h"
#include "cost/UBenfResR.h"
#include "cost/UCusto1Res.h"
#include "cost/UICustoRes.h"
#include "platform/Icons.h"
#include "tools/UImpCaixa.h"
#include "tools/UImpHoras.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <functional>
#include <vector>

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

namespace {

// How to free the start-up forms, in creation order.
std::vector<std::function<void()>>& destroyers()
{
    static std::vector<std::function<void()>> list;
    return list;
}

// Creates a start-up form into its form variable and remembers how to free it.
template <class T>
void create(T*& variable)
{
    variable = new T;
    destroyers().push_back([&variable] {
        delete variable;
        variable = nullptr;
    });
}

} // namespace

// The start-up forms in creation order, numbered: the program's table of 32 with the rural
// building-cost result page after the urban one.
void CreateStartupForms()
{
    create(FormEntrada);      // 1
    create(FormPrincipal);    // 2
    create(FormComRes1);      // 3
    create(FormComRes2);      // 4
    create(FormComRes3);      // 5
    create(FormComRes4);      // 6
    create(FormICustoRes);    // 7
    create(FormImpRelHoras);  // 8
    create(FormPrincipalCP);  // 9
    create(FormPrincipalBF);  // 10
    create(FormPrincipalIV);  // 11
    create(FormPrincipalSP);  // 12
    SupportMenuActions::SetSupportModuleMenu(FormPrincipalSP);
    create(FormPrincipalCPR); // 13
    create(FormPrincipalRD);  // 14
    create(FormCusto1Res);    // 15
    create(FormBenfRes);      // 16
    create(FormBenfResR);     // 17
    create(FormImpCaixa);     // 18
    create(FormPrincipalBFR); // 19
    create(FormComRes1R);     // 20
    create(FormComRes2R);     // 21
    create(FormComRes3R);     // 22
    create(FormComRes4R);     // 23
    create(FormComRes5);      // 24
    create(FormComRes5R);     // 25
    create(FormComRes1pt);    // 26
    create(FormComRes3pt);    // 27
    create(FormComRes4pt);    // 28
    create(FormComRes5pt);    // 29
    create(FormComRes1Rpt);   // 30
    create(FormComRes3Rpt);   // 31
    create(FormComRes4Rpt);   // 32
    create(FormComRes5Rpt);   // 33
}

// The last created first.
void DestroyStartupForms()
{
    auto& list = destroyers();
    while (!list.empty()) {
        list.back()();
        list.pop_back();
    }
}
