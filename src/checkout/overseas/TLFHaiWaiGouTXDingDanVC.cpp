/*
 * Reads the overseas checkout from the server and shows it as a table of six sections above a
 * submit bar. Each appearance sends the detail request; requestSuccesss stores the reply, computes
 * the row heights from it and only then shows the table. The table methods answer from that stored
 * reply and the height plan, so the two must change together. Selecting a row may push another
 * screen, and coming back from it reads the detail again.
 */
#include "src/checkout/overseas/TLFHaiWaiGouTXDingDanVC.h"

#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/consignee/ConsigneeSupport.h"
#include "src/checkout/consignee/TLPuTongShouHuoRenXinXiVC.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/TLFPPTXDDGoodsCell.h"
#include "src/checkout/fillorder/TLFPTYouHuiQuanVC.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/TLPeiSongFangShiShangPinListVC.h"
#include "src/checkout/overseas/OverseasRequests.h"
#include "src/checkout/overseas/TLFHWGFaPiaoXinXiCell.h"
#include "src/checkout/overseas/TLFHWGPeiSongFSCell.h"
#include "src/checkout/overseas/TLFHWGZhiFuFangShiCell.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/LatestRequest.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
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

TULO_REGISTER_CLASS(TLFHaiWaiGouTXDingDanVC, TULO_PROPERTY(isFromShouQuan),
    TULO_PROPERTY_CLASS(maryTXDDProducts, "NSArray"), TULO_PROPERTY_CLASS(mary_Products, "NSArray"),
    TULO_METHOD("setIsFromShouQuan:",
        [](TLFHaiWaiGouTXDingDanVC& screen, const Values& arguments) {
            // Only a JSON boolean true sets the flag; a missing argument, a number 1 or a text
            // "true" leaves it false.
            auto* value = arguments.empty() ? nullptr : arguments[0].json();
            screen.isFromShouQuan = value && value->is_boolean() && value->get<bool>();
            return Value();
        }),
    TULO_METHOD("setMaryTXDDProducts:",
        (NamedSetters::setList<TLFHaiWaiGouTXDingDanVC, &TLFHaiWaiGouTXDingDanVC::maryTXDDProducts>)),
    TULO_METHOD(
        "setMary_Products:", (NamedSetters::setList<TLFHaiWaiGouTXDingDanVC, &TLFHaiWaiGouTXDingDanVC::mary_Products>)),
    TULO_METHOD("setProp27:", (NamedSetters::setText<TLFHaiWaiGouTXDingDanVC, &TLFHaiWaiGouTXDingDanVC::prop27>)))

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace {

constexpr const char* identityPrompt = "请正确填写，以便通报海关";
constexpr const char* noInvoiceHint = "海外购商品暂不支持开发票";

Ref<UIColor> red() { return rgb(239, 48, 48); }

// Joins the entries with commas, describing those that are not strings; anything but an array
// gives an empty text. The comma depends on the text so far, not on the position, so ["a", "b"]
// gives "a,b" while ["", "b"] gives "b".
std::string joinedTexts(const Json& strings)
{
    std::string joined;
    if (!strings.is_array())
        return joined;
    for (auto& entry : strings) {
        if (!joined.empty())
            joined += ",";
        joined += entry.is_string() ? entry.get<std::string>() : JsonDescription::describe(entry);
    }
    return joined;
}

// A rounded tag box holding the centred white JsonField::plainDescription(11 points), 14 high and 8 wider than the
// text.
Ref<UILabel> tagIn(UIView& host, double x, double y, const std::string& value, const Ref<UIColor>& colour)
{
    auto font = UIFont::systemFontOfSize(11);
    // Rounded up before the padding is added, so the text is not cut by a fraction: a text 30.2
    // wide gets a box of 31 + 8 = 39.
    auto width = std::ceil(TextMetrics::widthOfText(value, *font)) + 8;
    auto tag = labelIn(host, CGRectMake(x, y, width, 14), value, font, UIColor::whiteColor());
    tag->setBackgroundColor(colour);
    tag->setTextAlignment(NSTextAlignment::Center);
    tag->layer()->cornerRadius = 2;
    tag->layer()->masksToBounds = true;
    return tag;
}

}

