/*
 * Draws the pieces of a top-up order screen: a bar pinned to the screen's bottom and four kinds of
 * table row. The controls are built once at initialisation, and the content setters only change
 * them, so they must be called after it. Amounts come in as fen and are turned into yuan through
 * TLMCService when shown. The code row also takes input: it is the delegate of its own field and
 * passes a tap on the picture to its owner's callback.
 */
#include "src/topup/common/TLCMCFillOrderCells.h"

#include "src/foundation/FieldEdit.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/topup/common/TLMCService.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Encoding.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCMCFillOrderBottomView)
TULO_REGISTER_CLASS(TLCMCFillOrderTitleCell)
TULO_REGISTER_CLASS(TLCMCFillOrderInfoCell)
TULO_REGISTER_CLASS(TLCMCFillOrderCouponCell)
TULO_REGISTER_CLASS(TLCMCFillOrderCodeCell)

namespace {

// Marks the money and coupon texts: the amount due, the coupon row's right label and the info row
// of type 4.
Ref<UIColor> red() { return ControlStyle::rgbColor(241, 79, 81); }
Ref<UIColor> darkText() { return UIColor::colorWithWhite(0.2, 1); }

}

void TLCMCFillOrderBottomView::initBottomView(const TLBControlAction& toPay)
{
    double width = ControlStyle::screenWidth();
    // The bar places itself and takes no frame from the caller: on a screen 568 points high it
    // starts at 568 - 47 = 521.
    initWithFrame(CGRectMake(0, ControlStyle::screenHeight() - height, width, height));
    // Added first, so that the labels and the button are drawn above it.
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRectMake(0, 0, width, height));
    background->setImage(UIImage::imageNamed("zcbuttonsBg"));
    addSubview(background);
    // Both labels stop 10 points before the button: at width 320 they run from 10 to 210 and the
    // button starts at 220.
    labJinE = TLBLabel::getWithFrame(CGRectMake(10, 5, width - 120, 20), "", red(), UIFont::systemFontOfSize(15));
    addSubview(labJinE);
    labBenefit = TLBLabel::getWithFrame(
        CGRectMake(10, 26, width - 120, 16), "", UIColor::colorWithWhite(0.6, 1), UIFont::systemFontOfSize(12));
    addSubview(labBenefit);
    btnToPay = TLBButton::getWithFrame(CGRectMake(width - 100, 0, 100, height), toPay);
    // The outer 7 points keep their size and only the middle stretches, which leaves the corners
    // undistorted.
    UIEdgeInsets caps { 7, 7, 7, 7 };
    btnToPay->setBackgroundImage(
        UIImage::imageNamed("btn_SC_QuJieSuan_normal")->resizableImageWithCapInsets(caps), UIControlState::Normal);
    btnToPay->setBackgroundImage(
        UIImage::imageNamed("btn_SC_QuJieSuan_disable")->resizableImageWithCapInsets(caps), UIControlState::Disabled);
    btnToPay->setTitle("去支付", UIControlState::Normal);
    addSubview(btnToPay);
}

void TLCMCFillOrderBottomView::setContentCell(long long amount, long long benefit)
{
    // A benefit of 0 is still written out below; neither label is hidden for a zero amount.
    auto text = "应付￥" + TLMCService::yuanOfFen(amount);
    auto attributed = NSMutableAttributedString::create(text, { { NSForegroundColorAttributeName, Value(red()) } });
    // The range covers the two characters 应付, one UTF-16 unit each, so the ￥ sign and the figure
    // stay red. A prefix of another length needs another range.
    attributed->addAttribute(NSForegroundColorAttributeName, Value(darkText()), NSRange { 0, 2 });
    labJinE->setText(text);
    // Set after the plain text, which would otherwise replace the two colours.
    labJinE->setAttributedText(attributed);
    labBenefit->setText("(已优惠￥" + TLMCService::yuanOfFen(benefit) + ")");
}

void TLCMCFillOrderTitleCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    labTitle = TLBLabel::getWithFrame(
        CGRectMake(10, 0, ControlStyle::screenWidth() - 20, 40), "", darkText(), UIFont::systemFontOfSize(16));
    contentView()->addSubview(labTitle);
}

