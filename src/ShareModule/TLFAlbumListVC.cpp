/*
 * Lets the user pick photos for an upload in two screens: a list of albums and, pushed on top of
 * it, a grid of one album's photos. The list hands the album's name and URL, the remaining limit
 * and the delegate down to the grid. The grid keeps two lists that share the same photo objects:
 * all items, with the camera at index 0, and the chosen ones in choosing order. A photo's status
 * and its place in the chosen list must change together, followed by updateBar and a table reload.
 * Confirming closes the picker and then passes the chosen list to the delegate.
 */
#include "src/ShareModule/TLFAlbumListVC.h"

#include "src/foundation/TLBTool.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/PhotoSourceAccess.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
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
TULO_REGISTER_CLASS(TLFPhotoListVC, TULO_PROPERTY(strAlbumName), TULO_PROPERTY(intLeftCount))

namespace {

// The grid: four square items a row with 4 points between them and 10 at the sides; the bar beneath (points).
constexpr double uploadPhotoGap = 4;
constexpr double uploadGridInset = 10;
// Used twice, to shorten the table and to place the bar, so that the two meet without overlapping.
constexpr double uploadBarHeight = 46;

// The 32 is two side insets plus three gaps, 2 * 10 + 3 * 4, and has to follow if either constant
// changes. On a 320-point screen the side is (320 - 32) / 4 = 72.
double uploadPhotoSide() { return (ControlStyle::screenWidth() - 32) / 4; }

// Albums are recognised by exact display name, in Chinese or English. Under any other name the
// jump for mode 2 finds nothing and the album list stays on screen.
bool isUploadCameraRoll(const std::string& name) { return name == "相机胶卷" || name == "Camera Roll"; }

}

void TLFAlbumListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto me = self<TLFAlbumListVC>();
    // The albums are asked for first; the library answers on a later turn, and mode 2 then jumps into the roll.
    WeakRef<TLFAlbumListVC> weakSelf = me;
    TLFAlbumPhotoTool::enumAlbumWithFinishBlock(
        [weakSelf](const std::vector<Ref<TLMAlbumCotent>>& albums) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->albumsArrived(albums);
        },
        [weakSelf] {
            if (weakSelf.lock())
                PhotoSourceAccess::showRefusal(PhotoSourceAccess::Source::Album);
        });
    createNavBarViewWithTitle(std::string("相薄"));
    // This screen is the root of its navigation, with nothing to pop back to, so the left button
    // closes the picker just as the right one does.
    createNavLeftBtnWithItem(std::string(), { me, &TLFAlbumListVC::btnClickCancel });
    createNavRightBtnWithItem(std::string("取消"), { me, &TLFAlbumListVC::btnClickCancel });
    createTableViewWithIsKeyBoardResponse(false);
}

