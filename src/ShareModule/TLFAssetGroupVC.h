#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class ImageCropViewControllerDelegate;

// An album's photos, four to a row; a tap on a photo (`clickedIndex:`) opens the crop view with it.
class TLFAssetGroupVC : public SBViewController {
    TULO_OBJECT(TLFAssetGroupVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl&);

    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    // The photo at that index of the album (row × 4 + place): into the crop view.
    void clickedIndex(long long index);

    // The photos' library URLs, in the library's order.
    std::vector<std::string> maryAsset;
    std::string urlOfGroup;
    std::string strGroupName;
    WeakRef<ImageCropViewControllerDelegate> delegateZhanghuVC;
};
