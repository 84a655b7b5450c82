#!/usr/bin/env python3
"""halvoran-table from the outside, read back by Python's own csv and json modules: every record
and object whatever the texts hold, the two centuries of days, the exit statuses, the usage
errors and the messages, the number reader's verdicts under both separators.

    lecteurs.py PATH_OF_HALVORAN_TABLE [EMULATOR...]

In a cross-build the emulator's command line follows the program, which then runs under it.
"""

import csv
import datetime
import io
import json
import math
import os
import re
import resource
import subprocess
import sys
import tempfile
import unittest

PROGRAMME = None
COMMANDE = None  # what runs it: the emulator's words, if any, then the program
WINDOWS = False  # a Windows program, run under Wine
BOM = b"\xef\xbb\xbf"
MARQUE = b""  # what a CSV starts with by default: the byte order mark on Windows only

INVALIDE = "Opération en virgule flottante incorrecte."
DIVISION = "Division par zéro en virgule flottante."
DEBORDEMENT = "Débordement en virgule flottante."
PAS_VISIBLE = "Le Soleil n'est pas visible..."
RECOUCHE = "Le Soleil ne se recouche pas..."


def pasunnombre(texte):
    return f"'{texte}' n'est pas une valeur en virgule flottante correcte."


def lance(*arguments, entree=b"", locale="C.UTF-8", env=None):
    """Runs the program; gives (exit status, standard output, standard error) as bytes."""
    e = dict(os.environ)
    e.update({"LC_ALL": locale, "LANG": locale, "LC_NUMERIC": locale})
    e.update(env or {})
    p = subprocess.run([*COMMANDE, *arguments], input=entree, capture_output=True, env=e,
                       timeout=120, check=False)
    return p.returncode, p.stdout, p.stderr


def lecsv(octets, separateur, marque=None):
    """The records, by the csv module (RFC 4180 quoting, CR LF), after the byte order mark that
    the CSV must start with (MARQUE unless given), and only it."""
    marque = MARQUE if marque is None else marque
    if not octets.startswith(marque) or octets[len(marque):].startswith(BOM):
        raise AssertionError(f"the CSV starts with {octets[:8]!r}, not with the mark {marque!r}")
    return list(csv.reader(io.StringIO(octets[len(marque):].decode("utf-8"), newline=""),
                           delimiter=separateur, strict=True))


class Exemples(unittest.TestCase):
    def test_jours_autour_de_l_equinoxe_de_mars_2024(self):
        statut, sortie, erreurs = lance("jours", "2024-03-19", "2024-03-22", "--format", "texte",
                                        locale="fr_FR.UTF-8")
        self.assertEqual(statut, 1)
        self.assertEqual(erreurs, b"")
        self.assertEqual(sortie.decode(), (
            "date        jour   déclinaison  ascension droite  message\n"
            "2024-03-19  45004  -,44 °       23 h 48 min\n"
            "2024-03-20  45005  -,05 °       23 h 52 min\n"
            "2024-03-21  45006  ,35 °        23 h 56 min\n"
            "2024-03-22  45007  ,74 °                          " + INVALIDE + "\n"))

    def test_rayon_depuis_un_tableur_francais(self):
        statut, sortie, erreurs = lance("rayon", "--format", "csv",
                                        entree=b"1,3;10;48,85;23,45\n", locale="fr_FR.UTF-8")
        self.assertEqual((statut, erreurs), (0, b""))
        rangs = lecsv(sortie, ";")
        self.assertEqual(rangs[0], ["ligne", "hauteur (m)", "latitude (°)", "durée (s)",
                                    "déclinaison (°)", "rayon", "message"])
        self.assertEqual(rangs[1], ["1", "1,3", "10", "48,85", "23,45", "253,9 km", ""])
        # The double sunset in plain doubles, as a check on the digits: h / (1/cos theta - 1).
        k = math.cos(math.radians(23.45)) ** 2 - math.sin(math.radians(10)) ** 2
        theta = 48.85 * math.sqrt(k) * math.pi / 43200
        self.assertAlmostEqual(0.0013 / (1 / math.cos(theta) - 1), 253.9, delta=0.05)


