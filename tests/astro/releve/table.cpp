#include "table.h"

#include <bit>
#include <stdexcept>

namespace releve {

namespace {

constexpr std::string_view magique = "HALVRELV";
constexpr std::string_view fin = "FIN.";
constexpr std::uint32_t version = 1;

class Ecriture {
  public:
    void octets(std::string_view s) { sortie_ += s; }
    void entier(std::uint64_t v, int taille) {
        for (int i = 0; i < taille; ++i) {
            sortie_ += static_cast<char>((v >> (8 * i)) & 0xffU);
        }
    }
    void nombre(double v) { entier(std::bit_cast<std::uint64_t>(v), 8); }
    void petit(std::int32_t v) {
        if (v < 0 || v > 255) {
            throw std::logic_error("hours or minutes outside 0..255");
        }
        entier(static_cast<std::uint64_t>(v), 1);
    }
    void genre(Genre g) { entier(static_cast<std::uint64_t>(g), 1); }
    std::string resultat() && { return std::move(sortie_); }

  private:
    std::string sortie_;
};

class Lecture {
  public:
    explicit Lecture(std::string_view octets)
        : reste_(octets) {}

    std::string_view octets(std::size_t n, const char* quoi) {
        if (reste_.size() < n) {
            throw std::runtime_error(std::string("table cut short in ") + quoi);
        }
        const std::string_view s = reste_.substr(0, n);
        reste_.remove_prefix(n);
        return s;
    }
    std::uint64_t entier(int taille, const char* quoi) {
        const std::string_view s = octets(static_cast<std::size_t>(taille), quoi);
        std::uint64_t v = 0;
        for (int i = 0; i < taille; ++i) {
            v |= std::uint64_t{static_cast<unsigned char>(s[static_cast<std::size_t>(i)])}
                 << (8 * i);
        }
        return v;
    }
    double nombre(const char* quoi) { return std::bit_cast<double>(entier(8, quoi)); }
    Genre genre(const char* quoi) {
        const std::uint64_t g = entier(1, quoi);
        if (g >= genres) {
            throw std::runtime_error(std::string("unknown outcome ") + std::to_string(g) + " in " +
                                     quoi);
        }
        return static_cast<Genre>(g);
    }
    void attend(std::string_view mot, const char* quoi) {
        if (octets(mot.size(), quoi) != mot) {
            throw std::runtime_error(std::string("wanted \"") + std::string(mot) + "\" at " + quoi);
        }
    }
    bool vide() const { return reste_.empty(); }

    // A row takes at least `minimum` bytes, so a row count beyond what is left is a cut table
    // (and not a reason to allocate without bound).
    std::size_t lignes(std::size_t minimum, const char* quoi) {
        const auto n = static_cast<std::size_t>(entier(4, quoi));
        if (n > reste_.size() / minimum) {
            throw std::runtime_error(std::string("table cut short in ") + quoi);
        }
        return n;
    }

  private:
    std::string_view reste_;
};

void ecrissection(Ecriture& e, std::string_view nom, std::size_t lignes, std::uint64_t empreinte) {
    e.octets(nom);
    e.entier(lignes, 4);
    e.entier(empreinte, 8);
}

void ecrisissues(Ecriture& e, const std::vector<Issue>& issues) {
    for (const Issue& i : issues) {
        e.genre(i.genre);
        if (i.genre == Genre::valeur) {
            e.nombre(i.valeur);
        }
    }
}

std::vector<Issue> lisissues(Lecture& l, std::size_t lignes, const char* quoi) {
    std::vector<Issue> issues(lignes);
    for (Issue& i : issues) {
        i.genre = l.genre(quoi);
        if (i.genre == Genre::valeur) {
            i.valeur = l.nombre(quoi);
        }
    }
    return issues;
}

} // namespace

std::string ecris(const Table& table) {
    Ecriture e;
    e.octets(magique);
    e.entier(version, 4);
    ecrissection(e, "JOUR", table.jours.size(), table.empreintejours);
    for (const Position& p : table.jours) {
        e.nombre(p.L);
        e.nombre(p.delta);
        e.genre(p.genre);
        if (p.genre == Genre::valeur) {
            e.nombre(p.alpha);
            e.petit(p.heures);
            e.petit(p.minutes);
        }
    }
    ecrissection(e, "MESU", table.mesures.size(), table.empreintemesures);
    ecrisissues(e, table.mesures);
    ecrissection(e, "PREV", table.previsions.size(), table.empreinteprevisions);
    ecrisissues(e, table.previsions);
    e.octets(fin);
    return std::move(e).resultat();
}

Table lis(std::string_view octets) {
    Lecture l(octets);
    Table table;
    l.attend(magique, "the header");
    const std::uint64_t v = l.entier(4, "the header");
    if (v != version) {
        throw std::runtime_error("table version " + std::to_string(v) + ", this test reads " +
                                 std::to_string(version));
    }

    l.attend("JOUR", "the days");
    std::size_t lignes = l.lignes(17, "the days");
    table.empreintejours = l.entier(8, "the days");
    table.jours.resize(lignes);
    for (Position& p : table.jours) {
        p.L = l.nombre("the days");
        p.delta = l.nombre("the days");
        p.genre = l.genre("the days");
        if (p.genre == Genre::valeur) {
            p.alpha = l.nombre("the days");
            p.heures = static_cast<std::int32_t>(l.entier(1, "the days"));
            p.minutes = static_cast<std::int32_t>(l.entier(1, "the days"));
        }
    }

    l.attend("MESU", "the measurements");
    lignes = l.lignes(1, "the measurements");
    table.empreintemesures = l.entier(8, "the measurements");
    table.mesures = lisissues(l, lignes, "the measurements");

    l.attend("PREV", "the predictions");
    lignes = l.lignes(1, "the predictions");
    table.empreinteprevisions = l.entier(8, "the predictions");
    table.previsions = lisissues(l, lignes, "the predictions");

    l.attend(fin, "the end");
    if (!l.vide()) {
        throw std::runtime_error("bytes after the end of the table");
    }
    return table;
}

} // namespace releve
