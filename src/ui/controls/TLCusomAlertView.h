#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>
#include <vector>

struct NSNotification;

// What the custom alert tells its delegate. Every method is optional.
class TLCusomAlertViewDelegate {
public:
    virtual ~TLCusomAlertViewDelegate() = default;
    // A button was tapped; the index is its place among the button titles.
    virtual void customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex) { }
    virtual void customTextFieldDidEndEditing(const std::string& text) { }
    // The alert was tapped where the content tap is installed (with a content view or a text field).
    virtual void customalertviewTapClick() { }
};

// The app's own modal alert: a full-window view, black at 70 %, with a white rounded panel in its centre. The
// panel shows the caller's content view, or the standard layout of title, one-line text field and message (a
// long message scrolls, so the panel is never taller than the screen height less 120), and under it a bar of
// buttons: one or two side by side, three or more stacked. A button tap goes to the delegate (held weakly) by
// index and closes the alert unless noAutoCloseView. The panel can follow the keyboard. Main thread only.
class TLCusomAlertView : public UIView, public UITextFieldDelegate {
    TULO_OBJECT(TLCusomAlertView, UIView)
public:
    // Points: the height of one button row, the standard width of the panel.
    static constexpr double buttonRowHeight = 44;
    static constexpr double standardWidth = 270;
    // alertFootToKeyBoardTopHeight at or above this means "not set".
    static constexpr double unsetKeyboardGap = 10000;

    TLCusomAlertView();
    // Leaves the notification centre.
    ~TLCusomAlertView() override;

    // Builds the whole alert as large as the key window: the further titles follow the first title (which may be
    // missing) as buttons.
    void initWithContentView(const Ref<UIView>& contentView, const std::optional<std::string>& title,
        const std::optional<std::string>& message, bool hasTextField, const WeakRef<TLCusomAlertViewDelegate>& delegate,
        const std::optional<std::string>& firstButtonTitle, const std::vector<std::string>& otherButtonTitles);
    // The same with the title's and the message's font and colour (each may be missing).
    void initWithContentView(const Ref<UIView>& contentView, const std::optional<std::string>& title,
        const Ref<UIFont>& titleFont, const Ref<UIColor>& titleColor, const std::optional<std::string>& message,
        const Ref<UIFont>& messageFont, const Ref<UIColor>& messageColor, bool hasTextField,
        const WeakRef<TLCusomAlertViewDelegate>& delegate, const std::optional<std::string>& firstButtonTitle,
        const std::vector<std::string>& otherButtonTitles);

    // On the key window, or inside the view; both close any keyboard first and pop the panel in, unless the
    // alert follows the keyboard. An alert on a window, outside every screen, goes with the screen in front.
    void show();
    void showFromView(const Ref<UIView>& view);
    // On the key window for the app itself (an upgrade prompt): it belongs to no screen and stays until answered.
    void showOverApp();
    // At once, without animation.
    void dismiss();
    bool isVisible() const { return visible; }

    // A new message in the font and colour; nothing without a message label.
    void setText(const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& color);
    // Nothing for an index beyond the buttons.
    void setButtonTitleColor(const Ref<UIColor>& color, long index);
    void setMessageTextAlignment(NSTextAlignment alignment);
    // YES makes the panel follow the keyboard (observers registered once however often it is set).
    void setRegestKeyBoardNSNotificationCenter(bool follow);
    // YES adds the background tap that closes the keyboard.
    void setClickGrayBackGroundViewDisAppear(bool closesKeyboard);
    const Ref<UIImageView>& getSelfContentView() const { return _contentView; }
    void setSubTitleLabFrame(const CGRect& frame);

    WeakRef<TLCusomAlertViewDelegate> delegate;
    Ref<UITextField> textField;
    Ref<UIView> customContentView;
    bool noAutoCloseView { false };
    bool clickGrayBackGroundViewDisAppear() const { return _clickGrayBackGroundViewDisAppear; }
    bool regestKeyBoardNSNotificationCenter() const { return _regestKeyBoardNSNotificationCenter; }
    // Points between the panel's bottom and the keyboard's top.
    double alertFootToKeyBoardTopHeight { unsetKeyboardGap };
    NSTextAlignment messageTextAlignment() const { return _messageTextAlignment; }
    bool clickAllBackCanCloseKeyBoard { false };
    bool visible { false };
    std::optional<std::string> title;
    std::optional<std::string> subTitle;
    std::vector<std::string> buttonTitleArray;
    bool hasTextField { false };
    std::vector<Ref<UIButton>> btnArray;
    int cheight { 0 };
    Ref<UIColor> colorTitle;
    Ref<UIFont> fontTitle;
    Ref<UIColor> colorSubTitle;
    Ref<UIFont> fontSubTitle;

    const Ref<UILabel>& titleLabel() const { return _titleLabel; }
    const Ref<TLBLabel>& subTitleLabel() const { return _subTitleLabel; }
    const Ref<UIScrollView>& mainScllorView() const { return _mainScllorView; }
    CGPoint originContentViewCenter() const { return _originContentViewCenter; }

    // The build steps and handlers.
    void createButton();
    void createTapGesture();
    void createBackGroundViewGesture();
    void keybordNotice();
    void keyboardWillShow(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);
    void buttonClick(UIControl& button);
    void tapClick(UIGestureRecognizer& recognizer);
    void backGroundtapClick(UIGestureRecognizer& recognizer);
    // Every text field and text view at any depth under the view whose class is exactly the platform's resigns;
    // subclasses keep their keyboard.
    static void subViewcheck(const Ref<UIView>& view);
    // An image of the size filled with the colour.
    static Ref<UIImage> buttonImageFromColor(const Ref<UIColor>& color, CGSize size);

    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;

private:
    void buildStandardLayout(const CGRect& screen, double windowHeight, int rows);
    void addSeparator(const CGRect& frame);
    Ref<UIButton> makeButton(long index, const CGRect& frame);
    enum class Owner { FrontScreen, App };
    void showIn(const Ref<UIView>& host, Owner owner);
    // Moves the panel's centre over 0.2 seconds.
    void movePanelCenter(CGPoint center);

    Ref<UIImageView> _contentView;
    Ref<UILabel> _titleLabel;
    Ref<TLBLabel> _subTitleLabel;
    Ref<UIScrollView> _mainScllorView;
    CGPoint _originContentViewCenter;
    Ref<UITapGestureRecognizer> _clickBackGrayGroundViewGesture;
    bool _clickGrayBackGroundViewDisAppear { false };
    bool _regestKeyBoardNSNotificationCenter { false };
    NSTextAlignment _messageTextAlignment { NSTextAlignment::Left };
};
