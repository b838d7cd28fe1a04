/*
 * Puts a UITextField in a window, drives it through UIDriver or by direct calls, and checks both
 * the state it ends in and the order in which it reports changes. Delegate questions, control
 * events and notifications all append strings to one shared log, so a single comparison covers the
 * order across the three channels. The fixture wires them up before each test; a test then sets
 * the delegate's answers where it needs to and often clears the log after its preparations, so
 * that only the step under test remains. Other tests compare the field's geometry or text with
 * values worked out separately.
 */
#include "platform/ui/UITextField.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes into the fixture's log by reference, so it must not outlive that vector. Its answers are
// optional: nullopt leaves the decision to the field, which then goes ahead with beginning, ending
// or clearing, while false refuses.
class TextFieldRecordingDelegate : public NSObject, public UITextFieldDelegate {
public:
    explicit TextFieldRecordingDelegate(std::vector<std::string>& log)
        : log(log)
    {
    }
    std::optional<bool> textFieldShouldBeginEditing(UITextField&) override
    {
        log.push_back("should begin");
        return std::nullopt;
    }
    void textFieldDidBeginEditing(UITextField&) override { log.push_back("did begin"); }
    std::optional<bool> textFieldShouldEndEditing(UITextField&) override
    {
        log.push_back("should end");
        return mayEnd;
    }
    void textFieldDidEndEditing(UITextField&) override { log.push_back("did end"); }
    // Allows a deletion, or a change that leaves at most 11 characters.
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override
    {
        log.push_back(
            "change {" + std::to_string(range.location) + ", " + std::to_string(range.length) + "} \"" + string + "\"");
        // Lengths are in UTF-16 units, so an emoji counts as two. With ten units in the field,
        // typing "a" gives 10 - 0 + 1 = 11 and passes, while a following "b" gives 12 and is
        // refused. The test for an empty string lets a deletion pass whatever the length.
        return string.empty() || Text::utf16Length(field.text()) - range.length + Text::utf16Length(string) < 12;
    }
    std::optional<bool> textFieldShouldClear(UITextField&) override
    {
        log.push_back("should clear");
        return mayClear;
    }
    std::optional<bool> textFieldShouldReturn(UITextField&) override
    {
        log.push_back("should return");
        // Agreeing to Return does not by itself end editing; the field also needs a target for
        // EditingDidEndOnExit.
        return true;
    }

    std::vector<std::string>& log;
    std::optional<bool> mayEnd;
    std::optional<bool> mayClear;
};

class UITextFieldTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The keyboard is one shared object that outlives a test, so it is reset here and again in
        // TearDown to keep one test's state out of the next.
        Keyboard::shared().resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        field = makeField(CGRectMake(10, 100, 300, 40));
        delegate = std::make_shared<TextFieldRecordingDelegate>(log);
        field->delegate = delegate;
        // The init capture gives each closure its own std::string; a structured binding cannot be
        // captured directly before C++20.
        for (auto [event, name] : { std::pair { UIControlEvents::EditingDidBegin, "event begin" },
                 { UIControlEvents::EditingChanged, "event changed" },
                 { UIControlEvents::EditingDidEnd, "event end" } }) {
            field->addTarget(
                WeakRef<NSObject> {}, [this, name = std::string(name)](UIControl&) { log.push_back(name); }, event);
        }
        // A null sender means no filter, so the keyboard's notifications reach the log too, in
        // their place among the field's own.
        for (auto name : { UITextFieldTextDidBeginEditingNotification, UITextFieldTextDidChangeNotification,
                 UITextFieldTextDidEndEditingNotification, UIKeyboardWillShowNotification,
                 UIKeyboardWillHideNotification }) {
            NSNotificationCenter::defaultCenter().addObserver(observer, name, nullptr,
                [this](const NSNotification& notification) { log.push_back(notification.name); });
        }
    }
    void TearDown() override { Keyboard::shared().resetForTesting(); }

    // The field is already in the window when it is returned, which matters because a field
    // outside a window cannot take focus at once.
    Ref<UITextField> makeField(CGRect frame)
    {
        auto made = std::make_shared<UITextField>();
        made->initWithFrame(frame);
        window->addSubview(made);
        return made;
    }

    Ref<UIWindow> window;
    Ref<UITextField> field;
    // Declared before the delegate that refers to it, so it is destroyed after it.
    std::vector<std::string> log;
    Ref<TextFieldRecordingDelegate> delegate;
    Ref<NSObject> observer = std::make_shared<NSObject>();
};

