#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"

class TLBImageView;
class TLBLabel;
class UIImageView;
class UILabel;

// A group-buy search result as a compact 100-point row: a small picture with the first-release ribbon and the
// sale-state overlay, the name, both prices, the badge, the joined count and the shop mark. Views are built once;
// a reused cell only takes the new record. Main thread.
class TLGroupItemsListCell : public SBTableViewCell {
    TULO_OBJECT(TLGroupItemsListCell, SBTableViewCell)
public:
    static constexpr double rowHeight = 100;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, const Json& dataDict);
    void setDataDict(const Json& record) { dataDict = record.is_object() ? record : Json::object(); }
    void updateViews();

    Json dataDict = Json::object();
    Ref<TLBImageView> thumbImageView;
    Ref<UILabel> skuNameLabel;
    Ref<UILabel> groupPriceLabel;
    Ref<UILabel> originPriceLabel;
    Ref<UIView> line;
    Ref<TLBLabel> boughtNumLabel;
    Ref<UILabel> kuanShiLabel;
    Ref<UIImageView> ziYinImageView;
    Ref<UIImageView> seperaterLineView;
    Ref<UIImageView> firstReleaseView;
    Ref<UIView> imagePlaceView;
    Ref<UILabel> stateLabel;

private:
    void buildViews();
};
