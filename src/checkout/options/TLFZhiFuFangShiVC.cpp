/*
 * Shows the payment methods in a table of three drawn rows: slogan, method buttons, and the
 * details of the selected method. The state is the JSON in modelPaymentMethods_: taps change its
 * "selected" marks and reload the table, and saveParams reads the same marks when the confirm bar
 * is tapped. Paying in a store takes a detour through a location lookup to a store chooser, or to
 * a city picker and a store list. The store's name is read from the user default "storeName"
 * whenever this screen appears again, and leave() resets it.
 */
#include "src/checkout/options/TLFZhiFuFangShiVC.h"

#include "src/analytics/tables/TLFillOrderSecPageMaiMa.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/checkout/area/TLSendToCityVC.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/OptionButtonFlow.h"
#include "src/checkout/options/PaymentRequests.h"
#include "src/checkout/options/TLFUIButton.h"
#include "src/checkout/stores/TLChaKanZiTiMenDianVC.h"
#include "src/checkout/stores/TLFTuloStoreAddressList.h"
#include "src/checkout/stores/TLMenDianLieBiaoVC.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBTool.h"
#include "src/network/LatestRequest.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZhiFuFangShiVC)

using namespace DeliveryRecords;

namespace {

// Both the row height and the note's label measure these texts with payTextHeight, so a longer or
// shorter text moves the layout by itself.
constexpr const char* companyTransferNote = "1、顾客在转账时请务必将订单号填写到用途或备注中，柜台存款请将订单号填写到"
                                            "汇款用途中，以便您的订单及时得到确认。\n"
                                            "2、汇款完毕后，请务必到“会员中心－我的订单”中填写付款确认信息。";
constexpr const char* mailRemittanceNote = "1、上海暂时未开通邮局汇款业务。\n"
                                           "2、请您务必在汇款单的附言处注明订单编号和收货人姓名。\n"
                                           "3、请您在24小时内付清款项，汇款后请务必到“会员中心－我的订单”中填写付款确认"
                                           "信息，否则您的订单会被取消。";

double payWidth() { return DeviceProfile::shared().screenWidth; }

// Height of a 13 point text wrapped by character; the 100000 limit leaves the height practically
// unbounded. Row heights and label frames both come from here, so a caller must pass the same
// width in both places or the text will not fit its row.
double payTextHeight(const std::string& text, double width)
{
    return TLBUITools::getTextFrameWithText(
        text, UIFont::systemFontOfSize(13), CGSizeMake(width, 100000), NSLineBreakMode::ByCharWrapping)
        .height;
}

// Points into the method's own JSON, so a write through it changes the model. Null when the method
// has no kinds.
Json* firstKind(Json& method)
{
    auto* kinds = list(method, "secPaymentMethodArray");
    return kinds && !kinds->empty() ? &(*kinds)[0] : nullptr;
}

// A value that is not a string reads as empty, which the callers take as "no store chosen".
std::string storeNameDefault()
{
    auto value = TLBTool::getNSUserDefaultsValueForKey("storeName");
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The default width suits the short headings; a longer one, such as the mail remittance heading,
// passes its own.
Ref<UILabel> payHeading(UIView& panel, const std::string& title, double width = 150)
{
    return labelIn(panel, CGRectMake(10, 15, width, 14), title, UIFont::boldSystemFontOfSize(14), grey(153));
}

}

TLFZhiFuFangShiVC::TLFZhiFuFangShiVC() = default;

// The three reads and saves may still be under way when the screen goes, so each one that is held
// gets cancelled.
TLFZhiFuFangShiVC::~TLFZhiFuFangShiVC()
{
    if (requestPaymentMethods_)
        requestPaymentMethods_->cancelRequest();
    if (requestSavePaymentMethod_)
        requestSavePaymentMethod_->cancelRequest();
    if (requsetTuloStoreAddressList_)
        requsetTuloStoreAddressList_->cancelRequest();
}

// Only the bars are set up here. The table has nothing to show until the methods arrive, so it is
// left to initTableView, which the reply calls.
void TLFZhiFuFangShiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    view()->setBackgroundColor(grey(242));
    createNavBarViewWithTitle("选择支付方式");
    createNavLeftBtnWithItem(std::string(), { self<TLFZhiFuFangShiVC>(), &TLFZhiFuFangShiVC::btnBackClick });
    TLBUITools::showBottomView(false, true);

    OptionButtonFlow::addConfirmBar(*view(), { self<TLFZhiFuFangShiVC>(), &TLFZhiFuFangShiVC::submitOrderBtnClick });

    req_queryMobilePaymentMethods_URL();
}

// Runs on the first showing and again on each return from a pushed screen. On the first there is
// usually no model yet, and changeMenDianAddress then finds no selected method and does nothing.
void TLFZhiFuFangShiVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    changeMenDianAddress();
}

