#pragma once

#include "src/home/content/TLMBigSmallTemplet.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/floors/TLFSYBaseCell.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/WebImageDownloader.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A screen of a chosen width in a visible key window, for the floor views; picture addresses point at a closed
// loopback port, so loads fail at once and nothing leaves the machine.
class FloorViewTest : public testing::Test {
protected:
    void TearDown() override
    {
        if (_window)
            _window->setHidden(true);
        _window.reset();
        WebImageDownloader::shared().resetForTesting();
        DeviceProfile::resetForTesting();
    }

    static void setScreen(double width, double height = 667, double scale = 2)
    {
        auto& profile = DeviceProfile::shared();
        profile.screenWidth = width;
        profile.screenHeight = height;
        profile.screenScale = scale;
    }

public:
    static std::string picture(const std::string& name) { return "http://127.0.0.1:9/" + name + ".png"; }

    static Ref<TLMImgListItem> image(const std::string& address, long long promsType = 1)
    {
        auto item = std::make_shared<TLMImgListItem>();
        item->imageUrl = address;
        item->promsType = promsType;
        return item;
    }

    static Ref<TLMPromsCMSTempletItem> floor(const std::string& code, const std::string& name = "")
    {
        auto item = std::make_shared<TLMPromsCMSTempletItem>();
        item->templetCode = code;
        item->displayName = name;
        return item;
    }

protected:
    Ref<UIWindow> window()
    {
        if (!_window) {
            _window = std::make_shared<UIWindow>();
            _window->initWithFrame(UIScreen::mainScreen()->bounds());
            _window->makeKeyAndVisible();
        }
        return _window;
    }

    // Adds the view to the window and lays it out, so that taps reach it.
    template <class View> Ref<View> shown(const Ref<View>& view)
    {
        window()->addSubview(view);
        window()->layoutIfNeeded();
        return view;
    }

    // A floor cell made as the collection view makes it: by class name, at its row size for the model.
    template <class Cell> Ref<Cell> makeCell(const Ref<NSObject>& model)
    {
        auto size = TLFSYBaseCell::sizeOfCellClass(Cell::staticClassName(), model);
        auto cell = std::make_shared<Cell>();
        cell->initWithFrame(CGRectMake(0, 0, size.width, size.height));
        return cell;
    }

private:
    Ref<UIWindow> _window;
};
