#include "src/ShareModule/TLFAlbumLibraryVC.h"

#include "src/ShareModule/TLFAssetGroupVC.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIColor.h"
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

namespace {

constexpr const char* photoAccessTitle = "未获得授权使用照片";
constexpr const char* photoAccessMessage = "请在iPhone的“设置-隐私-照片”选项中，允许“途洛在线”访问您的照片。";

std::string albumText(const Json& album, const char* key)
{
    auto found = album.find(key);
    return found != album.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}

void TLFAlbumLibraryVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    createNavBarViewWithTitle(std::string("我的相册"));
    createNavLeftBtnWithItem(std::string("关闭"), { self<TLFAlbumLibraryVC>(), &TLFAlbumLibraryVC::btnClickClose });
    createTableViewWithStyle(UITableViewStyle::Plain);
    if (!PhotoLibrary::isAuthorized()) {
        showAlertWithTitle(photoAccessTitle, photoAccessMessage);
        return;
    }
    for (auto& album : PhotoLibrary::shared().albums()) {
        long photos = 0;
        for (auto& asset : album.assets)
            photos += asset.isVideo ? 0 : 1;
        aryAssetGroup.push_back({ { "groupLabelText", album.name.empty() ? " " : album.name },
            { "groupURL", album.url }, { "groupInfoText", std::to_string(photos) } });
    }
    sbTableView->reloadData();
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
    auto& album = aryAssetGroup.at(static_cast<size_t>(indexPath.row()));
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Subtitle, "myAlbumCell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
    auto poster = std::make_shared<UIImageView>();
    poster->initWithFrame(CGRectMake(5, 5, 70, 70));
    for (auto& libraryAlbum : PhotoLibrary::shared().albums()) {
        if (libraryAlbum.url == albumText(album, "groupURL") && !libraryAlbum.assets.empty())
            poster->setImage(PhotoLibrary::shared().thumbnail(libraryAlbum.assets.back().url));
    }
    if (!poster->image())
        poster->setImage(UIImage::imageNamed("default_49_11"));
    cell->contentView()->addSubview(poster);
    auto addLabel = [&](const std::string& text, double y, double size) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRectMake(90, y, width - 90, 15));
        label->setFont(UIFont::systemFontOfSize(size));
        label->setText(text);
        cell->contentView()->addSubview(label);
    };
    addLabel(albumText(album, "groupLabelText"), 20, 15);
    addLabel(albumText(album, "groupInfoText"), 40, 13);
    return cell;
}

void TLFAlbumLibraryVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto& album = aryAssetGroup.at(static_cast<size_t>(indexPath.row()));
    auto grid = std::make_shared<TLFAssetGroupVC>();
    grid->urlOfGroup = albumText(album, "groupURL");
    grid->strGroupName = albumText(album, "groupLabelText");
    grid->delegateZhanghuVC = delegateZhanghuVC;
    if (auto navigation = navigationController())
        navigation->pushViewController(grid, true);
}