Json TLFZhiFuFangShiVC::appCountSendState()
{
    return {
        { "pageName", "购物流程:普通:填写订单:支付方式" },
        { "channel", "购物流程" },
        { "prop1", "购物流程:普通流程" },
        { "prop2", "购物流程:填写订单:支付方式" },
        { "prop3", "购物流程:普通流程:填写订单:支付方式" },
        { "prop4", "购物流程" },
        { "prop6", "填写订单页" },
        { "prop27", "填写订单" },
    };
}

// Reads the methods for this businessType; also the action behind the reload offer after a
// failure. The success block replaces the whole model, so choices made on an earlier one are gone,
// and pointers into it must not be kept across a reply.
void TLFZhiFuFangShiVC::req_queryMobilePaymentMethods_URL()
{
    auto request = std::make_shared<TLFQueryMobilePaymentMethodsRequest>();
    auto current = keepAsLatestRequest(self<TLFZhiFuFangShiVC>(), &TLFZhiFuFangShiVC::requestPaymentMethods_, request);
    // The request is captured weakly, so the block does not keep it alive. Both it and the screen
    // must still be there, otherwise the reply is dropped.
    request->reqWithViewParamsUrl(
        view(), Json { { "businessType", businessType } }, std::string(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto protectedSelf = request ? current() : nullptr;
            if (!protectedSelf)
                return;
            // The page view depends on the flow: type 2 has its own record, type 3 sends none
            // here, and the others send the ordinary checkout's.
            if (protectedSelf->businessType == 2)
                TLFillOrderSecPageMaiMa::sendFillOrderBCLWithPageType(1, 3, protectedSelf->prop27);
            else if (protectedSelf->businessType != 3)
                std::make_shared<TLSC_MaiMa>()->sendState(appCountSendState(), 2);
            protectedSelf->modelPaymentMethods_ = request->modelPaymentMethods;
            if (protectedSelf->modelPaymentMethods_)
                protectedSelf->initTableView();
        },
        [current](TLBaseDataRequest&) {
            if (auto protectedSelf = current())
                protectedSelf->showPaymentMethodsFailed();
        });
}

void TLFZhiFuFangShiVC::showPaymentMethodsFailed()
{
    // No methods to choose from: say why and offer the read again rather than an empty page.
    showLoadDataFailedOnSelfAndReload(
        reloadWhileAlive(self<TLFZhiFuFangShiVC>(), &TLFZhiFuFangShiVC::req_queryMobilePaymentMethods_URL));
}

// Reached by the first read and by a successful reload alike, which is why the warning view is
// hidden before the table is shown.
void TLFZhiFuFangShiVC::initTableView()
{
    hiddenWarningView();
    OptionButtonFlow::showTableAboveConfirmBar(*this);
}

// Copies the chosen store's name into the first kind of the store payment, where storeAddressText
// prefers it to "addressQuery". With no stored name the record stays as the server sent it. Any
// other selected method is left alone.
void TLFZhiFuFangShiVC::changeMenDianAddress()
{
    auto* method = selectedMethod();
    if (!method || JsonField::plainDescription(*method, "paymentMethod") != "tuloStore")
        return;
    if (auto* kind = firstKind(*method)) {
        auto name = storeNameDefault();
        if (!name.empty())
            (*kind)["storePayAdressInfo"] = name;
        // The new address can take more lines than the old one, so the row's height has to be
        // asked for again, not just its text.
        if (sbTableView)
            sbTableView->reloadData();
    }
}

// The first method marked "Y" wins. The result points into the model: the taps and the drawing
// code write through it, and it is valid only until the model or its array is replaced. Null
// before the reply and when nothing is marked.
Json* TLFZhiFuFangShiVC::selectedMethod()
{
    if (!modelPaymentMethods_)
        return nullptr;
    for (auto& method : modelPaymentMethods_->paymentMethodArray) {
        if (isY(method, "selected"))
            return &method;
    }
    return nullptr;
}

// The heading ends at 29 (15 + 14) and the slogan starts at 34. A slogan cut to a height of 30
// thus makes a row of 64, and no slogan leaves 34.
double TLFZhiFuFangShiVC::guangGaoYuCellHeight() const
{
    auto slogan = modelPaymentMethods_ ? modelPaymentMethods_->paymentSlogan : std::string();
    if (slogan.empty())
        return 34;
    // guangGaoYuView cuts the slogan with the same arguments; change both together, or the label
    // and its row will disagree.
    auto cut = TLBUITools::getTrunkStringForMore(slogan, "", payWidth() - 20, 12, 2);
    return 34 + JsonDescription::floatValue(cut.value("height", Json()));
}

