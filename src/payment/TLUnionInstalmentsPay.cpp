/*
 * Pushes the instalment screen onto the caller's navigation stack and hands the completion over to
 * that screen, so this object reports no result itself.
 */
#include "src/payment/TLUnionInstalmentsPay.h"

#include "src/payment/TLFInstalmentsVC.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLUnionInstalmentsPay)

Ref<TLUnionInstalmentsPay> TLUnionInstalmentsPay::unionInstalmentsPay()
{
    return std::make_shared<TLUnionInstalmentsPay>();
}

Ref<NSObject> TLUnionInstalmentsPay::unionInstalmentsPay(
    const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC, TLFPayManager::Completion completion)
{
    auto screen = TLFInstalmentsVC::cashierInstalments(model, fromVC, std::move(completion));
    // Without a caller or a navigation controller nothing is pushed, and the method still returns
    // this object.
    if (auto navigation = fromVC ? fromVC->navigationController() : nullptr)
        navigation->pushViewController(screen, true);
    return self<TLUnionInstalmentsPay>();
}
