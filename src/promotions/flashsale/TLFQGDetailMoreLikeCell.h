#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UIScrollView.h"

#include <cstdint>
#include <string>
#include <vector>

class TLFQGDetailMoreLikeCell;
class TLMBigDataProductInfo;
class UIGestureRecognizer;

// Hears a tap on a recommended goods; the position counts from 1. The default does nothing.
class TLDQGDetailMoreLikeCellDelegate {
public:
    virtual ~TLDQGDetailMoreLikeCellDelegate() = default;
    virtual void tldOpQGDetailMoreLikeCell(
        TLFQGDetailMoreLikeCell& cell, const Ref<TLMBigDataProductInfo>& productInfoModel, long index)
    {
    }
};

// Row 5 of the rush-buy goods page: "也许您还喜欢" over a sideways strip of up to three recommended goods, each
// a picture, a name and a price. Main thread.
class TLFQGDetailMoreLikeCell : public SBTableViewCell, public UIScrollViewDelegate {
    TULO_OBJECT(TLFQGDetailMoreLikeCell, SBTableViewCell)
public:
    static constexpr double itemWidth = 85; // Points.
    static constexpr double itemSpacing = 17;

    static Ref<TLFQGDetailMoreLikeCell> qgDetailMoreLikeCellInTableView(UITableView& tableView);
    static std::string identifier() { return staticClassName(); }

    // Builds the strip for the list; the list already shown changes nothing.
    void setAryMoreLike(const std::vector<Ref<TLMBigDataProductInfo>>& goods);
    void imgvClick(UIGestureRecognizer& sender);

    std::vector<Ref<TLMBigDataProductInfo>> aryMoreLike;
    WeakRef<TLDQGDetailMoreLikeCellDelegate> delegateMoreLike;
    Ref<UIScrollView> scrv;
    std::vector<Ref<UIView>> maryView;
    std::int64_t intCount { 0 };

private:
    Ref<UIView> _labTitle;
};
