/*
 * Runs the chat's input row and the space under it, which holds the keyboard, one panel or
 * nothing. Row buttons, keyboard notifications and text changes all end in a new bar frame that
 * keeps the bottom edge in place, and the delegate is told the new height. activityButtomView
 * names the open panel and _previousTextViewContentHeight the text height the frame was last
 * fitted to; both must follow each change, as the next one is worked out from them. Text leaves
 * through sendAndClear, and hold-to-talk events go to the record view and the delegate.
 */
#include "src/chat/screens/DXMessageToolBar.h"

#include "src/analytics/tables/TLFZXKFMaiMa.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/screens/DXChatBarMoreView.h"
#include "src/chat/screens/DXRecordView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Points.
constexpr double toolBarRowHeight = 50;
constexpr double toolBarMinTextHeight = 36;
constexpr double toolBarMaxTextHeight = 100;
constexpr double toolBarFaceViewHeight = 214;
constexpr double toolBarMorePanelStartHeight = 80;

Ref<UIColor> toolBarPanelColour() { return UIColor::colorWithRed(248 / 255.0, 248 / 255.0, 248 / 255.0, 1); }

double toolBarScreenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

// The top screen of the current tab, where the bar's hints go.
Ref<SBViewController> toolBarCurrentTabTopScreen()
{
    // Reached by class name through the registry, so the bar needs no header of the tab bar
    // manager. The result is null when there is no navigation controller or its top screen is not
    // an SBViewController.
    auto navigation = ClassRegistry::shared().perform("TPTabBarManager", "curNavController", {});
    auto controller = navigation.objectAs<UINavigationController>();
    return controller ? std::dynamic_pointer_cast<SBViewController>(controller->topViewController()) : nullptr;
}

}

TULO_REGISTER_CLASS(DXMessageToolBar)

DXMessageToolBar::~DXMessageToolBar()
{
    if (_keyboardObserver)
        NSNotificationCenter::defaultCenter().removeObserver(_keyboardObserver.get());
    delegate.reset();
    if (inputTextView)
        inputTextView->setDelegate(WeakRef<UIScrollViewDelegate>());
}

