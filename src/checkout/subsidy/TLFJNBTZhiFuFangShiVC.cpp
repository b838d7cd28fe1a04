/*
 * Lets the user choose how to pay for the subsidy order, adding card instalments to the payment
 * screen it derives from. The loaded methods stay in modelPaymentMethods_, and the choice lives
 * there as "selected" marks on banks and rates. The picker writes these marks, while the drawing,
 * the fee query and the save parameters read them. A change therefore needs only new marks and a
 * table reload, and the fee shown is asked for the same bank and period that would be saved.
 */
#include "src/checkout/subsidy/TLFJNBTZhiFuFangShiVC.h"

#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPickerView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFAllowanceQueryMobilePaymentMethodsRq)
TULO_REGISTER_CLASS(TLFqueryInstallmentFeeRate)
TULO_REGISTER_CLASS(TLFJNBTZhiFuFangShiVC)

std::string TLFAllowanceQueryMobilePaymentMethodsRq::getStrRequestURL()
{
    return CheckoutRequests::mobileURL("/order/checkoutV2/allowance/queryMobilePaymentMethods.jsp");
}

std::string TLFqueryInstallmentFeeRate::getStrRequestURL()
{
    return CheckoutRequests::mobileURL("/order/checkout/queryInstallmentFeeRate.jsp");
}

using namespace DeliveryRecords;

namespace {

// The method code that switches on everything special here: the height, the panel, the bank lookup
// and the extra save parameters.
constexpr const char* instalmentCode = "cmbinstalments";

// The first record whose "selected" is "Y", or nullptr.
Json* firstSelected(Json* records)
{
    // Null counts as nothing selected, so the result of list() can be passed in without a test.
    // The returned pointer leads into the array itself and is valid only until that array is
    // replaced or resized.
    if (!records)
        return nullptr;
    for (auto& record : *records) {
        if (isY(record, "selected"))
            return &record;
    }
    return nullptr;
}

}

TLFJNBTZhiFuFangShiVC::~TLFJNBTZhiFuFangShiVC()
{
    if (requestFeeRate_)
        requestFeeRate_->cancelRequest();
}

void TLFJNBTZhiFuFangShiVC::req_queryMobilePaymentMethods_URL()
{
    // Only the newest request may fill the screen. The older one is cancelled, and both callbacks
    // also compare their request with the slot, so a late answer is dropped.
    if (requestPaymentMethods_)
        requestPaymentMethods_->cancelRequest();
    requestPaymentMethods_ = std::make_shared<TLFAllowanceQueryMobilePaymentMethodsRq>();
    auto request = requestPaymentMethods_;
    request->reqWithViewParamsUrl(
        view(), Json::object(), std::string(),
        [weakScreen = weakSelf<TLFJNBTZhiFuFangShiVC>(), weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto protectedSelf = weakScreen.lock();
            auto request = weakRequest.lock();
            if (!protectedSelf || !request || protectedSelf->requestPaymentMethods_ != request)
                return;
            // Stored before the table is built, because the rows are measured and drawn from this
            // model. Without a model no table is built.
            protectedSelf->modelPaymentMethods_ = request->modelPaymentMethods;
            if (protectedSelf->modelPaymentMethods_)
                protectedSelf->initTableView();
        },
        [weakScreen = weakSelf<TLFJNBTZhiFuFangShiVC>(), weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto protectedSelf = weakScreen.lock();
            // If the request is already gone, lock() gives null, which differs from a filled slot,
            // so no failure is shown.
            if (protectedSelf && protectedSelf->requestPaymentMethods_ == weakRequest.lock())
                protectedSelf->showPaymentMethodsFailed();
        });
}

double TLFJNBTZhiFuFangShiVC::secondPaymentMethodCellHeight()
{
    // The height is chosen by the same code that secondPaymentMethodView tests, and the two must
    // stay in step. For instalments the bank box ends at 44 + 33 = 77 within its panel, so 105
    // leaves room around it.
    auto* method = selectedMethod();
    auto code = method ? JsonField::plainDescription(*method, "paymentMethod") : std::string();
    if (code == instalmentCode)
        return 105;
    // Room for two options.
    if (code == "storePick")
        return 137;
    return TLFZhiFuFangShiVC::secondPaymentMethodCellHeight();
}

