#pragma once

#include "src/ui/controls/TLBView.h"

#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UITextView.h"

#include <functional>
#include <optional>
#include <string>

class CAGradientLayer;
class TLBButton;
class TLBTextView;
class TLMSLWOrderModel;
class UIImageView;
class UILabel;

// The purple panel atop the send-gift fill order: the two mode buttons, the greeting (the question in the
// guess-the-password mode) with its suggestions, the mystery tick or the password field, and the ribbon. It keeps
// the mode and writes it into the shared order at once; the screen hears through the hooks when the panel changes
// size or mode or needs room above the keyboard. Main thread.
class TLFSLWTopView : public TLBView, public UITextViewDelegate, public UIGestureRecognizerDelegate {
    TULO_OBJECT(TLFSLWTopView, TLBView)
    TLB_VIEW_FACTORIES(TLFSLWTopView)
public:
    // The panel's heights in points, and the seconds its switch animation takes.
    static constexpr double normalHeight = 267;
    static constexpr double guessHeight = 324;
    static constexpr double switchSeconds = 0.25;

    static Ref<TLFSLWTopView> oTopViewWithModel(const Ref<TLMSLWOrderModel>& model, const CGRect& frame);

    void setModelOrder(const Ref<TLMSLWOrderModel>& model);
    // The upper field: the greeting, or the question in the guess-the-password mode; the password field.
    std::string message() const;
    std::string question4Guess() const;
    std::string answer4Guess() const;
    void stopEditing(bool force);
    void tapTopView(UIGestureRecognizer&);

    void btnSongClick(UIControl&);
    void btnGuessClick(UIControl&);
    void btnSwitchQuestionClick(UIControl&);
    void btnMysteryClick(UIControl&);
    void labMysteryTap(UIGestureRecognizer&);

    // A tap in a text field edits it rather than closing the keyboard.
    std::optional<bool> gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch) override;
    std::optional<bool> textViewShouldBeginEditing(UITextView& textView) override;
    std::optional<bool> textView(UITextView& textView, NSRange range, const std::string& text) override;
    void textViewDidChange(UITextView& textView) override;

    // 0 direct, 1 mystery, 2 guess-the-password.
    unsigned long enumType { 0 };
    Ref<TLMSLWOrderModel> modelOrder;
    std::function<void(bool toGuess)> blockSwitchStart;
    std::function<void(bool toGuess)> blockSwitchFinished;
    std::function<void(int intSLWType)> blockChangeMysteryBtwNormal;
    std::function<void(bool moveUp)> blockAdjustSmallScreen;

    WeakRef<UIView> viewBg4Gradient;
    Ref<CAGradientLayer> gradient;
    WeakRef<UIImageView> imgBottom;
    WeakRef<TLBButton> btnSong;
    WeakRef<TLBButton> btnGuess;
    WeakRef<UILabel> lab4Question;
    WeakRef<UIView> viewBg4Question;
    WeakRef<TLBTextView> textv4Question;
    WeakRef<UIButton> btnSwitchQuestion;
    WeakRef<UILabel> lab4Answer;
    WeakRef<UIView> viewBg4Answer;
    WeakRef<TLBTextView> textv4Answer;
    WeakRef<UIView> viewBg4Mystery;
    WeakRef<UIButton> btnMystery;
    WeakRef<UILabel> labMystery;

private:
    void updateFrame();
    void createSubviews();
    void switchType2Guess(bool toGuess);
    void hide4Mystery(bool hide);
    void switchMysteryAndNormal(bool direct);
    void changeBorder(UIButton& button, bool selected);
    void animation4Switch2Mystery(
        bool toGuess, const std::function<void()>& begin, const std::function<void()>& completion);
    bool isGuess() const { return enumType == 2; }
    // What the person typed as the message and as the question: the one view shows either, and a switch of the kind
    // of gift shows the other's typed text, or its suggestion while nothing was typed.
    std::optional<std::string> typedWords;
    std::optional<std::string> typedQuestion;
    void setModeFromTick();
};
