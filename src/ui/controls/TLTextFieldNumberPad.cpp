/*
 * Adds a return button to the number pad on older systems by placing a button in the keyboard's
 * window. Notifications drive it: the keyboard appearing or editing beginning leads to
 * addButtonToWindow, and the keyboard hiding or editing ending leads to removeButtonFromWindow.
 * Each field owns one button, while a flag shared by the whole process decides whether it slides
 * in. On newer systems initWithFrame stops early and none of this is set up.
 */
#include "src/ui/controls/TLTextFieldNumberPad.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLTextFieldNumberPad)
TULO_REGISTER_CLASS(TLGoodsCountTextField)

namespace {

constexpr double firstVersionWithRoom = 8;
constexpr double slideSeconds = 0.3;

// A static inside a function gives one flag for the process, created on first use.
bool& doneButtonShown()
{
    static bool shown = false;
    return shown;
}

Ref<UIImage> bundlePicture(const std::string& name)
{
    return UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource(name, "png"));
}

}

// The registered handlers hold the field only weakly, so they do not delay this destructor, which
// then removes their entries.
TLTextFieldNumberPad::~TLTextFieldNumberPad() { NSNotificationCenter::defaultCenter().removeObserver(this); }

bool TLTextFieldNumberPad::hasShownDoneButton() { return doneButtonShown(); }

void TLTextFieldNumberPad::resetForTesting() { doneButtonShown() = false; }

bool TLTextFieldNumberPad::checkSupport3rdKeybord() { return ControlStyle::systemVersion() >= firstVersionWithRoom; }

void TLTextFieldNumberPad::initWithFrame(const CGRect& frame)
{
    TLBTextField::initWithFrame(frame);
    // KeyboardReturnButton stays null on this path, which is why adding and removing both test for
    // it.
    if (checkSupport3rdKeybord())
        return;
    // Two notifications share this handler because focus can move to this field while a keyboard
    // is already up. If both arrive, the second finds the button in place and does nothing.
    observe(UIKeyboardDidShowNotification, &TLTextFieldNumberPad::keyboardDidShowOrEditingDidBegin);
    observe(UIKeyboardWillHideNotification, &TLTextFieldNumberPad::keyboardWillHide);
    observe(UITextFieldTextDidBeginEditingNotification, &TLTextFieldNumberPad::keyboardDidShowOrEditingDidBegin);
    observe(UITextFieldTextDidEndEditingNotification, &TLTextFieldNumberPad::editingDidEnd);

    KeyboardReturnButton = UIButton::buttonWithType(UIButtonType::Custom);
    KeyboardReturnButton->exclusiveTouch = true;
    KeyboardReturnButton->adjustsImageWhenDisabled = false;
    KeyboardReturnButton->setFrame(CGRectMake(0, ControlStyle::screenHeight() - 54, 105, 54));
    KeyboardReturnButton->setImage(bundlePicture("btn_done_down_iOS7"), UIControlState::Normal);
    KeyboardReturnButton->setImage(bundlePicture("btn_done_up_iOS7"), UIControlState::Highlighted);
    KeyboardReturnButton->addTarget(
        self<TLTextFieldNumberPad>(), &TLTextFieldNumberPad::buttonClicked, UIControlEvents::TouchUpInside);
}

void TLTextFieldNumberPad::observe(const char* name, void (TLTextFieldNumberPad::*handler)())
{
    // Captured weakly, as a strong reference in the notification centre would keep the field
    // alive. The lock in the handler holds it for the length of the call.
    WeakRef<TLTextFieldNumberPad> weakSelf = self<TLTextFieldNumberPad>();
    NSNotificationCenter::defaultCenter().addObserver(
        self(), name, nullptr, [weakSelf, handler](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                ((*strongSelf).*handler)();
        });
}

bool TLTextFieldNumberPad::isNumberPad() const { return keyboardType == UIKeyboardType::NumberPad; }

void TLTextFieldNumberPad::keyboardDidShowOrEditingDidBegin()
{
    // The observers are registered for any sender, so every such field hears about every other;
    // the first responder test picks the one being edited.
    if (isFirstResponder() && isNumberPad())
        addButtonToWindow();
}

void TLTextFieldNumberPad::keyboardWillHide()
{
    if (isNumberPad())
        removeButtonFromWindow();
}

// Runs when any text field ends editing, whatever its keyboard type; with no button up it has no
// effect.
void TLTextFieldNumberPad::editingDidEnd() { removeButtonFromWindow(); }

void TLTextFieldNumberPad::addButtonToWindow()
{
    WeakRef<TLTextFieldNumberPad> weakSelf = self<TLTextFieldNumberPad>();
    DispatchQueue::main()->sync([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->KeyboardReturnButton)
            return;
        auto& button = strongSelf->KeyboardReturnButton;
        auto windows = UIApplication::sharedApplication()->windows();
        // The keyboard has a window of its own, the second one.
        if (windows.size() <= 1 || !windows[1] || button->superview())
            return;
        windows[1]->addSubview(button);
        // The first showing keeps the frame the button was made with and skips the animation.
        if (!doneButtonShown()) {
            doneButtonShown() = true;
            return;
        }
        double screenHeight = ControlStyle::screenHeight();
        // Starts just below the screen and rises by its own height: on a screen 480 high, y goes
        // from 480 to 427. The animation block copies the reference, so the button outlives a
        // field released meanwhile.
        button->setFrame(CGRectMake(0, screenHeight, 106, 53));
        UIView::animateWithDuration(
            slideSeconds, [button, screenHeight] { button->setFrame(CGRectMake(0, screenHeight - 53, 106, 53)); });
    });
}

void TLTextFieldNumberPad::removeButtonFromWindow()
{
    WeakRef<TLTextFieldNumberPad> weakSelf = self<TLTextFieldNumberPad>();
    DispatchQueue::main()->sync([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->KeyboardReturnButton && strongSelf->KeyboardReturnButton->superview())
            strongSelf->KeyboardReturnButton->removeFromSuperview();
    });
}

void TLTextFieldNumberPad::buttonClicked(UIControl&)
{
    auto protectedSelf = self<TLTextFieldNumberPad>();
    // The delegate's answer is not used, and the field does not give up focus here by itself.
    if (auto listener = delegate.lock())
        listener->textFieldShouldReturn(*this);
}
