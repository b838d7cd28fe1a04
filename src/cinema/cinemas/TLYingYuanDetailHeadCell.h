#pragma once

#include "platform/ui/UITableViewCell.h"

#include <cstdint>

class TLBImageView;
class TLBLabel;
class TLYingYuanDetailItem;
class UIGestureRecognizer;

// What the cinema page's head row reports: the tag of the icon tapped.
class TLYingYuanDetailHeadCellDelegate {
public:
    virtual ~TLYingYuanDetailHeadCellDelegate() = default;
    virtual void gestureTapStyle(std::uint64_t tag) = 0;
};

// The cinema page's head row: the name and address in white over the blurred picture the page lays behind it, with
// the map and phone icons. The row runs under the 64-point navigation bar. Main thread.
class TLYingYuanDetailHeadCell : public UITableViewCell {
    TULO_OBJECT(TLYingYuanDetailHeadCell, UITableViewCell)
public:
    static constexpr std::uint64_t mapTag = 1405041614;
    static constexpr std::uint64_t phoneTag = 1405041615;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void createHeaderView();
    // Shows the name and address; the address takes the lines it needs.
    void setcontent(const Ref<TLYingYuanDetailItem>& cinema);
    void gestureTap(UIGestureRecognizer& recognizer);

    // The address's wrapped height in points, in the width the row gives it.
    static double addressHeight(const std::string& address);

    Ref<TLBImageView> headerView;
    Ref<TLBLabel> yingYuanNameLabel;
    Ref<TLBLabel> yingYuanAddressLabel;
    WeakRef<TLYingYuanDetailHeadCellDelegate> delegate;

private:
    void createGestureWithView(const Ref<UIView>& view);
};
