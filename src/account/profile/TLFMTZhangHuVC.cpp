/*
 * Runs the account page: it draws the rows from the shared user, opens the page or sheet behind a
 * tapped row and sends changes of avatar, gender and birthday. An avatar goes from camera or album
 * through the crop callback to a square JPEG on disk, then to the upload, and a profile refresh
 * follows. Gender is sent at once, while a birthday first waits for a fresh profile to show that
 * none is set. Both leave their value and kind in members that the sending step reads, so these
 * must be filled first.
 */
#include "src/account/profile/TLFMTZhangHuVC.h"

#include "src/ShareModule/TLFAlbumLibraryVC.h"
#include "src/account/TLAccountViews.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/TLRUserProfileA.h"
#include "src/account/profile/TLFMTNiChengVC.h"
#include "src/account/profile/TLFMTZhangHuCell.h"
#include "src/account/profile/TLFMTZhangHuRequest.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/product/TLUpLoadFileRequest.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/PhotoSourceAccess.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIDatePicker.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFMTZhangHuVC, TULO_PROPERTY(modifyType), TULO_PROPERTY(strXingBie), TULO_PROPERTY(strBirthday))

namespace {

constexpr const char* avatarUploadPath = "/profile/userImageUploader.jsp";
constexpr const char* uploadFailed = "上传失败！";
constexpr const char* birthdayFormat = "yyyy-MM-dd";

// Gives nothing when the text does not fit the format, so callers need a fallback or must accept
// an unset date.
std::optional<NSDate> dateOfText(const std::string& text, const char* format)
{
    NSDateFormatter formatter;
    formatter.setDateFormat(format);
    return formatter.dateFromString(text);
}

}

// Nothing is cut or stretched: a 300 × 200 crop lands on a 300 × 300 canvas at y = 50, with a
// faint band of 50 above and below.
Ref<UIImage> TLFMTZhangHuVC::squareAvatarCanvas(const UIImage& cropped)
{
    auto size = cropped.size();
    double side = std::max(size.width, size.height);
    return ImagePixels::imageOnCanvas(UIColor::colorWithRed(0, 0, 0, 0.05), CGSizeMake(side, side), cropped,
        CGRectMake((side - size.width) / 2, (side - size.height) / 2, size.width, size.height));
}

float TLFMTZhangHuVC::avatarQuality(size_t fullSizeJPEGBytes)
{
    if (fullSizeJPEGBytes <= avatarBytesBudget)
        return 1.0f;
    // Both numbers become floats before the division, as whole numbers would give 0 here. A JPEG
    // of 409600 bytes gets 204800 / 409600 = 0.5.
    return static_cast<float>(avatarBytesBudget) / static_cast<float>(fullSizeJPEGBytes);
}

std::string TLFMTZhangHuVC::avatarJPEG(const UIImage& square)
{
    // Scale 1 makes a point equal a pixel, so the result is 160 pixels wide on a screen of any
    // density.
    auto scaled = square.imageDrawnInSize(CGSizeMake(avatarSide, avatarSide), 1);
    // The quality is worked out from the square before scaling, so a large photo is compressed
    // more even though its scaled picture is small.
    float quality = avatarQuality(UIImageJPEGRepresentation(square, 1.0).size());
    return UIImageJPEGRepresentation(*scaled, quality);
}

void TLFMTZhangHuVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("账户信息"));
    createNavLeftBtnWithItem(std::string(), { self<TLFMTZhangHuVC>(), &TLFMTZhangHuVC::btnClickBack });
    createTableViewWithStyle(UITableViewStyle::Grouped);
    // The table can already show what the shared user holds; the reply to this request reloads it.
    refreshProfile(false);
}

void TLFMTZhangHuVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Coming back from a pushed page lands here, so a nickname changed there shows without a new
    // request.
    if (sbTableView)
        sbTableView->reloadData();
    TLBUITools::showBottomView(false);
}

void TLFMTZhangHuVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

