#pragma once
// The guard against a second running copy: a lock file in the settings store's
// folder (the copies would share that store and the database). A run that
// crashed leaves the file behind, but its process is gone, so the next run
// takes the lock over.
#include <QLockFile>
#include <QString>

#include <memory>

class SingleInstance {
public:
    // The lock file beside the settings store's file.
    static QString DefaultLockPath();

    explicit SingleInstance(QString lockPath = DefaultLockPath());
    // True when this run holds the lock now; false while another run holds it.
    bool TryAcquire();
    void Release();
    bool Held() const;
private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
