#pragma once

#include "widgets/Button.h"
#include "widgets/Image.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

namespace arshow {

/// A box that shows the current choice and, when tapped, opens a list of texts above or below itself. A list
/// too long for the screen scrolls.
class DropdownPlus final : public Component {
public:
    enum class Direction { up, down };
    friend auto EnumNames(Direction) { return std::array{"up", "down"}; }
    using SelectValue = Event<std::string>;

    void Fields(FieldList& fields) override;

    /// Empty until there are entries.
    const std::string& Choice() const { return selectValue; }
    /// Appends entries and makes the first of all the choice. Before the start they wait for the list.
    void AddContents(const std::vector<std::string>& value);
    /// Appends an option that reports nothing, and leaves the choice and the list's height alone.
    void AddContent(const std::string& value);
    /// Chooses as a tap does, unless that text is the choice already or no entry.
    void SetSelectValue(const std::string& value);
    void Clear();

    SelectValue onValueChanged;

protected:
    void Awake() override;
    void Start() override;
    int StartOrder() const override;

private:
    void BuildList();
    /// Builds the options of the entries that have none yet.
    void CompleteOptions();
    Ref<Toggle> BuildOption(const std::string& text);
    void ShowChoice(std::string text);
    void Open();
    /// As much of the list's height as the screen has room for.
    float VisibleHeight() const;
    /// Puts a rectangle against the edge of the box at which the list opens.
    void Attach(Rectangle& area, float height) const;

    Shared<Sprite> checkSprite;
    Shared<Sprite> toggleBackgroundSprite;
    Shared<Sprite> contentSprite;
    Direction direction = Direction::up;
    std::vector<std::string> contentValue;

    Ref<Button> button;
    Ref<Label> showSelect;
    Ref<Image> contentList;
    std::vector<Ref<Toggle>> content;
    /// Of the box, and so of each option.
    Vector2 sizeDelta;
    std::string selectValue;
};

}  // namespace arshow
