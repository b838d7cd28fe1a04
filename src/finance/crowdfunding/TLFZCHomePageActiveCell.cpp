/*
 * Lays out three tappable activity pictures and fills them from advertising positions chosen by
 * location code. Positions arrive either inside a row model or as a list handed over directly, and
 * both paths end in the same filling step. A tap runs the mapping the other way, from the picture
 * touched to its code and then to the item behind that code. The views are built in initSubviews,
 * which has to run before any content is set, since filling writes straight to the pictures.
 */
#include "src/finance/crowdfunding/TLFZCHomePageActiveCell.h"

#include "src/analytics/tables/TLZCMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLFZCHomePageAdDetailModel.h"
#include "src/finance/crowdfunding/TLFZCHomePageAdItemModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZCHomePageActiveCell)

namespace {

// Adds the picture to the cell's content view and hands it back, so the caller only has to keep
// it. The tap recognizer targets the cell itself, and one handler serves all three pictures.
Ref<TLBImageView> activityPicture(TLFZCHomePageActiveCell& cell, const CGRect& frame)
{
    auto picture = TLBImageView::getWithFrame(frame);
    // Image views ignore touches by default in UIKit, so without this the recognizer would not
    // fire.
    picture->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(cell.self<TLFZCHomePageActiveCell>(), &TLFZCHomePageActiveCell::tapClick);
    picture->addGestureRecognizer(tap);
    cell.contentView()->addSubview(picture);
    return picture;
}

// The frame is in the picture's own coordinates, because the line is added inside the picture.
void activityLine(UIView& picture, const CGRect& frame)
{
    auto line = std::make_shared<UILabel>();
    line->initWithFrame(frame);
    line->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    picture.addSubview(line);
}

Ref<TLFZCHomePageAdDetailModel> firstItemAt(
    const std::vector<Ref<TLFZCHomePageAdItemModel>>& positions, const std::string& location)
{
    // The search ends at the first position with the code, even when that position has no items; a
    // later duplicate is not tried.
    for (auto& position : positions)
        if (position && position->location == location)
            return position->advertSubList.empty() ? nullptr : position->advertSubList.front();
    return nullptr;
}

}

void TLFZCHomePageActiveCell::initSubviews()
{
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    auto line = TLBUITools::scaleAdaptWidth(1);
    // The left height, 0.55 of the width, equals the two right heights together. At a width of 320
    // the left picture is 160 by 176 and each right one is 160 by 88, the lower starting at 88.
    imgvLeft = activityPicture(*this, CGRect { 0, 0, width * 0.5, width * 0.55 });
    activityLine(*imgvLeft, CGRect { width * 0.5 - line, 0, line, width * 0.55 });
    auto right = CGRectGetMaxX(imgvLeft->frame());
    imgvRightTop = activityPicture(*this, CGRect { right, 0, width * 0.5, width * 0.5 * 0.55 });
    activityLine(*imgvRightTop, CGRect { 0, width * 0.5 * 0.55 - line, width * 0.5, line });
    imgvRightBottom = activityPicture(*this, CGRect { right, width * 0.5 * 0.55, width * 0.5, width * 0.5 * 0.55 });
}

void TLFZCHomePageActiveCell::setContent(const Ref<NSObject>& content)
{
    model = std::dynamic_pointer_cast<TLFZCHomePageAdItemModel>(content);
    // Content of another type clears the model but leaves the pictures as they were.
    if (model)
        setContentWithAry(model->activityList);
}

void TLFZCHomePageActiveCell::setAryZCAd(const std::vector<Ref<TLFZCHomePageAdItemModel>>& positions)
{
    aryZCAd = positions;
    setContentWithAry(aryZCAd);
}

void TLFZCHomePageActiveCell::setContentWithAry(const std::vector<Ref<TLFZCHomePageAdItemModel>>& positions)
{
    for (auto& position : positions) {
        // A position without a usable first item is passed over, so its picture keeps whatever it
        // showed before.
        if (!position || position->advertSubList.empty() || !position->advertSubList.front())
            continue;
        Ref<TLBImageView> picture;
        if (position->location == "030")
            picture = imgvLeft;
        else if (position->location == "040")
            picture = imgvRightTop;
        else if (position->location == "050")
            picture = imgvRightBottom;
        if (picture)
            picture->setImageURL(position->advertSubList.front()->imgPath);
    }
}

Ref<TLFZCHomePageAdDetailModel> TLFZCHomePageActiveCell::getDetailModelByLocation(const std::string& location) const
{
    // A miss in the handed-over positions, or an empty position there, still falls through to the
    // row model's list.
    if (!aryZCAd.empty())
        if (auto item = firstItemAt(aryZCAd, location))
            return item;
    return model ? firstItemAt(model->activityList, location) : nullptr;
}

void TLFZCHomePageActiveCell::tapClick(UIGestureRecognizer& recognizer)
{
    // The slot number exists just for tracking: the left picture reports "广告1", the upper right
    // "广告2", the lower right "广告3".
    auto tapped = recognizer.view();
    std::string location;
    int slot = 0;
    if (tapped == imgvLeft) {
        location = "030";
        slot = 1;
    } else if (tapped == imgvRightTop) {
        location = "040";
        slot = 2;
    } else if (tapped == imgvRightBottom) {
        location = "050";
        slot = 3;
    }
    // With no receiver set nothing is tracked either, so a tracked tap is one that was also
    // reported.
    if (!blockAd || location.empty())
        return;
    auto item = getDetailModelByLocation(location);
    if (!item)
        return;
    blockAd(item->advertContent, item->enumAdDetailType());
    TLZCMaiMa::ZCHomePageActionMaiMa(Json("广告" + std::to_string(slot)));
}
