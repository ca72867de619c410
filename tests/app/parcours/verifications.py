"""The checks the journeys' library runs on every window a journey sees
(parcours.Parcours.capture). Each answers a list of faults, each naming the
control or item and its rectangle; the library adds the window's name.

  (a) menus: every item's text contrasts with its background in the
      screenshot, at the item's rectangle (enough columns of ink);
  (b) forms: no shown control is cut by its parent (a group box by its
      client area: nothing of what it holds runs over its frame or its
      caption) or covered by a shown sibling (the rules that allow an
      overlap are in _chevauchement_voulu), no caption of a label, box,
      button or group is cut by the control that draws it (textes_coupes),
      in the main window's lists no cell shown whole has its text cut
      without a mark, nor a title shortened by a mark rather than by its
      short title (cellules_coupees), and no course block of a grid shown
      whole has a line cut without a mark (blocs_coupes);
  (c) popups and dialogs: mapped, whole on the screen, above their owner in
      the window manager's stacking order.
"""

from parcours import Rect

# The least contrast ratio (as WCAG computes it) between an item's text
# and its background for the text to be made out: 2.5 for an enabled item,
# less for a disabled one, greyed on purpose but still to be read.
CONTRASTE_ACTIF = 2.5
CONTRASTE_INACTIF = 1.5
# The pixels at the left of a menu window's item hold its picture or its
# check mark, not its text.
COLONNE_IMAGE = 28


def verifier_fenetre(parcours, ecran, fenetre, image):
    defauts = []
    if fenetre.genre == "menu":
        defauts += contraste_items(fenetre.items, image, fenetre)
    elif fenetre.barre_menus:
        defauts += contraste_items(fenetre.barre_menus, image)
    if fenetre.controle:
        defauts += geometrie(fenetre.controle)
        defauts += textes_coupes(fenetre.controle)
        if "TEcranPrincipal" in fenetre.classes:
            defauts += cellules_coupees(fenetre.controle)
        defauts += blocs_coupes(fenetre.controle)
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


def _fond(zone):
    couleurs = zone.getcolors(zone.width * zone.height)
    return max(couleurs)[1]


def colonnes_de_texte(image, rect, minimum):
    """In a rectangle of the screenshot: its background (its most frequent
    colour), the number of pixel columns holding a pixel that contrasts
    with it by `minimum` at least (the text's ink), and the best contrast
    met. None when the rectangle lies off the picture."""
    r = rect.inter(Rect((0, 0, image.width, image.height)))
    if r.vide():
        return None
    zone = image.crop((r.x, r.y, r.droite, r.bas)).convert("RGB")
    fond = _fond(zone)
    l_fond = _luminance(fond)
    pixels = zone.load()
    colonnes, meilleur = 0, 1.0
    cache = {}
    for x in range(zone.width):
        encre = False
        for y in range(zone.height):
            c = pixels[x, y]
            if c == fond:
                continue
            ratio = cache.get(c)
            if ratio is None:
                ratio = cache[c] = _rapport(_luminance(c), l_fond)
            meilleur = max(meilleur, ratio)
            if ratio >= minimum:
                encre = True
        colonnes += encre
    return fond, colonnes, meilleur


