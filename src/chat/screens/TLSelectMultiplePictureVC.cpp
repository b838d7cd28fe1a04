/*
 * Lets the user pick up to nine photos and turns them into file paths. The album list collects the
 * groups of the photo library and pushes a grid for the chosen one; the grid wraps each photo in a
 * model whose strSelect holds the tick, and its cells report ticks back through blocks. Sending
 * passes the ticked assets through the weak delegate to the list, which writes them on an
 * operation queue and counts the results on the main queue. When the last one is in, the paths go
 * to blockSelf and the picker is dismissed. The models are shared by grid, cells and preview, so
 * strSelect is the record from which the list of ticked photos is rebuilt.
 */
#include "src/chat/screens/TLSelectMultiplePictureVC.h"

#include "src/chat/core/TLFZXKFChatSaveImageOperation.h"
#include "src/chat/core/TLFZXKFXiangCeImageModel.h"
#include "src/chat/screens/TLFZXKFBroseImgvVC.h"
#include "src/chat/screens/TLFZXKFPictureFootBar.h"
#include "src/foundation/TLComUtil.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSOperationQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/ALAssetsLibrary.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLSelectPictureCell)
TULO_REGISTER_CLASS(TLSubPictuerVC)
TULO_REGISTER_CLASS(TLSelectMultiplePictureVC)

namespace {

CGSize pickerScreen() { return UIScreen::mainScreen()->bounds().size; }

// The same value goes to red, green and blue: 0x33 is 51, and 51 / 255 gives 0.2.
Ref<UIColor> pickerGrey(int value) { return UIColor::colorWithRed(value / 255.0, value / 255.0, value / 255.0, 1); }

Ref<UIColor> gridBackground() { return UIColor::colorWithRed(0xF3 / 255.0, 0xF3 / 255.0, 0xF3 / 255.0, 1); }

// Four thumbnails and five gaps of 5 points fill the width: 375 gives (375 - 25) / 4 = 87.5.
double thumbnailSide() { return (pickerScreen().width - 25) / 4; }

ALAssetsFilter filterOfKind(long kind)
{
    if (kind == 0)
        return ALAssetsFilter::AllPhotos;
    return kind == 1 ? ALAssetsFilter::AllVideos : ALAssetsFilter::AllAssets;
}

// "取消" of the picker's screens: closes the whole picker.
void addPickerCancel(SBViewController& screen)
{
    // The action outlives this call and is held by the screen's own bar, so it keeps only a weak
    // reference. If the screen or its navigation controller is gone, the tap does nothing.
    WeakRef<SBViewController> weakScreen = screen.self<SBViewController>();
    screen.createNavRightBtnWithItem(std::string("取消"), TLBControlAction([weakScreen](UIControl&) {
        auto strongScreen = weakScreen.lock();
        auto navigation = strongScreen ? strongScreen->navigationController() : nullptr;
        if (navigation)
            navigation->dismissViewControllerAnimated(true);
    }));
}

}

// MARK: - The grid's row

void TLSelectPictureCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    double side = thumbnailSide();
    // The four views are made once and reused for every row the cell shows. On a width of 375 they
    // start at 5, 97.5, 190 and 282.5, and the last ends at 370, which leaves the same gap at the
    // right edge.
    for (int slot = 0; slot < 4; ++slot) {
        auto thumbnail = std::make_shared<TLFXiangCeImageView>();
        thumbnail->initWithFrame(CGRectMake(5 + slot * (side + 5), 0, side, side));
        // The tag is the index into aryAsset by which selectImageView and broseImageView find the
        // photo, so it has to match the position in maryImageView_.
        thumbnail->tag = slot;
        thumbnail->delegate = std::static_pointer_cast<TLDxiangCeImageViewDelegate>(self<TLSelectPictureCell>());
        thumbnail->setHidden(true);
        contentView()->addSubview(thumbnail);
        maryImageView_.push_back(thumbnail);
    }
}

void TLSelectPictureCell::setContent(const std::vector<Ref<TLFZXKFXiangCeImageModel>>& items)
{
    // Copies at most four models, so aryAsset never holds more than there are thumbnails. A
    // shorter last row leaves it shorter, and an empty list hides all four.
    aryAsset.assign(items.begin(), items.begin() + static_cast<long>(std::min<size_t>(items.size(), 4)));
    for (size_t slot = 0; slot < maryImageView_.size(); ++slot) {
        auto& thumbnail = maryImageView_[slot];
        // A reused cell may have shown a full row before, so slots without a photo are hidden
        // again.
        thumbnail->setHidden(slot >= aryAsset.size());
        if (slot >= aryAsset.size())
            continue;
        const auto& item = aryAsset[slot];
        // Without an asset the old picture has to be cleared, or a reused cell would go on showing
        // the photo of another row.
        if (item->alset)
            thumbnail->setImage(item->alset->thumbnail());
        else
            thumbnail->clearImage();
        // The tick is taken from the model and not from the view, so it survives scrolling and
        // cell reuse.
        thumbnail->setIsSelect(item->strSelect == "1");
    }
}

