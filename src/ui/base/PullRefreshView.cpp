/*
 * Implements a pull-to-load view for one of a scroll view's four edges, chosen by the pull type.
 * Attaching it starts two observers: offset changes run through changeOffset, and size changes
 * keep the footer types at the content's end. Top and left types drive an animated figure, bottom
 * and right types a caption with a spinner. A release past the threshold sets _isLoading and opens
 * an inset on the view's own edge; footers ask the delegate for data directly, headers through the
 * figure's callback. The owner then reports the end of the load, and finishLoading closes the
 * inset and clears the flag.
 */
#include "src/ui/base/PullRefreshView.h"

#include "src/foundation/TLBTapGuard.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/MBProfressHUD_SubLoadingView.h"
#include "src/ui/base/TLFRefresh_20151030_View.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"

#include <algorithm>
#include <numbers>

TULO_REGISTER_CLASS(PullRefreshView)

namespace {

// Points: how far a pull must go, the header's and footer's sizes (also their insets while loading).
constexpr double pullRefreshThreshold = 50;
constexpr double headerSize = 80;
constexpr double footerSize = 50;
// Seconds of the inset and offset animations.
constexpr double pullRefreshSettleDuration = 0.25;

// The four questions a footer asks of a change of offset.
constexpr int nothingToDo = 0;
constexpr int scrolledPastEnd = 1;
constexpr int releasedPastThreshold = 2;
constexpr int heldPastThreshold = 3;

}

PullRefreshView::~PullRefreshView() { stopObserving(); }

void PullRefreshView::initWithPullType(int pullType, double width)
{
    initWithFrame(CGRectZero);
    // Kept apart from the frame, which is zero until the view is attached: the figure and the
    // captions are laid out against this width.
    _totalWidth = width;
    setClipsToBounds(true);
    opaque = true;
    setBackgroundColor(UIColor::clearColor());
    _pullType = pullType;
    _isLoading = false;
    // Holds the contents, so that the sideways types can rotate them while the view's own frame
    // stays upright.
    layoutView = std::make_shared<UIView>();
    layoutView->initWithFrame(CGRectZero);
    layoutView->setBackgroundColor(UIColor::clearColor());
    addSubview(layoutView);
}

void PullRefreshView::setPullUpKeyWord(const std::string& text)
{
    strPULLUP_ = text;
    if (titleLabel)
        showTitle(strPULLUP_, false);
}

// Best set before showInScrollView, since footerLayout measures this text for the first placing of
// the caption and the spinner. A later change shows at the next pull held past the threshold.
void PullRefreshView::setUperleaseKeyWord(const std::string& text) { strUPRELEASE_ = text; }

void PullRefreshView::setUploadingKeyWord(const std::string& text) { strUPLOADING_ = text; }

void PullRefreshView::setUploadNoMoreKeyWord(const std::string& text)
{
    strUPLOADNOMORE_ = text;
    // Replaces the caption at once just when the footer is idle with nothing more to load, so a
    // running load keeps its own text.
    if (titleLabel && !_hasMore && !_isLoading && isFooter())
        showTitle(strUPLOADNOMORE_, false);
}

void PullRefreshView::setUploadFailKeyWord(const std::string& text) { strUPLOADFAIL_ = text; }

void PullRefreshView::showInScrollView(const Ref<UIScrollView>& scrollView)
{
    if (!scrollView)
        return;
    // Has to come before _scrollView is replaced, because stopObserving finds the earlier scroll
    // view through that pointer. It also keeps a second call from observing twice.
    stopObserving();
    _scrollView = scrollView;
    auto protectedSelf = self<PullRefreshView>();
    scrollView->addSubview(protectedSelf);
    // The callbacks hold the view weakly; the scroll view drops them once the view has gone.
    WeakRef<PullRefreshView> weakSelf = protectedSelf;
    scrollView->addObserver(protectedSelf, "contentOffset", [weakSelf](const KeyValueChange& change) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->contentOffsetDidChange(change.newPoint(), change.oldPoint());
    });
    // A footer sits at the end of the content and has to move when that grows: from 600 to 900
    // points high, a bottom footer goes to y = 900. A header's place does not depend on the
    // content size.
    scrollView->addObserver(protectedSelf, "contentSize", [weakSelf](const KeyValueChange&) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && !strongSelf->isHeader())
            strongSelf->setFrameForSelf();
    });
    switch (_pullType) {
    case pullDown:
        headerLayout();
        break;
    case pullUp:
        // Attaching resets the flag, so setHasMore(false) has to be called after showInScrollView
        // to take effect.
        _hasMore = true;
        footerLayout();
        break;
    case pullFromLeft:
        lefterLayout();
        break;
    case pullFromRight:
        _hasMore = true;
        righterLayout();
        break;
    default:
        break;
    }
}

