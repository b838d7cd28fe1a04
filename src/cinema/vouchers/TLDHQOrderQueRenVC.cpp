/*
 * Lets the user check a voucher order and choose how many vouchers to buy, on top of the seat
 * order's confirmation screen. The row keeps the chosen count as the title of selectBtn: the
 * picker writes it there, and changeProductNumbers reads it back into numbersProduct and asks for
 * a new price. In the other direction, fillProductCell and pricedChoiceRestored write
 * numbersProduct into the title, so the two must be kept in step. After submission
 * openAfterSubmission picks the success or the payment screen.
 */
#include "src/cinema/vouchers/TLDHQOrderQueRenVC.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/core/TLMovieBCLCode.h"
#include "src/cinema/films/MovieToast.h"
#include "src/cinema/orders/TLGetOrderPriceRequest.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/foundation/Date.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLStrikeThroughLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

TULO_REGISTER_CLASS(DHQQueRenCell)
TULO_REGISTER_CLASS(TLDHQOrderQueRenVC, TULO_PROPERTY(cinimaName), TULO_PROPERTY(productID), TULO_PROPERTY(fromVC),
    TULO_PROPERTY(strLastVPageName))

namespace {

// Makes a label with no frame and no limit on lines; senContent gives it its place and height once
// the text is known.
Ref<TLBLabel> voucherLabel(double size, const Ref<UIColor>& color)
{
    auto label = std::make_shared<TLBLabel>();
    label->initWithFrame(CGRectZero);
    label->setFont(UIFont::systemFontOfSize(size));
    label->setTextColor(color);
    label->setBackgroundColor(UIColor::clearColor());
    label->numberOfLines = 0;
    return label;
}

// The height limit of 10000 stands for no limit, so the result is what the text needs when wrapped
// at the given width.
double voucherConfirmTextHeight(const std::string& text, double size, double width)
{
    return TextMetrics::sizeWithFont(
        text, UIFont::systemFontOfSize(size), CGSizeMake(width, 10000), NSLineBreakMode::ByWordWrapping)
        .height;
}

}

// MARK: - The voucher row

std::vector<std::string> DHQQueRenCell::quantityChoices(const Json& settings)
{
    // An order is of one voucher at least: a missing or lower minimum (a missing key reads as 0) offers no 0.
    long long min = std::max(1LL, JsonField::longLongValue(settings, "MovieShareMessage_CouponMinKey"));
    // A missing maximum reads as 0 too and leaves the list empty, as does a maximum below the
    // minimum. A minimum of 3 and a maximum of 6 give "3", "4", "5" and "6".
    long long max = JsonField::longLongValue(settings, "MovieShareMessage_CouponMaxKey");
    std::vector<std::string> choices;
    // A wheel of more than 99 rows is no choice a person makes: the site's range is cut there.
    for (long long quantity = min; quantity <= max && choices.size() < maxChoices; ++quantity)
        choices.push_back(std::to_string(quantity));
    return choices;
}

// Creates the views once. Most vertical positions set here are placeholders, as senContent lays
// out the row for its texts.
void DHQQueRenCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    double width = UIScreen::mainScreen()->bounds().size.width;
    setFrame(CGRectMake(0, 0, width, startHeight));
    movieAddressLabel = voucherLabel(15, dark);
    movieAddressLabel->setFrame(CGRectMake(15, 15, width - 30, 20));
    contentView()->addSubview(movieAddressLabel);
    long tag = 100;
    // The order matters: senContent pairs the first three captions with name, date and price by
    // index, and puts the fourth beside the count button.
    for (const char* caption : { "名  称    :", "有效期:", "单  价    :", "数  量    :" }) {
        auto label = voucherLabel(13, dark);
        label->numberOfLines = 1;
        label->setText(caption);
        label->tag = tag++;
        label->setFrame(CGRectMake(15, 0, 60, 15));
        contentView()->addSubview(label);
        _captions.push_back(label);
    }
    movieTitleLabel = voucherLabel(13, dark);
    labDate = voucherLabel(13, dark);
    priceLabel = voucherLabel(13, ControlStyle::rgbColor(239, 48, 48));
    for (const auto& label : { movieTitleLabel, labDate, priceLabel })
        contentView()->addSubview(label);
    orldPrceLabel = std::make_shared<TLStrikeThroughLabel>();
    orldPrceLabel->initWithFrame(CGRectZero);
    orldPrceLabel->setFont(UIFont::systemFontOfSize(13));
    orldPrceLabel->setTextColor(grey);
    orldPrceLabel->setBackgroundColor(UIColor::clearColor());
    orldPrceLabel->setStrikeThroughEnabled(true);
    contentView()->addSubview(orldPrceLabel);
    selectBtn = UIButton::buttonWithType(UIButtonType::Custom);
    selectBtn->setFrame(CGRectMake(75, 0, 75, 25));
    selectBtn->setBackgroundImage(UIImage::imageNamed("myQuestion_com_hov.png"), UIControlState::Normal);
    // The count until the screen writes its own. The title is later parsed as a number, so it must
    // hold nothing but the count.
    selectBtn->setTitle("1", UIControlState::Normal);
    selectBtn->setTitleColor(dark, UIControlState::Normal);
    selectBtn->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    selectBtn->setTitleEdgeInsets(UIEdgeInsetsMake(0, -10, 0, 0));
    selectBtn->addTarget(
        self<DHQQueRenCell>(), &DHQQueRenCell::selectNumbersButtonClick, UIControlEvents::TouchUpInside);
    contentView()->addSubview(selectBtn);
    _note = voucherLabel(13, grey);
    _note->numberOfLines = 1;
    _note->setText("（一次购买多张可分次使用）");
    _note->tag = 104;
    contentView()->addSubview(_note);
}

