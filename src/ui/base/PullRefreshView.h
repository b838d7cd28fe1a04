#pragma once

#include "src/ui/base/Forward.h"

#include "platform/ui/UIView.h"

#include <string>

class TLBTapGuard;

class PullRefreshViewDelegate {
public:
    virtual ~PullRefreshViewDelegate() = default;
    // The view wants data: the first page for a header (pull type 0 or 2), the next page for a footer (1 or 3).
    // The delegate ends every load with didLoadFinish (or didLoadFinishWithReqState) on the view.
    virtual void didBeginLoadData(PullRefreshView& view) = 0;
};

// Pull-to-refresh and pull-to-load-more for a scroll view. One view watches one scroll view and plays one role
// (its pull type): 0 the pull-down header above the content, 1 the pull-up footer below it, 2 and 3 their
// twins at the left and right edges of a sideways list.
//
// A header that is released past 50 points goes loading: the scroll view's inset at its edge becomes 80 points
// and its figure plays; once the figure's loading animation has begun the delegate is asked for data. A footer
// loads when released 50 points past the end of the content (or, for content shorter than the view, pulled up
// 50 points), while more data can be loaded; after a failure its text can be tapped to retry.
//
// The view observes its scroll view's "contentOffset" and "contentSize" from showInScrollView on, and stops
// when either of the two goes away (or on stopObserving). Main thread only, but didLoadFinish may be sent from
// any thread.
class PullRefreshView : public UIView {
    TULO_OBJECT(PullRefreshView, UIView)
public:
    static constexpr int pullDown = 0;
    static constexpr int pullUp = 1;
    static constexpr int pullFromLeft = 2;
    static constexpr int pullFromRight = 3;

    // The states of a header: idle, held past the threshold while dragging, loading.
    static constexpr int stateIdle = 0;
    static constexpr int statePulled = 1;
    static constexpr int stateLoading = 2;

    ~PullRefreshView() override;

    // `width` (points) is the width all footer centring uses: the carrying view's width.
    void initWithPullType(int pullType, double width);

    // The idle text, shown at once.
    void setPullUpKeyWord(const std::string& text);
    // The other texts, shown at their next use.
    void setUperleaseKeyWord(const std::string& text);
    void setUploadingKeyWord(const std::string& text);
    void setUploadNoMoreKeyWord(const std::string& text);
    void setUploadFailKeyWord(const std::string& text);

    // Joins the scroll view (as a subview, with a weak link back) and starts observing it.
    void showInScrollView(const Ref<UIScrollView>& scrollView);
    // Stops observing the scroll view; the destructor does it too.
    void stopObserving();

    bool hasMore() const { return _hasMore; }
    // Nothing is redrawn until the next scroll or end of load.
    void setHasMore(bool hasMore);

    // The end of a load started by didBeginLoadData, on a later turn of the main loop: the view that is loading
    // (its inset edge at the loading value) settles back over 0.25 seconds; any other only stops its spinner.
    void didLoadFinish();
    // The same with the outcome (0 succeeded, 1 failed): a failed footer shows its failure text, which retries
    // when tapped.
    void didLoadFinishWithReqState(unsigned long result);
    // A paged list's answer to a pull while its page guard is held (a page is still on its way, and the page
    // number rises only when it lands): nothing more is asked, the spinner just stops. Answers whether the guard
    // was held, so that the caller returns.
    bool finishIfHeld(const TLBTapGuard& pageGuard);

    void setLoadMoreTextColor(const Ref<UIColor>& color);
    // Accepted and not used.
    void setLoadMoreView(const Ref<UIView>& view);

    WeakRef<PullRefreshViewDelegate> delegate;

    int pullType() const { return _pullType; }
    int state() const { return _state; }
    bool isLoading() const { return _isLoading; }
    // The outcome of the last load: 0 succeeded (or not told), 1 failed.
    unsigned long enumReqResault() const { return _enumReqResault; }
    Ref<UIScrollView> scrollView() const { return _scrollView.lock(); }
    double totalWidth() const { return _totalWidth; }

    // The container of everything shown.
    Ref<UIView> layoutView;
    // The footer text (pull types 1 and 3).
    Ref<UILabel> titleLabel;
    // A label an owner may attach; it receives the last-refresh text.
    Ref<UILabel> refreshLabel;
    // The footer spinner.
    Ref<MBProfressHUD_SubLoadingView> viewCustomAi;
    // The tap area over the whole footer, which retries after a failure.
    Ref<UIControl> ctrolReqFail;
    // The animated figure of pull types 0 and 2.
    Ref<TLFRefresh_20151030_View> viewHeadRefresh;

private:
    bool isHeader() const { return _pullType == pullDown || _pullType == pullFromLeft; }
    bool isVertical() const { return _pullType == pullDown || _pullType == pullUp; }
    bool isFooter() const { return _pullType == pullUp || _pullType == pullFromRight; }

    void setTitleLabelFrame(bool withSpinner);
    void showTitle(const std::string& text, bool withSpinner);
    // The footer's text while nothing loads: no more data, the last load's failure, or the pull-up prompt.
    const std::string& idleFooterText() const;
    void setFrameForSelf();
    void setContentOffset();
    void setContentInsetisLoading(bool loading);
    bool isInsetAtLoadingValue() const;
    void settleOffsetIntoRange();
    bool getCanRequest(CGPoint newOffset, CGPoint oldOffset, int loadMoreState) const;
    void changeOffset(CGPoint newOffset, CGPoint oldOffset);
    void contentOffsetDidChange(CGPoint newOffset, CGPoint oldOffset);
    void changeLastRefreshDateTime();
    void setState(int state);
    void lefterLayout();
    void righterLayout();
    void headerLayout();
    void footerLayout();
    void btnReqFailClick(UIControl& sender);
    void setScllorViewBoundsNewPoint(CGPoint newOffset, CGPoint oldOffset);
    void makeFigure(double width, double height);
    void finishLoading(bool hasOutcome, unsigned long result);
    void askDelegateForData();
    // Shows the footer loading and asks the delegate for the next page (a pull released past the threshold, or a
    // tap on the failure text).
    void startFooterLoad(PullRefreshViewDelegate& delegate);

    std::string strPULLUP_ { "上拉马上加载" };
    std::string strUPRELEASE_ { "释放立马加载" };
    std::string strUPLOADING_ { "加载中..." };
    std::string strUPLOADNOMORE_ { "没有更多了" };
    std::string strUPLOADFAIL_ { "加载失败，稍后再点击重新加载吧～" };
    bool _isLoading { false };
    bool _hasMore { false };
    int _pullType { pullDown };
    int _state { stateIdle };
    unsigned long _enumReqResault { 0 };
    WeakRef<UIScrollView> _scrollView;
    double _totalWidth { 0 };
    // Whether the last change of offset came from a finger on the list.
    bool _wasTracking { false };
};
