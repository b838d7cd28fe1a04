#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <functional>

// Presents the login sheet over any screen. The sheet is made by its class name (TLFLoginVC), as the screens
// that tables name are; the tool holds no state. Main thread only.
class TLFLoginTool final : public NSObject {
    TULO_OBJECT(TLFLoginTool, NSObject)
public:
    // The class of the login sheet.
    static constexpr const char* sheetClassName = "TLFLoginVC";
    // The sheet's setters for its weak delegate and its blocks.
    static constexpr const char* setDelegateSelector = "setDelLogin:";
    static constexpr const char* setSuccessBlockSelector = "setLoginSuccessBlock:";

    // Presents the sheet, wrapped in a navigation controller of its own, over the current screen; the
    // delegate (may be null) hears of the outcome (TLDLoginViewDelegate), the tracking data is accepted and
    // ignored, and the completion (may be empty) runs once the sheet is presented. Answers the sheet, or
    // nullptr when the current object is not a screen or no sheet can be made (then nothing is shown).
    static Ref<UIViewController> toLoginVCWithCurrentVC(const Ref<NSObject>& currentVC, const Ref<NSObject>& delegate,
        const Json& dicMaiMa, std::function<void()> completion);
    // As above without a delegate: the block runs after a successful login. A caller that also wants to hear
    // of a cancelled login sets the returned sheet's failure block.
    static Ref<UIViewController> toLoginVCWithCurrentVC(
        const Ref<NSObject>& currentVC, const Json& dicMaiMa, std::function<void()> loginSuccessBlock);

private:
    static Ref<UIViewController> makeSheet(const Ref<NSObject>& currentVC);
    static void present(
        const Ref<UIViewController>& currentVC, const Ref<UIViewController>& sheet, std::function<void()> completion);
};
