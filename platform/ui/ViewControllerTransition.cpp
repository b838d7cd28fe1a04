#include "platform/ui/ViewControllerTransition.h"

#include "platform/core/DispatchQueue.h"
#include "platform/ui/UIViewController.h"

#include <algorithm>

namespace ViewControllerTransition {

void transitionFromViewController(UIViewController& container, const Ref<UIViewController>& from,
    const Ref<UIViewController>& to, double duration, UIViewAnimationOptions options, std::function<void()> animations,
    std::function<void(bool finished)> completion)
{
    auto finish = [completion = std::move(completion)](bool finished) {
        if (completion)
            DispatchQueue::main()->async([completion, finished] { completion(finished); });
    };
    auto& children = container.childViewControllers();
    auto isChild = [&](const Ref<UIViewController>& screen) {
        return screen && std::find(children.begin(), children.end(), screen) != children.end();
    };
    auto fromView = from && from->isViewLoaded() ? from->view() : nullptr;
    auto holder = fromView ? fromView->superview() : nullptr;
    if (!isChild(from) || !isChild(to) || from == to || !holder) {
        finish(false);
        return;
    }
    auto toView = to->view();
    holder->insertSubviewAboveSubview(toView, fromView);
    if (animations)
        animations();
    fromView->removeFromSuperview();
    if (duration > 0)
        UIView::animateWithDuration(duration, 0, options, {}, [finish](bool finished) { finish(finished); });
    else
        finish(true);
}

}
