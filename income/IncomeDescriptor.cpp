/*
 * Builds the shared pieces of income-form descriptors. single fills an IncomeCalculation with the
 * caller's inputs, formula and result texts, plus the fixed control names, headings and a navy
 * button bar; the panel name, title and result hint keep their empty defaults.
 * storedIdentification lists, in stored order, the names of the identification controls an income
 * form saves.
 */
#include "income/IncomeDescriptor.h"

#include "platform/Controls.h"

namespace IncomeForms {

IncomeCalculation single(std::vector<IncomeInput> inputs, Income::Formula formula, const char* resultName,
                         const char* resultLabel, const char* resultUnit, const char* messageName,
                         const char* calculateHint)
{
    IncomeCalculation c;
    c.inputs = std::move(inputs);
    c.formula = formula;
    c.resultName = resultName;
    c.resultLabel = resultLabel;
    c.resultUnit = resultUnit;
    c.wordsName = "Memo1";
    c.notesName = "RE1";
    c.messageName = messageName;
    c.calculateName = "BtnCalcular";
    c.calculateHint = calculateHint;
    c.printName = "Button1";
    c.buttonBarColor = platform::Colors::navy;
    c.dataHeading = "2) ENTRADA DE DADOS:";
    c.resultHeading = "3) CONCLUSÃO:";
    c.notesHeading = "4) OBSERVAÇÕES GERAIS:";
    return c;
}

std::vector<const char*> storedIdentification(bool withState)
{
    std::vector<const char*> names{"Ed1", "CBox2"};
    // With the state the list has 9 names: Ed1, CBox2, CBox1, then Ed2 to Ed7. Without it there
    // are 8.
    if (withState)
        names.push_back("CBox1");
    for (const char* name : {"Ed2", "Ed3", "Ed4", "Ed5", "Ed6", "Ed7"})
        names.push_back(name);
    return names;
}

} // namespace IncomeForms