class DeuxSiecles(unittest.TestCase):
    """1901-2100: 73,049 rows, 719 of them without a right ascension."""

    def test_csv_francais(self):
        statut, sortie, erreurs = lance("jours", "1901-01-01", "2100-12-31", "--format", "csv",
                                        locale="fr_FR.UTF-8")
        self.assertEqual((statut, erreurs), (1, b""))
        self.assertTrue(sortie.endswith(b"\r\n"))
        rangs = lecsv(sortie, ";")
        self.assertEqual(rangs[0], ["date", "jour", "déclinaison", "ascension droite", "message"])
        donnees = rangs[1:]
        self.assertEqual(len(donnees), 73049)
        self.assertTrue(all(len(r) == 5 for r in donnees))
        self.assertEqual(donnees[0], ["1901-01-01", "1", "-23,08 °", "18 h 43 min", ""])
        self.assertEqual(donnees[-1][0:2], ["2100-12-31", "73049"])
        debut = datetime.date(1901, 1, 1)
        self.assertEqual([r[0] for r in donnees],
                         [(debut + datetime.timedelta(days=i)).isoformat() for i in range(73049)])
        self.assertEqual([r[1] for r in donnees], [str(i) for i in range(1, 73050)])
        fautes = [r for r in donnees if r[4]]
        self.assertEqual(len(fautes), 719)
        self.assertTrue(all(r[3] == "" and r[4] == INVALIDE for r in fautes))
        par_date = {r[0]: r for r in donnees}
        self.assertEqual(par_date["2003-04-29"], ["2003-04-29", "37374", "14,28 °", "2 h 16 min", ""])
        self.assertEqual(par_date["1974-03-21"], ["1974-03-21", "26743", " °", "23 h 52 min", ""])

    def test_json(self):
        statut, sortie, _ = lance("jours", "1901-01-01", "2100-12-31", "--format", "json")
        self.assertEqual(statut, 1)
        rangs = json.loads(sortie)
        self.assertEqual(len(rangs), 73049)
        cles = ["date", "jour", "declinaison", "delta", "ascension", "alpha", "heures",
                "minutes", "message"]
        self.assertTrue(all(list(r) == cles for r in rangs))
        fautes = [r for r in rangs if r["message"] is not None]
        self.assertEqual(len(fautes), 719)
        for r in fautes:
            self.assertEqual([r[c] for c in ("ascension", "alpha", "heures", "minutes")],
                             [None] * 4)
        j = rangs[37373]
        self.assertEqual(j["date"], "2003-04-29")
        self.assertAlmostEqual(j["delta"], 14.276671880, places=9)
        self.assertAlmostEqual(j["alpha"], 2.267254394, places=9)
        self.assertEqual((j["heures"], j["minutes"], j["ascension"]), (2, 16, "2 h 16 min"))
        self.assertTrue(all(isinstance(r["delta"], float) for r in rangs))


# Texts that the reader refuses, fed to the program as option values (anything but NUL) and as
# fields on standard input (anything but a tab, ";" and LF): every record and object must come
# back exactly, and quote the text whole.
ETRANGES = [
    'guillemet"au milieu',
    '"entre guillemets"',
    "virgule,et point.",
    "point-virgule;",
    "retour\rchariot",
    "ligne\nsuivante",
    "tab\tulation",
    "échappement \x1b[31m rouge",
    "contrôles \x01\x02\x7f\x85",
    "séparateurs \u2028 \u2029",
    "barre \\ oblique \\u0041",
    "astral 🙂 𝄞",
    "  blancs  ",
    "=SOMME(A1:A2)",
    "'",
]


