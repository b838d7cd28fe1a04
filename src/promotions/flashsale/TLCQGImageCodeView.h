#pragma once

#include "src/ui/controls/TLBView.h"

#include <functional>

struct NSNotification;
class TLBTextField;
class UIButton;

// The one-line strip in which the shopper types a picture captcha: "验证码 : ", the field and, at the right, the
// picture, which is also the button that asks for a new one. The owner loads the picture, reads the text and finds
// the field and the button by their tags; the strip only reports taps on the picture and every keyboard frame
// change (the keyboard's height in points, 0 when it goes down). Main thread.
class TLCQGImageCodeView : public TLBView {
    TULO_OBJECT(TLCQGImageCodeView, TLBView)
public:
    static constexpr long codeTextTag = 1412161222;
    static constexpr long codeImageBtnTag = 1412161225;

    // Stops observing the keyboard and leaves the field without a delegate.
    ~TLCQGImageCodeView() override;
    void initWithFrame(const CGRect& frame) override;

    void setBlockBtnClicked(std::function<void()> block) { blockBtnClicked = std::move(block); }
    void setBlockChangeViewFrame(std::function<void(double height)> block) { blockChangeViewFrame = std::move(block); }

    // The keyboard's new height: the end frame's height while it comes up or changes, 0 while it goes down.
    void keyboardWillChangeFrame(const NSNotification& notification);

    Ref<TLBTextField> codeText;
    Ref<UIButton> codeImageBtn;
    std::function<void()> blockBtnClicked;
    std::function<void(double height)> blockChangeViewFrame;
};
