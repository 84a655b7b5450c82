// Start-up and shut-down of Halvoran.

#include "application.h"
#include "constantes.h"
#include "creation.h"
#include "decli1.h"
#include "flottant.h"
#include "image.h"
#include "nombre.h"
#include "sansbureau.h"
#include "traduction.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#ifdef HALVORAN_PREMIEREIMAGE
#include "premiereimage.h"

#include <QElapsedTimer>
#endif

int main(int argc, char** argv) {
    reglageflottant();
    lireseparateur();

    // The program takes no command line: Qt sees only the program's name.
    int qtargc = 1;
    char nom[] = "halvoran";
    char* qtargv[] = {argc > 0 && argv[0] ? argv[0] : nom, nullptr};
#ifdef HALVORAN_PREMIEREIMAGE
    QElapsedTimer chrono;
    chrono.start();
#endif
    // Only while the toolkit starts: a fatal message then means no desktop could be reached.
    std::optional<Gardebureau> garde(std::in_place);
    TApplication application(qtargc, qtargv);
    garde.reset();
    // A picture rather than a file name: for a name without a suffix, QIcon would look the type
    // up in the MIME database first.
    application.setWindowIcon(QIcon(QPixmap::fromImage(lireimage(imageicone))));
    TApplication::nomme();
    chargetraduction(application);

    std::unique_ptr<TForm1> fenetre;
    if (!creefenetre([&] {
            fenetre = std::make_unique<TForm1>();
            Form1 = fenetre.get();
        })) {
        Form1 = nullptr;
        return 1;
    }

#ifdef HALVORAN_PREMIEREIMAGE
    Premiereimage premiere(chrono);
    premiere.surveille(Form1);
#endif
    Form1->show();
    TApplication::exec();

    if (QGuiApplication::platformName().startsWith(u"wayland")) {
        // Qt's Wayland client can deadlock in its own teardown (Qt 6.4: ~QWaylandDisplay waits
        // for its event thread, which waits in wl_display_read_events for a read the main
        // thread prepared and never made), leaving a process that never exits, and destroying
        // the window's surfaces while that thread reads has aborted it once (wl_proxy_unref).
        // Nothing is left to do: the program keeps no state and writes no file, so it ends
        // here, window and all, and the compositor sees the connection close.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    fenetre.reset();
    Form1 = nullptr;
    return 0;
}
