// "Links Úteis": labels that open the web sites of public bodies and trade organisations, and
// a state list that opens the construction-industry union's site of the chosen state.
#pragma once
#include "platform/Form.h"

#include <QString>

#include <vector>

class QComboBox;
class QFrame;
namespace platform {
class Label;
}

// Opens https:// followed by address (a host name, optionally with a path) in the default
// browser. Whether a browser opened is not looked at.
void OpenWebAddress(const QString& address);

// One clickable label of the page and the address it opens.
struct UsefulLink {
    const char* control;
    int top;
    const char* caption;
    const char* address;
};
const std::vector<UsefulLink>& usefulLinks();

// The address opened for a state of the list; empty for a name not on it.
QString constructionUnionAddress(const QString& state);

class TFormLinks : public platform::Form {
    Q_OBJECT
public:
    TFormLinks();

    QFrame* Panel1;
    platform::Label* Label12; // "Links Úteis"
    std::vector<platform::Label*> links;
    platform::Label* Label9;  // "SINDUSCON - ..."
    QComboBox* CBox1;         // the 27 states

    // The user chose a state: its union's site.
    void CBox1Select();
};

extern TFormLinks* FormLinks;
