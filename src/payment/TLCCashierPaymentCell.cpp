/*
 * Builds two kinds of table row from one class and tells them apart by reuse identifier. The
 * factory picks the identifier from the model, initWithStyle creates the views of that kind, and
 * setModel fills them and fixes the height at 50 points for a pay row or 35 for the more row. The
 * kind is not stored separately: isPayRow reads it back from the identifier, so a cell keeps its
 * kind for life.
 */
#include "src/payment/TLCCashierPaymentCell.h"

#include "src/payment/CashierCellSupport.h"
#include "src/payment/TLMCashierDeskModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"

#include <cmath>
#include <cstdio>

TULO_REGISTER_CLASS(TLCCashierPaymentCell)

using namespace CashierCellSupport;

namespace {

constexpr const char* cashierPaymentIdentifier = "cashierPaymentCell";
constexpr const char* cashierMoreIdentifier = "cashierMoreCell";
constexpr const char* cashierMoreTitle = "其它支付方式";

struct PayRowLook {
    const char* picture;
    const char* description;
};

// The bundle picture and default description of a code; nothing for codes shown by name only.
std::optional<PayRowLook> payRowLook(const std::string& bankCode, const std::string& payMode)
{
    if (bankCode == "ALIPAY" || bankCode == "HWALIPAY")
        return PayRowLook { "pay_zhifubao", "推荐支付宝用户使用" };
    // payMode "090" changes only the picture; the description is the same for both.
    if (bankCode == "WEIXINPAY")
        return PayRowLook { payMode == "090" ? "pay_weixindaifu" : "pay_weixin", "推荐已安装微信的用户使用" };
    if (bankCode == "BESTPAY")
        return PayRowLook { "zf_bestPay", "安全简单，时尚便捷" };
    if (bankCode == "UNIONPAY") {
        // Here payMode "030" changes both the picture and the description.
        return payMode == "030" ? PayRowLook { "pay_fenqi", "超过100元，支持分期付款" }
                                : PayRowLook { "pay_yinlian", "支持银联储蓄卡、信用卡支付" };
    }
    if (bankCode == "CMBCHINAY")
        return PayRowLook { "pay_yinhangka", "支持主流银联借贷记卡" };
    return std::nullopt;
}

}

Ref<TLCCashierPaymentCell> TLCCashierPaymentCell::cashierPaymentCell(
    UITableView& table, const Ref<TLMPayManagerModel>& model)
{
    bool isPayRow = model && !model->payTal.empty() && !model->bankCode.empty();
    // Two identifiers keep the two layouts in separate reuse queues, so a dequeued cell already
    // has the views its row needs.
    std::string identifier = isPayRow ? cashierPaymentIdentifier : cashierMoreIdentifier;
    auto cell = dynamicCast<TLCCashierPaymentCell>(table.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<TLCCashierPaymentCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        // Set only on creation: a reused pay row comes from the pay-row queue and still has its
        // indicator.
        if (isPayRow)
            cell->setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
    }
    cell->setModel(model);
    return cell;
}

bool TLCCashierPaymentCell::isPayRow() const { return reuseIdentifier() == cashierPaymentIdentifier; }

double TLCCashierPaymentCell::cellHeight() const { return frame().size.height; }

void TLCCashierPaymentCell::setCellHeight(double height)
{
    auto rect = frame();
    rect.size.height = height;
    setFrame(rect);
}

void TLCCashierPaymentCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    // Must run before isPayRow is asked below, since that compares the identifier passed on here.
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto& content = *contentView();
    auto width = screenWidth();
    if (isPayRow()) {
        auto icon = TLBImageView::getWithFrame(CGRectMake(15, 10, 30, 30));
        content.addSubview(icon);
        _imgvPayHeader = icon;
        // Both labels start 60 points in, clear of the icon that ends at 45, and stop 33 points
        // before the right edge: on a screen 320 wide they are 227 wide and end at 287.
        _labPayName = labelIn(content, CGRectMake(60, 10, width - 93, 15), "", 15, hex("#333333"));
        _labPayActivityDes = labelIn(content, CGRectMake(60, 28, width - 93, 12), "", 12, hex("#999999"));
        return;
    }
    auto font = UIFont::systemFontOfSize(12);
    // The height limit of 1e9 is in effect no limit, so only the screen's width can wrap the
    // title.
    auto size = TLBUITools::getTextFrameWithText(
        cashierMoreTitle, font, CGSizeMake(width, 1e9), NSLineBreakMode::ByCharWrapping);
    // The distance the picture has to move: the title's width plus a gap of 6. For a title 72
    // points wide, x is 78 and the button below is 187 wide.
    auto x = size.width + 6;
    auto button = TLBButton::getWithFrame(CGRectMake(0, 0, x + 9 + 100, size.height));
    // Touches pass through the button to the cell, so the table sees a tap on the row.
    button->userInteractionEnabled = false;
    for (auto state : { UIControlState::Normal, UIControlState::Highlighted }) {
        button->setTitle(cashierMoreTitle, state);
        button->setTitleColor(hex("#999999"), state);
        button->setImage(UIImage::imageNamed("down_bow"), state);
    }
    button->titleLabel()->setFont(font);
    // A button normally draws its picture before its title. Equal and opposite insets shift
    // without resizing: the title goes 9 points left and the picture x points right, which puts
    // the picture after the text.
    button->setTitleEdgeInsets(UIEdgeInsets { 0, -9, 0, 9 });
    button->setImageEdgeInsets(UIEdgeInsets { 0, x, 0, -x });
    content.addSubview(button);
    _btnMore = button;
}

void TLCCashierPaymentCell::setModel(const Ref<TLMPayManagerModel>& model)
{
    // The more row takes whatever model it gets, null included, and is laid out again on each
    // call. 17.5 is half of its height of 35, which centres the button.
    if (!isPayRow()) {
        _model = model;
        setCellHeight(35);
        if (auto button = btnMore())
            button->setCenter(CGPointMake(screenWidth() / 2, 17.5));
        return;
    }
    // The same row again is skipped, but null goes on, so that the old model is dropped.
    if (model && model == _model)
        return;
    // Stored before the icon step, because payIconPlaceholderImage reads the icon's address and
    // the promotion from _model.
    _model = model;
    if (!model)
        return;
    if (!model->bankName.empty())
        labPayName()->setText(model->bankName);
    if (model->bankCode.empty())
        return;
    if (auto look = payRowLook(model->bankCode, model->payMode)) {
        _placeholderName = look->picture;
        payIconPlaceholderImage(UIImage::imageNamed(look->picture), look->description);
    }
    // The icon's 30 points with 10 above and 10 below.
    setCellHeight(50);
}

void TLCCashierPaymentCell::payIconPlaceholderImage(const Ref<UIImage>& picture, const std::string& defaultDesc)
{
    auto icon = imgvPayHeader();
    auto description = labPayActivityDes();
    if (!icon || !description || !_model)
        return;
    // The bundle picture is set as placeholder and as current image before the address is given,
    // so the row has its own picture while the icon loads.
    icon->setPlaceholderImage(picture);
    icon->setImage(picture);
    icon->setImageURL(resolueImageUrlWithURL(_model->bankIma));
    description->setText(_model->promotion.empty() ? defaultDesc : _model->promotion);
    description->setTextColor(_model->promotionColor.empty() ? hex("#999999") : hex(_model->promotionColor));
}

std::string TLCCashierPaymentCell::resolueImageUrlWithURL(const std::string& url)
{
    auto scale = UIScreen::mainScreen()->scale();
    // Also keeps the rounded scale to one digit, so the tag fits its 16 characters. With scale 3,
    // "a/VERSION/b.png" becomes "a/ios_3/b.png"; a URL without "VERSION" comes back unchanged.
    if (scale <= 0 || scale >= 4)
        scale = 2;
    char tag[16];
    std::snprintf(tag, sizeof tag, "ios_%.0f", scale);
    return Text::replaceOccurrences(url, "VERSION", tag);
}
