// fiche.exe PROGRAMME: prints the version record of a Windows executable as Windows reads it
// (GetFileVersionInfoW, as the file's Properties do), one "key=value" a line:
//   fixe=a.b.c.d (the fixed FILEVERSION), produit=a.b.c.d (PRODUCTVERSION),
//   langue=040C, page=1252 (the first translation), then each string of that translation's
//   block: FileVersion=..., ProductVersion=...
// In UTF-8. Exit status 1 when the file has no record.
#include "argument.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const wchar_t* texte) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, texte, -1, nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n > 0 ? n - 1 : 0), '\0');
    if (n > 1) {
        WideCharToMultiByte(CP_UTF8, 0, texte, -1, s.data(), n, nullptr, nullptr);
    }
    return s;
}

void quatre(const char* nom, DWORD haut, DWORD bas) {
    std::printf("%s=%u.%u.%u.%u\n", nom, static_cast<unsigned>(HIWORD(haut)),
                static_cast<unsigned>(LOWORD(haut)), static_cast<unsigned>(HIWORD(bas)),
                static_cast<unsigned>(LOWORD(bas)));
}

} // namespace

int main() {
    const wchar_t* programme = argument("fiche PROGRAMME");
    if (programme == nullptr) {
        return 1;
    }
    DWORD inutile = 0;
    const DWORD taille = GetFileVersionInfoSizeW(programme, &inutile);
    std::vector<char> fiche(taille);
    if (taille == 0 || !GetFileVersionInfoW(programme, 0, taille, fiche.data())) {
        std::fprintf(stderr, "no version record: error %lu\n", GetLastError());
        return 1;
    }
    void* valeur = nullptr;
    UINT longueur = 0;
    if (VerQueryValueW(fiche.data(), L"\\", &valeur, &longueur) &&
        longueur >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixe = static_cast<const VS_FIXEDFILEINFO*>(valeur);
        quatre("fixe", fixe->dwFileVersionMS, fixe->dwFileVersionLS);
        quatre("produit", fixe->dwProductVersionMS, fixe->dwProductVersionLS);
    }
    if (!VerQueryValueW(fiche.data(), L"\\VarFileInfo\\Translation", &valeur, &longueur) ||
        longueur < 2 * sizeof(WORD)) {
        std::fputs("no translation in the version record\n", stderr);
        return 1;
    }
    const auto* traduction = static_cast<const WORD*>(valeur);
    std::printf("langue=%04X\npage=%u\n", traduction[0], traduction[1]);
    wchar_t bloc[64];
    for (const wchar_t* cle : {L"FileVersion", L"ProductVersion", L"ProductName",
                               L"FileDescription", L"OriginalFilename"}) {
        swprintf(bloc, 64, L"\\StringFileInfo\\%04X%04X\\%ls", traduction[0], traduction[1], cle);
        if (VerQueryValueW(fiche.data(), bloc, &valeur, &longueur) && longueur > 0) {
            std::printf("%s=%s\n", utf8(cle).c_str(),
                        utf8(static_cast<const wchar_t*>(valeur)).c_str());
        }
    }
    return 0;
}
