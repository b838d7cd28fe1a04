/*
 * Shows a main picture with a horizontally scrolling strip of small ones below it, and passes taps
 * on to two separate callbacks. The view is data source and delegate of its own collection view:
 * setting the small list stores it and reloads, after which the strip asks back for the count and
 * the cells. Main and small pictures share one helper that accepts an image or an address.
 * initWithFrame() creates the picture view and the strip, so it must run before either setter,
 * which use them unchecked.
 */
#include "src/home/floors/TLFFloorCarouselTempletView.h"

#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFFloorCarouselSmallImgCell)
TULO_REGISTER_CLASS(TLFFloorCarouselTempletView)

namespace {

// Height over width, written with decimals because integer division would give 0.
constexpr double carouselMainRatio = 265.0 / 750.0;
constexpr double carouselSpacing = 5;

double carouselScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// A text loads as an address, an image shows; answers false for any other value.
bool showCarouselPicture(TLBImageView& view, const Value& image)
{
    // An image is tried first; only a value without one is examined as text.
    if (auto picture = image.objectAs<UIImage>()) {
        view.setImage(picture);
        return true;
    }
    auto* json = image.json();
    if (!json || !json->is_string())
        return false;
    view.setImageURL(json->get<std::string>());
    return true;
}

}

void TLFFloorCarouselSmallImgCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    // Uses the cell's bounds, whose origin is its own corner, rather than the frame, which is
    // positioned within the strip.
    _imgv = TLBImageView::getTypeI20WithFrame(bounds());
    _imgv->setIsShowPlaceholderImg(false);
    contentView()->addSubview(_imgv);
}

void TLFFloorCarouselSmallImgCell::setImage(const Value& image) { showCarouselPicture(*_imgv, image); }

CGSize TLFFloorCarouselTempletView::floorCarouselSize()
{
    double width = carouselScreenWidth();
    // A 375-point screen gives 375 × 265 / 750 = 132.5 for the main picture, plus 120 for the
    // strip: 252.5 in all.
    return CGSizeMake(width, width * carouselMainRatio + stripHeight);
}

void TLFFloorCarouselTempletView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    // Children are sized from the screen, not from the frame passed in, so a host should size the
    // view with floorCarouselSize() to make them fit.
    double width = carouselScreenWidth();
    _imgvMain = TLBImageView::getTypeI20WithFrame(CGRectMake(0, 0, width, width * carouselMainRatio));
    _imgvMain->setIsShowPlaceholderImg(false);
    // A weak capture, since the view owns the picture that carries this action and a strong one
    // would close a cycle.
    WeakRef<TLFFloorCarouselTempletView> weakSelf = self<TLFFloorCarouselTempletView>();
    _imgvMain->addTarget(TLBControlAction { WeakRef<NSObject>(self<NSObject>()), [weakSelf](UIControl&) {
                                               if (auto strongSelf = weakSelf.lock())
                                                   strongSelf->mainImageClicked();
                                           } });
    addSubview(_imgvMain);

    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    // The strip is 120 high and an item 110, so only one row fits. Scrolling sideways, each item
    // then forms its own line, and the line spacing is what separates neighbours.
    layout->setItemSize(CGSizeMake(smallSide, smallSide));
    layout->setMinimumInteritemSpacing(carouselSpacing);
    layout->setMinimumLineSpacing(carouselSpacing);
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    _collectionView = std::make_shared<UICollectionView>();
    _collectionView->initWithFrame(CGRectMake(0, CGRectGetMaxY(_imgvMain->frame()), width, stripHeight), layout);
    _collectionView->setBackgroundColor(UIColor::whiteColor());
    _collectionView->showsHorizontalScrollIndicator = false;
    // The cell class must be registered under this identifier before the first dequeue.
    _collectionView->registerClass<TLFFloorCarouselSmallImgCell>(TLFFloorCarouselSmallImgCell::reuseIdentifier);
    _collectionView->setDataSource(self<TLFFloorCarouselTempletView>());
    _collectionView->setDelegate(WeakRef<UICollectionViewDelegate>(self<TLFFloorCarouselTempletView>()));
    addSubview(_collectionView);
}

void TLFFloorCarouselTempletView::mainImageClicked()
{
    if (blockMainImgClick)
        blockMainImgClick();
}

void TLFFloorCarouselTempletView::setIdMainImage(const Value& image) { showCarouselPicture(*_imgvMain, image); }

void TLFFloorCarouselTempletView::setArySmallImgList(const std::vector<Value>& images)
{
    // The list is replaced before the reload, because the data source methods read their count and
    // pictures from it.
    _arySmallImgList = images;
    _collectionView->reloadData();
}

long TLFFloorCarouselTempletView::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return static_cast<long>(_arySmallImgList.size());
}

Ref<UICollectionViewCell> TLFFloorCarouselTempletView::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const NSIndexPath& indexPath)
{
    auto cell
        = std::dynamic_pointer_cast<TLFFloorCarouselSmallImgCell>(collectionView.dequeueReusableCellWithReuseIdentifier(
            TLFFloorCarouselSmallImgCell::reuseIdentifier, indexPath));
    // A negative item turns into a huge unsigned number, so the single comparison below rejects
    // both ends of the range.
    auto item = static_cast<size_t>(indexPath.item());
    if (cell && item < _arySmallImgList.size())
        cell->setImage(_arySmallImgList[item]);
    return cell;
}

void TLFFloorCarouselTempletView::collectionViewDidSelectItemAtIndexPath(
    UICollectionView&, const NSIndexPath& indexPath)
{
    // Without a callback the tap has no effect; otherwise the item number goes out unchanged,
    // counted from 0.
    if (blockSmallImgClick)
        blockSmallImgClick(indexPath.item());
}
