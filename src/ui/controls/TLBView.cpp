/*
 * Sets a view's look through a virtual call, so a subclass can replace it.
 */
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLBView)

TLBView::TLBView() = default;

TLBView::~TLBView() = default;

void TLBView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setCommonAttribute();
}

void TLBView::setCommonAttribute()
{
    setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(true);
}

void TLBView::initVariable() { }

void TLBView::setCustomAttribute() { }

Json& TLBView::mdicParam()
{
    // Made on first use; later calls return the same object, which lives with the view.
    if (!_mdicParam)
        _mdicParam = std::make_unique<Json>(Json::object());
    return *_mdicParam;
}
