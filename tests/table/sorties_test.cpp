// The causes of a failure, as halvoran-table says them after "impossible d'écrire « x » : ".

#include "sorties.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

TEST(Texteerreur, LesSiennes) {
    EXPECT_EQ(texteerreur(ENOSPC), QStringLiteral("plus de place sur le disque"));
    EXPECT_EQ(texteerreur(EISDIR), QStringLiteral("c'est un dossier"));
    EXPECT_EQ(texteerreur(EPIPE), QStringLiteral("le lecteur est parti"));
    EXPECT_EQ(texteerreur(ELOOP), QStringLiteral("trop de liens symboliques à suivre"));
    EXPECT_EQ(texteflux(EBADF), QStringLiteral("elle est fermée"));
    EXPECT_EQ(texteflux(EIO), texteerreur(EIO));
}

// Every errno value: the system's French text, or its own quoted; never a bare number.
TEST(Texteerreur, JamaisUnNumero) {
    for (int numero = 0; numero < 134; ++numero) {
        if (numero > 0 && std::string_view(std::strerror(numero)).starts_with("Unknown error")) {
            continue; // a number that names no error
        }
        const QString t = texteerreur(numero);
        ASSERT_FALSE(t.isEmpty()) << numero;
        EXPECT_FALSE(t.contains(QString::number(numero)) && !t.contains(u'«'))
            << numero << ": " << t.toStdString();
        EXPECT_FALSE(t.front().isUpper()) << numero << ": " << t.toStdString();
        EXPECT_FALSE(t.endsWith(u'.')) << numero << ": " << t.toStdString();
    }
}

} // namespace
