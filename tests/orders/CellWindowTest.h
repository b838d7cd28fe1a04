#pragma once

#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

// Cells under test stand on a window of their own, so that they take taps.
class CellWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
    }
    void TearDown() override { window->setHidden(true); }

    template <class Cell> Ref<Cell> make(double height)
    {
        auto cell = std::make_shared<Cell>();
        cell->initWithStyle(UITableViewCellStyle::Default, Cell::staticClassName());
        cell->setFrame(CGRectMake(0, 0, 320, height));
        window->addSubview(cell);
        return cell;
    }

    Ref<UIWindow> window;
};
