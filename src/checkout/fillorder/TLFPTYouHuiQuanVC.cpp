/*
 * Runs the checkout's coupon choice with two controllers: an outer screen that builds the bar and
 * starts the read, and a list page that fetches, groups and draws the coupons. A reply is stored
 * in modelQuanList and split into maryList, which then answers the table's questions about
 * sections, rows, heights and cells. A tap on a coupon goes through typeBtn to req_applyCoupon,
 * and success reads the list again instead of editing rows in place. A refusal with failCode E001
 * raises an alert whose confirm button sends the kept parameters once more. The type flags must be
 * set before req_availableCoupon, which derives the business type that later applies reuse.
 */
#include "src/checkout/fillorder/TLFPTYouHuiQuanVC.h"

#include "src/account/coupons/TLFAvailableCouponRequest.h"
#include "src/account/coupons/TLFQuanListModel.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/CouponRowSupport.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/TLFUIButton.h"
#include "src/foundation/TLBTool.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/LatestRequest.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCategaryScrollBar.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPTYouHuiQuanVC, TULO_PROPERTY(fromTypeVC), TULO_PROPERTY(isHeYueJi))
TULO_REGISTER_CLASS(TLFPTYHQKeYongYHQuanVC)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace {

// The height method and the cell drawing both use these values, so a change here moves the row and
// its contents together.
constexpr double couponTitleRowHeight = 45;
constexpr double couponEmptyHeight = 270;
constexpr double couponActivationHeight = 60;

}

// The container.

void TLFPTYouHuiQuanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(grey(242));
}

void TLFPTYouHuiQuanVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    createNavBarViewWithTitle("优惠券");
    createNavLeftBtnWithItem(std::string(), { self<TLFPTYouHuiQuanVC>(), &TLFPTYouHuiQuanVC::btnBackClick });
    createNavRightBtnWithItem(std::string("使用说明"), { self<TLFPTYouHuiQuanVC>(), &TLFPTYouHuiQuanVC::rulesClick });
    TLBUITools::showBottomView(false, true);
    view()->setBackgroundColor(grey(242));

    // The bar and page of the previous appearance go first; otherwise each return to the screen
    // would stack another bar and child controller on the old ones.
    if (categaryScrollBar)
        categaryScrollBar->removeFromSuperview();
    if (page)
        page->removeFromParentViewController();
    // Cleared before the type check below, so a type that returns early does not keep a page from
    // an earlier appearance.
    page = nullptr;
    auto height = DeviceProfile::shared().screenHeight;
    categaryScrollBar = TLCategaryScrollBar::categaryScrollBar();
    // The bar fills what is left under the top 64 points: on a screen 667 high it is 603 high.
    categaryScrollBar->initWithFrame(CGRectMake(0, 64, screenWidth(), height - 64));
    view()->addSubview(categaryScrollBar);
    // Any type other than 0 and 2 ends here with an empty bar, no page and no request.
    if (fromTypeVC != 0 && fromTypeVC != 2)
        return;
    auto list = std::make_shared<TLFPTYHQKeYongYHQuanVC>();
    if (fromTypeVC == 2) {
        categaryScrollBar->categaryBarTitle({ "可用优惠券" }, false);
        list->setIsShowJHYHQuan(false);
        list->setIsHaiWaiGou(true);
    } else {
        // These flags decide the business type and the number of table sections, so they are set
        // before the page is handed to the bar and before the read starts.
        list->setIsShowJHYHQuan(true);
        list->setIsHeYueJi(isHeYueJi);
    }
    page = list;
    addChildViewController(list);
    categaryScrollBar->setMaryVC({ list });
    // Comes last, because the request takes the page's view and reads the flags set above.
    list->req_availableCoupon();
}

