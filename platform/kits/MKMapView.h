#pragma once

#include "platform/kits/MKAnnotationView.h"

#include <string>
#include <vector>

class MKMapView;

// Degrees.
struct MKCoordinateSpan {
    double latitudeDelta { 0 };
    double longitudeDelta { 0 };
};

struct MKCoordinateRegion {
    CLLocationCoordinate2D center;
    MKCoordinateSpan span;
};

inline MKCoordinateSpan MKCoordinateSpanMake(double latitudeDelta, double longitudeDelta)
{
    return { latitudeDelta, longitudeDelta };
}

inline MKCoordinateRegion MKCoordinateRegionMake(CLLocationCoordinate2D center, MKCoordinateSpan span)
{
    return { center, span };
}

inline CLLocationCoordinate2D CLLocationCoordinate2DMake(double latitude, double longitude)
{
    return { latitude, longitude };
}

enum class MKMapType { Standard = 0, Satellite = 1, Hybrid = 2 };

// The device's own position on a map; its title is the app's to set.
class MKUserLocation final : public NSObject, public MKAnnotation {
    TULO_OBJECT(MKUserLocation, NSObject)
public:
    CLLocationCoordinate2D coordinate() const override { return location; }
    std::string title() const override { return titleText; }
    void setTitle(const std::string& title) { titleText = title; }

    CLLocationCoordinate2D location;
    std::string titleText;
};

// Why the map could not find the device: the error's code and the recovery suggestion its user information carries.
struct MKLocateError {
    long code { 0 };
    std::string localizedRecoverySuggestion;
};

// A pin at a coordinate.
class MKPointAnnotation final : public NSObject, public MKAnnotation {
    TULO_OBJECT(MKPointAnnotation, NSObject)
public:
    CLLocationCoordinate2D coordinate() const override { return location; }
    std::string title() const override { return titleText; }
    void setCoordinate(CLLocationCoordinate2D coordinate) { location = coordinate; }

    CLLocationCoordinate2D location;
    std::string titleText;
};

// What a map tells its delegate, on the main thread.
class MKMapViewDelegate {
public:
    virtual ~MKMapViewDelegate() = default;
    // Nothing means the map's default view (a plain annotation view under the identifier "MKDefault").
    virtual Ref<MKAnnotationView> mapViewViewForAnnotation(MKMapView&, const Ref<MKAnnotation>&) { return nullptr; }
    virtual void mapViewDidAddAnnotationViews(MKMapView&, const std::vector<Ref<MKAnnotationView>>&) { }
    virtual void mapViewRegionWillChangeAnimated(MKMapView&, bool) { }
    virtual void mapViewRegionDidChangeAnimated(MKMapView&, bool) { }
    virtual void mapViewDidSelectAnnotationView(MKMapView&, MKAnnotationView&) { }
    virtual void mapViewDidDeselectAnnotationView(MKMapView&, MKAnnotationView&) { }
    // While the map shows the user's position: every new position, or why none could be found.
    virtual void mapViewDidUpdateUserLocation(MKMapView&, MKUserLocation&) { }
    virtual void mapViewDidFailToLocateUserWithError(MKMapView&, const MKLocateError&) { }
};

// A map that draws a plain ground with each annotation's view at its coordinate (the region projected onto the
// bounds, north up), a tap on a view selecting its annotation, and records what it shows: the region, the map type, the annotations in the order
// they were added, their views (front-most last) and the selection. Views for new annotations are asked of the
// delegate on the next turn of the main queue, or at once when a view is looked up, so a delegate set right after
// the annotations still provides them. A removed annotation's view waits under its reuse identifier. Main thread.
class MKMapView final : public UIView {
    TULO_OBJECT(MKMapView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void layoutSubviews() override;
    // Where the coordinate lies in the map's bounds, in points, for the region shown.
    CGPoint convertCoordinateToPoint(CLLocationCoordinate2D coordinate) const;

    WeakRef<MKMapViewDelegate> delegate;
    MKMapType mapType { MKMapType::Standard };

    const MKCoordinateRegion& region() const { return _region; }
    // Tells the delegate the region will change and has changed, even when it stays the same.
    void setRegion(const MKCoordinateRegion& region, bool animated);
    CLLocationCoordinate2D centerCoordinate() const { return _region.center; }
    // Keeps the span.
    void setCenterCoordinate(CLLocationCoordinate2D center, bool animated);

    bool showsUserLocation() const { return _showsUserLocation; }
    // Showing adds the user-location annotation; hiding removes it.
    void setShowsUserLocation(bool shows);
    const Ref<MKUserLocation>& userLocation() const { return _userLocation; }

    // The annotations on the map, the user location included while it is shown, in the order they were added.
    const std::vector<Ref<MKAnnotation>>& annotations() const { return _annotations; }
    void addAnnotation(const Ref<MKAnnotation>& annotation);
    void addAnnotations(const std::vector<Ref<MKAnnotation>>& annotations);
    void removeAnnotation(const Ref<MKAnnotation>& annotation);
    void removeAnnotations(const std::vector<Ref<MKAnnotation>>& annotations);

    // The view an annotation on the map has (made now if it is still due), or nothing.
    Ref<MKAnnotationView> viewForAnnotation(const Ref<MKAnnotation>& annotation);
    Ref<MKAnnotationView> dequeueReusableAnnotationViewWithIdentifier(const std::string& identifier);
    // The annotation views from back to front.
    std::vector<Ref<MKAnnotationView>> annotationViews();

    // At most one annotation is selected; selecting another deselects the first, each with its delegate call.
    void selectAnnotation(const Ref<MKAnnotation>& annotation, bool animated);
    void deselectAnnotation(const Ref<MKAnnotation>& annotation, bool animated);
    std::vector<Ref<MKAnnotation>> selectedAnnotations() const;

    // Test verb: the user taps the view of the annotation at this index of annotations(); nothing outside it.
    void selectAnnotation(long index);
    // Asks the delegate for the views still due.
    void makeDueAnnotationViews();
    // Test verbs, heard only while the map shows the user's position: the device is found at the coordinate (the
    // user location moves there), or cannot be found.
    void deliverUserLocation(double latitude, double longitude);
    void failToLocateUser(const MKLocateError& error);

private:
    void scheduleDueViews();

    MKCoordinateRegion _region { { 0, 0 }, { 180, 360 } };
    bool _showsUserLocation { false };
    Ref<MKUserLocation> _userLocation;
    std::vector<Ref<MKAnnotation>> _annotations;
    std::vector<std::pair<Ref<MKAnnotation>, Ref<MKAnnotationView>>> _views;
    std::vector<Ref<MKAnnotation>> _dueViews;
    std::vector<Ref<MKAnnotationView>> _reusableViews;
    Ref<MKAnnotation> _selected;
    Ref<UIView> _annotationContainer;
    bool _isFlushScheduled { false };
};
