#!/usr/bin/python3
"""The window as a screen reader and a French keyboard meet it, on a real X11 desktop.

Run by lecteur_test.sh inside a D-Bus session with the accessibility bus, an X11
server with a window manager, the French layout (setxkbmap fr) and the French locale, with
Halvoran already started. Reads the window's accessibility tree over AT-SPI, types with xdotool
as a user would and reads back what the reader is told. Prints each check; exits 1 when one
fails.
"""

import re
import subprocess
import sys
import time
import unicodedata

import pyatspi
from gi.repository import GLib

echecs = []


def verifie(condition, quoi, vu):
    print(("ok   " if condition else "FAIL ") + quoi + " : " + repr(vu))
    if not condition:
        echecs.append(quoi)


def attend(test, secondes=10.0):
    # A call the application is too busy to answer in time (under an emulator, on a loaded
    # machine) makes AT-SPI give up on it: it is asked again, not taken as the answer.
    fin = time.monotonic() + secondes
    while True:
        GLib.MainContext.default().iteration(False)
        try:
            valeur = test()
        except GLib.GError:
            valeur = None
        if valeur or time.monotonic() >= fin:
            return valeur
        time.sleep(0.05)


def application():
    bureau = pyatspi.Registry.getDesktop(0)
    for i in range(bureau.childCount):
        app = bureau.getChildAtIndex(i)
        if app is not None and app.name.lower() == "halvoran":
            return app
    return None


def parcours(acc):
    yield acc
    for i in range(acc.childCount):
        enfant = acc.getChildAtIndex(i)
        if enfant is not None:
            yield from parcours(enfant)


def cherche(racine, role, nom=None, description=None, dans=None):
    for acc in parcours(racine):
        if acc.getRole() != role:
            continue
        if nom is not None and acc.name != nom:
            continue
        if description is not None and acc.description != description:
            continue
        if dans is not None and not (acc.parent and acc.parent.name.startswith(dans)):
            continue
        return acc
    return None


