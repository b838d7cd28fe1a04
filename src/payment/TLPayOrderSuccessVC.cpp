/*
 * Shows the page after an order is paid or placed, as a grouped table whose shape depends on two
 * flags set by the opener. An online order that isn't picked up gets an order section and a phone
 * section; other orders get the order section alone, with a taller footer for pick-up. The count,
 * height, footer and selection methods repeat this case split and must change together. The texts
 * come from dataDict, read anew for each cell. One second after loading, postPayActivity may push
 * a web page on top, and the buttons leave by popping to the root.
 */
#include "src/payment/TLPayOrderSuccessVC.h"

#include "src/analytics/tables/TLSYTOrderScuBCL1505.h"
#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/payment/CashierCellSupport.h"
#include "src/ui/base/PhoneDialing.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Decimal.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

TULO_REGISTER_CLASS(TLPayOrderSuccessVC, TULO_PROPERTY(dataDict), TULO_PROPERTY(isOnlinePay),
    TULO_PROPERTY(isTuloPickingUp), TULO_PROPERTY(payType), TULO_PROPERTY(orderFromType),
    TULO_PROPERTY(paySuccessActivityDict),
    // The openers reach the page by name and set its title and previous page name as well.
    TULO_METHOD("setTitle:", (NamedSetters::setText<TLPayOrderSuccessVC, &TLPayOrderSuccessVC::title>)),
    TULO_METHOD("setProp27:", (NamedSetters::setText<TLPayOrderSuccessVC, &TLPayOrderSuccessVC::prop27>)))

using namespace CashierCellSupport;

namespace {

constexpr double paySuccessBarHeight = 64; // Points.
// These texts are compared with the server's paymentMethodDesc in payMethodText as well as shown,
// so a changed character would stop the match.
constexpr const char* paySuccessOnlineMethod = "在线支付";
constexpr const char* paySuccessBalanceMethod = "余额支付";
constexpr const char* paySuccessCashOnDelivery = "货到付款";

// A missing key and a JSON null both count as absent, while 0 and "" count as present. The object
// test comes first, because contains and at are meant for objects.
bool paySuccessHas(const Json& order, const char* key)
{
    return order.is_object() && order.contains(key) && !order.at(key).is_null();
}

// Height of the text in bold 14-point type, wrapped at any character. The row height and the
// method label both use it, so the font here must stay the one orderCell sets.
double paySuccessBoldHeight(const std::string& text, double width)
{
    return TLBUITools::getTextFrameWithText(text, UIFont::boldSystemFontOfSize(14),
        CGSizeMake(width, std::numeric_limits<double>::max()), NSLineBreakMode::ByCharWrapping)
        .height;
}

// "caption" in grey followed by "value" in red, both in the 14-point system font.
Ref<NSAttributedString> paySuccessCaptioned(const std::string& caption, const std::string& value, double fontSize = 14)
{
    auto font = UIFont::systemFontOfSize(fontSize);
    auto text = NSMutableAttributedString::create(caption + value,
        { { NSFontAttributeName, Value(font) }, { NSForegroundColorAttributeName, Value(rgb(51, 51, 51)) } });
    auto start = Text::utf16Length(caption);
    // Ranges are counted in UTF-16 units, not in the bytes of std::string. "您的订单号 : " is 18 bytes
    // but 8 units, so an order number "123" is coloured at {8, 3}.
    text->addAttribute(NSForegroundColorAttributeName, Value(rgb(239, 48, 48)), { start, Text::utf16Length(value) });
    return text;
}

Ref<UILabel> paySuccessLabel(UIView& host, const CGRect& frame, const Ref<NSAttributedString>& text)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setBackgroundColor(UIColor::clearColor());
    label->setAttributedText(text);
    host.addSubview(label);
    return label;
}

// Gives "" when the setting is missing or isn't a string. The phone cell shows this text and a tap
// on it dials the same one.
std::string paySuccessServiceLine()
{
    auto value = NSBundle::mainBundle()->setting("customerService.hotline");
    return value.is_string() ? value.get<std::string>() : std::string();
}

