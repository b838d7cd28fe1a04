/*
 * Shows the form for an order paid at a post office or bank counter and sends the user's entries
 * for confirmation. aryData feeds the whole table: cells are drawn from its first/second pairs,
 * and the text fields, address view and date picker write back into it before the table reloads.
 * It starts with ten rows and gains one when an address is confirmed, so the date and text rows
 * are counted from the end. pushSCDaiZhiFuVCWithOrderId must run before the view loads, because
 * viewDidLoad gives the amount to the bottom bar. submit checks the rows in turn, sends them and
 * returns to the opener.
 */
#include "src/payment/offline/TLFSCDaiZhiFuVC.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>

TULO_REGISTER_CLASS(TLFSCDZFRequest)
TULO_REGISTER_CLASS(TLCSCDZFBottomView)
TULO_REGISTER_CLASS(TLCSCDZFCell)
TULO_REGISTER_CLASS(TLFSCDaiZhiFuVC, TULO_PROPERTY(prop27),
    TULO_METHOD("pushSCDaiZhiFuVCWithOrderId:payAmount:payType:", [](TLFSCDaiZhiFuVC& self, const Values& arguments) {
        // An argument that is missing or not text reads as empty.
        auto text = [&](size_t index) {
            auto* value = index < arguments.size() ? arguments[index].json() : nullptr;
            return value && value->is_string() ? value->get<std::string>() : std::string();
        };
        auto* kind = arguments.size() > 2 ? arguments[2].json() : nullptr;
        // Without a usable number the kind is 0, which the form treats as a counter deposit, since
        // only 1 means the post office.
        self.pushSCDaiZhiFuVCWithOrderId(text(0), text(1), kind ? JsonNumber::integerOr<long long>(*kind, 0) : 0);
        return Value();
    }))

namespace {

constexpr double offlineBarHeight = 46;
constexpr double offlinePickerHeight = 256;
// The number of rows before an address is confirmed. addressSelectDidConfirmAddress compares
// against it to add the fourth address row just once, so it must match the list that
// pushSCDaiZhiFuVCWithOrderId builds.
constexpr long offlineBaseRows = 10;

// Takes channels from 0 to 255 and scales them to 0 to 1, so 51 becomes 0.2.
Ref<UIColor> offlineRGB(double red, double green, double blue)
{
    return UIColor::colorWithRed(red / 255, green / 255, blue / 255, 1);
}

// The shape every row of the form has: "first" is the title on the left, "second" the value shown
// and edited.
Json offlineRow(const std::string& first, const std::string& second)
{
    return { { "first", first }, { "second", second } };
}

}

std::string TLFSCDZFRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile" + "/order/orderprocessing/confirmPaymen.jsp";
}

// Builds the bar at the bottom edge of the screen with its labels in place. setStrJinE writes to
// those labels, so a bar has to come from here, or have had setupSubviews run, before it is given
// an amount.
Ref<TLCSCDZFBottomView> TLCSCDZFBottomView::scDZFBottomView()
{
    auto bar = std::make_shared<TLCSCDZFBottomView>();
    bar->initWithFrame(
        CGRectMake(0, ControlStyle::screenHeight() - offlineBarHeight, ControlStyle::screenWidth(), offlineBarHeight));
    bar->setupSubviews();
    return bar;
}

