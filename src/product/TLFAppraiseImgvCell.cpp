/*
 * Runs a row of picture slots as a queue that uploads one picture at a time. The references chosen
 * in the album fill the free slots from the left as waiting, and uploadImg takes the leftmost
 * waiting one, fetches its picture, writes a reduced JPEG into a cache folder and sends it with
 * the request that fits the row's mode. Success and failure both end in scheduleNext, which
 * returns to uploadImg until no slot is waiting. The slot states in maryImgv are the queue itself,
 * while isUploadingImg and the two held requests keep a second upload from starting beside the
 * first. Asking about a deletion and opening the browser put the running picture back to waiting,
 * and a later uploadImg resumes it.
 */
#include "src/product/TLFAppraiseImgvCell.h"

#include "src/ShareModule/MWPhoto.h"
#include "src/ShareModule/TLFAddPhotoImgv.h"
#include "src/ShareModule/TLFAlbumListVC.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/ReplyId.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/product/TLRAppraiseAddImage.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

// The returns screens sit below this library and reach the row by name.
TULO_REGISTER_CLASS(TLFAppraiseImgvCell, TULO_PROPERTY(strShippingID), TULO_PROPERTY(strOrderID),
    TULO_PROPERTY(strCommerceItemId), TULO_PROPERTY(strCommerceItemDetailId), TULO_PROPERTY(strMd5str),
    TULO_PROPERTY(strReturnRequestId), TULO_PROPERTY(from),
    TULO_METHOD("initWithStyle:reuseIdentifier:from:",
        [](TLFAppraiseImgvCell& self, const Values& arguments) {
            // A missing or wrongly typed argument falls back to an empty identifier or to mode 0,
            // and mode 0 gives a row without slots.
            auto* identifier = arguments.size() > 1 ? arguments[1].json() : nullptr;
            auto* mode = arguments.size() > 2 ? arguments[2].json() : nullptr;
            self.initWithStyle(UITableViewCellStyle::Default,
                identifier && identifier->is_string() ? identifier->get<std::string>() : std::string(),
                mode && mode->is_number_integer() ? JsonNumber::integerOr(*mode, 0LL) : 0);
            return Value();
        }),
    TULO_METHOD("setSuperVC:", [](TLFAppraiseImgvCell& self, const Values& arguments) {
        self.superVC = arguments.empty() ? nullptr : arguments[0].objectAs<SBViewController>();
        return Value();
    }))

namespace {

constexpr double uploadWidth = 800;
// 200 times 1024 bytes: the length the second JPEG encoding aims at, not a limit that is checked
// afterwards.
constexpr std::size_t uploadTargetBytes = 204800;

// A failed picture still occupies its slot: it can be retried, browsed or deleted, and new
// pictures go past it.
bool isPicture(long long status)
{
    return status == TLFAddPhotoImgv::waiting || status == TLFAddPhotoImgv::uploading
        || status == TLFAddPhotoImgv::failed || status == TLFAddPhotoImgv::uploaded;
}

// Add slots count as free just like empty ones, so a fresh row of five has five places left: one
// addFirst and four empty.
bool isFree(long long status)
{
    return status == TLFAddPhotoImgv::addFirst || status == TLFAddPhotoImgv::addNext
        || status == TLFAddPhotoImgv::empty;
}

// Both addresses go together with the state, so a slot that turns free carries nothing of the
// picture it held.
void clearSlot(TLFAddPhotoImgv& slot, long long status)
{
    slot.strImageAlbumUrl.clear();
    slot.strImageServerUrl.clear();
    slot.setStatusOfImgv(status);
}

std::string profileID()
{
    // Without a user object the id is empty, and the review upload is sent with that empty id.
    auto user = TLFUserInfo::shared();
    return user ? user->profileID : std::string();
}

}

