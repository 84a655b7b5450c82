#pragma once

// The terminal that halvoran-table may write to or read from. On Windows that is a console,
// which shows bytes in its own code page (850 for a French user, not UTF-8): text for it is
// written as UTF-16 instead, so that "°" and "é" show right whatever the code page.

#include <string_view>

// Whether `fd` is a terminal: on Windows a console, and not the NUL device that the C library's
// isatty also takes for one.
bool terminal(int fd);

enum class Console {
    non,    // `fd` is no Windows console: nothing written, the bytes are for write(2)
    ecrite, // all written
    echec,  // the console refused them; errno set
};

// Writes the UTF-8 `octets` as wide text when `fd` is a Windows console.
Console ecrisconsole(int fd, std::string_view octets);
