#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

class UIControl;
class UILabel;
class TLBImageView;
class TLDPGoodsGridCell;

class TLDPGoodsGridCellDelegate {
public:
    virtual ~TLDPGoodsGridCellDelegate() = default;
    virtual void dpGoodsGridCell(TLDPGoodsGridCell&, const Json& dict) = 0;
};

// One grid row of the shop goods list: two goods cards side by side (the right one hidden for a single good),
// each with picture, name, price or price range, review count and up to three promotion badges.
class TLDPGoodsGridCell final : public UITableViewCell {
    TULO_OBJECT(TLDPGoodsGridCell, UITableViewCell)
public:
    static constexpr long long reviewCountTag = 100;
    static constexpr long long firstBadgeTag = 10;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // One or two good dictionaries; the same array again changes nothing.
    void setItems(const Json& items);
    const Json& items() const { return _items; }
    // Hands the card's good (by the card's tag) to the delegate.
    void didSelectItem(UIControl& card);

    // The price text of a good: "￥low" when both prices are equal as decimals, else "￥low-high"; the prices
    // shown as given.
    static std::string priceText(const Json& good);
    // The badge picture of a promotion type; empty for a type without one.
    static std::string badgeImageName(int promType);

    WeakRef<TLDPGoodsGridCellDelegate> delegate;
    Ref<UIControl> controlLeft;
    Ref<UIControl> controlRight;
    Ref<TLBImageView> imageViewLeft;
    Ref<TLBImageView> imageViewRight;
    Ref<UILabel> titleLabelLeft;
    Ref<UILabel> titleLabelRight;
    Ref<UILabel> priceLabelLeft;
    Ref<UILabel> priceLabelRight;

private:
    Ref<UIControl> makeCard(
        double x, long tag, const Ref<TLBImageView>& picture, Ref<UILabel>& title, Ref<UILabel>& price);
    void fill(UIControl& card, TLBImageView& picture, UILabel& title, UILabel& price, const Json& good);

    Json _items = Json::array();
};
