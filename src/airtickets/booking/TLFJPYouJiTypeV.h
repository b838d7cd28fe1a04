#pragma once

#include "platform/core/Json.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIView.h"

#include <cstdint>
#include <string>

class TLBLabel;
class TLBTableView;
class UIImageView;
class UILabel;

// Hears the row chosen on the delivery type list.
class sendTypeSelectedDelegate {
public:
    virtual ~sendTypeSelectedDelegate() = default;
    virtual void selectedSendType(const NSIndexPath& indexPath) = 0;
};

// A postal delivery type or the pick-up heading, with its radio mark.
class TLFJPYouJiCell : public UITableViewCell {
    TULO_OBJECT(TLFJPYouJiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<TLBLabel> textLab;
    Ref<UIImageView> imgLine;
};

// One airport pick-up place: "自取地点N", its opening time and description, with its radio mark.
class TLFJPZiQuPlaceCell : public UITableViewCell {
    TULO_OBJECT(TLFJPZiQuPlaceCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void layoutSubviews() override;
    // Shown with 6-point line spacing, the label fitted to it.
    void setContent(const std::string& content);

    Ref<UILabel> labTitle;
    Ref<UILabel> labContent;
    Ref<UIImageView> imgLine;
};

// The delivery types of the itinerary: "快递到付", "邮寄（平邮）" and, when the airports have counters, the pick-up
// heading and one row per place. A row's type number is its row + 2; the heading cannot be chosen.
class TLFJPYouJiTypeV : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFJPYouJiTypeV, UIView)
public:
    static constexpr const char* expressText = "快递到付 不支持快递到付的地区将由中国邮政送达";
    static constexpr const char* postText = "邮寄（平邮）";
    static constexpr const char* pickUpHeading = "机场自取只可到选择的自取地点领取";

    void initWithFrame(const CGRect& frame) override;
    void setSelectedType(std::int32_t type);
    void setStrGuiTaiId(const std::string& placeId);
    // Appends the heading and the places after the two postal rows and reloads; an empty list changes nothing.
    void addPickUpPlaces(const Json& places);

    Ref<TLBTableView> tabvTypes;
    Json arrTypes = Json::array();
    WeakRef<sendTypeSelectedDelegate> delegate;
    std::int32_t selectedType { 0 };
    std::string strGuiTaiId;

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;
};
