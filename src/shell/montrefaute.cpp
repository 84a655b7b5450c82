#include "montrefaute.h"

#include "boite.h"
#include "constantes.h"

#include <QStringView>

#include <optional>
#include <string>

namespace {

// The quoted text of a fault, in UTF-16 units of textefaute of its message.
std::optional<Passage> citation(const Fault& fault, const QString& texte) {
    const auto c = fault.citation();
    const std::string& message = fault.message();
    if (!c || c->debut > message.size() || c->taille > message.size() - c->debut) {
        return {};
    }
    const auto debut = QString::fromUtf8(message.data(), static_cast<qsizetype>(c->debut)).size();
    const QString cite =
        QString::fromUtf8(message.data() + c->debut, static_cast<qsizetype>(c->taille));
    // Decoded apart, a broken UTF-8 sequence at its edge could decode otherwise than within
    // the message: then nothing is isolated rather than the wrong part.
    if (debut + cite.size() > texte.size() ||
        QStringView(texte).sliced(debut, cite.size()) != cite) {
        return {};
    }
    return Passage{debut, cite.size()};
}

} // namespace

void montrefaute(const Fault& fault) {
    const QString texte = textefaute(fault.message());
    montreboite({texte, QString::fromUtf16(titreapplication), QMessageBox::Critical,
                 citation(fault, texte)});
}