class Etranges(unittest.TestCase):
    def verifie(self, sortie_csv, sortie_json, separateur, textes):
        rangs = lecsv(sortie_csv, separateur)[1:]
        objets = json.loads(sortie_json)
        self.assertEqual(len(rangs), len(textes))
        self.assertEqual(len(objets), len(textes))
        for texte, rang, objet in zip(textes, rangs, objets):
            with self.subTest(texte=texte):
                self.assertEqual(len(rang), 7)
                # The declination is read first, and it is the faulty one.
                self.assertEqual(rang[4], texte)
                self.assertEqual(rang[6], pasunnombre(texte))
                self.assertEqual(objet["declinaison"], texte)
                self.assertEqual(objet["message"], pasunnombre(texte))
                self.assertIsNone(objet["delta"])
                self.assertIsNone(objet["rayon"])

    def test_options(self):
        for separateur_decimal, separateur_csv in ((",", ";"), (".", ",")):
            csvs, jsons = [], []
            for texte in ETRANGES:
                arguments = ["rayon", "--hauteur", "1", "--latitude", "2", "--duree", "3",
                             "--declinaison=" + texte, "--separateur", separateur_decimal]
                statut, sortie, erreurs = lance(*arguments, "--format", "csv")
                self.assertEqual((statut, erreurs), (1, b""), texte)
                csvs.append(sortie)
                jsons.append(lance(*arguments, "--format", "json")[1])
            for texte, c, j in zip(ETRANGES, csvs, jsons):
                self.verifie(c, j, separateur_csv, [texte])

    def test_entree(self):
        textes = [t for t in ETRANGES if not any(c in t for c in "\t;\n")]
        textes += ["nul \0 dedans"]
        entree = "".join(f"1\t2\t3\t{t}\n" for t in textes).encode()
        for separateur_decimal, separateur_csv in ((",", ";"), (".", ",")):
            arguments = ["rayon", "--separateur", separateur_decimal]
            statut, c, erreurs = lance(*arguments, "--format", "csv", entree=entree)
            self.assertEqual((statut, erreurs), (1, b""))
            j = lance(*arguments, "--format", "json", entree=entree)[1]
            self.verifie(c, j, separateur_csv, textes)

    def test_texte_ecrit_les_invisibles(self):
        # As the error box writes them on screen: nothing reaches the terminal that it would
        # act on, or that would move the text.
        statut, sortie, _ = lance("rayon", "--hauteur", "1", "--latitude", "2", "--duree", "3",
                                  "--declinaison", "a\x1b[2Jb\tc\nd\x85e\u202ef\u200b",
                                  "--format", "texte")
        self.assertEqual(statut, 1)
        texte = sortie.decode()
        self.assertEqual(texte.count("\n"), 2)
        self.assertTrue(all(c == "\n" or (" " <= c != "\x7f" and not 0x80 <= ord(c) < 0xa0)
                            for c in texte))
        attendu = ("a[U+001B][2Jb[tabulation]c[saut de ligne]d[U+0085]e[U+202E]f[U+200B]")
        self.assertIn(f"'{attendu}' n'est pas", texte)
        self.assertNotIn("\u202e", texte)
        # The columns stay aligned: the message starts at the same place as its heading.
        titres, ligne = texte.splitlines()
        self.assertEqual(ligne.index("'a["), titres.index("message"))


