#pragma once

#include "src/cart/Forward.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Json.h"

#include <functional>
#include <string>

class TLCSCHomeArrowView;
class TLCSCHomePromView;
class UIControl;

// The small red triangle under the tag of a category promotion row, pointing down from its top edge.
class TLCSCHomePromCellTriangleView : public TLBView {
    TULO_OBJECT(TLCSCHomePromCellTriangleView, TLBView)
public:
    void drawRect(const CGRect& rect) override;
};

// A promotion row of the cart: the shop's promotions (row kind 2), which a show-all button expands into lists,
// with a choice list for a marketplace shop with several choosable promotions; or a category promotion (kind 3)
// with its add-on and exchange-buy links. Every choice, link tap and expansion leaves as an event. Main thread.
class TLCSCHomePromCell : public SBTableViewCell {
    TULO_OBJECT(TLCSCHomePromCell, SBTableViewCell)
public:
    static std::string identifier() { return "TLCSCHomePromCell"; }
    static Ref<TLCSCHomePromCell> scHomePromCellInTableView(UITableView& tableView);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initialize();
    void setFrame(const CGRect& frame) override;
    void layoutSubviews() override;
    void prepareForReuse() override;

    const Ref<TLFSCGoodsPlugModel>& modelGoodsPlug() const { return _modelGoodsPlug; }
    // Keeps the model and lays the whole row out again.
    void setModelGoodsPlug(const Ref<TLFSCGoodsPlugModel>& model);
    void btnClickShowAll(UIControl& sender);

    // Events; an unset block does nothing. The link event's kind is 1 for the add-on link (with the promotion
    // id) and 0 for the exchange-buy link (no id); the text is the link's caption.
    std::function<void()> blockShowAllProm;
    std::function<void(const Json& params, bool isHaiWaiGou)> blockBtnClickSelectedProm;
    std::function<void(long kind, const std::string& promId, const std::string& text)> blockSelectYouHuiCouDan;

    Ref<TLBButton> btnShowAll;
    Ref<TLBImageView> imgvLine;
    Ref<TLCSCHomePromCellTriangleView> viewTriangle;
    Ref<TLBView> viewTriangleLine;
    // Made on first use.
    Ref<TLCSCHomePromView> viewPC();
    Ref<TLCSCHomePromView> viewPN();
    Ref<TLBView> viewLine();
    Ref<TLCSCHomeArrowView> viewArrow4Prom();
    Ref<TLCSCHomeArrowView> viewArrow4HuanGou();

private:
    void layoutCollapsed();
    void layoutExpandedShopRow();
    void addCategoryExtras();
    // Draws one collapsed frame entry; answers whether its description needs more than one line.
    bool drawFrameEntry(const Json& entry, bool isSeveral, bool isShopRow);
    void showList(const Ref<TLCSCHomePromView>& list, double y);
    void linkTapped(long kind);

    Ref<TLFSCGoodsPlugModel> _modelGoodsPlug;
    Ref<TLCSCHomePromView> _viewPC;
    Ref<TLCSCHomePromView> _viewPN;
    Ref<TLBView> _viewLine;
    Ref<TLCSCHomeArrowView> _viewArrow4Prom;
    Ref<TLCSCHomeArrowView> _viewArrow4HuanGou;
};
