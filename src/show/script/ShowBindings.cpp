/*
 * Lists, name by name, what scripts can reach of the show's C++ classes. Most entries bind a
 * member directly. Free functions and lambdas stand in where a script may leave out arguments, or
 * where the C++ member takes an address that has to be looked up first. The quoted names are what
 * scripts are written against, so renaming one breaks scripts without any error from the C++
 * compiler.
 */
#include "show/script/ShowBindings.h"

#include "AssetLoader/ResourcesManager.h"
#include "script/ScriptClass.h"
#include "show/media/TouchClearTexture.h"
#include "show/media/TrueStreamingAudioPlayer.h"
#include "show/media/VideoPlayerControl.h"

namespace arshow {
namespace {

void BindScriptedComponent() {
    // The AddLua methods are how a script gets its hooks called: a function "Update" in its table
    // stays unused until AddLuaUpdate() has fetched it. luaTable is offered for assignment too,
    // which is why ScriptedComponent::Awake() works on a handle of its own.
    ScriptClass<ScriptedComponent>("ScriptedComponent")
        .Method("AddLuaStart", &ScriptedComponent::AddLuaStart)
        .Method("AddLuaUpdate", &ScriptedComponent::AddLuaUpdate)
        .Method("AddLuaOnDestroy", &ScriptedComponent::AddLuaOnDestroy)
        .Method("AddLuaOnEnable", &ScriptedComponent::AddLuaOnEnable)
        .Method("AddLuaOnDisable", &ScriptedComponent::AddLuaOnDisable)
        .Fields({"objectlist"})
        .Member("luaTable", &ScriptedComponent::luaTable);
}

/// Both forms: without arguments it only activates the object.
ObjectBasic& Show(ObjectBasic& self, const Ref<SceneObject>& parent, std::optional<bool> setInitValue,
                  Action action) {
    // One argument is enough to choose the full form, and an explicit false is one: the optional
    // then holds a value. So Show(nil, false) takes the full form with an empty parent, while
    // Show() only activates. With nothing but an action, setInitValue becomes false.
    if (!parent && !setInitValue && !action) return self.Show();
    self.Show(parent, setInitValue.value_or(false), std::move(action));
    return self;
}

void BindObjectBasic() {
    // `tips` has only a getter here, and SetTips is the way to change it. GetRewards accepts a
    // missing argument: an empty optional does not equal true, so nothing and false both arrive as
    // false.
    ScriptClass<ObjectBasic>("ObjectBasic")
        .Method("SetTargetName", &ObjectBasic::SetTargetName)
        .Method("GetTargetName", &ObjectBasic::GetTargetName)
        .Method("SetPosition", &ObjectBasic::SetPosition)
        .Method("SetLocalPosition", &ObjectBasic::SetLocalPosition)
        .Method("SetEulerAngles", &ObjectBasic::SetEulerAngles)
        .Method("SetLocalEulerAngles", &ObjectBasic::SetLocalEulerAngles)
        .Method("SetInitAttribute", &ObjectBasic::SetInitAttribute)
        .Method("SetInit", &ObjectBasic::SetInit)
        .Method("SetInitLocal", &ObjectBasic::SetInitLocal)
        .Method("SetInitPosition", &ObjectBasic::SetInitPosition)
        .Method("SetInitLocalPosition", &ObjectBasic::SetInitLocalPosition)
        .Method("SetInitEulerAngles", &ObjectBasic::SetInitEulerAngles)
        .Method("SetInitLocalEulerAngles", &ObjectBasic::SetInitLocalEulerAngles)
        .Method("SetInitScale", &ObjectBasic::SetInitScale)
        .Method("SetParent", &ObjectBasic::SetParent)
        .Method("Show", Show)
        .Method("Init", &ObjectBasic::Init)
        .Method("Hide", &ObjectBasic::Hide)
        .Method("SetTips", &ObjectBasic::SetTips)
        .Method("GetRewards", [](ObjectBasic& self,
                                 std::optional<bool> showButton) { self.GetRewards(showButton == true); })
        .Method("GetActive", &ObjectBasic::GetActive)
        .Property("tips", [](ObjectBasic& self) { return self.tips; })
        .Fields({"initPos", "initRotation", "initScale", "rewardNames", "isFollowDevice", "allowHide",
                 "objName"});
}

/// A script gets no files but the route's, which it names as a command does or by their full address.
VideoMedium& SetUrl(VideoPlayerControl& self, const std::string& name) {
    // One outside the route is refused with an error, and the video keeps what it had.
    const auto address = ResourcesManager::Instance()->AddressOfNamed(name);
    // Returning the object in both cases lets a script chain further calls after a refused name.
    // An accepted address also starts the preparation of the video.
    return address ? self.SetUrl(*address) : self;
}

void BindVideoPlayerControl() {
    // SetUrl is the free function above, because the member hands its argument to the player
    // without looking it up in the route. Assigning `sizeRule` merely stores the value, whereas
    // SetSizeRule also turns the plane on.
    ScriptClass<VideoPlayerControl>("VideoPlayerControl")
        .Method("SetUrl", SetUrl)
        .Method("SetLoop", &VideoPlayerControl::SetLoop)
        .Method("Play", &VideoPlayerControl::Play)
        .Method("SetSizeRule", &VideoPlayerControl::SetSizeRule)
        .Member("isTransparentVideo", &VideoPlayerControl::isTransparentVideo)
        .Member("sizeRule", &VideoPlayerControl::sizeRule)
        .Member("autoPlay", &VideoPlayerControl::autoPlay)
        .Member("passLevelCount", &VideoPlayerControl::passLevelCount)
        .Member("delayTime", &VideoPlayerControl::delayTime)
        .Member("autoPass", &VideoPlayerControl::autoPass);
}

void BindStreamingAndScratching() {
    // PlayMusic has two overloads, and the lambda picks one by whether an address was given. An
    // empty string counts as given and replaces `url`; without an argument `url` is used as it
    // stands. StopMusic drops the Wait, so during a download the sound may still be held when the
    // script's call returns.
    ScriptClass<TrueStreamingAudioPlayer>("TrueStreamingAudioPlayer")
        .Method("PlayMusic",
                [](TrueStreamingAudioPlayer& self, std::optional<std::string> address) {
                    if (address) return self.PlayMusic(std::move(*address));
                    self.PlayMusic();
                })
        .Method("Play", &TrueStreamingAudioPlayer::Play)
        .Method("ContinuePlay", &TrueStreamingAudioPlayer::ContinuePlay)
        .Method("StopMusic", [](TrueStreamingAudioPlayer& self) { self.StopMusic(); })
        .Method("ClearAsset", &TrueStreamingAudioPlayer::ClearAsset)
        .AllFields();
    // finishEvent is not listed, so a script learns of a finished mask by reading `clearFinished`.
    ScriptClass<TouchClearTexture>("TouchClearTexture").Fields({"brushSize", "clearFinished"});
}

}  // namespace

// RegisterScriptKind() calls this while it registers the kind, ahead of the readers that the kind
// creates. The binder of a further class has to be called from here as well.
void BindShowClasses() {
    BindScriptedComponent();
    BindObjectBasic();
    BindVideoPlayerControl();
    BindStreamingAndScratching();
}

}  // namespace arshow
