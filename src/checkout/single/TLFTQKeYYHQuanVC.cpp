/*
 * Shows the coupons available for an order and applies or releases them on the server. Each
 * appearance of the page requests the list; the reply is grouped into maryList, from which the
 * table takes its sections, rows and heights. A tap on a coupon stores its parameters in
 * mdictSave_ and sends them, and a success requests the list again instead of altering the rows
 * locally. When the server answers with a collision, an alert asks first and then repeats the
 * stored parameters with consent to give up the other promotions.
 */
#include "src/checkout/single/TLFTQKeYYHQuanVC.h"

#include "src/account/coupons/TLFAvailableCouponRequest.h"
#include "src/account/coupons/TLFQuanListModel.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/TLFUIButton.h"
#include "src/network/LatestRequest.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFTQKeYYHQuanVC, TULO_PROPERTY(businessType))

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

// Cancels whatever is still running, so that no request outlives the page it reports to.
TLFTQKeYYHQuanVC::~TLFTQKeYYHQuanVC()
{
    if (requestAvailableCoupon_)
        requestAvailableCoupon_->cancelRequest();
    if (requestApplyCouponV2_)
        requestApplyCouponV2_->cancelRequest();
}

void TLFTQKeYYHQuanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    view()->setBackgroundColor(grey(242));
}

void TLFTQKeYYHQuanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Built before the request, which sends it as its parameters; req_applyCouponV2_URL later
    // reads the same value, so both calls name one business type.
    paramsBusinessType = Json { { "businessType", std::to_string(businessType) } };
    req_queryUnionInvoiceV2_URL();
}

void TLFTQKeYYHQuanVC::req_queryUnionInvoiceV2_URL()
{
    auto request = std::make_shared<TLFAvailableCouponRequest>();
    auto current = keepAsLatestRequest(self<TLFTQKeYYHQuanVC>(), &TLFTQKeYYHQuanVC::requestAvailableCoupon_, request);
    // The request is captured weakly in its own callback, as a strong capture could make it keep
    // itself alive.
    request->reqWithViewParamsUrl(
        view(), paramsBusinessType, CheckoutRequests::mobileURL("/order/checkoutV2/availableCoupon.jsp"),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto page = current();
            // A reply without a list changes nothing: the rows already on screen stay.
            if (!request || !page || !request->modelQuanList)
                return;
            // Must be set before the next call, which dereferences modelQuanList without a check.
            page->modelQuanList = request->modelQuanList;
            page->reqSuccAvailableCoupon(request->idHandleredResult);
        },
        [current](TLBaseDataRequest&) { current(); });
}

// Runs after every successful read, so the page view is also sent again when the list returns
// after a coupon was applied.
void TLFTQKeYYHQuanVC::reqSuccAvailableCoupon(const Json& reply)
{
    trackStateBCL();
    dictResult_ = reply;
    // A shop without coupons keeps its (empty) group.
    maryList = CouponRowSupport::groups(*modelQuanList, true);
    // The table is created on the first reply and merely reloaded afterwards. maryList is filled
    // before either, since the table reads its rows from it.
    if (!sbTableView) {
        auto& device = DeviceProfile::shared();
        createTableViewWithFrame(CGRectMake(0, 0, device.screenWidth, device.screenHeight - 64 - 45),
            UITableViewStyle::Plain, false, false, true);
        // Row selection is off because taps arrive through the coupon's button and typeBtn.
        sbTableView->allowsSelection = false;
        sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
        sbTableView->setBackgroundColor(grey(242));
    } else {
        sbTableView->reloadData();
    }
}

Json TLFTQKeYYHQuanVC::appCountSendState() const
{
    // Only the value 2 counts as 团购; every other business type is reported as 抢购.
    std::string flow = businessType == 2 ? "团购" : "抢购";
    return Json { { "pageName", "购物流程:" + flow + ":填写订单:优惠券" }, { "channel", "购物流程" },
        { "prop1", "购物流程:" + flow + "流程" }, { "prop2", "购物流程:填写订单:优惠券" },
        { "prop3", "购物流程:" + flow + ":填写订单:优惠券" }, { "prop4", "购物流程" }, { "prop6", "填写订单页" },
        { "prop27", "填写订单页" } };
}

void TLFTQKeYYHQuanVC::trackStateBCL() { std::make_shared<TLSC_MaiMa>()->sendState(appCountSendState(), 2); }

// Never below one, so an empty list still has a section in which to show its notice.
std::optional<long> TLFTQKeYYHQuanVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(std::max<size_t>(maryList.size(), 1));
}

long TLFTQKeYYHQuanVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // One title row plus the coupons: a group of three has four rows, an empty group just its
    // title. With no groups at all, the fallback of one row is the notice.
    if (section >= 0 && static_cast<size_t>(section) < maryList.size())
        return 1 + static_cast<long>(maryList[section].size());
    return 1;
}

std::optional<CGFloat> TLFTQKeYYHQuanVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Tests maryList first, as the cell method does; in a different order the notice at row 0
    // would get the 45 points of a title instead of 270.
    if (maryList.empty())
        return emptyRowHeight;
    return indexPath.row() == 0 ? titleRowHeight : CouponRowSupport::couponRowHeight;
}

