#include "src/ui/controls/TLCommonSearchBar.h"

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLCommonSearchBar)

namespace {

// Points.
constexpr double fieldInset = 10;
constexpr double typeButtonWidth = 58;
constexpr double navigationHeight = 64;

}

TLCommonSearchBar::TLCommonSearchBar() = default;

TLCommonSearchBar::~TLCommonSearchBar()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (searchTextField)
        searchTextField->delegate.reset();
}

void TLCommonSearchBar::initWithFrame(const CGRect& frame, const Ref<TLCommonSearchBarDelegate>& delegate)
{
    // The platform's initialiser frames the bar through setFrame, 30 points high.
    UIView::initWithFrame(frame);
    setUpBox(delegate);
    addTextField(CGRectMake(fieldInset, 0, frame.size.width - fieldInset, barHeight));
    registerForKeyboardNotifications();
    addMask(delegate);
}

void TLCommonSearchBar::initMixedBarWithFrame(const CGRect& frame, const Ref<TLCommonSearchBarDelegate>& delegate)
{
    // The platform's initialiser frames the bar through setFrame, 30 points high.
    UIView::initWithFrame(frame);
    setUpBox(delegate);

    auto round = std::make_shared<UIImageView>();
    round->initWithFrame(CGRectMake(5, 5, 54, 21));
    round->setImage(UIImage::imageNamed("icon_back_round"));
    addSubview(round);

    isSelectedGoods = true;
    auto typeButton = UIButton::buttonWithType(UIButtonType::Custom);
    typeButton->setFrame(CGRectMake(0, 0, typeButtonWidth, barHeight));
    typeButton->adjustsImageWhenHighlighted = false;
    typeButton->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    // The title and its arrow side by side in the round, the arrow clear of the title's last character.
    typeButton->setTitleEdgeInsets(UIEdgeInsetsMake(0, 0, 0, 23));
    typeButton->setImageEdgeInsets(UIEdgeInsetsMake(0, 50, -2, 0));
    typeButton->setTitleColor(ControlStyle::red(), UIControlState::Normal);
    typeButton->setTitle("商品", UIControlState::Normal);
    typeButton->setImage(UIImage::imageNamed("icon_Arrow2_new"), UIControlState::Normal);
    typeButton->addTarget(
        self<TLCommonSearchBar>(), &TLCommonSearchBar::typeButtonTapped, UIControlEvents::TouchUpInside);
    addSubview(typeButton);
    searchTypeButton = typeButton;

    addTextField(CGRectMake(64, 0, frame.size.width - fieldInset - typeButtonWidth, barHeight));
    registerForKeyboardNotifications();
    addMask(delegate);
}

void TLCommonSearchBar::setUpBox(const Ref<TLCommonSearchBarDelegate>& delegate)
{
    this->delegate = delegate;
    setBackgroundColor(UIColor::whiteColor());
    layer()->cornerRadius = 2;
    layer()->borderColor = ControlStyle::borderGrey();
    layer()->borderWidth = TLBUITools::scaleAdaptWidth(1);
    setClipsToBounds(true);
}

void TLCommonSearchBar::addTextField(const CGRect& frame)
{
    searchTextField = std::make_shared<UITextField>();
    searchTextField->initWithFrame(frame);
    searchTextField->setTextColor(ControlStyle::fieldText());
    searchTextField->setFont(UIFont::systemFontOfSize(14));
    searchTextField->setPlaceholder("快速查找商品");
    searchTextField->returnKeyType = UIReturnKeyType::Search;
    searchTextField->delegate = self<TLCommonSearchBar>();
    searchTextField->setBackgroundColor(UIColor::clearColor());
    searchTextField->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    searchTextField->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    searchTextField->setContentVerticalAlignment(UIControlContentVerticalAlignment::Center);
    addSubview(searchTextField);
}

void TLCommonSearchBar::addMask(const Ref<TLCommonSearchBarDelegate>& delegate)
{
    auto screen = std::dynamic_pointer_cast<SBViewController>(delegate);
    if (!screen)
        return;
    mask = std::make_shared<UIControl>();
    mask->initWithFrame(
        CGRectMake(0, navigationHeight, ControlStyle::screenWidth(), ControlStyle::screenHeight() - navigationHeight));
    mask->setBackgroundColor(UIColor::clearColor());
    mask->addTarget(self<TLCommonSearchBar>(), &TLCommonSearchBar::maskTapped, UIControlEvents::TouchUpInside);
    mask->userInteractionEnabled = false;
    screen->view()->addSubview(mask);
}