void TLCSCDZFBottomView::setupSubviews()
{
    if (auto background = UIImage::imageNamed("goodsDetail_bottom"))
        setImage(background->stretchableImageWithLeftCapWidth(5, 0));
    // Image views start with touches switched off, which would also keep taps from the button
    // inside.
    userInteractionEnabled = true;
    auto width = ControlStyle::screenWidth();
    btnConfirm = TLBButton::getWithFrame(CGRectMake(width - 100, 0, 100, offlineBarHeight),
        { self<TLCSCDZFBottomView>(), &TLCSCDZFBottomView::btnClick2ZF });
    for (auto [name, state] : { std::pair { "btn_SC_QuJieSuan_normal", UIControlState::Normal },
             std::pair { "btn_SC_QuJieSuan_disable", UIControlState::Disabled } }) {
        // The 7-point caps keep the image's edges unstretched while its middle fills the button.
        if (auto image = UIImage::imageNamed(name))
            btnConfirm->setBackgroundImage(image->resizableImageWithCapInsets(UIEdgeInsetsMake(7, 7, 7, 7)), state);
    }
    btnConfirm->setTitle("确认付款", UIControlState::Normal);
    btnConfirm->setTitle("确认付款", UIControlState::Highlighted);
    addSubview(btnConfirm);
    // Both labels start without a size, because their places depend on the width of the amount,
    // which setStrJinE measures.
    labJinE = TLBLabel::getWithFrame(CGRectZero);
    labJinE->setTextColor(offlineRGB(239, 48, 48));
    labJinE->setFont(UIFont::systemFontOfSize(15));
    labJinE->setTextAlignment(NSTextAlignment::Center);
    addSubview(labJinE);
    labTitle = TLBLabel::getWithFrame(CGRectZero);
    labTitle->setText("付款金额:");
    labTitle->setTextColor(offlineRGB(51, 51, 51));
    labTitle->setFont(UIFont::systemFontOfSize(15));
    labTitle->setTextAlignment(NSTextAlignment::Right);
    addSubview(labTitle);
}

// Lays the amount out from the right, against the button, with the title to its left. On a screen
// 320 wide with a text 60 wide, the amount starts at 320 - 100 - 15 - 60 = 145 and the title at
// 145 - 5 - 80 = 60.
void TLCSCDZFBottomView::setStrJinE(const std::string& amount)
{
    strJinE = amount;
    auto shown = "￥" + amount;
    labJinE->setText(shown);
    // The huge bounds keep the text on one line, so the width measured is its full width.
    auto textWidth = TLBUITools::getTextFrameWithText(
        shown, UIFont::systemFontOfSize(15), CGSizeMake(1e6, 1e6), NSLineBreakMode::ByWordWrapping)
                         .width;
    auto x = ControlStyle::screenWidth() - 100 - 15 - textWidth;
    labJinE->setFrame(CGRectMake(x, 0, textWidth, offlineBarHeight));
    labTitle->setFrame(CGRectMake(x - 5 - 80, 0, 80, offlineBarHeight));
}

void TLCSCDZFBottomView::btnClick2ZF(UIControl&)
{
    if (block2ConfirmZF)
        block2ConfirmZF();
}

// Each style has its own reuse identifier, so a cell taken from the table's queue already has the
// views of its style and none of another's. A number beyond styleField gives nothing.
std::optional<std::string> TLCSCDZFCell::identifierWithStyle(unsigned long style)
{
    if (style > styleField)
        return std::nullopt;
    return "TLCSCDZFCell" + std::to_string(style);
}

Ref<TLCSCDZFCell> TLCSCDZFCell::scDZFCellInTableView(UITableView& table, unsigned long style)
{
    auto identifier = identifierWithStyle(style).value_or("");
    auto cell = reusableCell<TLCSCDZFCell>(table, identifier);
    // Must be set before setDictData, because the style decides which views ensureViews makes and
    // which one receives the value.
    cell->enumStyle = style;
    cell->setIsShowDivider(false);
    cell->setIsShowLastDivider(false);
    return cell;
}

