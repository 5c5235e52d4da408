#pragma once

#include "ordinary_user.h"

#include <QString>
#include <QTest>

#include <atomic>
#include <thread>

#include <sys/resource.h>

namespace tamsel::matrix {

// Makes a named pipe at `path`; false when it cannot.
bool MakePipe(const QString& path);
// Makes a link at `path` to `target`; false when it cannot.
bool MakeLink(const QString& target, const QString& path);
// Hands the file or folder to the user nobody; false when this user cannot.
bool GiveToNobody(const QString& path);

// Watches a named pipe while a row runs. Should the program wait on it (a
// reader for a writer, or a writer for a reader), the watch opens the other
// end after a second, so that the row ends and fails instead of hanging.
class PipeWatch {
public:
    explicit PipeWatch(const QString& path);
    ~PipeWatch();
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // Whether the program was found waiting on the pipe.
    bool Caught() const { return caught_; }

private:
    void Watch(const QByteArray& path);

    std::atomic<bool> stop_{false};
    std::atomic<bool> caught_{false};
    std::thread watcher_;
};

// Lets no file of this process grow past `bytes` while it lives, as a full
// disk would: writes past the limit fail with "File too large".
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};

} // namespace tamsel::matrix

// Root passes every permission check, so a row whose input is a missing
// permission runs again, as root, in a child process as the user nobody; the
// child's outcome is the row's.
#define TAMSEL_RUN_AS_NOBODY_WHEN_ROOT()                                                                               \
    do {                                                                                                               \
        if (tamsel::test::RunsAsRoot()) {                                                                              \
            const tamsel::test::ChildRun run =                                                                         \
                tamsel::test::RunAsOrdinaryUser(QTest::currentTestFunction(), QTest::currentDataTag());                \
            QVERIFY2(run.Passed, qPrintable(run.Output));                                                              \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)
