#pragma once

#include "src/checkout/area/TLAddress4levelView.h"
#include "src/promotions/flashsale/TLFQGDetaiSkuView.h"
#include "src/promotions/flashsale/TLFQGDetailGuiGeCell.h"
#include "src/promotions/flashsale/TLFQGDetailMoreLikeCell.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"

#include <cstdint>
#include <string>
#include <vector>

class SBRequest;
class TLCActionSheet;
class TLCQGAttachInfoView;
class TLCQGBottomStatusView;
class TLCQGImgPhotoView;
class TLCQGPushTipView;
class TLFQGDetailRequest;
class TLMBigDataProductInfo;
class TLMQGDetailDianPuData;
class TLMQGDetailFrame;
class TLMQGDetailGoodsInfoData;
class TLQGMaiMa;
class TLRBigDataRecommend;
class TLShareHelper;
class UIScrollView;

// The rush-buy goods screen: one promotion item by its rush-buy id, its pictures, price and rest, SKU and
// quantity, delivery area with stock, newest review, shop, three guess-you-like goods and the graphic details
// below the list, over a bar that counts down the sale and buys within the rest. Replies are read off the main
// thread and applied, laid out and followed up (stock, guess you like) on the main thread. Main thread.
class TLFQGDetailVC : public SBViewController,
                      public TLDQGDetailGuiGeCellDelegate,
                      public TLDQGDetailMoreLikeCellDelegate,
                      public TLDQGDetailSkuViewDelegate,
                      public TLAddress4levelViewCompleteDelegate,
                      public UIAlertViewDelegate {
    TULO_OBJECT(TLFQGDetailVC, SBViewController)
public:
    static constexpr double bottomBarHeight = 53; // Points.
    static constexpr double pullUpDistance = 90; // Points past the list's end that open the graphic details.
    static constexpr const char* loadFailedText = "数据连接失败，请重试";

    ~TLFQGDetailVC() override;

    // The route table's data: "strRushBuyId" (missing or null: an empty id); nothing leaves the id unset.
    void schemeData(const Json& data);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initVariable();
    void initViews();
    void initMainViews();
    void initNavView();
    void btnClickBack(UIControl& sender);

    // Loading. Kind 0 goods (the condition: guess you like follows), 1 stock (the condition: rebuild the area
    // first), 2 guess you like; any other kind does nothing.
    void req_GoodsDetail_URL_Type(unsigned long kind);
    void req_GoodsDetail_URL_Type(unsigned long kind, bool condition);
    // Asks stock for the current entry, or stands in "无货" when the sale does not serve the area's city.
    void requestQGInventory();
    bool needInventoryInquiry() const;
    // Nothing without a goods entry.
    Json priFuncAssemblyInventoryParamsIsNeedUpdateAddress(bool update) const;
    void buildFailedInventory(const Ref<TLFQGDetailRequest>& request, bool hasRequest);
    void handleReqSuccessWithResult(const Ref<NSObject>& result, bool condition);
    TLFQGDetaiSkuView::Dic priFuncAssemblySkuViewParamsFromNet(bool fromPageModel) const;
    // Reading a slot cancels the request it holds and puts a fresh one there.
    Ref<TLFQGDetailRequest> reqQGGoodsDetail();
    Ref<TLFQGDetailRequest> reqQGInventory();
    Ref<TLRBigDataRecommend> reqQGGuessLike();

    // Views made on first read.
    Ref<UIScrollView> scrvBackground();
    Ref<TLCQGImgPhotoView> viewImgPhoto();
    Ref<TLCQGBottomStatusView> imgvBottomStatus();
    Ref<TLCQGPushTipView> viewPushTip2Top();
    // Made when missing; an existing one reloads its pages for the current entry.
    Ref<TLCQGAttachInfoView> viewAttachInfo();

    // Rows and their actions.
    bool haveMoreSkus() const;
    void gotoSkuSelectView();
    void gotoInventoryStoreAddressView();
    void gotoPingJiaView();
    void gotoDianPuVC();
    void gotoGoodsInfoView();
    void btnClickPushUpScrollView();

    // Buying, customer service, sharing and the menu.
    void buyAction();
    void reqCardSingleAdd();
    void priFuncPush2FillOrderVC();
    // ";%@;%ld;%.2f": the SKU, the quantity (0 counts as 1) and the amount.
    std::string tradeProductText() const;
    void addKeFuView();
    void updateKeFuGoodsData(const Json& card);
    Json tlPinGoodsDetailData() const;
    std::string getsupplierNo() const;
    std::string getKuFuGoodType() const;
    std::string getChatStringFromGoodDetail() const;
    Json shareBody() const;
    void btnClick2Share(UIControl& sender);
    void btnClick2More(UIControl& sender);
    void sendPageTracking();

    // Delegates.
    void tldOpQGDetailGuiGeCell(TLFQGDetailGuiGeCell& cell, std::uint64_t currentCount) override;
    void tldOpQGDetailCountBtnClick(TLFQGDetaiSkuView& sheet, std::uint64_t currentCount) override;
    void tldOpQGDetailSkuBtnClickWithmodelFrameDetail(
        TLFQGDetaiSkuView& sheet, const Ref<TLMQGDetailFrame>& frame) override;
    void tldOpQGDetailSkuBtnClickSender(TLFQGDetaiSkuView& sheet, const Ref<NSObject>& sender) override;
    void tldOpQGDetailSkuChoiceIncomplete(TLFQGDetaiSkuView& sheet) override;
    void tldOpQGDetailMoreLikeCell(
        TLFQGDetailMoreLikeCell& cell, const Ref<TLMBigDataProductInfo>& productInfoModel, long index) override;
    void addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address) override;
    void getAddress4levelFail() override { }
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    // Null until set: the goods request then carries no id at all.
    Json strRushBuyId;
    std::string activityName;
    Json dicMaiMa;
    Ref<TLMQGDetailFrame> modelFrameDetail;
    Ref<TLMQGDetailDianPuData> modelDianPu;
    std::vector<Ref<TLMBigDataProductInfo>> aryGuessLike;
    std::uint64_t intGoodsCount { 0 };
    bool isScroll2AttachView { false };
    std::string strBoxid;
    Ref<SBRequest> reqToBuy;
    Ref<TLQGMaiMa> qgMaiMa;
    Ref<TLShareHelper> shareHelper;
    Ref<TLAddress4levelView> address4levelView;
    Ref<UIView> keFuClass;
    Ref<TLFQGDetaiSkuView> viewSku;
    Ref<TLCActionSheet> skuActionSheet;
    Ref<TLBButton> btnMore;

    // The row kind of a section, nothing outside the rows.
    std::optional<unsigned long> kindOfSection(long section) const;
    const Ref<TLMQGDetailGoodsInfoData>& goodsEntry() const;
    // The id as text, "" while unset.
    std::string rushBuyIdText() const;
    // The quantity bought: 0 counts as 1.
    std::uint64_t buyCount() const { return intGoodsCount == 0 ? 1 : intGoodsCount; }

private:
    void sendGoodsDisplay(bool condition);
    void sendInventory(bool rebuildAddress);
    void sendGuessLike();
    void applyGoodsDisplay(const Ref<TLFQGDetailRequest>& request, bool condition);
    void applyInventory(const Ref<TLFQGDetailRequest>& request);
    void goodsDisplayFailed();
    void addGuessLikeRow();
    void showToast(const std::string& text);

    Ref<TLFQGDetailRequest> _reqQGGoodsDetail;
    Ref<TLFQGDetailRequest> _reqQGInventory;
    Ref<TLRBigDataRecommend> _reqQGGuessLike;
    WeakRef<UIScrollView> _scrvBackground;
    WeakRef<TLCQGImgPhotoView> _viewImgPhoto;
    WeakRef<TLCQGAttachInfoView> _viewAttachInfo;
    WeakRef<TLCQGBottomStatusView> _imgvBottomStatus;
    WeakRef<TLCQGPushTipView> _viewPushTip2Top;
};
