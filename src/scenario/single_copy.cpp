#include "scenario/single_copy.h"

#include <QCryptographicHash>
#include <QDir>

namespace vh {

std::unique_ptr<QLockFile> takeSingleCopyLock(const QString& programDir) {
    const QByteArray key = QCryptographicHash::hash(QDir(programDir).canonicalPath().toUtf8(),
                                                    QCryptographicHash::Sha1)
                               .toHex()
                               .left(16);
    const QString path = QDir::temp().filePath(QStringLiteral("vornhold-editor-") +
                                               QString::fromLatin1(key) + QStringLiteral(".lock"));
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);  // a lock whose owner has died is taken over at once
    if (!lock->tryLock(0)) {
        return nullptr;
    }
    return lock;
}

}  // namespace vh
