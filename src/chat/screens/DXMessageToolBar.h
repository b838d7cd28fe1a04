#pragma once

#include "src/chat/screens/DXFaceView.h"

#include "platform/ui/UITextView.h"
#include "platform/ui/UIView.h"

#include <string>

class DXChatBarMoreView;
class DXRecordView;
class TLBTextView;
class UIButton;
class UIControl;
class UIImage;
class UIImageView;
struct NSNotification;

// What the input bar tells its chat. The bar's new height is always told; the other events only when
// `toolBarAnswers` says the chat takes them (a return key press is then only swallowed).
class DXMessageToolBarDelegate {
public:
    enum class Event {
        WillBeginEditing,
        DidBeginEditing,
        SendText,
        SendEmotion,
        StartRecording,
        CancelRecording,
        FinishRecording,
        DragOutside,
        DragInside,
        UsualWord,
    };
    virtual ~DXMessageToolBarDelegate() = default;
    virtual bool toolBarAnswers(Event) const { return false; }
    // Points.
    virtual void didChangeFrameToHeight(double toHeight) = 0;
    virtual void inputTextViewWillBeginEditing(UITextView&) { }
    virtual void inputTextViewDidBeginEditing(UITextView&) { }
    virtual void didSendText(const std::string&) { }
    virtual void didSendEmotionName(const std::string&, const std::string& chineseTitle, const std::string& type) { }
    virtual void didStartRecordingVoiceAction(UIView&) { }
    virtual void didCancelRecordingVoiceAction(UIView&) { }
    virtual void didFinishRecoingVoiceAction(UIView&) { }
    virtual void didDragOutsideAction(UIView&) { }
    virtual void didDragInsideAction(UIView&) { }
    // The button's selected state says whether the common questions are to be open.
    virtual void didClickUsualWordAction(UIButton&) { }
};

// The chat's input bar: a face button, a text view that grows with its text (36 to 100 points), a common-questions
// button and a more button; below the row the keyboard, the face panel or the more panel, one at a time. The bar
// keeps its bottom edge and grows upwards, telling its chat every new height. Return sends the text once the link
// check passes (the robot's chat skips it). Main thread.
class DXMessageToolBar final : public UIView, public UITextViewDelegate, public DXFaceDelegate {
    TULO_OBJECT(DXMessageToolBar, UIView)
public:
    static constexpr long faceButtonTag = 1;
    static constexpr long moreButtonTag = 2;
    static constexpr long usualWordsButtonTag = 3;
    static constexpr const char* linkRefused = "内容含不被认可的链接，请重新输入";
    // Points.
    static double defaultHeight() { return 50; }

    ~DXMessageToolBar() override;

    void initWithFrame(const CGRect& frame) override;
    void setFrame(const CGRect& frame) override;
    void willMoveToSuperview(const Ref<UIView>& newSuperview) override;

    double maxTextInputViewHeight() const { return _maxTextInputViewHeight; }
    // At most 100.
    void setMaxTextInputViewHeight(double height);
    void setToolbarBackgroundImage(const Ref<UIImage>& image);
    void setBackgroundImage(const Ref<UIImage>& image);

    void setChatBarState(bool isEnabled);
    void setChatBarOnlyHasInputView();
    bool endEditing(bool force) override;
    void reSetText();
    void cancelTouchRecord();

    void recordButtonTouchDown();
    void recordButtonTouchUpInside();
    void recordButtonTouchUpOutside();
    void recordDragOutside();
    void recordDragInside();

    void buttonAction(UIControl& sender);
    void keyboardWillChangeFrame(const NSNotification& notification);
    void willShowBottomHeight(double bottomHeight);
    void willShowBottomView(const Ref<UIView>& bottomView);
    void willShowKeyboardFromFrame(const CGRect& beginFrame, const CGRect& toFrame);
    void willShowInputTextViewToHeight(double toHeight);
    double getTextViewContentH(UITextView& textView);

    // The face panel's answers.
    void selectedFacialView(const std::string& face, bool isDelete) override;
    void sendFace() override;
    void sendBigFaceWithFaceTitle(const std::string& title, const std::string& chineseTitle) override;

    // The text view's questions.
    std::optional<bool> textViewShouldBeginEditing(UITextView& textView) override;
    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;
    std::optional<bool> textView(UITextView& textView, NSRange range, const std::string& text) override;
    void textViewDidChange(UITextView& textView) override;

    WeakRef<DXMessageToolBarDelegate> delegate;
    // 0 call centre, 1 supplier, 2 shop, 3 robot; set before the bar is put on screen.
    unsigned long long enumKufuStype { 0 };
    Ref<TLBTextView> inputTextView;
    Ref<UIButton> faceButton;
    Ref<UIButton> btnUsualWords;
    Ref<UIButton> moreButton;
    Ref<UIView> toolbarView;
    Ref<UIImageView> toolbarBackgroundImageView;
    Ref<UIImageView> backgroundImageView;
    // Made when the bar goes on screen unless the chat gave its own.
    Ref<UIView> faceView;
    Ref<UIView> moreView;
    Ref<UIView> recordView;
    Ref<UIView> activityButtomView;
    bool isShowButtomView { false };

private:
    void setupSubviews();
    Ref<DXMessageToolBarDelegate> answering(DXMessageToolBarDelegate::Event event) const;
    void tellUsualWords();
    void deselectUsualWordsTelling();
    void sendAndClear(const std::string& text);
    Ref<UIButton> rowButton(double x, long tag, const char* normal, const char* pressed, const char* disabled);

    double _maxTextInputViewHeight { 100 };
    double _previousTextViewContentHeight { 36 };
    bool _hasSubviews { false };
    Ref<NSObject> _keyboardObserver;
};