class Statuts(unittest.TestCase):
    def test_mesures_et_previsions(self):
        # (command, input, separator, exit status, [(result, message)])
        cas = [
            ("rayon", "1,3;45;12,39;0\n1,3\t45\t14,16\t20\r\n", ",", 0,
             [("6405,1 km", ""), ("6401,6 km", "")]),
            ("rayon", "1.3;0;8.76;0\n", ".", 0, [("6406.7 km", "")]),
            ("duree", "1,3;45;0;6400\n1,3;45;20;6371\n", ",", 0, [("12,39 s", ""), ("14,19 s", "")]),
            ("rayon", "1,3;70;12;23,45\n", ",", 1, [("", PAS_VISIBLE)]),
            ("duree", "1,3;90;0;6400\n", ",", 1, [("", RECOUCHE)]),
            ("rayon", "1,3;45;0;20\n", ",", 1, [("", DIVISION)]),
            ("rayon", "0;45;0;20\n", ",", 1, [("", INVALIDE)]),
            ("duree", "0;45;0;0\n", ",", 1, [("", INVALIDE)]),
            ("rayon", "1,3;45;12;1E400\n", ",", 1, [("", DEBORDEMENT)]),
            ("rayon", "1,3;45;12;1E5000\n", ",", 1, [("", pasunnombre("1E5000"))]),
            # The window's reader under each separator: the other one is refused.
            ("rayon", "1.3;45;12,39;0\n", ",", 1, [("", pasunnombre("1.3"))]),
            ("rayon", "1,3;45;12.39;0\n", ".", 1, [("", pasunnombre("1,3"))]),
            ("rayon", "1 000;45;12;0\n", ",", 1, [("", pasunnombre("1 000"))]),
            ("rayon", "12abc;45;12;0\n", ",", 1, [("", pasunnombre("12abc"))]),
            ("rayon", "  1,3  ;45;12,39;,\n", ",", 0, [("6405,1 km", "")]),
            # An empty field: the window's button does nothing; here the row says which.
            ("rayon", "1,3;45;;0\n", ",", 1, [("", "Le champ « durée (s) » est vide.")]),
            ("duree", ";45;0;\n", ",", 1,
             [("", "Les champs « hauteur (m) » et « rayon (km) » sont vides.")]),
            ("rayon", "1;;;4\n", ",", 1, [("", "Les champs « latitude (°) » et « durée (s) » "
                                          "sont vides.")]),
            # A blank field is no empty one: the reader refuses it, as in the window.
            ("rayon", "1,3;45; ;0\n", ",", 1, [("", pasunnombre(" "))]),
            # Every other row is still written.
            ("rayon", "1,3;45;12,39;0\nx;45;12;0\n1,3;45;14,16;20\n", ",", 1,
             [("6405,1 km", ""), ("", pasunnombre("x")), ("6401,6 km", "")]),
            ("rayon", "1;2;3\n", ",", 1, [("", "La ligne a 3 champs au lieu de 4 : hauteur, "
                                          "latitude, durée et déclinaison, séparés par des "
                                          "tabulations ou des points-virgules.")]),
            ("duree", "1;2;3;4;5\n", ",", 1, [("", "La ligne a 5 champs au lieu de 4 : hauteur, "
                                             "latitude, déclinaison et rayon, séparés par des "
                                             "tabulations ou des points-virgules.")]),
            ("rayon", "", ",", 0, []),
        ]
        for commande, entree, separateur, attendu, resultats in cas:
            with self.subTest(commande=commande, entree=entree, separateur=separateur):
                statut, sortie, erreurs = lance(commande, "--format", "csv", "--separateur",
                                                separateur, entree=entree.encode())
                self.assertEqual(statut, attendu)
                self.assertEqual(erreurs, b"")
                rangs = lecsv(sortie, ";" if separateur == "," else ",")[1:]
                self.assertEqual([(r[5], r[6]) for r in rangs], resultats)

    def test_numeros_de_ligne(self):
        _, sortie, _ = lance("rayon", "--format", "json", "--separateur", ",",
                             entree=b"\n1,3;45;12,39;0\n;;;\n\n1,3;45;14,16;20")
        rangs = json.loads(sortie)
        self.assertEqual([r["ligne"] for r in rangs], [2, 5])
        self.assertEqual([r["h"] for r in rangs], [1.3, 1.3])
        self.assertEqual([r["R"] is not None for r in rangs], [True, True])

    def test_zero_negatif(self):
        # h = 0 with theta beyond a right angle: R is -0, which reads back as -0.0.
        statut, sortie, _ = lance("rayon", "--hauteur", "0", "--latitude", "45", "--duree",
                                  "40000", "--declinaison", "0", "--format", "json")
        self.assertEqual(statut, 0)
        self.assertIn(b'"R":-0.0', sortie)
        [r] = json.loads(sortie)
        self.assertEqual(math.copysign(1, r["R"]), -1)
        self.assertEqual((r["h"], r["t"], r["rayon"]), (0.0, 40000.0, " km"))
        self.assertIsInstance(r["h"], float)

    def test_options_des_quatre_nombres(self):
        statut, sortie, _ = lance("duree", "--hauteur", "1.3", "--latitude=45", "--declinaison",
                                  "-20", "--rayon", "6400\r\n", "--format", "json",
                                  entree=b"ignored;1;2;3\n")
        self.assertEqual(statut, 0)
        [r] = json.loads(sortie)
        # The line break that ends a pasted value is not part of it, as in the window.
        self.assertEqual((r["ligne"], r["rayon"], r["duree"]), (None, "6400", "14.16 s"))
        self.assertEqual((r["h"], r["phi"], r["delta"], r["R"]), (1.3, 45, -20, 6400))
        self.assertAlmostEqual(r["t"], 14.16, delta=0.005)

    def test_erreurs_d_utilisation(self):
        cas = [
            ([], "il manque la commande"),
            (["semaine"], "commande inconnue : « semaine »"),
            (["jours"], "la commande s'écrit : halvoran-table jours DEBUT [FIN]"),
            (["jours", "2024-03-22", "2024-03-19"], "la date de fin « 2024-03-19 » précède"),
            (["jours", "2023-02-29"], "date incorrecte : « 2023-02-29 »"),
            (["jours", "22/03/2024"], "date incorrecte"),
            (["jours", "0099-12-31"], "date incorrecte"),
            (["jours", "10000-01-01"], "date incorrecte"),
            (["jours", "2024-03-22", "--format", "xml"], "format inconnu : « xml »"),
            (["jours", "2024-03-22", "--format"], "l'option --format attend une valeur"),
            (["jours", "2024-03-22", "--separateur", ";"], "séparateur décimal inconnu"),
            (["jours", "2024-03-22", "--hauteur", "1"], "ne va qu'avec les commandes rayon"),
            (["jours", "2024-03-22", "-x"], "option inconnue : « -x »"),
            (["jours", "2024-03-22", "--couleur=rouge"], "option inconnue"),
            (["rayon", "--hauteur", "1", "--latitude", "2"], "il manque --duree, --declinaison"),
            (["rayon", "--rayon", "6400"], "l'option --rayon ne va pas avec la commande rayon"),
            (["duree", "--duree", "12"], "l'option --duree ne va pas avec la commande duree"),
            (["rayon", "--hauteur", "1", "--hauteur", "2"], "est donnée deux fois"),
            (["rayon", "extra"], "halvoran-table rayon [OPTIONS]"),
            (["image", "2024"], "image ANNEE FICHIER.png|FICHIER.svg"),
            (["image", "99", "a.png"], "année incorrecte : « 99 »"),
            (["image", "2024", "a.jpg"], "ne finit ni par .png ni par .svg"),
            (["image", "2024", "a.png", "--format", "csv"], "--format ne va pas avec la commande"),
            (["image", "2024", "a.png", "--sans-marque"], "--sans-marque ne va pas avec la commande"),
            (["jours", "2024-03-22", "--marque", "--format", "json"],
             "l'option --marque ne va qu'avec le format csv"),
            (["rayon", "--format", "texte", "--sans-marque"], "--sans-marque ne va qu'avec le format"),
            (["jours", "2024-03-22", "--marque", "--marque"], "l'option --marque est donnée deux"),
            (["jours", "2024-03-22", "--marque", "--sans-marque"], "--sans-marque s'excluent"),
            (["jours", "2024-03-22", "--marque=oui"], "l'option --marque ne prend pas de valeur"),
        ]
        for arguments, message in cas:
            with self.subTest(arguments=arguments):
                statut, sortie, erreurs = lance(*arguments)
                self.assertEqual(statut, 2)
                self.assertEqual(sortie, b"")
                texte = erreurs.decode()
                self.assertTrue(texte.startswith("halvoran-table : "), texte)
                self.assertIn(message, texte)
                self.assertTrue(texte.endswith(
                    "Essayez « halvoran-table --aide » pour en savoir plus.\n"), texte)

    def test_aide(self):
        for option in ("--aide", "--help", "-h"):
            statut, sortie, erreurs = lance(option)
            self.assertEqual((statut, erreurs), (0, b""))
            texte = sortie.decode()
            self.assertTrue(texte.startswith("Usage : halvoran-table COMMANDE"))
            for mot in ("jours DEBUT [FIN]", "rayon", "duree", "image ANNEE FICHIER",
                        "--format", "--separateur", "tabulations", "points-virgules",
                        "Code de retour"):
                self.assertIn(mot, texte)
        version = os.environ["HALVORAN_VERSION"].encode()
        self.assertEqual(lance("--version")[1], b"halvoran-table " + version + b"\n")


