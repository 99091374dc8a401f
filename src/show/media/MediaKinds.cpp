#include "show/media/MediaKinds.h"

#include "AssetLoader/ResourcesManager.h"
#include "bridge/Commander.h"
#include "scene/Catalog.h"
#include "show/media/AudioControl.h"
#include "show/media/Cubemap.h"
#include "show/media/MainCameraRay.h"
#include "show/media/ThreeDMap.h"
#include "show/media/TouchClearTextureControl.h"
#include "show/media/TouchClearVideoControl.h"
#include "show/media/TrueStreamingAudioPlayer.h"
#include "show/media/VideoPlayerControl.h"

namespace arshow {
namespace {

/// Whether an object can do without a file.
enum class Need { Required, Optional };

/// An asset on its way to becoming a T, while its files load one after another. Copies go into the answers.
template <class T>
struct Order {
    using Next = std::function<void(const Order& order)>;

    /// Loads the kind's template and goes on with `next`.
    static void Begin(ShowManager& show, const Asset& asset, const std::string& bundle, Next next) {
        ResourcesManager::Instance()->LoadAssetBundle(
            &show, bundle, [show = Ref(&show), asset, next = std::move(next)](Shared<Template> loaded) {
                next({show, asset, std::move(loaded)});
            });
    }

    /// Without a picture that it needs, the object is as missing as without its template; the loader has
    /// named the file.
    void LoadPicture(const std::string& file, Need need, Next next) const {
        ResourcesManager::Instance()->LoadTexture(
            show, file, [order = *this, need, next = std::move(next)](Shared<Texture> picture) mutable {
                if (!picture && need == Need::Required)
                    return ShowManager::ReportMissingTemplate(order.asset.assetName);
                order.pictures.push_back(std::move(picture));
                next(order);
            });
    }

    /// Makes the object, which `configure` gives its kind's own settings.
    void Create(bool hide, const std::function<void(T&)>& configure) const {
        const Ref<T> object = show->CreateObject<T>(loaded, asset, hide);
        if (!object) return;
        configure(*object);
        object->tips = asset.tips;
        object->isFollowDevice = asset.isFollowDevice;
        if (CurrentPlayMode() == PlayMode::Collect) object->Init();
    }

