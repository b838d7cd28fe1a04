#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

class UILabel;
class UIView;

// A goods row of the checkout goods list: thumbnail, warranty tag and name, attributes, price and count, the
// type-5 promotions and the first after-sales service.
class TLPeiSongFangShiShangPinListCell : public UITableViewCell {
    TULO_OBJECT(TLPeiSongFangShiShangPinListCell, UITableViewCell)
public:
    TLPeiSongFangShiShangPinListCell();
    ~TLPeiSongFangShiShangPinListCell() override;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Fills the row for the goods entry at the height (points); only the background without an entry.
    virtual void initCell(const Json& goods, double height);
    // The type-5 promotions of the entry, at most 50.
    static std::vector<Json> shownPromotions(const Json& goods);
    // The attribute line: each "value" followed by "；", the last "；" dropped.
    static std::string attributeLine(const Json& goods);

    Ref<UIView> bgView;

protected:
    // Lines a kind of goods row adds between the price and the promotions, from y down (points); answers where
    // the promotions start.
    virtual double drawLinesBelowPrice(const Json& goods, double y);

public:
    Ref<UILabel> shopName;
    Ref<UILabel> goodsCount;
    Ref<UILabel> originalPrice;
};
