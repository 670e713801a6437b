#include "platform/win32/win32_game_processes.h"

#include <windows.h>

#include <tlhelp32.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {
namespace {

std::wstring FileNameOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// How long EndOwn waits for the ended tree to go: a process that will not go is not waited for.
constexpr DWORD kEndWaitMs = 5000;

}  // namespace

// One start's tree: its job, and an event set once no process of it is left.
struct Win32GameProcesses::Tree {
  Handle job;
  Handle port;
  Handle gone{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  // Without a job (the system refused one: a program already in a job that may not nest), the
  // started process alone is followed.
  Handle process;
};

// The other programs' games waited for: one wait at a time, whose end calls back.
struct Win32GameProcesses::Waits {
  std::mutex mutex;
  bool waiting = false;
};

Win32GameProcesses::Win32GameProcesses() : waits_(std::make_shared<Waits>()) {}

// A game outliving the program keeps running; the threads that wait for it go with the program.
Win32GameProcesses::~Win32GameProcesses() = default;

bool Win32GameProcesses::Start(const std::string& executable, const std::string& parameters,
                               const std::function<void()>& ended) {
  const std::wstring path = Utf16(executable);
  const std::size_t slash = path.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
  // The parameters reach the game as the command line's tail, exactly: the path is quoted apart.
  std::wstring command_line = L"\"" + path + L"\" " + Utf16(parameters);

  auto tree = std::make_shared<Tree>();
  tree->job = Handle(CreateJobObjectW(nullptr, nullptr));
  tree->port = Handle(CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1));
  if (tree->job && tree->port) {
    JOBOBJECT_ASSOCIATE_COMPLETION_PORT port{tree->job.get(), tree->port.get()};
    if (!SetInformationJobObject(tree->job.get(), JobObjectAssociateCompletionPortInformation, &port, sizeof port)) {
      tree->port = Handle();
    }
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // Suspended until it is in its job: nothing it starts can be missed.
  if (!CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &started)) {
    return false;
  }
  Handle thread(started.hThread);
  Handle process(started.hProcess);
  if (!(tree->job && tree->port && AssignProcessToJobObject(tree->job.get(), process.get()))) {
    tree->job = Handle();
    tree->port = Handle();
    tree->process = std::move(process);
  }
  ResumeThread(thread.get());
  tree_ = tree;

  // Told at once rather than found at a look: the time between two runs of a series is the
  // player's, and a look costs the game being measured.
  std::thread([tree, ended] {
    if (tree->port) {
      DWORD message = 0;
      ULONG_PTR key = 0;
      LPOVERLAPPED detail = nullptr;
      while (GetQueuedCompletionStatus(tree->port.get(), &message, &key, &detail, INFINITE) &&
             message != JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO) {
      }
    } else {
      WaitForSingleObject(tree->process.get(), INFINITE);
    }
    SetEvent(tree->gone.get());
    if (ended) ended();
  }).detach();
  return true;
}

bool Win32GameProcesses::OwnRunning() { return tree_ && WaitForSingleObject(tree_->gone.get(), 0) == WAIT_TIMEOUT; }

void Win32GameProcesses::EndOwn() {
  if (!OwnRunning()) return;
  if (tree_->job) {
    TerminateJobObject(tree_->job.get(), 1);
  } else {
    TerminateProcess(tree_->process.get(), 1);
  }
  // Gone before the configuration is put back.
  WaitForSingleObject(tree_->gone.get(), kEndWaitMs);
}

bool Win32GameProcesses::OthersRunning(const std::string& executable, const std::function<void()>& gone) {
  const std::wstring name = FileNameOf(Utf16(executable));
  std::vector<Handle> others;
  bool running = false;
  const FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return false;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
    if (CompareStringOrdinal(FileNameOf(entry.szExeFile).c_str(), -1, name.c_str(), -1, TRUE) != CSTR_EQUAL) continue;
    Handle process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID));
    if (process && tree_) {
      BOOL ours = FALSE;
      if (tree_->job && IsProcessInJob(process.get(), tree_->job.get(), &ours) && ours) continue;
      if (!tree_->job && GetProcessId(tree_->process.get()) == entry.th32ProcessID) continue;
    }
    running = true;
    // One that cannot be opened is seen at the caller's next look.
    if (process && others.size() < MAXIMUM_WAIT_OBJECTS) others.push_back(std::move(process));
  }
  if (!running || !gone || others.empty()) return running;
  {
    std::lock_guard<std::mutex> lock(waits_->mutex);
    if (waits_->waiting) return true;  // the wait under way calls back; the next look sees the rest
    waits_->waiting = true;
  }
  std::thread([waits = waits_, others = std::move(others), gone] {
    std::vector<HANDLE> handles;
    for (const Handle& other : others) handles.push_back(other.get());
    WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), TRUE, INFINITE);
    {
      std::lock_guard<std::mutex> lock(waits->mutex);
      waits->waiting = false;
    }
    gone();
  }).detach();
  return true;
}

}  // namespace vantrel::platform::win32
