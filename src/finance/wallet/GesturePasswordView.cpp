/*
 * Draws a three by three gesture grid, collects the points a finger crosses and has the drawing
 * accepted or refused. GesturePasswordView lays out the points and puts a transparent TentacleView
 * of the same frame over them; that layer takes the touches, marks the shared points and draws the
 * lines. A finished drawing becomes a text of point numbers, which goes to one of two delegates,
 * and the answer colours points and lines. Points count from 0, row by row, and LLLockIndicator
 * uses the same numbers to show a pattern in small.
 */
#include "src/finance/wallet/GesturePasswordView.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/wallet/TLWenQianDaiSecret.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITouch.h"

#include <algorithm>

TULO_REGISTER_CLASS(GesturePasswordButton)
TULO_REGISTER_CLASS(TentacleView)
TULO_REGISTER_CLASS(LLLockIndicator)
TULO_REGISTER_CLASS(GesturePasswordView)

namespace {

Ref<UIColor> blue(double alpha = 1) { return ControlStyle::rgbColor(2, 174, 240, alpha); }

}

// MARK: - A point

void GesturePasswordButton::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
}

// Paints the point from two flags: selected adds the disc and the tinted ring, success picks blue
// or red. Whoever changes a flag must call setNeedsDisplay for it to show.
void GesturePasswordButton::drawRect(const CGRect&)
{
    auto context = UIGraphicsGetCurrentContext();
    auto size = bounds().size;
    auto w = size.width;
    auto h = size.height;
    auto colour = success ? blue() : ControlStyle::rgbColor(208, 36, 36);
    if (selected) {
        // With a side of 59 the disc is 29.5 across, inside a ring 56 across.
        CGContextSetFillColorWithColor(context, colour);
        CGContextFillEllipseInRect(context, CGRect { w / 2 - w / 4 + 1, h / 2 - h / 4, w / 2, h / 2 });
    }
    // A selected point's outline is fully transparent, leaving the tint below to show the ring; an
    // unselected one gets a half-transparent white outline.
    CGContextSetStrokeColorWithColor(
        context, selected ? colour->colorWithAlphaComponent(0) : UIColor::colorWithWhite(1, 0.5));
    CGContextSetLineWidth(context, 1);
    CGRect ring { 2, 2, w - 3, h - 3 };
    CGContextStrokeEllipseInRect(context, ring);
    if (selected) {
        CGContextSetFillColorWithColor(
            context, success ? ControlStyle::rgbColor(30, 175, 235, 0.3) : ControlStyle::rgbColor(208, 36, 36, 0.3));
        CGContextFillEllipseInRect(context, ring);
    }
}

// MARK: - The touch layer

void TentacleView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
}

// Points 0, 1, 2 and 5 give "0125". The text can be read back digit by digit only while every
// number has one digit, as 0 to 8 do.
std::string TentacleView::sequence() const
{
    std::string text;
    for (auto number : _joined)
        text += std::to_string(number);
    return text;
}

void TentacleView::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    // The last drawing stays visible after the finger lifts, so a new one first wipes its points
    // and its refusal colour.
    _joined.clear();
    success = true;
    for (const auto& point : buttonArray) {
        point->success = true;
        point->selected = false;
        point->setNeedsDisplay();
    }
    // A finger put down on a point starts the drawing there.
    touchesMoved(touches, event);
}

void TentacleView::touchesMoved(const UITouchSet& touches, const UIEvent*)
{
    if (touches.empty())
        return;
    // The location is in this layer's coordinates and the points' frames are in the grid's; they
    // can be compared because both views have the same frame.
    auto location = touches.front()->locationInView(self<UIView>());
    for (size_t number = 0; number < buttonArray.size(); ++number) {
        if (!CGRectContainsPoint(buttonArray[number]->frame(), location))
            continue;
        // A point joins a drawing once.
        if (std::find(_joined.begin(), _joined.end(), static_cast<long>(number)) == _joined.end()) {
            // The order of joining is the pattern, so numbers are appended and never sorted.
            _joined.push_back(static_cast<long>(number));
            buttonArray[number]->selected = true;
            buttonArray[number]->setNeedsDisplay();
        }
        break;
    }
    // Kept even when the finger is on no point, so that the trailing line follows it.
    _lineEnd = location;
    setNeedsDisplay();
}

// Submits the drawing, colours it by the answer and then tells the reset delegate that the touch
// is over, whichever delegate judged it.
void TentacleView::touchesEnded(const UITouchSet&, const UIEvent*)
{
    // A touch that met no point is no drawing: neither delegate hears of it.
    if (_joined.empty())
        return;
    auto drawn = sequence();
    auto reset = resetDelegate.lock();
    // With no stored pattern, or in a reset, the drawing goes to the reset delegate; otherwise it
    // is verified. Both delegates are held weakly, and a missing one counts as a refusal.
    if (!TLWenQianDaiSecret::exist() || isResetSecret) {
        success = reset && reset->resetPassword(drawn);
    } else {
        auto verifier = rerificationDelegate.lock();
        success = verifier && verifier->verification(drawn);
    }
    // _joined is read again after the delegate's call: if that call cleared the drawing through
    // enterArgin, no point is coloured here.
    for (auto number : _joined) {
        buttonArray[static_cast<size_t>(number)]->success = success;
        buttonArray[static_cast<size_t>(number)]->setNeedsDisplay();
    }
    if ((reset = resetDelegate.lock()))
        reset->TentacleViewtouchesEnded();
    setNeedsDisplay();
}

