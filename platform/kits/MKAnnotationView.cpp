#include "platform/kits/MKAnnotationView.h"

#include "platform/kits/MKMapView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(MKAnnotationView)

void MKAnnotationView::initWithAnnotation(const Ref<MKAnnotation>& annotation, const std::string& reuseIdentifier)
{
    initWithFrame(CGRectZero);
    _annotation = annotation;
    _reuseIdentifier = reuseIdentifier;
}

void MKAnnotationView::setImage(const Ref<UIImage>& image)
{
    _image = image;
    layer()->contents = image;
    if (image) {
        auto size = image->size();
        setBounds(CGRect { 0, 0, size.width, size.height });
    }
}

void MKAnnotationView::listenForTaps()
{
    if (_isListening)
        return;
    _isListening = true;
    auto recognizer = std::make_shared<UITapGestureRecognizer>();
    recognizer->initWithTarget(self<MKAnnotationView>(), &MKAnnotationView::tapped);
    addGestureRecognizer(recognizer);
}

void MKAnnotationView::tapped(UITapGestureRecognizer&)
{
    for (auto holder = superview(); holder; holder = holder->superview()) {
        if (auto map = dynamicCast<MKMapView>(holder)) {
            if (_annotation)
                map->selectAnnotation(_annotation, true);
            return;
        }
    }
}
