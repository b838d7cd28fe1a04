/*
 * Fills a voucher cell from one product line: a bold title, a list of captioned lines and a count
 * at the right. The list is fed through two parallel arrays on listLabel, which are completed
 * before setLabelList lays them out. The cell then takes its height from the bottom of the list,
 * so the content has to be set before the height is read. initWithStyle must come first, as it
 * creates the labels.
 */
#include "src/cinema/orders/DuiHuanQuanDetailCell.h"

#include "src/cinema/api/TLModel.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/foundation/Date.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLLsitLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(DuiHuanQuanDetailCell)

bool DuiHuanQuanDetailCell::isempty(const Json& value) { return TLModel::isempty(value); }

Ref<UILabel> DuiHuanQuanDetailCell::creatLableWithFrame(const CGRect& frame, double fontSize, const std::string& title)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    label->setText(title);
    return label;
}

void DuiHuanQuanDetailCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    contentView()->setBackgroundColor(UIColor::whiteColor());
    double width = UIScreen::mainScreen()->bounds().size.width;
    movieTitleLabel = creatLableWithFrame(CGRectMake(15, 15, width - 30, 18), 15, "");
    // Set after the helper, which has already given the label the regular font.
    movieTitleLabel->setFont(UIFont::boldSystemFontOfSize(15));
    contentView()->addSubview(movieTitleLabel);
    listLabel = std::make_shared<TLLsitLabel>();
    // The height starts at 0; the real one is known after setLabelList has run.
    listLabel->initWithFrame(CGRectMake(15, 35, width - 70, 0));
    listLabel->titleFont = UIFont::systemFontOfSize(13);
    listLabel->contentFont = UIFont::systemFontOfSize(13);
    listLabel->titleColor = ControlStyle::rgbColor(51, 51, 51);
    listLabel->contentColor = ControlStyle::rgbColor(51, 51, 51);
    listLabel->numberOfLines = 0;
    contentView()->addSubview(listLabel);
    numbersLabel = creatLableWithFrame(CGRectMake(width - 15 - 60, 35, 60, 16), 13, "");
    numbersLabel->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(numbersLabel);
}

void DuiHuanQuanDetailCell::senContentyingPiaoInfo(const TLProductitem& line, const std::string& phone)
{
    movieTitleLabel->setText(line.productName);
    // A validity that is no date is shown as the server wrote it.
    auto validity = Date::getTimeType(line.ticketExpiresDate, "yyyy年MM月dd日").value_or(line.ticketExpiresDate);
    // Assigned whole, not appended to, so filling the cell again drops the earlier lines. The
    // cinema name has an empty caption to keep both arrays the same length; each title must have
    // its content at the same index.
    listLabel->titleArray = { "", "有效期至：" };
    listLabel->contentArray = { line.cinemaName, validity };
    // An order with no phone on record shows no phone line, not its caption alone.
    if (!isempty(phone)) {
        listLabel->titleArray.push_back("手机号码：");
        listLabel->contentArray.push_back(phone);
    }
    // The pairs hold pointers into line, so no code is copied. With a phone and just ticketCode
    // present, the list ends up with four entries: cinema, validity, phone and 兑换码.
    for (auto [title, code] : { std::pair { "兑换码：", &line.ticketCode },
             std::pair { "兑票订单号：", &line.ticketOrderID }, std::pair { "前台兑换码：", &line.thirdTicketCode } }) {
        if (isempty(*code))
            continue;
        listLabel->titleArray.push_back(title);
        listLabel->contentArray.push_back(*code);
    }
    listLabel->setLabelList();
    numbersLabel->setText(std::to_string(line.productQuantity) + "张");
    auto frame = this->frame();
    // Read after setLabelList, as the list's bottom edge follows its lines: a list ending at 120
    // gives a cell 130 high.
    frame.size.height = CGRectGetMaxY(listLabel->frame()) + 10;
    setFrame(frame);
}
