#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UISearchBar.h"

#include <string>

class SBRequest;
class TLSearchBar;

// The city finder of the store finder ("城市列表"): hot cities, provinces that open into their cities on demand,
// and a search by name or initials. A city opens its store list. With isOptional it is the nearby-stores screen's
// city choice: no "附近门店" button, and the tab bar stays hidden on leaving. Main thread.
class TLStoreViewController final : public SBViewController, public UISearchBarDelegate {
    TULO_OBJECT(TLStoreViewController, SBViewController)
public:
    // Points.
    static constexpr double rowHeight = 45;
    static constexpr double sectionHeaderHeight = 40;

    ~TLStoreViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestDivisionListInfo();
    void requestCityListInfo(const std::string& provinceCode);
    void searchDivision(const std::string& keyword);
    // Rebuilds tempArray from divisionArray.
    void updateData();
    void rightBtnClick(UIControl&);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    void searchBarTextDidBeginEditing(UISearchBar& searchBar) override;
    void searchBarTextDidChange(UISearchBar& searchBar, const std::string& searchText) override;
    void searchBarSearchButtonClicked(UISearchBar& searchBar) override;
    void searchBarCancelButtonClicked(UISearchBar& searchBar) override;

    Json hotCityArray = Json::array();
    Json divisionArray = Json::array();
    Json tempArray = Json::array();
    Json searchCityArray = Json::array();
    bool isSearch { false };
    bool isOptional { false };
    long currentRow { -1 };
    // Each request is forgotten once it has ended.
    Ref<SBRequest> reqStore;
    Ref<SBRequest> reqDivision;
    Ref<SBRequest> reqSearch;
    Ref<TLSearchBar> searchBar;
    Ref<UITableView> tableView;

private:
    Ref<SBRequest> makeRequest(const std::string& path, const Json& params);
    void firstListArrived(const Json& reply);
    void citiesArrived(const std::string& provinceCode, const Json& reply);
    void citiesFailed(const std::string& provinceCode);
    void toggleProvince(const Json& row);
    void openCity(const Json& city);
    // The table shows what was last reloaded; taps read that, not a search still under way.
    void reloadTable();
    void closeKeyboard(UISearchBar& bar);
    void backTapped(UIControl&);

    bool _isShowingSearch { false };
    Json _shownSearchCities = Json::array();
};
