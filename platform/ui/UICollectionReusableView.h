#pragma once

#include "platform/ui/UIView.h"

#include <string>

// A view a collection view hands out by reuse identifier: its cells and its supplementary views (section
// headers and footers).
class UICollectionReusableView : public UIView {
    TULO_OBJECT(UICollectionReusableView, UIView)
public:
    // The identifier it was registered and dequeued under; empty for a view made outside a collection view.
    const std::string& reuseIdentifier() const { return _reuseIdentifier; }
    // Called on a view handed out again from the reuse queue, before the data source fills it.
    virtual void prepareForReuse();

private:
    friend class UICollectionView;
    std::string _reuseIdentifier;
};