// Passes the raw pointer because the destructor calls this too, when an owning reference can no
// longer be made. Does nothing when the view was not attached or the scroll view has gone.
void PullRefreshView::stopObserving()
{
    auto scrollView = _scrollView.lock();
    if (!scrollView)
        return;
    scrollView->removeObserver(this, "contentOffset");
    scrollView->removeObserver(this, "contentSize");
}

// With nothing more to load the footer says so wherever it shows, also before the next pull.
void PullRefreshView::setHasMore(bool hasMore)
{
    // During a load just the flag changes; finishLoading reads it later and picks the matching
    // caption.
    _hasMore = hasMore;
    if (titleLabel && !_isLoading && isFooter())
        showTitle(idleFooterText(), false);
}

const std::string& PullRefreshView::idleFooterText() const
{
    // Having nothing more to load outranks a failed request. After that, a last result of 1 gives
    // the failure text and other results the pull-up text.
    if (!_hasMore)
        return strUPLOADNOMORE_;
    return _enumReqResault == 1 ? strUPLOADFAIL_ : strPULLUP_;
}

void PullRefreshView::setLoadMoreTextColor(const Ref<UIColor>& color)
{
    if (titleLabel)
        titleLabel->setTextColor(color);
}

void PullRefreshView::setLoadMoreView(const Ref<UIView>&) { }

void PullRefreshView::setFrameForSelf()
{
    auto scrollView = _scrollView.lock();
    if (!scrollView)
        return;
    auto size = scrollView->bounds().size;
    auto content = scrollView->contentSize();
    // Headers lie just outside the content's start and footers just past its end, so they come
    // into view when the user pulls beyond the content. A top header spans y = -80 to 0.
    switch (_pullType) {
    case pullDown:
        setFrame(CGRectMake(0, -headerSize, size.width, headerSize));
        layoutView->setFrame(CGRectMake(0, bounds().size.height - headerSize, bounds().size.width, headerSize));
        break;
    case pullUp:
        setFrame(CGRectMake(0, content.height, size.width, footerSize));
        layoutView->setFrame(CGRectMake(0, 0, bounds().size.width, footerSize));
        break;
    case pullFromLeft:
        setFrame(CGRectMake(-headerSize, 0, headerSize, size.height));
        // A frame is no longer a reliable way to size a view once it is rotated, so the contents
        // are sized before lefterLayout turns them. Later calls move the outer view alone. The
        // width and height are swapped here because the quarter turn swaps them back.
        if (CGAffineTransformIsIdentity(layoutView->transform()))
            layoutView->setFrame(CGRectMake(0, 0, bounds().size.height, headerSize));
        break;
    case pullFromRight:
        setFrame(CGRectMake(content.width, 0, footerSize, size.height));
        if (CGAffineTransformIsIdentity(layoutView->transform()))
            layoutView->setFrame(CGRectMake(0, 0, headerSize, bounds().size.height));
        break;
    default:
        break;
    }
}

void PullRefreshView::makeFigure(double width, double height)
{
    // The figure is owned by this view and calls back into it, so the callback holds the view
    // weakly to avoid a cycle.
    WeakRef<PullRefreshView> weakSelf = self<PullRefreshView>();
    viewHeadRefresh = std::make_shared<TLFRefresh_20151030_View>();
    viewHeadRefresh->initWithFrame(
        CGRectMake(0, 0, width, height),
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->askDelegateForData();
        },
        false);
    layoutView->addSubview(viewHeadRefresh);
}

