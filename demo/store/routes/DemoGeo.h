#pragma once

#include <algorithm>
#include <cmath>

// Positions on the map as the demo store measures them: the store finder and the cinemas read one distance.
namespace DemoGeo {

// Kilometres between two positions (degrees) on the sphere, along its surface.
inline double kilometresBetween(double latitude1, double longitude1, double latitude2, double longitude2)
{
    constexpr double earthRadiusKm = 6371.0;
    constexpr double radians = 3.14159265358979323846 / 180.0;
    double dLatitude = (latitude2 - latitude1) * radians;
    double dLongitude = (longitude2 - longitude1) * radians;
    double a = std::sin(dLatitude / 2) * std::sin(dLatitude / 2)
        + std::cos(latitude1 * radians) * std::cos(latitude2 * radians) * std::sin(dLongitude / 2)
            * std::sin(dLongitude / 2);
    return 2 * earthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

} // namespace DemoGeo
