#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"

class UIImageView;
class UILabel;

// A group-buy search result as a 282-point card: a wide picture with the sale-state overlay, the name, the
// badge, the joined count and the prices in the card's price band. The card's parts are found by tag. Views are
// built once; a reused cell only takes the new record. Main thread.
class TLGroupItemsBigViewCell : public SBTableViewCell {
    TULO_OBJECT(TLGroupItemsBigViewCell, SBTableViewCell)
public:
    static constexpr double rowHeight = 282;
    static constexpr long long cardTag = 100;
    static constexpr long long pictureTag = 101;
    static constexpr long long nameTag = 102;
    static constexpr long long boughtTag = 103;
    static constexpr long long originalPriceTag = 104;
    static constexpr long long strikeTag = 105;
    static constexpr long long groupPriceTag = 106;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, const Json& dataDict);
    void setDataDict(const Json& record) { dataDict = record.is_object() ? record : Json::object(); }
    void updateViews();

    Json dataDict = Json::object();
    Ref<UILabel> kuanShiLabel;
    Ref<UIImageView> ziYinImageView;
    Ref<UIView> imagePlaceView;
    Ref<UILabel> stateLabel;

private:
    void buildViews();
};
