#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

// One locally kept crash log in full, every field of its entry as "key:\nvalue", read-only.
class TLLocalLogDetailVC : public SBViewController {
    TULO_OBJECT(TLLocalLogDetailVC, SBViewController)
public:
    void initWithLogDict(const Json& logDict);
    void viewDidLoad() override;
    void btnClickBack(UIControl& sender);

    // The text the screen shows for an entry.
    static std::string logText(const Json& logDict);

    Json dicLog;
    Ref<UITextView> textView;
};