// Takes the library's answer, shows it, and in mode 2 goes straight on to the camera roll. Albums
// are appended, so positions in maryAlbum match the table's rows and can be given to openAlbum.
void TLFAlbumListVC::albumsArrived(const std::vector<Ref<TLMAlbumCotent>>& albums)
{
    maryAlbum.insert(maryAlbum.end(), albums.begin(), albums.end());
    sbTableView->reloadData();
    if (enterMode != 2)
        return;
    // Resetting the mode before the search makes the jump happen once: a further delivery of
    // albums would only refill the list and not push a second grid.
    enterMode = 1;
    for (size_t index = 0; index < maryAlbum.size(); ++index) {
        if (isUploadCameraRoll(maryAlbum[index]->strAlbumName)) {
            // Pushed without animation, so the grid appears directly while the album list lies
            // beneath it for the back button. The break keeps a second album of a matching name
            // from being pushed too.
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
    // The table needs a cell in any case, so a row beyond the list gets a blank one.
    if (row >= maryAlbum.size())
        return cell;
    auto& album = maryAlbum[row];
    auto width = ControlStyle::screenWidth();
    auto poster = std::make_shared<UIImageView>();
    poster->initWithFrame(CGRectMake(15, 10, 50, 50));
    poster->setImage(album->imgAlbumThumb);
    cell->contentView()->addSubview(poster);
    auto name = TLBLabel::getWithFrame(CGRectMake(75, 25, width - 150, 20), album->strAlbumName,
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(13));
    cell->contentView()->addSubview(name);
    auto arrow = std::make_shared<UIImageView>();
    // The arrow keeps 15 points to the right edge and sits in the middle of the 70-point row: 24.5
    // + 21 / 2 = 35.
    arrow->initWithFrame(CGRectMake(width - 15 - 21, 24.5, 21, 21));
    arrow->setImage(UIImage::imageNamed("icon_jiantou_small"));
    cell->contentView()->addSubview(arrow);
    auto divider = std::make_shared<UIImageView>();
    divider->initWithFrame(CGRectMake(15, 69, width - 15, TLBTool::scaleAdaptWidth(1)));
    divider->setImage(UIImage::imageNamed("divider"));
    cell->contentView()->addSubview(divider);
    return cell;
}

void TLFAlbumListVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    openAlbum(static_cast<size_t>(indexPath.row()), true);
}

// Serves both the tap on a row and the jump of mode 2. The grid's fields are filled before the
// push because its viewDidLoad reads the URL, name and limit; set later, they would miss the photo
// request and the title.
void TLFAlbumListVC::openAlbum(size_t index, bool animated)
{
    if (index >= maryAlbum.size())
        return;
    auto grid = std::make_shared<TLFPhotoListVC>();
    grid->strAlbumName = maryAlbum[index]->strAlbumName;
    grid->strUrlAlbum = maryAlbum[index]->strUrlAlbum;
    grid->intLeftCount = intLeftCont;
    grid->delegateOfSelectPhoto = delegateOfSelectPhoto;
    if (auto navigation = navigationController())
        navigation->pushViewController(grid, animated);
}

// Builds the grid in a fixed order: the camera entry first, then the photo request, then the table
// and the bar. photosArrived appends to the list, so the camera has to be in it beforehand to stay
// item 0. Without an album URL no request is made and the camera is the sole item. Clearing both
// lists first means that a reloaded view starts with nothing chosen.
void TLFPhotoListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto me = self<TLFPhotoListVC>();
    marySelectPhotoContent.clear();
    maryPhotoContent.clear();
    auto camera = std::make_shared<TLMPhotoCotent>();
    camera->photoStatus = TLMPhotoCotent::cameraEntry;
    maryPhotoContent.push_back(camera);
    if (!strUrlAlbum.empty()) {
        // The request keeps the grid until the library has answered; a failure leaves the camera entry alone.
        TLFAlbumPhotoTool::enumPhotoByUrl(
            strUrlAlbum, [me](const std::vector<Ref<TLMPhotoCotent>>& photos) { me->photosArrived(photos); }, nullptr);
    }

    createNavBarViewWithTitle(strAlbumName.empty() ? std::string("相机胶卷") : strAlbumName);
    createNavLeftBtnWithItem(std::string(), { me, &TLFPhotoListVC::btnClickBack });
    createNavRightBtnWithItem(std::string("取消"), { me, &TLFPhotoListVC::btnClickCancel });
    createTableViewWithStyle(UITableViewStyle::Plain);
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    // The table ends where the bar begins: on a 568-point screen its height is 568 - 64 - 46 =
    // 458, and 64 + 458 = 522 is the bar's top.
    sbTableView->setFrame(CGRectMake(0, 64, width, height - 64 - uploadBarHeight));
    sbTableView->setBackgroundColor(ControlStyle::rgbColor(0xF2, 0xF2, 0xF2));

    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRectMake(0, height - uploadBarHeight, width, uploadBarHeight));
    bar->setBackgroundColor(ControlStyle::rgbColor(0xF2, 0xF2, 0xF2));
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, 0, width, TLBTool::scaleAdaptWidth(1)));
    line->setImage(UIImage::imageNamed("line"));
    bar->addSubview(line);
    labLeftCount = TLBLabel::getWithFrame(CGRectMake(10, 13, width / 2, 20), std::string(),
        ControlStyle::rgbColor(0x66, 0x66, 0x66), UIFont::systemFontOfSize(14));
    bar->addSubview(labLeftCount);
    btnOK = TLBButton::getWithFrame(CGRectMake(width - 75, 7, 65, 32), { me, &TLFPhotoListVC::btnClickOK });
    btnOK->setTitle("确定", UIControlState::Normal);
    btnOK->setTitleColor(ControlStyle::rgbColor(0xEF, 0x30, 0x30), UIControlState::Normal);
    btnOK->layer()->borderWidth = 1;
    btnOK->layer()->borderColor = ControlStyle::rgbColor(0xEF, 0x30, 0x30);
    btnOK->layer()->cornerRadius = 3;
    bar->addSubview(btnOK);
    view()->addSubview(bar);
    // Must come after the label and the button exist, since it writes to both. It sets the
    // starting state, such as "0/9" with the button disabled.
    updateBar();
    sbTableView->reloadData();
}