// Both halves run in the same order: the delegate is asked, then told, the control event fires,
// the field's notification is posted, and the keyboard's notification comes last. The whole log is
// compared, so an extra or repeated report fails too.
TEST_F(UITextFieldTest, TappingBeginsEditingAndEndEditingEndsIt)
{
    ASSERT_TRUE(UIDriver::tap(field));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(window->endEditing(false));
    EXPECT_EQ(log,
        (std::vector<std::string> { "should begin", "did begin", "event begin",
            UITextFieldTextDidBeginEditingNotification, UIKeyboardWillShowNotification, "should end", "did end",
            "event end", UITextFieldTextDidEndEditingNotification, UIKeyboardWillHideNotification }));
}

// A screen asks its field to become first responder as it is about to appear, before its view is in the window: the
// field begins editing once it is; a resign asked meanwhile, or a field that never gets a window, leaves no focus.
TEST_F(UITextFieldTest, AFieldAskedBeforeItIsInAWindowBeginsEditingOnceItIs)
{
    auto screen = std::make_shared<UIView>();
    screen->initWithFrame(CGRectMake(0, 0, 320, 568));
    auto search = std::make_shared<UITextField>();
    search->initWithFrame(CGRectMake(10, 30, 300, 30));
    screen->addSubview(search);

    // False says only that focus was not taken now; the request stays pending.
    EXPECT_FALSE(search->becomeFirstResponder());
    EXPECT_FALSE(search->isFirstResponder());
    // It is the parent that joins the window here, so the field has to learn of it through its
    // superview.
    window->addSubview(screen);
    EXPECT_TRUE(search->isFirstResponder());
    EXPECT_TRUE(Keyboard::shared().isVisible());

    EXPECT_TRUE(search->resignFirstResponder());
    screen->removeFromSuperview();
    EXPECT_FALSE(search->becomeFirstResponder());
    // The field is not first responder here, yet resigning succeeds and drops the pending request.
    // Without this call, adding the screen again would give the field focus, as it did the first
    // time.
    EXPECT_TRUE(search->resignFirstResponder());
    window->addSubview(screen);
    EXPECT_FALSE(search->isFirstResponder());
}

TEST_F(UITextFieldTest, TypingAsksOncePerCharacterAndAVetoKeepsTheText)
{
    ASSERT_TRUE(UIDriver::showKeyboard(field));
    field->setText("0123456789");
    log.clear();

    // typeText reports success even though "b" is vetoed. The refused key leaves only its question
    // in the log, with no event or notification after it.
    ASSERT_TRUE(UIDriver::typeText(field, "ab"));
    EXPECT_EQ(field->text(), "0123456789a");
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "change {10, 0} \"a\"", "event changed", UITextFieldTextDidChangeNotification, "change {11, 0} \"b\"" }));

    log.clear();
    // Each press is a full round of question, event and notification. The text is 11 units long,
    // so the first press removes unit 10 and the second unit 9.
    ASSERT_TRUE(UIDriver::deleteBackward(field, 2));
    EXPECT_EQ(field->text(), "012345678");
    EXPECT_EQ(log,
        (std::vector<std::string> { "change {10, 1} \"\"", "event changed", UITextFieldTextDidChangeNotification,
            "change {9, 1} \"\"", "event changed", UITextFieldTextDidChangeNotification }));
}

TEST_F(UITextFieldTest, PasteIsOneChangeAndKeysWorkInUtf16Units)
{
    // The pasted string is 1 + 2 + 1 = 4 units long. It is offered to the delegate whole and
    // leaves the cursor at 4.
    ASSERT_TRUE(UIDriver::paste(field, "a😀b"));
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("change {0, 0} \"a😀b\"")), 1);
    EXPECT_EQ(field->selectedRange(), NSMakeRange(4, 0));

    // Position 3 is right after the emoji, which takes units 1 and 2. One press must ask for both,
    // {1, 2}, since removing one would leave half a surrogate pair.
    field->setSelectedRange(NSMakeRange(3, 0));
    log.clear();
    ASSERT_TRUE(UIDriver::deleteBackward(field));
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(log.front(), "change {1, 2} \"\"");

    // Typing an emoji is one key.
    log.clear();
    ASSERT_TRUE(UIDriver::typeText(field, "😀"));
    EXPECT_EQ(log.front(), "change {1, 0} \"😀\"");
    EXPECT_EQ(field->text(), "a😀b");
}

