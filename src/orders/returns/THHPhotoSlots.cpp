#include "src/orders/returns/THHPhotoSlots.h"

#include "src/ShareModule/TLFAddPhotoImgv.h"

#include "platform/ui/UITableViewCell.h"

namespace THHPhotoSlots {

std::vector<Ref<TLFAddPhotoImgv>> of(const Ref<UITableViewCell>& row)
{
    std::vector<Ref<TLFAddPhotoImgv>> slots;
    if (!row)
        return slots;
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
        if (state == TLFAddPhotoImgv::waiting || state == TLFAddPhotoImgv::uploading
            || state == TLFAddPhotoImgv::failed)
            return true;
    }
    return false;
}

std::vector<std::string> uploadedURLs(const std::vector<Ref<TLFAddPhotoImgv>>& slots)
{
    std::vector<std::string> urls;
    for (auto& slot : slots)
        if (slot->statusOfImgv() == TLFAddPhotoImgv::uploaded && !slot->strImageServerUrl.empty())
            urls.push_back(slot->strImageServerUrl);
    return urls;
}

}
