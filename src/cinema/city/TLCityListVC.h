#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/ui/controls/TLCommonSearchBar.h"

#include "platform/ui/UITableViewCell.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CALayer;
class TLBTableView;
class TLCityListItem;
class TLCityListRequest;
class UIButton;
class UIImageView;
class UILabel;
class UITapGestureRecognizer;

// A row of up to three hot cities as buttons; a tap chooses the city on the city screen that owns the row.
class TLMovieCityListCell : public UITableViewCell {
    TULO_OBJECT(TLMovieCityListCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Titles the buttons with the cities' names and hides the buttons past them.
    void setContentArray(const std::vector<Ref<TLCityListItem>>& cities);
    void setlineHidden(bool hidden);
    void cityClick(UIControl& sender);

    std::vector<Ref<TLCityListItem>> cityArray;
    std::vector<Ref<UIButton>> buttonArray;
    Ref<UIView> footLayer;
};

// The search results of the city screen: one row per city, a tap hands the city to the block.
class TLMoiveSearchResaultView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLMoiveSearchResaultView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // The inner table always fills the view.
    void setFrame(const CGRect& frame) override;
    void setTableViewHidden(bool hidden);
    void reloadTableView(const std::vector<Ref<TLCityListItem>>& cities);

    long tableViewNumberOfRowsInSection(UITableView&, long) override { return static_cast<long>(aryData.size()); }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLCityListItem>> aryData;
    std::function<void(const Ref<TLCityListItem>&)> resaultSelectBlock;
    Ref<TLBTableView> tableView;
};

// "选择城市": the server's cities, the current city ("当"), the hot cities three to a row ("热") and every city under
// its initial letter, with a section index and a search by name or letters. A choice is saved in the user defaults
// before the opener's block hears of it. The last list is kept for a failed fetch. Main thread.
class TLCityListVC : public TLBaseMovieVC, public TLFMovieRequestOwner, public TLCommonSearchBarDelegate {
    TULO_OBJECT(TLCityListVC, TLBaseMovieVC)
public:
    static constexpr const char* cacheName = "citycontentdic";

    ~TLCityListVC() override;

    void viewDidLoad() override;
    void noNetReflash() override { initRequest(); }
    void initRequest();
    void btnClickBack(UIControl& sender);
    void selectCity(const Ref<TLCityListItem>& city);
    void cancelBtnClick(UIControl& sender);
    void cancelSearch();
    void vailTapped(UIGestureRecognizer&) { cancelSearch(); }
    // A title of the section index was chosen.
    void chooseIndexTitle(long index);

    void searchTextChange(TLCommonSearchBar& bar, const std::string& text) override;
    void searchTextFinish(TLCommonSearchBar& bar, const std::string& text) override;
    void searchTextCancel(TLCommonSearchBar&) override { }
    void keyboardWillShow(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(UITableView&) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    // The cities of the letter sections that match the search text (upper-cased), in letter order.
    static std::vector<Ref<TLCityListItem>> matches(
        const std::map<std::string, std::vector<Ref<TLCityListItem>>>& cities, const std::vector<std::string>& keys,
        const std::string& text);

    std::string cityName;
    std::function<void(const Ref<TLCityListItem>&)> citySelectBlock;
    std::map<std::string, std::vector<Ref<TLCityListItem>>> cities;
    std::vector<std::string> tableViewKeys;
    Ref<TLCommonSearchBar> sBar;
    Ref<UIButton> btnCancel;
    Ref<UIView> searchBand;
    Ref<UIImageView> imgViewCenter;
    Ref<UILabel> labCenter;
    Ref<TLMoiveSearchResaultView> viewSearchResault;
    Ref<UITapGestureRecognizer> tapGes;
    Ref<TLCityListRequest> cityListRequest;
    bool isIndexScroll { false };

private:
    // Shows a reply's list; false when the reply holds no model.
    void showReply(const Json& reply);
    bool showCachedList();
    void moveSearchBand(bool toTop);
};
