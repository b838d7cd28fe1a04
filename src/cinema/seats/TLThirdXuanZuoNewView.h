#pragma once

#include "src/cinema/seats/SSUIViewMiniMe.h"
#include "src/cinema/seats/TLDrawView.h"

#include <functional>

class TLZuoWeiListModel;

// The seat map of one showtime: the seat canvas in its zoomable viewport, the row numbers down the left (rows
// with no seat, the aisles, left blank and not counted) following scroll and zoom, and the canvas's picks and
// releases handed on to the screen. Main thread.
class TLThirdXuanZuoNewView : public UIView, public TLDrawViewDelegate, public SSUIViewMiniMeDelegate {
    TULO_OBJECT(TLThirdXuanZuoNewView, UIView)
public:
    using SeatBlock = std::function<void(const Ref<TLZuoWeiListItem>&)>;

    void initWithFrame(const CGRect& frame, const Ref<TLZuoWeiListModel>& model, std::function<void()> finishBlock);
    using UIView::initWithFrame;

    void selectZuoWei(const Ref<TLZuoWeiListItem>& seat) override;
    void cancelSelectZuoWei(const Ref<TLZuoWeiListItem>& seat) override;
    void finishLoadView() override;
    void enlargeScllorView() override;

    void enlargedViewWillBeginDragging(SSUIViewMiniMe& view, UIScrollView& scroll) override;
    void enlargedViewDidEndDragging(SSUIViewMiniMe& view, UIScrollView& scroll, bool decelerate) override;
    void enlargedViewDidEndDecelerating(SSUIViewMiniMe& view, UIScrollView& scroll) override;
    void enlargedViewDidScroll(SSUIViewMiniMe& view, UIScrollView& scroll) override;
    void enlargedViewScrollViewDidZoom(SSUIViewMiniMe& view, UIScrollView& scroll) override;

    // The label text of each grid row: the running number, or a blank for a row without seats.
    static std::vector<std::string> rowTitles(const std::vector<Ref<TLZuoWeiListItem>>& seats, int rows);

    Ref<TLZuoWeiListModel> zuoWeimodel;
    std::vector<Ref<TLZuoWeiListItem>> itemArray;
    int hangNums { 0 };
    int lieNums { 0 };
    Ref<TLDrawView> backView;
    Ref<UIView> boundsView;
    Ref<SSUIViewMiniMe> ssMiniMeView;
    SeatBlock selectZuoWeiBlock;
    SeatBlock cancelSelectZuoWeiBlock;
    std::function<void()> finishLoadViewBlock;

private:
    void showOverview(bool shown);
};
