#pragma once

#include "src/ShareModule/MWPhotoBrowser.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Json.h"
#include "platform/ui/UIScrollView.h"

#include <functional>
#include <vector>

class TLBImageView;
class TLBLabel;
class UIGestureRecognizer;

// The square picture strip atop the rush-buy goods page: the goods pictures paged sideways with a page index, a
// full-screen browser on a tap, and a pull-left tab beyond the last picture: from the last picture the first pull
// past the end shows the tab, the next one opens the goods information. Main thread.
class TLCQGImgPhotoView : public TLBView, public UIScrollViewDelegate, public MWPhotoBrowserDelegate {
    TULO_OBJECT(TLCQGImgPhotoView, TLBView)
public:
    // Seconds the pull-left tab takes to slide.
    static constexpr double tabSlideSeconds = 0.2;

    static Ref<TLCQGImgPhotoView> imgPhotoViewWithFrame(const CGRect& frame);
    // Dictionaries with "thumbImgUrl" (shown here) and "sourceImgUrl" (shown in the browser).
    void showImgPhotoWithWebImages(const Json& images);
    void setBlockPush2XiangQing(std::function<void()> block) { blockPush2XiangQing = std::move(block); }
    void push2XiangQing();
    // The picture number for a horizontal offset, counted from 1, within 0 … count + 1.
    long pageIndexForOffset(double x) const;
    void imgvClick(UIGestureRecognizer& sender);
    void tabClick(UIGestureRecognizer& sender);

    const Ref<UIScrollView>& scrvImgs();
    const Ref<TLBLabel>& labIndex_Type01();
    const Ref<TLBImageView>& imgvPush2Left();

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;

    unsigned long numberOfPhotosInPhotoBrowser(MWPhotoBrowser& browser) override;
    Ref<MWPhoto> photoBrowserPhotoAtIndex(MWPhotoBrowser& browser, unsigned long index) override;

    Json arrImageUrls = Json::array();
    // Runs when the pull-left tab opens the goods information; it must not hold the page strongly.
    std::function<void()> blockPush2XiangQing;
    bool isLastPage { false };
    bool isShowPush2Left { false };
    double flt_X_EndDrag { 0 };

private:
    size_t imageCount() const;
    void showIndex(long index);
    void slideTab(double x);

    Ref<UIScrollView> _scrvImgs;
    Ref<TLBLabel> _labIndex;
    Ref<TLBImageView> _imgvPush2Left;
    std::vector<Ref<TLBImageView>> _pictures;
};
