#include "src/ui/base/TLFYSHUDShowVC.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLFYSHUDShowVC)

namespace {

// Lives for the process, as the openings it counts alternate the indicator's mask.
std::int32_t& counter()
{
    static std::int32_t count = 0;
    return count;
}

}

std::int32_t TLFYSHUDShowVC::loadCount() { return counter(); }

void TLFYSHUDShowVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    ++counter();
    createNavBarViewWithTitle("测试加载框");
    createNavLeftBtnWithItem(std::string(), { self<TLFYSHUDShowVC>(), &TLFYSHUDShowVC::btnClickBack });
    createNavRightBtnWithItem(std::string("编辑"), { self<TLFYSHUDShowVC>(), &TLFYSHUDShowVC::btnClickRight });
    tuloShowHUD(true, (counter() & 1) != 0);
}

void TLFYSHUDShowVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFYSHUDShowVC::btnClickRight(UIControl&) { }