def texte(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def centre(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)
    time.sleep(0.2)


def clic(acc, bouton="1"):
    x, y = centre(acc)
    xdotool("mousemove", str(x), str(y), "click", bouton)


def saisit(champ, *touches):
    """Empties the field with Home and Delete (Backspace and Ctrl+A do nothing there), then
    presses the keys."""
    clic(champ)
    xdotool("key", "--delay", "30", "Home", *(["Delete"] * len(texte(champ))))
    if touches:
        xdotool("key", "--delay", "30", *touches)


def main():
    app = attend(application, 20)
    if app is None:
        print("FAIL no application named Halvoran on the accessibility bus")
        return 1

    # The results: the value as the name, what it is in the description.
    decl = attend(lambda: cherche(app, pyatspi.ROLE_LABEL, description="Déclinaison"))
    verifie(decl is not None and re.fullmatch(r"-?\d*(,\d+)? °", decl.name) is not None,
            "Label1 is heard as its value, described as Déclinaison",
            decl and (decl.name, decl.description))
    if decl is not None:
        liens = [r.getTarget(0).name for r in decl.getRelationSet()
                 if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        verifie(liens == ["Déclinaison"], "Label1 is labelled by its frame", liens)
    asc = cherche(app, pyatspi.ROLE_LABEL, description="Ascension droite")
    verifie(asc is not None and re.fullmatch(r"\d+ h \d+ min", asc.name) is not None,
            "Label2 is heard as its value, described as Ascension droite",
            asc and (asc.name, asc.description))
    rayon = cherche(app, pyatspi.ROLE_LABEL, description="Rayon de la Terre")
    duree = cherche(app, pyatspi.ROLE_LABEL, description="Durée de redisparition")
    verifie(rayon is not None and rayon.name == "Rayon", "etikrayon before a measurement",
            rayon and rayon.name)
    verifie(duree is not None and duree.name == "Durée", "etikduree before a prediction",
            duree and duree.name)
    date = cherche(app, pyatspi.ROLE_SPIN_BUTTON)
    verifie(date is not None and date.name == "Date", "the picker is named Date",
            date and date.name)
    logo = cherche(app, pyatspi.ROLE_IMAGE) or cherche(app, pyatspi.ROLE_LABEL,
                                                     nom="Page de l'auteur sur la méthode")
    verifie(logo is not None and logo.name == "Page de l'auteur sur la méthode"
            and "navigateur" in logo.description,
            "the logo says what a click opens", logo and (logo.name, logo.description))

    # The French keyboard: a dead key composes, the keypad's decimal key types the separator.
    champs = {}
    for cadre, noms in (("Mesure", ["H bâton (m)", "Latitude (°)", "Durée redisparition (s)",
                                     "Déclinaison Soleil (°)"]),
                        ("Prévision", ["H bâton (m)", "Latitude (°)", "Déclinaison Soleil (°)",
                                       "Rayon Terre (km)"])):
        for nom in noms:
            champs[(cadre, nom)] = cherche(app, pyatspi.ROLE_TEXT, nom=nom, dans=cadre)
    verifie(all(champs.values()), "the eight fields are named by their columns",
            [k for k, v in champs.items() if v is None])
    if not all(champs.values()):
        return 1
    latitude = champs[("Mesure", "Latitude (°)")]
    saisit(latitude, "4", "dead_circumflex", "e", "5", "KP_Decimal", "2", "dead_diaeresis",
           "u", "period", "7")
    verifie(texte(latitude) == "45,27",
            "dead keys compose nothing into a field, the keypad's decimal key types ','",
            texte(latitude))

    # The reader is told when a result changes (a cached name would stay "Rayon").
    noms = []
    pyatspi.Registry.registerEventListener(
        lambda e: noms.append(e.source.name) if e.source is not None else None,
        "object:property-change:accessible-name")
    for (cadre, nom), touches in {
            ("Mesure", "H bâton (m)"): ["1", "KP_Decimal", "3"],
            ("Mesure", "Latitude (°)"): ["4", "5"],
            ("Mesure", "Durée redisparition (s)"): ["1", "2", "comma", "3", "9"],
            ("Mesure", "Déclinaison Soleil (°)"): ["0"],
            ("Prévision", "H bâton (m)"): ["1", "comma", "3"],
            ("Prévision", "Latitude (°)"): ["4", "5"],
            ("Prévision", "Déclinaison Soleil (°)"): ["0"],
            ("Prévision", "Rayon Terre (km)"): ["6", "4", "0", "0"]}.items():
        saisit(champs[(cadre, nom)], *touches)
    for bouton in ("calcul rayon", "Calcul durée"):
        clic(cherche(app, pyatspi.ROLE_PUSH_BUTTON, nom=bouton))
    attend(lambda: "6405,1 km" in noms and "12,39 s" in noms, 5)
    verifie(rayon is not None and rayon.name == "6405,1 km", "etikrayon is heard as the radius",
            rayon and rayon.name)
    verifie(duree is not None and duree.name == "12,39 s", "etikduree is heard as the time",
            duree and duree.name)
    verifie("6405,1 km" in noms and "12,39 s" in noms,
            "the reader is told the results' new names", noms)

    # Qt's own menus in French, whatever the desktop's language. A popup menu is no child of
    # the application: the reader learns of it when it shows.
    menus = []
    def montre(e):
        if e.source is not None and e.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            menus.append(e.source)
    pyatspi.Registry.registerEventListener(montre, "object:state-changed:showing")
    clic(latitude, "3")
    menu = attend(lambda: menus[-1] if menus else None, 5)
    entrees = []
    if menu is not None:
        entrees = [menu.getChildAtIndex(i).name.split("\t")[0] for i in range(menu.childCount)
                   if menu.getChildAtIndex(i).getRole() == pyatspi.ROLE_MENU_ITEM]
    verifie(entrees == ["Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer",
                        "Tout sélectionner"], "the field's context menu is French", entrees)
    xdotool("key", "Escape")
    # Done with menus: what shows next may be gone before a listener could ask its role.
    pyatspi.Registry.deregisterEventListener(montre, "object:state-changed:showing")

    # The error box as the reader is told of it: a right-to-left override put into the time
    # field (as another program may) is written out, and no invisible character reaches the
    # reader, whatever the label or the box it reads.
    duree_champ = champs[("Mesure", "Durée redisparition (s)")]
    duree_champ.queryEditableText().setTextContents("\u202e12,39")
    verifie(texte(duree_champ) == "\u202e12,39", "the time field holds the override",
            texte(duree_champ))
    clic(cherche(app, pyatspi.ROLE_PUSH_BUTTON, nom="calcul rayon"))
    alerte = attend(lambda: cherche(app, pyatspi.ROLE_ALERT), 5)
    lus = []
    if alerte is not None:
        lus = [a.name for a in parcours(alerte) if a.name] + \
              [a.description for a in parcours(alerte) if a.description]
    message = "'[U+202E]12,39' n'est pas une valeur en virgule flottante correcte."
    verifie(alerte is not None and alerte.name == "Halvoran" and message in lus,
            "the error box is heard with the override written out", lus)
    invisibles = [t for t in lus if any(unicodedata.category(c) in ("Cc", "Cf") for c in t)]
    verifie(not invisibles, "no invisible character reaches the reader", invisibles)
    xdotool("key", "Return")
    attend(lambda: cherche(app, pyatspi.ROLE_ALERT) is None, 5)
    duree_champ.queryEditableText().setTextContents("12,39")
    return 1 if echecs else 0


if __name__ == "__main__":
    code = main()
    print(f"{len(echecs)} check(s) failed." if echecs else "Screen reader checks passed.")
    sys.exit(code)
