#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"

#include "platform/ui/UITableView.h"

#include <vector>

class TLOrderListItem;
class TLOrderListRequest;
class UIControl;

// The cinema module's third tab, my tickets ("我的"): today's ticket cards, when it has them, above three rows
// that open the seat-ticket orders, the voucher orders and the wanted films. Today's tickets are asked only from
// the no-network view's retry, or set by whoever opens the tab. Main thread.
class TLMyMovieVC : public TLBaseMovieVC, public TLFMovieRequestOwner {
    TULO_OBJECT(TLMyMovieVC, TLBaseMovieVC)
public:
    static constexpr long countLabelTag = 1000;
    static constexpr long titleLabelTag = 1001;

    void viewDidLoad() override;

    void initNecessaryViews();
    void createTableView();
    // Asks today's issued seat tickets, replacing a request still running.
    void initRequest();
    void noNetReflash() override;
    // Closes the whole cinema module.
    void btnClickBack(UIControl& sender);
    void setTodayOrdersArray(const std::vector<Ref<TLOrderListItem>>& orders);
    // The height of a ticket row: the card's fixed parts, the seats wrapped at 230 points and the code's 41.
    static double ticketRowHeight(const TLOrderListItem& order);

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 20; }
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    // Keeps the section headers from sticking under the bar.
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    Ref<UITableView> myMovieTableView;
    Ref<TLOrderListRequest> orderListRequest;
    std::vector<Ref<TLOrderListItem>> todayOrdersArray;

private:
    long ticketCount() const { return static_cast<long>(todayOrdersArray.size()); }
};
