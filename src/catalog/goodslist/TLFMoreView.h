#pragma once

#include "src/catalog/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <cstdint>
#include <functional>
#include <vector>

class UIControl;

// The owner of a more menu: hears the tapped item.
class TLFMoreViewDelegate {
public:
    virtual ~TLFMoreViewDelegate() = default;
    virtual void moreView(TLFMoreView& view, std::int32_t index) = 0;
};

// The menu laid over a goods row by its more button: a free area on the left, a panel with "同品牌" and "同价位",
// and the favourite and add-to-cart boxes on the right. It slides in from the right edge of the screen.
class TLFMoreView : public UIView {
    TULO_OBJECT(TLFMoreView, UIView)
public:
    // Seconds of a slide in or out.
    static constexpr double slideDuration = 0.5;

    // Builds the menu for the row's rectangle (full width).
    void initWithFrame(const CGRect& frame) override;
    // Runs BlockTapBlankArea when set.
    void blankAreaOnClick(UIControl& sender);
    // The item states for a goods, on a fresh menu: favourite selected only for a favourite of a logged-in user;
    // same brand disabled without brand ids; favourite and cart disabled for promotion labels 3 and 4; cart
    // enabled again for overseas goods and disabled for card goods ("ZDZK", "ZSTK").
    void applyItemStatesForGoods(const Json& goods);
    // Places the menu at the screen's right edge beside the row, then slides it onto the row.
    void slideInToFrame(const CGRect& rowFrame);
    // Slides the menu out of sight to the screen's right edge, keeping its row position and size.
    void slideOut();

    WeakRef<TLFMoreViewDelegate> delegate;
    std::vector<Ref<TLFMoreItem>> maryItemButtons;
    Json goodsDict;
    std::function<void()> BlockTapBlankArea;

private:
    void itemClicked(UIControl& sender);
};
