/*
 * Draws the purple panel of the gift order and keeps the chosen way of sending: direct, mystery or
 * guess. The mode lives twice, as enumType here and as intSLWType in the shared order model, and
 * the button handlers change both together before they tell the screen through the blocks. One
 * text field serves as greeting or as question depending on the mode, so what was typed is
 * remembered for each. setModelOrder must run before the panel is of use, since it creates, places
 * and fills the subviews; later mode changes only animate them.
 */
#include "src/promotions/gifts/TLFSLWTopView.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/promotions/gifts/GiftViews.h"
#include "src/promotions/gifts/TLMSLWOrderModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CAGradientLayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITouch.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFSLWTopView, TULO_PROPERTY(enumType))

namespace {

constexpr double panelModeButtonWidth = 80;
constexpr double panelModeButtonHeight = 32;
// The resting position in updateFrame and the moving one in the animation both depend on this
// height.
constexpr double panelRibbonHeight = 27;
constexpr double panelFieldHeight = 50;

Ref<UIColor> panelPanelRed() { return ControlStyle::rgbColor(239, 48, 48); }

// The entry at the index of a list of texts; "" past its end.
std::string panelEntryAt(const Json& list, unsigned long index)
{
    // An empty list is covered as well, since index 0 is not below size 0; an entry that is no
    // string also gives "".
    if (!list.is_array() || index >= list.size() || !list[index].is_string())
        return {};
    return list[index].get<std::string>();
}

std::string panelTextOf(const WeakRef<TLBTextView>& weak)
{
    // A field that is gone reads as "", which the submit treats like one left empty.
    auto view = weak.lock();
    return view ? view->text() : std::string();
}

// Works by alpha because the switch between modes fades these views inside an animation block.
void panelGiftAlpha(const WeakRef<UIView>& weak, double alpha)
{
    if (auto view = weak.lock())
        view->setAlpha(alpha);
}

}

Ref<TLFSLWTopView> TLFSLWTopView::oTopViewWithModel(const Ref<TLMSLWOrderModel>& model, const CGRect& frame)
{
    auto panel = getWithFrame(frame);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(panel, &TLFSLWTopView::tapTopView);
    // Makes the panel decide which touches the tap gets, so that touches in the text fields do not
    // end editing.
    tap->delegate = std::static_pointer_cast<UIGestureRecognizerDelegate>(panel);
    panel->addGestureRecognizer(tap);
    // The mode comes before the model, because setModelOrder lays out and fills the panel by mode.
    panel->enumType = 0;
    panel->setModelOrder(model);
    return panel;
}

void TLFSLWTopView::setModelOrder(const Ref<TLMSLWOrderModel>& model)
{
    modelOrder = model;
    // Has to run first: it creates the subviews on the first call, and the two steps after it
    // would otherwise find only empty weak references and change nothing.
    updateFrame();
    switchType2Guess(isGuess());
    hide4Mystery(!isGuess());
}

// Reads the same field as question4Guess; only the mode tells which of the two the text is, so a
// caller checks enumType before choosing.
std::string TLFSLWTopView::message() const { return panelTextOf(textv4Question); }
std::string TLFSLWTopView::question4Guess() const { return panelTextOf(textv4Question); }
std::string TLFSLWTopView::answer4Guess() const { return panelTextOf(textv4Answer); }

void TLFSLWTopView::stopEditing(bool force)
{
    auto protectedSelf = self<TLFSLWTopView>();
    // The screen is lowered before the keyboard goes. The block is still unset while the factory
    // runs, as the screen assigns it only to the finished panel, so the check is needed.
    if (blockAdjustSmallScreen)
        blockAdjustSmallScreen(false);
    endEditing(force);
}

void TLFSLWTopView::tapTopView(UIGestureRecognizer&) { stopEditing(true); }

