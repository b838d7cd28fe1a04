#pragma once

#include "src/catalog/Forward.h"
#include "src/catalog/category/TL_FLSecondPinpanCell.h"
#include "src/catalog/category/TL_FLSecondSangpinCell.h"
#include "src/catalog/goodslist/TLGoodListVC.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCommonSearchBar.h"

#include "platform/ui/NSIndexPath.h"

#include <optional>
#include <string>
#include <vector>

class TLBButton;
class TLBTableView;
class UILabel;

// The category tab's root: the first-level categories on the left, the sections of the selected one on the right
// as grids of goods types or brands, headed in the first category by the recently opened goods types. Each
// category's sections are fetched once and kept on its model; a reply belongs to the category it was asked for and
// never changes the pane while another category is shown. A tile opens the goods list (or, for an "http" id, that
// page); the bar opens the search screen and voice search. Main thread only.
class TLFenLeiVC : public SBViewController,
                   public TLCommonSearchBarDelegate,
                   public FLSecondSangpinCellDelegate,
                   public FLSecondPinpanCellDelegate,
                   public TLGoodListVCBCLdeleagte {
    TULO_OBJECT(TLFenLeiVC, SBViewController)
public:
    // The left rows' height, in points.
    static constexpr double firstLevelRowHeight = 48;

    ~TLFenLeiVC() override;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void initVariable();
    void initNavView();
    void initTabView();
    void drawLine();
    void reqFenLeiYIjiURL();
    // Shows the category of the selected row: from its kept sections, or by asking for them.
    void reqFenLeiErJiSanJiURLWithCatalogID(const std::string& catalogID);
    void BCLWithViewWillAppear();
    void shuaXinZuiJinShiYongWithViewWillAppear();

    void showSearchView(UIControl& sender);
    void micBtnClick(UIControl& sender);
    void butHeadClicked(UIControl& sender);
    // The search screen's reports, also reached by name.
    void searchModuleFinish(
        const Ref<NSObject>& search, const std::string& keyword, const std::optional<std::string>& catId);
    void searchModuleCancel(const Ref<NSObject>& search);

    void shangPinJumpGoodListWithButton(TLBButton& button, const NSIndexPath& indexPath) override;
    void pinPanJumpGoodListWithButton(TLBButton& button, const NSIndexPath& indexPath) override;
    void changeValue(const std::string& value) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // "商品列表:分类浏览:" and the shown category's name: the referrer of every screen opened from the pane.
    std::string tabReferrer() const;

    std::vector<Ref<TL_FLYIJiModel>> maryFirst_;
    // The shown category's sections (kept on that category's model as well).
    std::vector<Ref<TL_FLErJIModel>> marySecond_;
    bool isInsert { false };
    bool isReturn { false };
    Ref<TLCommonSearchBar> searchView;
    Ref<TLBButton> btnSearch;
    Ref<TLBButton> btnMicrophone;
    Ref<TLBTableView> tabvFirst;
    Ref<TLBTableView> tabvSecond;
    Ref<UILabel> labLine;
    Ref<TL_FLYiJiRequest> reqYiJi;
    Ref<TL_FLErJiSanJiRequest> reqErJiSanJi;
    Ref<TL_FLYIJiModel> modelNow;
    NSIndexPath nowSelectIndexPath;
    std::string strChange;

private:
    void firstLevelArrived(TL_FLYiJiRequest& request);
    void secondLevelArrived(TL_FLErJiSanJiRequest& request, const Ref<TL_FLYIJiModel>& category);
    void secondLevelFailed(const Ref<TL_FLYIJiModel>& category);
    // The model of the selected left row; nothing when the row is out of range.
    Ref<TL_FLYIJiModel> selectedCategory() const;
    // The recently opened goods types as a section, or nothing when none is kept.
    Ref<TL_FLErJIModel> recentSection() const;
    // Puts the recent section at the head of the list, in place of the one put there before.
    void placeRecentSection(std::vector<Ref<TL_FLErJIModel>>& sections);
    // The name of the category whose sections are shown; "" when none is.
    std::string shownCategoryName() const;
    // Runs the opening for the tile with the screen's touches off meanwhile.
    void handleTileTap(
        const NSIndexPath& indexPath, long tag, void (TLFenLeiVC::*open)(const NSIndexPath&, const TL_FLSanJIModel&));
    void openGoodsType(const NSIndexPath& indexPath, const TL_FLSanJIModel& goodsType);
    void openBrand(const NSIndexPath& indexPath, const TL_FLSanJIModel& brand);
    // The tile a button of a right row stands for; nothing when out of range.
    Ref<TL_FLSanJIModel> tileAt(const NSIndexPath& indexPath, long tag) const;
    void openGoodList(const std::optional<std::string>& catId, const std::optional<std::string>& keyWord,
        bool fromSearch, std::optional<bool> isOverseas, const Json& tracking);
    void openPage(const std::string& url, const std::string& title, const Json& tracking, const std::string& shareDesc);
    void scrollPaneToTop();
};
