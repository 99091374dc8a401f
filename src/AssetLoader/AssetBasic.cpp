/*
 * Takes one asset through its load: the read runs in the background, then the state is settled
 * before the waiting listeners hear of it.
 */
#include "AssetLoader/AssetBasic.h"

#include <utility>

#include "core/Files.h"
#include "scene/Background.h"

namespace arshow {

AssetBasic::AssetBasic(std::string path) : Name(StemOf(path)), Path(std::move(path)) {}

Routine AssetBasic::LoadWith(std::function<Shared<Resource>()> read) {
    // Keeps the asset alive across the wait, even if the cache drops it.
    const auto keptAlive = shared_from_this();
    LoadState = AssetLoadState::Loading;
    Outcome<Shared<Resource>> outcome = co_await InBackground(read);
    // Unloaded meanwhile: the result is dropped and nobody is answered.
    if (LoadState == AssetLoadState::Unload) co_return;

    if (outcome.fault) Guarded([&] { std::rethrow_exception(outcome.fault); });
    Res = std::move(outcome.value).value_or(nullptr);
    LoadState = Res ? AssetLoadState::LoadFinish : AssetLoadState::LoadFail;
    if (!Res) OnFailure();
    std::exchange(OnLoadFinish, {}).Raise(*this);
}

}  // namespace arshow
