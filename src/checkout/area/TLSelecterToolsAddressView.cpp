/*
 * A strip of tabs and a pager of views that know nothing of each other; their owner joins them
 * through blocks. A tap on a tab is only reported through btnClick: the selection and the marker
 * move when updateSelecterToolsIndex or changeSelectBtn is called. The pager adds a page to the
 * view once it comes into sight and reports it through scrollPage. An owner can thus send a tap to
 * updateVCViewFromIndex and let the reported page select the tab.
 */
#include "src/checkout/area/TLSelecterToolsAddressView.h"

#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <cmath>
#include <limits>

TULO_REGISTER_CLASS(TLChangeBtnModel, TULO_PROPERTY(code), TULO_PROPERTY(name), TULO_PROPERTY(selected))
TULO_REGISTER_CLASS(TLSelecterToolsAddressView)
TULO_REGISTER_CLASS(TLSelecterContentAddressView)

namespace {

constexpr double tabFontSize = 13;
constexpr double markerHeight = 2;
// 33 plus the marker's height of 2 puts its lower edge at 35 points.
constexpr double markerY = 33;
constexpr double stripContentHeight = 30;
constexpr double markerAnimationSeconds = 0.1;

}

// The strip.

void TLSelecterToolsAddressView::initWithSeleterConditionTitleArr(
    const std::vector<Ref<TLChangeBtnModel>>& titles, BtnClick block, const CGRect& frame)
{
    initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    showsHorizontalScrollIndicator = false;
    showsVerticalScrollIndicator = false;
    setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLSelecterToolsAddressView>()));
    btnClick = std::move(block);
    _models = titles;
    // The tabs come before the marker, whose frame is taken from _currentButton and _totalLength.
    layoutTabs(true);

    _markerLine = std::make_shared<UIView>();
    double width = _currentButton ? _currentButton->frame().size.width : 0;
    // The x position is counted back from the end of the row by one width and one gap, which is
    // where the last tab starts. Without a selected tab the width is 0 and no marker shows.
    _markerLine->initWithFrame(
        CGRect { _totalLength - (width + tabGap), frame.size.height - markerHeight, width, markerHeight });
    _markerLine->setBackgroundColor(UIColor::redColor());
    addSubview(_markerLine);
}

void TLSelecterToolsAddressView::initAryTitle(const std::vector<Ref<TLChangeBtnModel>>& titles)
{
    for (auto& button : _buttons)
        button->removeFromSuperview();
    _buttons.clear();
    _models = titles;
    // The new tab marked "Y" becomes _currentButton but is not yet drawn as selected, and the
    // marker stays where it was. A following updateSelecterToolsIndex does both.
    layoutTabs(false);
}

void TLSelecterToolsAddressView::layoutTabs(bool marksSelected)
{
    // _totalLength is the running x position: each tab starts there and moves it on by its width
    // and tabGap. After the loop it is the content width.
    _totalLength = firstTabX;
    auto font = UIFont::systemFontOfSize(tabFontSize);
    for (size_t index = 0; index < _models.size(); ++index) {
        auto& model = _models[index];
        // The unlimited width keeps the name from wrapping, so the tab gets its full single-line
        // width.
        double width = TLBUITools::getTextFrameWithText(model->name, font,
            CGSize { std::numeric_limits<double>::max(), tabHeight }, NSLineBreakMode::ByWordWrapping)
                           .width;
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRect { _totalLength, 0, width, tabHeight });
        button->tag = static_cast<long long>(index);
        button->setTitle(model->name, UIControlState::Normal);
        button->titleLabel()->setFont(font);
        button->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
        button->setTitleColor(UIColor::redColor(), UIControlState::Selected);
        button->addTarget(
            self<TLSelecterToolsAddressView>(), &TLSelecterToolsAddressView::tabTapped, UIControlEvents::TouchUpInside);
        // If several models carry "Y", the last one ends up as _currentButton.
        if (model->selected == "Y") {
            _currentButton = button;
            if (marksSelected) {
                _previousButton = button;
                button->setSelected(true);
            }
        }
        // When the tabs are rebuilt the marker already exists, so new buttons go beneath it and
        // cannot cover it.
        if (_markerLine)
            insertSubviewBelowSubview(button, _markerLine);
        else
            addSubview(button);
        _buttons.push_back(button);
        _totalLength += width + tabGap;
    }
    setContentSize(CGSize { _totalLength, stripContentHeight });
}

void TLSelecterToolsAddressView::tabTapped(UIControl& sender)
{
    auto protectedSelf = self<TLSelecterToolsAddressView>();
    if (auto* button = dynamic_cast<UIButton*>(&sender); button && btnClick)
        btnClick(*button);
}

void TLSelecterToolsAddressView::updateSelecterToolsIndex(long index)
{
    if (index < 0 || static_cast<size_t>(index) >= _buttons.size())
        return;
    changeSelectBtn(_buttons[static_cast<size_t>(index)]);
}

