// cadre.exe TITRE: prints the rectangles Windows gives the top-level window titled TITRE, as
// "fenetre=L H" (the outer size, GetWindowRect), "client=L H" (GetClientRect), where the
// window is, "position=X Y", and where its client area starts on the screen, "origine=X Y".
// Exit status 1 when no such window is shown.
#include "argument.h"

#include <windows.h>

#include <cstdio>

int main() {
    const wchar_t* titre = argument("cadre TITRE");
    if (titre == nullptr) {
        return 1;
    }
    HWND fenetre = FindWindowW(nullptr, titre);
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
    return 0;
}
