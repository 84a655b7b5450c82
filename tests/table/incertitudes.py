#!/usr/bin/env python3
"""halvoran-table rayon and duree beyond the window's figures, checked by code of its own: the
first-order uncertainty against a Monte Carlo computed here with Python's floats and its own
formula, the warning where the Sun only grazes the horizon, the two heights against the two
dips computed here from R, the refraction against its closed form, and every further column in
the three formats.

    incertitudes.py PATH_OF_HALVORAN_TABLE [EMULATOR...]
"""

import csv
import io
import json
import math
import os
import random
import subprocess
import sys
import unittest

COMMANDE = None


def lance(*arguments, entree=b""):
    e = dict(os.environ)
    e.update({"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8", "LC_NUMERIC": "C.UTF-8"})
    p = subprocess.run([*COMMANDE, *arguments], input=entree, capture_output=True, env=e,
                       timeout=300, check=False)
    return p.returncode, p.stdout.decode(), p.stderr.decode()


def ligne(*arguments):
    """The one JSON row of a command given by options."""
    statut, sortie, erreurs = lance(*arguments, "--format", "json")
    assert erreurs == "", erreurs
    lignes = json.loads(sortie)
    assert len(lignes) == 1
    return statut, lignes[0]


def options(commande, valeurs, noms):
    a = [commande]
    for nom, v in zip(noms, valeurs):
        a += [f"--{nom}", repr(v)]
    return a


MESURE = ("hauteur", "latitude", "duree", "declinaison")
PREVISION = ("hauteur", "latitude", "declinaison", "rayon")
RAD = math.pi / 180


def facteur(phi, delta):
    return math.cos(delta * RAD) ** 2 - math.sin(phi * RAD) ** 2


def dip(h_m, R):
    h = h_m / 1000
    return math.atan(math.sqrt(h * (2 * R + h)) / R)


def rayon(h, phi, t, delta):
    """The window's measurement, R = h 0.001 / (1/cos theta - 1), theta = t sqrt(k) pi / 43200."""
    k = facteur(phi, delta)
    if k <= 0:
        return None
    theta = t * math.sqrt(k) * math.pi / 43200
    return h / 1000 / (1 / math.cos(theta) - 1)


def duree(h, phi, delta, R):
    k = facteur(phi, delta)
    if k <= 0:
        return None
    return dip(h, R) * 43200 / math.pi / math.sqrt(k)


def tirages(f, x, u, n, graine):
    g = random.Random(graine)
    y = []
    for _ in range(n):
        v = f(*(xi + ui * g.gauss(0, 1) for xi, ui in zip(x, u)))
        if v is not None:
            y.append(v)
    moyenne = sum(y) / len(y)
    return math.sqrt(sum((v - moyenne) ** 2 for v in y) / (len(y) - 1)), len(y)


class PremierOrdre(unittest.TestCase):
    N = 100000

    def verifie(self, commande, noms, f, x, u):
        _, l = ligne(*options(commande, x, noms),
                     *sum(([f"--u-{nom}", repr(v)] for nom, v in zip(noms, u)), []))
        ecart, n = tirages(f, x, u, self.N, 1)
        self.assertEqual(n, self.N)
        # A standard deviation from N draws is known to about u / sqrt(2N).
        self.assertLess(abs(l["u"] - ecart), 4 * ecart / math.sqrt(2 * self.N), l)
        self.assertAlmostEqual(l["bas95"], l["R" if commande == "rayon" else "t"] - 1.959963984540054 * l["u"], delta=1e-9 * l["u"])

    def test_mesure(self):
        self.verifie("rayon", MESURE, rayon, (1.3, 45.0, 12.39, 10.0), (0.005, 0.05, 0.03, 0.05))

    def test_mesure_a_60_degres(self):
        self.verifie("rayon", MESURE, rayon, (0.8, 60.0, 25.0, 20.0), (0.01, 0.02, 0.05, 0.02))

    def test_prevision(self):
        self.verifie("duree", PREVISION, duree, (1.3, 45.0, -10.0, 6371.0), (0.01, 0.05, 0.05, 10.0))

    def test_zero_devant_le_separateur(self):
        _, l = ligne(*options("duree", (1.3, 45.0, 10.0, 6371.0), PREVISION), "--u-rayon", "50")
        self.assertEqual(l["incertitude"][:2], "0.", l)

    def test_parts(self):
        _, l = ligne(*options("rayon", (1.3, 45.0, 12.39, 10.0), MESURE), "--u-duree", "0.3",
                     "--u-hauteur", "0.02")
        self.assertEqual(l["principale"], "durée")
        self.assertAlmostEqual(l["p_h"] + l["p_t"], 1.0, places=12)
        self.assertEqual(l["p_phi"], 0.0)
        self.assertEqual(l["fiabilite"], None)


