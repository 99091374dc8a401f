/*
 * Works the older editing panel, which shows one channel in a single text field, in place of the
 * panel that Collect opened. Edits to size, rotation and position add up on one object, and a save
 * sends that object alone.
 */
#include "Operator.h"
#include "TrackCollect/ControlPlaneOld.h"
#include "scene/Catalog.h"
#include "scene/Template.h"

namespace arshow {
namespace {

class LegacyPanel : public Collecting {
protected:
    LegacyPanel() {
        Collect({Model("gem"), Model("unseen")}, R"("gem")");
        Object("ControlPlane")->SetActive(false);
        const auto panel =
            LoadBuiltIn<Template>("screens/ControlPlaneOld.json")->Instantiate(Object("Canvas"));
        // "unseen" is listed too, though the poster shows only "gem".
        panel->Get<ControlPlaneOld>()->AddAssetName({"gem", "unseen"});
        Wait();
    }

    void Change(const std::string& text) {
        Enter("Info", text);
        Tap("Change");
    }
};

TEST_F(LegacyPanel, EditsOneChannelAtATimeAndSavesOneObject) {
    Pick("ControlValue/Dropdown", "大小");
    Tap("IncreaseButton");
    EXPECT_EQ(Text("Info"), "2,2,2");
    // Only "1,2,3" is taken. The rest lack a part or have one that is not a finite number, and the
    // save below still has 1,2,3.
    for (const char* text : {"1,2,3", "4,5", "4,x,6", "4,NaN,6", ""}) Change(text);

    Pick("ControlValue/Dropdown", "旋转Y");
    Change("45");
    Pick("ControlValue/Dropdown", "位置Z");
    Enter("Multiple/InputField", "0.25");
    Tap("ReduceButton");
    EXPECT_EQ(Save(), R"({"assetName":"gem","position":"0,0,-0.25","rotation":"0,45,0","scale":"1,2,3"})");

    Tap("AssetSelect/Reset");
    EXPECT_EQ(Text("Info"), "0");
    // There is no shown object to step, so the text stays "0".
    Pick("AssetSelect/Dropdown", "unseen");
    Tap("IncreaseButton");
    EXPECT_EQ(Text("Info"), "0");

    Tap("SwitchButton");
    // Gives the panel time to slide until its text field is below the screen.
    Wait(0.25f);
    EXPECT_EQ(Text("SwitchButton/Text"), "↑");
    EXPECT_LT(Aim("Info").y, 0);
}

}  // namespace
}  // namespace arshow
