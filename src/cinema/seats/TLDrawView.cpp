/*
 * Turns a hall's seat list into a canvas: single seats are painted in drawRect, couple seats
 * become button subviews, and a chosen single seat gets an image view laid over its place. A tap
 * is converted back to a position, looked up in SeatDic and toggled in chanageSeatState. Couple
 * buttons handle their own taps and report back here, so both kinds share the count in
 * selectSeatNumbers. The delegate hears of a choice after the count and the iselect flag have
 * changed.
 */
#include "src/cinema/seats/TLDrawView.h"

#include "src/cinema/api/TLZuoWeiListModel.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITouch.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLDrawView, TULO_PROPERTY(selectSeatNumbers), TULO_PROPERTY(canClick))

std::string TLDrawView::seatKey(int x, int y) { return std::to_string(x) + "-" + std::to_string(y); }

// Places count from 1, and columns have a 3-point gap that rows lack. With seats 40 wide, place
// (3, 2) lies at x 86, y 40. selectSeat reverses this sum, so the two must change together.
CGRect TLDrawView::cellOf(int x, int y)
{
    double w = TLSelectSeatButton::getZuoWeiWidth();
    return CGRectMake((x - 1) * (w + 3), (y - 1) * w, w, w);
}

void TLDrawView::initWithFrame(
    const CGRect& frame, const std::vector<Ref<TLZuoWeiListItem>>& seats, int rows, int columns)
{
    // A reply's extents are held to a size that can be drawn.
    hangNums = std::clamp(rows, 0, largestExtent);
    lieNums = std::clamp(columns, 0, largestExtent);
    double w = TLSelectSeatButton::getZuoWeiWidth();
    // For 10 by 8 places of 40 points this is 473 by 420: one spare column at the right and 100
    // points below the last row.
    UIView::initWithFrame(CGRectMake(frame.origin.x, frame.origin.y, (hangNums + 1) * (w + 3), lieNums * w + 100));
    TLBTool::setNSUserDefaultsValue("1", "FirstSelectSeatForCiname");
    canClick = true;
    seatList = seats;
    for (const auto& seat : seats)
        if (seat)
            SeatDic[seatKey(seat->seatX, seat->seatY)] = seat;
    // The key puts the row first, so a walk over the grid runs along each row from left to right,
    // and arrangeSeats meets the left half of a pair first.
    for (const auto& [key, seat] : SeatDic)
        if (seat->seatX >= 1 && seat->seatX <= hangNums && seat->seatY >= 1 && seat->seatY <= lieNums)
            _grid[{ seat->seatY, seat->seatX }] = seat;
    imageViewDic.clear();
    selectSeatNumbers = 0;

    auto single = std::make_shared<UITapGestureRecognizer>();
    single->initWithTarget(self<TLDrawView>(), &TLDrawView::selectSeat);
    auto twice = std::make_shared<UITapGestureRecognizer>();
    twice->initWithTarget(self<TLDrawView>(), &TLDrawView::zoomView);
    twice->numberOfTapsRequired = 2;
    for (auto& recognizer : { single, twice }) {
        recognizer->delegate = std::static_pointer_cast<UIGestureRecognizerDelegate>(self<TLDrawView>());
        addGestureRecognizer(recognizer);
    }
    arrangeSeats();
}

// Types 2 and 3 are couple halves, 1 is a single seat. A 2 at x 4 with a 3 at x 5 gives one button
// at x 4, and x 5 is marked as covered so that neither this loop nor drawRect handles it again.
// Types are rewritten in the seat items themselves, which later taps read.
void TLDrawView::arrangeSeats()
{
    for (auto it = _grid.begin(); it != _grid.end(); ++it) {
        auto [y, x] = it->first;
        auto& seat = it->second;
        if (_coveredByPairs.contains(it->first) || (seat->seatType != 2 && seat->seatType != 3))
            continue;
        auto right = _grid.find({ y, x + 1 });
        if (right == _grid.end()) {
            // A couple half without a neighbour acts as a single seat.
            seat->seatType = 1;
            continue;
        }
        // With hangNums 10, a broken pair at x 7 leaves 3 places, an odd number, so x 8 becomes
        // single too. At x 8 two are left, and x 9 is judged in its own turn.
        if (right->second->seatType == seat->seatType) {
            // A broken pair: the left seat becomes single, the right one too when it cannot start a pair itself.
            if ((hangNums - x) % 2 != 0)
                right->second->seatType = 1;
            seat->seatType = 1;
            continue;
        }
        auto button = std::make_shared<TLSelectSeatButton>();
        button->initWithFrame(cellOf(x, y), seat, right->second,
            std::static_pointer_cast<TLSelectSeatButtonDelegate>(self<TLDrawView>()));
        addSubview(button);
        pairButtons.push_back(button);
        _coveredByPairs.insert(right->first);
    }
}

