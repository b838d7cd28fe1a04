#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCTimer.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <optional>
#include <string>
#include <vector>

class TLFP2PJiaoYiDanCell;
class TLFP2PJiaoYiDanRequest;
class TLMP2PJiaoYiDanInfoModel;

// "聚金盒", the P2P page of the finance trade list: the member's P2P trades ten a page, an unpaid one ("B001")
// with its pay countdown and "立即支付" to the finance cashier, every other with "查看详情". The container sets
// its delegate, page height and waiting-for-payment mode by name, takes its state list and hands it the chosen
// state. Each page counts its countdowns from its own reply. Main thread.
class TLFP2PJiaoYiDanVC : public SBViewController, public TLDTimerDelegate, public TLCategaryScrollBarDelegate {
    TULO_OBJECT(TLFP2PJiaoYiDanVC, SBViewController)
public:
    static constexpr const char* pageName = "我的途洛:我的金融:我的交易";

    ~TLFP2PJiaoYiDanVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The container's calls.
    void reqP2PJiaoYiDan(const Json& state);
    void closeP2PTimer();
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;
    void passIndexToDelegate(long index);

    void req_URL_P2PJiaoYiDan();
    void reqSucc_URL_P2PJiaoYiDan(TLFP2PJiaoYiDanRequest& request);
    void reqFail_URL_P2PJiaoYiDan(TLFP2PJiaoYiDanRequest& request);
    void didBeginLoadData(PullRefreshView& view) override;
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;
    // A trade's countdown text ("00:00:00" once its time is up); none for a trade that is not unpaid.
    std::optional<std::string> countdownOf(const TLMP2PJiaoYiDanInfoModel& order);
    void setCellOrderState(TLFP2PJiaoYiDanCell& cell, const Ref<TLMP2PJiaoYiDanInfoModel>& order);
    void tldReClickP2PJiaoYiDanCellBtn(const NSIndexPath& indexPath);
    void openDetail(long section);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    WeakRef<NSObject> delegate; // Answers "tldOpCategaryScrollBarCurrentIndex:".
    double fltControllerH { 0 };
    bool isWaitPay { false };
    std::vector<Ref<TLMP2PJiaoYiDanInfoModel>> maryOrderList;
    // Assigned, not braced: a braced JSON value holding one array is, for some compilers, an array around it.
    Json maryOrderState = Json::array(); // {"stat", "statNm"} of the last reply that had any.
    unsigned long intReqCurrentPage { 1 };
    std::string strReqState;
    Ref<TLCTimer> timerP2P;
    Ref<TLFP2PJiaoYiDanRequest> reqJiaoYiDan;
    bool isShuaXin { false };
};
