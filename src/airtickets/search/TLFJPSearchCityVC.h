#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCommonSearchBar.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TLFJPCityListRequest;
class TLFJPCitySearchResaultView;
class TLFJPGetCityInfoByLocationRequest;
class TLFJPSearchCityListModel;
class TLLocationManager;
class UIButton;
class UILabel;

// The located city's row: a location icon and the city name.
class TLJPSearchCurrentCityCell : public UITableViewCell {
    TULO_OBJECT(TLJPSearchCurrentCityCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContentModel(const Ref<TLFJPSearchCityListModel>& city);
    Ref<UILabel> labName;
};

// A row of up to three city buttons (history and hot cities); a button passes its city to the owning screen.
class TLJPSearchHistoryAndHotCityCell : public UITableViewCell {
    TULO_OBJECT(TLJPSearchHistoryAndHotCityCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Buttons without a city hide.
    void setContentArray(const std::vector<Ref<TLFJPSearchCityListModel>>& cities);
    void setlineHidden(bool hidden);
    void cityButtonClick(UIControl& sender);
    std::vector<Ref<UIButton>> buttons;
    std::vector<Ref<TLFJPSearchCityListModel>> cities;
    Ref<UIView> bottomLine;
};

// One city of a letter section.
class TLJPSearchSectionCityCell : public UITableViewCell {
    TULO_OBJECT(TLJPSearchSectionCityCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setConentModel(const Ref<TLFJPSearchCityListModel>& city);
    void setLineHidden(bool hidden);
    Ref<UILabel> labName;
    Ref<UIView> bottomLine;
};

// The flight search's city picker: the located city ("当"), the last three cities picked from search results
// ("历"), the first six cities of the list ("热") and every city under its letter, with an index; a search strip
// filters by Chinese name, full pinyin or initials. The list comes from the service under a version and is cached
// in "fjp_citylistdic"; the history lives in "JP_historyCity". A pick hands the city to the block and closes.
class TLFJPSearchCityVC : public SBViewController, public TLCommonSearchBarDelegate {
    TULO_OBJECT(TLFJPSearchCityVC, SBViewController)
public:
    using SelectCityBlock = std::function<void(const Ref<TLFJPSearchCityListModel>& city)>;
    using Cities = std::vector<Ref<TLFJPSearchCityListModel>>;
    static constexpr const char* cacheName = "fjp_citylistdic";
    static constexpr const char* historyName = "JP_historyCity";
    static constexpr long historyLimit = 3;
    static constexpr long hotLimit = 6;

    ~TLFJPSearchCityVC() override;
    void viewDidLoad() override;

    void selectCity(const Ref<TLFJPSearchCityListModel>& city);
    void hotAndHistoryCity(const Ref<TLFJPSearchCityListModel>& city);
    void btnClickBack(UIControl& sender);
    void closeScreen();

    void req_CityList_URL();
    void req_CityInfoByLocation_URL(const std::string& strLongitude, const std::string& strLatitude);
    void sortByCityletter(const Cities& cities);
    // The letter sections' matching cities, letter by letter; nothing when none matched.
    std::optional<std::vector<std::pair<std::string, Cities>>> searchCitytext(const std::string& text);
    static bool compareCity(TLFJPSearchCityListModel& city, const std::string& text);
    void addHistoryCity(const Ref<TLFJPSearchCityListModel>& city);
    void xuliehua();
    void fanxuliehua();
    static std::string dataFilePath();
    // The plain value under the name in "<Documents>/<name>.plist"; written in one step.
    static bool saveDataInFileName(const std::string& name, const Json& data);
    static std::optional<Json> getDataInFileName(const std::string& name);

    void keyboardWasShown(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);
    void cancelBtnClick(UIControl& sender);
    void navgationBarIsShow(bool show);

    void searchTextChange(TLCommonSearchBar& bar, const std::string& text) override;
    void searchTextFinish(TLCommonSearchBar& bar, const std::string& text) override;

    long numberOfSectionsInTableViewCount() const { return static_cast<long>(aryKeyList.size()); }
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 44; }
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& table, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& table, long section) override;
    std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(UITableView&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;

    long style { 0 };
    SelectCityBlock selectCityBlock;
    Cities aryTotalCity;
    std::map<std::string, Cities> dicCity;
    std::vector<std::string> aryKeyList;
    std::map<std::string, Cities> dicStaticCity;
    std::vector<std::string> aryStaticKeyList;
    Cities aryHistoryCitys;
    std::string strCurrentCityName { "北京" };
    Ref<TLFJPCityListRequest> requestCityList;
    Ref<TLFJPGetCityInfoByLocationRequest> requestCityInfo;
    Ref<TLLocationManager> locationManager;
    Ref<TLCommonSearchBar> sBar;
    Ref<UIButton> btnCancel;
    Ref<UIView> viewSearch;
    Ref<UITableView> tableCity;
    Ref<TLFJPCitySearchResaultView> viewSearchResault;

private:
    void createView();
    void cityListArrived(bool succeeded);
    void useCities(const Cities& cities);
    const Cities* citiesOfSection(long section) const;
    bool _isClosed { false };
    // Whether the list was asked for again without a version, after its kept file could not be read.
    bool _hasAskedForEveryCity { false };
};