void PullRefreshView::askDelegateForData()
{
    // Keeps the view alive should the delegate drop the last reference to it during the call.
    auto protectedSelf = self<PullRefreshView>();
    if (auto delegate = this->delegate.lock())
        delegate->didBeginLoadData(*this);
}

void PullRefreshView::headerLayout()
{
    setFrameForSelf();
    makeFigure(_totalWidth, headerSize);
}

void PullRefreshView::lefterLayout()
{
    setFrameForSelf();
    auto scrollView = _scrollView.lock();
    double height = scrollView ? scrollView->bounds().size.height : 0;
    makeFigure(height, headerSize);
    // Turned a quarter turn anticlockwise about its centre after moving the centre to the view's middle.
    double half = (headerSize - height) / 2;
    auto frame = layoutView->frame();
    // For a scroll view 480 high, half is -200: the 480 by 80 contents move to (-200, 200), which
    // puts their centre at (40, 240), the middle of the 80 by 480 view. The turn then makes them
    // cover it exactly. The move has to come before the transform, while the frame still describes
    // the view.
    layoutView->setFrame(CGRectOffset(frame, half, -half));
    layoutView->setTransform(CGAffineTransformMakeRotation(-std::numbers::pi / 2));
}

void PullRefreshView::footerLayout()
{
    layoutView->setBackgroundColor(UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1));
    auto font = UIFont::boldSystemFontOfSize(13);
    double textWidth
        = TextMetrics::sizeWithFont(strUPRELEASE_, font, CGSizeMake(1000000, 20), NSLineBreakMode::ByWordWrapping)
              .width;
    titleLabel = std::make_shared<UILabel>();
    titleLabel->initWithFrame(CGRectMake((_totalWidth - textWidth) / 2, 15, textWidth, 20));
    titleLabel->setTextColor(UIColor::colorWithRed(153 / 255.0, 153 / 255.0, 153 / 255.0, 1));
    titleLabel->setFont(font);
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->opaque = true;
    titleLabel->setText(strPULLUP_);
    // Stays hidden until changeOffset brings it out, either during a drag or when there is nothing
    // more to load.
    titleLabel->setHidden(true);
    titleLabel->sizeToFit();
    layoutView->addSubview(titleLabel);
    setFrameForSelf();

    viewCustomAi
        = MBProfressHUD_SubLoadingView::makeStopped(CGRectMake((_totalWidth - 30 - textWidth) / 2, 25, 20, 20));
    layoutView->addSubview(viewCustomAi);

    // Laid over the whole footer and added last, so it receives the taps. btnReqFailClick decides
    // by the caption whether a tap means a retry.
    ctrolReqFail = std::make_shared<UIControl>();
    ctrolReqFail->initWithFrame(CGRectMake(0, 0, _totalWidth, footerSize));
    ctrolReqFail->addTarget(self<PullRefreshView>(), &PullRefreshView::btnReqFailClick, UIControlEvents::TouchUpInside);
    layoutView->addSubview(ctrolReqFail);
}

void PullRefreshView::righterLayout()
{
    // Has to come before the rotation, because setFrameForSelf sizes the contents only while their
    // transform is still the identity.
    footerLayout();
    layoutView->setTransform(CGAffineTransformMakeRotation(-std::numbers::pi / 2));
}

void PullRefreshView::setTitleLabelFrame(bool withSpinner)
{
    if (!titleLabel)
        return;
    // Measures the text the label holds now, so a new text has to be set before this runs, as
    // showTitle does.
    titleLabel->sizeToFit();
    auto labelSize = titleLabel->bounds().size;
    double reference = _totalWidth;
    if (!isVertical()) {
        auto scrollView = _scrollView.lock();
        reference = scrollView ? scrollView->bounds().size.height : 0;
    }
    if (withSpinner) {
        // The 30 points are the 20-point spinner and a gap of 10, so the pair is centred as one.
        // With a reference of 320 and a caption 100 wide, left is 95: the spinner spans 95 to 115
        // and the caption 125 to 225.
        double left = (reference - 30 - labelSize.width) / 2;
        titleLabel->setFrame(CGRectMake(left + 30, 15, labelSize.width, 20));
        if (viewCustomAi) {
            viewCustomAi->setFrame(CGRectMake(left, 15, 20, 20));
            viewCustomAi->setCenter(CGPointMake(viewCustomAi->center().x, titleLabel->center().y));
        }
    } else if (isVertical()) {
        titleLabel->setFrame(CGRectMake((reference - labelSize.width) / 2, 15, labelSize.width, 20));
    } else {
        titleLabel->setFrame(CGRectMake(15, (reference - labelSize.height) / 2, 20, labelSize.height));
    }
}

