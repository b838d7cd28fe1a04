#pragma once

#include "src/cinema/cinemas/TLBaiduBaseMapViewController.h"

#include <string>

// "影院位置": the cinema on the map, and "查看线路" for the driving route from the user to it. Main thread.
class TLYingYuanDiZhiVC : public TLBaiduBaseMapViewController {
    TULO_OBJECT(TLYingYuanDiZhiVC, TLBaiduBaseMapViewController)
public:
    void viewDidLoad() override;
    void btnClickBack(UIControl& sender);
    // Opens the route page from what is known of the user's position now; nothing before it is known.
    void showLines(UIControl& sender);
    void noNetReflash() { }

    std::string cityName;
};
