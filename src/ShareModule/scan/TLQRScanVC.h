#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/kits/ZBarReaderView.h"
#include "platform/ui/UIAlertView.h"

#include <functional>
#include <string>
#include <vector>

class SBRequest;
class TLQRScanView;
class UIControl;
class UIImage;

// The QR-code and bar-code scanner: the camera picture under the framing overlay. A code whose query names a
// type ("t") goes to its flow, a store product-page address opens its goods page, and any other text is looked up
// as a goods bar code; lookups and product addresses are written to the scan history. Main thread.
class TLQRScanVC : public SBViewController, public ZBarReaderViewDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLQRScanVC, SBViewController)
public:
    // The tag of the alert that asks a logged-out user to log in before a computer login.
    static constexpr long loginAlertTag = 1403241642;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void btnClickBack(UIControl&);
    void historyBtnClicked(UIControl&);
    void inputBtnClicked(UIControl&);
    void cancelBtnClicked(UIControl&);

    void readerView(ZBarReaderView& readerView, const ZBarSymbolSet& symbols, const Ref<UIImage>& image) override;
    // The login sheet's report of a successful login: the action that waited for it goes on.
    void tldOp_loginSuccessAndWillDismiss();
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    void parseBarCode();
    void barCodePay();
    void barCodeLogin();
    void barCodeSearchModule();
    void barCodePuTongGoodsDetail();
    void barCodeGuaGuaLe();
    void barCodeTuanGouDetail();
    void barCodeTuanGouList();
    void barCodeRushBuyDetail();
    void barCodeRushBuyList();
    void barCodeHuoDong();
    void barCodeDianPu();
    void toLoginVC();
    void req_barcode_URL();
    // The lookup's reply, or null when none was parsed.
    void handleData(const Json& reply);
    void pushPuTongGoodsDetailVC(const std::string& goodsNo, const std::string& skuId);
    void req_BarcodePay_URL(const Json& params);
    void req_o2oShopTwoDimensionCodeInfo_URL();
    void postO2oShopTwoDimensionCodeInfo_URL(const std::string& url);

    Ref<ZBarReaderView> viewReader_;
    Ref<TLQRScanView> viewQRScan_;
    bool isLoading_ { false };
    int intBarCodeType_ { -1 };
    std::string strBarCode;
    Ref<UIImage> imgQR;
    Json mdicBarCode;
    Json mdicBarCodeOrderInfo;
    Ref<SBRequest> reqBarcodePay;
    Ref<SBRequest> reqBarcode;
    Ref<SBRequest> reqO2oShopTwoDimensionCodeInfo;

private:
    // Runs the step after the half-second wait, unless the screen has gone by then.
    void afterWait(std::function<void(TLQRScanVC&)> step);
    void pushScreen(const Ref<UIViewController>& screen);
    // Writes the camera frame as the code's picture file; its path, or "" when there is no frame or it fails.
    std::string writePicture(const std::string& nameText);
    std::string parameter(const char* name) const;

    // Set while a screen is about to be pushed: reads meanwhile are ignored.
    bool _isWaitingToPush { false };
};
