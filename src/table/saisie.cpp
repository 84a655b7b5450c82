#include "saisie.h"

#include "nombre.h"

#include <algorithm>

namespace {

bool blanc(const QString& champ) {
    return std::all_of(champ.begin(), champ.end(), [](QChar c) { return c == u' '; });
}

} // namespace

std::vector<Saisie> decoupe(std::string_view entree) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (entree.substr(0, bom.size()) == bom) {
        entree.remove_prefix(bom.size());
    }
    std::vector<Saisie> saisies;
    std::int64_t numero = 0;
    while (!entree.empty()) {
        const std::size_t fin = std::min(entree.find('\n'), entree.size());
        const std::string_view octets = entree.substr(0, fin);
        entree.remove_prefix(std::min(fin + 1, entree.size()));
        ++numero;
        const QString ligne =
            collage(QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size())));
        Saisie s{numero, {}};
        qsizetype debut = 0;
        for (qsizetype i = 0; i <= ligne.size(); ++i) {
            if (i == ligne.size() || ligne[i] == u'\t' || ligne[i] == u';') {
                s.champs.push_back(ligne.sliced(debut, i - debut));
                debut = i + 1;
            }
        }
        if (!std::all_of(s.champs.begin(), s.champs.end(), blanc)) {
            saisies.push_back(std::move(s));
        }
    }
    return saisies;
}
