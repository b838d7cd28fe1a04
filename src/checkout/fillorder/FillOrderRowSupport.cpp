/*
 * Builds the views, rows and figures that fill-order screens share, from frames worked out with
 * the device profile's screen width rather than the host's bounds. The small helpers make a view,
 * add it to the host they are given and return it for further changes. The row functions take a
 * cell for an identifier and fill it with values cut from the checkout detail. For the totals, one
 * list of lines runs through three steps: totalsLines makes it, totalsHeight sizes the row by it
 * and totalsIn draws it, so the height fits only when the same list is used for both.
 */
#include "src/checkout/fillorder/FillOrderRowSupport.h"

#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace FillOrderRowSupport {

double screenWidth() { return DeviceProfile::shared().screenWidth; }

Ref<UIView> panelIn(UIView& host, const CGRect& frame, const Ref<UIColor>& colour)
{
    auto panel = std::make_shared<UIView>();
    panel->initWithFrame(frame);
    panel->setBackgroundColor(colour);
    host.addSubview(panel);
    return panel;
}

Ref<UIImageView> arrowIn(UIView& host, double centreY, double rightGap)
{
    // Subtracting 7, half of the arrow's height of 14, puts its middle on centreY. With the
    // default gap of 24 the arrow covers W - 24 to W - 15, which leaves 15 points free at its
    // right.
    return DeliveryRecords::imageIn(
        host, CGRectMake(screenWidth() - rightGap, centreY - 7, 9, 14), "Details_Btn_Right");
}

Ref<UIView> hairlineIn(UIView& host, double x, double y, double width)
{
    return panelIn(host, CGRectMake(x, y, width, TLBUITools::scaleAdaptWidth(1)), DeliveryRecords::grey(230));
}

Ref<UIImageView> tickIn(UIView& host, double y, const char* image)
{
    return DeliveryRecords::imageIn(host, CGRectMake(screenWidth() - 32, y, 22, 22), image);
}

Ref<UIImageView> codeBoxIn(UIView& host, const CGRect& frame)
{
    // Points at each end of the box that hold its rounded corners.
    constexpr double codeBoxEnd = 6;
    auto box = std::make_shared<UIImageView>();
    box->initWithFrame(frame);
    // A missing picture leaves the box undrawn, yet the box is still added and returned.
    if (auto image = UIImage::imageNamed("box_duan"))
        box->setImage(image->resizableImageWithCapInsets(UIEdgeInsetsMake(0, codeBoxEnd, 0, codeBoxEnd)));
    // Image views ignore touches by default, so without this neither the box nor a field placed
    // inside it would receive them.
    box->userInteractionEnabled = true;
    host.addSubview(box);
    return box;
}

Ref<UIButton> toggleIn(
    UIView& host, double height, const WeakRef<NSObject>& target, UIControlAction action, const std::string& name)
{
    auto button = std::make_shared<UIButton>();
    // Without a name the label stays unset, rather than being set to blank text.
    if (!name.empty())
        button->accessibilityLabel = name;
    button->initWithFrame(CGRectMake(screenWidth() - 50, 0, 50, height));
    button->addTarget(target, std::move(action), UIControlEvents::TouchUpInside);
    host.addSubview(button);
    return button;
}

CGSize textSize(const std::string& text, double fontSize, double width, NSLineBreakMode mode)
{
    // The height of 100000 stands for no limit, so the width alone decides where the text wraps.
    return TLBUITools::getTextFrameWithText(text, UIFont::systemFontOfSize(fontSize), CGSizeMake(width, 100000), mode);
}

void clearContent(UITableViewCell& cell)
{
    // The loop runs over its own copy of the list, because each removeFromSuperview changes the
    // content view's list while the loop is under way.
    auto subviews = cell.contentView()->subviews();
    for (auto& view : subviews)
        view->removeFromSuperview();
}

void prepareRow(UITableViewCell& cell)
{
    cell.selectionStyle = UITableViewCellSelectionStyle::None;
    cell.setBackgroundColor(UIColor::clearColor());
}