// Appends the album's photos in reverse: a library order of A, B, C gives camera, C, B, A. The
// reload waits for a later turn of the main queue, by which time viewDidLoad has created the table
// even if the answer came while it was still running.
void TLFPhotoListVC::photosArrived(const std::vector<Ref<TLMPhotoCotent>>& photos)
{
    // The newest photo comes right after the camera entry.
    maryPhotoContent.insert(maryPhotoContent.end(), photos.rbegin(), photos.rend());
    WeakRef<TLFPhotoListVC> weakSelf = self<TLFPhotoListVC>();
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->sbTableView->reloadData();
    });
}

// Brings the counter and the confirm button in line with the chosen list; with two chosen out of
// nine it reads "2/9". Call it after each change to marySelectPhotoContent, as nothing watches the
// list.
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

// Hands over the choice after closing the picker. Closing can release the navigation stack and
// this screen with it, so the screen, the delegate and a copy of the list are held in locals
// first. If the delegate is already gone, the choice is dropped.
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
    // Rounds up to whole rows: 4 items need 1 row, 5 need 2. The camera entry counts as an item,
    // so an empty album still has one row.
    return static_cast<long>((maryPhotoContent.size() + 3) / 4);
}

// With a side of 72 the first row is 82 high and the others 76. The cell places its buttons by the
// same rule, so both must change together.
std::optional<CGFloat> TLFPhotoListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The first row starts below the grid's top inset.
    return uploadPhotoSide() + (indexPath.row() == 0 ? uploadGridInset : uploadPhotoGap);
}

Ref<UITableViewCell> TLFPhotoListVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "photoCell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setBackgroundColor(ControlStyle::rgbColor(0xF2, 0xF2, 0xF2));
    auto side = uploadPhotoSide();
    auto row = static_cast<size_t>(indexPath.row());
    double top = row == 0 ? uploadGridInset : uploadPhotoGap;
    WeakRef<TLFPhotoListVC> weakSelf = self<TLFPhotoListVC>();
    for (size_t place = 0; place < 4; ++place) {
        // Turns row and column into a list index, so row 2, place 1 is item 9. The last row stops
        // at the end of the list and may hold fewer than four buttons.
        auto item = row * 4 + place;
        if (item >= maryPhotoContent.size())
            break;
        auto& photo = maryPhotoContent[item];
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->initWithFrame(
            CGRectMake(uploadGridInset + static_cast<double>(place) * (side + uploadPhotoGap), top, side, side));
        button->setBackgroundColor(UIColor::whiteColor());
        if (photo->photoStatus == TLMPhotoCotent::cameraEntry) {
            button->setImage(UIImage::imageNamed("xiangji"), UIControlState::Normal);
            button->setBackgroundColor(ControlStyle::rgbColor(0xE6, 0xE6, 0xE6));
        } else if (!photo->strUrlPhoto.empty()) {
            // A reload builds new cells, so the button may be gone when its thumbnail arrives; the
            // weak reference then lets the image drop. As buttons are not reused, a late image
            // can't land on another photo.
            WeakRef<UIButton> weakButton = button;
            // A thumbnail that cannot be made leaves the item as it is.
            TLFAlbumPhotoTool::thumbnailImgForUrl(
                photo->strUrlPhoto,
                [weakButton](const Ref<UIImage>& image) {
                    if (auto strongButton = weakButton.lock())
                        strongButton->setImage(image, UIControlState::Normal);
                },
                nullptr);
        }
        // The handler remembers the item's index, not the photo. Inserting into maryPhotoContent
        // shifts the indexes, so a reload must follow or taps would reach the neighbouring photo.
        button->addTarget(
            WeakRef<NSObject>(weakSelf),
            [weakSelf, item](UIControl&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->clickedItem(item);
            },
            UIControlEvents::TouchUpInside);
        cell->contentView()->addSubview(button);
        if (photo->photoStatus == TLMPhotoCotent::chosen) {
            auto veil = std::make_shared<UIView>();
            veil->initWithFrame(CGRectMake(0, 0, side, side));
            veil->setBackgroundColor(UIColor::whiteColor());
            veil->setAlpha(0.7);
            // The veil covers the whole button and would swallow its touches; with interaction
            // off, a tap still reaches the button and can unchoose the photo. The same goes for
            // the tick.
            veil->userInteractionEnabled = false;
            button->addSubview(veil);
            auto tick = std::make_shared<UIImageView>();
            tick->initWithFrame(CGRectMake(std::ceil(side - 20), 5, 15, 15));
            tick->setImage(UIImage::imageNamed("xuanzhe"));
            tick->userInteractionEnabled = false;
            button->addSubview(tick);
        }
    }
    return cell;
}

