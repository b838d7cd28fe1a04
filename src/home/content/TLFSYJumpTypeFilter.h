#pragma once

#include "src/home/content/TLMCMSCommonJumpAction.h"

#include <limits>
#include <vector>

class TLMImgListItem;
class TLMShortCutListItem;

// Which content items the home page shows and opens. Everything that counts, draws or opens a floor's list
// passes it through the same filter, so what is counted, drawn and opened always agree. No state of its own;
// the one lasting effect is TLBAppInfo's isHaveFJPRuKou, set (never cleared) when a kept shortcut is the
// air-ticket entry. Main thread.
class TLFSYJumpTypeFilter {
public:
    static constexpr long long notFound = std::numeric_limits<long long>::max();

    // The jump kinds of banners, daily pictures and promotion lines that the home page opens.
    static bool isCommonJumpTypeAccepted(long long promsType);
    template <class Item> static std::vector<Ref<Item>> commonJumpTypeFilter(const std::vector<Ref<Item>>& items)
    {
        static_assert(std::is_base_of_v<TLMCMSCommonJumpAction, Item>);
        std::vector<Ref<Item>> accepted;
        accepted.reserve(items.size());
        for (const auto& item : items) {
            if (item && isCommonJumpTypeAccepted(item->promsType))
                accepted.push_back(item);
        }
        return accepted;
    }
    // Carousel pictures open only promotion and web pages.
    static std::vector<Ref<TLMImgListItem>> floorCarouselJumpTypeFilter(const std::vector<Ref<TLMImgListItem>>& items);

    // The grid's entries: known codes only, no repeated code (but web pages), an even count up to ten, the
    // more-services entry last.
    static std::vector<Ref<TLMShortCutListItem>> shortCutJumpTypeFilter(
        const std::vector<Ref<TLMShortCutListItem>>& items);
    static std::vector<Ref<TLMShortCutListItem>> shortCutFilterRepeat(
        const std::vector<Ref<TLMShortCutListItem>>& items);
    // Changes the list in place.
    static void shortCutCountFilter(std::vector<Ref<TLMShortCutListItem>>& items);
    // The index of the first entry with that code, or notFound.
    static long long shortCutMenuCode(long long code, const std::vector<Ref<TLMShortCutListItem>>& items);
};
