#include "src/promotions/flashsale/TLCQGImgPhotoView.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLCQGImgPhotoView)

namespace {

constexpr double photoTabWidth = 30; // Points.
constexpr double photoTabHeight = 130;

}

Ref<TLCQGImgPhotoView> TLCQGImgPhotoView::imgPhotoViewWithFrame(const CGRect& frame)
{
    auto strip = TLBView::getWithFrame<TLCQGImgPhotoView>(frame);
    strip->setBackgroundColor(UIColor::whiteColor());
    return strip;
}

const Ref<UIScrollView>& TLCQGImgPhotoView::scrvImgs()
{
    if (!_scrvImgs) {
        _scrvImgs = std::make_shared<UIScrollView>();
        _scrvImgs->initWithFrame(bounds());
        _scrvImgs->pagingEnabled = true;
        _scrvImgs->alwaysBounceHorizontal = true;
        _scrvImgs->showsHorizontalScrollIndicator = false;
        _scrvImgs->showsVerticalScrollIndicator = false;
        _scrvImgs->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLCQGImgPhotoView>()));
        addSubview(_scrvImgs);
    }
    return _scrvImgs;
}

const Ref<TLBLabel>& TLCQGImgPhotoView::labIndex_Type01()
{
    if (!_labIndex) {
        double width = ControlStyle::screenWidth();
        _labIndex = TLBLabel::getWithFrame(CGRectMake(width - 50, width - 30, 40, 20));
        _labIndex->setFont(UIFont::systemFontOfSize(14));
        addSubview(_labIndex);
    }
    return _labIndex;
}

const Ref<TLBImageView>& TLCQGImgPhotoView::imgvPush2Left()
{
    if (!_imgvPush2Left) {
        double width = ControlStyle::screenWidth();
        _imgvPush2Left
            = TLBImageView::getWithFrame(CGRectMake(width, (width - photoTabHeight) / 2, photoTabWidth, photoTabHeight),
                UIImage::imageNamed("Details_Left"));
        _imgvPush2Left->userInteractionEnabled = true;
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(self<TLCQGImgPhotoView>(), &TLCQGImgPhotoView::tabClick);
        _imgvPush2Left->addGestureRecognizer(tap);
        addSubview(_imgvPush2Left);
    }
    return _imgvPush2Left;
}

size_t TLCQGImgPhotoView::imageCount() const { return arrImageUrls.is_array() ? arrImageUrls.size() : 0; }

void TLCQGImgPhotoView::showImgPhotoWithWebImages(const Json& images)
{
    arrImageUrls = images.is_array() ? images : Json::array();
    auto& pager = scrvImgs();
    auto size = pager->bounds().size;
    size_t count = imageCount();
    pager->setContentSize(CGSizeMake(static_cast<double>(count) * size.width, size.height));
    // Another SKU's pictures replace the ones shown.
    for (const auto& picture : _pictures)
        picture->removeFromSuperview();
    _pictures.clear();
    for (size_t i = 0; i < count; ++i) {
        auto picture
            = TLBImageView::getWithFrame(CGRectMake(static_cast<double>(i) * size.width, 0, size.width, size.height));
        picture->tag = static_cast<long long>(i);
        picture->userInteractionEnabled = true;
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(self<TLCQGImgPhotoView>(), &TLCQGImgPhotoView::imgvClick);
        picture->addGestureRecognizer(tap);
        auto url = JsonField::text(arrImageUrls[i], "thumbImgUrl");
        if (!url.empty())
            picture->setImageURL(url, nullptr, nullptr);
        pager->addSubview(picture);
        _pictures.push_back(picture);
    }
    imgvPush2Left();
    showIndex(count > 0 ? 1 : 0);
}

long TLCQGImgPhotoView::pageIndexForOffset(double x) const
{
    double width = ControlStyle::screenWidth();
    auto index = static_cast<long>(std::trunc((x + width / 2) / width + 1));
    auto last = static_cast<long>(imageCount()) + 1;
    if (index < 1)
        return 0;
    return index > last ? last : index;
}

void TLCQGImgPhotoView::showIndex(long index)
{
    auto& label = labIndex_Type01();
    std::string number = std::to_string(index);
    label->setText(number + " / " + std::to_string(imageCount()));
    size_t split = Text::utf16Length(number);
    auto font = UIFont::systemFontOfSize(14);
    label->setTextColor(ControlStyle::rgbColor(239, 48, 48), font, NSMakeRange(0, split));
    label->setTextColor(
        ControlStyle::rgbColor(132, 137, 139), font, NSMakeRange(split, Text::utf16Length(label->text()) - split));
}

void TLCQGImgPhotoView::scrollViewDidScroll(UIScrollView& scrollView)
{
    showIndex(pageIndexForOffset(scrollView.contentOffset().x));
}

void TLCQGImgPhotoView::scrollViewDidEndDragging(UIScrollView& scrollView, bool)
{
    flt_X_EndDrag = scrollView.contentOffset().x;
}

void TLCQGImgPhotoView::slideTab(double x)
{
    auto tab = imgvPush2Left();
    UIView::animateWithDuration(tabSlideSeconds, [tab, x] {
        auto frame = tab->frame();
        frame.origin.x = x;
        tab->setFrame(frame);
    });
}

void TLCQGImgPhotoView::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    auto protectedSelf = self<TLCQGImgPhotoView>();
    double width = ControlStyle::screenWidth();
    double resting = scrollView.contentOffset().x;
    auto count = static_cast<long>(imageCount());
    long page = pageIndexForOffset(resting);
    if (count == 1)
        isLastPage = true;
    if (isLastPage && page == count) {
        slideTab(width - photoTabWidth);
        // The drag ended at or beyond the resting point: the user pulled past the last picture.
        if (flt_X_EndDrag - resting >= 0 && isShowPush2Left) {
            push2XiangQing();
            isShowPush2Left = false;
            slideTab(width);
        } else {
            isShowPush2Left = true;
        }
    } else if (page == count) {
        isLastPage = true;
    } else {
        isLastPage = false;
        isShowPush2Left = false;
        slideTab(width);
    }
}

void TLCQGImgPhotoView::push2XiangQing()
{
    if (!blockPush2XiangQing)
        return;
    auto block = blockPush2XiangQing;
    block();
}

void TLCQGImgPhotoView::tabClick(UIGestureRecognizer&) { push2XiangQing(); }

void TLCQGImgPhotoView::imgvClick(UIGestureRecognizer& sender)
{
    auto picture = sender.view();
    auto manager = TPTabBarManager::share();
    auto root = manager ? manager->pushRootVC : nullptr;
    auto navigation = root ? root->navigationController() : nullptr;
    if (!picture || !navigation)
        return;
    auto browser = std::make_shared<MWPhotoBrowser>();
    browser->initWithDelegate(std::static_pointer_cast<MWPhotoBrowserDelegate>(self<TLCQGImgPhotoView>()));
    browser->setDisplayActionButton(false);
    browser->setInitialPageIndex(static_cast<unsigned long>(picture->tag));
    TLBUITools::showBottomView(false);
    navigation->pushViewController(browser, true);
}

unsigned long TLCQGImgPhotoView::numberOfPhotosInPhotoBrowser(MWPhotoBrowser&) { return imageCount(); }

Ref<MWPhoto> TLCQGImgPhotoView::photoBrowserPhotoAtIndex(MWPhotoBrowser&, unsigned long index)
{
    if (index >= imageCount())
        return nullptr;
    return MWPhoto::photoWithURL(JsonField::text(arrImageUrls[index], "sourceImgUrl"));
}