void TLSelectPictureCell::selectImageView(TLFXiangCeImageView& view)
{
    // Ignores a tag that has no photo behind it in this row.
    if (view.tag < 0 || static_cast<size_t>(view.tag) >= aryAsset.size())
        return;
    auto item = aryAsset[static_cast<size_t>(view.tag)];
    item->strSelect = view.isSelect() ? "1" : "0";
    auto grid = vcSuper.lock();
    // The view already shows the new tick here, but marySelectImage does not hold the photo yet.
    // With eight in the list the ninth passes; with nine the next one is refused. Both the view
    // and the model are then set back, and returning before the blocks keeps the list and the foot
    // bar unchanged.
    if (view.isSelect() && grid && grid->marySelectImage.size() >= TLSubPictuerVC::maximumTicked) {
        view.setIsSelect(false);
        item->strSelect = "0";
        TLComUtil::showToastView(grid->view(), "一次最多选择9张照片");
        return;
    }
    // The grid's list follows the tick: blockSelect appends the photo, blockDelete removes it.
    auto& block = view.isSelect() ? blockSelect : blockDelete;
    if (block)
        block(item);
}

void TLSelectPictureCell::broseImageView(TLFXiangCeImageView& view)
{
    if (view.tag >= 0 && static_cast<size_t>(view.tag) < aryAsset.size() && blockBrose)
        blockBrose(aryAsset[static_cast<size_t>(view.tag)]);
}

Ref<UILabel> TLSelectPictureCell::createLabelFrame(const CGRect& frame, double fontSize, const std::string& text)
{
    // Static, because the album list builds its name and count labels with it too.
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setText(text);
    return label;
}

// MARK: - The grid

void TLSubPictuerVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(strTitle);
    WeakRef<TLSubPictuerVC> weakSelf = self<TLSubPictuerVC>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl&) {
        auto strongSelf = weakSelf.lock();
        if (auto navigation = strongSelf ? strongSelf->navigationController() : nullptr)
            navigation->popViewControllerAnimated(true);
    }));
    addPickerCancel(*this);
    auto screen = pickerScreen();
    // The table lies between the top 64 points and the foot bar, so the last row is not covered by
    // the bar.
    createTableViewWithFrame(
        CGRectMake(0, 64, view()->bounds().size.width, screen.height - 64 - TLFZXKFPictureFootBar::barHeight),
        UITableViewStyle::Plain, false, false, false);
    sbTableView->setBackgroundColor(gridBackground());
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    viewFoot = std::make_shared<TLFZXKFPictureFootBar>();
    viewFoot->initWithWidth(
        screen.width, screen.height,
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->btnSendClick();
        },
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->btnBroseClick();
        });
    view()->addSubview(viewFoot);
    // Filling the grid comes after the table is made, because buildTable uses sbTableView. An
    // album set by the list is read at once; without one, getAllPictureImage looks for it first.
    if (group)
        getAllImgae();
    else
        getAllPictureImage();
}

void TLSubPictuerVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // Also runs on the way back from the preview, so ticks changed on the shared models reach the
    // cells and the foot bar.
    reloadTableView();
}

void TLSubPictuerVC::getAllPictureImage()
{
    if (!alasetlib)
        alasetlib = std::make_shared<ALAssetsLibrary>();
    WeakRef<TLSubPictuerVC> weakSelf = self<TLSubPictuerVC>();
    // Asks for the group types in the order of groupTypes. The first group with photos becomes the
    // album, and every later one is turned away because group is then set.
    for (unsigned type : TLSelectMultiplePictureVC::groupTypes) {
        alasetlib->enumerateGroupsWithTypes(
            type,
            [weakSelf](const Ref<ALAssetsGroup>& found, bool&) {
                auto strongSelf = weakSelf.lock();
                if (!strongSelf || !found || strongSelf->group)
                    return;
                // The filter has to be set before counting, so that an album holding only videos
                // counts as empty.
                found->setAssetsFilter(ALAssetsFilter::AllPhotos);
                if (found->numberOfAssets() < 1)
                    return;
                strongSelf->group = found;
                strongSelf->strTitle = found->valueForProperty(ALAssetsGroupPropertyName);
                // The title bar was built before the album was known, so its title is replaced
                // here.
                if (strongSelf->superNavBarView)
                    strongSelf->superNavBarView->setIdNavTitle(strongSelf->strTitle);
                strongSelf->getAllImgae();
            },
            [](const Error&) {});
    }
}