Ref<UITableViewCell> TLFMTZhangHuVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // The cast gives null both when no cell is waiting for reuse and when it has another type;
    // either way a new one is made.
    auto cell = std::dynamic_pointer_cast<TLFMTZhangHuCell>(tableView.dequeueReusableCellWithIdentifier("zhangHuCell"));
    if (!cell) {
        cell = std::make_shared<TLFMTZhangHuCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "zhangHuCell");
    }
    // The index path has to come first: refreshCell returns without drawing when there is none.
    cell->setIndexPath(indexPath);
    cell->refreshCell();
    return cell;
}

std::optional<CGFloat> TLFMTZhangHuVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The cell lays itself out for the same 70 and 44 points, so the two places must agree.
    return indexPath.section() == 0 && indexPath.row() == 0 ? 70 : 44;
}

void TLFMTZhangHuVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto navigation = navigationController();
    // Makes a page from its class name, so this code needs no header for it. If the registry
    // yields no view controller, nothing is pushed and the caller gets null.
    auto push = [&](const char* className) {
        auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
        if (screen && navigation)
            navigation->pushViewController(screen, true);
        return screen;
    };
    if (indexPath.section() == 1) {
        push("TLFShouHuoDiZhiVC");
        return;
    }
    if (indexPath.section() == 2) {
        push("TLZhangHuAnQuanVC");
        return;
    }
    // Row 1, the login name, has no case of its own and ends in the default: it cannot be edited
    // here.
    switch (indexPath.row()) {
    case 0: {
        auto sheet = std::make_shared<UIActionSheet>();
        sheet->initWithTitle("", std::static_pointer_cast<UIActionSheetDelegate>(self<TLFMTZhangHuVC>()), "取消",
            std::nullopt, { "拍照", "选择照片" });
        // The page is the delegate of both sheets, and the tag is how the callbacks tell them
        // apart.
        sheet->tag = avatarSheetTag;
        sheet->showInView(view());
        break;
    }
    case 2:
        if (navigation)
            navigation->pushViewController(std::make_shared<TLFMTNiChengVC>(), true);
        break;
    case 3: {
        auto sheet = std::make_shared<UIActionSheet>();
        sheet->initWithTitle("", std::static_pointer_cast<UIActionSheetDelegate>(self<TLFMTZhangHuVC>()), "取消",
            std::nullopt, { "男", "女" });
        sheet->tag = genderSheetTag;
        sheet->showInView(view());
        break;
    }
    case 4: {
        // A final birthday stops here, before the warning is shown.
        if (TLFUserInfo::shared()->isBirthdaySetupFinally == "Y")
            break;
        auto alert = std::make_shared<TLCusomAlertView>();
        alert->initWithContentView(nullptr, std::nullopt, "生日一旦设置将不支持修改，是否确认设置？", false,
            std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFMTZhangHuVC>()), "取消",
            std::vector<std::string> { "确定" });
        alert->show();
        break;
    }
    case 5:
        // The new page is known only as a view controller, so its property is set by name, and
        // only if the page could be made.
        if (auto detail = push("TLFAccountInfoVC"))
            NamedSetters::setKey(*detail, "prop27", Value("账户信息"));
        break;
    default:
        break;
    }
}

void TLFMTZhangHuVC::actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex)
{
    // This callback and the next test the device in opposite ways, so a choice is handled once:
    // here on a phone, after the dismissal on a tablet.
    if (DeviceProfile::shared().userInterfaceIdiom == UserInterfaceIdiom::Pad)
        return;
    if (sheet.tag == avatarSheetTag)
        avatarChoice(buttonIndex);
    else if (sheet.tag == genderSheetTag)
        genderChoice(buttonIndex);
}

void TLFMTZhangHuVC::actionSheetDidDismissWithButtonIndex(UIActionSheet& sheet, long buttonIndex)
{
    // On a tablet the sheet is a popover: what it chose opens only once it has gone.
    if (DeviceProfile::shared().userInterfaceIdiom != UserInterfaceIdiom::Pad)
        return;
    if (sheet.tag == avatarSheetTag)
        avatarChoice(buttonIndex);
    else if (sheet.tag == genderSheetTag)
        genderChoice(buttonIndex);
}

