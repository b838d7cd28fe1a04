/*
 * Shows one post and turns its touches into block calls, a login screen or a like request.
 * setModelJXCDRect puts in the text, the frames and a cached photo, which waits in imgGoods until
 * drawRect hands it to the picture view. handleTagsLayout and loadImgvGoods do the slower work
 * later; both read what setModelJXCDRect stored, so it has to run first. The tag views are made
 * once and reused by position. A like changes the post and the row at once, then sendLike asks the
 * server and undoes the change if the request fails.
 */
#include "src/discovery/TLFJXCDContentCell.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFJXPDMaiMa.h"
#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/TLFJXCDCircleView.h"
#include "src/discovery/TLFJXChaoDianVC.h"
#include "src/discovery/TLMJXCDContentRect.h"
#include "src/discovery/TLMJXChaoDianData.h"
#include "src/discovery/TLRJXCDList.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TLComUtil.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLHeartFavoriteView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFJXCDContentCell)

using namespace DiscoverySupport;

namespace {

constexpr const char* redHeart = "JX_zan1_liebiao_hong";
constexpr const char* greyHeart = "JX_zan1_liebiao";

double titleWidth(const std::string& text, const Ref<UIFont>& font)
{
    auto room = ControlStyle::screenWidth() - 100;
    return TLBUITools::getTextFrameWithText(text, font, CGSizeMake(room, 19), NSLineBreakMode::ByTruncatingTail).width;
}

// Opaque on white, the label needs no blending while the feed scrolls. With interaction off, a
// touch on it passes to what lies behind, and so to the row's touchesEnded.
Ref<TLBLabel> cardLabel(const Ref<UIColor>& colour, double size)
{
    auto label = TLBLabel::getWithFrame(CGRectZero);
    label->setBackgroundColor(UIColor::whiteColor());
    label->setTextColor(colour);
    label->setFont(UIFont::systemFontOfSize(size));
    label->opaque = true;
    label->userInteractionEnabled = false;
    return label;
}

}

std::string TLFJXCDContentCell::likeTitle(long long count) { return count == 0 ? "赞" : std::to_string(count); }

std::string TLFJXCDContentCell::commentTitle(long long count) { return count == 0 ? "评论" : std::to_string(count); }

std::string TLFJXCDContentCell::shortenedTitle(const std::string& title, const Ref<UIFont>& font, double room)
{
    std::string fitting;
    auto length = Text::utf16Length(title);
    // Prefixes grow by one UTF-16 unit and the last one that fitted is kept. With prefix widths of
    // 7, 14 and 21 and a room of 15, the result is the first two units. A negative room ends the
    // search at the first step with an empty title.
    for (size_t count = 1; count <= length; ++count) {
        auto prefix = Text::substringToIndex(title, count);
        if (titleWidth(prefix, font) > room)
            break;
        fitting = prefix;
    }
    return fitting;
}

