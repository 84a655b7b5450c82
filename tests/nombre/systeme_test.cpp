// lireseparateur() with the regional settings of the environment: the expected separator is
// the program's one argument.

#include "nombre.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

QString attendu;

TEST(Systeme, LitLeSymboleDesReglagesRegionaux) {
    separateurdecimal = QChar(u'?');
    lireseparateur();
    EXPECT_EQ(QString(separateurdecimal), attendu);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        return 2;
    }
    attendu = QString::fromUtf8(argv[1]);
    return RUN_ALL_TESTS();
}
