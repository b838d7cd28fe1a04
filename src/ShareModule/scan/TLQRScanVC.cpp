/*
 * Turns a scanned code into a screen and keeps further reads out while one is being opened.
 * readerView sends a code with a type field through parseBarCode to its flow, a product-page
 * address to pushPuTongGoodsDetailVC, and remaining text, unless it carries the product-page
 * marker, to a server lookup answered in handleData. The flows share strBarCode and mdicBarCode,
 * filled by the latest accepted read. isLoading_ covers requests and _isWaitingToPush the pause
 * before a push, so a delayed step still finds the code it was started for. Delayed steps and
 * request callbacks hold the screen weakly and do nothing once it is gone.
 */
#include "src/ShareModule/scan/TLQRScanVC.h"

#include "src/ShareModule/scan/ScanFlows.h"
#include "src/ShareModule/scan/ScanSupport.h"
#include "src/ShareModule/scan/TLQRScanView.h"
#include "src/ShareModule/scan/TLQRScan_HistoryVC.h"
#include "src/ShareModule/scan/TLQRScan_InputCodeVC.h"
#include "src/ShareModule/scan/TLQRScan_LoginVC.h"
#include "src/ShareModule/scan/TLQRScan_PayVC.h"
#include "src/ShareModule/scan/TLQRScan_ScanResultVC.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/catalog/goodslist/TLGoodListVC.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/ReplyId.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TLSqlite.h"
#include "src/hybrid/packages/TLFHybridAppURL.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>

// The method is registered under its name, so a caller that holds only the name can run it; the
// wrapper returns an empty Value because the method yields nothing.
TULO_REGISTER_CLASS(TLQRScanVC, TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLQRScanVC& self, const Values&) {
    self.tldOp_loginSuccessAndWillDismiss();
    return Value();
}))

namespace {

constexpr const char* foreignActivityText = "该二维码不是途洛的活动页面，无法打开";

// Missing shared user flags count as logged out.
bool isLoggedIn()
{
    auto flags = TLFBaseUserInfo::shared();
    return flags && flags->isLogined;
}

bool isWebAddress(const std::string& text)
{
    auto lower = Text::lowercase(text);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}

void TLQRScanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // -1 means that no action waits for a login; parseBarCode stores 0 for a payment and 1 for a
    // computer login.
    intBarCodeType_ = -1;
    mdicBarCode = Json::object();
    createNavBarViewWithTitle("二维码/条码");
    createNavLeftBtnWithItem(SBNavItem(""), { self<TLQRScanVC>(), &TLQRScanVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem("历史记录"), { self<TLQRScanVC>(), &TLQRScanVC::historyBtnClicked });

    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    auto scanner = std::make_shared<ZBarImageScanner>();
    // Interleaved 2 of 5 is the one symbology turned off here; the rest keep their defaults.
    scanner->setSymbology(ZBarSymbolType::I25, ZBarConfig::Enable, 0);
    viewReader_ = std::make_shared<ZBarReaderView>();
    // The reader leaves the top 64 points of the view free, and the overlay below takes the same
    // frame so that it covers the camera picture exactly.
    viewReader_->initWithFrame(CGRectMake(0, 64, width, height - 64));
    viewReader_->initWithImageScanner(scanner);
    viewReader_->readerDelegate = std::static_pointer_cast<ZBarReaderViewDelegate>(self<TLQRScanVC>());
    view()->addSubview(viewReader_);
    viewQRScan_ = std::make_shared<TLQRScanView>();
    viewQRScan_->initWithFrame(viewReader_->frame(), { self<TLQRScanVC>(), &TLQRScanVC::inputBtnClicked },
        { self<TLQRScanVC>(), &TLQRScanVC::cancelBtnClicked });
    view()->addSubview(viewQRScan_);
}

void TLQRScanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // A payment lookup that succeeds leaves isLoading_ set while the pay screen opens; clearing it
    // here lets scanning resume on return.
    isLoading_ = false;
    viewReader_->start();
    viewQRScan_->startTimer();
    TLBUITools::showBottomView(false);
}

void TLQRScanVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    viewReader_->stop();
    viewQRScan_->stopTimer();
}

void TLQRScanVC::btnClickBack(UIControl&)
{
    // The pop may release the navigation stack's reference, so the screen keeps itself alive until
    // the method ends.
    auto protectedSelf = self<TLQRScanVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    TLBUITools::showBottomView(true);
}

