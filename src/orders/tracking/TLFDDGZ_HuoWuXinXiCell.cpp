/*
 * Shows the summary of a shipment as a picture with a goods count beside up to four lines of text.
 * setupCell keeps the data in dicInfo, which initImage reads, and then adds the lines from top to
 * bottom, moving down only past those that were shown. Each button carries its own value under
 * "tag" in its parameters, so the actions read the tapped button and need no record of which line
 * it belongs to.
 */
#include "src/orders/tracking/TLFDDGZ_HuoWuXinXiCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/tracking/TrackingCopy.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFDDGZ_HuoWuXinXiCell, TULO_CLASS_METHOD("getCellHeight:", [](const Values& arguments) {
    return Value(TLFDDGZ_HuoWuXinXiCell::getCellHeight(arguments.empty() ? Json() : arguments[0].jsonOr(Json())));
}))

namespace {

constexpr double summaryPictureSide = 80;
// 15 + 80 + 7 = 102: left margin, picture and gap.
constexpr double summaryTextX = 15 + summaryPictureSide + 7;

}

double TLFDDGZ_HuoWuXinXiCell::getCellHeight(const Json& data) { return data.is_object() && !data.empty() ? 114 : 0; }

void TLFDDGZ_HuoWuXinXiCell::setupCell(const Json& data, double height)
{
    // Unusable data goes to the base class's setupCell, and none of this cell's own views are
    // built.
    if (!data.is_object() || data.empty() || height == 0) {
        TLFTableViewCell::setupCell(data, height);
        return;
    }
    using namespace OrderDetailLayout;
    removeSubViews();
    viewHui = nullptr;
    dicInfo = data;
    double width = screenWidth();
    // With the height of 114 from getCellHeight the band covers 104 to 114. The picture ends at
    // 92, which leaves 12 points below it, the same as above.
    viewHui = plainView(CGRectMake(0, height - 10, width, 10), rgb(242, 242, 242));
    contentView()->addSubview(viewHui);
    initImage();

    // The sample characters are there just to measure the height of a line. If they are 15 high
    // the pitch is 22, and four lines start at 12, 34, 56 and 78.
    double pitch = measureCeil("测试", systemFont(12), width, 20).height + 7;
    double y = 12;
    // An absent value adds no line and leaves y alone, so the next line moves up and no gap shows.
    // The copy button must be added before y advances, or it would stand beside the following
    // line.
    if (initLabelWithTitle("货运单号:  ", JsonField::text(dicInfo, "freightId"), y, false)) {
        initCopyButtonWithY(y, JsonField::text(dicInfo, "freightId"));
        y += pitch;
    }
    if (initLabelWithTitle("承运商:  ", JsonField::text(dicInfo, "freightCompanyName"), y, false))
        y += pitch;
    if (initLabelWithTitle("承运商电话:  ", JsonField::text(dicInfo, "freightCompanyPhone"), y, true))
        y += pitch;
    // Nothing follows this line, so y is not advanced.
    if (initLabelWithTitle("订单配送单号:  ", JsonField::text(dicInfo, "shippingGroupId"), y, false))
        initCopyButtonWithY(y, JsonField::text(dicInfo, "shippingGroupId"));
}