// Measures the titles that firstPaymentMethodView hands to addButtons, in the same order. A button
// block 80 high gives a row of 110; with no model the row is 0 and nothing is drawn.
double TLFZhiFuFangShiVC::firstPaymentMethodCellHeight() const
{
    if (!modelPaymentMethods_)
        return 0;
    std::vector<std::string> titles;
    for (auto& method : modelPaymentMethods_->paymentMethodArray)
        titles.push_back(JsonField::plainDescription(method, "paymentMethodDesc"));
    // The buttons start 15 down and leave 15 below their last line.
    return titles.empty() ? 15 : 15 + OptionButtonFlow::blockHeight(titles, payWidth()) + 15;
}

// The text for the store payment: the store already chosen if there is one, else the
// "addressQuery" text. The height calculation and the label both use it, so they measure the same
// words.
std::string TLFZhiFuFangShiVC::storeAddressText(const Json& method)
{
    auto* kinds = list(method, "secPaymentMethodArray");
    if (!kinds || kinds->empty())
        return std::string();
    auto shown = JsonField::plainDescription((*kinds)[0], "storePayAdressInfo");
    return shown.empty() ? JsonField::plainDescription((*kinds)[0], "addressQuery") : shown;
}

// The fixed parts here mirror the frames in the drawing methods, and include the strip of 10 that
// detailPanel leaves above the panel. Move a frame there and the matching number here has to
// follow.
double TLFZhiFuFangShiVC::secondPaymentMethodCellHeight()
{
    auto* method = selectedMethod();
    if (!method)
        return 0;
    auto code = JsonField::plainDescription(*method, "paymentMethod");
    auto width = payWidth();
    // Room for two radios: the second starts at 97 and is 19 high, so it ends at 116 in a panel of
    // 137 (147 - 10).
    if (code == "cashOnDelivery" || code == "storePick")
        return 147;
    // 69 is the strip of 10, the address's top at 44 and 15 below it. Without kinds no address is
    // drawn and nothing is added.
    if (code == "tuloStore")
        return count(*method, "secPaymentMethodArray") == 0 ? 69
                                                            : 69 + payTextHeight(storeAddressText(*method), width - 87);
    // The note starts at 221 in the panel (203 + 18); with the strip of 10 and 15 below it that
    // makes 246.
    if (code == "companyTransfer")
        return 246 + payTextHeight(companyTransferNote, width - 20);
    // The account box is 15 lower in height than the company's, so the note starts at 206 and the
    // fixed part is 231.
    if (code == "mailRemittance")
        return 231 + payTextHeight(mailRemittanceNote, width - 20);
    // A method with no details of its own gets a row of no height, and detailPanel then draws
    // nothing.
    return 0;
}

std::optional<CGFloat> TLFZhiFuFangShiVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    switch (indexPath.row()) {
    case 0:
        return guangGaoYuCellHeight();
    case 1:
        return firstPaymentMethodCellHeight();
    case 2:
        return secondPaymentMethodCellHeight();
    default:
        return 0;
    }
}

// Builds a new cell on each call instead of reusing one, so no subviews of an earlier selection
// remain after a reload. Every row is drawn with the height its own height method returns.
Ref<UITableViewCell> TLFZhiFuFangShiVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFZhiFuFangShiVC_Cell");
    switch (indexPath.row()) {
    case 0:
        guangGaoYuView(*cell, guangGaoYuCellHeight());
        break;
    case 1:
        firstPaymentMethodView(*cell, firstPaymentMethodCellHeight());
        break;
    case 2:
        secondPaymentMethodView(*cell, secondPaymentMethodCellHeight());
        break;
    default:
        break;
    }
    return cell;
}

void TLFZhiFuFangShiVC::guangGaoYuView(UITableViewCell& cell, double height)
{
    if (height <= 0)
        return;
    auto width = payWidth();
    cell.contentView()->setBackgroundColor(UIColor::whiteColor());
    auto& content = *cell.contentView();
    payHeading(content, "支付方式");
    auto slogan = modelPaymentMethods_ ? modelPaymentMethods_->paymentSlogan : std::string();
    // The heading stays even without a slogan, since it also titles the buttons in the next row.
    if (slogan.empty())
        return;
    auto cut = TLBUITools::getTrunkStringForMore(slogan, "", width - 20, 12, 2);
    auto label
        = labelIn(content, CGRectMake(10, 34, width - 20, JsonDescription::floatValue(cut.value("height", Json()))),
            JsonField::plainDescription(cut, "str"), UIFont::systemFontOfSize(12), grey(153));
    label->numberOfLines = 0;
}