void TLFSLWTopView::createSubviews()
{
    // Runs once, from the first updateFrame. Most views start with a zero frame and get their
    // place there. The members are weak, so each view has to be added to its parent before its
    // local reference ends.
    auto protectedSelf = self<TLFSLWTopView>();
    double width = ControlStyle::screenWidth();
    auto white = UIColor::whiteColor();

    auto background = std::make_shared<UIView>();
    background->initWithFrame(CGRectZero);
    // A layer does not resize with its view, so every change of the background's height has to set
    // the gradient's frame too.
    gradient = CAGradientLayer::layer();
    gradient->colors = { TLBExtension::tlColorWithHexString("#6b08c7"), TLBExtension::tlColorWithHexString("#c719e1") };
    background->layer()->insertSublayer(gradient, 0);
    addSubview(background);
    viewBg4Gradient = background;

    auto ribbon = std::make_shared<UIImageView>();
    ribbon->initWithImage(UIImage::imageNamed("liwu_img_hudiejie"));
    // The bow at its own size in the middle of the band it is given across the panel, not drawn out with it.
    ribbon->contentMode = UIViewContentMode::Center;
    addSubview(ribbon);
    imgBottom = ribbon;

    auto yellow
        = UIImage::imageWithColor(UIColor::yellowColor(), CGSizeMake(panelModeButtonWidth, panelModeButtonHeight));
    auto clear
        = UIImage::imageWithColor(UIColor::clearColor(), CGSizeMake(panelModeButtonWidth, panelModeButtonHeight));
    auto modeButton = [&](const CGRect& frame, const std::string& title, void (TLFSLWTopView::*action)(UIControl&)) {
        auto button = TLBButton::getTypeB10WithFrame(frame, { protectedSelf, action }, title);
        button->setBackgroundImage(clear, UIControlState::Normal);
        button->setBackgroundImage(yellow, UIControlState::Highlighted);
        button->setBackgroundImage(yellow, UIControlState::Selected);
        button->setTitleColor(white, UIControlState::Normal);
        button->setTitleColor(panelPanelRed(), UIControlState::Highlighted);
        button->setTitleColor(panelPanelRed(), UIControlState::Selected);
        // Half of the height 32 gives a radius of 16 and fully round ends. The clipping is needed
        // because the yellow background image is a plain rectangle.
        button->layer()->cornerRadius = panelModeButtonHeight / 2;
        button->layer()->masksToBounds = true;
        addSubview(button);
        return button;
    };
    // The 180 is two buttons of 80 and the gap of 20. On a 320 point screen the first runs from 70
    // to 150 and the second from 170 to 250, leaving 70 on either side.
    auto song = modeButton(CGRectMake((width - 180) / 2, 75.5, panelModeButtonWidth, panelModeButtonHeight), "直接送",
        &TLFSLWTopView::btnSongClick);
    auto guess = modeButton(CGRectMake(CGRectGetMaxX(song->frame()) + 20, song->frame().origin.y, panelModeButtonWidth,
                                panelModeButtonHeight),
        "猜口令", &TLFSLWTopView::btnGuessClick);
    btnSong = song;
    btnGuess = guess;
    // Comes after both button members are set, since the method returns without effect if either
    // is missing.
    switchMysteryAndNormal(true);

    auto caption = [&] {
        auto label = GiftViews::label(CGRectZero, std::string(), white, 13);
        label->setAlpha(0.5);
        addSubview(label);
        return label;
    };
    // The faint box is a view of its own behind a clear text field; an alpha of 0.2 on the field
    // itself would fade the text as well.
    auto field = [&] {
        auto box = std::make_shared<UIView>();
        box->initWithFrame(CGRectZero);
        box->setBackgroundColor(white);
        box->setAlpha(0.2);
        box->layer()->cornerRadius = 4;
        addSubview(box);
        return box;
    };
    auto textView = [&](const std::string& placeholder) {
        auto text = TLBTextView::getWithFrame(
            CGRectZero, std::static_pointer_cast<UITextViewDelegate>(protectedSelf), placeholder);
        text->setFont(UIFont::systemFontOfSize(13));
        text->setTextColor(white);
        text->setTintColor(white);
        // The Done key reaches the delegate as a line break, which textView below turns into the
        // end of editing.
        text->returnKeyType = UIReturnKeyType::Done;
        text->setBackgroundColor(UIColor::clearColor());
        addSubview(text);
        return text;
    };

    auto question = caption();
    lab4Question = question;
    auto questionBox = field();
    viewBg4Question = questionBox;
    auto questionText = textView(std::string());
    // The right inset of 70 is the width of the button for another sentence, which lies over the
    // field's right end, so the text does not run under it.
    questionText->setTextContainerInset(UIEdgeInsetsMake(0, 9, 0, 70));
    textv4Question = questionText;

    auto switchButton = std::make_shared<UIButton>();
    switchButton->initWithFrame(CGRectZero);
    switchButton->setAttributedTitle(
        NSAttributedString::create("换一句话",
            { { NSFontAttributeName, Value(UIFont::systemFontOfSize(13)) },
                { NSForegroundColorAttributeName, Value(white) },
                { NSUnderlineStyleAttributeName, Value(static_cast<long long>(NSUnderlineStyleSingle)) } }),
        UIControlState::Normal);
    switchButton->setAlpha(0.5);
    switchButton->addTarget(protectedSelf, &TLFSLWTopView::btnSwitchQuestionClick, UIControlEvents::TouchUpInside);
    addSubview(switchButton);
    btnSwitchQuestion = switchButton;

    auto answer = caption();
    lab4Answer = answer;
    auto answerBox = field();
    viewBg4Answer = answerBox;
    auto answerText = textView("请输入用户口令");
    answerText->setPlaceholderColor(UIColor::colorWithWhite(1, 0.5));
    answerText->setPlaceholderFrame(CGRectMake(14, 7, 200, 20));
    answerText->setTextContainerInset(UIEdgeInsetsMake(9, 9, 9, 9));
    textv4Answer = answerText;

    auto mysteryText = std::string("增加点神秘感，不告诉Ta是什么礼物");
    // Measured in the label's own font so the row can be centred. The row adds 18 for the 15 point
    // tick and a gap of 3: a text 200 wide gives a row of 218, which starts at x 51 on a 320 point
    // screen.
    auto textWidth = GiftViews::oneLine(mysteryText, UIFont::systemFontOfSize(13)).width;
    auto mystery = std::make_shared<UIView>();
    mystery->initWithFrame(CGRectMake(0, 0, textWidth + 18, 15));
    auto tick = std::make_shared<UIButton>();
    tick->initWithFrame(CGRectMake(0, 0, 15, 15));
    tick->setImage(GiftViews::bundlePNG("icon_duigou0101"), UIControlState::Normal);
    tick->setImage(GiftViews::bundlePNG("rlyx"), UIControlState::Selected);
    tick->addTarget(protectedSelf, &TLFSLWTopView::btnMysteryClick, UIControlEvents::TouchUpInside);
    mystery->addSubview(tick);
    auto tickText = GiftViews::label(CGRectMake(18, 0, textWidth, 15), mysteryText, white, 13);
    // Labels ignore touches unless told otherwise, and the tap on the text should work like one on
    // the tick.
    tickText->userInteractionEnabled = true;
    auto tickTap = std::make_shared<UITapGestureRecognizer>();
    tickTap->initWithTarget(protectedSelf, &TLFSLWTopView::labMysteryTap);
    tickText->addGestureRecognizer(tickTap);
    mystery->addSubview(tickText);
    addSubview(mystery);
    viewBg4Mystery = mystery;
    btnMystery = tick;
    labMystery = tickText;
}

