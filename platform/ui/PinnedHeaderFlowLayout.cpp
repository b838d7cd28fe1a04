/*
 * Lets the base class place everything, then moves the section headers on request. prepareLayout
 * records each section's extent and its header's resting place; the two attribute queries work out
 * the pinned position from that record and the current content offset. Without a record (no view,
 * a horizontal layout or no elements) both queries give the base class's answer.
 */
#include "platform/ui/PinnedHeaderFlowLayout.h"

#include "platform/core/Registration.h"

#include <algorithm>
#include <limits>

TULO_REGISTER_CLASS(PinnedHeaderFlowLayout)

void PinnedHeaderFlowLayout::setPinOffset(double offset)
{
    _pinOffset = offset;
    invalidateLayout();
}

void PinnedHeaderFlowLayout::prepareLayout()
{
    UICollectionViewFlowLayout::prepareLayout();
    _sections.clear();
    auto view = collectionView();
    if (!view || scrollDirection() != UICollectionViewScrollDirection::Vertical)
        return;
    // Everything of a section lies between its header's top and the start of the next section.
    auto all = UICollectionViewFlowLayout::layoutAttributesForElementsInRect(
        CGRectMake(0, 0, std::numeric_limits<CGFloat>::max() / 4, std::numeric_limits<CGFloat>::max() / 4));
    for (const auto& attributes : all) {
        auto section = static_cast<size_t>(std::max<long>(0, attributes.indexPath.section()));
        // A top greater than the bottom marks a section without elements, such as a skipped index;
        // the backward pass leaves it out.
        if (section >= _sections.size())
            _sections.resize(section + 1, Section { std::numeric_limits<CGFloat>::max(), 0, std::nullopt });
        auto& extent = _sections[section];
        extent.top = std::min(extent.top, CGRectGetMinY(attributes.frame));
        extent.bottom = std::max(extent.bottom, CGRectGetMaxY(attributes.frame));
        if (attributes.representedElementKind == UICollectionElementKindSectionHeader)
            extent.header = attributes;
    }
    // A section ends where the next one with elements starts, so that its bottom inset counts.
    CGFloat end = collectionViewContentSize().height;
    // Backwards, because each section needs the top of the one after it. With elements at 0–300
    // and 320–600 and a content height of 620, the second section's bottom becomes 620 and the
    // first's 320.
    for (auto section = _sections.rbegin(); section != _sections.rend(); ++section) {
        if (section->top > section->bottom)
            continue;
        section->bottom = std::max(section->bottom, end);
        end = section->top;
    }
}

// Needs a section with a header; both callers check. With a header at y 100, height 40, section
// bottom 500 and pin offset 64, content offset 0 leaves it at 100, 200 puts it at 264, and 420
// asks for 484 but stops at 460.
UICollectionViewLayoutAttributes PinnedHeaderFlowLayout::pinned(const Section& section) const
{
    auto attributes = *section.header;
    auto view = collectionView();
    CGFloat offset = view ? view->contentOffset().y : 0;
    CGFloat height = attributes.frame.size.height;
    CGFloat y = std::max(section.header->frame.origin.y, offset + static_cast<CGFloat>(_pinOffset));
    y = std::min(y, std::max(section.header->frame.origin.y, section.bottom - height));
    attributes.frame.origin.y = y;
    return attributes;
}

std::vector<UICollectionViewLayoutAttributes> PinnedHeaderFlowLayout::layoutAttributesForElementsInRect(
    const CGRect& rect) const
{
    auto found = UICollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    if (_sections.empty())
        return found;
    // The base class chose headers by their resting places; a pinned one can lie in the rect while
    // its resting place is far above, so every recorded header is tested afresh.
    std::erase_if(found, [](const UICollectionViewLayoutAttributes& attributes) {
        return attributes.representedElementKind == UICollectionElementKindSectionHeader;
    });
    for (const auto& section : _sections) {
        if (!section.header)
            continue;
        auto header = pinned(section);
        if (CGRectIntersectsRect(header.frame, rect))
            found.push_back(header);
    }
    return found;
}

std::optional<UICollectionViewLayoutAttributes> PinnedHeaderFlowLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const NSIndexPath& indexPath) const
{
    auto section = static_cast<size_t>(std::max<long>(0, indexPath.section()));
    if (kind == UICollectionElementKindSectionHeader && section < _sections.size() && _sections[section].header)
        return pinned(_sections[section]);
    return UICollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKind(kind, indexPath);
}