class Fiabilite(unittest.TestCase):
    def test_soleil_rasant(self):
        # k = cos^2 23.44 - sin^2 66: about 0.007; 0.3 degree of latitude takes some draws past
        # the grazing latitude.
        _, l = ligne(*options("rayon", (1.3, 66.0, 40.0, 23.44), MESURE), "--u-latitude", "0.3")
        self.assertTrue(l["fiabilite"].startswith("premier ordre non fiable"), l)

    def test_petites_incertitudes_validees(self):
        _, l = ligne(*options("rayon", (1.3, 45.0, 12.39, 10.0), MESURE), "--u-duree", "0.01",
                     "--monte-carlo", "20000")
        self.assertEqual(l["fiabilite"], "premier ordre validé par 20000 tirages", l)
        self.assertEqual(l["sans_resultat"], 0)

    def test_graine(self):
        a = ligne(*options("rayon", (1.3, 45.0, 12.39, 10.0), MESURE), "--u-duree", "0.3",
                  "--monte-carlo", "500", "--graine", "7")[1]
        b = ligne(*options("rayon", (1.3, 45.0, 12.39, 10.0), MESURE), "--u-duree", "0.3",
                  "--monte-carlo", "500", "--graine", "7")[1]
        self.assertEqual(a["mc_u"], b["mc_u"])


class Terrain(unittest.TestCase):
    def test_hauteur_basse_nulle_la_fenetre(self):
        x = (1.3, 45.0, 12.39, 0.0)
        _, fenetre = ligne(*options("rayon", x, MESURE))
        _, basse = ligne(*options("rayon", x, MESURE), "--hauteur-basse", "0")
        self.assertEqual(basse["R"], fenetre["R"])
        self.assertEqual(basse["rayon"], "6405.1 km")

    def test_deux_depressions(self):
        for h1, h2, phi, delta in ((0.2, 1.7, 45.0, 0.0), (0.1, 0.5, 50.0, 15.0),
                                   (1.0, 30.0, 20.0, -10.0)):
            t = (dip(h2, 6371.0) - dip(h1, 6371.0)) * 43200 / math.pi / math.sqrt(facteur(phi, delta))
            _, l = ligne(*options("rayon", (h2, phi, t, delta), MESURE), "--hauteur-basse", repr(h1))
            self.assertAlmostEqual(l["R"], 6371.0, delta=1e-6 * 6371.0)
            _, p = ligne(*options("duree", (h2, phi, delta, 6371.0), PREVISION), "--hauteur-basse", repr(h1))
            self.assertAlmostEqual(p["t"], t, delta=1e-9 * t)
        # The difference of the heights as the window's height: about twice the radius.
        t = (dip(1.7, 6371.0) - dip(0.2, 6371.0)) * 43200 / math.pi / math.sqrt(facteur(45, 0))
        _, l = ligne(*options("rayon", (1.5, 45.0, t, 0.0), MESURE))
        self.assertGreater(l["R"], 12500)

    def test_refraction(self):
        x = (1.3, 45.0, 12.39, 0.0)
        _, fenetre = ligne(*options("rayon", x, MESURE))
        for kappa in (0.07, 0.13, 0.2):
            _, l = ligne(*options("rayon", x, MESURE), "--refraction", repr(kappa))
            self.assertAlmostEqual(l["R"], (1 - kappa) * fenetre["R"], delta=1e-12 * fenetre["R"])

    def test_hauteur_basse_au_dessus(self):
        statut, l = ligne(*options("rayon", (1.3, 45.0, 12.39, 0.0), MESURE), "--hauteur-basse", "2")
        self.assertEqual(statut, 1)
        self.assertEqual(l["R"], None)
        self.assertEqual(l["message"], "La hauteur basse (2 m) n'est pas sous la hauteur de l'œil (1.3 m).")