void TLFDDGZ_HuoWuXinXiCell::initImage()
{
    using namespace OrderDetailLayout;
    auto picture = TLBImageView::getTypeI00WithFrame(CGRectMake(15, 12, summaryPictureSide, summaryPictureSide));
    picture->setClipsToBounds(true);
    picture->layer()->borderWidth = onePixel();
    picture->layer()->borderColor = rgb(230, 230, 230);
    auto urls = dicInfo.find("productImgUrl");
    // The first picture is used, and the type checks come before get, which throws on a value that
    // is not a string.
    if (urls != dicInfo.end() && urls->is_array() && !urls->empty() && urls->front().is_string())
        picture->setImageURL(urls->front().get<std::string>());
    contentView()->addSubview(picture);

    std::string quantity;
    // Without the key the quantity stays empty and the caption shows the unit words alone, not a
    // zero.
    if (JsonField::find(dicInfo, "productQuantity"))
        quantity = std::to_string(JsonField::count(dicInfo, "productQuantity"));
    // 61 + 19 = 80, so the caption lies flush with the bottom of the picture.
    auto caption = label(CGRectMake(0, 61, summaryPictureSide, 19), quantity + "件商品", UIColor::whiteColor(), 12);
    caption->setTextAlignment(NSTextAlignment::Center);
    caption->setBackgroundColor(UIColor::colorWithRed(102 / 255.0, 102 / 255.0, 102 / 255.0, 0.9));
    picture->addSubview(caption);
}

bool TLFDDGZ_HuoWuXinXiCell::initLabelWithTitle(
    const std::string& title, const std::string& content, double pointY, bool isButton)
{
    if (content.empty())
        return false;
    using namespace OrderDetailLayout;
    double width = screenWidth();
    auto font = systemFont(12);
    auto titleSize = measureCeil(title, font, width - summaryTextX, 100);
    contentView()->addSubview(
        label(CGRectMake(summaryTextX, pointY, titleSize.width, titleSize.height), title, rgb(153, 153, 153), 12));
    double x = summaryTextX + titleSize.width;
    if (!isButton) {
        // The 60 points kept free on the right make room for the copy button, which starts 55 from
        // the edge. On a 320-point screen a value at x 162 is 98 wide and ends at 260, 5 points
        // before the button.
        contentView()->addSubview(
            label(CGRectMake(x, pointY, width - x - 60, titleSize.height), content, rgb(51, 51, 51), 12));
        return true;
    }
    // Rounded up so that a fraction of a point does not cut the number; the button is as wide as
    // its text, within a right margin of 15.
    double numberWidth = std::ceil(measure(content, font, width - x - 15, titleSize.height).width);
    auto button = TLBButton::getWithFrame(CGRectMake(x, pointY, numberWidth, titleSize.height),
        TLBControlAction { self<TLFDDGZ_HuoWuXinXiCell>(), &TLFDDGZ_HuoWuXinXiCell::actionCall });
    button->setTitle(content, UIControlState::Normal);
    button->setTitleColor(rgb(25, 126, 231), UIControlState::Normal);
    button->titleLabel()->setFont(font);
    button->mdicParam() = Json { { "tag", content } };
    contentView()->addSubview(button);
    return true;
}

void TLFDDGZ_HuoWuXinXiCell::initCopyButtonWithY(double pointY, const std::string& value)
{
    using namespace OrderDetailLayout;
    // 40 points wide and starting 55 from the right edge, it leaves a margin of 15.
    auto button = TLBButton::getTypeB40WithFrame(CGRectMake(screenWidth() - 55, pointY, 40, 18),
        TLBControlAction { self<TLFDDGZ_HuoWuXinXiCell>(), &TLFDDGZ_HuoWuXinXiCell::actionCopy }, "复制");
    button->setTitleColor(rgb(51, 51, 51), UIControlState::Normal);
    button->titleLabel()->setFont(systemFont(11));
    button->mdicParam() = Json { { "tag", value } };
    contentView()->addSubview(button);
}

void TLFDDGZ_HuoWuXinXiCell::actionCall(TLBButton& sender)
{
    // Holds the cell until the block has returned. An empty number or an unset block makes the tap
    // do nothing.
    auto protectedSelf = self<TLFDDGZ_HuoWuXinXiCell>();
    auto number = JsonField::text(sender.mdicParam(), "tag");
    if (!number.empty() && DDXQBlock)
        DDXQBlock(Value(Json(number)));
}

void TLFDDGZ_HuoWuXinXiCell::actionCopy(TLBButton& sender)
{
    TrackingCopy::copyAndTell(JsonField::text(sender.mdicParam(), "tag"));
}
