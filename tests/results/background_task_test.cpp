// Work on a thread of its own: its end, what it threw, and stopping it, waited for by conditions.
#include "results/background_task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace vantrel::results {
namespace {

TEST(BackgroundTask, EndsStopsAndPassesOnWhatTheWorkThrew) {
  struct Case {
    const char* what;
    bool throws;        // the work throws
    bool stopped;       // the task is stopped while the work waits for it
    bool stopped_late;  // ... or once the work has ended: it did its job all the same
  };
  const Case cases[] = {
      {"ends", false, false, false},
      {"throws", true, false, false},
      {"stopped", false, true, false},
      {"stopped after its end", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::atomic<int> done_news{0};
    std::atomic<bool> started{false};
    BackgroundTask task(
        3,
        [&](TaskProgress& progress) {
          EXPECT_EQ(progress.total, 3u);
          started = true;
          if (c.stopped) {
            while (!progress.cancel) std::this_thread::yield();
            return false;
          }
          progress.done = 3;
          if (c.throws) throw std::runtime_error("the disk is full");
          return true;
        },
        [&] { ++done_news; });
    while (!started) std::this_thread::yield();
    if (c.stopped) task.Stop();
    // The news comes once the result can be taken, as a window takes it on the posted message.
    while (done_news == 0) std::this_thread::yield();
    EXPECT_TRUE(task.Done());
    if (c.stopped_late) task.Stop();
    if (c.throws) {
      EXPECT_THROW(task.Finish(), std::runtime_error);
    } else {
      EXPECT_EQ(task.Finish(), !c.stopped);
    }
    EXPECT_EQ(done_news, 1);
  }
}

TEST(BackgroundTask, ADroppedTaskStopsItsWorkAndWaitsForIt) {
  std::atomic<bool> started{false}, ended{false};
  {
    BackgroundTask task(0, [&](TaskProgress& progress) {
      started = true;
      while (!progress.cancel) std::this_thread::yield();
      ended = true;
      return false;
    });
    while (!started) std::this_thread::yield();
  }
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace vantrel::results
