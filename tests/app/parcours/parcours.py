"""The journeys' library: the optimised program driven as a user drives it.

A journey is a Python script beside this file, named parcours_<name>.py,
which CMake registers as the CTest test parcours.<name> under the label
`parcours` (tests/app/parcours/Parcours.cmake; in the optimised build only).
Each journey:

  - gets its own X display (Xvfb -displayfd, 1280x1024x24 unless the
    journey asks for another size: Parcours(nom, ecran=(1024, 768)), the
    least the program needs) with the openbox window manager on it, and
    its own folder (data, settings, runtime, the copy of the sample base,
    the screenshots, the program's log);
  - starts the program as scripts/run.sh starts it (QUILLON_PROGRAMME names
    the build's program), with QUILLON_INSPECTION naming a Unix socket where
    the program describes its screen (platform/qt/DescriptionEcran.h);
  - finds windows, controls, menu items and the elements of self-drawn
    controls through that description, never by fixed coordinates;
  - acts only through X input (xdotool): clicks at a control's reported
    centre, double and right clicks, drags with intermediate motion, text
    typed with capitals and accents, keys;
  - waits for conditions with timeouts (polling, no long fixed sleeps);
  - takes a screenshot after each step, named by the step, and checks every
    window it sees for the first time and every open menu: the text of menu
    items contrasts with its background in the screenshot, no control is
    cut by its parent or covered by a visible sibling, each popup or dialog
    is mapped, on the screen and above its owner;
  - ends by checking an outcome outside the screen (the saved base read back
    by quillon_cours_base --json, files written...).

    import parcours
    with parcours.Parcours("connexion") as p:
        p.demarrer()                       # display, base copy, program
        p.connecter()                      # the login dialog, SPR
        principale = p.fenetre_principale()
        ...
        p.quitter()
        cours = p.lire_base()

Environment (CTest sets the first four):
  QUILLON_PROGRAMME        the program to start
  QUILLON_BASE_EXEMPLE     the sample base generator (quillon_base_exemple)
  QUILLON_LECTEUR_BASE     the base reader (quillon_cours_base)
  QUILLON_PARCOURS_DOSSIER the journey's folder (emptied at start)
  QUILLON_PARCOURS_BASE    a folder holding a ready sample base to copy
  QUILLON_PARCOURS_GARDER  set to 1: keep the screenshots of a passing run
  QUILLON_PARCOURS_LENT    a factor for every timeout (a loaded machine)

A journey that lacks a tool fails: scripts/setup.sh installs them.
Debian's python3 and python3-pil only.
"""

import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import traceback

RACINE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
LARGEUR_ECRAN, HAUTEUR_ECRAN = 1280, 1024
OUTILS = ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "xkbcomp")
# The confirmation asked before quitting when no change is left to save.
QUESTION_QUITTER = "Quitter le programme ?"
# The question asked before quitting or closing a base that was changed.
QUESTION_ENREGISTRER = "Enregistrer les dernières modifications"
# Qt's double-click interval (400 ms) with a margin: two presses at one
# point closer in time are a double click.
DELAI_DOUBLE_CLIC = 0.5
DEFAUTS_CONNUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "DefautsConnus.txt")
# The letters and signs beyond ASCII a journey may type, each small letter
# with its capital (the Latin-1 letters, "œ", some signs): the display's
# keymap gets a key for each before the program starts
# (Parcours.etendre_clavier).
CARACTERES_CLAVIER = "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿœß«»°€£§"


class EchecParcours(Exception):
    """A step of a journey that did not give what it should."""


def lire_defauts_connus(chemin=DEFAUTS_CONNUS):
    """The checks' faults known and awaiting their correction: (pattern,
    who corrects it) for each line of DefautsConnus.txt under its "== "
    section."""
    defauts, section = [], ""
    if not os.path.exists(chemin):
        return defauts
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            ligne = ligne.rstrip("\n")
            if not ligne.strip() or ligne.startswith("#"):
                continue
            if ligne.startswith("== "):
                section = ligne[3:].strip()
                continue
            defauts.append((ligne, section))
    return defauts


def _lent():
    try:
        return max(1.0, float(os.environ.get("QUILLON_PARCOURS_LENT", "1")))
    except ValueError:
        return 1.0


# --- geometry -----------------------------------------------------------------------------------


