#pragma once

#include "src/finance/qianhe/TLCQHJiaoYiDanListCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCTimer.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <string>
#include <vector>

class TLMQianHeJiaoYiDanInfoModel;
class TLMQianHeJiaoYiDanStateModel;
class TLRQHJiaoYiDanRequest;

// "千合", page 3 of the finance trade list: the member's QianHe trades ten a page, an unpaid one ("B001") with
// its pay countdown and "立即支付" to the finance cashier, every trade opening its order detail. The container
// sets its delegate, page height and waiting-for-payment mode by name, takes its state list and hands it the
// chosen state. Each page counts down from its own reply; the countdown ends with closeQianHeTimer or with the
// list. Main thread.
class TLFQHJiaoYiDanListVC : public SBViewController,
                             public TLDTimerDelegate,
                             public TLCategaryScrollBarDelegate,
                             public TLDQHJiaoYiDanCellDeleget {
    TULO_OBJECT(TLFQHJiaoYiDanListVC, SBViewController)
public:
    static constexpr const char* pageName = "我的途洛:我的金融:我的交易";

    ~TLFQHJiaoYiDanListVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void willMoveToParentViewController(const Ref<UIViewController>& parent) override;

    // The container's calls; the state is {"stat", "statNm"} or a TLMQianHeJiaoYiDanStateModel.
    void reqQianHeJiaoYiDan(const Value& state);
    void closeQianHeTimer();
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;
    void passIndexToDelegate(long index);

    void req_URL_QH_JiaoYiDan();
    void reqSucc_URLQHJiaoYiDan(TLRQHJiaoYiDanRequest& request);
    void reqFail_URL_QHJiaoYiDan(TLRQHJiaoYiDanRequest& request);
    void didBeginLoadData(PullRefreshView& view) override;
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;
    void setCellOrderState(TLCQHJiaoYiDanListCell& cell, const Ref<TLMQianHeJiaoYiDanInfoModel>& order);
    void tldReClickQianHeJiaoYiDanCellBtn(const NSIndexPath& indexPath) override;
    void jumpToQHOrderDetailVC(long section);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    WeakRef<NSObject> delegete; // Answers "tldOpCategaryScrollBarCurrentIndex:".
    double fltControllerH { 0 };
    bool isWaitPay { false };
    // The states of the last reply that had any, as {"stat", "statNm"}: the container reads them by key.
    Json maryOrderState = Json::array();
    std::vector<Ref<TLMQianHeJiaoYiDanInfoModel>> maryOrderList;
    unsigned long intReqCurrentPage { 1 };
    std::string strReqState;
    Ref<TLCTimer> timerQH;
    Ref<TLRQHJiaoYiDanRequest> reqJiaoYiDan;
    bool isShuaXin { false };
};
