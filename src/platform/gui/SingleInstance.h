#pragma once
// The guard against a second running copy: a lock on a file in the settings
// store's folder (the copies would share that store and the database). The
// lock is the operating system's advisory lock on the open file, which ends
// with the process however it ends, so a copy that crashed, was killed or
// lost its power leaves nothing that blocks; what the file holds (the
// owner's process id, for a person looking) does not block either. It does
// tell how the run before ended: a run that ends normally writes "ended"
// into it; any other content (a process id, nothing, other bytes) means that
// the run before crashed, was killed or lost its power, or that none is known.
#include <QString>

class SingleInstance {
public:
    enum class Outcome {
        NotTried,
        Acquired,      // this run holds the lock
        HeldByAnother, // a running copy holds it
        Unavailable,   // the lock file cannot be made or locked: no copy is known to run
    };

    // The lock file beside the settings store's file.
    static QString DefaultLockPath();

    explicit SingleInstance(QString lockPath = DefaultLockPath());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this run holds the lock now. False when another run holds it,
    // or when the lock cannot be taken at all (State() tells which).
    bool TryAcquire();
    Outcome State() const { return state_; }
    // After TryAcquire: whether the run before this one ended normally.
    bool PreviousRunEndedNormally() const { return previousEnded_; }
    // The run ends normally: the next run will know.
    void MarkEndedNormally();
    void Release();
    bool Held() const;
private:
    QString path_;
    int fd_ = -1;
    Outcome state_ = Outcome::NotTried;
    bool previousEnded_ = false;
};
