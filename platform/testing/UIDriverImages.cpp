#include "platform/testing/UIDriver.h"

#include "platform/testing/ScreenLook.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIViewController.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

bool showsImageNamed(const UIView& view, std::string_view name)
{
    auto isNamed = [name](const Ref<UIImage>& image) { return image && image->name() == name; };
    if (auto* imageView = dynamic_cast<const UIImageView*>(&view))
        return isNamed(imageView->image());
    if (auto* button = dynamic_cast<const UIButton*>(&view))
        return isNamed(button->currentImage()) || isNamed(button->currentBackgroundImage());
    return false;
}

void collectImageViews(const Ref<UIView>& view, std::string_view name, std::vector<Ref<UIView>>& found)
{
    if (showsImageNamed(*view, name) && UIDriver::isVisible(view)) {
        found.push_back(view);
        // A button shows its image in an image view of its own: the button stands for both.
        if (dynamic_cast<const UIButton*>(view.get()))
            return;
    }
    for (auto& subview : view->subviews())
        collectImageViews(subview, name, found);
}

}

std::vector<Ref<UIView>> UIDriver::findAllByImageName(const Ref<UIView>& root, std::string_view name)
{
    std::vector<Ref<UIView>> found;
    if (root && !name.empty())
        collectImageViews(root, name, found);
    return found;
}

