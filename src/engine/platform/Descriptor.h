#pragma once

#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace engine {

/// An open file of the operating system, closed when this goes. After a failure to open, `errno` says why.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(m_number);
    }

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};

} // namespace engine
