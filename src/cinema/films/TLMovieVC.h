#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/cinema/films/TLMovieCell.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/controls/TLTimerScllorViewDispayView.h"

#include "platform/ui/UIAlertView.h"

#include <cstdint>
#include <string>
#include <vector>

class TLAdListItem;
class TLBTableView;
class TLBaiduLocationManager;
class TLCityDetailRequest;
class TLCancelFavoriteMovieRequest;
class TLCityListItem;
class TLHomeMovieListItem;
class TLMovieAdListRequest;
class TLMovieDetailItem;
class TLMovieDetailRequest;
class TLMovieHomePageRequest;
class TLMyMoiveTodayOrderView;
class TLOrderListItem;
class TLOrderListRequest;
class TLSaveFavoriteMovieRequest;
class UIButton;
class UINavigationController;

// The films tab of the cinema root: the films now showing and coming soon in the module's city, one list at a
// time, paged by 30, under an advertisement banner; a film opens its detail, a now-showing film's button the
// cinemas showing it, a coming-soon film's heart marks it as wanted. It seeds the module's city (Beijing on a
// first start) and starts locating. Main thread.
class TLMovieVC : public TLBaseMovieVC,
                  public TLFMovieRequestOwner,
                  public TLMovieCelldelegate,
                  public TLTimerScllorViewDispayViewDelegate,
                  public UIAlertViewDelegate {
    TULO_OBJECT(TLMovieVC, TLBaseMovieVC)
public:
    static constexpr long long hotTag = 100;
    static constexpr long long willTag = 101;
    static constexpr long long reflashWillTag = 102;
    static constexpr long long orderListTag = 103;
    static constexpr long long movieDetailTag = 104;
    static constexpr long cityLabelTag = 1000;
    static constexpr long long pageSize = 30;
    static constexpr long switchCityAlertTag = 100;
    static constexpr long locateFailAlertTag = 101;

    ~TLMovieVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void initNecessaryViews();
    void addTitleRightViewSubViews();
    void openLocation();
    void noNetReflash() override;

    // The pending replies that hold the progress indicator.
    void showHubWithReqCount(std::int32_t count);
    void hiddenHubWithReqCount();
    // Sends with no failure toast and a 15-second time-out; the reply reaches the handlers. With `showHub` NO the
    // reply lowers the pending count.
    void sendRequestWith(const Ref<TLFMovieBaseReq>& request, bool showHub);

    // Both lists' next pages and the advertisements, with new request objects.
    void initRequest();
    // The coming-soon rows held, again in one page, for their marks and counts.
    void initWillShowRequest();
    // Both lists from page 1 and the advertisements.
    void refrashRequest();
    // The shown list's next page.
    void loadMoreRequest();

    // The city of the location service's fix (a fixed point in Beijing without one); nothing while it runs.
    void initGetCityDetailRequest();
    void locationBack(const NSNotification& notification);
    // Offers the city screen, unless the user has already answered this once.
    void logionFailAlert();
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;
    // Today's issued seat tickets, asked on every appearance while a user is logged in.
    void initOrderListRequest();
    // With today's tickets the overlay, otherwise the city screen.
    void gestureTap(UIGestureRecognizer& recognizer);

    void titleBtnClicked(UIControl& sender);
    // YES when the coming-soon button was tapped.
    bool changeTitleButtonSatate(UIButton& button);
    void changeCityRefrash(const NSNotification& notification);
    void updateWillFavoriteListDel(const NSNotification& notification);
    void btnClickBack(UIControl& sender);

    void didBeginLoadData(PullRefreshView& view) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    void AdImagesClick(std::int32_t page) override;
    void closeScllorView() override;
    void buyMovieWithIndex(std::int32_t row) override;
    void sendMovieRequestIndex(std::int32_t row);
    void goBuyTicket();
    void collectMovie(bool add, std::int32_t row) override;
    void sendColectHttpRequest();
    void tldOp_loginSuccessAndWillDismiss();
    void tldOp_noLoginAndCancel() { }

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;
    // A film list's failure as the person should learn it.
    void tellFilmListFailure(TLFMovieBaseReq& request);

    // The page after the rows held: 0 rows ask page 1, 30 page 2, 31 page 3.
    static long long pageAfter(size_t rows);

    Ref<TLBTableView> movieTableView;
    std::vector<Ref<TLHomeMovieListItem>> hotShowDataArray;
    std::vector<Ref<TLHomeMovieListItem>> willShowDataArray;
    std::vector<Ref<TLAdListItem>> adListArray;
    std::vector<Ref<TLOrderListItem>> todayOrdersArray;
    Ref<TLMyMoiveTodayOrderView> orders;
    Ref<TLCityListItem> currentCityDetail;
    Ref<TLCityListItem> currentCityDetailrequestData;
    Ref<TLMovieDetailItem> detailItem;
    std::string strPageName;
    std::int32_t intReqCount { 0 };

    bool isHotShow { true };
    bool hotMovieHasMore { true };
    bool willMovieHasMore { true };
    CGPoint hotscllorContentOffset;
    CGPoint willscllorContentOffset;
    bool changeCityReflashReYing { false };
    bool changeCityReflashJiJiang { false };
    bool firstComeIn { false };
    std::int32_t collectIndex { 0 };
    bool isCollect_ { false };
    bool fromLogin { false };
    bool regionFailNotExchangeCity { false };
    bool closeAdd { false };
    std::vector<std::string> addArray;
    Ref<TLBaiduLocationManager> locationManager;
    Ref<UIView> titleRightView;
    Ref<UIButton> leftButton;
    Ref<UIButton> rightButton;
    Ref<TLTimerScllorViewDispayView> displayView;

    Ref<TLMovieHomePageRequest> hotMovieRequest;
    Ref<TLMovieHomePageRequest> willMovieRequest;
    Ref<TLMovieHomePageRequest> reflashWillMovieRequest;
    Ref<TLMovieDetailRequest> movieDetailRequest;
    Ref<TLMovieAdListRequest> adListRequest;
    Ref<TLCityDetailRequest> cityDetailRequest;
    Ref<TLSaveFavoriteMovieRequest> saveFavoriteMovieRequest;
    Ref<TLCancelFavoriteMovieRequest> cancelFavoriteMovieRequest;
    Ref<TLOrderListRequest> orderListRequest;

private:
    void createTitleButton();
    void createTableView();
    void createHeadView();
    void useCity(const Ref<TLCityListItem>& city);
    void handleListReply(const Json& result, bool isHot);
    void handleReflashWillReply(const Json& result);
    void handleAdReply(const Json& result);
    void handleFavoriteReply(const Json& result, bool isSave);
    void handleMovieDetailReply(const Json& result);
    void handleCityReply(const Json& result);
    void handleOrderListReply(const Json& result);
    // The stored city when both keys are stored, else Beijing (not stored), then the lists again.
    void fallBackToStoredCity();
    // Makes the city the module's city everywhere: this screen, the location service's city and the user's own.
    void settleCity(const Ref<TLCityListItem>& city);
    void showTodayOrders();
    void pushCityScreen(const Ref<UINavigationController>& navigation);
    std::string cityLabelText() const;
    // The page state of the shown list, with the list's title.
    void recordShownPage();
    std::string shownListTitle() const;
    Json referrer() const;
    const std::vector<Ref<TLHomeMovieListItem>>& shownList() const;
    void startOwnRequest(const Ref<TLFMovieBaseReq>& request);
    void askForLogin(bool forCollect);
    void pushDetailOf(const Ref<TLHomeMovieListItem>& film);

    // Sends a page of the hot (or coming) list, holding that list's guard until it ends.
    void sendListPage(const Ref<TLMovieHomePageRequest>& request, bool isHot);

    bool _loginForCollect { false };
    bool _observesLocation { false };
    // Held while a page of the list is on its way: the next page is reckoned from the films shown, so a pull-up
    // meanwhile would ask for the same page again and show it twice.
    TLBTapGuard _hotPageGuard;
    TLBTapGuard _willPageGuard;
};
