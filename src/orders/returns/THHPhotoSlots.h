#pragma once

#include "platform/core/NSObject.h"

#include <optional>
#include <string>
#include <vector>

class TLFAddPhotoImgv;
class UITableView;
class UITableViewCell;

// The photo slots of the returns screens' upload row, read as the screens submit or leave.
namespace THHPhotoSlots {

// The table's upload row, reused or made and set up by name for the screen kind `from` (the row lives above this
// library); nullptr when the row's class is not there.
Ref<UITableViewCell> uploadRow(UITableView& table, long long from);
// The row's slots in order; none without a row.
std::vector<Ref<TLFAddPhotoImgv>> of(const Ref<UITableViewCell>& row);
bool anyUploaded(const std::vector<Ref<TLFAddPhotoImgv>>& slots);
// A photo chosen and still waiting or being sent.
bool anyUnfinished(const std::vector<Ref<TLFAddPhotoImgv>>& slots);
// A photo whose upload failed, waiting for a tap that sends it again or for its removal.
bool anyFailed(const std::vector<Ref<TLFAddPhotoImgv>>& slots);
// Why the form cannot be sent yet for its photos (one on its way, one failed); nothing when it can.
std::optional<std::string> refusalToSend(const std::vector<Ref<TLFAddPhotoImgv>>& slots);
// The server URLs of the uploaded photos, in slot order.
std::vector<std::string> uploadedURLs(const std::vector<Ref<TLFAddPhotoImgv>>& slots);

}
