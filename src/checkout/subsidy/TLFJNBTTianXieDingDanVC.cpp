/*
 * Shows the subsidy fill order and rebuilds it from the server's reply on every appearance.
 * viewDidAppear sends the checkout request, and requestSuccesss keeps the whole reply in
 * dictRusult_, works out the row heights in plan_, then shows the table and the bottom bar. The
 * table callbacks read only those stored values, so the reply and the heights have to be replaced
 * together, heights before table. The balance and submit actions work on the same reply and mostly
 * end by asking for it again. A submit whose answer was lost takes precedence over both a failed
 * read and an emptied checkout.
 */
#include "src/checkout/subsidy/TLFJNBTTianXieDingDanVC.h"

#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/TLFPPTXDDAddressCell.h"
#include "src/checkout/fillorder/TLFPPTXDDFaPiaoXXCell.h"
#include "src/checkout/fillorder/TLFPPTXDDGoodsCell.h"
#include "src/checkout/fillorder/TLFPPTXDDPeiSongFSCell.h"
#include "src/checkout/fillorder/TLFPPTXDDZhiFuFSCell.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/subsidy/TLFJNZiGeRenZhengVC.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/LatestRequest.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFAllowanceMobileCheckoutDetailRq)
TULO_REGISTER_CLASS(TLFJNBTTianXieDingDanVC)

std::string TLFAllowanceMobileCheckoutDetailRq::getStrRequestURL()
{
    return CheckoutRequests::mobileURL("/order/checkoutV2/allowance/mobileCheckoutDetail.jsp");
}

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

TLFJNBTTianXieDingDanVC::~TLFJNBTTianXieDingDanVC()
{
    // A slot stays null until its kind of request is first sent, hence the test before cancelling.
    for (auto request : std::initializer_list<Ref<TLBaseDataRequest>> { rqAllowanceMobileCheckoutDetail,
             requestVirtualAccountPay_, requestCancelVirtualAccountPay_, requestSubmitOrder_ }) {
        if (request)
            request->cancelRequest();
    }
}

void TLFJNBTTianXieDingDanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Its order, once paid, is not to be ordered again from the way back.
    isOrderMaker = true;
    view()->setBackgroundColor(grey(242));
    // Becomes "Y" once the user accepts the gift alert, and is then sent with every later submit
    // of this screen. Only loading the view sets it back.
    allowGiftOutOfStock = "N";
}

void TLFJNBTTianXieDingDanVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    // Runs again on each return from the address, payment, delivery or certification screens, so
    // what was changed there reaches the order through a new read and needs no callback from them.
    initVariable();
    initViews();
    req_allowance_MobileCheckoutDetail_URL();
}

void TLFJNBTTianXieDingDanVC::initViews() { initNavView(); }

void TLFJNBTTianXieDingDanVC::initNavView()
{
    createNavBarViewWithTitle("填写订单");
    createNavLeftBtnWithItem(
        std::string(), { self<TLFJNBTTianXieDingDanVC>(), &TLFJNBTTianXieDingDanVC::btnBackClick });
    TLBUITools::showBottomView(false, true);
}

