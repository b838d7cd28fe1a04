/*
 * Shows the icon for a promotion type and loads a picture only when the type changes.
 */
#include "src/catalog/goodslist/TLPromImageView.h"

#include "platform/core/Registration.h"
#include "src/ui/controls/PromotionIcon.h"

TULO_REGISTER_CLASS(TLPromImageView)

void TLPromImageView::initWithPoint(CGPoint point) { initWithFrame(CGRectMake(point.x, point.y, 15, 15)); }

void TLPromImageView::setPromType(std::int32_t type)
{
    // A new icon already has type 0, so setting 0 first loads nothing.
    if (type == _promType)
        return;
    _promType = type;
    setImageNamed(promotionIconName(type));
}
