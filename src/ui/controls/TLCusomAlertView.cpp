#include "src/ui/controls/TLCusomAlertView.h"

#include "src/ui/base/ScreenCover.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLCusomAlertView)

namespace {

// Points.
constexpr double margin = 20;
constexpr double innerWidth = 230;
constexpr double fieldHeight = 32;
constexpr double titleHeight = 20;
// The screen height less this is the tallest a standard alert gets.
constexpr double screenAllowance = 120;
// Seconds.
constexpr double keyboardFollowDuration = 0.2;

Ref<UIColor> separatorGrey() { return ControlStyle::rgbColor(197, 197, 197); }

Ref<UIColor> dimmed() { return UIColor::colorWithRed(0, 0, 0, 0.7); }

int buttonRows(size_t buttons)
{
    if (buttons == 0)
        return 0;
    return buttons <= 2 ? 1 : static_cast<int>(buttons);
}

}

TLCusomAlertView::TLCusomAlertView() = default;

TLCusomAlertView::~TLCusomAlertView() { NSNotificationCenter::defaultCenter().removeObserver(this); }

void TLCusomAlertView::initWithContentView(const Ref<UIView>& contentView, const std::optional<std::string>& title,
    const Ref<UIFont>& titleFont, const Ref<UIColor>& titleColor, const std::optional<std::string>& message,
    const Ref<UIFont>& messageFont, const Ref<UIColor>& messageColor, bool hasTextField,
    const WeakRef<TLCusomAlertViewDelegate>& delegate, const std::optional<std::string>& firstButtonTitle,
    const std::vector<std::string>& otherButtonTitles)
{
    fontTitle = titleFont;
    colorTitle = titleColor;
    fontSubTitle = messageFont;
    colorSubTitle = messageColor;
    initWithContentView(contentView, title, message, hasTextField, delegate, firstButtonTitle, otherButtonTitles);
}

void TLCusomAlertView::initWithContentView(const Ref<UIView>& contentView, const std::optional<std::string>& title,
    const std::optional<std::string>& message, bool hasTextField, const WeakRef<TLCusomAlertViewDelegate>& delegate,
    const std::optional<std::string>& firstButtonTitle, const std::vector<std::string>& otherButtonTitles)
{
    alertFootToKeyBoardTopHeight = unsetKeyboardGap;
    btnArray.clear();
    cheight = 0;
    customContentView = contentView;
    this->title = title;
    subTitle = message;
    this->hasTextField = hasTextField;
    this->delegate = delegate;
    buttonTitleArray.clear();
    if (firstButtonTitle)
        buttonTitleArray.push_back(*firstButtonTitle);
    buttonTitleArray.insert(buttonTitleArray.end(), otherButtonTitles.begin(), otherButtonTitles.end());

    auto keyWindow = UIApplication::sharedApplication()->keyWindow();
    auto screen = UIScreen::mainScreen()->bounds();
    UIView::initWithFrame(keyWindow ? keyWindow->bounds() : screen);
    setBackgroundColor(dimmed());
    userInteractionEnabled = true;
    double windowHeight = bounds().size.height;
    int rows = buttonRows(buttonTitleArray.size());

    _contentView = std::make_shared<UIImageView>();
    _contentView->initWithFrame(CGRectZero);
    if (customContentView) {
        auto size = customContentView->frame().size;
        _contentView->setFrame(CGRectMake((screen.size.width - size.width) * 0.5,
            (windowHeight - size.height - rows * buttonRowHeight) * 0.5, size.width,
            size.height + rows * buttonRowHeight));
        _contentView->addSubview(customContentView);
        createTapGesture();
    } else {
        buildStandardLayout(screen, windowHeight, rows);
    }
    _contentView->setBackgroundColor(UIColor::whiteColor());
    _contentView->layer()->cornerRadius = 6;
    _contentView->setClipsToBounds(true);
    _contentView->userInteractionEnabled = true;
    addSubview(_contentView);
    createButton();
    _originContentViewCenter = _contentView->center();
}

