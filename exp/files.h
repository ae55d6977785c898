// Whole-file reads and crash-safe whole-file replacements for the store.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace exp_internal {

// Reads at most max_bytes of path into bytes; false when it cannot be opened or read (a directory, say).
bool read_file(const std::string &path, std::vector<unsigned char> &bytes, std::size_t max_bytes);
// The first line of bytes (those before the first line feed), keeping at most max_bytes and nothing
// from a zero byte on.
std::string first_line(const std::vector<unsigned char> &bytes, std::size_t max_bytes);
// Reads the first line of path as first_line takes it; false when it cannot be opened or read.
bool read_first_line(const std::string &path, std::string &line, std::size_t max_bytes);
// The temporary file beside path through which replace_file and copy_file go.
std::string temp_path_for(const std::string &path);
// Replaces path by a file holding bytes, through a temporary file renamed over it, so that a failure
// at any point leaves the old file as it was. True when the new file is in place.
bool replace_file(const std::string &path, const std::vector<unsigned char> &bytes);
// Replaces destination by an exact copy of source in the same way; true when the copy is in place.
bool copy_file(const std::string &source, const std::string &destination);
// Creates path empty, or truncates it to zero length; failures are ignored.
void truncate_file(const std::string &path);

}  // namespace exp_internal
