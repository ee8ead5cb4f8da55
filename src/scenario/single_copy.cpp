/*
 * Derives a lock-file path from a hash of the program folder and takes the lock without waiting,
 * so only one editor runs per folder.
 */
#include "scenario/single_copy.h"

#include <QCryptographicHash>
#include <QDir>

namespace vh {

QString singleCopyLockPath(const QString& programDir) {
    // The canonical path gives two spellings of one folder the same key. The hex digest is cut to
    // its first 16 characters.
    const QByteArray key = QCryptographicHash::hash(QDir(programDir).canonicalPath().toUtf8(),
                                                    QCryptographicHash::Sha1)
                               .toHex()
                               .left(16);
    return QDir::temp().filePath(QStringLiteral("vornhold-editor-") + QString::fromLatin1(key) +
                                 QStringLiteral(".lock"));
}

std::unique_ptr<QLockFile> takeSingleCopyLock(const QString& programDir) {
    auto lock = std::make_unique<QLockFile>(singleCopyLockPath(programDir));
    lock->setStaleLockTime(0);  // a lock whose owner has died is taken over at once
    if (!lock->tryLock(0)) {
        return nullptr;
    }
    return lock;
}

}  // namespace vh