class EntreesSorties(unittest.TestCase):
    """A failure to read or write is said in French, with exit status 1, never taken for
    success."""

    def test_sortie_pleine(self):
        with open("/dev/full", "wb") as pleine:
            p = subprocess.run([*COMMANDE, "jours", "2024-01-01", "2024-12-31"], stdout=pleine,
                               capture_output=False, stderr=subprocess.PIPE, check=False)
        self.assertEqual(p.returncode, 1)
        self.assertEqual(p.stderr.decode(), "halvoran-table : impossible d'écrire sur la sortie "
                                            "standard : plus de place sur le disque.\n")

    def test_entree_illisible(self):
        dossier = os.open("/", os.O_RDONLY)
        try:
            p = subprocess.run([*COMMANDE, "rayon"], stdin=dossier, capture_output=True,
                               check=False)
        finally:
            os.close(dossier)
        self.assertEqual((p.returncode, p.stdout), (1, b""))
        self.assertEqual(p.stderr.decode(), "halvoran-table : impossible de lire l'entrée "
                                            "standard : c'est un dossier.\n")


    def test_sortie_pleine_pour_l_aide_la_version_et_les_mesures(self):
        for arguments, entree in ((["--aide"], b""), (["--version"], b""),
                                  (["rayon", "--separateur", ","], b"1,3;45;12,39;0\n")):
            with self.subTest(arguments=arguments), open("/dev/full", "wb") as pleine:
                p = subprocess.run([*COMMANDE, *arguments], input=entree, stdout=pleine,
                                   stderr=subprocess.PIPE, check=False)
                self.assertEqual(p.returncode, 1)
                self.assertEqual(p.stderr.decode(), "halvoran-table : impossible d'écrire sur "
                                                    "la sortie standard : plus de place sur le "
                                                    "disque.\n")

    def test_flux_fermes(self):
        # (redirection, arguments, message): the shell closes the stream before the program
        # starts.
        cas = [
            (">&-", ["jours", "2024-01-01"], "impossible d'écrire sur la sortie standard : "
                                             "elle est fermée."),
            (">&-", ["--aide"], "impossible d'écrire sur la sortie standard : elle est fermée."),
            ("<&-", ["rayon"], "impossible de lire l'entrée standard : elle est fermée."),
        ]
        for redirection, arguments, message in cas:
            with self.subTest(redirection=redirection, arguments=arguments):
                if WINDOWS and redirection == "<&-":
                    self.skipTest("under Wine a standard input closed from Linux is none: Wine "
                                  "opens a folder of its own in that place, which the program "
                                  "reads as the folder it is")
                p = subprocess.run(["sh", "-c", f'exec "$@" {redirection}', "sh", *COMMANDE,
                                    *arguments], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   check=False)
                self.assertEqual((p.returncode, p.stdout), (1, b""))
                self.assertEqual(p.stderr.decode(), f"halvoran-table : {message}\n")

    def test_lecteur_qui_part(self):
        # "| head -1": the program ends at once, quietly, with status 1, its input left unread.
        with tempfile.TemporaryFile() as entree:
            entree.write(b"1,3;45;12,39;0\n" * 200000)
            entree.seek(0)
            for arguments, stdin in ((["jours", "0100-01-01", "9999-12-31"], None),
                                     (["rayon", "--separateur", ","], entree)):
                with self.subTest(arguments=arguments), subprocess.Popen(
                        [*COMMANDE, *arguments], stdin=stdin, stdout=subprocess.PIPE,
                        stderr=subprocess.PIPE) as p:
                    premiere = p.stdout.readline()
                    p.stdout.close()
                    erreurs = p.stderr.read()
                    self.assertEqual(p.wait(60), 1)
                    self.assertEqual(erreurs, b"")
                    self.assertTrue(premiere.startswith(MARQUE + (b"date," if arguments[0] == "jours"
                                                                  else b"ligne;")), premiere)
        # Through a shell, as users write it.
        p = subprocess.run(["sh", "-c", '"$@" | head -1; exit 0', "sh", *COMMANDE, "jours",
                            "0100-01-01", "9999-12-31"], capture_output=True, check=False)
        self.assertEqual((p.stdout, p.stderr), (MARQUE + b"date,jour,d\xc3\xa9clinaison,ascension "
                                                         b"droite,message\r\n", b""))

    def test_ligne_apres_ligne(self):
        # Each row is written before the next line is read: a program that waits for each
        # answer gets it.
        for format, attendus in (
                ("csv", [[MARQUE + b"ligne;hauteur (m);latitude (\xc2\xb0);dur\xc3\xa9e (s);"
                          b"d\xc3\xa9clinaison (\xc2\xb0);rayon;message\r\n",
                          b"1;1,3;45;12,39;0;6405,1 km;\r\n"],
                         [b"2;1,3;45;14,16;20;6401,6 km;\r\n"]]),
                ("texte", [["ligne  hauteur (m)  latitude (°)  durée (s)  déclinaison (°)  "
                            "rayon\n".encode(),
                            "1      1,3          45            12,39      0                "
                            "6405,1 km\n".encode()],
                           ["2      1,3          45            14,16      20               "
                            "6401,6 km\n".encode()]])):
            with self.subTest(format=format), subprocess.Popen(
                    [*COMMANDE, "rayon", "--separateur", ",", "--format", format],
                    stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE) as p:
                for ligne, attendu in zip((b"1,3;45;12,39;0\n", b"1,3;45;14,16;20\n"), attendus):
                    p.stdin.write(ligne)
                    p.stdin.flush()
                    self.assertEqual([p.stdout.readline() for _ in attendu], attendu)
                p.stdin.close()
                self.assertEqual(p.stdout.read(), b"")
                self.assertEqual((p.wait(60), p.stderr.read()), (0, b""))

    def test_plus_assez_de_memoire(self):
        # One line larger than the memory the program may still take.
        if len(COMMANDE) > 1:
            self.skipTest("the limit would be the emulator's")
        with open(PROGRAMME, "rb") as f:
            if b"__asan_init" in f.read():
                self.skipTest("AddressSanitizer ends the program itself when memory runs out")
        with subprocess.Popen([*COMMANDE, "rayon"], stdin=subprocess.PIPE, bufsize=0,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE) as p:
            try:
                # The headings come before the program waits for its first line.
                self.assertTrue(p.stdout.readline().startswith(b"ligne"))
                with open(f"/proc/{p.pid}/status", encoding="ascii") as f:
                    taille = next(int(l.split()[1]) * 1024 for l in f if l.startswith("VmSize:"))
                limite = taille + (64 << 20)
                resource.prlimit(p.pid, resource.RLIMIT_AS, (limite, limite))
                morceau = b"2" * (1 << 20)
                for _ in range(256):
                    p.stdin.write(morceau)
                p.stdin.close()
            except BrokenPipeError:
                pass
            self.assertEqual(p.wait(60), 1)
            self.assertEqual(p.stderr.read().decode(), "halvoran-table : plus assez de mémoire "
                                                       "pour continuer.\n")


