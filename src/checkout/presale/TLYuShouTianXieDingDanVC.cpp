/*
 * Runs the presale checkout screen: it reads the fill order on each appearance, keeps the reply,
 * and draws a table and a bottom bar from it. A reply is stored first, then the heights are
 * computed, then the table is built or reloaded, since the table's answers depend on both. The
 * section plan is the one source of row counts and heights, and the cell and tap methods rely on
 * its fixed section and row numbers. Editing the notice number sets a flag that blocks row taps
 * until shortly after the edit ends.
 */
#include "src/checkout/presale/TLYuShouTianXieDingDanVC.h"

#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/consignee/ConsigneeSupport.h"
#include "src/checkout/consignee/TLPuTongShouHuoRenXinXiVC.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/TLFaPiaoXinXiVC.h"
#include "src/checkout/options/TLPeiSongFangShiShangPinListVC.h"
#include "src/checkout/options/TLPuTongPeiSongFangShiVC.h"
#include "src/checkout/presale/PresaleRequests.h"
#include "src/checkout/presale/PresaleRowSupport.h"
#include "src/checkout/presale/TLYSTXDD_FaPiaoXinXiCell.h"
#include "src/checkout/presale/TLYSTXDD_PeiSongXinXiLieBiaoCell.h"
#include "src/checkout/presale/TLYSTXDD_PeiSongXinXiNeiRongCell.h"
#include "src/checkout/presale/TLYSTXDD_ShouHuoRenCell.h"
#include "src/checkout/presale/TLYSTXDD_YingFuZongELieBiaoCell.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/LatestRequest.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLYuShouTianXieDingDanVC, TULO_PROPERTY(dictYuShouData), TULO_PROPERTY(prop27),
    TULO_METHOD("setDictYuShouData:", [](TLYuShouTianXieDingDanVC& screen, const Values& arguments) {
        // Anything but an object becomes an empty one, because a key is later written into this
        // value and indexing by key throws on an array or a plain value.
        auto data = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        screen.setDictYuShouData(data.is_object() ? data : Json::object());
        return Value();
    }))

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace {

constexpr double presaleBarHeight = 51; // Points.
constexpr double presalePhoneEditSeconds = 1.6; // Taps stay ignored this long after the number's edit ends.
// Sent with each read of the order. The last one is set by the screen itself after its first
// reply, so later reads carry "Y".
constexpr const char* presaleEntryKeys[] = { "skuID", "goodsNo", "preSellPromoItem", "buyCount", "orderModifying" };

// What the delivery content row shows of the order.
Json presaleDeliveryContent(const Json& detail)
{
    // A missing key becomes null, which the row reads as an empty text. The order must be an
    // object here, since value() throws on anything else; the reply handler stores nothing but
    // objects.
    return Json { { "desc", detail.value("desc", Json()) }, { "shippingTime", detail.value("shippingTime", Json()) },
        { "isNeedConfirm", detail.value("isNeedConfirm", Json()) },
        { "shippingMethod", detail.value("shippingMethod", Json()) } };
}

}

TLYuShouTianXieDingDanVC::~TLYuShouTianXieDingDanVC()
{
    // Stops whatever is still running when the screen goes away. The list is of the base type so
    // that the different kinds of request can share one loop, and those never started are null.
    for (auto request : std::initializer_list<Ref<TLBaseDataRequest>> { requestTianXieDingDan_, requestAddressList_,
             requestUserProfileA_, requestSubmitOrder_, requestVirtualAccountPay_, requestCancelVirtualAccountPay_ }) {
        if (request)
            request->cancelRequest();
    }
}

void TLYuShouTianXieDingDanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Its order, once paid, is not to be ordered again from the way back.
    isOrderMaker = true;
    view()->setBackgroundColor(grey(242));
    createNavBarViewWithTitle("填写订单");
    // Held weakly, so the button's action cannot keep the screen alive. The lock then holds the
    // screen until the pop has been asked for.
    createNavLeftBtnWithItem(
        std::string(), TLBControlAction([weakSelf = weakSelf<TLYuShouTianXieDingDanVC>()](UIControl&) {
            auto strongSelf = weakSelf.lock();
            if (auto navigation = strongSelf ? strongSelf->navigationController() : nullptr)
                navigation->popViewControllerAnimated(true);
        }));
    createNavRightBtnWithItem(
        std::string("提交订单"), { self<TLYuShouTianXieDingDanVC>(), &TLYuShouTianXieDingDanVC::submitOrderBtnClick });
    TLBUITools::showBottomView(false);
    strAllowGiftOutOfStock_ = "N";
    // Asked once per load, unlike the order, which is read on each appearance.
    req_UserProfileA();
}

void TLYuShouTianXieDingDanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Also runs on the way back from the address, delivery, invoice and goods screens, so the
    // table then shows the order as the server has it after them.
    req_TianXieDingDan();
}

void TLYuShouTianXieDingDanVC::pushScreen(const Ref<UIViewController>& screen)
{
    // A null screen, or one that has left its navigation controller, makes this do nothing, so
    // callers need not check.
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(screen, true);
}

// Requests.

void TLYuShouTianXieDingDanVC::req_TianXieDingDan()
{
    // Keys the entry data lacks are still sent, as empty texts.
    Json params = Json::object();
    for (auto* key : presaleEntryKeys)
        params[key] = JsonField::plainDescription(dictYuShouData, key);
    auto request = std::make_shared<TLYSTXDD_TianXieDingDanRequest>();
    auto current = keepAsLatestRequest(
        self<TLYuShouTianXieDingDanVC>(), &TLYuShouTianXieDingDanVC::requestTianXieDingDan_, request);
    // The handler is handed to the request itself, so it captures the request weakly; a strong
    // copy could keep the request alive through its own handler. Both handlers also check
    // current(), which can come back null.
    request->reqWithViewParamsUrl(
        view(), params, request->getStrRequestURL(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            if (auto screen = current(); screen && request)
                screen->tianXieDingDanReplied(request->idHandleredResult);
        },
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            // The order a lost submit made is no checkout any more.
            if (screen->lostSubmit.isPending()) {
                screen->askForLostOrder();
                return;
            }
            // Every appearance reads the order again: one shown already stays, and the failure is told over it.
            if (screen->sbTableView) {
                screen->showReportedFailureToast();
                return;
            }
            // The order to fill never came: say why and offer the read again rather than an empty page.
            screen->showLoadDataFailedOnSelfAndReload(
                reloadWhileAlive(screen, &TLYuShouTianXieDingDanVC::req_TianXieDingDan));
        });
}