void TLQRScanVC::cancelBtnClicked(UIControl& sender) { btnClickBack(sender); }

void TLQRScanVC::historyBtnClicked(UIControl&) { pushScreen(std::make_shared<TLQRScan_HistoryVC>()); }

void TLQRScanVC::inputBtnClicked(UIControl&) { pushScreen(std::make_shared<TLQRScan_InputCodeVC>()); }

void TLQRScanVC::pushScreen(const Ref<UIViewController>& screen)
{
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(screen, true);
}

std::string TLQRScanVC::parameter(const char* name) const { return JsonField::textOrNumber(mdicBarCode, name); }

// The step reads members such as mdicBarCode when it runs, not when it is queued. That works
// because readerView drops reads while the flag is set, so no newer code can replace them. The
// flag is cleared before the step runs, so a step that opens nothing does not leave it set.
void TLQRScanVC::afterWait(std::function<void(TLQRScanVC&)> step)
{
    _isWaitingToPush = true;
    WeakRef<TLQRScanVC> weakSelf = self<TLQRScanVC>();
    DispatchQueue::main()->after(ScanFlows::pushDelaySeconds, [weakSelf, step = std::move(step)] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->_isWaitingToPush = false;
        step(*strongSelf);
    });
}

// Reading.

void TLQRScanVC::readerView(ZBarReaderView&, const ZBarSymbolSet& symbols, const Ref<UIImage>& image)
{
    // The camera keeps seeing codes while an alert waits for its answer: nothing opens beneath it.
    if (isLoading_ || _isWaitingToPush || AlertPresenter::shared().topAlert())
        return;
    auto code = ScanSupport::firstCodeText(symbols);
    if (!code || code->empty())
        return;
    // The app's own store and download addresses only bring up a toast. They return before
    // strBarCode changes, so the last accepted code stays in place.
    if (*code == ScanSupport::setting("TLBAppInfo.appStoreURL")
        || *code == ScanSupport::setting("TLQRScanVC.appDownloadURL")) {
        auto toast = std::make_shared<TLToast>();
        toast->initWithView(view(), "您已经打开APP", 1);
        toast->show();
        return;
    }
    strBarCode = *code;
    imgQR = image;
    auto parameters = TLComUtilReqURL::getParameterWithURL(strBarCode);
    // The type field is tested before the product-page form, so an address that has both follows
    // its type.
    if (ScanSupport::isNonEmptyString(parameters, "t")) {
        mdicBarCode = parameters;
        // Cleared before dispatch so that a login finished later cannot resume the payment or
        // computer login of an earlier code.
        intBarCodeType_ = -1;
        parseBarCode();
        return;
    }
    if (auto page = ScanSupport::productPage(strBarCode)) {
        pushPuTongGoodsDetailVC(page->goodsNo, page->skuId);
        return;
    }
    // An address that carries the product-page marker but gives no page is dropped here instead of
    // being looked up as a bar code.
    if (ScanSupport::holdsProductPageMarker(strBarCode))
        return;
    // Set before the request goes out, since the camera keeps delivering codes meanwhile; the
    // request's callback clears it on success and failure alike.
    isLoading_ = true;
    req_barcode_URL();
}

// Dispatch.

void TLQRScanVC::parseBarCode()
{
    // The code's number and the stored type differ by one: t=1 is kept as 0 (payment) and t=2 as 1
    // (computer login). Only these two depend on a login and so record a type to resume. An
    // unknown number opens nothing and leaves the scanner reading.
    switch (JsonField::intValue(mdicBarCode, "t")) {
    case 1:
        intBarCodeType_ = 0;
        if (isLoggedIn())
            afterWait(&TLQRScanVC::barCodePay);
        else
            toLoginVC();
        break;
    case 2:
        intBarCodeType_ = 1;
        // A logged-out user is asked first here, whereas a payment code goes straight to the login
        // screen.
        if (isLoggedIn())
            afterWait(&TLQRScanVC::barCodeLogin);
        else
            showAlertWithMessage("您还未登录，请登录后再扫描登录到电脑",
                std::static_pointer_cast<UIAlertViewDelegate>(self<TLQRScanVC>()), loginAlertTag);
        break;
    case 3:
        barCodeSearchModule();
        break;
    case 4:
        barCodePuTongGoodsDetail();
        break;
    case 5:
        barCodeGuaGuaLe();
        break;
    case 6:
        barCodeTuanGouDetail();
        break;
    case 7:
        barCodeTuanGouList();
        break;
    case 8:
        barCodeRushBuyDetail();
        break;
    case 9:
        barCodeRushBuyList();
        break;
    case 10:
        barCodeHuoDong();
        break;
    case 100:
        barCodeDianPu();
        break;
    default:
        break;
    }
}

