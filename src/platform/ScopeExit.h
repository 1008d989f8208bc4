#pragma once

#include <utility>

// Runs an action when the scope ends, however it ends: returned from, or left by an exception.
template <typename Action>
class ScopeExit
{
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit() { action_(); }
    ScopeExit(const ScopeExit &) = delete;
    ScopeExit &operator=(const ScopeExit &) = delete;

private:
    Action action_;
};
