// Start-up of the program, shared by main and the tests.
#pragma once

// Locale, translations, style and font: everything before the first form is created.
// Call after the QApplication exists.
void SetUpApplication();

// Creates the start-up forms, hidden, in their fixed order; they live until the program ends.
void CreateStartupForms();

// Destroys the start-up forms, the last created first.
void DestroyStartupForms();
