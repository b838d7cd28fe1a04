#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCLoopScrollViewExtended.h"

#include "platform/ui/UITableView.h"

#include <string>
#include <vector>

class TLBImageView;
class TLBLabel;
class TLBTableView;
class TLMGoodsListItem;
class UIImageView;

// The mobile-price mark of a goods: the app price, the saving against the store's website, and whether the
// saving is too small to show (below one yuan).
struct TLFZSZXPriceMark {
    std::string priceText;
    std::string savingText;
    bool isPriceSameAsWebsite { true };

    static TLFZSZXPriceMark of(const TLMGoodsListItem& goods);
};

// The subviews both goods floors draw a goods with: picture, name, price, and the red mark with the saving.
class TLFZSZXGoodsParts {
public:
    Ref<TLBImageView> imgvGoodImage;
    Ref<TLBLabel> labGoodName;
    Ref<TLBLabel> labGoodPrice;
    Ref<TLBLabel> labGoodSavingAmount;
    Ref<UIView> viewRed;
    Ref<UIView> viewRed2;
    Ref<UIImageView> imgvMobile;
    bool isPriceSameAsWebsite { false };

protected:
    void buildGoodsParts(UIView& container);
    void fillGoodsParts(const TLMGoodsListItem& goods);
    // Places the mark at its left edge and top, the price above it, and hides the mark for no saving.
    void placeMark(double markX, double markY, double priceY);
};

// One goods of the carousel; its neighbour peeks in at the right.
class TLFZSZXGoodsCarouselItemView : public TLBView, public TLFZSZXGoodsParts {
    TULO_OBJECT(TLFZSZXGoodsCarouselItemView, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;
    void layoutSubviews() override;
    void fill(const TLMGoodsListItem& goods);

    Ref<UIImageView> imgvShoppingCart;
    Ref<UIView> line;
    std::string productID;
    std::string skuID;
    bool isOneItem { false };
};

// The goods carousel: one goods a page; a tap tracks its position and opens the product page.
class TLFZSZXGoodsCarouselView : public TLBView, public TLCLoopScrollViewExtendedDelegate {
    TULO_OBJECT(TLFZSZXGoodsCarouselView, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;
    // An empty list hands the loop view nothing and shows no page control.
    void setMaryGoodsCarouselGoodsList(std::vector<Ref<TLMGoodsListItem>> goods);
    void didClickPage(TLCLoopScrollViewExtended& carousel, long index) override;

    std::vector<Ref<TLMGoodsListItem>> maryGoodsCarouselGoodsList;
    std::vector<Ref<TLFZSZXGoodsCarouselItemView>> itemViews;
    WeakRef<TLCLoopScrollViewExtended> loopView;
    WeakRef<UIView> viewUpperLine;
};

class TLFZSZXBaoKuanFengCell : public SBTableViewCell {
    TULO_OBJECT(TLFZSZXBaoKuanFengCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // 145 points; 165 on a screen 736 points high.
    static double getCellHeight();

    WeakRef<TLFZSZXGoodsCarouselView> baokuanfengView;
};

// One goods row of the tag floor; it never shows a highlight.
class TLFZSZXGoodsListCell : public SBTableViewCell, public TLFZSZXGoodsParts {
    TULO_OBJECT(TLFZSZXGoodsListCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void layoutSubviews() override;
    void setHighlighted(bool, bool) override { }
    void setModelGoodList(const Ref<TLMGoodsListItem>& goods);

    Ref<TLMGoodsListItem> modelGoodList;
};

// The goods of the selected tag as rows of 124 points, all on screen; a row opens its product page.
class TLFZSZXTagCell : public SBTableViewCell, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFZSZXTagCell, SBTableViewCell)
public:
    static constexpr double rowHeight = 124;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void layoutSubviews() override;
    void setAryTag(std::vector<Ref<TLMGoodsListItem>> goods);
    double getCellHeight() const { return static_cast<double>(aryTag.size()) * rowHeight; }

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    WeakRef<TLBTableView> tabvTag;
    std::vector<Ref<TLMGoodsListItem>> aryTag;
};