void TLCusomAlertView::buildStandardLayout(const CGRect& screen, double windowHeight, int rows)
{
    double titleBottom = 0;
    if (title) {
        _titleLabel = std::make_shared<UILabel>();
        _titleLabel->initWithFrame(CGRectMake(0, margin, standardWidth, titleHeight));
        _titleLabel->setBackgroundColor(UIColor::clearColor());
        _titleLabel->setFont(fontTitle ? fontTitle : UIFont::systemFontOfSize(17));
        if (colorTitle)
            _titleLabel->setTextColor(colorTitle);
        _titleLabel->setTextAlignment(NSTextAlignment::Center);
        _titleLabel->setText(*title);
        _contentView->addSubview(_titleLabel);
        titleBottom = CGRectGetMaxY(_titleLabel->frame());
        cheight = static_cast<int>(titleBottom);
    }
    if (hasTextField) {
        textField = std::make_shared<UITextField>();
        textField->initWithFrame(CGRectMake(margin, titleBottom + margin, innerWidth, fieldHeight));
        textField->delegate = self<TLCusomAlertView>();
        if (auto frame = UIImage::imageNamed("movie_inputKuang.png"))
            textField->background = frame->stretchableImageWithLeftCapWidth(41, 14);
        _contentView->addSubview(textField);
        cheight = static_cast<int>(CGRectGetMaxY(textField->frame()));
        createTapGesture();
    }
    if (subTitle) {
        auto font = fontSubTitle ? fontSubTitle : UIFont::systemFontOfSize(14);
        double messageHeight = TextMetrics::sizeWithFont(
            *subTitle, font, CGSizeMake(innerWidth, 100000), NSLineBreakMode::ByWordWrapping)
                                   .height;
        _subTitleLabel = TLBLabel::getWithFrame(CGRectMake(margin, cheight + margin, innerWidth, messageHeight));
        _subTitleLabel->setTextAlignment(_messageTextAlignment);
        _subTitleLabel->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
        _subTitleLabel->numberOfLines = 0;
        double buttonsHeight = rows * buttonRowHeight;
        double tallest = screen.size.height - screenAllowance;
        if (cheight + 2 * margin + messageHeight + buttonsHeight > tallest) {
            _subTitleLabel->setFrame(CGRectMake(0, 0, innerWidth, messageHeight));
            // Many buttons can leave no room for the message; the scroll view then has no height rather than a
            // negative one.
            double scrollHeight = std::max(0.0, tallest - buttonsHeight - margin - cheight - margin);
            _mainScllorView = std::make_shared<UIScrollView>();
            _mainScllorView->initWithFrame(CGRectMake(margin, cheight + margin, innerWidth, scrollHeight));
            _mainScllorView->setContentSize(CGSizeMake(innerWidth, messageHeight));
            _mainScllorView->addSubview(_subTitleLabel);
            _contentView->addSubview(_mainScllorView);
            cheight = static_cast<int>(tallest - margin - buttonsHeight);
        } else {
            cheight = static_cast<int>(cheight + messageHeight + margin);
            _contentView->addSubview(_subTitleLabel);
        }
        _subTitleLabel->setBackgroundColor(UIColor::clearColor());
        _subTitleLabel->setText(*subTitle);
        _subTitleLabel->setTextColor(colorSubTitle ? colorSubTitle : ControlStyle::darkGrey(), font,
            NSRange { 0, Text::utf16Length(*subTitle) });
    }
    cheight += static_cast<int>(margin);
    double height = cheight + rows * buttonRowHeight;
    _contentView->setFrame(
        CGRectMake((screen.size.width - standardWidth) * 0.5, (windowHeight - height) * 0.5, standardWidth, height));
}

void TLCusomAlertView::addSeparator(const CGRect& frame)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(separatorGrey());
    _contentView->addSubview(line);
}

Ref<UIButton> TLCusomAlertView::makeButton(long index, const CGRect& frame)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(frame);
    button->tag = index;
    button->setTitle(buttonTitleArray[static_cast<size_t>(index)], UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::boldSystemFontOfSize(17));
    button->setTitleColor(ControlStyle::darkGrey(), UIControlState::Normal);
    button->addTarget(self<TLCusomAlertView>(), &TLCusomAlertView::buttonClick, UIControlEvents::TouchUpInside);
    _contentView->addSubview(button);
    btnArray.push_back(button);
    return button;
}

