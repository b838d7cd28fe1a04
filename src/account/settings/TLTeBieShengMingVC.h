/*
 * Declares a static text screen that keeps no state of its own between its methods.
 */
#pragma once

#include "src/ui/base/SBViewController.h"

// "特别声明".
class TLTeBieShengMingVC : public SBViewController {
    TULO_OBJECT(TLTeBieShengMingVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl&);
};