// Each button carries its method's code as a parameter, and firstPaymentMethodBtn finds the method
// again by that code rather than by position.
void TLFZhiFuFangShiVC::firstPaymentMethodView(UITableViewCell& cell, double height)
{
    if (height <= 0 || !modelPaymentMethods_)
        return;
    cell.contentView()->setBackgroundColor(UIColor::whiteColor());
    auto buttons = OptionButtonFlow::addButtons(
        *cell.contentView(), modelPaymentMethods_->paymentMethodArray, 15,
        [](const Json& method) { return JsonField::plainDescription(method, "paymentMethodDesc"); },
        [](const Json& method) {
            return Json { { "paymentMethod", JsonField::plainDescription(method, "paymentMethod") } };
        },
        { self<TLFZhiFuFangShiVC>(), &TLFZhiFuFangShiVC::firstPaymentMethodBtn });
    // Lets a long method name wrap instead of being cut to one line.
    for (auto& button : buttons) {
        if (auto label = button->titleLabel())
            label->numberOfLines = 0;
    }
}

// Gives the white panel under a grey strip of 10, so a row of 147 holds a panel of 137. A non-null
// result also means that a method is selected, which secondPaymentMethodView relies on when it
// dereferences selectedMethod().
Ref<UIView> TLFZhiFuFangShiVC::detailPanel(UITableViewCell& cell, double height)
{
    if (height <= 0 || !selectedMethod())
        return nullptr;
    cell.contentView()->setBackgroundColor(grey(242));
    auto panel = std::make_shared<UIView>();
    panel->initWithFrame(CGRectMake(0, 10, payWidth(), height - 10));
    panel->setBackgroundColor(UIColor::whiteColor());
    cell.contentView()->addSubview(panel);
    return panel;
}

void TLFZhiFuFangShiVC::secondPaymentMethodView(UITableViewCell& cell, double height)
{
    auto panel = detailPanel(cell, height);
    if (!panel)
        return;
    auto* method = selectedMethod();
    auto code = JsonField::plainDescription(*method, "paymentMethod");
    // The section methods take the kinds by reference and may write to them, so a missing or
    // malformed list becomes an empty array in the model itself, not in a copy.
    if (!method->contains("secPaymentMethodArray") || !(*method)["secPaymentMethodArray"].is_array())
        (*method)["secPaymentMethodArray"] = Json::array();
    auto& kinds = (*method)["secPaymentMethodArray"];
    if (code == "cashOnDelivery")
        huoDaoFuKuan(*panel, kinds);
    else if (code == "storePick")
        menDianZiTiFuKuan(*panel, kinds);
    else if (code == "tuloStore")
        menDianFuKuan(*panel, kinds);
    else if (code == "companyTransfer")
        gongSiZhuanZhang(*panel, kinds);
    else if (code == "mailRemittance")
        youJuHuiKuan(*panel, kinds);
}

// Draws one radio per kind and may also change the model: drawing is what sets the default choice.
// The first pass has to finish before the second, because the first kind may become the default
// only if no later one is already marked.
void TLFZhiFuFangShiVC::radioKinds(
    UIView& panel, Json& kinds, const char* heading, void (TLFZhiFuFangShiVC::*action)(UIControl&))
{
    payHeading(panel, heading);
    bool noneChosen = true;
    for (auto& kind : kinds) {
        if (isY(kind, "selected"))
            noneChosen = false;
    }
    auto width = payWidth();
    double y = 54;
    for (size_t index = 0; index < kinds.size(); ++index, y += 43) {
        auto& kind = kinds[index];
        auto radio = std::make_shared<TLFUIButton>();
        // The radio reaches from 15 to the middle of the screen, so its area also spans the start
        // of the description, which is drawn from 50.
        radio->initWithFrame(CGRectMake(15, y, width / 2 - 15, 19));
        radio->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
        // pickKind reads this code back to know which kind was tapped.
        radio->dictParam = Json { { "paymentMethod", JsonField::plainDescription(kind, "paymentMethod") } };
        std::string image;
        // An unavailable kind takes no taps and never becomes the default. With two unmarked
        // kinds, an available first one turns red and is marked "Y"; if the first is unavailable,
        // the second stays white and the buyer has to tap it.
        if (!isY(kind, "available")) {
            image = "icon_duigou0103";
            radio->userInteractionEnabled = false;
        } else if (index == 0 && noneChosen) {
            // An available first kind is the choice as soon as it is shown, and the save sends it.
            kind["selected"] = "Y";
            image = "red_round";
        } else {
            image = isY(kind, "selected") ? "red_round" : "white_round";
        }
        radio->setImage(UIImage::imageNamed(image), UIControlState::Normal);
        radio->addTarget(self<TLFZhiFuFangShiVC>(), action, UIControlEvents::TouchUpInside);
        panel.addSubview(radio);
        labelIn(panel, CGRectMake(50, y + 3, 150, 13), JsonField::plainDescription(kind, "paymentMethodDesc"),
            UIFont::systemFontOfSize(13), grey(51));
    }
}

