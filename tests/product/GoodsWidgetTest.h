#pragma once

#include "tests/product/ProductBackEnd.h"

#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// A visible key window for the goods page's widgets, on the loopback back end.
class GoodsWidgetTest : public ProductBackEndTest {
protected:
    void TearDown() override
    {
        if (_window)
            _window->setHidden(true);
        _window.reset();
        ProductBackEndTest::TearDown();
    }

    Ref<UIWindow> window()
    {
        if (!_window) {
            _window = std::make_shared<UIWindow>();
            _window->initWithFrame(UIScreen::mainScreen()->bounds());
            _window->makeKeyAndVisible();
        }
        return _window;
    }

    template <class View> const Ref<View>& show(const Ref<View>& view)
    {
        window()->addSubview(view);
        window()->layoutIfNeeded();
        return view;
    }

    // A page model from the "data" of a product show reply, an inventory reply and the current SKU's id.
    static Ref<TLMPTGDModel> pageModel(const Json& product, const Json& inventory, const std::string& skuID = "")
    {
        auto model = std::make_shared<TLMPTGDModel>();
        model->modelProduct = std::make_shared<TLMPTGDProductShow>();
        model->modelProduct->toSelf(product);
        model->modelInventory = std::make_shared<TLMPTGDInventory>();
        model->modelInventory->toSelf(inventory);
        for (const auto& sku : model->modelProduct->skuList) {
            if (sku && (skuID.empty() || sku->skuID == skuID)) {
                model->modelCurrentSku = sku;
                break;
            }
        }
        return model;
    }

    // Lets queued blocks (toasts) and animations of the next seconds run.
    static void let(double seconds = 0) { Clock::advance(seconds); }

    // Turns the run loop, which starts the transfers, until the back end has received `count` requests.
    bool arrivals(size_t count)
    {
        return TestSupport::runUntil([&] { return backEnd.requestCount() >= count; });
    }

    // The texts of the toasts on screen.
    std::vector<std::string> toasts() { return UIDriver::visibleTexts(window()); }

private:
    Ref<UIWindow> _window;
};
