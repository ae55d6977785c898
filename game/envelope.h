// The envelope of the game's own files (the saved match, the records): a magic line, a version, the
// body, and a CRC-32 of everything before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Envelope {
    const char *magic;        // the file's first line, its newline included
    uint32_t version;         // the one this game writes, and the newest it reads
    uint32_t oldest_version;  // the oldest it reads
    const char *kind;         // what another file is refused as not being ("records file")
    size_t body_size;         // 0: any, and the body checks its own length
};

// The bytes a file starts with: its magic line and version, for the body to follow.
std::vector<uint8_t> open_envelope(const Envelope &envelope);
// Ends the file's bytes with the CRC-32 of all of them.
void close_envelope(std::vector<uint8_t> &bytes);
// Checks the magic line, the version, the length and the CRC; true with *body and *body_size the bytes
// between the version and the CRC (and *version the file's, when asked for), false with *error naming
// the first fault found.
bool check_envelope(const Envelope &envelope, const uint8_t *bytes, size_t size, const uint8_t **body,
                    size_t *body_size, std::string *error, uint32_t *version = nullptr);