void paySuccessCallAppDelegate(const char* selector)
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (delegate && delegate->respondsToSelector(selector))
        delegate->performSelector(selector, {});
}

}

void TLPayOrderSuccessVC::viewDidLoad()
{
    // Both flags are set before the base class's viewDidLoad, so they are in place for whatever it
    // sets up.
    isPaymentResult = true;
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    TLBAppInfo::shared()->isFromGoodsDetail = false;
    initNecessaryViews();
    drawTableView();
    std::weak_ptr<TLPayOrderSuccessVC> weakSelf = self<TLPayOrderSuccessVC>();
    // The activity page waits a second so that the result is seen first. The weak reference lets
    // the page go if the person leaves within that time.
    DispatchQueue::main()->after(1, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->postPayActivity();
    });
    sendPageState();
}

void TLPayOrderSuccessVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Runs at each appearance, so the bar is hidden again after coming back from a pushed page.
    // guangBtnClick and myOrderBtnClick show it before they pop.
    TLBUITools::showBottomView(false);
}

void TLPayOrderSuccessVC::initNecessaryViews()
{
    createNavBarViewWithTitle(title);
    createBackBtnAddTarget({ self<TLPayOrderSuccessVC>(), &TLPayOrderSuccessVC::btnClickBack });
}

void TLPayOrderSuccessVC::drawTableView()
{
    tView = std::make_shared<UITableView>();
    tView->initWithFrame(CGRectMake(0, paySuccessBarHeight, screenWidth(), screenHeight() - paySuccessBarHeight),
        UITableViewStyle::Grouped);
    tView->backgroundView = nullptr;
    auto protectedSelf = self<TLPayOrderSuccessVC>();
    tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(protectedSelf));
    tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(protectedSelf));
    view()->addSubview(tView);
}

void TLPayOrderSuccessVC::sendPageState()
{
    // Only the four shopping kinds have a pay success page state.
    if (orderFromType >= 0 && orderFromType <= 3)
        TLSYTOrderScuBCL1505::orderPaySuccessOrderType(static_cast<long>(orderFromType), Json(prop27));
}

std::string TLPayOrderSuccessVC::amountText() const
{
    // Without an amount the line shows its caption alone, not a bare currency sign.
    if (!paySuccessHas(dataDict, "payAmount"))
        return {};
    return "￥" + TLBMoneyCompute::twoPlacesOrUnknown(JsonField::textOrNumber(dataDict, "payAmount"));
}

// Builds the method line from the server's list, the payment channel and the balance part. Paid
// online with payType "微信", "在线支付、优惠券" becomes "在线支付(微信)、优惠券", and "在线支付" alone becomes
// "在线支付(微信)". If virtualAccount is present, "、余额支付" follows.
std::string TLPayOrderSuccessVC::payMethodText() const
{
    auto methods = JsonField::textOrNumber(dataDict, "paymentMethodDesc");
    auto parts = Text::componentsSeparatedByString(methods, "、");
    std::string suffix;
    std::string text = methods;
    if (isOnlinePay) {
        suffix = payType.empty() ? std::string() : "(" + payType + ")";
        if (parts.size() >= 2) {
            bool isMarked = false;
            std::string joined;
            for (auto& part : parts) {
                // Skipping empty parts keeps "在线支付、、优惠券" from showing a doubled separator.
                if (part.empty())
                    continue;
                // The channel goes to the first online entry, so a repeated entry isn't marked
                // twice. If the list has none, the channel isn't shown.
                if (!isMarked && part == paySuccessOnlineMethod) {
                    part += suffix;
                    isMarked = true;
                }
                joined += (joined.empty() ? "" : "、") + part;
            }
            text = joined;
        }
    } else if (methods == paySuccessCashOnDelivery) {
        suffix = "(" + JsonField::textOrNumber(dataDict, "subPayType") + ")";
    }
    // With two or more parts the loop has already placed the suffix; adding it here would show it
    // twice.
    if (parts.size() < 2)
        text += suffix;
    // When the balance is the sole method it is already in the text, so it isn't added again.
    if (paySuccessHas(dataDict, "virtualAccount") && methods != paySuccessBalanceMethod)
        text += std::string("、") + paySuccessBalanceMethod;
    return text;
}