void TLFZhiFuFangShiVC::huoDaoFuKuan(UIView& panel, Json& kinds)
{
    radioKinds(panel, kinds, "货到付款方式", &TLFZhiFuFangShiVC::huoDaoFuKuanBtn);
}

// The same radios as for cash on delivery, plus a link to the pickup stores for a kind that has an
// "addressQuery" text.
void TLFZhiFuFangShiVC::menDianZiTiFuKuan(UIView& panel, Json& kinds)
{
    radioKinds(panel, kinds, "门店自提付款方式", &TLFZhiFuFangShiVC::menDianZiTiSBtn);
    auto width = payWidth();
    for (auto& kind : kinds) {
        auto query = JsonField::plainDescription(kind, "addressQuery");
        if (query.empty())
            continue;
        // 57 puts the link level with the first radio's description (54 + 3), and the frame ends
        // 10 short of the right edge.
        auto frame = CGRectMake(width - 160, 57, 150, 13);
        auto label = labelIn(panel, frame, query, UIFont::systemFontOfSize(13), rgb(0, 102, 204));
        label->setTextAlignment(NSTextAlignment::Right);
        // The label only shows the text; a button without a title lies over the same frame and
        // takes the tap.
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(frame);
        button->addTarget(
            self<TLFZhiFuFangShiVC>(), &TLFZhiFuFangShiVC::ziTiMenDianBtn, UIControlEvents::TouchUpInside);
        panel.addSubview(button);
    }
}

// Shows the store to pay in, or just the heading when there are no kinds. The whole section opens
// the store choice either way.
void TLFZhiFuFangShiVC::menDianFuKuan(UIView& panel, Json& kinds)
{
    auto width = payWidth();
    payHeading(panel, "支付门店");
    if (!kinds.empty()) {
        auto* method = selectedMethod();
        auto address = method ? storeAddressText(*method) : std::string();
        // The width less 87 is also what secondPaymentMethodCellHeight measures with; it keeps the
        // address clear of the edit text, which starts 67 from the right edge.
        auto label = labelIn(panel, CGRectMake(10, 44, width - 87, payTextHeight(address, width - 87)), address,
            UIFont::systemFontOfSize(13), grey(51));
        label->numberOfLines = 0;
        // The edit text appears only once a store is set; an "addressQuery" text alone does not
        // bring it up.
        if (!JsonField::plainDescription(kinds[0], "storePayAdressInfo").empty())
            labelIn(panel, CGRectMake(width - 67, 44, 30, 13), "修改", UIFont::systemFontOfSize(13),
                TLBExtension::tlColorWithHexString("0066cc"));
    }
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(CGRectMake(0, 0, width, 75));
    // The button covers the section's texts: it is named for the screen reader and the runner.
    button->accessibilityLabel = "选择支付门店";
    button->addTarget(self<TLFZhiFuFangShiVC>(), &TLFZhiFuFangShiVC::menDianFuKuanBtn, UIControlEvents::TouchUpInside);
    panel.addSubview(button);
    // Keeps the arrow beside the address whatever its height. An address 16 high makes a panel of
    // 75 and puts the arrow's top at 40.5, its middle at 51, next to the address's middle at 52.
    imageIn(panel, CGRectMake(width - 31, (panel.frame().size.height - 78) / 2 + 42, 21, 21), "icon_jiantou_small");
}

// The kinds go unused in both transfer sections: transferSection looks up the account lines in the
// model by itself.
void TLFZhiFuFangShiVC::gongSiZhuanZhang(UIView& panel, Json&) { transferSection(panel, true); }

void TLFZhiFuFangShiVC::youJuHuiKuan(UIView& panel, Json&) { transferSection(panel, false); }