void TLFJNBTZhiFuFangShiVC::secondPaymentMethodView(UITableViewCell& cell, double height)
{
    auto* method = selectedMethod();
    // Any other method, or none selected, is drawn by the base class.
    if (!method || JsonField::plainDescription(*method, "paymentMethod") != instalmentCode) {
        TLFZhiFuFangShiVC::secondPaymentMethodView(cell, height);
        return;
    }
    auto panel = detailPanel(cell, height);
    if (!panel)
        return;
    // fenQiFuKuan needs an array it can test and index. A missing or unusable entry is replaced by
    // an empty one, which draws the box with its request to choose.
    if (!list(*method, "secPaymentMethodArray"))
        (*method)["secPaymentMethodArray"] = Json::array();
    fenQiFuKuan(*panel, (*method)["secPaymentMethodArray"]);
}

Json* TLFJNBTZhiFuFangShiVC::instalmentBanks()
{
    if (!modelPaymentMethods_)
        return nullptr;
    for (auto& method : modelPaymentMethods_->paymentMethodArray) {
        // Looks for the instalment method by code, whether or not it is the selected one. The
        // banks come from its first kind only, the same entry fenQiFuKuan draws.
        if (JsonField::plainDescription(method, "paymentMethod") != instalmentCode)
            continue;
        auto* kinds = list(method, "secPaymentMethodArray");
        // The pointer leads into the stored model, so marks that pickerFinished sets through it
        // are seen by every later reader. No kinds, or no bank list, gives null.
        return kinds && !kinds->empty() ? list((*kinds)[0], "bankInfos") : nullptr;
    }
    return nullptr;
}

void TLFJNBTZhiFuFangShiVC::fenQiFuKuan(UIView& panel, Json& secPayMethod)
{
    auto width = FillOrderRowSupport::screenWidth();
    labelIn(panel, CGRectMake(10, 15, 150, 14), "选择银行", UIFont::boldSystemFontOfSize(14), grey(153));
    // A section without a chosen bank or rate keeps the names last drawn.
    Json* bank = !secPayMethod.empty() ? firstSelected(list(secPayMethod[0], "bankInfos")) : nullptr;
    // Rates are searched only within the chosen bank, so marks left on the rates of other banks
    // have no effect.
    Json* rate = bank ? firstSelected(list(*bank, "rateInfos")) : nullptr;
    // bankName and periods are kept for the fee sheet, which opens later and has no access to the
    // records used here.
    if (bank)
        bankName = JsonField::plainDescription(*bank, "label");
    if (rate)
        periods = JsonField::plainDescription(*rate, "periods");
    auto box = UIButton::buttonWithType(UIButtonType::Custom);
    // On a screen 375 wide the box runs from 10 to 285, and the fee link starts at 375 - 67 = 308,
    // so the two touch areas do not overlap.
    box->setFrame(CGRectMake(10, 44, width - 100, 33));
    auto boxImage = UIImage::imageNamed("box_jiantou_up");
    box->setBackgroundImage(
        boxImage ? boxImage->stretchableImageWithLeftCapWidth(10, 10) : nullptr, UIControlState::Normal);
    box->addTarget(self<TLFJNBTZhiFuFangShiVC>(), &TLFJNBTZhiFuFangShiVC::bankQiShuBtn, UIControlEvents::TouchUpInside);
    panel.addSubview(box);
    // Before a choice the box asks for one.
    auto shown = bank ? JsonField::plainDescription(*bank, "label") + "/"
            + (rate ? JsonField::plainDescription(*rate, "periods") : std::string()) + "期"
                      : std::string("请选择银行及期数");
    // A bank labelled A with 12 periods reads "A/12期".
    labelIn(*box, CGRectMake(15, 9, width - 130, 15), shown, UIFont::systemFontOfSize(15), grey(51));
    auto link = UIButton::buttonWithType(UIButtonType::Custom);
    link->setFrame(CGRectMake(width - 67, 54, 60, 13));
    link->setTitle("查看费率", UIControlState::Normal);
    link->setTitleColor(TLBExtension::tlColorWithHexString("0066cc"), UIControlState::Normal);
    if (auto label = link->titleLabel())
        label->setFont(UIFont::systemFontOfSize(13));
    link->addTarget(
        self<TLFJNBTZhiFuFangShiVC>(), &TLFJNBTZhiFuFangShiVC::chaKanFeiLvBtn, UIControlEvents::TouchUpInside);
    panel.addSubview(link);
}

