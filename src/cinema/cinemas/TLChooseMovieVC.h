#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/cinemas/CinemaSections.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/cinema/core/TLReflashAndLoadMoreTableView.h"

#include <string>
#include <vector>

class TLChangQuYingYuanListRequest;
class TLMovieDetailItem;
class TLNearByYingYuanListRequest;
class TLYingYuanListModel;
class TLYingYuanListRequest;

// "选择影院": the cinemas showing one film, in sections: the member's usual cinemas, the nearest ones while the
// device has a fix, and the city's cinemas by district. A cinema opens its detail for the film. Pushed by the film
// detail's buy button and by the store's web pages; a screen from a web page gains the nearby section on a late
// fix. Main thread.
class TLChooseMovieVC : public TLBaseMovieVC, public TLFMovieRequestOwner, public TLReflashAndLoadMoreRequestDelegate {
    TULO_OBJECT(TLChooseMovieVC, TLBaseMovieVC)
public:
    static constexpr int cityPageSize = 10000;

    ~TLChooseMovieVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void createTableView();
    // Sends the usual, the nearby (with a fix) and the city's cinemas for the film, each replacing its running
    // request.
    void initRequest();
    void noNetReflash() override { initRequest(); }
    void refrashRequest() override { }
    void loadMoreRequest() override { }
    // YES when none of the three requests is loading.
    bool justAllRequestBack() const;
    // Heard only by a screen from a web page, until it has asked for the nearby cinemas once.
    void locationBack(const NSNotification& notification);
    void btnClickBack(UIControl& sender);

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

    std::string strPageName;
    Ref<TLYingYuanListModel> changeQumodel;
    std::vector<std::string> headKeyArray;
    CinemaSections::Sections movieDic;
    Ref<TLReflashAndLoadMoreTableView> chooseTableView;
    Ref<TLChangQuYingYuanListRequest> changQuYingYuanRequest;
    Ref<TLNearByYingYuanListRequest> nearByYingYuanRequest;
    Ref<TLYingYuanListRequest> yingYuanRequest;

private:
    void sendNearbyRequest();
    std::string filmID() const;
    const std::vector<Ref<TLYingYuanListItem>>* rowsOf(long section) const;
};
