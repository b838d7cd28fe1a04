#include "platform/testing/UIDriver.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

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
