/*
 * Computes the row layouts of the photo feed before any cell needs them. Assigning a post measures
 * its description, stacks photo, text, buttons and separator downwards, then builds one comment
 * layout for each of its comments. Each comment layout composes its display text and measures it
 * in turn. Missing users and names are filled in on the shared records along the way.
 */
#include "src/discovery/TLMJXCDContentRect.h"

#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/TLMJXChaoDianData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"

#include <cmath>
#include <limits>

TULO_REGISTER_CLASS(TLMJXCDCommentRect, TULO_PROPERTY(strLabComment), TULO_PROPERTY(fltCommentCellH))
TULO_REGISTER_CLASS(TLMJXCDContentRect, TULO_PROPERTY(fltCellH), TULO_PROPERTY(fltNoSepCellH))

using namespace DiscoverySupport;

namespace {

// The name shown for a user without one, written back so that every later reader sees the measured name.
const std::string& defaultedName(Ref<TLMJXCDUserInfo>& user)
{
    // The pointer is taken by reference, so a user created here stays in the post or comment that
    // lacked one.
    if (!user)
        user = std::make_shared<TLMJXCDUserInfo>();
    if (user->uname.empty())
        user->uname = anonymousName;
    return user->uname;
}

// Heights are rounded up in single precision, as the measured sizes are.
double ceilFloat(double value) { return std::ceil(static_cast<float>(value)); }

}

void TLMJXCDCommentRect::setModelJXCDComment(const Ref<TLMJXCDCommment>& comment)
{
    if (comment == _modelJXCDComment)
        return;
    _modelJXCDComment = comment;
    // Null drops the record but leaves the earlier text, frames and height as they were.
    if (!comment)
        return;
    double width = ControlStyle::screenWidth();
    rectCommentHeader = CGRectMake(20, 3, 23, 23);
    // A copy, so appending the reply part below does not change the name stored in the user
    // record.
    auto prefix = defaultedName(comment->postUser);
    if (comment->isReply == "Y")
        prefix += " 回复 " + defaultedName(comment->replyUser);
    strLabComment = prefix + ": " + comment->content;
    // The width leaves 53 points on the left for the avatar and 20 on the right; the height is
    // unbounded, so the text is measured whole.
    auto size = TLBUITools::getTextFrameWithText(strLabComment, UIFont::systemFontOfSize(13),
        CGSizeMake(width - 73, std::numeric_limits<float>::max()), NSLineBreakMode::ByTruncatingTail);
    double height = ceilFloat(size.height);
    rectLabComment = CGRectMake(53, 7, width - 73, height);
    // Text lower than the 23-point avatar gets the fixed row of 29, which is the avatar's bottom
    // at 26 plus 3. Taller text sets the height itself: 32 gives 43, its top offset of 7 plus 4
    // below.
    fltCommentCellH = height < 23 ? 29 : height + 11;
}

void TLMJXCDContentRect::setModelJXCDData(const Ref<TLMJXChaoDianData>& post)
{
    // Passing the same post again must not reach the end of this method, where commentRects is
    // rebuilt from comments: rows added or removed since would be lost.
    if (post == _modelJXCDData)
        return;
    _modelJXCDData = post;
    if (!post)
        return;
    double width = ControlStyle::screenWidth();
    defaultedName(post->postUser);
    rectImgvHeader = CGRectMake(20, 10, 36, 36);
    rectLabName = CGRectMake(66, 10, width - 86, 18);
    rectLabPublicDate = CGRectMake(66, 34, width - 86, 10);
    double photoX = ControlStyle::systemVersion() < 7 ? 9 : 10;
    rectImgvGoods = CGRectMake(photoX, 56, width - 20, width - 20);
    double photoHeight = rectImgvGoods.size.height;

    double descriptionHeight = 0;
    if (!post->intro.empty()) {
        auto style = std::make_shared<NSMutableParagraphStyle>();
        style->lineSpacing = 4;
        NSAttributes attributes { { NSFontAttributeName, Value(UIFont::systemFontOfSize(15)) },
            { NSParagraphStyleAttributeName, Value(std::static_pointer_cast<NSParagraphStyle>(style)) } };
        auto measured
            = TextMetrics::boundingRectWithSize(post->intro, CGSizeMake(width - 40, std::numeric_limits<float>::max()),
                NSStringDrawingUsesLineFragmentOrigin, attributes);
        descriptionHeight = ceilFloat(measured.size.height);
    }
    rectLabDescription = CGRectMake(20, photoHeight + 69, width - 40, descriptionHeight);
    // On a screen 320 wide the photo is 300 high, so without a description the buttons start at
    // 384, fltNoSepCellH is 412, the separator sits at 425 and fltCellH is 425, or 438 with
    // comments.
    double buttonsY = photoHeight + 69 + descriptionHeight + 15;
    rectBtnPraise = CGRectMake(width - 148, buttonsY, 60, 28);
    rectBtnComment = CGRectMake(width - 80, buttonsY, 60, 28);
    fltNoSepCellH = buttonsY + 28;
    rectSeparation = CGRectMake(20, buttonsY + 41, width - 32, 0.5);
    fltCellH = buttonsY + 41 + (post->comments.empty() ? 0 : 13);

    post->commentRects.clear();
    for (auto& comment : post->comments) {
        // A null entry is replaced by an empty comment; passed on as null it would return before
        // measuring and leave a row of height 0.
        auto wrapped = std::make_shared<TLMJXCDCommentRect>();
        wrapped->setModelJXCDComment(comment ? comment : std::make_shared<TLMJXCDCommment>());
        post->commentRects.push_back(wrapped);
    }
}
