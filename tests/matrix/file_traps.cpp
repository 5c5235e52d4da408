#include "file_traps.h"
#include "user_switch.h"

#include <QFile>

#include <chrono>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamsel::matrix {
namespace {

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// A reader waits in open() for a writer: opening the writing end without
// waiting succeeds only then.
bool ReaderWaiting(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// A writer waits in open() for a reader: once the reading end is open it
// goes on and writes.
bool WriterWaiting(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    char byte = 0;
    const bool wrote = ::read(fd, &byte, 1) > 0;
    ::close(fd);
    return wrote;
}

} // namespace

bool MakePipe(const QString& path)
{
    return ::mkfifo(Native(path).constData(), 0666) == 0;
}

bool MakeLink(const QString& target, const QString& path)
{
    return ::symlink(Native(target).constData(), Native(path).constData()) == 0;
}

bool GiveToNobody(const QString& path)
{
    const test::UserIds nobody = test::OrdinaryUser();
    return ::lchown(Native(path).constData(), nobody.user, nobody.group) == 0;
}

PipeWatch::PipeWatch(const QString& path) : watcher_([this, native = Native(path)] { Watch(native); }) {}

PipeWatch::~PipeWatch()
{
    stop_ = true;
    watcher_.join();
}

void PipeWatch::Watch(const QByteArray& path)
{
    // A program that only looks at the pipe without waiting is done with it
    // long before the first second is over.
    for (int tenths = 0; !stop_; ++tenths) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (tenths >= 10 && (ReaderWaiting(path) || WriterWaiting(path)))
            caught_ = true;
    }
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    const rlimit limit{bytes, previous_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &previous_);
}

} // namespace tamsel::matrix