class Formats(unittest.TestCase):
    TITRES = ["ligne", "hauteur (m)", "latitude (°)", "durée (s)", "déclinaison (°)", "rayon",
              "message", "incertitude", "bas (95 %)", "haut (95 %)", "part hauteur",
              "part latitude", "part durée", "part déclinaison", "part hauteur basse",
              "principale", "monte carlo", "monte carlo incertitude", "monte carlo bas (95 %)",
              "monte carlo haut (95 %)", "tirages sans résultat", "fiabilité"]

    def test_trois_formats(self):
        entree = b"1.3;45;12.39;10;0.02;0.05;0.3;0.05\n1.3;45;12.39;10\n"
        # The columns here; the byte order mark, which Windows' CSV has, in lecteurs.py.
        statut, sortie, erreurs = lance("rayon", "--monte-carlo", "200", "--format", "csv",
                                        "--sans-marque", entree=entree)
        self.assertEqual((statut, erreurs), (0, ""))
        lignes = list(csv.reader(io.StringIO(sortie, newline=""), delimiter=","))
        self.assertEqual(lignes[0], self.TITRES)
        self.assertEqual(len(lignes), 3)
        self.assertEqual(lignes[1][7][-3:], " km")
        self.assertEqual(lignes[2][7], "0 km")
        _, sortie, _ = lance("rayon", "--monte-carlo", "200", "--format", "json", entree=entree)
        objets = json.loads(sortie)
        for clef in ("incertitude", "u", "bas", "bas95", "haut", "haut95", "part_hauteur",
                     "p_h", "part_hauteur_basse", "p_h1", "principale", "montecarlo",
                     "mc_moyenne", "mc_u", "mc_bas95", "mc_haut95", "sans_resultat",
                     "fiabilite"):
            self.assertIn(clef, objets[0])
        self.assertGreater(objets[0]["u"], 0)
        # The second row has no uncertainty of its own and none by option.
        self.assertEqual(objets[1]["u"], 0.0)
        _, sortie, _ = lance("rayon", "--monte-carlo", "200", "--format", "texte", entree=entree)
        entete = sortie.splitlines()[0]
        for titre in ("incertitude", "part hauteur basse", "monte carlo incertitude", "fiabilité"):
            self.assertIn(titre, entete)

    def test_sans_option_rien_ne_change(self):
        _, sortie, _ = lance("rayon", "--format", "csv", "--sans-marque",
                             entree=b"1.3;45;12.39;0\n")
        self.assertEqual(sortie.splitlines()[0],
                         "ligne,hauteur (m),latitude (°),durée (s),déclinaison (°),rayon,message")

    def test_huit_champs_sans_option(self):
        _, sortie, _ = lance("rayon", "--format", "json", entree=b"1.3;45;12.39;0;0.01;0;0;0\n")
        self.assertIn("au lieu de 4", json.loads(sortie)[0]["message"])


if __name__ == "__main__":
    COMMANDE = [*sys.argv[2:], sys.argv[1]] if len(sys.argv) > 2 else [sys.argv[1]]
    unittest.main(argv=[sys.argv[0]], verbosity=2)
