// The reinforced-concrete tool: bar and wire sections, the steel area per metre
// of slab, the bars that fit in one layer of a beam, and the straight anchorage
// lengths, one page each (arithmetic in calc/ConcreteTables.h).
#pragma once
#include "tools/SupportTool.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class ResultGroup;
namespace platform {
class PageControl;
}

class TFormConcreto : public SupportTool {
    Q_OBJECT
public:
    TFormConcreto();

    platform::PageControl* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4;
    QTableWidget *Stg2A, *Stg1A, *Stg2B, *Stg1B, *StgEsp1, *StgBrita;
    QTableWidget *StgReta25, *StgReta25M, *StgReta50, *StgReta50M, *StgReta60, *StgReta60M;
    QComboBox *CbLargViga, *CbCobrim, *CbEstr, *CbDLong;
    QLineEdit *EdBrita, *EdBarra, *EdVert;
    QPushButton *BtncalcBarr, *BtnLimparBarr;

    void TabSheet1Show();
    void TabSheet2Show();
    void TabSheet3Show();
    void TabSheet4Show();
    void BtncalcBarrClick();
    void BtnLimparBarrClick();
    void FormClose() override;

private:
    // The sizes a page sets when shown; a negative value leaves that size alone.
    void setSizes(int formHeight, int formWidth, int pagesHeight, int pagesWidth);
    ResultGroup* layer_;
};

extern TFormConcreto* FormConcreto;

void OpenFormConcreto();