void fitDeliveryValue(UILabel& label)
{
    label.adjustsFontSizeToFitWidth = true;
    // The scale factor has an effect only together with adjustsFontSizeToFitWidth, so the two
    // lines belong together.
    label.minimumScaleFactor = 0.75;
}

Ref<UITableViewCell> drawnRowCell(const std::string& identifier)
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    prepareRow(*cell);
    return cell;
}

// The grey panel covers the whole height and the white one is added after it, so it lies on top
// from 10 points down. For a height of 100 the white band is 90 high. Views placed in the returned
// band count their y from the band's top, 10 points below the host's.
Ref<UIView> bandIn(UIView& host, double height)
{
    auto width = screenWidth();
    panelIn(host, CGRectMake(0, 0, width, height), DeliveryRecords::grey(242));
    return panelIn(host, CGRectMake(0, 10, width, height - 10), UIColor::whiteColor());
}

void showTable(SBViewController& screen)
{
    // An existing table marks the screen as set up: it is only reloaded, and its frame and colours
    // stay as first made.
    if (screen.sbTableView) {
        screen.sbTableView->reloadData();
        return;
    }
    // On a screen 667 high the table gets 667 - 64 - 46 = 557 points and ends at 621, just where
    // the submit bar begins.
    auto height = DeviceProfile::shared().screenHeight;
    screen.createTableViewWithFrame(
        CGRectMake(0, 64, screenWidth(), height - 64 - 46), UITableViewStyle::Plain, false, false, true);
    screen.sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    screen.sbTableView->setBackgroundColor(DeliveryRecords::grey(242));
}

double consigneeHeight(const Json& address, bool needsEveryPart)
{
    if (!address.is_object())
        return 60;
    bool hasEvery = true;
    bool hasAny = false;
    // Both answers are gathered in one pass. townName is not among the tested parts although it is
    // joined below, so an address holding just a town gets 60, and one lacking just the town still
    // counts as complete.
    for (auto* key : { "provinceName", "cityName", "districtName", "address" }) {
        bool has = !JsonField::plainDescription(address, key).empty();
        hasEvery = hasEvery && has;
        hasAny = hasAny || has;
    }
    if (needsEveryPart ? !hasEvery : !hasAny)
        return 60;
    auto joined = JsonField::plainDescription(address, "provinceName")
        + JsonField::plainDescription(address, "cityName") + JsonField::plainDescription(address, "districtName")
        + JsonField::plainDescription(address, "townName") + JsonField::plainDescription(address, "address");
    auto size = textSize(joined, 13, screenWidth() - 54, NSLineBreakMode::ByCharWrapping);
    // Text 32 points high gives a row of 85, and text of 2500 is cut to 2000 and gives 2053.
    return std::min(size.height, 2000.0) + 53;
}

Json goodsTotals(const Json& detail)
{
    // The detail must be an object, since value() throws on any other JSON type, null included. A
    // missing key is passed on as null.
    return Json { { "orderProdCount", detail.value("orderProdCount", Json()) },
        { "orderAmount", detail.value("orderAmount", Json()) } };
}

Json shippingRecord(const Json& detail)
{
    return Json { { "shippingMethod", JsonField::plainDescription(detail, "shippingMethod") },
        { "shippingTimeG3pp", JsonField::plainDescription(detail, "shippingTimeG3pp") },
        { "shippingTimeSmi", JsonField::plainDescription(detail, "shippingTimeSmi") } };
}

long SectionPlan::rowsIn(long section) const
{
    // The sign is tested before the section is used as an index, so -1 gives 0 rows instead of
    // reading outside the vector.
    return section >= 0 && section < sections() ? static_cast<long>(sections_[section].size()) : 0;
}

double SectionPlan::height(long section, long row) const
{
    // rowsIn gives 0 for a section outside the plan, so no row passes the test and sections_ is
    // not indexed with a bad section.
    return row >= 0 && row < rowsIn(section) ? sections_[section][row] : 0;
}

Ref<TLFPPTXDDAddressCell> consigneeRow(
    UITableView& table, const std::string& identifier, double height, const Json& address)
{
    auto cell = reusableCell<TLFPPTXDDAddressCell>(table, identifier);
    cell->shouHuoRenCell(height, address);
    return cell;
}

