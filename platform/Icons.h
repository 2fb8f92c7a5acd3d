// The program's own small pictures for tool buttons, drawn at run time.
#pragma once
#include <QIcon>

namespace platform::Icons {

QIcon newFile();     // "Novo"
QIcon exit();        // "Sair"
QIcon open();        // "Abrir"
QIcon save();        // "Gravar"
QIcon print();       // "Imprimir"
QIcon calculator();  // "Calculadora"
QIcon calendar();    // "Calendário"
QIcon help();        // "Como Utilizar"
QIcon ok();          // the check mark of confirming buttons
QIcon close();       // the door of closing buttons
QIcon comparison();  // the comparison buttons of the main window
QIcon program();     // the program's own icon

} // namespace platform::Icons
