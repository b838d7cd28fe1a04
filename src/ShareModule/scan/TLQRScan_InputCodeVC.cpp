/*
 * Takes a code typed into one text field and opens what belongs to it. The 完成 button and the
 * keyboard's return key both end in finishBtnClicked, which trims the text, turns away an empty
 * one and picks one of three ways: a bare result screen when there is no network, a goods page for
 * a code in the Pro form, or a server lookup. Only the lookup leads to doWithResult, which chooses
 * the screen by the reply's type and stores the search through TLSqlite.
 */
#include "src/ShareModule/scan/TLQRScan_InputCodeVC.h"

#include "src/ShareModule/scan/ScanFlows.h"
#include "src/ShareModule/scan/ScanSupport.h"
#include "src/ShareModule/scan/TLQRScan_ScanResultVC.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/SBRequest.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLQRScan_InputCodeVC)

void TLQRScan_InputCodeVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLQRScan_InputCodeVC>();
    createNavBarViewWithTitle("输入条码");
    createNavLeftBtnWithItem(SBNavItem(""), { protectedSelf, &TLQRScan_InputCodeVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem("完成"), { protectedSelf, &TLQRScan_InputCodeVC::finishBtnClick });
    view()->addSubview(TLBLabel::getWithFrame(
        CGRectMake(25, 104, 150, 17), "请输入条码 :", UIColor::blackColor(), UIFont::boldSystemFontOfSize(17)));
    textField = std::make_shared<UITextField>();
    textField->initWithFrame(CGRectMake(10, 129, ControlStyle::screenWidth() - 20, 44));
    textField->borderStyle = UITextBorderStyle::RoundedRect;
    textField->setContentVerticalAlignment(UIControlContentVerticalAlignment::Center);
    textField->keyboardType = UIKeyboardType::NumbersAndPunctuation;
    textField->returnKeyType = UIReturnKeyType::Search;
    textField->delegate = std::static_pointer_cast<UITextFieldDelegate>(protectedSelf);
    view()->addSubview(textField);
    textField->becomeFirstResponder();
}

void TLQRScan_InputCodeVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLQRScan_InputCodeVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

std::optional<bool> TLQRScan_InputCodeVC::textFieldShouldReturn(UITextField&)
{
    finishBtnClicked();
    return true;
}

void TLQRScan_InputCodeVC::finishBtnClicked()
{
    textField->resignFirstResponder();
    auto code = Text::trimWhitespaceAndNewlines(textField->text());
    if (code.empty()) {
        showToastWithMessage(std::string("请输入条码"));
        return;
    }
    // This test comes before the one for the Pro form, so without a network even a code that needs
    // no lookup leads to the result screen, here with no data set.
    if (SBReachability::currentNetworkStatus() == 0) {
        if (auto navigation = navigationController())
            navigation->pushViewController(std::make_shared<TLQRScan_ScanResultVC>(), true);
        return;
    }
    auto parts = ScanSupport::split(code, '_');
    // "Pro_123_456" splits into Pro, 123 and 456 and opens goods 123 with sku 456. "Pro_123" has
    // only two parts and is looked up like other codes.
    if (parts.size() == 3 && parts[0] == "Pro") {
        ScanFlows::pushProductPage(navigationController(), parts[1], parts[2], "条码购");
        return;
    }
    // Finishing twice should not open two screens, so the earlier lookup is cancelled before its
    // place is taken.
    if (reqBarcode)
        reqBarcode->cancelRequest();
    reqBarcode = std::make_shared<SBRequest>();
    // The reply may come after the user has gone back. The weak reference does not keep the screen
    // alive until then, and a failed lock() drops the reply. The code is captured by value, since
    // the local variable is gone by that time.
    WeakRef<TLQRScan_InputCodeVC> weakSelf = self<TLQRScan_InputCodeVC>();
    reqBarcode->reqWithViewParamsUrl(
        view(), Json { { "barCode", code } }, ScanFlows::mobileURL(ScanFlows::barcodePath),
        [weakSelf, code](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && request.idHandleredResult.is_object())
                strongSelf->doWithResult(code, request.idHandleredResult);
        },
        [](TLBaseDataRequest&) {});
}

// The reply must be a JSON object, which the caller checks, because value() throws on other types.
void TLQRScan_InputCodeVC::doWithResult(const std::string& code, const Json& reply)
{
    auto data = ScanFlows::dataText(reply);
    auto time = ScanFlows::scanTimeText();
    auto type = JsonField::intValue(reply, "scanResultType");
    auto list = reply.value("goodsList", Json());
    auto navigation = navigationController();
    std::string imagePath;
    if (type == 3 || type == 2) {
        if (navigation)
            navigation->pushViewController(ScanFlows::resultScreen(type, code, reply), true);
    } else if (type == 1 && list.is_array() && list.size() == 1) {
        imagePath = JsonField::textOrNumber(list[0], "skuThumbImgUrl");
        ScanFlows::pushProductPage(navigation, JsonField::textOrNumber(list[0], "goodsNo"),
            JsonField::textOrNumber(list[0], "skuID"), "条码购");
    } else if (type == 1 && list.is_array() && !list.empty()) {
        if (navigation)
            navigation->pushViewController(ScanFlows::resultScreen(1, code, reply), true);
    }
    // Reached for each reply, even one that opened no screen, such as type 1 with an empty list.
    // imagePath is filled only for a single product and is empty otherwise.
    TLSqlite::addBarCodeSearchInfo(code, data, imagePath, time);
}
