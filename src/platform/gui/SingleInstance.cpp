/*
 * Holds an exclusive flock on a file through a descriptor that stays open from TryAcquire until
 * Release or destruction. TryAcquire reads what the last holder left, then overwrites it with this
 * process id; MarkEndedNormally replaces that with the end mark. The mark needs the open
 * descriptor, so it has to be written before Release.
 */
#include "platform/gui/SingleInstance.h"

#include "platform/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
const QByteArray EndedMark = QByteArrayLiteral("ended");
}

QString SingleInstance::DefaultLockPath()
{
    return QFileInfo(SettingsStore::filePath()).absolutePath() + QStringLiteral("/Skorvik32.lock");
}

SingleInstance::SingleInstance(QString lockPath) : path_(std::move(lockPath)) {}

SingleInstance::~SingleInstance()
{
    Release();
}

bool SingleInstance::TryAcquire()
{
    if (Held())
        return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const QByteArray name = QFile::encodeName(path_);
    // No O_TRUNC: the content is still to be read, and may belong to a running holder. O_CLOEXEC
    // keeps a started program from inheriting the descriptor and with it the lock.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        state_ = Outcome::Unavailable;
        return false;
    }
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        // errno is read before close, which may change it.
        state_ = errno == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::Unavailable;
        ::close(fd);
        return false;
    }
    fd_ = fd;
    state_ = Outcome::Acquired;
    // What the run before left in the file: its end mark, or not.
    char before[16] = {};
    // pread leaves the file offset at 0, where the write below then starts.
    const ssize_t got = ::pread(fd_, before, sizeof before - 1, 0);
    previousEnded_ = got > 0 && QByteArray(before, int(got)).trimmed() == EndedMark;
    // For a person looking at the file: who holds it.
    const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (::ftruncate(fd_, 0) == 0) {
        const ssize_t written = ::write(fd_, owner.constData(), size_t(owner.size()));
        (void)written; // the lock holds without the note
    }
    return true;
}

void SingleInstance::MarkEndedNormally()
{
    if (fd_ < 0)
        return;
    const QByteArray mark = EndedMark + '\n';
    // Synced so that a power loss soon afterwards does not take the mark away.
    if (::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, mark.constData(), size_t(mark.size()), 0) == mark.size())
        ::fsync(fd_);
}

void SingleInstance::Release()
{
    if (fd_ < 0)
        return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

bool SingleInstance::Held() const
{
    return fd_ >= 0;
}
