/*
 * Lets the user attach pictures to a comment from a row of slots and prepares them for upload. A
 * tap on a free slot leads through the source sheet and the picker to showImage, which compresses
 * on a background queue, then fills the slot and calls addImageBlock on the main queue. A tap on a
 * filled slot leads through an alert to deleteImageAtPosition. imageSelectNums includes a picture
 * still being compressed, while imageArray grows only once it is shown; both must stay in step
 * with the buttons and badges.
 */
#include "src/product/TLPingJiaAddImageCell.h"

#include "src/foundation/TLBaseAppInfo.h"
#include "src/product/TLFAppraiseImgvCell.h"
#include "src/product/TLPingLunAndAddPingLunVC.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/PhotoSourceAccess.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLPingJiaAddImageCell)

namespace {

constexpr std::size_t commentUploadBytes = 204800;
constexpr double buttonSide = 46;
constexpr double badgeSide = 18;

Ref<UIColor> borderColor() { return UIColor::colorWithRed(0.816, 0.816, 0.816, 1); }

}

void TLPingJiaAddImageCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto me = self<TLPingJiaAddImageCell>();
    for (long index = 0; index < maxImages; ++index) {
        // Buttons are 46 wide with 15 between them. Slot 1 starts at x 76, and its badge, centred
        // on the button's top right corner, at x 113 and y 6.
        auto x = 15 + 61.0 * static_cast<double>(index);
        auto button = TLBButton::getWithFrame(
            CGRectMake(x, 15, buttonSide, buttonSide), { me, &TLPingJiaAddImageCell::btnClickImage });
        button->tag = buttonTagBase + index;
        button->setBackgroundColor(UIColor::clearColor());
        button->layer()->borderColor = borderColor();
        if (auto picture = button->imageView())
            picture->contentMode = UIViewContentMode::ScaleAspectFit;
        // Only slot 0 starts visible; the others wait until showImage or a deletion reveals them.
        setPlaceholder(*button, index == 0);
        button->setHidden(index != 0);
        contentView()->addSubview(button);
        _buttons.push_back(button);

        auto badge = TLBButton::getWithFrame(
            CGRectMake(x + buttonSide - badgeSide / 2, 15 - badgeSide / 2, badgeSide, badgeSide),
            { me, &TLPingJiaAddImageCell::btnClickImage });
        badge->tag = badgeTagBase + index;
        badge->layer()->cornerRadius = badgeSide / 2;
        badge->layer()->masksToBounds = true;
        badge->setImage(UIImage::imageNamed("Details_delete"), UIControlState::Normal);
        badge->setHidden(true);
        contentView()->addSubview(badge);
        _badges.push_back(badge);
    }
    auto strip = TLBView::getWithFrame(CGRectMake(0, 76, ControlStyle::screenWidth(), 10));
    strip->setBackgroundColor(UIColor::colorWithRed(0.949, 0.949, 0.949, 1));
    contentView()->addSubview(strip);
}

Ref<TLBButton> TLPingJiaAddImageCell::imageButton(long index) const
{
    return index >= 0 && index < static_cast<long>(_buttons.size()) ? _buttons[static_cast<size_t>(index)] : nullptr;
}

Ref<UIView> TLPingJiaAddImageCell::deleteBadge(long index) const
{
    return index >= 0 && index < static_cast<long>(_badges.size()) ? _badges[static_cast<size_t>(index)] : nullptr;
}

void TLPingJiaAddImageCell::setPlaceholder(TLBButton& button, bool first)
{
    button.setImage(UIImage::imageNamed(first ? "Details_photo" : "Details_addphoto"), UIControlState::Normal);
    button.setImage(nullptr, UIControlState::Highlighted);
    button.layer()->borderWidth = first ? 0 : 1;
}

void TLPingJiaAddImageCell::btnClickImage(UIControl& sender)
{
    // Badge tags must lie below buttonTagBase, or a badge tap would be read as a button. A badge
    // and its button give the same index, so both lead to the same choice.
    auto index = sender.tag >= buttonTagBase ? sender.tag - buttonTagBase : sender.tag - badgeTagBase;
    if (index < 0 || index >= maxImages)
        return;
    auto position = static_cast<long>(index) + 1;
    auto screen = supperVC.lock();
    if (screen)
        screen->view()->endEditing(true);
    // The position counts from 1. With two pictures, slot 2 has position 3 and asks for a source,
    // while slot 1 has position 2 and asks about deleting.
    if (imageSelectNums < position) {
        if (!screen)
            return;
        auto sheet = std::make_shared<UIActionSheet>();
        sheet->initWithTitle("选择来源", std::static_pointer_cast<UIActionSheetDelegate>(self<TLPingJiaAddImageCell>()),
            "取消", std::nullopt, { "相册", "拍照" });
        sheet->showInView(screen->view());
    } else if (imageSelectNums > 0) {
        auto alert = std::make_shared<UIAlertView>();
        // "是" is passed as the cancel button, which gives it index 0, the index
        // alertViewClickedButtonAtIndex deletes on. The tag carries the position to that call.
        alert->initWithTitle("删除", "确定删除？",
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLPingJiaAddImageCell>()), std::string("是"), { "否" });
        alert->tag = position;
        alert->show();
    }
}