class Lignes(unittest.TestCase):
    """What keeps a row from being read is said in its message."""

    def test_ligne_hors_utf8(self):
        # A French spreadsheet saved in Windows-1252: "é" is the byte E9.
        entree = b"1,3;45;12,39;0\n1,3\t45\xe9\t12\t0\r\n\xff;2;3;4\n"
        statut, sortie, erreurs = lance("rayon", "--format", "csv", "--separateur", ",",
                                        entree=entree)
        self.assertEqual((statut, erreurs), (1, b""))
        rangs = lecsv(sortie, ";")[1:]
        self.assertEqual(rangs[0][5:], ["6405,1 km", ""])
        self.assertEqual(rangs[1], ["2", "1,3", "45[octet E9]", "12", "0", "",
                                    "La ligne 2 n'est pas en UTF-8 : « 1,3\t45[octet E9]\t12\t0 » "
                                    "; enregistrez le fichier en UTF-8."])
        self.assertEqual(rangs[2][6], "La ligne 3 n'est pas en UTF-8 : « [octet FF];2;3;4 » ; "
                                      "enregistrez le fichier en UTF-8.")
        objets = json.loads(lance("rayon", "--format", "json", entree=entree)[1])
        self.assertEqual(objets[1]["latitude"], "45[octet E9]")
        self.assertIsNone(objets[1]["phi"])
        self.assertTrue(objets[1]["message"].startswith("La ligne 2 n'est pas en UTF-8"))

    def test_champ_vide_en_option(self):
        statut, sortie, _ = lance("duree", "--hauteur", "1.3", "--latitude=", "--declinaison",
                                  "20", "--rayon", "6371", "--format", "json")
        self.assertEqual(statut, 1)
        [r] = json.loads(sortie)
        self.assertEqual((r["message"], r["duree"]), ("Le champ « latitude (°) » est vide.", None))

    def test_texte_en_blocs(self):
        # texte lays its columns out from the first window of rows: a later row that does not
        # fit them comes after an empty line and the headings of wider columns. The input is a
        # file, which always has its next line ready, so that the window is full.
        with tempfile.TemporaryFile() as entree:
            entree.write(b"1,3;45;12,39;0\n" * 10000 + b"1,3;45;12,39;1234567890123456789x\n")
            entree.seek(0)
            p = subprocess.run([*COMMANDE, "rayon", "--separateur", ",", "--format", "texte"],
                               stdin=entree, capture_output=True, check=False)
        self.assertEqual((p.returncode, p.stderr), (1, b""))
        lignes = p.stdout.decode().split("\n")
        self.assertEqual(lignes[0], "ligne  hauteur (m)  latitude (°)  durée (s)  "
                                    "déclinaison (°)  rayon")
        self.assertEqual(lignes[10000], "10000  1,3          45            12,39      0     "
                                        "           6405,1 km")
        self.assertEqual(lignes[10001:], [
            "",
            "ligne  hauteur (m)  latitude (°)  durée (s)  déclinaison (°)       rayon      "
            "message",
            "10001  1,3          45            12,39      1234567890123456789x             " +
            pasunnombre("1234567890123456789x"),
            ""])


