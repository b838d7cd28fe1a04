/*
 * Lays out the payment details of an order and keeps the member's phone number between orders.
 * initWithStyle builds the views and fills the field from storage; setContent then replaces the
 * texts and moves the phone row up or down, depending on whether there is a discount. When editing
 * ends, the number is stored and then passed to the weakly held delegate. setContent finds views
 * by tag and by their place among the subviews, so the layout code and setContent have to change
 * together.
 */
#include "src/cinema/orders/DHQPayMessageCell.h"

#include "src/account/TLFUserInfo.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBKeyChain.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(DHQPayMessageCell)

namespace {

// The tags must stay consecutive and in the order of the captions array, because initWithStyle
// computes them as totalCaptionTag + index: index 2 gives 10001, the phone caption.
constexpr long long totalCaptionTag = 9999;
constexpr long long discountCaptionTag = 10000;
constexpr long long phoneCaptionTag = 10001;

Ref<TLBLabel> payCellLabel(const CGRect& frame, const Ref<UIColor>& color, const std::string& text = {})
{
    auto label = std::make_shared<TLBLabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(13));
    label->setTextColor(color);
    label->setText(text);
    return label;
}

std::string payCellYuan(const Decimal& amount) { return "￥" + TLBMoneyCompute::twoPlacesOrUnknown(amount); }
}

std::string DHQPayMessageCell::phoneKey()
{
    auto user = TLFUserInfo::shared();
    // With no user the key is the bare prefix, so a number saved in that state is shared by
    // whoever uses the app without a profile.
    return "DianYingPiao_Phone_" + (user ? user->profileID : std::string());
}

// The number is kept in the keychain, never in the preferences' plain file. One that an earlier version left in the
// preferences moves over when it is first read.
std::string DHQPayMessageCell::getUserPhone()
{
    auto key = phoneKey();
    auto kept = TLBKeyChain::getValuesForKey(key);
    // Any string in the keychain wins, even an empty one: a number the member cleared doesn't come
    // back from the preferences.
    if (kept.is_string())
        return kept.get<std::string>();
    auto earlier = TLBTool::getNSUserDefaultsValueForKey(key);
    if (!earlier.is_string())
        return {};
    // The preferences entry goes only after the keychain has accepted the number. After a failed
    // write it stays for the next read to try again, and the caller gets the number either way.
    if (TLBKeyChain::setValues(earlier, key))
        TLBTool::removeNSUserDefaultsDataForKey(key);
    return earlier.get<std::string>();
}

void DHQPayMessageCell::saveUserPhone()
{
    auto key = phoneKey();
    // FIXME: a failed keychain write leaves the number unremembered; the next order asks for it again.
    TLBKeyChain::setValues(Json(phoneTextField->text()), key);
    // getUserPhone falls back to this entry when the keychain has no string, so leaving it could
    // bring back an older number.
    TLBTool::removeNSUserDefaultsDataForKey(key);
}

void DHQPayMessageCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto title = payCellLabel(CGRectMake(15, 15, width - 30, 20), ControlStyle::rgbColor(51, 51, 51), "支付信息");
    title->setFont(UIFont::systemFontOfSize(15));
    contentView()->addSubview(title);
    auto hairline = std::make_shared<UIView>();
    hairline->initWithFrame(CGRectMake(15, 44.5, width - 15, 0.5));
    hairline->setBackgroundColor(UIColor::colorWithWhite(0, 0.2));
    contentView()->addSubview(hairline);
    const char* captions[] = { "订单总价: ", "订单优惠: ", "手机号码: " };
    for (int index = 0; index < 3; ++index) {
        // The captions stand 35 points apart, at 60, 95 and 130, and the value views beside them
        // repeat these positions by hand. The phone field starts at 125 because it is 30 high
        // against the caption's 15.
        auto caption = payCellLabel(
            CGRectMake(15, 60 + 35 * index, 60, 15), ControlStyle::rgbColor(153, 153, 153), captions[index]);
        caption->tag = totalCaptionTag + index;
        contentView()->addSubview(caption);
    }
    totalPriceLabel = payCellLabel(CGRectMake(80, 60, width - 95, 15), ControlStyle::rgbColor(239, 48, 48));
    contentView()->addSubview(totalPriceLabel);
    discountLabel = payCellLabel(CGRectMake(80, 95, width - 95, 15), ControlStyle::rgbColor(51, 51, 51));
    contentView()->addSubview(discountLabel);
    phoneTextField = std::make_shared<UITextField>();
    phoneTextField->initWithFrame(CGRectMake(80, 125, width - 95, 30));
    phoneTextField->setFont(UIFont::systemFontOfSize(13));
    phoneTextField->keyboardType = UIKeyboardType::NumberPad;
    phoneTextField->borderStyle = UITextBorderStyle::None;
    if (auto image = UIImage::imageNamed("movie_inputKuang.png"))
        phoneTextField->background = image->stretchableImageWithLeftCapWidth(41, 14);
    // An empty view 5 points wide, there to keep the digits off the left edge of the field's
    // background.
    auto inset = std::make_shared<UIView>();
    inset->initWithFrame(CGRectMake(0, 0, 5, 30));
    phoneTextField->setLeftView(inset);
    phoneTextField->setLeftViewMode(UITextFieldViewMode::Always);
    phoneTextField->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    phoneTextField->setText(getUserPhone());
    phoneTextField->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<DHQPayMessageCell>());
    contentView()->addSubview(phoneTextField);
    // This line must be added last: setContent takes the last subview to be the bottom line and
    // would move another view in its place.
    auto bottom = std::make_shared<UIImageView>();
    bottom->initWithFrame(CGRectMake(0, 0, width, 1));
    bottom->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
    bottom->autoresizingMask = UIViewAutoresizingFlexibleTopMargin;
    contentView()->addSubview(bottom);
}