// The request blocks hold the row weakly and do nothing once it is gone; cancelling here is for
// the transfers themselves.
TLFAppraiseImgvCell::~TLFAppraiseImgvCell()
{
    if (reqUploadImg)
        reqUploadImg->cancelRequest();
    if (reqTHHUploadImg)
        reqTHHUploadImg->cancelRequest();
    TLFAlbumPhotoTool::deleteCaptureImage();
}

// Five squares share the width left by two margins of 15 and four gaps of 10: on a screen 320
// wide, (320 - 70) / 5 = 50. The two waybill slots get the same edge.
double TLFAppraiseImgvCell::fltImgvWight() { return (ControlStyle::screenWidth() - 30 - 40) / 5; }

void TLFAppraiseImgvCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, long long mode)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    from = mode;
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    // The mode settles the number of slots for good; with an unknown mode it is zero, and the
    // queue then finds nothing to do.
    intImgvCount = mode == fromReview || mode == fromReturns ? 5 : mode == fromWaybill ? 2 : 0;
    maryImgv.clear();

    auto width = ControlStyle::screenWidth();
    auto edge = fltImgvWight();
    double top = 15;
    if (mode == fromReturns || mode == fromWaybill) {
        auto font = UIFont::systemFontOfSize(14);
        // One height serves both titles, measured on the shorter text and capped at 18.2. With the
        // cap reached, the slots start at 15 + 18.2 + 10 = 43.2 instead of 15.
        auto height
            = std::min(18.2, TLBExtension::tlSizeWithFont("上传图片", font, CGSizeMake(width - 30, 18.2), 0).height);
        labTitle = TLBLabel::getWithFrame(CGRectMake(15, 15, width - 30, height),
            mode == fromReturns ? "上传图片" : "上传快递面单照片", UIColor::colorWithRed(0.6, 0.6, 0.6, 1), font);
        contentView()->addSubview(labTitle);
        top = 15 + height + 10;
    }
    // The row owns its slots and the slots own these blocks, so a strong reference to the row
    // would keep all of them alive forever.
    WeakRef<TLFAppraiseImgvCell> weakSelf = self<TLFAppraiseImgvCell>();
    for (long long index = 0; index < intImgvCount; ++index) {
        auto slot
            = TLFAddPhotoImgv::getWithFrame(CGRectMake(15 + static_cast<double>(index) * (edge + 10), top, edge, edge));
        // Tags follow the slot order without gaps. Upload replies find their slot by tag, and
        // showBigImage subtracts the base again to get a page number.
        slot->tag = slotTagBase + index;
        slot->openPhotoBolck = [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->openAlbum();
        };
        slot->deletePhotoBlock = [weakSelf](TLFAddPhotoImgv& slot) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->askDelete(slot);
        };
        slot->reuploadPhotoBlock = [weakSelf](TLFAddPhotoImgv& slot) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->retry(slot);
        };
        slot->browseEventBlock = [weakSelf](TLFAddPhotoImgv& slot) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showBigImage(slot);
        };
        contentView()->addSubview(slot);
        maryImgv.push_back(slot);
    }
    resetStatus();
}

// Forgets every picture and offers the first slot for adding. It expects a fully built row, so a
// slot count that differs from intImgvCount leaves everything as it is.
void TLFAppraiseImgvCell::resetStatus()
{
    if (static_cast<long long>(maryImgv.size()) != intImgvCount)
        return;
    for (size_t index = 0; index < maryImgv.size(); ++index)
        clearSlot(*maryImgv[index], index == 0 ? TLFAddPhotoImgv::addFirst : TLFAddPhotoImgv::empty);
}

// openAlbum hands this number to the album. With two pictures in a row of five it is 3: one
// addNext slot and two empty ones.
long TLFAppraiseImgvCell::obtainLeftImgvNum() const
{
    return static_cast<long>(
        std::count_if(maryImgv.begin(), maryImgv.end(), [](auto& slot) { return isFree(slot->statusOfImgv()); }));
}

