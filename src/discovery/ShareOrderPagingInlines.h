#pragma once

#include "src/network/TLBaseDataRequest.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// What the shared-orders feed and a post's detail share in paging: reading a page reply into layout frames (on the
// pipeline's worker queue) and the rules of their page counter and end-row flags. Screens pass themselves; they
// carry the fields intPageIndex, isShowIndicator, isUpdateTable and isLoadMoreFailed (and, to load a page,
// isLoading, sbTableView and pageGuard, held by every page request while it is on its way).
namespace ShareOrderPaging {

// The frames of the records under "data"."<listKey>", in order, and "data"."totalPage" into `totalPage`; nothing
// when "data" is no object or the list no array.
template <class Record, class Frame>
std::optional<std::vector<Ref<Frame>>> framesOfPage(const Json& reply, const char* listKey, long long& totalPage)
{
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object())
        return std::nullopt;
    auto& data = reply["data"];
    if (data.contains("totalPage") && data["totalPage"].is_number())
        totalPage = JsonDescription::intValue(data["totalPage"]);
    if (!data.contains(listKey) || !data[listKey].is_array())
        return std::nullopt;
    std::vector<Ref<Frame>> frames;
    for (auto& element : data[listKey]) {
        auto record = std::make_shared<Record>();
        record->toSelf(element);
        auto frame = std::make_shared<Frame>();
        frame->setModelData(record);
        frames.push_back(frame);
    }
    return frames;
}

// A first page decides the end-row flags afresh, so that a list cut short before does not keep asking for pages
// whose replies would be dropped.
template <class Screen> void firstPageArrived(Screen& screen, long long totalPage)
{
    screen.isShowIndicator = screen.intPageIndex < totalPage;
    screen.isUpdateTable = screen.isShowIndicator;
    screen.isLoadMoreFailed = false;
}

// Appends a next page's items while the last first page expected more; an empty page ends the list and, like a
// failed one, leaves the counter on the last page that arrived.
template <class Screen, class Item>
void nextPageArrived(Screen& screen, std::vector<Ref<Item>>& list, const std::optional<std::vector<Ref<Item>>>& page,
    long long totalPage)
{
    if (!screen.isUpdateTable)
        return;
    if (page && !page->empty()) {
        screen.isLoadMoreFailed = false;
        list.insert(list.end(), page->begin(), page->end());
        if (screen.intPageIndex >= totalPage)
            screen.isShowIndicator = false;
    } else {
        screen.isShowIndicator = false;
    }
    if (screen.isLoadMoreFailed)
        --screen.intPageIndex;
}

// Asks for the next page as the screen's one request in `slot`, unless a page is still on its way; the loading
// indicator on `indicator` (none for no view). `configure` adds what the request needs beyond the page number. The
// page's frames join `list`; a failed page puts the counter back, so that the end row's retry asks for it again.
template <class Screen, class Request, class Item>
void loadNextPage(const Ref<Screen>& screen, Ref<Request> Screen::*slot, std::vector<Ref<Item>> Screen::*list,
    const Ref<UIView>& indicator, std::type_identity_t<std::function<void(Request&)>> configure)
{
    auto& self = *screen;
    if (self.pageGuard.isHeld())
        return;
    ++self.intPageIndex;
    self.isLoading = true;
    self.isLoadMoreFailed = true;
    if (self.*slot) {
        (self.*slot)->cancelRequest();
        (self.*slot).reset();
    }
    auto request = std::make_shared<Request>();
    request->intPageIndex = self.intPageIndex;
    if (configure)
        configure(*request);
    self.*slot = request;
    request->holdUntilEnded(self.pageGuard);
    WeakRef<Screen> weakSelf = screen;
    request->reqWithView(
        indicator,
        [weakSelf, list](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            auto* page = dynamic_cast<Request*>(&finished);
            if (!strongSelf || !page)
                return;
            nextPageArrived(*strongSelf, (*strongSelf).*list, page->maryModelFrame, page->intTotalPage);
            strongSelf->sbTableView->reloadData();
        },
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            --strongSelf->intPageIndex;
            strongSelf->sbTableView->reloadData();
        });
    self.isLoading = false;
}

// Whether a list of `count` items ends with the end row: while more pages are expected, or after a full page.
template <class Screen> bool hasEndRow(const Screen& screen, size_t count)
{
    constexpr size_t fullPage = 10;
    return screen.isShowIndicator || (!screen.isLoadMoreFailed && count >= fullPage);
}

}
