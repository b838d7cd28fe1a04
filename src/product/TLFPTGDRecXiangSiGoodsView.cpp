/*
 * Offers similar goods in a panel that folds down to a strip at the bottom of the page. The
 * panel's own frame grows on unfolding to cover the page between the navigation and the bottom
 * bar, so that a transparent control behind the list can catch a tap outside it and fold the
 * panel. Every fold or unfold goes through setOpen, which records the state first and then
 * animates the frames. Taps on goods and on the address button go to a weakly held delegate.
 */
#include "src/product/TLFPTGDRecXiangSiGoodsView.h"

#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFPTGDRecXiangSiGoodsCell)
TULO_REGISTER_CLASS(TLFPTGDRecXiangSiGoodsView)

namespace {

constexpr const char* xiangSiCellIdentifier = "TLFPTGDRecXiangSiGoodsCell";
constexpr double xiangSiHeaderHeight = 38;
constexpr double xiangSiListHeight = 160;
constexpr double xiangSiBottomBarHeight = 53;
constexpr double xiangSiNavigationBottom = 64;

}

// The picture takes 0 to 80, the name 90 to 120 and the price 120 to 140, which fits the item
// height of 145 set by the layout.
void TLFPTGDRecXiangSiGoodsCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    imgvGoods_ = TLBImageView::getWithFrame(CGRectMake(0, 0, 80, 80));
    contentView()->addSubview(imgvGoods_);
    labGoodsName_
        = TLBLabel::getWithFrame(CGRectMake(0, 90, 80, 30), "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(12));
    labGoodsName_->numberOfLines = 0;
    contentView()->addSubview(labGoodsName_);
    labPrice_ = TLBLabel::getWithFrame(
        CGRectMake(0, 120, 80, 20), "", ControlStyle::red(), UIFont::systemFontOfSize(13), NSTextAlignment::Center);
    contentView()->addSubview(labPrice_);
}

void TLFPTGDRecXiangSiGoodsCell::handleData(const Ref<TLMBigDataProductInfo>& goods)
{
    if (!goods)
        return;
    imgvGoods_->setImageURL(goods->iurl);
    labGoodsName_->setText(goods->pn);
    labPrice_->setText("￥" + goods->price);
}

// On a screen 568 high the strip starts at 568 - 53 - 38 = 477 and ends at 515, right above the
// bottom bar.
CGRect TLFPTGDRecXiangSiGoodsView::foldedFrame() const
{
    return CGRectMake(0, ControlStyle::screenHeight() - xiangSiBottomBarHeight - xiangSiHeaderHeight,
        ControlStyle::screenWidth(), xiangSiHeaderHeight);
}

