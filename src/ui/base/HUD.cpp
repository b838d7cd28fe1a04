#include "src/ui/base/HUD.h"

#include "src/ui/base/MBProgressHUD.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The indicator attached to each controller, as the platform attaches a value to an object: it goes with the
// controller. Main thread only.
struct Attachment {
    WeakRef<const UIViewController> controller;
    const UIViewController* address { nullptr };
    Ref<MBProgressHUD> hud;
};

std::vector<Attachment>& attachments()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* list = new std::vector<Attachment>;
    std::erase_if(*list, [](const Attachment& entry) { return entry.controller.expired(); });
    return *list;
}

// Points below the screen's centre of a hint: on the 568-point-high screen, and on any other.
constexpr double hintOffsetOn568 = 200;
constexpr double hintOffsetElsewhere = 150;
// Seconds a hint stays.
constexpr double hintSeconds = 2;

}

namespace HUD {

Ref<MBProgressHUD> HUD(const UIViewController& controller)
{
    for (auto& entry : attachments()) {
        if (entry.address == &controller)
            return entry.hud;
    }
    return nullptr;
}

void setHUD(const UIViewController& controller, const Ref<MBProgressHUD>& hud)
{
    auto& list = attachments();
    std::erase_if(list, [&](const Attachment& entry) { return entry.address == &controller; });
    if (hud)
        list.push_back({ controller.self<const UIViewController>(), &controller, hud });
}

void showHudInView(const UIViewController& controller, const Ref<UIView>& view, const std::string& hint)
{
    auto hud = std::make_shared<MBProgressHUD>();
    hud->initWithView(view);
    hud->setLabelText(hint);
    if (view)
        view->addSubview(hud);
    hud->show(true);
    setHUD(controller, hud);
}

void hideHud(const UIViewController& controller)
{
    if (auto hud = HUD(controller))
        hud->hide(true);
}

void showHint(const UIViewController& controller, const std::string& hint) { showHint(controller, hint, 0); }

void showHint(const UIViewController&, const std::string& hint, double yOffset)
{
    auto delegate = UIApplication::sharedApplication()->delegate();
    auto window = delegate ? delegate->window() : nullptr;
    if (!window)
        return;
    auto hud = MBProgressHUD::showHUDAddedTo(window, true);
    hud->userInteractionEnabled = false;
    hud->setMode(MBProgressHUDMode::Text);
    hud->setLabelText(hint);
    hud->margin = 10;
    double screenHeight = UIScreen::mainScreen()->bounds().size.height;
    bool is568 = std::abs(screenHeight - 568) < std::numeric_limits<double>::epsilon();
    hud->yOffset = static_cast<float>((is568 ? hintOffsetOn568 : hintOffsetElsewhere) + yOffset);
    hud->removeFromSuperViewOnHide = true;
    hud->hide(true, hintSeconds);
}

void resetForTesting() { attachments().clear(); }

}
