#include "src/cinema/films/MovieToast.h"

#include "src/ui/base/TLToast.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

namespace MovieToast {

void show(const std::string& text)
{
    // The tab bar manager's window, reached by name above this library; the key window while there is none.
    Ref<UIView> host = ClassRegistry::shared().perform("TPTabBarManager", "delegateWindow", {}).objectAs<UIView>();
    if (!host)
        host = UIApplication::sharedApplication()->keyWindow();
    if (!host)
        return;
    auto toast = std::make_shared<TLToast>();
    toast->initWithView(host, text, 1);
    toast->show();
}

}