namespace {

std::function<std::string(std::string_view)>& pictureWords()
{
    static std::function<std::string(std::string_view)> words;
    return words;
}

// A bundle picture as a person reads it: by the words it shows, else by its name.
std::string readBundleName(std::string name)
{
    auto& words = pictureWords();
    auto shown = words ? words(name) : std::string();
    return shown.empty() ? name : shown;
}

// The bundle name of the picture: its name, else, read from the bundle's file rather than by name, the file's name
// without its scale and extension; empty for a downloaded picture or one of no file.
std::string bundleNameOf(const UIImage& image)
{
    if (!image.name().empty())
        return image.name();
    if (!image.sourceURL().empty() || image.path().empty())
        return {};
    std::string_view file = image.path();
    file = file.substr(file.rfind('/') == std::string_view::npos ? 0 : file.rfind('/') + 1);
    file = file.substr(0, file.rfind('.'));
    for (std::string_view scale : { "@2x", "@3x" }) {
        if (file.size() > scale.size() && file.substr(file.size() - scale.size()) == scale)
            file.remove_suffix(scale.size());
    }
    return std::string(file);
}

bool showsWords(const Ref<UIImage>& image)
{
    auto& words = pictureWords();
    auto name = image ? bundleNameOf(*image) : std::string();
    return words && !name.empty() && !words(name).empty();
}

// The name a person would give the picture: the words it shows, else its bundle name, else the last part of its
// address.
std::string pictureName(const Ref<UIImage>& image)
{
    if (!image)
        return {};
    if (auto bundleName = bundleNameOf(*image); !bundleName.empty())
        return readBundleName(std::move(bundleName));
    std::string_view address = image->sourceURL();
    address = address.substr(0, address.find_first_of("?#"));
    while (!address.empty() && address.back() == '/')
        address.remove_suffix(1);
    auto slash = address.rfind('/');
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

// The picture the view shows: an image view's, a button's without a title (its image, else its background), else
// the picture its own layer is drawn with (a map's pin).
Ref<UIImage> shownPicture(const Ref<UIView>& view)
{
    if (auto imageView = std::dynamic_pointer_cast<UIImageView>(view))
        return imageView->displayedImage();
    if (auto button = std::dynamic_pointer_cast<UIButton>(view)) {
        if (!UIDriver::textOf(view).empty())
            return nullptr;
        auto image = button->currentImage();
        return image && !pictureName(image).empty() ? image : button->currentBackgroundImage();
    }
    return view->layer()->contents;
}

std::string shownPictureName(const Ref<UIView>& view) { return pictureName(shownPicture(view)); }

// Whether the picture the view shows is read by the words it shows (a guide's bubble), as a person reads a text.
bool showsPictureWords(const Ref<UIView>& view) { return showsWords(shownPicture(view)); }

void collectPictures(const Ref<UIView>& view, std::vector<UIDriver::Picture>& found)
{
    if (view->isHidden())
        return;
    if (auto name = shownPictureName(view); !name.empty())
        found.push_back({ std::move(name), view, showsPictureWords(view) });
    // A button shows its image in an image view of its own: the button stands for both.
    if (dynamic_cast<const UIButton*>(view.get()))
        return;
    for (auto& subview : view->subviews())
        collectPictures(subview, found);
}

}

std::vector<UIDriver::Picture> UIDriver::tappablePictures(const Ref<UIView>& root)
{
    ScreenLook look;
    std::vector<Picture> candidates;
    if (root)
        collectPictures(root, candidates);
    std::vector<Picture> pictures;
    // Each listed picture's receiver, name before numbering, and place in the window.
    struct ListedPicture {
        Ref<UIView> receiver;
        std::string name;
        CGRect frame;
    };
    std::vector<ListedPicture> listed;
    std::map<std::string, int> uses;
    // The second and later pictures of one name are told apart by their place in the list: "name 2".
    auto nameInTurn = [&uses](auto& candidate) {
        int use = ++uses[candidate.name];
        if (use > 1)
            candidate.name += " " + std::to_string(use);
    };
    for (auto& candidate : candidates) {
        if (!isInSight(candidate.view))
            continue;
        // A picture under a transparent control takes the tap as the control does; one under a layer a person sees
        // (the full-screen viewer of that same picture) is not there to tap: the layer's own pictures stand for it.
        auto receiver = tapReceiver(candidate.view);
        if (!receiver && !liesUnderALayer(candidate.view))
            receiver = receiverThrough(candidate.view);
        auto frame = candidate.view->convertRectToView(candidate.view->bounds(), nullptr);
        // A picture beside a text is tapped by the text, as a person reads it; but words a picture shows are read as
        // a text is, whatever takes a tap there (a guide's bubble over the screen it closes at a tap, a ticket's
        // stub in its row), each apart.
        if (!receiver || !visibleTexts(receiver).empty()) {
            if (!candidate.showsWords)
                continue;
            listed.push_back({ nullptr, candidate.name, frame });
            nameInTurn(candidate);
            pictures.push_back(std::move(candidate));
            continue;
        }
        // One picture stands for the view that takes the tap, but for a row of like pictures in it (stars that set a
        // grade where the finger lands): each of the same name and size as its first, and beside it rather than laid
        // over another (a filled star over its outline), is a place of its own.
        auto first = std::find_if(
            listed.begin(), listed.end(), [&](const ListedPicture& other) { return other.receiver == receiver; });
        // A control's own picture (a game's 立即参与) stands for it before a picture laid beside it that only lies
        // under it (the cloud behind the button): the person taps what the control shows.
        auto isOwnPicture = [&](const Ref<UIView>& view) { return view == receiver || view->isDescendantOfView(receiver); };
        auto liesBehindTheControl = [&](const Ref<UIView>& view) {
            return !isOwnPicture(view) && view->superview() == receiver->superview();
        };
        if (first != listed.end() && isOwnPicture(candidate.view)
            && liesBehindTheControl(pictures[static_cast<size_t>(first - listed.begin())].view)) {
            auto index = static_cast<size_t>(first - listed.begin());
            --uses[first->name];
            *first = { receiver, candidate.name, frame };
            nameInTurn(candidate);
            pictures[index] = std::move(candidate);
            continue;
        }
        if (first != listed.end()) {
            constexpr double smallestSide = 10; // Points: a line between rows is no place to tap.
            CGPoint centre = CGPointMake(CGRectGetMidX(frame), CGRectGetMidY(frame));
            bool isLike = first->name == candidate.name && first->frame.size.width == frame.size.width
                && first->frame.size.height == frame.size.height && frame.size.width >= smallestSide
                && frame.size.height >= smallestSide;
            bool isOver = std::any_of(listed.begin(), listed.end(), [&](const ListedPicture& other) {
                return other.receiver == receiver && CGRectContainsPoint(other.frame, centre);
            });
            if (!isLike || isOver)
                continue;
        }
        listed.push_back({ receiver, candidate.name, frame });
        nameInTurn(candidate);
        pictures.push_back(std::move(candidate));
    }
    return pictures;
}

namespace {

// The texts under the view, shown or not: what a view that cannot be seen would show.
void collectSeenTexts(const Ref<UIView>& view, std::vector<std::string>& texts)
{
    if (auto text = UIDriver::textOf(view); !text.empty())
        texts.push_back(std::move(text));
    // A button's title label holds the button's own title, read once as the button's.
    auto button = std::dynamic_pointer_cast<UIButton>(view);
    for (auto& subview : view->subviews()) {
        if (!button || subview != button->titleLabel())
            collectSeenTexts(subview, texts);
    }
}

void collectSeenPictureNames(const Ref<UIView>& view, bool isSeen, std::vector<std::string>& names)
{
    if (isSeen && (view->isHidden() || view->alpha() <= 0))
        return;
    if (auto name = shownPictureName(view); !name.empty() && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(std::move(name));
    if (dynamic_cast<const UIButton*>(view.get()))
        return;
    for (auto& subview : view->subviews())
        collectSeenPictureNames(subview, isSeen, names);
}

std::string seenLabelUnder(const Ref<UIView>& view)
{
    if (!view->accessibilityLabel.empty())
        return view->accessibilityLabel;
    for (auto& subview : view->subviews()) {
        if (auto label = seenLabelUnder(subview); !label.empty())
            return label;
    }
    return {};
}

// A few of the names, quoted when they are texts, with "…" when there were more.
std::string someSeenNames(const std::vector<std::string>& names, bool isQuoted)
{
    constexpr size_t named = 3;
    std::string some;
    for (size_t index = 0; index < names.size() && index < named; ++index) {
        auto name = names[index];
        // A text on several lines reads as one line.
        std::replace(name.begin(), name.end(), '\n', ' ');
        some += (some.empty() ? "" : ", ") + (isQuoted ? "\"" + name + "\"" : name);
    }
    if (names.size() > named)
        some += " …";
    return some;
}

}

namespace {

std::vector<std::pair<std::string, std::string>>& kindsKnownAs()
{
    static std::vector<std::pair<std::string, std::string>> kinds;
    return kinds;
}

}

void UIDriver::readPicturesBy(std::function<std::string(std::string_view)> words)
{
    pictureWords() = std::move(words);
}

void UIDriver::knowKindAs(std::string className, std::string name)
{
    auto& kinds = kindsKnownAs();
    std::erase_if(kinds, [&](auto& kind) { return kind.first == className; });
    kinds.emplace_back(std::move(className), std::move(name));
}

std::string UIDriver::seenAs(const Ref<UIView>& view)
{
    if (!view)
        return "nothing";
    for (auto each = view; each; each = each->superview()) {
        for (auto& [className, name] : kindsKnownAs()) {
            if (each->isKindOfClass(className))
                return name;
        }
    }
    ScreenLook look;
    // A view out of sight under an opaque one is named by what it would show, as a hidden one.
    bool isSeen = isInSight(view);
    std::vector<std::string> texts;
    if (isSeen)
        texts = visibleTexts(view);
    else
        collectSeenTexts(view, texts);
    if (!texts.empty())
        return "what shows " + someSeenNames(texts, true);
    std::vector<std::string> pictures;
    collectSeenPictureNames(view, isSeen, pictures);
    if (!pictures.empty())
        return std::string(pictures.size() == 1 ? "what shows the picture " : "what shows the pictures ")
            + someSeenNames(pictures, false);
    if (auto label = seenLabelUnder(view); !label.empty())
        return "what is labelled \"" + label + "\"";
    if (auto screen = std::dynamic_pointer_cast<UIViewController>(view->nextResponder());
        screen && !screen->title.empty())
        return "the screen \"" + screen->title + "\"";
    // A view that shows nothing at all is named by the screen it is a blank part of, never by its class.
    for (Ref<UIResponder> responder = view->nextResponder(); responder; responder = responder->nextResponder()) {
        auto holder = std::dynamic_pointer_cast<UIViewController>(responder);
        if (holder && !holder->title.empty())
            return "a blank part of the screen \"" + holder->title + "\"";
    }
    return "a blank part of the screen";
}
