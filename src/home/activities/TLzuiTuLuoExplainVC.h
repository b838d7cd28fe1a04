#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class UITextView;

// An explanation text of the brand-selection page under its title; telephone numbers and web links in it can be
// tapped.
class TLzuiTuLuoExplainVC : public SBViewController {
    TULO_OBJECT(TLzuiTuLuoExplainVC, SBViewController)
public:
    void viewDidLoad() override;
    void btnClickBack(UIControl&);

    std::string titleString;
    std::string textString;
    Ref<UITextView> textView;
};