void DXMessageToolBar::initWithFrame(const CGRect& frame)
{
    auto raised = frame;
    raised.size.height = std::max(raised.size.height, defaultHeight());
    UIView::initWithFrame(raised);
    _maxTextInputViewHeight = toolBarMaxTextHeight;
    activityButtomView = nullptr;
    isShowButtomView = false;

    backgroundImageView = std::make_shared<UIImageView>();
    backgroundImageView->initWithFrame(bounds());
    backgroundImageView->autoresizingMask
        = static_cast<UIViewAutoresizing>(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    backgroundImageView->setBackgroundColor(UIColor::clearColor());
    if (auto background = UIImage::imageNamed("ZXKF_messageToolbarBg"))
        backgroundImageView->setImage(background->stretchableImageWithLeftCapWidth(0, 10));
    addSubview(backgroundImageView);

    toolbarView = std::make_shared<UIView>();
    toolbarView->initWithFrame(CGRectMake(0, 0, raised.size.width, toolBarRowHeight));
    toolbarView->setBackgroundColor(UIColor::clearColor());
    addSubview(toolbarView);
    toolbarBackgroundImageView = std::make_shared<UIImageView>();
    toolbarBackgroundImageView->initWithFrame(toolbarView->bounds());
    toolbarBackgroundImageView->autoresizingMask
        = static_cast<UIViewAutoresizing>(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    toolbarBackgroundImageView->setBackgroundColor(UIColor::clearColor());
    toolbarView->addSubview(toolbarBackgroundImageView);

    // A separate object stands for the bar in the notification center, which lets the destructor
    // remove the registration by pointer. The handler holds the bar weakly, so being registered
    // does not keep it alive.
    _keyboardObserver = std::make_shared<NSObject>();
    WeakRef<DXMessageToolBar> weakSelf = self<DXMessageToolBar>();
    NSNotificationCenter::defaultCenter().addObserver(_keyboardObserver, UIKeyboardWillChangeFrameNotification, nullptr,
        [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->keyboardWillChangeFrame(notification);
        });
}

void DXMessageToolBar::setFrame(const CGRect& frame)
{
    auto raised = frame;
    // The same lower limit as in initWithFrame, applied to every later frame, so no caller can
    // squeeze the bar below defaultHeight().
    raised.size.height = std::max(raised.size.height, defaultHeight());
    UIView::setFrame(raised);
}

void DXMessageToolBar::setMaxTextInputViewHeight(double height)
{
    // The limit can be lowered but not raised past 100: 80 gives 80, while 200 gives 100.
    _maxTextInputViewHeight = std::min(height, toolBarMaxTextHeight);
}

void DXMessageToolBar::setToolbarBackgroundImage(const Ref<UIImage>& image)
{
    toolbarBackgroundImageView->setImage(image);
}

void DXMessageToolBar::setBackgroundImage(const Ref<UIImage>& image) { backgroundImageView->setImage(image); }

void DXMessageToolBar::willMoveToSuperview(const Ref<UIView>& newSuperview)
{
    UIView::willMoveToSuperview(newSuperview);
    // The row is built on the first move into a superview and only once; removal passes null and
    // is ignored. The frame width and enumKufuStype are read at that moment, so both must be set
    // before the bar is added.
    if (newSuperview && !_hasSubviews)
        setupSubviews();
}

Ref<UIButton> DXMessageToolBar::rowButton(
    double x, long tag, const char* normal, const char* pressed, const char* disabled)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    // A side of 36 with 7 points above and below fills the 50-point row.
    button->setFrame(CGRectMake(x, 7, 36, 36));
    button->setImage(UIImage::imageNamed(normal), UIControlState::Normal);
    button->setImage(UIImage::imageNamed(pressed), UIControlState::Highlighted);
    // Selected means that the button's own content is open, so all three buttons then show the
    // same picture, and a further tap brings the keyboard back.
    button->setImage(UIImage::imageNamed("ZXKF_jianpan_normal"), UIControlState::Selected);
    button->setImage(UIImage::imageNamed(disabled), UIControlState::Disabled);
    button->tag = tag;
    button->addTarget(self<DXMessageToolBar>(), &DXMessageToolBar::buttonAction, UIControlEvents::TouchUpInside);
    return button;
}

void DXMessageToolBar::setupSubviews()
{
    _hasSubviews = true;
    double width = frame().size.width;
    faceButton = rowButton(8, faceButtonTag, "ZXKF_biaoqing_normal", "ZXKF_biaoqing_press", "ZXKF_biaoqing_disable");
    faceButton->accessibilityLabel = "表情";
    moreButton
        = rowButton(width - 44, moreButtonTag, "ZXKF_gengduo_normal", "ZXKF_gengduo_press", "ZXKF_gengduo_disable");
    moreButton->accessibilityLabel = "更多";
    btnUsualWords = rowButton(width - 88, usualWordsButtonTag, "ZXKF_changjianwenti_normal",
        "ZXKF_changjianwenti_press", "ZXKF_changjianwenti_disable");
    btnUsualWords->accessibilityLabel = "常用问题";

    // At width 375 the row reads: faces 8 to 44, text 50 to 277, usual words 287 to 323, more 331
    // to 367.
    inputTextView = TLBTextView::getWithFrame(CGRectMake(50, 7, width - 148, toolBarMinTextHeight),
        std::static_pointer_cast<UITextViewDelegate>(self<DXMessageToolBar>()), "输入新消息");
    inputTextView->setBackgroundColor(UIColor::whiteColor());
    inputTextView->layer()->borderColor = UIColor::colorWithRed(230 / 255.0, 230 / 255.0, 230 / 255.0, 1);
    inputTextView->layer()->borderWidth = 0.65;
    inputTextView->layer()->cornerRadius = 6;
    inputTextView->scrollEnabled = true;
    inputTextView->returnKeyType = UIReturnKeyType::Send;
    // The starting point for later height changes; without it the first edit would move the bar by
    // a wrong difference.
    _previousTextViewContentHeight = getTextViewContentH(*inputTextView);

    // A panel assigned before the row is built is kept, as are a face view and a record view
    // below. The default one replaces the start height with its own in initWithFrame, and
    // willShowBottomView reads that one.
    if (!moreView) {
        auto more = std::make_shared<DXChatBarMoreView>();
        more->initWithFrame(CGRectMake(0, toolBarRowHeight, width, toolBarMorePanelStartHeight), 1, enumKufuStype);
        moreView = more;
    }
    moreView->setBackgroundColor(toolBarPanelColour());
    // The flexible top margin keeps an open panel at the bar's bottom edge when the text row above
    // it grows.
    moreView->autoresizingMask = UIViewAutoresizingFlexibleTopMargin;
    if (!faceView) {
        auto face = std::make_shared<DXFaceView>();
        face->initWithFrame(CGRectMake(0, toolBarRowHeight, width, toolBarFaceViewHeight));
        face->delegate = std::static_pointer_cast<DXFaceDelegate>(self<DXMessageToolBar>());
        faceView = face;
    }
    faceView->setBackgroundColor(toolBarPanelColour());
    faceView->autoresizingMask = UIViewAutoresizingFlexibleTopMargin;
    // Only created here, not added to the bar. The recording methods below drive it and hand it to
    // the delegate.
    if (!recordView) {
        auto record = std::make_shared<DXRecordView>();
        record->initWithFrame(CGRectMake(90, 130, 140, 140));
        recordView = record;
    }
    toolbarView->addSubview(faceButton);
    toolbarView->addSubview(btnUsualWords);
    toolbarView->addSubview(moreButton);
    toolbarView->addSubview(inputTextView);
}

Ref<DXMessageToolBarDelegate> DXMessageToolBar::answering(DXMessageToolBarDelegate::Event event) const
{
    auto target = delegate.lock();
    // Gives the delegate only if it says it answers this event, so callers need a single null
    // test. The strong reference returned keeps it alive during the call.
    return target && target->toolBarAnswers(event) ? target : nullptr;
}

// MARK: - States

void DXMessageToolBar::setChatBarState(bool isEnabled)
{
    // Buttons may be null, before setupSubviews has run or after setChatBarOnlyHasInputView has
    // removed them.
    for (auto& button : { faceButton, btnUsualWords, moreButton }) {
        if (button)
            button->setEnabled(isEnabled);
    }
    if (inputTextView) {
        inputTextView->userInteractionEnabled = isEnabled;
        inputTextView->setBackgroundColor(isEnabled ? UIColor::whiteColor() : toolBarPanelColour());
    }
    // Runs in both directions: enabling the bar also closes an open panel, but only disabling it
    // forces the text view to give up the keyboard.
    endEditing(!isEnabled);
}

void DXMessageToolBar::setChatBarOnlyHasInputView()
{
    // Walks the addresses of the members, since a loop over copies could not reset them. Once they
    // are null, the tests elsewhere skip the buttons.
    for (auto* button : { &faceButton, &btnUsualWords, &moreButton }) {
        if (*button)
            (*button)->removeFromSuperview();
        *button = nullptr;
    }
    // The text view takes over the freed width with 8 points at each side: 359 at width 375.
    if (inputTextView)
        inputTextView->setFrame(CGRectMake(8, 7, frame().size.width - 16, toolBarMinTextHeight));
}

bool DXMessageToolBar::endEditing(bool force)
{
    // Closing reaches the delegate through didChangeFrameToHeight, which may let go of the bar, so
    // it holds itself until the return.
    auto protectedSelf = self<DXMessageToolBar>();
    bool result = UIView::endEditing(force);
    if (faceButton)
        faceButton->setSelected(false);
    if (moreButton)
        moreButton->setSelected(false);
    willShowBottomView(nullptr);
    return result;
}

void DXMessageToolBar::reSetText()
{
    // Fits the bar to the text now in the input view; getTextViewContentH resizes that view and
    // the next call moves the bar to match.
    if (inputTextView)
        willShowInputTextViewToHeight(getTextViewContentH(*inputTextView));
}

// MARK: - Row buttons

void DXMessageToolBar::tellUsualWords()
{
    // The button itself is passed, so its selected state tells the delegate whether the usual
    // words are to be shown or hidden.
    if (auto target = answering(DXMessageToolBarDelegate::Event::UsualWord); target && btnUsualWords)
        target->didClickUsualWordAction(*btnUsualWords);
}

void DXMessageToolBar::deselectUsualWordsTelling()
{
    // Tells the delegate only if the list was marked open, so switching between the other two
    // panels sends it nothing.
    if (btnUsualWords && btnUsualWords->isSelected()) {
        btnUsualWords->setSelected(false);
        tellUsualWords();
    }
}

void DXMessageToolBar::buttonAction(UIControl& sender)
{
    auto protectedSelf = self<DXMessageToolBar>();
    sender.setSelected(!sender.isSelected());
    // Read straight after the flip, because becomeFirstResponder below leads to
    // textViewShouldBeginEditing, which deselects all three buttons.
    bool isSelected = sender.isSelected();
    if (sender.tag == faceButtonTag) {
        if (isSelected) {
            if (moreButton)
                moreButton->setSelected(false);
            // The keyboard has to go before the panel comes: its leaving sets the bottom height to
            // 0 in willShowKeyboardFromFrame, which after willShowBottomView would fold the new
            // panel away.
            inputTextView->resignFirstResponder();
            deselectUsualWordsTelling();
            willShowBottomView(faceView);
            TLFZXKFMaiMa::trackActionKeFuChat(1);
        } else {
            inputTextView->becomeFirstResponder();
        }
    } else if (sender.tag == moreButtonTag) {
        if (isSelected) {
            if (faceButton)
                faceButton->setSelected(false);
            inputTextView->resignFirstResponder();
            deselectUsualWordsTelling();
            willShowBottomView(moreView);
        } else {
            inputTextView->becomeFirstResponder();
        }
    } else if (sender.tag == usualWordsButtonTag) {
        if (isSelected) {
            // Closes an open panel. With the keyboard up no panel is active and this returns at
            // once; resigning below then lowers the bar. The list itself is left to the delegate,
            // told at the end.
            willShowBottomView(nullptr);
            inputTextView->resignFirstResponder();
            if (moreButton)
                moreButton->setSelected(false);
            if (faceButton)
                faceButton->setSelected(false);
            TLFZXKFMaiMa::trackActionKeFuChat(2);
        } else {
            inputTextView->becomeFirstResponder();
        }
        tellUsualWords();
    }
}

// MARK: - Height

void DXMessageToolBar::keyboardWillChangeFrame(const NSNotification& notification)
{
    auto endFrame = Keyboard::frameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    auto beginFrame = Keyboard::frameFromUserInfo(notification.userInfo, UIKeyboardFrameBeginUserInfoKey);
    // value() may only be called on a JSON object, so a notification without user info falls back
    // to the default duration, as does one that lacks the key.
    double duration = notification.userInfo.is_object()
        ? notification.userInfo.value(UIKeyboardAnimationDurationUserInfoKey, Keyboard::animationDuration)
        : Keyboard::animationDuration;
    WeakRef<DXMessageToolBar> weakSelf = self<DXMessageToolBar>();
    UIView::animateWithDuration(
        duration, 0, UIViewAnimationOptionBeginFromCurrentState,
        [weakSelf, beginFrame, endFrame] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->willShowKeyboardFromFrame(beginFrame, endFrame);
        },
        nullptr);
}

