"""The checks the journeys' library runs on every window a journey sees
(parcours.Parcours.capture). Each answers a list of faults, each naming the
control or item and its rectangle; the library adds the window's name.

  (a) menus: every item's text contrasts with its background in the
      screenshot, at the item's rectangle;
  (b) forms: no shown control is cut by its parent or covered by a shown
      sibling (the rules that allow an overlap are in _chevauchement_voulu);
  (c) popups and dialogs: mapped, whole on the screen, above their owner in
      the window manager's stacking order.
"""

from parcours import HAUTEUR_ECRAN, LARGEUR_ECRAN, Rect

# The least contrast ratio (as WCAG computes it) between an item's text and
# its background: 3 for an enabled item, less for a disabled one, which
# is greyed on purpose but must still be read.
CONTRASTE_ACTIF = 3.0
CONTRASTE_INACTIF = 1.5
# Fewer differing pixels than this in an item with a text: no text shows.
PIXELS_TEXTE_MIN = 6


def verifier_fenetre(parcours, ecran, fenetre, image):
    defauts = []
    if fenetre.genre == "menu":
        defauts += contraste_items(fenetre.items, image)
    elif fenetre.barre_menus:
        defauts += contraste_items(fenetre.barre_menus, image)
    if fenetre.controle:
        defauts += geometrie(fenetre.controle)
    defauts += empilement(parcours, ecran, fenetre)
    return defauts


# --- (a) contrast -------------------------------------------------------------------------------


def _luminance(rgb):
    def canal(c):
        c = c / 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb[:3]
    return 0.2126 * canal(r) + 0.7152 * canal(g) + 0.0722 * canal(b)


def _rapport(l1, l2):
    hi, lo = max(l1, l2), min(l1, l2)
    return (hi + 0.05) / (lo + 0.05)


