/*
 * Builds the screen from a built-in skin at the first Show() and only rewrites its label at later
 * ones.
 */
#include "scanning/FailureScreen.h"

#include "engine/Application.h"
#include "scene/Catalog.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace arshow {

void FailureScreen::Awake() {
    bb = {.color = {1, 0, 0, 1}, .fontSize = 45};
    skin = LoadBuiltIn<Template>("Skins/guiSkin.json");
}

void FailureScreen::Show(const std::string& reason) {
    if (!screen) {
        screen = skin->Instantiate(Self());
        // Attached once, together with the screen, so repeated calls of Show() do not add
        // listeners.
        screen->Child<Button>("Quit")->clicked.Listen(this, [] { Application::Get().quitRequested = true; });
    }
    const auto label = screen->Child<Label>("ErrorMessage");
    label->text = reason;
    label->color = bb.color;
    label->size = bb.fontSize;
}

}  // namespace arshow
