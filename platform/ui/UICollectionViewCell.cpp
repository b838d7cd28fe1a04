/*
 * Keeps a cell's layers in back-to-front order: background at index 0, selected background after
 * it, content view after both, with an absent background taking no index. Selection and highlight
 * are independent flags that meet in updateSelectedBackground, which derives one hidden state from
 * them. Each layout pass stretches the layers to the current bounds.
 */
#include "platform/ui/UICollectionViewCell.h"

#include "platform/core/Registration.h"
#include "platform/ui/SubviewSlot.h"

TULO_REGISTER_CLASS(UICollectionViewCell)

UICollectionViewCell::UICollectionViewCell()
    : _contentView(std::make_shared<UIView>())
{
}

UICollectionViewCell::~UICollectionViewCell() = default;

void UICollectionViewCell::initWithFrame(const CGRect& frame)
{
    UICollectionReusableView::initWithFrame(frame);
    _contentView->setFrame(bounds());
    // The index counts the backgrounds already set: none gives 0, both give 2. A content view that
    // is already a child keeps its place.
    if (_contentView->superview().get() != this)
        insertSubview(_contentView, (_backgroundView ? 1 : 0) + (_selectedBackgroundView ? 1 : 0));
}

void UICollectionViewCell::setBackgroundView(const Ref<UIView>& view)
{
    if (view == _backgroundView)
        return;
    replaceSubviewInSlot(*this, _backgroundView, view, 0);
    setNeedsLayout();
}

void UICollectionViewCell::setSelectedBackgroundView(const Ref<UIView>& view)
{
    if (view == _selectedBackgroundView)
        return;
    replaceSubviewInSlot(*this, _selectedBackgroundView, view, _backgroundView ? 1 : 0);
    // A view installed while the cell is selected must show at once; otherwise it starts hidden.
    updateSelectedBackground();
    setNeedsLayout();
}

void UICollectionViewCell::setSelected(bool selected)
{
    _selected = selected;
    updateSelectedBackground();
}

void UICollectionViewCell::setHighlighted(bool highlighted)
{
    _highlighted = highlighted;
    updateSelectedBackground();
}

void UICollectionViewCell::prepareForReuse()
{
    UICollectionReusableView::prepareForReuse();
    // Goes through the virtual setters so that subclass overrides react too.
    if (_highlighted)
        setHighlighted(false);
    if (_selected)
        setSelected(false);
}

void UICollectionViewCell::updateSelectedBackground()
{
    if (_selectedBackgroundView)
        _selectedBackgroundView->setHidden(!(_selected || _highlighted));
}

void UICollectionViewCell::layoutSubviews()
{
    UICollectionReusableView::layoutSubviews();
    if (_contentView->superview().get() != this)
        insertSubview(_contentView, (_backgroundView ? 1 : 0) + (_selectedBackgroundView ? 1 : 0));
    _contentView->setFrame(bounds());
    if (_backgroundView)
        _backgroundView->setFrame(bounds());
    if (_selectedBackgroundView)
        _selectedBackgroundView->setFrame(bounds());
}
