#pragma once

#include "platform/ui/CALayer.h"

#include <string>
#include <vector>

inline constexpr const char* kCAEmitterLayerPoint = "point";
inline constexpr const char* kCAEmitterLayerUnordered = "unordered";

// What one kind of particle looks like and how it moves. Kept as set: nothing is emitted or drawn headless.
class CAEmitterCell : public NSObject {
    TULO_OBJECT(CAEmitterCell, NSObject)
public:
    static Ref<CAEmitterCell> emitterCell();

    std::string name;
    float birthRate { 0 }; // Particles per second.
    float lifetime { 0 }; // Seconds.
    float lifetimeRange { 0 };
    Ref<UIColor> color;
    Ref<UIImage> contents;
    double velocity { 0 }; // Points per second.
    double velocityRange { 0 };
    double emissionRange { 0 }; // Radians.
    double scale { 1 };
    double scaleSpeed { 0 };
    double spin { 0 }; // Radians per second.
};

// A layer that emits particles of its cells from a shape. Kept as set: nothing is emitted or drawn headless.
class CAEmitterLayer final : public CALayer {
    TULO_OBJECT(CAEmitterLayer, CALayer)
public:
    static Ref<CAEmitterLayer> layer();

    CGPoint emitterPosition;
    CGSize emitterSize;
    std::string emitterShape { kCAEmitterLayerPoint };
    std::string renderMode { kCAEmitterLayerUnordered };
    std::vector<Ref<CAEmitterCell>> emitterCells;
};
