/*
 * Builds a drop-down list at run time from images, labels and toggles. contentValue holds the
 * texts and content the toggle built for each, in the same order; texts added before Start wait in
 * contentValue until CompleteOptions builds their options. Turning an option on updates the box,
 * closes the list and raises onValueChanged. Opening places the list and its scroll window against
 * the box and limits the window to the room on the screen.
 */
#include "TrackCollect/DropdownPlus.h"

#include <algorithm>
#include <cmath>

#include "TrackCollect/StartOrder.h"
#include "render/Graphics.h"
#include "widgets/LayoutGroup.h"
#include "widgets/Scroller.h"

namespace arshow {
namespace {

constexpr float kCheckWidth = 50;
constexpr float kLabelMargin = 20;
/// Kept free at the edge of the screen, where the back and save buttons are.
constexpr float kScreenMargin = 124;
// Counted in option heights; the half leaves the last option visibly cut.
constexpr float kMaxVisibleOptions = 8.5f;

Ref<Image> AddImage(SceneObject& parent, std::string name, Shared<Sprite> slicedSprite = {}) {
    const auto object = parent.AddChild(std::move(name));
    object->Add<Rectangle>();
    const auto image = object->Add<Image>();
    // Tested before the move on the next line, which would leave the pointer empty.
    image->sliced = static_cast<bool>(slicedSprite);
    image->sprite = std::move(slicedSprite);
    return image;
}

void Stretch(Rectangle& area, Vector2 anchorMax, Vector2 position, Vector2 sizeDelta) {
    area.SetAnchors({0, 0}, anchorMax);
    area.SetPivot({0.5f, 0.5f});
    area.SetAnchoredPosition(position);
    area.SetSizeDelta(sizeDelta);
}

}  // namespace

void DropdownPlus::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("checkSprite", checkSprite)
        .Add("contentValue", contentValue)
        .Add("toggleBackgroundSprite", toggleBackgroundSprite)
        .Add("contentSprite", contentSprite)
        .Add("direction", direction);
}

void DropdownPlus::AddContents(const std::vector<std::string>& value) {
    contentValue.insert(contentValue.end(), value.begin(), value.end());
    if (contentList) CompleteOptions();
}

void DropdownPlus::AddContent(const std::string& value) {
    contentValue.push_back(value);
    // Before the start the text only waits, and CompleteOptions later makes it an ordinary option
    // that reports its choice.
    if (contentList) content.push_back(BuildOption(value));
}

void DropdownPlus::SetSelectValue(const std::string& value) {
    // Loops over a copy, because turning an option on runs listeners that may add or clear
    // entries.
    for (const auto& option : std::vector(content)) {
        if (option->Name() == value) option->SetOn(true);
    }
}

void DropdownPlus::Clear() {
    for (const auto& option : content) option->Self()->Destroy();
    // Both lists are emptied together, since CompleteOptions takes the size of one as an index
    // into the other. Listeners are not told.
    content.clear();
    contentValue.clear();
    ShowChoice("");
}

void DropdownPlus::Awake() {
    button = GetOrAdd<Button>();
    showSelect = Child<Label>("ShowText");
}

void DropdownPlus::Start() {
    // Read before CompleteOptions, which derives the list's size and offset from it.
    sizeDelta = Get<Rectangle>()->LocalRect().Size();
    BuildList();
    CompleteOptions();
    button->clicked.Listen(this, [this] {
        if (contentList->Self()->IsActive()) {
            contentList->Self()->SetActive(false);
        } else {
            Open();
        }
    });
}

int DropdownPlus::StartOrder() const { return kDropdownStart; }

void DropdownPlus::BuildList() {
    contentList = AddImage(*Self(), "Content", contentSprite);
    contentList->catchesTouches = false;
    const auto list = contentList->Self();
    list->SetActive(false);
    list->Add<VerticalLayout>();
    list->Add<ToggleGroup>();
    list->Add<Scroller>()->window = Self()->AddChild("Window")->Add<Rectangle>();
}

void DropdownPlus::CompleteOptions() {
    // Options from here on are new. With 3 built and 2 added, only 3 and 4 get a listener, so no
    // option reports twice.
    const std::size_t first = content.size();
    while (content.size() < contentValue.size()) content.push_back(BuildOption(contentValue[content.size()]));
    // The height covers all options, old and new: 5 in a box 40 high make 200.
    Attach(*contentList->Area(), sizeDelta.y * static_cast<float>(content.size()));
    if (content.empty()) return;

    // Before the new options are listened to, so that a first filling reports nothing.
    content.front()->SetOn(true);
    for (std::size_t i = first; i < content.size(); ++i) {
        content[i]->changed.Listen(this, [this, text = contentValue[i]](bool on) {
            if (!on) return;
            ShowChoice(text);
            contentList->Self()->SetActive(false);
            onValueChanged.Raise(text);
        });
    }
    // Needed because on a first filling the first option was turned on before anything listened to
    // it.
    ShowChoice(contentValue.front());
}

