// cadre.exe TITRE: prints the rectangles Windows gives the top-level window titled TITRE, as
// "fenetre=L H" (the outer size, GetWindowRect), "client=L H" (GetClientRect), where the
// window is, "position=X Y", and where its client area starts on the screen, "origine=X Y".
// Exit status 1 when no such window is shown.
#include <windows.h>

#include <cstdio>

int main() {
    int n = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &n);
    if (arguments == nullptr || n != 2) {
        std::fputs("usage: cadre TITRE\n", stderr);
        return 1;
    }
    HWND fenetre = FindWindowW(nullptr, arguments[1]);
    RECT dehors{};
    RECT dedans{};
    POINT origine{};
    if (fenetre == nullptr || !IsWindowVisible(fenetre) || !GetWindowRect(fenetre, &dehors) ||
        !GetClientRect(fenetre, &dedans) || !ClientToScreen(fenetre, &origine)) {
        std::fputs("no such window\n", stderr);
        return 1;
    }
    std::printf("fenetre=%ld %ld\nclient=%ld %ld\nposition=%ld %ld\norigine=%ld %ld\n",
                dehors.right - dehors.left, dehors.bottom - dehors.top, dedans.right - dedans.left,
                dedans.bottom - dedans.top, dehors.left, dehors.top, origine.x, origine.y);
    LocalFree(arguments);
    return 0;
}