void TLFMTZhangHuVC::avatarChoice(long buttonIndex)
{
    // The indexes follow the order of the titles given to the sheet: 0 is "拍照", 1 is "选择照片". Any
    // other index, such as that of cancel, opens nothing.
    if (buttonIndex == 0)
        openCamera();
    else if (buttonIndex == 1)
        openAlbum();
}

void TLFMTZhangHuVC::openCamera()
{
    // The page is handed over weakly and the block captures nothing; it works only on the page it
    // receives as its argument.
    PhotoSourceAccess::openWhenAllowed<TLFMTZhangHuVC>(
        PhotoSourceAccess::Source::Camera, weakSelf<TLFMTZhangHuVC>(), [](TLFMTZhangHuVC& screen) {
            auto picker = std::make_shared<UIImagePickerController>();
            picker->sourceType = UIImagePickerControllerSourceType::Camera;
            picker->mediaTypes = { kUTTypeImage };
            picker->cameraFlashMode = UIImagePickerControllerCameraFlashMode::Auto;
            picker->cameraDevice = UIImagePickerControllerCameraDevice::Rear;
            picker->showsCameraControls = true;
            picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(screen.self<TLFMTZhangHuVC>());
            screen.presentViewController(picker, true);
        });
}

void TLFMTZhangHuVC::openAlbum()
{
    PhotoSourceAccess::openWhenAllowed<TLFMTZhangHuVC>(
        PhotoSourceAccess::Source::Album, weakSelf<TLFMTZhangHuVC>(), [](TLFMTZhangHuVC& screen) {
            auto album = std::make_shared<TLFAlbumLibraryVC>();
            // The album gets this page as its crop delegate, so a picture from there arrives in
            // the same crop callback as one from the camera.
            album->delegateZhanghuVC
                = std::static_pointer_cast<ImageCropViewControllerDelegate>(screen.self<TLFMTZhangHuVC>());
            auto navigation = std::make_shared<SBNavigationController>();
            // The album is presented, not pushed, so it needs a navigation stack of its own.
            navigation->initWithRootViewController(album);
            screen.presentViewController(navigation, true);
        });
}

void TLFMTZhangHuVC::imagePickerControllerDidFinishPickingMediaWithInfo(
    UIImagePickerController& picker, const UIImagePickerInfo& info)
{
    auto original = info.find(UIImagePickerControllerOriginalImage);
    auto image = original == info.end() ? nullptr : original->second.objectAs<UIImage>();
    // Without an original image in the info there is nothing to crop, and the picker stays open.
    if (!image)
        return;
    auto crop = std::make_shared<ImageCropViewController>();
    // An avatar is square: the crop keeps the photo's middle square unless the person moves it.
    crop->initWithSquareOf(image);
    crop->blurredBackground = true;
    crop->delegate = std::static_pointer_cast<ImageCropViewControllerDelegate>(self<TLFMTZhangHuVC>());
    // The crop view goes onto the picker's own stack, so the single dismissal in the crop
    // callbacks closes both.
    picker.pushViewController(crop, true);
}

void TLFMTZhangHuVC::imagePickerControllerDidCancel(UIImagePickerController&) { dismissViewControllerAnimated(true); }

void TLFMTZhangHuVC::imageCropViewControllerDidCropImage(
    ImageCropViewController&, const Ref<UIImage>& croppedImage, const CGRect&)
{
    // Holds the page through the dismissal, because the upload below still needs it.
    auto protectedSelf = self<TLFMTZhangHuVC>();
    dismissViewControllerAnimated(true);
    if (croppedImage)
        uploadAvatar(croppedImage);
}

void TLFMTZhangHuVC::imageCropViewControllerDidCancelCrop(ImageCropViewController&)
{
    dismissViewControllerAnimated(true);
}