std::optional<long> TLPayOrderSuccessVC::numberOfSectionsInTableView(UITableView&)
{
    return isOnlinePay && !isTuloPickingUp ? 2 : 1;
}

long TLPayOrderSuccessVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLPayOrderSuccessVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Section 1 exists just for online orders that aren't picked up, so this needs no test of the
    // flags.
    return indexPath.section() == 0 ? orderCell() : callCell();
}

std::optional<CGFloat> TLPayOrderSuccessVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (!isOnlinePay)
        return 115;
    if (indexPath.section() == 1)
        return 44;
    auto text = payMethodText();
    if (text.empty())
        return 108;
    // The text is measured 10 points narrower than orderCell draws it, 170 against 180 on a
    // 320-point screen, so it can't need more lines than the row has room for. The 93 covers what
    // surrounds it: with a 17-point headline the method starts at 76, which leaves 17 below.
    return paySuccessBoldHeight(text, std::floor(screenWidth() - 75) - 75) + 93;
}

std::optional<CGFloat> TLPayOrderSuccessVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

std::optional<CGFloat> TLPayOrderSuccessVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // Heights must match the views from tableViewViewForFooterInSection: 80 is the frame of
    // twoButtonFooter and 240 that of pickUpFooter. The 1 belongs to the first of two sections,
    // which has no footer view.
    if (isOnlinePay && !isTuloPickingUp)
        return section == 0 ? 1 : 80;
    // The pick-up footer holds the tips as well, whether or not the order was paid online.
    return isTuloPickingUp ? 240 : 80;
}

Ref<UIView> TLPayOrderSuccessVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    if (isOnlinePay && !isTuloPickingUp)
        return section == 1 ? twoButtonFooter() : nullptr;
    return isTuloPickingUp ? pickUpFooter() : twoButtonFooter();
}

Ref<UITableViewCell> TLPayOrderSuccessVC::orderCell()
{
    // A new cell is built on each request, so no subviews are left over from an earlier one.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto content = cell->contentView();
    // 55 points on the left for the icon and 10 on the right make the 65.
    auto width = std::floor(screenWidth() - 65);

    auto image = std::make_shared<UIImageView>();
    image->initWithFrame(CGRectMake(10, 10, 35, 35));
    image->setImage(UIImage::imageNamed("order_success"));
    content->addSubview(image);

    std::string headline = isOnlinePay ? "订单支付成功，我们将尽快为您发货！" : "您的订单已提交，我们会尽快安排发货";
    auto headlineFont = UIFont::boldSystemFontOfSize(14);
    auto headlineHeight = TLBUITools::getTextFrameWithText(
        headline, headlineFont, CGSizeMake(width, 1000), NSLineBreakMode::ByCharWrapping)
                              .height;
    auto heading
        = labelIn(*content, CGRectMake(55, 10, width, headlineHeight), headline, 14, UIColor::orangeColor(), 0);
    heading->setFont(headlineFont);
    heading->setLineBreakMode(NSLineBreakMode::ByCharWrapping);

    // The lines below hang from the measured headline at steps of 22 points, so a headline that
    // wraps pushes them all down.
    auto top = std::floor(headlineHeight + 15);
    paySuccessLabel(*content, CGRectMake(55, top, width, 17),
        paySuccessCaptioned("您的订单号 : ", JsonField::textOrNumber(dataDict, "orderId")));
    paySuccessLabel(*content, CGRectMake(55, top + 22, width, 17),
        paySuccessCaptioned(isOnlinePay ? "已付金额 : " : "应付金额 : ", amountText()));
    auto caption = labelIn(*content, CGRectMake(55, top + 44, 70, 17), "支付方式 :", 14, rgb(51, 51, 51));
    caption->setFont(UIFont::boldSystemFontOfSize(14));

    auto method = payMethodText();
    if (!method.empty()) {
        // The method starts at 130, 75 points right of the other lines, and gives up the same 75
        // in width to end at their right edge.
        auto methodWidth = width - 75;
        auto label
            = labelIn(*content, CGRectMake(130, top + 44, methodWidth, paySuccessBoldHeight(method, methodWidth)),
                method, 14, rgb(239, 48, 48), 0);
        label->setFont(UIFont::boldSystemFontOfSize(14));
        label->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    }
    return cell;
}

