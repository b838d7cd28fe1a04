/*
 * Keeps the hand-offs to the maps application in one list shared by the whole process: opening
 * appends an entry, reading copies the list and a reset empties it.
 */
#include "platform/kits/MKMapItem.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(MKPlacemark)
TULO_REGISTER_CLASS(MKMapItem)

namespace {

// Main thread only, as the maps hand-off is.
std::vector<MKMapItem::OpenedMaps>& openedMapsLog()
{
    static std::vector<MKMapItem::OpenedMaps> log;
    return log;
}

}

void MKPlacemark::initWithCoordinate(CLLocationCoordinate2D coordinate, const Json& addressDictionary)
{
    _coordinate = coordinate;
    _addressDictionary = addressDictionary;
}

Ref<MKMapItem> MKMapItem::mapItemForCurrentLocation()
{
    auto item = std::make_shared<MKMapItem>();
    item->_isCurrentLocation = true;
    return item;
}

void MKMapItem::initWithPlacemark(const Ref<MKPlacemark>& placemark) { _placemark = placemark; }

bool MKMapItem::openMapsWithItems(const std::vector<Ref<MKMapItem>>& items, const Json& launchOptions)
{
    // The entry shares the items instead of copying them, so a name changed after the hand-off
    // shows in the log too.
    openedMapsLog().push_back(OpenedMaps { items, launchOptions });
    return true;
}

// The answer is a copy of the list, so a later reset leaves it whole.
std::vector<MKMapItem::OpenedMaps> MKMapItem::openedMaps() { return openedMapsLog(); }

void MKMapItem::resetForTesting() { openedMapsLog().clear(); }