void TLFSLWTopView::updateFrame()
{
    // The weak background reference doubles as the sign that the subviews exist.
    if (!viewBg4Gradient.lock())
        createSubviews();
    double width = ControlStyle::screenWidth();
    double height = isGuess() ? guessHeight : normalHeight;
    auto song = btnSong.lock();
    auto guess = btnGuess.lock();
    auto question = lab4Question.lock();
    auto questionBox = viewBg4Question.lock();
    auto questionText = textv4Question.lock();
    auto answer = lab4Answer.lock();
    auto answerBox = viewBg4Answer.lock();
    auto mystery = viewBg4Mystery.lock();
    auto background = viewBg4Gradient.lock();
    if (!song || !guess || !question || !questionBox || !questionText || !answer || !answerBox || !mystery)
        return;
    // The animation places the ribbon at the panel's height minus 27 instead, so the two agree
    // only while normalHeight is 267 and guessHeight is 324.
    if (auto ribbon = imgBottom.lock())
        ribbon->setFrame(CGRectMake(0, isGuess() ? 297 : 240, width, panelRibbonHeight));
    // Each frame hangs on the one above. The mode buttons end at 107.5, so the caption starts at
    // 129.5, the question box at 149.5 and, from its end at 199.5, the answer caption at 214.5 and
    // the answer box at 234.5.
    question->setFrame(CGRectMake(20, CGRectGetMaxY(guess->frame()) + 22, width - 40, 13));
    questionBox->setFrame(CGRectMake(20, CGRectGetMaxY(question->frame()) + 7, width - 40, panelFieldHeight));
    auto textFrame = questionBox->frame();
    // Trimmed by 9 above and below, so of the box's 50 points the text gets 32.
    textFrame.origin.y += 9;
    textFrame.size.height -= 18;
    questionText->setFrame(textFrame);
    if (auto switchButton = btnSwitchQuestion.lock())
        switchButton->setFrame(CGRectMake(width - 20 - 70, textFrame.origin.y + 28 - 9, 70, 13));
    answer->setFrame(CGRectMake(20, CGRectGetMaxY(questionBox->frame()) + 15, width - 40, 13));
    answerBox->setFrame(CGRectMake(20, CGRectGetMaxY(answer->frame()) + 7, width - 40, panelFieldHeight));
    if (auto answerText = textv4Answer.lock())
        answerText->setFrame(answerBox->frame());
    auto mysterySize = mystery->frame().size;
    // The tick row starts at the same height as the answer caption; the two share the space, and
    // only the alpha set for the mode decides which is seen.
    mystery->setFrame(CGRectMake((width - mysterySize.width) / 2, CGRectGetMaxY(questionBox->frame()) + 15,
        mysterySize.width, mysterySize.height));
    background->setFrame(CGRectMake(0, 0, width, height));
    sendSubviewToBack(background);
    // Uses bounds, since the gradient lives in the background's own coordinates.
    gradient->setFrame(background->bounds());
}

