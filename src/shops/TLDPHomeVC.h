#pragma once

#include "src/shops/TLDPCategoryListView.h"
#include "src/shops/TLDPHomeBarVIew.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCommonSearchBar.h"

#include "platform/core/Json.h"
#include "platform/web/UIWebView.h"

#include <cstdint>
#include <string>

class SBRequest;
class TLBButton;
class TLBWebView;
class TLShareHelper;
class TLWebViewProgressView;
class WebViewScriptBridge;
class UIControl;

// The home of one marketplace shop: the shop's page of the mobile web site with its script bridge, and around it
// the in-shop search (typed or spoken), the sliding category panel, the customer-service and share bar, and the
// openings of the shop's goods list, of product pages and of promotion pages from the page's links and messages.
// The chat is reached by class name; it may be missing, and then its button stays disabled. Main thread.
class TLDPHomeVC final : public SBViewController,
                         public UIWebViewDelegate,
                         public TLCommonSearchBarDelegate,
                         public TLDPCategoryListViewDelegate,
                         public TLDPHomeBarVIewDelegate {
    TULO_OBJECT(TLDPHomeVC, SBViewController)
public:
    static constexpr double panelSlideSeconds = 0.25;

    ~TLDPHomeVC() override;

    void initWithMerchantId(const std::string& merchantId);
    // Takes "merchantId" of the dictionary; the second argument is not used.
    void schemeData(const Json& data);
    void setDicFromShouYe(const Json& values) { dicFromShouYe = values; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void initVariable();
    void initViews();
    void initMainViews();
    void initNavView();
    void initTLMessageBridge();
    void jsRegisterHander();
    void wapLoad();
    void showZXKF();
    void showShareBtn();
    void showBtnMicWithText(const std::string& text);
    void openSearchView();
    void closeSearchView();
    void openCategoryView();
    void closeCategoryView();
    void showSort(UIControl& sender);
    void micBtnClick(UIControl& sender);
    void sharedClick();
    void btnClickBack(UIControl& sender);
    void loadHomeInfoData();
    void req_ShopAllCategorys_URL();
    void requestFinish(const Json& categories);
    void requestError();
    void gotoDianPuListWithMerchantId(const std::string& merchantId, const std::string& categoryId,
        const std::string& title, std::int32_t sort, std::int64_t promoType);

    // The page's messages: the default one (share values) and "gotoZdy" (jumps).
    void handleDefaultMessage(const Json& message);
    void handleGotoZdyMessage(const Json& message);
    // The share sheet's body as it would be shown now.
    Json shareBody() const;
    // The chat entry's answer: online, and whether the shop's customer service is switched on.
    void keFuStateChanged(bool isOnline, bool isAvailable);

    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType) override;
    void webViewDidStartLoad(UIWebView&) override;
    void webViewDidFinishLoad(UIWebView&) override;
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) override;
    void searchTextShouldBegin(TLCommonSearchBar&, const std::string& text) override;
    void searchTextChange(TLCommonSearchBar&, const std::string& text) override;
    void searchTextFinish(TLCommonSearchBar&, const std::string& text) override;
    void searchTextCancel(TLCommonSearchBar&) override;
    void tldCategoryListView(TLDPCategoryListView&, const std::string& goodsTypeId, const std::string& goodsTypeName,
        const std::string& bclTypeName) override;
    void tldKFCheckDelegate() override;
    void tldShareCheckDelegate() override;
    void tldOp_loginSuccessAndWillDismiss();
    void yuYinRecognizeVCDelegateSeachContent(const std::string& text);

    std::string merchantId;
    std::string strCurUrl;
    std::string keyWord;
    std::string bclTypeName;
    bool isSearchView { false };
    std::optional<std::string> strShareUrl;
    std::optional<std::string> strShareImage;
    std::optional<std::string> shareDesc;
    std::optional<std::string> shareShopName;
    Json dicFromShouYe;
    Ref<NSObject> keFuClass;
    Ref<WebViewScriptBridge> tlJSBridge;
    Ref<SBRequest> reqShopAllCategorys;
    Ref<TLShareHelper> share;

    Ref<UIView> viewContent;
    Ref<UIView> viewCategory;
    Ref<TLBWebView> webvContent;
    Ref<TLDPHomeBarVIew> viewBar;
    Ref<UIControl> controlMask;
    Ref<TLDPCategoryListView> viewCl;
    Ref<TLCommonSearchBar> searchView;
    Ref<UIView> viewSearchBg;
    Ref<TLBButton> btnMic;
    Ref<TLWebViewProgressView> tlProgressView;

private:
    void openProductPage(const std::string& goodsNo, const std::string& skuId);
    void openPromotionPage(const std::string& link);
    void openGoodsListFromValues(const Json& values);
    void placeSearchBar(double x, double width);
};
