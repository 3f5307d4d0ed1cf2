#include "platform/gui/SingleInstance.h"

#include "platform/settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

QString SingleInstance::DefaultLockPath()
{
    return QFileInfo(SettingsStore::filePath()).absolutePath() + QStringLiteral("/Skorvik32.lock");
}

SingleInstance::SingleInstance(QString lockPath) : path_(std::move(lockPath)) {}

bool SingleInstance::TryAcquire()
{
    if (Held())
        return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    lock_ = std::make_unique<QLockFile>(path_);
    // Held for the whole run, so age never makes it stale; a dead owner does.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    lock_.reset();
    return false;
}

void SingleInstance::Release()
{
    lock_.reset();
}

bool SingleInstance::Held() const
{
    return lock_ && lock_->isLocked();
}
