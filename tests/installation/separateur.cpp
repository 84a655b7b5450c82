// separateur.exe: prints the user's decimal symbol (GetLocaleInfoW, LOCALE_SDECIMAL), then again
// after each line read from the standard input, until its end: whether a process that runs
// through a change of the regional settings sees it.
#include <windows.h>

#include <cstdio>

namespace {

void montre() {
    wchar_t symbole[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbole, 8);
    std::printf("%ls\n", symbole);
    std::fflush(stdout);
}

} // namespace

int main() {
    montre();
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        if (c == '\n') {
            montre();
        }
    }
    return 0;
}
