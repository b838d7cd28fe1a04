#include "src/ShareModule/TLFAlbumListVC.h"

#include "src/foundation/TLBTool.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLFAlbumListVC, TULO_PROPERTY(enterMode), TULO_PROPERTY(intLeftCont))
TULO_REGISTER_CLASS(TLFPhotoListVC, TULO_PROPERTY(strAlbumName), TULO_PROPERTY(intLeftCount),
    // The runner's "photo pick N": the album's photo N, counted from 0 here.
    TULO_METHOD("clickedIndex:", [](TLFPhotoListVC& self, const Values& arguments) {
        auto* index = arguments.empty() ? nullptr : arguments[0].json();
        if (index && index->is_number_integer() && index->get<long long>() >= 0)
            self.clickedItem(static_cast<size_t>(index->get<long long>()) + 1);
        return Value();
    }))

namespace {

constexpr double uploadPhotoGap = 3;
constexpr double uploadBarHeight = 49;

double uploadPhotoSide() { return std::floor((ControlStyle::screenWidth() - 3 * uploadPhotoGap) / 4); }

bool isUploadCameraRoll(const std::string& name) { return name == "相机胶卷" || name == "Camera Roll"; }

}

void TLFAlbumListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto me = self<TLFAlbumListVC>();
    createNavBarViewWithTitle(std::string("相薄"));
    createNavLeftBtnWithItem(std::string(), { me, &TLFAlbumListVC::btnClickCancel });
    createNavRightBtnWithItem(std::string("取消"), { me, &TLFAlbumListVC::btnClickCancel });
    createTableViewWithIsKeyBoardResponse(false);
    if (!TLBTool::checkEnableAlbum()) {
        showAlertWithTitle("未获得授权使用照片", "请在iPhone的“设置-隐私-照片”选项中，允许“途洛在线”访问您的照片。");
        return;
    }
    // The library answers on a later turn, as the platform's does; mode 2 then jumps into the camera roll.
    WeakRef<TLFAlbumListVC> weakSelf = me;
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->albumsArrived(PhotoLibrary::shared().albums());
    });
}

void TLFAlbumListVC::albumsArrived(const std::vector<PhotoAlbum>& albums)
{
    maryAlbum.clear();
    for (auto& album : albums)
        maryAlbum.emplace_back(album.name, album.url);
    sbTableView->reloadData();
    if (enterMode != 2)
        return;
    enterMode = 1;
    for (size_t index = 0; index < maryAlbum.size(); ++index) {
        if (isUploadCameraRoll(maryAlbum[index].first)) {
            openAlbum(index, false);
            break;
        }
    }
}

void TLFAlbumListVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLFAlbumListVC::btnClickCancel(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->dismissViewControllerAnimated(true);
}

long TLFAlbumListVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(maryAlbum.size()); }

Ref<UITableViewCell> TLFAlbumListVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "albumCell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= maryAlbum.size())
        return cell;
    auto poster = std::make_shared<UIImageView>();
    poster->initWithFrame(CGRectMake(15, 10, 50, 50));
    for (auto& album : PhotoLibrary::shared().albums()) {
        if (album.url == maryAlbum[row].second && !album.assets.empty())
            poster->setImage(PhotoLibrary::shared().thumbnail(album.assets.front().url));
    }
    if (!poster->image())
        poster->setImage(UIImage::imageNamed("default_49_11"));
    cell->contentView()->addSubview(poster);
    auto name = TLBLabel::getWithFrame(CGRectMake(75, 25, ControlStyle::screenWidth() - 150, 20), maryAlbum[row].first,
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(13));
    cell->contentView()->addSubview(name);
    return cell;
}

void TLFAlbumListVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    openAlbum(static_cast<size_t>(indexPath.row()), true);
}

void TLFAlbumListVC::openAlbum(size_t index, bool animated)
{
    if (index >= maryAlbum.size())
        return;
    auto grid = std::make_shared<TLFPhotoListVC>();
    grid->strAlbumName = maryAlbum[index].first;
    grid->strUrlAlbum = maryAlbum[index].second;
    grid->intLeftCount = intLeftCont;
    grid->delegateOfSelectPhoto = delegateOfSelectPhoto;
    if (auto navigation = navigationController())
        navigation->pushViewController(grid, animated);
}

void TLFPhotoListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto me = self<TLFPhotoListVC>();
    createNavBarViewWithTitle(strAlbumName);
    createNavLeftBtnWithItem(std::string(), { me, &TLFPhotoListVC::btnClickBack });
    createNavRightBtnWithItem(std::string("取消"), { me, &TLFPhotoListVC::btnClickCancel });
    createTableViewWithStyle(UITableViewStyle::Plain);
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    sbTableView->setFrame(CGRectMake(0, 64, width, height - 64 - uploadBarHeight));

    auto camera = std::make_shared<TLMPhotoCotent>();
    camera->photoStatus = TLMPhotoCotent::cameraEntry;
    maryPhotoContent.push_back(camera);
    for (auto& album : PhotoLibrary::shared().albums()) {
        if (album.url != strUrlAlbum)
            continue;
        for (auto& asset : album.assets) {
            if (asset.isVideo)
                continue;
            auto photo = std::make_shared<TLMPhotoCotent>();
            photo->strUrlPhoto = asset.url;
            maryPhotoContent.push_back(photo);
        }
    }

    labLeftCount = TLBLabel::getWithFrame(CGRectMake(15, height - uploadBarHeight, width / 2, uploadBarHeight),
        std::string(), ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14));
    view()->addSubview(labLeftCount);
    btnOK = TLBButton::getWithFrame(
        CGRectMake(width - 15 - 70, height - uploadBarHeight + 9, 70, 31), { me, &TLFPhotoListVC::btnClickOK });
    btnOK->setTitle("确定", UIControlState::Normal);
    btnOK->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    view()->addSubview(btnOK);
    updateBar();
    sbTableView->reloadData();
}

