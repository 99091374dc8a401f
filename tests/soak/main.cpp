// soak TASKS SEED: a random user and an impatient host go through so many tasks. Faults and figures go to
// standard output; the status is 1 when there was a fault.
#include <fmt/format.h>

#include "core/Text.h"
#include "kit/Play.h"
#include "scene/World.h"
#include "soak/RandomUser.h"
#include "soak/Referee.h"
#include "support/Process.h"

namespace arshow::soak {
namespace {

/// By then the memory in use counts as settled.
constexpr int kSettlingTasks = 30;
constexpr double kMemoryAllowance = 1.05;
constexpr float kPatienceSeconds = 10;

/// What a player holds between tasks.
struct Holdings {
    double megabytes = ResidentMegabytes();
    int threads = ThreadCount();
    int files = OpenFileCount();
    int graphicsObjects = Graphics::Get().ObjectCount();
};

class Soak {
public:
    explicit Soak(std::uint32_t seed) : dice(seed) {}

    /// Returns the number of faults.
    int Run(int tasks) {
        WarmUp();
        const Holdings idle = Rest("idle");
        std::optional<Holdings> settled;
        for (int done = 0; done < tasks; ++done) {
            if (done == kSettlingTasks) settled = Rest("settled");
            RunTask();
        }
        const Holdings last = Rest("at the end");

        Expect(last.threads == idle.threads, "threads are left");
        Expect(last.files == idle.files, "files are left open");
        Expect(last.graphicsObjects == idle.graphicsObjects, "graphics objects are left");
        if (settled && kResidentMemoryTells) {
            Expect(last.megabytes <= settled->megabytes * kMemoryAllowance, "the resident memory has grown");
        }
        for (const auto& [word, count] : referee.Heard()) fmt::print("{:>5} {}\n", count, word);
        fmt::print("{:>5} faults\n", referee.Faults());
        return referee.Faults();
    }

private:
    /// The room's surfaces, the shadow map and the glyphs reach the graphics card at their first use, and
    /// stay.
    void WarmUp() {
        play.Start(SampleCommand("image", {{R"("taskID": "1")", R"("taskID": "0")"}}));
        for (const Vector3& look : {kUp, kRight, kForward}) {
            for (const float side : {-9.0f, 9.0f}) play.Walk({}, look * side, 0);
        }
        play.FacePoster();
        play.Wait(3);
        taskID = "0";
    }

    void RunTask() {
        const Task task = deck.Deal();
        taskID = *task.command.taskID;
        fmt::print("{:>5} {:<26} {}\n", taskID, task.mode.name, task.sample);
        std::fflush(stdout);
        play.Command(ToJson(task.command));

        // The host does not always wait for the show, or even for the next frame.
        if (dice.Chance(0.1f)) {
            while (dice.Chance(0.7f)) play.Wait();
        } else {
            if (dice.Chance(0.7f)) {
                AwaitShow();
                user.Seek(task);
            }
            for (auto acts = dice.Between(1, 50); acts > 0 && !referee.HasEnded(taskID); --acts)
                user.Act(task);
        }
        if (dice.Chance(0.3f)) GoBack();
        // The next command may come in the very frame in which the back button is let go.
        if (dice.Chance(0.3f)) TapBack();
    }

    void AwaitShow() {
        user.LetGo();
        Expect(WaitUntil([&] { return referee.IsReady(taskID) || referee.HasEnded(taskID); }),
               "it never gets ready");
    }

    void TapBack() {
        if (const auto back = World::Get().FindObject("Canvas/Back")) play.Tap(*ScreenPointOf(*back));
    }

    /// Whatever has happened, the back button ends the task.
    void GoBack() {
        user.LetGo();
        const bool isOver = WaitUntil([&] {
            TapBack();
            return !play.desktop.player.IsBusy();
        });
        Expect(isOver, "the back button does not end it");
        Expect(!isOver || referee.HasEnded(taskID), "it is over without an ending");
    }

    Holdings Rest(std::string_view when) {
        GoBack();
        play.Wait(1);
        const Holdings held;
        fmt::print("{}: {:.1f} MB resident, {} threads, {} open files, {} graphics objects\n", when,
                   held.megabytes, held.threads, held.files, held.graphicsObjects);
        return held;
    }

    bool WaitUntil(const std::function<bool()>& done) {
        for (float waited = 0; waited < kPatienceSeconds; waited += play.desktop.Step()) {
            if (done()) return true;
        }
        return false;
    }

    void Expect(bool holds, const std::string& otherwise) {
        if (!holds) referee.Fault(otherwise);
    }

    Dice dice;
    Play play;
    Referee referee{play.desktop.mailbox};
    Deck deck{dice.Seed()};
    RandomUser user{play, dice.Seed()};
    std::string taskID;
};

}  // namespace
}  // namespace arshow::soak

int main(int argc, char** argv) {
    const auto number = [&](int index) { return argc == 3 ? arshow::ParseInt(argv[index]) : std::nullopt; };
    if (!number(1) || !number(2)) {
        fmt::print(stderr, "Usage: soak TASKS SEED\n");
        return 2;
    }
    return arshow::soak::Soak(*number(2)).Run(*number(1)) == 0 ? 0 : 1;
}