void TLFPTGDRecXiangSiGoodsView::initWithFrame(const CGRect&)
{
    // The base call comes first because the child frames below are computed from bounds().
    UIView::initWithFrame(foldedFrame());
    double screenW = ControlStyle::screenWidth();
    auto me = self<TLFPTGDRecXiangSiGoodsView>();

    // Added before viewMain_, so it lies behind the header and list and receives the touches that
    // miss them.
    ctrlBg_ = std::make_shared<UIControl>();
    ctrlBg_->initWithFrame(bounds());
    ctrlBg_->setBackgroundColor(UIColor::clearColor());
    ctrlBg_->addTarget(me, &TLFPTGDRecXiangSiGoodsView::ctrlBgClicked, UIControlEvents::TouchUpInside);
    addSubview(ctrlBg_);

    viewMain_ = std::make_shared<UIView>();
    viewMain_->initWithFrame(CGRectMake(0, bounds().size.height - xiangSiHeaderHeight, screenW, xiangSiHeaderHeight));
    addSubview(viewMain_);
    viewHeader_ = std::make_shared<UIView>();
    viewHeader_->initWithFrame(CGRectMake(0, 0, screenW, xiangSiHeaderHeight));
    viewHeader_->setBackgroundColor(ControlStyle::rgbColor(255, 247, 210));
    viewMain_->addSubview(viewHeader_);

    labStateDesc_ = TLBLabel::getWithFrame(
        CGRectMake(10, 0, 100, xiangSiHeaderHeight), "", ControlStyle::red(), UIFont::systemFontOfSize(13));
    viewHeader_->addSubview(labStateDesc_);
    // The position is provisional, as setType moves the button next to the measured state text.
    // The 6.5 centres 25 in the header's 38.
    btnChangeAddress_
        = TLBButton::getTypeB10WithFrame(CGRectMake(CGRectGetMaxX(labStateDesc_->frame()) + 10, 6.5, 60, 25),
            TLBControlAction { me, &TLFPTGDRecXiangSiGoodsView::btnChangeAddressClicked }, "更改地址");
    btnChangeAddress_->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    btnChangeAddress_->adjustsImageWhenHighlighted = false;
    btnChangeAddress_->showsTouchWhenHighlighted = false;
    viewHeader_->addSubview(btnChangeAddress_);

    std::string foldTitle = "看相似有货商品";
    auto foldFont = UIFont::systemFontOfSize(13);
    auto arrow = UIImage::imageNamed("goodsDetail_jiantou_xia");
    // A missing image counts as width 0, so the title is still laid out.
    double arrowWidth = arrow ? arrow->size().width : 0;
    double titleWidth = TLBUITools::getTextFrameWithText(
        foldTitle, foldFont, CGSizeMake(screenW, xiangSiHeaderHeight), NSLineBreakMode::ByCharWrapping)
                            .width;
    // The width holds title, arrow and 7 spare, of which the insets below use 6 as the gap between
    // the two.
    btnFold_
        = TLBButton::getWithFrame(CGRectMake(screenW - 120 - 10, 0, titleWidth + arrowWidth + 7, xiangSiHeaderHeight),
            TLBControlAction { me, &TLFPTGDRecXiangSiGoodsView::btnFoldClicked });
    btnFold_->setTitle(foldTitle, UIControlState::Normal);
    btnFold_->setTitleColor(ControlStyle::midGrey(), UIControlState::Normal);
    btnFold_->titleLabel()->setFont(foldFont);
    btnFold_->setImage(arrow, UIControlState::Normal);
    btnFold_->setImage(arrow, UIControlState::Highlighted);
    btnFold_->imageView()->setTransform(CGAffineTransformMakeRotation(foldedArrowAngle));
    // Title first, arrow after it.
    btnFold_->setImageEdgeInsets(UIEdgeInsets { 0, titleWidth + 3, 0, -3 - titleWidth });
    // UIButton puts the image before the title by default, and these opposite insets shift each
    // without resizing it. With a title 91 wide and an arrow 10 wide, the arrow moves 94 right and
    // the title 13 left, leaving the arrow 6 after the title's end. Both pairs of insets depend on
    // the measured widths, so a new title, font or image needs them computed again.
    btnFold_->setTitleEdgeInsets(UIEdgeInsets { 0, -3 - arrowWidth, 0, arrowWidth + 3 });
    viewHeader_->addSubview(btnFold_);

    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setSectionInset(UIEdgeInsets { 15, 15, 0, 15 });
    layout->setMinimumInteritemSpacing(15);
    layout->setMinimumLineSpacing(15);
    // Takes the list height less the top inset, 160 - 15 = 145, so exactly one row fits and the
    // list runs sideways.
    layout->setItemSize(CGSizeMake(80, xiangSiListHeight - 15));
    collectionView_ = std::make_shared<UICollectionView>();
    // The list starts below the header, which puts it outside viewMain_ while that is folded to 38
    // high. That is why it is hidden in the folded state.
    collectionView_->initWithFrame(CGRectMake(0, xiangSiHeaderHeight, screenW, xiangSiListHeight), layout);
    collectionView_->setBackgroundColor(UIColor::whiteColor());
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->registerClass<TLFPTGDRecXiangSiGoodsCell>(xiangSiCellIdentifier);
    // Weak references, because this view owns the collection view and strong ones back would keep
    // both alive.
    collectionView_->setDataSource(WeakRef<UICollectionViewDataSource>(me));
    collectionView_->setDelegate(WeakRef<UICollectionViewDelegate>(me));
    collectionView_->setHidden(true);
    viewMain_->addSubview(collectionView_);
    ctrlBg_->setHidden(true);
}

void TLFPTGDRecXiangSiGoodsView::setType(long long type)
{
    if (type == 1) {
        labStateDesc_->setText("本地区暂无货");
        btnChangeAddress_->setHidden(false);
    } else if (type == 2) {
        labStateDesc_->setText("商品已下架");
        btnChangeAddress_->setHidden(true);
    } else {
        // Leaves before the layout below, so an unknown type keeps the text, the button and their
        // positions.
        return;
    }
    auto label = labStateDesc_->frame();
    // Fits the label to the new text so that the button follows it closely. Text 78 wide ends at
    // 10 + 78 = 88 and puts the button at 98.
    label.size.width = TLBUITools::getTextFrameWithText(labStateDesc_->text(), labStateDesc_->font(),
        CGSizeMake(ControlStyle::screenWidth(), xiangSiHeaderHeight), NSLineBreakMode::ByCharWrapping)
                           .width;
    label.size.height = xiangSiHeaderHeight;
    labStateDesc_->setFrame(label);
    auto button = btnChangeAddress_->frame();
    button.origin.x = CGRectGetMaxX(label) + 10;
    btnChangeAddress_->setFrame(button);
}

