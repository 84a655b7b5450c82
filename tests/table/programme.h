#pragma once

// Runs halvoran-table as a user does, from outside: its arguments, standard input and
// environment; gives back what it wrote and its exit status.

#include "processus.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

struct Sortie {
    QByteArray sortie;  // standard output
    QByteArray erreurs; // standard error
    int statut = -1;    // the exit status; -1 when it did not end normally
};

// `environnement`: variables set over the test's own, in which LC_ALL, LANG and LC_NUMERIC are
// C.UTF-8 unless given here.
inline Sortie lance(const QStringList& arguments, const QByteArray& entree = {},
                    const std::vector<std::pair<QString, QString>>& environnement = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"LC_ALL", "LANG", "LC_NUMERIC"}) {
        env.insert(QString::fromLatin1(v), QStringLiteral("C.UTF-8"));
    }
    for (const auto& [nom, valeur] : environnement) {
        env.insert(nom, valeur);
    }
    const Execution e =
        execute(QStringLiteral(HALVORAN_TABLE), arguments, env, entree, true, 120000);
    Sortie s;
    if (!e.echec.isEmpty()) {
        ADD_FAILURE() << "halvoran-table did not start: " << e.echec.toStdString();
        return s;
    }
    if (!e.finie) {
        ADD_FAILURE() << "halvoran-table did not end";
        return s;
    }
    s.sortie = e.sortie;
    s.erreurs = e.erreurs;
    s.statut = e.statut;
    return s;
}

// What a CSV of halvoran-table starts with by default: UTF-8's byte order mark on Windows, for
// its spreadsheets; nothing elsewhere.
#ifdef _WIN32
inline const QByteArray marque = QByteArrayLiteral("\xEF\xBB\xBF");
#else
inline const QByteArray marque;
#endif

// The records of a CSV that halvoran-table wrote and that quotes nothing: the mark above, then
// lines ending in CR LF, fields split at `separateur`.
inline std::vector<QStringList> enregistrements(const QByteArray& csv, QChar separateur) {
    std::vector<QStringList> r;
    EXPECT_TRUE(csv.startsWith(marque) && !csv.sliced(marque.size()).startsWith("\xEF\xBB\xBF"))
        << csv.left(16).toHex().toStdString();
    const QString texte = QString::fromUtf8(csv.sliced(std::min(marque.size(), csv.size())));
    for (const QString& ligne : texte.split(QStringLiteral("\r\n"))) {
        r.push_back(ligne.split(separateur));
    }
    if (!r.empty() && r.back() == QStringList{QString()}) {
        r.pop_back();
    }
    return r;
}
