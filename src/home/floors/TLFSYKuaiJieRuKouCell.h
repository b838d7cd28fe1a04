#pragma once

#include "src/home/floors/TLFSYBaseCell.h"

#include "platform/ui/UIControl.h"

#include <optional>
#include <string>
#include <vector>

class TLBImageView;
class TLBLabel;

// One shortcut entry: its icon, its name and an optional small promotion mark at the icon's upper right.
class TLFSYKuaiJieRuKouView : public UIControl, public TLDSYCellDelegate {
    TULO_OBJECT(TLFSYKuaiJieRuKouView, UIControl)
public:
    static constexpr double entryHeight = 58;

    void initWithFrame(const CGRect& frame) override;
    // A shortcut entry (TLMShortCutListItem); anything else is ignored.
    void handleModel(const Ref<NSObject>& model) override;
    // The grid listens to the control itself.
    void setTapViewBlock(TapViewBlock) override { }
    static CGSize sizeWithModel(const Ref<NSObject>&) { return CGSizeMake(100, entryHeight); }

    const Ref<TLBImageView>& imgvIcon() const { return _imgvIcon; }
    const Ref<TLBLabel>& labName() const { return _labName; }
    const Ref<TLBLabel>& labMark() const { return _labMark; }

private:
    Ref<TLBImageView> _imgvIcon;
    Ref<TLBLabel> _labName;
    Ref<TLBLabel> _labMark;
};

// The shortcut grid: the openable entries in one row, or two rows for more than five, over an optional
// background picture; an entry reports its position + 1. Rebuilt at every configuration that shows something else
// than the grid shown (the cached page and its fresh reply usually show the same). Main thread.
class TLFSYKuaiJieRuKouCell : public TLFSYBaseCell {
    TULO_OBJECT(TLFSYKuaiJieRuKouCell, TLFSYBaseCell)
public:
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override { blockTap = std::move(block); }
    void kuaiJieRuKouClicked(UIControl& sender);
    static CGSize sizeWithModel(const Ref<NSObject>& model);

private:
    // Everything the grid's views are built from: the width, the background and each entry's look.
    struct Look {
        double width { 0 };
        std::string background;
        std::vector<std::string> entries;
        bool operator==(const Look&) const = default;
    };
    std::optional<Look> _shownLook;
};
