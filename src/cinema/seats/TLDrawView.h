#pragma once

#include "src/cinema/seats/TLSelectSeatButton.h"

#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIView.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class TLZuoWeiListItem;
class UIImageView;
class UITapGestureRecognizer;

// What the seat canvas tells the map that holds it.
class TLDrawViewDelegate {
public:
    virtual ~TLDrawViewDelegate() = default;
    virtual void selectZuoWei(const Ref<TLZuoWeiListItem>& seat) = 0;
    virtual void cancelSelectZuoWei(const Ref<TLZuoWeiListItem>& seat) = 0;
    // The seats have been drawn once.
    virtual void finishLoadView() = 0;
    // Zooms the map to its natural scale.
    virtual void enlargeScllorView() = 0;
};

// The seat canvas: every single seat drawn in one pass, a button for each couple seat, and taps turned into seats
// under the site's seat limit. Only the seats present are walked, and the grid is held to 100 × 100 places.
// Main thread.
class TLDrawView : public UIView, public TLSelectSeatButtonDelegate, public UIGestureRecognizerDelegate {
    TULO_OBJECT(TLDrawView, UIView)
public:
    static constexpr int largestExtent = 100;

    // Only the frame's origin is used: the canvas sizes itself to the grid.
    void initWithFrame(const CGRect& frame, const std::vector<Ref<TLZuoWeiListItem>>& seats, int hangNums, int lieNums);
    using UIView::initWithFrame;
    // "x-y".
    static std::string seatKey(int x, int y);
    static CGRect cellOf(int x, int y);

    long getSeatnums() override { return selectSeatNumbers; }
    // Whether one more single seat fits under the limit.
    bool jumpCanSelect();
    bool pointInside(CGPoint point, const UIEvent* event) override;
    void drawRect(const CGRect& rect) override;

    void selectSeat(UITapGestureRecognizer& recognizer);
    void zoomView(UITapGestureRecognizer& recognizer);
    // A missing, sold or locked seat changes nothing.
    void chanageSeatState(const Ref<TLZuoWeiListItem>& seat);

    void addButtonLeftZuoWei(const Ref<TLZuoWeiListItem>& left, const Ref<TLZuoWeiListItem>& right) override;
    void cancelButtonLeftZuoWei(const Ref<TLZuoWeiListItem>& left, const Ref<TLZuoWeiListItem>& right) override;
    void enlargeScllorView() override;

    std::optional<bool> gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch) override;
    std::optional<bool> gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        UIGestureRecognizer&, UIGestureRecognizer&) override
    {
        return true;
    }

    int hangNums { 0 };
    int lieNums { 0 };
    std::vector<Ref<TLZuoWeiListItem>> seatList;
    std::map<std::string, Ref<TLZuoWeiListItem>> SeatDic;
    std::map<std::string, Ref<UIImageView>> imageViewDic;
    long selectSeatNumbers { 0 };
    bool canClick { true };
    WeakRef<TLDrawViewDelegate> delegate;
    std::vector<Ref<TLSelectSeatButton>> pairButtons;

private:
    // Settles broken and lone couple halves into single seats and makes the pair buttons.
    void arrangeSeats();

    // The present places in drawing order (row, then seat), and the right halves the pair buttons cover.
    std::map<std::pair<int, int>, Ref<TLZuoWeiListItem>> _grid;
    std::set<std::pair<int, int>> _coveredByPairs;
    bool _didFinishLoad { false };
};
