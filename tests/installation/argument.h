#pragma once

// The one argument of a tool of the installation checks, as Windows hands it (UTF-16, whatever
// the code page): null, after the usage line on stderr, unless there is exactly one. Kept for
// the process's life.

#include <windows.h>

#include <cstdio>

inline const wchar_t* argument(const char* usage) {
    int n = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &n);
    if (arguments == nullptr || n != 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return nullptr;
    }
    return arguments[1];
}