void TLSubPictuerVC::getAllImgae()
{
    // Needs group to be set. The models are made anew and start without a tick.
    maryAssets.clear();
    group->enumerateAssetsUsingBlock([this](const Ref<ALAsset>& asset, size_t, bool&) {
        // A null asset marks the end of the enumeration, so the table is built once all photos are
        // in maryAssets.
        if (!asset) {
            buildTable();
            return;
        }
        auto item = std::make_shared<TLFZXKFXiangCeImageModel>();
        item->alset = asset;
        item->strSelect = "0";
        maryAssets.push_back(item);
    });
}

void TLSubPictuerVC::buildTable()
{
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, sbTableView->frame().size.width, 10));
    header->setBackgroundColor(gridBackground());
    sbTableView->setTableHeaderView(header);
    auto footer = std::make_shared<UILabel>();
    footer->initWithFrame(CGRectMake(0, 0, sbTableView->frame().size.width, 40));
    footer->setFont(UIFont::systemFontOfSize(15));
    footer->setTextColor(pickerGrey(0x33));
    footer->setTextAlignment(NSTextAlignment::Center);
    footer->setText(std::to_string(maryAssets.size()) + " 张图片");
    sbTableView->setTableFooterView(footer);
    // The order matters: reloadData and layoutIfNeeded bring the content height up to date before
    // the offset is worked out from it.
    sbTableView->reloadData();
    sbTableView->layoutIfNeeded();
    // Scrolls to the end of the album. On a width of 375, 100 photos make 25 rows of 95 points,
    // with header and footer 2425; in a table 500 high the offset is 1925. Ten photos make only
    // 335, the difference is negative, and the offset stays 0.
    double bottom = sbTableView->contentSize().height - sbTableView->frame().size.height;
    sbTableView->setContentOffset(CGPointMake(0, std::max(0.0, bottom)));
}

void TLSubPictuerVC::reloadTableView()
{
    if (!sbTableView)
        return;
    // Touches are held off until the block on the main queue has updated the foot bar, so no tick
    // can change the list in between.
    sbTableView->userInteractionEnabled = false;
    // Rebuilt from strSelect and therefore in album order, while ticks made afterwards are
    // appended in the order of tapping.
    marySelectImage.clear();
    for (const auto& item : maryAssets) {
        if (item->strSelect == "1")
            marySelectImage.push_back(item);
    }
    WeakRef<TLSubPictuerVC> weakSelf = self<TLSubPictuerVC>();
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->updateFootBar();
            strongSelf->sbTableView->userInteractionEnabled = true;
        }
    });
    sbTableView->reloadData();
}

void TLSubPictuerVC::updateFootBar() { viewFoot->setCount(static_cast<long>(marySelectImage.size())); }

long TLSubPictuerVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // Rounds up to whole rows: 8 photos give 2 rows, 9 give 3, none gives 0.
    return static_cast<long>((maryAssets.size() + 3) / 4);
}

std::optional<CGFloat> TLSubPictuerVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // On a width of 375 this is 360 / 4 + 5 = 95 points, so a thumbnail of 87.5 at the top of the
    // row leaves 7.5 before the next one.
    return (pickerScreen().width - 15) / 4 + 5;
}

Ref<UITableViewCell> TLSubPictuerVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLSelectPictureCell>(tableView.dequeueReusableCellWithIdentifier("cell"));
    if (!cell) {
        cell = std::make_shared<TLSelectPictureCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cell");
        // The blocks are set only when a cell is made. They refer to the grid and get the photo as
        // an argument, so they stay right when the cell is reused for another row. The weak
        // reference avoids a cycle from grid to table to cell and back.
        WeakRef<TLSubPictuerVC> weakSelf = self<TLSubPictuerVC>();
        cell->vcSuper = weakSelf;
        cell->blockSelect = [weakSelf](const Ref<TLFZXKFXiangCeImageModel>& item) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->marySelectImage.push_back(item);
                strongSelf->updateFootBar();
            }
        };
        cell->blockDelete = [weakSelf](const Ref<TLFZXKFXiangCeImageModel>& item) {
            if (auto strongSelf = weakSelf.lock()) {
                auto& chosen = strongSelf->marySelectImage;
                // Compares the references, so exactly the model that was unticked leaves the list.
                chosen.erase(std::remove(chosen.begin(), chosen.end(), item), chosen.end());
                strongSelf->updateFootBar();
            }
        };
        cell->blockBrose = [weakSelf](const Ref<TLFZXKFXiangCeImageModel>& item) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->gotoImageBroseVC(item);
        };
    }
    // Row 2 of 10 photos covers the indexes 8 up to 10, which gives the cell two photos; the bound
    // by size keeps the last row inside the vector.
    auto first = static_cast<size_t>(indexPath.row()) * 4;
    auto last = std::min(first + 4, maryAssets.size());
    cell->setContent({ maryAssets.begin() + static_cast<long>(first), maryAssets.begin() + static_cast<long>(last) });
    return cell;
}

