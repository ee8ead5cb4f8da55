/*
 * Names a private per-user runtime folder under the temporary folder when the session names none,
 * before the toolkit starts.
 */
#include "scenario/runtime_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cstdlib>
#include <string>

namespace vh {

void provideRuntimeFolder() {
    const char* named = std::getenv("XDG_RUNTIME_DIR");
    if (named != nullptr && *named != '\0') {
        return;
    }
    const uid_t uid = ::getuid();
    const passwd* user = ::getpwuid(uid);
    const std::string userName =
        user != nullptr && user->pw_name != nullptr ? user->pw_name : std::to_string(uid);
    const std::string folder = QDir::tempPath().toStdString() + "/runtime-" + userName;
    ::mkdir(folder.c_str(), 0700);
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != uid ||
        (info.st_mode & 0777) != 0700) {
        return;
    }
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace vh
