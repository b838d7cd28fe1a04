/*
 * Slides a content view over two buttons and decides where it comes to rest. A pan passes
 * gestureRecognizerShouldBegin, then move drags the content from firstX, settles it on release and
 * closes the other visible cells. Separately, didMoveToSuperview finds the enclosing table and
 * setTableViewContaining watches its pan, so that tablePanDidChange can close this cell. The
 * watched pan is kept in _panOfTable, and its observer has to be removed before that field is
 * replaced or the cell dies.
 */
#include "src/ui/controls/TLFUtilityTableViewCell.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

TULO_REGISTER_CLASS(TLFUtilityTableViewCell)

namespace {

// Seconds.
constexpr double settleDuration = 0.2;
// Lengthens the settling with speed: a release at 1000 points per second counts as 200 and adds
// 0.04 seconds to the 0.2.
constexpr double settleSecondsPerPoint = 0.0002;
// The share of the release velocity that counts towards the final position.
constexpr double flingShare = 0.2;

void moveCentreX(UIView& view, double x, double seconds)
{
    // The animation block holds the view weakly and does nothing if the view has gone. Only x
    // changes; y is read when the block runs.
    auto weakView = view.weakSelf<UIView>();
    UIView::animateWithDuration(seconds, [weakView, x] {
        if (auto strongView = weakView.lock())
            strongView->setCenter(CGPointMake(x, strongView->center().y));
    });
}

}

// The observer is registered on the table's pan, which can outlive the cell.
TLFUtilityTableViewCell::~TLFUtilityTableViewCell() { removeOldTableViewPanObserver(); }

void TLFUtilityTableViewCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    double width = ControlStyle::screenWidth();
    // The two buttons fill the right-hand 160 points, the same distance as defaultSwipeWidth, so
    // an open cell uncovers both exactly. On a 320-point screen they start at 160 and 240.
    auto left = TLBButton::getWithFrame(CGRectMake(width - 160, 0, 80, contentHeight));
    auto right = TLBButton::getWithFrame(CGRectMake(width - 80, 0, 80, contentHeight));
    left->titleLabel()->numberOfLines = 0;
    right->titleLabel()->numberOfLines = 0;
    auto background = TLBExtension::tlColorWithHexString("f8f8f8");
    auto content = TLBView::getWithFrame(CGRectMake(0, 0, width, contentHeight));
    content->setBackgroundColor(background);
    auto accessory = TLBView::getWithFrame(CGRectMake(0, contentHeight, width, 0));
    accessory->setBackgroundColor(background);
    accessory->setHidden(true);
    // The order matters: the content is added after the buttons and so covers them until it slides
    // away.
    for (const Ref<UIView>& view :
        { Ref<UIView>(left), Ref<UIView>(right), Ref<UIView>(content), Ref<UIView>(accessory) })
        contentView()->addSubview(view);
    _btnLeft = left;
    _btnRight = right;
    _viewForContent = content;
    _viewForAccessory = accessory;

    panGestureRecognizer = std::make_shared<UIPanGestureRecognizer>();
    panGestureRecognizer->minimumNumberOfTouches = 1;
    panGestureRecognizer->maximumNumberOfTouches = 1;
    panGestureRecognizer->addTarget(self<TLFUtilityTableViewCell>(), &TLFUtilityTableViewCell::move);
    panGestureRecognizer->delegate = self<TLFUtilityTableViewCell>();
    content->addGestureRecognizer(panGestureRecognizer);
    firstX = 0;
    swipeWidth = defaultSwipeWidth;
}

void TLFUtilityTableViewCell::setFltHeightOfViewForAccessory(double height)
{
    _fltHeightOfViewForAccessory = height;
    auto accessory = viewForAccessory();
    if (!accessory)
        return;
    accessory->setHidden(height <= 0);
    auto frame = accessory->frame();
    frame.size.height = height;
    accessory->setFrame(frame);
}

void TLFUtilityTableViewCell::enablePanGesture(bool enable)
{
    auto content = viewForContent();
    if (!content)
        return;
    // The cell itself holds the recognizer, so it survives being taken off the content and can be
    // attached again with its target and delegate.
    if (enable)
        content->addGestureRecognizer(panGestureRecognizer);
    else
        content->removeGestureRecognizer(panGestureRecognizer);
}

void TLFUtilityTableViewCell::backk2NormalStateWithAnimate(bool animated)
{
    if (auto content = viewForContent())
        moveCentreX(*content, contentView()->frame().size.width / 2, animated ? settleDuration : 0);
}