// One layout for both transfers: the four steps, the account box, then the note. Only texts,
// heights and line spacing differ, and the fixed numbers have counterparts in
// secondPaymentMethodCellHeight.
void TLFZhiFuFangShiVC::transferSection(UIView& panel, bool isCompany)
{
    auto width = payWidth();
    auto orange = rgb(255, 128, 0);
    if (isCompany) {
        payHeading(panel, "转账购物流程");
        labelIn(panel, CGRectMake(109, 15, width - 119, 14), "(转账后1-3个工作日内到账)", UIFont::systemFontOfSize(12),
            grey(153));
    } else {
        payHeading(panel, "邮局汇款购物流程", width - 20);
    }
    const char* steps[] = { "订单提交", isCompany ? "柜台转账" : "邮局汇款", "填写付款确认信息", "支付成功" };
    // Boxes 63 wide stand 78 apart, which leaves gaps of 15 for the arrows: the first box ends at
    // 73, its arrow covers 75 to 84 and the next box starts at 88. The last box has no arrow.
    for (int index = 0; index < 4; ++index) {
        auto box = std::make_shared<UIView>();
        box->initWithFrame(CGRectMake(10 + 78 * index, 39, 63, 34));
        box->setBackgroundColor(UIColor::whiteColor());
        box->layer()->cornerRadius = 2;
        box->layer()->borderWidth = 0.5;
        box->layer()->borderColor = grey(210);
        auto step = labelIn(*box, CGRectMake(0, 0, 63, 34), steps[index], UIFont::systemFontOfSize(12), orange);
        step->setTextAlignment(NSTextAlignment::Center);
        step->numberOfLines = 0;
        panel.addSubview(box);
        if (index < 3)
            imageIn(panel, CGRectMake(75 + 78 * index, 48, 9, 14), "Details_Btn_Right");
    }
    auto account = std::make_shared<UIView>();
    // The box does not grow with its lines. Three company lines end at 80 (33 + 2 * 17 + 13) of
    // 90, two remittance lines at 65 of 75.
    account->initWithFrame(CGRectMake(10, 93, width - 20, isCompany ? 90 : 75));
    account->setBackgroundColor(rgb(255, 244, 224));
    panel.addSubview(account);
    std::string place = isCompany ? "银行柜台" : "邮局柜台";
    labelIn(*account, CGRectMake(10, 10, width - 40, 13),
        "请到 “" + place + "” 将款项汇入以下账户信息:", UIFont::systemFontOfSize(13), grey(51));
    // The account lines come from the first method of the kind, chosen or not.
    const char* methodCode = isCompany ? "companyTransfer" : "mailRemittance";
    const char* infoKey = isCompany ? "companyTransferInfos" : "mailRemittanceInfos";
    const Json* lines = nullptr;
    if (modelPaymentMethods_) {
        // The search ends at the first method with the code, even if that one has no account
        // lines; the box then shows only its opening sentence.
        for (auto& method : modelPaymentMethods_->paymentMethodArray) {
            if (JsonField::plainDescription(method, "paymentMethod") != methodCode)
                continue;
            auto* kinds = list(method, "secPaymentMethodArray");
            lines = kinds && !kinds->empty() ? list((*kinds)[0], infoKey) : nullptr;
            break;
        }
    }
    if (lines) {
        double y = 33;
        for (auto& line : *lines) {
            labelIn(*account, CGRectMake(10, y, width - 40, 13),
                JsonField::plainDescription(line, "name") + (isCompany ? " : " : "  ")
                    + JsonField::plainDescription(line, "value"),
                UIFont::systemFontOfSize(13), grey(51));
            y += isCompany ? 17 : 19;
        }
    }
    // 20 below the account box: 93 + 90 + 20 for the company, 93 + 75 + 20 for the post office.
    double noteTop = isCompany ? 203 : 188;
    labelIn(panel, CGRectMake(10, noteTop, width - 20, 13), isCompany ? "重要提示:" : "注意事项",
        UIFont::systemFontOfSize(13), orange);
    std::string note = isCompany ? companyTransferNote : mailRemittanceNote;
    auto label = labelIn(panel, CGRectMake(10, noteTop + 18, width - 20, payTextHeight(note, width - 20)), note,
        UIFont::systemFontOfSize(13), grey(153));
    label->numberOfLines = 0;
    // The same wrapping that payTextHeight measures with; another mode could need more lines than
    // the label has room for.
    label->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
}

// Passes the choice to the model and draws again. The reload must cover the detail row as well,
// because its content and height belong to the method just selected.
void TLFZhiFuFangShiVC::firstPaymentMethodBtn(UIControl& sender)
{
    auto* button = dynamic_cast<TLBButton*>(&sender);
    if (!button || !modelPaymentMethods_)
        return;
    auto code = JsonField::plainDescription(button->mdicParam(), "paymentMethod");
    selectWhere(modelPaymentMethods_->paymentMethodArray,
        [&](const Json& method) { return JsonField::plainDescription(method, "paymentMethod") == code; });
    if (sbTableView)
        sbTableView->reloadData();
}

// Shared by the radio sections. The section's own method must still be the selected one; a tap
// from a panel that no longer matches the model is ignored rather than applied to another method's
// kinds.
void TLFZhiFuFangShiVC::pickKind(UIControl& sender, const char* methodCode)
{
    auto* button = dynamic_cast<TLFUIButton*>(&sender);
    auto* method = selectedMethod();
    if (!button || !method || JsonField::plainDescription(*method, "paymentMethod") != methodCode)
        return;
    auto* kinds = list(*method, "secPaymentMethodArray");
    if (!kinds || kinds->empty())
        return;
    auto code = JsonField::plainDescription(button->dictParam, "paymentMethod");
    selectWhere(*kinds, [&](const Json& kind) { return JsonField::plainDescription(kind, "paymentMethod") == code; });
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFZhiFuFangShiVC::huoDaoFuKuanBtn(UIControl& sender) { pickKind(sender, "cashOnDelivery"); }

void TLFZhiFuFangShiVC::menDianZiTiSBtn(UIControl& sender) { pickKind(sender, "storePick"); }

void TLFZhiFuFangShiVC::ziTiMenDianBtn(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<TLChaKanZiTiMenDianVC>(), true);
}

