#pragma once

#include "src/ui/base/SBViewController.h"

#include <optional>
#include <string>

// Receives the code a reader returns: the text, or nothing when the user left without one.
class CreditsScannerDelegate {
public:
    virtual ~CreditsScannerDelegate() = default;
    virtual void creditsScannerWithCode(const std::optional<std::string>& code) = 0;
};

// A plain code reader that hands the code it reads to the screen that opened it, one second after the read, and
// closes. The camera is not part of this build: a read arrives through readCode (the runner's "scan" and tests).
class TLCreditsScannerViewController : public SBViewController {
    TULO_OBJECT(TLCreditsScannerViewController, SBViewController)
public:
    // The pause between a read and the return, in seconds.
    static constexpr double returnDelaySeconds = 1;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setDelegate(const WeakRef<CreditsScannerDelegate>& value) { delegate = value; }
    // A code was read: kept, and returned a second later when a delegate is set.
    void readCode(const std::string& code);
    // Tells the delegate the last code read (nothing before any read) and closes.
    void cancelBtnClick(UIControl&);
    void returnCode();

    WeakRef<CreditsScannerDelegate> delegate;
    std::optional<std::string> strBarCode;
};
