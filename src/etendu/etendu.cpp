#include "etendu.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using brut = etendu::brut;

// The x87 extended format in MPFR's terms (significand in [1/2, 1)): the largest finite value
// is just below 2^16384, the smallest denormal is 2^-16445, and mpfr_subnormalize rounds
// results below 2^-16382 to multiples of it.
constexpr mpfr_exp_t emax = 16384;
constexpr mpfr_exp_t emin = -16444;

// Depth of the plageetendue objects alive on this thread: only the outermost one sets and
// restores the range.
thread_local int profondeur = 0;

// Rounds a result computed with ternary value `t` into the extended format: denormals below
// 2^-16382, one rounding in all.
void arrondit(mpfr_ptr r, int t) noexcept {
    mpfr_subnormalize(r, t, MPFR_RNDN);
}

[[noreturn]] void faute(FaultKind kind) {
    throw Fault(kind);
}

// The checks shared by every operation: NaN, then an infinity from finite operands.
etendu verifie(const etendu& r, bool operandesfinis) {
    if (r.estnan()) {
        faute(FaultKind::InvalidOperation);
    }
    if (!r.estfini() && operandesfinis) {
        faute(FaultKind::Overflow);
    }
    return r;
}
etendu verifie(const etendu& r, const etendu& a) {
    return verifie(r, a.estfini());
}
etendu verifie(const etendu& r, const etendu& a, const etendu& b) {
    return verifie(r, a.estfini() && b.estfini());
}

using Fonction1 = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using Fonction2 = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

} // namespace

// Write access to a result, for the operations below only.
class Acces {
  public:
    static mpfr_ptr ecrit(etendu& e) noexcept { return e.ecrit(); }
};

namespace {

etendu applique(Fonction1 f, const etendu& a) noexcept {
    const plageetendue plage;
    etendu r;
    arrondit(Acces::ecrit(r), f(Acces::ecrit(r), a.mpfr(), MPFR_RNDN));
    return r;
}

etendu applique(Fonction2 f, const etendu& a, const etendu& b) noexcept {
    const plageetendue plage;
    etendu r;
    arrondit(Acces::ecrit(r), f(Acces::ecrit(r), a.mpfr(), b.mpfr(), MPFR_RNDN));
    return r;
}

} // namespace

plageetendue::plageetendue() noexcept {
    if (profondeur++ == 0) {
        emin_ = mpfr_get_emin();
        emax_ = mpfr_get_emax();
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
    }
}

