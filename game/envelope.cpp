// The checked envelope shared by the saved match and the records.
#include "game/envelope.h"

#include <cstring>

#include "game/bytes.h"
#include "game/checksum.h"

std::vector<uint8_t> open_envelope(const Envelope &envelope)
{
    // strlen leaves the magic's terminating zero out of the file, so the version follows its last
    // character directly.
    std::vector<uint8_t> bytes(envelope.magic, envelope.magic + std::strlen(envelope.magic));
    put_le32(bytes, envelope.version);
    return bytes;
}

void close_envelope(std::vector<uint8_t> &bytes)
{
    // The checksum is computed before put_le32 appends its four bytes, so it never covers itself;
    // anything added after this call would make check_envelope refuse the file.
    put_le32(bytes, crc32_of(bytes.data(), bytes.size()));
}

// *body points into the caller's bytes, not to a copy, so it lives only as long as they do. The
// three results are set only on success, *error only on failure.
bool check_envelope(const Envelope &envelope, const uint8_t *bytes, size_t size, const uint8_t **body,
                    size_t *body_size, std::string *error, uint32_t *version)
{
    // Step 1. What kind of file, and which version: a file of another version is named as one.
    const size_t magic_size = std::strlen(envelope.magic);
    if (size < magic_size || std::memcmp(bytes, envelope.magic, magic_size) != 0) {
        *error = std::string("not a ") + envelope.kind;
        return false;
    }
    if (size < magic_size + 4) {
        *error = "truncated";
        return false;
    }
    const uint32_t read_version = get_le32(bytes + magic_size);
    if (read_version < envelope.oldest_version || read_version > envelope.version) {
        *error = "version " + std::to_string(read_version) + ", this game reads " +
                 (envelope.oldest_version == envelope.version ? "" : std::to_string(envelope.oldest_version) + " to ") +
                 std::to_string(envelope.version);
        return false;
    }
    // Step 2. Whole and undamaged.
    const size_t least = magic_size + 4 + envelope.body_size + 4;
    // With an 8-byte magic and a fixed body of 20, least is 8 + 4 + 20 + 4 = 36: 35 bytes are
    // truncated, 37 too long. A body_size of 0 sets only the minimum, 16 here. Passing this test
    // also keeps size - 4 below from wrapping.
    if (size < least) {
        *error = "truncated";
        return false;
    }
    if (envelope.body_size != 0 && size > least) {
        *error = "damaged (too long)";
        return false;
    }
    if (get_le32(bytes + size - 4) != crc32_of(bytes, size - 4)) {
        *error = "damaged (checksum)";
        return false;
    }
    *body = bytes + magic_size + 4;
    *body_size = size - magic_size - 8;
    if (version)
        *version = read_version;
    return true;
}
