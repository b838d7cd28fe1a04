#pragma once

#include "src/hybrid/bus/TLFBasePodManager.h"

class UIViewController;

// The account plug-in: the guess-you-like strip's product page and tracking, as bus class methods.
class TLFWDTLCommonManager final : public TLFBasePodManager {
    TULO_OBJECT(TLFWDTLCommonManager, TLFBasePodManager)
public:
    // A fresh instance on every call: its bus methods are class methods.
    static Ref<TLFWDTLCommonManager> singleManager() { return std::make_shared<TLFWDTLCommonManager>(); }

    // Pushes the product page on the presenting screen's navigation controller. An empty position is not set.
    static void gotoShipingDetailWithGoodName(const std::string& goodName, const std::string& skuID,
        const std::string& preViewName, const Ref<UIViewController>& superVC, const std::string& recommendPostion);
    // Sends the strip's action only when both texts are non-empty.
    static void BCL_RecommendWithEvar13(const std::string& eVar13, const std::string& actionName);
};