void TLFMTZhangHuVC::uploadAvatar(const Ref<UIImage>& cropped)
{
    // Without a canvas there is nothing to encode, so the person gets the failure message and no
    // file is touched.
    auto square = squareAvatarCanvas(*cropped);
    if (!square) {
        showToastWithMessage(std::string(uploadFailed));
        return;
    }
    auto folder = TLBTool::getFilePathWithTuloCaches() + "/commentSizeImages";
    // The page stays alive until the picture is written; the upload itself starts back on the main thread.
    auto protectedSelf = self<TLFMTZhangHuVC>();
    // Scaling, encoding twice and writing to disk are slow, so they run off the main thread to
    // keep the page responsive.
    DispatchQueue::global()->async([protectedSelf, square, folder] {
        auto jpeg = avatarJPEG(*square);
        // The name is fixed, so a new avatar replaces the file of the one before.
        std::string path = folder + "/userImage.png";
        bool isWritten = false;
        // The folder must exist before the write. An empty JPEG or a folder that cannot be made
        // leaves the flag false, and the main thread then reports the failure.
        if (!jpeg.empty() && NSFileManager::defaultManager()->createDirectoryAtPath(folder))
            isWritten = FileIO::writeFileAtomically(path, jpeg);
        // The toast and the upload both work with the page's views, which belong to the main
        // thread.
        DispatchQueue::main()->async([protectedSelf, path, isWritten] {
            // A picture that could not be written would go up as an empty file: nothing is sent.
            if (!isWritten) {
                protectedSelf->showToastWithMessage(std::string(uploadFailed));
                return;
            }
            protectedSelf->startUpload(path);
        });
    });
}

void TLFMTZhangHuVC::startUpload(const std::string& path)
{
    // One request object serves all uploads of this page, so the path has to be set anew before
    // each start.
    if (!reqImage)
        reqImage = std::make_shared<TLUpLoadFileRequest>();
    reqImage->imgLocalPath = path;
    // The page owns the request, so blocks holding the page strongly could keep both alive for
    // good.
    WeakRef<TLFMTZhangHuVC> weakSelf = self<TLFMTZhangHuVC>();
    reqImage->reqUploadFileView(
        view(), Json(), TLComUtilReqURL::getDefaultUrl() + "/mobile" + avatarUploadPath, 0,
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& reply = request.idHandleredResult;
            auto success = reply.is_object() ? reply.find("isSuccess") : reply.end();
            // The order of the tests matters: the value is read only after the reply has proved to
            // be an object with that key. Anything but the text "Y" counts as a failure.
            if (!reply.is_object() || success == reply.end() || *success != "Y") {
                strongSelf->showToastWithMessage(std::string(uploadFailed));
                return;
            }
            // The folder of old pictures goes first; the refresh then fetches the profile and
            // reloads the table, whose first row asks for the avatar's address again.
            auto pictures = TLBTool::getFilePathWithTuloCaches() + "/userImages";
            auto files = NSFileManager::defaultManager();
            // FIXME: a folder that cannot be removed only keeps old pictures around.
            if (files->fileExistsAtPath(pictures))
                files->removeItemAtPath(pictures);
            strongSelf->refreshProfile(false);
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showToastWithMessage(std::string(uploadFailed));
        },
        true);
}

void TLFMTZhangHuVC::genderChoice(long buttonIndex)
{
    // Closing the sheet without a choice gives another index and must not send anything.
    if (buttonIndex != 0 && buttonIndex != 1)
        return;
    // The server's codes run against the sheet's order: index 0, "男", becomes "2" and index 1,
    // "女", becomes "1".
    strXingBie = buttonIndex == 0 ? "2" : "1";
    modifyType = 0;
    sendModification();
}

void TLFMTZhangHuVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    // Index 1 is "确定". The flag is tested again because a profile reply may have made the birthday
    // final while the alert was open.
    if (buttonIndex == 1 && TLFUserInfo::shared()->isBirthdaySetupFinally != "Y")
        showDatePanel();
}