void TLFSLWTopView::switchType2Guess(bool toGuess)
{
    // Typed text wins over the suggestion, separately for each mode. A field the person emptied
    // counts as typed too: the stored "" is kept and the suggestion does not come back when the
    // mode changes to and fro.
    if (auto field = textv4Question.lock()) {
        if (!modelOrder)
            field->setText(std::string());
        else if (toGuess)
            field->setText(typedQuestion.value_or(panelEntryAt(modelOrder->aryQuestions, modelOrder->intIndexB)));
        else
            field->setText(typedWords.value_or(panelEntryAt(modelOrder->aryMyWords, modelOrder->intIndexA)));
    }
    if (auto label = lab4Question.lock())
        label->setText(toGuess ? "口令问题：" : "想对Ta说：");
    if (auto label = lab4Answer.lock())
        label->setText("口令答案：");
    stopEditing(true);
}

// The flag hides the answer views, not the mystery row, which appears when it is true. The visible
// values 0.5, 1 and 0.2 have to match those in createSubviews and in the animation, or the views
// would jump when the mode changes.
void TLFSLWTopView::hide4Mystery(bool hide)
{
    panelGiftAlpha(lab4Answer, hide ? 0 : 0.5);
    panelGiftAlpha(textv4Answer, hide ? 0 : 1);
    panelGiftAlpha(viewBg4Answer, hide ? 0 : 0.2);
    panelGiftAlpha(viewBg4Mystery, hide ? 1 : 0);
}

void TLFSLWTopView::changeBorder(UIButton& button, bool selected)
{
    // An unselected button has a clear background, so the thin half white outline is what shows
    // its shape; the selected one is filled and needs none.
    button.layer()->borderWidth = selected ? 0 : 1;
    button.layer()->borderColor = selected ? UIColor::clearColor() : UIColor::colorWithWhite(1, 0.5);
}