Ref<TLFPPTXDDGoodsCell> goodsRow(const Ref<TLFPPTXDDGoodsCell>& cell, double height, const Json& detail, long style)
{
    const auto* goods = DeliveryRecords::list(detail, "shopGoodsList");
    if (goods && !goods->empty())
        cell->goodsCell(height, *goods, goodsTotals(detail), style);
    return cell;
}

Ref<TLFPPTXDDGoodsCell> goodsRow(
    UITableView& table, const std::string& identifier, double height, const Json& detail, long style)
{
    return goodsRow(reusableCell<TLFPPTXDDGoodsCell>(table, identifier), height, detail, style);
}

std::string paymentMethod(const Json& detail) { return JsonField::plainDescription(detail, "paymentMethodDesc"); }

Ref<TLFPPTXDDFaPiaoXXCell> invoiceRow(
    UITableView& table, const std::string& identifier, double height, const Json& detail, long style)
{
    auto cell = reusableCell<TLFPPTXDDFaPiaoXXCell>(table, identifier);
    // The check has to come first: reading a missing key of a const JSON object with [] is
    // undefined. contains is also false for a detail that is no object.
    if (detail.contains("invoiceUnionInfo"))
        cell->faPiaoXXCell(height, detail["invoiceUnionInfo"], style);
    return cell;
}

TotalsLines totalsLines(const Json& detail, bool isUsingPoints, const char* pointsCaption, const char* pointsKey)
{
    // amount reads a figure as a number to decide whether its line appears, while money reads the
    // same key as text to show it. The object test is needed because value() throws on other
    // types.
    auto amount = [&](const char* key) {
        return DeliveryRecords::decimalValue(detail.is_object() ? detail.value(key, Json()) : Json());
    };
    // Every figure with its two decimals, whole yuan of points included.
    auto money = [&](const char* key) {
        return TLBMoneyCompute::twoPlacesOrAsGiven(JsonField::plainDescription(detail, key));
    };
    // A count of the wrong kind (a list, an object) shows as nothing; any other as a count, never below zero.
    auto pieces = JsonField::plainDescription(detail, "orderProdCount").empty()
        ? std::string()
        : std::to_string(JsonField::count(detail, "orderProdCount"));
    // These two lines are present whatever the detail holds, and totalsHeight counts on them.
    TotalsLines lines {
        { "商品总计", pieces + "件   ¥" + money("orderAmount") },
        { "运费", "+¥" + money("freight") },
    };
    auto deduction = [&](const char* title, const char* key) {
        if (amount(key) > Decimal::zero())
            lines.emplace_back(title, "-¥" + money(key));
    };
    // The order of these calls is the order of the lines on screen.
    deduction("促销优惠", "promDiscount");
    deduction("使用优惠券", "usedTicketAmount");
    // Points need a whole amount above 0, so 0.4 adds no line here, whereas 0.4 of a coupon would.
    if (isUsingPoints && amount(pointsKey).integerValue() > 0)
        lines.emplace_back(pointsCaption, "-¥" + money(pointsKey));
    deduction("使用账户余额", "payBalance");
    if (JsonField::plainDescription(detail, "openWqdPayFunction") == "Y")
        deduction("使用稳钱袋余额", "usedWqdAmount");
    return lines;
}

// Two lines give 59 + 0 + 15 = 74 and four give 59 + 44 + 15 = 118. The list must hold at least
// two lines, because size() is unsigned and the subtraction would wrap round below that.
double totalsHeight(const TotalsLines& lines) { return 59 + 22.0 * (lines.size() - 2) + 15; }