void TLFMTZhangHuVC::showDatePanel()
{
    auto bounds = UIScreen::mainScreen()->bounds();
    // The cover is added before the panel and so lies beneath it: a tap beside the panel closes
    // it, a tap on the panel does not reach the cover.
    viewCover = std::make_shared<UIView>();
    viewCover->initWithFrame(bounds);
    viewCover->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.2));
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFMTZhangHuVC>(), &TLFMTZhangHuVC::coverTapped);
    viewCover->addGestureRecognizer(tap);
    view()->addSubview(viewCover);

    viewDate = std::make_shared<UIView>();
    // The 256 points are the 40 of the button bar plus the 216 of the picker, so the panel ends at
    // the bottom of the screen.
    viewDate->initWithFrame(CGRectMake(0, bounds.size.height - 256, bounds.size.width, 256));
    viewDate->setBackgroundColor(UIColor::whiteColor());
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRectMake(0, 0, bounds.size.width, 40));
    bar->setBackgroundColor(TLAccountViews::rgb(245, 245, 245));
    viewDate->addSubview(bar);
    auto makeButton = [&](const char* title, double x, void (TLFMTZhangHuVC::*action)(UIControl&)) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->initWithFrame(CGRectMake(x, 0, 50, 40));
        button->setTitle(title, UIControlState::Normal);
        button->setTitleColor(TLAccountViews::rgb(23, 132, 252), UIControlState::Normal);
        button->addTarget(self<TLFMTZhangHuVC>(), action, UIControlEvents::TouchUpInside);
        bar->addSubview(button);
    };
    makeButton("取消", 15, &TLFMTZhangHuVC::btnClickDateCancel);
    // A width of 50 at width - 65 leaves 15 points at the right, the same margin as "取消" has at
    // the left.
    makeButton("确定", bounds.size.width - 65, &TLFMTZhangHuVC::btnClickDateConfirm);

    dataPick = std::make_shared<UIDatePicker>();
    dataPick->initWithFrame(CGRectMake(0, 40, bounds.size.width, 216));
    dataPick->datePickerMode = UIDatePickerMode::Date;
    // This text has no leading zeros, hence "yyyy-M-d" and not the format used for stored
    // birthdays.
    dataPick->setMinimumDate(dateOfText("1915-1-1", "yyyy-M-d"));
    dataPick->setMaximumDate(NSDate::dateWithTimeIntervalSinceNow(28800));
    auto& birthday = TLFUserInfo::shared()->birthday;
    // A stored birthday that does not read as a date starts the picker where it would without one.
    auto start = birthday.empty() ? std::nullopt : dateOfText(birthday, birthdayFormat);
    // With no readable birthday the picker opens at 1 January 1980.
    if (!start)
        start = dateOfText("1980-1-1", "yyyy-M-d");
    if (start)
        dataPick->setDate(*start);
    viewDate->addSubview(dataPick);
    view()->addSubview(viewDate);
}

void TLFMTZhangHuVC::closeDatePanel()
{
    if (viewDate)
        viewDate->removeFromSuperview();
    if (viewCover)
        viewCover->removeFromSuperview();
    // Dropping both references makes a second call do nothing. The picker's own reference stays
    // until the next panel replaces it.
    viewDate.reset();
    viewCover.reset();
}

void TLFMTZhangHuVC::btnClickDateCancel(UIControl&) { closeDatePanel(); }

void TLFMTZhangHuVC::btnClickDateConfirm(UIControl&)
{
    if (!dataPick)
        return;
    NSDateFormatter formatter;
    formatter.setDateFormat(birthdayFormat);
    // The text takes the "yyyy-MM-dd" form the server expects, for example "1980-01-01".
    strBirthday = formatter.stringFromDate(dataPick->date());
    closeDatePanel();
    // Kind and value must both be in place before the refresh, since its reply may go straight on
    // to sendModification, which reads them.
    modifyType = 1;
    refreshProfile(true);
}