TEST_F(UITextFieldTest, EditMenuFollowsTheSelectionAndSecureEntry)
{
    // Refuses one action and passes the rest to the base class. The driver's paste honours the
    // refusal: it returns false and the text stays empty.
    class NoPasteField : public UITextField {
    public:
        bool canPerformAction(std::string_view action, const Ref<NSObject>& sender) const override
        {
            return action != "paste:" && UITextField::canPerformAction(action, sender);
        }
    };
    auto noPaste = std::make_shared<NoPasteField>();
    noPaste->initWithFrame(CGRectMake(10, 200, 300, 40));
    window->addSubview(noPaste);
    EXPECT_FALSE(UIDriver::paste(noPaste, "secret"));
    EXPECT_EQ(noPaste->text(), "");

    field->setText("hello");
    // The selection, "el", makes copy and cut available. Secure entry then withdraws copy although
    // the selection is unchanged.
    field->setSelectedRange(NSMakeRange(1, 2));
    EXPECT_TRUE(field->canPerformAction("copy:", nullptr));
    EXPECT_TRUE(field->canPerformAction("cut:", nullptr));
    field->secureTextEntry = true;
    EXPECT_FALSE(field->canPerformAction("copy:", nullptr));
    // textOf gives what the field shows, here one bullet for each of the five characters. Once the
    // text is empty the placeholder appears, unmasked even with secure entry on.
    EXPECT_EQ(UIDriver::textOf(field), "•••••");
    field->setText("");
    field->setPlaceholder("请输入手机号");
    EXPECT_EQ(UIDriver::textOf(field), "请输入手机号");
    EXPECT_EQ(UIDriver::findByText(window, "请输入手机号"), field);
}

TEST_F(UITextFieldTest, ReturnEndsEditingOnlyWhenAnActionWaitsForIt)
{
    ASSERT_TRUE(UIDriver::showKeyboard(field));
    ASSERT_TRUE(UIDriver::pressReturn(field));
    EXPECT_TRUE(field->isFirstResponder());

    // Adding this target is what makes the second press end editing where the first did not.
    field->addTarget(
        WeakRef<NSObject> {}, [this](UIControl&) { log.push_back("event end on exit"); },
        UIControlEvents::EditingDidEndOnExit);
    log.clear();
    ASSERT_TRUE(UIDriver::pressReturn(field));
    EXPECT_FALSE(field->isFirstResponder());
    // Only the first three entries are compared: the action runs before the field asks whether it
    // may end editing.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
        (std::vector<std::string> { "should return", "event end on exit", "should end" }));
}

TEST_F(UITextFieldTest, ClearButtonShowsWhileEditingWithTextAndAsksTheDelegate)
{
    field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    field->setText("13800138000");
    // There is text but no editing yet, so the driver finds no button to tap.
    EXPECT_FALSE(UIDriver::tapClearButton(field));

    ASSERT_TRUE(UIDriver::showKeyboard(field));
    delegate->mayClear = false;
    // The tap itself succeeds; the refusal shows only in the text, which stays.
    ASSERT_TRUE(UIDriver::tapClearButton(field));
    EXPECT_EQ(field->text(), "13800138000");

    delegate->mayClear = std::nullopt;
    log.clear();
    // Clearing asks its own question instead of one about a range: the log holds no "change" entry
    // although all the text goes.
    ASSERT_TRUE(UIDriver::tapClearButton(field));
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(
        log, (std::vector<std::string> { "should clear", "event changed", UITextFieldTextDidChangeNotification }));
    EXPECT_TRUE(field->clearButton()->isHidden());
}

TEST_F(UITextFieldTest, ForcedEndEditingPassesADelegateThatRefuses)
{
    ASSERT_TRUE(UIDriver::showKeyboard(field));
    delegate->mayEnd = false;
    EXPECT_FALSE(window->endEditing(false));
    EXPECT_FALSE(UIDriver::hideKeyboard());
    EXPECT_TRUE(field->isFirstResponder());

    log.clear();
    // Forcing still asks the delegate, as the log shows, but goes ahead against its answer.
    EXPECT_TRUE(window->endEditing(true));
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(log.front(), "should end");
    EXPECT_FALSE(Keyboard::shared().isVisible());
}

TEST_F(UITextFieldTest, LeftViewKeepsTheTextClearOfIt)
{
    auto padding = std::make_shared<UIView>();
    padding->initWithFrame(CGRectMake(0, 0, 8, 40));
    field->setLeftView(padding);
    field->setLeftViewMode(UITextFieldViewMode::Always);
    window->layoutIfNeeded();
    EXPECT_EQ(padding->frame(), CGRectMake(0, 0, 8, 40));
    // The left view covers x from 0 to 8, so the text starts at 8 and keeps 300 - 8 = 292 points
    // of width.
    EXPECT_EQ(field->textRectForBounds(field->bounds()), CGRectMake(8, 0, 292, 40));
}

// A field's layout places its overlay views and leaves nothing to lay out: one that asked again from its own layout
// would be laid out at every layout of its window.
TEST_F(UITextFieldTest, ALaidOutFieldLeavesNothingToLayOut)
{
    auto padding = std::make_shared<UIView>();
    padding->initWithFrame(CGRectMake(0, 0, 8, 40));
    field->setLeftView(padding);
    field->setLeftViewMode(UITextFieldViewMode::Always);
    // The field is not being edited, so Always is what makes the button show. The visibility
    // checks at the end confirm that the layout had both overlays to place.
    field->setClearButtonMode(UITextFieldViewMode::Always);
    field->setText("已输入");
    window->layoutIfNeeded();
    EXPECT_FALSE(field->needsLayout());
    EXPECT_FALSE(padding->isHidden());
    EXPECT_FALSE(field->clearButton()->isHidden());
}