    Ref<ShowManager> show;
    Asset asset;
    Shared<Template> loaded;
    /// In the order of loading; empty where an optional one failed.
    std::vector<Shared<Texture>> pictures;
};

void SetUpVideo(VideoMedium& video, const std::string& fileName, const auto& info) {
    // The player tells the object when the file cannot be played.
    if (const auto address = ResourcesManager::Instance()->AddressOf(fileName)) {
        video.SetUrl(*address);
    } else {
        ShowManager::ReportMissingTemplate(video.objName);
    }
    video.SetLoop(info.isLoop);
    video.sizeRule = info.sizeRule;
    video.SetPassRules(info);
}

void CreateVideoFrom(const std::string& bundle, bool transparent, ShowManager& show, const Asset& asset) {
    Order<VideoPlayerControl>::Begin(show, asset, bundle, [transparent](const auto& order) {
        order.Create(true, [&](VideoPlayerControl& video) {
            // Read only now, so a video without a record still counts towards the show. It has no file to
            // play, though.
            bool read = false;
            Guarded([&] {
                const auto info = order.asset.template ReadInfo<VideoInfo>();
                read = true;
                SetUpVideo(video, info.fileName, info);
            });
            if (!read) ShowManager::ReportMissingTemplate(video.objName);
            if (transparent) video.isTransparentVideo = true;
        });
    });
}

/// The words said once the layer is cleared are shown, so they are bounded as tips are.
template <class Info>
Info ReadClearInfo(const Asset& asset) {
    auto info = asset.ReadInfo<Info>();
    RequireShownText(info.clearFinishTips.value_or(""), asset.where + ".assetInfo.clearFinishTips");
    return info;
}

void CreateClearVideoFrom(const std::string& bundle, ShowManager& show, const Asset& asset) {
    const auto info = ReadClearInfo<ClearVideoInfo>(asset);
    const auto create = [info](const auto& order) {
        order.Create(false, [&](TouchClearVideoControl& video) {
            SetUpVideo(video, info.showFileName, info);
            video.SetMaskTexture(order.pictures[0]).clearFinishTips = info.clearFinishTips;
        });
    };
    Order<TouchClearVideoControl>::Begin(show, asset, bundle, [=](const auto& order) {
        order.LoadPicture(info.maskFileName, Need::Optional, create);
    });
}

}  // namespace

void CreateVideo(ShowManager& show, const Asset& asset) {
    CreateVideoFrom("videoplayer", false, show, asset);
}

void CreateTransfromVideo(ShowManager& show, const Asset& asset) {
    CreateVideoFrom("transparentvideoplayer", true, show, asset);
}

void CreateClearVideo(ShowManager& show, const Asset& asset) {
    CreateClearVideoFrom("clearvideo", show, asset);
}

void CreateClearTransfromVideo(ShowManager& show, const Asset& asset) {
    CreateClearVideoFrom("cleartransparentvideo", show, asset);
}

void CreateTexture(ShowManager& show, const Asset& asset) {
    const auto info = asset.ReadInfo<TextureInfo>();
    const auto create = [info](const auto& order) {
        order.Create(true, [&](TextureControl& picture) {
            picture.SetTexture(order.pictures[0]).sizeRule = info.sizeRule;
        });
    };
    Order<TextureControl>::Begin(show, asset, "textureplane", [=](const auto& order) {
        order.LoadPicture(info.fileName, Need::Required, create);
    });
}

void CreateClearTexture(ShowManager& show, const Asset& asset) {
    const auto info = ReadClearInfo<ClearTextureInfo>(asset);
    const auto create = [info](const auto& order) {
        order.Create(true, [&](TouchClearTextureControl& picture) {
            picture.SetMaskTexture(order.pictures[0]).SetShowTexture(order.pictures[1]);
            picture.clearFinishTips = info.clearFinishTips;
            picture.sizeRule = info.sizeRule;
        });
    };
    const auto loadShown = [=](const auto& order) {
        order.LoadPicture(info.showFileName, Need::Required, create);
    };
    Order<TouchClearTextureControl>::Begin(show, asset, "cleartexture", [=](const auto& order) {
        // A mask that cannot be read has nothing to scratch, and counts as cleared.
        order.LoadPicture(info.maskFileName, Need::Optional, loadShown);
    });
}

void CreateAudio(ShowManager& show, const Asset& asset) {
    const auto info = asset.ReadInfo<AudioInfo>();
    Order<AudioControl>::Begin(show, asset, "audioplane", [info](const auto& order) {
        ResourcesManager::Instance()->LoadSound(
            order.show, info.fileName, [order, info](const Shared<AudioClip>& clip) {
                // A sound object without its sound is as missing as without its template.
                if (!clip) return ShowManager::ReportMissingTemplate(order.asset.assetName);
                order.Create(true, [&](AudioControl& sound) {
                    sound.SetAudioClipUrl(clip).SetPassRules(info);
                    sound.isLoop = info.isLoop;
                });
            });
    });
}

void RegisterMediaKinds(Catalog& catalog) {
    catalog.AddComponents<VideoPlayerControl, TextureControl, AudioControl, ThreeDMap>();
    catalog
        .AddComponents<TouchClearTextureControl, TouchClearVideoControl, TouchClearTexture, MainCameraRay>();
    catalog.AddComponents<TrueStreamingAudioPlayer, Cubemap>();

    ShowManager::AddKind("video", CreateVideo);
    ShowManager::AddKind("transparentvideo", CreateTransfromVideo);
    ShowManager::AddKind("texture", CreateTexture);
    ShowManager::AddKind("audio", CreateAudio);
    ShowManager::AddKind("cleartexture", CreateClearTexture);
    ShowManager::AddKind("clearvideo", CreateClearVideo);
    ShowManager::AddKind("cleartransparentvideo", CreateClearTransfromVideo);
}

}  // namespace arshow