class Marque(unittest.TestCase):
    """UTF-8's byte order mark: a CSV for Windows' spreadsheets starts with it, which they need
    to read it as UTF-8 and not in code page 1252; a spreadsheet's "CSV UTF-8" starts with it."""

    def test_csv_avec_et_sans(self):
        attendu = ["2003-04-29", "37374", "14,28 °", "2 h 16 min", ""]
        corps = None
        for options, marque in (([], MARQUE), (["--marque"], BOM), (["--sans-marque"], b"")):
            with self.subTest(options=options):
                statut, sortie, erreurs = lance("jours", "2003-04-29", *options,
                                                locale="fr_FR.UTF-8")
                self.assertEqual((statut, erreurs), (0, b""))
                self.assertEqual(lecsv(sortie, ";", marque)[1], attendu)
                # As a spreadsheet reads it: the mark says UTF-8, the accents are whole.
                if marque:
                    self.assertTrue(sortie.decode("utf-8-sig").startswith("date;jour;déclinaison"))
                corps = corps or sortie[len(marque):]
                self.assertEqual(sortie[len(marque):], corps)

    def test_json_et_texte_sans_marque(self):
        # JSON has no mark (RFC 8259), nor has text for a terminal or a file.
        for format, debut in (("json", b"[\n{"), ("texte", b"date ")):
            with self.subTest(format=format):
                _, sortie, _ = lance("jours", "2003-04-29", "--format", format)
                self.assertTrue(sortie.startswith(debut), sortie[:8])

    def test_entree_csv_utf8_d_un_tableur(self):
        # Excel's "CSV UTF-8" export: the mark, ";" between the fields, CR LF. The mark is
        # neither a bad byte nor part of the first field; later lines are read alike.
        for entree, lignes in ((BOM + b"1,3;45;12,39;0\r\n1,3;45;14,16;20\r\n", [1, 2]),
                               (BOM + b"\r\n1,3;45;12,39;0\r\n", [2]), (BOM, [])):
            with self.subTest(entree=entree):
                statut, sortie, erreurs = lance("rayon", "--format", "json", "--separateur", ",",
                                                entree=entree)
                self.assertEqual((statut, erreurs), (0, b""))
                rangs = json.loads(sortie)
                self.assertEqual([r["ligne"] for r in rangs], lignes)
                self.assertTrue(all(r["hauteur"] == "1,3" and r["message"] is None
                                    for r in rangs), rangs)


