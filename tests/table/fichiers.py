#!/usr/bin/env python3
"""halvoran-table image onto whatever its file's name points at: a regular file or a new name is
replaced at once, a FIFO or a device gets the bytes straight, a symbolic link is followed and
its target treated alike, a folder is refused; nothing but a regular file is ever replaced by a
regular file. As root and as anyone else.

    fichiers.py PATH_OF_HALVORAN_TABLE [EMULATOR...]
"""

import os
import stat
import subprocess
import sys
import tempfile
import threading
import unittest

COMMANDE = None


def image(fichier, annee="2024"):
    """Draws the year into `fichier`; gives (exit status, standard error as text)."""
    e = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", LC_NUMERIC="C.UTF-8")
    p = subprocess.run([*COMMANDE, "image", annee, fichier], capture_output=True, env=e,
                       timeout=120, check=False)
    return p.returncode, p.stderr.decode()


def echec(nom, cause):
    return f"halvoran-table : impossible d'écrire « {nom} » : {cause}.\n"


class Lecteur(threading.Thread):
    """Reads a FIFO to its end, or `combien` bytes of it and then leaves."""

    def __init__(self, chemin, combien=None):
        super().__init__(daemon=True)
        self.chemin, self.combien, self.lu = chemin, combien, b""

    def run(self):
        with open(self.chemin, "rb") as f:
            self.lu = f.read() if self.combien is None else f.read(self.combien)


def identite(chemin):
    s = os.stat(chemin)
    return (stat.S_IFMT(s.st_mode), s.st_rdev, s.st_ino)


class Fichiers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The year's picture as a regular file gets it, to compare with what the others get.
        with tempfile.TemporaryDirectory() as d:
            statut, erreurs = image(os.path.join(d, "a.png"))
            assert (statut, erreurs) == (0, ""), erreurs
            with open(os.path.join(d, "a.png"), "rb") as f:
                cls.png = f.read()

    def setUp(self):
        self.dossier = tempfile.TemporaryDirectory()
        self.d = self.dossier.name

    def tearDown(self):
        self.dossier.cleanup()

    def chemin(self, nom):
        return os.path.join(self.d, nom)

    def test_fichier_et_lien_vers_un_fichier(self):
        cible = self.chemin("cible.png")
        with open(cible, "wb") as f:
            f.write(b"ancien")
        os.symlink("cible.png", self.chemin("lien.png"))
        self.assertEqual(image(self.chemin("lien.png")), (0, ""))
        # The link stays a link, its target holds the picture.
        self.assertTrue(os.path.islink(self.chemin("lien.png")))
        with open(cible, "rb") as f:
            self.assertEqual(f.read(), self.png)
        self.assertEqual(sorted(os.listdir(self.d)), ["cible.png", "lien.png"])

    def test_lien_vers_un_nom_nouveau(self):
        os.mkdir(self.chemin("sous"))
        os.symlink("sous/nouveau.png", self.chemin("lien.png"))
        self.assertEqual(image(self.chemin("lien.png")), (0, ""))
        self.assertTrue(os.path.islink(self.chemin("lien.png")))
        self.assertTrue(stat.S_ISREG(os.lstat(self.chemin("sous/nouveau.png")).st_mode))
        with open(self.chemin("lien.png"), "rb") as f:
            self.assertEqual(f.read(), self.png)

    def test_fifo_directe_et_par_un_lien(self):
        fifo = self.chemin("f.png")
        os.mkfifo(fifo)
        os.symlink(fifo, self.chemin("lien.png"))
        for nom in (fifo, self.chemin("lien.png")):
            with self.subTest(nom=nom):
                lecteur = Lecteur(fifo)
                lecteur.start()
                self.assertEqual(image(nom), (0, ""))
                lecteur.join(60)
                self.assertEqual(lecteur.lu, self.png)
                self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode))
                self.assertTrue(os.path.islink(self.chemin("lien.png")))

    def test_fifo_dont_le_lecteur_part(self):
        # The picture is larger than a pipe holds: the program is still writing when its reader
        # leaves.
        self.assertGreater(len(self.png), 65536)
        fifo = self.chemin("f.png")
        os.mkfifo(fifo)
        lecteur = Lecteur(fifo, 100)
        lecteur.start()
        self.assertEqual(image(fifo), (1, echec(fifo, "le lecteur est parti")))
        lecteur.join(60)
        self.assertEqual(lecteur.lu, self.png[:100])

    def peripherique(self):
        """A character device of the test's own making, /dev/null's numbers, where the test may
        make one (root, a file system that allows devices); else None."""
        nom = self.chemin("nul.png")
        try:
            os.mknod(nom, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
            with open(nom, "wb") as f:
                f.write(b"x")
        except OSError:
            if os.path.lexists(nom):
                os.unlink(nom)
            return None
        return nom

    def test_peripherique_par_un_lien(self):
        propre = self.peripherique()
        cibles = ["/dev/null"] + ([propre] if propre else [])
        for cible in cibles:
            with self.subTest(cible=cible):
                avant = identite(cible)
                lien = self.chemin("lien.png")
                os.symlink(cible, lien)
                self.assertEqual(image(lien), (0, ""))
                self.assertEqual(identite(cible), avant)
                self.assertEqual(os.readlink(lien), cible)
                os.unlink(lien)
        if propre:
            self.assertEqual(image(propre), (0, ""))
            self.assertTrue(stat.S_ISCHR(os.lstat(propre).st_mode))

    def test_disque_plein(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full")
        avant = identite("/dev/full")
        nom = self.chemin("plein.png")
        os.symlink("/dev/full", nom)
        self.assertEqual(image(nom), (1, echec(nom, "plus de place sur le disque")))
        self.assertEqual(identite("/dev/full"), avant)
        self.assertTrue(os.path.islink(self.chemin("plein.png")))

    def test_dossier_et_lien_vers_un_dossier(self):
        os.mkdir(self.chemin("images.png"))
        os.symlink("images.png", self.chemin("lien.svg"))
        for nom in ("images.png", "lien.svg"):
            with self.subTest(nom=nom):
                self.assertEqual(image(self.chemin(nom)),
                                 (1, echec(self.chemin(nom), "c'est un dossier")))
        self.assertEqual(os.listdir(self.chemin("images.png")), [])
        self.assertEqual(sorted(os.listdir(self.d)), ["images.png", "lien.svg"])

    def test_boucle_de_liens(self):
        os.symlink("b.png", self.chemin("a.png"))
        os.symlink("a.png", self.chemin("b.png"))
        nom = self.chemin("a.png")
        self.assertEqual(image(nom), (1, echec(nom, "trop de liens symboliques à suivre")))
        self.assertEqual(os.readlink(nom), "b.png")


if __name__ == "__main__":
    PROGRAMME = os.path.abspath(sys.argv.pop(1))
    COMMANDE = [*sys.argv[1:], PROGRAMME]
    del sys.argv[1:]
    unittest.main(verbosity=2)
