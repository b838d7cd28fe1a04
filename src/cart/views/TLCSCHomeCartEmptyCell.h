#pragma once

#include "src/cart/Forward.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

#include <functional>

class UIControl;
class UIGestureRecognizer;
class UITableView;

// The one row of an empty cart: a picture, "此处略冷清..." and under them the empty-cart promotion, or "看收藏"
// and "先逛逛" for a signed-in user, or "先逛逛" alone for a guest. Main thread.
class TLCSCHomeCartEmptyCell : public SBTableViewCell {
    TULO_OBJECT(TLCSCHomeCartEmptyCell, SBTableViewCell)
public:
    static std::string identifier() { return "TLCSCHomeCartEmptyCell"; }
    // Points.
    static Ref<TLCSCHomeCartEmptyCell> scHomeCartEmptyCellInTableView(UITableView& tableView, double cellHeight);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    const Ref<TLMSCEmptyPromModel>& modelSCEmptyProm() const { return _modelSCEmptyProm; }
    // Keeps the model (or nil) and lays the row out for its case and the login state of this moment.
    void setModelSCEmptyProm(const Ref<TLMSCEmptyPromModel>& model);

    void btnClickQG(UIControl& sender);
    void btnClickKanShouCang(UIControl& sender);
    void btnClickXianGG(UIControl& sender);

    double fltCellHeight { 0 };
    std::function<void()> blockBtnQG;
    std::function<void()> blockBtnKanShouCang;
    std::function<void()> blockBtnXianGG;

    // Made on first use, inside viewBg.
    Ref<TLBView> viewBg();
    Ref<TLBImageView> imgvBaoBei();
    Ref<TLBLabel> labelTipEmpty();
    Ref<TLBLabel> labelTip();
    Ref<TLBButton> btnCuXiao();
    Ref<TLBButton> btnQG();
    Ref<TLBButton> btnKanShouCang();
    Ref<TLBButton> btnXianGG();

private:
    void tapTip(UIGestureRecognizer& recognizer);

    Ref<TLMSCEmptyPromModel> _modelSCEmptyProm;
    Ref<TLBView> _viewBg;
    Ref<TLBImageView> _imgvBaoBei;
    Ref<TLBLabel> _labelTipEmpty;
    Ref<TLBLabel> _labelTip;
    Ref<TLBButton> _btnCuXiao;
    Ref<TLBButton> _btnQG;
    Ref<TLBButton> _btnKanShouCang;
    Ref<TLBButton> _btnXianGG;
};