void PullRefreshView::showTitle(const std::string& text, bool withSpinner)
{
    // Header types have no caption, which lets finishLoading call this whatever the pull type.
    if (!titleLabel)
        return;
    titleLabel->setText(text);
    setTitleLabelFrame(withSpinner);
}

void PullRefreshView::setContentOffset()
{
    auto scrollView = _scrollView.lock();
    if (!scrollView)
        return;
    // Scrolls a loading header fully into view and puts the other axis at 0. Footer types are left
    // where they are.
    if (_pullType == pullDown)
        scrollView->setContentOffset(CGPointMake(0, -headerSize));
    else if (_pullType == pullFromLeft)
        scrollView->setContentOffset(CGPointMake(-headerSize, 0));
}

void PullRefreshView::setContentInsetisLoading(bool loading)
{
    auto scrollView = _scrollView.lock();
    if (!scrollView)
        return;
    // Starts from the current inset and changes one edge, so a header and a footer on the same
    // scroll view do not wipe out each other's. Ending a load sets that edge to 0, not to a value
    // it had earlier.
    auto inset = scrollView->contentInset();
    switch (_pullType) {
    case pullDown:
        inset.top = loading ? headerSize : 0;
        break;
    case pullUp:
        inset.bottom = loading ? footerSize : 0;
        break;
    case pullFromLeft:
        inset.left = loading ? headerSize : 0;
        break;
    case pullFromRight:
        inset.right = loading ? footerSize : 0;
        break;
    default:
        return;
    }
    scrollView->setContentInset(inset);
}

bool PullRefreshView::isInsetAtLoadingValue() const
{
    auto scrollView = _scrollView.lock();
    if (!scrollView)
        return false;
    // The exact comparison works because setContentInsetisLoading writes these same constants.
    // finishLoading relies on this inset, not on _isLoading, to tell whether the view is the one
    // loading.
    auto inset = scrollView->contentInset();
    switch (_pullType) {
    case pullDown:
        return inset.top == headerSize;
    case pullUp:
        return inset.bottom == footerSize;
    case pullFromLeft:
        return inset.left == headerSize;
    case pullFromRight:
        return inset.right == footerSize;
    default:
        return false;
    }
}

void PullRefreshView::settleOffsetIntoRange()
{
    // The platform's scroll view brings an offset left outside its range back when the inset shrinks; the
    // headless one keeps the offset where it is, so the view moves it as the platform would.
    auto scrollView = _scrollView.lock();
    if (!scrollView)
        return;
    auto offset = scrollView->contentOffset();
    auto inset = scrollView->contentInset();
    auto size = scrollView->bounds().size;
    auto content = scrollView->contentSize();
    auto settled = offset;
    if (isVertical()) {
        double lowest = -inset.top;
        // With content 1000 high in a view of 600 and no inset, the highest offset is 400, so 450
        // settles to 400. Content of 200 would give -400; taking the larger of that and lowest
        // keeps the bounds in order, which std::clamp requires.
        double highest = std::max(lowest, content.height + inset.bottom - size.height);
        settled.y = std::clamp(offset.y, lowest, highest);
    } else {
        double lowest = -inset.left;
        double highest = std::max(lowest, content.width + inset.right - size.width);
        settled.x = std::clamp(offset.x, lowest, highest);
    }
    // A write can run the contentOffset observers, this view's among them, so an unchanged offset
    // is not written again.
    if (settled != offset)
        scrollView->setContentOffset(settled);
}

