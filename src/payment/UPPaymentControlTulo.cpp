/*
 * Sets and reads the completion block kept on the control it is given; setting replaces the
 * earlier block, and reading returns a copy.
 */
#include "src/payment/UPPaymentControlTulo.h"

void UPPaymentControlTulo::setCompletionBlock4UPPaymentControl(
    UPPaymentControl& control, UPPaymentControl::CompletionBlock block)
{
    control.completionBlock4UPPaymentControl = std::move(block);
}

UPPaymentControl::CompletionBlock UPPaymentControlTulo::completionBlock4UPPaymentControl(
    const UPPaymentControl& control)
{
    return control.completionBlock4UPPaymentControl;
}