void TLFJNBTZhiFuFangShiVC::bankQiShuBtn(UIControl&)
{
    std::vector<std::string> banks;
    std::vector<std::vector<std::string>> rates;
    if (auto* records = instalmentBanks()) {
        for (auto& bank : *records) {
            banks.push_back(JsonField::plainDescription(bank, "label"));
            std::vector<std::string> numbers;
            if (auto* bankRates = list(bank, "rateInfos")) {
                for (auto& rate : *bankRates)
                    numbers.push_back(JsonField::plainDescription(rate, "periods"));
            }
            // Added even when the bank has no rates: the two lists go by position, and rates[i]
            // has to belong to banks[i]. Skipping an empty list would give the next bank's periods
            // to this one.
            rates.push_back(numbers);
        }
    }
    // Each press builds a new picker from the current records, so the one from an earlier press is
    // taken off the screen first.
    if (pickerQiShu_)
        pickerQiShu_->removeFromSuperview();
    pickerQiShu_ = std::make_shared<TLPTQiShuPickerView>();
    pickerQiShu_->initWithFrame(
        CGRectMake(0, 0, FillOrderRowSupport::screenWidth(), DeviceProfile::shared().screenHeight));
    pickerQiShu_->firstMArray = banks;
    pickerQiShu_->secondMArray = rates;
    pickerQiShu_->delegate = std::static_pointer_cast<TLPTQiShuPickerViewDelegate>(self<TLFJNBTZhiFuFangShiVC>());
    // The lists must be in place before this reload, which makes the wheels read them.
    pickerQiShu_->pickerView->reloadAllComponents();
    view()->addSubview(pickerQiShu_);
}

void TLFJNBTZhiFuFangShiVC::pickerFinished(
    TLPTQiShuPickerView&, const std::string& selFirstValue, const std::string& selSecondValue)
{
    // Looked up again instead of being remembered from when the picker opened, since the methods
    // may have been loaded anew in the meantime and old pointers would no longer hold.
    auto* banks = instalmentBanks();
    if (!banks)
        return;
    for (auto& bank : *banks) {
        if (!bank.is_object())
            continue;
        // The picker returns only texts, so the bank is matched by label and the rate by periods.
        // The other banks are set to "N", because firstSelected takes the first "Y" it meets and
        // an old mark further up would win.
        if (JsonField::plainDescription(bank, "label") != selFirstValue) {
            bank["selected"] = "N";
            continue;
        }
        bank["selected"] = "Y";
        if (auto* rates = list(bank, "rateInfos"))
            selectWhere(*rates,
                [&](const Json& rate) { return JsonField::plainDescription(rate, "periods") == selSecondValue; });
    }
    // The reload draws the box again with the new choice and also refreshes bankName and periods.
    if (sbTableView)
        sbTableView->reloadData();
}

Json TLFJNBTZhiFuFangShiVC::bankParams()
{
    Json params = Json::object();
    // No chosen bank gives an empty object, a bank without a chosen rate gives bankId alone, and a
    // full choice gives bankId and period.
    auto* bank = firstSelected(instalmentBanks());
    if (!bank)
        return params;
    params["bankId"] = JsonField::plainDescription(*bank, "bankId");
    if (auto* rate = firstSelected(list(*bank, "rateInfos")))
        params["period"] = JsonField::plainDescription(*rate, "periods");
    return params;
}

void TLFJNBTZhiFuFangShiVC::chaKanFeiLvBtn(UIControl&) { req_queryInstallmentFeeRate_URL(); }

