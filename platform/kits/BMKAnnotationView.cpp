#include "platform/kits/BMKAnnotationView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(BMKPointAnnotation)
TULO_REGISTER_CLASS(BMKActionPaopaoView)
TULO_REGISTER_CLASS(BMKAnnotationView)
TULO_REGISTER_CLASS(BMKPinAnnotationView)

void BMKActionPaopaoView::initWithCustomView(const Ref<UIView>& customView)
{
    initWithFrame(customView ? customView->bounds() : CGRectZero);
    _customView = customView;
    if (customView)
        addSubview(customView);
}

void BMKAnnotationView::initWithAnnotation(const Ref<BMKAnnotation>& annotation, const std::string& reuseIdentifier)
{
    initWithFrame(CGRectZero);
    _annotation = annotation;
    _reuseIdentifier = reuseIdentifier;
}

void BMKAnnotationView::setImage(const Ref<UIImage>& image)
{
    _image = image;
    if (image) {
        auto size = image->size();
        setBounds(CGRect { 0, 0, size.width, size.height });
    }
    placeBubble();
}

void BMKAnnotationView::setPaopaoView(const Ref<BMKActionPaopaoView>& paopaoView)
{
    if (_paopaoView)
        _paopaoView->removeFromSuperview();
    _paopaoView = paopaoView;
    placeBubble();
}

void BMKAnnotationView::setCanShowCallout(bool canShow)
{
    _canShowCallout = canShow;
    placeBubble();
}

void BMKAnnotationView::setSelected(bool selected)
{
    _isSelected = selected;
    placeBubble();
}

void BMKAnnotationView::placeBubble()
{
    if (!_paopaoView)
        return;
    if (!_isSelected || !_canShowCallout) {
        _paopaoView->removeFromSuperview();
        return;
    }
    auto bubble = _paopaoView->bounds();
    _paopaoView->setFrame(CGRect {
        (bounds().size.width - bubble.size.width) / 2, -bubble.size.height, bubble.size.width, bubble.size.height });
    if (_paopaoView->superview().get() != this)
        addSubview(_paopaoView);
}
