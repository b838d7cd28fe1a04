#pragma once

#include "src/catalog/Forward.h"
#include "src/checkout/Forward.h"
#include "src/product/Forward.h"
#include "src/product/TLFPTGDCaiNiXiHuanView.h"
#include "src/product/TLFPTGDNavTitleView.h"
#include "src/product/TLFPTGDRecXiangSiGoodsView.h"
#include "src/product/TLFPTGDSkuSelectView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class SBRequest;
class TLBaseDataRequest;
class TLRPTGDSmartBuy;
class TLRPTGoodsDetailGetTickets;
class TLBScrollView;
class TLFPTGDGoodsInfoVC;
class TLFPTGDImageHeaderView;
class TLPtGoodsXinXiView;
class TLRXiaoXiHuoQv;
class TLShareHelper;
class UIControl;

// What a row of the goods table shows: an object, or for the two rows that take typed lists, the list.
struct TLFPTGoodsDetailRowData {
    Ref<NSObject> object {};
    std::vector<Ref<TLMPTGDProm>> proms {};
    std::vector<Ref<TLMBigDataProductInfo>> products {};
};

// The ordinary goods page. Openers create it (by name too), set the opening properties and push it; the bottom
// bar and the SKU sheet hand it the tags of the buttons tapped. Main thread only.
class TLFPTGoodsDetailController : public SBViewController,
                                   public TLDPTGDSkuSelectView,
                                   public TLDPTGDRecXiangSiGoodsView,
                                   public TLFPTGDCaiNiXiHuanViewDelegate,
                                   public TLCusomAlertViewDelegate,
                                   public TLFPTGDNavTitleViewDelegate {
    TULO_OBJECT(TLFPTGoodsDetailController, SBViewController)
public:
    TLFPTGoodsDetailController();
    ~TLFPTGoodsDetailController() override;

    // Observes the bottom-bar and area notifications, settles the delivery area (looking the default area up in
    // the background when the stored one has no names) and then starts the product show.
    void viewDidLoad() override;
    // Applies an area saved while the page was covered: the new area and a fresh inventory query.
    void viewWillAppear(bool animated) override;
    // Cancels and drops the product show and inventory requests; the side requests run on.
    void viewWillDisappear(bool animated) override;

    // The page-URL entry: "productId", "currentSkuId" and "strModelId" (a missing key or null gives ""); anything
    // but a dictionary changes nothing. The URL is not used.
    void schemeData(const Json& data, const Json& URL);
    // A tapped bottom-bar button's tag (its mask bit).
    virtual void goodsDetailBottomBtnClickWithTag(long long tag);

    // Opens a link from the page (a slogan link) on the current tab's stack: an app page URL natively, any other
    // URL in the in-app web page; an empty URL opens nothing.
    static void adClickedJumpWithUrl(const std::string& url);
    // Pushes the add-on goods list of the promotion on the current tab's stack (the screen is reached by name).
    static void jumpCouDanViewControllerWithPromId(const std::string& promId);

    // Opening properties.
    std::string goodsNo;
    std::string skuId;
    std::string strRecommendPostion; // Sent as "intcmp".
    unsigned long long enumPageSource { 0 }; // 0 default, 1 shop pages, 2 cart and its add-on page, 3 its guesses.
    std::string strZPHActivityId;
    std::string strActivityId;
    bool isYuShou { false };
    std::string strModelId;

    Ref<TLMPTGDModel> modelPTGD;

    // Loading. Each request method cancels its outstanding predecessor, so only the latest reply is applied;
    // callbacks reach the page weakly and do nothing once it is gone.
    void req_URL_ProductShow();
    // Sent only with a SKU and area codes on levels 1 to 3; otherwise fails at once through reqFail_URL_KuCun.
    void req_URL_Inventory();
    void req_URL_SmartBuy();
    void req_URL_ProductValidate();
    void req_URL_ReqGuessLike();
    void req_URL_XiangSiGoods();
    // Does nothing for goods that take no coupons ("istlp" "Y").
    void req_URL_Tickets();
    void req_URL_ProductEvaluate();
    // Overseas goods only, and only until a description has arrived.
    void req_URL_ShuiFeiDesc();
    void req_URL_AddShopCart();

    // Reply handlers of the two main requests.
    void reqSucc_URL_ProductShow(TLRPTGDProductShow& request);
    void reqSucc_URL_KuCun(TLRPTGDInventory& request);
    void reqFail_URL_KuCun(TLRPTGDInventory& request);
    // Makes the SKU with this id current; an unknown id keeps the current SKU, or takes the first when none is.
    void buildCurrentSku(const std::string& skuID);
    // The SKU sheet chose another SKU.
    void skuSelectView(TLFPTGDSkuSelectView& view, const std::string& didSelectSkuId) override;
    // The open SKU sheet, or nothing.
    Ref<TLFPTGDSkuSelectView> skuSelectView() const;
    void RecXiangSiGoodsViewDidSelectGoods(const Ref<TLMBigDataProductInfo>& goods) override;
    void RecXiangSiGoodsViewDidClickedChangeAddressBtn() override;
    // A goods of the recommendations shown for removed goods; an index outside the list opens nothing.
    void caiNiXiHuanViewDidSelectSubGoodsWithIndex(long long index) override;
    // The add-to-cart result alert: "去购物车" leaves for the cart tab, "知道了" queries the inventory again.
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    // Reloads the product from the start.
    void refreshData();
    // Page-view tracking, sent with every inventory reply.
    void maima();
    // Only marks the area as changed; the page applies it when it is next shown.
    void addressOfChangeFromNotification_UPdata();

    // Row table. One section per row class, in this fixed order; a row exists exactly while it has data.
    static const std::vector<std::string>& getCellClasses();
    void updateInventoryData();
    void updateProductShowData();
    // The values of the page's current SKU as one text ("红色 标准版"), from the product's marked attributes.
    std::string currentSkuAttributeValue() const;
    void updateSmartBuyData(const Ref<TLMPTGDSmartBuyList>& list);
    void updateHaiWaiGouShuiFeiData(const Ref<TLMPTGDHWGShuiFei>& tariff);
    void updateTicketsData();
    void updateSongZhiData();
    void updatePingJiaData(const Ref<TLMPTGDAppraise>& appraise);
    void updateCaiNiXiHuanDataWithArray(const std::vector<Ref<TLMBigDataProductInfo>>& products);
    bool isHaveSuits() const;
    // Whether buying may go on without the SKU sheet; otherwise a prompt or the sheet itself is shown.
    bool isHaveCompletedSkuSelect();
    void cellDidSeletedWithClassName(const std::string& className);
    void cellSubViewDidClickedWithClassName(const std::string& className, long long TapIndex);
    void showSkuSelectView();
    void skuActionSheetDidClosed();
    void closeSkuActionSheet();
    // Reloads the goods table when it exists.
    void reloadGoodsTable();
    // Rebuilds the bottom bar from the page model.
    void updateBottomView();
    void showStockNumToast();
    void removeStockNumToast();
    void showRecXiangSiGoodsView(const std::vector<Ref<TLMBigDataProductInfo>>& goods);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    std::map<std::string, TLFPTGoodsDetailRowData> mdicCellDatas;
    std::map<std::string, Ref<TLFPTGoodsDetailBaseCell>> mdicCells;
    Ref<TLBTableView> tabvMain;
    Ref<UILabel> labStockNumTiShi;
    Ref<TLFPTGDRecXiangSiGoodsView> viewXiangSiGoods;
    Ref<TLFPTGDBottomView> viewBottom;

    Ref<TLAddressModel> modelAddress;
    Json mdicSkuViewData; // "skuID", "skuList", "salesPropertyList" for the SKU sheet.
    Ref<TLMPTGoodsDetailTicket> modelTicket;
    Ref<TLMPTGDHWGShuiFei> modelShuiFei;
    std::vector<Ref<TLMBigDataProductInfo>> maryGuessULikeGoodsList;
    std::vector<Ref<TLMBigDataProductInfo>> aryGuessLikeRow; // The guess-you-like row's goods (more than 5).
    Ref<TLMPTGDSmartBuyList> modelSmartBuyList;
    Ref<TLMPTGDAppraise> modelAppraise;
    bool isFirstRequestKuCun { true };
    bool isHaveShowStockNumTiShi { false };
    bool isReceivedNoticeOfUpdataAddress { false };

    Ref<TLRPTGDProductShow> reqProductShow;
    Ref<TLRPTGDInventory> reqKuCun;
    Ref<TLRPTGDSmartBuy> reqSmartBuy;
    Ref<TLRPTGDGiftProductValidate> reqGiftValidate;
    Ref<TLRBigDataRecommend> reqGuessLike;
    Ref<TLRBigDataRecommend> reqXiangSi;
    Ref<TLRPTGoodsDetailGetTickets> reqTickets;
    Ref<TLRPTGDProductEvaluate> reqProductEvaluate;
    Ref<TLRPTGDShuiFeiDesc> reqShuiFei;
    Ref<TLRPTGDAddShopCart> reqAddShopCart;

    // Bottom-bar actions, the checks before a purchase leaves the page, and the jumps that follow them.
    void didYanzhengSuccess();
    void didYanzhengfaild();
    // A reservation whose answer was lost: the goods' stock and reservation are read again.
    void didLoseReserveAnswer() { req_URL_Inventory(); }
    void clickLiWuShuoMing();
    // The purchase validation's parameters: the business type 8 to 11 and, for a contract phone, its values.
    Json purchaseValidationParams() const;
    void req_GouMaiYanZheng();
    void req_GiftCheck();
    void req_JieNengJiaoYan();
    void req_PresellCheck();
    void jumpDingDanTianXieViewController();
    void jumpJieNengBuTieViewController();
    void jumpLiJiYuDingViewController();
    void jumpSongLiWuViewController();
    void jumpDingDanTianXieWithDic(const Json& params);
    void jumpSongLiWu();
    void jumpJieNengBuTieWithDic(const Json& params);
    void jumpLiJiYuDing();
    void jumpDianPuViewController();
    void jumpGouWuCheViewController();
    void jumpZhaoXiangSiViewController();

    Ref<SBRequest> reqGouMaiYanZheng;
    Ref<SBRequest> reqGiftCheck;
    Ref<SBRequest> reqJieNengJiaoYan;
    Ref<TLRPresellCheck> reqPresellCheck;
    Ref<NSObject> cusAlert; // The reservation dialog while it is shown.

    // The frame: navigation bar, the three-page pager, the goods scroll, the floating buttons, sharing and chat.
    static constexpr long long navTitleViewTag = 1607201654;
    static constexpr long long newMessageDotTag = 1607211813;
    void setupNavBar();
    // The single title "商品", without actions, for goods that no longer exist.
    void setupGuiDangNavBarTitle();
    void navTitleViewDisabled();
    void setupMainScrollView();
    void setupMainBottomView();
    void initTableView();
    void initZuJiAndTopBtn();
    // Follows the pager to a page: the title marker, and tracking once the offset lands on page 1 or 2.
    void scrollViewBaseDidScrollChangePage(UIScrollView& scrollView);
    void scrollViewGoodsDetailDidScroll(UIScrollView& scrollView);
    void scrollViewBaseWithIndex(long index);
    void navTitleViewChangeIndex(long index) override;
    void navTitleViewScrollToIndex(long index);
    // Down shows the details caption and stops horizontal paging; up brings both back.
    void navTitleViewScrollDownOrUp(bool down);
    void refreshNewMessage();
    void reqNewMessage(bool hasUnreadChat);
    void hiddenImgvNewMessage(bool hidden);
    bool isNewMessageDotHidden() const;
    // Nothing to share for removed goods or a SKU off sale: a toast says so.
    void shareBtnClick();
    Json sharePayload() const;
    void createZXKFPodManager();
    void updateZXKFPodManager();
    Json getChatGoodsDic() const;
    std::string getChatStringFromGoodDetail() const;
    std::string getKuFuGoodType() const;
    std::string getsupplierNo() const;
    // Back to another app that asked for it, else back to the goods page, else off the stack.
    void btnClickBack(UIControl& sender);
    void moreBtnClicked(UIControl& sender);
    void moreViewSubBtnClick(unsigned long index);
    // Fills the details page from the loaded goods and sends its request.
    void req_GoodsInfoVc();
    void jumpShouYeViewController();
    void jumpFenLeiViewController();
    void jumpXinXIViewController();
    // The floating buttons: hides or shows back-to-top and places both above the bar or the similar-goods strip.
    void hiddenTopBackBtn(bool hidden);
    void pushUpScrollView(UIControl& sender);
    void pushUpScrollView();
    void backToTopClick(UIControl& sender);
    void backToTopClick();
    void btnZuJiClicked(UIControl& sender);
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

    Ref<TLBScrollView> scrollViewBase;
    Ref<TLBScrollView> scrollViewGoodsDetail;
    Ref<TLFPTGDGoodsInfoVC> vcGoodsXinXi;
    Ref<UIViewController> vcPingJiaList; // Reached by name; nothing when the review page is missing.
    Ref<UIView> zxkfPodManager;
    Ref<TLShareHelper> shareHelper;
    Ref<TLRXiaoXiHuoQv> reqXiaoXi;
    Ref<TLFPTGDImageHeaderView> viewHeader;
    Ref<TLPtGoodsXinXiView> viewGoodsInfo;
    Ref<UIView> viewTableFooter; // Hidden until an inventory answer (or failure) has been applied.
    Ref<TLBButton> btnZuJi;
    // Row sheets and the row taps that leave the table; the add-to-cart picture flight and the gift guide.
    // The review page of the pager's third page: made by class name on first use, nothing when no class is
    // registered under "TLFPTGDPingJiaListVC".
    Ref<UIViewController> pingJiaListVC();
    void showShuiFeiShuoMingView();
    void showCongMingGouInfo();
    void showGetTicketView();
    void showPromDetailView();
    // The delivery-area panel with the shopper's consignee addresses, or the region chooser alone when there are
    // none; an open panel is closed first.
    void showAddressSelectView(const std::vector<Ref<TLFAddressViewShouHuoDiZhiListModel>>& addresses);
    void showYunFeiDetailView();
    void showFuWuDetailView();
    void closeAddressActionSheet();
    // Takes the preferred area again, forgets the chosen contract number and queries the inventory.
    void refreshAddressData();
    void toDianPuHomePage();
    void clickPingJiaCellAndSubViews();
    // The logged-in shopper's consignee addresses, then the area panel (without them when the request fails).
    void req_URL_ShouHuoDiZhi();
    // The current SKU's picture flies into the bar's cart button; "成功加入购物车" follows when the page is
    // still there.
    void showAddShoppingCartAnimation();
    // The gift guide's buttons: one page on, and after the last page the guide fades away.
    void btnXiaClickde(UIControl& sender);

    Ref<TLFAddressManagerView> address4levelView;
    Ref<TLFProfileAddressListRq> reqShouHuoDiZhi;

private:
    void initVariable(std::function<void()> ready);
    void startRecommend(const Ref<TLRBigDataRecommend>& request, const char* box,
        std::function<void(TLFPTGoodsDetailController&, TLRBigDataRecommend&)> success,
        std::function<void(TLFPTGoodsDetailController&)> failed);
    void addBrowsingHistory(const std::string& price, const std::string& shareURL);
    Ref<TLFPTGoodsDetailBaseCell> cellForClassName(const std::string& className);
    double headerHeightForSection(long section) const;
    void initMainViews();
    void applyInventoryToPage();
    void showRemovedGoods();
    void showRemovedGoodsRecommendations();
    void showNoSkuGoods();
    void showProductHeader();
    void hideRecXiangSiGoodsView();
    void loadSubPages();
    void bringNavigationBarToFront();
    // Runs the step now when logged in, else after a successful login (the page held weakly).
    void continueAfterLogin(void (TLFPTGoodsDetailController::*next)());
    void showReservationDialog();
    void pushOnPage(const Ref<NSObject>& screen);
    void addShopCartFinished(TLRPTGDAddShopCart& request);
    void pushGoodsPage(const Ref<TLMBigDataProductInfo>& goods);

    // The frame's own.
    Ref<TLFPTGDNavTitleView> navTitleView() const;
    void removeGoodsTableAndDetails();
    // Row sheets.
    void loadPingJiaList(bool isOrderShow);
    void teSeFuWuDidTapIndex(long long index);
    void showPictureDidTapIndex(long long index);
    // The bar's buy buttons (and the SKU sheet's) refuse while the inventory in hand is not the current SKU's.
    void setAwaitingInventory(bool isAwaiting);

    // Leaving cancels the product and inventory queries; these say what the return must ask again.
    bool _isProductQueryCancelled { false };
    bool _isInventoryQueryCancelled { false };
    // The SKU of the last inventory answer, failed ones included.
    std::string _inventorySkuId;
    bool _isAwaitingInventory { false };
};
