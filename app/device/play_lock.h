// One game per play directory: the directory itself is locked for the program's life, so that a second
// start cannot rewrite the store, the saved match or the records under the first.
#pragma once

// Takes the lock of the working directory; false (with one line on stderr) when another game holds
// it. Creates and changes no file. The lock goes with the process, and with an exec too.
bool lock_play_directory(void);