bool PullRefreshView::getCanRequest(CGPoint newOffset, CGPoint oldOffset, int loadMoreState) const
{
    auto scrollView = _scrollView.lock();
    if (!scrollView)
        return false;
    bool vertical = isVertical();
    double now = vertical ? newOffset.y : newOffset.x;
    double before = vertical ? oldOffset.y : oldOffset.x;
    double bounds = vertical ? scrollView->bounds().size.height : scrollView->bounds().size.width;
    double content = vertical ? scrollView->contentSize().height : scrollView->contentSize().width;
    bool tracking = scrollView->isTracking();
    // Judged by the offset before the change, since the new one may already have sprung back.
    // Content of 1000 in a view of 600 needs more than 450; content shorter than the view needs 50
    // or more.
    bool pastThreshold = (content >= bounds && before + bounds > content + pullRefreshThreshold)
        || (content < bounds && before >= pullRefreshThreshold);
    switch (loadMoreState) {
    // True here means the caller should stop: the list is at or before its start, there is nothing
    // more to load, or a short list is neither held nor was pulled far enough.
    case nothingToDo:
        if (now <= 0 || !_hasMore)
            return true;
        return before < pullRefreshThreshold && content < bounds && !tracking;
    case scrolledPastEnd:
        return before > content - bounds;
    case releasedPastThreshold:
        return !tracking && pastThreshold;
    case heldPastThreshold:
        return tracking && pastThreshold;
    default:
        return false;
    }
}

void PullRefreshView::contentOffsetDidChange(CGPoint newOffset, CGPoint oldOffset)
{
    auto scrollView = _scrollView.lock();
    if (!scrollView)
        return;
    // The headless scroll view lands a bounce at once, where the platform's bounce passes through the offset
    // where the finger let go first: a footer reads its release there, so a short list that was pulled up
    // still loads when it springs back to the top.
    bool isRelease = _wasTracking && !scrollView->isTracking();
    // Updated before changeOffset runs, because a load started there can move the offset and
    // re-enter this method, which must not take the same release twice.
    _wasTracking = scrollView->isTracking();
    // A short list let go at 70 arrives as a change from 70 to 0. Alone, that would stop at the
    // check for an offset of 0 or less; passing 70 as both offsets lets the release count first.
    if (isRelease && !isHeader() && newOffset != oldOffset)
        changeOffset(oldOffset, oldOffset);
    changeOffset(newOffset, oldOffset);
}

void PullRefreshView::changeOffset(CGPoint newOffset, CGPoint oldOffset)
{
    auto scrollView = _scrollView.lock();
    if (!scrollView)
        return;
    auto protectedSelf = self<PullRefreshView>();
    setScllorViewBoundsNewPoint(newOffset, oldOffset);
    bool tracking = scrollView->isTracking();

    if (isHeader()) {
        double distance = _pullType == pullDown ? -newOffset.y : -newOffset.x;
        if (viewHeadRefresh)
            viewHeadRefresh->oneByOneAnimation(distance, !tracking);
        if (_isLoading)
            return;
        // Uses the old offset, where the finger still held the list: a change from -60 to 0 on
        // release counts as far enough, while exactly -50 does not.
        bool pulledFarEnough
            = _pullType == pullDown ? oldOffset.y < -pullRefreshThreshold : oldOffset.x < -pullRefreshThreshold;
        if (tracking) {
            setState(pulledFarEnough ? statePulled : stateIdle);
            return;
        }
        if (!pulledFarEnough)
            return;
        // Without a delegate nobody would end the load, so the header goes back to idle.
        if (!this->delegate.lock()) {
            setState(stateIdle);
            return;
        }
        // Set before the offset moves, because that move comes back here through the observer. A
        // nested change from -60 to -80 with no finger down would otherwise start a second load.
        _isLoading = true;
        setState(stateLoading);
        UIView::animateWithDuration(pullRefreshSettleDuration, [&] {
            // The inset goes first: an offset of -80 lies within the scroll range only once the
            // inset is 80.
            setContentInsetisLoading(true);
            setContentOffset();
        });
        _enumReqResault = 0;
        changeLastRefreshDateTime();
        return;
    }

    // With nothing more to load the footer stops here on each change, after showing its caption,
    // so a pull cannot reach the code that starts a load.
    if (getCanRequest(newOffset, oldOffset, nothingToDo)) {
        if (!_hasMore && titleLabel) {
            showTitle(strUPLOADNOMORE_, false);
            titleLabel->setHidden(false);
        }
        return;
    }
    if (getCanRequest(newOffset, oldOffset, scrolledPastEnd))
        setFrameForSelf();
    // A running load keeps its caption and spinner through further scrolling, and taking this
    // branch first prevents a second load.
    if (_isLoading) {
        showTitle(strUPLOADING_, true);
    } else if (getCanRequest(newOffset, oldOffset, releasedPastThreshold)) {
        // Without a delegate nobody would end the load, so the footer stays idle.
        auto delegate = this->delegate.lock();
        if (!delegate || !_hasMore) {
            showTitle(idleFooterText(), false);
            return;
        }
        startFooterLoad(*delegate);
    } else if (!getCanRequest(newOffset, oldOffset, heldPastThreshold)) {
        showTitle(idleFooterText(), false);
        if (tracking && titleLabel)
            titleLabel->setHidden(false);
    } else {
        // Past the threshold with the finger still down: just the caption changes, and the load
        // waits for the release.
        showTitle(strUPRELEASE_, false);
    }
}