// Fills the texts and then stacks the lines from top to bottom, since a long name or cinema pushes
// down everything below it. A null voucher is allowed and counts as one with empty fields.
void DHQQueRenCell::senContent(const std::string& cinemaName, const Ref<TLProductitem>& voucher)
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    double valueX = 75;
    double valueWidth = width - valueX - 15;
    auto name = voucher ? voucher->productName : std::string();
    auto expires = voucher ? voucher->ticketExpiresDate : std::string();
    movieAddressLabel->setText(cinemaName);
    movieTitleLabel->setText(name);
    // A date that cannot be converted is shown as the server sent it.
    labDate->setText(Date::getTimeType(expires, "yyyy年MM月dd日").value_or(expires));
    priceLabel->setText("￥" + TLBMoneyCompute::twoPlacesOrUnknown(voucher ? voucher->productPrice : std::string()));
    orldPrceLabel->setText(
        "￥" + TLBMoneyCompute::twoPlacesOrUnknown(voucher ? voucher->productMarketPrice : std::string()));

    // y is the top of the next line. With a cinema name 20 high and three lines of 15, the lines
    // start at 45, 70 and 95, the button at 120, and the row ends at 145 + 17 = 162.
    double y = 15;
    double height = std::max(20.0, voucherConfirmTextHeight(cinemaName, 15, width - 30));
    movieAddressLabel->setFrame(CGRectMake(15, y, width - 30, height));
    y += height + 10;
    for (size_t line = 0; line < 3; ++line) {
        const Ref<TLBLabel>& value = line == 0 ? movieTitleLabel : line == 1 ? labDate : priceLabel;
        // The price is measured on one line and takes just the width it needs, so that the
        // struck-through old price can follow 12 points behind it. Name and date wrap in the full
        // column.
        double lineWidth = line == 2 ? TextMetrics::sizeWithFont(value->text(), value->font()).width : valueWidth;
        double lineHeight = std::max(15.0, voucherConfirmTextHeight(value->text(), 13, lineWidth));
        value->setFrame(CGRectMake(valueX, y, lineWidth, lineHeight));
        _captions[line]->setFrame(CGRectMake(15, y, 60, 15));
        if (line == 2) {
            double old = TextMetrics::sizeWithFont(orldPrceLabel->text(), orldPrceLabel->font()).width;
            orldPrceLabel->setFrame(CGRectMake(valueX + lineWidth + 12, y, old, lineHeight));
            // The quantity line hangs on the price line. The button is 25 high and the caption 15,
            // so the caption starts 5 points lower to share its middle.
            selectBtn->setFrame(CGRectMake(valueX, y + lineHeight + 10, 75, 25));
            _captions[3]->setFrame(CGRectMake(15, y + lineHeight + 15, 60, 15));
            _note->setFrame(CGRectMake(valueX + 80, y + lineHeight + 15, 200, 15));
        }
        y += lineHeight + 10;
    }
    auto frame = this->frame();
    // The row's height follows from the button's lower edge, so this has to come after the loop
    // has placed it.
    frame.size.height = CGRectGetMaxY(selectBtn->frame()) + 17;
    setFrame(frame);
}

void DHQQueRenCell::selectNumbersButtonClick(UIControl&)
{
    Json settings;
    // Inside a confirmation screen the limits come from the settings that screen holds; a row
    // standing elsewhere reads the saved ones.
    if (auto screen = std::dynamic_pointer_cast<TLXZOrderQueRenVC>(ViewController::viewController(*this)))
        settings = screen->siteSettings();
    else
        settings = TLBTool::getNSUserDefaultsValueForKey("MovieTotailSystemSet");
    auto choices = quantityChoices(settings);
    picker = std::make_shared<CustomPickerView>();
    picker->initWithFrame(UIScreen::mainScreen()->bounds());
    picker->setDelegate(std::static_pointer_cast<CustomPickerViewDelegate>(self<DHQQueRenCell>()));
    picker->setDataList({ choices });
    // The wheel opens on the count chosen, wherever the site's minimum starts its rows.
    auto current = std::to_string(std::atol(selectBtn->titleForState(UIControlState::Normal).c_str()));
    if (auto found = std::find(choices.begin(), choices.end(), current); found != choices.end()) {
        // With choices from 3 to 6 and a count of 5 the wheel goes to row 2. The value is set as
        // well, because pickerFinished ignores a picker without one. A count outside the choices
        // leaves the picker as it opened.
        picker->AnimatedRow(static_cast<long>(found - choices.begin()));
        picker->setSelectedValue({ *found });
    }
    ScreenCover::showOnKeyWindow(self(), picker);
}

