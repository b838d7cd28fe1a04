#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <string>

class TLCSLWBottomView;
class TLCSLWOrderCountCell;
class TLFSLWTopView;
class TLMSLWOrderModel;

// The fill order of a gift: loads the gift item of the SKU, lets the shopper choose how it is sent, write the
// greeting or the question and password and change the count, then submits the order and hands it to the cashier.
// One count change runs at a time; a submit waits for it. Main thread.
class TLFSLWOrderVC : public SBViewController {
    TULO_OBJECT(TLFSLWOrderVC, SBViewController)
public:
    // Points of the body under the panel.
    static constexpr double bottomBarHeight = 46;
    // Screens shorter than this move up for the password field, by that many points.
    static constexpr double smallScreenHeight = 500;
    static constexpr double smallScreenLift = 80;

    static constexpr const char* purchasePath = "/gift/checkout/sendGiftPurchase.jsp";
    static constexpr const char* contentPath = "/gift/order/getGiftContent.jsp";
    static constexpr const char* cartModifyPath = "/gift/order/cartModify.jsp";
    static constexpr const char* submitPath = "/gift/order/submitOrder.jsp";

    static Ref<TLFSLWOrderVC> slwOrderVCWithSkuID(const std::string& skuID, const std::string& goodsNo);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void btnClickBack(UIControl&);

    void initMainViewsAfterReqSuccess();
    // A count change of the count row: one at a time, ignored while another runs.
    void req(TLCSLWOrderCountCell& cell, int count, int oldCount);
    // Validates and submits the order, then opens the cashier; nothing while a count change runs.
    void reqQuJieSuan();
    void showFailedMessage();
    void showFailedMessage(const std::string& message);
    void maimaSLW_Page();
    void maimaSLW_Action(long long type);
    Json appCountSendState() const;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    std::string strSkuID;
    std::string strGoodsNo;
    WeakRef<TLFSLWTopView> viewTop;
    WeakRef<TLCSLWBottomView> viewBottom;
    Ref<TLMSLWOrderModel> modelSLW;
    // False while a count change, or the reading of the figures again after a refusal, is in flight.
    bool isReqCountCompletion_ { true };
    TLBTapGuard _submitGuard; // Held while the gift order is on its way.

private:
    void initVariable();
    void initNavView();
    void req_SLWQueryInfo();
    void purchaseArrived(const Json& reply);
    void contentArrived(const Json& reply);
    void requery();
    void endCountChange(TLCSLWOrderCountCell* cell, int oldCount, bool failed);
    void submitArrived(const Json& reply);
    // A refused gift order: a refusal of figures that changed reads them again.
    void submitRefused(const Json& reply);
    void adjustSmallScreen(bool moveUp);
    Json purchaseParams() const;
};