Ref<TLFAddPhotoImgv> TLFAppraiseImgvCell::obtainImgvByTag(long long tag) const
{
    for (auto& slot : maryImgv)
        if (slot->tag == tag)
            return slot;
    return nullptr;
}

// The search runs from the left, which is what makes the slot order the upload order.
Ref<TLFAddPhotoImgv> TLFAppraiseImgvCell::obtainImgvByStatus(long long status) const
{
    for (auto& slot : maryImgv)
        if (slot->statusOfImgv() == status)
            return slot;
    return nullptr;
}

// Keeps the row's layout: pictures packed to the left, then one add slot if there is room, then
// empty slots. A full row returns null and the reference is dropped.
Ref<TLFAddPhotoImgv> TLFAppraiseImgvCell::addImage(const std::string& reference)
{
    for (size_t index = 0; index < maryImgv.size(); ++index) {
        auto& slot = maryImgv[index];
        if (!isFree(slot->statusOfImgv()))
            continue;
        slot->strImageAlbumUrl = reference;
        slot->setStatusOfImgv(TLFAddPhotoImgv::waiting);
        // The slot after the first free one is free as well, because pictures are packed to the
        // left, so this overwrites no picture. After the last slot there is nothing to offer.
        if (index + 1 < maryImgv.size())
            maryImgv[index + 1]->setStatusOfImgv(TLFAddPhotoImgv::addNext);
        return slot;
    }
    return nullptr;
}

// Removes the leftmost picture with that album reference and closes the gap. A running upload has
// to be called off first: its reply finds the slot by tag, and the shift puts another picture
// under that tag. Returns null if no picture matches.
Ref<TLFAddPhotoImgv> TLFAppraiseImgvCell::deleteImage(const std::string& reference)
{
    if (auto host = superVC.lock())
        host->view()->endEditing(true);
    // The search is finished before any slot changes, because the reference may be the address
    // string of a slot itself, as it is when the alert handler calls, and the shift overwrites
    // that string.
    size_t position = maryImgv.size();
    for (size_t index = 0; index < maryImgv.size(); ++index) {
        auto& slot = maryImgv[index];
        if (isPicture(slot->statusOfImgv()) && slot->strImageAlbumUrl == reference) {
            position = index;
            break;
        }
    }
    if (position == maryImgv.size())
        return nullptr;
    auto last = maryImgv.size() - 1;
    if (position == last) {
        // A picture in the last slot means the row was full, so this slot becomes the add slot and
        // nothing has to move.
        clearSlot(*maryImgv[position], TLFAddPhotoImgv::addNext);
    } else {
        // Each slot takes over its right neighbour until the add slot has moved too. From A, B, C,
        // add, empty, deleting B gives A, C, add, empty, empty: C moves to the second slot, the
        // add state to the third, and the fourth is emptied.
        for (auto index = position; index < last; ++index) {
            auto& slot = *maryImgv[index];
            auto& next = *maryImgv[index + 1];
            auto nextStatus = next.statusOfImgv();
            slot.strImageAlbumUrl = next.strImageAlbumUrl;
            slot.strImageServerUrl = next.strImageServerUrl;
            slot.setStatusOfImgv(nextStatus);
            if (nextStatus == TLFAddPhotoImgv::addNext) {
                clearSlot(next, TLFAddPhotoImgv::empty);
                break;
            }
            // A full row has no add slot to move. Once the last picture has shifted left, its old
            // slot becomes the add slot.
            if (index + 1 == last && isPicture(nextStatus)) {
                clearSlot(next, TLFAddPhotoImgv::addNext);
                break;
            }
        }
    }
    // The only picture gone: the row starts again with its first add slot.
    if (maryImgv[0]->statusOfImgv() == TLFAddPhotoImgv::addNext)
        resetStatus();
    // This is the slot at the deleted picture's place, which by now holds the next picture or an
    // add state.
    return maryImgv[position];
}