def contraste_items(items, image, fenetre_menu=None):
    """Each item with a text: enough columns of ink contrasting with its
    background where its text goes (three a character, twenty at most; the
    picture column of a menu window left out). A bar's item under the
    pointer or open is drawn in the style's highlight and is left out: its
    drop-down is what the user reads then; so is an item of a menu window
    under the pointer that opens a submenu."""
    defauts = []
    for item in items:
        texte = item.texte.replace("&", "").strip()
        if item.separateur or not texte:
            continue
        if item.j.get("survole") and (fenetre_menu is None or item.sous_menu):
            continue
        minimum = CONTRASTE_ACTIF if item.actif else CONTRASTE_INACTIF
        zone = item.rect
        if fenetre_menu is not None and zone.l > 2 * COLONNE_IMAGE:
            zone = Rect((zone.x + COLONNE_IMAGE, zone.y, zone.l - COLONNE_IMAGE, zone.h))
        mesure = colonnes_de_texte(image, zone, minimum)
        if mesure is None:
            defauts.append("menu item %r at %s lies off the screen" % (item.texte, item.rect))
            continue
        fond, colonnes, meilleur = mesure
        attendues = min(3 * len(texte), 20)
        if colonnes < attendues:
            defauts.append("menu item %r%s at %s: its text does not show (%d columns contrast by %.1f with the "
                           "background, %d expected; best contrast %.2f)"
                           % (item.texte, " (submenu)" if item.sous_menu else "", item.rect, colonnes, minimum,
                              attendues, meilleur))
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
    # A grid's title frame (TCadreLibelles) shows its titles' strip through a
    # panel of its own, which the strip slides in as the grid's rows or
    # columns scroll: the titles of the cells out of view are cut on purpose.
    cadre_titres = c.classe == "TPanel" and c.parent is not None and c.parent.classe == "TCadreLibelles"
    return c.j.get("defile", False) or c.classe in CONTENEURS_DEFILANTS or cadre_titres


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
      the one below drew (blanks draw nothing): a small control set on a
      band or a tab (the display buttons in their tab, a picture over the
      blanks a label keeps for it);
    - the one below is painted by the program and the part covered holds
      none of its texts nor of its shown children: only its background is
      hidden (a page laid over the empty foot of a tab strip);
    - the one below and every shown control under it that reaches the part
      covered are painted by the program, and none of their texts or
      elements lies in that part: only painted background is hidden (a
      chooser laid over the empty end of a band of rows).
    Anything else covers a control the user should see and reach."""
    if dessous.rect == dessus.rect:
        return True
    if dessous.rect.contient(dessus.rect, TOLERANCE) and not any(
            t.get("texte", "x").strip() and not Rect(t["rect"]).inter(dessus.rect).vide() for t in dessous.textes):
        return True
    if dessous.j.get("peint"):
        commun = dessous.rect.inter(dessus.rect)
        if not any(not Rect(t["rect"]).inter(commun).vide() for t in dessous.textes) and not any(
                e.affiche and not e.rect.inter(commun).vide() for e in dessous.enfants):
            return True
    if _fond_peint_seul(dessous, commun_hors_bords(dessous, dessus)):
        return True
    for a, b in ((dessous, dessus), (dessus, dessous)):
        if a.classe in DECORS and a.rect.contient(b.rect):
            return True
        if a.j.get("transparent_souris") and a.rect.contient(b.rect):
            return True
    if dessous.classe.startswith("TBlocShape") and dessus.classe.startswith("TBlocShape"):
        return True
    # A picture set over the blanks a label's text starts with (about three
    # pixels each), which the label keeps for it.
    for a, b in ((dessous, dessus), (dessus, dessous)):
        blancs = len(a.texte) - len(a.texte.lstrip(" "))
        if (a.classe == "TLabel" and b.classe in DECORS and blancs and a.rect.contient(b.rect, TOLERANCE)
                and b.rect.droite <= a.rect.x + 3 * blancs + TOLERANCE):
            return True
    return False


def commun_hors_bords(a, b):
    """The part two controls share, less the TOLERANCE pixels of frame
    lines they may share on each side."""
    c = a.rect.inter(b.rect)
    return Rect((c.x + TOLERANCE, c.y + TOLERANCE, max(0, c.l - 2 * TOLERANCE), max(0, c.h - 2 * TOLERANCE)))


def _fond_peint_seul(controle, zone):
    """Whether the part `zone` of a control shows only background the
    program paints: the control and every shown control under it reaching
    the zone are painted by the program and hold no text nor element there."""
    if zone.vide():
        return True
    for c in controle.tous():
        if not c.affiche or c.rect.inter(zone).vide():
            continue
        if not c.j.get("peint"):
            return False
        morceaux = [Rect(t["rect"]) for t in c.textes if t.get("texte", "").strip()] + [e.rect for e in c.elements]
        if any(not r.inter(zone).vide() for r in morceaux):
            return False
    return True


def _bouton(c):
    return "Bouton" in c.classe or "Button" in c.classe


def _coupe_sans_perte(controle, dedans):
    """Whether a control cut to `dedans` by its parent loses only painted
    background: it and every shown control under it are painted by the
    program, and each text they drew and each element they hold lies
    inside `dedans` (a title strip reaching half a row past the last line
    it titles, its last title shown whole)."""
    for c in controle.tous():
        if not c.affiche or c.rect.vide() or c.rect.inter(dedans).aire() == c.rect.aire():
            continue
        if not c.j.get("peint"):
            return False
        morceaux = [Rect(t["rect"]) for t in c.textes] + [e.rect for e in c.elements]
        if any(not dedans.contient(r) for r in morceaux if not r.vide()):
            return False
    return True


def dedans_parent(c):
    """Where a control's children must stand: a group box's client area
    (inside its frame, under its caption line), else its rectangle."""
    if "GroupBox" in c.classe and "client" in c.j:
        return Rect(c.j["client"])
    return c.rect


def geometrie(racine):
    """Cut and covered controls, walking the form's tree; each fault is
    named once, at the level where it happens. A control counts when it is
    shown and larger than a pixel each way (smaller, it shows nothing).
    A button shown with no area cannot be seen nor clicked.
    Cut: its rectangle goes beyond its parent's (a group box's client area,
    dedans_parent) by more than TOLERANCE (a scrolling parent cuts its
    children on purpose), unless the part cut holds only painted
    background (_coupe_sans_perte). Covered: a shown sibling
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
            zone = dedans_parent(c)
            for e in montres:
                dedans = e.rect.inter(zone)
                if dedans.vide():
                    defauts.append("control %s %s lies outside its parent %s" % (e.chemin(), e.rect, zone))
                elif (e.rect.l - dedans.l > TOLERANCE or e.rect.h - dedans.h > TOLERANCE) and \
                        not _coupe_sans_perte(e, dedans):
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