void DHQQueRenCell::pickerFinished(CustomPickerView& finished)
{
    if (!finished.selectedValue.empty()) {
        // The title is written before the listener is told, because changeProductNumbers takes the
        // new count from it.
        selectBtn->setTitle(std::to_string(std::atol(finished.selectedValue.front().c_str())), UIControlState::Normal);
        if (auto listener = delegate.lock())
            listener->changeProductNumbers();
    }
    finished.removeFromSuperview();
}

// Only closes the picker; the count and the price stay as they were.
void DHQQueRenCell::pickerCancled(CustomPickerView& cancelled) { cancelled.removeFromSuperview(); }

// MARK: - The screen

void TLDHQOrderQueRenVC::viewDidLoad()
{
    // Lets trackPage report this visit; it clears the flag, so further calls report nothing.
    isMM = true;
    // The row is made before the base class loads, so that productCell and fillProductCell have
    // one to work with whenever the base class calls them.
    voucherCell = std::make_shared<DHQQueRenCell>();
    voucherCell->initWithStyle(UITableViewCellStyle::Default, "DHQQueRenCell");
    voucherCell->delegate = std::static_pointer_cast<DHQQueRenCelldelegate>(self<TLDHQOrderQueRenVC>());
    TLXZOrderQueRenVC::viewDidLoad();
    auto notice = std::make_shared<UIAlertView>();
    notice->initWithTitle(noticeTitle, "", {}, std::nullopt, { "确认" });
    notice->show();
}

Ref<UITableViewCell> TLDHQOrderQueRenVC::productCell() const { return voucherCell; }

void TLDHQOrderQueRenVC::fillProductCell(const Ref<TLProductitem>& product)
{
    voucherCell->senContent(cinimaName, product);
    // Replaces the starting "1" with the screen's count, so refilling the row does not lose the
    // user's choice.
    voucherCell->selectBtn->setTitle(std::to_string(numbersProduct), UIControlState::Normal);
}

void TLDHQOrderQueRenVC::pricedChoiceRestored()
{
    // Here numbersProduct already holds the count that applies, and only the button has to catch
    // up. No new price is asked for.
    voucherCell->selectBtn->setTitle(std::to_string(numbersProduct), UIControlState::Normal);
}

void TLDHQOrderQueRenVC::changeProductNumbers()
{
    numbersProduct = std::atoll(voucherCell->selectBtn->titleForState(UIControlState::Normal).c_str());
    // One coupon per voucher at most. With three coupons chosen, going down to two vouchers clears
    // all three and asks the user to choose again; two coupons with two vouchers stay.
    if (numbersProduct < static_cast<long long>(couponsArray.size())) {
        MovieToast::show(
            std::to_string(numbersProduct) + "张票限用" + std::to_string(numbersProduct) + "张券，请重选优惠券！");
        couponsArray.clear();
    }
    // Follows the clearing, so that the price is asked for with the coupons that are left.
    initGetOrderPriceHttpRequest();
}

void TLDHQOrderQueRenVC::trackPage()
{
    if (!isMM)
        return;
    TLMovieBCLCode::movieDuiHuanQuanQueRenOrder(productID, cinimaName, Json(strLastVPageName));
    // Set once the visit is reported; openAfterSubmission hands it to the next screen as the page
    // the user came from.
    strPageName = voucherPageName;
    isMM = false;
}

void TLDHQOrderQueRenVC::openAfterSubmission(const Json& data)
{
    auto orderID = JSON::tlfunStringForKey(data, "orderID");
    // Only a payStatus of 1 counts as paid and skips the payment step. Any other value, and a
    // missing one, which reads as 0, leads to the payment confirmation.
    if (JsonField::longLongValue(data, "payStatus") == 1) {
        MovieScreens::push(navigationController(), "TLPaySuccessVC",
            { { "paySuccessType", Value(2) }, { "orderId", Value(orderID) },
                { "strLastVPageName", Value(strPageName) } });
        return;
    }
    // The order number comes from the reply itself, and fromordersy is 1 here, where the order
    // detail passes 0.
    MovieScreens::push(navigationController(), "TLDHQPayQueRenVC",
        { { "fromordersy", Value(1LL) }, { "orderId", Value(orderID) },
            { "siteOrderNo", Value(JSON::tlfunStringForKey(data, "siteOrderNo")) },
            { "strLastVPageName", Value(strPageName) } });
}

void TLDHQOrderQueRenVC::btnClickBack(UIControl&)
{
    // Goes back one screen. Without a navigation controller there is nothing to go back to, and
    // the tap is ignored.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