void TLFJNBTZhiFuFangShiVC::req_queryInstallmentFeeRate_URL()
{
    if (requestFeeRate_)
        requestFeeRate_->cancelRequest();
    requestFeeRate_ = std::make_shared<TLFqueryInstallmentFeeRate>();
    auto request = requestFeeRate_;
    request->reqWithViewParamsUrl(
        view(), bankParams(), std::string(),
        [weakScreen = weakSelf<TLFJNBTZhiFuFangShiVC>(), weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto protectedSelf = weakScreen.lock();
            auto request = weakRequest.lock();
            // An answer to an earlier press, or one for a screen that has gone, must not open a
            // sheet.
            if (!protectedSelf || !request || protectedSelf->requestFeeRate_ != request)
                return;
            if (request->idHandleredResult.is_object())
                protectedSelf->showActionSheet(request->idHandleredResult);
        },
        [](TLBaseDataRequest&) {});
}

void TLFJNBTZhiFuFangShiVC::showActionSheet(const Json& reply)
{
    auto width = FillOrderRowSupport::screenWidth();
    // A repeated query replaces the sheet instead of stacking a second one on it.
    if (sheetFeeRate_)
        sheetFeeRate_->removeFromSuperview();
    sheetFeeRate_ = std::make_shared<TLCActionSheet>();
    sheetFeeRate_->initWithFrame(CGRectZero);
    sheetFeeRate_->setEnumAnimationType(1);
    auto top = std::make_shared<UIView>();
    top->initWithFrame(CGRectMake(0, 0, width, 50));
    top->setBackgroundColor(UIColor::whiteColor());
    labelIn(*top, CGRectMake(15, 20, width - 70, 16), bankName, UIFont::systemFontOfSize(16), grey(51));
    sheetFeeRate_->initTopViewWithView(top);
    sheetFeeRate_->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    if (sheetFeeRate_->btnRight)
        sheetFeeRate_->btnRight->accessibilityLabel = "关闭";
    auto panel = std::make_shared<UIView>();
    // Together with the 50-point top view the sheet takes 60% of the screen height: on a screen
    // 800 high the panel is 480 - 50 = 430.
    panel->initWithFrame(CGRectMake(0, 0, width, DeviceProfile::shared().screenHeight * 0.6 - 50));
    sheetFeeRate_->initMainViewWithView(panel);
    panel->setBackgroundColor(grey(242));
    // The number of periods comes from the last drawing, the three amounts from the reply.
    const std::pair<const char*, std::string> lines[] = {
        { "分期期数:  ", periods },
        { "分期服务费:   ￥", JsonField::plainDescription(reply, "totalFee") },
        { "首次还款:   ￥", JsonField::plainDescription(reply, "firstPortion") },
        { "此后每月还款:   ￥", JsonField::plainDescription(reply, "eachPortion") },
    };
    double y = 20;
    for (auto& [title, value] : lines) {
        labelIn(*panel, CGRectMake(15, y, width - 30, 14), title + value, UIFont::systemFontOfSize(14), grey(51));
        // With steps of 28 the four lines start at 20, 48, 76 and 104.
        y += 28;
    }
    sheetFeeRate_->showInView(view(), nullptr);
}

std::optional<Json> TLFJNBTZhiFuFangShiVC::saveParams()
{
    Json params = Json::object();
    auto* method = selectedMethod();
    // No selected method gives an empty object, not an empty optional, so the caller still
    // receives parameters.
    if (!method)
        return params;
    auto code = JsonField::plainDescription(*method, "paymentMethod");
    params["payModeID"] = code;
    if (auto* kind = firstSelected(list(*method, "secPaymentMethodArray")))
        params["subPayModeID"] = JsonField::plainDescription(*kind, "paymentMethod");
    // The bank's keys differ from the two above, so merging overwrites nothing. A complete
    // instalment choice yields payModeID, subPayModeID if a kind is marked, bankId and period.
    if (code == instalmentCode && count(*method, "secPaymentMethodArray") > 0)
        params.update(bankParams());
    return params;
}

void TLFJNBTZhiFuFangShiVC::paymentMethodSaved()
{
    // Popping can release the navigation stack's reference to this screen, so one is held until
    // the method ends.
    auto protectedSelf = self<TLFJNBTZhiFuFangShiVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