void TLFPTYouHuiQuanVC::btnBackClick(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFPTYouHuiQuanVC::rulesClick(UIControl&)
{
    auto web = std::make_shared<TLWebViewController>();
    web->initWithURL(TLComUtilReqURL::wapDefaultUrl() + "/my_coupons_help.html", "使用规则");
    if (auto navigation = navigationController())
        navigation->pushViewController(web, true);
}

// The list page.

TLFPTYHQKeYongYHQuanVC::~TLFPTYHQKeYongYHQuanVC()
{
    // A request still running when the page goes away is cancelled, whether it is a read or an
    // apply.
    if (reqAvailable)
        reqAvailable->cancelRequest();
    if (reqApply)
        reqApply->cancelRequest();
}

std::string TLFPTYHQKeYongYHQuanVC::couponType(const std::string& nameList)
{
    return CouponRowSupport::couponType(nameList);
}

// Reads the coupons for the page's kind of order. It runs on opening, after a successful apply and
// from the reload action of the failure view.
void TLFPTYHQKeYongYHQuanVC::req_availableCoupon()
{
    // The overseas flag wins over isHeYueJi: with both set the type is "7", with isHeYueJi alone
    // "11", with neither "1". The result is kept in a member because req_applyCoupon must send the
    // same type.
    paramsBusinessType = Json { { "businessType", isHaiWaiGou ? "7" : isHeYueJi ? "11" : "1" } };
    auto request = std::make_shared<TLFAvailableCouponRequest>();
    auto current = keepAsLatestRequest(self<TLFPTYHQKeYongYHQuanVC>(), &TLFPTYHQKeYongYHQuanVC::reqAvailable, request);
    // The success callback holds its own request weakly, so the callback does not keep the request
    // alive. Both callbacks ask current() for the page and do nothing when it gives none.
    request->reqWithViewParamsUrl(
        view(), paramsBusinessType, CheckoutRequests::mobileURL("/order/checkoutV2/availableCoupon.jsp"),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            if (!request)
                return;
            auto page = current();
            if (!page || !request->modelQuanList)
                return;
            page->hiddenWarningView();
            // Stored before the next call, which dereferences modelQuanList without a check.
            page->modelQuanList = request->modelQuanList;
            page->reqSucc_availableCoupon();
        },
        [current](TLBaseDataRequest&) {
            auto page = current();
            // A list shown stays (the request stack told the failure); a first load that failed is no empty page:
            // the failure's view, whose 重新加载 asks again.
            if (!page || page->sbTableView)
                return;
            page->showLoadDataFailedOnView(
                page->view(), reloadWhileAlive(page, &TLFPTYHQKeYongYHQuanVC::req_availableCoupon));
        });
}

// Turns the stored model into table content. It needs a non-null modelQuanList, which the success
// callback checks before calling.
void TLFPTYHQKeYongYHQuanVC::reqSucc_availableCoupon()
{
    if (isHaiWaiGou) {
        // Sent on each successful read of the overseas list, so the reads that follow an apply are
        // counted too.
        std::make_shared<TLSC_MaiMa>()->sendState(
            Json { { "pageName", "购物流程:海外购:填写订单:优惠券" }, { "channel", "海外购" },
                { "prop1", "购物流程:海外购流程" }, { "prop2", "购物流程:填写订单" },
                { "prop3", "购物流程:海外购:填写订单:优惠券" }, { "prop4", "购物流程:海外购:填写订单:优惠券" },
                { "prop6", "海外购流程:填写订单页" }, { "prop27", "填写订单页" } },
            1);
    }
    // Kept for the super codes; nothing reads it yet.
    TLBTool::setNSUserDefaultsValue(modelQuanList->isSupportSuperCode, "isSupportSuperCode");
    // The groups are rebuilt before the table is created or reloaded, since the table's methods
    // answer from maryList.
    maryList = CouponRowSupport::groups(*modelQuanList, false);

    // The table is made on the first successful read and reused after that. Its existence also
    // tells the failure callback that there is a list to leave on screen.
    if (!sbTableView) {
        createTableViewWithFrame(CGRectMake(0, 0, view()->frame().size.width, view()->frame().size.height),
            UITableViewStyle::Plain, false, false, false);
        sbTableView->allowsSelection = false;
        sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
        sbTableView->setBackgroundColor(grey(242));
    } else {
        sbTableView->reloadData();
    }
}

// There is one section per group, or a single one for the empty view, plus one for the activation
// entry when it is shown. Three groups with the entry give 4 sections; no groups give 2 with the
// entry and 1 without.
std::optional<long> TLFPTYHQKeYongYHQuanVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(std::max<size_t>(maryList.size(), 1)) + (isShowJHYHQuan ? 1 : 0);
}

