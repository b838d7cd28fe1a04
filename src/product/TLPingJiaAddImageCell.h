#pragma once

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIImagePickerController.h"
#include "platform/ui/UITableViewCell.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TLBButton;
class TLPingLunAndAddPingLunVC;
class UIControl;
class UIImage;

// Up to five pictures of a goods from the photo library or the camera. A picked picture shows at once and its
// upload data (cut to 800 wide, JPEG toward 200 KB) is prepared off the main thread, then handed to the screen;
// a tap on a shown picture or its badge asks to delete it.
class TLPingJiaAddImageCell : public UITableViewCell,
                              public UIActionSheetDelegate,
                              public UIAlertViewDelegate,
                              public UIImagePickerControllerDelegate {
    TULO_OBJECT(TLPingJiaAddImageCell, UITableViewCell)
public:
    static constexpr long maxImages = 5;
    static constexpr long long buttonTagBase = 9999;
    static constexpr long long badgeTagBase = 1111;

    using AddImageBlock = std::function<void(const std::optional<std::string>& data, const NSIndexPath& indexPath)>;
    using DeleteImageBlock = std::function<void(long position, const NSIndexPath& indexPath)>;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    void btnClickImage(UIControl& sender);
    void actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex) override;
    void actionSheetDidDismissWithButtonIndex(UIActionSheet& sheet, long buttonIndex) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;
    void imagePickerControllerDidFinishPickingMediaWithInfo(
        UIImagePickerController& picker, const UIImagePickerInfo& info) override;
    void imagePickerControllerDidCancel(UIImagePickerController& picker) override;

    // Shows a picture in the next free place and prepares its upload data.
    void showImage(const Ref<UIImage>& image);
    // Deletes the picture at a 1-based position; deleteLastImage the last one.
    void deleteImageAtPosition(long position);
    void deleteLastImage();

    // The picture cut to 800 pixels wide at most and encoded as JPEG toward 204800 bytes.
    static std::string getUpLoadImage(const UIImage& image);
    // The quality of the second encoding after a first one of that many bytes.
    static float uploadQuality(std::size_t firstLength);

    Ref<TLBButton> imageButton(long index) const;
    Ref<UIView> deleteBadge(long index) const;

    WeakRef<TLPingLunAndAddPingLunVC> supperVC;
    NSIndexPath indexPath;
    AddImageBlock addImageBlock;
    DeleteImageBlock deleteImageBlock;
    long imageSelectNums { 0 };
    // One entry per picture shown and prepared.
    std::vector<std::string> imageArray;

private:
    void sourceChoice(long buttonIndex);
    void openPicker(UIImagePickerControllerSourceType source);
    void setPlaceholder(TLBButton& button, bool first);

    std::vector<Ref<TLBButton>> _buttons;
    std::vector<Ref<UIView>> _badges;
};
