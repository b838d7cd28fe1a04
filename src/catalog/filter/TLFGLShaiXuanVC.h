#pragma once

#include "src/catalog/Forward.h"
#include "src/catalog/filter/TLFFilterAddressVC.h"
#include "src/catalog/filter/TLFGLCategoryVC.h"
#include "src/catalog/filter/TLFGLFilterBaseCell.h"
#include "src/checkout/Forward.h"
#include "src/ui/base/SBViewController.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// The filter side panel of the goods list: switches, delivery area, price range, category and the conditions of
// the current result. Every tap writes straight into the shared query and marks it changed; the goods list
// applies the query when the panel closes, whichever way it closes. "重置" clears the choice and asks the search
// service for the condition lists again; the panel stays open.
class TLFGLShaiXuanVC : public SBViewController,
                        public TLDGLFilterCell,
                        public TLFFilterChangeInventoryAddressDelegate,
                        public TLFGLCategoryVCDelegate {
    TULO_OBJECT(TLFGLShaiXuanVC, SBViewController)
public:
    ~TLFGLShaiXuanVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void btnQueDingClicked(UIControl& sender);
    void btnChongZhiClicked(UIControl& sender);
    // The condition lists for the query as it stands, sent with searchType 3 of its own; the filter selections,
    // switches and price are cleared first.
    void request_URL_FilterConList();
    void req_URL_ShouHuoDiZhi();

    void filterCellDidClickedFoldBtn(const NSIndexPath& indexPath) override;
    void filterBrandCellDidClickedAllBrandBtn() override;
    void didChangefilterInventoryAddress() override;
    void didChangeFilterCateGory() override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // The open flag of a condition row; a missing key counts as folded.
    bool isRowOpen(long row) const;

    std::function<void()> blockBtnBottomClicked;
    bool isShowAllBrands { false };
    std::map<std::string, bool> mdicFoldStatus;
    Ref<TLFMTShouHuoDiZhiRequest> requestShouHuoDiZhi;
    Ref<TLGoodListRequest> requestGoodList;
    std::vector<Ref<TLMMTShouHuoDiZhiListModel>> aryShouHuoDiZhi;
    Ref<TLBButton> btnChongZhi;
    Ref<TLBButton> btnQueDing;

private:
    Ref<TLMFilterCon> conditionAt(long row) const;
    void reloadTable();
};
