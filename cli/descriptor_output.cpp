#include "cli/descriptor_output.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include <unistd.h>

namespace tamsel::cli {

DescriptorOutput::DescriptorOutput(int fd) : fd_(fd)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorOutput::~DescriptorOutput()
{
    WritePending();
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c)
{
    if (!WritePending())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int DescriptorOutput::sync()
{
    return WritePending() ? 0 : -1;
}

// Once a write has failed, the rest is dropped: the output is lost anyway,
// and the first reason is the one to tell.
bool DescriptorOutput::WritePending()
{
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
        // Windows' write() counts in unsigned int: a buffer is far smaller.
        const auto count = static_cast<unsigned int>(std::min<std::ptrdiff_t>(pptr() - next, 1 << 30));
        const ssize_t written = ::write(fd_, next, count);
        if (written >= 0)
            next += written;
        else if (errno != EINTR)
            error_ = errno;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

} // namespace tamsel::cli