TLFHaiWaiGouTXDingDanVC::~TLFHaiWaiGouTXDingDanVC()
{
    // A slot is null when no request of its kind is held, hence the test before the cancel.
    for (auto request : std::initializer_list<Ref<TLBaseDataRequest>> {
             requestMobileCheckoutDetailV2_, requestAddressList_, requestSubmitOrder }) {
        if (request)
            request->cancelRequest();
    }
}

void TLFHaiWaiGouTXDingDanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Its order, once paid, is not to be ordered again from the way back.
    isOrderMaker = true;
    view()->setBackgroundColor(grey(242));
    // Stays "N" until the user accepts the order without its gift;
    // alertViewDidDismissWithButtonIndex then turns it to "Y" for the submits that follow.
    allowGiftOutOfStock = "N";
}

void TLFHaiWaiGouTXDingDanVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    // Must come before the request, which sends paramsBusinessType; the address list and the
    // submit read the same field later.
    initVariable();
    initViews();
    req_mobileCheckoutDetailV2_URL();
}

void TLFHaiWaiGouTXDingDanVC::initVariable() { paramsBusinessType = Json { { "businessType", "7" } }; }

void TLFHaiWaiGouTXDingDanVC::initViews()
{
    createNavBarViewWithTitle("填写订单");
    createNavLeftBtnWithItem(
        std::string(), { self<TLFHaiWaiGouTXDingDanVC>(), &TLFHaiWaiGouTXDingDanVC::btnBackClick });
    TLBUITools::showBottomView(false, true);
}

// Normally goes back one screen. With isFromShouQuan set it looks through the navigation stack
// from the bottom for the cart and pops to the first match, which also removes the screens in
// between.
void TLFHaiWaiGouTXDingDanVC::btnBackClick(UIControl&)
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    if (!isFromShouQuan) {
        navigation->popViewControllerAnimated(true);
        return;
    }
    // Opened past the authorisation screen: back to the cart, leaving that screen too.
    for (auto& screen : navigation->viewControllers()) {
        // The cart is recognised by its registered class name, so its header is not needed here.
        // Renaming that class means changing this text too. The return after the pop matters as
        // well, because the stack being walked has just changed.
        if (screen && std::string_view(screen->className()) == "TLFSCHomeVC") {
            navigation->popToViewController(screen, true);
            return;
        }
    }
}

// Does nothing for a null screen, so callers can pass on the result of a failed cast or a class
// the registry could not create without testing it first.
void TLFHaiWaiGouTXDingDanVC::pushScreen(const Ref<UIViewController>& screen)
{
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(screen, true);
}

void TLFHaiWaiGouTXDingDanVC::req_mobileCheckoutDetailV2_URL()
{
    auto request = std::make_shared<TLFHWGMobileCheckoutDetailV2>();
    // The function returned here gives the screen, or null when the answer should no longer reach
    // it, so the callbacks test its result before they touch any member.
    auto current = keepAsLatestRequest(
        self<TLFHaiWaiGouTXDingDanVC>(), &TLFHaiWaiGouTXDingDanVC::requestMobileCheckoutDetailV2_, request);
    // The callback holds its own request weakly. A strong copy would make the request own itself
    // for as long as it keeps the callback. The result is read from the request because the
    // handled reply is stored there.
    request->reqWithViewParamsUrl(
        view(), paramsBusinessType, request->getStrRequestURL(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            if (!request)
                return;
            if (auto screen = current())
                screen->requestSuccesss(request->idHandleredResult);
        },
        [current](TLBaseDataRequest&) {
            // The order a lost submit made is no checkout any more.
            if (auto screen = current(); screen && screen->lostSubmit.isPending())
                screen->askForLostOrder();
        });
}

