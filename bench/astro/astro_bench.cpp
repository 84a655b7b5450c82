// Each routine of the numeric core beside a floor that makes only its transcendental calls
// (sinl, cosl, sqrtl, atan2l) on the same arguments: the difference is what the checked
// arithmetic, the rounding to double and the steps themselves cost.

#include "ascension.h"
#include "declinaison.h"
#include "duree.h"
#include "rayon.h"

#include <benchmark/benchmark.h>

#include <math.h>

namespace {

constexpr long double vers = 0.017453292519943295769L; // degrees to radians
constexpr long double epsilon = 23.45L;

// One day: 2003-04-29.
constexpr double jour = 37374;

void soleil(benchmark::State& state) {
    double N = jour;
    for (auto _ : state) {
        benchmark::DoNotOptimize(N);
        const Declinaison d = calculdeclinaison(N);
        const Ascension a = calculascension(d.L, d.delta);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(soleil);

void soleil_plancher(benchmark::State& state) {
    const Etapesdeclinaison e = etapesdeclinaison(jour);
    long double M = e.M * vers;
    long double M2 = 2.0L * e.M * vers;
    long double eps = epsilon * vers;
    long double lambda = e.lambda * vers;
    long double p = e.p;
    long double L = e.L * vers;
    long double delta = e.delta * vers;
    long double x = rapportascension(e.L, e.delta);
    for (auto _ : state) {
        benchmark::DoNotOptimize(M);
        benchmark::DoNotOptimize(M2);
        benchmark::DoNotOptimize(eps);
        benchmark::DoNotOptimize(lambda);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(L);
        benchmark::DoNotOptimize(delta);
        benchmark::DoNotOptimize(x);
        // Declination: sin M, sin 2M, sin epsilon, sin lambda, arc sine of p.
        benchmark::DoNotOptimize(::sinl(M));
        benchmark::DoNotOptimize(::sinl(M2));
        benchmark::DoNotOptimize(::sinl(eps));
        benchmark::DoNotOptimize(::sinl(lambda));
        benchmark::DoNotOptimize(::atan2l(p, ::sqrtl(1.0L - p * p)));
        // Right ascension: cos L, cos delta, cos epsilon, sin L, arc cosine of x.
        benchmark::DoNotOptimize(::cosl(L));
        benchmark::DoNotOptimize(::cosl(delta));
        benchmark::DoNotOptimize(::cosl(eps));
        benchmark::DoNotOptimize(::sinl(L));
        benchmark::DoNotOptimize(::atan2l(::sqrtl(1.0L - x * x), x));
    }
}
BENCHMARK(soleil_plancher);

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
    const Etapesrayon e = etapesrayon(m.h, m.phi, m.t, m.delta);
    long double delta = m.delta * vers;
    long double phi = m.phi * vers;
    long double k = e.k;
    long double theta = e.theta;
    for (auto _ : state) {
        benchmark::DoNotOptimize(delta);
        benchmark::DoNotOptimize(phi);
        benchmark::DoNotOptimize(k);
        benchmark::DoNotOptimize(theta);
        benchmark::DoNotOptimize(::cosl(delta));
        benchmark::DoNotOptimize(::sinl(phi));
        benchmark::DoNotOptimize(::sqrtl(k));
        benchmark::DoNotOptimize(::cosl(theta));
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
    const Etapesduree e = etapesduree(p.h, p.phi, p.delta, p.R);
    long double r = e.r;
    long double delta = p.delta * vers;
    long double phi = p.phi * vers;
    long double k = e.k;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(delta);
        benchmark::DoNotOptimize(phi);
        benchmark::DoNotOptimize(k);
        benchmark::DoNotOptimize(::atan2l(::sqrtl(1.0L - r * r), r));
        benchmark::DoNotOptimize(::cosl(delta));
        benchmark::DoNotOptimize(::sinl(phi));
        benchmark::DoNotOptimize(::sqrtl(k));
    }
}
BENCHMARK(duree_plancher);

} // namespace

BENCHMARK_MAIN();