// One step of the queue, which can be called at any point: a running upload makes it return, and a
// row with nothing left to send drops its finished requests.
void TLFAppraiseImgvCell::uploadImg()
{
    auto slot = obtainImgvByStatus(TLFAddPhotoImgv::waiting);
    if (slot && !slot->strImageAlbumUrl.empty()) {
        if (isUploadingImg)
            return;
        // The flag goes up before the picture is fetched, since no request exists yet that could
        // show the row is busy.
        isUploadingImg = true;
        slot->setStatusOfImgv(TLFAddPhotoImgv::uploading);
        // Tag and reference are remembered now because the fetch may answer later, when the slot
        // can already hold a different picture.
        auto tag = slot->tag;
        auto reference = slot->strImageAlbumUrl;
        WeakRef<TLFAppraiseImgvCell> weakSelf = self<TLFAppraiseImgvCell>();
        TLFAlbumPhotoTool::fullScreenImgForUrl(
            reference,
            [weakSelf, tag, slot, reference](const Ref<UIImage>& image) {
                auto strongSelf = weakSelf.lock();
                // A picture whose upload was called off (deleted, browsed) meanwhile is not sent.
                if (strongSelf && slot->statusOfImgv() == TLFAddPhotoImgv::uploading
                    && slot->strImageAlbumUrl == reference)
                    strongSelf->sendPrepared(image, tag);
            },
            [weakSelf, tag] {
                // A picture the album cannot give fails and lets the queue go on.
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->slotFailed(tag);
            });
        return;
    }
    // Nothing is waiting with an address. The requests are released only if no slot is still
    // uploading, as this would cancel its transfer.
    if (!obtainImgvByStatus(TLFAddPhotoImgv::uploading))
        deleteReqUploadImg();
}

void TLFAppraiseImgvCell::sendPrepared(const Ref<UIImage>& image, long long tag)
{
    // The folder is emptied before each write, and with one upload at a time the fixed file name
    // cannot collide with another picture.
    removeAllImagesAndFile();
    auto path = saveImage(getUpLoadImage(*image), "image.png").value_or("");
    // Returns and waybill pictures take the request that is created by name; a review picture
    // takes the appraise request.
    if (from == fromReturns || from == fromWaybill)
        req_THHAddImage_URL(path, tag);
    else
        req_AddImage_URL(path, tag);
}

// No picture is lost by stopping: the slot keeps its album reference and starts over from the
// fetch. Nothing is scheduled here, so the caller has to see that uploadImg runs again later.
void TLFAppraiseImgvCell::cancelReqUpLoadImg()
{
    // The running upload, or the picture fetch before it, goes back to waiting.
    if (auto running = obtainImgvByStatus(TLFAddPhotoImgv::uploading))
        running->setStatusOfImgv(TLFAddPhotoImgv::waiting);
    deleteReqUploadImg();
}

// Leaves the slot states alone, so a slot that is still uploading must be given another state by
// the caller, as cancelReqUpLoadImg does.
void TLFAppraiseImgvCell::deleteReqUploadImg()
{
    if (reqUploadImg)
        reqUploadImg->cancelRequest();
    if (reqTHHUploadImg)
        reqTHHUploadImg->cancelRequest();
    // With the references gone, a late reply of a cancelled request no longer matches the held
    // one, and its handlers ignore it.
    reqUploadImg = nullptr;
    reqTHHUploadImg = nullptr;
    isUploadingImg = false;
}

Ref<UIImage> TLFAppraiseImgvCell::uploadSizedImage(const UIImage& image)
{
    // Sizes are compared in pixels, points times scale. A picture of 2000 by 1500 points at scale
    // 2 has 4000 by 3000 pixels and is drawn at 800 by 600; one of 800 pixels or less keeps its
    // size.
    auto width = image.size().width * image.scale();
    auto height = image.size().height * image.scale();
    auto size = width > uploadWidth ? CGSizeMake(uploadWidth, height * uploadWidth / width) : CGSizeMake(width, height);
    return image.imageDrawnInSize(size, 1);
}