void TLDrawView::drawRect(const CGRect&)
{
    auto onSale = UIImage::imageNamed("movie_zuowei1.png");
    auto unavailable = UIImage::imageNamed("movie_zuowei2.png");
    for (const auto& [place, seat] : _grid) {
        if (_coveredByPairs.contains(place) || seat->seatType != 1)
            continue;
        auto& image = seat->canPick() ? onSale : unavailable;
        if (image)
            image->drawInRect(cellOf(place.second, place.first));
    }
    if (_didFinishLoad)
        return;
    _didFinishLoad = true;
    if (auto mapView = delegate.lock())
        mapView->finishLoadView();
}

bool TLDrawView::pointInside(CGPoint point, const UIEvent* event)
{
    // Hit testing doesn't go into a view that denies the point, so turning canClick off also stops
    // the couple buttons.
    return canClick && UIView::pointInside(point, event);
}

std::optional<bool> TLDrawView::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch)
{
    // Couple seats take their own taps.
    return !std::dynamic_pointer_cast<UIControl>(touch.view());
}

// With seats 40 wide, a tap at (90, 50) falls in column 2 and row 1 counted from 0, so the key
// looked up is "3-2".
void TLDrawView::selectSeat(UITapGestureRecognizer& recognizer)
{
    double w = TLSelectSeatButton::getZuoWeiWidth();
    auto point = recognizer.locationInView(self<TLDrawView>());
    auto row = std::floor(static_cast<float>(point.y / w));
    auto column = std::floor(static_cast<float>(point.x / (w + 3)));
    double inRow = point.y - row * w;
    // Taps less than 5 points from a seat's top or bottom edge, or in the gap between columns,
    // choose nothing.
    if (inRow < 5 || inRow > w - 5 || point.x - column * (w + 3) > w)
        return;
    auto seat = SeatDic.find(seatKey(static_cast<int>(column) + 1, static_cast<int>(row) + 1));
    chanageSeatState(seat == SeatDic.end() ? nullptr : seat->second);
}

void TLDrawView::zoomView(UITapGestureRecognizer&) { enlargeScllorView(); }

bool TLDrawView::jumpCanSelect() { return selectSeatNumbers < SeatLimit::maximum(*this); }

void TLDrawView::chanageSeatState(const Ref<TLZuoWeiListItem>& seat)
{
    if (!seat || !seat->canPick())
        return;
    auto protectedSelf = self<TLDrawView>();
    auto mapView = delegate.lock();
    auto key = seatKey(seat->seatX, seat->seatY);
    if (!seat->iselect) {
        if (SeatLimit::takeFirstTap() && mapView)
            mapView->enlargeScllorView();
        if (seat->seatType != 1)
            return;
        if (!jumpCanSelect()) {
            SeatLimit::showRefusal(SeatLimit::maximum(*this));
            return;
        }
        ++selectSeatNumbers;
        seat->iselect = true;
        auto mark = std::make_shared<UIImageView>();
        mark->initWithFrame(cellOf(seat->seatX, seat->seatY));
        mark->setImage(UIImage::imageNamed("movie_zuowei3.png"));
        addSubview(mark);
        imageViewDic[key] = mark;
        if (mapView)
            mapView->selectZuoWei(seat);
        return;
    }
    if (seat->seatType != 1)
        return;
    --selectSeatNumbers;
    seat->iselect = false;
    // The mark was stored under the same key when the seat was chosen; removing it uncovers the
    // seat painted by drawRect.
    if (auto mark = imageViewDic.find(key); mark != imageViewDic.end()) {
        mark->second->removeFromSuperview();
        imageViewDic.erase(mark);
    }
    if (mapView)
        mapView->cancelSelectZuoWei(seat);
}

void TLDrawView::addButtonLeftZuoWei(const Ref<TLZuoWeiListItem>& left, const Ref<TLZuoWeiListItem>& right)
{
    auto mapView = delegate.lock();
    if (!mapView)
        return;
    // The button has checked the limit before this call. Both flags are set before the first
    // report, so the delegate doesn't find half a pair chosen.
    selectSeatNumbers += 2;
    for (auto& seat : { left, right })
        if (seat)
            seat->iselect = true;
    for (auto& seat : { left, right })
        if (seat)
            mapView->selectZuoWei(seat);
}

void TLDrawView::cancelButtonLeftZuoWei(const Ref<TLZuoWeiListItem>& left, const Ref<TLZuoWeiListItem>& right)
{
    auto mapView = delegate.lock();
    if (!mapView)
        return;
    selectSeatNumbers -= 2;
    for (auto& seat : { left, right })
        if (seat)
            seat->iselect = false;
    for (auto& seat : { left, right })
        if (seat)
            mapView->cancelSelectZuoWei(seat);
}

// Reached by a double tap on the canvas and by a first tap that lands on a couple button.
void TLDrawView::enlargeScllorView()
{
    if (auto mapView = delegate.lock())
        mapView->enlargeScllorView();
}
