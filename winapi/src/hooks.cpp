#include "winapi/hooks.h"
#include "hook_chain.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include "winapi/thread.h"

namespace winapi {
namespace {

struct Hook {
    std::uintptr_t id = 0;
    HOOKPROC proc = nullptr;
    DWORD thread = 0;
};

// Hooks may be installed for any thread from any thread, so the table is shared and locked;
// no lock is held while a hook runs.
class HookTable {
public:
    HHOOK add(HOOKPROC proc, DWORD thread)
    {
        std::lock_guard lock(mutex_);
        hooks_.push_back({nextId_, proc, thread});
        return reinterpret_cast<HHOOK>(nextId_++);
    }

    bool remove(HHOOK handle)
    {
        std::lock_guard lock(mutex_);
        const auto found = std::find_if(hooks_.begin(), hooks_.end(),
                                        [&](const Hook& hook) { return hook.id == idOf(handle); });
        if (found == hooks_.end())
            return false;
        hooks_.erase(found);
        return true;
    }

    bool contains(std::uintptr_t id) const
    {
        std::lock_guard lock(mutex_);
        return std::any_of(hooks_.begin(), hooks_.end(), [&](const Hook& hook) { return hook.id == id; });
    }

    // The thread's chain as it stands now, newest first.
    std::vector<Hook> chainOf(DWORD thread) const
    {
        std::lock_guard lock(mutex_);
        std::vector<Hook> chain;
        std::copy_if(hooks_.rbegin(), hooks_.rend(), std::back_inserter(chain),
                     [&](const Hook& hook) { return hook.thread == thread; });
        return chain;
    }

private:
    static std::uintptr_t idOf(HHOOK handle) { return reinterpret_cast<std::uintptr_t>(handle); }

    mutable std::mutex mutex_;
    std::vector<Hook> hooks_;  // oldest first
    std::uintptr_t nextId_ = 1;
};

// Never destroyed: forms still unhook while the program's statics are torn down, as when the
// toolkit calls exit() after losing the display.
HookTable& table()
{
    static auto* instance = new HookTable;
    return *instance;
}

// One run of a chain: a snapshot taken when the message came, so that hooks added meanwhile wait
// for the next message, and hooks removed meanwhile are skipped.
struct ChainRun {
    std::vector<Hook> chain;
    std::size_t next = 0;

    LRESULT callNext(int code, WPARAM wParam, LPARAM lParam)
    {
        while (next < chain.size()) {
            const Hook& hook = chain[next++];
            if (table().contains(hook.id))
                return hook.proc(code, wParam, lParam);
        }
        return 0;
    }
};

// Runs nest when a hook's work makes the thread take another message.
thread_local std::vector<ChainRun*> runningChains;

}  // namespace

// Only message-retrieval hooks bound to one thread are emulated: the program installs no other.
HHOOK SetWindowsHookExW(int idHook, HOOKPROC proc, HINSTANCE, DWORD threadId)
{
    if (idHook != WH_GETMESSAGE || proc == nullptr || threadId == 0)
        return nullptr;
    return table().add(proc, threadId);
}

LRESULT CallNextHookEx(HHOOK, int code, WPARAM wParam, LPARAM lParam)
{
    if (runningChains.empty())
        return 0;
    return runningChains.back()->callNext(code, wParam, lParam);
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    return hook != nullptr && table().remove(hook) ? TRUE : FALSE;
}

LRESULT passGetMessageHooks(MSG& msg, UINT removal)
{
    ChainRun run{table().chainOf(GetCurrentThreadId())};
    if (run.chain.empty())
        return 0;
    runningChains.push_back(&run);
    struct Pop {
        ~Pop() { runningChains.pop_back(); }
    } pop;
    return run.callNext(HC_ACTION, removal, reinterpret_cast<LPARAM>(&msg));
}

}  // namespace winapi
