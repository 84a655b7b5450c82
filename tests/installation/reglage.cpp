// reglage.exe SYMBOLE: sets the user's decimal symbol in the regional settings and tells every
// window, as the Control Panel does (WM_SETTINGCHANGE with "intl"). Exit status 0 when both
// were done, 1 otherwise, with the reason on stderr.
#include "argument.h"

#include <windows.h>

#include <cstdio>

int main() {
    const wchar_t* symbole = argument("reglage SYMBOLE");
    if (symbole == nullptr) {
        return 1;
    }
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbole)) {
        std::fprintf(stderr, "SetLocaleInfoW: error %lu\n", GetLastError());
        return 1;
    }
    DWORD_PTR reponse = 0;
    if (!SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                             SMTO_ABORTIFHUNG, 5000, &reponse)) {
        std::fprintf(stderr, "SendMessageTimeoutW: error %lu\n", GetLastError());
        return 1;
    }
    return 0;
}