void TLYuShouTianXieDingDanVC::req_UserProfileA()
{
    auto request = std::make_shared<TLYSTXDD_UserProfileARequest>();
    auto current = keepAsLatestRequest(
        self<TLYuShouTianXieDingDanVC>(), &TLYuShouTianXieDingDanVC::requestUserProfileA_, request);
    request->reqWithViewParamsUrl(
        nullptr, Json::object(), request->getStrRequestURL(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto screen = current();
            if (!screen || !request)
                return;
            const auto& reply = request->idHandleredResult;
            // After a reply this is either a filled object or null, so a reader needs one test
            // only. The failure handler leaves it as it was.
            screen->dictUserInfo_ = reply.is_object() && !reply.empty() ? reply : Json();
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLYuShouTianXieDingDanVC::req_AddressList()
{
    auto request = std::make_shared<TLYSTXDD_AddressListRequest>();
    auto current = keepAsLatestRequest(
        self<TLYuShouTianXieDingDanVC>(), &TLYuShouTianXieDingDanVC::requestAddressList_, request);
    request->reqWithViewParamsUrl(
        view(), Json::object(), request->getStrRequestURL(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto screen = current();
            if (!request || !screen)
                return;
            // The reply decides which consignee screen comes next. The cast gives null for any
            // kind but the list, which then goes on without the mark; the mark is set before the
            // push so the list has it when it loads.
            auto next = consigneeScreenForAddressList(request->idHandleredResult, 4);
            if (auto list = std::dynamic_pointer_cast<TLPuTongShouHuoRenXinXiVC>(next))
                list->isFromYuShouTianXieDingDan = true;
            screen->pushScreen(next);
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLYuShouTianXieDingDanVC::tianXieDingDanReplied(const Json& reply)
{
    // Must come before the write below, which makes the dictionary non-empty. A screen opened
    // without entry data thus sends no page state on its first reply.
    if (dictYuShouData.is_object() && !dictYuShouData.empty())
        std::make_shared<TLSC_MaiMa>()->sendState(pageState(), 1);
    // Set even when the reply turns out not to be an object, so the next read already counts as a
    // modification.
    dictYuShouData["orderModifying"] = "Y";
    // The order shown before, if there is one, stays with its heights and table.
    if (!reply.is_object())
        return;
    // A fill order never shows an order of nothing: its goods went into the order a lost submit made.
    if (lostSubmit.asksAfter(reply)) {
        askForLostOrder();
        return;
    }
    hiddenWarningView();
    // The order of these steps matters: computeHeights reads the stored order, and the table asks
    // plan() for rows and heights as soon as it is created or reloaded.
    mdicTianXieDingDan_ = reply;
    computeHeights();
    // Later replies reuse the table. On a screen 667 high it takes 667 - 64 - 51 = 552, between
    // the navigation bar and the bottom bar.
    if (!sbTableView) {
        auto screenHeight = DeviceProfile::shared().screenHeight;
        createTableViewWithFrame(CGRectMake(0, 64, screenWidth(), screenHeight - 64 - presaleBarHeight),
            UITableViewStyle::Plain, false, false, true);
        sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
        sbTableView->showsVerticalScrollIndicator = false;
        sbTableView->setBackgroundColor(grey(242));
    } else {
        sbTableView->reloadData();
    }
    // Rebuilt for each order taken over, because the bar shows the amount to pay.
    initDiBuView();
}

Json TLYuShouTianXieDingDanVC::pageState() const
{
    // The product entry is a semicolon followed by the goods' id: "123" is sent as ";123".
    return Json { { "pageName", pageName }, { "channel", "购物流程" }, { "prop1", "购物流程:预售流程" },
        { "prop2", "购物流程:填写订单" }, { "prop3", "购物流程:预售流程:填写订单" }, { "prop4", "购物流程" },
        { "prop6", "填写订单页" }, { "prop27", prop27 }, { "events", "scCheckout" },
        { "products", ";" + JsonField::plainDescription(dictYuShouData, "skuID") } };
}

// Heights.

void TLYuShouTianXieDingDanVC::computeHeights()
{
    const auto& detail = mdicTianXieDingDan_;
    // The position is the key by which plan() reads these back: 0 consignee, 1 delivery content, 2
    // invoice, 3 amounts. Moving an entry means changing the numbers there too.
    const double heights[] = {
        TLYSTXDD_ShouHuoRenCell::getShouHuoRenHeight(PresaleRowSupport::dictionary(detail, "address")),
        TLYSTXDD_PeiSongXinXiNeiRongCell::getPeiSongXinXiNeiRongHeight(
            presaleDeliveryContent(detail), PresaleRowSupport::dictionary(detail, "tuloStoreInfo")),
        TLYSTXDD_FaPiaoXinXiCell::getFaPiaoXinXiHeight(PresaleRowSupport::dictionary(detail, "invoiceUnionInfo")),
        TLYSTXDD_YingFuZongELieBiaoCell::getYingFuZongELieBiaoHeight(detail),
    };
    // Kept as text and parsed again by height(). Zero is written out as "0" so that it reads back
    // as exactly 0, which plan() tests for the consignee.
    for (size_t index = 0; index < 4; ++index)
        maryTXDDH_[index] = heights[index] == 0 ? "0" : JsonDescription::describe(Json(heights[index]));
}

double TLYuShouTianXieDingDanVC::height(size_t index) const
{
    // An index out of range gives 0, and so does an entry without a number, as atof returns 0 for
    // it.
    return index < maryTXDDH_.size() ? std::atof(maryTXDDH_[index].c_str()) : 0;
}

FillOrderRowSupport::SectionPlan TLYuShouTianXieDingDanVC::plan() const
{
    // Each inner list is a section and each number the height of a row. Row 0 is a spacer or a
    // title, and the main content is row 1. The cell and tap methods address rows by these
    // positions, so a new section or row must be added in all of them.
    const auto& detail = mdicTianXieDingDan_;
    // The delivery content, then a row for each shop's delivery.
    std::vector<double> delivery { 44, height(1) };
    // Keeps the first two rows and appends one of 68 for each shop: three shops make five rows.
    delivery.resize(2 + count(detail, "shopCartInfoList"), TLYSTXDD_PeiSongXinXiLieBiaoCell::rowHeight);
    bool coupons = isY(detail, "showPresellRedCouponButton");
    bool balance = isY(detail, "showPresellVirtualAccountBotton");
    // The section keeps three rows whatever the order allows. A hidden entry gets height 0 instead
    // of being left out, so the red coupon stays row 1 and the balance row 2 for drawing and taps.
    std::vector<double> funds { 0, 0, 0 };
    if (coupons || balance)
        funds = { 10, coupons ? 44.0 : 0.0, balance ? 44.0 : 0.0 };
    // The stored consignee and invoice heights leave out the 44 of their title, added here: an
    // address part of 96 makes a row of 140. Without an address the row is 88, room for the title
    // and the prompt.
    return SectionPlan { { 10, height(0) == 0 ? 88 : height(0) + 44 }, delivery,
        { 44, TLYSTXDD_ShangPinQingDanCell::rowHeight(detail.value("shopGoodsList", Json())), 44 },
        { 10, height(2) + 44 }, funds, { 10, 93 }, { 10, height(3), 0 } };
}

double TLYuShouTianXieDingDanVC::heightOfRow(long section, long row) const { return plan().height(section, row); }

// Table.

long TLYuShouTianXieDingDanVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return plan().rowsIn(section);
}

std::optional<CGFloat> TLYuShouTianXieDingDanVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    return heightOfRow(indexPath.section(), indexPath.row());
}

Ref<UITableViewCell> TLYuShouTianXieDingDanVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    auto row = indexPath.row();
    // Taken from the same plan the table got its height from, so the backgrounds drawn to this
    // height fill their rows exactly.
    auto rowHeight = heightOfRow(section, row);
    const auto& detail = mdicTianXieDingDan_;
    if (section == 0 && row == 1) {
        auto cell = reusableCell<TLYSTXDD_ShouHuoRenCell>(tableView, "TLYSTXDD_ShouHuoRenCell");
        cell->shouHuoRenCell(rowHeight, PresaleRowSupport::dictionary(detail, "address"), "收货人信息");
        return cell;
    }
    if (section == 1 && row == 1) {
        auto cell = reusableCell<TLYSTXDD_PeiSongXinXiNeiRongCell>(tableView, "TLYSTXDD_PeiSongXinXiNeiRongCell");
        cell->peiSongXinXiNeiRong(
            rowHeight, presaleDeliveryContent(detail), PresaleRowSupport::dictionary(detail, "tuloStoreInfo"));
        return cell;
    }
    if (section == 1 && row >= 2) {
        auto cell = reusableCell<TLYSTXDD_PeiSongXinXiLieBiaoCell>(tableView, "TLYSTXDD_PeiSongXinXiLieBiaoCell");
        const auto* shops = list(detail, "shopCartInfoList");
        // Shops start at row 2, so row 2 is shop 0 and is the one marked as first. Should the list
        // be missing or shorter than the rows, an empty object stands in and the row shows blanks.
        auto index = static_cast<size_t>(row - 2);
        cell->peiSongXinXiLieBiaoCell(
            rowHeight, shops && index < shops->size() ? (*shops)[index] : Json::object(), row == 2);
        return cell;
    }
    if (section == 2 && row == 1) {
        auto cell = reusableCell<TLYSTXDD_ShangPinQingDanCell>(tableView, "TLYSTXDD_ShangPinQingDanCell");
        // Set at each configuration, since the cell may be a new one. The cell holds it weakly, so
        // table and screen do not keep each other alive through it.
        cell->delegate = self<TLYuShouTianXieDingDanVC>();
        cell->ShangPinQingDanCell(rowHeight, detail.value("shopGoodsList", Json::array()));
        return cell;
    }
    if (section == 3 && row == 1) {
        auto cell = reusableCell<TLYSTXDD_FaPiaoXinXiCell>(tableView, "TLYSTXDD_FaPiaoXinXiCell");
        cell->faPiaoXinXiCell(rowHeight, PresaleRowSupport::dictionary(detail, "invoiceUnionInfo"), "发票信息");
        return cell;
    }
    if (section == 6 && row == 1) {
        auto cell = reusableCell<TLYSTXDD_YingFuZongELieBiaoCell>(tableView, "TLYSTXDD_YingFuZongELieBiaoCell");
        cell->yingFuZongELieBiaoCell(rowHeight, detail);
        return cell;
    }
    // What is left are the spacers and titles, the quantity, the two fund rows, the notice number
    // and the last row of height 0.
    return drawnRow(section, row, rowHeight);
}

Ref<UITableViewCell> TLYuShouTianXieDingDanVC::drawnRow(long section, long row, double rowHeight)
{
    auto cell = drawnRowCell("TLYuShouTianXieDingDanVC_Drawn");
    // Keeps anything drawn beyond the row's height from showing over its neighbours.
    cell->setClipsToBounds(true);
    auto& host = *cell->contentView();
    // Hidden fund rows end here and get no content.
    if (rowHeight <= 0)
        return cell;
    if (row == 0) {
        const char* title = section == 1 ? "配送信息" : section == 2 ? "商品清单" : "";
        // The first section opens right under the navigation bar and goes without the upper line.
        spacerIn(host, rowHeight, section != 0, title);
        return cell;
    }
    // Row 1 of the goods section has a cell class of its own and row 0 was drawn above, so just
    // the quantity row arrives here.
    if (section == 2)
        quantityRow(host);
    else if (section == 4 && row == 1)
        redCouponRow(host);
    else if (section == 4)
        balanceRow(host);
    else if (section == 5)
        phoneNumberRow(host);
    return cell;
}

void TLYuShouTianXieDingDanVC::spacerIn(UIView& host, double rowHeight, bool topLine, const std::string& title)
{
    auto width = screenWidth();
    auto panel = panelIn(host, CGRectMake(0, 0, width, rowHeight), grey(242));
    if (topLine)
        imageIn(*panel, CGRectMake(0, 0, width, 1), "line");
    imageIn(*panel, CGRectMake(0, rowHeight - 1, width, 1), "line");
    // The title is centred in height: in a row of 44 it starts at (44 - 15) / 2 = 14.5.
    if (!title.empty())
        labelIn(*panel, CGRectMake(14, (rowHeight - 15) / 2, width - 28, 15), title, UIFont::systemFontOfSize(15),
            grey(51));
}

void TLYuShouTianXieDingDanVC::quantityRow(UIView& host)
{
    auto width = screenWidth();
    auto panel = panelIn(host, CGRectMake(0, 0, width, 44), UIColor::whiteColor());
    imageIn(*panel, CGRectMake(0, 43, width, 1), "line");
    auto font = UIFont::systemFontOfSize(13);
    const auto& detail = mdicTianXieDingDan_;
    // Stays empty for a missing, zero or negative count, so "0件" is not shown.
    std::string pieces;
    if (auto count = JsonField::longLongValue(detail, "orderProdCount"); count > 0)
        pieces = std::to_string(count) + "件";
    labelIn(*panel, CGRectMake(14, 15, 40, 13), "数量:", font, grey(102));
    labelIn(*panel, CGRectMake(54, 15, 80, 13), pieces, font, grey(102));
    auto deposit = JsonField::plainDescription(detail, "deposit");
    std::string subtotal = deposit.empty() ? std::string() : "¥ " + deposit;
    // Rounded up so the text fits its label. The label ends 14 from the right edge and the caption
    // sits against its left side: at W = 375 a subtotal 52 wide starts at 309 and its caption at
    // 269.
    auto subtotalWidth = std::ceil(TextMetrics::widthOfText(subtotal, *font));
    auto subtotalLabel = labelIn(
        *panel, CGRectMake(width - 14 - subtotalWidth, 15, subtotalWidth, 13), subtotal, font, rgb(204, 0, 0));
    labelIn(*panel, CGRectMake(subtotalLabel->frame().origin.x - 40, 15, 40, 13), "小计:", font, grey(102));
}

void TLYuShouTianXieDingDanVC::phoneNumberRow(UIView& host)
{
    auto width = screenWidth();
    auto panel = panelIn(host, CGRectMake(0, 0, width, 93), UIColor::whiteColor());
    labelIn(*panel, CGRectMake(14, 15, width - 28, 15), "尾款支付通知手机号码", UIFont::systemFontOfSize(15), grey(51));
    // A new field is made each time the row is drawn, and the member then points to the newest.
    // The text methods compare against it, so events of a replaced field are ignored.
    textfPhoneNumber_ = std::make_shared<UITextField>();
    textfPhoneNumber_->initWithFrame(CGRectMake(14, 42, width - 28, 36));
    textfPhoneNumber_->borderStyle = UITextBorderStyle::RoundedRect;
    textfPhoneNumber_->setPlaceholder("请输入手机号码");
    textfPhoneNumber_->keyboardType = UIKeyboardType::NumberPad;
    textfPhoneNumber_->setFont(UIFont::systemFontOfSize(13));
    textfPhoneNumber_->returnKeyType = UIReturnKeyType::Done;
    textfPhoneNumber_->delegate = self<TLYuShouTianXieDingDanVC>();
    // Puts back what the last finished edit left, as the new field starts empty.
    if (!strPhoneNumber_.empty())
        textfPhoneNumber_->setText(strPhoneNumber_);
    panel->addSubview(textfPhoneNumber_);
}

void TLYuShouTianXieDingDanVC::initDiBuView()
{
    auto width = screenWidth();
    // This runs for every order taken over; without the removal the bars would pile up on each
    // other.
    if (imgvDiBu_)
        imgvDiBu_->removeFromSuperview();
    imgvDiBu_ = std::make_shared<UIImageView>();
    imgvDiBu_->initWithFrame(
        CGRectMake(0, DeviceProfile::shared().screenHeight - presaleBarHeight, width, presaleBarHeight));
    if (auto image = UIImage::imageNamed("bar_xia"))
        imgvDiBu_->setImage(image->stretchableImageWithLeftCapWidth(25, 1));
    // Image views ignore touches by default, and so would the submit button inside.
    imgvDiBu_->userInteractionEnabled = true;
    view()->addSubview(imgvDiBu_);
    labelIn(*imgvDiBu_, CGRectMake(14, 18, 70, 15), "应付金额:", UIFont::systemFontOfSize(15), grey(51));
    // In decimal, two places; a negative amount shows nothing, one the reply lacks is unknown.
    auto payAmount = JsonField::amount(mdicTianXieDingDan_, "payAmount");
    // Not a number is tested first, so the comparison is made with real amounts only.
    bool isNegative = !payAmount.isNaN() && payAmount < Decimal::zero();
    std::string amount = isNegative ? std::string() : "¥" + TLBMoneyCompute::twoPlacesOrUnknown(payAmount);
    labPayAmount_ = labelIn(
        *imgvDiBu_, CGRectMake(84, 17, width - 84 - 140, 17), amount, UIFont::systemFontOfSize(16), rgb(204, 0, 0));
    // Runs the same method as the button in the navigation bar, so both ways of submitting behave
    // alike.
    auto button = TLBButton::getTypeB20WithFrame(CGRectMake(width - 136, (presaleBarHeight - 42) / 2, 126, 42),
        { self<TLYuShouTianXieDingDanVC>(), &TLYuShouTianXieDingDanVC::submitOrderBtnClick }, "提交订单");
    imgvDiBu_->addSubview(button);
}

// Row taps.

void TLYuShouTianXieDingDanVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Done before the checks, so a row whose tap is ignored does not stay highlighted.
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (isPhoneNumber_)
        return;
    auto section = indexPath.section();
    // Titles, shop rows, the quantity and the balance row lie at other positions and do nothing
    // here.
    if (indexPath.row() != 1)
        return;
    switch (section) {
    case 0:
        req_AddressList();
        break;
    case 1:
        openDelivery();
        break;
    case 2:
        enterShangPinQingDan();
        break;
    case 3:
        openInvoice();
        break;
    case 4:
        redCouponClick();
        break;
    default:
        break;
    }
}

void TLYuShouTianXieDingDanVC::openDelivery()
{
    const auto& address = PresaleRowSupport::dictionary(mdicTianXieDingDan_, "address");
    // Street and province must both be filled. Otherwise the alert is shown and the screen stays,
    // as the delivery choice is not opened without a consignee.
    if (JsonField::plainDescription(address, "address").empty()
        || JsonField::plainDescription(address, "provinceName").empty()) {
        showAlertWithTitle("提示", "请填写收货人信息");
        return;
    }
    auto delivery = std::make_shared<TLPuTongPeiSongFangShiVC>();
    delivery->isFromYuShouTianXieDingDan = true;
    pushScreen(delivery);
}

void TLYuShouTianXieDingDanVC::enterShangPinQingDan()
{
    // Checked again because the goods cell's buttons call this directly, past the check in the row
    // tap.
    if (isPhoneNumber_)
        return;
    auto goods = std::make_shared<TLPeiSongFangShiShangPinListVC>();
    goods->fromTypeVC = 1;
    pushScreen(goods);
}

void TLYuShouTianXieDingDanVC::openInvoice()
{
    const auto& detail = mdicTianXieDingDan_;
    const auto& invoice = PresaleRowSupport::dictionary(detail, "invoiceUnionInfo");
    auto screen = std::make_shared<TLFaPiaoXinXiVC>();
    screen->setIsFromYuShouTianXieDingDan(true);
    // The invoice screen is given an object in either case, an empty one when the order has no
    // invoice.
    screen->setInvoiceInfo(invoice.is_object() ? invoice : Json::object());
    // The invoice's own number wins. Only if it is empty and the order says it has an address does
    // the consignee's mobile stand in; failing both, the text is empty. It must be set before the
    // push.
    auto mobile = JsonField::plainDescription(PresaleRowSupport::dictionary(invoice, "invoice"), "elecMobile");
    if (mobile.empty() && JsonField::plainDescription(detail, "hasAddress") == "Y")
        mobile = JsonField::plainDescription(PresaleRowSupport::dictionary(detail, "address"), "mobile");
    screen->setShouPiaoRenDianHuaStr(mobile);
    pushScreen(screen);
}

// The notice number.

void TLYuShouTianXieDingDanVC::textFieldDidBeginEditing(UITextField& field)
{
    // From here on row taps are ignored, until the delayed block after the edit clears the flag.
    if (&field == textfPhoneNumber_.get())
        isPhoneNumber_ = true;
}

std::optional<bool> TLYuShouTianXieDingDanVC::textField(UITextField& field, NSRange range, const std::string& string)
{
    if (&field != textfPhoneNumber_.get())
        return true;
    // The decision on each typed or pasted change is left to the shared number rule; other fields
    // are not restricted.
    return MobileNumberInput::shouldChangeCharacters(field, range, string);
}

void TLYuShouTianXieDingDanVC::textFieldDidEndEditing(UITextField& field)
{
    if (&field != textfPhoneNumber_.get())
        return;
    // Stored before it is checked and kept even when wrong, so a redrawn row shows what was typed.
    // The toasts below only inform: code that uses this number cannot take it as valid.
    strPhoneNumber_ = field.text();
    if (strPhoneNumber_.empty())
        showToastWithView(view(), std::string("请输入手机号"));
    else if (Text::utf16Length(strPhoneNumber_) != 11 || !TLBCheckRule::tlCheckMobileNumber(strPhoneNumber_))
        showToastWithView(view(), std::string("请输入正确的手机号"));
    // The screen may be gone before the delay is over, so it is held weakly. If an edit ends and
    // another starts a second later, the block finds the field active at 1.6 seconds and leaves
    // the flag set.
    DispatchQueue::main()->after(presalePhoneEditSeconds, [weakSelf = weakSelf<TLYuShouTianXieDingDanVC>()] {
        auto strongSelf = weakSelf.lock();
        // A new edit begun meanwhile keeps the taps off.
        if (strongSelf && !(strongSelf->textfPhoneNumber_ && strongSelf->textfPhoneNumber_->isFirstResponder()))
            strongSelf->isPhoneNumber_ = false;
    });
}

std::optional<bool> TLYuShouTianXieDingDanVC::textFieldShouldReturn(UITextField& field)
{
    // Giving up the focus ends the edit, so the number is stored and checked in
    // textFieldDidEndEditing.
    field.resignFirstResponder();
    return true;
}
