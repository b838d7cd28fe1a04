#pragma once

#include "src/promotions/channel/TLCategarySlideBar.h"
#include "src/promotions/channel/TLFQGSYBaseVC.h"
#include "src/promotions/channel/TLFQGSYList.h"

#include "platform/ui/UITableView.h"

#include <string>
#include <vector>

class TLCRecognizerTableView;
class TLMCommonTabTagItem;
class TLMPromsCMS;
class TLMPromsCMSTempletItem;
struct NSNotification;

// The channel home: the banner floor over the slot bar and a pager with one goods list per time slot. Bar and
// pager follow each other; the slots' time states are re-evaluated from the device clock when a countdown ends
// or the app becomes active, dropping only the changed slots' cached pages. The outer table scrolls until the bar
// reaches the top, then hands the scrolling to the goods list ("goTop") until a list gives it back. Main thread.
class TLFQGShouYeVC : public TLFQGSYBaseVC, public TLCategarySlideBarDelegate, public TLFQGSYCollectionListDelegate {
    TULO_OBJECT(TLFQGShouYeVC, TLFQGSYBaseVC)
public:
    static constexpr double slotBarHeight = 44;

    ~TLFQGShouYeVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void initVariable() override;
    void initTableView();
    void btnClickBack(UIControl& sender) override;

    void selector(TLCategarySlideBar& bar, long long index) override;
    void collectionViewScrollToIndex(long long index) override;
    void sendBCLWithIndex(long long index);
    void updateCommonTabTagTempletWithPassTime(long long passTime);
    void acceptScrollMsg(const NSNotification& notification);
    void updateCommonTabTagTemplet(const NSNotification& notification);
    void handleNotifyActive();

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void scrollViewDidScroll(UIScrollView&) override;

    Ref<TLMPromsCMS> modelCMS;
    std::string pageName;
    std::vector<Ref<TLMPromsCMSTempletItem>> arrayTempletList;
    long long curTagIndex { 0 };
    Ref<TLCRecognizerTableView> tableView;
    Ref<TLCategarySlideBar> categaryBar;
    Ref<TLFQGSYCollectionList> collectionList;
    bool hasFocusPhoto { false };
    std::vector<Ref<TLMCommonTabTagItem>> commonTabTagTemplet;
    bool isTopIsCanNotMoveTabView { false };
    bool isTopIsCanNotMoveTabViewPre { false };
    bool canScroll { false };
    CGPoint offset {};
    double bannerRowHeight { 0 };
    bool isNeedRefreshCurPage { false };

private:
    long pagerSection() const { return hasFocusPhoto ? 1 : 0; }
    double barHeight() const { return commonTabTagTemplet.empty() ? 0 : slotBarHeight; }
    Ref<UITableViewCell> pagerCell(UITableView& tableView);

    bool isSettingOffset { false };
};
