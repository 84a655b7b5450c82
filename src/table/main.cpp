// halvoran-table: the window's figures for many days or many measurements at once, and a
// picture of the year. Needs no desktop: only `image` starts Qt's GUI, on the offscreen
// platform.

#include "aide.h"
#include "calculs.h"
#include "commande.h"
#include "dessin.h"
#include "flottant.h"
#include "formats.h"
#include "jours.h"
#include "mesures.h"
#include "nombre.h"
#include "saisie.h"
#include "sorties.h"

#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

void dis(const QString& message) {
    const QByteArray octets = (QStringLiteral("halvoran-table : ") + message + u'\n').toUtf8();
    std::fwrite(octets.constData(), 1, static_cast<std::size_t>(octets.size()), stderr);
}

// Qt's own messages are for developers, in English: none reaches the user of the picture. A
// fatal one (no platform plugin) ends the program with a French line instead of an abort.
void messageqt(QtMsgType type, const QMessageLogContext&, const QString& texte) {
    if (type == QtFatalMsg) {
        dis(QStringLiteral("Qt ne peut pas dessiner l'image (%1).").arg(texte));
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
}

int image(const Commande& c) {
    // Texts need a QGuiApplication for their fonts, and a picture needs no screen: offscreen
    // always, so that the picture is drawn alike over ssh, from cron or on a desktop, and never
    // waits on a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(messageqt);
    int argc = 1;
    char nom[] = "halvoran-table";
    char* argv[] = {nom, nullptr};
    const QGuiApplication application(argc, argv);
    const bool svg = c.fichier.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    ecrisfichier(c.fichier, svg ? svgannee(c.annee) : pngannee(c.annee));
    return EXIT_SUCCESS;
}

int table(const Commande& c) {
    const Format format = c.format.value_or(isatty(STDOUT_FILENO) ? Format::texte : Format::csv);
    bool complet = true;
    if (c.sorte == Sorte::jours) {
        // Written as the days come, so that a long range needs no more memory than a short one.
        Ecriture e(colonnesjours(), format, separateurdecimal);
        ecrissortie(e.debut());
        jours(c.debut, c.fin, [&](std::vector<Ligne>&& lignes) {
            complet = complet && std::all_of(lignes.begin(), lignes.end(),
                                             [](const Ligne& l) { return l.calculee; });
            ecrissortie(e.suite(lignes));
        });
        ecrissortie(e.fin());
    } else {
        const Calcul calcul = c.sorte == Sorte::mesure ? Calcul::mesure : Calcul::prevision;
        std::vector<Saisie> saisies;
        if (c.entrees) {
            saisies.push_back({0, {c.entrees->begin(), c.entrees->end()}});
        } else {
            if (isatty(STDIN_FILENO)) {
                dis(QStringLiteral("une mesure par ligne, quatre nombres séparés par des "
                                   "tabulations ou des points-virgules ; Ctrl+D pour finir."));
            }
            saisies = decoupe(lisentree());
        }
        const Tableau t = mesures(calcul, saisies);
        complet = t.complet();
        ecrissortie(ecris(t, format, separateurdecimal));
    }
    return complet ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The program writes its own CR LF: the C library's text mode would make them CR CR LF.
    for (FILE* f : {stdin, stdout, stderr}) {
        _setmode(_fileno(f), _O_BINARY);
    }
#endif
    reglageflottant();
    QStringList arguments;
#ifdef _WIN32
    // argv holds the ANSI code page's approximation there: the wide command line keeps all.
    int n = 0;
    wchar_t** mots = CommandLineToArgvW(GetCommandLineW(), &n);
    for (int i = 1; i < n; ++i) {
        arguments << QString::fromWCharArray(mots[i]);
    }
    LocalFree(mots);
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#else
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
#endif
    Commande c;
    try {
        c = analyse(arguments);
    } catch (const Erreurusage& e) {
        dis(e.message);
        std::fputs(renvoiaide, stderr);
        return 2;
    }
    if (c.sorte == Sorte::aide) {
        std::fputs(texteaide, stdout);
        return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (c.sorte == Sorte::version) {
        std::fputs("halvoran-table " HALVORAN_VERSION "\n", stdout);
        return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (c.separateur) {
        separateurdecimal = *c.separateur;
    } else {
        lireseparateur();
    }
    try {
        return c.sorte == Sorte::image ? image(c) : table(c);
    } catch (const Erreurfichier& e) {
        dis(e.message);
    } catch (const std::exception& e) {
        dis(QStringLiteral("erreur inattendue : %1.").arg(QString::fromUtf8(e.what())));
    }
    return EXIT_FAILURE;
}
