/*
 * Streams a sound by polling its request once a frame and starting playback when enough bytes have
 * arrived. audioWebRequest marks the download that counts: a routine whose own request is no
 * longer stored there leaves without touching the shared state. A stop during a download only sets
 * cancel and aborts the request. The routine notices this later, frees the sound in EndDownload()
 * and clears cancel, which is what WaitCancelEnd() waits for.
 */
#include "show/media/TrueStreamingAudioPlayer.h"

#include <utility>

#include "AssetLoader/ResourcesManager.h"
#include "core/Text.h"

namespace arshow {
namespace {

std::string ProgressLine(const Request& request) {
    return fmt::format("数据下载进度：{0}   数据下载长度：{1}", FormatFloat(request.Progress()),
                       request.ReceivedBytes());
}

/// A remote address is taken as it is; anything else is a file of the route, never one outside it.
std::optional<std::string> SoundAddress(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) return url;
    return ResourcesManager::Instance()->AddressOfNamed(url);
}

}  // namespace

void TrueStreamingAudioPlayer::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("url", url).Add("isLoad", isLoad).Add("cancel", cancel).Add("bufferBytes", bufferBytes);
}

void TrueStreamingAudioPlayer::Awake() { audioPlayer = Find<AudioSource>(); }

void TrueStreamingAudioPlayer::OnDisable() {
    // Hiding has ended the routine before it could reset anything.
    if (isLoad && !Self()->IsShown()) {
        audioWebRequest->Abort();
        // Without a pending stop the clip that was begun stays held. With one, this also frees it
        // and lets the waiters go on, which the ended routine can no longer do.
        EndDownload();
    }
}

void TrueStreamingAudioPlayer::OnDestroy() { ClearAsset(); }

void TrueStreamingAudioPlayer::PlayMusic(std::string address) {
    LogInfo("命令播放新音乐");
    url = std::move(address);
    Run(Download());
}

void TrueStreamingAudioPlayer::PlayMusic() {
    if (!url.empty()) Run(Download());
}

void TrueStreamingAudioPlayer::Play() {
    if (!audioPlayer || audioPlayer->IsPlaying()) return;
    if (audioPlayer->clip) {
        ContinuePlay();
    } else {
        PlayMusic();
    }
}

void TrueStreamingAudioPlayer::ContinuePlay() {
    if (!audioPlayer->IsPlaying()) audioPlayer->Play();
}

Routine TrueStreamingAudioPlayer::Download() {
    const auto address = SoundAddress(url);
    // Leaves before isLoad is set, so there is no state to reset.
    if (!address) co_return;
    isLoad = true;
    cancel = false;
    // Storing the new request is what makes an earlier routine's copy differ and ends its loop at
    // its next turn.
    const auto request = audioWebRequest = Request::Get(*address);
    LogInfo("数据加载中，请耐心等待！！！！！！");
    LogInfo("发送网络请求后立刻查看数据量长度----{}", ProgressLine(*request));

    // A later download takes over, or else it could not be stopped and would start to play afterwards.
    while (request == audioWebRequest && !request->Done()) {
        // The comparison is strict: with the default of 0x40000, 262144 bytes still wait and
        // 262145 start the sound. Later frames come here again, but StartPlaying() returns at once
        // while a clip is held.
        if (request->ReceivedBytes() > bufferBytes) {
            StartPlaying(request);
        } else if (cancel) {
            LogInfo("连最小缓冲量还未满足就结束了数据加载！");
            request->Abort();
            break;
        }
        LogInfo("{}", ProgressLine(*request));
        co_await NextFrame();
    }
    // isLoad, cancel and the stored request belong to the newer download by now, and EndDownload()
    // would reset them under it.
    if (request != audioWebRequest) co_return;

    const RequestResult result = request->Result();
    if (result != RequestResult::ProtocolError && result != RequestResult::ConnectionError) {
        // A sound of no more than bufferBytes gets its start here, as the loop never began it. For
        // one that is already held the call does nothing.
        StartPlaying(request);
        LogInfo("正常结束下载，所有音频数据下载完毕！");
        LogInfo("{}", ProgressLine(*request));
    } else if (cancel) {
        LogInfo("人为中断了数据加载，数据下载被终止！");
    } else {
        LogInfo("播放外部音频 {} 时出错！", url);
    }
    EndDownload();
}

void TrueStreamingAudioPlayer::StartPlaying(const std::shared_ptr<Request>& request) {
    if (currentAudioClip) return;
    currentAudioClip = AudioClip::Stream(request, url);
    if (audioPlayer) audioPlayer->Play(currentAudioClip);
    LogInfo("获取到最小缓冲量，音频成功加载，开始播放！");
}

void TrueStreamingAudioPlayer::EndDownload() {
    audioWebRequest.reset();
    isLoad = false;
    const bool stopping = std::exchange(cancel, false);
    LogInfo("重置音乐播放标志");
    // After a normal end the clip is kept, because it may go on playing long after its last byte
    // has arrived.
    if (!stopping) return;
    ClearAsset();
    LogInfo("停止操作已结束，加载数据过程彻底结束，资源已清空！");
}

Wait TrueStreamingAudioPlayer::StopMusic() {
    LogInfo("停止播放音乐");
    if (isLoad) {
        LogInfo("检测到正在加载数据，停止加载！");
        cancel = true;
        audioWebRequest->Abort();
        LogInfo("已执行停止操作");
    } else {
        ClearAsset();
        LogInfo("停止操作已结束，资源已清空！");
    }
    return WaitCancelEnd();
}

Wait TrueStreamingAudioPlayer::WaitCancelEnd() {
    // A component that is gone counts as stopped, so a waiting routine does not hang on it.
    return Wait([self = Ref(this)] { return !self || !self->cancel; });
}

void TrueStreamingAudioPlayer::ClearAsset() {
    if (audioPlayer) {
        audioPlayer->Stop();
        audioPlayer->clip = nullptr;
    }
    currentAudioClip = nullptr;
}

}  // namespace arshow