// The tag keeps other alerts that report to this delegate from opening the login.
void TLQRScanVC::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    if (alertView.tag == loginAlertTag && buttonIndex == 0)
        toLoginVC();
}

void TLQRScanVC::toLoginVC()
{
    auto protectedSelf = self<TLQRScanVC>();
    TLFLoginTool::toLoginVCWithCurrentVC(protectedSelf, protectedSelf, Json(), [] {});
}

// Resumes the action that parseBarCode recorded before the login. It runs at once, without the
// usual wait, and takes its values from mdicBarCode, which still holds the scanned fields; at -1
// nothing happens.
void TLQRScanVC::tldOp_loginSuccessAndWillDismiss()
{
    if (intBarCodeType_ == 1)
        barCodeLogin();
    else if (intBarCodeType_ == 0)
        barCodePay();
}

// The order lookup is filled from the code's short fields: p becomes pentityId, r becomes
// timestamp and s becomes source. Without a shared user the profileID is sent empty.
void TLQRScanVC::barCodePay()
{
    isLoading_ = true;
    auto user = TLFUserInfo::shared();
    Json params { { "profileID", user ? user->profileID : std::string() }, { "pentityId", parameter("p") },
        { "timestamp", parameter("r") }, { "source", parameter("s") } };
    req_BarcodePay_URL(params);
}

void TLQRScanVC::req_BarcodePay_URL(const Json& params)
{
    // The older lookup is cancelled before its reference is replaced, so the screen keeps one
    // payment request at a time.
    if (reqBarcodePay)
        reqBarcodePay->cancelRequest();
    reqBarcodePay = std::make_shared<SBRequest>();
    WeakRef<TLQRScanVC> weakSelf = self<TLQRScanVC>();
    reqBarcodePay->reqWithViewParamsUrl(
        view(), params, ScanFlows::mobileURL("/pay/barcodepay/barcodePay.jsp"),
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // A code whose order the store does not name cannot be paid: a failed lookup, not a pay screen for "".
            if (!ReplyId::idOf(request.idHandleredResult, "pentityId")) {
                strongSelf->isLoading_ = false;
                strongSelf->showToastWithMessage(RequestFailure::unreadable().message());
                return;
            }
            // Kept in a member because the push happens after this callback has returned, when the
            // request's own result can no longer be relied on.
            strongSelf->mdicBarCodeOrderInfo = request.idHandleredResult;
            WeakRef<TLQRScanVC> weakScreen = strongSelf;
            strongSelf->_isWaitingToPush = true;
            DispatchQueue::main()->after(ScanFlows::pushDelaySeconds, [weakScreen] {
                auto screen = weakScreen.lock();
                if (!screen)
                    return;
                screen->_isWaitingToPush = false;
                auto pay = std::make_shared<TLQRScan_PayVC>();
                pay->dicOrderInfo = screen->mdicBarCodeOrderInfo;
                screen->pushScreen(pay);
            });
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->isLoading_ = false;
        });
}

void TLQRScanVC::barCodeLogin()
{
    // The login screen works on the key in "n"; a code without it opens nothing.
    if (!ScanSupport::isNonEmptyString(mdicBarCode, "n"))
        return;
    auto login = std::make_shared<TLQRScan_LoginVC>();
    login->strKey = parameter("n");
    login->intDimensionalStatus = 0;
    pushScreen(login);
}

