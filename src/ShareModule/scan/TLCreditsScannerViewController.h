#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/kits/ZBarReaderView.h"

#include <optional>
#include <string>

class TLQRScanView;
class UIControl;

// Receives the code a reader returns: the text, or nothing when the user left without one.
class CreditsScannerDelegate {
public:
    virtual ~CreditsScannerDelegate() = default;
    virtual void creditsScannerWithCode(const std::optional<std::string>& code) = 0;
};

// A plain code reader that hands the code it reads to the screen that opened it, one second after the read, and
// closes. Every read in that second schedules a return of its own: the delegate hears the latest code once per
// read.
class TLCreditsScannerViewController : public SBViewController, public ZBarReaderViewDelegate {
    TULO_OBJECT(TLCreditsScannerViewController, SBViewController)
public:
    // The pause between a read and the return, in seconds.
    static constexpr double returnDelaySeconds = 1;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void setDelegate(const WeakRef<CreditsScannerDelegate>& value) { delegate = value; }
    void readerView(ZBarReaderView& readerView, const ZBarSymbolSet& symbols, const Ref<UIImage>& image) override;
    // Tells the delegate the last code read (nothing before any read) and closes.
    void cancelBtnClick(UIControl&);

    Ref<ZBarReaderView> viewReader_;
    Ref<TLQRScanView> viewQRScan_;
    WeakRef<CreditsScannerDelegate> delegate;
    std::optional<std::string> strBarCode;

private:
    void returnCode();
};