// Compares the chosen count with the limit and shows the toast itself when it refuses, so call it
// only when a photo is really about to be added. With a limit of 3, two chosen photos pass and
// three do not. The size is cast so that the comparison stays signed.
bool TLFPhotoListVC::isCanSelect()
{
    if (marySelectPhotoContent.empty() || static_cast<long long>(marySelectPhotoContent.size()) < intLeftCount)
        return true;
    showToastWithMessage("您本次最多可上传" + std::to_string(intLeftCount) + "张图片");
    return false;
}

void TLFPhotoListVC::clickedItem(size_t item)
{
    if (item >= maryPhotoContent.size())
        return;
    auto photo = maryPhotoContent[item];
    if (photo->photoStatus == TLMPhotoCotent::cameraEntry) {
        // The limit is checked before the camera opens, to spare the user a shot that could not be
        // chosen.
        if (!isCanSelect())
            return;
        PhotoSourceAccess::openWhenAllowed<TLFPhotoListVC>(
            PhotoSourceAccess::Source::Camera, weakSelf<TLFPhotoListVC>(), [](TLFPhotoListVC& screen) {
                auto camera = std::make_shared<UIImagePickerController>();
                camera->sourceType = UIImagePickerControllerSourceType::Camera;
                camera->mediaTypes = { kUTTypeImage };
                // Editing is why the result handler looks for an edited image before the original.
                camera->allowsEditing = true;
                camera->delegate
                    = std::static_pointer_cast<UIImagePickerControllerDelegate>(screen.self<TLFPhotoListVC>());
                if (auto navigation = screen.navigationController())
                    navigation->presentViewController(camera, true);
            });
        return;
    }
    // Unchoosing comes first and skips the limit check, so it also works when the limit is
    // reached. The erase compares references, removing this photo and keeping the others in
    // choosing order.
    if (photo->photoStatus == TLMPhotoCotent::chosen) {
        photo->photoStatus = TLMPhotoCotent::notChosen;
        std::erase(marySelectPhotoContent, photo);
    } else if (photo->photoStatus == TLMPhotoCotent::notChosen && isCanSelect()) {
        photo->photoStatus = TLMPhotoCotent::chosen;
        marySelectPhotoContent.push_back(photo);
    } else {
        return;
    }
    updateBar();
    sbTableView->reloadData();
}

// Handles a finished camera shot: closes the camera, saves the image to a file, adds it to the
// grid as chosen, and writes it to the photo album. The camera is dismissed before any check, so
// the early returns can't leave it open.
void TLFPhotoListVC::imagePickerControllerDidFinishPickingMediaWithInfo(
    UIImagePickerController& picker, const UIImagePickerInfo& info)
{
    auto protectedSelf = self<TLFPhotoListVC>();
    TLBTool::recoverStatusBarStyle();
    picker.dismissViewControllerAnimated(true);
    auto type = info.find(UIImagePickerControllerMediaType);
    auto* typeText = type == info.end() ? nullptr : type->second.json();
    // Only a type that is present, is text and differs from the image type ends the work here; a
    // missing type goes on to the image lookup.
    if (typeText && typeText->is_string() && typeText->get<std::string>() != kUTTypeImage)
        return;
    auto edited = info.find(UIImagePickerControllerEditedImage);
    if (edited == info.end())
        edited = info.find(UIImagePickerControllerOriginalImage);
    auto image = edited == info.end() ? nullptr : edited->second.objectAs<UIImage>();
    if (!image)
        return;
    // The shot is kept as a file for the upload and is chosen at once, after the camera entry.
    auto path = TLFAlbumPhotoTool::saveCaptureImage(image);
    // The limit is asked last, so its toast appears only for a shot that was saved. If saving
    // fails or the limit is reached, the grid stays as it was, yet the shot still goes to the
    // photo album below.
    if (path && !path->empty() && isCanSelect()) {
        auto photo = std::make_shared<TLMPhotoCotent>();
        photo->photoStatus = TLMPhotoCotent::chosen;
        photo->strUrlPhoto = *path;
        // Position 1 relies on the camera entry being item 0. The photos behind it move up by one
        // index, which the reload below passes on to the buttons.
        maryPhotoContent.insert(maryPhotoContent.begin() + 1, photo);
        marySelectPhotoContent.push_back(photo);
        updateBar();
        sbTableView->reloadData();
    }
    UIImageWriteToSavedPhotosAlbum(image);
}

void TLFPhotoListVC::imagePickerControllerDidCancel(UIImagePickerController& picker)
{
    TLBTool::recoverStatusBarStyle();
    picker.dismissViewControllerAnimated(true);
}
