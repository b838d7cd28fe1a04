#pragma once

#include "platform/kits/CLLocationManager.h"
#include "platform/ui/UIView.h"

#include <string>

class UIImage;

// What a map shows at a coordinate: a store pin, a callout, the user's position.
class MKAnnotation {
public:
    virtual ~MKAnnotation() = default;
    virtual CLLocationCoordinate2D coordinate() const = 0;
    virtual std::string title() const { return {}; }
    virtual std::string subtitle() const { return {}; }
};

// The view a map shows for one annotation, found again by its reuse identifier once the annotation has gone.
// Its centre offset moves it from the annotation's point, in points. Main thread only.
class MKAnnotationView : public UIView {
    TULO_OBJECT(MKAnnotationView, UIView)
public:
    virtual void initWithAnnotation(const Ref<MKAnnotation>& annotation, const std::string& reuseIdentifier);
    virtual void setAnnotation(const Ref<MKAnnotation>& annotation) { _annotation = annotation; }
    const Ref<MKAnnotation>& annotation() const { return _annotation; }
    const std::string& reuseIdentifier() const { return _reuseIdentifier; }
    virtual void prepareForReuse() { }

    const Ref<UIImage>& image() const { return _image; }
    // The view takes the picture's size.
    void setImage(const Ref<UIImage>& image);
    CGPoint centerOffset { 0, 0 };
    bool canShowCallout { false };
    bool isSelected() const { return _isSelected; }
    void setSelected(bool selected) { _isSelected = selected; }
    // A finger on the view selects its annotation on the map that shows it; a control in the view keeps its own
    // taps. The map calls it as it adds the view.
    void listenForTaps();
    void tapped(UITapGestureRecognizer& recognizer);

private:
    Ref<MKAnnotation> _annotation;
    std::string _reuseIdentifier;
    Ref<UIImage> _image;
    bool _isSelected { false };
    bool _isListening { false };
};
