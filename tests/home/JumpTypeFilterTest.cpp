#include "src/home/content/TLFSYJumpTypeFilter.h"

#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMShortCutListItem.h"

#include "src/foundation/TLBAppInfo.h"

#include <gtest/gtest.h>

namespace {

std::vector<Ref<TLMShortCutListItem>> jumpFilterEntries(const std::vector<long long>& codes)
{
    std::vector<Ref<TLMShortCutListItem>> entries;
    for (size_t index = 0; index < codes.size(); ++index) {
        auto entry = std::make_shared<TLMShortCutListItem>();
        entry->menuCode = codes[index];
        entry->menuName = std::to_string(index);
        entries.push_back(entry);
    }
    return entries;
}

std::vector<long long> jumpFilterCodes(const std::vector<Ref<TLMShortCutListItem>>& entries)
{
    std::vector<long long> codes;
    for (auto& entry : entries)
        codes.push_back(entry->menuCode);
    return codes;
}

template <class Item> std::vector<Ref<Item>> jumpFilterItems(const std::vector<long long>& types)
{
    std::vector<Ref<Item>> items;
    for (auto type : types) {
        auto item = std::make_shared<Item>();
        item->promsType = type;
        items.push_back(item);
    }
    return items;
}

template <class Item> std::vector<long long> jumpFilterTypes(const std::vector<Ref<Item>>& items)
{
    std::vector<long long> types;
    for (auto& item : items)
        types.push_back(item->promsType);
    return types;
}

}

TEST(TLFSYJumpTypeFilter, ShortcutsKeepKnownCodesDropRepeatsAndCutTheCountWithMoreServicesLast)
{
    struct Case {
        const char* name;
        std::vector<long long> codes;
        std::vector<long long> expected;
    };
    const Case cases[] = {
        { "repeats dropped but web pages, more services last", { 5, 8, 999, 10, 10, 13, 5 },
            { 5, 8, 10, 10, 13, 999 } },
        { "nine without more services: the first eight", { 5, 8, 13, 14, 15, 16, 17, 21, 30 },
            { 5, 8, 13, 14, 15, 16, 17, 21 } },
        { "twelve with more services eleventh", { 5, 8, 13, 14, 15, 16, 17, 21, 30, 32, 999, 33 },
            { 5, 8, 13, 14, 15, 16, 17, 21, 30, 999 } },
        { "seven ending in more services", { 5, 8, 13, 14, 15, 16, 999 }, { 5, 8, 13, 14, 15, 999 } },
        { "three pass", { 5, 8, 13 }, { 5, 8, 13 } },
        { "six pass", { 5, 8, 13, 14, 15, 16 }, { 5, 8, 13, 14, 15, 16 } },
        { "a second more-services entry is a repeat", { 999, 5, 999 }, { 5, 999 } },
        { "unknown and negative codes dropped", { -5, 6, 5, 1000, 8 }, { 5, 8 } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(jumpFilterCodes(TLFSYJumpTypeFilter::shortCutJumpTypeFilter(jumpFilterEntries(testCase.codes))),
            testCase.expected);
    }
}

TEST(TLFSYJumpTypeFilter, AKeptAirTicketShortcutRaisesTheFlagForGood)
{
    TLBAppInfo::resetForTesting();
    auto appInfo = TLBAppInfo::shared();
    EXPECT_FALSE(appInfo->isHaveFJPRuKou);
    TLFSYJumpTypeFilter::shortCutJumpTypeFilter(jumpFilterEntries({ 5, 8 }));
    EXPECT_FALSE(appInfo->isHaveFJPRuKou);
    TLFSYJumpTypeFilter::shortCutJumpTypeFilter(jumpFilterEntries({ 5, 19 }));
    EXPECT_TRUE(appInfo->isHaveFJPRuKou);
    TLFSYJumpTypeFilter::shortCutJumpTypeFilter(jumpFilterEntries({ 5, 8 }));
    EXPECT_TRUE(appInfo->isHaveFJPRuKou) << "the filter never clears it";
    TLBAppInfo::resetForTesting();
}

TEST(TLFSYJumpTypeFilter, BannersAndCarouselPicturesKeepTheirOwnJumpKinds)
{
    auto banners = jumpFilterItems<TLMFocusPhotoListItem>({ 6, 0, 7, 55, 56, -1, 3, 48 });
    EXPECT_EQ(
        jumpFilterTypes(TLFSYJumpTypeFilter::commonJumpTypeFilter(banners)), (std::vector<long long> { 0, 55, 3, 48 }));
    auto pictures = jumpFilterItems<TLMImgListItem>({ 3, 0, -1, 2, 1, 4 });
    EXPECT_EQ(jumpFilterTypes(TLFSYJumpTypeFilter::floorCarouselJumpTypeFilter(pictures)),
        (std::vector<long long> { 0, 2, 1 }));
    EXPECT_EQ(TLFSYJumpTypeFilter::shortCutMenuCode(999, jumpFilterEntries({ 5, 999, 999 })), 1);
    EXPECT_EQ(TLFSYJumpTypeFilter::shortCutMenuCode(999, jumpFilterEntries({ 5 })), TLFSYJumpTypeFilter::notFound);
}
