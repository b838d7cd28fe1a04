/*
 * Draws one photo slot as three stacked image layers (picture, dark cover, progress or failure
 * mark) with a delete button on the corner. A single status number drives it: setStatusOfImgv
 * repaints the layers for the new status, and the tap and delete handlers read the same number to
 * choose which of the owner's blocks to run. Call initWithFrame first, since the status setter
 * uses the layers unchecked, and set strImageAlbumUrl before the status, since the thumbnail is
 * requested while the status is applied.
 */
#include "src/ShareModule/TLFAddPhotoImgv.h"

#include "src/ShareModule/TLFAlbumPhotoTool.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLFAddPhotoImgv, TULO_PROPERTY(strImageAlbumUrl), TULO_PROPERTY(strImageServerUrl))

void TLFAddPhotoImgv::initWithFrame(const CGRect& frame)
{
    TLBImageView::initWithFrame(frame);
    userInteractionEnabled = true;
    // The delete button reaches beyond the slot's edges and would be cut off with clipping on.
    setClipsToBounds(false);
    auto side = frame.size.width;
    auto me = self<TLFAddPhotoImgv>();
    auto bounds = CGRectMake(0, 0, frame.size.width, frame.size.height);

    imgvMain = std::make_shared<UIImageView>();
    imgvMain->initWithFrame(bounds);
    imgvMain->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    imgvMain->opaque = false;
    imgvMain->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(me, &TLFAddPhotoImgv::tapMain);
    imgvMain->addGestureRecognizer(tap);
    addSubview(imgvMain);

    imgvAlpha = std::make_shared<UIImageView>();
    imgvAlpha->initWithFrame(bounds);
    imgvAlpha->setBackgroundColor(UIColor::blackColor());
    imgvAlpha->setAlpha(0.7);
    // The cover and the mark lie above the picture but take no touches, so a tap reaches the
    // recognizer on imgvMain in every status that shows it.
    imgvAlpha->userInteractionEnabled = false;
    imgvAlpha->setHidden(true);
    addSubview(imgvAlpha);

    imgvSub = std::make_shared<UIImageView>();
    imgvSub->initWithFrame(bounds);
    imgvSub->setBackgroundColor(UIColor::clearColor());
    imgvSub->userInteractionEnabled = false;
    imgvSub->setHidden(true);
    addSubview(imgvSub);

    // With a slot 75 wide the button spans x 57 to 92 and y -18 to 17, so about half of it lies
    // outside the slot each way.
    btnDelete = TLBButton::getWithFrame(CGRectMake(side - 18, -18, 35, 35), { me, &TLFAddPhotoImgv::btnClickedDelete });
    btnDelete->setImage(UIImage::imageNamed("shanchu"), UIControlState::Normal);
    btnDelete->setHidden(true);
    addSubview(btnDelete);
}

Ref<UIView> TLFAddPhotoImgv::hitTest(CGPoint point, const UIEvent* event)
{
    // The delete button stands out of the slot's corner and takes every touch in its frame, shown or not.
    if (btnDelete && CGRectContainsPoint(btnDelete->frame(), point))
        return btnDelete;
    return TLBImageView::hitTest(point, event);
}

