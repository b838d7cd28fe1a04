#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class ALAsset;
class ALAssetsLibrary;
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

    // The album's photos, in the library's order; its videos are left out.
    std::vector<Ref<ALAsset>> maryAsset;
    // The screen's own library, kept while it lives.
    Ref<ALAssetsLibrary> astLib;
    std::string urlOfGroup;
    std::string strGroupName;
    WeakRef<ImageCropViewControllerDelegate> delegateZhanghuVC;
};
