/*
 * Borrows a toolbar's layer as the view's blurred background and keeps its frame and tint in step
 * with the view.
 */
#include "src/ui/controls/TLBlurView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIToolbar.h"

TULO_REGISTER_CLASS(TLBlurView)

TLBlurView::TLBlurView() = default;

TLBlurView::~TLBlurView() = default;

void TLBlurView::initWithCoder() { setup(); }

void TLBlurView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setup();
}

void TLBlurView::init()
{
    initWithFrame(CGRectZero);
    setup();
}

void TLBlurView::layoutSubviews()
{
    UIView::layoutSubviews();
    if (_toolbar)
        _toolbar->setFrame(bounds());
}

void TLBlurView::setup()
{
    setClipsToBounds(true);
    // init gets here twice, once through initWithFrame; the second call must not add another
    // layer.
    if (_toolbar)
        return;
    _toolbar = std::make_shared<UIToolbar>();
    _toolbar->initWithFrame(bounds());
    // Picks up a tint set before the toolbar existed; later ones reach it through
    // setBlurTintColor.
    _toolbar->barTintColor = _blurTintColor;
    layer()->insertSublayer(_toolbar->layer(), 0);
}

void TLBlurView::setBlurTintColor(const Ref<UIColor>& color)
{
    _blurTintColor = color;
    if (_toolbar)
        _toolbar->barTintColor = color;
}
