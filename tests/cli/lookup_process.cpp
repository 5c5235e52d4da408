#include "lookup_process.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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

} // namespace

std::vector<std::string> LookupRun::OutLines() const
{
    std::vector<std::string> lines;
    std::istringstream stream(Out);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

LookupRun RunLookup(const std::vector<std::string>& arguments)
{
    std::string program = TAMSEL_LOOKUP;
    std::vector<char*> argv{program.data()};
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const CaptureFile out;
    const CaptureFile err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.Descriptor(), STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::runtime_error("cannot start " + program);

    LookupRun run;
    run.ExitCode = WaitForExit(child);
    run.Out = out.Contents();
    run.Err = err.Contents();
    return run;
}

} // namespace tamsel::test