void TLFJNBTTianXieDingDanVC::btnBackClick(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFJNBTTianXieDingDanVC::pushScreen(const Ref<UIViewController>& screen)
{
    // A null screen is ignored, so callers can pass the result of a failed cast directly.
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(screen, true);
}

void TLFJNBTTianXieDingDanVC::req_allowance_MobileCheckoutDetail_URL()
{
    auto request = std::make_shared<TLFAllowanceMobileCheckoutDetailRq>();
    // The guard is asked again when an answer arrives. If it yields no screen, the answer is
    // dropped and nothing on display changes.
    auto current = keepAsLatestRequest(
        self<TLFJNBTTianXieDingDanVC>(), &TLFJNBTTianXieDingDanVC::rqAllowanceMobileCheckoutDetail, request);
    request->reqWithViewParamsUrl(
        view(), Json::object(), request->getStrRequestURL(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            // The request is captured weakly because it holds this callback: a strong capture
            // would make it keep itself alive.
            auto request = weakRequest.lock();
            if (!request)
                return;
            if (auto screen = current())
                screen->requestSuccesss(request->idHandleredResult);
        },
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            // The order a lost submit made is no checkout any more.
            if (screen->lostSubmit.isPending()) {
                // This comes before the ordinary failure page, since offering to read the checkout
                // again would not tell the user whether the lost submit went through.
                screen->askForLostOrder();
                return;
            }
            // Every appearance reads the order again: one shown already stays, and the failure is told over it; an
            // order that never came says why and offers the read again rather than an empty page.
            screen->showReadFailureKeepingContent(!screen->dictRusult_.empty(),
                reloadWhileAlive(screen, &TLFJNBTTianXieDingDanVC::req_allowance_MobileCheckoutDetail_URL));
        });
}

void TLFJNBTTianXieDingDanVC::requestSuccesss(const Json& reply)
{
    // Everything below looks up keys, which needs a JSON object. Any other reply leaves the order
    // already on display as it was.
    if (!reply.is_object())
        return;
    // A fill order never shows an order of nothing: its goods went into the order a lost submit made.
    if (lostSubmit.asksAfter(reply)) {
        // Leaves before dictRusult_ is replaced, so the order that was submitted stays on display
        // while the server is asked about it.
        askForLostOrder();
        return;
    }
    hiddenWarningView();
    dictRusult_ = reply;
    dictAdress_ = reply.value("address", Json());
    // The server may still hold a balance applied on an earlier visit: the tick follows what it holds.
    isUseBalanceFlag_ = hasPositiveAmount(reply, "payBalance");
    // The heights must come before the table: showing it asks plan_ for its sections and rows, and
    // the old plan would not match the new reply.
    computeHeights();
    initTableView();
    initDiBuView();
    if (auto message = JsonField::plainDescription(reply, "successMessage"); !message.empty())
        showToastWithMessage(message);
}

void TLFJNBTTianXieDingDanVC::initTableView()
{
    // Read before showTable, which fills sbTableView when it is still empty. Selection is then
    // enabled once, on the new table; without it the row taps would not arrive.
    bool isNew = !sbTableView;
    showTable(*this);
    if (isNew)
        sbTableView->allowsSelection = true;
}

// Heights.

void TLFJNBTTianXieDingDanVC::computeHeights()
{
    // One list per section and one height per row. A part with nothing to show gets height 0
    // instead of being left out, so the section numbers used for drawing and taps never shift:
    // without a balance, section 4 is { 0 } and the totals are still section 5.
    plan_ = { { addressHeight() }, { 55 }, { 100 }, { 45, deliveryHeight(), invoiceHeight() },
        { hasPositiveAmount(dictRusult_, "balance") ? 44.0 : 0.0 }, { totalsHeight(summaryLines()) } };
}

double TLFJNBTTianXieDingDanVC::addressHeight() const { return consigneeHeight(dictAdress_, true); }

double TLFJNBTTianXieDingDanVC::deliveryHeight() const
{
    // The height follows the number of texts. A method with both times gives 80, a method with one
    // time gives 60, and anything else gives 45, including times that come without a method.
    bool hasMethod = !JsonField::plainDescription(dictRusult_, "shippingMethod").empty();
    bool hasG3pp = !JsonField::plainDescription(dictRusult_, "shippingTimeG3pp").empty();
    bool hasSmi = !JsonField::plainDescription(dictRusult_, "shippingTimeSmi").empty();
    if (hasMethod && hasG3pp && hasSmi)
        return 80;
    if (hasMethod && (hasG3pp || hasSmi))
        return 60;
    return 45;
}

