// Built only with VANTREL_STARTUP_TRACE: see startup_trace.h.
#include "ui/startup_trace.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/message_loop.h"

namespace vantrel::ui::trace {
namespace {

struct Part {
  const char* name;
  double ms;
};

struct Open {
  double start;
  double inner;  // time of the parts inside it
};

// In the order of first charge, which is also the order of the lines in the output file.
std::vector<Part> parts;
// The running spans as a stack, innermost last. Spans are block-scoped, so they end in the reverse
// order of their start.
std::vector<Open> open;
double created_ms = 0;  // the process's creation, on the same clock as Now()
double last_mark = 0;
double spans_since_mark = 0;  // outermost spans that ended since the last mark

double Now() {
  LARGE_INTEGER frequency, t;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&t);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Adds to the part of the same name, compared by its text. The pointer is kept, so a name must
// live until the file is written, as a string literal does.
void Charge(const char* name, double ms) {
  for (Part& part : parts) {
    if (std::strcmp(part.name, name) == 0) {
      part.ms += ms;
      return;
    }
  }
  parts.push_back({name, ms});
}

double FileTimeMs(const FILETIME& time) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  // FILETIME counts units of 100 ns, 10000 to the millisecond.
  return static_cast<double>(value.QuadPart) / 10000.0;
}

}  // namespace

Span::Span(const char* part) : part_(part) { open.push_back({Now(), 0}); }

Span::~Span() {
  const Open span = open.back();
  open.pop_back();
  const double took = Now() - span.start;
  // The full time goes to the enclosing span, the remainder to this part: an outer span of 10 ms
  // around an inner one of 4 charges 4 and 6.
  if (!open.empty())
    open.back().inner += took;
  else
    spans_since_mark += took;
  Charge(part_, took - span.inner);
}

void Begin() {
  FILETIME created, exited, kernel, user, now;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  GetSystemTimeAsFileTime(&now);  // Wine's is precise; Windows' ticks in about 15 ms
  const double since_creation = FileTimeMs(now) - FileTimeMs(created);
  const double at = Now();
  // Carries the creation time over to the clock of Now(): 80 ms of age at 5000 gives 4920.
  created_ms = at - since_creation;
  Charge("process start to WinMain", since_creation);
  last_mark = at;
}

void Mark(const char* part) {
  const double at = Now();
  // With 30 ms since the last mark and 12 ms of finished spans, 18 are charged here; the spans
  // have charged the 12 themselves.
  Charge(part, at - last_mark - spans_since_mark);
  last_mark = at;
  spans_since_mark = 0;
}

void FinishFirstPaint() {
  {
    // In a block of its own, so that it ends and is charged before the sum below.
    const Span span("first paint of every window");
    ProcessMessages();
  }
  double charged = 0;
  for (const Part& part : parts) charged += part.ms;
  const double total = Now() - created_ms;
  // Whatever no span or mark covered, so that the lines add up to the total.
  Charge("other (between the parts)", total - charged);
  const char* path = std::getenv("VANTREL_STARTUP_TRACE_FILE");
  if (path == nullptr) return;
  if (FILE* out = std::fopen(path, "w")) {
    for (const Part& part : parts) std::fprintf(out, "%s\t%.2f\n", part.name, part.ms);
    std::fprintf(out, "total\t%.2f\n", total);
    std::fclose(out);
  }
}

}  // namespace vantrel::ui::trace