// Creates just the views that are still missing, so a reused cell can pass through here again
// without getting a second label, button or field.
void TLCSCDZFCell::ensureViews()
{
    auto width = ControlStyle::screenWidth();
    auto font = UIFont::systemFontOfSize(14);
    // The same 24 and 42 points that the page returns as row heights; change them together or
    // titles will sit off centre.
    double rowHeight = enumStyle == styleText ? 24 : 42;
    if (!labTitle) {
        labTitle = TLBLabel::getWithFrame(CGRectZero);
        labTitle->setFont(font);
        labTitle->setTextColor(offlineRGB(51, 51, 51));
        labTitle->setTextAlignment(NSTextAlignment::Right);
        contentView()->addSubview(labTitle);
    }
    labTitle->setFrame(CGRectMake(0, 0, 88, rowHeight));
    if (enumStyle == styleText && !labContent) {
        // The value starts at 100, clear of the 88-point title, and ends 10 points before the
        // right edge: on a 320-point screen it is 210 wide.
        labContent = TLBLabel::getWithFrame(CGRectMake(100, 0, width - 110, 24));
        labContent->setFont(font);
        labContent->setTextColor(offlineRGB(51, 51, 51));
        contentView()->addSubview(labContent);
    }
    if (enumStyle == styleButton && !btnDateAndAddress) {
        btnDateAndAddress = TLBButton::getWithFrame(
            CGRectMake(95, 5, width - 110, 34), { self<TLCSCDZFCell>(), &TLCSCDZFCell::btnClick2Area });
        if (auto image = UIImage::imageNamed("bg_combox_182_34"))
            btnDateAndAddress->setBackgroundImage(
                image->stretchableImageWithLeftCapWidth(30, 10), UIControlState::Normal);
        // The chosen region or date reads from the box's left, clear of the drop-down arrow at its right end.
        btnDateAndAddress->titleLabel()->setFont(font);
        btnDateAndAddress->setTitleEdgeInsets(UIEdgeInsets { 10, 5, 10, 40 });
        btnDateAndAddress->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
        // Keeps a second finger from pressing another control while this button is held.
        btnDateAndAddress->exclusiveTouch = true;
        contentView()->addSubview(btnDateAndAddress);
    }
    if (enumStyle == styleField && !txtfldContent) {
        txtfldContent = std::make_shared<UITextField>();
        txtfldContent->initWithFrame(CGRectMake(95, 5, width - 110, 34));
        txtfldContent->setFont(font);
        txtfldContent->returnKeyType = UIReturnKeyType::Done;
        // An invisible view on the left moves the text 6 points away from the border.
        auto inset = std::make_shared<UIView>();
        inset->initWithFrame(CGRectMake(0, 0, 6, 2));
        txtfldContent->setLeftView(inset);
        txtfldContent->setLeftViewMode(UITextFieldViewMode::Always);
        auto frame = std::make_shared<UIView>();
        frame->initWithFrame(CGRectMake(0, 0, width - 110, 34));
        // The border is drawn by a view lying over the whole field. If it took touches, the field
        // beneath could not be tapped for editing.
        frame->userInteractionEnabled = false;
        frame->layer()->borderWidth = 0.5;
        frame->layer()->borderColor = offlineRGB(204, 204, 204);
        txtfldContent->addSubview(frame);
        contentView()->addSubview(txtfldContent);
    }
}

// Stores the row, makes sure the views exist and writes the value into the one its style uses. The
// row is kept because updateTextColorWithIndex reads the amount from it later.
void TLCSCDZFCell::setDictData(const Json& row)
{
    dictData = row;
    ensureViews();
    labTitle->setText(JsonField::text(row, "first"));
    auto value = JsonField::text(row, "second");
    if (enumStyle == styleText) {
        labContent->setText(value);
    } else if (enumStyle == styleButton) {
        // An empty value shows the 请选择 prompt in grey, a chosen one its own text in dark. The
        // colour is written both ways, since a reused cell keeps the last one.
        btnDateAndAddress->setTitle(value.empty() ? "请选择" : value, UIControlState::Normal);
        btnDateAndAddress->setTitleColor(
            value.empty() ? offlineRGB(204, 204, 204) : offlineRGB(51, 51, 51), UIControlState::Normal);
    } else if (enumStyle == styleField) {
        txtfldContent->setText(value);
        // The placeholder is read here, so it has to be set on the cell before the row data.
        txtfldContent->setPlaceholder(strPlaceHolder);
    }
}