void TLCMCFillOrderTitleCell::setCellContent(long type)
{
    // The bound 3 in the check below is this table's length and has to change with it.
    static const char* const titles[] = { "充值信息", "优惠券", "抢购验证码" };
    if (type >= 0 && type < 3)
        labTitle->setText(titles[type]);
}

void TLCMCFillOrderInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    labTitle = TLBLabel::getWithFrame(
        CGRectMake(10, 8, 70, 16), "", UIColor::colorWithWhite(0.5, 1), UIFont::systemFontOfSize(14));
    contentView()->addSubview(labTitle);
    labInfo = TLBLabel::getWithFrame(CGRectMake(85, 8, 200, 16), "", darkText(), UIFont::systemFontOfSize(14));
    contentView()->addSubview(labInfo);
}

std::string TLCMCFillOrderInfoCell::titleForType(long type)
{
    // Types start at 1, so type 4 reads index 3, 应付金额. The bound 13 is the table's length and has
    // to change with it; a type outside 1 to 13 gives an empty title.
    static const char* const titles[] = { "手机号码", "归属地区", "充值面额", "应付金额", "充值游戏", "游戏平台",
        "游戏区服", "充值方式", "战网通行证", "充值账号", "账号类型", "账号归属", "购买数量" };
    return type >= 1 && type <= 13 ? titles[type - 1] : std::string();
}

void TLCMCFillOrderInfoCell::setCellcontent(long type, const std::string& info)
{
    labTitle->setText(titleForType(type));
    // The title shrinks to its text first, because the info label's position and width are worked
    // out from the title's width.
    labTitle->sizeToFit();
    auto title = labTitle->frame();
    labTitle->setFrame(CGRectMake(10, 8, title.size.width, title.size.height));
    std::string text = info;
    // Fen text that can't be converted shows the unknown-figure text after the ￥ sign.
    if (type == 4)
        text = "￥" + TLMCService::yuanOfFenText(info).value_or(std::string(TLBMoneyCompute::unknownFigure));
    labInfo->setText(text);
    // The info starts 5 points after the title and ends 10 before the screen's edge: beside a
    // title 56 wide on a screen 320 wide, it starts at 71 and is 239 wide, ending at 310.
    labInfo->setFrame(CGRectMake(15 + title.size.width, 8, ControlStyle::screenWidth() - 25 - title.size.width,
        std::max<double>(title.size.height, 16)));
    if (type == 4)
        labInfo->setTextColor(red());
}

void TLCMCFillOrderCouponCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    labTip = TLBLabel::getWithFrame(
        CGRectMake(10, 0, 150, 40), "每单仅可使用1张", darkText(), UIFont::systemFontOfSize(14));
    contentView()->addSubview(labTip);
    labRight = TLBLabel::getWithFrame(
        CGRectMake(width - 140, 0, 110, 40), "", red(), UIFont::systemFontOfSize(14), NSTextAlignment::Right);
    contentView()->addSubview(labRight);
    imgvArrow = std::make_shared<UIImageView>();
    // With 14 points above it and a height of 12, the arrow is centred on the 40-point labels. At
    // width 320 the right label ends at 290 and the arrow starts at 298.
    imgvArrow->initWithFrame(CGRectMake(width - 22, 14, 7, 12));
    imgvArrow->setImage(UIImage::imageNamed("icon_arrow_right"));
    contentView()->addSubview(imgvArrow);
}

void TLCMCFillOrderCouponCell::setCellContent(const std::string& couponAmount, const std::string& couponNum)
{
    // An amount wins over the count: "500" shows 5 yuan after the minus sign, whatever couponNum
    // holds. With an empty amount and a count of "3" the row reads 3张.
    if (!couponAmount.empty())
        labRight->setText(
            "-￥" + TLMCService::yuanOfFenText(couponAmount).value_or(std::string(TLBMoneyCompute::unknownFigure)));
    else
        labRight->setText(couponNum + "张");
}

void TLCMCFillOrderCodeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    labTitle = TLBLabel::getWithFrame(
        CGRectMake(10, 0, 100, 78), "请输入验证码", UIColor::colorWithWhite(0.5, 1), UIFont::systemFontOfSize(14));
    contentView()->addSubview(labTitle);
    texfCode = std::make_shared<UITextField>();
    // Field and picture are 32 high and start at 23, which centres them on the 78-point title.
    // Their horizontal places are fixed: the field runs from 110 to 210, the picture from 230 to
    // 300.
    texfCode->initWithFrame(CGRectMake(110, 23, 100, 32));
    texfCode->setFont(UIFont::systemFontOfSize(14));
    texfCode->background = (UIImage::imageNamed("movie_inputKuang")->resizableImageWithCapInsets({ 14, 41, 14, 41 }));
    // An empty left view keeps the text 5 points off the field's edge. Its mode must be set too,
    // as a left view isn't shown by default.
    auto padding = std::make_shared<UIView>();
    padding->initWithFrame(CGRectMake(0, 0, 5, 32));
    texfCode->setLeftView(padding);
    texfCode->setLeftViewMode(UITextFieldViewMode::Always);
    texfCode->setClearButtonMode(UITextFieldViewMode::Always);
    texfCode->returnKeyType = UIReturnKeyType::Done;
    texfCode->delegate = self<TLCMCFillOrderCodeCell>();
    contentView()->addSubview(texfCode);
    imgvCode = std::make_shared<UIImageView>();
    imgvCode->initWithFrame(CGRectMake(230, 23, 70, 32));
    imgvCode->setImage(UIImage::imageNamed("checkCode.png"));
    // Image views ignore touches by default; without this the tap below would not arrive.
    imgvCode->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLCMCFillOrderCodeCell>(), &TLCMCFillOrderCodeCell::codeTapped);
    imgvCode->addGestureRecognizer(tap);
    contentView()->addSubview(imgvCode);
}

void TLCMCFillOrderCodeCell::setImgvCodeWithStrHex(const Json& vcode)
{
    // Stays unset for a reply that isn't a string or is an empty one. The type is tested first
    // because get_ref throws on a mismatch.
    std::optional<std::string> bytes;
    if (vcode.is_string() && !vcode.get_ref<const std::string&>().empty()) {
        // Newer systems read past stray characters in the picture's text.
        auto mode = DeviceProfile::shared().systemVersionNumber() >= 8.0 ? Encoding::Base64Decoding::Lenient
                                                                         : Encoding::Base64Decoding::Strict;
        bytes = Encoding::base64Decode(vcode.get_ref<const std::string&>(), mode);
    }
    // No usable string, no decoded bytes and bytes that give no image all end as a null image
    // here.
    auto image = bytes && !bytes->empty() ? UIImage::imageWithData(*bytes) : nullptr;
    // Has to change together with the picture; it starts as true because initWithStyle puts the
    // placeholder in.
    isShowingPlaceholder = !image;
    imgvCode->setImage(image ? image : UIImage::imageNamed("checkCode.png"));
}

std::string TLCMCFillOrderCodeCell::getTexfCodeContent() const
{
    auto text = texfCode->text();
    // Works on a copy, so the field keeps what was typed: "12 34" is returned as "1234".
    std::erase(text, ' ');
    return text;
}

void TLCMCFillOrderCodeCell::setTexfCodeEmpty() { texfCode->setText(""); }

// False stops the field from applying the edit itself. The length check runs only once the
// separator check has passed.
std::optional<bool> TLCMCFillOrderCodeCell::textField(UITextField& field, NSRange range, const std::string& replacement)
{
    // A code pasted in groups goes in without the separators, cut to the limit.
    return FieldEdit::isWithoutGroupSeparators(field, range, replacement)
        && FieldEdit::fitsWithin(field, range, replacement, maxCodeLength);
}

std::optional<bool> TLCMCFillOrderCodeCell::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

void TLCMCFillOrderCodeCell::codeTapped(UIGestureRecognizer&)
{
    // Without a callback a tap does nothing, as calling an empty std::function would throw. The
    // old picture stays until setImgvCodeWithStrHex is called.
    if (blockClickCodeImg)
        blockClickCodeImg();
}