void PullRefreshView::setScllorViewBoundsNewPoint(CGPoint newOffset, CGPoint oldOffset)
{
    auto scrollView = _scrollView.lock();
    if (!scrollView)
        return;
    auto inset = scrollView->contentInset();
    // Whether a load is showing is read from the insets, 80 for a header and 50 for a footer, so
    // this also sees a load held by another of these views on the same scroll view.
    bool leadingLoading = (_pullType == pullDown ? inset.top : inset.left) == headerSize;
    bool trailingLoading = (_pullType == pullUp ? inset.bottom : inset.right) == footerSize;
    if (leadingLoading && trailingLoading) {
        scrollView->bounces = false;
        return;
    }
    // With neither inset at its loading size, bouncing is switched on at each offset change,
    // replacing a value the owner may have set.
    if (!leadingLoading && !trailingLoading) {
        scrollView->bounces = true;
        return;
    }
    bool vertical = isVertical();
    double now = vertical ? newOffset.y : newOffset.x;
    double before = vertical ? oldOffset.y : oldOffset.x;
    double bounds = vertical ? scrollView->bounds().size.height : scrollView->bounds().size.width;
    double content = vertical ? scrollView->contentSize().height : scrollView->contentSize().width;
    if (isHeader()) {
        // A loading header cannot be pulled out further: bouncing is off at an offset of -80 and
        // on again from 0 upwards.
        if (leadingLoading)
            scrollView->bounces = now >= 0;
        return;
    }
    if (!trailingLoading)
        return;
    if (now <= 0) {
        scrollView->bounces = true;
        return;
    }
    bool pastEnd = (before + bounds >= content + pullRefreshThreshold && content >= bounds)
        || (content <= bounds && before >= pullRefreshThreshold);
    scrollView->bounces = !pastEnd;
}

void PullRefreshView::setState(int state)
{
    // Changes of offset during a drag ask for the same state again and again; this keeps them from
    // touching the figure. Going from pulled to loading leaves an animation that is already
    // running alone.
    if (state == _state)
        return;
    if (viewHeadRefresh) {
        if (state == statePulled || state == stateLoading) {
            if (!viewHeadRefresh->getIsAnimationing())
                viewHeadRefresh->starSheepYearAnimation();
        } else if (state == stateIdle) {
            viewHeadRefresh->stopSheepYearAnimation();
        }
    }
    _state = state;
}

void PullRefreshView::didLoadFinish()
{
    WeakRef<PullRefreshView> weakSelf = self<PullRefreshView>();
    // The delay matters when the delegate ends the load from within didBeginLoadData:
    // startFooterLoad opens the inset after that call, and finishLoading without an outcome
    // ignores a view whose inset is not open yet.
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->finishLoading(false, 0);
    });
}

