// Whole-file reads and crash-safe replacements through a temporary file, with POSIX calls so that
// every step's failure is seen (the card may be full or pulled out).
#include "app/device/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool read_whole_file(const std::string &path, std::vector<unsigned char> &bytes, std::size_t max_bytes)
{
    bytes.clear();
    const int handle = open(path.c_str(), O_RDONLY);
    if (handle < 0)
        return false;
    struct stat info;
    bool ok = fstat(handle, &info) == 0 && S_ISREG(info.st_mode);
    unsigned char chunk[4096];
    while (ok) {
        const ssize_t got = read(handle, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        if (bytes.size() + static_cast<std::size_t>(got) > max_bytes)
            ok = false;
        else
            bytes.insert(bytes.end(), chunk, chunk + got);
    }
    close(handle);
    if (!ok)
        bytes.clear();
    return ok;
}

static bool write_all(int handle, const std::vector<unsigned char> &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = write(handle, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// A rename survives a power cut only once the directory that holds it is on the card too.
static void flush_directory_holding(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int handle = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle < 0)
        return;
    fsync(handle);
    close(handle);
}

bool replace_whole_file(const std::string &path, const std::vector<unsigned char> &bytes)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    const std::string temp = path.substr(0, name_start) + "." + path.substr(name_start) + ".tmp";

    const int handle = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (handle < 0)
        return false;
    bool ok = write_all(handle, bytes);
    // A file system without fsync (EINVAL) still gets the rename: the bytes have been handed over.
    ok = (fsync(handle) == 0 || errno == EINVAL) && ok;
    ok = close(handle) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) {
        flush_directory_holding(path);
        return true;
    }
    unlink(temp.c_str());
    return false;
}
