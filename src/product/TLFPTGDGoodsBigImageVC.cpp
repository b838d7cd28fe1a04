/*
 * Pages sideways through a list of picture URLs in a collection view, one screen-wide item for
 * each picture. The list and the start index are stored before the view loads, and initViews reads
 * both to build the pages, the counter and the first scroll offset. From then on intPage_ follows
 * the scroll offset and the counter is rewritten from it. A page reports its tap through the weak
 * delegate set when its cell is handed out, and that pops the screen.
 */
#include "src/product/TLFPTGDGoodsBigImageVC.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFPTGDGoodsBigImageVC)

namespace {

constexpr const char* bigImagePageIdentifier = "TLFPTGDGoodsBigImageCell";

}

// The index counts from zero. Neither value is checked here: anything but an array counts as zero
// pages in imageCount.
void TLFPTGDGoodsBigImageVC::initWithImageUrlAry(const Json& images, long long index)
{
    aryData_ = images;
    intPage_ = index;
}

void TLFPTGDGoodsBigImageVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initViews();
}

void TLFPTGDGoodsBigImageVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFPTGDGoodsBigImageVC::initViews()
{
    double screenW = ControlStyle::screenWidth();
    double screenH = ControlStyle::screenHeight();
    view()->setBackgroundColor(UIColor::blackColor());

    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    // Spacing must stay zero: the start offset and scrollViewDidScroll both take one page to be
    // exactly one screen width.
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    layout->setItemSize(CGSizeMake(screenW, view()->frame().size.height));
    collectionView_ = std::make_shared<UICollectionView>();
    collectionView_->initWithFrame(CGRectMake(0, 0, screenW, view()->frame().size.height), layout);
    collectionView_->pagingEnabled = true;
    collectionView_->setBackgroundColor(UIColor::clearColor());
    collectionView_->registerClass<TLFPTGDGoodsBigImageCell>(bigImagePageIdentifier);
    auto me = self<TLFPTGDGoodsBigImageVC>();
    collectionView_->setDataSource(WeakRef<UICollectionViewDataSource>(me));
    collectionView_->setDelegate(WeakRef<UICollectionViewDelegate>(me));
    view()->addSubview(collectionView_);

    labPage_ = TLBLabel::getWithFrame(CGRectMake(0, (screenH - screenW) / 4 - 10, screenW, 20), "",
        UIColor::whiteColor(), UIFont::systemFontOfSize(15), NSTextAlignment::Center);
    labPage_->setText(std::to_string(intPage_ + 1) + "/" + std::to_string(imageCount()));
    view()->addSubview(labPage_);
    // Index 2 on a screen 400 points wide gives an offset of 800, the third picture. The label
    // already exists here, so a scroll callback raised by this line can update it.
    collectionView_->setContentOffset(CGPointMake(screenW * static_cast<double>(intPage_), 0));
}

long TLFPTGDGoodsBigImageVC::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return static_cast<long>(imageCount());
}

Ref<UICollectionViewCell> TLFPTGDGoodsBigImageVC::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFPTGDGoodsBigImageCell>(
        view.dequeueReusableCellWithReuseIdentifier(bigImagePageIdentifier, indexPath));
    if (!cell)
        return cell;
    cell->bigImageCellDelegate = WeakRef<TLDPTGDGoodsBigImageCellDelegate>(self<TLFPTGDGoodsBigImageVC>());
    auto index = static_cast<size_t>(indexPath.item());
    if (index < imageCount() && aryData_[index].is_string())
        cell->setImageUrl(aryData_[index].get<std::string>());
    return cell;
}

void TLFPTGDGoodsBigImageVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    double width = ControlStyle::screenWidth();
    // The delegate is set before the label is made, so a scroll may find no label yet; the width
    // check prevents a division by zero.
    if (!labPage_ || width <= 0)
        return;
    // With a width of 400, an offset of 799 still counts as index 1 and 800 becomes index 2.
    // Pulling the first page to -50 truncates to 0, where rounding down would give -1.
    intPage_ = static_cast<long long>(std::trunc(scrollView.contentOffset().x / width));
    labPage_->setText(std::to_string(intPage_ + 1) + "/" + std::to_string(imageCount()));
}

void TLFPTGDGoodsBigImageVC::tapHiddenPhotoView()
{
    // Popping can drop the last reference to this screen while the method is still running.
    auto protectedSelf = self<TLFPTGDGoodsBigImageVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
