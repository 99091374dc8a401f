#include "AssetLoader/AssetBasic.h"

#include <utility>

#include "core/Files.h"
#include "core/WorkerPool.h"

namespace arshow {

AssetBasic::AssetBasic(std::string path) : Name(StemOf(path)), Path(std::move(path)) {}

Routine AssetBasic::LoadWith(std::function<Shared<Resource>()> read) {
    const auto keptAlive = shared_from_this();
    LoadState = AssetLoadState::Loading;
    auto result = WorkerPool::Get().Submit(std::move(read));
    co_await Until([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (LoadState == AssetLoadState::Unload) co_return;

    Guarded([&] { Res = result.get(); });
    LoadState = Res ? AssetLoadState::LoadFinish : AssetLoadState::LoadFail;
    if (!Res) OnFailure();
    std::exchange(OnLoadFinish, {}).Raise(*this);
}

}  // namespace arshow
