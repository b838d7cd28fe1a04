#pragma once

#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <cstdint>
#include <vector>

class TLPaiQiItem;
class TLPaiQiListItem;
class UIColor;
class UIScrollView;

// What the showtime pages report to the cinema page: the page a swipe settled on, and the showtime whose buy button
// was tapped (its date's index and its row).
class TLMainScllorViewCellDelegate {
public:
    virtual ~TLMainScllorViewCellDelegate() = default;
    virtual void scllorViewScllorToIndex(std::int32_t index) = 0;
    virtual void selectSetTabIndex(std::int32_t dateIndex, std::int32_t row) = 0;
};

// The showtimes of the chosen film, one page per date, swiped sideways. A page is a table of the date's showtimes,
// or the empty picture for a date without any; the pages are as high as the chosen date's showtimes need, at least
// 200/480 of the screen. Main thread.
class TLMainScllorViewCell : public UITableViewCell, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLMainScllorViewCell, UITableViewCell)
public:
    static constexpr const char* emptyText = "哦卖糕的！今天的排期还没有呢!";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<UIColor>& color);
    using UITableViewCell::initWithStyle;
    // With `refresh`, or while at most one page stands and the chosen date has showtimes, the pages are built
    // again; otherwise they are only resized to the chosen date. Either way the chosen date's page shows. An index
    // outside the dates is a date without showtimes.
    void setContent(const std::vector<Ref<TLPaiQiListItem>>& dates, std::int32_t index, bool refresh);
    // YES after adding the empty page for an empty list.
    bool addEmptyViewArray(const std::vector<Ref<TLPaiQiItem>>& showtimes, const CGRect& frame);

    // The height of the chosen date's page: 46 points a showtime, at least 200/480 of the screen.
    static CGFloat pageHeight(const std::vector<Ref<TLPaiQiListItem>>& dates, long index);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewWillDisplayCell(UITableView&, UITableViewCell& cell, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;

    Ref<UIScrollView> mainScllorView;
    std::vector<Ref<UIView>> SubViewArray;
    WeakRef<TLMainScllorViewCellDelegate> delegate;
    std::vector<Ref<TLPaiQiListItem>> paiQiDateArray;

private:
    void addEmptyPage(const CGRect& frame);
};