void TLFHaiWaiGouTXDingDanVC::req_order_addressList_URL()
{
    auto request = std::make_shared<TLFHWGAddressList>();
    auto current
        = keepAsLatestRequest(self<TLFHaiWaiGouTXDingDanVC>(), &TLFHaiWaiGouTXDingDanVC::requestAddressList_, request);
    request->reqWithViewParamsUrl(
        view(), paramsBusinessType, request->getStrRequestURL(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto screen = current();
            if (!request || !screen)
                return;
            auto next = consigneeScreenForAddressList(request->idHandleredResult, 7);
            // Only the consignee list takes the overseas flag, and it is set before the push so
            // that the screen has it when it appears. A screen of another class is pushed as it
            // is.
            if (auto list = std::dynamic_pointer_cast<TLPuTongShouHuoRenXinXiVC>(next))
                list->isFromHaiWaiGou = true;
            screen->pushScreen(next);
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLFHaiWaiGouTXDingDanVC::requestSuccesss(const Json& reply)
{
    // A reply that is no object leaves the last one on show. The test also protects the address
    // read further down, since json::value throws on anything but an object.
    if (!reply.is_object())
        return;
    // A fill order never shows an order of nothing: its goods went into the order a lost submit made.
    if (lostSubmit.asksAfter(reply)) {
        askForLostOrder();
        return;
    }
    dictRusult_ = reply;
    // Reported for each accepted reply, so returning to this screen reports it again. Nothing is
    // sent when the opener passed no products.
    if (mary_Products.is_array() && !mary_Products.empty())
        std::make_shared<TLSC_MaiMa>()->sendState(appCountSendState(mary_Products), 1);
    dictAdress_ = reply.value("address", Json());
    // Needs both dictRusult_ and dictAdress_ in place, and has to run before the table is shown,
    // because the number of rows and their heights come from the plan it fills.
    computeHeights();
    showTable(*this);
    initDiBuView();
    if (auto message = JsonField::plainDescription(reply, "successMessage"); !message.empty())
        showToastWithMessage(message);
}

Json TLFHaiWaiGouTXDingDanVC::appCountSendState(const Json& products) const
{
    return Json { { "pageName", "购物流程:海外购:填写订单" }, { "channel", "海外购" }, { "prop27", prop27 },
        { "prop1", "购物流程:海外购流程" }, { "prop2", "购物流程:填写订单" },
        { "prop3", "购物流程:海外购流程:填写订单" }, { "prop4", "购物流程:海外购流程:填写订单" },
        { "prop6", "海外购流程:填写订单页" }, { "events", "scCheckout" }, { "products", joinedTexts(products) } };
}

// Heights.

void TLFHaiWaiGouTXDingDanVC::computeHeights()
{
    // One inner list per section and one number per row, so section 3 has three rows and the
    // others have one. The order is the section numbering that the cell, drawing and selection
    // methods test for; moving an entry here means changing those tests too.
    plan_ = { { addressHeight() }, { 70 }, { shopGoodsListHeight() },
        { 45, TLFHWGPeiSongFSCell::heightFor(dictRusult_), 45 }, { 55 }, { totalPriceHeight() } };
}

double TLFHaiWaiGouTXDingDanVC::addressHeight() const { return consigneeHeight(dictAdress_, false); }

// The row has no height without goods and 85 for several goods. A single one also shows its name,
// and gets 97 when that name needs a second line, 12 more than the 85 of a one-line name.
double TLFHaiWaiGouTXDingDanVC::shopGoodsListHeight() const
{
    const auto* goods = list(dictRusult_, "shopGoodsList");
    if (!goods || goods->empty())
        return 0;
    if (goods->size() > 1)
        return 85;
    const auto& first = (*goods)[0];
    auto priceWidth = TextMetrics::widthOfText(
        "¥" + TLBMoneyCompute::readableAmount(first, "originalPrice"), *UIFont::systemFontOfSize(13));
    // The name gets what the price and 124 points of fixed space leave: on a 320 wide screen with
    // a price 50 wide that is 146. The price is measured in the same 13 point size, so a longer
    // price can push the name onto a second line.
    auto cut = TLBUITools::getTrunkStringForMore(
        JsonField::plainDescription(first, "skuName"), "", screenWidth() - priceWidth - 124, 13, 2);
    return JsonDescription::intValue(cut.value("rows", Json())) > 1 ? 97 : 85;
}

std::vector<std::pair<std::string, std::string>> TLFHaiWaiGouTXDingDanVC::summaryLines() const
{
    const auto& reply = dictRusult_;
    auto lines = totalsLines(reply, JsonField::plainDescription(reply, "isUseTuloPoint") == "Y", "使用积分", "points");
    // The test is for a text, not for an amount above zero, so a rateAmount of "0.00" still gets
    // its line. dingDanListView finds this line by its title, so the two texts have to stay equal.
    if (!JsonField::plainDescription(reply, "rateAmount").empty())
        lines.emplace_back("税费", "＋¥" + TLBMoneyCompute::readableAmount(reply, "rateAmount"));
    return lines;
}

// Measured from the same lines that dingDanListView draws, so the row grows and shrinks with the
// optional ones.
double TLFHaiWaiGouTXDingDanVC::totalPriceHeight() const { return totalsHeight(summaryLines()); }

double TLFHaiWaiGouTXDingDanVC::heightOfRow(long section, long row) const { return plan_.height(section, row); }

std::string TLFHaiWaiGouTXDingDanVC::maskedIdentityNumber(const std::string& number)
{
    return PersonalNumberMask::identity(number);
}

// Table.

long TLFHaiWaiGouTXDingDanVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return plan_.rowsIn(section);
}

std::optional<CGFloat> TLFHaiWaiGouTXDingDanVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    return heightOfRow(indexPath.section(), indexPath.row());
}

Ref<UITableViewCell> TLFHaiWaiGouTXDingDanVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    auto row = indexPath.row();
    // The height the table was told for this row is also handed to the cell, which centres its
    // contents by it.
    auto height = heightOfRow(section, row);
    if (section == 0)
        return consigneeRow(tableView, "TLFHWG_AddressCell", height, dictAdress_);
    if (section == 2) {
        // Made anew on each fill: without goods the row stays empty rather than show the last ones.
        auto cell = std::make_shared<TLFPPTXDDGoodsCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLFHWG_GoodsCell");
        return goodsRow(cell, height, dictRusult_, 1);
    }
    if (section == 3 && row == 0)
        return paymentRow<TLFHWGZhiFuFangShiCell>(tableView, "TLFHWG_ZhiFuFangShiCell", height, dictRusult_);
    if (section == 3 && row == 1)
        return deliveryRow<TLFHWGPeiSongFSCell>(tableView, "TLFHWG_PeiSongFSCell", height, dictRusult_);
    if (section == 3) {
        auto cell = reusableCell<TLFHWGFaPiaoXinXiCell>(tableView, "TLFHWG_FaPiaoXinXiCell");
        cell->faPiaoXXCell(height, noInvoiceHint);
        return cell;
    }
    // Sections 1, 4 and 5 have no cell class of their own and are drawn straight into a plain
    // cell.
    return drawnRow(section, height);
}

