#pragma once

#include "src/ShareModule/MWPhotoBrowser.h"
#include "src/ShareModule/TLFAlbumPhotoTool.h"
#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class SBRequest;
class SBViewController;
class TLBLabel;
class TLFAddPhotoImgv;
class TLRAppraiseAddImage;
class UIImage;

// A row of square picture slots whose pictures upload one after another as soon as they are added: review
// pictures (mode 1, five slots), returns pictures (mode 2, five) or a waybill photo (mode 3, two). The host reads
// the slots' states and server URLs when it submits. Main thread.
class TLFAppraiseImgvCell : public SBTableViewCell,
                            public TLDSelectPhoto,
                            public MWPhotoBrowserDelegate,
                            public UIAlertViewDelegate {
    TULO_OBJECT(TLFAppraiseImgvCell, SBTableViewCell)
public:
    static constexpr long long fromReview = 1;
    static constexpr long long fromReturns = 2;
    static constexpr long long fromWaybill = 3;
    static constexpr long long slotTagBase = 20160314;
    static constexpr long deleteAlertTag = 20160323;
    static constexpr const char* uploadFolder = "commentImages";
    // How long the browser waits for a full-screen picture.
    static constexpr double pictureWaitSeconds = 10;

    ~TLFAppraiseImgvCell() override;
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, long long mode);

    void resetStatus();
    long obtainLeftImgvNum() const;
    Ref<TLFAddPhotoImgv> obtainImgvByTag(long long tag) const;
    Ref<TLFAddPhotoImgv> obtainImgvByStatus(long long status) const;
    static double fltImgvWight();

    Ref<TLFAddPhotoImgv> addImage(const std::string& reference);
    Ref<TLFAddPhotoImgv> deleteImage(const std::string& reference);
    void uploadImg();
    void cancelReqUpLoadImg();
    void deleteReqUploadImg();

    // The picture cut to 800 pixels wide at most and encoded as JPEG toward 204800 bytes.
    static std::string getUpLoadImage(const UIImage& image);
    // The picture redrawn at scale 1, 800 pixels wide at most.
    static Ref<UIImage> uploadSizedImage(const UIImage& image);
    // The quality of the second encoding after a first one of that many bytes.
    static float uploadQuality(std::size_t firstLength);
    // Writes the data into the upload folder; the path, or nothing.
    static std::optional<std::string> saveImage(const std::string& data, const std::string& name);
    static void removeAllImagesAndFile();
    static std::string uploadFolderPath();
    void req_AddImage_URL(const std::string& path, long long tag);
    void req_THHAddImage_URL(const std::string& path, long long tag);

    void openAlbum();
    void didSelectedPhoto(const std::vector<Ref<TLMPhotoCotent>>& photos) override;
    void showBigImage(TLFAddPhotoImgv& slot);
    std::vector<std::string> obtainBigUrl();
    unsigned long numberOfPhotosInPhotoBrowser(MWPhotoBrowser& browser) override;
    Ref<MWPhoto> photoBrowserPhotoAtIndex(MWPhotoBrowser& browser, unsigned long index) override;
    void deleteImgvFormBigView(unsigned long index) override;
    void willDismissController() override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    bool isUploadingImg { false };
    long long intImgvCount { 0 };
    long long from { 0 };
    std::vector<Ref<TLFAddPhotoImgv>> maryImgv;
    WeakRef<SBViewController> superVC;
    std::string strShippingID;
    std::string strOrderID;
    std::string strCommerceItemId;
    std::string strCommerceItemDetailId;
    std::string strMd5str;
    std::string strReturnRequestId;
    std::vector<std::string> maryUrl;
    Ref<TLFAddPhotoImgv> imgvWillDelete;
    Ref<TLRAppraiseAddImage> reqUploadImg;
    Ref<SBRequest> reqTHHUploadImg;
    Ref<TLBLabel> labTitle;

private:
    // An upload's success with the address its reply names (any kind of value): a failure without one.
    void uploadEnded(long long tag, const Json& url);
    void slotUploaded(long long tag, const std::string& url);
    void uploadFailed(long long tag);
    void slotFailed(long long tag);
    void scheduleNext();
    void sendPrepared(const Ref<UIImage>& image, long long tag);
    void askDelete(TLFAddPhotoImgv& slot);
    void retry(TLFAddPhotoImgv& slot);
};
