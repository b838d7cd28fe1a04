#pragma once

#include "src/cart/Forward.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

#include <functional>

class UIControl;
class UITableView;

// The free-shipping tip row (row kind 0): the tip, an arrow, and a tap that asks for the freight explanation.
// Given no model, or one of another kind, it is an empty filler row that raises nothing. Main thread.
class TLCSCHomeDefaultCell : public SBTableViewCell {
    TULO_OBJECT(TLCSCHomeDefaultCell, SBTableViewCell)
public:
    static std::string identifier() { return "TLCSCHomeDefaultCell"; }
    static Ref<TLCSCHomeDefaultCell> scHomeDefaultCellInTableView(UITableView& tableView);
    // Points.
    static double height4Freight() { return 33; }

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initialize();
    void setFrame(const CGRect& frame) override;

    const Ref<TLFSCGoodsPlugModel>& modelGoodsPlug() const { return _modelGoodsPlug; }
    // A filler model (or none) also clears block2FreightDetail.
    void setModelGoodsPlug(const Ref<TLFSCGoodsPlugModel>& model);
    void loginBtnClicked(UIControl& sender);

    std::function<void()> block2FreightDetail;

    Ref<TLBButton> btn2Detail();
    Ref<TLBLabel> labTip();
    Ref<TLBImageView> imgLongLine();
    Ref<TLBImageView> imgShortLine();

private:
    Ref<TLFSCGoodsPlugModel> _modelGoodsPlug;
    Ref<TLBButton> _btn2Detail;
    Ref<TLBLabel> _labTip;
    Ref<TLBImageView> _imgLongLine;
    Ref<TLBImageView> _imgShortLine;
};
