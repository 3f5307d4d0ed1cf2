#pragma once
// What stops a page or text file from being written, and the message the
// writer window shows for it.
//
// Offers:
// - PageWriteError: thrown inside the page writers (a colour that is no
//   number, a path that cannot be written, ...), carrying its Outcome.
// - Outcome and OutcomeMessage(): the result of a write and its fixed
//   message ("ファイル名がおかしいようです。" for a file that cannot be written).
#include <QString>

#include <stdexcept>

namespace Pages {

enum class Outcome {
    Written,
    CannotWrite,      // the path cannot be created or written; also a bad colour value
    NoRows,           // the selection holds no game: nothing is written
    DatabaseUnreadable, // the database or its query cannot be opened or read
};

// The message of a failed write; empty for Written.
QString OutcomeMessage(Outcome outcome);

class PageWriteError : public std::runtime_error {
public:
    explicit PageWriteError(Outcome outcome, const char* what = "page write failed")
        : std::runtime_error(what), outcome_(outcome) {}
    Outcome outcome() const { return outcome_; }
private:
    Outcome outcome_;
};

}
