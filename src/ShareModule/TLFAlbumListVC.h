#pragma once

#include "src/ShareModule/TLFAlbumPhotoTool.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIImagePickerController.h"

#include <string>
#include <vector>

class TLBButton;
class TLBLabel;

// The upload picker's album list, the root of its own presented navigation. Entry mode 2 opens the camera roll's
// grid at once; "取消" closes the whole picker. Main thread.
class TLFAlbumListVC : public SBViewController {
    TULO_OBJECT(TLFAlbumListVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickCancel(UIControl& sender);
    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 70; }
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void albumsArrived(const std::vector<Ref<TLMAlbumCotent>>& albums);
    void openAlbum(size_t index, bool animated);

    // The albums in the library's order.
    std::vector<Ref<TLMAlbumCotent>> maryAlbum;
    long long enterMode { 1 };
    WeakRef<TLDSelectPhoto> delegateOfSelectPhoto;
    long long intLeftCont { 0 };
};

// One album's photos four to a row after the camera entry. Taps choose and unchoose up to the limit; "确定"
// hands the chosen photos to the delegate in choosing order and closes the picker. Main thread.
class TLFPhotoListVC : public SBViewController, public UIImagePickerControllerDelegate {
    TULO_OBJECT(TLFPhotoListVC, SBViewController)
public:
    void viewDidLoad() override;
    void btnClickBack(UIControl& sender);
    void btnClickCancel(UIControl& sender);
    void btnClickOK(UIControl& sender);
    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    // Grid item 0 is the camera; the album's photos follow.
    void clickedItem(size_t item);
    void imagePickerControllerDidFinishPickingMediaWithInfo(
        UIImagePickerController& picker, const UIImagePickerInfo& info) override;
    void imagePickerControllerDidCancel(UIImagePickerController& picker) override;

    // Copied from the album chosen.
    std::string strAlbumName;
    std::string strUrlAlbum;
    long long intLeftCount { 0 };
    WeakRef<TLDSelectPhoto> delegateOfSelectPhoto;
    std::vector<Ref<TLMPhotoCotent>> maryPhotoContent;
    std::vector<Ref<TLMPhotoCotent>> marySelectPhotoContent;
    Ref<TLBLabel> labLeftCount;
    Ref<TLBButton> btnOK;

    // Whether one more photo may be chosen; at the limit a toast says so.
    bool isCanSelect();

private:
    void updateBar();
    void closePicker();
    void photosArrived(const std::vector<Ref<TLMPhotoCotent>>& photos);
};
