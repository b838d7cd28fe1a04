/*
 * Builds the row of a shared-order post and turns its taps into delegate calls, a praise request
 * and tracking. initWithStyle creates the views once; setModelFrame then fills them for each post
 * from a frame object that carries both the post and the precomputed rectangles. Praise and reply
 * counts are written back to the shared post object as well as to the buttons, so a row filled
 * again from that post shows the current numbers. Navigation, login and the reply input are left
 * to the delegate, which is held weakly.
 */
#include "src/discovery/TLFJXDouZaiShaiCell.h"

#include "src/analytics/tables/TLFJXPDMaiMa.h"
#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/TLFJXDZSPicsView.h"
#include "src/discovery/TLMJXDouZaiShaiData.h"
#include "src/discovery/TLMJXDouZaiShaiFrame.h"
#include "src/discovery/TLRJX_DZS_ClickZanBtn.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLHeartFavoriteView.h"

#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJXDouZaiShaiCell)

using namespace DiscoverySupport;

namespace {

// The praise tracking types: the feed's page state after a withdrawal, "赞" after a praise.
constexpr unsigned long pageStateTracking = 0;
constexpr unsigned long praiseTracking = 1;
constexpr unsigned long replyTracking = 2;
constexpr unsigned long buyTracking = 3;

// The action is bound to the cell, so a tap reaches the cell's own method. A null selectedImage
// leaves the button without a separate picture for the selected state.
Ref<TLBButton> barButton(const Ref<TLFJXDouZaiShaiCell>& cell, void (TLFJXDouZaiShaiCell::*action)(UIControl&),
    const char* image, const char* selectedImage)
{
    auto button = TLBButton::getWithFrame(CGRectZero, TLBControlAction { cell, action });
    button->setTitleColor(ControlStyle::rgbColor(102, 102, 102), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    button->setImage(UIImage::imageNamed(image), UIControlState::Normal);
    if (selectedImage)
        button->setImage(UIImage::imageNamed(selectedImage), UIControlState::Selected);
    button->setContentVerticalAlignment(UIControlContentVerticalAlignment::Center);
    button->setTitleEdgeInsets(UIEdgeInsetsMake(0, 5, 0, 0));
    return button;
}

}

// The count is kept as text and returned unchanged when positive: "12" stays "12", while "0" gives
// the word "赞" in place of a number.
std::string TLFJXDouZaiShaiCell::zanTitle(const std::string& count) { return integerOf(count) > 0 ? count : "赞"; }

std::string TLFJXDouZaiShaiCell::replyTitle(const std::string& count) { return integerOf(count) > 0 ? count : "评论"; }

void TLFJXDouZaiShaiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    auto selected = std::make_shared<UIView>();
    selected->initWithFrame(CGRectZero);
    selected->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    setSelectedBackgroundView(selected);

    // This view holds the post and carries the tap recognizer. The tool bar is added beside it,
    // not inside it, so taps on the bar's buttons do not also count as a tap on the post. It must
    // exist before the label helper below runs, which adds each label to it.
    view = std::make_shared<UIView>();
    view->initWithFrame(CGRectZero);
    view->setBackgroundColor(UIColor::clearColor());
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFJXDouZaiShaiCell>(), &TLFJXDouZaiShaiCell::viewTaped);
    view->addGestureRecognizer(tap);
    contentView()->addSubview(view);
    imgvUser = TLBImageView::getWithFrame(CGRectZero);
    imgvUser->setIsShowPlaceholderImg(false);
    imgvUser->setBackgroundColor(ControlStyle::rgbColor(244, 244, 244));
    view->addSubview(imgvUser);
    auto label = [&](const Ref<UIColor>& colour, double size) {
        auto made = TLBLabel::getWithFrame(CGRectZero);
        made->setTextColor(colour);
        made->setFont(UIFont::systemFontOfSize(size));
        view->addSubview(made);
        return made;
    };
    labName = label(ControlStyle::rgbColor(51, 51, 51), 13);
    labName->setText(anonymousName);
    labTime = label(ControlStyle::rgbColor(153, 153, 153), 10);
    viewDivider = std::make_shared<UIView>();
    viewDivider->initWithFrame(CGRectZero);
    viewDivider->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    view->addSubview(viewDivider);
    labContent = label(ControlStyle::rgbColor(51, 51, 51), 14);
    labContent->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    labContent->numberOfLines = TLMJXDouZaiShaiFrame::feedLines;
    viewPics = std::make_shared<TLFJXDZSPicsView>();
    viewPics->initWithFrame(CGRectZero);
    view->addSubview(viewPics);

    viewToolBar = std::make_shared<UIView>();
    viewToolBar->initWithFrame(CGRectZero);
    viewToolBar->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(viewToolBar);
    auto protectedSelf = self<TLFJXDouZaiShaiCell>();
    btnZan = barButton(protectedSelf, &TLFJXDouZaiShaiCell::btnZanClick, "JX_zan1_liebiao", "JX_zan1_liebiao_hong");
    btnReply = barButton(protectedSelf, &TLFJXDouZaiShaiCell::btnReplyClick, "JX_pinglun1_liebiao", nullptr);
    btnBuy = TLBButton::getTypeB10WithFrame(
        CGRectZero, TLBControlAction { protectedSelf, &TLFJXDouZaiShaiCell::btnBuyClick }, "我也想买");
    viewToolBar->addSubview(btnZan);
    viewToolBar->addSubview(btnReply);
    viewToolBar->addSubview(btnBuy);
}

