#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <optional>

class UIControl;
class UILabel;

// The owner of grid rows: hears a tapped goods.
class TLGoodGridCellDelegate {
public:
    virtual ~TLGoodGridCellDelegate() = default;
    virtual void dpGoodsGridCell(TLGoodGridCell& cell, const Json& dict) = 0;
};

// Two goods side by side (240 points high), each in a tappable box with up to three promotion icons. The
// owner reuses rows as "GoodGridCell".
class TLGoodGridCell : public UITableViewCell {
    TULO_OBJECT(TLGoodGridCell, UITableViewCell)
public:
    // Tags of the parts inside an item box.
    static constexpr long long selfOperatedTag = 30;
    static constexpr long long reviewCountTag = 100;
    static constexpr long long promoLabelTag = 1000;
    static constexpr long long firstPromIconTag = 10;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // One or two entries: the left box shows the first, the right box the second when there are exactly two.
    // The array already shown changes nothing.
    void setItems(const Json& items);
    // The boxes' touch-up-inside action.
    void didSelectItem(UIControl& box);
    void setDelegate(const Ref<TLGoodGridCellDelegate>& newDelegate) { delegate = newDelegate; }

    WeakRef<TLGoodGridCellDelegate> delegate;
    std::optional<Json> items;
    Ref<UIControl> controlLeft;
    Ref<TLBImageView> imageViewLeft;
    Ref<UILabel> titleLabelLeft;
    Ref<UILabel> priceLabelLeft;
    Ref<UIControl> controlRight;
    Ref<TLBImageView> imageViewRight;
    Ref<UILabel> titleLabelRight;
    Ref<UILabel> priceLabelRight;

private:
    struct ItemBox {
        Ref<UIControl>& control;
        Ref<TLBImageView>& imageView;
        Ref<UILabel>& titleLabel;
        Ref<UILabel>& priceLabel;
    };
    void buildBox(ItemBox box, double x, long long boxTag);
    void fillBox(const ItemBox& box, const Json& entry);
};
