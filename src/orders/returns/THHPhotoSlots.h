#pragma once

#include "platform/core/NSObject.h"

#include <string>
#include <vector>

class TLFAddPhotoImgv;
class UITableViewCell;

// The photo slots of the returns screens' upload row, read as the screens submit or leave.
namespace THHPhotoSlots {

// The row's slots in order; none without a row.
std::vector<Ref<TLFAddPhotoImgv>> of(const Ref<UITableViewCell>& row);
bool anyUploaded(const std::vector<Ref<TLFAddPhotoImgv>>& slots);
// A photo chosen and still waiting, being sent, or failed.
bool anyUnfinished(const std::vector<Ref<TLFAddPhotoImgv>>& slots);
// The server URLs of the uploaded photos, in slot order.
std::vector<std::string> uploadedURLs(const std::vector<Ref<TLFAddPhotoImgv>>& slots);

}