Ref<UITableViewCell> TLPayOrderSuccessVC::callCell()
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    auto content = cell->contentView();
    auto phone = std::make_shared<UIImageView>();
    phone->initWithFrame(CGRectMake(15, 4, 27, 36));
    phone->setImage(UIImage::imageNamed("phone"));
    content->addSubview(phone);
    auto label = paySuccessLabel(*content, CGRectMake(55, 5, 235, 40),
        paySuccessCaptioned("如有疑问，请拨打我们的客户电话:    ", paySuccessServiceLine()));
    label->numberOfLines = 0;
    return cell;
}

Ref<UIView> TLPayOrderSuccessVC::twoButtonFooter()
{
    auto width = screenWidth();
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, width, 80));
    auto page = self<TLPayOrderSuccessVC>();
    // Two buttons of 105 leave three equal gaps. At 320 points the gap is about 36.7, and the
    // second button starts at about 178.3.
    auto gap = (width - 210) / 3;
    footer->addSubview(TLBButton::getTypeB40WithFrame(
        CGRectMake(gap, 30, 105, 42), { page, &TLPayOrderSuccessVC::guangBtnClick }, "再逛逛"));
    footer->addSubview(TLBButton::getTypeB40WithFrame(
        CGRectMake(2 * gap + 105, 30, 105, 42), { page, &TLPayOrderSuccessVC::myOrderBtnClick }, "我的订单"));
    return footer;
}

Ref<UIView> TLPayOrderSuccessVC::pickUpFooter()
{
    auto width = screenWidth();
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, width, 240));
    auto page = self<TLPayOrderSuccessVC>();
    // Three buttons of 90 leave four equal gaps. At 320 points the gap is 12.5, and the buttons
    // start at 12.5, 115 and 217.5.
    auto gap = (width - 270) / 4;
    footer->addSubview(TLBButton::getTypeB40WithFrame(
        CGRectMake(gap, 10, 90, 42), { page, &TLPayOrderSuccessVC::guangBtnClick }, "再逛逛"));
    footer->addSubview(TLBButton::getTypeB40WithFrame(
        CGRectMake(2 * gap + 90, 10, 90, 42), { page, &TLPayOrderSuccessVC::myOrderBtnClick }, "我的订单"));
    footer->addSubview(TLBButton::getTypeB40WithFrame(
        CGRectMake(3 * gap + 180, 10, 90, 42), { page, &TLPayOrderSuccessVC::tuloPickUpHelpBtnClick }, "自提帮助"));

    std::string tips = "【提示】\n1. 商品送达至自提点后将发送短信通知，请在收到自提通知后3日内，凭 短信 或 电子签收码 "
                       "到门店自提。逾期将视为拒收；\n2. 短信通知会附有电子签收码，请注意保留短信。\n3. "
                       "如订单赠送优惠券或者积分将会在您确认收货后，发放到您的账户。";
    auto text = NSMutableAttributedString::create(tips,
        { { NSFontAttributeName, Value(UIFont::systemFontOfSize(14)) },
            { NSForegroundColorAttributeName, Value(rgb(102, 102, 102)) } });
    // The spaces belong to the search text: they pick the two highlighted words and pass over
    // "短信通知", which comes earlier. If the tips lose these spaces, the words are left grey without
    // any error.
    for (auto* marked : { " 短信 ", " 电子签收码 " }) {
        auto at = tips.find(marked);
        // find returns a byte offset, so the text before it is measured again in UTF-16 units for
        // the range.
        if (at != std::string::npos)
            text->addAttribute(NSForegroundColorAttributeName, Value(UIColor::orangeColor()),
                { Text::utf16Length(std::string_view(tips).substr(0, at)), Text::utf16Length(marked) });
    }
    // Starting at 100 with a height of 140, the label ends at the footer's 240, so longer tips
    // need all three numbers and the footer height changed.
    auto label = paySuccessLabel(*footer, CGRectMake(15, 100, width - 30, 140), text);
    label->numberOfLines = 0;
    return footer;
}

void TLPayOrderSuccessVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, true);
    // The order cell does nothing when tapped; just the phone row of the two-section layout dials.
    if (!isOnlinePay || isTuloPickingUp || indexPath.section() != 1)
        return;
    dialWithPrompt(*this, paySuccessServiceLine());
}

void TLPayOrderSuccessVC::guangBtnClick(UIControl&)
{
    // Popping can drop the navigation stack's reference to this page while its own method is still
    // running, so a local one holds it to the end.
    auto protectedSelf = self<TLPayOrderSuccessVC>();
    paySuccessCallAppDelegate("backToFirstNavController");
    TLBUITools::showBottomView(true);
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(false);
}

void TLPayOrderSuccessVC::myOrderBtnClick(UIControl&)
{
    auto protectedSelf = self<TLPayOrderSuccessVC>();
    static const char* const pageNames[] = { "购物流程:普通:订单成功页", "购物流程:团购:订单成功页",
        "购物流程:抢购:订单成功页", "购物流程:预售:订单成功页" };
    // An order type outside 0 to 3 gives an empty page name; the test also keeps the index within
    // the four names.
    auto pageName = orderFromType >= 0 && orderFromType <= 3 ? pageNames[orderFromType] : "";
    // 205: every order of the user.
    pushToMyTulo(205, pageName);
    TLBUITools::showBottomView(true);
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(false);
}

void TLPayOrderSuccessVC::tuloPickUpHelpBtnClick(UIControl&)
{
    // The help page is created by its registered name, so this class needs no header of it. If the
    // name gives no view controller, the tap does nothing.
    auto help
        = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLPickingUpHelpViewController"));
    auto navigation = navigationController();
    if (help && navigation)
        navigation->pushViewController(help, true);
}

void TLPayOrderSuccessVC::btnClickBack(UIControl&)
{
    // Back leads to the root and not to the page before, so the person doesn't return to the
    // payment steps of a finished order.
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}

void TLPayOrderSuccessVC::postPayActivity()
{
    auto address = JsonField::textOrNumber(paySuccessActivityDict, "successUrl");
    // textOrNumber would turn a number into text as well, so the second test insists on a string.
    // The emptiness test has to come first, because at() throws when the key is missing.
    if (address.empty() || !paySuccessActivityDict.at("successUrl").is_string())
        return;
    // A missing title or one that isn't a string becomes "", and the page still opens.
    auto heading = paySuccessActivityDict.value("successTitle", Json());
    auto pageTitle = heading.is_string() ? heading.get<std::string>() : std::string();
    auto& registry = ClassRegistry::shared();
    auto page = registry.create("TLWebViewController");
    if (!page)
        return;
    registry.performOn(*page, "initWithURL:title:", { Value(address), Value(pageTitle) });
    registry.performOn(*page, "setDicWebBCL:",
        { Value(TLWebBCLParams1503::getCuXiaoListBCL(Json(pageTitle), Json(""), Json("支付流程:普通:支付成功页"))) });
    std::weak_ptr<TLPayOrderSuccessVC> weakSelf = self<TLPayOrderSuccessVC>();
    // The push waits for a later turn of the main queue. The block owns the new page but holds
    // this one weakly: if this page has gone or has left its navigation controller, the new page
    // is dropped unseen.
    DispatchQueue::main()->async([weakSelf, page] {
        auto strongSelf = weakSelf.lock();
        auto screen = std::dynamic_pointer_cast<UIViewController>(page);
        auto navigation = strongSelf ? strongSelf->navigationController() : nullptr;
        if (screen && navigation)
            navigation->pushViewController(screen, true);
    });
}