bool PullRefreshView::finishIfHeld(const TLBTapGuard& pageGuard)
{
    // True tells the caller that the guard was held and that the end of this load has already been
    // queued.
    if (!pageGuard.isHeld())
        return false;
    didLoadFinish();
    return true;
}

void PullRefreshView::didLoadFinishWithReqState(unsigned long result)
{
    // Outlives the load, so idleFooterText goes on showing a failure while the user scrolls, until
    // the next load sets it back to 0.
    _enumReqResault = result;
    WeakRef<PullRefreshView> weakSelf = self<PullRefreshView>();
    DispatchQueue::main()->async([weakSelf, result] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->finishLoading(true, result);
    });
}

void PullRefreshView::finishLoading(bool hasOutcome, unsigned long result)
{
    if (viewCustomAi)
        viewCustomAi->stopAnimation();
    // Without an outcome only the view that is loading settles back, so one signal can go to header and footer.
    if (!hasOutcome && !isInsetAtLoadingValue())
        return;
    auto protectedSelf = self<PullRefreshView>();
    WeakRef<PullRefreshView> weakSelf = protectedSelf;
    UIView::animateWithDuration(
        pullRefreshSettleDuration,
        [&] {
            // The inset closes first because settleOffsetIntoRange works out the range from it.
            // With content of 1000 in a view of 600, an offset of 460 then settles to 400.
            setContentInsetisLoading(false);
            settleOffsetIntoRange();
        },
        [weakSelf, hasOutcome, result](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->setState(stateIdle);
            // Cleared only after the settling, whose own offset changes reach changeOffset. A move
            // from 460 to 400 with no finger down would look like a release past the threshold if
            // the flag were already false.
            strongSelf->_isLoading = false;
            // Nothing more to load comes first, then success or no outcome, then failure. Another
            // result keeps the present text and just lays it out again without the spinner.
            if (!strongSelf->_hasMore)
                strongSelf->showTitle(strongSelf->strUPLOADNOMORE_, false);
            else if (!hasOutcome || result == 0)
                strongSelf->showTitle(strongSelf->strPULLUP_, false);
            else if (result == 1)
                strongSelf->showTitle(strongSelf->strUPLOADFAIL_, false);
            else
                strongSelf->setTitleLabelFrame(false);
        });
}

void PullRefreshView::btnReqFailClick(UIControl&)
{
    // The caption's text is the test for a retry, so the failure text has to differ from the other
    // captions. Once a retry starts, the loading caption replaces it and further taps do nothing.
    if (!titleLabel || titleLabel->text() != strUPLOADFAIL_)
        return;
    if (auto delegate = this->delegate.lock(); delegate && _hasMore)
        startFooterLoad(*delegate);
}

void PullRefreshView::startFooterLoad(PullRefreshViewDelegate& delegate)
{
    auto protectedSelf = self<PullRefreshView>();
    if (viewCustomAi)
        viewCustomAi->startAnimation();
    _isLoading = true;
    showTitle(strUPLOADING_, true);
    // Cleared before the delegate is called, since a delegate that reports its result at once
    // would otherwise have it wiped out. The flag and the caption are set first for the same
    // reason: the call may already scroll or end the load.
    _enumReqResault = 0;
    delegate.didBeginLoadData(*this);
    // A retry takes the loading inset as a pull does, so that its end settles the footer like any other load.
    UIView::animateWithDuration(pullRefreshSettleDuration, [&] { setContentInsetisLoading(true); });
}

// Records when a header's load starts, whatever its outcome. The label is optional; the stored
// text is written either way.
void PullRefreshView::changeLastRefreshDateTime()
{
    NSDateFormatter formatter;
    formatter.setDateFormat("MM-dd HH:mm");
    auto text = "上次刷新:" + formatter.stringFromDate(NSDate::date());
    TLBTool::setNSUserDefaultsValue(text, "kPullRefreshLastHeaderDateTime");
    if (refreshLabel)
        refreshLabel->setText(text);
}
