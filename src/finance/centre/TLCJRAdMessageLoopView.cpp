/*
 * Gives an endless ticker by rotating a list of texts through a fixed stack of row buttons. The
 * scroll view rests on the second row; a timer tick scrolls it one row on, and the scroll callback
 * then rotates the texts and jumps back to the resting row. The buttons themselves stay in place,
 * so `maryTitle` holds the current rotation and `indexDict` leads from a text back to its place in
 * the list.
 */
#include "src/finance/centre/TLCJRAdMessageLoopView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLCJRAdMessageLoopView)

TLCJRAdMessageLoopView::~TLCJRAdMessageLoopView() { stopTimer(); }

void TLCJRAdMessageLoopView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    colorMessage = ControlStyle::rgbColor(51, 51, 51);
    scrollView = std::make_shared<UIScrollView>();
    scrollView->initWithFrame(CGRect { 0, 0, frame.size.width, frame.size.height });
    scrollView->setDelegate(self<TLCJRAdMessageLoopView>());
    scrollView->pagingEnabled = true;
    scrollView->bounces = false;
    scrollView->showsVerticalScrollIndicator = false;
    scrollView->showsHorizontalScrollIndicator = false;
    // Dragging is off, so the offset changes through code alone.
    scrollView->scrollEnabled = false;
    addSubview(scrollView);
}

void TLCJRAdMessageLoopView::setAryData(const std::vector<std::optional<std::string>>& texts)
{
    // An equal list returns before startTimer, so it does not restart a timer that was stopped by
    // hand.
    if (_hasData && texts == aryData)
        return;
    aryData = texts;
    _hasData = true;
    // The rows stay for an owner that hides the ticker, but nothing keeps moving them.
    if (texts.empty()) {
        stopTimer();
        return;
    }
    auto height = frame().size.height;
    auto width = frame().size.width;
    maryTitle.clear();
    for (auto& button : maryBtnMessage)
        button->removeFromSuperview();
    maryBtnMessage.clear();
    scrollView->setContentSize(CGSize { width, static_cast<double>(texts.size()) * height });
    for (size_t i = 0; i < texts.size(); ++i) {
        auto text = texts[i].value_or("");
        maryTitle.push_back(text);
        // A later equal text overwrites the earlier index: for "A", "B", "A" the entry for "A"
        // ends as 2. Entries of former lists stay in the map, but the texts of the present list
        // are written anew here.
        indexDict[text] = static_cast<long>(i);
        auto button = TLBButton::getWithFrame(CGRect { 0, static_cast<double>(i) * height, width, height },
            TLBControlAction { self<TLCJRAdMessageLoopView>(), &TLCJRAdMessageLoopView::rowTapped });
        button->setTitle("", UIControlState::Normal);
        // Colour and alignment are read only while rows are built. An owner sets them after
        // initWithFrame, which resets the colour, and before the list is handed over.
        button->setTitleColor(colorMessage, UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        button->setContentHorizontalAlignment(static_cast<UIControlContentHorizontalAlignment>(alignMessage));
        scrollView->addSubview(button);
        maryBtnMessage.push_back(button);
    }
    scrollView->setContentOffset(CGPoint { 0, height }, false);
    // The resting row is the second, so the last text has to go in front of the first one: A, B, C
    // becomes C, A, B, and A is the one seen.
    goUp();
    if (texts.size() >= 2) {
        startTimer();
    } else {
        // A single text sits in row 0, so the view goes back to the top. With one title
        // scrollViewDidScroll returns early, so reaching offset 0 does not rotate anything.
        scrollView->setContentOffset(CGPoint { 0, 0 }, true);
        stopTimer();
    }
}

void TLCJRAdMessageLoopView::goUp()
{
    if (maryTitle.empty())
        return;
    auto last = maryTitle.back();
    maryTitle.pop_back();
    maryTitle.insert(maryTitle.begin(), last);
    setTitle();
}

// Called when the third row has scrolled into view. With C, A, B that row shows B; rotating to A,
// B, C and jumping to the second row shows B again, so the jump is not noticed.
void TLCJRAdMessageLoopView::goDown()
{
    if (maryTitle.empty())
        return;
    auto first = maryTitle.front();
    maryTitle.erase(maryTitle.begin());
    maryTitle.push_back(first);
    setTitle();
}

void TLCJRAdMessageLoopView::setTitle()
{
    scrollView->setContentOffset(CGPoint { 0, frame().size.height }, false);
    // Offsets run from 0 to two row heights, so the first three rows are the ones that can be
    // seen. Further buttons keep their blank titles.
    auto shown = std::min({ maryTitle.size() > 2 ? size_t { 3 } : maryTitle.size(), maryBtnMessage.size() });
    for (size_t i = 0; i < shown; ++i) {
        // A button's position no longer tells which text it shows, so the tag carries the list
        // index for the tap.
        maryBtnMessage[i]->tag = indexWithTitle(maryTitle[i]);
        maryBtnMessage[i]->titleLabel()->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
        maryBtnMessage[i]->setTitle(maryTitle[i], UIControlState::Normal);
    }
}

long TLCJRAdMessageLoopView::indexWithTitle(const std::string& title) const
{
    auto found = indexDict.find(title);
    return found != indexDict.end() ? found->second : 0;
}

void TLCJRAdMessageLoopView::startTimer()
{
    // Ends a timer already running, so that two never move the rows at once.
    stopTimer();
    WeakRef<TLCJRAdMessageLoopView> weakSelf = self<TLCJRAdMessageLoopView>();
    auto repeating = NSTimer::timerWithTimeInterval(interval, true, [weakSelf](NSTimer& fired) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf) {
            fired.invalidate();
            return;
        }
        strongSelf->handleTimer();
    });
    // The common modes let the ticker go on while the user scrolls a table. `timer` is only a weak
    // reference, so the run loop is what keeps the timer alive.
    NSRunLoop::mainRunLoop().addTimer(repeating, RunLoopMode::Common);
    timer = repeating;
}

void TLCJRAdMessageLoopView::stopTimer()
{
    if (auto running = timer.lock())
        running->invalidate();
    timer.reset();
}

void TLCJRAdMessageLoopView::handleTimer()
{
    auto offset = scrollView->contentOffset();
    scrollView->setContentOffset(CGPoint { 0, offset.y + frame().size.height }, true);
}

void TLCJRAdMessageLoopView::scrollViewDidScroll(UIScrollView& scrolled)
{
    if (maryTitle.size() <= 1)
        return;
    auto height = frame().size.height;
    if (scrolled.contentOffset().y >= 2 * height)
        goDown();
    // The offset is read afresh: after goDown it is one row height, so this test does not turn the
    // list back.
    if (scrolled.contentOffset().y <= 0)
        goUp();
}

void TLCJRAdMessageLoopView::rowTapped(UIControl& sender)
{
    // A tap is dropped when the owner is gone or does not answer the selector.
    auto root = vcRoot.lock();
    if (root && root->respondsToSelector("btnMessageLoopClick:"))
        root->performSelector("btnMessageLoopClick:", { Value(sender.self<NSObject>()) });
}
