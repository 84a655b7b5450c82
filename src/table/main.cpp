// halvoran-table: the window's figures for many days or many measurements at once, and a
// picture of the year. Needs no desktop: only `image` starts Qt's GUI, on the offscreen
// platform.

#include "aide.h"
#include "calculs.h"
#include "commande.h"
#include "console.h"
#include "dessin.h"
#include "entree.h"
#include "fichier.h"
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
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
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
    ecriserreurs((QStringLiteral("halvoran-table : ") + message + u'\n').toStdString());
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
    const Format format = c.format.value_or(terminal(STDOUT_FILENO) ? Format::texte : Format::csv);
    const Calcul calcul = c.sorte == Sorte::prevision ? Calcul::prevision : Calcul::mesure;
    const Audela audela = c.sorte == Sorte::jours ? Audela{} : litaudela(c);
    Ecriture e(c.sorte == Sorte::jours ? colonnesjours() : colonnesmesures(calcul, audela), format,
               separateurdecimal);
    Sortie sortie;
    bool complet = true;
    if (format == Format::csv && c.marque.value_or(marquecsv)) {
        sortie.ajoute(marqueutf8);
    }
    sortie.ajoute(e.debut());
    const auto ecris = [&](const Saisie& s) {
        const Ligne l = mesure(calcul, s, audela);
        complet = complet && l.calculee;
        sortie.ajoute(e.suite(l));
    };
    if (c.sorte == Sorte::jours) {
        // Written as the days come, so that a long range needs no more memory than a short one.
        jours(c.debut, c.fin, [&](std::vector<Ligne>&& lignes) {
            complet = complet && std::all_of(lignes.begin(), lignes.end(),
                                             [](const Ligne& l) { return l.calculee; });
            sortie.ajoute(e.suite(lignes));
        });
    } else if (c.entrees) {
        ecris({0, {c.entrees->begin(), c.entrees->end()}, true, {}});
    } else {
        if (terminal(STDIN_FILENO)) {
            dis(QStringLiteral("une mesure par ligne, quatre nombres séparés par des "
                               "tabulations ou des points-virgules ; %1 pour finir.")
#ifdef _WIN32
                    .arg(QStringLiteral("Ctrl+Z puis Entrée")));
#else
                    .arg(QStringLiteral("Ctrl+D")));
#endif
        }
        // Each line's row is written before the program waits for the next line.
        Entree entree([&] {
            sortie.ajoute(e.envoie());
            sortie.envoie();
        });
        std::int64_t numero = 0;
        while (auto octets = entree.ligne()) {
            if (++numero == 1 && octets->substr(0, marqueutf8.size()) == marqueutf8) {
                octets->remove_prefix(marqueutf8.size());
            }
            if (const auto s = rang(numero, *octets)) {
                ecris(*s);
            }
        }
    }
    sortie.ajoute(e.fin());
    sortie.envoie();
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
#ifdef SIGPIPE
    // A reader that goes away is an EPIPE from write, answered by stopping quietly.
    std::signal(SIGPIPE, SIG_IGN);
#endif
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
        ecriserreurs(renvoiaide);
        return 2;
    }
    try {
        if (c.sorte == Sorte::aide) {
            ecrissortie(texteaide);
            return EXIT_SUCCESS;
        }
        if (c.sorte == Sorte::version) {
            ecrissortie("halvoran-table " HALVORAN_VERSION "\n");
            return EXIT_SUCCESS;
        }
        if (c.separateur) {
            separateurdecimal = *c.separateur;
        } else {
            lireseparateur();
        }
        return c.sorte == Sorte::image ? image(c) : table(c);
    } catch (const Erreurusage& e) {
        dis(e.message);
        ecriserreurs(renvoiaide);
        return 2;
    } catch (const Lecteurparti&) {
        return EXIT_FAILURE;
    } catch (const Erreurfichier& e) {
        dis(e.message);
    } catch (const std::bad_alloc&) {
        dis(QStringLiteral("plus assez de mémoire pour continuer."));
    } catch (const std::exception& e) {
        dis(QStringLiteral("erreur inattendue : %1.").arg(QString::fromUtf8(e.what())));
    }
    return EXIT_FAILURE;
}
