/*
 * Registers the test app delegate's dispatcher getter and its return call by name, so that
 * selector calls reach them.
 */
#include "tests/share/scan/ScanTestSupport.h"

TULO_REGISTER_CLASS(ScanTestAppDelegate,
    TULO_METHOD("paymentManage", [](ScanTestAppDelegate& self, const Values&) { return Value(self.paymentManage); }),
    TULO_METHOD("backToFirstNavController", [](ScanTestAppDelegate& self, const Values&) {
        ++self.backToFirstNavControllerCalls;
        return Value();
    }))
