#pragma once

#include "src/checkout/Forward.h"
#include "src/checkout/area/TLBaseSubFilterVC.h"
#include "src/checkout/area/TLSendToCityCell.h"
#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

struct NSNotification;

// The division list of one level under one parent ("/product/addressArea.jsp").
class TLFilterCityRequest final : public SBRequest {
    TULO_OBJECT(TLFilterCityRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    // "divisionLevel" as a number, "parentDivisionCode" only when non-empty.
    Json getDicParam() override;

    int levelStates { 1 };
    std::string strParentDivisionCode;
};

// The city tree picker: provinces, one unfolded province's cities and one unfolded city's districts, each level
// fetched when it is unfolded. A district pick saves the area and tells the delegate, and the picker stays.
// Only headers of its own tree move it. Main thread.
class TLSendToCityVC final : public TLBaseSubFilterVC, public TLSendToCityCellDelegate {
    TULO_OBJECT(TLSendToCityVC, TLBaseSubFilterVC)
public:
    // The picker in the style asked for, already loading the provinces.
    static Ref<TLSendToCityVC> initWithIsDark(bool isDark);
    ~TLSendToCityVC() override;

    void viewDidLoad() override;
    void setUserInfo(const Json& info) { userInfo = info; }

    // A province row's height: 45 points per city and per district of each unfolded city.
    double heightOfProvinceRow(const TLSendToCityModel& province) const;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    std::optional<bool> tableViewShouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    void sendToCitySelectFinishWithModel(const Ref<TLSendToCityModel>& district) override;

    bool isDark { false };
    Json userInfo;
    int levelStates { 1 };
    int index1 { 0 };
    int index2 { 0 };
    std::string parentDivisionCode;
    Json level1 = Json::array();
    Json level2 = Json::array();
    Json level3 = Json::array();
    std::vector<Ref<TLSendToCityModel>> dataArray;
    Ref<UITableView> tableView;
    Ref<TLFilterCityRequest> requestFilterCity;

private:
    void loadLevel();
    void listArrived(TLFilterCityRequest& request);
    void rebuildTree();
    void clickSection(const NSNotification& notification);
    void backTapped(UIControl&);

    Ref<NSObject> _clickObserver;
};