// Changes only the look of the two buttons; the callers set the mode themselves.
void TLFSLWTopView::switchMysteryAndNormal(bool direct)
{
    auto song = btnSong.lock();
    auto guess = btnGuess.lock();
    if (!song || !guess)
        return;
    song->setSelected(direct);
    guess->setSelected(!direct);
    changeBorder(*song, song->isSelected());
    changeBorder(*guess, guess->isSelected());
}

void TLFSLWTopView::setModeFromTick()
{
    // The tick keeps its state while the guess mode hides it, so returning from there restores
    // direct or mystery as it was. enumType stays one below intSLWType: 0 with 1, 1 with 2, and 2
    // with 3 for guess.
    auto tick = btnMystery.lock();
    bool isMystery = tick && tick->isSelected();
    enumType = isMystery ? 1 : 0;
    if (modelOrder)
        modelOrder->intSLWType = isMystery ? 2 : 1;
}

void TLFSLWTopView::btnSongClick(UIControl&)
{
    auto protectedSelf = self<TLFSLWTopView>();
    switchMysteryAndNormal(true);
    // A tap on the mode already active stops here, so the animation and the screen's blocks do not
    // run again.
    if (!isGuess())
        return;
    // Mode and model are set before the animation, because its begin step calls the screen, which
    // reloads its rows from that model.
    setModeFromTick();
    switchType2Guess(false);
    WeakRef<TLFSLWTopView> weakSelf = protectedSelf;
    animation4Switch2Mystery(
        false,
        [weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->blockSwitchStart)
                strongSelf->blockSwitchStart(false);
        },
        [weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->blockSwitchFinished)
                strongSelf->blockSwitchFinished(false);
        });
    stopEditing(true);
}

void TLFSLWTopView::btnGuessClick(UIControl&)
{
    auto protectedSelf = self<TLFSLWTopView>();
    switchMysteryAndNormal(false);
    if (isGuess())
        return;
    // The tick is left alone, so setModeFromTick can still read the earlier choice on the way
    // back.
    enumType = 2;
    if (modelOrder)
        modelOrder->intSLWType = 3;
    switchType2Guess(true);
    WeakRef<TLFSLWTopView> weakSelf = protectedSelf;
    animation4Switch2Mystery(
        true,
        [weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->blockSwitchStart)
                strongSelf->blockSwitchStart(true);
        },
        [weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->blockSwitchFinished)
                strongSelf->blockSwitchFinished(true);
        });
    stopEditing(true);
}

void TLFSLWTopView::btnSwitchQuestionClick(UIControl&)
{
    auto protectedSelf = self<TLFSLWTopView>();
    if (modelOrder) {
        // References, so the step below moves the position of the active mode only; greetings and
        // questions each keep their own place.
        auto& list = isGuess() ? modelOrder->aryQuestions : modelOrder->aryMyWords;
        auto& index = isGuess() ? modelOrder->intIndexB : modelOrder->intIndexA;
        if (list.is_array() && !list.empty()) {
            // Wraps at the end: with three entries the index goes 0, 1, 2 and back to 0, and with
            // a single entry it stays at 0.
            index = index + 1 >= list.size() ? 0 : index + 1;
            // The person asked for the next suggestion in place of what they typed.
            (isGuess() ? typedQuestion : typedWords).reset();
            if (auto field = textv4Question.lock())
                field->setText(panelEntryAt(list, index));
        }
    }
    stopEditing(true);
}

void TLFSLWTopView::btnMysteryClick(UIControl&)
{
    auto protectedSelf = self<TLFSLWTopView>();
    auto tick = btnMystery.lock();
    if (!tick)
        return;
    tick->setSelected(!tick->isSelected());
    // Runs before the block, so the screen is told the new type: 2 after ticking, 1 after
    // clearing.
    setModeFromTick();
    if (blockChangeMysteryBtwNormal && modelOrder)
        blockChangeMysteryBtwNormal(modelOrder->intSLWType);
    stopEditing(true);
}