void TLQRScanVC::barCodeSearchModule()
{
    // The area request runs beside the wait and nobody waits for it: the list opens after the
    // pause whether or not the store's answer has come.
    req_o2oShopTwoDimensionCodeInfo_URL();
    afterWait([](TLQRScanVC& self) {
        std::string filterValue;
        std::string filterConditionId;
        // Only a value that splits into exactly two parts is used: "red-12" gives filterValue
        // "red" and filterConditionId "12". Any other count leaves both empty.
        if (ScanSupport::isNonEmptyString(self.mdicBarCode, "filter_val_list")) {
            auto parts = ScanSupport::split(self.parameter("filter_val_list"), '-');
            if (parts.size() == 2) {
                filterValue = parts[0];
                filterConditionId = parts[1];
            }
        }
        std::string keyword;
        // A keyword that cannot be percent-decoded is searched as it was read.
        if (ScanSupport::isNonEmptyString(self.mdicBarCode, "key_word"))
            keyword = Text::percentUnescape(self.parameter("key_word")).value_or(self.parameter("key_word"));
        long long stockState = ScanSupport::isNonEmptyString(self.mdicBarCode, "stock_state")
            ? JsonField::intValue(self.mdicBarCode, "stock_state")
            : 0;
        auto categoryId = self.parameter("categoryId");
        auto list = std::make_shared<TLGoodListVC>();
        list->initWithWithKeyword(keyword, categoryId, filterConditionId, filterValue, stockState);
        // The label tells the two kinds of list apart: with a keyword it ends in that word,
        // without one it is fixed text.
        list->eVar45
            = keyword.empty() ? std::string("二维码:实体店:三级列表页") : "二维码:实体店:搜索列表页:" + keyword;
        self.pushScreen(list);
    });
}

void TLQRScanVC::barCodePuTongGoodsDetail()
{
    // Sent before the goods fields are checked, so a code that names a store can still update the
    // area when its goods part is rejected.
    req_o2oShopTwoDimensionCodeInfo_URL();
    if (!ScanSupport::isNonEmptyString(mdicBarCode, "productId")
        || !ScanSupport::isNonEmptyString(mdicBarCode, "skuNo")) {
        showToastWithMessage(std::string("参数错误"));
        return;
    }
    afterWait([](TLQRScanVC& self) {
        ScanFlows::pushProductPage(
            self.navigationController(), self.parameter("productId"), self.parameter("skuNo"), std::string());
    });
}

void TLQRScanVC::barCodeGuaGuaLe()
{
    auto info = TLBAppInfo::shared();
    auto deviceId = info && info->baseInfo ? info->baseInfo->strUDID : std::string();
    // The digest covers the device id, the digit 1 and the configured salt joined in this order;
    // another order would give another value. If no digest comes back, crystr is sent empty.
    auto check = TLBCommonCrypto::md5Encrypt(deviceId + "1" + ScanSupport::setting("TLQRScanVC.scratchCardSalt"));
    auto site = ScanSupport::setting("TLQRScanVC.scratchCardSite");
    // Every trailing slash goes, because the path appended next starts with its own.
    while (!site.empty() && site.back() == '/')
        site.pop_back();
    auto url = site + "/index.php?ctl=guaguacard&act=index&gc=1&im=" + TLComUtilReqURL::UrlValueEncode(deviceId)
        + "&ma=1&crystr=" + check.value_or("");
    // A site setting without an http or https scheme ends here, before any wait begins.
    if (!isWebAddress(url))
        return;
    afterWait([url](TLQRScanVC& self) {
        auto page = std::make_shared<TLWebViewController>();
        page->initWithURL(url, "刮刮卡");
        self.pushScreen(page);
    });
}

void TLQRScanVC::barCodeTuanGouDetail()
{
    afterWait([](TLQRScanVC& self) {
        // The screen is made from a class name and can come back null. Its id is set before the
        // push, so the screen has it before it is shown.
        auto screen = JumpSupport::makeScreen("TLGroupDetailVC1405");
        if (!screen)
            return;
        NamedSetters::setKey(*screen, "salePromoItemId", Value(self.parameter("groupbuyId")));
        self.pushScreen(screen);
    });
}

void TLQRScanVC::barCodeTuanGouList()
{
    // No null check is needed here, because pushScreen ignores a null screen.
    afterWait([](TLQRScanVC& self) { self.pushScreen(JumpSupport::makeScreen("TLFTGShouYeVC")); });
}

void TLQRScanVC::barCodeRushBuyDetail()
{
    afterWait([](TLQRScanVC& self) {
        auto screen = JumpSupport::makeScreen("TLFQGDetailVC");
        if (!screen)
            return;
        // The id is handed over by property name, since the screen is known here only through its
        // class name.
        NamedSetters::setKey(*screen, "strRushBuyId", Value(self.parameter("rushbuyId")));
        self.pushScreen(screen);
    });
}

void TLQRScanVC::barCodeRushBuyList()
{
    afterWait([](TLQRScanVC& self) { self.pushScreen(JumpSupport::makeScreen("TLFQGSYTabBarVC")); });
}

