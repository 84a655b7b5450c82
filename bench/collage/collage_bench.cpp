// A huge paste into the measurement's time field, as a clumsy user makes it (Shift+Insert), then:
//   boite   the frame's button pressed, until the error box that quotes the whole text has
//           been painted and is dismissed;
//   touche  the field's first character deleted and a digit typed in its place (two keys), each
//           painted.
// The argument is the length of the pasted text, in characters; the field keeps what its length
// limit lets in. Run headless: QT_QPA_PLATFORM=offscreen build/default/bench/collage/collage_bench

#include "boite.h"
#include "decli1.h"
#include "nombre.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Dismisses each message box as soon as it has been painted once.
class Fermeture : public QObject {
  public:
    using QObject::QObject;
    int vues = 0;

  protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::Paint && objet->isWidgetType()) {
            auto* box = qobject_cast<QMessageBox*>(static_cast<QWidget*>(objet)->window());
            if (box && !box->property("vue").toBool()) {
                box->setProperty("vue", true);
                ++vues;
                // After the paint that is under way.
                QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
            }
        }
        return QObject::eventFilter(objet, e);
    }
};

// The window with a pasted text of `longueur` characters in Edit2 and the other fields set, so
// that the measurement's button reports that text as no number.
struct Banc {
    std::unique_ptr<TForm1> fenetre;

    explicit Banc(qsizetype longueur) {
        separateurdecimal = u'.';
        fenetre = std::make_unique<TForm1>([] { return QDate(2003, 4, 29); });
        fenetre->show();
        fenetre->activateWindow();
        if (!QTest::qWaitForWindowActive(fenetre.get())) {
            qFatal("the window did not become active");
        }
        fenetre->Edit3->setText(QStringLiteral("45"));
        QApplication::clipboard()->setText(QString(longueur, u'x'));
        fenetre->Edit2->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(fenetre->Edit2, Qt::Key_Insert, Qt::ShiftModifier);
        QCoreApplication::processEvents();
    }
};

void boite(benchmark::State& state) {
    Banc banc(state.range(0));
    Fermeture fermeture;
    qApp->installEventFilter(&fermeture);
    for (auto _ : state) {
        QTest::mouseClick(banc.fenetre->commesure, Qt::LeftButton);
    }
    qApp->removeEventFilter(&fermeture);
    if (fermeture.vues != static_cast<int>(state.iterations())) {
        state.SkipWithError("not every press showed the error box");
    }
    state.counters["champ"] = static_cast<double>(banc.fenetre->Edit2->text().size());
}

void touche(benchmark::State& state) {
    Banc banc(state.range(0));
    QLineEdit* champ = banc.fenetre->Edit2;
    for (auto _ : state) {
        QTest::keyClick(champ, Qt::Key_Home);
        QTest::keyClick(champ, Qt::Key_Delete);
        champ->repaint();
        QTest::keyClick(champ, Qt::Key_5);
        champ->repaint();
    }
    if (!champ->text().startsWith(u'5')) {
        state.SkipWithError("the digit was not typed");
    }
    state.counters["champ"] = static_cast<double>(champ->text().size());
}

// 940 characters make the longest message a box shows whole; 32,767 is Qt's default length
// limit of a field; 1 MiB a clipboard's worth.
BENCHMARK(boite)->Arg(940)->Arg(32767)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(touche)->Arg(32767)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
