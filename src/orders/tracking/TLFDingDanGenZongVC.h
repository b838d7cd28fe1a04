#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIActionSheet.h"

#include <string>
#include <vector>

class TLFDDGZRequest;

// The tracking of one shipping group: the summary block, the delivery person and the history newest first, one
// table section each when there is something to show. Every telephone number offers a call or a copy. Reloads
// at every appearance. Opened by class name from the order lists and the order details. Main thread.
class TLFDingDanGenZongVC : public SBViewController, public UIActionSheetDelegate {
    TULO_OBJECT(TLFDingDanGenZongVC, SBViewController)
public:
    // The tracking page name of this screen.
    static constexpr const char* pageName = "我的途洛:订单查询:实物订单:订单跟踪";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void initNecessaryViews();
    void btnClickBack(TLBButton& sender);
    void reqDingDanXinXi();
    void showNoNetWarningView();
    void hiddenNoNetWarningView();
    void showLoadDataFailedView();
    // Rebuilds the three section arrays from mDicInfo.
    void initVariable();
    void initTableView();
    void paraseMaiMa();
    void trackActionMaiMaEvar39(const std::string& action);
    // The sheet to call or copy the number; nothing for an empty number.
    void showPhoneCall(const std::string& number);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void actionSheetClickedButtonAtIndex(UIActionSheet& actionSheet, long buttonIndex) override;

    std::string strOrderId;
    std::string strShippingGroupId;

    Json mDicInfo = Json::object();
    std::vector<std::string> mArrIdentifiers;
    std::vector<std::vector<double>> mArrCellsHeight;
    std::vector<std::vector<Json>> mArrInfos;
    Ref<TLFDDGZRequest> reqDDGZXX;
};
