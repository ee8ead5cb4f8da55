// Only one copy of the editor runs per game folder.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace vh {

// The lock of the game folder, taken; nothing when another copy holds it. The lock file lies in
// the system's temporary folder, keyed by the program folder, so nothing is written into the
// game folder and copies in two game folders do not see each other.
std::unique_ptr<QLockFile> takeSingleCopyLock(const QString& programDir);

// The path of that lock file.
QString singleCopyLockPath(const QString& programDir);

}  // namespace vh
