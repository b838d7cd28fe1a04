/*
 * Turns a collection view's sections and items into a flat list of frames, computed in one pass by
 * prepareLayout and then only read by the queries. The pass moves a single position along the
 * scroll direction, taking each value from the delegate if it answers the flow questions and
 * otherwise from the layout's own settings. Setters store a value and call invalidateLayout, so
 * the frames stay as they were until prepareLayout runs again. Before the first pass the queries
 * find nothing.
 */
#include "platform/ui/UICollectionViewFlowLayout.h"

#include "platform/core/CachedCast.h"
#include "platform/core/Registration.h"

#include <algorithm>
#include <cmath>

namespace {

// Sums of item widths that should meet the room exactly can overshoot it by rounding; this much is allowed.
constexpr CGFloat fitTolerance = 0.001;

// NaN, infinite and negative lengths become 0, so one such answer cannot spread through the
// running position into the frames after it.
CGFloat sanitised(CGFloat value) { return std::isfinite(value) && value > 0 ? value : 0; }

CGSize sanitised(CGSize size) { return { sanitised(size.width), sanitised(size.height) }; }

// Negative insets are kept, unlike negative sizes: left and right insets of -10 in a view 320 wide
// give the items 340 of room.
UIEdgeInsets sanitised(const UIEdgeInsets& inset)
{
    auto finite = [](CGFloat value) { return std::isfinite(value) ? value : 0; };
    return { finite(inset.top), finite(inset.left), finite(inset.bottom), finite(inset.right) };
}

}

TULO_REGISTER_CLASS(UICollectionViewFlowLayout)

