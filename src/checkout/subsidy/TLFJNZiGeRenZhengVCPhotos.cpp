// The photo road of the certification screen: the source sheet, the picker and the crop view, the picture reduced,
// written to the cache and uploaded signed; the answer's path fills the slot.

#include "src/checkout/subsidy/TLFJNZiGeRenZhengVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/subsidy/TLMJNZiGeRenZhengModel.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/network/SBRequest.h"
#include "src/ui/controls/PhotoSourceAccess.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSFileManager.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

constexpr const char* cacheFolderName = "JNBTCertImages";
constexpr const char* uploadPath = "/order/checkoutV2/allowance/uploadPicture.jsp";

}

void TLFJNZiGeRenZhengVC::uploadFileWithIndex(long row)
{
    index(row, [this](long, unsigned long slot) { enumUploadingImage = slot; });
    auto sheet = std::make_shared<UIActionSheet>();
    sheet->initWithTitle("选择来源", std::static_pointer_cast<UIActionSheetDelegate>(self<TLFJNZiGeRenZhengVC>()),
        "取消", "拍照", { "手机相册" });
    sheet->tag = sourceSheetTag;
    sheet->showInView(view());
}

void TLFJNZiGeRenZhengVC::actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex)
{
    if (sheet.tag == sourceSheetTag && DeviceProfile::shared().userInterfaceIdiom != UserInterfaceIdiom::Pad)
        actionSheetAtIndex(buttonIndex);
}

void TLFJNZiGeRenZhengVC::actionSheetDidDismissWithButtonIndex(UIActionSheet& sheet, long buttonIndex)
{
    // On a tablet the sheet is a popover: its choice opens only once it has gone.
    if (sheet.tag == sourceSheetTag && DeviceProfile::shared().userInterfaceIdiom == UserInterfaceIdiom::Pad)
        actionSheetAtIndex(buttonIndex);
}

void TLFJNZiGeRenZhengVC::actionSheetAtIndex(long buttonIndex)
{
    auto weakScreen = weakSelf<TLFJNZiGeRenZhengVC>();
    if (buttonIndex == 0) {
        PhotoSourceAccess::openWhenAllowed<TLFJNZiGeRenZhengVC>(PhotoSourceAccess::Source::Camera, weakScreen,
            [](TLFJNZiGeRenZhengVC& screen) { screen.showPicker(UIImagePickerControllerSourceType::Camera); });
    } else if (buttonIndex == 1) {
        PhotoSourceAccess::openWhenAllowed<TLFJNZiGeRenZhengVC>(PhotoSourceAccess::Source::Album, weakScreen,
            [](TLFJNZiGeRenZhengVC& screen) { screen.showPicker(UIImagePickerControllerSourceType::PhotoLibrary); });
    } else {
        isFromCorpImage = true;
    }
}

void TLFJNZiGeRenZhengVC::showPicker(UIImagePickerControllerSourceType source)
{
    auto picker = std::make_shared<UIImagePickerController>();
    picker->sourceType = source;
    if (source == UIImagePickerControllerSourceType::Camera) {
        picker->mediaTypes = { kUTTypeImage };
        picker->allowsEditing = true;
    }
    picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(self<TLFJNZiGeRenZhengVC>());
    presentViewController(picker, true);
    isFromCorpImage = true;
}

void TLFJNZiGeRenZhengVC::imagePickerControllerDidFinishPickingMediaWithInfo(
    UIImagePickerController& picker, const UIImagePickerInfo& info)
{
    TLBTool::recoverStatusBarStyle();
    auto type = info.find(UIImagePickerControllerMediaType);
    auto* mediaType = type == info.end() ? nullptr : type->second.json();
    auto original = info.find(UIImagePickerControllerOriginalImage);
    auto picture = original == info.end() ? nullptr : original->second.objectAs<UIImage>();
    if ((mediaType && *mediaType != kUTTypeImage) || !picture) {
        showToastWithMessage(std::string("请选择正确的证件图片"));
        return;
    }
    auto size = picture->size();
    if (std::max(size.width, size.height) > longestSide) {
        showToastWithMessage(std::string("选择图片过大，请重新选择或者直接拍照"));
        return;
    }
    auto crop = std::make_shared<ImageCropViewController>();
    crop->initWithImage(picture);
    crop->blurredBackground = true;
    crop->delegate = std::static_pointer_cast<ImageCropViewControllerDelegate>(self<TLFJNZiGeRenZhengVC>());
    picker.pushViewController(crop, true);
}

void TLFJNZiGeRenZhengVC::imagePickerControllerDidCancel(UIImagePickerController&)
{
    TLBTool::recoverStatusBarStyle();
    dismissViewControllerAnimated(true);
}

void TLFJNZiGeRenZhengVC::imageCropViewControllerDidCancelCrop(ImageCropViewController&)
{
    dismissViewControllerAnimated(true);
}

void TLFJNZiGeRenZhengVC::imageCropViewControllerDidCropImage(
    ImageCropViewController&, const Ref<UIImage>& croppedImage, const CGRect&)
{
    auto protectedSelf = self<TLFJNZiGeRenZhengVC>();
    dismissViewControllerAnimated(true);
    if (croppedImage)
        cropped(croppedImage);
}

