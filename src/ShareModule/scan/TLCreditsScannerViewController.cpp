/*
 * Reads codes with the camera and reports them to a weakly held delegate. viewDidLoad builds the
 * reader and overlay that the appear and disappear callbacks start and stop; readerView stores the
 * text and schedules returnCode on the main queue. The cancel button reaches returnCode at once,
 * so both ways out share one path that reports strBarCode and then pops.
 */
#include "src/ShareModule/scan/TLCreditsScannerViewController.h"

#include "src/ShareModule/scan/ScanSupport.h"
#include "src/ShareModule/scan/TLQRScanView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLCreditsScannerViewController)

void TLCreditsScannerViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    createNavBarViewWithTitle("二维码扫描");
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    auto scanner = std::make_shared<ZBarImageScanner>();
    // Interleaved 2 of 5 codes are switched off; the other symbologies keep the scanner's
    // defaults.
    scanner->setSymbology(ZBarSymbolType::I25, ZBarConfig::Enable, 0);
    viewReader_ = std::make_shared<ZBarReaderView>();
    viewReader_->initWithFrame(CGRectMake(0, 64, width, height - 64));
    viewReader_->initWithImageScanner(scanner);
    viewReader_->readerDelegate
        = std::static_pointer_cast<ZBarReaderViewDelegate>(self<TLCreditsScannerViewController>());
    view()->addSubview(viewReader_);
    viewQRScan_ = std::make_shared<TLQRScanView>();
    // The empty first action leaves out the manual-input button, so the overlay shows cancel
    // alone.
    viewQRScan_->initWithFrame(viewReader_->frame(), {},
        { self<TLCreditsScannerViewController>(), &TLCreditsScannerViewController::cancelBtnClick });
    view()->addSubview(viewQRScan_);
}

void TLCreditsScannerViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    viewReader_->start();
    viewQRScan_->startTimer();
    TLBUITools::showBottomView(false);
}

void TLCreditsScannerViewController::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    viewReader_->stop();
    viewQRScan_->stopTimer();
}

void TLCreditsScannerViewController::readerView(ZBarReaderView&, const ZBarSymbolSet& symbols, const Ref<UIImage>&)
{
    auto code = ScanSupport::firstCodeText(symbols);
    if (!code)
        return;
    strBarCode = *code;
    // Without a listener no return is scheduled, and the screen stays open until the user cancels.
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
    // Held for the whole method, because the delegate call or the pop may drop the last other
    // reference.
    auto protectedSelf = self<TLCreditsScannerViewController>();
    if (auto listener = delegate.lock())
        listener->creditsScannerWithCode(strBarCode);
    auto navigation = navigationController();
    // The delegate may already have changed the stack, so the pop happens only while this screen
    // is on top and cannot remove another one.
    if (navigation && navigation->topViewController() == protectedSelf)
        navigation->popViewControllerAnimated(true);
}