class Rect:
    __slots__ = ("x", "y", "l", "h")

    def __init__(self, r):
        self.x, self.y, self.l, self.h = (int(v) for v in r)

    @property
    def droite(self):
        return self.x + self.l

    @property
    def bas(self):
        return self.y + self.h

    @property
    def centre(self):
        return (self.x + self.l // 2, self.y + self.h // 2)

    def vide(self):
        return self.l <= 0 or self.h <= 0

    def inter(self, autre):
        x, y = max(self.x, autre.x), max(self.y, autre.y)
        d, b = min(self.droite, autre.droite), min(self.bas, autre.bas)
        return Rect((x, y, max(0, d - x), max(0, b - y)))

    def contient(self, autre, marge=0):
        """Whether autre lies inside, or goes out by marge pixels at most."""
        return (autre.x >= self.x - marge and autre.y >= self.y - marge and autre.droite <= self.droite + marge
                and autre.bas <= self.bas + marge)

    def aire(self):
        return 0 if self.vide() else self.l * self.h

    def __eq__(self, autre):
        return isinstance(autre, Rect) and (self.x, self.y, self.l, self.h) == (autre.x, autre.y, autre.l, autre.h)

    def __repr__(self):
        return "(%d,%d %dx%d)" % (self.x, self.y, self.l, self.h)


# --- the program's description of its screen ----------------------------------------------------


class Element:
    """A part of a self-drawn control: a row, a cell, a tab, a course block..."""

    def __init__(self, j, controle):
        self.j = j
        self.controle = controle
        self.genre = j.get("genre", "")
        self.texte = j.get("texte", "")
        self.rect = Rect(j["rect"])
        self.attributs = j.get("attributs", {})
        self.selectionne = j.get("selectionne", False)

    @property
    def centre(self):
        return self.rect.centre

    def __repr__(self):
        return "<%s %r %s %s>" % (self.genre, self.texte, self.rect, self.attributs)


class Controle:
    def __init__(self, j, parent=None, fenetre=None):
        self.j = j
        self.parent = parent
        self.fenetre = fenetre
        self.nom = j.get("nom", "")
        self.classe = j.get("classe", "")
        self.texte = j.get("texte", "")
        self.rect = Rect(j["rect"])
        self.rect_visible = Rect(j["rect_visible"])
        self.visible = j.get("visible", False)
        self.affiche = j.get("affiche", False)
        self.actif = j.get("actif", False)
        self.focus = j.get("focus", False)
        self.bulle = j.get("bulle", "")
        # The program's cursor number over the control (0: the default one).
        self.curseur = j.get("curseur", 0)
        self.enfants = [Controle(e, self, fenetre) for e in j.get("enfants", [])]
        self.elements = [Element(e, self) for e in j.get("elements", [])]
        self.textes = j.get("textes", [])
        # A native entry field's text as it shows it (None for other controls).
        self.texte_affiche = j.get("texte_affiche")

    @property
    def centre(self):
        """The centre of the part of the control its parents let show."""
        r = self.rect_visible if not self.rect_visible.vide() else self.rect
        return r.centre

    def tous(self):
        yield self
        for e in self.enfants:
            yield from e.tous()

    def chemin(self):
        noms, c = [], self
        while c:
            noms.append(c.nom or c.classe)
            c = c.parent
        return "/".join(reversed(noms))

    def trouver(self, nom=None, classe=None, texte=None, affiche=True, predicat=None):
        """Every control under this one (this one too) matching all given
        criteria: nom and classe exact or a compiled regular expression,
        texte a substring or a regular expression."""
        trouves = []
        for c in self.tous():
            if affiche and not c.affiche:
                continue
            if nom is not None and not _egal(nom, c.nom):
                continue
            if classe is not None and not _egal(classe, c.classe):
                continue
            if texte is not None and not _contient(texte, c.texte):
                continue
            if predicat and not predicat(c):
                continue
            trouves.append(c)
        return trouves

    def un(self, **criteres):
        trouves = self.trouver(**criteres)
        if not trouves:
            raise EchecParcours("no control %s in %s" % (criteres, self.chemin()))
        return trouves[0]

    @property
    def coche(self):
        """Whether a check box or radio button is ticked."""
        return any(e.genre == "case" and e.selectionne for e in self.elements)

    def texte_dessine(self):
        """The texts this control drew at its last painting, in reading order."""
        t = sorted(self.textes, key=lambda t: (t["rect"][1] // 4, t["rect"][0]))
        return " ".join(x["texte"] for x in t)

    def elements_de(self, genre=None, **attributs):
        r = []
        for c in self.tous():
            for e in c.elements:
                if genre and e.genre != genre:
                    continue
                if any(str(e.attributs.get(k)) != str(v) for k, v in attributs.items()):
                    continue
                r.append(e)
        return r

    def __repr__(self):
        return "<%s %s %r %s>" % (self.classe, self.nom, self.texte, self.rect)


def _bouton_classe(classe):
    return "Button" in classe or "Bouton" in classe or "Btn" in classe


def _egal(attendu, valeur):
    if hasattr(attendu, "search"):
        return attendu.search(valeur or "") is not None
    return attendu == valeur


def _contient(attendu, valeur):
    if hasattr(attendu, "search"):
        return attendu.search(valeur or "") is not None
    return attendu in (valeur or "")


class ItemMenu:
    def __init__(self, j, menu):
        self.j = j
        self.menu = menu
        self.texte = j.get("texte", "")
        self.separateur = j.get("separateur", False)
        self.actif = j.get("actif", False)
        self.coche = j.get("coche", False)
        self.sous_menu = j.get("sous_menu", False)
        self.rect = Rect(j["rect"])

    @property
    def centre(self):
        return self.rect.centre

    def __repr__(self):
        return "<item %r%s>" % (self.texte, "" if self.actif else " disabled")


class Fenetre:
    def __init__(self, j):
        self.j = j
        self.xid = int(j["xid"])
        self.titre = j.get("titre", "")
        self.genre = j.get("genre", "")
        self.classe = j.get("classe", j.get("classe_qt", ""))
        # The form's class and its ancestors' (a subclass answers for them).
        self.classes = j.get("classes", [self.classe])
        self.rect = Rect(j["rect"])
        self.cadre = Rect(j["cadre"])
        self.affichee = j.get("affichee", False)
        self.modale = j.get("modale", False)
        self.active = j.get("active", False)
        self.popup = j.get("popup", False)
        self.proprietaire = int(j["proprietaire"]) if j.get("proprietaire") else None
        self.items = [ItemMenu(i, self) for i in j.get("items", [])]
        self.barre_menus = [ItemMenu(i, self) for i in j.get("barre_menus", [])]
        self.controle = Controle(j["controle"], None, self) if "controle" in j else None

    def trouver(self, **criteres):
        return self.controle.trouver(**criteres) if self.controle else []

    def un(self, **criteres):
        if not self.controle:
            raise EchecParcours("window %r has no controls" % self.titre)
        return self.controle.un(**criteres)

    def item(self, texte):
        """An item of this open menu or of this form's menu bar, by its text
        (without the '&' of its mnemonic) or a regular expression."""
        for i in self.items + self.barre_menus:
            if i.separateur:
                continue
            t = i.texte.replace("&", "")
            if _egal(texte, t) if hasattr(texte, "search") else t == texte:
                return i
        raise EchecParcours("no menu item %r in %r: %s" % (texte, self.titre,
                                                           [i.texte for i in self.items + self.barre_menus]))

    def nom_pour_message(self):
        return "%r (%s, 0x%x)" % (self.titre, self.classe, self.xid)

    def __repr__(self):
        return "<window %s %s>" % (self.nom_pour_message(), self.rect)


class Ecran:
    """One description of the program's screen."""

    def __init__(self, j):
        self.j = j
        self.fenetres = [Fenetre(f) for f in j.get("fenetres", [])]
        self.active = int(j["fenetre_active"]) if j.get("fenetre_active") else None
        self.popup = int(j["popup"]) if j.get("popup") else None
        self.focus = j.get("focus")

    def affichees(self):
        return [f for f in self.fenetres if f.affichee]

    def fenetre(self, titre=None, classe=None, genre=None):
        for f in self.affichees():
            if titre is not None and not (_egal(titre, f.titre)):
                continue
            if classe is not None and not any(_egal(classe, k) for k in f.classes):
                continue
            if genre is not None and f.genre != genre:
                continue
            return f
        return None

    def menus(self):
        return [f for f in self.affichees() if f.genre == "menu"]

    def par_xid(self, xid):
        for f in self.fenetres:
            if f.xid == xid:
                return f
        return None


# --- the journey --------------------------------------------------------------------------------


class Parcours:
    def __init__(self, nom, ecran=(LARGEUR_ECRAN, HAUTEUR_ECRAN)):
        self.nom = nom
        # The size of the journey's screen, which the checks read.
        self.largeur_ecran, self.hauteur_ecran = ecran
        self.lent = _lent()
        dossier = os.environ.get("QUILLON_PARCOURS_DOSSIER") or os.path.join(tempfile.gettempdir(), "parcours-" + nom)
        self.dossier = os.path.abspath(dossier)
        self.ecrans = os.path.join(self.dossier, "ecrans")
        self.programme = os.environ.get("QUILLON_PROGRAMME", "")
        self.generateur = os.environ.get("QUILLON_BASE_EXEMPLE", "")
        self.lecteur = os.environ.get("QUILLON_LECTEUR_BASE", "")
        self.numero = 0
        self.etape = "start"
        self.pid_x = self.pid_wm = None
        self.proc_x = self.proc_wm = self.proc = None
        self.affichage = None
        self.socket = os.path.join(self.dossier, "runtime", "inspection.sock")
        self.base = None
        self.base_initiale = None
        self.deja_verifiees = set()
        self.questions = []
        self.echecs_verification = []
        self.defauts_connus = [(re.compile(m), m, q) for m, q in lire_defauts_connus()]
        self.defauts_connus_vus = set()
        self.journal = None
        # Where and when the last button press was (x, y, monotonic time).
        self.dernier_appui = None

    # -- set-up and end --

    def __enter__(self):
        manquants = [o for o in OUTILS if not shutil.which(o)]
        try:
            import PIL  # noqa: F401
        except ImportError:
            manquants.append("python3-pil")
        if manquants:
            raise EchecParcours("missing tools: %s (scripts/setup.sh installs them)" % ", ".join(manquants))
        if not self.programme or not os.access(self.programme, os.X_OK):
            raise EchecParcours("QUILLON_PROGRAMME does not name the program: %r" % self.programme)
        shutil.rmtree(self.dossier, ignore_errors=True)
        for d in ("ecrans", "donnees", "config", "systeme", "runtime", "base"):
            os.makedirs(os.path.join(self.dossier, d), exist_ok=True)
        os.chmod(os.path.join(self.dossier, "runtime"), 0o700)
        self.journal = open(os.path.join(self.dossier, "parcours.log"), "w", encoding="utf-8")
        self.noter("journey %s in %s" % (self.nom, self.dossier))
        return self

    def __exit__(self, genre, valeur, trace):
        reussi = genre is None and not self.echecs_verification
        if genre is not None:
            self.noter("FAILED at step %r: %s" % (self.etape, valeur))
            self.noter("".join(traceback.format_exception(genre, valeur, trace)))
            try:
                if self.affichage:
                    self.capture("echec", verifier=False)
            except Exception as e:  # the failure stays the first one
                self.noter("no picture of the failure: %s" % e)
        self.arreter()
        with open(os.path.join(self.dossier, "defauts_connus_vus.txt"), "w", encoding="utf-8") as f:
            for motif in sorted(self.defauts_connus_vus):
                f.write(motif + "\n")
        if self.defauts_connus_vus:
            self.noter("%d known faults met (DefautsConnus.txt; listed in parcours.log)" % len(self.defauts_connus_vus))
        if self.echecs_verification and genre is None:
            self.noter("checks failed:\n  " + "\n  ".join(self.echecs_verification))
        if reussi and os.environ.get("QUILLON_PARCOURS_GARDER") != "1":
            shutil.rmtree(self.ecrans, ignore_errors=True)
        self.noter("%s: %d screenshots%s" % ("passed" if reussi else "FAILED", self.numero,
                                             "" if reussi and os.environ.get("QUILLON_PARCOURS_GARDER") != "1"
                                             else " in " + self.ecrans))
        if not reussi:
            print("journey %s FAILED at step %r; screenshots in %s; the program's log: %s" % (
                self.nom, self.etape, self.ecrans, os.path.join(self.dossier, "programme.log")), file=sys.stderr)
            self._montrer_log_programme()
        self.journal.close()
        if genre is None and self.echecs_verification:
            raise EchecParcours("%d check(s) failed: %s" % (len(self.echecs_verification),
                                                            "; ".join(self.echecs_verification[:5])))
        return False

    def noter(self, texte, aussi_sortie=True):
        ligne = "[%7.2f] %s" % (time.monotonic() - _DEBUT, texte)
        if aussi_sortie:
            print(ligne, flush=True)
        if self.journal:
            self.journal.write(ligne + "\n")
            self.journal.flush()

    def _montrer_log_programme(self):
        chemin = os.path.join(self.dossier, "programme.log")
        if os.path.exists(chemin):
            with open(chemin, errors="replace") as f:
                lignes = f.readlines()[-30:]
            print("--- the program's log (end) ---\n" + "".join(lignes), file=sys.stderr)

    def demarrer(self, base=True, connexion=True):
        """The display, a copy of the sample base (read once before the
        program opens it: base_initiale), then the program on it."""
        self.demarrer_affichage()
        if base:
            self.preparer_base()
            if self.lecteur:
                self.base_initiale = self.lire_base()
        self.lancer_programme()
        if connexion:
            self.connecter()

    def demarrer_affichage(self):
        self.etape = "display"
        lecture, ecriture = os.pipe()
        journal = open(os.path.join(self.dossier, "xvfb.log"), "w")
        self.proc_x = subprocess.Popen(
            ["Xvfb", "-displayfd", str(ecriture), "-screen", "0", "%dx%dx24" % (self.largeur_ecran, self.hauteur_ecran),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(ecriture,), stdout=journal, stderr=subprocess.STDOUT, start_new_session=True)
        os.close(ecriture)
        numero = b""
        fin = time.monotonic() + 60 * self.lent
        while not numero.endswith(b"\n") and time.monotonic() < fin:
            import select
            pret, _, _ = select.select([lecture], [], [], 1)
            if pret:
                morceau = os.read(lecture, 16)
                if not morceau:
                    break
                numero += morceau
        os.close(lecture)
        if not numero.strip():
            raise EchecParcours("Xvfb did not start (see xvfb.log)")
        self.affichage = ":" + numero.decode().strip()
        os.environ["DISPLAY"] = self.affichage
        self.noter("display %s" % self.affichage)
        self.etendre_clavier()
        journal_wm = open(os.path.join(self.dossier, "openbox.log"), "w")
        self.proc_wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=journal_wm, stderr=subprocess.STDOUT,
                                        env=self._env_x(), start_new_session=True)
        # The window manager is ready once it names itself on the root window.
        self.attendre(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self._x(["xprop", "-root",
                                                                              "_NET_SUPPORTING_WM_CHECK"]),
                      30, "openbox did not start")

    def etendre_clavier(self):
        """Keys for the letters of CARACTERES_CLAVIER in the display's keymap,
        on keys it leaves free or gives only multimedia symbols (XF86...).
        xdotool types a character the keymap lacks by giving it a key for a
        moment and taking it back: a program that reads the keymap after
        that (a loaded machine) gets the key without a symbol, and loses
        the letter. With a key of its own, a letter arrives whenever the
        program reads it."""
        carte = self._x(["xkbcomp", "-xkb", self.affichage, "-"])
        noms = re.search(r"xkb_keycodes[^{]*\{(.*?)\n\};", carte, re.S).group(1)
        debut = re.search(r"xkb_symbols[^{]*\{", carte).end()
        fin = carte.index("\n};", debut)
        symboles = carte[debut:fin]
        codes = {m.group(1): int(m.group(2)) for m in re.finditer(r"<(\w+)>\s*=\s*(\d+);", noms)}
        for m in re.finditer(r"alias\s*<(\w+)>\s*=\s*<(\w+)>;", noms):
            codes.setdefault(m.group(1), codes.get(m.group(2)))
        touches = {codes.get(m.group(1)): m
                   for m in re.finditer(r"^\s*key\s+<(\w+)>\s*\{(.*?)\};[ \t]*\n", symboles, re.M | re.S)}
        modificateurs = {codes.get(n) for n in re.findall(r"<(\w+)>", " ".join(re.findall(r"modifier_map[^}]*\}",
                                                                                         symboles)))}

        def libre(code):
            if code in modificateurs:
                return False
            if code not in touches:
                return True
            corps = touches[code].group(2)
            syms = ",".join(re.findall(r"\[([^\]]*)\]", corps)).split(",")
            # A key of symbols alone, each a multimedia one; none with a type or actions.
            return "=" not in corps and all(s.strip().startswith("XF86") for s in syms)
        libres = sorted({c for c in codes.values() if c and c <= 255 and libre(c)}, key=lambda c: (c in touches, c))
        if len(libres) < len(CARACTERES_CLAVIER):
            raise EchecParcours("the display's keymap has %d free keys, not %d" % (len(libres), len(CARACTERES_CLAVIER)))
        nom_de = {}
        for n, c in codes.items():
            nom_de.setdefault(c, n)
        ajouts, retraits = [], []
        for caractere, code in zip(CARACTERES_CLAVIER, libres):
            grand = caractere.upper()
            syms = "U%04X" % ord(caractere) + (", U%04X" % ord(grand) if len(grand) == 1 and grand != caractere else "")
            if code in touches:
                retraits.append(touches[code].span())
            ajouts.append("    key <%s> { [ %s ] };\n" % (nom_de[code], syms))
        for a, b in sorted(retraits, reverse=True):
            symboles = symboles[:a] + symboles[b:]
        carte = carte[:debut] + symboles + "".join(ajouts) + carte[fin:]
        r = subprocess.run(["xkbcomp", "-w", "0", "-", self.affichage], input=carte, env=self._env_x(), text=True,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60 * self.lent)
        if r.returncode != 0:
            raise EchecParcours("xkbcomp does not load the keymap: %s" % r.stdout.strip())

    def _env_x(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.affichage
        return env

    def preparer_base(self):
        """A fresh copy of the sample base in the journey's folder: from
        QUILLON_PARCOURS_BASE when it holds one, else made by the generator."""
        self.etape = "sample base"
        source = os.environ.get("QUILLON_PARCOURS_BASE", "")
        cible = os.path.join(self.dossier, "base")
        if source and os.path.exists(os.path.join(source, "Exemple.SMP")):
            shutil.rmtree(cible)
            shutil.copytree(source, cible)
        else:
            if not self.generateur:
                raise EchecParcours("no sample base: set QUILLON_BASE_EXEMPLE or QUILLON_PARCOURS_BASE")
            subprocess.run([self.generateur, os.path.join(cible, "Exemple.SMP")], check=True,
                           stdout=subprocess.DEVNULL, timeout=600 * self.lent)
        self.base = os.path.join(cible, "Exemple.SMP")

    def retirer_reglages(self):
        """The supervisor's settings file removed from beside the sample's
        copy, as a base received without them comes; then the base as the
        data layer reads it without them (base_initiale)."""
        self.etape = "settings removed"
        reglages = os.path.join(os.path.dirname(self.base), "Exemple.SPR")
        if not os.path.exists(reglages):
            raise EchecParcours("the sample base has no settings of SPR to remove")
        os.remove(reglages)
        self.base_initiale = self.lire_base()
        return reglages

    def lancer_programme(self, arguments=None):
        """The program as scripts/run.sh starts it, on the base unless other
        arguments are given."""
        self.etape = "program"
        if arguments is None:
            arguments = [self.base] if self.base else []
        env = self._env_x()
        env.pop("QT_QPA_PLATFORM", None)
        env.update({
            "QUILLON_PROGRAMME": self.programme,
            "QUILLON_DATA_DIR": os.path.join(self.dossier, "donnees"),
            "QUILLON_CONFIG_DIR": os.path.join(self.dossier, "config"),
            "QUILLON_SYSTEM_CONFIG_DIR": os.path.join(self.dossier, "systeme"),
            "XDG_RUNTIME_DIR": os.path.join(self.dossier, "runtime"),
            "QUILLON_INSPECTION": self.socket,
        })
        try:
            os.unlink(self.socket)
        except FileNotFoundError:
            pass
        journal = open(os.path.join(self.dossier, "programme.log"), "a")
        self.proc = subprocess.Popen([os.path.join(RACINE, "scripts", "run.sh")] + list(arguments), env=env,
                                     stdout=journal, stderr=subprocess.STDOUT, start_new_session=True)
        self.noter("program started (pid %d)" % self.proc.pid)
        self.attendre(lambda: self._ping(), 120, "the program does not answer on %s" % self.socket)

    def arreter(self):
        for proc in (self.proc, self.proc_wm, self.proc_x):
            if proc and proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    proc.wait(10)
                except subprocess.TimeoutExpired:
                    try:
                        os.killpg(proc.pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                    proc.wait(10)
        self.proc = self.proc_wm = self.proc_x = None

    # -- the program's description --

    def _demander(self, requete, delai=30):
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.settimeout(delai * self.lent)
        try:
            s.connect(self.socket)
            s.sendall(requete.encode() + b"\n")
            morceaux = []
            while True:
                m = s.recv(1 << 16)
                if not m:
                    break
                morceaux.append(m)
        finally:
            s.close()
        return json.loads(b"".join(morceaux).decode("utf-8"))

    def _ping(self):
        if self.proc and self.proc.poll() is not None:
            raise EchecParcours("the program ended with status %d" % self.proc.returncode)
        try:
            return self._demander("ping", 5).get("pret", False)
        except (OSError, ValueError):
            return False

    def ecran(self, delai=60):
        """What the program shows now. It answers between two messages: a
        long treatment makes it wait."""
        fin = time.monotonic() + delai * self.lent
        while True:
            if self.proc and self.proc.poll() is not None:
                raise EchecParcours("the program ended with status %d" % self.proc.returncode)
            try:
                return Ecran(self._demander("etat", delai))
            except (OSError, ValueError) as e:
                if time.monotonic() > fin:
                    raise EchecParcours("the program does not describe its screen: %s" % e)
                time.sleep(0.2)

    def ecran_stable(self, delai=5):
        """The screen once its layout holds still: two descriptions a
        moment apart with the same windows and controls at the same places
        (a window the window manager is still resizing lays its controls
        out again). After delai seconds, the last one as it is."""
        def signature(e):
            return [(f.xid, repr(f.rect), f.affichee,
                     [(c.classe, repr(c.rect), c.affiche) for c in (f.controle.tous() if f.controle else [])])
                    for f in e.fenetres]
        fin = time.monotonic() + delai * self.lent
        avant = self.ecran()
        while True:
            time.sleep(0.15)
            maintenant = self.ecran()
            if signature(maintenant) == signature(avant) or time.monotonic() > fin:
                return maintenant
            avant = maintenant

    def attendre(self, condition, delai, message):
        """Polls condition until it answers something true; answers it."""
        fin = time.monotonic() + delai * self.lent
        pause = 0.05
        while True:
            r = condition()
            if r:
                return r
            if time.monotonic() > fin:
                raise EchecParcours("%s (after %g s)" % (message, delai * self.lent))
            time.sleep(pause)
            pause = min(pause * 1.5, 0.5)

    def attendre_fenetre(self, titre=None, classe=None, delai=60, active=False):
        """A shown window by title and/or class (exact text or regular
        expression); active: it must have the keyboard too."""
        def trouvee():
            f = self.ecran().fenetre(titre=titre, classe=classe)
            if f and active and not f.active:
                return None
            return f
        return self.attendre(trouvee, delai, "no window titled %r (class %r)" % (titre, classe))

    def attendre_fermeture(self, titre=None, classe=None, delai=60):
        self.attendre(lambda: self.ecran().fenetre(titre=titre, classe=classe) is None, delai,
                      "the window %r is still shown" % (titre or classe))

    def attendre_menu(self, delai=20, contenant=None):
        """The menu window that opened last (the top one), with an item of
        that text when asked."""
        def menu():
            menus = self.ecran().menus()
            if contenant is not None:
                menus = [m for m in menus if any(_egal(contenant, i.texte.replace("&", "")) if hasattr(contenant, "search")
                                                 else i.texte.replace("&", "") == contenant for i in m.items)]
            return menus[-1] if menus else None
        return self.attendre(menu, delai, "no menu opened%s" % (" with %r" % contenant if contenant else ""))

    def fenetre(self, titre=None, classe=None):
        f = self.ecran().fenetre(titre=titre, classe=classe)
        if not f:
            raise EchecParcours("no window %r" % (titre or classe))
        return f

    def fenetre_principale(self, delai=120):
        return self.attendre_fenetre(classe="TEcranPrincipal", delai=delai)

    # -- X input --

    def _x(self, commande, verifier=True):
        r = subprocess.run(commande, env=self._env_x(), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           text=True, timeout=60 * self.lent)
        if verifier and r.returncode != 0:
            raise EchecParcours("%s failed: %s" % (" ".join(commande), r.stderr.strip()))
        return r.stdout

    def xdotool(self, *arguments):
        return self._x(["xdotool"] + [str(a) for a in arguments])

    @staticmethod
    def _point(cible):
        if isinstance(cible, tuple):
            return cible
        return cible.centre

    def _aller(self, x, y):
        """The pointer moved to (x, y), once X has it there. xdotool's wait
        for a pointer already at the point lasts 15 seconds: none then."""
        position = self.xdotool("getmouselocation", "--shell")
        if "X=%d\n" % x in position and "Y=%d\n" % y in position:
            return
        self.xdotool("mousemove", "--sync", x, y)

    def _appui_distinct(self, x, y):
        """Before a press that must not end a double click: a press within
        Qt's double-click distance (5 pixels) of the last one and within its
        interval (400 ms) would be one (the press of a drag right after the
        click that showed what is dragged, the pointer not moved). A hand
        that means a new press waits that long: the journey too."""
        if self.dernier_appui:
            x0, y0, t0 = self.dernier_appui
            reste = t0 + DELAI_DOUBLE_CLIC - time.monotonic()
            if abs(x - x0) <= 5 and abs(y - y0) <= 5 and reste > 0:
                time.sleep(reste)

    def deplacer(self, cible):
        x, y = self._point(cible)
        self._aller(x, y)

    def cliquer(self, cible, bouton=1, fois=1):
        """A click at a point, or at the centre of a control, element or item."""
        x, y = self._point(cible)
        self.noter("click %d x%d at (%d, %d) on %r" % (bouton, fois, x, y, cible if not isinstance(cible, tuple) else ""))
        self._aller(x, y)
        # A pause on the spot, as a hand makes: the widget sees the pointer
        # enter before the press.
        time.sleep(0.05)
        self._appui_distinct(x, y)
        self.xdotool("click", "--repeat", fois, "--delay", 60, bouton)
        self.dernier_appui = (x, y, time.monotonic())

    def double_cliquer(self, cible):
        self.cliquer(cible, fois=2)

    def clic_droit(self, cible):
        self.cliquer(cible, bouton=3)

    def glisser(self, depart, arrivee, etapes=12, bouton=1):
        """Press at depart, move through intermediate points, release at arrivee."""
        x0, y0 = self._point(depart)
        x1, y1 = self._point(arrivee)
        self.noter("drag from (%d, %d) to (%d, %d)" % (x0, y0, x1, y1))
        self._aller(x0, y0)
        time.sleep(0.05)
        self._appui_distinct(x0, y0)
        self.xdotool("mousedown", bouton)
        self.dernier_appui = (x0, y0, time.monotonic())
        time.sleep(0.1)
        for k in range(1, etapes + 1):
            x = x0 + (x1 - x0) * k // etapes
            y = y0 + (y1 - y0) * k // etapes
            self._aller(x, y)
            time.sleep(0.03)
        time.sleep(0.1)
        self.xdotool("mouseup", bouton)

    def eloigner_souris(self):
        """The pointer to a corner no window covers (left on a tab or a
        button, it would show its hint)."""
        self._aller(self.largeur_ecran - 2, self.hauteur_ecran - 2)

    def taper(self, texte):
        """Text typed key by key, capitals with Shift. A letter beyond ASCII
        has its own key (etendre_clavier): one outside CARACTERES_CLAVIER is
        refused, xdotool would lend it a key for a moment only."""
        self.noter("type %r" % texte)
        sans_touche = sorted({c for c in texte if not c.isascii() and c.lower() not in CARACTERES_CLAVIER})
        if sans_touche:
            raise EchecParcours("no key for %s: add them to CARACTERES_CLAVIER" % "".join(sans_touche))
        self.xdotool("type", "--delay", 40, "--", texte)

    def touche(self, *touches):
        """Keys as xdotool names them: Return, Escape, Tab, Down, ctrl+e..."""
        self.noter("key %s" % " ".join(touches))
        self.xdotool("key", "--delay", 60, *touches)

    # -- screenshots and checks --

    def capture(self, nom, verifier=True, reverifier=False):
        """A screenshot of the whole screen named by the step; then the
        checks of the windows shown (each window once, each open menu
        every time; with reverifier, every window shown again, as after a
        change of a window's page). Answers the picture (PIL)."""
        from PIL import ImageGrab
        self.numero += 1
        chemin = os.path.join(self.ecrans, "%02d-%s.png" % (self.numero, re.sub(r"[^\w.-]+", "_", nom)))
        ecran = self.ecran_stable() if verifier else None
        if ecran:
            # The window manager maps a window the program has just shown a
            # little later: the checks read the screen once it had that time
            # (a window that stays unmapped is still named by them).
            fin = time.monotonic() + 5 * self.lent
            while time.monotonic() < fin and not all(self.carte_x(f.xid) for f in ecran.affichees()
                                                     if f.genre != "menu"):
                time.sleep(0.1)
        image = ImageGrab.grab(xdisplay=self.affichage)
        image.save(chemin)
        if verifier:
            import verifications
            for f in ecran.affichees():
                cle = (f.xid, f.titre, f.rect.l, f.rect.h)
                if f.genre == "menu" or reverifier or cle not in self.deja_verifiees:
                    self.deja_verifiees.add(cle)
                    for defaut in verifications.verifier_fenetre(self, ecran, f, image):
                        message = "%s, after %s: %s" % (f.nom_pour_message(), nom, defaut)
                        connu = next((d for d in self.defauts_connus if d[0].search(message)), None)
                        if connu:
                            self.defauts_connus_vus.add(connu[1])
                            self.noter("known fault (%s): %s" % (connu[2], message), aussi_sortie=False)
                        elif message not in self.echecs_verification:
                            self.noter("CHECK FAILED " + message)
                            self.echecs_verification.append(message)
        return image

    def pile_x(self):
        """The windows of the screen from the bottom up: for each root child,
        the X windows it holds (openbox's frame holds its client)."""
        # A window destroyed while xwininfo walks the tree makes it fail
        # (BadWindow, BadDrawable): the walk is made again on the tree as
        # it stands then.
        for essai in range(5):
            try:
                sortie = self._x(["xwininfo", "-root", "-tree"])
                break
            except EchecParcours as e:
                if "X Error" not in str(e) or essai == 4:
                    raise
                time.sleep(0.1)
        pile = []
        for ligne in sortie.splitlines():
            m = re.match(r"^(\s+)(0x[0-9a-f]+)", ligne)
            if not m:
                continue
            profondeur = len(m.group(1))
            xid = int(m.group(2), 16)
            if profondeur == 5:
                pile.append([xid])
            elif pile and profondeur > 5:
                pile[-1].append(xid)
        # xwininfo lists the root's children from the top down.
        pile.reverse()
        return pile

    def carte_x(self, xid):
        """Whether X says the window is mapped (viewable)."""
        sortie = self._x(["xwininfo", "-id", str(xid)], verifier=False)
        return "IsViewable" in sortie

    # -- the program's usual steps --

    def connecter(self, code="SPR", mot_de_passe="", attendre_base=True):
        """The login dialog: the code typed in its field, the password in
        its own, then a click on OK. Answers the main window once the base
        shows in it (at once without attendre_base: an opening that asks
        something is the journey's to follow)."""
        self.etape = "login"
        self.attendre_connexion()
        self.capture("connexion")
        self.saisir(self.fenetre(classe="TPasswordDlgSkinee").un(nom="EditLogin"), code,
                    lambda: self.fenetre(classe="TPasswordDlgSkinee").un(nom="EditLogin"))
        self.saisir(self.fenetre(classe="TPasswordDlgSkinee").un(nom="EditMotDePasse"), mot_de_passe,
                    lambda: self.fenetre(classe="TPasswordDlgSkinee").un(nom="EditMotDePasse"))
        self.cliquer(self.fenetre(classe="TPasswordDlgSkinee").un(nom="OKBtn"))
        self.attendre_fermeture(classe="TPasswordDlgSkinee", delai=60)
        if not attendre_base:
            return self.fenetre_principale()
        self.etape = "base opened"
        principale = self.attendre(lambda: self._principale_ouverte(), 240, "no base opened in the main window")
        self.noter("main window %r" % principale.titre)
        return principale

    def attendre_connexion(self, delai=180):
        """The login dialog, active and mapped by X (shown to the program
        does not yet mean mapped: a click would go to the window below)."""
        dialogue = self.attendre_fenetre(classe="TPasswordDlgSkinee", delai=delai, active=True)
        self.attendre(lambda: self.carte_x(dialogue.xid), 60, "X does not map the login dialog")
        return self.fenetre(classe="TPasswordDlgSkinee")

    def _principale_ouverte(self):
        f = self.ecran().fenetre(classe="TEcranPrincipal")
        return f if f and "[" in f.titre else None

    def saisir(self, champ, texte, relire=None):
        """A click in an entry field, its text selected (Ctrl+A) and replaced
        by the text typed; relire, when given, finds the field again to check
        that it has the focus first."""
        self.cliquer(champ)
        if relire:
            self.attendre(lambda: relire().focus, 20, "the field %r does not take the focus" % champ)
        self.touche("ctrl+a")
        if texte:
            self.taper(texte)
        else:
            self.touche("BackSpace")

    def menu(self, *chemin, fenetre=None):
        """Opens a menu of the bar by clicks and goes down the path of item
        texts: menu("Fichier", "Quitter"). Each submenu is opened by a
        click on its item; the last item is clicked."""
        f = fenetre or self.fenetre_principale()
        self.cliquer(f.item(chemin[0]))
        for i, texte in enumerate(chemin[1:]):
            # The commands' states are set a moment after a change (the
            # login, a selection): a user waits for a grey item to come on.
            def ouvert_et_actif(texte=texte):
                m = self.attendre_menu(contenant=texte)
                return m if m.item(texte).actif else None
            m = self.attendre(ouvert_et_actif, 20, "the menu item %r stays disabled" % texte)
            self.capture("menu-" + "-".join(chemin[:i + 1]))
            self.cliquer(m.item(texte))

    def attendre_fin(self, delai=120, reponse=None):
        """The end of the program, with status 0. A question asked on the
        way (a modal window with a button of that caption, "Non" to leave
        the changes) is answered by a click on it; the confirmation of the
        quit itself ("Quitter le programme ?", asked when nothing is left to
        save) is answered "Oui". The texts of the questions asked are added
        to self.questions."""
        fin = time.monotonic() + delai * self.lent
        repondues = 0
        while self.proc.poll() is None and time.monotonic() < fin:
            try:
                question = self._question("Oui", QUESTION_QUITTER)
                if question:
                    choix = "Oui"
                elif reponse is not None:
                    question, choix = self._question(reponse), reponse
            except (EchecParcours, OSError):
                question = None
            if question:
                repondues += 1
                self.capture("question-%d" % repondues)
                texte = self.texte_fenetre(question[0])
                self.questions.append(texte)
                self.noter("question %r (%s) answered %r" % (question[0].titre, texte, choix))
                self.cliquer(question[1])
                continue
            time.sleep(0.2)
        if self.proc.poll() is None:
            raise EchecParcours("the program did not end")
        if self.proc.returncode != 0:
            raise EchecParcours("the program ended with status %d" % self.proc.returncode)
        self.proc = None

    def _question(self, reponse, texte=None, boite=False):
        """The modal window that asks something (with that text when given),
        with its button of that caption; boite: a message box only (a window
        without a title of its own), not a dialog that has such a button too."""
        for f in self.ecran(delai=5).affichees():
            if f.modale and f.controle and not (boite and f.titre):
                if texte is not None and texte not in self.texte_fenetre(f):
                    continue
                boutons = f.trouver(texte=re.compile(r"^&?%s$" % re.escape(reponse).replace("&", "&?")))
                boutons = [b for b in boutons if b.actif and _bouton_classe(b.classe)]
                if boutons:
                    return f, boutons[0]
        return None

    def repondre_question(self, reponse, texte=None, delai=30):
        """The question a modal window asks now (with that text when given)
        answered by its button of that caption; the program must go on.
        Answers the question's text."""
        question = self.attendre(lambda: self._question(reponse, texte), delai,
                                 "no question%s with a button %r" % (" %r" % texte if texte else "", reponse))
        contenu = self.texte_fenetre(question[0])
        self.capture("question")
        self.noter("question %r answered %r" % (contenu, reponse))
        self.cliquer(question[1])
        self.attendre(lambda: question[0].xid not in [f.xid for f in self.ecran().affichees()], delai,
                      "the question stays after %r" % reponse)
        if self.proc.poll() is not None:
            raise EchecParcours("the program ended after %r to %r" % (reponse, contenu))
        return contenu

    def fermer_sans_enregistrer(self, titre, bouton="Fermer", delai=30):
        """The window of that title closed by its button; a question on the
        way (a changed format to save) answered "Non"."""
        self.cliquer(self.fenetre(titre=titre).un(texte=bouton, classe="TQSbsSkinButton"))
        self.attendre(lambda: not self.ecran().fenetre(titre=titre) or self._question("Non"), delai,
                      "the window %r stays after %r" % (titre, bouton))
        if self.ecran().fenetre(titre=titre):
            self.repondre_question("Non")
        self.attendre_fermeture(titre=titre)

    @staticmethod
    def texte_fenetre(fenetre):
        """Every text a window's controls hold or drew, in tree order."""
        morceaux = []
        for c in fenetre.controle.tous() if fenetre.controle else []:
            if c.texte and not _bouton_classe(c.classe):
                morceaux.append(c.texte)
            if c.textes:
                morceaux.append(c.texte_dessine())
        return " ".join(m.strip() for m in morceaux if m.strip())

    def quitter(self, delai=120, clavier=False, reponse=None):
        """Fichier > Quitter (or Ctrl+Q), then the end of the program; a
        question on the way answered as asked (see attendre_fin)."""
        self.etape = "quit"
        if clavier:
            self.touche("ctrl+q")
        else:
            self.menu("Fichier", "Quitter")
        self.attendre_fin(delai, reponse)

    def enregistrer(self, delai=240, clavier=False):
        """Fichier > Enregistrer (or Ctrl+E), then the base's files written
        again (the courses' file's date moves) and the main window back at
        rest."""
        self.etape = "save"
        crs = os.path.join(os.path.dirname(self.base), "Exemple.CRS")
        avant = os.stat(crs).st_mtime_ns
        if clavier:
            self.touche("ctrl+e")
        else:
            self.menu("Fichier", "Enregistrer")
        self.attendre(lambda: os.stat(crs).st_mtime_ns != avant, delai, "the base was not written")
        self.attendre(lambda: not self._attente_affichee(), delai, "a wait window stays after the save")

    def _attente_affichee(self):
        return any("Patience" in f.classe or "Attente" in f.classe for f in self.ecran().affichees())

    def choisir_fichier(self, chemin, delai=60, titre=None):
        """The file dialog that opens (open, save or folder; with that title
        when given, as when another follows it at once): the path typed in
        its name field, then Enter; waits until it is gone."""
        self.etape = "file dialog"
        dialogue = self.attendre_fenetre(titre=titre, classe="QFileDialog", delai=delai, active=True)
        self.capture("dialogue-fichier")
        self.touche("ctrl+a")
        self.taper(chemin)
        self.touche("Return")
        self.attendre_fermeture(titre=titre, classe="QFileDialog", delai=delai)
        return dialogue

    def fermer_message(self, bouton="Fermer", delai=60):
        """The message box the program shows (a modal window with that
        button): its texts, after a click on the button."""
        self.attendre(lambda: self._question(bouton, boite=True), delai, "no message with a button %r" % bouton)
        # Found again once the screenshot waited for the layout to hold
        # still: a window just shown may still be placed by the window manager.
        self.capture("message")
        question = self._question(bouton, boite=True)
        textes = [c.texte for c in question[0].controle.tous() if c.classe == "TLabel"]
        self.cliquer(question[1])
        self.attendre(lambda: not any(f.xid == question[0].xid for f in self.ecran().affichees()), delai,
                      "the message %r stays" % textes)
        return textes

    # -- messages --

    def textes_fenetre(self, fenetre):
        """Every text a window shows: its title, its controls' captions and
        what its self-drawn controls drew, in one string."""
        morceaux = [fenetre.titre]
        if fenetre.controle:
            for c in fenetre.controle.tous():
                if c.affiche:
                    morceaux.append(c.texte)
                    morceaux.extend(t.get("texte", "") for t in c.textes)
        return "\n".join(m for m in morceaux if m)

    def attendre_message(self, motif, delai=60):
        """The shown modal window whose texts match motif (a regular
        expression), once X maps it; its texts are noted in the journey's
        log."""
        expression = re.compile(motif, re.S)

        def trouvee():
            for f in self.ecran().affichees():
                if f.modale and f.controle and expression.search(self.textes_fenetre(f)) and self.carte_x(f.xid):
                    return f
            return None
        f = self.attendre(trouvee, delai, "no message matching %r" % motif)
        self.noter("message %r: %r" % (f.titre, self.textes_fenetre(f)))
        return f

    def attendre_fenetre_apres_question(self, classe, reponse, delai=60):
        """A window of that class, a question asked before it (a modal
        window with a button of that caption) answered on the way."""
        def suite():
            f = self.ecran().fenetre(classe=classe)
            if f:
                return f
            question = self._question(reponse)
            if question:
                self.capture("question")
                self.noter("question %r answered %r" % (self.textes_fenetre(question[0]), reponse))
                self.cliquer(question[1])
            return None
        return self.attendre(suite, delai, "no window of class %r" % classe)

    def repondre(self, fenetre, bouton):
        """A click on the button of that caption of a shown window, then the
        window gone. The window is found again once the layout holds still:
        one just mapped may still be placed by the window manager."""
        fenetre = self.ecran_stable().par_xid(fenetre.xid) or fenetre
        boutons = [b for b in fenetre.trouver(texte=re.compile(r"^&?%s$" % re.escape(bouton).replace("&", "&?")))
                   if b.actif and _bouton_classe(b.classe)]
        if not boutons:
            raise EchecParcours("no button %r in %s" % (bouton, fenetre.nom_pour_message()))
        self.cliquer(boutons[0])
        def partie():
            # One reading of the screen: the window may go between two.
            restante = self.ecran().par_xid(fenetre.xid)
            return restante is None or not restante.affichee

        self.attendre(partie, 60, "the window %s stays after %r" % (fenetre.nom_pour_message(), bouton))

    # -- the main window's tabs and displays --

    def bande_onglets(self):
        return self.fenetre_principale().un(classe="TQSControleOngletsEtAffichages")

    def onglets(self):
        """The tabs of the main window's strip: (key, label) pairs."""
        return [(e.attributs.get("cle"), e.texte) for e in self.bande_onglets().elements_de("onglet")]

    def affichages(self):
        """The displays of the active tab: (key, hint) pairs."""
        return [(e.attributs.get("cle"), e.texte) for e in self.bande_onglets().elements_de("affichage")]

    def _element_bande(self, genre, cle):
        for e in self.bande_onglets().elements_de(genre):
            if e.attributs.get("cle") == cle:
                return e
        raise EchecParcours("no %s %r in the tab strip" % (genre, cle))

    def ouvrir_onglet(self, cle, delai=60):
        """A click on the tab of that key; waits until it is the active one."""
        self.etape = "tab " + cle
        self.cliquer(self._element_bande("onglet", cle))
        self.attendre(lambda: self._element_bande("onglet", cle).selectionne, delai,
                      "the tab %r does not become the active one" % cle)
        self.eloigner_souris()

    def ouvrir_affichage(self, cle, delai=60):
        """A click on the active tab's display button of that key; waits
        until the button is the pressed one."""
        self.etape = "display " + cle
        bouton = self._element_bande("affichage", cle)
        if bouton.rect.vide():
            raise EchecParcours("the display button %r (%r) has no area: it can be neither seen nor clicked"
                                % (cle, bouton.texte))
        self.cliquer(bouton)
        self.attendre(lambda: self._element_bande("affichage", cle).selectionne, delai,
                      "the display %r does not become the shown one" % cle)
        self.eloigner_souris()

    def cliquer_page(self, classe, texte):
        """A click on the tab of that caption of a page control in the
        window of that class (a print window's "Contenu", ...)."""
        onglets = [e for c in self.fenetre(classe=classe).trouver(classe="TQSbsSkinPageControl")
                   for e in c.elements_de("onglet") if e.texte == texte]
        if not onglets:
            raise EchecParcours("the window %s has no tab %r" % (classe, texte))
        self.cliquer(onglets[0])

    # -- lists --

    def liste_affichee(self, classe_cadre=None):
        """The list of the main window's shown list frame (its inner
        TOWKStringList): the one inside a frame of that class when given,
        else the first one shown."""
        f = self.fenetre_principale()
        if classe_cadre:
            return f.un(classe=classe_cadre).un(classe="TOWKStringList")
        return f.un(classe="TOWKStringList")

    def cellule(self, liste, nom_colonne, **attributs):
        """A cell of a list by its column's name and attributes (creation="1",
        ligne_donnee=3...)."""
        for e in liste.elements_de("cellule", **attributs):
            if e.attributs.get("nom_colonne") == nom_colonne:
                return e
        raise EchecParcours("no cell %s %s in %s" % (nom_colonne, attributs, liste.chemin()))

    def lignes_contenant(self, liste, texte):
        """The data rows of a list (data row numbers) with a cell showing texte."""
        return sorted({int(e.attributs["ligne_donnee"]) for e in liste.elements_de("cellule")
                       if "ligne_donnee" in e.attributs and texte in e.texte})

    def _editeur(self):
        """The in-place entry field that has the keyboard, or None."""
        e = self.ecran()
        if not e.focus:
            return None
        f = e.par_xid(int(e.focus["fenetre"]))
        if not f or not f.controle:
            return None
        for c in f.controle.tous():
            if c.focus and c.affiche and ("Saisie" in c.classe or "Edit" in c.classe):
                return c
        return None

    def creer_dans_liste(self, classe_cadre, valeurs, delai=30):
        """A new element typed on the creation line of a list frame: a click
        on the creation line, then for each column the entry moves to, its
        value typed over what the entry offers when valeurs (column name ->
        text) gives one, then Enter; Escape once every value is typed.
        Answers what each entry offered as it opened (column name -> text;
        a creation line starts empty)."""
        self.etape = "creation in " + classe_cadre
        liste = self.liste_affichee(classe_cadre)
        premiere = next(iter(valeurs))
        self.cliquer(self.cellule(liste, premiere, creation="1"))
        restantes = dict(valeurs)
        offerts = {}
        for _ in range(4 * len(valeurs) + 8):
            if not restantes:
                # Every value typed: the entry moved on to a column of no
                # interest, which Escape leaves, or it ended by itself.
                time.sleep(0.3)
                if self._editeur() is not None:
                    self.touche("Escape")
                break
            editeur = self.attendre(self._editeur, delai, "no entry field opens on the creation line")
            liste = self.liste_affichee(classe_cadre)
            colonne = next((e.attributs.get("nom_colonne") for e in liste.elements_de("cellule", creation="1")
                            if e.rect.contient(Rect((editeur.centre[0], editeur.centre[1], 1, 1)))), None)
            offerts.setdefault(colonne, editeur.texte)
            if colonne in restantes:
                self.touche("ctrl+a")
                self.taper(restantes.pop(colonne))
                self.capture("saisie-%s" % colonne)
            self.touche("Return")
            self.attendre(lambda: not self._editeur() or self._editeur().rect != editeur.rect, delai,
                          "the entry field stays on column %s" % colonne)
        if restantes:
            raise EchecParcours("the creation line never offered the columns %s" % list(restantes))
        self.attendre(lambda: self._editeur() is None, delai, "the entry on the creation line does not end")
        return offerts

    def creer_par_nom(self, classe_cadre, colonne, nom, delai=30):
        """A new element of a list entered by its name alone (classes, rooms):
        a click on the creation line's cell of that column, the name typed,
        then Enter makes it and the line offers the next one's name, which
        Escape leaves. Answers what the entry offered as it opened."""
        self.etape = "creation in " + classe_cadre
        self.cliquer(self.cellule(self.liste_affichee(classe_cadre), colonne, creation="1"))
        champ = self.attendre(self._editeur, delai, "no entry opens on the creation line of %s" % classe_cadre)
        offert = champ.texte
        self.touche("ctrl+a")
        self.taper(nom)
        self.capture("saisie-%s" % colonne)
        self.touche("Return")
        self.attendre(lambda: self.lignes_contenant(self.liste_affichee(classe_cadre), nom), delai,
                      "the new element %r does not show in %s" % (nom, classe_cadre))
        if self._editeur() is not None:
            self.touche("Escape")
        self.attendre(lambda: self._editeur() is None, delai, "Escape does not end the creation line's walk")
        return offert

    def fichiers_base(self):
        """The base folder's files and their bytes, by name: what a journey
        that edits nothing compares before and after."""
        dossier = os.path.dirname(self.base)
        resultat = {}
        for nom in sorted(os.listdir(dossier)):
            chemin = os.path.join(dossier, nom)
            if os.path.isfile(chemin):
                with open(chemin, "rb") as f:
                    resultat[nom] = f.read()
        return resultat

    def lire_base(self, base=None):
        """The saved base read back through the data layer (JSON); not
        while the program has it open."""
        if not self.lecteur:
            raise EchecParcours("QUILLON_LECTEUR_BASE does not name the base reader")
        r = subprocess.run([self.lecteur, "--json", base or self.base], stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, text=True, timeout=300 * self.lent)
        if r.returncode != 0:
            raise EchecParcours("the base could not be read: %s" % r.stderr.strip())
        return json.loads(r.stdout)


_DEBUT = time.monotonic()


def lancer(fonction):
    """Runs a journey's main function; exit status 0 when it passed."""
    try:
        fonction()
    except EchecParcours as e:
        print("FAILED: %s" % e, file=sys.stderr)
        sys.exit(1)
    sys.exit(0)
