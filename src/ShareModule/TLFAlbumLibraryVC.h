#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class ImageCropViewControllerDelegate;
class UIButton;

// The avatar album picker: the library's albums, then an album's photos in rows of four; a chosen photo goes, at
// its full-screen size, into the image-crop view pushed onto the picker's own stack, whose results go to
// `delegateZhanghuVC`. The opener presents the picker inside a navigation controller and takes it away.
class TLFAlbumLibraryVC : public SBViewController {
    TULO_OBJECT(TLFAlbumLibraryVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickClose(UIControl&);

    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 80; }
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // One per album: "groupLabelText", "groupURL", "groupInfoText" (the number of photos, videos left out); the
    // posters stand beside them, by album.
    Json aryAssetGroup = Json::array();
    std::vector<Ref<UIImage>> groupPosterImages;
    WeakRef<ImageCropViewControllerDelegate> delegateZhanghuVC;
};