// Needs the views made by initWithStyle. The phone number given replaces what the field holds, the
// remembered number included, and an empty one clears it.
void DHQPayMessageCell::setContent(const Decimal& total, const std::string& phoneNumber, const Decimal& discount)
{
    totalPriceLabel->setText(payCellYuan(total));
    phoneTextField->setText(phoneNumber);
    discountLabel->setText("-" + payCellYuan(discount));
    // NaN is ruled out before the comparison, so an unknown discount is treated like a zero or
    // negative one and its row is hidden.
    bool hasDiscount = !discount.isNaN() && discount > Decimal::zero();
    auto discountCaption = contentView()->viewWithTag(discountCaptionTag);
    auto phoneCaption = contentView()->viewWithTag(phoneCaptionTag);
    discountCaption->setHidden(!hasDiscount);
    discountLabel->setHidden(!hasDiscount);
    auto caption = phoneCaption->frame();
    // Without a discount the phone row takes over the discount's place, 35 points higher: caption
    // 130 to 95, field 125 to 90. plainHeight and discountHeight differ by the same 35.
    caption.origin.y = hasDiscount ? 130 : 95;
    phoneCaption->setFrame(caption);
    auto field = phoneTextField->frame();
    field.origin.y = hasDiscount ? 125 : 90;
    phoneTextField->setFrame(field);
    // Places the bottom line at 129 or 164. The cell's own frame is not changed here.
    double height = hasDiscount ? discountHeight : plainHeight;
    if (auto bottom = contentView()->subviews().back())
        bottom->setFrame(CGRectMake(0, height - 1, bottom->frame().size.width, 1));
}

void DHQPayMessageCell::report(const std::string& phone)
{
    if (auto owner = delegate.lock())
        owner->reSetPhoneNumber(phone);
}

// Both paths end in one report. A field that isn't being edited is reported directly, without
// being stored again.
void DHQPayMessageCell::hiddenKeyBoard()
{
    // The end of its editing reports the number.
    if (phoneTextField->isFirstResponder())
        phoneTextField->resignFirstResponder();
    else
        report(phoneTextField->text());
}

std::optional<bool> DHQPayMessageCell::textField(UITextField& field, NSRange range, const std::string& string)
{
    // Resigning below runs textFieldDidEndEditing, which calls out to the delegate; this reference
    // keeps the cell alive until that returns.
    auto protectedSelf = self<DHQPayMessageCell>();
    // The number once whole is the one to send the codes to: the keyboard goes, as it does for a key past it.
    auto whole = MobileNumberInput::completedNumber(field, range, string);
    if (!whole)
        return MobileNumberInput::shouldChangeCharacters(field, range, string);
    // The text has to be in place before the keyboard goes, since the end of editing stores and
    // reports what the field holds. Returning false then stops the same keystroke from being
    // applied a second time.
    field.setText(*whole);
    field.resignFirstResponder();
    return false;
}

std::optional<bool> DHQPayMessageCell::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

void DHQPayMessageCell::textFieldDidEndEditing(UITextField& field)
{
    saveUserPhone();
    // The order goes to the number the field shows, however its editing ended (a row pressed, the screen left).
    report(field.text());
}