// Applies 400 pseudo-random edits both to the field and to a plain string cut with the Text
// helpers, and stops at the first difference. The fixture's delegate has to go first, since its
// limit of 11 units would refuse insertions that the string takes.
TEST_F(UITextFieldTest, EditsAnywhereKeepTheTextAsTheWholeTextHelpersCutIt)
{
    // The field keeps the text's length and the last edit's place rather than measuring the text at every key; each
    // edit must still leave what the whole-text helpers make of it, between surrogate halves and stray bytes too.
    field->delegate.reset();
    ASSERT_TRUE(UIDriver::showKeyboard(field));
    field->setText("ab中😀c");
    std::string expected = field->text();
    // "\xe4" and "\xb8\xad" are the UTF-8 bytes of "中" split in two: each is malformed alone, and
    // they form a character when they end up side by side. The empty piece only removes the
    // selection.
    const std::string pieces[] = { "x", "中文", "😀", "", "\xe4", "\xb8\xad", "yz😀" };
    unsigned seed = 7;
    // A fixed seed and wrapping unsigned arithmetic repeat the same edits in every run. The result
    // comes from the upper bits, as the low bits of such a generator repeat quickly, and lies
    // between 0 and bound - 1, so bound must not be zero.
    auto next = [&seed](unsigned bound) {
        seed = seed * 1103515245 + 12345;
        return (seed >> 16) % bound;
    };
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        auto length = Text::utf16Length(expected);
        // The location may be one past the end, to exercise the field's clamping. With a length of
        // 6, location 7 becomes 6 with nothing selected, and {5, 2} becomes {5, 1}.
        auto location = next(static_cast<unsigned>(length) + 2);
        auto selected = next(3);
        field->setSelectedRange(NSMakeRange(location, selected));
        auto clampedLocation = std::min<size_t>(location, length);
        auto clampedLength = std::min<size_t>(selected, length - clampedLocation);
        if (next(4) == 0) {
            // The key takes a whole surrogate pair before the cursor; a cursor between the halves deletes nothing.
            auto start = clampedLocation;
            auto count = clampedLength;
            if (count == 0 && start > 0) {
                // In "ab中😀c" the emoji takes units 3 and 4. A cursor at 5 has a low half before it
                // and a high half before that, so start becomes 3 and count 2. A cursor at 4 gives
                // start 3 and count 1, and the helpers decide what such a cut leaves.
                bool isPair = start > 1 && Text::characterAtIndex(expected, start - 1) >= 0xDC00
                    && Text::characterAtIndex(expected, start - 1) <= 0xDFFF
                    && Text::characterAtIndex(expected, start - 2) >= 0xD800
                    && Text::characterAtIndex(expected, start - 2) <= 0xDBFF;
                start -= isPair ? 2 : 1;
                count = isPair ? 2 : 1;
            }
            if (count > 0)
                expected = Text::substringToIndex(expected, start) + Text::substringFromIndex(expected, start + count);
            field->deleteBackward();
        } else {
            auto& piece = pieces[next(static_cast<unsigned>(std::size(pieces)))];
            expected = Text::substringToIndex(expected, clampedLocation) + piece
                + Text::substringFromIndex(expected, clampedLocation + clampedLength);
            field->insertText(piece);
            // The cursor belongs after the piece, but bytes that join their neighbours can make
            // the text shorter than the sum of its parts, hence the cap at the whole length.
            EXPECT_EQ(field->selectedRange().location,
                std::min(clampedLocation + Text::utf16Length(piece), Text::utf16Length(expected)));
        }
        ASSERT_EQ(field->text(), expected);
        // A location far beyond the end is clamped to the length the field keeps, so reading it
        // back compares that length with a fresh measurement.
        field->setSelectedRange(NSMakeRange(NSNotFound - 1, 0));
        ASSERT_EQ(field->selectedRange().location, Text::utf16Length(expected));
    }
}

// Typing must put a new value in the field and leave alone the object it handed out earlier: the
// held one still reads "ab" once the field reads "abcd".
TEST_F(UITextFieldTest, AnAttributedTextACallerHoldsIsNotChangedByTyping)
{
    ASSERT_TRUE(UIDriver::showKeyboard(field));
    field->setAttributedText(NSAttributedString::create("ab", {}));
    auto held = field->attributedText();
    ASSERT_TRUE(UIDriver::typeText(field, "cd"));
    EXPECT_EQ(held->string(), "ab");
    EXPECT_EQ(field->attributedText()->string(), "abcd");
}

}