void DXMessageToolBar::willShowKeyboardFromFrame(const CGRect& beginFrame, const CGRect& toFrame)
{
    // The keyboard rises from the screen's bottom edge and takes the place of an open panel. The
    // panel is removed directly, since willShowBottomView(nullptr) would set the height just given
    // back to 0.
    if (beginFrame.origin.y == toolBarScreenHeight()) {
        willShowBottomHeight(toFrame.size.height);
        if (activityButtomView)
            activityButtomView->removeFromSuperview();
        activityButtomView = nullptr;
    } else if (toFrame.origin.y == toolBarScreenHeight()) {
        willShowBottomHeight(0);
    } else {
        // The keyboard stays on screen and changes its frame, so only the height under the row is
        // adjusted.
        willShowBottomHeight(toFrame.size.height);
    }
}

void DXMessageToolBar::willShowBottomHeight(double bottomHeight)
{
    auto current = frame();
    double row = toolbarView->frame().size.height;
    // Nothing is open and nothing is to open: the delegate is spared a report of an unchanged
    // height.
    if (bottomHeight == 0 && current.size.height == row)
        return;
    isShowButtomView = bottomHeight != 0;
    double height = row + bottomHeight;
    auto changed = current;
    // Keeps the bottom edge fixed. A bar at y 617 with height 50 that opens a panel of 214 becomes
    // 264 high and moves to 617 + 50 - 264 = 403, still ending at 667.
    changed.origin.y = current.origin.y + current.size.height - height;
    changed.size.height = height;
    setFrame(changed);
    if (auto target = delegate.lock())
        target->didChangeFrameToHeight(height);
}

