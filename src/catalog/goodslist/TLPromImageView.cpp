#include "src/catalog/goodslist/TLPromImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLPromImageView)

void TLPromImageView::initWithPoint(CGPoint point) { initWithFrame(CGRectMake(point.x, point.y, 15, 15)); }

void TLPromImageView::setPromType(std::int32_t type)
{
    if (type == _promType)
        return;
    _promType = type;
    const char* name = nullptr;
    switch (type) {
    case 1:
        name = "cuxiao1";
        break;
    case 2:
        name = "cuxiao2";
        break;
    case 3:
    case 4:
        name = "cuxiao3";
        break;
    case 5:
        name = "cuxiao5";
        break;
    case 6:
        name = "cuxiao6";
        break;
    case 20:
        name = "cuxiao20";
        break;
    case 21:
        name = "cuxiao21";
        break;
    case 99:
        name = "cuxiao99";
        break;
    default:
        break;
    }
    setImage(name ? UIImage::imageNamed(name) : nullptr);
}
