/*
 * Lays out words as left-to-right rows of tag buttons under an icon and a title, and reports a
 * tapped word to the delegate. The type decides the heading, how setAryItem reads the items and
 * whether it limits them, so it has to be set before the items. setAryItem replaces the whole
 * container and then fits the view's own height to it, so a parent that stacks other views below
 * must read the frame afterwards.
 */
#include "src/catalog/search/TLFSearchView.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFSearchView)

namespace {

constexpr size_t hotWordLimit = 8;
constexpr double tagRowStep = 38;
constexpr double tagHeight = 28;
constexpr double tagMargin = 15;

std::string searchWordOf(const Json& item, long type)
{
    if (type == 0) {
        if (item.is_object()) {
            auto found = item.find("keyword");
            if (found != item.end() && found->is_string())
                return found->get<std::string>();
        }
        return "";
    }
    return item.is_string() ? item.get<std::string>() : "";
}

}

TLFSearchView::~TLFSearchView() { delegate.reset(); }

void TLFSearchView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // aryItem() and setAryItem() dereference this pointer, so they need initWithFrame to have run.
    _aryItem = std::make_unique<Json>(Json::array());
    setBackgroundColor(UIColor::whiteColor());
    imgIcon = TLBImageView::getWithFrame(CGRectMake(10, 13, 14, 14));
    imgIcon->setImage(UIImage::imageNamed("search_hot"));
    addSubview(imgIcon);
    lblTitle = TLBLabel::getWithFrame(CGRectMake(CGRectGetMaxX(imgIcon->frame()) + 10, 10, 200, 20));
    lblTitle->setFont(UIFont::boldSystemFontOfSize(15));
    addSubview(lblTitle);
    setType(0);
}

void TLFSearchView::setType(long type)
{
    _type = type;
    imgIcon->setImage(UIImage::imageNamed(type == 0 ? "search_hot" : "search_history"));
    lblTitle->setText(type == 0 ? "热门搜索" : "搜索历史");
}

const Json& TLFSearchView::aryItem() const { return *_aryItem; }

void TLFSearchView::setAryItem(const Json& items)
{
    *_aryItem = items.is_array() ? items : Json::array();
    // Removing the container takes all earlier tags away at once.
    if (viewContent)
        viewContent->removeFromSuperview();
    double screenWidth = ControlStyle::screenWidth();
    viewContent = std::make_shared<UIView>();
    viewContent->initWithFrame(CGRectMake(0, 40, screenWidth, 0));
    addSubview(viewContent);
    if (_aryItem->empty())
        return;

    double x = tagMargin;
    double y = 4;
    auto font = UIFont::systemFontOfSize(14);
    size_t shown = 0;
    for (const auto& item : *_aryItem) {
        if (_type == 0 && shown == hotWordLimit)
            break;
        ++shown;
        std::string word = searchWordOf(item, _type);
        // The bound of 30 screen widths lets the word be measured on a single line; the added 10
        // leaves room around the text.
        double width = TLBUITools::getTextFrameWithText(
                           word, font, CGSizeMake(screenWidth * 30, tagHeight), NSLineBreakMode::ByCharWrapping)
                           .width
            + 10;
        // On a width of 320 with tags of 100, 100 and 80: the first sits at 15, the second at 125
        // (125 + 100 + 15 = 240 fits), the third would need 235 + 80 + 15 = 330 and moves to x 15,
        // y 42.
        if (x + width + tagMargin > screenWidth) {
            y += tagRowStep;
            x = tagMargin;
        }
        auto button = TLBButton::getTypeB41WithFrame(CGRectMake(x, y, width, tagHeight),
            TLBControlAction { self<TLFSearchView>(), &TLFSearchView::btnClicked }, word);
        viewContent->addSubview(button);
        x += width + 10;
    }
    // One row gives 4 + 28 + 10 = 42 for the container and, as that starts at 40, 82 for the whole
    // view.
    CGRect content = viewContent->frame();
    content.size.height = y + tagHeight + 10;
    viewContent->setFrame(content);
    CGRect own = frame();
    own.size.height = CGRectGetMaxY(content);
    setFrame(own);
}

void TLFSearchView::btnClicked(UIControl& sender)
{
    auto protectedSelf = self<TLFSearchView>();
    auto listener = delegate.lock();
    auto* button = dynamic_cast<UIButton*>(&sender);
    if (!listener || !button)
        return;
    // Set before the listener is told, so the flag is already right while it handles the word.
    TLBAppInfo::shared()->isFromHotSearch = _type == 0;
    listener->searchViewDidSelectKeyword(button->currentTitle());
}