plageetendue::~plageetendue() {
    if (--profondeur == 0) {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
}

void etendu::initialise() noexcept {
    mpfr_custom_init(limbes_, precision);
    mpfr_custom_init_set(x_, MPFR_ZERO_KIND, 0, precision, limbes_);
}

etendu::etendu() noexcept {
    initialise();
}

etendu::etendu(double v) noexcept {
    initialise();
    // Exact, once the extended range is in force (another one might not hold v).
    const plageetendue plage;
    mpfr_set_d(x_, v, MPFR_RNDN);
}

// A copy of the bits, whatever exponent range is in force.
etendu::etendu(const etendu& autre) noexcept {
    initialise();
    *this = autre;
}

etendu& etendu::operator=(const etendu& autre) noexcept {
    if (this != &autre) {
        std::memcpy(limbes_, autre.limbes_, sizeof limbes_);
        mpfr_custom_init_set(x_, mpfr_custom_get_kind(autre.x_), mpfr_custom_get_exp(autre.x_),
                             precision, limbes_);
    }
    return *this;
}

std::string etendu::hexa() const {
    char tampon[64];
    mpfr_snprintf(tampon, sizeof tampon, "%Ra", x_);
    return tampon;
}

etendu brut::somme(const etendu& a, const etendu& b) noexcept {
    return applique(mpfr_add, a, b);
}
etendu brut::difference(const etendu& a, const etendu& b) noexcept {
    return applique(mpfr_sub, a, b);
}
etendu brut::produit(const etendu& a, const etendu& b) noexcept {
    return applique(mpfr_mul, a, b);
}
etendu brut::quotient(const etendu& a, const etendu& b) noexcept {
    return applique(mpfr_div, a, b);
}

etendu brut::dixpuissance(const etendu& m, std::int64_t e) noexcept {
    const std::uint64_t k =
        e < 0 ? 0 - static_cast<std::uint64_t>(e) : static_cast<std::uint64_t>(e);
    const mpfr_exp_t emin0 = mpfr_get_emin();
    const mpfr_exp_t emax0 = mpfr_get_emax();
    etendu r;
    mpfr_ptr x = Acces::ecrit(r);
    // The power and, for a quotient, the division itself in MPFR's widest range, so that a
    // power beyond the extended format still divides; the quotient is then brought into the
    // extended format, with one rounding in all.
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    etendu p;
    mpfr_ptr puissance = Acces::ecrit(p);
    // Where unsigned long has 32 bits (Windows), a larger k is clamped: 10^k overflows MPFR's
    // widest range long before either bound.
    mpfr_ui_pow_ui(puissance, 10,
                   static_cast<unsigned long>(
                       std::min<std::uint64_t>(k, std::numeric_limits<unsigned long>::max())),
                   MPFR_RNDN);
    int t = 0;
    if (e < 0) {
        t = mpfr_div(x, m.mpfr(), puissance, MPFR_RNDN);
    } else if (mpfr_cmp_ui_2exp(puissance, 1, emax) >= 0) {
        // Beyond the extended format, the power itself overflows.
        mpfr_set_inf(puissance, 1);
    }
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    if (e < 0) {
        arrondit(x, mpfr_check_range(x, t, MPFR_RNDN));
    } else {
        arrondit(x, mpfr_mul(x, m.mpfr(), puissance, MPFR_RNDN));
    }
    mpfr_set_emin(emin0);
    mpfr_set_emax(emax0);
    return r;
}

etendu operator+(const etendu& a, const etendu& b) {
    return verifie(brut::somme(a, b), a, b);
}
etendu operator-(const etendu& a, const etendu& b) {
    return verifie(brut::difference(a, b), a, b);
}
etendu operator*(const etendu& a, const etendu& b) {
    return verifie(brut::produit(a, b), a, b);
}
etendu operator/(const etendu& a, const etendu& b) {
    if (b.estnul()) {
        faute(a.estnul() || a.estnan() ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    }
    return verifie(brut::quotient(a, b), a, b);
}
etendu operator-(const etendu& a) noexcept {
    etendu r = a;
    mpfr_ptr x = Acces::ecrit(r);
    mpfr_setsign(x, x, !a.estnegatif(), MPFR_RNDN);
    return r;
}

bool operator>(const etendu& a, const etendu& b) noexcept {
    return mpfr_greater_p(a.x_, b.x_) != 0;
}
bool operator<(const etendu& a, const etendu& b) noexcept {
    return mpfr_less_p(a.x_, b.x_) != 0;
}
bool operator==(const etendu& a, const etendu& b) noexcept {
    return mpfr_equal_p(a.x_, b.x_) != 0;
}

etendu constante(const char* texte) {
    const plageetendue plage;
    etendu r;
    mpfr_ptr x = Acces::ecrit(r);
    char* fin = nullptr;
    arrondit(x, mpfr_strtofr(x, texte, &fin, 0, MPFR_RNDN));
    if (fin == texte || *fin != '\0') {
        faute(FaultKind::Conversion);
    }
    return r;
}

etendu sinus(const etendu& a) {
    return verifie(applique(mpfr_sin, a), a);
}
etendu cosinus(const etendu& a) {
    return verifie(applique(mpfr_cos, a), a);
}

etendu racine(const etendu& a) {
    if (a < 0.0) {
        faute(FaultKind::InvalidOperation);
    }
    return verifie(applique(mpfr_sqrt, a), a);
}

etendu logarithme(const etendu& a) {
    if (a.estnul()) {
        faute(FaultKind::DivisionByZero);
    }
    if (a < 0.0) {
        faute(FaultKind::InvalidOperation);
    }
    return verifie(applique(mpfr_log, a), a);
}

etendu arctan2(const etendu& y, const etendu& x) {
    return verifie(applique(mpfr_atan2, y, x), y, x);
}

std::int64_t tronque(const etendu& a) {
    // The range test comes first: [-2^63, 2^63).
    if (a.estnan() || mpfr_cmp_si_2exp(a.mpfr(), -1, 63) < 0 ||
        mpfr_cmp_ui_2exp(a.mpfr(), 1, 63) >= 0) {
        faute(FaultKind::InvalidOperation);
    }
    return static_cast<std::int64_t>(mpfr_get_sj(a.mpfr(), MPFR_RNDZ));
}

double stocke(const etendu& a) {
    if (a.estnan()) {
        faute(FaultKind::InvalidOperation);
    }
    // mpfr_get_d rounds once, denormals included, and gives infinity from halfway between
    // DBL_MAX and 2^1024 on.
    const double d = mpfr_get_d(a.mpfr(), MPFR_RNDN);
    if (std::isinf(d)) {
        faute(FaultKind::Overflow);
    }
    return d;
}

const etendu& pi() {
    static const etendu valeur = [] {
        const plageetendue plage;
        etendu r;
        mpfr_const_pi(Acces::ecrit(r), MPFR_RNDN);
        return r;
    }();
    return valeur;
}

const etendu& deuxpi() {
    static const etendu valeur = pi() * 2.0;
    return valeur;
}

void finfil() noexcept {
    mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
}