// Starts the way to a store. isLoading_ stays up from here until openStoreScreen, so further taps
// do not start a second lookup.
void TLFZhiFuFangShiVC::menDianFuKuanBtn(UIControl&)
{
    auto* method = selectedMethod();
    if (!method || isLoading_)
        return;
    // The payment is turned into text now, since the pointers into the model may no longer hold
    // when the location arrives. Without a kind, "subPayModeID" is empty.
    Json payment { { "payModeID", JsonField::plainDescription(*method, "paymentMethod") } };
    auto* kind = firstKind(*method);
    payment["subPayModeID"] = kind ? JsonField::plainDescription(*kind, "paymentMethod") : std::string();
    auto paymentData = JsonDescription::jsonText(payment);

    isLoading_ = true;
    // Kept in a member so that the manager outlives this method; its answer comes through a block.
    locationManager = std::make_shared<TLLocationManager>();
    locationManager->setIsGetAddress(true);
    // The screen is held weakly: one popped meanwhile opens nothing.
    WeakRef<TLFZhiFuFangShiVC> weakSelf = self<TLFZhiFuFangShiVC>();
    locationManager->setGpsLocation([weakSelf, paymentData](const Json& location, TLLocationManager& manager) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // Without both coordinates there is no area to look up. The null location tells
        // openStoreScreen to show the city picker instead.
        if (!location.is_object() || !location.contains("gpsLongitude") || !location.contains("gpsLatitude")) {
            strongSelf->openStoreScreen(Json(), nullptr, paymentData);
            return;
        }
        // The area is looked up off the main thread; the chooser follows when it has answered.
        manager.getAddressWithGps(location, false, [weakSelf, location, paymentData](const Ref<TLAddressModel>& area) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->openStoreScreen(location, area, paymentData);
        });
    });
    locationManager->turningOnLocation();
}

// The common end of the location lookup, with or without a position. An object as location leads
// to the store chooser, which also receives the payment; anything else leads to the city picker,
// whose answer comes back through subFilterFinishWithObject.
void TLFZhiFuFangShiVC::openStoreScreen(
    const Json& location, const Ref<TLAddressModel>& address, const std::string& payment)
{
    // Lowered before the check below, so that the store button works again even when no screen is
    // opened.
    isLoading_ = false;
    auto navigation = navigationController();
    // The lookup takes time. If the buyer has gone back or opened another screen meanwhile,
    // nothing is pushed on top of it.
    if (!navigation || navigation->topViewController().get() != this)
        return;
    if (location.is_object()) {
        auto chooser = std::make_shared<TLXuanZeZhiFuMenDianVC>();
        chooser->initLocationDict(location, address);
        chooser->setZhiFuFangShiData(payment);
        chooser->setContoller(self<TLFZhiFuFangShiVC>());
        chooser->setDelegate(std::static_pointer_cast<TLXuanZeZhiFuMenDianVCDelegate>(self<TLFZhiFuFangShiVC>()));
        navigation->pushViewController(chooser, true);
        return;
    }
    auto picker = TLSendToCityVC::initWithIsDark(false);
    picker->setDelegate(std::static_pointer_cast<TLBaseSubFilterVCDelegate>(self<TLFZhiFuFangShiVC>()));
    navigation->pushViewController(picker, true);
}

// The city picker reports its choice here. Other senders are ignored, and so is a second choice
// while the stores of the first are still being read.
void TLFZhiFuFangShiVC::subFilterFinishWithObject(const Ref<NSObject>& object, const std::string&)
{
    if (isLoading_)
        return;
    auto picker = dynamicCast<TLSendToCityVC>(object);
    if (!picker)
        return;
    // Kept because the store list is pushed on the picker's own navigation once the stores have
    // arrived.
    sendToCity = picker;
    find_tuloStoreAddressList();
}

