// halvoran-table over one year (2024, 366 days) and over 1901-2100 (73,049 days):
//   coeur       the core alone for those days, one thread: numerojour, calculdeclinaison,
//               calculascension, its fault caught on the 719 days without a right ascension
//   lignes      the table's rows: the core and the window's texts (jours.h, on several threads)
//   csv         those rows written as CSV, nothing else
//   programme   halvoran-table jours ... --format csv, the whole process, its output to
//               /dev/null: what a user waits for
// Times are wall-clock (the rows use several threads); "lignes/s" counts days.

#include "fault.h"
#include "flottant.h"
#include "formats.h"
#include "jours.h"
#include "soleil.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono;

struct Periode {
    sys_days debut;
    sys_days fin;
    const char* debuttexte;
    const char* fintexte;
};

const Periode annee{sys_days{year{2024} / January / 1}, sys_days{year{2024} / December / 31},
                    "2024-01-01", "2024-12-31"};
const Periode siecles{sys_days{year{1901} / January / 1}, sys_days{year{2100} / December / 31},
                      "1901-01-01", "2100-12-31"};

const Periode& periode(const benchmark::State& state) {
    return state.range(0) == 0 ? annee : siecles;
}

void jours(benchmark::State& state, const Periode& p) {
    state.counters["lignes/s"] =
        benchmark::Counter(static_cast<double>((p.fin - p.debut).count() + 1),
                           benchmark::Counter::kIsIterationInvariantRate);
}

void coeur(benchmark::State& state) {
    const Periode& p = periode(state);
    reglageflottant();
    for (auto _ : state) {
        long fautes = 0;
        for (sys_days j = p.debut; j <= p.fin; j += days{1}) {
            Declinaison d = calculdeclinaison(numerojour(j, premierjour));
            benchmark::DoNotOptimize(d);
            try {
                benchmark::DoNotOptimize(calculascension(d.L, d.delta));
            } catch (const Fault&) {
                reglageflottant();
                ++fautes;
            }
        }
        benchmark::DoNotOptimize(fautes);
    }
    jours(state, p);
}
BENCHMARK(coeur)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void lignes(benchmark::State& state) {
    const Periode& p = periode(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(::jours(p.debut, p.fin));
    }
    jours(state, p);
}
BENCHMARK(lignes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void csv(benchmark::State& state) {
    const Periode& p = periode(state);
    const Tableau t = ::jours(p.debut, p.fin);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ecris(t, Format::csv, QChar(u',')));
    }
    jours(state, p);
}
BENCHMARK(csv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void programme(benchmark::State& state) {
    const Periode& p = periode(state);
    std::vector<std::string> mots = {HALVORAN_TABLE, "jours", p.debuttexte,   p.fintexte,
                                     "--format",     "csv",   "--separateur", ","};
    std::vector<char*> argv;
    for (std::string& m : mots) {
        argv.push_back(m.data());
    }
    argv.push_back(nullptr);
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawn(&pid, HALVORAN_TABLE, &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("halvoran-table does not start");
            break;
        }
        int statut = 0;
        waitpid(pid, &statut, 0);
        posix_spawn_file_actions_destroy(&actions);
        // 1: the days without a right ascension.
        if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 1) {
            state.SkipWithError("halvoran-table failed");
            break;
        }
    }
    jours(state, p);
}
BENCHMARK(programme)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
