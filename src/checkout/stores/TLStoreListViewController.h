#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class SBRequest;

// The stores of one city ("门店列表"), a collapsible section per district; a store opens on the map, and "地图模式"
// opens the map with every store of the city. The opener sets parentDivisionCode, cityName and prop27. Main thread.
class TLStoreListViewController final : public SBViewController {
    TULO_OBJECT(TLStoreListViewController, SBViewController)
public:
    // What a city without stores shows.
    static constexpr const char* noStoreText = "该城市暂无门店";
    // Points.
    static constexpr double districtRowHeight = 45;

    ~TLStoreListViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestData();
    void rightBtnClick(UIControl&);

    // 65 points plus the address wrapped in the screen width less 75.
    static double storeRowHeight(const std::string& address);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string parentDivisionCode;
    std::string cityName;
    Json dataArray = Json::array();
    std::vector<std::string> rowStatus;
    // The request in flight; none once it has ended.
    Ref<SBRequest> reqStoreList;
    Ref<UITableView> tableView;

private:
    void listArrived(const Json& reply);
    void openMap(const Json& stores);
    void backTapped(UIControl&);
    Ref<UITableViewCell> districtCell(UITableView& table, long section);
    Ref<UITableViewCell> storeCell(UITableView& table, const Json& store);
};