void TLCSCDZFCell::setTagForTextField(long tag)
{
    // The tag carries the row number, by which textFieldShouldEndEditing finds the row to write
    // to.
    if (enumStyle == styleField && txtfldContent)
        txtfldContent->tag = tag;
}

void TLCSCDZFCell::delegateForTextField(const WeakRef<UITextFieldDelegate>& delegate)
{
    if (txtfldContent)
        txtfldContent->delegate = delegate;
}

// Call it after setDictData: for row 1 it replaces the text just written with the amount in red
// behind a "￥". Row 0 gets its dark colour back, because the reused cell may have shown the amount
// before.
void TLCSCDZFCell::updateTextColorWithIndex(long row)
{
    if (!labContent)
        return;
    if (row == 1) {
        labContent->setTextColor(offlineRGB(239, 48, 48));
        labContent->setText("￥" + JsonField::text(dictData, "second"));
    } else if (row == 0) {
        labContent->setTextColor(offlineRGB(51, 51, 51));
    }
}

void TLCSCDZFCell::btnClick2Area(UIControl&)
{
    if (block2SelectAreaOrDate)
        block2SelectAreaOrDate();
}

// Fills in the form's data and does not itself put the page on a navigation stack. Rows 2 to 4 are
// the address levels, with a title on the first alone, and the date starts as today.
void TLFSCDaiZhiFuVC::pushSCDaiZhiFuVCWithOrderId(
    const std::string& orderId, const std::string& payAmount, long long payType)
{
    strOrderId = orderId;
    strPayAmount = payAmount;
    enumZhiFuType = payType;
    aryData = {
        offlineRow("交易方式:", payType == 1 ? "邮局汇款" : "线下柜台存款"),
        offlineRow("付款金额:", payAmount),
        offlineRow("交易地址:", ""),
        offlineRow("", ""),
        offlineRow("", ""),
        offlineRow("汇款日期:", dateStringSinceTimeInterval(Clock::now())),
        offlineRow("汇款人姓名:", ""),
        offlineRow("交易流水号:", ""),
        offlineRow("交易行名:", ""),
        offlineRow("汇款备注:", ""),
    };
}

// The date row, the picker's choices and the submitted "paymentDate" all use this one form, so
// dates can be compared as plain text.
std::string TLFSCDaiZhiFuVC::dateStringSinceTimeInterval(double seconds)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    return formatter.stringFromDate(NSDate::dateWithTimeIntervalSince1970(seconds));
}

// Counts from the end because confirming an address adds a row. The remitter's name is row 6 of
// ten and row 7 of eleven, and both are count - 4. Rows above the last four get no placeholder.
std::string TLFSCDaiZhiFuVC::getPlaceHolderWithIndex(long index, long count)
{
    if (count == index + 1)
        return "请输入交易备注";
    if (count == index + 2)
        return "请输入交易银行名称";
    if (count == index + 3)
        return "请输入交易流水号";
    if (count == index + 4)
        return "请输入汇款人姓名";
    return "";
}

// "100" gives the integer 100 and "12.50" the number 12.5, while "1e3", "-5", "5." and an empty
// text give nothing.
std::optional<Json> TLFSCDaiZhiFuVC::amountNumber(const std::string& amount)
{
    // Only a plain decimal counts: no exponent, sign games, hex or spaces that a looser reader would take, and no
    // more digits than a Decimal holds exactly.
    static const std::regex decimal("[0-9]+(\\.[0-9]+)?");
    if (!std::regex_match(amount, decimal))
        return std::nullopt;
    // The point does not count as a digit: "12.50" has five characters and four digits.
    auto digits = amount.size() - static_cast<size_t>(std::count(amount.begin(), amount.end(), '.'));
    auto value = Decimal::fromString(amount);
    if (value.isNaN() || digits > static_cast<size_t>(Decimal::maximumDigits))
        return std::nullopt;
    // A whole amount goes out as an integer, as its own text reads.
    constexpr size_t longestWholeAmount = 18;
    // Any number of 18 digits fits a signed 64-bit integer. A longer whole amount takes the path
    // for fractions and goes out as a double.
    if (amount.find('.') == std::string::npos && digits <= longestWholeAmount)
        return Json(value.integerValue());
    return Json(value.doubleValue());
}

void TLFSCDaiZhiFuVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLFSCDaiZhiFuVC>();
    view()->setBackgroundColor(UIColor::clearColor());
    createNavBarViewWithTitle("待支付");
    createNavLeftBtnWithItem(std::string(), { protectedSelf, &TLFSCDaiZhiFuVC::btnClickBack });
    createTableViewWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64),
        UITableViewStyle::Plain, false, false, true);
    // Lets the last row scroll clear of the bottom bar, which lies over the table's end.
    sbTableView->setContentInset(UIEdgeInsetsMake(0, 0, offlineBarHeight, 0));
    sbTableView->allowsSelection = false;
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    sbTableView->setBackgroundColor(UIColor::whiteColor());
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 15));
    sbTableView->setTableHeaderView(header);

    auto bar = TLCSCDZFBottomView::scDZFBottomView();
    bar->setStrJinE(strPayAmount);
    WeakRef<TLFSCDaiZhiFuVC> weakSelf = protectedSelf;
    // The page holds the bar and the bar holds this block, so a strong reference to the page would
    // close a circle and neither would be released.
    bar->block2ConfirmZF = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->submit();
    };
    view()->addSubview(bar);
    viewBottom = bar;
}

void TLFSCDaiZhiFuVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

// Looks up the page directly below this one in the navigation stack and calls the first of the two
// refresh methods it has. It must run before this page is popped, because afterwards the page is
// no longer in the stack and its opener cannot be found.
void TLFSCDaiZhiFuVC::askOpenerToReload()
{
    auto navigation = navigationController();
    auto stack = navigation ? navigation->viewControllers() : std::vector<Ref<UIViewController>>();
    auto at = std::find(stack.begin(), stack.end(), self<UIViewController>());
    // A page that is not in the stack, or is at its root, has no opener to ask.
    if (at == stack.end() || at == stack.begin())
        return;
    // The order list or detail the form was opened from, a library above this one, is asked by name.
    auto& opener = **(at - 1);
    for (const auto* selector : { "refreshOrderList", "req_mainOrderViewBasicInfo" }) {
        if (opener.respondsToSelector(selector)) {
            ClassRegistry::shared().performOn(opener, selector, {});
            return;
        }
    }
}

void TLFSCDaiZhiFuVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Gives empty text for a row outside the list, so callers may count back from the end without
// checking the length first; with an empty list, count - 5 is negative and lands here.
std::string TLFSCDaiZhiFuVC::rowValue(long row) const
{
    return row >= 0 && static_cast<size_t>(row) < aryData.size()
        ? JsonField::text(aryData[static_cast<size_t>(row)], "second")
        : std::string();
}

void TLFSCDaiZhiFuVC::setRowValue(long row, const std::string& value)
{
    if (row >= 0 && static_cast<size_t>(row) < aryData.size())
        aryData[static_cast<size_t>(row)]["second"] = value;
}

// Makes a new request for each submission and cancels the one held before, so the page holds no
// more than one at a time.
Ref<TLFSCDZFRequest> TLFSCDaiZhiFuVC::requestZF()
{
    if (requestZFHeld)
        requestZFHeld->cancelRequest();
    requestZFHeld = std::make_shared<TLFSCDZFRequest>();
    return requestZFHeld;
}

long TLFSCDaiZhiFuVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(aryData.size()); }

std::optional<CGFloat> TLFSCDaiZhiFuVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.row() <= 1 ? 24.0 : 42.0;
}