// Encodes twice: the first pass at full quality only tells the length, the second uses the quality
// derived from it. A failed redraw gives empty data.
std::string TLFAppraiseImgvCell::getUpLoadImage(const UIImage& image)
{
    auto redrawn = uploadSizedImage(image);
    if (!redrawn)
        return {};
    auto first = UIImageJPEGRepresentation(*redrawn, 1.0).size();
    // A first length of 819200 bytes gives 204800 / 819200 = 0.25, and 100000 bytes stay at 1.
    // uploadQuality holds the same formula, so the two have to change together.
    float quality
        = first > uploadTargetBytes ? static_cast<float>(uploadTargetBytes) / static_cast<float>(first) : 1.0f;
    return UIImageJPEGRepresentation(*redrawn, quality);
}

// The result lies above 0 and never exceeds 1; a first length of exactly 204800 still gives 1.
float TLFAppraiseImgvCell::uploadQuality(std::size_t firstLength)
{
    return firstLength > uploadTargetBytes ? static_cast<float>(uploadTargetBytes) / static_cast<float>(firstLength)
                                           : 1.0f;
}

std::string TLFAppraiseImgvCell::uploadFolderPath()
{
    return TLBTool::getFilePathWithTuloCaches() + "/" + uploadFolder;
}

std::optional<std::string> TLFAppraiseImgvCell::saveImage(const std::string& data, const std::string& name)
{
    auto folder = uploadFolderPath();
    // The folder is created on every save, because removeAllImagesAndFile deletes the folder
    // itself and not just its files.
    if (!NSFileManager::defaultManager()->createDirectoryAtPath(folder))
        return std::nullopt;
    auto path = folder + "/" + name;
    // An atomic write puts the file in place complete or not at all, so no half-written picture
    // can be sent.
    if (!FileIO::writeFileAtomically(path, data))
        return std::nullopt;
    return path;
}

void TLFAppraiseImgvCell::removeAllImagesAndFile()
{
    auto folder = uploadFolderPath();
    auto files = NSFileManager::defaultManager();
    if (files->fileExistsAtPath(folder))
        files->removeItemAtPath(folder);
}

namespace {

// Only the picture this row wrote into its own folder goes up.
std::string ownFile(const std::string& path)
{
    // The closing slash keeps a neighbour such as commentImages2 from matching. A path outside the
    // folder, or one with a step upwards, becomes an empty string.
    auto folder = TLFAppraiseImgvCell::uploadFolderPath() + "/";
    return path.starts_with(folder) && path.find("/..") == std::string::npos ? path : std::string();
}

}

void TLFAppraiseImgvCell::req_AddImage_URL(const std::string& path, long long tag)
{
    if (reqUploadImg)
        reqUploadImg->cancelRequest();
    auto request = std::make_shared<TLRAppraiseAddImage>();
    // The request is stored before it is sent, since its handlers act only while it is the one
    // held here.
    reqUploadImg = request;
    request->setIntReqTag(tag);
    auto user = profileID();
    Json params { { "userId", user }, { "shippingGroupId", strShippingID }, { "orderId", strOrderID },
        { "file", ownFile(path) }, { "profileID", user } };
    WeakRef<TLFAppraiseImgvCell> weakSelf = self<TLFAppraiseImgvCell>();
    // The request keeps its blocks, so they may hold it only weakly; a strong reference would form
    // a cycle.
    WeakRef<TLRAppraiseAddImage> weakRequest = request;
    // Gives the row only if it still exists and still holds this very request. Replies of a
    // replaced or cancelled request get null and change no slot.
    auto current = [weakSelf, weakRequest]() -> Ref<TLFAppraiseImgvCell> {
        auto strongSelf = weakSelf.lock();
        return strongSelf && strongSelf->reqUploadImg == weakRequest.lock() ? strongSelf : nullptr;
    };
    // An expired session answers neither handler: the picture fails instead of blocking the row.
    request->setBlockHuiHuaGuoQi([current, tag] {
        if (auto strongSelf = current())
            strongSelf->slotFailed(tag);
    });
    request->reqUploadFileView(
        nullptr, params, std::string(), 15,
        [current, tag](TLBaseDataRequest& sent) {
            auto strongSelf = current();
            if (!strongSelf)
                return;
            // The first address is used. An empty list or a value that is no list passes a null
            // JSON on, which uploadEnded turns into a failed slot.
            auto& urls = static_cast<TLRAppraiseAddImage&>(sent).aryPicUrls;
            strongSelf->uploadEnded(tag, urls.is_array() && !urls.empty() ? urls[0] : Json());
        },
        [current, tag](TLBaseDataRequest&) {
            if (auto strongSelf = current())
                strongSelf->uploadFailed(tag);
        },
        false);
}

