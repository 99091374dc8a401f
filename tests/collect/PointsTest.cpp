/*
 * Checks when the points of a sample follow edits made to the object "lighthouse", for one sample
 * on a block and one on a map. CollectOn starts the sample with some of its JSON text replaced,
 * walks to the place and opens the position inputs. The tests then compare the position of
 * "Middle" with what was typed.
 */
#include "Operator.h"

namespace arshow {
namespace {

class Points : public testing::Test, public Operator {
protected:
    Points() : Operator({.screen = {360, 640}}) {}

    /// The point's own rules would keep its objects hidden from where the operator stands.
    void CollectOn(const std::string& command, std::map<std::string, std::string> changes = {}) {
        // The key is text to find and the value its replacement, so this puts a member in front of
        // each "pointName".
        changes[R"("pointName")"] = R"("isNeedInVisibalView": true, "pointName")";
        Start(SampleCommand(command, changes));
        FindPlace();
        Tap("Group0/Pos");
    }

    void FindPlace() {
        Walk(Vector3(0, 1.5f, 0.6f), Vector3(0, 1.1f, 4), 0);
        WaitUntilShown(true);
    }

    void WaitUntilShown(bool shown) {
        // Gives up after 300 frames, so a place that is never found fails the assertion below
        // instead of hanging the test.
        for (int frame = 0; frame < 300 && IsShown("lighthouse") != shown; ++frame) Wait();
        ASSERT_EQ(IsShown("lighthouse"), shown);
        // The panel has to come and go together with the object.
        EXPECT_EQ(IsShown("ControlPlane"), shown);
    }

    float PointX() const { return Object("Middle")->Position().x; }
};

TEST_F(Points, InABlockTheyFollowTypedPositionsButNotSteps) {
    CollectOn("collect-block");
    Enter("XInputField", "0.5");
    EXPECT_NEAR(PointX(), 0.5f, 0.05f);
    Enter("Amplitude", "1");
    // A step of 1 would bring the point to 1.5 if it followed.
    Tap("XButtons/Plus");
    EXPECT_NEAR(PointX(), 0.5f, 0.05f);
}

TEST_F(Points, OnAMapTheyFollowWhenTheInputOpensAndEditsOutlastLosingTheMap) {
    CollectOn("collect-map");
    Enter("XInputField", "0.5");
    // On a map the typed value moves the object but not yet the point, which catches up once the
    // place was lost and found again.
    EXPECT_NEAR(PointX(), 0, 0.05f);

    Walk({}, Vector3(0, 1.5f, -4), 0);
    WaitUntilShown(false);
    FindPlace();
    EXPECT_THAT(Object("lighthouse")->LocalPosition(), IsCloseTo({0.5f, -0.4f, 2}));
    EXPECT_NEAR(PointX(), 0.5f, 0.05f);
}

TEST_F(Points, OnAMapFittingToAPictureIsNotOfferedAndAPictureSoFittedShowsItsOwnSize) {
    CollectOn("collect-map", {{R"("sizeRule": "3")", R"("sizeRule": "1")"},
                              {R"("postcard"])", R"("postcard", "free"])"},
                              {R"("assets": [)", R"("assets": [)" + Postcard("free", "null") + ", "}});
    Pick("AssetSelect", "free");
    Tap("Group0/Scale");
    // Two options remain, without the one that fits to a picture. The rule "1" is then shown as
    // the original size, yet the save still sends "1".
    EXPECT_EQ(Object("SizeRule/Content")->Children().size(), 2);
    EXPECT_EQ(Text("SizeRule/ShowText"), "Custom dimensions");
    Pick("AssetSelect", "postcard");
    EXPECT_EQ(Text("SizeRule/ShowText"), "Original material size");
    EXPECT_THAT(Save(), testing::HasSubstr(R"("sizeRule":"1")"));
}

}  // namespace
}  // namespace arshow
