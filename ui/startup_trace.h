#pragma once
// Where start-up goes, measured inside the program: only in a build made to find out
// (cmake -DVANTREL_STARTUP_TRACE=ON, which ./dev bench makes beside the shipped one). In every
// other build the macros below are empty and the program carries none of this.
//
// VANTREL_TRACE_SPAN("part") times the rest of the enclosing block as one part of start-up. Parts
// nest; each is charged only the time its inner parts did not take, so the parts add up.
// VANTREL_TRACE_MARK("part") charges "part" with the time since the last mark (or Begin), less the
// spans inside it: a step-by-step account of a function without changing its blocks.
#ifdef VANTREL_STARTUP_TRACE

namespace vantrel::ui::trace {

class Span {
 public:
  explicit Span(const char* part);
  ~Span();
  Span(const Span&) = delete;
  Span& operator=(const Span&) = delete;

 private:
  const char* part_;
};

// At the start of WinMain: the time from the process's creation until now is the first part.
void Begin();
void Mark(const char* part);
// Delivers messages until none is left and no window has anything to paint, as the first paint,
// then writes every part's time to the file VANTREL_STARTUP_TRACE_FILE names, one "part<TAB>ms" a
// line, the whole start-up last as "total".
void FinishFirstPaint();

}  // namespace vantrel::ui::trace

#define VANTREL_TRACE_JOIN2(a, b) a##b
#define VANTREL_TRACE_JOIN(a, b) VANTREL_TRACE_JOIN2(a, b)
#define VANTREL_TRACE_SPAN(part) const ::vantrel::ui::trace::Span VANTREL_TRACE_JOIN(trace_span_, __LINE__)(part)
#define VANTREL_TRACE_BEGIN() ::vantrel::ui::trace::Begin()
#define VANTREL_TRACE_MARK(part) ::vantrel::ui::trace::Mark(part)
#define VANTREL_TRACE_FIRST_PAINT() ::vantrel::ui::trace::FinishFirstPaint()

#else

#define VANTREL_TRACE_SPAN(part) static_cast<void>(0)
#define VANTREL_TRACE_BEGIN() static_cast<void>(0)
#define VANTREL_TRACE_MARK(part) static_cast<void>(0)
#define VANTREL_TRACE_FIRST_PAINT() static_cast<void>(0)

#endif