// Both states get the same title, because the praise button switches between normal and selected
// and the number has to follow it in either.
void TLFJXDouZaiShaiCell::setZanTitle(const std::string& title)
{
    btnZan->setTitle(title, UIControlState::Normal);
    btnZan->setTitle(title, UIControlState::Selected);
}

// Rebinds the row to another post, so everything that can differ between posts is set again,
// including values initWithStyle already gave. A null frame, or one without a post, drops the old
// model and returns early: the views keep their last content, but praise, reply and buy taps no
// longer act on a post.
void TLFJXDouZaiShaiCell::setModelFrame(const Ref<TLMJXDouZaiShaiFrame>& frame)
{
    _modelFrame = frame;
    modelDZSData = frame ? frame->modelData() : nullptr;
    if (!modelDZSData)
        return;
    auto& post = *modelDZSData;
    view->setFrame(frame->rectView);
    viewToolBar->setFrame(frame->rectToolBar);
    // Cleared before the address is checked, so a post without a user picture does not inherit the
    // one from the row's previous post.
    imgvUser->clearImage();
    if (!post.userPic.empty())
        imgvUser->setImageURL(post.userPic);
    imgvUser->setFrame(frame->rectImgvUser);
    // Half the width as corner radius turns a square picture into a circle; the clipping below
    // makes the image follow it.
    imgvUser->layer()->cornerRadius = frame->rectImgvUser.size.width / 2;
    imgvUser->layer()->borderWidth = TLBUITools::scaleAdaptWidth(1);
    imgvUser->layer()->borderColor = ControlStyle::rgbColor(244, 244, 244, 0.6);
    imgvUser->setClipsToBounds(true);
    labName->setText(post.userName);
    labName->setFrame(frame->rectLabName);
    labTime->setText(post.postTime);
    labTime->setFrame(frame->rectLabTime);
    viewDivider->setFrame(frame->rectViewDivider);
    labContent->setText(post.content);
    // The whole text or the shortened one is chosen here, and the line limit, the text frame and
    // the picture frame must switch together. Zero lines means no limit. Both branches set the
    // limit because the row may have been filled the other way before.
    if (isShowAllContent) {
        labContent->numberOfLines = 0;
        labContent->setFrame(frame->rectDetailContent);
        viewPics->setFrame(frame->rectDetailPics);
    } else {
        labContent->numberOfLines = TLMJXDouZaiShaiFrame::feedLines;
        labContent->setFrame(frame->rectLabContent);
        viewPics->setFrame(frame->rectViewPics);
    }
    viewPics->setPicUrls(post.pictures, post.bigPictures);
    setZanTitle(zanTitle(post.mobileApproveNum));
    btnZan->setSelected(post.isPraised == "Y");
    btnZan->setFrame(frame->rectBtnZan);
    btnReply->setTitle(replyTitle(post.replyNum), UIControlState::Normal);
    btnReply->setFrame(frame->rectBtnReply);
    btnBuy->setFrame(frame->rectBtnBuy);
}

// Takes the new total, not a difference, and flips the praise state along with it. With the button
// unselected, a call with 13 stores "13" and "Y" and selects it; a following call with 12 stores
// "12" and "N". Calling it twice for one change would therefore undo the state.
void TLFJXDouZaiShaiCell::setIntZanNum(long long count)
{
    if (!modelDZSData)
        return;
    modelDZSData->mobileApproveNum = std::to_string(count);
    if (btnZan->isSelected()) {
        btnZan->setSelected(false);
        modelDZSData->isPraised = "N";
        setZanTitle(zanTitle(modelDZSData->mobileApproveNum));
    } else {
        btnZan->setSelected(true);
        modelDZSData->isPraised = "Y";
        setZanTitle(modelDZSData->mobileApproveNum);
    }
}

// The count also goes into the post, so the next setModelFrame for it does not bring back the old
// number.
void TLFJXDouZaiShaiCell::setIntReplyNum(long long count)
{
    if (!modelDZSData)
        return;
    modelDZSData->replyNum = std::to_string(count);
    btnReply->setTitle(modelDZSData->replyNum, UIControlState::Normal);
}