void TLFAppraiseImgvCell::req_THHAddImage_URL(const std::string& path, long long tag)
{
    if (reqTHHUploadImg)
        reqTHHUploadImg->cancelRequest();
    // The returns upload lives with the returns screens, above this library: reached by name.
    auto request = std::dynamic_pointer_cast<SBRequest>(ClassRegistry::shared().create("TLRWDTLTHHUploadImage"));
    reqTHHUploadImg = request;
    // If no request can be created under that name, the slot fails at once and the queue goes on
    // to the next picture.
    if (!request) {
        slotFailed(tag);
        return;
    }
    request->setIntReqTag(tag);
    // A returns picture is tied to an order and one of its items, a waybill photo only to the
    // return request; the business value differs accordingly.
    if (from == fromReturns) {
        NamedSetters::setKey(*request, "strOrderId", Value(strOrderID));
        NamedSetters::setKey(*request, "strShippingGroupId", Value(strShippingID));
        NamedSetters::setKey(*request, "strCommerceItemId", Value(strCommerceItemId));
        NamedSetters::setKey(*request, "strCommerceItemDetailId", Value(strCommerceItemDetailId));
        NamedSetters::setKey(*request, "strUploadImageBusiness", Value("1"));
    } else {
        NamedSetters::setKey(*request, "strReturnRequestId", Value(strReturnRequestId));
        NamedSetters::setKey(*request, "strUploadImageBusiness", Value("2"));
    }
    NamedSetters::setKey(*request, "strMd5str", Value(strMd5str));
    NamedSetters::setKey(*request, "imgLocalPath", Value(ownFile(path)));
    WeakRef<TLFAppraiseImgvCell> weakSelf = self<TLFAppraiseImgvCell>();
    WeakRef<SBRequest> weakRequest = request;
    auto current = [weakSelf, weakRequest]() -> Ref<TLFAppraiseImgvCell> {
        auto strongSelf = weakSelf.lock();
        return strongSelf && strongSelf->reqTHHUploadImg == weakRequest.lock() ? strongSelf : nullptr;
    };
    request->setBlockHuiHuaGuoQi([current, tag] {
        if (auto strongSelf = current())
            strongSelf->slotFailed(tag);
    });
    request->reqUploadFileView(
        nullptr, Json(), std::string(), 15,
        [current, tag](TLBaseDataRequest& sent) {
            auto strongSelf = current();
            if (!strongSelf)
                return;
            // The address is read by name because the reply's class is not known here. A result
            // that is not JSON counts as null and so as a failure.
            auto url = ClassRegistry::shared().performOn(sent, "strUrl", {});
            strongSelf->uploadEnded(tag, url.json() ? *url.json() : Json());
        },
        [current, tag](TLBaseDataRequest&) {
            if (auto strongSelf = current())
                strongSelf->uploadFailed(tag);
        },
        false);
}

