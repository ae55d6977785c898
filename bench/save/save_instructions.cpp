// The instructions of one save and one load, counted by callgrind over the functions below alone
// (bench/save/save_instructions.sh): the bytes made and the file replaced; the file read and checked.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/device/whole_file.h"
#include "bench/save/saved_position.h"
#include "game/saved_match.h"

extern "C" __attribute__((noinline)) bool save_once(const char *path)
{
    return replace_whole_file(path, encode_saved_match({1, 0, 5, 1}));
}

extern "C" __attribute__((noinline)) bool load_once(const char *path)
{
    std::vector<unsigned char> bytes;
    SavedMatch saved;
    std::string error;
    return read_whole_file(path, bytes, 4096) && decode_saved_match(bytes.data(), bytes.size(), &saved, &error);
}

int main(int argc, char **argv)
{
    const int times = argc > 2 ? std::atoi(argv[2]) : 100;
    const std::string path = std::string(argc > 1 ? argv[1] : "/tmp") + "/tolvanda.sav";
    play_to_a_saved_position();
    int ok = 0;
    for (int i = 0; i < times; i++)
        ok += save_once(path.c_str()) && load_once(path.c_str());
    std::printf("%d of %d saves and loads\n", ok, times);
    return ok == times ? 0 : 1;
}
