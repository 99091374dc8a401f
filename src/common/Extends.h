#pragma once

#include "media/AudioSource.h"
#include "media/VideoPlayer.h"

// Setters that chain: GameobjectExtends(light).SetParent(camera).ResetPos();
namespace arshow {

// PlayerExtends stands between, handing its own parameter on as Chain, so Chain cannot be the only friend.
template <class Chain, class T>
class Extends {
public:
    // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility)
    explicit Extends(Ref<T> receiver) : receiver(std::move(receiver)) {}

    operator Ref<T>() const { return receiver; }

protected:
    template <class Change>
    Chain& Apply(Change change) {
        change(*receiver);
        return static_cast<Chain&>(*this);
    }

private:
    Ref<T> receiver;
};

class GameobjectExtends : public Extends<GameobjectExtends, SceneObject> {
public:
    using Extends::Extends;

    GameobjectExtends& ResetPos();
    GameobjectExtends& SetActive();
    /// Keeps the world pose.
    GameobjectExtends& SetParent(const Ref<SceneObject>& parent);
    GameobjectExtends& SetPosition(Vector3 value);
    GameobjectExtends& SetLocalPosition(Vector3 value);
    GameobjectExtends& SetLocalScale(Vector3 value);
    GameobjectExtends& SetRotation(Quaternion value);
    GameobjectExtends& SetLocalRotation(Quaternion value);
};

/// A scene object is its own transform.
using TransformExtends = GameobjectExtends;

/// What sounds and videos have in common.
template <class Chain, class Player>
class PlayerExtends : public Extends<Chain, Player> {  // NOLINT(bugprone-crtp-constructor-accessibility)
public:
    using Extends<Chain, Player>::Extends;

    Chain& SetLoop(bool loop) {
        return this->Apply([&](Player& player) { player.loop = loop; });
    }
    Chain& SetAutoPlay(bool play) {
        return this->Apply([&](Player& player) { player.autoPlay = play; });
    }
    Chain& StartPlay() {
        return this->Apply([](Player& player) { player.Play(); });
    }
};

class AudioSourceExtends : public PlayerExtends<AudioSourceExtends, AudioSource> {
public:
    using PlayerExtends::PlayerExtends;

    AudioSourceExtends& SetClip(const Shared<AudioClip>& clip);
};

class VideoPlayerExtends : public PlayerExtends<VideoPlayerExtends, VideoPlayer> {
public:
    using PlayerExtends::PlayerExtends;

    VideoPlayerExtends& SetClip(const Shared<VideoClip>& clip);
    VideoPlayerExtends& SetUrl(const std::string& url);
};

}  // namespace arshow
