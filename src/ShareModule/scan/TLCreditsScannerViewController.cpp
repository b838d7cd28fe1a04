#include "src/ShareModule/scan/TLCreditsScannerViewController.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLCreditsScannerViewController,
    TULO_METHOD("readCode:", [](TLCreditsScannerViewController& self, const Values& arguments) {
        auto* code = arguments.empty() ? nullptr : arguments.front().json();
        if (code && code->is_string())
            self.readCode(code->get<std::string>());
        return Value();
    }))

void TLCreditsScannerViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    createNavBarViewWithTitle("二维码扫描");
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    auto cancel = TLBButton::getTypeB20WithFrame(CGRectMake(20, height - 100, width - 40, 42),
        { self<TLCreditsScannerViewController>(), &TLCreditsScannerViewController::cancelBtnClick }, "取消扫描");
    view()->addSubview(cancel);
}

void TLCreditsScannerViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLCreditsScannerViewController::readCode(const std::string& code)
{
    strBarCode = code;
    if (delegate.expired())
        return;
    WeakRef<TLCreditsScannerViewController> weakSelf = self<TLCreditsScannerViewController>();
    DispatchQueue::main()->after(returnDelaySeconds, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->returnCode();
    });
}

void TLCreditsScannerViewController::cancelBtnClick(UIControl&) { returnCode(); }

void TLCreditsScannerViewController::returnCode()
{
    auto protectedSelf = self<TLCreditsScannerViewController>();
    if (auto listener = delegate.lock())
        listener->creditsScannerWithCode(strBarCode);
    auto navigation = navigationController();
    if (navigation && navigation->topViewController() == protectedSelf)
        navigation->popViewControllerAnimated(true);
}