std::vector<Ref<UILabel>> totalsIn(
    UIView& host, double height, const TotalsLines& lines, const TotalsValueFrame& valueFrame)
{
    auto width = screenWidth();
    auto band = bandIn(host, height);
    auto font = UIFont::systemFontOfSize(14);
    std::vector<Ref<UILabel>> values;
    for (size_t index = 0; index < lines.size(); ++index) {
        // The top is measured inside the white band, so the first line stands at 14 there and at
        // 24 in the host.
        double y = 14 + 22.0 * index;
        const auto& [title, value] = lines[index];
        DeliveryRecords::labelIn(*band, CGRectMake(10, y, 120, 14), title, font, DeliveryRecords::grey(153));
        // The first value holds both the piece count and the amount, so it gets twice the width.
        // With W = 375 it starts at 165, clear of the title that ends at 130, and the later values
        // start at 265.
        double valueWidth = index == 0 ? 200 : 100;
        auto frame = valueFrame ? valueFrame(index, title, y) : CGRectMake(width - 10 - valueWidth, y, valueWidth, 14);
        auto label = DeliveryRecords::labelIn(*band, frame, value, font, DeliveryRecords::grey(51));
        label->setTextAlignment(NSTextAlignment::Right);
        values.push_back(label);
    }
    return values;
}

Ref<NSAttributedString> smsCountdownText(long seconds)
{
    auto secondsText = std::to_string(seconds) + "秒";
    auto whole = NSMutableAttributedString::create(secondsText + "重新获取",
        { { NSFontAttributeName, Value(UIFont::systemFontOfSize(14)) },
            { NSForegroundColorAttributeName, Value(UIColor::whiteColor()) } });
    // The range counts UTF-16 units, as attributed strings do, not bytes: "60秒" is 3 units but 5
    // bytes in UTF-8. Adding red after the string is made replaces the white for the seconds
    // alone.
    whole->addAttribute(NSForegroundColorAttributeName, Value(DeliveryRecords::rgb(239, 48, 48)),
        NSRange { 0, Text::utf16Length(secondsText) });
    return whole;
}

SubmitBar submitBarIn(UIView& host, const Decimal& payAmount, const TLBControlAction& action, double labelGap)
{
    constexpr double height = 46;
    auto width = screenWidth();
    SubmitBar made;
    made.bar = std::make_shared<UIImageView>();
    made.bar->initWithFrame(CGRectMake(0, DeviceProfile::shared().screenHeight - height, width, height));
    if (auto image = UIImage::imageNamed("bar_xia"))
        made.bar->setImage(image->stretchableImageWithLeftCapWidth(25, 1));
    // The submit button is a subview of this image view and would get no taps while the view
    // ignores touches.
    made.bar->userInteractionEnabled = true;
    host.addSubview(made.bar);

    made.button = TLBButton::getWithFrame(CGRectMake(width - 100, 0, 100, height), action);
    made.button->setTitle("提交订单", UIControlState::Normal);
    made.button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    UIEdgeInsets insets { 7, 7, 7, 7 };
    if (auto normal = UIImage::imageNamed("btn_SC_QuJieSuan_normal"))
        made.button->setBackgroundImage(normal->resizableImageWithCapInsets(insets), UIControlState::Normal);
    if (auto disabled = UIImage::imageNamed("btn_SC_QuJieSuan_disable"))
        made.button->setBackgroundImage(disabled->resizableImageWithCapInsets(insets), UIControlState::Disabled);
    made.bar->addSubview(made.button);

    // In decimal, so that an amount such as 0.125 is not shown by the nearest binary value.
    auto amountFont = UIFont::boldSystemFontOfSize(16);
    auto amount = "¥" + TLBMoneyCompute::twoPlacesOrUnknown(payAmount);
    // Rounding up keeps a fraction of a point from being lost, which could cut the end of the
    // amount.
    auto amountWidth = std::ceil(TextMetrics::widthOfText(amount, *amountFont));
    // The bar is laid out from right to left: button, amount, caption. With W = 375 and an amount
    // 60 wide, amountX is 375 - 100 - 12 - 60 = 203. A labelGap of 5 then puts the caption at 128,
    // ending at 198.
    auto amountX = width - 100 - 12 - amountWidth;
    made.amount = DeliveryRecords::labelIn(
        *made.bar, CGRectMake(amountX, 15, amountWidth, 16), amount, amountFont, DeliveryRecords::rgb(239, 48, 48));
    made.caption = DeliveryRecords::labelIn(*made.bar, CGRectMake(amountX - labelGap - 70, 15.5, 70, 15),
        "应付金额:", UIFont::systemFontOfSize(15), DeliveryRecords::grey(51));
    return made;
}

}
