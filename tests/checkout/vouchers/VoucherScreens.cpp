/*
 * Makes VoucherAppDelegate reachable by selector: paymentManage hands out the delegate's own pay
 * dispatcher, and backToFirstNavController moves no screen but counts the call in homeTabCalls,
 * where a test can read it.
 */
#include "tests/checkout/vouchers/VoucherScreens.h"

TULO_REGISTER_CLASS(VoucherAppDelegate,
    TULO_METHOD("paymentManage", [](VoucherAppDelegate& self, const Values&) { return Value(self.paymentManage); }),
    TULO_METHOD("backToFirstNavController", [](VoucherAppDelegate& self, const Values&) {
        ++self.homeTabCalls;
        return Value();
    }))
