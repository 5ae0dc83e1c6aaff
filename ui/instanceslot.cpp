#include "ui/instanceslot.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace ui {

namespace {

// The folder of the lock files: the user's runtime folder (emptied at
// log-out), else the temporary folder.
QString lockFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// The display the windows open on, as a part of a file name: copies on
// different displays do not see each other's windows.
QString displayKey() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    for (QChar& ch : display)
        if (!ch.isLetterOrNumber()) ch = u'_';
    return display;
}

}  // namespace

InstanceSlot::InstanceSlot() {
    const QString stem = QDir(lockFolder()).filePath(QStringLiteral("ledcalc-%1-").arg(displayKey()));
    for (int slot = 0; slot < kSlots; ++slot) {
        auto lock = std::make_unique<QLockFile>(stem + QString::number(slot) + QStringLiteral(".lock"));
        // Never stale by age: a copy may run for days. A file whose
        // process is gone is taken over by tryLock.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            index_ = slot;
            return;
        }
        // A folder the lock cannot be written in tells nothing of other
        // copies: this one opens where the first would.
        if (lock->error() != QLockFile::LockFailedError) return;
    }
    index_ = kSlots - 1;
}

InstanceSlot::~InstanceSlot() = default;

}  // namespace ui