void DXMessageToolBar::willShowBottomView(const Ref<UIView>& bottomView)
{
    // Covers the panel already shown as well as closing when none is open, as both sides are then
    // null.
    if (bottomView == activityButtomView)
        return;
    if (bottomView) {
        willShowBottomHeight(bottomView->frame().size.height);
        auto placed = bottomView->frame();
        // Placed by the row's present height rather than the 50 it was created with, because
        // several lines of text may have made the row taller.
        placed.origin.y = toolbarView->frame().origin.y + toolbarView->frame().size.height;
        bottomView->setFrame(placed);
        addSubview(bottomView);
    } else {
        willShowBottomHeight(0);
    }
    // The old panel goes only after the new one is in place, and activityButtomView changes last,
    // as it still names the old one here.
    if (activityButtomView)
        activityButtomView->removeFromSuperview();
    activityButtomView = bottomView;
}

double DXMessageToolBar::getTextViewContentH(UITextView& textView)
{
    const auto& text = textView.text();
    // Measures and resizes: the text view itself gets the height that is returned. Empty text
    // counts as 34 and is raised to 36, a content height of 58 gives 56, and 140 gives the upper
    // limit of 100.
    double wanted = text.empty() ? 34 : textView.contentSize().height - 2;
    wanted = std::clamp(wanted, toolBarMinTextHeight, toolBarMaxTextHeight);
    auto current = textView.frame();
    if (current.size.height != wanted) {
        current.size.width = textView.contentSize().width;
        current.size.height = wanted;
        textView.setFrame(current);
    }
    return textView.frame().size.height;
}

