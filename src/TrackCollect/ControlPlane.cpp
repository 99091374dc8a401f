/*
 * Runs the editing panel as three input groups, one per mode, of which at most one is shown. Awake
 * looks up the widgets and Start wires them; picking an object, switching mode, resetting and
 * reopening all end in Refresh, which hands the edited object to the input of the current mode.
 * Save uploads the whole show rather than the edited object alone.
 */
#include "TrackCollect/ControlPlane.h"

#include "TrackCollect/LanguagePicture.h"
#include "TrackCollect/Placements.h"
#include "bridge/LibraryBridge.h"
#include "show/ShowManager.h"
#include "ui/LightControl.h"

namespace arshow {
namespace {

/// In the order of the language's words.
constexpr std::array<std::string_view, 3> kModes{"Pos", "Rotate", "Scale"};

}  // namespace

void ControlPlane::Show() {
    if (Self()->IsActive()) return;
    // The inputs are brought up to date first, so the panel appears with current values.
    Refresh();
    Self()->SetActive(true);
}

void ControlPlane::ChangeLanguage() {
    posInput->ChangeLanguage();
    scaleInput->ChangeLanguage();
    const Words words = LanguageManager::Instance()->GetControlPlaneWords();
    // Position in kModes ties three things together: the toggle's name, its word and, in Refresh,
    // its input. Index 1 is "Rotate", words[1] and rotateInput.
    for (std::size_t i = 0; i < kModes.size(); ++i) {
        const auto label = bottomObject->Child("Group0")->Child(kModes[i])->Child<Label>("Label");
        label->text = words[i];
        label->wrap = false;
    }
    ShowLanguagePicture(*saveButton->Self());
    ShowLanguagePicture(*resetButton->Self());
    // The back button is looked up by path outside the panel and is skipped when the scene has
    // none.
    if (const auto back = World::Get().FindObject("Canvas/Back")) {
        ShowLanguagePicture(*back);
        back->Get<Rectangle>()->SetSize(saveButton->Get<Rectangle>()->LocalRect().Size());
    }
}

void ControlPlane::ReflashInitValue() {
    const auto object = EditedShowObject();
    if (!object) return;
    const auto edited = object->Self();
    object->SetInitAttribute(edited->LocalPosition(), edited->LocalEulerAngles(), edited->LocalScale())
        .SetInitLocal();
}

void ControlPlane::Awake() {
    bottomObject = Child<Rectangle>("Bottom");
    switchButton = bottomObject->Child<Toggle>("Switch");
    modeToggles = bottomObject->Child("Group0")->FindAllBelow<Toggle>();
    // The first toggle's name is the starting mode. It has to be one of kModes, or Refresh hides
    // all three inputs.
    modeValue = modeToggles.at(0)->Name();
    assetSelectDP = bottomObject->Child("Group0")->GetBelow<DropdownPlus>();
    posInput = bottomObject->Child<PosInput>("Group1/PosInputGroup");
    rotateInput = bottomObject->Child<RotateInput>("Group1/RotateInputGroup");
    scaleInput = bottomObject->Child<ScaleInput>("Group1/ScaleInputGroup");
    saveButton = Child<Button>("Save");
    resetButton = Child<Button>("Reset");
}

void ControlPlane::Start() {
    Panel::Start();
    positionY = bottomObject->AnchoredPosition().y;
    switchButton->changed.Listen(this, [this](bool on) {
        // The sign alone slides the bar out: one that rests at 120 goes to -120.
        Slide(bottomObject, on ? positionY : -positionY);
        switchButton->Child("Arrow")->SetLocalEulerAngles({0, 0, on ? 0 : 180});
    });
    for (const auto& toggle : modeToggles) {
        toggle->changed.Listen(this, [this, mode = toggle->Name()](bool on) {
            // A toggle that turns off is ignored; the one that turns on sets the mode.
            if (!on) return;
            modeValue = mode;
            Refresh();
        });
    }
    saveButton->clicked.Listen(this, [this] { Save(); });
    resetButton->clicked.Listen(this, [this] { Reset(); });
    // This reaches the camera button that PosInput finds in its own Awake, so it can't run earlier
    // than that.
    ChangeLanguage();
    Hide();
}

void ControlPlane::Refresh() {
    const auto edited = Edited();
    const std::array<Ref<AxisInput>, kModes.size()> inputs{posInput, rotateInput, scaleInput};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // With no edited object every input is hidden, whatever the mode.
        if (edited && kModes[i] == modeValue) {
            inputs[i]->Show(edited);
        } else {
            inputs[i]->Hide();
        }
    }
}

Ref<SceneObject> ControlPlane::ObjectNamed(const std::string& name) const {
    if (name != kShadowPlaneName) return Panel::ObjectNamed(name);
    const auto light = LightControl::Existing();
    return light ? light->ShadowPlane : nullptr;
}

Ref<ObjectBasic> ControlPlane::EditedShowObject() {
    const auto edited = Edited();
    return edited ? edited->Find<ObjectBasic>() : nullptr;
}

void ControlPlane::Reset() {
    const auto object = EditedShowObject();
    if (!object) return;
    object->SetInitLocal();
    Refresh();
}

void ControlPlane::Save() {
    if (const auto show = ShowManager::Existing()) {
        // Comes before UploadText, which reads the poses straight from the objects.
        for (const auto& object : show->GetAllObjects()) FinishEntry(*object->Self());
    }
    LibraryBridge::UploadData(UploadText());
}

}  // namespace arshow