void TLFPhotoListVC::updateBar()
{
    labLeftCount->setText(std::to_string(marySelectPhotoContent.size()) + "/" + std::to_string(intLeftCount));
    bool any = !marySelectPhotoContent.empty();
    btnOK->setEnabled(any);
    btnOK->setAlpha(any ? 1 : 0.2);
}

void TLFPhotoListVC::closePicker()
{
    if (auto navigation = navigationController())
        navigation->dismissViewControllerAnimated(true);
}

void TLFPhotoListVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFPhotoListVC::btnClickCancel(UIControl&) { closePicker(); }

void TLFPhotoListVC::btnClickOK(UIControl&)
{
    auto protectedSelf = self<TLFPhotoListVC>();
    auto delegate = delegateOfSelectPhoto.lock();
    auto chosen = marySelectPhotoContent;
    closePicker();
    if (delegate && !chosen.empty())
        delegate->didSelectedPhoto(chosen);
}

long TLFPhotoListVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>((maryPhotoContent.size() + 3) / 4);
}

std::optional<CGFloat> TLFPhotoListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return uploadPhotoSide() + uploadPhotoGap;
}

Ref<UITableViewCell> TLFPhotoListVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "photoCell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto side = uploadPhotoSide();
    auto row = static_cast<size_t>(indexPath.row());
    for (size_t place = 0; place < 4; ++place) {
        auto item = row * 4 + place;
        if (item >= maryPhotoContent.size())
            break;
        auto& photo = maryPhotoContent[item];
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->initWithFrame(CGRectMake(static_cast<double>(place) * (side + uploadPhotoGap), 0, side, side));
        button->setImage(photo->photoStatus == TLMPhotoCotent::cameraEntry
                ? UIImage::imageNamed("xiangji")
                : PhotoLibrary::shared().thumbnail(photo->strUrlPhoto),
            UIControlState::Normal);
        WeakRef<TLFPhotoListVC> weakSelf = self<TLFPhotoListVC>();
        button->addTarget(
            WeakRef<NSObject>(weakSelf),
            [weakSelf, item](UIControl&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->clickedItem(item);
            },
            UIControlEvents::TouchUpInside);
        cell->contentView()->addSubview(button);
        if (photo->photoStatus == TLMPhotoCotent::chosen) {
            auto tick = std::make_shared<UIImageView>();
            tick->initWithFrame(CGRectMake(side - 24, 4, 20, 20));
            tick->setImage(UIImage::imageNamed("xuanzhe"));
            tick->userInteractionEnabled = false;
            button->addSubview(tick);
        }
    }
    return cell;
}

void TLFPhotoListVC::clickedItem(size_t item)
{
    if (item >= maryPhotoContent.size())
        return;
    auto photo = maryPhotoContent[item];
    if (photo->photoStatus == TLMPhotoCotent::chosen) {
        photo->photoStatus = TLMPhotoCotent::notChosen;
        std::erase(marySelectPhotoContent, photo);
    } else if (static_cast<long long>(marySelectPhotoContent.size()) >= intLeftCount) {
        showToastWithMessage("您本次最多可上传" + std::to_string(intLeftCount) + "张图片");
        return;
    } else if (photo->photoStatus == TLMPhotoCotent::cameraEntry) {
        if (!TLBTool::checkEnableVideo()
            || !UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType::Camera)) {
            showAlertWithTitle("未获得授权使用相机", "请在iPhone的“设置-隐私-相机”选项中，允许途洛在线访问您的相机。");
            return;
        }
        auto camera = std::make_shared<UIImagePickerController>();
        camera->sourceType = UIImagePickerControllerSourceType::Camera;
        camera->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(self<TLFPhotoListVC>());
        presentViewController(camera, true);
        return;
    } else {
        photo->photoStatus = TLMPhotoCotent::chosen;
        marySelectPhotoContent.push_back(photo);
    }
    updateBar();
    sbTableView->reloadData();
}

void TLFPhotoListVC::imagePickerControllerDidFinishPickingMediaWithInfo(
    UIImagePickerController& picker, const UIImagePickerInfo& info)
{
    auto protectedSelf = self<TLFPhotoListVC>();
    picker.dismissViewControllerAnimated(true);
    auto found = info.find(UIImagePickerControllerOriginalImage);
    auto image = found == info.end() ? nullptr : found->second.objectAs<UIImage>();
    if (!image)
        return;
    // The shot is kept as a file for the upload and is chosen at once, after the camera entry.
    if (auto path = TLFAlbumPhotoTool::saveCaptureImage(image)) {
        auto photo = std::make_shared<TLMPhotoCotent>();
        photo->photoStatus = TLMPhotoCotent::chosen;
        photo->strUrlPhoto = *path;
        maryPhotoContent.insert(maryPhotoContent.begin() + 1, photo);
        marySelectPhotoContent.push_back(photo);
        updateBar();
        sbTableView->reloadData();
    }
    UIImageWriteToSavedPhotosAlbum(image);
}

void TLFPhotoListVC::imagePickerControllerDidCancel(UIImagePickerController& picker)
{
    picker.dismissViewControllerAnimated(true);
}