void TLFJXCDContentCell::createView()
{
    TLFJXCDBaseCell::createView();
    selectionStyle = UITableViewCellSelectionStyle::None;
    opaque = true;
    contentView()->opaque = true;
    imgvHeader = TLBImageView::getTypeI30WithFrame(CGRectMake(0, 0, 36, 36));
    imgvHeader->opaque = true;
    contentView()->addSubview(imgvHeader);
    imgvGoods = TLBImageView::getWithFrame(CGRectZero, nullptr);
    imgvGoods->setIsShowPlaceholderImg(false);
    imgvGoods->addTarget(TLBControlAction { self<TLFJXCDContentCell>(), &TLFJXCDContentCell::imgvGoodsClick });
    // The tag buttons are subviews of the photo: with interaction off here, they would get no
    // touches either.
    imgvGoods->userInteractionEnabled = true;
    imgvGoods->opaque = true;
    contentView()->addSubview(imgvGoods);
    labName = cardLabel(ControlStyle::rgbColor(51, 51, 51), 16);
    contentView()->addSubview(labName);
    labPublicDate = cardLabel(ControlStyle::rgbColor(153, 153, 153), 12);
    contentView()->addSubview(labPublicDate);
    labDescription = cardLabel(ControlStyle::rgbColor(51, 51, 51), 15);
    labDescription->numberOfLines = 0;
    contentView()->addSubview(labDescription);
    imgvSeparation = TLBImageView::getWithFrame(CGRectZero, UIImage::imageNamed("divider.png"));
    imgvSeparation->opaque = true;
    contentView()->addSubview(imgvSeparation);
    auto actionButton = [&](void (TLFJXCDContentCell::*action)(UIControl&)) {
        auto button = TLBButton::getTypeB30WithFrame(
            CGRectZero, TLBControlAction { self<TLFJXCDContentCell>(), action }, std::string());
        button->setTitleColor(ControlStyle::rgbColor(102, 102, 102), UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(11));
        button->opaque = false;
        button->setTitleEdgeInsets(UIEdgeInsetsMake(0, 7, 0, 0));
        contentView()->addSubview(button);
        return button;
    };
    btnPraise = actionButton(&TLFJXCDContentCell::btnPraiseClick);
    btnComment = actionButton(&TLFJXCDContentCell::btnCommentClick);
    btnComment->setImage(UIImage::imageNamed("JX_pinglun1_liebiao"), UIControlState::Normal);
    // The marker and the button with the same index belong to the same tag. handleTagsLayout later
    // just moves and fills them. The button is added after its marker and so lies above it where
    // the two overlap.
    for (size_t index = 0; index < maximumTags; ++index) {
        auto marker = std::make_shared<TLFJXCDCircleView>();
        marker->initWithFrame(CGRectZero);
        imgvGoods->addSubview(marker);
        maryCircleView.push_back(marker);
        auto button = TLBButton::getWithFrame(
            CGRectZero, TLBControlAction { self<TLFJXCDContentCell>(), &TLFJXCDContentCell::btnTagClick });
        button->opaque = false;
        button->titleLabel()->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
        imgvGoods->addSubview(button);
        maryBtnTag.push_back(button);
    }
}

void TLFJXCDContentCell::setModelJXCDRect(const Ref<TLMJXCDContentRect>& layout)
{
    // Stored even when it is null or has no post, so that a tap on a tag or the heart then finds
    // no post instead of the former one.
    _modelJXCDRect = layout;
    setEnumCellBackGroundStyle(backgroundTop);
    auto post = layout ? layout->modelJXCDData() : nullptr;
    if (!post)
        return;
    labName->setText(post->postUser ? post->postUser->uname : std::string());
    labName->setFrame(layout->rectLabName);
    // The stand-in colour behind a picture still on its way; a broken one keeps the picture view's own.
    imgvGoods->setBackgroundColor(TLBExtension::tlColorWithHexString(post->color, imgvGoods->backgroundColor()));
    if (!post->timeCreated.empty()) {
        labPublicDate->setText(post->timeCreated);
        labPublicDate->setFrame(layout->rectLabPublicDate);
    } else {
        labPublicDate->setText("");
    }
    if (!post->intro.empty()) {
        labDescription->setText(post->intro);
        labDescription->setLineSpace(4);
        labDescription->setFrame(layout->rectLabDescription);
    } else {
        labDescription->setText("");
    }
    showLikeState();
    btnPraise->setFrame(layout->rectBtnPraise);
    btnComment->setTitle(commentTitle(post->commentCount), UIControlState::Normal);
    btnComment->setFrame(layout->rectBtnComment);
    imgvHeader->setFrame(layout->rectImgvHeader);
    if (post->postUser && !post->postUser->avater.empty())
        imgvHeader->setImageURL(post->postUser->avater);
    // Only comments already loaded count here: with none in the list the divider collapses,
    // whatever commentCount says.
    imgvSeparation->setFrame(post->commentRects.empty() ? CGRectZero : layout->rectSeparation);
    imgvGoods->setFrame(layout->rectImgvGoods);
    auto appInfo = TLBAppInfo::shared();
    if (!appInfo || !appInfo->baseInfo || appInfo->baseInfo->isDownloadURLImage()) {
        imgvGoods->clearImage();
        imgGoods.reset();
        if (!post->photoUrl.empty()) {
            // A load begun for the post this row showed before could otherwise finish later and
            // put its picture under this one.
            imgvGoods->cancelCurrentImageLoad();
            if (TLComUtil::isCachedImageURL(post->photoUrl))
                imgGoods = TLComUtil::getCacheImageData(post->photoUrl);
        }
        imgvGoods->setNeedsDisplay();
        // drawRect is what moves imgGoods into the picture view, so without this request the
        // cached photo would wait for some other redraw.
        setNeedsDisplay();
    }
}