void TLCusomAlertView::createButton()
{
    auto size = _contentView->frame().size;
    double width = size.width;
    double height = size.height;
    double pixel = TLBUITools::scaleAdaptWidth(1);
    auto count = static_cast<long>(buttonTitleArray.size());
    if (count == 1) {
        addSeparator(CGRectMake(0, height - buttonRowHeight, width, pixel));
        makeButton(0, CGRectMake(0, height - buttonRowHeight, width, buttonRowHeight));
    } else if (count == 2) {
        addSeparator(CGRectMake(0, height - buttonRowHeight, width, pixel));
        auto first = makeButton(0, CGRectMake(0, height - buttonRowHeight, width * 0.5 + 0.5, buttonRowHeight));
        addSeparator(CGRectMake(width * 0.5 - 0.5, height - buttonRowHeight, pixel, buttonRowHeight));
        auto second = makeButton(
            1, CGRectMake(CGRectGetMaxX(first->frame()), height - buttonRowHeight, width * 0.5, buttonRowHeight));
        auto pressed = buttonImageFromColor(separatorGrey(), first->frame().size);
        first->setBackgroundImage(pressed, UIControlState::Highlighted);
        second->setBackgroundImage(pressed, UIControlState::Highlighted);
    } else {
        for (long index = 0; index < count; ++index) {
            double y = height - static_cast<double>(count - index) * buttonRowHeight;
            addSeparator(CGRectMake(0, y, width, pixel));
            makeButton(index, CGRectMake(0, y, width, buttonRowHeight));
        }
    }
}

Ref<UIImage> TLCusomAlertView::buttonImageFromColor(const Ref<UIColor>& color, CGSize size)
{
    return UIImage::imageWithColor(color, size);
}

void TLCusomAlertView::createTapGesture()
{
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLCusomAlertView>(), &TLCusomAlertView::tapClick);
    addGestureRecognizer(tap);
}

void TLCusomAlertView::createBackGroundViewGesture()
{
    if (_clickBackGrayGroundViewGesture)
        return;
    _clickBackGrayGroundViewGesture = std::make_shared<UITapGestureRecognizer>();
    _clickBackGrayGroundViewGesture->initWithTarget(self<TLCusomAlertView>(), &TLCusomAlertView::backGroundtapClick);
    addGestureRecognizer(_clickBackGrayGroundViewGesture);
}

void TLCusomAlertView::show() { showIn(UIApplication::sharedApplication()->keyWindow(), Owner::FrontScreen); }

void TLCusomAlertView::showFromView(const Ref<UIView>& view) { showIn(view, Owner::FrontScreen); }

void TLCusomAlertView::showOverApp() { showIn(UIApplication::sharedApplication()->keyWindow(), Owner::App); }

void TLCusomAlertView::showIn(const Ref<UIView>& host, Owner owner)
{
    visible = true;
    subViewcheck(UIApplication::sharedApplication()->keyWindow());
    if (host) {
        host->addSubview(self<UIView>());
        if (owner == Owner::FrontScreen) {
            ScreenCover::closesWithHost(
                host, [weakSelf = weakSelf<TLCusomAlertView>(), weakHost = WeakRef<UIView>(host)] {
                    auto strongSelf = weakSelf.lock();
                    if (!strongSelf || !strongSelf->visible || strongSelf->superview() != weakHost.lock())
                        return;
                    strongSelf->endEditing(true);
                    strongSelf->dismiss();
                });
        }
    }
    if (_regestKeyBoardNSNotificationCenter)
        return;
    setBackgroundColor(UIColor::clearColor());
    WeakRef<TLCusomAlertView> weakSelf = self<TLCusomAlertView>();
    UIView::animateWithDuration(
        0.2,
        [&] {
            setBackgroundColor(dimmed());
            _contentView->setTransform(CGAffineTransformMakeScale(0.95, 0.95));
        },
        [weakSelf](bool) {
            UIView::animateWithDuration(
                0.15,
                [weakSelf] {
                    if (auto strongSelf = weakSelf.lock())
                        strongSelf->_contentView->setTransform(CGAffineTransformMakeScale(1.05, 1.05));
                },
                [weakSelf](bool) {
                    UIView::animateWithDuration(
                        0.1,
                        [weakSelf] {
                            if (auto strongSelf = weakSelf.lock())
                                strongSelf->_contentView->setTransform(CGAffineTransformMakeScale(0.98, 0.98));
                        },
                        [weakSelf](bool) {
                            if (auto strongSelf = weakSelf.lock())
                                strongSelf->_contentView->setTransform(CGAffineTransformIdentity);
                        });
                });
        });
}

void TLCusomAlertView::dismiss()
{
    visible = false;
    removeFromSuperview();
}

void TLCusomAlertView::setText(const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& color)
{
    if (!_subTitleLabel)
        return;
    _subTitleLabel->setText(text);
    _subTitleLabel->setTextColor(color, font, NSRange { 0, Text::utf16Length(text) });
}

