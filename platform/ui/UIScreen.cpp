/*
 * Answers size and scale from the shared device profile at each call, through one screen object
 * made on first use and kept until the program exits.
 */
#include "platform/ui/UIScreen.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(UIScreen, TULO_SHARED(&UIScreen::mainScreen))

Ref<UIScreen> UIScreen::mainScreen()
{
    static const Ref<UIScreen> screen = std::make_shared<UIScreen>();
    return screen;
}

CGRect UIScreen::bounds() const
{
    auto& profile = DeviceProfile::shared();
    return CGRectMake(0, 0, profile.screenWidth, profile.screenHeight);
}

double UIScreen::scale() const { return DeviceProfile::shared().screenScale; }
