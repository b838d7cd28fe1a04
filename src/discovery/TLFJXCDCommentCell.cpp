/*
 * Fills one comment row from a layout record that holds the finished text and frames.
 * setModelCommentRect stores the record, fills the avatar and label, has drawLabel colour the
 * text, and adds or removes the long-press recognizer according to whose comment it is. drawLabel
 * and gesLongPress read the stored record, so they act on the comment set last. createView has to
 * run first, since it makes the views the others use.
 */
#include "src/discovery/TLFJXCDCommentCell.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/discovery/TLFJXChaoDianVC.h"
#include "src/discovery/TLMJXCDContentRect.h"
#include "src/discovery/TLMJXChaoDianData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILongPressGestureRecognizer.h"

TULO_REGISTER_CLASS(TLFJXCDCommentCell)

void TLFJXCDCommentCell::createView()
{
    TLFJXCDBaseCell::createView();
    selectionStyle = UITableViewCellSelectionStyle::None;
    opaque = true;
    contentView()->opaque = true;
    imgvHeader = TLBImageView::getTypeI30WithFrame(CGRectMake(0, 0, 23, 23));
    contentView()->addSubview(imgvHeader);
    labComment = TLBLabel::getWithFrame(CGRectZero);
    labComment->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    labComment->setFont(UIFont::systemFontOfSize(13));
    labComment->numberOfLines = 0;
    labComment->setBackgroundColor(UIColor::whiteColor());
    labComment->userInteractionEnabled = false;
    contentView()->addSubview(labComment);
}

void TLFJXCDCommentCell::drawRect(const CGRect&)
{
    // The comment rows draw nothing of their own: they are middle slices.
}

void TLFJXCDCommentCell::setModelCommentRect(const Ref<TLMJXCDCommentRect>& layout)
{
    _modelCommentRect = layout;
    setEnumCellBackGroundStyle(backgroundMiddle);
    auto comment = layout ? layout->modelJXCDComment() : nullptr;
    if (!comment)
        return;
    imgvHeader->setFrame(layout->rectCommentHeader);
    if (comment->postUser && !comment->postUser->avater.empty())
        imgvHeader->setImageURL(comment->postUser->avater);
    if (comment->postUser && !comment->postUser->uname.empty()) {
        // The text has to be in the label before drawLabel runs, because the colours are laid over
        // ranges of it.
        labComment->setText(layout->strLabComment);
        labComment->setFrame(layout->rectLabComment);
        drawLabel();
    } else {
        labComment->setText("");
    }
    auto user = TLFUserInfo::shared();
    // A user without a profile id owns nothing: unchecked, an empty id would match a comment whose
    // author id is empty too.
    bool isOwn = comment->postUser && user && !user->profileID.empty() && comment->postUser->uid == user->profileID;
    // The row itself holds the recognizer and this reference is weak, so it tells whether one is
    // attached. Reuse of the row therefore does not add a second one.
    auto recognizer = gesLongPressRecognizer.lock();
    if (isOwn && !recognizer) {
        auto press = std::make_shared<UILongPressGestureRecognizer>();
        press->initWithTarget(self<TLFJXCDCommentCell>(), &TLFJXCDCommentCell::gesLongPress);
        press->minimumPressDuration = 0.5;
        addGestureRecognizer(press);
        gesLongPressRecognizer = press;
    } else if (!isOwn && recognizer) {
        removeGestureRecognizer(recognizer);
        gesLongPressRecognizer.reset();
    }
}

void TLFJXCDCommentCell::drawLabel()
{
    auto comment = _modelCommentRect ? _modelCommentRect->modelJXCDComment() : nullptr;
    if (!comment)
        return;
    auto font = UIFont::systemFontOfSize(13);
    auto nameColour = ControlStyle::rgbColor(103, 166, 206);
    auto textColour = ControlStyle::rgbColor(51, 51, 51);
    // Ranges count UTF-16 units. With a 3-unit author and a 5-unit reply target, the name takes
    // units 0 to 2, the two characters between the names 4 and 5, and the target 7 to 11; the last
    // range starts at 12.
    size_t start = Text::utf16Length(comment->postUser ? comment->postUser->uname : std::string());
    labComment->setTextColor(nameColour, font, NSMakeRange(0, start));
    if (comment->isReply == "Y") {
        size_t target = Text::utf16Length(comment->replyUser ? comment->replyUser->uname : std::string());
        labComment->setTextColor(textColour, font, NSMakeRange(start + 1, 2));
        labComment->setTextColor(nameColour, font, NSMakeRange(start + 4, target));
        start += target + 4;
    }
    labComment->setTextColor(textColour, font, NSMakeRange(start, Text::utf16Length(comment->content) + 2));
}

void TLFJXCDCommentCell::gesLongPress(UILongPressGestureRecognizer&)
{
    auto comment = _modelCommentRect ? _modelCommentRect->modelJXCDComment() : nullptr;
    auto user = TLFUserInfo::shared();
    // The recognizer is attached by matching profile ids, not by login state, so login is checked
    // again here.
    if (user && user->baseInfo && user->baseInfo->isLogined) {
        if (blockLongPressDelete && comment)
            blockLongPressDelete(comment->commentId);
        return;
    }
    TLFLoginTool::toLoginVCWithCurrentVC(std::static_pointer_cast<NSObject>(vcJXCD.lock()), nullptr, nullptr, [] {});
}
