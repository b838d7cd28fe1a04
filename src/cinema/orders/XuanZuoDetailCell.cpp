/*
 * Fills two table cells from order data: one for what was bought, one for how it was paid. Both
 * build their labels once in initWithStyle(), then turn the data into arrays of lines for a list
 * label, let it lay itself out and take their own height from the result. The display modes are
 * read during filling, so they have to be set before it, as the two factory methods do. A later
 * mode change shows only after the cell is filled again.
 */
#include "src/cinema/orders/XuanZuoDetailCell.h"

#include "src/cinema/api/TLModel.h"
#include "src/cinema/orders/OrderScreenParts.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/foundation/Date.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLLsitLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <cmath>

TULO_REGISTER_CLASS(XuanZuoDetailCell)
TULO_REGISTER_CLASS(ZhiFuXinXiCell)

namespace {

double orderCellWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// Changes the height alone, keeping the position and width the table gave the cell.
void fitOrderCellHeight(UITableViewCell& cell, double height)
{
    auto frame = cell.frame();
    frame.size.height = height;
    cell.setFrame(frame);
}

}

// Takes Json, so the strings passed to it in this cell are converted at the call.
bool XuanZuoDetailCell::isempty(const Json& value) { return TLModel::isempty(value); }

Ref<XuanZuoDetailCell> XuanZuoDetailCell::placedOrderCell(const Ref<TLProductitem>& line, const std::string& phone)
{
    auto cell = std::make_shared<XuanZuoDetailCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "XuanZuoDetailCell");
    // Has to precede the filling, which adds the phone line only in mode 1; a new cell starts in
    // mode 0.
    cell->setTlOrder(1);
    cell->senContentyingPiaoInfo(line, phone);
    return cell;
}

void XuanZuoDetailCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    double width = orderCellWidth();
    movieTitleLabel = std::make_shared<TLBLabel>();
    movieTitleLabel->initWithFrame(CGRectMake(15, 15, width - 30, 15));
    movieTitleLabel->setFont(UIFont::boldSystemFontOfSize(15));
    movieTitleLabel->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    contentView()->addSubview(movieTitleLabel);
    listLabel = std::make_shared<TLLsitLabel>();
    // The height starts at 0 and is read back once setLabelList() has laid out the lines.
    listLabel->initWithFrame(CGRectMake(15, 35, width - 30, 0));
    listLabel->contentFont = UIFont::systemFontOfSize(13);
    listLabel->contentColor = ControlStyle::rgbColor(51, 51, 51);
    listLabel->numberOfLines = 0;
    contentView()->addSubview(listLabel);
}

void XuanZuoDetailCell::senContentyingPiaoInfo(const Ref<TLProductitem>& line, const std::string& phone)
{
    // Stands in for a missing line so the code below needs no null checks. The reference binds to
    // one object or the other without copying, and both outlive its use.
    TLProductitem empty;
    const auto& product = line ? *line : empty;
    movieTitleLabel->setText(product.productName);
    // The first and third lines contain fixed characters, so the filter further down keeps them
    // whatever the values are. A show time that can't be formatted becomes "" and is filtered out.
    std::vector<std::string> lines { product.cinemaName + " -" + product.hallName,
        Date::getTimeType(product.foretellShowDate, "yyyy年MM月dd日 HH:mm").value_or(""),
        std::to_string(product.productQuantity) + "张  (" + product.seatName + ")" };
    // An order with no phone on record shows no phone line, not its caption alone.
    if (tlOrder == 1 && !isempty(phone))
        lines.push_back("手机号码：" + phone);
    // Pairs each caption with a pointer to its code, so no string is copied for the test. A
    // ticketCode of "A1" adds "兑换码：A1"; an empty code adds no line, which would otherwise be a
    // bare caption that the filter below lets through.
    for (auto [title, code] : { std::pair { "兑换码：", &product.ticketCode },
             std::pair { "兑票订单号：", &product.ticketOrderID }, std::pair { "前台兑换码：", &product.thirdTicketCode } })
        if (!isempty(*code))
            lines.push_back(title + *code);
    // A line that is empty shows nothing.
    std::erase_if(lines, [](const std::string& text) { return isempty(text); });
    // Captions are already part of the content lines, so this list has no separate titles.
    listLabel->titleArray.clear();
    listLabel->contentArray = lines;
    listLabel->setLabelList();
    // 35 is the list's top and 10 the margin under it: a list 80 high makes a cell of 125. Must
    // follow setLabelList(), which settles the list's height.
    fitOrderCellHeight(*this, listLabel->frame().size.height + 35 + 10);
}