void TLFMTZhangHuVC::refreshProfile(bool withBirthdayStep)
{
    // A newer refresh replaces the one before it, so at most one is held by the page.
    if (reqProfileA)
        reqProfileA->cancelRequest();
    reqProfileA = std::make_shared<TLRUserProfileA>();
    // The request keeps its blocks as long as the page keeps the request: the blocks hold the page weakly.
    auto weakSelf = this->weakSelf<TLFMTZhangHuVC>();
    reqProfileA->reqWithView(
        view(),
        [weakSelf, withBirthdayStep](TLBaseDataRequest&) {
            auto protectedSelf = weakSelf.lock();
            if (!protectedSelf)
                return;
            // A plain refresh ends with redrawing the rows; only the path from the date panel goes
            // further.
            if (!withBirthdayStep) {
                if (protectedSelf->sbTableView)
                    protectedSelf->sbTableView->reloadData();
                return;
            }
            // The birthday can be set once, perhaps on another device, so the flag is read after
            // the reply and not when the button was pressed.
            if (TLFUserInfo::shared()->isBirthdaySetupFinally != "Y") {
                protectedSelf->sendModification();
                return;
            }
            // Nothing is sent in this case; the reload replaces the row's value with the birthday
            // the shared user holds.
            protectedSelf->showAlertWithMessage("不能重复设置生日");
            if (protectedSelf->sbTableView)
                protectedSelf->sbTableView->reloadData();
        },
        [](TLBaseDataRequest&) {});
}

void TLFMTZhangHuVC::sendModification()
{
    if (reqZhangHu)
        reqZhangHu->cancelRequest();
    reqZhangHu = std::make_shared<TLFMTZhangHuRequest>();
    // Choosing "女" leaves modifyType 0 and strXingBie "1", so flag "2" goes out with value "1". A
    // birthday goes out as flag "3" with its date.
    reqZhangHu->strFieldFlag = modifyType == 0 ? "2" : "3";
    reqZhangHu->strfieldValue = modifyType == 0 ? strXingBie : strBirthday;
    reqZhangHu->setReqMode(0);
    reqZhangHu->setNetHUDShowView(view());
    reqZhangHu->setCanCanCelForHUD(false);
    reqZhangHu->setCanClickNetViewForHUD(true);
    reqZhangHu->setIsMask(true);
    reqZhangHu->setIsNotShowToastView(true);
    WeakRef<TLFMTZhangHuVC> weakSelf = self<TLFMTZhangHuVC>();
    // A copy, because modifyType may already stand for another change when the reply comes.
    long long type = modifyType;
    reqZhangHu->reqSuccess(
        [weakSelf, type](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto user = TLFUserInfo::shared();
            // The sum maps the kind to its row: gender 0 + 3 = 3, birthday 1 + 3 = 4. Moving these
            // rows in the table breaks it. The cell is null while its row is off screen; the
            // shared user is updated all the same and the row picks it up when next drawn.
            auto cell = std::dynamic_pointer_cast<TLFMTZhangHuCell>(strongSelf->visibleCell(0, type + 3));
            if (type == 0) {
                auto text = strongSelf->strXingBie == "2" ? "男" : "女";
                user->gender = text;
                if (cell)
                    cell->resetSexy(text);
            } else {
                user->birthday = strongSelf->strBirthday;
                // Set here without waiting for a new profile, so the row refuses a second change
                // from now on.
                user->isBirthdaySetupFinally = "Y";
                if (cell)
                    cell->resetBirthday(strongSelf->strBirthday);
            }
        },
        [](TLBaseDataRequest&, long long) {}, nullptr);
}

Ref<UITableViewCell> TLFMTZhangHuVC::visibleCell(long section, long row)
{
    // Null without a table, and also for a row that is not on screen, so callers must test the
    // result.
    return sbTableView ? sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, section)) : nullptr;
}
