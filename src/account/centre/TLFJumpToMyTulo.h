#pragma once

#include "platform/core/NSObject.h"

class TLMJumpToMyTuloParam;

// The way into the account centre's pages by code, from anywhere in the app. Main thread.
class TLFJumpToMyTulo : public NSObject {
    TULO_OBJECT(TLFJumpToMyTulo, NSObject)
public:
    // Hands the parameter to the application delegate ("pushToMyTulosVC:"), which brings the account tab forward
    // when the parameter has no navigation controller and has the account screen open the page. Nothing when the
    // delegate does not answer it.
    static void pushToMyTulosVC(const Ref<TLMJumpToMyTuloParam>& parameter);
};