void TLFJXDouZaiShaiCell::viewTaped(UIGestureRecognizer&)
{
    // Holds the cell for the length of the call, since the delegate may release the last other
    // reference to it while handling the tap.
    auto protectedSelf = self<TLFJXDouZaiShaiCell>();
    if (auto delegate = delegateCell.lock())
        delegate->tldOpDZSViewTaped(*this);
}

void TLFJXDouZaiShaiCell::btnZanClick(UIControl&)
{
    auto protectedSelf = self<TLFJXDouZaiShaiCell>();
    if (!isLoggedIn()) {
        if (auto delegate = delegateCell.lock())
            delegate->tldOpDZSJumpLoginVC(*this);
        return;
    }
    if (!modelDZSData)
        return;
    // Disabled until the reply arrives, so a second tap cannot send another request while the
    // selected state, from which the direction is taken, is still the old one.
    btnZan->setEnabled(false);
    bool isPraise = !btnZan->isSelected();
    // The callback holds the cell, button and post weakly, so a pending request does not keep a
    // closed screen's objects alive. If the cell or button is gone by then, the reply is dropped.
    WeakRef<TLFJXDouZaiShaiCell> weakSelf = protectedSelf;
    WeakRef<TLBButton> weakButton = btnZan;
    WeakRef<TLMJXDouZaiShaiData> weakPost = modelDZSData;
    TLRJX_DZS_ClickZanBtn::send(
        reqClickZanBtn, modelDZSData->shareId, isPraise, [weakSelf, weakButton, weakPost, isPraise](bool succeeded) {
            auto strongSelf = weakSelf.lock();
            auto button = weakButton.lock();
            if (!strongSelf || !button)
                return;
            auto post = weakPost.lock();
            if (succeeded && post) {
                // Counted from the post's number at the time of the reply, not at the tap: "12"
                // becomes "13" on a praise and "11" on a withdrawal. The addition saturates, so an
                // extreme number cannot overflow.
                auto count = saturatingAdd(integerOf(post->mobileApproveNum), isPraise ? 1LL : -1LL);
                post->mobileApproveNum = std::to_string(count);
                post->isPraised = isPraise ? "Y" : "N";
                // The row may show another post by now: only its own post's button changes.
                if (strongSelf->modelDZSData == post) {
                    button->setSelected(isPraise);
                    strongSelf->setZanTitle(isPraise ? post->mobileApproveNum : zanTitle(post->mobileApproveNum));
                    auto place = button->frame();
                    auto heart = std::make_shared<TLHeartFavoriteView>();
                    // The heart starts at the middle of the button's top edge for a praise and at
                    // its centre for a withdrawal. The point is in tool bar coordinates, as is the
                    // button's frame, so the heart must be added to that bar.
                    heart->initWithPoint(isPraise ? CGPointMake(CGRectGetMidX(place), place.origin.y)
                                                  : CGPointMake(CGRectGetMidX(place), CGRectGetMidY(place)));
                    strongSelf->viewToolBar->addSubview(heart);
                    if (isPraise)
                        heart->favorite();
                    else
                        heart->cancelFavorite();
                }
            }
            // Reached after success and failure alike, and also when the row has moved on to
            // another post; otherwise the button would stay dead. On failure the selected state
            // and the number are unchanged, since neither was touched before the reply.
            button->setEnabled(true);
            if (succeeded)
                TLFJXPDMaiMa::JingXiDZSMaiMaClickType(isPraise ? praiseTracking : pageStateTracking);
        });
}

// A logged-out user is only sent to the login, and the tap is not tracked. Once logged in, the tap
// is tracked even when no delegate or post is there to receive it.
void TLFJXDouZaiShaiCell::btnReplyClick(UIControl&)
{
    auto protectedSelf = self<TLFJXDouZaiShaiCell>();
    auto delegate = delegateCell.lock();
    if (!isLoggedIn()) {
        if (delegate)
            delegate->tldOpDZSJumpLoginVC(*this);
        return;
    }
    TLFJXPDMaiMa::JingXiDZSMaiMaClickType(replyTracking);
    if (delegate && modelDZSData)
        delegate->tldOpDZSBtnReplyClick(*this, modelDZSData->shareId, modelDZSData->productId);
}

// Unlike praise and reply, buying asks for no login here; the tap is tracked first and then passed
// on with the post's product ids.
void TLFJXDouZaiShaiCell::btnBuyClick(UIControl&)
{
    auto protectedSelf = self<TLFJXDouZaiShaiCell>();
    TLFJXPDMaiMa::JingXiDZSMaiMaClickType(buyTracking);
    if (auto delegate = delegateCell.lock(); delegate && modelDZSData)
        delegate->tldOPDZSBtnBuyClick(*this, modelDZSData->skuId, modelDZSData->productId);
}
