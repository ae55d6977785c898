// The play directory's lock: flock on the directory, kept open and closed on exec.
#include "app/device/play_lock.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

bool lock_play_directory(void)
{
    const int directory = open(".", O_RDONLY);
    if (directory < 0)
        return true;  // nothing to lock, and nothing of ours will be readable there either
    fcntl(directory, F_SETFD, FD_CLOEXEC);
    int result;
    do
        result = flock(directory, LOCK_EX | LOCK_NB);
    while (result < 0 && errno == EINTR);
    if (result == 0)
        return true;  // held until the process ends
    close(directory);
    if (errno != EWOULDBLOCK)
        return true;  // a file system without locks: play on as before
    char where[4096];
    fprintf(stderr, "tolvanda: another game is already running in %s; this one ends\n",
            getcwd(where, sizeof where) ? where : "this play directory");
    return false;
}
