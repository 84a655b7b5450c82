// The handler boundary: every exception reaches the error box under the program's
// floating-point settings, put back by the boundary and not by the exception, and the event
// loop goes on; the application re-reads the separator when the desktop's settings change; a
// window that cannot be built stops start-up with its own box.

#include "application.h"
#include "boite.h"
#include "creation.h"
#include "fault.h"
#include "nombre.h"
#include "protege.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cfenv>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

enum class Lancer { Operation, Division, Debordement, Conversion, Memoire, Standard, Autre };

void lance(Lancer quoi) {
    switch (quoi) {
    case Lancer::Operation:
        throw Fault(FaultKind::InvalidOperation);
    case Lancer::Division:
        throw Fault(FaultKind::DivisionByZero);
    case Lancer::Debordement:
        throw Fault(FaultKind::Overflow);
    case Lancer::Conversion:
        throw Fault(FaultKind::Conversion, "1.3");
    case Lancer::Memoire:
        throw std::bad_alloc();
    case Lancer::Standard:
        throw std::runtime_error("Le calcul a échoué");
    case Lancer::Autre:
        throw 42;
    }
}

// An object whose own event handling throws, as a receiver outside protege would.
class Lanceur : public QObject {
  public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            throw Fault(FaultKind::Overflow);
        }
        return QObject::event(e);
    }
};

} // namespace

Q_DECLARE_METATYPE(Lancer)

class Protegetest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup() { remplaceboite({}); }

    void protege_data();
    void protege();
    void bouclecontinue();
    void derniers();
    void separateur();
    void creation_data();
    void creation();
    void creationreussie();

  private:
    std::vector<Boite> vues_;
    std::vector<int> arrondis_; // the rounding in force when each box was shown
};

void Protegetest::init() {
    vues_.clear();
    arrondis_.clear();
    remplaceboite([this](const Boite& b) {
        vues_.push_back(b);
        arrondis_.push_back(std::fegetround());
    });
}

void Protegetest::protege_data() {
    QTest::addColumn<Lancer>("quoi");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("opération incorrecte")
        << Lancer::Operation << QStringLiteral("Opération en virgule flottante incorrecte.");
    QTest::newRow("division par zéro")
        << Lancer::Division << QStringLiteral("Division par zéro en virgule flottante.");
    QTest::newRow("débordement") << Lancer::Debordement
                                 << QStringLiteral("Débordement en virgule flottante.");
    QTest::newRow("conversion") << Lancer::Conversion
                                << QStringLiteral(
                                       "'1.3' n'est pas une valeur en virgule flottante correcte.");
    QTest::newRow("mémoire") << Lancer::Memoire << QStringLiteral("std::bad_alloc.");
    QTest::newRow("std::exception") << Lancer::Standard << QStringLiteral("Le calcul a échoué.");
    QTest::newRow("autre") << Lancer::Autre << QStringLiteral("Erreur inconnue.");
}

void Protegetest::protege() {
    QFETCH(Lancer, quoi);
    QFETCH(QString, attendu);

    // The handler leaves the rounding upward; the exception itself changes nothing.
    bool apres = false;
    int arrondilance = -1;
    ::protege([&] {
        std::fesetround(FE_UPWARD);
        try {
            lance(quoi);
        } catch (...) {
            arrondilance = std::fegetround();
            throw;
        }
        apres = true;
    });
    const int arrondiapres = std::fegetround();
    std::fesetround(FE_TONEAREST);

    QVERIFY2(!apres, "the handler must stop at the throw");
    QCOMPARE(arrondilance, FE_UPWARD);
    QCOMPARE(arrondis_, std::vector<int>{FE_TONEAREST});
    QCOMPARE(arrondiapres, FE_TONEAREST);
    QCOMPARE(vues_.size(), std::size_t{1});
    QCOMPARE(vues_[0].texte, attendu);
    QCOMPARE(vues_[0].titre, QStringLiteral("Halvoran"));
    QCOMPARE(vues_[0].icone, QMessageBox::Critical);
}

// Through relie and real clicks: each click shows its box and the next event still runs.
void Protegetest::bouclecontinue() {
    QPushButton bouton(QStringLiteral("calcul"));
    bouton.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bouton));
    int appels = 0;
    relie(&bouton, &QPushButton::clicked, &bouton, [&](bool) {
        ++appels;
        throw Fault(FaultKind::DivisionByZero);
    });

    QTest::mouseClick(&bouton, Qt::LeftButton);
    QTest::mouseClick(&bouton, Qt::LeftButton);
    bool suivant = false;
    QTimer::singleShot(0, &bouton, [&] { suivant = true; });
    QTRY_VERIFY(suivant);

    QCOMPARE(appels, 2);
    QCOMPARE(vues_.size(), std::size_t{2});
    QCOMPARE(vues_[1].texte, QStringLiteral("Division par zéro en virgule flottante."));
}

// The last resort in notify: an exception from a receiver's own event handling.
void Protegetest::derniers() {
    Lanceur lanceur;
    QCoreApplication::postEvent(&lanceur, new QEvent(QEvent::User));
    bool suivant = false;
    QTimer::singleShot(0, &lanceur, [&] { suivant = true; });
    QTRY_VERIFY(suivant);

    QCOMPARE(vues_.size(), std::size_t{1});
    QCOMPARE(vues_[0].texte, QStringLiteral("Débordement en virgule flottante."));
}

// The separator that the run's regional settings give is stated by the run (SEPARATEUR).
void Protegetest::separateur() {
    const QString attendu = qEnvironmentVariable("SEPARATEUR");
    QVERIFY2(attendu.size() == 1, "SEPARATEUR must hold the separator the run expects");
    separateurdecimal = u'#';
    QEvent changement(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &changement);
    QCOMPARE(separateurdecimal, attendu.front());
    QVERIFY(vues_.empty());
}

void Protegetest::creation_data() {
    QTest::addColumn<Lancer>("quoi");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("fault") << Lancer::Debordement
                           << QStringLiteral("Exception Fault : Débordement en virgule flottante.");
    QTest::newRow("mémoire") << Lancer::Memoire
                             << QStringLiteral("Exception std::bad_alloc : std::bad_alloc.");
    QTest::newRow("std::exception")
        << Lancer::Standard << QStringLiteral("Exception std::runtime_error : Le calcul a échoué.");
    QTest::newRow("autre") << Lancer::Autre << QStringLiteral("Exception inconnue.");
}

void Protegetest::creation() {
    QFETCH(Lancer, quoi);
    QFETCH(QString, attendu);

    QVERIFY(!creefenetre([&] { lance(quoi); }));
    QCOMPARE(vues_.size(), std::size_t{1});
    QCOMPARE(vues_[0].texte, attendu);
    QCOMPARE(vues_[0].titre, QStringLiteral("Erreur d'application"));
    QCOMPARE(vues_[0].icone, QMessageBox::Critical);
}

void Protegetest::creationreussie() {
    bool cree = false;
    QVERIFY(creefenetre([&] { cree = true; }));
    QVERIFY(cree);
    QVERIFY(vues_.empty());
}

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    Protegetest test;
    return QTest::qExec(&test, argc, argv);
}

#include "protege_test.moc"
