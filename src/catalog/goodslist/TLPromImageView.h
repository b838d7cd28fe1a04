#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/UIImageView.h"

#include <cstdint>

// One promotion icon of a grid goods: the picture of its promotion type ("cuxiao<n>"); a type without a
// picture leaves an empty slot.
class TLPromImageView : public UIImageView {
    TULO_OBJECT(TLPromImageView, UIImageView)
public:
    // A 15 × 15 icon at the point.
    void initWithPoint(CGPoint point);
    // Setting the type it already has changes nothing.
    void setPromType(std::int32_t type);
    std::int32_t promType() const { return _promType; }

private:
    std::int32_t _promType { 0 };
};
