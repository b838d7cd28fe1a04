/*
 * Reads the photo slots of the upload row from the row's own subviews on each call, so no slot
 * list is kept here that could go stale. A caller gets the row from uploadRow, turns it into slots
 * with of, and passes that vector to the other functions. Those judge each slot by its
 * statusOfImgv at the moment of the call, so two calls can differ while an upload is running.
 */
#include "src/orders/returns/THHPhotoSlots.h"

#include "src/ShareModule/TLFAddPhotoImgv.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <algorithm>

namespace THHPhotoSlots {

Ref<UITableViewCell> uploadRow(UITableView& table, long long from)
{
    if (auto cell = table.dequeueReusableCellWithIdentifier("TLFAppraiseImgvCell"))
        return cell;
    auto& registry = ClassRegistry::shared();
    // The class is looked up by name at run time, so a missing one shows as a null cell here. A
    // reused cell has returned above and is not given `from` again.
    auto cell = std::dynamic_pointer_cast<UITableViewCell>(registry.create("TLFAppraiseImgvCell"));
    if (cell) {
        registry.performOn(
            *cell, "initWithStyle:reuseIdentifier:from:", { Value(0LL), Value("TLFAppraiseImgvCell"), Value(from) });
    }
    return cell;
}

std::vector<Ref<TLFAddPhotoImgv>> of(const Ref<UITableViewCell>& row)
{
    std::vector<Ref<TLFAddPhotoImgv>> slots;
    if (!row)
        return slots;
    // Direct subviews only; their order becomes the slot order, and so the order of the URLs.
    for (auto& view : row->contentView()->subviews())
        if (auto slot = std::dynamic_pointer_cast<TLFAddPhotoImgv>(view))
            slots.push_back(slot);
    return slots;
}

bool anyUploaded(const std::vector<Ref<TLFAddPhotoImgv>>& slots)
{
    for (auto& slot : slots)
        if (slot->statusOfImgv() == TLFAddPhotoImgv::uploaded)
            return true;
    return false;
}

bool anyUnfinished(const std::vector<Ref<TLFAddPhotoImgv>>& slots)
{
    for (auto& slot : slots) {
        auto state = slot->statusOfImgv();
        if (state == TLFAddPhotoImgv::waiting || state == TLFAddPhotoImgv::uploading)
            return true;
    }
    return false;
}

bool anyFailed(const std::vector<Ref<TLFAddPhotoImgv>>& slots)
{
    return std::any_of(
        slots.begin(), slots.end(), [](auto& slot) { return slot->statusOfImgv() == TLFAddPhotoImgv::failed; });
}

std::optional<std::string> refusalToSend(const std::vector<Ref<TLFAddPhotoImgv>>& slots)
{
    // Unfinished uploads are asked about first: with one photo uploading and another failed, the
    // user is told to wait, and the failure is reported once nothing is on its way.
    if (anyUnfinished(slots))
        return std::string("您还有未上传完的图片，请稍等");
    if (anyFailed(slots))
        return std::string(TLFAddPhotoImgv::failedUploadMessage);
    return std::nullopt;
}

std::vector<std::string> uploadedURLs(const std::vector<Ref<TLFAddPhotoImgv>>& slots)
{
    std::vector<std::string> urls;
    // An uploaded slot without a URL is left out, so three uploaded slots, one of them without a
    // URL, give two entries.
    for (auto& slot : slots)
        if (slot->statusOfImgv() == TLFAddPhotoImgv::uploaded && !slot->strImageServerUrl.empty())
            urls.push_back(slot->strImageServerUrl);
    return urls;
}

}