Ref<UITableViewCell> TLFTQKeYYHQuanVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = drawnRowCell("TLFTQKeYYHQuanVC");
    auto& host = *cell->contentView();
    auto width = screenWidth();
    auto section = static_cast<size_t>(indexPath.section());
    if (maryList.empty()) {
        panelIn(host, CGRectMake(0, 0, width, emptyRowHeight), grey(242));
        imageIn(host, CGRectMake((width - 110) / 2, 80, 110, 110), "icon_kong_quan");
        auto empty = labelIn(
            host, CGRectMake(0, 200, width, 13), "此订单暂无可用优惠券", UIFont::systemFontOfSize(13), grey(102));
        empty->setTextAlignment(NSTextAlignment::Center);
        return cell;
    }
    // A section beyond the current groups gives a blank cell instead of reading past the end of
    // maryList.
    if (section >= maryList.size())
        return cell;
    const auto& group = maryList[section];
    if (indexPath.row() == 0) {
        panelIn(host, CGRectMake(0, 0, width, titleRowHeight), grey(242));
        // The title is taken from the group's first coupon, so an empty group, which has none to
        // ask, gets a blank one.
        labelIn(host, CGRectMake(15, 20, width - 30, 16), group.empty() ? std::string() : group.front()->name,
            UIFont::systemFontOfSize(16), grey(51));
        return cell;
    }
    // Row 0 is the title, so row 1 shows coupon 0. The flag index == 0 tells the drawing code
    // which coupon opens the group.
    auto index = static_cast<size_t>(indexPath.row() - 1);
    if (index < group.size())
        CouponRowSupport::drawCouponRow(
            host, *group[index], index == 0, { self<TLFTQKeYYHQuanVC>(), &TLFTQKeYYHQuanVC::typeBtn });
    return cell;
}

// Reads the coupon from the tapped button itself, so a sender of another type is ignored.
void TLFTQKeYYHQuanVC::typeBtn(UIControl& sender)
{
    auto* button = dynamic_cast<TLFUIButton*>(&sender);
    if (!button)
        return;
    auto type = CouponRowSupport::couponType(button->nameList);
    // The operation follows the button's present state: a selected coupon sends "2" to release it,
    // an unselected one "1" to apply it. The first attempt never gives up other promotions.
    Json params { { "couponType", type }, { "operationType", button->isSelected == "Y" ? "2" : "1" },
        { "couponIds", Json::array({ button->couponId }) }, { "giveUpOtherProm", "N" } };
    // The shipping id is sent for type "4" alone.
    if (type == "4")
        params["shippingId"] = button->shippingId;
    // Stored before sending, because the alert's handler repeats exactly this choice if the server
    // reports a collision.
    mdictSave_ = params;
    req_applyCouponV2_URL(params);
}

void TLFTQKeYYHQuanVC::req_applyCouponV2_URL(const Json& params)
{
    // The business type is added to a copy, so the stored parameters stay free of it and it is
    // filled in afresh on every attempt. If paramsBusinessType has no entry yet, the member's
    // value is used.
    auto sent = params;
    sent["businessType"] = paramsBusinessType.value("businessType", Json(std::to_string(businessType)));
    auto request = std::make_shared<TLFApplyCouponV2Request>();
    auto current = keepAsLatestRequest(self<TLFTQKeYYHQuanVC>(), &TLFTQKeYYHQuanVC::requestApplyCouponV2_, request);
    // The page shows the refusal itself: a collision with other promotions asks before it retries.
    request->setIsNotShowToastView(true);
    request->reqWithViewParamsUrl(
        view(), sent, CheckoutRequests::mobileURL("/order/checkoutV2/applyCouponV2.jsp"),
        [current](TLBaseDataRequest&) {
            if (auto page = current())
                page->req_queryUnionInvoiceV2_URL();
        },
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto page = current();
            if (!request || !page)
                return;
            const auto& reply = request->idHandleredResult;
            auto reason = JsonField::plainDescription(reply, "failReason");
            // E001 alone leads to the question, with the server's reason as its text; other
            // failures end in a toast and the coupon must be tapped again.
            if (JsonField::plainDescription(reply, "failCode") == "E001") {
                // Kept as a member so that the click handler can recognise this alert by its
                // address.
                page->alertView_ = std::make_shared<TLCusomAlertView>();
                page->alertView_->initWithContentView(nullptr, std::nullopt, reason, false, page, "取消", { "确定" });
                page->alertView_->setButtonTitleColor(rgb(239, 48, 48), 1);
                page->alertView_->show();
                return;
            }
            page->showToastWithMessage(RequestFailure::ofAnswer(reply).message(), TLBUITools::toastDuration);
        });
}

void TLFTQKeYYHQuanVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // Button 1 is the confirmation. Cancelling, or a click from another alert, sends nothing and
    // leaves the list as it was.
    if (alertView_.get() != &alert || buttonIndex != 1)
        return;
    auto params = mdictSave_;
    // Repeats the same coupon and operation, changing only the consent from "N" to "Y". The
    // changed set is stored again, so a further confirmation would send the consent too; the next
    // tap on a coupon starts over with "N".
    params["giveUpOtherProm"] = "Y";
    mdictSave_ = params;
    req_applyCouponV2_URL(params);
}
