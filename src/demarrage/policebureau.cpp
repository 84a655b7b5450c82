#include "policebureau.h"

#include "police.h"

#include <QFontInfo>

namespace {

bool monospace(const QFont& f) {
    return f.fixedPitch() || f.styleHint() == QFont::TypeWriter ||
           f.styleHint() == QFont::Monospace;
}

} // namespace

QFont policebureau(const QFont& bureau) {
    if (monospace(bureau)) {
        return bureau;
    }
    // Qt's database lists fontconfig's generic names ("Sans Serif") as families of their own:
    // only the face drawn tells a fallback.
    const QFontInfo vue(bureau);
    if (!vue.fixedPitch() || vue.family().compare(bureau.family(), Qt::CaseInsensitive) == 0) {
        return bureau;
    }
    QFont fenetre = bureau;
    fenetre.setFamily(famille());
    return QFontInfo(fenetre).fixedPitch() ? bureau : fenetre;
}