void TLFUtilityTableViewCell::move(UIPanGestureRecognizer& pan)
{
    auto content = viewForContent();
    if (!content)
        return;
    // The closing of the other cells below may change the table's cells.
    auto protectedSelf = self<TLFUtilityTableViewCell>();
    double translation = pan.translationInView(content).x;
    // Taken once per pan, because the translation counts from the pan's start; adding it to the
    // current centre would count earlier movement twice.
    if (pan.state() == UIGestureRecognizerState::Began)
        firstX = static_cast<int>(content->center().x);
    double width = contentView()->frame().size.width;
    double rest = width / 2;
    // With a width of 320 and a swipeWidth of 160, rest is 160 and the left limit -20, so the
    // content can't be dragged right of rest or more than 20 points past open. std::clamp needs
    // the limit to be no greater than rest, so swipeWidth must not fall below -20.
    double leftLimit = width / 2 - overdrag - swipeWidth;
    double centre = std::clamp(translation + firstX, leftLimit, rest);
    content->setCenter(CGPointMake(centre, content->center().y));

    if (pan.state() == UIGestureRecognizerState::Ended || pan.state() == UIGestureRecognizerState::Cancelled) {
        double velocity = flingShare * pan.velocityInView(content).x;
        // The cell opens when the projected centre passes half the swipe plus the overdrag. At
        // width 320 that threshold is 60: released at 100 with a velocity of -300, the projection
        // is 100 - 60 = 40, so the content settles at 0, the open position. Released there without
        // speed, it returns to 160.
        double target = centre + velocity < width / 2 - overdrag - swipeWidth / 2 ? width / 2 - swipeWidth : rest;
        moveCentreX(*content, target, settleDuration + settleSecondsPerPoint * std::fabs(velocity));
    }

    auto table = tableViewContaining();
    if (!table)
        return;
    // Runs for every pan event, not just at the end, so the other cells begin closing as soon as
    // this one moves. Cells of other classes are passed over.
    for (auto& cell : table->visibleCells()) {
        auto other = std::dynamic_pointer_cast<TLFUtilityTableViewCell>(cell);
        if (other && other.get() != this)
            other->backk2NormalStateWithAnimate(true);
    }
}

std::optional<bool> TLFUtilityTableViewCell::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer)
{
    // Exactly the plain pan: subclasses of it (a table's own drags among them) are not this cell's swipe.
    if (typeid(recognizer) != typeid(UIPanGestureRecognizer))
        return false;
    auto velocity = static_cast<UIPanGestureRecognizer&>(recognizer).velocityInView(self<UIView>());
    // The comparison is strict, so an exactly diagonal or motionless pan does not begin.
    return std::fabs(velocity.x) > std::fabs(velocity.y);
}

std::optional<bool> TLFUtilityTableViewCell::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch)
{
    // Looks only at the touched view itself, not at its ancestors: a touch on a plain view inside
    // a control is still received.
    return !std::dynamic_pointer_cast<UIControl>(touch.view());
}

void TLFUtilityTableViewCell::didMoveToSuperview()
{
    SBTableViewCell::didMoveToSuperview();
    Ref<UITableView> table;
    // The table need not be the direct parent, so the whole chain is searched up to the nearest
    // one. Once the cell is removed there is no superview, the table stays null and the
    // observation ends.
    for (auto ancestor = superview(); ancestor && !table; ancestor = ancestor->superview())
        table = std::dynamic_pointer_cast<UITableView>(ancestor);
    setTableViewContaining(table);
}

void TLFUtilityTableViewCell::setTableViewContaining(const Ref<UITableView>& table)
{
    // Must come before _panOfTable is overwritten, since that field is the only way back to the
    // old pan. It also keeps a repeated call with the same table from registering twice.
    removeOldTableViewPanObserver();
    _tableViewContaining = table;
    _panOfTable = table ? table->panGestureRecognizer() : nullptr;
    if (!table)
        return;
    table->directionalLockEnabled = true;
    // The callback captures the cell weakly, so it does not itself keep the cell alive.
    WeakRef<TLFUtilityTableViewCell> weakSelf = self<TLFUtilityTableViewCell>();
    _panOfTable->addObserver(self(), "state", [weakSelf](const KeyValueChange& change) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->tablePanDidChange(change.newNumber());
    });
}

void TLFUtilityTableViewCell::removeOldTableViewPanObserver()
{
    if (_panOfTable)
        _panOfTable->removeObserver(this, "state");
}

void TLFUtilityTableViewCell::tablePanDidChange(long state)
{
    if (state != static_cast<long>(UIGestureRecognizerState::Began))
        return;
    auto table = tableViewContaining();
    if (!table)
        return;
    // The location is in the table's coordinates, as the cell's frame is compared with it. A
    // scroll starting on this row leaves the cell as it is.
    auto location = _panOfTable->locationInView(table);
    if (!CGRectContainsPoint(frame(), location))
        backk2NormalStateWithAnimate(true);
}
