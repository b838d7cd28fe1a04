#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UITableViewCell.h"

#include <string>
#include <vector>

class TLFGiftReceiveModel;
class TLFGiftReceiveReq;
class TLFOrderListMiddleView;
class TLFOrderListTopView;
class TLOrderBottomMenu;
class UIImageView;

// A row of the received gifts: header, goods (or a mystery gift's description) with the claim time, and the
// confirm-receipt and tracking buttons.
class TLFGiftReceiveCell : public UITableViewCell {
    TULO_OBJECT(TLFGiftReceiveCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void layoutSubviews() override;
    void setModelReceiveGift(const Ref<TLFGiftReceiveModel>& gift);

    Ref<TLFGiftReceiveModel> modelReceiveGift;
    Ref<TLFOrderListTopView> topView;
    Ref<TLFOrderListMiddleView> middleView;
    Ref<TLOrderBottomMenu> bottomMenu;
    WeakRef<UIImageView> line;
};

// The gifts the user received, ten a page, later pages below. Confirming receipt asks the server at once and
// reloads from page 1; tracking opens the order tracking. One request slot serves pages and confirmations: a new
// one cancels the one in flight. Main thread.
class TLFGiftReceiveVC : public SBViewController {
    TULO_OBJECT(TLFGiftReceiveVC, SBViewController)
public:
    static constexpr long pageSize = 10;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void req_URL_receiveGift();
    void reqSucc_URl_receiveGiftOrderList(TLFGiftReceiveReq& request);
    void reqFail_URl_receiveGiftOrderList();
    void sendShouHuoReq_WithOrderId(const std::string& orderId, const std::string& sgId);
    void reqSucc_URl_confirmReceiveOrderNew();
    void didBeginLoadData(PullRefreshView& view) override;
    void showEmptyView();
    void btnClickSend(UIControl&);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;

    std::vector<Ref<TLFGiftReceiveModel>> modelRecevieGifts;
    Ref<TLFGiftReceiveReq> reqReceiveGift;
    long long intPageIndex { 1 };
    Ref<UIView> viewEmpty;
};
