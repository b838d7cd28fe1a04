#pragma once

#include "src/orders/returns/TLFWdtlTHHProgSubmitLogisticsCell.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLMWdtlTHHProgDetailInfo;
class TLRWdtlTHHProgSubmitExpress;
class TLRWdtlTHHProgressDetail;

// "进度查询": one after-sales application's state, its history (three steps until unfolded), the return shipment
// (a form, or the shipment set) and the after-sales information (refund, method, address). The table is a list of
// sections of row keys rebuilt from every reply. Main thread.
class TLFWdtlTHHProgressDetailVC : public SBViewController, public TLDWdtlTHHProgDetailDelegate {
    TULO_OBJECT(TLFWdtlTHHProgressDetailVC, SBViewController)
public:
    static constexpr size_t foldedHistoryRows = 3;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initVariable();
    void initViews();
    void btnClickBack(UIControl& sender);

    void req_URL_ProgressDetail();
    void req_URL_SubmitExpress(const std::string& name, const std::string& code, const std::string& number);
    void initData(const Ref<TLMWdtlTHHProgDetailInfo>& model);
    // Every company unchosen: a reply never brings a choice.
    void updateDataExpressMap();
    void createTableCellKey();
    void updateDataTrackMore();
    void btnClickedExpressName(const std::string& expressName) override;
    void btnClickedSubmit(const std::string& expressName, const std::string& expressNo) override;
    // The history row flags for row `row` of `count` entries: first, only, last.
    struct TrackFlags {
        bool isFirstCell { false };
        bool isHaveOneCell { false };
        bool isLastCell { false };
        bool operator==(const TrackFlags&) const = default;
    };
    static TrackFlags trackFlags(size_t count, size_t row, long trackState);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 0.01; }
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 10; }
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;

    std::string strReturnRequestId;
    Ref<TLMWdtlTHHProgDetailInfo> modelProgDetailInfo;
    long trackState { 1 };
    std::vector<std::vector<std::string>> maryKey;
    Ref<TLRWdtlTHHProgressDetail> reqProgressDetail;
    // The shipment on its way; nothing once it has ended.
    Ref<TLRWdtlTHHProgSubmitExpress> reqSubmitExpress;
    bool isfirstBCL { true };

private:
    std::string keyAt(const NSIndexPath& indexPath) const;
};