void TLQRScanVC::barCodeHuoDong()
{
    // The page opens on whatever the code names; only web addresses are taken, so a code cannot open a local
    // file or another app's address.
    if (!isWebAddress(strBarCode))
        return;
    // An activity code names the store's own page; one that names another site would open a page the app neither
    // knows nor can show, so the person is told instead.
    auto address = ParsedURL::parse(strBarCode);
    if (!address || !TLFHybridAppURL::isStoreHost(address->host)) {
        showToastWithMessage(std::string(foreignActivityText));
        return;
    }
    // A title that cannot be decoded is shown as read; only a missing field falls back to the
    // default title.
    auto title = mdicBarCode.contains("title") ? Text::percentUnescape(parameter("title")).value_or(parameter("title"))
                                               : std::string("途洛促销");
    afterWait([title](TLQRScanVC& self) {
        auto model = std::make_shared<TLFSchemeModel>();
        // Read after the wait, yet still the address checked above, because new reads are dropped
        // in between.
        model->strURL = self.strBarCode;
        model->strTitle = title;
        auto scheme = std::make_shared<TLFSchemeVC>();
        scheme->initSchemeVC(self.self<TLQRScanVC>(), model, Json());
    });
}

void TLQRScanVC::barCodeDianPu()
{
    if (!ScanSupport::isNonEmptyString(mdicBarCode, "merchantId"))
        return;
    afterWait([](TLQRScanVC& self) {
        auto screen = JumpSupport::makeScreen("TLDPHomeVC");
        if (!screen)
            return;
        // The merchant id goes in through the selector when the screen answers to it; a screen
        // that does not is still pushed, without the id.
        if (screen->respondsToSelector("initWithMerchantId:"))
            screen->performSelector("initWithMerchantId:", { Value(self.parameter("merchantId")) });
        self.pushScreen(screen);
    });
}

// The physical store's area.

void TLQRScanVC::req_o2oShopTwoDimensionCodeInfo_URL()
{
    if (!ScanSupport::isNonEmptyString(mdicBarCode, "storeId"))
        return;
    // The store code goes into the address as it stands: a code of anything but letters, digits, "-", ".", "_" and
    // "~" could change what the request asks for, and no store has one.
    auto storeId = parameter("storeId");
    // The cast matters because isalnum is undefined for negative values, which bytes above 127
    // become where char is signed. For example, "SH-01" passes, while "1&x=2" is refused and no
    // request is sent.
    bool isPlain = std::all_of(storeId.begin(), storeId.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~';
    });
    if (!isPlain)
        return;
    postO2oShopTwoDimensionCodeInfo_URL(
        ScanFlows::mobileURL("/product/o2o/o2oShopTwoDimensionCodeInfo.jsp?questShopInfo=1") + "&shopCode=" + storeId);
}

void TLQRScanVC::postO2oShopTwoDimensionCodeInfo_URL(const std::string& url)
{
    // Stays set until one of the callbacks runs. A slow store therefore holds back new reads, but
    // not the screen the caller is about to open.
    isLoading_ = true;
    if (reqO2oShopTwoDimensionCodeInfo)
        reqO2oShopTwoDimensionCodeInfo->cancelRequest();
    reqO2oShopTwoDimensionCodeInfo = std::make_shared<SBRequest>();
    WeakRef<TLQRScanVC> weakSelf = self<TLQRScanVC>();
    reqO2oShopTwoDimensionCodeInfo->reqWithViewParamsUrl(
        view(), Json::object(), url,
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Cleared before the reply is examined, so none of the early returns below can leave
            // reads blocked.
            strongSelf->isLoading_ = false;
            auto shops
                = request.idHandleredResult.is_object() ? request.idHandleredResult.value("shopInfos", Json()) : Json();
            if (!shops.is_array() || shops.empty() || !shops[0].is_object())
                return;
            const auto& shop = shops[0];
            static const std::pair<const char*, const char*> fields[] = { { "storeProvinceId", "provinceId" },
                { "storeProvinceName", "provinceName" }, { "storeCityId", "cityId" }, { "storeCityName", "cityName" },
                { "storeDistrictId", "districtId" }, { "storeDistrictName", "districtName" } };
            Json area = Json::object();
            // All six fields are required: the first one missing or empty returns before the save,
            // so the stored area is never replaced by a partial one.
            for (auto& [from, to] : fields) {
                if (!ScanSupport::isNonEmptyString(shop, from))
                    return;
                area[to] = shop[from];
            }
            TLLocationManager::addressSaveWithDict(area, false);
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->isLoading_ = false;
        });
}

