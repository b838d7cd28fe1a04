/*
 * Shows a list of options as toggle buttons whose widths follow their names. The view hands one
 * info object to both itself and its layout, then reloads; the layout turns the names into frames
 * while the view, as data source, fills cells from the same list. Layout and cells measure text
 * through the same helper, so a button fits the frame reserved for it. A tap flips the button in
 * the cell and passes the cell's index path to a weakly held delegate; the option itself is not
 * written here.
 */
#include "src/account/profile/TLFChooseConcernView.h"

#include "src/account/profile/TLFAccountInfoConcernCell.h"
#include "src/account/profile/TLMPersonFileInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(ConCernLayout)
TULO_REGISTER_CLASS(TLFConCernBtnCell)
TULO_REGISTER_CLASS(TLFChooseConcernView)

namespace {

// The font size has to match the one set on the button's title in initMainViews, or the titles
// would no longer fit the widths computed from this.
double nameWidth(const std::string& name, double width)
{
    return TLBUITools::getTextFrameWithText(
        name, UIFont::systemFontOfSize(11), CGSizeMake(width, 20), NSLineBreakMode::ByWordWrapping)
        .width;
}

Ref<UIImage> stretched(const char* name)
{
    // The 10-point caps keep the image's edges undistorted while its middle stretches to the
    // button's width. A missing image gives null.
    auto image = UIImage::imageNamed(name);
    return image ? image->resizableImageWithCapInsets(UIEdgeInsets { 10, 10, 10, 10 }) : nullptr;
}

}

std::vector<CGRect> ConCernLayout::commputeRect() const
{
    std::vector<CGRect> frames;
    if (!modelPersonFileInfo)
        return frames;
    // Lines wrap at the screen width rather than the collection view's own, so the layout expects
    // a view as wide as the screen.
    double width = ControlStyle::screenWidth();
    double x = 15;
    double y = 15;
    for (auto& option : modelPersonFileInfo->aryPersonFileList) {
        // A null option still gets a frame, measured as an empty name, because frames are matched
        // to options by position.
        double w = nameWidth(option ? option->name : std::string(), width - 30);
        // The button is w + 21 wide and its frame adds a gap of 10. On a 320-wide screen with
        // names 60 wide, frames start at 15, 106 and 197; the next would start at 288, and 288 +
        // 15 + 81 = 384 exceeds 320, so it moves to x 15, y 50.
        if (x + 15 + (w + 21) > width) {
            x = 15;
            y += 35;
        }
        frames.push_back(CGRectMake(x, y, w + 31, 35));
        x += w + 31;
    }
    return frames;
}

void ConCernLayout::prepareLayout()
{
    UICollectionViewLayout::prepareLayout();
    // The size and attribute methods read this cached list, so a change of options shows only
    // after the layout is prepared again.
    maryRect = commputeRect();
}

CGSize ConCernLayout::collectionViewContentSize() const
{
    auto view = collectionView();
    double width = view ? view->bounds().size.width : 0;
    double height = 0;
    for (auto& frame : maryRect)
        height = std::max(height, frame.origin.y + frame.size.height);
    // Two lines of frames end at 50 + 35 = 85, which gives a content height of 100. Without
    // options the height is 0, not the bare margin.
    return CGSizeMake(width, maryRect.empty() ? 0 : height + 15);
}

std::vector<UICollectionViewLayoutAttributes> ConCernLayout::layoutAttributesForElementsInRect(const CGRect&) const
{
    std::vector<UICollectionViewLayoutAttributes> all;
    // The requested rectangle is ignored and the attributes of all items are returned, whether
    // they are in view or not.
    for (size_t item = 0; item < maryRect.size(); ++item) {
        if (auto attributes = layoutAttributesForItemAtIndexPath(NSIndexPath(0, static_cast<long>(item))))
            all.push_back(*attributes);
    }
    return all;
}

std::optional<UICollectionViewLayoutAttributes> ConCernLayout::layoutAttributesForItemAtIndexPath(
    const NSIndexPath& indexPath) const
{
    auto item = indexPath.item();
    if (item < 0 || item >= static_cast<long>(maryRect.size()))
        return std::nullopt;
    UICollectionViewLayoutAttributes attributes;
    attributes.indexPath = indexPath;
    attributes.frame = maryRect[static_cast<size_t>(item)];
    return attributes;
}

void TLFConCernBtnCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    // Same grey as the collection view, so the gap that the cell leaves to the right of and below
    // its button does not show.
    setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    initMainViews();
}