// A success names the picture's address: one that is no text, or a blank one, leaves nothing to attach.
void TLFAppraiseImgvCell::uploadEnded(long long tag, const Json& url)
{
    if (auto address = ReplyId::namedText(url))
        slotUploaded(tag, *address);
    else
        slotFailed(tag);
}

void TLFAppraiseImgvCell::slotUploaded(long long tag, const std::string& url)
{
    auto slot = obtainImgvByTag(tag);
    // Only a slot that is still uploading takes the address. One that was reset or put back to
    // waiting keeps its state, yet the queue moves on either way.
    if (slot && slot->statusOfImgv() == TLFAddPhotoImgv::uploading && !slot->strImageAlbumUrl.empty()) {
        slot->strImageServerUrl = url;
        slot->setStatusOfImgv(TLFAddPhotoImgv::uploaded);
    }
    isUploadingImg = false;
    scheduleNext();
}

// An upload that got no answer, or a refusal: the screen says why where the person chose the picture.
void TLFAppraiseImgvCell::uploadFailed(long long tag)
{
    // Just the failure handlers of the two requests come through here. A failed fetch, an expired
    // session or a reply without an address goes straight to slotFailed and shows no toast.
    if (auto host = superVC.lock())
        host->showReportedFailureToast();
    slotFailed(tag);
}

// The queue looks for waiting slots only, so a failed picture stays behind until retry puts it
// back, and it does not hold up the pictures after it.
void TLFAppraiseImgvCell::slotFailed(long long tag)
{
    auto slot = obtainImgvByTag(tag);
    if (slot && slot->statusOfImgv() == TLFAddPhotoImgv::uploading)
        slot->setStatusOfImgv(TLFAddPhotoImgv::failed);
    isUploadingImg = false;
    scheduleNext();
}

// The next step runs in a later turn of the main queue. The current handler can return first, so
// its request is not replaced or released while it is still running.
void TLFAppraiseImgvCell::scheduleNext()
{
    WeakRef<TLFAppraiseImgvCell> weakSelf = self<TLFAppraiseImgvCell>();
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->uploadImg();
    });
}

void TLFAppraiseImgvCell::openAlbum()
{
    auto host = superVC.lock();
    auto navigation = host ? host->navigationController() : nullptr;
    if (!navigation)
        return;
    auto album = std::make_shared<TLFAlbumListVC>();
    album->enterMode = 2;
    album->intLeftCont = obtainLeftImgvNum();
    // The choice comes back through didSelectedPhoto.
    album->delegateOfSelectPhoto = std::static_pointer_cast<TLDSelectPhoto>(self<TLFAppraiseImgvCell>());
    auto picker = std::make_shared<SBNavigationController>();
    picker->initWithRootViewController(album);
    navigation->presentViewController(picker, true);
}

void TLFAppraiseImgvCell::didSelectedPhoto(const std::vector<Ref<TLMPhotoCotent>>& photos)
{
    if (auto host = superVC.lock())
        host->view()->endEditing(true);
    if (photos.empty())
        return;
    // Photos beyond the free slots are dropped, as addImage finds no place for them.
    for (auto& photo : photos)
        addImage(photo ? photo->strUrlPhoto : std::string());
    // One call is enough for several photos, since each finished upload schedules the next.
    uploadImg();
}

// Puts the picture back in line. If another slot further left is waiting, that one goes first.
void TLFAppraiseImgvCell::retry(TLFAddPhotoImgv& slot)
{
    slot.setStatusOfImgv(TLFAddPhotoImgv::waiting);
    uploadImg();
}

void TLFAppraiseImgvCell::askDelete(TLFAddPhotoImgv& slot)
{
    imgvWillDelete = obtainImgvByTag(slot.tag);
    // The upload stops before the question is asked, so the slots can be shifted when the answer
    // comes.
    cancelReqUpLoadImg();
    if (auto host = superVC.lock())
        host->showAlertWithMessage("确认要删除照片？",
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLFAppraiseImgvCell>()), deleteAlertTag,
            std::string("取消"), std::string("确定"));
}

