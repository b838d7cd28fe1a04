#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/ImageCropViewController.h"
#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIImagePickerController.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class SBRequest;
class TLCActionSheet;
class TLCJNZiGeRenZhengBottonView;
class TLMJNZiGeRenZhengModel;
class UIImage;

// How the certification screen was opened: from the subsidy fill order (save and return) or from the goods page
// (place the subsidy purchase).
enum TLJNZGRZPushType : long {
    TLJNZGRZPushTypeSave = 0,
    TLJNZGRZPushTypePurchase = 1,
};

// The energy-saving subsidy certification ("节能补贴资格认证"): name, certificate type and numbers, photos of the
// certificates and the agreement to the subsidy notice, loaded from the record the server keeps for the user and
// sent back by the bottom button, as a save or as the subsidy purchase. The photo road picks, crops, reduces and
// uploads a picture per slot. Every request goes over verified HTTPS. Main thread.
class TLFJNZiGeRenZhengVC : public SBViewController,
                            public UIAlertViewDelegate,
                            public UIActionSheetDelegate,
                            public UIImagePickerControllerDelegate,
                            public ImageCropViewControllerDelegate {
    TULO_OBJECT(TLFJNZiGeRenZhengVC, SBViewController)
public:
    // Photo limits: points, square points, bytes, seconds.
    static constexpr double longestSide = 5000;
    static constexpr double pictureArea = 384000;
    static constexpr size_t pictureBytes = 2097152;
    static constexpr double uploadSeconds = 60;
    static constexpr long sourceSheetTag = 32120;

    TLFJNZiGeRenZhengVC();
    ~TLFJNZiGeRenZhengVC() override;

    static Ref<TLFJNZiGeRenZhengVC> jnzgrzVCWithParams(const Json& params, long pushType);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    static Json appCountData(const std::optional<std::string>& prop27);

    // Requests.
    void req_getInfo();
    void req_saveInfo();
    void req_purchase();
    // The form's parameters after the checks; nothing (the first failing check's toast shown) when one fails.
    std::optional<Json> params4Purchase();
    void saveTapped();
    void showTypeList();
    void showUploadTip();

    // The photo road.
    void uploadFileWithIndex(long row);
    // Calls the block with the row and its photo slot; rows that are no photo row do not call it.
    void index(long row, const std::function<void(long row, unsigned long slot)>& block) const;
    void actionSheetAtIndex(long buttonIndex);
    // The picture reduced towards the area and the byte size; the qualities tried, in order, when asked for.
    static Ref<UIImage> compressImage(
        const UIImage& image, double resolution, size_t size, std::vector<double>* qualities = nullptr);
    // The size (points) a picture is redrawn at before encoding.
    static CGSize reducedSize(const CGSize& size, double resolution);
    // Writes the picture as PNG to "temp" in a fresh cache folder; nothing when it cannot be written.
    static std::optional<std::string> saveImage(const UIImage& image, const std::string& name);
    static std::string cacheFolder();
    // "sign" of an upload: the MD5 of the canonical text of the user ids, the suffix and the key.
    static std::string uploadSignature(const std::string& userId);
    void req_uploadImageWithPath(const std::string& path);
    void success_uploadImage(const Json& reply);
    void fail_uploadImage(const Json& reply);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;
    void actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex) override;
    void actionSheetDidDismissWithButtonIndex(UIActionSheet& sheet, long buttonIndex) override;
    void imagePickerControllerDidFinishPickingMediaWithInfo(
        UIImagePickerController& picker, const UIImagePickerInfo& info) override;
    void imagePickerControllerDidCancel(UIImagePickerController& picker) override;
    void imageCropViewControllerDidCropImage(
        ImageCropViewController& crop, const Ref<UIImage>& croppedImage, const CGRect& cropRect) override;
    void imageCropViewControllerDidCancelCrop(ImageCropViewController& crop) override;

    std::optional<std::string> strPageName4Prop27;
    Ref<TLMJNZiGeRenZhengModel> modelJN;
    WeakRef<TLCJNZiGeRenZhengBottonView> viewBottom;
    Ref<SBRequest> reqUploadImage;
    Ref<SBRequest> reqSaveInfo;
    Ref<SBRequest> reqPurchase;
    Ref<SBRequest> reqGetInfo;
    Json dictParams4Origin;
    unsigned long enumUploadingImage { 0 };
    long enumPushType { TLJNZGRZPushTypeSave };
    bool isFromCorpImage { false };
    bool isFromXunZhi { false };
    Ref<TLCActionSheet> typeSheet;

private:
    void sendForm(const Ref<SBRequest>& request, const std::string& path, const Json& params, bool isPurchase);
    void formRefused(const Json& reply);
    void pushScreen(const Ref<UIViewController>& screen);
    void showPicker(UIImagePickerControllerSourceType source);
    void cropped(const Ref<UIImage>& picture);
    static void removeCacheFolder();
};