// Asks for the stores of the chosen area and shows them over the city picker. isLoading_ is raised
// only after the parameters are known to be complete, so the early return leaves the screen
// usable.
void TLFZhiFuFangShiVC::find_tuloStoreAddressList()
{
    // An area that lacks a level asks for nothing: the buyer stays in the picker.
    auto params = TLXuanZeZhiFuMenDianVC::preferredAreaParams();
    if (!params)
        return;
    isLoading_ = true;
    auto request = std::make_shared<TLFTuloStoreAddressList>();
    // A send that answers neither block (an expired session) lowers the guard too, or 门店付款 would stay dead.
    auto current = keepAsLatestRequest(self<TLFZhiFuFangShiVC>(), &TLFZhiFuFangShiVC::requsetTuloStoreAddressList_,
        request, [](TLFZhiFuFangShiVC& screen) { screen.isLoading_ = false; });
    request->reqWithViewParamsUrl(
        view(), *params, std::string(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto protectedSelf = request ? current() : nullptr;
            if (!protectedSelf)
                return;
            // Lowered before anything that may return early, so that the next choice is not
            // blocked.
            protectedSelf->isLoading_ = false;
            // A reply without the list counts as no stores: the list screen still opens, with an
            // empty array.
            auto* stores = list(request->idHandleredResult, "tuloStoreInfoList");
            protectedSelf->tuloStoreList = stores ? *stores : Json::array();
            // A picker that is no longer in a navigation controller has been left, so the stores
            // are kept but not shown.
            auto navigation = protectedSelf->sendToCity ? protectedSelf->sendToCity->navigationController() : nullptr;
            if (!navigation)
                return;
            auto storeScreen = std::make_shared<TLMenDianLieBiaoVC>();
            storeScreen->initView(protectedSelf->tuloStoreList, protectedSelf);
            navigation->pushViewController(storeScreen, true);
        },
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            if (auto protectedSelf = request ? current() : nullptr)
                protectedSelf->isLoading_ = false;
        });
}

// Collects what the save sends, or nothing when the buyer still has to choose a store. With no
// method selected only "businessType" goes out. A method other than the store payment may go
// without "subPayModeID" if none of its kinds is marked.
std::optional<Json> TLFZhiFuFangShiVC::saveParams()
{
    Json params = Json::object();
    if (auto* method = selectedMethod()) {
        auto code = JsonField::plainDescription(*method, "paymentMethod");
        params["payModeID"] = code;
        if (auto* kinds = list(*method, "secPaymentMethodArray"); kinds && !kinds->empty()) {
            // Choosing a store puts no "selected" mark on a kind in this screen, so the stored
            // name stands for the choice and the first kind's code is sent. In the other cases the
            // first marked kind counts.
            if (code == "tuloStore" && !storeNameDefault().empty()) {
                params["subPayModeID"] = JsonField::plainDescription((*kinds)[0], "paymentMethod");
            } else {
                for (auto& kind : *kinds) {
                    if (isY(kind, "selected")) {
                        params["subPayModeID"] = JsonField::plainDescription(kind, "paymentMethod");
                        break;
                    }
                }
            }
        }
        // Reached with neither a stored name nor a marked kind, or with no kinds at all. The empty
        // result keeps req_savePaymentMethod_URL from sending.
        if (code == "tuloStore" && !params.contains("subPayModeID")) {
            showToastWithMessage(std::string("请先选择门店"));
            return std::nullopt;
        }
    }
    params["businessType"] = businessType;
    return params;
}

void TLFZhiFuFangShiVC::submitOrderBtnClick(UIControl&) { req_savePaymentMethod_URL(); }

// Sends the current choice. Before the methods have loaded there is nothing to save and the tap
// does nothing.
void TLFZhiFuFangShiVC::req_savePaymentMethod_URL()
{
    if (!modelPaymentMethods_)
        return;
    // A second tap replaces the save under way instead of running beside it. This comes before
    // saveParams, so the earlier save is cancelled even when the new one is then refused for lack
    // of a store.
    if (requestSavePaymentMethod_) {
        requestSavePaymentMethod_->cancelRequest();
        requestSavePaymentMethod_ = nullptr;
    }
    auto params = saveParams();
    if (!params)
        return;
    auto request = std::make_shared<TLFSavePaymentMethodRequest>();
    auto current
        = keepAsLatestRequest(self<TLFZhiFuFangShiVC>(), &TLFZhiFuFangShiVC::requestSavePaymentMethod_, request);
    request->reqWithViewParamsUrl(
        view(), *params, std::string(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            // paymentMethodSaved runs only while both the request and the screen are still there.
            auto request = weakRequest.lock();
            if (auto protectedSelf = request ? current() : nullptr)
                protectedSelf->paymentMethodSaved();
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLFZhiFuFangShiVC::btnBackClick(UIControl&) { leave(); }

void TLFZhiFuFangShiVC::leave()
{
    // Popping can release the navigation's hold on this screen; the local reference keeps it alive
    // until the method returns.
    auto protectedSelf = self<TLFZhiFuFangShiVC>();
    // The stored name belongs to this visit. changeMenDianAddress and saveParams both act on it,
    // so it is reset before the screen goes.
    TLBTool::setNSUserDefaultsValue(std::string(), "storeName");
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