void TLFJNZiGeRenZhengVC::cropped(const Ref<UIImage>& picture)
{
    auto reduced = compressImage(*picture, pictureArea, pictureBytes);
    auto path = reduced ? saveImage(*reduced, "temp") : std::nullopt;
    // Without the file there is nothing to upload.
    if (!path) {
        showToastWithMessage(std::string("上传失败"));
        return;
    }
    req_uploadImageWithPath(*path);
}

CGSize TLFJNZiGeRenZhengVC::reducedSize(const CGSize& size, double resolution)
{
    auto area = size.width * size.height;
    if (area <= resolution)
        return size;
    auto k = std::sqrt(area / resolution);
    return CGSizeMake(size.width / (2 * k), size.height / (2 * k));
}

Ref<UIImage> TLFJNZiGeRenZhengVC::compressImage(
    const UIImage& image, double resolution, size_t size, std::vector<double>* qualities)
{
    auto target = reducedSize(image.size(), resolution);
    auto drawn = target.width == image.size().width && target.height == image.size().height
        ? image.imageDrawnInSize(image.size(), image.scale())
        : image.imageDrawnInSize(target, DeviceProfile::shared().screenScale);
    if (!drawn)
        return nullptr;
    double quality = 0.9;
    auto data = UIImageJPEGRepresentation(*drawn, quality);
    if (qualities)
        qualities->push_back(quality);
    while (data.size() > size && quality > 0.1) {
        quality -= 0.1;
        data = UIImageJPEGRepresentation(*drawn, quality);
        if (qualities)
            qualities->push_back(quality);
    }
    return UIImage::imageWithData(data, drawn->scale());
}

std::string TLFJNZiGeRenZhengVC::cacheFolder() { return TLBTool::getFilePathWithTuloCaches() + "/" + cacheFolderName; }

void TLFJNZiGeRenZhengVC::removeCacheFolder()
{
    auto files = NSFileManager::defaultManager();
    if (files->fileExistsAtPath(cacheFolder()))
        files->removeItemAtPath(cacheFolder());
}

std::optional<std::string> TLFJNZiGeRenZhengVC::saveImage(const UIImage& image, const std::string& name)
{
    removeCacheFolder();
    if (!NSFileManager::defaultManager()->createDirectoryAtPath(cacheFolder()))
        return std::nullopt;
    auto png = UIImagePNGRepresentation(image);
    if (png.empty())
        return std::nullopt;
    auto path = cacheFolder() + "/" + name;
    if (!FileIO::writeFileAtomically(path, png))
        return std::nullopt;
    return path;
}

std::string TLFJNZiGeRenZhengVC::uploadSignature(const std::string& userId)
{
    // The key signs the upload and never leaves the device.
    Json signed_ { { "userId", userId }, { "profileID", userId }, { "suffix", "jpg" },
        { "key", TLBCommonCrypto::keyOfZGRZ() } };
    return TLBCommonCrypto::md5Encrypt(TLBCommonCrypto::convertDicToData(signed_)).value_or(std::string());
}

void TLFJNZiGeRenZhengVC::req_uploadImageWithPath(const std::string& path)
{
    if (!reqUploadImage)
        reqUploadImage = std::make_shared<SBRequest>();
    reqUploadImage->cancelRequest();
    auto userId = TLFUserInfo::shared()->profileID;
    Json params { { "userId", userId }, { "profileID", userId }, { "suffix", "jpg" },
        { "sign", uploadSignature(userId) }, { "file", path } };
    auto slot = enumUploadingImage;
    auto weakScreen = weakSelf<TLFJNZiGeRenZhengVC>();
    // The certificate's picture goes only over verified HTTPS and does not stay on the device after its upload.
    reqUploadImage->reqWithViewLoadingMsgIsHTTPSParamsUrlReqModeHttpReqTypeTimeOutSecondsUpLoadFileParam(
        view(), std::string(), true, params, CheckoutRequests::mobileURL(uploadPath), 0, 0, uploadSeconds,
        [weakScreen, slot](TLBaseDataRequest& answered) {
            removeCacheFolder();
            if (auto screen = weakScreen.lock()) {
                screen->enumUploadingImage = slot;
                screen->success_uploadImage(answered.idHandleredResult);
            }
        },
        [weakScreen](TLBaseDataRequest& answered) {
            removeCacheFolder();
            if (auto screen = weakScreen.lock())
                screen->fail_uploadImage(answered.idHandleredResult);
        },
        Json { { "isOnlyFile", false } });
}

void TLFJNZiGeRenZhengVC::success_uploadImage(const Json& reply)
{
    if (!reply.is_object() || !reply.contains("picUrls") || !reply["picUrls"].is_array())
        return;
    auto prefix = reply.value("picServPath", Json());
    modelJN->strServPath = prefix.is_string() ? prefix.get<std::string>() : std::string();
    const auto& pictures = reply["picUrls"];
    auto path = pictures.empty() || !pictures[0].is_string() ? std::string() : pictures[0].get<std::string>();
    if (path.empty())
        return;
    modelJN->setPathOf(enumUploadingImage, path);
    if (sbTableView)
        sbTableView->reloadData();
    showToastWithMessage(std::string("上传成功"));
}

void TLFJNZiGeRenZhengVC::fail_uploadImage(const Json& reply)
{
    if (reply.is_object() && reply.value("isSuccess", Json()) == "N") {
        auto reason = reply.value("failReason", Json());
        if (reason.is_string() && !reason.get<std::string>().empty())
            showToastWithMessage(reason.get<std::string>());
        return;
    }
    showToastWithMessage(std::string("上传失败"));
}
