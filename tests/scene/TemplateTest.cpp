/*
 * Turns small in-memory zip bundles into templates and checks the scene objects made from them. A
 * map of file names and texts goes through MakeZip and Bundle to a Template, whose Instantiate
 * makes the objects that the tests compare. Component types and the Paint reader are registered in
 * the catalog first, because the JSON refers to them by name. Mistakes in the JSON surface while
 * the bundle is read, before an object is made. The last test leaves bundles aside and sets the
 * same kinds of field by name.
 */
#include "scene/Template.h"

#include "scene/Catalog.h"
#include "scene/WorldFixture.h"
#include "support/Zip.h"

namespace arshow {
namespace {

using Files = std::map<std::string, std::string>;

struct Paint : Resource {
    Color color;
};

struct Gear {
    int teeth = 0;
    void Fields(RecordFields& fields) { fields.Add("teeth", teeth); }
};

struct Lever {
    Ref<SceneObject> handle;
    // A lever without this key is refused, while an empty path counts as given and means the
    // object that holds the component.
    void Fields(FieldList& fields) { fields.Require("handle", handle); }
};

// Has fields of many kinds, so that one component exercises numbers, enums, records, lists, links
// and resources.
struct Machine : Component {
    void Fields(FieldList& fields) override {
        // Inherited fields such as "enabled" are added here; without this call the JSON could not
        // set them.
        Component::Fields(fields);
        fields.Add("speed", speed).Add("space", space).Add("gear", gear).Add("switches", switches);
        fields.Add("partner", partner).Add("levers", levers);
        fields.Add("paint", paint).Add("manual", manual).Add("product", product);
    }

    float speed = 1;
    Space space = Space::World;
    std::optional<Gear> gear;
    std::vector<bool> switches;
    Ref<Machine> partner;
    std::vector<Lever> levers;
    Shared<Paint> paint;
    Shared<TextFile> manual;
    Shared<Template> product;
};

class Templates : public WorldFixture {
protected:
    Templates() {
        catalog.AddComponents<Machine, Witness>();
        // The list refers to paint->color itself, so ReadFields fills the new Paint in place
        // before it is returned. The same reader serves a Paint in its own file and one written
        // inline.
        catalog.AddReader<Paint>([](const Json& value, TemplateReader& reader) {
            const auto paint = Make<Paint>();
            reader.ReadFields(value, FieldList().Add("color", paint->color));
            return paint;
        });
    }

    static Shared<Template> Read(const Files& files) {
        // The Bundle is a temporary that ends with this statement, so whatever Instantiate needs
        // later must be kept alive by the Template.
        return Bundle(MakeZip(files), "toys/toy.zip").Find("toy");
    }

    Catalog catalog;
};

TEST_F(Templates, ACopyHasItsOwnLinksAndSharesResources) {
    // "Arm#2" means the second Machine on Arm, the one with speed 3. "red.json" is named twice on
    // purpose, to show that both Machines get one Paint.
    const auto toy = Read({{"toy.json", R"({"name": "Toy", "scale": 2, "components": [
        {"type": "Machine", "partner": "Arm#2", "levers": [{"handle": "Arm/Tip"}, {"handle": ""}],
         "paint": "red.json", "manual": "docs/read.txt", "product": {"name": "Bolt"}}, {"type": "Witness"}],
      "children": [{"name": "Arm", "position": [0, 1, 0], "active": false, "children": [{"name": "Tip"}],
        "components": [{"type": "Machine"}, {"type": "Machine", "speed": 3, "enabled": false, "paint": "red.json"}]}]})"},
                           {"red.json", R"({"color": "#ff0000"})"},
                           {"docs/read.txt", "Wind it up."}});
    // Reading a bundle runs no component callbacks; they begin with Instantiate.
    EXPECT_EQ(TakeNotes(), Notes{});