void TLFPTGDRecXiangSiGoodsView::updateDataWithAry(const std::vector<Ref<TLMBigDataProductInfo>>& products)
{
    if (products.size() <= 2) {
        // This does not fold the panel: if it is open, it stays open with its earlier goods, and a
        // tap on the background still folds it.
        hideBtnKanXiangSi();
        return;
    }
    btnFold_->setHidden(false);
    // The new goods must be in place before the reload, since the data source methods read
    // aryData_.
    aryData_ = products;
    collectionView_->reloadData();
}

void TLFPTGDRecXiangSiGoodsView::hideBtnKanXiangSi() { btnFold_->setHidden(true); }

void TLFPTGDRecXiangSiGoodsView::btnFoldClicked(UIControl&) { setOpen(!isOpen_); }

void TLFPTGDRecXiangSiGoodsView::ctrlBgClicked(UIControl&) { setOpen(false); }

void TLFPTGDRecXiangSiGoodsView::btnChangeAddressClicked(UIControl&)
{
    // Holds the panel until the call returns, in case the listener drops its last reference to it.
    auto protectedSelf = self<TLFPTGDRecXiangSiGoodsView>();
    if (auto listener = delegate.lock())
        listener->RecXiangSiGoodsViewDidClickedChangeAddressBtn();
}

// Can be called again while an earlier animation is still running. isOpen_ is set at once, so a
// tap on the fold button in that time reverses the latest request, and the completion of an older
// fold can tell that it is out of date.
void TLFPTGDRecXiangSiGoodsView::setOpen(bool open)
{
    isOpen_ = open;
    // The list must be visible before the animation for it to be seen sliding in. On folding it is
    // hidden at the end instead, so that it can be seen sliding out.
    if (open)
        collectionView_->setHidden(false);
    // The animation and its completion hold the panel weakly, so they do not keep it alive; if it
    // is gone they do nothing.
    WeakRef<TLFPTGDRecXiangSiGoodsView> weakSelf = self<TLFPTGDRecXiangSiGoodsView>();
    UIView::animateWithDuration(
        foldDuration,
        [weakSelf, open] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            double screenW = ControlStyle::screenWidth();
            strongSelf->ctrlBg_->setHidden(!open);
            strongSelf->btnFold_->imageView()->setTransform(CGAffineTransformMakeRotation(open ? 0 : foldedArrowAngle));
            // Both frames end at the same line above the bottom bar. On a screen 568 high the open
            // one runs from 64 for 451, to 515, and the folded one from 477 for 38, also to 515.
            strongSelf->setFrame(open ? CGRectMake(0, xiangSiNavigationBottom, screenW,
                                     ControlStyle::screenHeight() - xiangSiNavigationBottom - xiangSiBottomBarHeight)
                                      : strongSelf->foldedFrame());
            // Read after setFrame, as the background and the main view are placed by the new size.
            auto bounds = strongSelf->bounds();
            strongSelf->ctrlBg_->setFrame(bounds);
            double mainHeight = open ? xiangSiHeaderHeight + xiangSiListHeight : xiangSiHeaderHeight;
            // Keeps the header and list at the bottom of the panel. Open with a height of 451, the
            // main view is 38 + 160 = 198 high and starts at 253; folded it starts at 0.
            strongSelf->viewMain_->setFrame(CGRectMake(0, bounds.size.height - mainHeight, screenW, mainHeight));
        },
        [weakSelf, open](bool) {
            // With a fold followed by an unfold within the half second, the fold's completion
            // finds isOpen_ true and leaves the list visible.
            auto strongSelf = weakSelf.lock();
            // Only a fold that is still the panel's state hides the list.
            if (strongSelf && !open && !strongSelf->isOpen_)
                strongSelf->collectionView_->setHidden(true);
        });
}

long TLFPTGDRecXiangSiGoodsView::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return static_cast<long>(aryData_.size());
}

Ref<UICollectionViewCell> TLFPTGDRecXiangSiGoodsView::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFPTGDRecXiangSiGoodsCell>(
        view.dequeueReusableCellWithReuseIdentifier(xiangSiCellIdentifier, indexPath));
    auto index = static_cast<size_t>(indexPath.item());
    // An index past the end leaves the cell unfilled instead of reading outside the list.
    if (cell && index < aryData_.size())
        cell->handleData(aryData_[index]);
    return cell;
}

void TLFPTGDRecXiangSiGoodsView::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    auto index = static_cast<size_t>(indexPath.item());
    // Keeps the panel, and with it the aryData_ entry passed by reference, alive if the listener
    // releases the panel, for example when it leaves the page.
    auto protectedSelf = self<TLFPTGDRecXiangSiGoodsView>();
    if (auto listener = delegate.lock(); listener && index < aryData_.size())
        listener->RecXiangSiGoodsViewDidSelectGoods(aryData_[index]);
}
