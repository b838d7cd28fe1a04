#include "app/ShownText.h"

#include "app/RunnerSupport.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"

#include <algorithm>
#include <variant>

using RunnerSupport::trimmed;

namespace {

bool hasShownLineBreak(std::string_view text) { return text.find('\n') != std::string_view::npos; }

// The lines of a text on several lines, each without its white space at either end, empty ones left out.
std::vector<std::string_view> shownLinesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto end = text.find('\n');
        auto line = trimmed(text.substr(0, end));
        if (!line.empty())
            lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

void collectShownLabelled(const Ref<UIView>& view, std::string_view label, std::vector<Ref<UIView>>& found)
{
    if (view->accessibilityLabel == label && UIDriver::isVisible(view))
        found.push_back(view);
    for (auto& subview : view->subviews())
        collectShownLabelled(subview, label, found);
}

bool isShownTextInput(const Ref<UIView>& view)
{
    return view->isKindOfClass("UITextField") || view->isKindOfClass("UITextView");
}

// A switch shows no text of its own: a person knows it by the label of its row, as a field.
bool isShownSwitch(const Ref<UIView>& view)
{
    return view->isKindOfClass("UISwitch") || view->isKindOfClass("TLCSwitch");
}

// The text's first characters (code points) on one line, its breaks as spaces, with "…" when it had more.
std::string cutShownText(const std::string& text, size_t characters)
{
    std::string cut;
    size_t seen = 0;
    for (char byte : text) {
        bool startsACharacter = (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        if (startsACharacter && seen++ == characters)
            return cut + "…";
        cut += byte == '\n' || byte == '\r' ? ' ' : byte;
    }
    return cut;
}

}

namespace ShownText {

std::string asListed(std::string_view text)
{
    if (!hasShownLineBreak(text))
        return std::string(text);
    std::string listed;
    for (auto line : shownLinesOf(text))
        listed += (listed.empty() ? "" : " ") + std::string(line);
    return listed;
}

bool names(std::string_view shown, std::string_view text)
{
    if (shown == text || trimmed(shown) == text)
        return true;
    return hasShownLineBreak(shown) && asListed(shown) == text;
}

std::vector<Ref<UIView>> findAllShowing(const Ref<UIView>& root, std::string_view text)
{
    // The exact texts first, then those that differ in their spaces or breaks, as a person reads past them.
    auto found = UIDriver::findAllByText(root, text);
    bool isAnyVisible = std::any_of(found.begin(), found.end(), [](auto& view) { return UIDriver::isVisible(view); });
    std::vector<Ref<UIView>> byALine;
    for (auto& view : UIDriver::findAllByClass(root, "UIView")) {
        auto shown = UIDriver::textOf(view);
        if (shown.empty() || shown == text)
            continue;
        if (names(shown, text)) {
            found.push_back(view);
            isAnyVisible = isAnyVisible || UIDriver::isVisible(view);
            continue;
        }
        if (!hasShownLineBreak(shown))
            continue;
        // A button's title label shows the button's own title: the button stands for both.
        auto button = std::dynamic_pointer_cast<UIButton>(view->superview());
        if (button && button->titleLabel() == view)
            continue;
        auto lines = shownLinesOf(shown);
        if (std::find(lines.begin(), lines.end(), text) != lines.end() && UIDriver::isVisible(view))
            byALine.push_back(view);
    }
    // A line stands for its text only where it tells one view apart: "收藏" on a screen that also shows a 收藏 button,
    // or two rows' "移入\n收藏", names none by its line.
    if (!isAnyVisible && byALine.size() == 1)
        found.push_back(byALine.front());
    return found;
}

std::vector<Ref<UIView>> labelled(const Ref<UIView>& root, std::string_view label)
{
    std::vector<Ref<UIView>> found;
    if (root)
        collectShownLabelled(root, label, found);
    return found;
}

std::vector<Ref<UIView>> fieldsWithPlaceholder(const Ref<UIView>& root, std::string_view text)
{
    std::vector<Ref<UIView>> fields;
    for (auto& view : UIDriver::findAllByClass(root, "UITextField")) {
        if (trimmed(std::static_pointer_cast<UITextField>(view)->placeholder()) == text && UIDriver::isVisible(view))
            fields.push_back(view);
    }
    return fields;
}

Ref<UIView> fieldBesideLabel(const Ref<UIView>& label)
{
    auto labelRect = label->convertRectToView(label->bounds(), nullptr);
    Ref<UIView> nearest;
    double nearestDistance = 0;
    auto container = label->superview();
    for (int level = 0; container && level < 2 && !nearest; ++level, container = container->superview()) {
        for (auto& candidate : UIDriver::findAllByClass(container, "UIView")) {
            if (!(isShownTextInput(candidate) || isShownSwitch(candidate)) || !UIDriver::isVisible(candidate))
                continue;
            auto rect = candidate->convertRectToView(candidate->bounds(), nullptr);
            double middle = CGRectGetMidY(rect);
            double distance = CGRectGetMinX(rect) - CGRectGetMinX(labelRect);
            if (middle < CGRectGetMinY(labelRect) || middle > CGRectGetMaxY(labelRect) || distance <= 0)
                continue;
            if (!nearest || distance < nearestDistance) {
                nearest = candidate;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

Ref<UIView> fieldOfFormRow(const Ref<UIView>& copy)
{
    if (!copy->isKindOfClass("UILabel"))
        return nullptr;
    auto receiver = UIDriver::tapReceiver(copy);
    if (!receiver || dynamic_cast<const UIControl*>(receiver.get()))
        return nullptr;
    return fieldBesideLabel(copy);
}

std::string whatTookTheTap(std::string_view text, const Ref<UIView>& shown, const Ref<UIView>& taker)
{
    if (!taker || taker == shown)
        return {};
    auto& label = taker->accessibilityLabel;
    if (!label.empty())
        return label == text ? std::string() : label;
    auto texts = UIDriver::visibleTexts(taker);
    bool holdsTheText = shown->isDescendantOfView(taker);
    if (holdsTheText && texts.size() == 1)
        return {};
    // Named as a person sees it, never by its class: a row, a button, else what shows its texts.
    bool isRow = taker->isKindOfClass("UITableViewCell") || taker->isKindOfClass("UICollectionViewCell");
    bool isButton = dynamic_cast<const UIControl*>(taker.get()) != nullptr;
    if (!holdsTheText && texts.empty())
        return isRow ? "a row laid over it" : isButton ? "a button laid over it" : "what lies over it";
    // One short line: the first texts, each cut to a few characters, tell the row or control apart.
    constexpr size_t namedTexts = 2;
    constexpr size_t namedCharacters = 12;
    std::string shows;
    for (size_t index = 0; index < texts.size() && index < namedTexts; ++index)
        shows += (shows.empty() ? "" : ", ")
            + ("\"" + cutShownText(std::string(trimmed(texts[index])), namedCharacters) + "\"");
    if (texts.size() > namedTexts)
        shows += " …";
    if (shows.empty())
        return isRow ? "its row" : isButton ? "the button holding it" : "what holds it";
    return (isRow ? "the row showing " : isButton ? "the button showing " : "what shows ") + shows;
}

std::string screenSeenAs(const Ref<UIViewController>& screen)
{
    auto own = std::dynamic_pointer_cast<SBViewController>(screen);
    if (auto bar = own ? own->superNavBarView : nullptr) {
        std::string title;
        if (auto* view = std::get_if<Ref<UIView>>(&bar->idNavTitle()); view && *view) {
            for (auto& line : UIDriver::visibleTexts(*view))
                title += (title.empty() ? "" : " ") + asListed(line);
        } else if (bar->labelTitle && UIDriver::isVisible(bar->labelTitle)) {
            title = asListed(bar->labelTitle->text());
        }
        if (!title.empty())
            return "the screen \"" + title + "\"";
    }
    if (!screen->title.empty())
        return "the screen \"" + screen->title + "\"";
    // A screen without a title is known by what it shows.
    auto seen = UIDriver::seenAs(screen->view());
    constexpr std::string_view shows = "what shows ";
    if (seen.starts_with(shows))
        return "the screen that shows " + seen.substr(shows.size());
    return seen.starts_with("a blank part of the screen") ? "a blank screen" : seen;
}

}
