#pragma once

#include "src/promotions/groupbuy/TLFTGSYBaseCell.h"

#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class SBViewController;
class TLBButton;
class TLBTableView;
class TLMGoodsListItem;
class TLMPromsCMSTempletItem;
class TLRPromsCMS_New;

// The group-buy channel's content page: its floors (banner, today's group buys, brand groups, promotions, hot
// goods) as a grouped table, one section per floor, the hot goods in grid rows of 2 (3 on a tablet). Fetched once;
// a failure shows the owner's no-network view. An up-to-top button shows after 1.5 table heights. Main thread.
class TLFTGSYList : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFTGSYList, UIView)
public:
    static constexpr const char* pageKey = "ntwqcqsVoeaGv2Flbni1uM";
    static constexpr double headerHeight = 32;
    static constexpr double noHeaderHeight = 0.00001;
    static constexpr double footerHeight = 10;

    ~TLFTGSYList() override;
    void initWithFrame(const CGRect& frame) override;
    void createTableView();
    void req_URL_promscms();
    void reqSucc_URL_promscms(TLRPromsCMS_New& request);
    void reqFail_URL_promscms();
    // Groups goods into grid rows: pairs on a phone; on a tablet threes, the last row taking what remains.
    static std::vector<std::vector<Ref<TLMGoodsListItem>>> changDataToGirdValue(
        const std::vector<Ref<TLMGoodsListItem>>& goods, bool isPad);
    void initBackToTop();
    void goToTopOnClick(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void scrollViewDidScroll(UIScrollView&) override;

    WeakRef<SBViewController> rootVc;
    std::string prop27;
    Ref<TLBTableView> sbTableView;
    Ref<TLRPromsCMS_New> reqTuanGou;
    std::vector<Ref<TLMPromsCMSTempletItem>> aryTemps;
    Ref<TLBButton> btnBackToTop;

    // The cell class (and reuse identifier) of a floor code; "" for a code of no floor cell.
    static std::string cellClassOf(const std::string& templetCode);

private:
    TLFTGSYCellModel modelFor(const Ref<TLMPromsCMSTempletItem>& floor, long row) const;
    Ref<TLMPromsCMSTempletItem> floorAt(long section) const;
    std::vector<std::vector<Ref<TLMGoodsListItem>>> hotRows(long section) const;
};
