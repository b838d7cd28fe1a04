#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>

class TLBImageView;
class TLGroupGridsListView;

// Hears a tap on a grid tile's picture. Held weakly.
class TLGroupGridsListViewDelegate {
public:
    virtual ~TLGroupGridsListViewDelegate() = default;
    virtual void itemChooseForView(TLGroupGridsListView& view) = 0;
};

// One goods tile of a group-buy activity's goods grid, coloured by the activity's colour settings (red card,
// white name and yellow price without them): picture, name, group price and the struck original price when it
// differs. Refilled from dataDict and activityExtendAttrDict by updateView when reused. Main thread.
class TLGroupGridsListView : public UIView {
    TULO_OBJECT(TLGroupGridsListView, UIView)
public:
    static constexpr long long cardTag = 100;
    static constexpr long long nameTag = 101;
    static constexpr long long originalPriceTag = 102;
    static constexpr long long groupPriceTag = 103;
    static constexpr long long pictureTag = 104;
    static constexpr long long strikeTag = 1000;

    // colours: the activity's colour dictionary, or nothing when it gives none.
    void initWithFrame(const CGRect& frame, const Json& productInfo, const std::optional<Json>& colours);
    void updateView();
    void itemTap(UIControl& sender);

    WeakRef<TLGroupGridsListViewDelegate> delegate;
    Json dataDict = Json::object();
    std::optional<Json> activityExtendAttrDict;
    std::string goodsNo;
};
