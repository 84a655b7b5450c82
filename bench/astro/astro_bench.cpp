// Each routine of the numeric core beside a floor that makes the same MPFR calls alone, at
// 64 bits on preallocated variables: the difference is what the exponent range, the
// denormals, the checks and the rounding to double cost. The sine and cosine of the obliquity
// are constants that the core computes once, so the floor has them once too.

#include "ascension.h"
#include "decimales.h"
#include "declinaison.h"
#include "duree.h"
#include "rayon.h"

#include <benchmark/benchmark.h>

#include <mpfr.h>

#include <array>
#include <utility>

namespace {

// A few MPFR variables at 64 bits, made once per benchmark.
template <std::size_t n>
class Variables {
  public:
    Variables() {
        for (auto& v : v_) {
            mpfr_init2(v, 64);
        }
    }
    ~Variables() {
        for (auto& v : v_) {
            mpfr_clear(v);
        }
    }
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;
    mpfr_ptr operator[](std::size_t i) { return v_[i]; }

  private:
    std::array<mpfr_t, n> v_;
};

constexpr mpfr_rnd_t N = MPFR_RNDN;

// One day: 2003-04-29.
constexpr double jour = 37374;

void soleil(benchmark::State& state) {
    double n = jour;
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        const Declinaison d = calculdeclinaison(n);
        // Not const: Benchmark 1.8 deprecates DoNotOptimize on a const object.
        Ascension a = calculascension(d.L, d.delta);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(soleil);

void soleil_plancher(benchmark::State& state) {
    Variables<18> v;
    mpfr_ptr k1 = v[0], k2 = v[1], k3 = v[2], k4 = v[3], c1 = v[4], c2 = v[5], eps = v[6],
             vers = v[7], deg = v[8], n = v[9], L = v[10], w = v[11], M = v[12], a = v[13],
             b = v[14], p = v[15], d = v[16], x = v[17];
    const std::array<std::pair<mpfr_ptr, const char*>, 9> constantes = {{
        {k1, decimale::pente},
        {k2, decimale::origine},
        {k3, decimale::penteperigee},
        {k4, decimale::perigee},
        {c1, decimale::centre1},
        {c2, decimale::centre2},
        {eps, decimale::obliquite},
        {vers, decimale::radian},
        {deg, decimale::degre},
    }};
    for (const auto& [variable, texte] : constantes) {
        mpfr_set_str(variable, texte, 10, N);
    }
    Variables<2> obliquite;
    mpfr_ptr sineps = obliquite[0], coseps = obliquite[1];
    mpfr_mul(sineps, eps, vers, N);
    mpfr_sin_cos(sineps, coseps, sineps, N);
    for (auto _ : state) {
        // Declination: L, w, M, the equation of centre, lambda, p, the arc sine in degrees.
        mpfr_set_d(n, jour, N);
        mpfr_mul(L, k1, n, N);
        mpfr_add(L, L, k2, N);
        mpfr_mul(w, k3, n, N);
        mpfr_add(w, w, k4, N);
        mpfr_sub(M, L, w, N);
        mpfr_mul(a, M, vers, N);
        mpfr_sin(a, a, N);
        mpfr_mul(a, c1, a, N);
        mpfr_add(a, M, a, N);
        mpfr_mul_ui(b, M, 2, N);
        mpfr_mul(b, b, vers, N);
        mpfr_sin(b, b, N);
        mpfr_mul(b, c2, b, N);
        mpfr_add(a, a, b, N);
        mpfr_add(a, a, w, N);
        mpfr_mul(a, a, vers, N);
        mpfr_sin(a, a, N);
        mpfr_mul(p, sineps, a, N);
        mpfr_mul(a, p, p, N);
        mpfr_ui_sub(a, 1, a, N);
        mpfr_sqrt(a, a, N);
        mpfr_atan2(d, p, a, N);
        mpfr_mul(d, d, deg, N);
        // Right ascension: x = cos L / cos delta, q = cos epsilon sin L, the arc cosine of x
        // in degrees / 15, the minutes.
        mpfr_mul(a, L, vers, N);
        mpfr_cos(x, a, N);
        mpfr_mul(b, d, vers, N);
        mpfr_cos(b, b, N);
        mpfr_div(x, x, b, N);
        mpfr_sin(a, a, N);
        mpfr_mul(a, coseps, a, N);
        benchmark::DoNotOptimize(mpfr_sgn(a));
        mpfr_mul(a, x, x, N);
        mpfr_ui_sub(a, 1, a, N);
        mpfr_sqrt(a, a, N);
        mpfr_atan2(a, a, x, N);
        mpfr_mul(a, a, deg, N);
        mpfr_div_ui(a, a, 15, N);
        mpfr_sub_ui(b, a, 2, N);
        mpfr_mul_ui(b, b, 60, N);
        benchmark::DoNotOptimize(mpfr_get_d(a, N));
        benchmark::DoNotOptimize(mpfr_get_d(b, N));
    }
}
BENCHMARK(soleil_plancher);

// The floors' setting factor k = cos^2 delta - sin^2 phi, with x and y as scratch; `vers` is
// pi/180.
void facteur(mpfr_ptr k, mpfr_ptr x, mpfr_ptr y, double phi, double delta, mpfr_srcptr vers) {
    mpfr_set_d(x, delta, N);
    mpfr_mul(x, x, vers, N);
    mpfr_cos(x, x, N);
    mpfr_mul(x, x, x, N);
    mpfr_set_d(y, phi, N);
    mpfr_mul(y, y, vers, N);
    mpfr_sin(y, y, N);
    mpfr_mul(y, y, y, N);
    mpfr_sub(k, x, y, N);
}

struct Mesure {
    double h = 1.3, phi = 45, t = 12.39, delta = 20;
};

void rayon(benchmark::State& state) {
    Mesure m;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(calculrayon(m.h, m.phi, m.t, m.delta));
    }
}
BENCHMARK(rayon);

void rayon_plancher(benchmark::State& state) {
    const Mesure m;
    Variables<5> v;
    mpfr_ptr vers = v[0], x = v[1], y = v[2], k = v[3], milli = v[4];
    mpfr_set_str(vers, decimale::radian, 10, N);
    mpfr_set_str(milli, decimale::milli, 10, N);
    for (auto _ : state) {
        facteur(k, x, y, m.phi, m.delta, vers);
        // s, theta, c, R.
        mpfr_sqrt(k, k, N);
        mpfr_set_d(x, m.t, N);
        mpfr_mul(x, x, k, N);
        mpfr_const_pi(y, N);
        mpfr_mul(x, x, y, N);
        mpfr_div_ui(x, x, 43200, N);
        mpfr_cos(x, x, N);
        mpfr_ui_div(x, 1, x, N);
        mpfr_sub_ui(x, x, 1, N);
        mpfr_set_d(y, m.h, N);
        mpfr_mul(y, y, milli, N);
        mpfr_div(x, y, x, N);
        benchmark::DoNotOptimize(mpfr_get_d(x, N));
    }
}
BENCHMARK(rayon_plancher);

struct Prevision {
    double h = 1.3, phi = 45, delta = 20, R = 6371;
};

void duree(benchmark::State& state) {
    Prevision p;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(calculduree(p.h, p.phi, p.delta, p.R));
    }
}
BENCHMARK(duree);

