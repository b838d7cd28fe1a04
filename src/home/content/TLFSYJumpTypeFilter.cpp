/*
 * Decides which content items the home page may show, using fixed tables of accepted codes. The
 * common and carousel filters judge an item by its promsType alone and keep the order. The
 * shortcut filter works in a fixed order: it drops unknown menu codes, then repeats, then trims
 * the count, so that the trimming counts only entries that can be shown. The filters that return a
 * new list also drop null items.
 */
#include "src/home/content/TLFSYJumpTypeFilter.h"

#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMShortCutListItem.h"

#include "src/foundation/TLBAppInfo.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<long long, 18> commonAcceptedJumpTypes { 0, 1, 2, 3, 4, 5, 8, 13, 21, 33, 34, 35, 36, 37, 40, 47,
    48, 55 };
// These are menuCode values, not promsType ones: 10 passes here but is absent from the table
// above.
constexpr std::array<long long, 20> shortCutAcceptedCodes { 5, 8, 10, 13, 14, 15, 16, 17, 19, 21, 30, 32, 33, 34, 35,
    36, 37, 38, 55, 999 };
constexpr long long shortCutAirTicketCode = 19;
constexpr long long shortCutWebPageCode = 10;
constexpr long long shortCutMoreServicesCode = 999;
constexpr size_t shortCutMostEntries = 10;

template <size_t count> bool jumpFilterContains(const std::array<long long, count>& values, long long value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Takes the entry out and puts it at the target, appending when the target lies at or beyond the end; a source
// beyond the end or equal to the target changes nothing.
void jumpFilterMove(std::vector<Ref<TLMShortCutListItem>>& items, size_t from, size_t to)
{
    if (from >= items.size() || from == to)
        return;
    auto item = items[from];
    items.erase(items.begin() + static_cast<long>(from));
    // The target counts places after the removal: moving 0 to 2 in A B C D gives B C A D.
    if (to >= items.size())
        items.push_back(std::move(item));
    else
        items.insert(items.begin() + static_cast<long>(to), std::move(item));
}

}

bool TLFSYJumpTypeFilter::isCommonJumpTypeAccepted(long long promsType)
{
    return jumpFilterContains(commonAcceptedJumpTypes, promsType);
}

std::vector<Ref<TLMImgListItem>> TLFSYJumpTypeFilter::floorCarouselJumpTypeFilter(
    const std::vector<Ref<TLMImgListItem>>& items)
{
    std::vector<Ref<TLMImgListItem>> accepted;
    accepted.reserve(items.size());
    for (const auto& item : items) {
        if (item && item->promsType >= 0 && item->promsType <= 2)
            accepted.push_back(item);
    }
    return accepted;
}

std::vector<Ref<TLMShortCutListItem>> TLFSYJumpTypeFilter::shortCutJumpTypeFilter(
    const std::vector<Ref<TLMShortCutListItem>>& items)
{
    // Floors are laid out on every visit: one allocation per list rather than one per doubling.
    std::vector<Ref<TLMShortCutListItem>> known;
    known.reserve(items.size());
    for (const auto& item : items) {
        if (!item || !jumpFilterContains(shortCutAcceptedCodes, item->menuCode))
            continue;
        if (item->menuCode == shortCutAirTicketCode) {
            if (auto appInfo = TLBAppInfo::shared())
                appInfo->isHaveFJPRuKou = true;
        }
        known.push_back(item);
    }
    auto result = shortCutFilterRepeat(known);
    shortCutCountFilter(result);
    return result;
}

std::vector<Ref<TLMShortCutListItem>> TLFSYJumpTypeFilter::shortCutFilterRepeat(
    const std::vector<Ref<TLMShortCutListItem>>& items)
{
    std::vector<Ref<TLMShortCutListItem>> kept;
    kept.reserve(items.size());
    for (const auto& item : items) {
        if (!item)
            continue;
        // Web page entries may repeat although they share one code; for another code the first
        // entry wins. The kept list holds no null, so other needs no check.
        bool isRepeat = item->menuCode != shortCutWebPageCode
            && std::any_of(kept.begin(), kept.end(),
                [&item](const Ref<TLMShortCutListItem>& other) { return other->menuCode == item->menuCode; });
        if (!isRepeat)
            kept.push_back(item);
    }
    return kept;
}

void TLFSYJumpTypeFilter::shortCutCountFilter(std::vector<Ref<TLMShortCutListItem>>& items)
{
    // With the more-services entry at the front, cutting from the back cannot remove it: of 12
    // entries, it and the first nine others stay.
    auto moreServices = shortCutMenuCode(shortCutMoreServicesCode, items);
    bool hasMoreServices = moreServices != notFound;
    if (hasMoreServices)
        jumpFilterMove(items, static_cast<size_t>(moreServices), 0);
    auto count = items.size();
    // Seven entries become six and nine become eight, eleven or more become ten, while lists of up
    // to six stay as they are, odd or not.
    if (count >= 7 && count <= shortCutMostEntries && count % 2 == 1)
        items.pop_back();
    else if (count > shortCutMostEntries)
        items.resize(shortCutMostEntries);
    // The size is read before the removal, so the target lies past the end and the entry is
    // appended.
    if (hasMoreServices)
        jumpFilterMove(items, 0, items.size());
}

long long TLFSYJumpTypeFilter::shortCutMenuCode(long long code, const std::vector<Ref<TLMShortCutListItem>>& items)
{
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index] && items[index]->menuCode == code)
            return static_cast<long long>(index);
    }
    return notFound;
}