class Reglages(unittest.TestCase):
    def test_separateur_des_reglages_regionaux(self):
        for locale, texte, sep in (("fr_FR.UTF-8", "14,28 °", ";"), ("de_DE.UTF-8", "14,28 °", ";"),
                                   ("C.UTF-8", "14.28 °", ","), ("en_US.UTF-8", "14.28 °", ",")):
            with self.subTest(locale=locale):
                _, sortie, _ = lance("jours", "2003-04-29", "--format", "csv", locale=locale)
                self.assertEqual(lecsv(sortie, sep)[1][2], texte)
        _, sortie, _ = lance("jours", "2003-04-29", "--format", "csv", "--separateur", ".",
                             locale="fr_FR.UTF-8")
        self.assertEqual(lecsv(sortie, ",")[1][2], "14.28 °")

    def test_csv_par_defaut_hors_d_un_terminal(self):
        _, sortie, _ = lance("jours", "2003-04-29")
        self.assertEqual(sortie, MARQUE + b"date,jour,d\xc3\xa9clinaison,ascension droite,"
                                          b"message\r\n2003-04-29,37374,14.28 \xc2\xb0,2 h 16 min,\r\n")

    def test_texte_par_defaut_sur_un_terminal(self):
        maitre, esclave = os.openpty()
        try:
            e = dict(os.environ, LC_ALL="fr_FR.UTF-8", LANG="fr_FR.UTF-8")
            p = subprocess.run([*COMMANDE, "rayon", "--hauteur", "1,3", "--latitude", "45",
                                "--duree", "12,39", "--declinaison", "0"], stdout=esclave,
                               stderr=subprocess.PIPE, env=e, timeout=60, check=False)
            os.close(esclave)
            esclave = None
            lu = b""
            while True:
                try:
                    morceau = os.read(maitre, 4096)
                except OSError:  # EIO once the terminal's other end is closed
                    break
                if not morceau:
                    break
                lu += morceau
        finally:
            os.close(maitre)
            if esclave is not None:
                os.close(esclave)
        self.assertEqual((p.returncode, p.stderr), (0, b""))
        texte = lu.decode()
        if WINDOWS:
            # Wine's console draws on the terminal with its own sequences (the cursor hidden,
            # then shown). The text itself must be whole: UTF-8 bytes written as they are would
            # come back read in the console's code page ("latitude (┬░)").
            # Its lines end in CR LF, which the terminal makes CR CR LF.
            texte = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", texte).replace("\r", "")
        # The terminal turns LF into CR LF. No "ligne" column: a row given by options has none.
        self.assertEqual(texte.replace("\r\n", "\n"), (
            "hauteur (m)  latitude (°)  durée (s)  déclinaison (°)  rayon\n"
            "1,3          45            12,39      0                6405,1 km\n"))

    def test_sans_bureau(self):
        # No display, and a platform that does not exist: the tables need none of Qt's GUI.
        env = {"DISPLAY": "", "WAYLAND_DISPLAY": "", "QT_QPA_PLATFORM": "inexistante"}
        statut, sortie, erreurs = lance("jours", "2024-06-21", "--format", "json", env=env)
        self.assertEqual((statut, erreurs), (0, b""))
        self.assertEqual(json.loads(sortie)[0]["ascension"], "5 h 58 min")
        # The libraries it needs, from its ELF or PE header: Qt6Core, never Qt6Widgets.
        besoins = subprocess.run([os.environ.get("HALVORAN_OBJDUMP") or "objdump", "-p",
                                  PROGRAMME], capture_output=True, text=True, check=True).stdout
        self.assertIn("Qt6Core", besoins)
        self.assertNotIn("Qt6Widgets", besoins)


if __name__ == "__main__":
    PROGRAMME = os.path.abspath(sys.argv.pop(1))
    COMMANDE = [*sys.argv[1:], PROGRAMME]
    WINDOWS = PROGRAMME.lower().endswith(".exe")
    MARQUE = BOM if WINDOWS else b""
    del sys.argv[1:]
    unittest.main(verbosity=2)