// Joins the centres of the points in drawing order, then adds the line to the finger. A refused
// drawing of a single point therefore shows no line.
void TentacleView::drawRect(const CGRect&)
{
    if (_joined.empty())
        return;
    auto context = UIGraphicsGetCurrentContext();
    auto centre = [this](long number) {
        auto frame = buttonArray[static_cast<size_t>(number)]->frame();
        return CGPoint { CGRectGetMidX(frame), CGRectGetMidY(frame) };
    };
    auto start = centre(_joined.front());
    CGContextMoveToPoint(context, start.x, start.y);
    for (size_t i = 1; i < _joined.size(); ++i) {
        auto next = centre(_joined[i]);
        CGContextAddLineToPoint(context, next.x, next.y);
    }
    // A refused drawing loses its trailing line.
    if (success)
        CGContextAddLineToPoint(context, _lineEnd.x, _lineEnd.y);
    CGContextSetLineWidth(context, 5);
    CGContextSetStrokeColorWithColor(context, success ? blue(0.7) : ControlStyle::rgbColor(208, 36, 36, 0.7));
    CGContextStrokePath(context);
}

// Wipes the drawing and its points. With _joined empty, drawRect returns at once and the lines
// disappear too.
void TentacleView::enterArgin()
{
    _joined.clear();
    for (const auto& point : buttonArray) {
        point->selected = false;
        point->success = true;
        point->setNeedsDisplay();
    }
    setNeedsDisplay();
}

// MARK: - The small pattern

void LLLockIndicator::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setClipsToBounds(true);
    for (int number = 0; number < 9; ++number) {
        auto dot = std::make_shared<TLBButton>();
        // Dots of 8 stand 11 apart, so the last column ends at 30. Dot 5 is at x 22, y 11.
        dot->initWithFrame(
            CGRect { static_cast<double>(11 * (number % 3)), static_cast<double>(11 * (number / 3)), 8, 8 });
        dot->userInteractionEnabled = false;
        dot->setBackgroundColor(UIColor::clearColor());
        dot->setBackgroundImage(UIImage::imageNamed("dhui"), UIControlState::Normal);
        dot->setBackgroundImage(UIImage::imageNamed("dlan"), UIControlState::Selected);
        dot->tag = 10001 + number;
        addSubview(dot);
        buttonArray.push_back(dot);
    }
}

// Lights the dots named in the sequence, whatever their order; an empty one turns all of them off.
// initWithFrame must have run first, as it fills the array indexed here.
void LLLockIndicator::setPasswordString(const std::string& sequence)
{
    for (const auto& dot : buttonArray)
        dot->setSelected(false);
    for (char digit : sequence)
        if (digit >= '0' && digit <= '8')
            buttonArray[static_cast<size_t>(digit - '0')]->setSelected(true);
}

// MARK: - The view

