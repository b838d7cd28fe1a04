/*
 * Shows services side by side in a horizontal strip that pages when there are more than three. The
 * row cell is the strip's data source and delegate: handleData stores the model, sizes the items
 * by the number of services, sets up scrolling and page dots, and reloads. The item methods then
 * read the services back from idModel through serviceCount, and blank filler cells complete the
 * last page. Taps leave through blockTapAction, and scrolling moves the page dots.
 */
#include "src/product/TLFPTGDTeSeFuWuCell.h"

#include "src/product/TLMPTGDInventory.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPageControl.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLFPTGDTeSeFuWuCollectionCell)
TULO_REGISTER_CLASS(TLFPTGDTeSeFuWuCell)

namespace {

constexpr double teSeRowHeight = 56;
// Sets both the narrowest item width, a third of the screen, and the multiple to which the item
// count is padded. The two must agree, or pages would not start on an item's edge.
constexpr size_t teSePerPage = 3;
// The description's 12 points may shrink to 9.
constexpr double teSeDescriptionSmallestScale = 0.75;
constexpr const char* teSeFillerIdentifier = "TLFPTGDTeSeFuWuFiller";

}

void TLFPTGDTeSeFuWuCollectionCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    double w = frame.size.width;
    imgvIcon_ = TLBImageView::getWithFrame(CGRectMake(10, 12, 16, 16));
    contentView()->addSubview(imgvIcon_);
    labTitle_ = TLBLabel::getWithFrame(
        CGRectMake(31, 14, w - 31 - 10, 13), "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(13));
    contentView()->addSubview(labTitle_);
    labDesc_ = TLBLabel::getWithFrame(CGRectMake(10, 12 + 16 + 6, w - 20, 13), "",
        ControlStyle::rgbColor(162, 164, 166), UIFont::systemFontOfSize(12));
    // Three services share the screen's width, leaving a description under 90 points: a figure cut off
    // ("旧机最高抵80…") says less than the service gives, so the words shrink a little first, and only a longer one
    // ends in an ellipsis.
    labDesc_->adjustsFontSizeToFitWidth = true;
    labDesc_->minimumScaleFactor = teSeDescriptionSmallestScale;
    labDesc_->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    contentView()->addSubview(labDesc_);
    // Placed from the screen's width, not the item's, because it is shown only for a sole service,
    // whose item fills the screen. Its right edge is 10 points from the screen's: 19 - 9.
    imgvArrow_ = TLBImageView::getWithFrame(
        CGRectMake(ControlStyle::screenWidth() - 19, 21, 9, 14), UIImage::imageNamed("Details_Btn_Right"));
    contentView()->addSubview(imgvArrow_);
    viewLine_ = std::make_shared<UIView>();
    viewLine_->initWithFrame(CGRectMake(w - 0.5, 10, 0.5, 36));
    viewLine_->setBackgroundColor(ControlStyle::borderGrey());
    contentView()->addSubview(viewLine_);
}

void TLFPTGDTeSeFuWuCollectionCell::handleData(const Ref<TLMPTGDFeaInfoList>& service, long long style, bool isLastRow)
{
    // Read anew on each call, since an item may be a whole, a half or a third of the screen wide,
    // depending on the number of services. The frames set in initWithFrame therefore cannot be
    // relied on here.
    double w = bounds().size.width;
    const char* title = "";
    const char* icon = nullptr;
    // A null service counts as type 0 and, like an unlisted type, gets an empty title and no icon.
    switch (service ? service->feaType : 0) {
    case 1:
        title = "以旧换新";
        icon = "ptgd_icon_huanxin";
        break;
    case 2:
        title = "千合";
        icon = "ptgd_icon_qianhe";
        break;
    case 3:
        title = "延保服务";
        icon = "ptgd_icon_yanbao";
        break;
    default:
        break;
    }
    labTitle_->setText(title);
    // Setting null clears the icon that a reused cell may still hold from another service.
    imgvIcon_->setImage(icon ? UIImage::imageNamed(icon) : nullptr);
    labDesc_->setText(service ? service->feaDesc : "");
    // Both branches set the same properties, so a reused cell can switch from one style to the
    // other without leftovers.
    if (style == 1) {
        imgvIcon_->setFrame(CGRectMake(10, 12, 16, 16));
        labTitle_->setFrame(CGRectMake(31, 14, w - 31 - 10, 13));
        labDesc_->setTextAlignment(NSTextAlignment::Left);
        imgvArrow_->setHidden(false);
    } else {
        double titleW = TextMetrics::sizeWithFont(title, labTitle_->font()).width;
        // Centres icon, 5-point gap and title as one block. With w 125 and a title 52 wide, the
        // block is 73, so the icon starts at 26 and the title at 26 + 21 = 47.
        double left = (w - (16 + 5 + titleW)) / 2;
        imgvIcon_->setFrame(CGRectMake(left, 12, 16, 16));
        labTitle_->setFrame(CGRectMake(left + 21, 14, titleW, 13));
        labDesc_->setTextAlignment(NSTextAlignment::Center);
        imgvArrow_->setHidden(true);
    }
    viewLine_->setFrame(CGRectMake(w - 0.5, 10, 0.5, 36));
    viewLine_->setHidden(isLastRow);
}

void TLFPTGDTeSeFuWuCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    double screenW = ControlStyle::screenWidth();
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    layout->setItemSize(CGSizeMake(screenW, teSeRowHeight));
    collectionView_ = std::make_shared<UICollectionView>();
    collectionView_->initWithFrame(CGRectMake(0, 0, screenW, teSeRowHeight), layout);
    collectionView_->setBackgroundColor(UIColor::whiteColor());
    collectionView_->pagingEnabled = true;
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->registerClass<TLFPTGDTeSeFuWuCollectionCell>(TLFPTGDTeSeFuWuCollectionCell::reuseIdentifier);
    collectionView_->registerClass<UICollectionViewCell>(teSeFillerIdentifier);
    // Held weakly because this cell owns the collection view; a strong reference back would keep
    // both alive for good.
    collectionView_->setDataSource(WeakRef<UICollectionViewDataSource>(self<TLFPTGDTeSeFuWuCell>()));
    collectionView_->setDelegate(WeakRef<UICollectionViewDelegate>(self<TLFPTGDTeSeFuWuCell>()));
    contentView()->addSubview(collectionView_);
    pageCtrl_ = std::make_shared<UIPageControl>();
    pageCtrl_->initWithFrame(CGRectMake(0, teSeRowHeight - 12, screenW, 12));
    pageCtrl_->pageIndicatorTintColor = ControlStyle::rgbColor(244, 244, 244);
    pageCtrl_->currentPageIndicatorTintColor = ControlStyle::red();
    // Stays hidden until handleData finds more than one page.
    pageCtrl_->setHidden(true);
    contentView()->addSubview(pageCtrl_);
}

size_t TLFPTGDTeSeFuWuCell::serviceCount() const
{
    // Yields 0 for a null model or one of another type, so callers need no check of their own for
    // the count.
    auto info = std::dynamic_pointer_cast<TLMPTGDFeatureInfo>(idModel);
    return info ? info->feaInfoList.size() : 0;
}

void TLFPTGDTeSeFuWuCell::handleData(const Ref<NSObject>& data)
{
    // Compares the object, not its contents: a model changed in place is not shown again until a
    // different object is passed.
    if (data == idModel)
        return;
    // Has to precede serviceCount(), which counts the services in idModel.
    idModel = data;
    size_t n = serviceCount();
    double screenW = ControlStyle::screenWidth();
    auto layout = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(collectionView_->collectionViewLayout());
    // The clamp keeps the divisor between 1 and 3, so an empty list does not divide by zero. On a
    // screen 375 wide, two services get 187.5 each, and five get 125 each.
    layout->setItemSize(
        CGSizeMake(screenW / static_cast<double>(std::clamp<size_t>(n, 1, teSePerPage)), teSeRowHeight));
    if (n > teSePerPage) {
        // Rounds up so that a partly filled page counts: five services give ceil(5 / 3) = 2 pages.
        long pages = static_cast<long>(std::ceil(static_cast<double>(n) / teSePerPage));
        collectionView_->setContentSize(CGSizeMake(pages * screenW, teSeRowHeight));
        collectionView_->scrollEnabled = true;
        pageCtrl_->setNumberOfPages(pages);
        pageCtrl_->setHidden(false);
    } else {
        collectionView_->setContentSize(CGSizeMake(screenW, teSeRowHeight));
        collectionView_->scrollEnabled = false;
        pageCtrl_->setHidden(true);
    }
    collectionView_->reloadData();
}

double TLFPTGDTeSeFuWuCell::cellHeightWithModel(const Ref<NSObject>&)
{
    fltCellHeight = teSeRowHeight;
    return fltCellHeight;
}

long TLFPTGDTeSeFuWuCell::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    size_t n = serviceCount();
    if (n <= teSePerPage)
        return static_cast<long>(n);
    // Pads to whole pages: four services report 6 items. Without the extra two, the content would
    // end a third of the way into the second page and paging could not bring that page fully into
    // view.
    return static_cast<long>(std::ceil(static_cast<double>(n) / teSePerPage) * teSePerPage);
}

Ref<UICollectionViewCell> TLFPTGDTeSeFuWuCell::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const NSIndexPath& indexPath)
{
    auto info = std::dynamic_pointer_cast<TLMPTGDFeatureInfo>(idModel);
    size_t n = serviceCount();
    auto i = static_cast<size_t>(indexPath.item());
    // Items past the last service are the padding, and get a plain blank cell.
    if (!info || i >= n)
        return collectionView.dequeueReusableCellWithReuseIdentifier(teSeFillerIdentifier, indexPath);
    auto cell = std::dynamic_pointer_cast<TLFPTGDTeSeFuWuCollectionCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(
            TLFPTGDTeSeFuWuCollectionCell::reuseIdentifier, indexPath));
    // A sole service gets style 1 with the arrow. The last real service drops its divider even
    // when fillers follow it.
    cell->handleData(info->feaInfoList[i], n == 1 ? 1 : 0, i == n - 1);
    return cell;
}

void TLFPTGDTeSeFuWuCell::collectionViewDidSelectItemAtIndexPath(
    UICollectionView& collectionView, const NSIndexPath& indexPath)
{
    collectionView.deselectItemAtIndexPath(indexPath, true);
    // Ignores taps on the padding: with four services, items 4 and 5 report nothing.
    if (indexPath.item() < static_cast<long>(serviceCount()) && blockTapAction)
        blockTapAction(indexPath.item());
}

void TLFPTGDTeSeFuWuCell::scrollViewDidScroll(UIScrollView& scrollView)
{
    double width = scrollView.frame().size.width;
    // The cast truncates, so the dot moves only when a page is fully reached: at width 375, offset
    // 374 is still page 0 and 375 is page 1. The width test avoids dividing by zero before layout.
    if (width > 0)
        pageCtrl_->setCurrentPage(static_cast<long>(scrollView.contentOffset().x / width));
}