Ref<UITableViewCell> TLFHaiWaiGouTXDingDanVC::drawnRow(long section, double height)
{
    auto cell = drawnRowCell("TLFHaiWaiGouTXDingDanVC_Drawn");
    auto& host = *cell->contentView();
    if (section == 1)
        geRenXinXiView(host, height);
    else if (section == 4 && height > 0)
        youHuiQuanView(host, height);
    else if (section == 5)
        dingDanListView(host, height);
    return cell;
}

void TLFHaiWaiGouTXDingDanVC::geRenXinXiView(UIView& host, double height)
{
    auto width = screenWidth();
    auto band = bandIn(host, height);
    // The band is 10 shorter than the row, which leaves a gap before the next section. A row of 70
    // gives a band of 60, and the 14 high title then sits at y = 23.
    auto bandHeight = height - 10;
    labelIn(*band, CGRectMake(10, (bandHeight - 14) / 2, 60, 14), "个人信息", UIFont::systemFontOfSize(14), grey(153));
    arrowIn(*band, bandHeight / 2, 19);
    // The contains test has to come first: operator[] on this non-const object would insert a null
    // entry for a missing key, and the selection of this row later asks whether the key exists.
    bool hasBean = dictRusult_.contains("identificationBean") && dictRusult_["identificationBean"].is_object();
    auto bean = hasBean ? dictRusult_["identificationBean"] : Json();
    auto name = JsonField::plainDescription(bean, "name");
    auto number = JsonField::plainDescription(bean, "identificationNum");
    // One of the two values is enough to show both lines here, while passesSubmitChecks wants both
    // before the order can go out.
    if (hasBean && (!name.empty() || !number.empty())) {
        auto nameLabel
            = labelIn(*band, CGRectMake(80, 14, width - 113, 13), name, UIFont::systemFontOfSize(13), grey(51));
        nameLabel->setTextAlignment(NSTextAlignment::Right);
        auto numberLabel = labelIn(*band, CGRectMake(80, 33, width - 113, 14), maskedIdentityNumber(number),
            UIFont::systemFontOfSize(14), grey(51));
        numberLabel->setTextAlignment(NSTextAlignment::Right);
        return;
    }
    // The prompt ends 33 points from the right edge when there is an identity object and 39 when
    // there is none. On a 320 wide screen that is 287 or 281, left of the arrow either way.
    auto prompt = labelIn(*band, CGRectMake(80, (bandHeight - 13) / 2, width - (hasBean ? 113 : 119), 13),
        identityPrompt, UIFont::systemFontOfSize(13), grey(51));
    prompt->setTextAlignment(NSTextAlignment::Right);
}

