/*
 * Computes the day tables. journee works out one day and turns a fault in its right ascension into
 * a message; position makes a row of it. The streaming jours cuts the range into blocks, shares
 * large ones among threads and hands each on in date order, while the other overload gathers them
 * into one table.
 */
#include "jours.h"

#include "dates.h"
#include "etendu.h"
#include "fault.h"
#include "flottant.h"
#include "resultats.h"
#include "soleil.h"
#include "textefaute.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <iterator>
#include <thread>

namespace {

// Positions in a row, in the order of colonnesjours(), which must change with them. message stays
// last, since position sizes the row from it.
enum Champ : std::size_t {
    date,
    jour,
    declinaison,
    delta,
    ascension,
    alpha,
    heures,
    minutes,
    message
};

Ligne position(std::chrono::sys_days d) {
    const Journee j = journee(d);
    Ligne l;
    l.valeurs.resize(message + 1);
    l.valeurs[date] = texteiso(d);
    l.valeurs[jour] = static_cast<std::int64_t>(j.N);
    l.valeurs[declinaison] = textedeclinaison(j.declinaison.delta);
    l.valeurs[delta] = j.declinaison.delta;
    if (j.ascension) {
        l.valeurs[ascension] = texteascension(*j.ascension);
        l.valeurs[alpha] = j.ascension->alpha;
        l.valeurs[heures] = std::int64_t{j.ascension->heures};
        l.valeurs[minutes] = std::int64_t{j.ascension->minutes};
    } else {
        l.valeurs[message] = j.message;
        l.calculee = false;
    }
    return l;
}

// Below this, one thread: starting others costs more than they save.
constexpr std::ptrdiff_t parfil = 2000;
// Days computed and handed on at once, so that a long range is written as it goes, in
// constant memory.
constexpr std::ptrdiff_t parbloc = 16384;

} // namespace

Journee journee(std::chrono::sys_days jour) {
    Journee j;
    j.N = numerojour(jour, premierjour);
    j.declinaison = calculdeclinaison(j.N);
    // The declination stands before the right ascension is computed.
    try {
        j.ascension = calculascension(j.declinaison.L, j.declinaison.delta);
    } catch (const Fault& f) {
        reglageflottant();
        j.message = textefaute(f.message());
    }
    return j;
}

std::vector<Colonne> colonnesjours() {
    return {
        {QStringLiteral("date"), "date"},
        {QStringLiteral("jour"), "jour"},
        {QStringLiteral("déclinaison"), "declinaison"},
        {QString(), "delta"},
        {QStringLiteral("ascension droite"), "ascension"},
        {QString(), "alpha"},
        {QString(), "heures"},
        {QString(), "minutes"},
        {QStringLiteral("message"), "message"},
    };
}

void jours(std::chrono::sys_days debut, std::chrono::sys_days fin,
           const std::function<void(std::vector<Ligne>&&)>& suite) {
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
    const auto fils = static_cast<std::ptrdiff_t>(
        std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, 8));
    for (std::chrono::sys_days premier = debut; premier <= fin;) {
        // Both ends count, hence the + 1. When debut is after fin the loop never runs and suite is
        // not called.
        const std::ptrdiff_t n = std::min<std::ptrdiff_t>((fin - premier).count() + 1, parbloc);
        // Sized in advance, so each thread fills its own elements without a lock and the rows stay
        // in date order.
        std::vector<Ligne> lignes(static_cast<std::size_t>(n));
        // Each day is independent of the others: the core keeps no state, MPFR its settings
        // per thread.
        const auto calcule = [&](std::ptrdiff_t de, std::ptrdiff_t a) {
            reglageflottant();
            for (std::ptrdiff_t i = de; i < a; ++i) {
                lignes[static_cast<std::size_t>(i)] = position(premier + std::chrono::days{i});
            }
        };
        // 1999 days give 0, raised to 1; 5000 give 2; a full block gives 8, if the machine has
        // that many threads.
        const std::ptrdiff_t parts = std::clamp<std::ptrdiff_t>(n / parfil, 1, fils);
        if (parts == 1) {
            calcule(0, n);
        } else {
            std::vector<std::thread> travail;
            std::vector<std::exception_ptr> erreurs(static_cast<std::size_t>(parts));
            for (std::ptrdiff_t p = 0; p < parts; ++p) {
                travail.emplace_back([&, p] {
                    // An exception leaving a thread's function would end the program, so it is
                    // kept for the calling thread.
                    try {
                        // Multiplying before dividing makes neighbouring shares meet exactly: 5000
                        // days in 2 parts are 0 to 2500 and 2500 to 5000, ends excluded.
                        calcule(n * p / parts, n * (p + 1) / parts);
                    } catch (...) {
                        erreurs[static_cast<std::size_t>(p)] = std::current_exception();
                    }
                    finfil();
                });
            }
            // All threads are joined before anything is rethrown, since they write into lignes and
            // destroying a running one would end the program.
            for (std::thread& f : travail) {
                f.join();
            }
            // The earliest share's error wins. Its block is not handed on, but earlier blocks
            // already have been.
            for (const std::exception_ptr& e : erreurs) {
                if (e) {
                    std::rethrow_exception(e);
                }
            }
        }
        suite(std::move(lignes));
        premier += std::chrono::days{n};
    }
}

Tableau jours(std::chrono::sys_days debut, std::chrono::sys_days fin) {
    Tableau t{colonnesjours(), {}};
    jours(debut, fin, [&](std::vector<Ligne>&& lignes) {
        t.lignes.insert(t.lignes.end(), std::make_move_iterator(lignes.begin()),
                        std::make_move_iterator(lignes.end()));
    });
    return t;
}