// Picks the cell style by position. With ten rows, 0 and 1 are plain text, 2 to 4 address buttons,
// 5 the date and 6 to 9 text fields. With eleven, the address takes 2 to 5, the date is 6 and the
// fields are 7 to 10.
Ref<UITableViewCell> TLFSCDaiZhiFuVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    auto count = static_cast<long>(aryData.size());
    // A row the list no longer has is drawn from an empty object, so its title and value come out
    // blank.
    auto data = row < count ? aryData[static_cast<size_t>(row)] : Json::object();
    WeakRef<TLFSCDaiZhiFuVC> weakSelf = self<TLFSCDaiZhiFuVC>();
    if (row <= 1) {
        auto cell = TLCSCDZFCell::scDZFCellInTableView(table, TLCSCDZFCell::styleText);
        cell->setDictData(data);
        cell->updateTextColorWithIndex(row);
        return cell;
    }
    if (row >= count - 4) {
        auto cell = TLCSCDZFCell::scDZFCellInTableView(table, TLCSCDZFCell::styleField);
        cell->setStrPlaceHolder(getPlaceHolderWithIndex(row, count));
        cell->setDictData(data);
        cell->setTagForTextField(row);
        cell->delegateForTextField(std::static_pointer_cast<UITextFieldDelegate>(self<TLFSCDaiZhiFuVC>()));
        return cell;
    }
    auto cell = TLCSCDZFCell::scDZFCellInTableView(table, TLCSCDZFCell::styleButton);
    cell->setDictData(data);
    if (row == count - 5) {
        // The action is set again each time the cell is drawn, because date and address rows share
        // one style and a reused cell may still carry the other's action.
        cell->block2SelectAreaOrDate = [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showDatePicker();
        };
    } else {
        cell->block2SelectAreaOrDate = [weakSelf, row] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->btnClick2SelectArea(row);
        };
    }
    return cell;
}

std::optional<bool> TLFSCDaiZhiFuVC::textFieldShouldReturn(UITextField& field)
{
    // Ending the edit brings up textFieldShouldEndEditing, which is where the typed text is
    // stored.
    field.endEditing(true);
    return true;
}

std::optional<bool> TLFSCDaiZhiFuVC::textFieldShouldEndEditing(UITextField& field)
{
    auto row = static_cast<long>(field.tag);
    auto count = static_cast<long>(aryData.size());
    // The tag is the row number given when the cell was drawn. Only the last four rows are typed
    // in, so any other number changes nothing.
    if (row >= count - 4 && row < count) {
        auto copy = aryData[static_cast<size_t>(row)];
        copy["second"] = field.text();
        aryData[static_cast<size_t>(row)] = copy;
    }
    if (sbTableView)
        sbTableView->reloadData();
    return true;
}

void TLFSCDaiZhiFuVC::btnClick2SelectArea(long row)
{
    // Ends any edit first, so typed text is stored under its present row number before a confirmed
    // address can insert a row and shift the numbers.
    view()->endEditing(true);
    auto chosen = [&](const std::optional<std::string>& code, const std::optional<std::string>& name) {
        return modelAddress && code && !code->empty() && name && !name->empty();
    };
    // An address level opens only when the level above it has both a code and a name. Row 2 has
    // none above it and is open from the start; row 3 needs level 1, row 4 level 2 and row 5 level
    // 3.
    bool ready = true;
    if (row == 3)
        ready = chosen(modelAddress ? modelAddress->addressLevelCode1 : std::nullopt,
            modelAddress ? modelAddress->addressLevelName1 : std::nullopt);
    else if (row == 4)
        ready = chosen(modelAddress ? modelAddress->addressLevelCode2 : std::nullopt,
            modelAddress ? modelAddress->addressLevelName2 : std::nullopt);
    else if (row == 5)
        ready = chosen(modelAddress ? modelAddress->addressLevelCode3 : std::nullopt,
            modelAddress ? modelAddress->addressLevelName3 : std::nullopt);
    if (!ready) {
        showToastWithMessage(std::string("请选择上一级地址"), 1.5);
        return;
    }
    // Before the first choice there is no model, so the view starts from an empty one.
    showAddressWithModel(modelAddress ? modelAddress : std::make_shared<TLAddressModel>());
}

