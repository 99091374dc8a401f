#include "core/WorkerPool.h"

#include <atomic>
#include <latch>

#include "support/LogCatcher.h"

namespace arshow {
namespace {

using testing::ElementsAre;

TEST(WorkerPool, AnswersComeInTheOrderOfPostingWhicheverJobEndsFirst) {
    LogCatcher log;
    std::latch lastHasRun(1);
    WorkerPool pool;
    pool.Post([&] {
        lastHasRun.wait();
        return [] { LogError("slow"); };
    });
    pool.Post([]() -> WorkerPool::Answer { throw Error("failed"); });
    pool.Post([&] {
        lastHasRun.count_down();
        return [] { LogError("quick"); };
    });
    pool.WaitUntilIdle();
    pool.DeliverAnswers(2);
    EXPECT_THAT(log.Errors(), ElementsAre("slow", "failed"));
    pool.DeliverAnswers();
    EXPECT_THAT(log.Errors(), ElementsAre("slow", "failed", "quick"));
}

TEST(WorkerPool, FinishesItsJobsBeforeItGoes) {
    std::atomic<int> done = 0;
    {
        WorkerPool pool;
        for (int i = 0; i < 100; ++i) pool.Submit([&] { pool.Submit([&] { ++done; }); });
    }
    EXPECT_EQ(done, 100);
}

}  // namespace
}  // namespace arshow
