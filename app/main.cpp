// Quintor 6.0 - Avaliação de Imóveis
// Copyright (C) the Quintor developers. GPL-3.0-or-later.
#include "app/Startup.h"
#include "app/UEntrada.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();
    CreateStartupForms();
    FormEntrada->show();
    const int result = app.exec();
    DestroyStartupForms();
    return result;
}
