#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCTimer.h"

#include <string>
#include <vector>

class TLFGiftSendModel;
class TLFGiftSendReq;
class TLFOrderInfoView;
class TLFOrderListMiddleView;
class TLFOrderListTopView;
class TLOrderBottomMenu;
class UIImageView;

// A row of the sent gifts: header, goods with the portion counts, amount line and the pay and tracking buttons with
// the pay countdown.
class TLFGiftSendCell : public SBTableViewCell {
    TULO_OBJECT(TLFGiftSendCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void layoutSubviews() override;
    void setModelSendGift(const Ref<TLFGiftSendModel>& gift);

    Ref<TLFGiftSendModel> modelSendGift;
    WeakRef<TLFOrderListTopView> topView;
    WeakRef<TLFOrderListMiddleView> middleView;
    WeakRef<TLFOrderInfoView> infoView;
    Ref<TLOrderBottomMenu> bottomMenu;
    WeakRef<UIImageView> line;
};

// The gifts the user sent, ten a page, later pages below: a row opens the gift's detail, pay opens the cashier. It
// reloads from page 1 when shown again after the detail cancelled an order. One timer drives every pay countdown,
// from the server time of each page. Main thread.
class TLFGiftSendVC : public SBViewController, public TLDTimerDelegate {
    TULO_OBJECT(TLFGiftSendVC, SBViewController)
public:
    static constexpr long pageSize = 10;
    static constexpr const char* serverTimeFormat = "yyyy-MM-dd HH:mm:ss";
    // Countdowns from two hours down show.
    static constexpr const char* countdownLimit = "02:00:00";

    ~TLFGiftSendVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void req_URL_sendGiftOrderList();
    void reqSucc_URl_sendGiftOrderList(TLFGiftSendReq& request);
    void reqFail_URl_sendGiftOrderList();
    void didBeginLoadData(PullRefreshView& view) override;
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;
    // The countdown rule of a row for the remaining text.
    static void showTheTimeWithstrTime(const std::string& time, const TLFGiftSendModel& gift, TLFGiftSendCell& cell);
    void showEmptyView();
    void btnClickSend(UIControl&);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLFGiftSendModel>> modelsSendGifts;
    Ref<TLFGiftSendReq> reqSendGift;
    long long intPageNum { 1 };
    // The page the list had reached before a pull down asked for the first page again, kept until that page answers
    // (0 when none was asked): a failed refresh keeps the rows shown and goes on paging from there.
    long long intPageBeforeRefresh { 0 };
    Ref<UIView> viewEmpty;
    Ref<TLCTimer> timer;

private:
    void initViews();
    void initVariable();
    void pay(const Ref<TLFGiftSendModel>& gift);
    std::string remainingTime(const TLFGiftSendModel& gift);
};
