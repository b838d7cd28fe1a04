#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/ui/ImageCropViewController.h"
#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UIImagePickerController.h"

#include <string>

class TLFMTZhangHuRequest;
class TLRUserProfileA;
class TLUpLoadFileRequest;
class UIDatePicker;

// The account information page: the user's avatar, login name, nickname, gender and birthday (once only), and the
// ways to the detailed profile, the addresses and the account security. Every value is read from the shared user.
// A new avatar comes from the camera or the album through the crop view and is uploaded as a 160 × 160 JPEG.
class TLFMTZhangHuVC : public SBViewController,
                       public UIActionSheetDelegate,
                       public TLCusomAlertViewDelegate,
                       public UIImagePickerControllerDelegate,
                       public ImageCropViewControllerDelegate {
    TULO_OBJECT(TLFMTZhangHuVC, SBViewController)
public:
    static constexpr long avatarSheetTag = 44444;
    static constexpr long genderSheetTag = 55555;
    // The avatar's side in pixels, and the byte length above which its quality drops.
    static constexpr int avatarSide = 160;
    static constexpr size_t avatarBytesBudget = 204800;

    // The cropped picture centred on a square of its longer side, filled with black at 5 %.
    static Ref<UIImage> squareAvatarCanvas(const UIImage& cropped);
    // The JPEG quality for a square whose full-size JPEG takes that many bytes: 1, or the budget over the bytes.
    static float avatarQuality(size_t fullSizeJPEGBytes);
    // The JPEG of the avatar as it is uploaded: the square scaled to 160 × 160 at the quality above.
    static std::string avatarJPEG(const UIImage& square);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl&);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 3; }
    long tableViewNumberOfRowsInSection(UITableView&, long section) override { return section == 0 ? 6 : 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 10; }
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    void actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex) override;
    void actionSheetDidDismissWithButtonIndex(UIActionSheet& sheet, long buttonIndex) override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex) override;
    void imagePickerControllerDidFinishPickingMediaWithInfo(
        UIImagePickerController&, const UIImagePickerInfo&) override;
    void imagePickerControllerDidCancel(UIImagePickerController&) override;
    void imageCropViewControllerDidCropImage(
        ImageCropViewController&, const Ref<UIImage>& croppedImage, const CGRect& cropRect) override;
    void imageCropViewControllerDidCancelCrop(ImageCropViewController&) override;

    // The date panel's buttons and its cover.
    void btnClickDateCancel(UIControl&);
    void btnClickDateConfirm(UIControl&);
    void coverTapped(UIGestureRecognizer&) { closeDatePanel(); }

    Ref<TLFMTZhangHuRequest> reqZhangHu;
    Ref<TLRUserProfileA> reqProfileA;
    Ref<TLUpLoadFileRequest> reqImage;
    // 0 gender, 1 birthday.
    long long modifyType { 0 };
    std::string strXingBie;
    std::string strBirthday;
    Ref<UIView> viewCover;
    Ref<UIView> viewDate;
    Ref<UIDatePicker> dataPick;

private:
    void avatarChoice(long buttonIndex);
    void openCamera();
    void openAlbum();
    void genderChoice(long buttonIndex);
    void showDatePanel();
    void closeDatePanel();
    // The profile refresh; with the birthday step the birthday is sent afterwards unless the server has one.
    void refreshProfile(bool withBirthdayStep);
    void sendModification();
    void uploadAvatar(const Ref<UIImage>& cropped);
    void startUpload(const std::string& path);
    Ref<UITableViewCell> visibleCell(long section, long row);
};
