/*
 * Runs a program as a child process and returns its exit code with what it wrote to standard
 * output and standard error. RunLookup prepares what the child needs before the fork: arguments,
 * environment, two capture files, the other user's ids and, if asked for, a pseudo-terminal. The
 * child sets up its descriptors, user and limits in StartInChild and then becomes the program. The
 * parent waits for it to end before it reads the files or the terminal, so the text it returns is
 * complete.
 */
#include "lookup_process.h"
#include "user_switch.h"

#include "reachable_copy.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <csignal>

#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tamsel::test {
namespace {

// A temporary file one stream of the program is written to.
class CaptureFile {
public:
    CaptureFile()
    {
        path_ = (std::filesystem::temp_directory_path() / "tamsel-lookup-test-XXXXXX").string();
        // mkstemp writes the real name over the X's, so path_ must be the writable string itself
        // and is valid for reading and unlinking only from here on.
        fd_ = mkstemp(path_.data());
        if (fd_ < 0)
            throw std::runtime_error("cannot create a capture file");
    }
    ~CaptureFile()
    {
        close(fd_);
        unlink(path_.c_str());
    }
    CaptureFile(const CaptureFile&) = delete;
    CaptureFile& operator=(const CaptureFile&) = delete;

    int Descriptor() const { return fd_; }

    std::string Contents() const
    {
        // Opened anew by name: the child shares the offset of fd_, which stands at the end of what
        // it wrote.
        std::ifstream file(path_, std::ios::binary);
        std::ostringstream contents;
        contents << file.rdbuf();
        return contents.str();
    }

private:
    std::string path_;
    int fd_ = -1;
};

int WaitForExit(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        throw std::runtime_error("lost the tamsel-lookup process");
    // A program ended by a signal has no exit status; -1 cannot be mistaken for one, as those are
    // 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// "NAME=value" texts of this process's environment with the changes made.
std::vector<std::string> ChangedEnvironment(const std::map<std::string, std::optional<std::string>>& changes)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // The name ends at the first '=', so a value may hold more of them. Changed names are
        // dropped here and added back below if they have a value, so none appears twice.
        if (!changes.contains(text.substr(0, text.find('='))))
            entries.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            entries.push_back(name + "=" + *value);
    }
    return entries;
}

// The limit, with the signal a write past it sends as the program would
// find it at a shell: not ignored.
bool LimitFileSize(unsigned long bytes)
{
    // exec keeps an ignored signal ignored, so without this reset the program would inherit that
    // from the test's own process.
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    const rlimit limit{bytes, bytes};
    return ::sigaction(SIGXFSZ, &usual, nullptr) == 0 && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Runs in the child between fork and exec: only calls that are safe there.
[[noreturn]] void StartInChild(char** argv, char** envp, int out, int err, const LookupSetting& setting,
                               const UserIds& ordinaryUser, const char* terminal)
{
    if (setting.Out == Output::FullDisk)
        out = ::open("/dev/full", O_WRONLY);
    if (setting.Out == Output::Terminal)
        out = ::open(terminal, O_WRONLY | O_NOCTTY);
    if (setting.Out == Output::Closed)
        ::close(STDOUT_FILENO);
    else if (out < 0 || dup2(out, STDOUT_FILENO) < 0)
        _exit(127);
    if (dup2(err, STDERR_FILENO) < 0)
        _exit(127);
    // The capture files are already open, so the program can still write to them as another user,
    // though mkstemp lets only their owner open them.
    if (setting.AsOrdinaryUser && geteuid() == 0 && !SwitchToUser(ordinaryUser))
        _exit(127);
    // The limit covers captured output too, as the capture files are regular files.
    if (setting.FileSizeLimit && !LimitFileSize(*setting.FileSizeLimit))
        _exit(127);
    execve(argv[0], argv, envp);
    // Reached only when execve fails. _exit leaves the exit handlers and buffered output copied
    // from the parent alone.
    _exit(127);
}

// The controlling end of a pseudo-terminal, for output the program must take
// for a terminal's.
class PseudoTerminal {
public:
    PseudoTerminal() : fd_(::posix_openpt(O_RDWR | O_NOCTTY))
    {
        if (fd_ < 0 || ::grantpt(fd_) != 0 || ::unlockpt(fd_) != 0 || ::ptsname(fd_) == nullptr)
            throw std::runtime_error("cannot open a pseudo-terminal");
        // Copied because ptsname returns a buffer that a later call may overwrite.
        name_ = ::ptsname(fd_);
    }
    ~PseudoTerminal() { ::close(fd_); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const char* Name() const { return name_.c_str(); }

    // What the program wrote, once it has ended; the terminal's CR LF read as LF.
    std::string Written() const
    {
        std::string text;
        char buffer[4096];
        // The parent never opens the terminal's other end, so once the child is gone a read gives
        // the buffered text and then fails, which ends the loop.
        for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        std::erase(text, '\r');
        return text;
    }

private:
    int fd_;
    std::string name_;
};

} // namespace

std::vector<std::string> LookupRun::OutLines() const
{
    std::vector<std::string> lines;
    std::istringstream stream(Out);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

LookupRun RunLookup(const std::vector<std::string>& arguments, const LookupSetting& setting)
{
    std::string program = setting.Program.empty() ? TAMSEL_LOOKUP : setting.Program;
    // The same condition as for the switch in StartInChild; the two must stay alike.
    if (setting.AsOrdinaryUser && geteuid() == 0)
        program = ReachableCopyOf(program);
    std::vector<char*> argv{program.data()};
    // argv and envp hold pointers into these strings, so neither vector may change once its
    // pointers are taken. The const arguments are copied because execve takes pointers to
    // non-const characters.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = ChangedEnvironment(setting.Environment);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    const CaptureFile out;
    const CaptureFile err;
    const UserIds ordinaryUser = OrdinaryUser();
    // PseudoTerminal can be neither copied nor moved, so it is built in place inside the optional.
    // It must outlive the child, whose output is read from it.
    const std::optional<PseudoTerminal> terminal =
        setting.Out == Output::Terminal ? std::make_optional<PseudoTerminal>() : std::nullopt;
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start " + program);
    if (child == 0)
        StartInChild(argv.data(), envp.data(), out.Descriptor(), err.Descriptor(), setting, ordinaryUser,
                     terminal ? terminal->Name() : nullptr);

    LookupRun run;
    run.ExitCode = WaitForExit(child);
    run.Out = terminal ? terminal->Written() : out.Contents();
    run.Err = err.Contents();
    return run;
}

} // namespace tamsel::test