void TLFJXCDContentCell::showLikeState()
{
    auto post = _modelJXCDRect ? _modelJXCDRect->modelJXCDData() : nullptr;
    if (!post)
        return;
    btnPraise->setTitle(likeTitle(post->likeCount), UIControlState::Normal);
    if (post->isLike == "N")
        btnPraise->setImage(UIImage::imageNamed(greyHeart), UIControlState::Normal);
    else if (post->isLike == "Y")
        btnPraise->setImage(UIImage::imageNamed(redHeart), UIControlState::Normal);
}

void TLFJXCDContentCell::drawRect(const CGRect& rect)
{
    TLFJXCDBaseCell::drawRect(rect);
    // This runs on any redraw, but imgGoods is emptied once used, so a photo is handed over a
    // single time.
    if (!imgGoods)
        return;
    imgvGoods->setBackgroundColor(UIColor::whiteColor());
    imgvGoods->clearImage();
    imgvGoods->setImage(imgGoods);
    imgGoods.reset();
}

void TLFJXCDContentCell::loadImgvGoods()
{
    // Deals just with photos that are not cached; a cached one goes by way of imgGoods and
    // drawRect.
    auto post = _modelJXCDRect ? _modelJXCDRect->modelJXCDData() : nullptr;
    if (post && !post->photoUrl.empty() && !TLComUtil::isCachedImageURL(post->photoUrl))
        imgvGoods->setImageURL(post->photoUrl);
}

void TLFJXCDContentCell::hiddenAllTags()
{
    // A marker forces its size to 22 × 22 whatever frame it is given, so a zero frame alone would
    // not hide it; makeCircleFrameZero collapses its layers and stops the pulse.
    for (auto& subview : imgvGoods->subviews()) {
        subview->setFrame(CGRectZero);
        if (auto marker = std::dynamic_pointer_cast<TLFJXCDCircleView>(subview))
            marker->makeCircleFrameZero();
    }
}