void TLPingJiaAddImageCell::actionSheetClickedButtonAtIndex(UIActionSheet&, long buttonIndex)
{
    // The opposite checks here and in the dismissal call make sure that a choice is handled once
    // on either kind of device.
    if (!TLBaseAppInfo::shared()->isPad)
        sourceChoice(buttonIndex);
}

void TLPingJiaAddImageCell::actionSheetDidDismissWithButtonIndex(UIActionSheet&, long buttonIndex)
{
    // On a tablet the sheet is a popover: the picker opens only once it has gone.
    if (TLBaseAppInfo::shared()->isPad)
        sourceChoice(buttonIndex);
}

void TLPingJiaAddImageCell::sourceChoice(long buttonIndex)
{
    if (!supperVC.lock())
        return;
    // The answer about access may come after the cell has gone, so the callbacks hold it weakly
    // and look it up again when they run.
    WeakRef<TLPingJiaAddImageCell> weakCell = self<TLPingJiaAddImageCell>();
    // The picker is presented by the cell's screen: without it the cell asks nothing more.
    auto isWanted = [weakCell] {
        auto cell = weakCell.lock();
        return cell && cell->supperVC.lock();
    };
    auto openPicker = [weakCell](UIImagePickerControllerSourceType source) {
        return [weakCell, source] {
            if (auto cell = weakCell.lock())
                cell->openPicker(source);
        };
    };
    if (buttonIndex == 0)
        PhotoSourceAccess::openWhenAllowed(
            PhotoSourceAccess::Source::Album, isWanted, openPicker(UIImagePickerControllerSourceType::PhotoLibrary));
    else if (buttonIndex == 1)
        PhotoSourceAccess::openWhenAllowed(
            PhotoSourceAccess::Source::Camera, isWanted, openPicker(UIImagePickerControllerSourceType::Camera));
}

void TLPingJiaAddImageCell::openPicker(UIImagePickerControllerSourceType source)
{
    auto screen = supperVC.lock();
    if (!screen)
        return;
    auto picker = std::make_shared<UIImagePickerController>();
    picker->sourceType = source;
    if (source == UIImagePickerControllerSourceType::Camera) {
        picker->mediaTypes = { kUTTypeImage };
        picker->allowsEditing = true;
    }
    picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(self<TLPingJiaAddImageCell>());
    screen->presentViewController(picker, true);
}

void TLPingJiaAddImageCell::imagePickerControllerDidFinishPickingMediaWithInfo(
    UIImagePickerController&, const UIImagePickerInfo& info)
{
    auto protectedSelf = self<TLPingJiaAddImageCell>();
    auto screen = supperVC.lock();
    if (!screen)
        return;
    WeakRef<TLPingLunAndAddPingLunVC> weakScreen = screen;
    // The completion normally runs after the rest of this method and so sees the requestFinish set
    // below. A request that has finished by then, or a missing network, shows no HUD.
    screen->dismissViewControllerAnimated(true, [weakScreen] {
        auto strongScreen = weakScreen.lock();
        if (strongScreen && !strongScreen->requestFinish && SBReachability::currentNetworkStatus() != 0)
            strongScreen->tuloShowHUD(true);
    });
    auto type = info.find(UIImagePickerControllerMediaType);
    // Only a text type other than the image type is turned away; a missing type goes on to the
    // image check.
    auto* mediaType = type == info.end() ? nullptr : type->second.json();
    if (mediaType && mediaType->is_string() && mediaType->get<std::string>() != kUTTypeImage)
        return;
    auto original = info.find(UIImagePickerControllerOriginalImage);
    auto image = original == info.end() ? nullptr : original->second.objectAs<UIImage>();
    if (!image)
        return;
    screen->requestFinish = false;
    showImage(image);
}

void TLPingJiaAddImageCell::imagePickerControllerDidCancel(UIImagePickerController&)
{
    if (auto screen = supperVC.lock())
        screen->dismissViewControllerAnimated(true);
}

