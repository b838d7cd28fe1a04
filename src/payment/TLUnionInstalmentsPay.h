#pragma once

#include "src/payment/TLFPayManager.h"

#include "platform/core/NSObject.h"

class TLMCashierPayModel;
class UIViewController;

// The instalment payment: opens the instalment screen, which pays and reports itself.
class TLUnionInstalmentsPay : public NSObject {
    TULO_OBJECT(TLUnionInstalmentsPay, NSObject)
public:
    static Ref<TLUnionInstalmentsPay> unionInstalmentsPay();
    Ref<NSObject> unionInstalmentsPay(const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC,
        TLFPayManager::Completion completion);
};
