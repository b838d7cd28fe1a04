/*
 * Shows one album as a grid of square thumbnails, four to a row, and passes a tapped photo on to a
 * crop screen. viewDidLoad reads urlOfGroup and strGroupName, so both have to be set before the
 * view loads. It fills maryAsset from the library and then reloads the table; row count, cells and
 * taps all work from that one vector. A photo's position is row × 4 + place throughout, so the
 * four methods that use this layout have to change together.
 */
#include "src/ShareModule/TLFAssetGroupVC.h"

#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/ALAssetsLibrary.h"
#include "platform/ui/ImageCropViewController.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLFAssetGroupVC, TULO_PROPERTY(urlOfGroup), TULO_PROPERTY(strGroupName))

namespace {

// Side of a photo button, in points: four buttons and three gaps of 3 fill the width.
double photoSide() { return std::floor((UIScreen::mainScreen()->bounds().size.width - 9) / 4); }

}

void TLFAssetGroupVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    createNavBarViewWithTitle(strGroupName);
    createNavLeftBtnWithItem(std::string(), { self<TLFAssetGroupVC>(), &TLFAssetGroupVC::btnClickBack });
    createTableViewWithStyle(UITableViewStyle::Plain);
    sbTableView->setBackgroundColor(UIColor::clearColor());
    // A field and not a local: the assets in maryAsset are read for thumbnails and full images
    // long after this method returns, and assets of an ALAssetsLibrary are valid only while their
    // library lives.
    astLib = std::make_shared<ALAssetsLibrary>();
    // The lookup below appends, so a second load of the view would list the photos twice without
    // this.
    maryAsset.clear();
    if (urlOfGroup.empty())
        return;
    WeakRef<TLFAssetGroupVC> weakSelf = self<TLFAssetGroupVC>();
    // A vanished album or a failed lookup leaves the grid empty; nothing is told.
    astLib->groupForURL(
        urlOfGroup,
        [weakSelf](const Ref<ALAssetsGroup>& group) {
            // The weak reference lets the screen go away while the lookup is pending. Once locked,
            // strongSelf is borrowed by reference in the inner block, which therefore relies on
            // the enumeration ending before this block returns.
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || !group)
                return;
            // The index of the album's final asset, 11 for 12 assets. The subtraction stays signed
            // until after max, since -1 from an empty album would turn into a huge size_t.
            auto last = static_cast<size_t>(std::max(group->numberOfAssets() - 1, 0L));
            group->enumerateAssetsUsingBlock([&strongSelf, last](const Ref<ALAsset>& asset, size_t index, bool&) {
                // ALAssetsLibrary marks the end of an enumeration with a null asset.
                if (!asset)
                    return;
                if (asset->valueForProperty(ALAssetPropertyType) == ALAssetTypePhoto)
                    strongSelf->maryAsset.push_back(asset);
                // Compares the album's index, not the number of photos kept, and stands outside
                // the type test: an album whose final asset is a video still reloads the table.
                if (index == last)
                    strongSelf->sbTableView->reloadData();
            });
        },
        nullptr);
}

void TLFAssetGroupVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFAssetGroupVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLFAssetGroupVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // Rounds up so that a partly filled row counts: 9 photos give (9 + 3) / 4 = 3 rows, none give
    // 0.
    return static_cast<long>((maryAsset.size() + 3) / 4);
}

std::optional<CGFloat> TLFAssetGroupVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // Not rounded down, unlike the buttons: at a width of 320 a row is 77.75 high and a button 77,
    // so buttons never overlap the next row.
    return (UIScreen::mainScreen()->bounds().size.width - 9) / 4;
}

Ref<UITableViewCell> TLFAssetGroupVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // A new cell for each request, never a reused one, so no image or tap handler of another row
    // can linger in it.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "myAssetCell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    double side = photoSide();
    long row = indexPath.row();
    for (long place = 0; place < 4; ++place) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->initWithFrame(CGRectMake(place * (side + 3), 0, side, side));
        button->tag = place;
        auto index = static_cast<size_t>(row * 4 + place);
        if (index < maryAsset.size()) {
            button->setImage(maryAsset[index]->thumbnail(), UIControlState::Normal);
            WeakRef<TLFAssetGroupVC> weakSelf = self<TLFAssetGroupVC>();
            // The tag holds only the place within the row; the block adds the captured row, so tag
            // 2 in row 3 is photo 14. A strong capture would make the screen own itself through
            // table, cell and button.
            button->addTarget(
                WeakRef<NSObject>(weakSelf),
                [weakSelf, row](UIControl& sender) {
                    if (auto strongSelf = weakSelf.lock())
                        strongSelf->clickedIndex(sender.tag + 4 * row);
                },
                UIControlEvents::TouchUpInside);
        } else {
            // Places past the last photo get a button without image or handler: with 9 photos, row
            // 2 has one live button and three disabled ones.
            button->setEnabled(false);
        }
        cell->contentView()->addSubview(button);
    }
    return cell;
}

void TLFAssetGroupVC::clickedIndex(long long index)
{
    if (index < 0 || static_cast<size_t>(index) >= maryAsset.size())
        return;
    auto crop = std::make_shared<ImageCropViewController>();
    auto representation = maryAsset[static_cast<size_t>(index)]->defaultRepresentation();
    // The photo becomes the avatar, which is square: the crop keeps its middle square unless the person moves it.
    crop->initWithSquareOf(representation ? representation->fullScreenImage() : nullptr);
    crop->delegate = delegateZhanghuVC;
    crop->blurredBackground = true;
    if (auto navigation = navigationController())
        navigation->pushViewController(crop, true);
}