# Controls whose caption is their text: it must show whole. (Lists, grids
# and edits scroll or cut their cells' texts on purpose.)
CAPTIONS = ("Label", "CheckBox", "RadioButton", "Button", "GroupBox", "PanelTitre")


def textes_coupes(racine):
    """Each shown captioned control that drew a text its own painting cut
    (the text wider than the room the control gives it)."""
    defauts = []
    for c in racine.tous():
        if not c.affiche or not any(m in c.classe for m in CAPTIONS) or "Liste" in c.classe or "List" in c.classe:
            continue
        for t in c.textes:
            if t.get("coupe") and t.get("texte", "").strip():
                defauts.append("the caption %r of %s %s is cut (drawn at %s)" % (t["texte"], c.chemin(), c.rect,
                                                                            Rect(t["rect"])))
    return defauts


# The mark a cell's text ends with when its cell cannot hold it whole.
MARQUE_COUPE = "..."


def _cadre(c):
    """The frame a list stands in (its nearest parent of a TFiche class),
    else the list's path."""
    p = c.parent
    while p is not None and not p.classe.startswith("TFiche"):
        p = p.parent
    return p.classe if p is not None else c.chemin()


def cellules_coupees(racine):
    """In each list shown, the cells it shows whole inside the part of it
    its parents leave visible (a cell at the list's edge or half scrolled
    out is cut by the scrolling, on purpose):
    - a text the cell drew that its clipping cut across: a cut text must
      end with MARQUE_COUPE, written whole (a line's glyphs may overrun
      the height the cell's margins leave them);
    - a title that ends with the mark: a title too wide for its cell gives
      way to its short title, and a column opens wide enough for it."""
    defauts = []
    for c in racine.tous():
        if not c.affiche or not c.textes:
            continue
        cellules = [e for e in c.elements if e.genre == "cellule" and e.attributs.get("entiere") == "1"
                    and c.rect_visible.contient(e.rect, TOLERANCE)]
        if not cellules:
            continue
        for t in c.textes:
            texte = t.get("texte", "").strip()
            if not texte:
                continue
            r = Rect(t["rect"])
            centre = Rect((r.centre[0], r.centre[1], 1, 1))
            cellule = next((e for e in cellules if e.rect.contient(centre)), None)
            if cellule is None:
                continue
            quoi = "title" if cellule.attributs.get("titre") == "1" else "cell"
            nom = "%s of the list of %s, column %s" % (quoi, _cadre(c), cellule.attributs.get("nom_colonne")
                                                       or cellule.attributs.get("colonne"))
            if t.get("coupe_largeur"):
                defauts.append("the %s %s cuts its text %r without a mark (drawn at %s)" % (nom, cellule.rect,
                                                                                        t["texte"], r))
            elif quoi == "title" and texte.endswith(MARQUE_COUPE):
                defauts.append("the %s %s is too narrow for its title: %r" % (nom, cellule.rect, t["texte"]))
    return defauts


def blocs_coupes(racine):
    """Each course block of a grid that its grid shows whole: a line of
    text it cut across (a line too wide for the block ends with
    MARQUE_COUPE; a line's glyphs may overrun the height of its band)."""
    defauts = []
    for c in racine.tous():
        if not c.affiche or not c.classe.startswith("TBlocShape") or not c.rect_visible.contient(c.rect, TOLERANCE):
            continue
        for t in c.textes:
            if t.get("coupe_largeur") and t.get("texte", "").strip():
                defauts.append("the course block %s %s cuts its line %r without a mark (drawn at %s)"
                               % (c.chemin(), c.rect, t["texte"], Rect(t["rect"])))
    return defauts


# --- (c) stacking -------------------------------------------------------------------------------


def empilement(parcours, ecran, fenetre):
    defauts = []
    if not parcours.carte_x(fenetre.xid):
        defauts.append("the window is not mapped by X")
        return defauts
    ecran_rect = Rect((0, 0, parcours.largeur_ecran, parcours.hauteur_ecran))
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
