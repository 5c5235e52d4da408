#include "lookup_process.h"
#include "user_switch.h"

#include "reachable_copy.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <grp.h>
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
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// "NAME=value" texts of this process's environment with the changes made.
std::vector<std::string> ChangedEnvironment(const std::map<std::string, std::optional<std::string>>& changes)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('='))))
            entries.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            entries.push_back(name + "=" + *value);
    }
    return entries;
}

// Runs in the child between fork and exec: only calls that are safe there.
[[noreturn]] void StartInChild(char** argv, char** envp, int out, int err, const LookupSetting& setting,
                               const UserIds& ordinaryUser)
{
    if (setting.Out == Output::FullDisk)
        out = ::open("/dev/full", O_WRONLY);
    if (setting.Out == Output::Closed)
        ::close(STDOUT_FILENO);
    else if (out < 0 || dup2(out, STDOUT_FILENO) < 0)
        _exit(127);
    if (dup2(err, STDERR_FILENO) < 0)
        _exit(127);
    if (setting.AsOrdinaryUser && geteuid() == 0 && !SwitchToUser(ordinaryUser))
        _exit(127);
    execve(argv[0], argv, envp);
    _exit(127);
}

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
    if (setting.AsOrdinaryUser && geteuid() == 0)
        program = ReachableCopyOf(program);
    std::vector<char*> argv{program.data()};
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
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start " + program);
    if (child == 0)
        StartInChild(argv.data(), envp.data(), out.Descriptor(), err.Descriptor(), setting, ordinaryUser);

    LookupRun run;
    run.ExitCode = WaitForExit(child);
    run.Out = out.Contents();
    run.Err = err.Contents();
    return run;
}

} // namespace tamsel::test
