#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/cinemas/CinemaSections.h"
#include "src/cinema/cinemas/TLYingYuanSearchV.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/cinema/core/TLReflashAndLoadMoreTableView.h"

#include <string>
#include <vector>

class TLBaiduLocationManager;
class TLChangQuYingYuanListRequest;
class TLCityListItem;
class TLMovieDetailItem;
class TLNearByYingYuanListRequest;
class TLYingYuanListModel;
class TLYingYuanListRequest;

// "影院": the cinemas of the module's city in sections: the member's usual cinemas, the nearest ones while the
// device has a fix, and one section per district, under a bar that narrows the list to a district or to the
// cinemas whose names hold a keyword. The city name at the right opens the city screen. The cinema root's second
// tab; the films tab pushes it for one film and the store's web pages without one. Main thread.
class TLYingYuanVC : public TLBaseMovieVC,
                     public TLFMovieRequestOwner,
                     public TLYingYuanSearchDelegate,
                     public TLReflashAndLoadMoreRequestDelegate {
    TULO_OBJECT(TLYingYuanVC, TLBaseMovieVC)
public:
    static constexpr long cityLabelTag = 1000;
    // The whole city comes in one page.
    static constexpr int cityPageSize = 2000;

    ~TLYingYuanVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void initNecessaryViews();
    void createTableView();
    // Sends the usual, the nearby (with a fix) and the city's cinemas, each replacing its running request.
    void initRequest();
    // Sends every list again from empty sections, so that a section one list already brought is not listed twice.
    void noNetReflash() override { refrashRequest(); }
    // Sends again and empties every section.
    void refrashRequest() override;
    void loadMoreRequest() override { }
    // YES when none of the three requests is loading.
    bool justAllRequestBack() const;

    void locationBack(const NSNotification& notification);
    void changeCityRefrash(const NSNotification& notification);
    void gestureTap(UIGestureRecognizer& recognizer);
    void btnClickBack(UIControl& sender);

    void quYuSelected(const std::string& name) override;
    void yingYuanSearchCondition(const std::string& keyword) override { searchYinYuantext(keyword); }
    // Keeps, in every section, the cinemas whose names hold the text (case-sensitive); an empty text shows all.
    void searchYinYuantext(const std::string& text);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool decelerate) override;

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    Ref<TLMovieDetailItem> filmDetail;
    std::string strLastVPageName;

    Ref<TLCityListItem> currentCityDetail;
    Ref<TLBaiduLocationManager> locationManager;
    std::vector<std::string> headKeyArray;
    std::vector<std::string> selectedHeadKeyArray;
    CinemaSections::Sections movieDic;
    CinemaSections::Sections searchMovieDic;
    Ref<TLYingYuanListModel> changeQumodel;
    std::string strPageName;
    Ref<TLReflashAndLoadMoreTableView> chooseTableView;
    Ref<UIView> titleRightView;
    Ref<TLYingYuanSearchV> searchV;
    Ref<TLChangQuYingYuanListRequest> changQuYingYuanRequest;
    Ref<TLNearByYingYuanListRequest> nearByYingYuanRequest;
    Ref<TLYingYuanListRequest> yingYuanRequest;

private:
    void sendNearbyRequest(const std::string& filmID);
    void emptySections();
    void removeNearbySection();
    std::string filmID() const;
    const std::vector<Ref<TLYingYuanListItem>>* rowsOf(long section) const;
};
