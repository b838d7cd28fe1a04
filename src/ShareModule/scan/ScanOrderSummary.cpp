/*
 * Measures and builds the order summary row. The height and the cell are worked out separately,
 * yet both rest on noticeHeight, orderNumbers and listPart, so a change to the layout must be made
 * on both sides. The cell is laid out from top to bottom with a running y: the notice, the order
 * numbers, the amount for an open order, then the way of paying.
 */
#include "src/ShareModule/scan/ScanOrderSummary.h"

#include "src/ShareModule/scan/ScanSupport.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// Heights of one order number's line and of the scrolling list of four or more, in points.
constexpr double numberLine = 17;
// Four numbers need 68 points, so from the fourth on the list is taller than this window and
// scrolls.
constexpr double scrollingListHeight = 63;
// Below the order numbers: the amount and the way of paying, 22 apart, and 10 below the last; a closed order's row
// has the way of paying only.
constexpr double openLinesHeight = 49;
// One 17-point line and the margin of 10; the open row adds the 22-point step to its second line,
// which makes 49.
constexpr double closedLinesHeight = 27;

double noticeHeight(const std::string& notice, double width)
{
    // Font and wrapping must match the notice label in the cell, or the measured height no longer
    // fits the drawn text. Heights are measured within a limit of 1000 points.
    return TextMetrics::sizeWithFont(
        notice, UIFont::boldSystemFontOfSize(14), CGSize { width, 1000 }, NSLineBreakMode::ByCharWrapping)
        .height;
}

std::vector<std::string> orderNumbers(const Json& order)
{
    std::vector<std::string> numbers;
    auto list = order.is_object() ? order.value("orderList", Json()) : Json();
    // An entry that is neither text nor number becomes an empty string rather than being dropped,
    // so it still takes a line and counts towards the height.
    for (auto& entry : JsonShape::arrayOrEmpty(list))
        numbers.push_back(entry.is_string() || entry.is_number() ? JsonDescription::describe(entry) : std::string());
    return numbers;
}

double listPart(size_t count)
{
    if (count > 3)
        return scrollingListHeight + 10;
    // No numbers take as much room as one, 22 points, because the caption beside the list still
    // needs its line; three take 56.
    return count == 0 ? 22 : numberLine * static_cast<double>(count) + 5;
}

Ref<TLBLabel> line(const CGRect& frame, const std::string& text)
{
    auto label = TLBLabel::getWithFrame(
        frame, text, TLBExtension::tlColorWithHexString("#333333"), UIFont::boldSystemFontOfSize(14));
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

}

namespace ScanOrderSummary {

std::string amountText(const Json& order)
{
    return "￥" + TLBMoneyCompute::twoPlacesOrUnknown(JsonField::textOrNumber(order, "orderAmount"));
}

double height(const Json& order, const std::string& notice, State state)
{
    // For a notice 17 points high and one number, an open order gives 32 + 22 + 49 = 103. In the
    // cell the last line then starts at 76 and ends at 93, 10 above the bottom.
    return std::floor(noticeHeight(notice, 235) + 15) + listPart(orderNumbers(order).size())
        + (state == State::Closed ? closedLinesHeight : openLinesHeight);
}

Ref<UITableViewCell> cell(const Json& order, const std::string& notice, const std::string& payWay, State state)
{
    double width = ControlStyle::screenWidth();
    // The text starts at 55 and leaves 30 free on the right; a 320-point screen gives 235, the
    // width that height assumes.
    double textWidth = std::floor(width - 85);
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "orderSummary");
    auto content = cell->contentView();

    auto icon = std::make_shared<UIImageView>();
    if (state == State::Closed) {
        // The cross at its own size, in the middle of the tick's place.
        icon->initWithFrame(CGRectMake(16.5, 16.5, 22, 22));
        icon->setImage(UIImage::imageNamed("icon_dingdan_wancheng"));
    } else {
        icon->initWithFrame(CGRectMake(10, 10, 35, 35));
        icon->setImage(UIImage::imageNamed("order_success"));
    }
    content->addSubview(icon);

    double noticeLines = noticeHeight(notice, textWidth);
    auto noticeLabel = TLBLabel::getWithFrame(
        CGRectMake(55, 10, textWidth, noticeLines), notice, UIColor::orangeColor(), UIFont::boldSystemFontOfSize(14));
    // Zero lifts the line limit, so the label can fill the whole measured height.
    noticeLabel->numberOfLines = 0;
    noticeLabel->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    noticeLabel->setBackgroundColor(UIColor::clearColor());
    content->addSubview(noticeLabel);

    // The notice starts at 10, so 15 leaves about 5 points below it; height rounds the same sum
    // down.
    double y = std::floor(noticeLines + 15);
    content->addSubview(line(CGRectMake(55, y, 85, 17), "您的订单号 : "));
    auto numbers = orderNumbers(order);
    double listWidth = std::floor(width - 166);
    if (numbers.size() > 3) {
        auto scroll = std::make_shared<UIScrollView>();
        scroll->initWithFrame(CGRectMake(141, y, listWidth, scrollingListHeight));
        scroll->setContentSize(CGSize { 160, numberLine * static_cast<double>(numbers.size()) });
        scroll->showsHorizontalScrollIndicator = false;
        scroll->showsVerticalScrollIndicator = true;
        for (size_t index = 0; index < numbers.size(); ++index)
            scroll->addSubview(
                line(CGRectMake(0, numberLine * static_cast<double>(index), listWidth, 17), numbers[index]));
        content->addSubview(scroll);
    } else {
        for (size_t index = 0; index < numbers.size(); ++index) {
            content->addSubview(
                line(CGRectMake(141, y + numberLine * static_cast<double>(index), listWidth, 17), numbers[index]));
        }
    }
    // Moves past the list by the amount height counted for it, whichever of the two layouts was
    // used.
    y += listPart(numbers.size());

    if (state == State::Closed) {
        content->addSubview(line(CGRectMake(55, y, textWidth, 17), payWay));
        return cell;
    }
    auto red = TLBExtension::tlColorWithHexString("#EF3030");
    auto amount = TLBLabel::getWithFrame(
        CGRectMake(55, y, textWidth, 17), "应付金额 : " + amountText(order), red, UIFont::boldSystemFontOfSize(14));
    amount->setBackgroundColor(UIColor::clearColor());
    // The first seven characters are the caption "应付金额 : ", spaces and colon included; they turn
    // dark and the sum after them stays red. A new caption needs a new length.
    amount->setTextColor(
        TLBExtension::tlColorWithHexString("#333333"), UIFont::boldSystemFontOfSize(14), NSRange { 0, 7 });
    content->addSubview(amount);
    content->addSubview(line(CGRectMake(55, y + 22, textWidth, 17), payWay));
    return cell;
}

}