void TLFJXCDContentCell::handleTagsLayout()
{
    // Everything is collapsed first, so views that the former post used and this one does not need
    // stay out of sight.
    hiddenAllTags();
    auto post = _modelJXCDRect ? _modelJXCDRect->modelJXCDData() : nullptr;
    if (!post || post->tags.empty())
        return;
    double width = ControlStyle::screenWidth();
    auto font = UIFont::systemFontOfSize(12);
    auto photo = imgvGoods->frame().size;
    for (size_t index = 0; index < maximumTags && index < post->tags.size(); ++index) {
        auto& tag = post->tags[index];
        if (!tag || tag->tagId.empty())
            return;
        // 34 points are kept besides the text for the icon and margins, so a title 100 wide makes
        // a label of 134.
        double labelWidth = std::ceil(titleWidth(tag->tagTitle, font)) + 34;
        // Positions are percentages of the photo's frame, which setModelJXCDRect has set: a tagX
        // of 25 on a photo 320 wide gives x = 80.
        double x = JsonDescription::floatValue(Json(tag->tagX)) * photo.width / 100;
        double y = JsonDescription::floatValue(Json(tag->tagY)) * photo.height / 100;
        auto& marker = maryCircleView[index];
        auto& button = maryBtnTag[index];
        marker->setHidden(false);
        button->setHidden(false);
        button->setBackgroundImage(nullptr, UIControlState::Normal);
        button->setTitle(tag->tagTitle, UIControlState::Normal);
        button->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
        button->titleLabel()->setFont(font);
        if (tag->tagType == "text")
            button->setImage(UIImage::imageNamed("chaodian_icon_biaoqian"), UIControlState::Normal);
        else if (tag->tagType == "product")
            button->setImage(UIImage::imageNamed("chaodian_icon_gwc"), UIControlState::Normal);
        // The room runs from the tag's point to a 20-point margin at the right edge. On a
        // 320-point screen with a 134-point label, x = 100 leaves 200, and 134 + 18 = 152 fits, so
        // the label goes right. At x = 200 just 100 are left, but 200 is at least 152, so it goes
        // left, from 48 to 182. When neither side is enough, it goes left with a shorter title.
        double room = width - 20 - x;
        auto leftBackground = [&] {
            if (auto image = UIImage::imageNamed("chaodian_biaoqian_right"))
                button->setBackgroundImage(
                    image->resizableImageWithCapInsets(UIEdgeInsetsMake(0, 21, 0, 11)), UIControlState::Normal);
            button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
            button->setImageEdgeInsets(UIEdgeInsetsZero);
            button->setTitleEdgeInsets(UIEdgeInsetsMake(0, 6, 0, 0));
        };
        if (labelWidth + 18 < room) {
            marker->setFrame(CGRectMake(x, y, 22, 22));
            button->setFrame(CGRectMake(x + 18, y, labelWidth, 19));
            if (auto image = UIImage::imageNamed("chaodian_biaoqian_bg"))
                button->setBackgroundImage(
                    image->resizableImageWithCapInsets(UIEdgeInsetsMake(0, 11, 0, 21)), UIControlState::Normal);
            button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
            // The content is left-aligned, so the inset pushes the icon to the right end: in a
            // label of 134 to 113, where the background's fixed 21-point cap begins. Labels on the
            // left of their point have the icon and that cap at their left end.
            button->setImageEdgeInsets(UIEdgeInsetsMake(0, labelWidth - 21, 0, 0));
            button->setTitleEdgeInsets(UIEdgeInsetsMake(0, -13, 0, 0));
        } else if (x >= labelWidth + 18) {
            marker->setFrame(CGRectMake(x - 22, y, 22, 22));
            button->setFrame(CGRectMake(x - 18 - labelWidth, y, labelWidth, 19));
            leftBackground();
        } else {
            // The button is x - 18 wide; less the 34 points for icon and margins, x - 52 is left
            // for the text. At x = 100 that is an 82-point button with 48 points of title.
            button->setTitle(shortenedTitle(tag->tagTitle, font, x - 52), UIControlState::Normal);
            marker->setFrame(CGRectMake(x - 22, y, 22, 22));
            button->setFrame(CGRectMake(0, y, x - 18, 19));
            leftBackground();
        }
        marker->makeCircleFrame();
        button->mdicParam() = Json::object();
        // btnTagClick reads this back to find the tag, so it has to be the position in the post's
        // tags.
        button->mdicParam()["modelTag"] = static_cast<long long>(index);
    }
}

void TLFJXCDContentCell::touchesEnded(const UITouchSet&, const UIEvent*)
{
    // The row itself takes the touch: it closes the comment input and selects nothing.
    if (blockTouchContent)
        blockTouchContent();
}

void TLFJXCDContentCell::imgvGoodsClick(UIControl&)
{
    // A tap flips the tags between shown and hidden. handleTagsLayout unhides the views it uses,
    // so a newly laid out post starts with its tags shown.
    for (auto& subview : imgvGoods->subviews()) {
        if (subview->isKindOfClass("TLBImageViewBtn"))
            continue;
        subview->setHidden(!subview->isHidden());
    }
    if (blockTouchContent)
        blockTouchContent();
}

void TLFJXCDContentCell::btnTagClick(UIControl& sender)
{
    auto* button = dynamic_cast<TLBButton*>(&sender);
    auto post = _modelJXCDRect ? _modelJXCDRect->modelJXCDData() : nullptr;
    if (!button || !post || !button->mdicParam().is_object() || !button->mdicParam().contains("modelTag"))
        return;
    auto& index = button->mdicParam()["modelTag"];
    if (!index.is_number_integer())
        return;
    // The index dates from the last layout, and the row may have taken another post since, so it
    // is checked against the current tags. An index of 3 with two tags is ignored.
    auto position = JsonNumber::integerOr(index, -1LL);
    if (position < 0 || static_cast<size_t>(position) >= post->tags.size())
        return;
    if (blockTouchTag)
        blockTouchTag(post->tags[position]);
}

