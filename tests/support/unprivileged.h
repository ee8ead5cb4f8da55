// Actions run in a child process: one that a test ends at a chosen point (a save cut off), and
// one that meets file permissions as a user does: root may read and write any file, so such a
// test runs its action in a child process that has given up root (as "nobody").
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace vh::testing {

// The child could not become a user without root's rights: the test cannot run here.
inline constexpr int kNoUnprivilegedUser = 125;

// Runs the action in a child process and returns the exit code the action gave (an exception
// gives 124, a signal 128 and its number); nothing when no child could be made, or when the action
// gave kNoUnprivilegedUser.
inline std::optional<int> runInChild(const std::function<int()>& action) {
    const pid_t child = ::fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        int code = 124;
        try {
            code = action();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) {
        return std::nullopt;
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    if (WEXITSTATUS(status) == kNoUnprivilegedUser) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

// Runs the action as runInChild does, as "nobody" when the tests run as root; nothing when no
// such user can be had.
inline std::optional<int> runUnprivileged(const std::function<int()>& action) {
    return runInChild([&action] {
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            const uid_t uid = nobody != nullptr ? nobody->pw_uid : 65534;
            const gid_t gid = nobody != nullptr ? nobody->pw_gid : 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 ||
                ::geteuid() == 0) {
                return kNoUnprivilegedUser;
            }
        }
        return action();
    });
}

// Sets the permission bits of a file or folder of a test.
inline void setMode(const std::filesystem::path& path, std::filesystem::perms mode) {
    std::filesystem::permissions(path, mode, std::filesystem::perm_options::replace);
}

}  // namespace vh::testing
