#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>

class UIViewController;

// Opens the target of a tapped content-service item of the home page: floor items (TLMCMSCommonJumpAction,
// by "promsType") and shortcut-row entries (TLMShortCutListItem, by "menuCode"), read by key. A code that is
// not listed opens nothing. Class operations; main thread.
class TLFCMSJump final : public NSObject {
    TULO_OBJECT(TLFCMSJump, NSObject)
public:
    // The tracking dictionary is not read.
    static void CMSGeneralJumpWithModel(const Ref<NSObject>& model, const Ref<UIViewController>& rootVC,
        const std::optional<std::string>& prop27, const Json& dicMaiMa);
    static void CMSShortCutJumpWithModel(const Ref<NSObject>& model, const Ref<UIViewController>& rootVC,
        const std::optional<std::string>& prop27, const Json& dicMaiMa);
    // Opens the page through the link opener; nothing or null texts become "".
    static void enterWeb(const std::optional<std::string>& URL, const std::optional<std::string>& title,
        const std::optional<Json>& webBCL, const Ref<UIViewController>& rootVC);
    // False when the user is logged in. Otherwise presents the login sheet over the root screen, with the block
    // to run after a successful login (none allowed), and answers true.
    static bool checkIsNeedLoginWithRootVC(
        const Ref<UIViewController>& rootVC, std::function<void()> loginSuccessBlock);
    // The mobile web site's page of a content key: "<host>/digital-<key>.html".
    static std::string digitalPageURL(const std::string& key);
};
