#pragma once

#include "platform/core/NSObject.h"

#include <cstdint>

// Tracks the entries into the app from the home-screen Today widget.
class TLTodayExtensionBCL final : public NSObject {
    TULO_OBJECT(TLTodayExtensionBCL, NSObject)
public:
    static void todayExtensionToHomePage();
    static void todayExtensionToHomeAdd();
    static void todayExtensionToQiangGouDetail(int64_t index);
    static void todayExtensionToQiangGouList();
};