void TLFConCernBtnCell::initMainViews()
{
    // This width is provisional: setModelPersonFileUnit resizes the button to its title.
    btnConcern = TLBButtonSmallType31::getWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth() * 65 / 320, 25),
        TLBControlAction { self<TLFConCernBtnCell>(), &TLFConCernBtnCell::btnClicked });
    btnConcern->setTitleColor(ControlStyle::rgbColor(51, 51, 51), UIControlState::Normal);
    btnConcern->setTitleColor(ControlStyle::rgbColor(51, 51, 51), UIControlState::Highlighted);
    btnConcern->setTitleColor(ControlStyle::rgbColor(204, 204, 204), UIControlState::Disabled);
    btnConcern->setTitleColor(ControlStyle::rgbColor(239, 48, 48), UIControlState::Selected);
    btnConcern->titleLabel()->setTextAlignment(NSTextAlignment::Center);
    btnConcern->titleLabel()->setFont(UIFont::systemFontOfSize(11));
    btnConcern->setBackgroundImage(stretched("btn_30_normal"), UIControlState::Normal);
    btnConcern->setBackgroundImage(stretched("btn_30_select"), UIControlState::Selected);
    btnConcern->setBackgroundImage(stretched("btn_30_disable"), UIControlState::Disabled);
    btnConcern->setImage(UIImage::imageNamed("MT_choose"), UIControlState::Selected);
    contentView()->addSubview(btnConcern);
}

void TLFConCernBtnCell::setModelPersonFileUnit(const Ref<TLMPersonFileUnit>& unit)
{
    modelPersonFileUnit = unit;
    std::string title = unit ? unit->name : std::string();
    btnConcern->setTitle(title, UIControlState::Normal);
    double w = nameWidth(title, ControlStyle::screenWidth());
    btnConcern->setFrame(CGRectMake(0, 0, w + 21, 25));
    // Set on each call, so a reused cell drops the state of its previous option. Any value but
    // "Y", or a null unit, leaves the button unselected.
    btnConcern->setSelected(unit && unit->isSelected == "Y");
}

void TLFConCernBtnCell::btnClicked(UIControl&)
{
    // The button flips before the delegate hears of it, and flips even when the delegate is gone.
    btnConcern->setSelected(!btnConcern->isSelected());
    if (auto delegate = delegateBtnClicked.lock())
        delegate->btnClickedConcernSelect(indexPath);
}

void TLFChooseConcernView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    initMainViews();
}

void TLFChooseConcernView::initMainViews()
{
    layout = std::make_shared<ConCernLayout>();
    collectionView = std::make_shared<UICollectionView>();
    collectionView->initWithFrame(bounds(), layout);
    collectionView->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    collectionView->showsVerticalScrollIndicator = false;
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->setDataSource(self<TLFChooseConcernView>());
    collectionView->setDelegate(self<TLFChooseConcernView>());
    collectionView->registerClass<TLFConCernBtnCell>(strConCernIdentify);
    addSubview(collectionView);
}

void TLFChooseConcernView::setModelPersonFileInfo(const Ref<TLMPersonFileInfo>& info)
{
    modelPersonFileInfo = info;
    // The layout must hold the new options before the reload, so that its frames and the item
    // count below come from the same list. Both objects exist only after initWithFrame.
    layout->modelPersonFileInfo = info;
    collectionView->reloadData();
}

long TLFChooseConcernView::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return modelPersonFileInfo ? static_cast<long>(modelPersonFileInfo->aryPersonFileList.size()) : 0;
}

Ref<UICollectionViewCell> TLFChooseConcernView::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFConCernBtnCell>(
        view.dequeueReusableCellWithReuseIdentifier(strConCernIdentify, indexPath));
    if (!cell)
        return nullptr;
    auto item = static_cast<size_t>(indexPath.item());
    // An item outside the list leaves the cell as dequeued; a negative one becomes a huge unsigned
    // number and fails the same test.
    if (modelPersonFileInfo && item < modelPersonFileInfo->aryPersonFileList.size()) {
        cell->setModelPersonFileUnit(modelPersonFileInfo->aryPersonFileList[item]);
        cell->setIndexPath(indexPath);
        // Cells receive the delegate while being filled, so one set on the view later reaches a
        // cell only when that cell is filled again.
        cell->setDelegateBtnClicked(delegateBtnClicked);
    }
    return cell;
}
