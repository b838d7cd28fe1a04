#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBImageView;
class TLBLabel;
class UITableView;

// A photo row of the certification form: the picture of the slot (or "pic"), its caption and the arrow. The
// screen handles the tap. Main thread.
class TLCJNZiGeRenZhengUploadCell : public SBTableViewCell {
    TULO_OBJECT(TLCJNZiGeRenZhengUploadCell, SBTableViewCell)
public:
    static Ref<TLCJNZiGeRenZhengUploadCell> zgrzUploadCell(UITableView& tableView);
    // The picture is fetched from the base text followed directly by the path, with nothing put between.
    void uploadCell(const std::string& base, const std::string& path, const std::string& caption);
    // The address the row last loaded.
    const std::string& pictureURL() const { return _pictureURL; }

    Ref<TLBImageView> imgvFile;
    Ref<TLBImageView> imgvArrow;
    Ref<TLBLabel> labUploadDesc;

private:
    void makeSubviews();
    std::string _pictureURL;
};