void DXMessageToolBar::willShowInputTextViewToHeight(double toHeight)
{
    double height = std::clamp(toHeight, toolBarMinTextHeight, _maxTextInputViewHeight);
    // The height stays as it is, for instance at the limit, so only the text is scrolled to keep
    // its last line in view.
    if (height == _previousTextViewContentHeight) {
        double bottom = inputTextView->contentSize().height - inputTextView->bounds().size.height;
        if (bottom > 0)
            inputTextView->setContentOffset(CGPointMake(0, bottom), false);
        return;
    }
    // May be negative when text is removed. From 36 to 56 the change is 20: the bar moves up by
    // 20, and bar and row both grow by 20, which leaves the space under the row as it was.
    double change = height - _previousTextViewContentHeight;
    auto bar = frame();
    bar.origin.y -= change;
    bar.size.height += change;
    setFrame(bar);
    auto row = toolbarView->frame();
    row.size.height += change;
    toolbarView->setFrame(row);
    double bottom = inputTextView->contentSize().height - inputTextView->frame().size.height;
    inputTextView->setContentOffset(CGPointMake(0, std::max(0.0, bottom)), true);
    // Must record the height just applied, or the next edit would add the same change again.
    _previousTextViewContentHeight = height;
    if (auto target = delegate.lock())
        target->didChangeFrameToHeight(frame().size.height);
}