void TLFSCDaiZhiFuVC::showAddressWithModel(const Ref<TLAddressModel>& address)
{
    // Made anew for each opening and tied to this page before it is shown, so the choice comes
    // back through addressSelectDidConfirmAddress.
    address4levelView = std::make_shared<TLAddress4levelView>();
    address4levelView->init();
    address4levelView->setAddressRequestType(2);
    address4levelView->setConfirmDelegate(
        std::static_pointer_cast<TLAddress4levelViewCompleteDelegate>(self<TLFSCDaiZhiFuVC>()));
    address4levelView->showAddressViewWith(address);
}

// Keeps the model, whose codes submit sends, and copies its names into the rows for display.
void TLFSCDaiZhiFuVC::addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address)
{
    modelAddress = address;
    // The first confirmation adds the fourth address row, which moves the date from row 5 to row
    // 6. Later ones find eleven rows and only overwrite the names.
    if (aryData.size() == static_cast<size_t>(offlineBaseRows))
        aryData.insert(aryData.begin() + 4, offlineRow("", ""));
    if (address) {
        setRowValue(2, address->addressLevelName1.value_or(""));
        setRowValue(3, address->addressLevelName2.value_or(""));
        setRowValue(4, address->addressLevelName3.value_or(""));
        setRowValue(5, address->addressLevelName4.value_or(""));
    }
    if (sbTableView)
        sbTableView->reloadData();
}

// Returns the picker that is still on screen, or builds a new one and slides it up. The page holds
// it weakly, so once it is removed and nothing else keeps it, the next call starts afresh.
Ref<CustomPickerView> TLFSCDaiZhiFuVC::picvChangeDate()
{
    if (auto shown = picvChangeDateHeld.lock())
        return shown;
    auto picker = std::make_shared<CustomPickerView>();
    auto height = ControlStyle::screenHeight();
    picker->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), height));
    picker->setDelegate(std::static_pointer_cast<CustomPickerViewDelegate>(self<TLFSCDaiZhiFuVC>()));
    ScreenCover::showOnKeyWindow(self(), picker);
    // Starts just below the screen and is animated up by its own height: on a screen 568 high, the
    // panel moves from 568 to 312 while the cover darkens to 0.4.
    picker->viewBg()->setFrame(CGRectMake(0, height, ControlStyle::screenWidth(), offlinePickerHeight));
    picker->cover->setAlpha(0);
    // The animation does not keep the picker alive; if it has gone by then, nothing is moved.
    WeakRef<CustomPickerView> weakPicker = picker;
    UIView::animateWithDuration(0.5, [weakPicker, height] {
        if (auto shown = weakPicker.lock()) {
            shown->viewBg()->setFrame(
                CGRectMake(0, height - offlinePickerHeight, ControlStyle::screenWidth(), offlinePickerHeight));
            shown->cover->setAlpha(0.4);
        }
    });
    picvChangeDateHeld = picker;
    return picker;
}

void TLFSCDaiZhiFuVC::showDatePicker()
{
    view()->endEditing(true);
    auto now = Clock::now();
    // Offers today and the two days before it, at 86400 seconds a day.
    std::vector<std::string> dates { dateStringSinceTimeInterval(now), dateStringSinceTimeInterval(now - 86400),
        dateStringSinceTimeInterval(now - 172800) };
    auto picker = picvChangeDate();
    auto current = rowValue(static_cast<long>(aryData.size()) - 5);
    picker->setDataList({ dates });
    picker->setSelectedValue({ current });
    // Selects the date already in the form. If that date is not among the three, the index stays
    // 0, which is today.
    long index = 0;
    for (size_t each = 0; each < dates.size(); ++each) {
        if (dates[each] == current) {
            index = static_cast<long>(each);
            break;
        }
    }
    picker->AnimatedRow(index);
}

