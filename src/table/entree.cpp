#include "entree.h"

#include "sorties.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <unistd.h>
#if __has_include(<poll.h>)
#include <poll.h>
#endif
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace {

constexpr std::size_t bloc = 1 << 16;

// Whether standard input has something (bytes, or its end) to give at once.
bool pret() {
#if __has_include(<poll.h>)
    pollfd p{STDIN_FILENO, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
#elif defined(_WIN32)
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(STDIN_FILENO));
    DWORD n = 0;
    switch (GetFileType(h)) {
    case FILE_TYPE_PIPE:
        // A pipe whose writer has gone has its end to give. Any other doubt is a wait: the rows
        // written once too often cost a write, the rows held while the input waits on them
        // would hold the reader forever.
        if (!PeekNamedPipe(h, nullptr, 0, nullptr, &n, nullptr)) {
            return GetLastError() == ERROR_BROKEN_PIPE;
        }
        return n > 0;
    case FILE_TYPE_CHAR:
        return !GetConsoleMode(h, &n); // a console waits for its user; NUL has its end
    default:
        return true; // a file, or no input at all: the read says which
    }
#else
    return false;
#endif
}

// Why reading standard input failed. Windows cannot read a folder either, but says only that
// the call is not for it.
int cause() {
    const int numero = derniereerreur();
#ifdef _WIN32
    BY_HANDLE_FILE_INFORMATION i{};
    if (GetFileInformationByHandle(reinterpret_cast<HANDLE>(_get_osfhandle(STDIN_FILENO)), &i) &&
        (i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return EISDIR;
    }
#endif
    return numero;
}

} // namespace

Entree::Entree(std::function<void()> attente)
    : attente_(std::move(attente)) {}

bool Entree::lis() {
    if (!pret()) {
        attente_();
    }
    const std::size_t avant = tampon_.size();
    tampon_.resize(avant + bloc);
    for (;;) {
#ifdef _WIN32
        SetLastError(0); // for derniereerreur
#endif
        const ssize_t n = ::read(STDIN_FILENO, tampon_.data() + avant, bloc);
        if (n >= 0) {
            tampon_.resize(avant + static_cast<std::size_t>(n));
            return n > 0;
        }
        if (encore(STDIN_FILENO, false)) {
            continue;
        }
        const int numero = cause();
        tampon_.resize(avant);
        throw Erreurfichier{
            QStringLiteral("impossible de lire l'entrée standard : %1.").arg(texteflux(numero))};
    }
}

std::optional<std::string_view> Entree::ligne() {
    for (;;) {
        const std::size_t lf = tampon_.find('\n', std::max(debut_, vu_));
        if (lf != std::string::npos) {
            const std::string_view l(tampon_.data() + debut_, lf - debut_);
            debut_ = lf + 1;
            return l;
        }
        vu_ = tampon_.size() - debut_; // no LF there: a long line is not searched twice
        if (fin_) {
            if (debut_ < tampon_.size()) {
                const std::string_view l(tampon_.data() + debut_, tampon_.size() - debut_);
                debut_ = tampon_.size();
                return l;
            }
            return std::nullopt;
        }
        // Only the line begun stays: the buffer holds one block and the longest line.
        tampon_.erase(0, debut_);
        debut_ = 0;
        fin_ = !lis();
    }
}