void UICollectionViewFlowLayout::setScrollDirection(UICollectionViewScrollDirection direction)
{
    _scrollDirection = direction;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setItemSize(CGSize size)
{
    _itemSize = size;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumLineSpacing(CGFloat spacing)
{
    _minimumLineSpacing = spacing;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumInteritemSpacing(CGFloat spacing)
{
    _minimumInteritemSpacing = spacing;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setSectionInset(const UIEdgeInsets& inset)
{
    _sectionInset = inset;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setHeaderReferenceSize(CGSize size)
{
    _headerReferenceSize = size;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setFooterReferenceSize(CGSize size)
{
    _footerReferenceSize = size;
    invalidateLayout();
}

void UICollectionViewFlowLayout::prepareLayout()
{
    // Cleared before the early return, so a layout without a collection view answers with nothing
    // rather than with old frames.
    _attributes.clear();
    _sectionCells.clear();
    _contentSize = CGSizeZero;
    auto collectionView = this->collectionView();
    if (!collectionView)
        return;
    auto& view = *collectionView;
    auto flowDelegate = cachedDynamicPointerCast<UICollectionViewDelegateFlowLayout>(view.delegate());
    bool vertical = _scrollDirection == UICollectionViewScrollDirection::Vertical;
    auto bounds = view.bounds().size;
    CGFloat cross = vertical ? bounds.width : bounds.height;

    // "Main" runs along the scroll direction, "cross" across it.
    auto rectAt = [&](CGFloat main, CGFloat crossPosition, CGFloat mainLength, CGFloat crossLength) {
        return vertical ? CGRectMake(crossPosition, main, crossLength, mainLength)
                        : CGRectMake(main, crossPosition, mainLength, crossLength);
    };
    auto mainOf = [&](CGSize size) { return vertical ? size.height : size.width; };
    auto crossOf = [&](CGSize size) { return vertical ? size.width : size.height; };
    auto addSupplement = [&](const char* kind, long section, CGFloat& position, CGSize size) {
        CGFloat length = mainOf(sanitised(size));
        // A supplement of zero length gets no entry and takes no room, so a later lookup for it
        // gives nullopt.
        if (length <= 0)
            return;
        _attributes.push_back({ UICollectionElementCategory::SupplementaryView, kind, NSIndexPath(section, 0),
            rectAt(position, 0, length, cross) });
        position += length;
    };

    CGFloat position = 0;
    long sections = view.numberOfSections();
    _sectionCells.reserve(static_cast<size_t>(sections));
    // Each section's cells, its header and its footer at most.
    size_t elements = 0;
    for (long section = 0; section < sections; ++section)
        elements += static_cast<size_t>(view.numberOfItemsInSection(section)) + 2;
    _attributes.reserve(elements);
    // Items waiting to be placed. One vector serves all sections to reuse its capacity; flushLine
    // leaves it empty at the end of each.
    std::vector<std::pair<long, CGSize>> line;
    for (long section = 0; section < sections; ++section) {
        // Puts one per-section question, given as a pointer to member, so that the settings share
        // one rule: the delegate's answer if there is one, else the fallback.
        auto ask = [&](auto question, auto fallback) {
            if (!flowDelegate)
                return fallback;
            return ((*flowDelegate).*question)(view, *this, section).value_or(fallback);
        };
        auto inset = sanitised(
            ask(&UICollectionViewDelegateFlowLayout::collectionViewLayoutInsetForSectionAtIndex, _sectionInset));
        CGFloat lineSpacing = sanitised(
            ask(&UICollectionViewDelegateFlowLayout::collectionViewLayoutMinimumLineSpacingForSectionAtIndex,
                _minimumLineSpacing));
        CGFloat interitemSpacing = sanitised(
            ask(&UICollectionViewDelegateFlowLayout::collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex,
                _minimumInteritemSpacing));
        auto header = ask(&UICollectionViewDelegateFlowLayout::collectionViewLayoutReferenceSizeForHeaderInSection,
            _headerReferenceSize);
        auto footer = ask(&UICollectionViewDelegateFlowLayout::collectionViewLayoutReferenceSizeForFooterInSection,
            _footerReferenceSize);

        addSupplement(UICollectionElementKindSectionHeader, section, position, header);
        CGFloat crossStart = vertical ? inset.left : inset.top;
        CGFloat crossEnd = vertical ? inset.right : inset.bottom;
        CGFloat room = std::max<CGFloat>(0, cross - crossStart - crossEnd);
        // Added whether or not the section has items, so an empty section still takes up its
        // header, insets and footer.
        position += vertical ? inset.top : inset.left;

        // Cross length of the waiting line with the minimum gaps included; it decides where to
        // break, not where items go.
        CGFloat lineCross = 0;
        bool isFirstLine = true;
        // Places the waiting line and moves position past it. Line spacing goes before each line
        // but the section's first, so none is left over ahead of the closing inset.
        auto flushLine = [&] {
            if (line.empty())
                return;
            if (!isFirstLine)
                position += lineSpacing;
            isFirstLine = false;
            CGFloat lineMain = 0;
            CGFloat itemsCross = 0;
            for (auto& [item, size] : line) {
                lineMain = std::max(lineMain, mainOf(size));
                itemsCross += crossOf(size);
            }
            CGFloat next = crossStart;
            // With 320 of room, five items 50 wide get a gap of (320 - 250) / 4 = 17.5 and start
            // at 0, 67.5, 135, 202.5 and 270. A last line of two such items is spread the same
            // way, to 0 and 270.
            CGFloat gap = 0;
            if (line.size() == 1)
                next = crossStart + std::max<CGFloat>(0, (room - itemsCross) / 2);
            else
                gap = (room - itemsCross) / static_cast<CGFloat>(line.size() - 1);
            for (auto& [item, size] : line) {
                _attributes.push_back({ UICollectionElementCategory::Cell, {}, NSIndexPath(section, item),
                    rectAt(position + (lineMain - mainOf(size)) / 2, next, mainOf(size), crossOf(size)) });
                next += crossOf(size) + gap;
            }
            position += lineMain;
            line.clear();
            lineCross = 0;
        };
        long items = view.numberOfItemsInSection(section);
        // Recorded after the header's entry and before the first cell's, so first is the index of
        // item 0. The cells must follow in item order with nothing between them, because
        // layoutAttributesForItemAtIndexPath adds the item number to first.
        _sectionCells.push_back({ _attributes.size(), items });
        for (long item = 0; item < items; ++item) {
            CGSize size = _itemSize;
            if (flowDelegate) {
                size = flowDelegate->collectionViewLayoutSizeForItemAtIndexPath(view, *this, NSIndexPath(section, item))
                           .value_or(_itemSize);
            }
            size = sanitised(size);
            // With 320 of room, items 50 wide and spacing 10, lineCross is 290 after five items; a
            // sixth would need 350, so the line breaks. Testing for an empty line first lets an
            // item wider than the room have a line of its own.
            if (!line.empty() && lineCross + interitemSpacing + crossOf(size) > room + fitTolerance)
                flushLine();
            lineCross += (line.empty() ? 0 : interitemSpacing) + crossOf(size);
            line.emplace_back(item, size);
        }
        // The loop flushes only when another item does not fit, so the last line is still waiting
        // here and must be placed before the inset and footer move position on.
        flushLine();
        position += vertical ? inset.bottom : inset.right;
        addSupplement(UICollectionElementKindSectionFooter, section, position, footer);
    }
    _contentSize = vertical ? CGSizeMake(bounds.width, position) : CGSizeMake(position, bounds.height);
}

CGSize UICollectionViewFlowLayout::collectionViewContentSize() const { return _contentSize; }

std::vector<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForElementsInRect(
    const CGRect& rect) const
{
    std::vector<UICollectionViewLayoutAttributes> found;
    for (auto& attributes : _attributes) {
        if (CGRectIntersectsRect(attributes.frame, rect))
            found.push_back(attributes);
    }
    return found;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(
    const NSIndexPath& indexPath) const
{
    auto section = indexPath.section();
    // Negative numbers are refused before the casts to size_t, which would turn them into huge
    // indices.
    if (section < 0 || section >= static_cast<long>(_sectionCells.size()))
        return std::nullopt;
    auto& cells = _sectionCells[static_cast<size_t>(section)];
    if (indexPath.item() < 0 || indexPath.item() >= cells.count)
        return std::nullopt;
    return _attributes[cells.first + static_cast<size_t>(indexPath.item())];
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const NSIndexPath& indexPath) const
{
    // Supplements are stored with item 0, so a path with any other item matches nothing.
    for (auto& attributes : _attributes) {
        if (attributes.representedElementCategory == UICollectionElementCategory::SupplementaryView
            && attributes.representedElementKind == kind && attributes.indexPath == indexPath)
            return attributes;
    }
    return std::nullopt;
}
