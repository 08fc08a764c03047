// Immediate-mode controls without a window: nothing is pressed, values come back as given, and a
// window's contents still run.
#include "engine/render/gui.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(GuiHeadless, ControlsReportNoInputAndWindowsRunTheirContents) {
    Rect area(10, 10, 100, 20);
    EXPECT_FALSE(Gui::Button(area, "Go"));
    EXPECT_TRUE(Gui::Toggle(area, true, "Wireframe"));
    EXPECT_FALSE(Gui::Toggle(area, false, "Wireframe"));
    EXPECT_FLOAT_EQ(Gui::HorizontalSlider(area, 0.25f, 0, 1), 0.25f);
    int ran = -1;
    Rect placed = Gui::Window(7, Rect(50, 60, 300, 200), [&](int id) { ran = id; }, "Inspector");
    EXPECT_EQ(ran, 7);
    EXPECT_EQ(placed, Rect(50, 60, 300, 200));
}