// MARK: - Text

std::optional<bool> DXMessageToolBar::textViewShouldBeginEditing(UITextView& textView)
{
    auto protectedSelf = self<DXMessageToolBar>();
    if (auto target = answering(DXMessageToolBarDelegate::Event::WillBeginEditing))
        target->inputTextViewWillBeginEditing(textView);
    // The keyboard is about to replace whatever is open, so no button may stay selected. This also
    // runs when a button's second tap calls becomeFirstResponder.
    for (auto& button : { faceButton, moreButton, btnUsualWords }) {
        if (button)
            button->setSelected(false);
    }
    tellUsualWords();
    return true;
}

void DXMessageToolBar::textViewDidBeginEditing(UITextView& textView)
{
    if (auto target = answering(DXMessageToolBarDelegate::Event::DidBeginEditing))
        target->inputTextViewDidBeginEditing(textView);
}

void DXMessageToolBar::textViewDidEndEditing(UITextView& textView) { textView.resignFirstResponder(); }

void DXMessageToolBar::sendAndClear(const std::string& text)
{
    auto protectedSelf = self<DXMessageToolBar>();
    // The delegate gets the text before the input is emptied. It may close the chat in answer,
    // hence the hold on the bar for the steps that follow.
    if (auto target = answering(DXMessageToolBarDelegate::Event::SendText))
        target->didSendText(text);
    inputTextView->setText("");
    willShowInputTextViewToHeight(getTextViewContentH(*inputTextView));
}

std::optional<bool> DXMessageToolBar::textView(UITextView& textView, NSRange, const std::string& text)
{
    // Only a lone line break, the Send key, sends; other input, including longer text with a line
    // break in it, goes into the view as usual.
    if (text != "\n")
        return true;
    // With nobody to take the text, the key is swallowed and the text stays.
    if (!answering(DXMessageToolBarDelegate::Event::SendText))
        return false;
    // A copy, as sendAndClear empties the text view it comes from.
    auto whole = textView.text();
    if (enumKufuStype == 3 || TLFZXKFEMRegistUtil::canSendString(whole)) {
        sendAndClear(whole);
    } else if (auto screen = toolBarCurrentTabTopScreen()) {
        // Refused text stays in the input for the user to change. The false returned below keeps
        // the line break out in either case.
        screen->showToastWithMessage(std::string(linkRefused));
    }
    return false;
}

void DXMessageToolBar::textViewDidChange(UITextView& textView)
{
    willShowInputTextViewToHeight(getTextViewContentH(textView));
}

// MARK: - Faces

void DXMessageToolBar::selectedFacialView(const std::string& face, bool isDelete)
{
    auto text = inputTextView->text();
    // Deletion takes a whole face code at once. If stringIsFace accepts "[a]", then "hi[a]"
    // becomes "hi"; if not, only the last UTF-16 unit goes and "hi[a" is left. An empty face
    // counts as the delete key too.
    if (isDelete || face.empty()) {
        auto length = Text::utf16Length(text);
        bool removedFace = false;
        if (length > 2 && Text::hasSuffix(text, "]")) {
            auto open = text.rfind('[');
            if (open != std::string::npos && TLFZXKFEMRegistUtil::stringIsFace(text.substr(open))) {
                text = text.substr(0, open);
                removedFace = true;
            }
        }
        // The length test keeps length - 1 from going below zero on empty text.
        if (!removedFace && length > 0)
            text = Text::substringToIndex(text, length - 1);
    } else {
        text += face;
    }
    inputTextView->setText(text);
    willShowInputTextViewToHeight(getTextViewContentH(*inputTextView));
}

