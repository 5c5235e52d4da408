#pragma once

#include <array>
#include <streambuf>

namespace tamsel::cli {

// A stream buffer that writes to a file descriptor and keeps the system's
// reason when a write fails, which std::cout does not tell.
class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd);
    ~DescriptorOutput() override;
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // The errno of the first failed write, or 0.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool WritePending();

    int fd_;
    int error_ = 0;
    std::array<char, 65536> buffer_{};
};

} // namespace tamsel::cli