void GesturePasswordView::initWithFrame(const CGRect& frame, bool isReset)
{
    UIView::initWithFrame(frame);
    isResetSecret = isReset;
    setBackgroundColor(UIColor::clearColor());
    auto screen = UIScreen::mainScreen()->bounds().size;
    auto W = screen.width;
    // Decided once for the view's layout. TentacleView asks for the stored pattern again at the
    // end of each drawing, so clearing it later changes where drawings go but not what is laid
    // out.
    _isChecking = !isReset && TLWenQianDaiSecret::exist();

    labState = TLBLabel::getWithFrame(
        CGRect { 0, 146, W, 16 }, "", UIColor::whiteColor(), UIFont::systemFontOfSize(14), NSTextAlignment::Center);
    labState->setBackgroundColor(UIColor::clearColor());
    addSubview(labState);

    if (_isChecking) {
        btnHead = std::make_shared<TLBButton>();
        btnHead->initWithFrame(CGRect { (W - 85) / 2, 50, 85, 85 });
        btnHead->layer()->cornerRadius = 42.5;
        btnHead->layer()->masksToBounds = true;
        btnHead->userInteractionEnabled = false;
        btnHead->setBackgroundImage(UIImage::imageNamed("touxiang"), UIControlState::Normal);
        // The callback holds the button weakly, so a picture arriving after the button is gone is
        // dropped. Without a picture the placeholder stays.
        WeakRef<TLBButton> weakHead = btnHead;
        btnHead->setImageURL(
            TLFUserInfo::shared()->memberIcon,
            [weakHead](const Ref<UIImage>& image) {
                auto head = weakHead.lock();
                if (head && image) {
                    head->setBackgroundImage(nullptr, UIControlState::Normal);
                    head->setImage(image, UIControlState::Normal);
                }
            },
            nullptr);
        addSubview(btnHead);
        auto& user = *TLFUserInfo::shared();
        labName
            = TLBLabel::getWithFrame(CGRect { 0, 140, W, 16 }, user.nikeName.empty() ? user.loginName : user.nikeName,
                UIColor::whiteColor(), UIFont::systemFontOfSize(15), NSTextAlignment::Center);
        labName->setBackgroundColor(UIColor::clearColor());
        addSubview(labName);
        // The state text moves down to clear the name, which takes 140 to 156.
        labState->setFrame(CGRect { 0, 165, W, 16 });
    } else {
        viewYuaDianBiaoShi = std::make_shared<LLLockIndicator>();
        viewYuaDianBiaoShi->initWithFrame(CGRect { W / 2 - 14, 104, 32, 32 });
        addSubview(viewYuaDianBiaoShi);
    }

    // While checking, the grid starts at 260.4 on screens wider than 375 and at 217 on others.
    // While setting, it starts at 190 below 375 and at 260.4 from there on. A 320 by 480 screen
    // thus gets 197 or 170.
    double top = _isChecking ? (W > 375 ? 260.4 : 217) : (W < 375 ? 190 : 260.4);
    if (screen.height == 480)
        top -= 20;
    double scale = W > 375 ? 1.3 : 1;
    double side = 59 * scale;
    double gap = 33 * scale;
    // Centres the grid: at 320 wide, three sides of 59 and two gaps of 33 make 243, leaving 38.5
    // on each side. At 414 the scaled grid is 315.9 wide and the margin about 49.05.
    double margin = static_cast<float>((W - (3 * side + 2 * gap)) / 2);
    viewGrid = std::make_shared<UIView>();
    viewGrid->initWithFrame(CGRect { 0, top, W, W });
    viewGrid->setBackgroundColor(UIColor::clearColor());
    addSubview(viewGrid);
    for (int number = 0; number < 9; ++number) {
        auto point = std::make_shared<GesturePasswordButton>();
        // At 320 wide, point 5 is in column 2 of row 1, at x 222.5 and y 92.
        point->initWithFrame(CGRect { margin + (number % 3) * (side + gap), (number / 3) * (side + gap), side, side });
        point->tag = number;
        viewGrid->addSubview(point);
        buttonArray.push_back(point);
    }
    // Added after the grid, so it lies on top, receives the touches and draws its lines over the
    // points. It takes the array only once the loop has filled it.
    tentacleView = std::make_shared<TentacleView>();
    tentacleView->initWithFrame(viewGrid->frame());
    tentacleView->buttonArray = buttonArray;
    tentacleView->isResetSecret = isResetSecret;
    addSubview(tentacleView);
    refreshStatue();
}

// Adds the bottom button for the view's mode. It can be called again: each button is created once,
// and a later call leaves the reset button's visibility alone but shows the forget button.
void GesturePasswordView::refreshStatue()
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    if (!_isChecking) {
        if (btnChange)
            return;
        btnChange = std::make_shared<TLBButton>();
        btnChange->initWithFrame(CGRect { 0, screen.height - 50, screen.width, 50 });
        btnChange->setTitle("重新设置手势", UIControlState::Normal);
        btnChange->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
        btnChange->titleLabel()->setFont(UIFont::systemFontOfSize(17));
        btnChange->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
        btnChange->addTarget(
            self<GesturePasswordView>(), &GesturePasswordView::ClickResetPassword, UIControlEvents::TouchDown);
        btnChange->setHidden(true);
        addSubview(btnChange);
        return;
    }
    if (!btnForget) {
        btnForget = std::make_shared<TLBButton>();
        btnForget->initWithFrame(CGRect { 0, screen.height - 40, screen.width, 45 });
        btnForget->setTitle("忘记手势密码?", UIControlState::Normal);
        btnForget->setTitleColor(ControlStyle::rgbColor(0, 102, 204), UIControlState::Normal);
        btnForget->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        btnForget->setBackgroundColor(UIColor::clearColor());
        btnForget->addTarget(
            self<GesturePasswordView>(), &GesturePasswordView::ClickForget, UIControlEvents::TouchDown);
        addSubview(btnForget);
    }
    btnForget->setHidden(false);
}

// Deselects the points only; the touch layer keeps its joined numbers and lines.
// clearSelectedButton drops those as well.
void GesturePasswordView::clearColor()
{
    for (const auto& point : buttonArray) {
        point->selected = false;
        point->setNeedsDisplay();
    }
}

void GesturePasswordView::clearSelectedButton() { tentacleView->enterArgin(); }

// The stored pattern is cleared before the listener is told, so changePassword runs with the old
// one already gone. The small pattern exists only in the setting layout, hence the check.
void GesturePasswordView::ClickResetPassword(UIControl&)
{
    if (viewYuaDianBiaoShi)
        viewYuaDianBiaoShi->setPasswordString("");
    TLWenQianDaiSecret::clear();
    if (btnChange)
        btnChange->setHidden(true);
    if (auto listener = gesturePasswordDelegate.lock())
        listener->changePassword();
}

void GesturePasswordView::ClickForget(UIControl&)
{
    if (auto listener = gesturePasswordDelegate.lock())
        listener->forgetPassword();
}
