/*
 * Creates an arrow for a target when the prefab arrives and keeps it in a list.
 */
#include "scanning/guide/GuidedUIControl.h"

#include "AssetLoader/ResourcesManager.h"
#include "scanning/guide/UIArrow.h"

namespace arshow {

void GuidedUIControl::CreateArrow(const Ref<SceneObject>& target) {
    ResourcesManager::Instance()->LoadPrefab(this, "Arrow", [this, target](const Shared<Template>& prefab) {
        const auto arrow = arrowList.emplace_back(prefab->Instantiate(Self()));
        arrow->Get<UIArrow>()->target = target;
        arrow->SetActive(!HidesNewArrows());
    });
}

// Reaches only arrows that have loaded; one that loads later goes by HidesNewArrows() again.
void GuidedUIControl::ShowAllArrow() {
    for (const auto& arrow : arrowList) arrow->SetActive(true);
}

}  // namespace arshow
