#pragma once

#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class UIColor;
class UILabel;

// A colour as "r,g,b" on 0 to 255; "none" for no colour.
std::string qianHeRGB(const Ref<UIColor>& colour);
// The colour of the label's character at the index (UTF-16 units), the label's own where its text sets none.
std::string qianHeColourAt(const Ref<UILabel>& label, size_t index);

// The app delegate's side of the plug-in bus, recording each message as "manager method arguments".
class QianHeRecordingBus final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(QianHeRecordingBus, NSObject)
public:
    std::vector<std::string> messages;
    // The SKU picker's part: a plain view 120 high for each picker asked for, and the last selection block.
    Value skuBlock;
    std::vector<Ref<UIView>> pickers;
    // The test's window, where the screens show their toasts.
    Ref<UIWindow> window() const override { return _window.lock(); }
    WeakRef<UIWindow> _window;
};

// A finance tab page as a host: it answers pushToSubVC: by recording the screen it is given, and every operation
// the QianHe views may call back by name.
class QianHeRecordingHost : public SBViewController {
    TULO_OBJECT(QianHeRecordingHost, SBViewController)
public:
    std::vector<std::string> calls;
};

// A host that answers nothing, as the QianHe product detail is for pushToSubVC:.
class QianHePlainHost : public SBViewController {
    TULO_OBJECT(QianHePlainHost, SBViewController)
};

// A window at the deterministic 320-point screen with a navigation stack, the manual clock, the recording bus and
// the analytics recorded; the product detail screen is a recording stand-in.
class QianHeViewTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the view on the host's screen so that it takes taps.
    void show(const Ref<UIView>& view);
    // The tracked actions as "name eVar39", and forgets them.
    static std::vector<std::string> trackedActions();

    Ref<QianHeRecordingBus> bus { std::make_shared<QianHeRecordingBus>() };
    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
    Ref<SBViewController> host;
};
