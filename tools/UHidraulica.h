// "Hidráulica": the pumped cold-water installation of a building (first page, kept as a stored
// sheet ".hdr") and the wetted geometry of four channel sections (second page, never stored).
// The arithmetic is in calc/Hydraulics.h.
#pragma once
#include "common/StoredFields.h"
#include "tools/SupportTool.h"

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class ResultGroup;
namespace platform {
class PageControl;
}

class TFormHidraulica : public SupportTool {
    Q_OBJECT
public:
    TFormHidraulica();
    ~TFormHidraulica() override;

    platform::PageControl* PGC1;
    QWidget* TabSheet1; // "Instalação de Recalque"
    QWidget* TabSheet3; // "Geometria de Canais"

    // ---- first page
    QComboBox* CBoxSel1; // "01" / "02"
    QLineEdit* EdSel1;   // Zr
    QLineEdit* EdSel3;   // Zc
    QLineEdit* EdSel2;   // Zs
    QComboBox* CBox1A;   // pipe type
    std::array<QLineEdit*, 6> Ed{};                // Ed1 .. Ed6
    std::array<QComboBox*, 18> deliveryFitting{};  // CBox1 .. CBox18
    std::array<QLineEdit*, 18> deliveryQuantity{}; // EdR1 .. EdR18
    std::array<QComboBox*, 18> suctionFitting{};   // CBox1S .. CBox18S
    std::array<QLineEdit*, 18> suctionQuantity{};  // EdR1S .. EdR18S
    std::array<QLineEdit*, 8> Edd{};               // Edd1 .. Edd8
    QPushButton* BtnCalcular;
    QPushButton* BtnLimpar;

    // ---- channel page: circular, rectangular, trapezoidal, triangular
    struct Channel {
        QGroupBox* box;
        std::vector<QLineEdit*> inputs;
        ResultGroup* group;
        QPushButton* calcular;
        QPushButton* limpar;
    };
    std::array<Channel, 4> channels{};

    void BtnCalcularClick();
    // The new sheet: every input of the first page emptied (quantities "0"), the elevations
    // disabled. The channel page is not touched.
    void BtnLimparClick();
    void CBoxSel1Change();
    void TabSheet1Show();
    void TabSheet3Show();
    void TabSheet3Exit();

    void FormClose() override;

    // The first page as a stored sheet, and back.
    StoredWork::Record record() const;
    void fill(const StoredWork::Record& record);
    static const StoredWork::FileKind& sheetKind();

private:
    void buildFirstPage();
    void buildChannelPage();
    // "Calcular" of a channel section.
    void calculateChannel(int section);
    QWidget* controlAt(const StoredWork::Place& place) const;
    QWidget* slotControl(int row, int column) const;

    ResultGroup* results_;
    // The first page's stored fields; the fitting slots follow as the record's table.
    StoredFields::Declaration fields_;
};

extern TFormHidraulica* FormHidraulica;
