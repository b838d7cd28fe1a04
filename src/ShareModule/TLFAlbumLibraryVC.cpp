/*
 * Shows the photo library's albums as a table and opens the tapped one as a photo grid. The albums
 * are requested while the view loads; they arrive one by one, are gathered aside, and move into
 * aryAssetGroup and groupPosterImages together just before the table reloads. Both lists are
 * indexed by row, so they must be filled and replaced as a pair. A tap copies the album's URL, its
 * name and the crop delegate into the grid, then pushes it on the same navigation stack.
 */
#include "src/ShareModule/TLFAlbumLibraryVC.h"

#include "src/ShareModule/TLFAlbumPhotoTool.h"
#include "src/ShareModule/TLFAssetGroupVC.h"
#include "src/ui/controls/PhotoSourceAccess.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/ALAssetsLibrary.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFAlbumLibraryVC)

void TLFAlbumLibraryVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    createNavBarViewWithTitle(std::string("我的相册"));
    createNavLeftBtnWithItem(std::string(), { self<TLFAlbumLibraryVC>(), &TLFAlbumLibraryVC::btnClickClose });
    if (auto close = superNavBarView->btnLeft())
        close->setNorImg(UIImage::imageNamed("icon_guanbi"));
    createTableViewWithStyle(UITableViewStyle::Plain);
    sbTableView->setBackgroundColor(UIColor::clearColor());
    auto albums = std::make_shared<Json>(Json::array());
    auto posters = std::make_shared<std::vector<Ref<UIImage>>>();
    WeakRef<TLFAlbumLibraryVC> weakSelf = self<TLFAlbumLibraryVC>();
    // The callback shares ownership of the gathering lists, since viewDidLoad may be over before
    // the last album arrives. The screen itself is held weakly, so closing it early simply drops
    // the result.
    std::make_shared<ALAssetsLibrary>()->enumerateGroupsWithTypes(
        ALAssetsGroupAll,
        [weakSelf, albums, posters](const Ref<ALAssetsGroup>& group, bool&) {
            // A null group marks the end of the enumeration, not an error. Publishing both lists
            // here, right before the reload, keeps half-gathered albums out of the table.
            if (!group) {
                if (auto strongSelf = weakSelf.lock()) {
                    strongSelf->aryAssetGroup = *albums;
                    strongSelf->groupPosterImages = *posters;
                    strongSelf->sbTableView->reloadData();
                }
                return;
            }
            auto name = group->valueForProperty(ALAssetsGroupPropertyName);
            Json album { { "groupLabelText", name.empty() ? std::string(" ") : name } };
            auto url = group->valueForProperty(ALAssetsGroupPropertyURL);
            if (!url.empty())
                album["groupURL"] = url;
            auto poster = group->posterImage();
            // An album without a poster still adds an entry; skipping it would move the later
            // posters up one row, beside the wrong albums.
            posters->push_back(poster ? poster : UIImage::imageNamed("default_49_11"));
            // The filter has to be set before the count, because numberOfAssets counts what the
            // filter lets through: 12 photos and 3 videos give "12".
            group->setAssetsFilter(ALAssetsFilter::AllPhotos);
            album["groupInfoText"] = std::to_string(group->numberOfAssets());
            albums->push_back(std::move(album));
        },
        [weakSelf](const Error&) {
            // The lock only tests that the screen still exists, so no refusal pops up after it has
            // been closed.
            if (weakSelf.lock())
                PhotoSourceAccess::showRefusal(PhotoSourceAccess::Source::Album);
        });
}

void TLFAlbumLibraryVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFAlbumLibraryVC::btnClickClose(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->dismissViewControllerAnimated(true);
}

long TLFAlbumLibraryVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(aryAssetGroup.size());
}

Ref<UITableViewCell> TLFAlbumLibraryVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // at() throws for a row outside the list, so the table must be reloaded whenever aryAssetGroup
    // is replaced.
    auto& album = aryAssetGroup.at(static_cast<size_t>(indexPath.row()));
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Subtitle, "myAlbumCell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
    auto poster = std::make_shared<UIImageView>();
    poster->initWithFrame(CGRectMake(5, 5, 70, 70));
    auto row = static_cast<size_t>(indexPath.row());
    if (row < groupPosterImages.size())
        poster->setImage(groupPosterImages[row]);
    cell->contentView()->addSubview(poster);
    auto addLabel = [&](const std::string& text, double y, double size) {
        auto label = std::make_shared<UILabel>();
        // The poster ends at 5 + 70 = 75, so text starting at 90 leaves a gap of 15 and may run to
        // the right edge.
        label->initWithFrame(CGRectMake(90, y, width - 90, 15));
        label->setFont(UIFont::systemFontOfSize(size));
        label->setText(text);
        cell->contentView()->addSubview(label);
    };
    addLabel(JsonField::text(album, "groupLabelText"), 20, 15);
    addLabel(JsonField::text(album, "groupInfoText"), 40, 13);
    return cell;
}

void TLFAlbumLibraryVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto& album = aryAssetGroup.at(static_cast<size_t>(indexPath.row()));
    auto grid = std::make_shared<TLFAssetGroupVC>();
    grid->urlOfGroup = JsonField::text(album, "groupURL");
    grid->strGroupName = JsonField::text(album, "groupLabelText");
    grid->delegateZhanghuVC = delegateZhanghuVC;
    if (auto navigation = navigationController())
        navigation->pushViewController(grid, true);
}
