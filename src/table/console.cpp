#include "console.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <string>

#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

#ifdef _WIN32

namespace {

HANDLE console(int fd) {
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD mode = 0;
    return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode) ? h : nullptr;
}

} // namespace

bool terminal(int fd) {
    return console(fd) != nullptr;
}

Console ecrisconsole(int fd, std::string_view octets) {
    const HANDLE h = console(fd);
    if (h == nullptr) {
        return Console::non;
    }
    const std::wstring texte =
        QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size())).toStdWString();
    const wchar_t* d = texte.data();
    std::size_t reste = texte.size();
    while (reste > 0) {
        // Older consoles refuse large writes: at most 16 K characters a call.
        DWORD n = 0;
        if (!WriteConsoleW(h, d, static_cast<DWORD>(std::min<std::size_t>(reste, 1U << 14)), &n,
                           nullptr) ||
            n == 0) {
            errno = EIO;
            return Console::echec;
        }
        d += n;
        reste -= n;
    }
    return Console::ecrite;
}

#else

bool terminal(int fd) {
    return isatty(fd) != 0;
}

Console ecrisconsole(int, std::string_view) {
    return Console::non;
}

#endif