void TLFSCDaiZhiFuVC::pickerFinished(CustomPickerView& picker)
{
    auto dateRow = static_cast<long>(aryData.size()) - 5;
    // The table reloads only when the date really changed; the picker is removed either way.
    if (!picker.selectedValue.empty() && picker.selectedValue.front() != rowValue(dateRow)) {
        setRowValue(dateRow, picker.selectedValue.front());
        if (sbTableView)
            sbTableView->reloadData();
    }
    picker.removeFromSuperview();
}

void TLFSCDaiZhiFuVC::pickerCancled(CustomPickerView& picker) { picker.removeFromSuperview(); }

// Reads the codes from the address model and the rest from the rows, then stops at the first thing
// missing and names it in a toast. Nothing is sent until all checks pass.
void TLFSCDaiZhiFuVC::submit()
{
    auto count = static_cast<long>(aryData.size());
    // Reads one level's code through a pointer to the member, and gives empty text when no address
    // has been chosen or the level has no code.
    auto code = [&](const std::optional<std::string> TLAddressModel::*level) {
        return modelAddress ? (*modelAddress.*level).value_or("") : std::string();
    };
    auto state = code(&TLAddressModel::addressLevelCode1);
    auto city = code(&TLAddressModel::addressLevelCode2);
    auto region = code(&TLAddressModel::addressLevelCode3);
    auto date = rowValue(count - 5);
    auto remitter = rowValue(count - 4);
    auto serial = rowValue(count - 3);
    auto bank = rowValue(count - 2);
    // The remark may stay empty; it is sent as it is and has no check below.
    auto remark = rowValue(count - 1);
    const char* missing = nullptr;
    // Three levels are required. The fourth is shown in the form but neither checked nor sent.
    if (state.empty() || city.empty() || region.empty())
        missing = "请选择您所在的地区";
    else if (date.empty())
        missing = "请输入汇款日期";
    else if (remitter.empty())
        missing = "请输入汇款人姓名";
    else if (serial.empty())
        missing = "请输入交易流水号";
    else if (bank.empty())
        missing = "请输入交易银行名称";
    auto amount = amountNumber(strPayAmount);
    // Reported only once the user's own entries are complete, because the amount comes from the
    // order and cannot be typed here. Past this check the amount is known to have a value, so it
    // can be read without a further test.
    if (!missing && !amount)
        missing = "付款金额不正确";
    if (missing) {
        showToastWithMessage(std::string(missing), 1.5);
        return;
    }
    // Only kind 1 is sent as "postalRemittance" and any other as "companyTransfer", the same split
    // that the form's first row shows.
    Json parameters { { "orderId", strOrderId }, { "state", state }, { "city", city }, { "region", region },
        { "paymentMethod", enumZhiFuType == 1 ? "postalRemittance" : "companyTransfer" }, { "paymentDate", date },
        { "remitterName", remitter }, { "serialNumber", serial }, { "transactionBankName", bank },
        { "paymentAmount", *amount }, { "paymentRemark", remark } };
    WeakRef<TLFSCDaiZhiFuVC> weakSelf = self<TLFSCDaiZhiFuVC>();
    requestZF()->reqWithViewParamsUrl(
        view(), parameters, std::string(),
        [weakSelf](TLBaseDataRequest&) {
            // If the page has gone before the reply, there is nothing left to show or close, and
            // the opener is not asked to reload.
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->showToastWithMessage(std::string("提交成功，正在核实..."), 1.5);
                // Comes before the pop, because the opener is found by this page's place in the
                // stack.
                strongSelf->askOpenerToReload();
                if (auto navigation = strongSelf->navigationController())
                    navigation->popViewControllerAnimated(true);
            }
        },
        [](TLBaseDataRequest&) {});
}