double TLFJNBTTianXieDingDanVC::invoiceHeight() const
{
    // The key must be checked first: operator[] on a const JSON object has no defined result for a
    // missing key. Height 0 hides the invoice row.
    if (!dictRusult_.contains("invoiceUnionInfo"))
        return 0;
    const auto& invoice = dictRusult_["invoiceUnionInfo"];
    if (!JsonField::plainDescription(invoice, "onInviceDesc").empty())
        return 55;
    // Without a ready description the row grows with the fields that have text: type, head and
    // context give 90, two of them give 70, one or none gives 55.
    int filled = 0;
    for (auto* key : { "invoiceType", "invoiceHead", "invoiceContext" })
        filled += JsonField::plainDescription(invoice, key).empty() ? 0 : 1;
    return filled == 3 ? 90 : filled == 2 ? 70 : 55;
}

std::vector<std::pair<std::string, std::string>> TLFJNBTTianXieDingDanVC::summaryLines() const
{
    // Both the height of section 5 and its drawing call this method, so a line added here gets its
    // room and its text together.
    const auto& reply = dictRusult_;
    auto lines
        = totalsLines(reply, JsonField::plainDescription(reply, "isUseTuloPoint") == "Y", "使用积分", "availablePoint");
    // The deduction comes last and only when it is above zero. The minus sign is part of the text,
    // as the reply holds the amount as a positive number.
    if (hasPositiveAmount(reply, "allowanceAmount"))
        lines.emplace_back("节能补贴", "-¥" + TLBMoneyCompute::readableAmount(reply, "allowanceAmount"));
    return lines;
}

double TLFJNBTTianXieDingDanVC::heightOfRow(long section, long row) const { return plan_.height(section, row); }

// Table.

long TLFJNBTTianXieDingDanVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return plan_.rowsIn(section);
}

std::optional<CGFloat> TLFJNBTTianXieDingDanVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    return heightOfRow(indexPath.section(), indexPath.row());
}

Ref<UITableViewCell> TLFJNBTTianXieDingDanVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    auto row = indexPath.row();
    auto height = heightOfRow(section, row);
    // Sections 0, 2 and 3 have cells of their own, each kind with its own reuse identifier.
    // Sections 1, 4 and 5 fall through to drawnRow.
    if (section == 0)
        return consigneeRow(tableView, "TLFJNBT_AddressCell", height, dictAdress_);
    if (section == 2)
        return goodsRow(tableView, "TLFJNBT_GoodsCell", height, dictRusult_, 2);
    if (section == 3 && row == 0)
        return paymentRow(tableView, "TLFJNBT_ZhiFuFSCell", height, dictRusult_);
    if (section == 3 && row == 1)
        return deliveryRow(tableView, "TLFJNBT_PeiSongFSCell", height, dictRusult_);
    if (section == 3 && row == 2)
        return invoiceRow(tableView, "TLFJNBT_FaPiaoXXCell", height, dictRusult_, 2);
    return drawnRow(section, height);
}

Ref<UITableViewCell> TLFJNBTTianXieDingDanVC::drawnRow(long section, double height)
{
    auto cell = drawnRowCell("TLFJNBTTianXieDingDanVC_Drawn");
    // The balance section has height 0 when there is no balance. Its cell is returned empty, so no
    // tick or button is made for it.
    if (height <= 0)
        return cell;
    auto& host = *cell->contentView();
    if (section == 1)
        jieNengBuTieView(host, height);
    else if (section == 4)
        yuEView(host, height);
    else if (section == 5)
        dingDanListView(host, height);
    return cell;
}

void TLFJNBTTianXieDingDanVC::jieNengBuTieView(UIView& host, double height)
{
    auto width = screenWidth();
    auto band = bandIn(host, height);
    // The text is centred in the row less 10 points: for a row of 55 the band is 45, and a
    // 13-point label starts at (45 - 13) / 2 = 16.
    auto bandHeight = height - 10;
    auto font = UIFont::systemFontOfSize(13);
    labelIn(*band, CGRectMake(10, (bandHeight - 13) / 2, 110, 13), "节能补贴资格认证", font, grey(51));
    arrowIn(*band, bandHeight / 2, 19);
    labelIn(*band, CGRectMake(width - 60, (bandHeight - 13) / 2, 30, 13), "修改", font, grey(51));
}