void TLFAppraiseImgvCell::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag != deleteAlertTag)
        return;
    // Keeps the row alive until the end of the method, should a call below give up its last other
    // owner.
    auto protectedSelf = self<TLFAppraiseImgvCell>();
    // Index 0 is the cancel button, index 1 the confirming one.
    if (buttonIndex == 1 && imgvWillDelete && !imgvWillDelete->strImageAlbumUrl.empty())
        deleteImage(imgvWillDelete->strImageAlbumUrl);
    imgvWillDelete = nullptr;
    // Runs after a refusal as well, because askDelete stopped the queue before asking.
    uploadImg();
}

std::vector<std::string> TLFAppraiseImgvCell::obtainBigUrl()
{
    // Rebuilt from the slots on each call. The member stays behind as the list that the browser's
    // page numbers refer to.
    maryUrl.clear();
    for (auto& slot : maryImgv)
        if (isPicture(slot->statusOfImgv()) && !slot->strImageAlbumUrl.empty())
            maryUrl.push_back(slot->strImageAlbumUrl);
    return maryUrl;
}

void TLFAppraiseImgvCell::showBigImage(TLFAddPhotoImgv& slot)
{
    // Besides the check, this call refreshes maryUrl, whose size limits the page number below.
    if (obtainBigUrl().empty())
        return;
    auto host = superVC.lock();
    auto navigation = host ? host->navigationController() : nullptr;
    if (!navigation)
        return;
    auto browser = std::make_shared<MWPhotoBrowser>();
    browser->initWithDelegate(std::static_pointer_cast<MWPhotoBrowserDelegate>(self<TLFAppraiseImgvCell>()));
    browser->setDisplayActionButton(false);
    browser->photoBrowser_From = MWPhotoBrowser::fromDeletable;
    // The queue waits while the browser is open.
    cancelReqUpLoadImg();
    // The third slot has the tag 20160316 and opens page 2; a page outside the list opens the
    // first picture.
    auto page = slot.tag - slotTagBase;
    browser->setInitialPageIndex(
        page >= 0 && page < static_cast<long long>(maryUrl.size()) ? static_cast<unsigned long>(page) : 0);
    navigation->pushViewController(browser, true);
}

// Counting also rebuilds maryUrl, so after a deletion the next count brings the page numbers back
// in line with the slots.
unsigned long TLFAppraiseImgvCell::numberOfPhotosInPhotoBrowser(MWPhotoBrowser&) { return obtainBigUrl().size(); }

Ref<MWPhoto> TLFAppraiseImgvCell::photoBrowserPhotoAtIndex(MWPhotoBrowser&, unsigned long index)
{
    if (index >= maryUrl.size())
        return nullptr;
    // The outer optional tells whether an answer came, the inner reference whether it brought a
    // picture, so a failure ends the wait too. It is shared because an answer may arrive after the
    // wait has run out.
    auto result = std::make_shared<std::optional<Ref<UIImage>>>();
    TLFAlbumPhotoTool::fullScreenImgForUrl(
        maryUrl[index], [result](const Ref<UIImage>& image) { *result = image; }, [result] { *result = nullptr; });
    // The main loop turns meanwhile, so replies and other work go on; the wait is bounded.
    NSRunLoop::mainRunLoop().runUntil([result] { return result->has_value(); }, pictureWaitSeconds);
    // Running out of time and a failed fetch both give null here, and the browser gets no photo.
    auto image = result->value_or(nullptr);
    return image ? MWPhoto::photoWithImage(image) : nullptr;
}

void TLFAppraiseImgvCell::deleteImgvFormBigView(unsigned long index)
{
    if (index >= maryUrl.size())
        return;
    auto reference = maryUrl[index];
    if (superVC.lock() && !reference.empty())
        deleteImage(reference);
}

// Resumes the queue that showBigImage stopped.
void TLFAppraiseImgvCell::willDismissController() { uploadImg(); }