void TLFHaiWaiGouTXDingDanVC::youHuiQuanView(UIView& host, double height)
{
    auto width = screenWidth();
    auto band = bandIn(host, height);
    auto bandHeight = height - 10;
    labelIn(*band, CGRectMake(10, (bandHeight - 13) / 2, 60, 13), "优惠券", UIFont::systemFontOfSize(13), grey(51));
    auto count = JsonField::count(dictRusult_, "availableTicketCount");
    // Without coupons the row has no arrow, so its text runs up to 10 points from the right edge.
    // The selection method uses the same count, so a row without the arrow does not open the
    // coupon screen either.
    if (count <= 0) {
        auto none = labelIn(*band, CGRectMake(width - 140, (bandHeight - 13) / 2, 130, 13), "暂无可用优惠券",
            UIFont::systemFontOfSize(13), grey(153));
        none->setTextAlignment(NSTextAlignment::Right);
    } else {
        tagIn(*band, 76, (bandHeight - 14) / 2, std::to_string(count) + "张可用", rgb(255, 131, 107));
        arrowIn(*band, bandHeight / 2, 19);
    }
    if (hasPositiveAmount(dictRusult_, "usedTicketAmount")) {
        // Ends 33 points from the right edge to leave room for the arrow: on a 320 wide screen it
        // runs from 157 to 287.
        auto used = labelIn(*band, CGRectMake(width - 163, (bandHeight - 13) / 2, 130, 13),
            "已抵用 ¥" + TLBMoneyCompute::readableAmount(dictRusult_, "usedTicketAmount"), UIFont::systemFontOfSize(13),
            red());
        used->setTextAlignment(NSTextAlignment::Right);
    }
}

