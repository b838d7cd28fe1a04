#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include "platform/ui/UITableView.h"

#include <string>
#include <vector>

class TLHomeMovieListItem;
class TLMovieDetailItem;
class TLMovieListRequest;
class TLXuanZuoImageShowView;
class UIActivityIndicatorView;
class UILabel;

// What the film strip reports: the film chosen, by its place in the strip.
class TLXuanZuoImageShowViewDelegate {
public:
    virtual ~TLXuanZuoImageShowViewDelegate() = default;
    virtual void imageViewDidSelectItemAtIndex(TLXuanZuoImageShowView& strip, long index) = 0;
};

// The posters of the films a cinema shows, side by side, on a table turned a quarter to the left. A film to start
// with stands first and never twice, whichever page of the list holds it. The first film is chosen when the first
// reply comes; a strip that ends up with no film posts "scllorViewMovieEmtpy". Further pages load when the user
// scrolls to the end. Main thread.
class TLXuanZuoImageShowView : public UIView,
                               public UITableViewDataSource,
                               public UITableViewDelegate,
                               public TLFMovieRequestOwner {
    TULO_OBJECT(TLXuanZuoImageShowView, UIView)
public:
    static constexpr double rowWidth = 85;
    // The server's page size, while the page numbers count 20 films a page.
    static constexpr long long requestPageSize = 999;
    static constexpr long long filmsPerPage = 20;
    static constexpr long long listTag = 100;

    ~TLXuanZuoImageShowView() override;

    void initWithFrame(const CGRect& frame, const std::string& cinameID, const std::string& cityRegionId,
        const Ref<TLMovieDetailItem>& firstFilm);
    using UIView::initWithFrame;
    void initRequest();
    void reflash() { initRequest(); }
    // The page after the films shown: 45 films ask page 4.
    static long long pageAfter(size_t films);
    // Takes the start film out of a page (and holds back the page's last film while it is not found).
    void findFirstFilm(std::vector<Ref<TLHomeMovieListItem>>& films, bool more);

    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override
    {
        return rowWidth;
    }
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool decelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;
    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    std::string cinameID;
    std::string cityRegionId;
    Ref<TLHomeMovieListItem> firstFilmDetail;
    std::vector<Ref<TLHomeMovieListItem>> items;
    Ref<TLHomeMovieListItem> lastFilm;
    long selectIndex { 0 };
    bool hasMore { false };
    bool hasFindTheFirstFilm { false };
    bool firstComeIn { true };
    Ref<TLMovieListRequest> movieListRequest;
    Ref<UITableView> tableView;
    Ref<UILabel> loadingLabel;
    Ref<UIActivityIndicatorView> indicator;
    WeakRef<TLXuanZuoImageShowViewDelegate> delegate;

private:
    void chooseRow(long row);
    void sendPage(long long page);
    void loadMoreWhenAtTheEnd(UIScrollView& scrollView);
    void stopLoadingLook();
};
