#pragma once

#include "platform/ui/UIView.h"

#include <memory>
#include <string>
#include <vector>

class TLCBigPhotoLookView;
class TLFJXDZSPicsView;
class UIControl;
class UIImage;

// Hears of a tapped picture of a shared-order post; it must put the viewer on screen.
class TLDJXDZSPicsViewDelegate {
public:
    virtual ~TLDJXDZSPicsViewDelegate() = default;
    virtual void tldOpJXDZSClickImgv(TLFJXDZSPicsView& grid, const Ref<TLCBigPhotoLookView>& viewer) = 0;
};

// The picture grid of a shared-order post: one square picture, or tiles of a quarter of the screen width in up to
// three columns, 5 points apart. Its picture views are reused and only ever added. A tap on a picture that has
// arrived opens the full-screen viewer on it. Main thread.
class TLFJXDZSPicsView : public UIView {
    TULO_OBJECT(TLFJXDZSPicsView, UIView)
public:
    static constexpr double gap = 5;
    // The picture a viewer page shows for a tile still without one.
    static constexpr const char* missingPictureName = "default_97_21";
    // View tags: picture i of a grid is the tile tag plus i; the viewer a grid opens carries the viewer tag.
    static constexpr long long tileTag = 1812180;
    static constexpr long long viewerTag = 1812189;

    // The grid's size for the number of pictures, by the screen width and the device.
    static CGSize picUrlsViewSize(long count);
    // Shows the small pictures; the large list runs parallel, and a large list shorter than the small one is
    // completed with the small addresses, so that every tile opens a page of its own.
    void setPicUrls(const Json& smallUrls, const Json& bigUrls);
    void layoutSubviews() override;
    void btnImgClick(UIControl& sender);

    std::vector<std::string> aryPicUrls;
    // Shared with the viewer, which holds them weakly while it shows.
    std::shared_ptr<std::vector<std::string>> maryBigPicUrls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<Ref<UIImage>>> marySmallImgs = std::make_shared<std::vector<Ref<UIImage>>>();
    WeakRef<TLDJXDZSPicsViewDelegate> delegateImgvClick;
};
