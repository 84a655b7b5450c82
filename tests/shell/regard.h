#pragma once

// What a real box shows and what it gives screen readers, read as they meet it: the label on
// screen, where its characters are drawn, and every text of its accessibility tree.

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextLine>

#include <compare>

// The label that shows the box's text: the program's own when it took Qt's place.
inline const QLabel* etiquette(const QMessageBox& box) {
    const auto* ecran = box.findChild<QLabel*>(QStringLiteral("ecran"));
    return ecran && !ecran->isHidden() ? ecran
                                       : box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// The marks that only steer the layout: zero-width space, left-to-right mark, first strong
// isolate, pop directional isolate.
inline bool marque(QChar c) {
    return c == u'\u200B' || c == u'\u200E' || c == u'\u2068' || c == u'\u2069';
}

inline QString sansmarques(QString texte) {
    texte.removeIf(marque);
    return texte;
}

// Whether a text holds a character that shows nothing: a control, a format character, a line
// or paragraph separator, half a surrogate pair.
inline bool invisibles(const QString& texte) {
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, texte.at(++i));
            if (QChar::category(u) == QChar::Other_Format) {
                return true;
            }
            continue;
        }
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            break;
        }
    }
    return false;
}

// Every text that the box's accessibility tree gives, the box and each of its descendants, each
// kind of text, hidden ones included: what a screen reader may be told.
inline QStringList textesaccessibles(QMessageBox& box) {
    QStringList textes;
    const auto parcours = [&](const auto& soi, QAccessibleInterface* i) -> void {
        if (!i) {
            return;
        }
        for (const QAccessible::Text genre :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
            const QString t = i->text(genre);
            if (!t.isEmpty()) {
                textes << t;
            }
        }
        for (int k = 0; k < i->childCount(); ++k) {
            soi(soi, i->child(k));
        }
    };
    parcours(parcours, QAccessible::queryAccessibleInterface(&box));
    return textes;
}

// Where a character is drawn: its line, then the middle of its glyph.
struct Place {
    int ligne = 0;
    qreal x = 0;
    auto operator<=>(const Place&) const = default;
};

// Where each character of the label's text is drawn, read from the text document that lays it
// out on screen (a label whose text can be selected has one), else from a layout of its text
// as the label paints it.
inline QList<Place> places(const QLabel& label) {
    QList<Place> places;
    const QString texte = label.text();
    const auto place = [](const QTextLayout& disposition, int position, int avant) {
        int debut = position;
        int fin = position;
        const QTextLine ligne = disposition.lineForTextPosition(position);
        const qreal gauche = ligne.cursorToX(&debut, QTextLine::Leading);
        const qreal droite = ligne.cursorToX(&fin, QTextLine::Trailing);
        return Place{avant + ligne.lineNumber(), (gauche + droite) / 2};
    };
    if (auto* document = label.findChild<QTextDocument*>()) {
        document->documentLayout()->documentSize();
        for (int i = 0; i < texte.size(); ++i) {
            const QTextBlock bloc = document->findBlock(i);
            places.append(place(*bloc.layout(), i - bloc.position(), bloc.firstLineNumber()));
        }
        return places;
    }
    QTextLayout disposition(texte, label.font());
    QTextOption option;
    option.setTextDirection(label.layoutDirection());
    option.setWrapMode(QTextOption::WordWrap);
    disposition.setTextOption(option);
    disposition.beginLayout();
    for (QTextLine ligne = disposition.createLine(); ligne.isValid();
         ligne = disposition.createLine()) {
        ligne.setLineWidth(label.contentsRect().width());
    }
    disposition.endLayout();
    for (int i = 0; i < texte.size(); ++i) {
        places.append(place(disposition, i, 0));
    }
    return places;
}

// The label's paragraph direction, as the document that lays it out has it.
inline Qt::LayoutDirection direction(const QLabel& label) {
    const auto* document = label.findChild<QTextDocument*>();
    return document ? document->firstBlock().textDirection() : label.layoutDirection();
}