void TLFJXCDContentCell::btnCommentClick(UIControl&)
{
    if (!isLoggedIn()) {
        TLFLoginTool::toLoginVCWithCurrentVC(
            std::static_pointer_cast<NSObject>(vcJXCD.lock()), nullptr, nullptr, [] {});
        return;
    }
    if (blockBtnComment)
        blockBtnComment("");
}

void TLFJXCDContentCell::btnPraiseClick(UIControl&)
{
    // The block and the login call below run code that may let go of this row; the reference keeps
    // it alive until the method ends.
    auto protectedSelf = self<TLFJXCDContentCell>();
    if (blockTouchContent)
        blockTouchContent();
    if (!isLoggedIn()) {
        TLFLoginTool::toLoginVCWithCurrentVC(
            std::static_pointer_cast<NSObject>(vcJXCD.lock()), nullptr, nullptr, [] {});
        return;
    }
    auto post = _modelJXCDRect ? _modelJXCDRect->modelJXCDData() : nullptr;
    if (!post || (post->isLike != "N" && post->isLike != "Y"))
        return;
    // The content view holds the heart and this reference is weak, so one view serves further taps
    // while it is in place, and a new one is made once it has gone.
    auto heart = viewHeartFavorite.lock();
    if (!heart) {
        auto praise = btnPraise->frame();
        heart = std::make_shared<TLHeartFavoriteView>();
        heart->initWithPoint(CGPointMake(CGRectGetMidX(praise), praise.origin.y));
        contentView()->addSubview(heart);
        viewHeartFavorite = heart;
    }
    // The old values are taken before the change, for sendLike to put back on failure. The post
    // has to be changed before sendLike is called, because sendLike reads the new state from it to
    // recognise this change later.
    auto previousIsLike = post->isLike;
    auto previousCount = post->likeCount;
    bool isLike = post->isLike == "N";
    if (isLike) {
        heart->favorite();
        post->isLike = "Y";
        ++post->likeCount;
    } else {
        heart->cancelFavorite();
        post->isLike = "N";
        --post->likeCount;
    }
    showLikeState();
    sendLike(isLike, previousIsLike, previousCount);
}

void TLFJXCDContentCell::sendLike(bool isLike, const std::string& previousIsLike, long long previousCount)
{
    auto post = _modelJXCDRect->modelJXCDData();
    auto& slot = isLike ? reqPhotoLike : reqPhotoUnlike;
    // Weak, so that a pending reply keeps neither the post nor the row alive. The post is restored
    // even when the row has gone or shows another one.
    WeakRef<TLMJXChaoDianData> weakPost = post;
    WeakRef<TLFJXCDContentCell> weakSelf = self<TLFJXCDContentCell>();
    auto changedIsLike = post->isLike;
    auto changedCount = post->likeCount;
    TLRJXCDList::sendPlain(
        slot, nullptr, isLike ? TLRJXCDList::photoLikePath : TLRJXCDList::photoUnlikePath,
        Json { { "photoId", post->photoId } },
        [](TLBaseDataRequest&) { TLFJXPDMaiMa::JingXiChaoDianMaiMaType(3, nullptr); },
        [weakPost, weakSelf, previousIsLike, previousCount, changedIsLike, changedCount](TLBaseDataRequest&) {
            // Sent with no view of its own, the request shows nothing: the press says here that it failed.
            TLBUITools::showToastWithMessage(std::nullopt);
            // The server kept the old state: show it again, unless the user has changed it once more since.
            auto post = weakPost.lock();
            // After a like from N with 4 to Y with 5, a failure restores N with 4. If another tap
            // has already made it N with 4, that differs from Y with 5 and is left alone.
            if (!post || post->isLike != changedIsLike || post->likeCount != changedCount)
                return;
            post->isLike = previousIsLike;
            post->likeCount = previousCount;
            auto cell = weakSelf.lock();
            if (cell && cell->_modelJXCDRect && cell->_modelJXCDRect->modelJXCDData() == post)
                cell->showLikeState();
        });
}
