/*
 * Declares the page for a single pick-up help topic, selected by its row number.
 */
#pragma once

#include "src/ui/base/SBViewController.h"

class UITextView;

// A pick-up help topic: 0 "自提流程", 1 "注意事项", 2 "特殊说明", 3 "友好提示".
class TLPickingUpHelpItemViewController : public SBViewController {
    TULO_OBJECT(TLPickingUpHelpItemViewController, SBViewController)
public:
    static const char* topicOf(int row);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl&);

    // Set it before the screen is pushed; a later change does not alter the page.
    int row { 0 };
    Ref<UITextView> textView;
};
