#include "src/finance/qianhe/TLCQHDetailImgV.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/finance/qianhe/QianHeSupport.h"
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
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* qianHeImageCellIdentifier = "TLBGDetailGoodImgsIden";

}

TULO_REGISTER_CLASS(TLCCollectionImgCell)
TULO_REGISTER_CLASS(TLCQHDetailImgV)

void TLCCollectionImgCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    auto width = ControlStyle::screenWidth();
    imgvShow = TLBImageView::getTypeI10WithFrame(CGRect { 0, 0, width, width });
    contentView()->addSubview(imgvShow);
}

void TLCQHDetailImgV::initWithFrame(const CGRect& frame, const Ref<NSObject>& vc)
{
    UIView::initWithFrame(frame);
    vcSuper = vc;
    maryImgs = Json::array();
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setMinimumInteritemSpacing(1);
    layout->setMinimumLineSpacing(0);
    layout->setHeaderReferenceSize(CGSizeZero);
    colVGoods = std::make_shared<UICollectionView>();
    colVGoods->initWithFrame(bounds(), layout);
    colVGoods->setBackgroundColor(UIColor::whiteColor());
    colVGoods->pagingEnabled = true;
    colVGoods->alwaysBounceHorizontal = true;
    colVGoods->showsHorizontalScrollIndicator = false;
    colVGoods->showsVerticalScrollIndicator = false;
    colVGoods->registerClass<TLCCollectionImgCell>(qianHeImageCellIdentifier);
    colVGoods->setDataSource(self<TLCQHDetailImgV>());
    colVGoods->setDelegate(WeakRef<UICollectionViewDelegate>(self<TLCQHDetailImgV>()));
    addSubview(colVGoods);

    auto size = frame.size;
    labImgCount = TLBLabel::getWithFrame(CGRect { size.width - 70, size.height - 30, 60, 20 }, "",
        ControlStyle::rgbColor(132, 137, 139), UIFont::systemFontOfSize(14));
    labImgCount->setTextAlignment(NSTextAlignment::Right);
    addSubview(labImgCount);
    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRect { 0, size.height - 0.5, size.width, 0.5 });
    viewLine->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    addSubview(viewLine);
    setIntShowImgIndex(1);
}

long TLCQHDetailImgV::imageCount() const { return maryImgs.is_array() ? static_cast<long>(maryImgs.size()) : 0; }

std::string TLCQHDetailImgV::imageAt(long index) const
{
    return index >= 0 && index < imageCount() ? qianHeText(maryImgs[static_cast<size_t>(index)]) : std::string();
}

void TLCQHDetailImgV::setMaryImgs(const Json& images)
{
    maryImgs = images.is_array() ? images : Json::array();
    if (imageCount() > 1)
        setIntShowImgIndex(1);
    colVGoods->reloadData();
}

void TLCQHDetailImgV::setIntShowImgIndex(long index)
{
    intShowImgIndex = index;
    auto count = imageCount();
    if (count <= 1) {
        labImgCount->setText("");
        return;
    }
    auto position = std::to_string(index);
    labImgCount->setText(position + "/" + std::to_string(count));
    labImgCount->setTextColor(
        ControlStyle::rgbColor(239, 48, 48), labImgCount->font(), NSRange { 0, Text::utf16Length(position) });
}

long TLCQHDetailImgV::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return imageCount() > 0 ? imageCount() : 1;
}

Ref<UICollectionViewCell> TLCQHDetailImgV::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCCollectionImgCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(qianHeImageCellIdentifier, indexPath));
    if (!cell)
        return nullptr;
    if (imageCount() > 0) {
        cell->imgvShow->setCommonContentMode(UIViewContentMode::ScaleToFill);
        cell->imgvShow->setImageURL(imageAt(indexPath.item()));
    } else {
        cell->imgvShow->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
        cell->imgvShow->setImage(UIImage::imageNamed("default_49_11"));
    }
    return cell;
}

std::optional<CGSize> TLCQHDetailImgV::collectionViewLayoutSizeForItemAtIndexPath(
    UICollectionView&, UICollectionViewLayout&, const NSIndexPath&)
{
    return bounds().size;
}

void TLCQHDetailImgV::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    if (imageCount() == 0)
        return;
    auto screen = std::dynamic_pointer_cast<UIViewController>(vcSuper.lock());
    auto nav = screen ? screen->navigationController() : nullptr;
    if (!nav)
        return;
    auto browser = std::make_shared<MWPhotoBrowser>();
    browser->initWithDelegate(WeakRef<MWPhotoBrowserDelegate>(self<TLCQHDetailImgV>()));
    browser->setDisplayActionButton(false);
    browser->setInitialPageIndex(static_cast<unsigned long>(indexPath.item()));
    nav->pushViewController(browser, true);
    TLBUITools::showBottomView(false);
}

void TLCQHDetailImgV::scrollViewWillBeginDragging(UIScrollView&) { _didAskForDetail = false; }

void TLCQHDetailImgV::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto offset = scrollView.contentOffset();
    auto item = colVGoods->indexPathForItemAtPoint(CGPoint { offset.x + 1, bounds().size.height / 2 });
    if (item && item->item() + 1 != intShowImgIndex)
        setIntShowImgIndex(item->item() + 1);

    auto contentWidth = scrollView.contentSize().width;
    auto beyond = offset.x - (contentWidth - bounds().size.width);
    if (beyond > hintPull) {
        if (!labTS) {
            labTS = TLBLabel::getWithFrame(CGRect { contentWidth + 200, 0, 13, bounds().size.height },
                "←左滑查看图文详情", ControlStyle::rgbColor(204, 204, 204), UIFont::systemFontOfSize(12));
            labTS->setTextAlignment(NSTextAlignment::Center);
            labTS->numberOfLines = 0;
            colVGoods->addSubview(labTS);
        }
        WeakRef<TLBLabel> weakHint = labTS;
        UIView::animateWithDuration(0.5, [weakHint, contentWidth] {
            if (auto hint = weakHint.lock()) {
                auto frame = hint->frame();
                frame.origin.x = contentWidth + 30;
                hint->setFrame(frame);
            }
        });
    }
    if (beyond > openPull && !_didAskForDetail) {
        auto screen = vcSuper.lock();
        if (screen && screen->respondsToSelector("toImgAndContentDetailVC")) {
            _didAskForDetail = true;
            screen->performSelector("toImgAndContentDetailVC", {});
        }
    }
}

unsigned long TLCQHDetailImgV::numberOfPhotosInPhotoBrowser(MWPhotoBrowser&)
{
    return static_cast<unsigned long>(imageCount());
}

Ref<MWPhoto> TLCQHDetailImgV::photoBrowserPhotoAtIndex(MWPhotoBrowser&, unsigned long index)
{
    return MWPhoto::photoWithURL(imageAt(static_cast<long>(index)));
}