void duree_plancher(benchmark::State& state) {
    const Prevision p;
    Variables<6> v;
    mpfr_ptr vers = v[0], x = v[1], y = v[2], r = v[3], milli = v[4], T = v[5];
    mpfr_set_str(vers, decimale::radian, 10, N);
    mpfr_set_str(milli, decimale::milli, 10, N);
    for (auto _ : state) {
        // r and T.
        mpfr_set_d(x, p.h, N);
        mpfr_mul(x, x, milli, N);
        mpfr_set_d(y, p.R, N);
        mpfr_add(x, x, y, N);
        mpfr_div(r, y, x, N);
        mpfr_mul(x, r, r, N);
        mpfr_ui_sub(x, 1, x, N);
        mpfr_sqrt(x, x, N);
        mpfr_atan2(x, x, r, N);
        mpfr_mul_ui(x, x, 86400, N);
        mpfr_const_pi(y, N);
        mpfr_mul_ui(y, y, 2, N);
        mpfr_div(T, x, y, N);
        // k and t.
        facteur(x, x, y, p.phi, p.delta, vers);
        mpfr_sqrt(x, x, N);
        mpfr_div(x, T, x, N);
        benchmark::DoNotOptimize(mpfr_get_d(x, N));
    }
}
BENCHMARK(duree_plancher);

} // namespace

BENCHMARK_MAIN();