Ref<ZhiFuXinXiCell> ZhiFuXinXiCell::summaryCell(
    const Ref<TLOrderDetailItem>& order, std::int32_t priceLabelMode, std::int32_t codeLabelMode)
{
    auto cell = std::make_shared<ZhiFuXinXiCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "ZhiFuXinXiCell");
    // Both modes go in before setContent(), which decides from them which rows exist.
    cell->setDisplayOrderPriceLabel(priceLabelMode);
    cell->setDisplayOrderCodelabel(codeLabelMode);
    cell->setContent(order);
    return cell;
}

void ZhiFuXinXiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    double width = orderCellWidth();
    auto heading = std::make_shared<UILabel>();
    heading->initWithFrame(CGRectMake(15, 15, 100, 20));
    heading->setFont(UIFont::systemFontOfSize(15));
    heading->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    heading->setText("支付信息");
    contentView()->addSubview(heading);
    contentView()->addSubview(OrderScreenParts::separatorLine(CGRectMake(0, 43, width, 1)));
    // Starts 15 points in and, being 15 narrower than the screen, still reaches the right edge.
    contentView()->addSubview(OrderScreenParts::separatorLine(CGRectMake(15, 45, width - 15, 1)));
    listLabel = std::make_shared<TLLsitLabel>();
    listLabel->initWithFrame(CGRectMake(15, 55, width - 30, 0));
    listLabel->titleFont = UIFont::systemFontOfSize(13);
    listLabel->contentFont = UIFont::systemFontOfSize(13);
    listLabel->titleColor = ControlStyle::rgbColor(153, 153, 153);
    listLabel->contentColor = ControlStyle::rgbColor(51, 51, 51);
    listLabel->leftMInWidth = 60;
    contentView()->addSubview(listLabel);
}

void ZhiFuXinXiCell::setContent(const Ref<TLOrderDetailItem>& order)
{
    // A missing order is shown as a default one, so the rows stay and only their values are blank
    // or take the fallback of the money helpers.
    TLOrderDetailItem empty;
    const auto& item = order ? *order : empty;
    auto yuan = [](const std::string& amount) { return "¥" + TLBMoneyCompute::twoPlacesOrUnknown(amount); };
    // A reduction the order does not list is none; its totals are figures it must carry.
    auto reduction = [](const std::string& amount) { return "-¥" + TLBMoneyCompute::twoPlaces(amount); };
    // Titles and values are matched by position, so whatever adds to one must add to the other at
    // the same place. With both modes 0 there are 1 + 5 + 1 = 7 rows; with the number hidden and
    // price mode 2 there are 5.
    std::vector<std::string> titles;
    std::vector<std::string> values;
    if (displayOrderCodelabel == 0) {
        titles.push_back("订单编号: ");
        values.push_back(item.siteOrderNo);
    }
    titles.insert(titles.end(), { "支付方式: ", "订单总价: ", "订单优惠:", "优惠券:", "使用余额:" });
    values.insert(values.end(),
        { item.payTypeName, yuan(item.productTotal), reduction(item.discountTotal), reduction(item.couponTotal),
            reduction(item.balanceTotal) });
    // Any mode but 2 keeps the row, including values no caller has a meaning for.
    if (displayOrderPriceLabel != 2) {
        titles.push_back("支付金额:");
        values.push_back(yuan(item.total));
    }
    listLabel->titleArray = titles;
    listLabel->contentArray = values;
    listLabel->setLabelList();
    // The bottom edge already includes the list's top of 55, so only the margin is added: a list
    // 140 high gives 55 + 140 + 10 = 205.
    fitOrderCellHeight(*this, CGRectGetMaxY(listLabel->frame()) + 10);
}
