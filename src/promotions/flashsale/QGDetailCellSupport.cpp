/*
 * Builds the divider picture view that the row cells share; when the image cannot be found, the
 * view returned has none set.
 */
#include "src/promotions/flashsale/QGDetailCellSupport.h"

#include "src/ui/controls/TLBImageView.h"

#include "platform/ui/UIImage.h"

namespace QGDetailCellSupport {

Ref<TLBImageView> dividerImageView(const CGRect& frame)
{
    auto divider = TLBImageView::getWithFrame(frame);
    if (auto image = UIImage::imageNamed("divider"))
        divider->setImage(image->resizableImageWithCapInsets(UIEdgeInsetsMake(1, 2, 0, 2)));
    return divider;
}

}
