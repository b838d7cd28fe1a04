#pragma once

#include "src/cinema/cinemas/TLDateScllorVIew.h"
#include "src/cinema/cinemas/TLMainScllorViewCell.h"

#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <cstdint>
#include <string>
#include <vector>

class TLPaiQiListItem;
class UIControl;

// What the showtime switcher tells the seat screen.
class TLCinimaChangCiViewDelegate {
public:
    virtual ~TLCinimaChangCiViewDelegate() = default;
    virtual void reflashZuoWeiView(
        const std::string& foretellID, const std::string& showDateName, std::int32_t dateIndex) = 0;
    virtual void closeCurrentView() = 0;
};

// "更改场次": the showtime dates as tabs over the chosen date's showtimes, in a sheet 0.6 of the screen high. A
// tapped showtime goes to the delegate, which reloads the seats; a swipe to another date's page chooses its tab.
// Main thread.
class TLCinimaChangCiView : public UIView,
                            public UITableViewDataSource,
                            public UITableViewDelegate,
                            public TLDateScllorVIewDelegate,
                            public TLMainScllorViewCellDelegate {
    TULO_OBJECT(TLCinimaChangCiView, UIView)
public:
    static constexpr double titleHeight = 50;
    static constexpr double dateRowHeight = 45;
    static constexpr double showtimeHeight = 46;

    void initWithFrame(const CGRect& frame, const std::vector<Ref<TLPaiQiListItem>>& dates, std::int32_t selected);
    using UIView::initWithFrame;
    void CloseCurrentView(UIControl& sender);

    // The showtime row's height for that many showtimes on a screen of that height.
    static double showtimeRowHeight(size_t showtimes, double screenHeight);

    bool respondsToPaiqiDateIndex() const override { return true; }
    void paiqiDateIndex(std::int32_t index) override;
    void scllorViewScllorToIndex(std::int32_t index) override;
    void selectSetTabIndex(std::int32_t dateIndex, std::int32_t row) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 2; }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;

    std::vector<Ref<TLPaiQiListItem>> paiQiListArray;
    std::int32_t selectPaiQi { 0 };
    Ref<TLDateScllorVIew> dateScllor;
    Ref<UITableView> paiTableView;
    WeakRef<TLCinimaChangCiViewDelegate> delegate;

private:
    size_t selectedShowtimeCount() const;
};