void TLPingJiaAddImageCell::showImage(const Ref<UIImage>& image)
{
    auto shownBefore = imageSelectNums;
    // With a full row the block gets nullopt in place of data, and the count stays as it is.
    if (shownBefore >= maxImages) {
        if (addImageBlock)
            addImageBlock(std::nullopt, indexPath);
        return;
    }
    // Counted before compression starts, while imageArray grows at the end. Touches are off in
    // between, so a tap on the cell cannot act on the half-updated state.
    imageSelectNums = shownBefore + 1;
    userInteractionEnabled = false;
    WeakRef<TLPingJiaAddImageCell> weakSelf = self<TLPingJiaAddImageCell>();
    DispatchQueue::global()->async([weakSelf, image] {
        auto data = std::make_shared<std::string>(getUpLoadImage(*image));
        DispatchQueue::main()->async([weakSelf, data] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->userInteractionEnabled = true;
            // The new picture is not in imageArray yet, so the size is the slot to fill: with two
            // shown, it is slot 2, the third.
            auto index = static_cast<long>(strongSelf->imageArray.size());
            auto button = strongSelf->imageButton(index);
            if (!button)
                return;
            button->setImage(UIImage::imageWithData(*data), UIControlState::Normal);
            button->setImage(nullptr, UIControlState::Highlighted);
            button->layer()->borderWidth = 1;
            button->setHidden(false);
            strongSelf->deleteBadge(index)->setHidden(false);
            if (auto next = strongSelf->imageButton(index + 1); next && strongSelf->imageSelectNums <= 4) {
                strongSelf->setPlaceholder(*next, false);
                next->setHidden(false);
            }
            // The entry is empty because this code needs only the list's length; the data itself
            // goes to the block.
            strongSelf->imageArray.emplace_back();
            if (strongSelf->addImageBlock)
                strongSelf->addImageBlock(*data, strongSelf->indexPath);
        });
    });
}

void TLPingJiaAddImageCell::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    if (buttonIndex == 0)
        deleteImageAtPosition(alert.tag);
}

// The length is also the last picture's position counted from 1. With no pictures it is 0, which
// deleteImageAtPosition rejects.
void TLPingJiaAddImageCell::deleteLastImage() { deleteImageAtPosition(static_cast<long>(imageArray.size())); }

void TLPingJiaAddImageCell::deleteImageAtPosition(long position)
{
    if (position < 1 || position > maxImages)
        return;
    auto protectedSelf = self<TLPingJiaAddImageCell>();
    imageSelectNums = std::max(0L, imageSelectNums - 1);
    if (position - 1 < static_cast<long>(imageArray.size())) {
        imageArray.erase(imageArray.begin() + (position - 1));
        if (deleteImageBlock)
            deleteImageBlock(position - 1, indexPath);
    }
    // The pictures after it move one place to the left.
    for (auto index = position - 1; index + 1 < maxImages; ++index) {
        // Going left to right, each slot is read before it is overwritten. Deleting position 1 of
        // three moves slots 1 and 2 into 0 and 1, and slot 2 takes over the add button from slot
        // 3.
        auto& here = *_buttons[static_cast<size_t>(index)];
        auto& next = *_buttons[static_cast<size_t>(index + 1)];
        here.setImage(next.imageForState(UIControlState::Normal), UIControlState::Normal);
        here.setHidden(next.isHidden());
        here.layer()->borderWidth = next.layer()->borderWidth;
        _badges[static_cast<size_t>(index)]->setHidden(_badges[static_cast<size_t>(index + 1)]->isHidden());
    }
    // The last slot has no right neighbour to copy. Left alone, a full row would show its last
    // picture twice.
    auto& last = *_buttons.back();
    setPlaceholder(last, false);
    last.setHidden(true);
    _badges.back()->setHidden(true);
    // The first free slot becomes the add button. A full row needs this because its last slot was
    // just hidden, and an emptied row because slot 0 must get its own borderless image back.
    if (auto shown = imageButton(imageSelectNums)) {
        setPlaceholder(*shown, imageSelectNums == 0);
        shown->setHidden(false);
        _badges[static_cast<size_t>(imageSelectNums)]->setHidden(true);
    }
}

float TLPingJiaAddImageCell::uploadQuality(std::size_t firstLength)
{
    // Twice the ratio of limit to size, cut to 1: 819200 bytes give 0.5, while 300000 give about
    // 1.37 and so 1. Quality falls only above 409600 bytes, and the result is an estimate, not a
    // guaranteed size.
    auto quality = firstLength > commentUploadBytes
        ? 2 * (static_cast<float>(commentUploadBytes) / static_cast<float>(firstLength))
        : 2.0f;
    return std::min(quality, 1.0f);
}

std::string TLPingJiaAddImageCell::getUpLoadImage(const UIImage& image)
{
    auto redrawn = TLFAppraiseImgvCell::uploadSizedImage(image);
    if (!redrawn)
        return {};
    // The first encoding, at full quality, serves only to measure the size from which the second
    // one's quality is chosen.
    auto first = UIImageJPEGRepresentation(*redrawn, 1.0).size();
    return UIImageJPEGRepresentation(*redrawn, uploadQuality(first));
}