void TLSubPictuerVC::gotoImageBroseVC(const Ref<TLFZXKFXiangCeImageModel>& item)
{
    // The preview gets the whole album, so it needs the position of the tapped photo as its start.
    // A photo no longer in maryAssets opens nothing.
    auto found = std::find(maryAssets.begin(), maryAssets.end(), item);
    auto navigation = navigationController();
    if (found == maryAssets.end() || !navigation)
        return;
    auto preview = std::make_shared<TLFZXKFBroseImgvVC>();
    preview->maryImgvUrl = maryAssets;
    preview->intStarIndex = found - maryAssets.begin();
    navigation->pushViewController(preview, true);
}

void TLSubPictuerVC::btnBroseClick()
{
    auto navigation = navigationController();
    if (marySelectImage.empty() || !navigation)
        return;
    auto preview = std::make_shared<TLFZXKFBroseImgvVC>();
    // Only the ticked photos are shown here, from the first one on; with none ticked the button
    // does nothing.
    preview->maryImgvUrl = marySelectImage;
    preview->intStarIndex = 0;
    navigation->pushViewController(preview, true);
}

void TLSubPictuerVC::btnSendClick()
{
    auto target = delegate.lock();
    if (!target)
        return;
    // Built anew for each send, so a repeated tap does not add the same assets twice. An empty
    // choice is passed on too, and saveImagesAndBack returns at once for it.
    marySelectAsset.clear();
    for (const auto& item : marySelectImage)
        marySelectAsset.push_back(item->alset);
    target->finishSelect(marySelectAsset);
}

// MARK: - The album list

void TLSelectMultiplePictureVC::init()
{
    queue_ = std::make_shared<NSOperationQueue>();
    queue_->setMaxConcurrentOperationCount(9);
    getAllPictureImage(0);
}

void TLSelectMultiplePictureVC::getAllPictureImage(long kind)
{
    if (!alasetlib)
        alasetlib = std::make_shared<ALAssetsLibrary>();
    WeakRef<TLSelectMultiplePictureVC> weakSelf = self<TLSelectMultiplePictureVC>();
    for (unsigned type : groupTypes) {
        // Groups arrive through a block that may outlive the screen, hence the weak reference; a
        // null group carries no album and is skipped.
        alasetlib->enumerateGroupsWithTypes(
            type,
            [weakSelf, kind](const Ref<ALAssetsGroup>& group, bool&) {
                auto strongSelf = weakSelf.lock();
                if (strongSelf && group)
                    strongSelf->addGroup(group, kind);
            },
            [](const Error&) {});
    }
}

void TLSelectMultiplePictureVC::addGroup(const Ref<ALAssetsGroup>& group, long kind)
{
    // Set before the count, and it stays on the group, so the number shown in the list and the
    // grid opened from it follow the same filter.
    group->setAssetsFilter(filterOfKind(kind));
    if (group->numberOfAssets() < 1)
        return;
    maryALsetGroupData_.push_back(group);
    // init starts the loading before the view exists, so a group may arrive without a table; the
    // rows then come from maryALsetGroupData_ when the table is made.
    if (sbTableView)
        sbTableView->reloadData();
}

void TLSelectMultiplePictureVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("照片"));
    addPickerCancel(*this);
    auto screen = pickerScreen();
    createTableViewWithFrame(
        CGRectMake(0, 64, screen.width, screen.height - 64), UITableViewStyle::Plain, false, false, false);
}

long TLSelectMultiplePictureVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryALsetGroupData_.size());
}

