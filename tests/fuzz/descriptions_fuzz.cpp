// The reader of the description files, on bytes in memory.
#include "exp/bytes.h"
#include "exp/state.h"

#include <cstdlib>
#include <cstring>

using namespace exp_internal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<DescriptionRecord> records = parse_descriptions(std::vector<unsigned char>(data, data + size));
    if (records.size() != size / DESCRIPTION_RECORD_BYTES)
        std::abort();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const unsigned char *field = data + i * DESCRIPTION_RECORD_BYTES;
        const DescriptionRecord &record = records[i];
        // Texts handed out stay terminated within their fields, whatever the file held.
        if (record.id != get_le32(field) || std::strlen(record.title) > EXP_TITLE_BYTES ||
            std::strlen(record.description) > EXP_DESCRIPTION_BYTES)
            std::abort();
        // The stored bytes are the texts complemented.
        for (std::size_t k = 0; record.title[k] != '\0'; ++k)
            if (static_cast<unsigned char>(record.title[k]) != static_cast<unsigned char>(~field[4 + k]))
                std::abort();
    }
    return 0;
}
