#pragma once

// Declarations of the shell library's types, for headers that only name them.

#include "src/account/Forward.h"
#include "src/ui/base/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/kits/Forward.h"
#include "platform/ui/Forward.h"

class APPBottomViewIndexDelegate;
class TLAppDelegate;
class TLDelegateLogic;
class TPFootBar;
class TPTabBarItem;
class TPTabBarItemBtn;
class TPTabBarManager;
class TPTabBarManagerDelegate;
class TPTooBar;
class TPTuloTooBar;
