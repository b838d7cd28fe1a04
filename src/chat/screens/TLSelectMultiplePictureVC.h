#pragma once

#include "src/chat/core/TLFXiangCeImageView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UITableViewCell.h"

#include <functional>
#include <string>
#include <vector>

class ALAsset;
class ALAssetsGroup;
class ALAssetsLibrary;
class MBProgressHUD;
class NSOperationQueue;
class TLFZXKFPictureFootBar;
class TLFZXKFXiangCeImageModel;
class TLSubPictuerVC;
class UIControl;

// What the album grid hands on when the user sends.
class subPictureDelegate {
public:
    virtual ~subPictureDelegate() = default;
    virtual void finishSelect(const std::vector<Ref<ALAsset>>&) { }
};

// One row of the album grid: up to four thumbnails with their ticks. A tick past the ninth is taken back with a
// toast. Main thread.
class TLSelectPictureCell final : public UITableViewCell, public TLDxiangCeImageViewDelegate {
    TULO_OBJECT(TLSelectPictureCell, UITableViewCell)
public:
    using ItemBlock = std::function<void(const Ref<TLFZXKFXiangCeImageModel>& item)>;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContent(const std::vector<Ref<TLFZXKFXiangCeImageModel>>& items);
    void selectImageView(TLFXiangCeImageView& view) override;
    void broseImageView(TLFXiangCeImageView& view) override;
    static Ref<UILabel> createLabelFrame(const CGRect& frame, double fontSize, const std::string& text);

    std::vector<Ref<TLFXiangCeImageView>> maryImageView_;
    WeakRef<TLSubPictuerVC> vcSuper;
    ItemBlock blockSelect;
    ItemBlock blockDelete;
    ItemBlock blockBrose;
    std::vector<Ref<TLFZXKFXiangCeImageModel>> aryAsset;
};

// The photos of one album, four to a row, with the end of the album in view; "预览" and "发送" act on the ticked
// ones. Without an album it takes the first one the library delivers that holds photos. Main thread.
class TLSubPictuerVC final : public SBViewController {
    TULO_OBJECT(TLSubPictuerVC, SBViewController)
public:
    static constexpr long maximumTicked = 9;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void gotoImageBroseVC(const Ref<TLFZXKFXiangCeImageModel>& item);
    void reloadTableView();
    void btnBroseClick();
    void btnSendClick();
    void getAllPictureImage();
    void getAllImgae();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    Ref<ALAssetsGroup> group;
    WeakRef<subPictureDelegate> delegate;
    std::string strTitle;
    std::vector<Ref<TLFZXKFXiangCeImageModel>> maryAssets;
    std::vector<Ref<TLFZXKFXiangCeImageModel>> marySelectImage;
    Ref<TLFZXKFPictureFootBar> viewFoot;
    std::vector<Ref<ALAsset>> marySelectAsset;
    Ref<ALAssetsLibrary> alasetlib;

private:
    void buildTable();
    void updateFootBar();
};

// The albums of the photo library that hold photos; the chat opens it under the grid of the first one. Sending
// writes each ticked photo into the chat's picture folder, then hands the paths to the chat and closes the picker.
// Main thread; the files are written on its own queue.
class TLSelectMultiplePictureVC final : public SBViewController, public subPictureDelegate {
    TULO_OBJECT(TLSelectMultiplePictureVC, SBViewController)
public:
    using PathsBlock = std::function<void(const std::vector<std::string>& paths)>;
    // The library's groups, in the order they are asked for.
    static constexpr unsigned groupTypes[] = { 16, 32, 2, 4, 8 };

    // Starts loading the albums.
    void init();
    void getSelectImages(PathsBlock block) { blockSelf = std::move(block); }
    // 0 photos only, 1 videos only, other values everything.
    void getAllPictureImage(long kind);
    // An album the library delivered: kept when its filter leaves anything.
    void addGroup(const Ref<ALAssetsGroup>& group, long kind);
    void finishSelect(const std::vector<Ref<ALAsset>>& assets) override { saveImagesAndBack(assets); }
    void saveImagesAndBack(const std::vector<Ref<ALAsset>>& assets);

    void viewDidLoad() override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 57; }
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<Ref<ALAssetsGroup>> maryALsetGroupData_;
    Ref<NSOperationQueue> queue_;
    PathsBlock blockSelf;
    Ref<ALAssetsLibrary> alasetlib;
    std::vector<std::string> marySelectPath;
    long long intSaveCount { 0 };
    // While the files are written; a second send meanwhile would hand the paths back twice.
    bool isSaving { false };

private:
    void savedOne(const std::string& path, size_t total);
    WeakRef<MBProgressHUD> _viewHUD;
};
