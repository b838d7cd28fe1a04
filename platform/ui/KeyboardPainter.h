#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <string>

namespace LayerPainting {

class LayerPainter;

// The on-screen keyboard where it stands, over the app's windows: the input's own input and accessory views, or
// keys of the kind the input asks for.
class KeyboardPainter {
public:
    explicit KeyboardPainter(LayerPainter& painter)
        : _painter(painter)
    {
    }

    void paint();
    // The keys the input asks for over the area, in points; `toDevice` takes points to device pixels.
    void paintKeys(const TextInput& input, const CGRect& area, const CGAffineTransform& toDevice);

private:
    // One key: a rounded face with its label centred, or a drawn sign.
    void paintKey(const CGRect& key, const std::string& label, bool isDark, const CGAffineTransform& toDevice);

    LayerPainter& _painter;
};

}