Ref<Toggle> DropdownPlus::BuildOption(const std::string& text) {
    // The option's object is named after its text, which is what SetSelectValue compares.
    const auto option = AddImage(*contentList->Self(), text, toggleBackgroundSprite)->Self();

    const auto background = AddImage(*option, "Background");
    background->color = kClear;
    Stretch(*background->Area(), {0, 1}, {kCheckWidth / 2, 0}, {kCheckWidth, 0});

    const auto checkmark = AddImage(*background->Self(), "Checkmark");
    checkmark->sprite = checkSprite;
    checkmark->SetNativeSize();

    // Copying the box's own label carries over whatever look is not set below.
    const auto label = showSelect->Self()->Copy(option)->Get<Label>();
    label->Self()->name = "Label";
    label->text = text;
    label->align = TextAlign::MiddleRight;
    // Right of the check mark, on one line, and shrunk where a long text would reach the mark.
    label->wrap = false;
    label->shrinkToFit = true;
    // In an option 300 wide the label is 300 - 70 = 230 wide with its centre moved 15 to the
    // right, so it spans 50 to 280: clear of the check mark and 20 short of the right edge.
    Stretch(*label->Area(), {1, 1}, {(kCheckWidth - kLabelMargin) / 2, 0}, {-kCheckWidth - kLabelMargin, 0});

    const auto toggle = option->Add<Toggle>();
    toggle->targetGraphic = background;
    toggle->checkGraphic = checkmark;
    toggle->SetGroup(contentList->Get<ToggleGroup>());
    return toggle;
}

// The box's text and the value behind Choice() are set together, so they can't drift apart.
void DropdownPlus::ShowChoice(std::string text) { showSelect->text = selectValue = std::move(text); }

void DropdownPlus::Open() {
    const auto scroller = contentList->Get<Scroller>();
    const auto list = contentList->Area();
    // Puts the list back at its starting place with its height unchanged, before Reveal is called
    // for the option that is on.
    Attach(*list, list->SizeDelta().y);
    Attach(*scroller->window, VisibleHeight());
    list->Self()->SetActive(true);
    for (const auto& option : content) {
        if (option->IsOn()) scroller->Reveal(*option->Get<Rectangle>());
    }
}

float DropdownPlus::VisibleHeight() const {
    const Rect box = Get<Rectangle>()->LocalRect();
    const bool up = direction == Direction::up;
    // The screen's top or bottom edge is converted to the box's own coordinates, so that it can be
    // compared with the box's rectangle.
    const float screenEdge = Self()->PointToLocal({0, up ? ScreenSize().y : 0, 0}).y;
    const float room = (up ? screenEdge - box.max.y : box.min.y - screenEdge) - kScreenMargin;
    const float whole = contentList->Area()->SizeDelta().y;
    if (whole <= std::min(room, kMaxVisibleOptions * sizeDelta.y)) return whole;
    // An option cut in half shows that there are more.
    const float options = std::floor(room / sizeDelta.y - 0.5f) + 0.5f;
    // With options 100 high and room for 470, 4.7 - 0.5 rounds down to 4, which gives 4.5 options
    // or 450. Room for 430 gives 3.5 options or 350. The lower limit keeps one and a half options
    // visible even where the room is less or negative.
    return std::min(whole, sizeDelta.y * std::clamp(options, 1.5f, kMaxVisibleOptions));
}

void DropdownPlus::Attach(Rectangle& area, float height) const {
    const bool up = direction == Direction::up;
    const Vector2 anchor(0.5f, up ? 0 : 1);
    area.SetAnchors(anchor, anchor);
    area.SetPivot({Get<Rectangle>()->Pivot().x, anchor.y});
    // Opening up, the area's bottom edge starts at the box's bottom and is raised by one box
    // height, so it rests on the box. Opening down mirrors this from the top.
    area.SetAnchoredPosition({0, up ? sizeDelta.y : -sizeDelta.y});
    area.SetSizeDelta({sizeDelta.x, height});
}

}  // namespace arshow