def contraste_zone(image, rect):
    """The contrast of the text in a rectangle of the screenshot: the
    background is its most frequent colour, the text the pixels that differ
    most from it (the 5 % farthest, so that one stray pixel does not count).
    Answers (ratio, number of differing pixels)."""
    r = rect.inter(Rect((0, 0, image.width, image.height)))
    if r.vide():
        return None, 0
    zone = image.crop((r.x, r.y, r.droite, r.bas)).convert("RGB")
    couleurs = zone.getcolors(zone.width * zone.height)
    couleurs.sort(reverse=True)
    fond = couleurs[0][1]
    l_fond = _luminance(fond)
    ecarts = []
    for nombre, c in couleurs:
        if c == fond:
            continue
        ecarts.append((_rapport(_luminance(c), l_fond), nombre))
    differents = sum(n for _, n in ecarts if _ > 1.2)
    if not ecarts:
        return 1.0, 0
    ecarts.sort(reverse=True)
    total = sum(n for _, n in ecarts)
    seuil = max(1, total // 20)
    vus = 0
    for ratio, n in ecarts:
        vus += n
        if vus >= seuil:
            return ratio, differents
    return ecarts[-1][0], differents


def contraste_items(items, image):
    defauts = []
    for item in items:
        if item.separateur or not item.texte.replace("&", "").strip():
            continue
        ratio, pixels = contraste_zone(image, item.rect)
        if ratio is None:
            defauts.append("menu item %r at %s lies off the screen" % (item.texte, item.rect))
            continue
        minimum = CONTRASTE_ACTIF if item.actif else CONTRASTE_INACTIF
        if pixels < PIXELS_TEXTE_MIN:
            defauts.append("menu item %r at %s: no text shows (%d pixels differ from the background)"
                           % (item.texte, item.rect, pixels))
        elif ratio < minimum:
            defauts.append("menu item %r at %s: text contrast %.2f, less than %.1f"
                           % (item.texte, item.rect, ratio, minimum))
    return defauts


# --- (b) geometry -------------------------------------------------------------------------------

# Controls whose children move inside a larger area than the control
# shows: their children may be cut by them (that is the scrolling).
CONTENEURS_DEFILANTS = ("TScrollBox", "TScrollingWinControl")
# Controls drawn behind their siblings as a frame or a background.
DECORS = ("TBevel", "TShape", "TImage", "TPaintBox")
# Borders meet: a cut or an overlap of this many pixels or fewer across
# either side is the controls' frames sharing their lines, not a fault.
TOLERANCE = 2


def _defilant(c):
    return c.j.get("defile", False) or c.classe in CONTENEURS_DEFILANTS


def _chevauchement_voulu(dessous, dessus):
    """Two shown siblings may overlap when:
    - one is a decoration (a bevel, a shape, a picture, a paint box) that
      holds the other whole: it is drawn as its frame or background;
    - one holds the other whole and lets the mouse through (a frame drawn
      over a group of controls);
    - both are course blocks of a grid: courses at the same hours share
      the cell, side by side or one over the other, as the grid lays them;
    - both have the same rectangle: pages stacked at one place, of which
      the top one is the page shown (a start picture over the work area);
    - the one above lies whole inside the one below, away from every text
      the one below drew: a small control set on a band or a tab (the
      display buttons in their tab).
    Anything else covers a control the user should see and reach."""
    if dessous.rect == dessus.rect:
        return True
    if dessous.rect.contient(dessus.rect, TOLERANCE) and not any(
            not Rect(t["rect"]).inter(dessus.rect).vide() for t in dessous.textes):
        return True
    for a, b in ((dessous, dessus), (dessus, dessous)):
        if a.classe in DECORS and a.rect.contient(b.rect):
            return True
        if a.j.get("transparent_souris") and a.rect.contient(b.rect):
            return True
    if dessous.classe.startswith("TBlocShape") and dessus.classe.startswith("TBlocShape"):
        return True
    return False


def _bouton(c):
    return "Bouton" in c.classe or "Button" in c.classe


def geometrie(racine):
    """Cut and covered controls, walking the form's tree; each fault is
    named once, at the level where it happens. A control counts when it is
    shown and larger than a pixel each way (smaller, it shows nothing).
    A button shown with no area cannot be seen nor clicked.
    Cut: its rectangle goes beyond its parent's by more than TOLERANCE (a
    scrolling parent cuts its children on purpose). Covered: a shown sibling
    above it (later in the stacking order) shares more than TOLERANCE pixels
    each way of its rectangle, inside the parent, unless the overlap is
    meant (_chevauchement_voulu)."""
    defauts = []

    def marcher(c):
        for e in c.enfants:
            if e.affiche and e.rect.vide() and _bouton(e):
                defauts.append("button %s %r is shown with no area %s" % (e.chemin(), e.bulle or e.texte, e.rect))
        montres = [e for e in c.enfants if e.affiche and e.rect.l > 1 and e.rect.h > 1]
        if not _defilant(c):
            for e in montres:
                dedans = e.rect.inter(c.rect)
                if dedans.vide():
                    defauts.append("control %s %s lies outside its parent %s" % (e.chemin(), e.rect, c.rect))
                elif e.rect.l - dedans.l > TOLERANCE or e.rect.h - dedans.h > TOLERANCE:
                    defauts.append("control %s %s is cut to %s by its parent" % (e.chemin(), e.rect, dedans))
        for i, dessous in enumerate(montres):
            for dessus in montres[i + 1:]:
                commun = dessous.rect.inter(dessus.rect).inter(c.rect)
                if commun.l <= TOLERANCE or commun.h <= TOLERANCE or _chevauchement_voulu(dessous, dessus):
                    continue
                defauts.append("control %s %s is covered by its sibling %s %s over %s"
                               % (dessous.chemin(), dessous.rect, dessus.nom or dessus.classe, dessus.rect, commun))
        for e in montres:
            marcher(e)

    marcher(racine)
    return defauts


# --- (c) stacking -------------------------------------------------------------------------------


def empilement(parcours, ecran, fenetre):
    defauts = []
    if not parcours.carte_x(fenetre.xid):
        defauts.append("the window is not mapped by X")
        return defauts
    ecran_rect = Rect((0, 0, LARGEUR_ECRAN, HAUTEUR_ECRAN))
    if not ecran_rect.contient(fenetre.cadre):
        defauts.append("the window %s is not whole on the screen" % fenetre.cadre)
    proprietaire = _proprietaire(ecran, fenetre)
    if proprietaire is None:
        return defauts
    pile = parcours.pile_x()

    def niveau(xid):
        for i, fenetres in enumerate(pile):
            if xid in fenetres:
                return i
        return None

    n, p = niveau(fenetre.xid), niveau(proprietaire.xid)
    if n is None or p is None:
        defauts.append("the window or its owner %s is not in X's stacking order" % proprietaire.nom_pour_message())
    elif n < p:
        defauts.append("the window is under its owner %s" % proprietaire.nom_pour_message())
    return defauts


def _proprietaire(ecran, fenetre):
    """The window a popup or dialog must stand above: its transient owner;
    for a menu, the window under it that was active; for a modal dialog
    without owner, the main window."""
    if fenetre.proprietaire:
        f = ecran.par_xid(fenetre.proprietaire)
        if f and f.affichee:
            return f
    principale = next((f for f in ecran.affichees() if "TEcranPrincipal" in f.classes), None)
    if fenetre.genre == "menu" or fenetre.modale:
        if principale and principale.xid != fenetre.xid:
            return principale
    return None