void TLFJNBTTianXieDingDanVC::yuEView(UIView& host, double height)
{
    auto width = screenWidth();
    auto row = panelIn(host, CGRectMake(0, 0, width, height), UIColor::whiteColor());
    hairlineIn(*row, 10, 0, width - 10);
    auto font = UIFont::systemFontOfSize(13);
    labelIn(*row, CGRectMake(10, (height - 13) / 2, 40, 13), "余额", font, grey(51));
    auto balance = decimalValue(dictRusult_.value("balance", Json()));
    labelIn(*row, CGRectMake(60, (height - 13) / 2, width - 130, 13), "使用 ¥" + TLBMoneyCompute::twoPlaces(balance),
        font, grey(51));
    // The two members refer to the tick and button drawn last. The table can ask for this row
    // again, so the earlier pair is taken out of its row before the members are overwritten.
    if (imgvBalanceTick_)
        imgvBalanceTick_->removeFromSuperview();
    if (btnBalance_)
        btnBalance_->removeFromSuperview();
    // The picture is chosen while drawing. A changed isUseBalanceFlag_ therefore shows only after
    // the row is drawn again, which the read following each balance request brings about.
    imgvBalanceTick_ = tickIn(*row, (height - 22) / 2, isUseBalanceFlag_ ? "icon_duigou0102" : "icon_duigou0101");
    btnBalance_ = TLBButton::getWithFrame(CGRectMake(width - 50, 0, 50, height),
        { self<TLFJNBTTianXieDingDanVC>(), &TLFJNBTTianXieDingDanVC::useBalanceClick });
    btnBalance_->accessibilityLabel = "使用余额";
    row->addSubview(btnBalance_);
}

void TLFJNBTTianXieDingDanVC::dingDanListView(UIView& host, double height) { totalsIn(host, height, summaryLines()); }

void TLFJNBTTianXieDingDanVC::initDiBuView()
{
    // Every good reply comes through here, so without removing the previous bar they would pile
    // up, with outdated amounts underneath.
    if (imgvDiBu_)
        imgvDiBu_->removeFromSuperview();
    auto bar = submitBarIn(*view(), JsonField::amount(dictRusult_, "payAmount"),
        { self<TLFJNBTTianXieDingDanVC>(), &TLFJNBTTianXieDingDanVC::submitOrderBtnClick }, 12);
    imgvDiBu_ = bar.bar;
    btnSubmit = bar.button;
    labPayAmount = bar.amount;
}

void TLFJNBTTianXieDingDanVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    auto section = indexPath.section();
    auto row = indexPath.row();
    // Taps on the goods, the invoice, the balance and the totals open nothing. The balance has its
    // own button.
    if (section == 0) {
        auto editor = std::make_shared<TLFPTBianJiShouHuoRenDiZhi>();
        editor->businessType = 100;
        pushScreen(editor);
    } else if (section == 1) {
        auto certification = TLFJNZiGeRenZhengVC::jnzgrzVCWithParams(Json(), TLJNZGRZPushTypeSave);
        certification->strPageName4Prop27 = "填写订单";
        pushScreen(certification);
    } else if (section == 3 && row == 0) {
        // The payment and delivery screens are created by class name, so this file does not depend
        // on their headers. An object that is no view controller becomes null in the cast, and
        // pushScreen then does nothing. Renaming either class means changing the text here too.
        pushScreen(
            std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFJNBTZhiFuFangShiVC")));
    } else if (section == 3 && row == 1) {
        pushScreen(
            std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFJNPTPeiSongFangShiVC")));
    }
}