// A group takes a title row and one row per coupon, so a group of 2 coupons has 3 rows. The empty
// view and the activation entry take one row each.
long TLFPTYHQKeYongYHQuanVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (static_cast<size_t>(section) < maryList.size())
        return 1 + static_cast<long>(maryList[section].size());
    return 1;
}

// Tests the sections in the same order as the cell method: groups, then the empty view, then
// activation. The two must stay in step, or a cell is drawn into a row of another height.
std::optional<CGFloat> TLFPTYHQKeYongYHQuanVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    if (section < maryList.size())
        return indexPath.row() == 0 ? couponTitleRowHeight : CouponRowSupport::couponRowHeight;
    if (maryList.empty() && section == 0)
        return couponEmptyHeight;
    return couponActivationHeight;
}

// Draws the row from scratch for the kind of section it falls in; each kind returns before the
// next is considered.
Ref<UITableViewCell> TLFPTYHQKeYongYHQuanVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = drawnRowCell("TLFPTYHQKeYongYHQuanVC");
    auto& host = *cell->contentView();
    auto width = screenWidth();
    auto section = static_cast<size_t>(indexPath.section());
    if (section < maryList.size()) {
        const auto& group = maryList[section];
        if (indexPath.row() == 0) {
            panelIn(host, CGRectMake(0, 0, width, couponTitleRowHeight), grey(242));
            // The title comes from the group's first coupon, so a group in maryList must hold at
            // least one.
            labelIn(host, CGRectMake(15, (couponTitleRowHeight - 16) / 2, width - 30, 16), group.front()->name,
                UIFont::systemFontOfSize(16), grey(51));
        } else {
            // Row 0 is the title, so row 1 shows coupon 0. That first coupon is also flagged to
            // the drawing helper through the index == 0 argument.
            auto index = static_cast<size_t>(indexPath.row() - 1);
            if (index < group.size())
                CouponRowSupport::drawCouponRow(host, *group[index], index == 0,
                    { self<TLFPTYHQKeYongYHQuanVC>(), &TLFPTYHQKeYongYHQuanVC::typeBtn });
        }
        return cell;
    }
    if (maryList.empty() && section == 0) {
        panelIn(host, CGRectMake(0, 0, width, couponEmptyHeight), grey(242));
        imageIn(host, CGRectMake((width - 110) / 2, 60, 110, 110), "icon_kong_quan");
        auto empty = labelIn(
            host, CGRectMake(0, 180, width, 13), "此订单暂无可用优惠券", UIFont::systemFontOfSize(13), grey(102));
        empty->setTextAlignment(NSTextAlignment::Center);
        return cell;
    }
    // What remains is the activation section. Its 60 points are a 15 point gap and a 45 point
    // white strip that takes the tap.
    panelIn(host, CGRectMake(0, 0, width, couponActivationHeight), grey(242));
    auto strip = std::make_shared<UIControl>();
    strip->initWithFrame(CGRectMake(0, 15, width, couponActivationHeight - 15));
    strip->setBackgroundColor(UIColor::whiteColor());
    strip->addTarget(
        self<TLFPTYHQKeYongYHQuanVC>(), &TLFPTYHQKeYongYHQuanVC::activateClick, UIControlEvents::TouchUpInside);
    host.addSubview(strip);
    labelIn(*strip, CGRectMake(15, (45 - 16) / 2.0, 150, 16), "激活优惠券", UIFont::systemFontOfSize(16), grey(51));
    imageIn(*strip, CGRectMake(width - 31, 12, 21, 21), "icon_jiantou_small");
    return cell;
}

