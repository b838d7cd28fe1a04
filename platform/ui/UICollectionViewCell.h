#pragma once

#include "platform/ui/UICollectionReusableView.h"

// An item of a collection view: a content view filling the cell for the owner's subviews, optional background
// views behind it (the selected one shows only while the cell is selected or highlighted), and the selection
// state the collection view sets.
class UICollectionViewCell : public UICollectionReusableView {
    TULO_OBJECT(UICollectionViewCell, UICollectionReusableView)
public:
    UICollectionViewCell();
    ~UICollectionViewCell() override;

    // The collection view makes registered cells with this, at their item's frame; subclasses override it to
    // build their parts and call this first.
    void initWithFrame(const CGRect& frame) override;

    const Ref<UIView>& contentView() const { return _contentView; }
    const Ref<UIView>& backgroundView() const { return _backgroundView; }
    void setBackgroundView(const Ref<UIView>& view);
    const Ref<UIView>& selectedBackgroundView() const { return _selectedBackgroundView; }
    void setSelectedBackgroundView(const Ref<UIView>& view);

    bool isSelected() const { return _selected; }
    bool isHighlighted() const { return _highlighted; }
    // The collection view calls these as items are selected and touched; overrides call the base.
    virtual void setSelected(bool selected);
    virtual void setHighlighted(bool highlighted);

    // Clears selection and highlight.
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    void updateSelectedBackground();

    Ref<UIView> _contentView;
    Ref<UIView> _backgroundView;
    Ref<UIView> _selectedBackgroundView;
    bool _selected { false };
    bool _highlighted { false };
};
