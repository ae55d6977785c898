// Whole-file reads and crash-safe replacements for the game's own files in the play directory (the
// saved match, the records, the remembered settings): a power cut at any moment leaves the old file
// or the new one, never a torn one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Reads all of path into bytes, refusing a file longer than max_bytes; false (bytes empty) when it
// cannot be opened or read or is too long.
bool read_whole_file(const std::string &path, std::vector<unsigned char> &bytes, std::size_t max_bytes);

// Replaces path by a file holding bytes: written to a hidden temporary file beside it, flushed,
// renamed over the old file, and the directory flushed. True when the new file is in place; on
// false the old file is as it was and no temporary file is left.
bool replace_whole_file(const std::string &path, const std::vector<unsigned char> &bytes);