void TLFHaiWaiGouTXDingDanVC::dingDanListView(UIView& host, double height)
{
    auto width = screenWidth();
    auto font = UIFont::systemFontOfSize(14);
    auto lines = summaryLines();
    // The function is asked for the frame of each value and may choose a width per line. The
    // labels come back in the order of the lines, which is why values and lines share an index
    // below.
    auto values = totalsIn(host, height, lines, [&](size_t index, const std::string& title, double y) {
        double valueWidth = index == 0 ? 200 : 100;
        // The tax value is exactly as wide as its text, not a fixed 100, because the tag is placed
        // from this width and would otherwise stand far from a short amount.
        if (title == "税费")
            valueWidth = std::ceil(TextMetrics::widthOfText(lines[index].second, *font));
        return CGRectMake(width - 10 - valueWidth, y, valueWidth, 14);
    });
    for (size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].first != "税费")
            continue;
        // The tariff tag: the first "tariffDesc" of the declarations, left of the tax amount.
        const auto* declarations = list(dictRusult_, "declareInfos");
        if (!declarations)
            continue;
        auto frame = values[index]->frame();
        for (auto& entry : *declarations) {
            if (JsonField::plainDescription(entry, "key") != "tariffDesc")
                continue;
            if (auto tag = JsonField::plainDescription(entry, "value"); !tag.empty()) {
                auto tagWidth = std::ceil(TextMetrics::widthOfText(tag, *UIFont::systemFontOfSize(11)));
                // The box is 8 wider than its text, so this x leaves 12 points before the amount.
                // With a width of 320, an amount 40 wide and a tag text 44 wide, the box runs from
                // 206 to 258 and the amount starts at 270.
                tagIn(*values[index]->superview(), width - (frame.size.width + 30 + tagWidth), frame.origin.y, tag,
                    rgb(199, 129, 225));
            }
            // Stands outside the test for an empty tag, so the first "tariffDesc" ends the search
            // even when its value is empty, and no tag is drawn then.
            break;
        }
    }
}

void TLFHaiWaiGouTXDingDanVC::initDiBuView()
{
    // Runs for each accepted reply, so the old bar has to go first or the bars would pile up. The
    // button and the amount label are replaced with it and always belong to the bar on show.
    if (imgvDiBu_)
        imgvDiBu_->removeFromSuperview();
    auto bar = submitBarIn(*view(), JsonField::amount(dictRusult_, "payAmount"),
        { self<TLFHaiWaiGouTXDingDanVC>(), &TLFHaiWaiGouTXDingDanVC::submitOrderBtnClick }, 10);
    imgvDiBu_ = bar.bar;
    btnSubmit = bar.button;
    labPayAmount = bar.amount;
}

// The payment and invoice rows, and the coupon row without available coupons, match no branch and
// do nothing beyond losing their highlight.
void TLFHaiWaiGouTXDingDanVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    auto section = indexPath.section();
    auto row = indexPath.row();
    if (section == 0) {
        req_order_addressList_URL();
    } else if (section == 1) {
        // Made by name through the registry, so the screen's header is not needed here. The
        // setters are also called by name, and before the push, so the values are there when the
        // screen appears.
        auto screen
            = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFYanZhengShenFenVC"));
        if (!screen)
            return;
        auto& registry = ClassRegistry::shared();
        registry.performOn(*screen, "setVcFromType:", { Value(0LL) });
        registry.performOn(*screen, "setVcMaiMaType:", { Value(0LL) });
        registry.performOn(*screen, "setStrProp27:", { Value("填写订单") });
        if (dictRusult_.contains("identificationBean")) {
            auto bean = dictRusult_["identificationBean"];
            // The number is passed on as received, not in the masked form the row shows.
            registry.performOn(*screen, "setDictInfo:",
                { Value(Json { { "name", JsonField::plainDescription(bean, "name") },
                    { "identificationNum", JsonField::plainDescription(bean, "identificationNum") } }) });
        }
        pushScreen(screen);
    } else if (section == 2) {
        auto screen = std::make_shared<TLPeiSongFangShiShangPinListVC>();
        screen->fromTypeVC = 2;
        auto shops = dictRusult_.value("shopCartInfoList", Json());
        // json::value falls back only for a missing key; a null or another type under that key
        // still comes through, so the type is tested before it is passed on.
        screen->shopCartInfoList = shops.is_array() ? shops : Json::array();
        pushScreen(screen);
    } else if (section == 3 && row == 1) {
        pushScreen(
            std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFHWGPeiSongFangShiVC")));
    } else if (section == 4 && JsonField::count(dictRusult_, "availableTicketCount") > 0) {
        auto screen = std::make_shared<TLFPTYouHuiQuanVC>();
        screen->setFromTypeVC(2);
        pushScreen(screen);
    }
}
