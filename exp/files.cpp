// Whole-file reads and crash-safe whole-file replacements: every rewrite of a store file goes to a
// temporary file beside it, which is flushed to the card and then renamed over the old one.
#include "exp/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace exp_internal {

bool read_file(const std::string &path, std::vector<unsigned char> &bytes, std::size_t max_bytes)
{
    bytes.clear();
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    unsigned char chunk[4096];
    while (bytes.size() < max_bytes) {
        const std::size_t want = std::min(sizeof chunk, max_bytes - bytes.size());
        const std::size_t got = std::fread(chunk, 1, want, file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < want)
            break;
    }
    const bool ok = !std::ferror(file);
    std::fclose(file);
    if (!ok)
        bytes.clear();
    return ok;
}

std::string first_line(const std::vector<unsigned char> &bytes, std::size_t max_bytes)
{
    const std::size_t end = std::min(bytes.size(), max_bytes);
    std::string line;
    // A zero byte ends the text, as it would in any C string that holds the line.
    for (std::size_t i = 0; i < end && bytes[i] != '\n' && bytes[i] != '\0'; ++i)
        line.push_back(static_cast<char>(bytes[i]));
    return line;
}

bool read_first_line(const std::string &path, std::string &line, std::size_t max_bytes)
{
    std::vector<unsigned char> bytes;
    const bool ok = read_file(path, bytes, max_bytes);
    line = first_line(bytes, max_bytes);
    return ok;
}

std::string temp_path_for(const std::string &path)
{
    // A hidden name that no store file can have: they all begin with "exp", a digit or "update".
    const std::size_t slash = path.rfind('/');
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, name_start) + "." + path.substr(name_start) + ".tmp";
}

// Flushes the directory that holds path, so that a rename in it survives a power loss: on the handheld
// the battery can die at any moment.
static void flush_directory_of(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int handle = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle < 0)
        return;
    fsync(handle);
    close(handle);
}

// Opens the temporary file of path; writer fills it. The rename happens only when every byte was
// written and flushed, so the old file survives any failure before it.
template <typename Writer> static bool replace_through_temp(const std::string &path, Writer writer)
{
    const std::string temp = temp_path_for(path);
    std::FILE *file = std::fopen(temp.c_str(), "wb");
    if (!file)
        return false;
    bool ok = writer(file);
    ok = std::fflush(file) == 0 && ok;
    // A file system without fsync (EINVAL) still gets the rename; the data has been handed over.
    ok = (fsync(fileno(file)) == 0 || errno == EINVAL) && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) {
        // The new file is in place whatever the flush says: reporting a failure now would tell the
        // caller that the old file is still there, which it no longer is.
        flush_directory_of(path);
        return true;
    }
    std::remove(temp.c_str());
    return false;
}

bool replace_file(const std::string &path, const std::vector<unsigned char> &bytes)
{
    return replace_through_temp(path, [&bytes](std::FILE *file) {
        return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    });
}

bool copy_file(const std::string &source, const std::string &destination)
{
    std::FILE *in = std::fopen(source.c_str(), "rb");
    if (!in)
        return false;
    const bool ok = replace_through_temp(destination, [in](std::FILE *out) {
        unsigned char chunk[4096];
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
            if (std::fwrite(chunk, 1, got, out) != got)
                return false;
        }
        return !std::ferror(in);
    });
    std::fclose(in);
    return ok;
}

void truncate_file(const std::string &path)
{
    if (std::FILE *file = std::fopen(path.c_str(), "wb"))
        std::fclose(file);
}

}  // namespace exp_internal
