/*
 * Shows one help text under a navigation bar. viewDidLoad sets up the bar at once and adds the
 * text view a moment later through topicTextView, which is static and uses nothing but the body it
 * is given. The bar takes the inherited title, while myTitle holds the body text.
 */
#include "src/account/settings/Detail.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextView.h"

TULO_REGISTER_CLASS(Detail, TULO_PROPERTY(myTitle))

Ref<UITextView> Detail::topicTextView(const std::string& body)
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    auto text = std::make_shared<UITextView>();
    text->initWithFrame(CGRectMake(10, 64, screen.width - 20, screen.height - 64));
    text->setEditable(false);
    text->setBackgroundColor(UIColor::clearColor());
    text->textAlignment = NSTextAlignment::Justified;
    text->setFont(UIFont::systemFontOfSize(14));
    text->setTextColor(UIColor::blackColor());
    text->setText(body);
    auto paragraph = std::make_shared<NSMutableParagraphStyle>();
    // Equal minimum and maximum fix each line at 20 points whatever the font would ask for.
    paragraph->minimumLineHeight = 20;
    paragraph->maximumLineHeight = 20;
    auto attributed = std::make_shared<NSMutableAttributedString>(body);
    // The range uses the attributed string's own length, because body.size() counts bytes and a
    // Chinese character takes several in UTF-8.
    attributed->addAttribute(NSFontAttributeName, Value(UIFont::systemFontOfSize(14)), { 0, attributed->length() });
    attributed->addAttribute(NSParagraphStyleAttributeName, Value(paragraph), { 0, attributed->length() });
    text->setAttributedText(attributed);
    return text;
}

void Detail::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(title);
    createNavLeftBtnWithItem(std::string(), { self<Detail>(), &Detail::btnClickBack });
    WeakRef<Detail> weakSelf = self<Detail>();
    // The weak reference lets the page go away during the delay, in which case nothing is built.
    // MyTextView is null until the block runs, and myTitle is read then, not now.
    DispatchQueue::main()->after(0.1, [weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->MyTextView = topicTextView(strongSelf->myTitle);
        strongSelf->view()->addSubview(strongSelf->MyTextView);
    });
}

void Detail::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
