#include "platform/ui/UIViewControllerTransitioning.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"

TULO_REGISTER_CLASS(UIViewControllerContextTransitioning)

UIViewControllerContextTransitioning::UIViewControllerContextTransitioning(const Ref<UIView>& container,
    const Ref<UIViewController>& from, const Ref<UIViewController>& to,
    const Ref<UIViewControllerAnimatedTransitioning>& animator, std::function<void()> finish)
    : _container(container)
    , _from(from)
    , _to(to)
    , _animator(animator)
    , _finish(std::move(finish))
{
}

void UIViewControllerContextTransitioning::completeTransition(bool)
{
    if (_isCompleted)
        return;
    _isCompleted = true;
    auto finish = std::move(_finish);
    _animator.reset();
    _from.reset();
    _to.reset();
    if (finish)
        finish();
}