// Undoes what an earlier status left behind, then paints the new one. The mark layer needs this
// most, as uploading and failed both move it and uploading also animates it.
void TLFAddPhotoImgv::setStatusOfImgv(long long status)
{
    imgvSub->setAlpha(1);
    imgvSub->setBackgroundColor(UIColor::clearColor());
    imgvSub->stopAnimating();
    imgvSub->animationImages.clear();
    imgvSub->setFrame(imgvMain->frame());
    imgvMain->setBackgroundColor(UIColor::clearColor());
    imgvAlpha->setHidden(true);
    _statusOfImgv = status;
    auto width = ControlStyle::screenWidth();
    auto main = imgvMain->frame();
    switch (status) {
    case addFirst:
    case addNext:
        imgvMain->setImage(UIImage::imageNamed("xiangji"));
        imgvMain->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
        imgvMain->setHidden(false);
        imgvSub->clearImage();
        imgvSub->setHidden(true);
        btnDelete->setHidden(true);
        break;
    case empty:
        imgvMain->clearImage();
        imgvMain->setHidden(true);
        imgvSub->clearImage();
        imgvSub->setHidden(true);
        btnDelete->setHidden(true);
        break;
    case waiting:
    case uploading:
    case failed:
    case uploaded:
        // Asks for the thumbnail again on each of these four statuses; with no album address the
        // picture already shown stays.
        uploadImage();
        imgvMain->setHidden(false);
        btnDelete->setHidden(false);
        // The dark cover marks a photo that is not yet on the server, so only uploaded removes it.
        // The mark layer appears just for uploading and failed.
        imgvAlpha->setHidden(status == uploaded);
        imgvSub->setHidden(status == waiting || status == uploaded);
        if (status == uploading) {
            // Sizes are given for a screen 320 wide and scale with it. At 320 the drop is 26, so a
            // slot 75 high gets an animation area of 49 at its bottom.
            auto drop = width * 26 / 320;
            imgvSub->clearImage();
            imgvSub->setFrame(CGRectMake(0, drop, main.size.width, main.size.height - drop));
            imgvSub->animationImages
                = { UIImage::imageNamed("bowen1"), UIImage::imageNamed("bowen2"), UIImage::imageNamed("bowen3") };
            // Three pictures in 0.6 seconds show each for 0.2 seconds.
            imgvSub->animationDuration = 0.6;
            imgvSub->startAnimating();
        } else if (status == failed) {
            auto mark = width * 35 / 320;
            // Centres the mark: at a screen width of 320 it is 35 wide, and a slot 75 high gives
            // an inset of 20. The same inset serves both axes, so the slot has to be square.
            auto inset = (main.size.height - mark) / 2;
            imgvSub->setFrame(CGRectMake(inset, inset, mark, mark));
            imgvSub->setImage(UIImage::imageNamed("shibai"));
        } else {
            imgvSub->clearImage();
        }
        break;
    default:
        break;
    }
}

void TLFAddPhotoImgv::uploadImage()
{
    if (strImageAlbumUrl.empty())
        return;
    // The thumbnail may arrive after the slot is gone, so the callback holds it weakly and then
    // does nothing.
    WeakRef<TLFAddPhotoImgv> weakSelf = self<TLFAddPhotoImgv>();
    TLFAlbumPhotoTool::thumbnailImgForUrl(
        strImageAlbumUrl,
        [weakSelf](const Ref<UIImage>& image) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->imgvMain->setImage(image);
        },
        nullptr);
}

void TLFAddPhotoImgv::tapMain(UIGestureRecognizer&)
{
    // The owner's block may remove this slot and drop its last reference; the local one keeps it
    // alive until the handler returns.
    auto protectedSelf = self<TLFAddPhotoImgv>();
    // A failed photo is uploaded again instead of being opened, and an empty slot ignores the tap.
    switch (_statusOfImgv) {
    case failed:
        if (reuploadPhotoBlock)
            reuploadPhotoBlock(*this);
        break;
    case waiting:
    case uploading:
    case uploaded:
        if (browseEventBlock)
            browseEventBlock(*this);
        break;
    case addFirst:
    case addNext:
        if (openPhotoBolck)
            openPhotoBolck();
        break;
    default:
        break;
    }
}

void TLFAddPhotoImgv::btnClickedDelete(UIControl&)
{
    auto protectedSelf = self<TLFAddPhotoImgv>();
    // hitTest returns the button even while it is hidden, so the status is checked here: the add
    // and empty statuses have no photo to delete.
    if ((_statusOfImgv == waiting || _statusOfImgv == uploading || _statusOfImgv == failed || _statusOfImgv == uploaded)
        && deletePhotoBlock)
        deletePhotoBlock(*this);
}