    const auto copy = toy->Instantiate()->Copy();
    const auto machine = copy->Get<Machine>();
    // One pair comes from the instance and one from its copy. Taking the notes above keeps earlier
    // ones out of this count.
    EXPECT_EQ(TakeNotes(), (Notes{"Toy.Awake", "Toy.OnEnable", "Toy.Awake", "Toy.OnEnable"}));
    // Links must lead into the copy's own tree, not back to the instance it was copied from.
    EXPECT_EQ(machine->partner->Self(), copy->Child("Arm"));
    EXPECT_EQ(machine->partner->speed, 3);
    EXPECT_FALSE(machine->partner->IsEnabled() || copy->Child("Arm")->IsActive());
    EXPECT_EQ(machine->levers.at(0).handle, copy->Child("Arm/Tip"));
    EXPECT_EQ(machine->levers.at(1).handle, copy);
    // Arm stands at y = 1 under a root of scale 2, and Tip adds no offset, which gives 2 * 1 = 2.
    EXPECT_EQ(machine->levers[0].handle->Position(), Vector3(0, 2, 0));
    EXPECT_EQ(machine->paint, machine->partner->paint);
    EXPECT_EQ(machine->paint->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(machine->manual->text, "Wind it up.");
    EXPECT_EQ(machine->product->Instantiate()->name, "Bolt");
    // The message gives the object's path and also its source file, which even a copy still knows.
    EXPECT_THAT([&] { copy->Child<Witness>("Arm"); },
                FailsWith("\"Toy/Arm\" (from toys/toy.zip: toy.json) has no Witness"));
}

TEST_F(Templates, AnIncludedTemplateIsTheStartingPoint) {
    const auto toy = Read({{"toy.json", R"({"template": "base.json", "name": "Toy", "layer": 3,
                                 "components": [{"type": "Machine", "speed": 5}], "children": [{"name": "Added"}]})"},
                           {"base.json", R"({"tag": "Base", "layer": 1, "children": [{"name": "Own"}],
                                 "components": [{"type": "Machine", "levers": [{"handle": "Own"}]}]})"}})
                         ->Instantiate();
    // The name comes from toy.json and the tag from base.json; where both give a layer, 3 replaces
    // 1.
    EXPECT_EQ(std::tuple(toy->name, toy->tag, toy->layer), std::tuple("Toy", "Base", 3));
    // The including file's layer reaches Own, which base.json brought along, but not Added, which
    // toy.json itself adds.
    EXPECT_EQ(std::pair(toy->Child("Own")->layer, toy->Child("Added")->layer), std::pair(3, 0));
    // Included children come before added ones. Comparing the first with the lever's handle also
    // shows that the link made in base.json survived.
    EXPECT_THAT(toy->Children(),
                testing::ElementsAre(toy->Get<Machine>()->levers.at(0).handle, toy->Child("Added")));
    // The Machine in toy.json changes the included one instead of adding a second: speed becomes 5
    // and the levers stay.
    EXPECT_EQ(toy->Components().size(), 1u);
    EXPECT_EQ(toy->Get<Machine>()->speed, 5);
}

TEST_F(Templates, AMistakeNamesTheBundleAndThePlace) {
    // Each pair holds keys to put into the child Arm and a part of the message they must cause.
    // The root has no name of its own, so messages call it "toy" after its file.
    const std::pair<const char*, const char*> cases[] = {
        {R"("colour": 1)", "toy/Arm has no field \"colour\""},
        {R"("layer": 32)", "toy/Arm.layer must be"},
        {R"("components": [{"type": "Motor"}])", "toy/Arm.components[0]: There is no component \"Motor\""},
        {R"("components": [{"type": "Machine", "sped": 1}])", "toy/Arm: Machine has no field \"sped\""},
        {R"("components": [{"type": "Machine", "partner": "Leg"}])",
         "Machine.partner: there is no object \"Leg\""},
        {R"("components": [{"type": "Machine", "partner": ""}])", "Machine.partner: there is no Machine"},
        {R"("components": [{"type": "Machine", "levers": [{}]}])", "Machine.levers[0].handle must be given"},
        {R"("components": [{"type": "Machine", "paint": {"colour": 1}}])",
         "Machine.paint: Paint has no field"},
        {R"("components": [{"type": "Machine", "manual": "../secret"}])", "has no file \"../secret\""},
        {R"("components": [{"type": "Machine", "product": "toy.json"}])", "includes itself"},
        {R"("template": "./toy.json")", "includes itself"},
    };
    for (const auto& [keys, message] : cases) {
        // Doubled braces are literal braces to fmt, and those inside keys are left alone because
        // keys is an argument. The second case becomes {"children": [{"name": "Arm", "layer":
        // 32}]}.
        const Files files{{"toy.json", fmt::format(R"({{"children": [{{"name": "Arm", {}}}]}})", keys)}};
        EXPECT_THAT([&] { Read(files); }, AllOf(FailsWith("toys/toy.zip: toy.json: "), FailsWith(message)))
            << keys;
    }
    EXPECT_THAT([&] { Read({{"other.json", "{}"}}); }, FailsWith("The bundle toys/toy.zip has no toy.json"));
}

TEST_F(Templates, IncludesCannotMultiplyOrNestWithoutBound) {
    // Makes files 0.json up to levels.json, each including the next one branches times; the last
    // is an empty object, which ends the chain.
    const auto chain = [](int levels, int branches) {
        Files files{{fmt::format("{}.json", levels), "{}"}, {"toy.json", R"({"template": "0.json"})"}};
        for (int level = 0; level < levels; ++level) {
            std::string children;
            for (int i = 0; i < branches; ++i)
                children += fmt::format(R"({{"template": "{}.json"}},)", level + 1);
            // The closing {} follows the comma after the last include, since JSON allows no
            // trailing comma. It also adds one plain child per level.
            files[fmt::format("{}.json", level)] = R"({"children": [)" + children + "{}]}";
        }
        return files;
    };
    // Ten small files would unfold to 20^8, about 25.6 billion, objects on the lowest level alone,
    // so the limit must act while they are being unfolded.
    EXPECT_THAT([&] { Read(chain(8, 20)); }, FailsWith("objects and components"));
    // One branch per level keeps the number of objects small, so here the nesting is what must be
    // refused.
    EXPECT_THAT([&] { Read(chain(100, 1)); }, FailsWith("deep"));
}

TEST_F(Templates, FieldsAreReachedByNameAndRefuseTheWrongKind) {
    const auto object = SceneObject::Create("a");
    const auto machine = catalog.AddComponent(*object, "Machine").As<Machine>();
    // The list is bound to this one live component: setting a field through it changes machine
    // directly.
    const auto fields = FieldList::Of(*catalog.FindComponent(*object, "Machine"));
    const ValueMap values{{"speed", 2.5},
                          {"space", "Self"},
                          {"gear", ValueMap{{"teeth", 7.0}}},
                          {"switches", ValueList{true}},
                          {"partner", Ref<Object>(machine)}};
    fields.SetAll(values);
    // Comparing with == works for speed because 2.5 is exact in a float and comes back as the same
    // double.
    for (const auto& [name, value] : values) EXPECT_TRUE(fields.Find(name)->Get() == value) << name;

    // Each value misses its field in another way: too large for a float, an unknown enum name, no
    // record, a number for a bool, and a link to an object that is no Machine.
    const ValueMap wrong{{"speed", 1e99},
                         {"space", "Outer"},
                         {"gear", true},
                         {"switches", ValueList{1.0}},
                         {"partner", Ref<Object>(object)}};
    for (const auto& row : wrong)
        EXPECT_THAT([&] { fields.Find(row.first)->Set(row.second); }, FailsWith(row.first));
    // A refused value leaves the field as SetAll left it; 7.0 was stored as the int 7.
    EXPECT_EQ(std::tuple(machine->speed, machine->space, machine->gear->teeth),
              std::tuple(2.5f, Space::Self, 7));
    EXPECT_EQ(machine->partner, machine);
}

}  // namespace
}  // namespace arshow