// The bar-code lookup.

void TLQRScanVC::req_barcode_URL()
{
    if (reqBarcode)
        reqBarcode->cancelRequest();
    reqBarcode = std::make_shared<SBRequest>();
    WeakRef<TLQRScanVC> weakSelf = self<TLQRScanVC>();
    // One callback serves both outcomes, because handleData itself tells a usable reply from a
    // failed one. isLoading_ is cleared last, once any alert or push has been started.
    auto finish = [weakSelf](TLBaseDataRequest& request) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->handleData(request.idHandleredResult);
        strongSelf->isLoading_ = false;
    };
    reqBarcode->reqWithViewParamsUrl(
        view(), Json { { "barCode", strBarCode } }, ScanFlows::mobileURL(ScanFlows::barcodePath), finish, finish);
}

std::string TLQRScanVC::writePicture(const std::string& nameText)
{
    // The frame belongs to the same read as strBarCode, since readerView sets the two together.
    if (!imgQR)
        return {};
    auto data = UIImagePNGRepresentation(*imgQR);
    auto path = ScanSupport::picturePath(nameText);
    if (data.empty() || !path)
        return {};
    // A picture that cannot be written leaves its path in the record; the history then shows no picture.
    std::error_code error;
    FileIO::createOwnerOnlyDirectories(std::filesystem::path(*path).parent_path().string(), error);
    FileIO::writeFileAtomically(*path, data, FileAccess::OwnerOnly, FileIO::FileDurability::Cache);
    return *path;
}

void TLQRScanVC::handleData(const Json& reply)
{
    if (!reply.is_object()) {
        showAlertWithMessage(RequestFailure::ofAnswer(reply).message());
        return;
    }
    // Replies not marked "Y" return before the record is written, so they leave no trace in the
    // history.
    if (JsonField::textOrNumber(reply, "isSuccess") != "Y") {
        showAlertWithMessage("十分抱歉，暂时没有找到符合条件的商品");
        return;
    }
    auto data = ScanFlows::dataText(reply);
    auto time = ScanFlows::scanTimeText();
    auto imagePath = writePicture(strBarCode);
    auto type = JsonField::intValue(reply, "scanResultType");
    auto list = reply.value("goodsList", Json());
    // Only the alert is particular to type 3; control still reaches the record at the end, so a
    // search that found nothing is remembered too.
    if (type == 3) {
        showAlertWithMessage("十分抱歉，暂时没有找到符合条件的商品");
    } else if (type == 2) {
        pushScreen(ScanFlows::resultScreen(2, strBarCode, reply));
    } else if (type == 1 && list.is_array() && list.size() == 1) {
        // A single match skips the result list and opens its goods page. Its thumbnail address
        // replaces the camera picture's path in the record.
        imagePath = JsonField::textOrNumber(list[0], "skuThumbImgUrl");
        ScanFlows::pushProductPage(navigationController(), JsonField::textOrNumber(list[0], "goodsNo"),
            JsonField::textOrNumber(list[0], "skuID"), std::string());
    } else if (type == 1 && list.is_array() && !list.empty()) {
        // Reached with two or more goods, since a list of one was taken above.
        pushScreen(ScanFlows::resultScreen(1, strBarCode, reply));
    }
    TLSqlite::addBarCodeSearchInfo(strBarCode, data, imagePath, time);
}

void TLQRScanVC::pushPuTongGoodsDetailVC(const std::string& goodsNo, const std::string& skuId)
{
    // The record is written before the wait, so it exists even if the user leaves before the goods
    // page opens. No lookup took place, hence no reply data, and the picture is named after both
    // ids: goods "100" with SKU "7" gives "100-7".
    auto time = ScanFlows::scanTimeText();
    auto imagePath = writePicture(goodsNo + "-" + skuId);
    TLSqlite::addBarCodeSearchInfo(strBarCode, std::nullopt, imagePath, time);
    // The ids are captured by value: the arguments refer to a page object local to readerView,
    // which is gone when the step runs.
    afterWait([goodsNo, skuId](TLQRScanVC& self) {
        ScanFlows::pushProductPage(self.navigationController(), goodsNo, skuId, std::string());
    });
}