void DXMessageToolBar::sendFace()
{
    auto text = inputTextView->text();
    // Asks for a listener first, because sendAndClear empties the input whether or not the text
    // was taken.
    if (!text.empty() && answering(DXMessageToolBarDelegate::Event::SendText))
        sendAndClear(text);
}

void DXMessageToolBar::sendBigFaceWithFaceTitle(const std::string& title, const std::string& chineseTitle)
{
    if (title.empty())
        return;
    auto protectedSelf = self<DXMessageToolBar>();
    // Sent on its own: text typed so far stays in the input, and only its height is fitted again.
    if (auto target = answering(DXMessageToolBarDelegate::Event::SendEmotion)) {
        target->didSendEmotionName(title, chineseTitle, "");
        willShowInputTextViewToHeight(getTextViewContentH(*inputTextView));
    }
}

// MARK: - Hold to talk

void DXMessageToolBar::cancelTouchRecord()
{
    // recordView may hold a view of another type, in which case the recording methods do nothing.
    // This one closes the view without telling the delegate.
    if (auto record = std::dynamic_pointer_cast<DXRecordView>(recordView)) {
        record->recordButtonTouchUpInside();
        record->removeFromSuperview();
    }
}

void DXMessageToolBar::recordButtonTouchDown()
{
    auto record = std::dynamic_pointer_cast<DXRecordView>(recordView);
    if (!record)
        return;
    // The record view changes its state first, so the delegate receives it already showing the
    // recording.
    record->recordButtonTouchDown();
    if (auto target = answering(DXMessageToolBarDelegate::Event::StartRecording))
        target->didStartRecordingVoiceAction(*record);
}

void DXMessageToolBar::recordButtonTouchUpInside()
{
    auto record = std::dynamic_pointer_cast<DXRecordView>(recordView);
    if (!record)
        return;
    record->recordButtonTouchUpInside();
    if (auto target = answering(DXMessageToolBarDelegate::Event::FinishRecording))
        target->didFinishRecoingVoiceAction(*record);
    // Removed last, after the delegate has had its turn with the view.
    record->removeFromSuperview();
}

void DXMessageToolBar::recordButtonTouchUpOutside()
{
    auto record = std::dynamic_pointer_cast<DXRecordView>(recordView);
    if (!record)
        return;
    // Unlike on a normal finish, the delegate hears of the cancel before the record view changes
    // its state.
    if (auto target = answering(DXMessageToolBarDelegate::Event::CancelRecording))
        target->didCancelRecordingVoiceAction(*record);
    record->recordButtonTouchUpOutside();
    record->removeFromSuperview();
}

void DXMessageToolBar::recordDragOutside()
{
    auto record = std::dynamic_pointer_cast<DXRecordView>(recordView);
    if (!record)
        return;
    // Dragging out does not end the recording: the view stays until the finger is lifted, and
    // dragging back in is reported by recordDragInside.
    record->recordButtonDragOutside();
    if (auto target = answering(DXMessageToolBarDelegate::Event::DragOutside))
        target->didDragOutsideAction(*record);
}

void DXMessageToolBar::recordDragInside()
{
    auto record = std::dynamic_pointer_cast<DXRecordView>(recordView);
    if (!record)
        return;
    record->recordButtonDragInside();
    if (auto target = answering(DXMessageToolBarDelegate::Event::DragInside))
        target->didDragInsideAction(*record);
}