Ref<UITableViewCell> TLSelectMultiplePictureVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier("albumCell");
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "albumCell");
        cell->setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
    }
    // A reused cell still holds the poster and labels of another album. The loop runs over a copy,
    // because removing a view changes the list of subviews.
    for (auto& old : std::vector<Ref<UIView>>(cell->contentView()->subviews()))
        old->removeFromSuperview();
    const auto& group = maryALsetGroupData_.at(static_cast<size_t>(indexPath.row()));
    auto poster = std::make_shared<UIImageView>();
    poster->initWithFrame(CGRectMake(0, 0, 57, 57));
    poster->setImage(group->posterImage());
    poster->contentMode = UIViewContentMode::ScaleAspectFill;
    cell->contentView()->addSubview(poster);
    auto name = TLSelectPictureCell::createLabelFrame(
        CGRectMake(67, 0, 0, 57), 16, group->valueForProperty(ALAssetsGroupPropertyName));
    name->setTextColor(pickerGrey(0x33));
    // The label was made with width 0 and gets its real width from the text, since the count is
    // placed 13 points after its end: a name 80 wide ends at 147 and the count starts at 160.
    name->setFrame(CGRectMake(67, 0, name->sizeThatFits(CGSizeMake(10000, 57)).width, 57));
    cell->contentView()->addSubview(name);
    auto count = TLSelectPictureCell::createLabelFrame(
        CGRectMake(0, 0, 0, 57), 16, "(" + std::to_string(group->numberOfAssets()) + ")");
    count->setTextColor(pickerGrey(0x99));
    count->setFrame(
        CGRectMake(CGRectGetMaxX(name->frame()) + 13, 0, count->sizeThatFits(CGSizeMake(10000, 57)).width, 57));
    cell->contentView()->addSubview(count);
    return cell;
}

void TLSelectMultiplePictureVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto navigation = navigationController();
    if (!navigation || indexPath.row() < 0 || static_cast<size_t>(indexPath.row()) >= maryALsetGroupData_.size())
        return;
    auto grid = std::make_shared<TLSubPictuerVC>();
    // Album, title and delegate are set before the push, because the grid's viewDidLoad reads the
    // first two to choose how it fills itself and what its bar shows.
    grid->group = maryALsetGroupData_[static_cast<size_t>(indexPath.row())];
    grid->strTitle = grid->group->valueForProperty(ALAssetsGroupPropertyName);
    grid->delegate = std::static_pointer_cast<subPictureDelegate>(self<TLSelectMultiplePictureVC>());
    navigation->pushViewController(grid, true);
}

void TLSelectMultiplePictureVC::saveImagesAndBack(const std::vector<Ref<ALAsset>>& assets)
{
    // An empty list has to stop here: savedOne would never be called, and isSaving would stay set.
    if (assets.empty() || isSaving)
        return;
    isSaving = true;
    if (!queue_) {
        queue_ = std::make_shared<NSOperationQueue>();
        queue_->setMaxConcurrentOperationCount(9);
    }
    auto window = ClassRegistry::shared().perform("TPTabBarManager", "delegateWindow", {}).objectAs<UIWindow>();
    // Without a window the photos are still written, only without the progress display.
    if (window) {
        auto hud = MBProgressHUD::showHUDAddedTo(window, true);
        hud->setLabelText("处理中...");
        _viewHUD = hud;
    }
    // Count and paths are reset before the first operation is queued, so the results of this batch
    // start from zero.
    intSaveCount = 0;
    marySelectPath.clear();
    WeakRef<TLSelectMultiplePictureVC> weakSelf = self<TLSelectMultiplePictureVC>();
    size_t total = assets.size();
    for (const auto& asset : assets) {
        auto operation = std::make_shared<TLFZXKFChatSaveImageOperation>();
        operation->initWithALset(asset, [weakSelf, total](const std::string& path) {
            // The operations run side by side on queue_. Moving each result to the main queue lets
            // savedOne change the count, the paths and the views without a lock.
            DispatchQueue::main()->async([weakSelf, path, total] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->savedOne(path, total);
            });
        });
        queue_->addOperation(operation);
    }
}

void TLSelectMultiplePictureVC::savedOne(const std::string& path, size_t total)
{
    // Keeps the picker alive to the end of the method, as blockSelf or the dismissal may drop the
    // last other reference.
    auto protectedSelf = self<TLSelectMultiplePictureVC>();
    // Paths are added as the writes finish, which need not be the order of the ticks.
    marySelectPath.push_back(path);
    ++intSaveCount;
    // Of three photos the first two calls return here and the third goes on, so the batch relies
    // on one callback for each operation.
    if (static_cast<size_t>(intSaveCount) != total)
        return;
    isSaving = false;
    if (blockSelf)
        blockSelf(marySelectPath);
    if (auto hud = _viewHUD.lock())
        hud->hide(true);
    if (auto navigation = navigationController())
        navigation->dismissViewControllerAnimated(true);
}