void TLFSLWTopView::labMysteryTap(UIGestureRecognizer&)
{
    // Passes the tick as the sender, so text and tick share one handler.
    if (auto tick = btnMystery.lock())
        btnMysteryClick(*tick);
}

void TLFSLWTopView::animation4Switch2Mystery(
    bool toGuess, const std::function<void()>& begin, const std::function<void()>& completion)
{
    // Called right before the panel's own animation, so the table, which the screen moves in this
    // call, travels along with it.
    if (begin)
        begin();
    WeakRef<TLFSLWTopView> weakSelf = self<TLFSLWTopView>();
    double height = toGuess ? guessHeight : normalHeight;
    UIView::animateWithDuration(
        switchSeconds,
        [weakSelf, toGuess, height] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto frame = strongSelf->frame();
            auto grown = CGRectMake(frame.origin.x, frame.origin.y, frame.size.width, height);
            strongSelf->setFrame(grown);
            // Reuses the panel's frame for its own child, which fits only because the panel sits
            // at 0, 0 in the screen.
            if (auto background = strongSelf->viewBg4Gradient.lock())
                background->setFrame(grown);
            // When growing, the purple has to cover the new area from the start; when shrinking,
            // it keeps the larger size until the completion step.
            if (toGuess && strongSelf->gradient)
                strongSelf->gradient->setFrame(grown);
            if (auto ribbon = strongSelf->imgBottom.lock()) {
                auto ribbonFrame = ribbon->frame();
                ribbonFrame.origin.y = height - panelRibbonHeight;
                ribbon->setFrame(ribbonFrame);
            }
            // The row and the answer views cross fade in the same place, ending at the values
            // hide4Mystery sets.
            panelGiftAlpha(strongSelf->viewBg4Mystery, toGuess ? 0 : 1);
            panelGiftAlpha(strongSelf->lab4Answer, toGuess ? 0.5 : 0);
            panelGiftAlpha(strongSelf->textv4Answer, toGuess ? 1 : 0);
            panelGiftAlpha(strongSelf->viewBg4Answer, toGuess ? 0.2 : 0);
        },
        [weakSelf, toGuess, completion](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (completion)
                completion();
            // The purple shrinks only now, so no gap shows while the panel shrinks.
            if (!toGuess && strongSelf->gradient) {
                auto frame = strongSelf->frame();
                strongSelf->gradient->setFrame(
                    CGRectMake(frame.origin.x, frame.origin.y, frame.size.width, normalHeight));
            }
        });
}

std::optional<bool> TLFSLWTopView::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch)
{
    // The touch may land on a view inside a text field, so the whole chain of parents is searched.
    // Refusing it leaves the touch to the field; otherwise the panel's tap would close the
    // keyboard the person is opening. A touch without a view is accepted.
    for (auto view = touch.view(); view; view = view->superview()) {
        if (view->isKindOfClass("UITextView"))
            return false;
    }
    return true;
}

std::optional<bool> TLFSLWTopView::textViewShouldBeginEditing(UITextView& textView)
{
    // Only the answer field asks for the lift, as it lies 85 points below the question field's
    // box; editing is allowed in both.
    if (&textView == textv4Answer.lock().get() && blockAdjustSmallScreen)
        blockAdjustSmallScreen(true);
    return true;
}

void TLFSLWTopView::textViewDidChange(UITextView& textView)
{
    // Stored under the active mode because the field is shared. The answer has a field to itself
    // and needs no copy.
    if (&textView == textv4Question.lock().get())
        (isGuess() ? typedQuestion : typedWords) = textView.text();
}

std::optional<bool> TLFSLWTopView::textView(UITextView& textView, NSRange, const std::string& text)
{
    // Only a lone line break counts as the Done key; a longer pasted text that contains one goes
    // in unchanged.
    if (text != "\n")
        return true;
    auto protectedSelf = self<TLFSLWTopView>();
    if (&textView == textv4Answer.lock().get() && blockAdjustSmallScreen)
        blockAdjustSmallScreen(false);
    textView.resignFirstResponder();
    // Refuses the change, so the line break itself does not end up in the text.
    return false;
}
