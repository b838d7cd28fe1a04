#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <string>
#include <string_view>

// The chat module's side of the plug-in bus: chat screens never name app classes, they ask this bridge, which
// sends a selector text to "TLFZXKFPodManager". Main thread, except `calcStrWordCount`, which any thread may call.
class TLFZXKFManager final : public NSObject {
    TULO_OBJECT(TLFZXKFManager, NSObject)
public:
    static constexpr const char* podManager = "TLFZXKFPodManager";

    static Ref<TLFZXKFManager> shareInstance();

    static long long getCurNavControllerIndex();
    static void popCurVC_AllSubVCAndViews();
    // The tracking dictionary is not sent; the completion (may be empty) runs after a successful login.
    static void toLoginVCWithCurrentVC(
        const Ref<NSObject>& screen, const Ref<NSObject>& delegate, std::function<void()> completion);
    static void toHomeVCWithType(long long type);
    static void jumpToDPHomeVCWithShopId(const std::string& shopId, const Ref<UINavigationController>& nav);
    // Kinds: 0 goods, 1 flash sale, 2 group buy; any other opens nothing.
    static void jumpToAppPage(unsigned long kind, const Ref<UINavigationController>& nav, const std::string& goodsId,
        const std::string& skuId);

    // Length in "words" for the leave-a-message counter: every web address counts as 12 Latin letters, two Latin
    // letters or one Chinese character make one word, rounded up.
    int calcStrWordCount(std::string_view text) const;
};
