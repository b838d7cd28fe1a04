#include "platform/testing/UIDriver.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>
#include <map>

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

// The name a person would give the picture: the bundle image's name, else the last part of its address.
std::string pictureName(const Ref<UIImage>& image)
{
    if (!image)
        return {};
    if (!image->name().empty())
        return image->name();
    std::string_view address = image->sourceURL();
    address = address.substr(0, address.find_first_of("?#"));
    while (!address.empty() && address.back() == '/')
        address.remove_suffix(1);
    auto slash = address.rfind('/');
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

std::string shownPictureName(const Ref<UIView>& view)
{
    if (auto imageView = std::dynamic_pointer_cast<UIImageView>(view))
        return pictureName(imageView->displayedImage());
    if (auto button = std::dynamic_pointer_cast<UIButton>(view)) {
        if (!UIDriver::textOf(view).empty())
            return {};
        auto name = pictureName(button->currentImage());
        return name.empty() ? pictureName(button->currentBackgroundImage()) : name;
    }
    return {};
}

void collectPictures(const Ref<UIView>& view, std::vector<UIDriver::Picture>& found)
{
    if (view->isHidden())
        return;
    if (auto name = shownPictureName(view); !name.empty())
        found.push_back({ std::move(name), view });
    // A button shows its image in an image view of its own: the button stands for both.
    if (dynamic_cast<const UIButton*>(view.get()))
        return;
    for (auto& subview : view->subviews())
        collectPictures(subview, found);
}

}

std::vector<UIDriver::Picture> UIDriver::tappablePictures(const Ref<UIView>& root)
{
    std::vector<Picture> candidates;
    if (root)
        collectPictures(root, candidates);
    std::vector<Picture> pictures;
    std::vector<Ref<UIView>> receivers;
    std::map<std::string, int> uses;
    for (auto& candidate : candidates) {
        if (!isVisible(candidate.view))
            continue;
        // A picture under a transparent control takes the tap as the control does.
        auto receiver = tapReceiver(candidate.view);
        if (!receiver)
            receiver = receiverThrough(candidate.view);
        // A picture beside a text is tapped by the text, as a person reads it.
        if (!receiver || std::find(receivers.begin(), receivers.end(), receiver) != receivers.end()
            || !visibleTexts(receiver).empty())
            continue;
        receivers.push_back(receiver);
        int use = ++uses[candidate.name];
        if (use > 1)
            candidate.name += " " + std::to_string(use);
        pictures.push_back(std::move(candidate));
    }
    return pictures;
}