void TLSelecterToolsAddressView::changeSelectBtn(const Ref<UIButton>& button)
{
    if (!button)
        return;
    _previousButton = _currentButton;
    _currentButton = button;
    // Deselecting comes first because both references may be the same button, which must end up
    // selected.
    if (_previousButton)
        _previousButton->setSelected(false);
    _currentButton->setSelected(true);

    auto tab = _currentButton->frame();
    auto marker = _markerLine;
    UIView::animateWithDuration(markerAnimationSeconds, 0, UIViewAnimationOptionCurveLinear,
        [marker, tab] {
            if (marker)
                marker->setFrame(CGRect { tab.origin.x, markerY, tab.size.width, markerHeight });
        },
        {});

    double stripWidth = frame().size.width;
    double centre = tab.origin.x + tab.size.width / 2;
    double contentWidth = contentSize().width;
    // Centres the tab as far as the content allows. With a strip of 320 and content of 600, a tab
    // centred at 100 scrolls to 0, one at 300 to 140, and one at 500 to the end, 280. If the
    // content fits the strip, a tab right of the middle leaves the offset alone.
    if (centre < stripWidth / 2)
        setContentOffset(CGPoint { 0, 0 }, true);
    else if (contentWidth > stripWidth) {
        double offset = centre > contentWidth - stripWidth / 2 ? contentWidth - stripWidth : centre - stripWidth / 2;
        setContentOffset(CGPoint { offset, 0 }, true);
    }
}

// The pager.

void TLSelecterContentAddressView::initWithSeleterConditionTitleArr(
    const std::vector<Ref<UIView>>& pages, PageBlock pageBlock, PageBlock moveCellBlock, const CGRect& frame)
{
    initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLSelecterContentAddressView>()));
    scrollPage = std::move(pageBlock);
    scrollMoveCell = std::move(moveCellBlock);
    maryVC = pages;
    // A single page is placed at once. With several, a page is placed by a scroll step or by
    // updateVCViewFromIndex.
    if (maryVC.size() == 1)
        lazyLoadVcFromIndex(0);
    pagingEnabled = true;
    updateContentSize();
}

void TLSelecterContentAddressView::updateContentSize()
{
    auto size = frame().size;
    // One frame width per page: 3 pages of 320 make 960. This has to follow each change to maryVC.
    setContentSize(CGSize { static_cast<double>(maryVC.size()) * size.width, size.height });
}

void TLSelecterContentAddressView::initAryVC(const Ref<UIView>& page, long index)
{
    // Pages before index stay, the rest are dropped and the new page goes last: A, B, C with index
    // 1 becomes A and the new page.
    std::vector<Ref<UIView>> kept;
    for (long position = 0; position < index && static_cast<size_t>(position) < maryVC.size(); ++position)
        kept.push_back(maryVC[static_cast<size_t>(position)]);
    // Kept pages leave the view too; lazyLoadVcFromIndex adds them again when they are next shown.
    for (auto& old : maryVC)
        old->removeFromSuperview();
    kept.push_back(page);
    maryVC = std::move(kept);
    updateContentSize();
}

void TLSelecterContentAddressView::updateVCViewFromIndex(long index)
{
    // Both fields are set before the scroll starts, because scrollViewDidScroll reads them to hold
    // back the pages passed on the way.
    _targetIndex = index;
    _isMovingByTap = true;
    CGPoint target { static_cast<double>(index) * frame().size.width, 0 };
    if (target == contentOffset()) {
        // Already there: no scroll step will report the page.
        lazyLoadVcFromIndex(index);
        // Cleared before the block runs, so a new move started inside the block keeps its own
        // flag.
        _isMovingByTap = false;
        if (scrollPage)
            scrollPage(index);
        return;
    }
    setContentOffset(target, true);
}

void TLSelecterContentAddressView::lazyLoadVcFromIndex(long index)
{
    if (index < 0 || static_cast<size_t>(index) >= maryVC.size())
        return;
    auto size = frame().size;
    auto& page = maryVC[static_cast<size_t>(index)];
    // The frame is set on every call, so a page follows its index and the pager's size even when
    // it is already in the view.
    page->setFrame(CGRect { static_cast<double>(index) * size.width, 0, size.width, size.height });
    if (page->superview().get() != this)
        addSubview(page);
}

long TLSelecterContentAddressView::pageInView() const
{
    double width = frame().size.width;
    if (width <= 0)
        return 0;
    // Rounds to the nearest page: at a width of 320, offset 159 gives 0 and 160 gives 1. floor
    // makes an offset of -200 give -1, which lazyLoadVcFromIndex ignores, where a plain cast would
    // give 0.
    return static_cast<long>(std::floor((contentOffset().x + width / 2) / width));
}

void TLSelecterContentAddressView::scrollViewDidScroll(UIScrollView&)
{
    auto protectedSelf = self<TLSelecterContentAddressView>();
    long page = pageInView();
    lazyLoadVcFromIndex(page);
    // A drag reports the page at each scroll step, so the block is called repeatedly with the same
    // number. A move from page 0 to 2 stays silent on page 1 and reports 2 once the offset passes
    // the halfway point, 480 at a width of 320.
    if (!_isMovingByTap) {
        if (scrollPage)
            scrollPage(page);
    } else if (page == _targetIndex) {
        _isMovingByTap = false;
        if (scrollPage)
            scrollPage(page);
    }
}

void TLSelecterContentAddressView::scrollViewDidEndDragging(UIScrollView&, bool)
{
    auto protectedSelf = self<TLSelecterContentAddressView>();
    // This is the page nearest when the finger lifts; paging may still settle on a neighbour.
    if (scrollMoveCell)
        scrollMoveCell(pageInView());
}
