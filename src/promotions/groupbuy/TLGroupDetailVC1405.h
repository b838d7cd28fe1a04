#pragma once

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLTGGoodsDetailSongZhiCell.h"

#include "src/ShareModule/MWPhotoBrowser.h"
#include "src/checkout/area/TLAddress4levelView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIGestureRecognizer.h"

#include <optional>
#include <string>
#include <vector>

class NSTimer;
class SBRequest;
class TLAddressModel;
class TLBButton;
class TLCActionSheet;
class TLPageControlGoodDetailView0;
class TLShareHelper;
class TLTuanGouSkuSelectView;
class UIImageView;
class UITapGestureRecognizer;
class UIWindow;

// The group-buy goods screen: one group-buy item, by its activity id, as a list of five sections (pictures;
// goods, countdown and services; delivery area and chosen SKU; introduction, parameters and reviews; shop) above a
// bar with the join button "立即参团". The detail reply picks the current SKU, the stock of the delivery area then
// builds the list and enables the join button; joining puts the SKU into the single-item cart and opens the
// group-buy fill order. Request, timer and sheet callbacks hold the screen weakly. Main thread.
class TLGroupDetailVC1405 : public SBViewController,
                            public UIAlertViewDelegate,
                            public TLAddress4levelViewCompleteDelegate,
                            public MWPhotoBrowserDelegate,
                            public UIGestureRecognizerDelegate {
    TULO_OBJECT(TLGroupDetailVC1405, SBViewController)
public:
    static constexpr const char* detailPath = "/groupon/grouponSearch/detaildisplay/newGroupOnDetailDisplay.jsp";
    static constexpr const char* stockPath = "/product/newInventoryInquiry.jsp";
    static constexpr const char* addPath = "/order/cart/cartSingleAdd.jsp";
    static constexpr long updatingAlertTag = 300;
    static constexpr double updatingLeaveSeconds = 2.0;
    static constexpr double pagerHeight = 235; // Points.
    static constexpr long long skuSheetTag = 100;

    ~TLGroupDetailVC1405() override;

    // Opening.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The page routes' dictionary: "salePromoItemId", "" when null or missing; nothing for no dictionary.
    void schemeData(const Json& data);
    void initNecessaryViews();
    // Sends the detail request again (the countdown row calls it by name).
    void update();
    void activeFromBackground();

    // The detail and the current SKU.
    void req_NewGroupOnDetailDisplay_URL();
    void reqSucc_URL_NewGroupOnDetailDisplay(const Json& reply);
    // Chooses the current SKU by id, or by activity for the empty id, else the first.
    void buildSkuDataWith(const std::string& skuId);
    void fanhui();
    void initBottomView();
    void updataBuyingBtnState();
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;
    std::optional<bool> gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer, UITouch& touch) override;

    // Delivery area and stock.
    void buildAddress4level();
    void post_gpsArea_URL();
    bool needInventoryInquiry() const;
    void post_inventoryInquiry_URL();
    void req_InventoryInquiry_URL();
    Json zuHeInventoryParams() const;
    void dataAnalysis_inventoryInquiry_With(const Json& reply);
    void builDataForInventoryInquiryFail();
    void showAddressPicker();
    void addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address) override;
    void getAddress4levelFail() override { }
    void addressOfChangeFromNotification_UPdata();

    // Buying, the SKU sheet, customer service, sharing and leaving.
    void toBuy();
    void joinBtnClick(UIControl& sender);
    void req_GrouponCheck_URL();
    // The most pieces a join may take: the stock last reported and the SKU's per-person limit, whichever is lower.
    long long quantityLimit() const;
    void showSkuSheet();
    void erCanTuanButonPress(UIControl& sender);
    void skuActionSheetDidClose();
    void addKeFuView();
    void updateKeFuGoodsData(const Json& goodsData);
    std::string getKuFuGoodType() const;
    std::string getsupplierNo() const;
    std::string getChatStringFromGoodDetail() const;
    Json tlPinGoodsDetailData() const;
    void btnClick2Share(UIControl& sender);
    void btnClick2More(UIControl& sender);
    void btnClickBack(UIControl& sender);
    void sendBCL();

    // The list and its pictures.
    void initTable();
    void updateTopScrollView();
    void thumbBtnClick(UITapGestureRecognizer& sender);
    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    unsigned long numberOfPhotosInPhotoBrowser(MWPhotoBrowser& browser) override;
    Ref<MWPhoto> photoBrowserPhotoAtIndex(MWPhotoBrowser& browser, unsigned long index) override;

    // Row heights, in points.
    double goodsInfoHeight() const;
    double serviceHeight() const;
    double deliveryHeight() const;
    double specHeight() const;
    double reviewHeight() const;
    bool isShopGoods() const;

    // Input.
    std::optional<std::string> salePromoItemId;
    std::string activityName;
    Json dicMaiMa;
    std::string prop2;
    WeakRef<UIViewController> superViewController;

    // Goods data.
    Json dataDict = Json::object();
    Json skuList = Json::array();
    GroupBuySupport::SharedDict currentSkuDict = GroupBuySupport::makeDict();
    std::string currentSkuId;
    std::string currentSkuName;
    std::string productName;
    Json goodsInfoDict = Json::object();
    Json shuXingDict = Json::object();
    std::string strShuXing;
    long long buyCount { 1 };
    Json pingJiaDict = Json::object();
    Json fuWuDict = Json::object();
    TLTGGoodsDetailSongZhiCell::AddressDict addressDict;
    Json regionDict;
    Ref<TLAddressModel> currentAddress;
    Json promList = Json::array();
    std::vector<std::string> sourceImgUrlSet;
    std::vector<std::string> thumbImgUrlSet;
    GroupBuySupport::SharedDict skuBackDict = GroupBuySupport::makeDict();

    // Views and helpers.
    Ref<TLPageControlGoodDetailView0> pageC;
    Ref<UITableView> tableView;
    Ref<TLBButton> canYuTuanGouButton;
    Ref<UIImageView> bottomView;
    Ref<UIAlertView> _alertView;
    Ref<TLShareHelper> share;
    Ref<UIWindow> shareWindow;
    Ref<UIView> shareGestureView;
    Ref<SBRequest> reqTuanGouDetail;
    Ref<SBRequest> reqKuCunQuery;
    Ref<SBRequest> reqToBuy;
    Ref<TLAddress4levelView> address4levelView;
    Ref<TLCActionSheet> actionSheetSku_;
    Ref<UIView> keFuClass;

    bool isBackFromBackgroud { false };
    bool isReceivedNoticeOfUpdataAddress { false };
    bool _isToBuy { false };
    bool isSkuShowing_ { false };

private:
    // Back to a partner app that opened the store, else off the navigation stack.
    void leave();
    void refreshAfterStock();
    void rebuildPictureUrls();
    void rebuildPager(const CGRect& pageFrame, bool aspectFit);
    void showShareGuide();
    void hideShareGuide();
    Ref<UIView> makeKeFuEntry(const Json& goodsData);
    void takeSheetCount();
    Ref<UITableViewCell> countdownCell(UITableView& tableView);
    Ref<UITableViewCell> specCell(UITableView& tableView);

    Ref<NSTimer> _leaveTimer;
    Ref<UITableViewCell> _pictureCell;
};