void TLCommonSearchBar::setFrame(const CGRect& frame)
{
    if (searchTextField)
        searchTextField->setFrame(CGRectMake(fieldInset, 0, frame.size.width - fieldInset, barHeight));
    UIView::setFrame(CGRectMake(frame.origin.x, frame.origin.y, frame.size.width, barHeight));
}

void TLCommonSearchBar::registerForKeyboardNotifications()
{
    auto& center = NSNotificationCenter::defaultCenter();
    WeakRef<TLCommonSearchBar> weakSelf = self<TLCommonSearchBar>();
    center.addObserver(self(), UIKeyboardWillShowNotification, nullptr, [weakSelf](const NSNotification& notification) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->keyboardWasShown(notification);
    });
    center.addObserver(
        self(), UITextFieldTextDidChangeNotification, nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->textFieldTextDidChangeNotification(notification);
        });
}

void TLCommonSearchBar::callMicBlock(const std::string& text)
{
    if (micBlock) {
        auto block = micBlock;
        block(text);
    }
}

void TLCommonSearchBar::keyboardWasShown(const NSNotification&)
{
    auto protectedSelf = self<TLCommonSearchBar>();
    if (mask)
        mask->userInteractionEnabled = true;
    callMicBlock(searchTextField->text());
}

void TLCommonSearchBar::textFieldTextDidChangeNotification(const NSNotification&)
{
    auto listener = delegate.lock();
    if (!listener || !listener->respondsToSearchTextChange())
        return;
    // The changes of one turn of the main loop are reported once, with the text they leave, when the turn ends: a
    // report hands the whole text on (the search screen asks the store for its suggestions), so keys that come in one
    // turn (a held key, the runner's typing) would each cost what the text holds. A person's keys come a turn each.
    if (_isChangeReportPending)
        return;
    _isChangeReportPending = true;
    WeakRef<TLCommonSearchBar> weakSelf = self<TLCommonSearchBar>();
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->reportTextChange();
    });
}

void TLCommonSearchBar::reportTextChange()
{
    _isChangeReportPending = false;
    auto listener = delegate.lock();
    if (!listener || !listener->respondsToSearchTextChange())
        return;
    auto protectedSelf = self<TLCommonSearchBar>();
    const auto& text = searchTextField->text();
    bool hadText = inputStr && !inputStr->empty();
    if (!text.empty() && text != inputStr) {
        inputStr = text;
        listener->searchTextChange(*this, *inputStr);
    } else if (text.empty() && hadText) {
        inputStr = std::string();
        listener->searchTextChange(*this, std::string());
    }
    callMicBlock(searchTextField->text());
}

std::optional<bool> TLCommonSearchBar::textFieldShouldBeginEditing(UITextField& field)
{
    if (auto listener = delegate.lock())
        listener->searchTextShouldBegin(*this, field.text());
    return true;
}

std::optional<bool> TLCommonSearchBar::textFieldShouldReturn(UITextField& field)
{
    auto protectedSelf = self<TLCommonSearchBar>();
    searchFinish();
    callMicBlock(field.text());
    return true;
}

void TLCommonSearchBar::searchFinish()
{
    if (auto listener = delegate.lock())
        listener->searchTextFinish(*this, searchTextField->text());
}

void TLCommonSearchBar::searchCancel()
{
    auto protectedSelf = self<TLCommonSearchBar>();
    callMicBlock(std::string());
    if (mask)
        mask->userInteractionEnabled = false;
    searchTextField->resignFirstResponder();
    if (auto listener = delegate.lock())
        listener->searchTextCancel(*this);
}

void TLCommonSearchBar::searchTypeButtonClick()
{
    isSelectedGoods = !isSelectedGoods;
    if (auto button = searchTypeButton.lock())
        button->setTitle(isSelectedGoods ? "商品" : "店铺", UIControlState::Normal);
    if (auto listener = delegate.lock())
        listener->searchBarDidSelectTypeButton(*this, isSelectedGoods);
}

void TLCommonSearchBar::typeButtonTapped(UIControl&)
{
    auto protectedSelf = self<TLCommonSearchBar>();
    searchTypeButtonClick();
}

void TLCommonSearchBar::maskTapped(UIControl&) { searchCancel(); }