void TLCusomAlertView::setButtonTitleColor(const Ref<UIColor>& color, long index)
{
    if (index >= 0 && static_cast<size_t>(index) < btnArray.size())
        btnArray[static_cast<size_t>(index)]->setTitleColor(color, UIControlState::Normal);
}

void TLCusomAlertView::setMessageTextAlignment(NSTextAlignment alignment)
{
    _messageTextAlignment = alignment;
    if (_subTitleLabel)
        _subTitleLabel->setTextAlignment(alignment);
}

void TLCusomAlertView::setSubTitleLabFrame(const CGRect& frame)
{
    if (_subTitleLabel)
        _subTitleLabel->setFrame(frame);
}

void TLCusomAlertView::setRegestKeyBoardNSNotificationCenter(bool follow)
{
    _regestKeyBoardNSNotificationCenter = follow;
    if (follow)
        keybordNotice();
}

void TLCusomAlertView::setClickGrayBackGroundViewDisAppear(bool closesKeyboard)
{
    _clickGrayBackGroundViewDisAppear = closesKeyboard;
    if (closesKeyboard)
        createBackGroundViewGesture();
}

void TLCusomAlertView::keybordNotice()
{
    auto& center = NSNotificationCenter::defaultCenter();
    center.removeObserver(this);
    WeakRef<TLCusomAlertView> weakSelf = self<TLCusomAlertView>();
    auto onShow = [weakSelf](const NSNotification& notification) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->keyboardWillShow(notification);
    };
    center.addObserver(self(), UIKeyboardWillShowNotification, nullptr, onShow);
    center.addObserver(self(), UIKeyboardWillHideNotification, nullptr, [weakSelf](const NSNotification& notification) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->keyboardWillHide(notification);
    });
    if (ControlStyle::systemVersion() >= 5.0)
        center.addObserver(self(), UIKeyboardWillChangeFrameNotification, nullptr, onShow);
}

void TLCusomAlertView::movePanelCenter(CGPoint center)
{
    auto panel = _contentView;
    UIView::animateWithDuration(keyboardFollowDuration, [&] { panel->setCenter(center); });
}

void TLCusomAlertView::keyboardWillShow(const NSNotification& notification)
{
    auto keyboard = Keyboard::frameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    if (alertFootToKeyBoardTopHeight >= unsetKeyboardGap)
        return;
    double screenHeight = ControlStyle::screenHeight();
    double panelHeight = _contentView->bounds().size.height;
    double bottomGapCentre = screenHeight - keyboard.size.height - alertFootToKeyBoardTopHeight - panelHeight * 0.5;
    double y = bottomGapCentre > panelHeight * 0.5 ? bottomGapCentre : panelHeight * 0.5;
    movePanelCenter(CGPointMake(_originContentViewCenter.x, y));
}

void TLCusomAlertView::keyboardWillHide(const NSNotification&) { movePanelCenter(_originContentViewCenter); }

void TLCusomAlertView::buttonClick(UIControl& button)
{
    auto protectedSelf = self<TLCusomAlertView>();
    if (auto listener = delegate.lock())
        listener->customAlertViewClickedButtonAtIndex(*this, static_cast<long>(button.tag));
    if (!noAutoCloseView)
        dismiss();
}

void TLCusomAlertView::tapClick(UIGestureRecognizer&)
{
    auto protectedSelf = self<TLCusomAlertView>();
    if (auto controller = ViewController::viewController(*this))
        controller->view()->endEditing(true);
    subViewcheck(_contentView);
    if (auto listener = delegate.lock())
        listener->customalertviewTapClick();
}

void TLCusomAlertView::backGroundtapClick(UIGestureRecognizer& recognizer)
{
    auto location = recognizer.locationInView(self<UIView>());
    if (!CGRectContainsPoint(_contentView->frame(), location) || clickAllBackCanCloseKeyBoard)
        subViewcheck(_contentView);
}

void TLCusomAlertView::subViewcheck(const Ref<UIView>& view)
{
    if (!view)
        return;
    // Copied: resigning may change the tree.
    auto subviews = view->subviews();
    for (auto& subview : subviews) {
        std::string_view name = subview->className();
        if (name == UITextField::staticClassName() || name == UITextView::staticClassName())
            subview->resignFirstResponder();
        subViewcheck(subview);
    }
}

std::optional<bool> TLCusomAlertView::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

void TLCusomAlertView::textFieldDidEndEditing(UITextField& field)
{
    if (auto listener = delegate.lock())
        listener->customTextFieldDidEndEditing(field.text());
}