// Builds the apply parameters from the data carried by the tapped button. A sender that is not a
// TLFUIButton has no coupon data and is ignored.
void TLFPTYHQKeYongYHQuanVC::typeBtn(UIControl& sender)
{
    auto* button = dynamic_cast<TLFUIButton*>(&sender);
    if (!button)
        return;
    auto type = couponType(button->nameList);
    // The operation is "2" for a coupon whose button is already selected and "1" for one that is
    // not, so a second tap reverses the first. The single id still travels as an array.
    Json params { { "couponType", type }, { "operationType", button->isSelected == "Y" ? "2" : "1" },
        { "couponIds", Json::array({ button->couponId }) }, { "giveUpOtherProm", "N" } };
    // Coupons of type "4" also send the shippingId of their button; the other types leave the key
    // out.
    if (type == "4")
        params["shippingId"] = button->shippingId;
    // Kept before sending, because the collision alert may need to repeat this same operation
    // after the request has finished.
    mdictSave_ = params;
    req_applyCoupon(params);
}

void TLFPTYHQKeYongYHQuanVC::req_applyCoupon(const Json& params)
{
    // The business type goes into a copy, so the caller's parameters stay as they were and a retry
    // gets the type added afresh. Without a stored type, "1" is sent.
    auto sent = params;
    sent["businessType"] = paramsBusinessType.value("businessType", Json("1"));
    auto request = std::make_shared<TLFApplyCouponV2Request>();
    auto current = keepAsLatestRequest(self<TLFPTYHQKeYongYHQuanVC>(), &TLFPTYHQKeYongYHQuanVC::reqApply, request);
    // The page shows the refusal itself: a collision with other promotions asks before it retries.
    request->setIsNotShowToastView(true);
    request->reqWithViewParamsUrl(
        view(), sent, CheckoutRequests::mobileURL("/order/checkoutV2/applyCouponV2.jsp"),
        [current](TLBaseDataRequest&) {
            // The server decides what is applied, so the selection marks are read back from it and
            // not toggled locally.
            if (auto page = current())
                page->req_availableCoupon();
        },
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            if (!request)
                return;
            auto page = current();
            if (!page)
                return;
            const auto& reply = request->idHandleredResult;
            // E001 is the one refusal that offers a retry; other failures end in a toast with the
            // message taken from the reply.
            if (JsonField::plainDescription(reply, "failCode") == "E001") {
                page->showE001Alert(JsonField::plainDescription(reply, "failReason"));
                return;
            }
            page->showToastWithMessage(RequestFailure::ofAnswer(reply).message());
        });
}

namespace {

// The alert's delegate: "确定" retries the kept parameters giving up the other promotions.
class CouponCollisionDelegate : public NSObject, public TLCusomAlertViewDelegate {
    TULO_OBJECT(CouponCollisionDelegate, NSObject)
public:
    WeakRef<TLFPTYHQKeYongYHQuanVC> page;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex) override
    {
        auto strongPage = page.lock();
        // Index 1 is the confirm button. Any other button, or a page that is already gone, sends
        // nothing.
        if (!strongPage || buttonIndex != 1)
            return;
        // Works on a copy, so mdictSave_ keeps giveUpOtherProm at "N" and only the request sent
        // here carries "Y".
        auto params = strongPage->mdictSave_;
        params["giveUpOtherProm"] = "Y";
        strongPage->req_applyCoupon(params);
    }
};

}

void TLFPTYHQKeYongYHQuanVC::showE001Alert(const std::string& reason)
{
    auto delegate = std::make_shared<CouponCollisionDelegate>();
    // The page owns this delegate through _collisionDelegate, so the delegate refers back weakly;
    // a strong reference would keep both alive for good.
    delegate->page = self<TLFPTYHQKeYongYHQuanVC>();
    alertE001 = std::make_shared<TLCusomAlertView>();
    alertE001->initWithContentView(nullptr, std::nullopt, reason, false, delegate, "取消", { "确定" });
    // Colours the button at index 1, the same index that the delegate treats as consent.
    alertE001->setButtonTitleColor(rgb(239, 48, 48), 1);
    // The alert holds its delegate weakly: the page keeps it while the alert can be answered.
    _collisionDelegate = delegate;
    alertE001->show();
}

void TLFPTYHQKeYongYHQuanVC::activateClick(UIControl&)
{
    JumpSupport::openScreen(navigationController(), "TLFActivateTicketVC",
        { { "typeController", Value(0LL) }, { "prop27", Value("购物流程:普通:填写订单") } });
}
