#include "common/ULinks.h"

#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/Host.h"
#include "platform/KeyFilters.h"
#include "platform/LabelClick.h"

#include <QComboBox>
#include <QFrame>
#include <QUrl>

using namespace platform;

TFormLinks* FormLinks = nullptr;

namespace {

// Where the union of a state has no address we can vouch for, the national page of the CUB
// (the unit cost the unions publish) stands in: it leads to every state's figures.
const char* const NationalCub = "www.cub.org.br";

// Pairs the state's name as shown in the list with the address, without scheme, opened for it.
struct StateUnion {
    const char* state;
    const char* address;
};

// The list shows the states in this table's order; a state with no site of its own opens the
// national page.
const StateUnion StateUnions[] = {
    {"Acre", NationalCub},
    {"Alagoas", NationalCub},
    {"Amapá", NationalCub},
    {"Amazonas", NationalCub},
    {"Bahia", NationalCub},
    {"Ceará", NationalCub},
    {"Distrito Federal", NationalCub},
    {"Espírito Santo", NationalCub},
    {"Goiás", NationalCub},
    {"Maranhão", NationalCub},
    {"Minas Gerais", "www.sinduscon-mg.org.br"},
    {"Mato Grosso", NationalCub},
    {"Mato Grosso do Sul", NationalCub},
    {"Pará", NationalCub},
    {"Paraíba", NationalCub},
    {"Paraná", NationalCub},
    {"Pernambuco", NationalCub},
    {"Piauí", NationalCub},
    {"Rio de Janeiro", "www.sinduscon-rio.com.br"},
    {"Rio Grande do Norte", NationalCub},
    {"Rio Grande do Sul", "www.sinduscon-rs.com.br"},
    {"Rondônia", NationalCub},
    {"Roraima", NationalCub},
    {"Santa Catarina", NationalCub},
    {"São Paulo", "www.sindusconsp.com.br"},
    {"Sergipe", NationalCub},
    {"Tocantins", NationalCub},
};

} // namespace

void OpenWebAddress(const QString& address)
{
    host().openUrl(QUrl(QStringLiteral("https://") + address));
}

const std::vector<UsefulLink>& usefulLinks()
{
    // Built on the first call and reused afterwards; tops go from 54 to 342 in steps of 32, and
    // control becomes each label's object name.
    static const std::vector<UsefulLink> links = {
        {"LbSite1", 54, "BCB - Banco Central do Brasil", "www.bcb.gov.br"},
        {"Label11", 86, "CAU - Conselho de Arquitetura e Urbanismo do Brasil", "caubr.gov.br"},
        {"Label3", 118, "CONFEA - Conselho Federal de Engenharia e Agronomia", "www.confea.org.br"},
        {"Label2", 150, "COFECI - Conselho Federal dos Corretores de Imóveis", "www.cofeci.gov.br"},
        {"Label4", 182, "FGV - Fundação Getúlio Vargas", "portal.fgv.br"},
        {"Label5", 214, "IBAPE - Instituto Brasileiro de Avaliações e Perícias de Engenharia",
         "ibape-nacional.com.br"},
        {"Label1", 246, "IBGE - Instituto Brasileiro de Geografia e Estatística", "www.ibge.gov.br"},
        {"Label6", 278, "INCRA - Instituto Nacional de Colonização e Reforma Agrária", "www.gov.br/incra"},
        {"Label8", 310, "PINI - Editora", "www.pini.com.br"},
        {"Label7", 342, "SINAPI - Sistema Nacional de Pesquisas de Custos e Índices da Construção Civil",
         "www.caixa.gov.br/poder-publico/modernizacao-gestao/sinapi/Paginas/default.aspx"},
    };
    return links;
}

QString constructionUnionAddress(const QString& state)
{
    // The match is exact and case-sensitive on the UTF-8 name, so "Minas Gerais" finds its union
    // while "minas gerais" gives an empty text.
    for (const StateUnion& s : StateUnions)
        if (state == QString::fromUtf8(s.state))
            return QString::fromLatin1(s.address);
    return QString();
}

TFormLinks::TFormLinks() : Form(QStringLiteral("FormLinks"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenu);
    setColor(Colors::black);
    setOuterSize(741, 510);
    centreOnScreen();
    setScrollable(8);
    setWheelScroll(true);

    Panel1 = panel(client(), QStringLiteral("Panel1"), {26, 20, 681, 437}, Colors::black);
    Label12 = label(Panel1, QStringLiteral("Label12"), {294, 8}, QStringLiteral("Links Úteis"),
                    Font::arial(19).underline(), Colors::yellow);
    const int left = 40;
    // Labels are created and kept in links in table order; each click captures its own address by
    // value.
    for (const UsefulLink& link : usefulLinks()) {
        Label* l = label(Panel1, QString::fromLatin1(link.control), {left, link.top}, QString::fromUtf8(link.caption),
                         Font::arial(13), Colors::aqua);
        l->setCursor(Qt::PointingHandCursor);
        const QString address = QString::fromLatin1(link.address);
        onLabelClick(l, this, [address] { OpenWebAddress(address); });
        links.push_back(l);
    }
    // Placed at 374, one step below the last link at 342, with the state list under it at 398.
    Label9 = label(Panel1, QStringLiteral("Label9"), {left, 374},
                   QStringLiteral("SINDUSCON - Sindicato da Indústria da Construção Civil :"), Font::arial(13),
                   Colors::yellow);
    QStringList states;
    for (const StateUnion& s : StateUnions)
        states << QString::fromUtf8(s.state);
    // List-only, so the user picks a state from the table rather than typing one.
    CBox1 = combo(Panel1, QStringLiteral("CBox1"), {left, 398, 185, 24}, states, ComboKind::ListOnly, Font::arial(13));
    setColors(CBox1, Colors::cream, Colors::blue);
    setHint(CBox1, QStringLiteral("Selecione o Estado"));
    CBox1->setCursor(Qt::PointingHandCursor);
    installListOnlyCombo(CBox1);
    onSelect(CBox1, this, &TFormLinks::CBox1Select);
}

void TFormLinks::CBox1Select()
{
    const QString address = constructionUnionAddress(CBox1->currentText());
    // A text not in the table gives an empty address and nothing opens.
    if (!address.isEmpty())
        OpenWebAddress(address);
}
