#include "platform/kits/MKAnnotationView.h"

#include "platform/core/Registration.h"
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
    if (image) {
        auto size = image->size();
        setBounds(CGRect { 0, 0, size.width, size.height });
    }
}
