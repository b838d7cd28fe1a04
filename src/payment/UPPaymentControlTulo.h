#pragma once

#include "platform/kits/PaymentKits.h"

// The app's slot on the UnionPay kit's shared control: the block that hears the code of the payment under way.
// One slot for the whole app; the app's return handling calls it when UnionPay sends the user back.
namespace UPPaymentControlTulo {

void setCompletionBlock4UPPaymentControl(UPPaymentControl& control, UPPaymentControl::CompletionBlock block);
UPPaymentControl::CompletionBlock completionBlock4UPPaymentControl(const UPPaymentControl& control);

}
