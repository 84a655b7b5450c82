#!/usr/bin/env python3
"""halvoran-table image onto whatever its file's name points at: a regular file or a new name is
replaced at once, a FIFO or a device gets the bytes straight, a symbolic link is followed and
its target treated alike, a folder is refused; nothing but a regular file is ever replaced by a
regular file. As root and as anyone else.

    fichiers.py PATH_OF_HALVORAN_TABLE [EMULATOR...]          what means something everywhere
    fichiers.py --posix PATH_OF_HALVORAN_TABLE [EMULATOR...]  links, FIFOs and devices

For a Windows program (run under Wine), --posix says why it cannot run and ends with status 77,
a skip for ctest.
"""

import os
import stat
import subprocess
import sys
import tempfile
import threading
import unittest

COMMANDE = None
WINDOWS = False
SAUT = 77
POURQUOI_PAS_WINDOWS = (
    "links, FIFOs and devices are POSIX files: Wine shows a Unix symbolic link as the file it "
    "names (Windows' own links are reparse points that Wine does not make), and Windows has no "
    "FIFO or device among its file names")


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


class Cas(unittest.TestCase):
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

    def contenu(self, nom):
        with open(self.chemin(nom), "rb") as f:
            return f.read()


class Partout(Cas):
    """What a name means on every system."""

    def test_fichier_remplace(self):
        with open(self.chemin("a.png"), "wb") as f:
            f.write(b"ancien")
        self.assertEqual(image(self.chemin("a.png")), (0, ""))
        self.assertEqual(self.contenu("a.png"), self.png)
        self.assertEqual(os.listdir(self.d), ["a.png"])

    def test_nom_accentue(self):
        # The name as the user typed it, not the ANSI code page's idea of it.
        nom = "déclinaison année été ∂.png"
        self.assertEqual(image(self.chemin(nom)), (0, ""))
        self.assertEqual(os.listdir(self.d), [nom])
        self.assertEqual(self.contenu(nom), self.png)

    def test_dossier(self):
        os.mkdir(self.chemin("images.png"))
        nom = self.chemin("images.png")
        self.assertEqual(image(nom), (1, echec(nom, "c'est un dossier")))
        self.assertEqual(os.listdir(nom), [])

    def test_fichier_en_lecture_seule(self):
        # Windows keeps a read-only file from being replaced, as a Unix system does for anyone
        # but root; the file stays as it was.
        nom = self.chemin("a.png")
        with open(nom, "wb") as f:
            f.write(b"ancien")
        os.chmod(nom, 0o444)
        if not WINDOWS and os.geteuid() == 0:
            self.assertEqual(image(nom), (0, ""))
            self.assertEqual(self.contenu("a.png"), self.png)
        else:
            self.assertEqual(image(nom), (1, echec(nom, "permission refusée")))
            self.assertEqual(self.contenu("a.png"), b"ancien")
        self.assertEqual(os.listdir(self.d), ["a.png"])

    def test_nom_impossible(self):
        # (name, cause): a name the system cannot hold; nothing is made. Under Wine a name too
        # long for Linux comes back as not found: Wine's answer, not Windows'.
        if WINDOWS:
            cas = [("a?b.png", "nom de fichier incorrect"), ("a<b>.svg", "nom de fichier incorrect")]
        else:
            cas = [("x" * 300 + ".png", "nom trop long")]
        for nom, cause in cas:
            with self.subTest(nom=nom):
                self.assertEqual(image(self.chemin(nom)), (1, echec(self.chemin(nom), cause)))
                self.assertEqual(os.listdir(self.d), [])

    def test_disque_plein(self):
        # A file system of 16 KiB, smaller than the picture: root mounts one where it may.
        disque = self.chemin("disque")
        os.mkdir(disque)
        if os.geteuid() != 0 or subprocess.run(
                ["mount", "-t", "tmpfs", "-o", "size=16k", "tmpfs", disque],
                capture_output=True, check=False).returncode != 0:
            self.skipTest("a full disk needs root and a tmpfs mount, which this machine refuses")
        try:
            nom = os.path.join(disque, "a.png")
            self.assertEqual(image(nom), (1, echec(nom, "plus de place sur le disque")))
            self.assertEqual(os.listdir(disque), [])
        finally:
            subprocess.run(["umount", disque], check=True)


class Posix(Cas):
    """Links, FIFOs and devices."""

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
    posix = sys.argv[1] == "--posix"
    if posix:
        del sys.argv[1]
    PROGRAMME = os.path.abspath(sys.argv.pop(1))
    COMMANDE = [*sys.argv[1:], PROGRAMME]
    WINDOWS = PROGRAMME.lower().endswith(".exe")
    del sys.argv[1:]
    if posix and WINDOWS:
        print(f"skipped: {POURQUOI_PAS_WINDOWS}.")
        sys.exit(SAUT)
    unittest.main(verbosity=2, defaultTest="Posix" if posix else "Partout")
