/*
 * Shows a model's visible nodes as rows with a state picture and a text, inside a skinned panel
 * that also holds two scroll bars and two reorder buttons. The inner control keeps view state only
 * (first row, horizontal offset, selection, drag) and asks the panel's model for the visible rows
 * whenever it paints, hit-tests or scrolls. Clicks and keys go through the panel's Basculer and
 * drags through the model's Deposer; repaints and button updates follow. Positions travel both
 * ways between tree and bars: a bar's OnChange moves the tree, and MettreAJourBarres writes the
 * tree's position back. Disposer lays the children out from the bars' visibility, so it runs again
 * whenever that changes.
 */
#include "ui/skin/dialogs/QSSkinTreeControl.h"

#include <algorithm>

#include "framework/JeuxCouleurs.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Messages.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/SkinData.h"

namespace {

constexpr Integer kTailleEtat = 11;

// The state pictures, by position (TQSSkinDataNoeud::ImageEtat); a picture
// the program does not ship (a 2 x 2 placeholder) is drawn in its place.
std::vector<std::unique_ptr<TGraphic>>& ImagesEtat() {
  static std::vector<std::unique_ptr<TGraphic>> images;
  // Filled on first use and then shared by the trees of the program. The vector owns the graphics,
  // and a null result still takes its slot, so positions keep matching ImageEtat.
  if (images.empty())
    for (Integer i = 0; i < 8; ++i)
      images.emplace_back(ChargerImageRessource(TBitmap::StaticClass(), TQSSkinDataNoeud::NomImageEtat(i)));
  return images;
}

}  // namespace

// ---- The inner tree ----

TQSSkinTreeControlFixe::TQSSkinTreeControlFixe(TQSSkinTreeControl* panneau) : TCustomControl(panneau), panneau_(panneau) {
  SetName("TreeControl");
  SetColor(clWhite);
  SetTabStop(true);
}

// Zero when folding is off. XImage then switches to its fixed step, and Paint and MouseDown leave
// the expand button out.
Integer TQSSkinTreeControlFixe::Indentation() const { return panneau_->AvecChoixReduction() ? panneau_->Indent() : 0; }

void TQSSkinTreeControlFixe::SetPremiereLigne(Integer v) {
  Integer n = Integer(panneau_->Modele().LignesVisibles().size());
  // The last page stays full: with 20 rows of which 8 fit, v is held to 0..12. The inner max
  // matters when the rows all fit, since std::clamp needs an upper bound that is not below the
  // lower one.
  v = std::clamp(v, Integer(0), std::max(n - LignesVisibles(), Integer(0)));
  if (v == premiere_) return;
  premiere_ = v;
  Invalidate();
}

Integer TQSSkinTreeControlFixe::XImage(const TQSSkinDataNoeud* n) const {
  // Without root lines the tree still shows the depth, 16 pixels a level;
  // clicks are read against where the picture is drawn.
  Integer indent = Indentation();
  // With an indent of 16, a node of depth 2 starts at 32, which leaves a free cell to its left for
  // the expand button. With no indent it starts at 16 and depth 1 starts at 0. The result is in
  // row coordinates, before decalage_ is subtracted.
  return n->Profondeur() * indent + (indent ? 0 : (n->Profondeur() - 1) * 16);
}

void TQSSkinTreeControlFixe::SetDecalage(Integer v) {
  // Only the lower bound is enforced here; the upper one comes from the range MettreAJourBarres
  // gives the horizontal bar.
  v = std::max(v, Integer(0));
  if (v == decalage_) return;
  decalage_ = v;
  Invalidate();
}

// Finds the widest visible row: picture position, picture, a gap of 4, text, and a margin of 4. A
// text of 50 pixels whose picture starts at 16 needs 16 + 11 + 4 + 50 + 4 = 85. The font is set
// first because the canvas keeps whatever the last drawing left in it.
Integer TQSSkinTreeControlFixe::LargeurContenu() {
  TCanvas* c = Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(8);
  Integer largeur = 0;
  for (const TQSSkinDataNoeud* n : panneau_->Modele().LignesVisibles())
    largeur = std::max(largeur, XImage(n) + kTailleEtat + 4 + c->TextWidth(n->Texte) + 4);
  return largeur;
}

// The abscissa is ignored: a row answers over its full width, and callers refine the hit with
// ZoneSousPointeur. With premiere_ at 3, y = 40 gives row 3 + 2 = 5.
TQSSkinDataNoeud* TQSSkinTreeControlFixe::NoeudEnPosition(Integer, Integer y) const {
  auto lignes = panneau_->Modele().LignesVisibles();
  // A negative y is mapped to -1 explicitly, because integer division truncates towards zero and
  // would report the first row for -15..-1. The result is the row just above the view, or null
  // when there is none.
  Integer i = premiere_ + (y >= 0 ? y / HauteurLigne : -1);
  return i >= 0 && i < Integer(lignes.size()) ? lignes[std::size_t(i)] : nullptr;
}

// Works in client coordinates, so the top is negative for a row scrolled off above. A node hidden
// in a collapsed branch is not among the visible rows and yields a default TRect.
TRect TQSSkinTreeControlFixe::RectNoeud(const TQSSkinDataNoeud* n) const {
  auto lignes = panneau_->Modele().LignesVisibles();
  auto it = std::find(lignes.begin(), lignes.end(), n);
  if (it == lignes.end()) return TRect();
  Integer y = (Integer(it - lignes.begin()) - premiere_) * HauteurLigne;
  return TRect(0, y, Width(), y + HauteurLigne);
}

// The arrow buttons depend on the selection, hence the refresh at the end. Nothing happens when
// the node is already selected, so a caller that moved the selected node must refresh the buttons
// itself.
void TQSSkinTreeControlFixe::SetSelection(TQSSkinDataNoeud* n) {
  if (n == selection_) return;
  selection_ = n;
  Invalidate();
  panneau_->MettreAJourBoutons();
}

void TQSSkinTreeControlFixe::DessinerEtat(TCanvas* c, const TQSSkinDataNoeud* n, Integer x, Integer y) {
  Integer index = n->ImageEtat();
  // A negative index means the node has no state picture.
  if (index < 0) return;
  TGraphic* g = ImagesEtat()[std::size_t(index)].get();
  // The width separates a real picture from the small placeholder; for a placeholder or a null
  // entry, the box or circle is drawn by hand below.
  if (g && g->Width() >= kTailleEtat) {
    c->Draw(x, y, g);
    return;
  }
  TColor trait = n->FActif ? clBlack : TColor(0x808080);
  c->Pen()->SetColor(trait);
  c->Brush()->SetColor(clWhite);
  TRect r(x, y, x + kTailleEtat, y + kTailleEtat);
  if (n->FGenre == kGenreRadio) {
    c->Ellipse(r);
    if (n->FCoche) {
      c->Brush()->SetColor(trait);
      c->Ellipse(TRect(x + 3, y + 3, x + 8, y + 8));
    }
  } else {
    c->Rectangle(r);
    if (n->FCoche) {
      // The tick is traced twice, one pixel apart, to make it two pixels thick.
      c->MoveTo(x + 2, y + 5);
      c->LineTo(x + 4, y + 8);
      c->LineTo(x + 9, y + 2);
      c->MoveTo(x + 2, y + 6);
      c->LineTo(x + 4, y + 9);
      c->LineTo(x + 9, y + 3);
    }
  }
}

void TQSSkinTreeControlFixe::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetColor(clWhite);
  c->FillRect(ClientRect());
  auto lignes = panneau_->Modele().LignesVisibles();
  const Integer indent = Indentation();
  for (Integer i = premiere_; i < Integer(lignes.size()); ++i) {
    const TQSSkinDataNoeud* n = lignes[std::size_t(i)];
    Integer y = (i - premiere_) * HauteurLigne;
    // Stops at the first row that starts below the client area, so a partly visible last row is
    // still drawn.
    if (y >= Height()) break;
    Integer x = XImage(n) - decalage_;
    DessinerEtat(c, n, x, y + (HauteurLigne - kTailleEtat) / 2);
    // MouseDown tests the same foldable and non-empty conditions; change both together, or a box
    // would be drawn that does not react. The box is centred in the indentation cell left of the
    // picture: for an indent of 16 it starts (16 - 9) / 2 = 3 pixels into the cell, that is at x -
    // 13.
    if (indent > 0 && n->FRepliable && !n->Tries.empty()) {
      // The expand button: a 9-pixel box with a minus, or a plus when collapsed.
      Integer bx = x - indent + (indent - 9) / 2, by = y + (HauteurLigne - 9) / 2;
      c->Pen()->SetColor(TColor(0x808080));
      c->Brush()->SetColor(clWhite);
      c->Rectangle(TRect(bx, by, bx + 9, by + 9));
      c->Pen()->SetColor(clBlack);
      c->MoveTo(bx + 2, by + 4);
      c->LineTo(bx + 7, by + 4);
      if (!n->Deploye) {
        c->MoveTo(bx + 4, by + 2);
        c->LineTo(bx + 4, by + 7);
      }
    }
    c->Font()->SetName(n->FNomPolice);
    c->Font()->SetSize(8);
    TFontStyles styles;
    // The style is a bit mask: 1 is bold, 2 is italic, 3 is both.
    if (n->FStylePolice & 1) styles.Include(fsBold);
    if (n->FStylePolice & 2) styles.Include(fsItalic);
    c->Font()->SetStyle(styles);
    c->Font()->SetColor(n->FActif ? n->FCouleurActif : n->FCouleurInactif);
    TRect t(x + kTailleEtat + 4, y, Width(), y + HauteurLigne);
    if (n == selection_) {
      c->Brush()->SetColor(TColor(0xF0E0D0));
      // The highlight covers the text plus 2 pixels on either side, not the whole row, and is cut
      // at the control's right edge.
      c->FillRect(TRect(t.Left - 2, t.Top, std::min(t.Left + c->TextWidth(n->Texte) + 2, Width()), t.Bottom));
    }
    // The clear brush keeps the text from painting over the highlight. Solid white is restored
    // afterwards for what the next row draws.
    c->Brush()->SetStyle(bsClear);
    c->DrawText(n->Texte, t, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clWhite);
  }
  // The insertion line of a drag.
  if (glissement_ && cible_) {
    TRect r = RectNoeud(cible_);
    Integer y = r.Top;
    // Dropping after a node means after its whole open branch. If the target is row 2 with two
    // leaf children in rows 3 and 4 and nothing is scrolled, the line goes to 5 * 16 - 2 = 78, the
    // last two pixels of row 4.
    if (!avant_) {
      // At the bottom of the last visible node of the target's branch.
      const TQSSkinDataNoeud* dernier = cible_;
      while (dernier->Deploye && !dernier->Tries.empty()) dernier = dernier->Tries.back();
      y = RectNoeud(dernier).Bottom - 2;
    }
    c->Brush()->SetColor(CouleurTraitInsertion);
    c->FillRect(TRect(indent / 2, y, Width() - 3, y + 2));
  }
}

void TQSSkinTreeControlFixe::MouseDown(TMouseButton button, TShiftState shift, Integer xClient, Integer y) {
  const Integer x = xClient + decalage_;  // in the rows' coordinates
  TQSSkinDataNoeud* n = NoeudEnPosition(x, y);
  // Forgets the previous press first, so that a press on a picture or on empty space cannot start
  // a drag with an old node.
  glisse_ = nullptr;
  // The expand button, in the indentation, of a node that may collapse.
  if (n && panneau_->AvecChoixReduction() && n->FRepliable && !n->Tries.empty() &&
      ZoneSousPointeur(1, XImage(n), x) == TZoneNoeud::Indentation && x >= XImage(n) - Indentation()) {
    n->Deploye = !n->Deploye;
    // Folding shortens the list, so the same value is passed again just to be clamped: with 10
    // rows fitting and the view at 20 of 30, hiding 12 rows brings it back to 8. The press ends
    // here, without touching focus or selection.
    SetPremiereLigne(premiere_);
    Invalidate();
    panneau_->MettreAJourBarres();
    return;
  }
  // Only a press on the text arms a drag. MouseUp also reads glisse_ to tell a press on a text
  // from one on a picture.
  if (n && ZoneSousPointeur(1, XImage(n), x) == TZoneNoeud::Texte) glisse_ = n;
  // The old selection is dropped at once unless its own text is pressed again; the new one is set
  // in MouseUp.
  if (selection_ != glisse_) SetSelection(nullptr);
  yAppui_ = y;
  glissement_ = false;
  TCustomControl::MouseDown(button, shift, xClient, y);
  if (CanFocus()) SetFocus();
  panneau_->MettreAJourBoutons();
}

void TQSSkinTreeControlFixe::MouseMove(TShiftState shift, Integer x, Integer y) {
  TCustomControl::MouseMove(shift, x, y);
  if (!panneau_->AvecGlisserDeplacer() || !shift.Contains(ssLeft) || !glisse_) return;
  // A drag starts after 4 pixels of vertical movement, so a slightly shaky click stays a click.
  // Once started it goes on, even if the pointer returns to where it was pressed.
  if (!glissement_ && std::abs(y - yAppui_) < 4) return;
  glissement_ = true;
  TQSSkinDataNoeud* sous = NoeudEnPosition(x, y);
  // The model decides where the node may land. The target can be null, or a node other than the
  // one under the pointer.
  cible_ = panneau_->Modele().CibleDepot(glisse_, sous);
  if (cible_) {
    TRect r = RectNoeud(sous);
    // "Before" needs the pointer on the target itself, in its upper half: for a row whose top is
    // 32, y = 39 is before and y = 40 is after. If the model redirected the drop to another node,
    // the node goes after it.
    avant_ = sous == cible_ && y < r.Top + HauteurLigne / 2;
  }
  // Near the edges the tree scrolls one line.
  if (y > Height() - 10) SetPremiereLigne(premiere_ + 1);
  else if (y < 10 && premiere_ > 0) SetPremiereLigne(premiere_ - 1);
  // cible_ is a node and not a row number, so the insertion line stays with it when the rows
  // scroll. The repaint is needed without scrolling too, since the target or the side may have
  // changed.
  Invalidate();
}

void TQSSkinTreeControlFixe::MouseUp(TMouseButton button, TShiftState shift, Integer xClient, Integer y) {
  const Integer x = xClient + decalage_;
  // The end of a drag is handled apart: it neither toggles a node nor raises OnMouseUpArbre. A
  // drop without a target, or refused by Deposer, changes nothing but the drag state.
  if (glissement_) {
    glissement_ = false;
    if (glisse_ && cible_ && panneau_->Modele().Deposer(glisse_, cible_, avant_)) {
      SetSelection(glisse_);
      // Needed even after SetSelection, which returns early if the node was already selected
      // although its position has just changed.
      panneau_->MettreAJourBoutons();
    }
    glisse_ = cible_ = nullptr;
    Invalidate();
    return;
  }
  TQSSkinDataNoeud* n = NoeudEnPosition(x, y);
  if (!n) {
    glisse_ = nullptr;
    return;
  }
  TZoneNoeud zone = ZoneSousPointeur(1, XImage(n), x);
  if (zone == TZoneNoeud::Indentation) return;  // not even passed on
  // An inactive node cannot be selected; clicking it clears the selection.
  SetSelection(n->FActif ? n : nullptr);
  // Without reordering (manual drag mode) any click toggles; with it only a
  // click on the state picture that did not press a text.
  if (!panneau_->AvecGlisserDeplacer() || (zone == TZoneNoeud::Image && !glisse_)) panneau_->Basculer(n);
  // Cleared after the toggle test above, which still needs to know whether a text was pressed.
  glisse_ = nullptr;
  TCustomControl::MouseUp(button, shift, xClient, y);
  // Raised after the toggle, so a handler reads the new check state. Buttons and bars are
  // refreshed after it, which takes in changes the handler made to the nodes.
  if (panneau_->OnMouseUpArbre) panneau_->OnMouseUpArbre(panneau_, button, shift, xClient, y);
  panneau_->MettreAJourBoutons();
  panneau_->MettreAJourBarres();
}

void TQSSkinTreeControlFixe::KeyDown(Word& key, TShiftState shift) {
  if ((key == VK_SPACE || key == VK_RETURN) && selection_) {
    panneau_->Basculer(selection_);
    // A zero key marks the stroke as handled. Without a selection, Space and Enter go on to the
    // base class.
    key = 0;
    return;
  }
  TCustomControl::KeyDown(key, shift);
}

void TQSSkinTreeControlFixe::WMKillFocus(TMessage& m) {
  TCustomControl::WMKillFocus(m);
  // The selection lasts as long as the focus; dropping it also disables both arrow buttons.
  SetSelection(nullptr);
}

// ---- The panel ----

TQSSkinTreeControl::TQSSkinTreeControl(TComponent* owner) : TQSCustomPanelArrondi(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
  SetName("panel");
  SetCaption("");
  arrondi_->SetParentRayonCourbure(false);
  arrondi_->SetParentCoinsArrondis(false);
  arrondi_->SetRayonCourbure(2);
  arrondi_->SetCoinsArrondis(TCoinsArrondis());
  arrondi_->SetBordure(true);
  arrondi_->SetLargeurBordure(1);
  TColor bord = JeuCouleurs(JeuCouleursSouris).Couleurs[3];
  arrondi_->CouleurBordure()->SetCouleur(true, bord);
  arrondi_->CouleurBordure()->SetCouleur(false, bord);
  vScroll_ = new TQSbsSkinScrollBar(this);
  vScroll_->SetParent(this);
  vScroll_->SetKind(sbVertical);
  vScroll_->SetVisible(false);
  vScroll_->SetTabStop(false);
  // arbre_ does not exist yet at this point. The lambda captures the panel and reads arbre_ when
  // the bar moves.
  vScroll_->OnChange = [this](TObject*) { arbre_->SetPremiereLigne(vScroll_->Position()); };
  hScroll_ = new TQSbsSkinScrollBar(this);
  hScroll_->SetParent(this);
  hScroll_->SetKind(sbHorizontal);
  hScroll_->SetVisible(false);
  hScroll_->SetTabStop(false);
  hScroll_->OnChange = [this](TObject*) { arbre_->SetDecalage(hScroll_->Position()); };
  panneauBlanc_ = new TPanel(this);
  panneauBlanc_->SetParent(this);
  panneauBlanc_->SetName("PanelTreeControl");
  panneauBlanc_->SetBevelOuter(bvNone);
  panneauBlanc_->SetCaption("");
  panneauBlanc_->SetColor(clWhite);
  arbre_ = new TQSSkinTreeControlFixe(this);
  arbre_->SetParent(panneauBlanc_);
  flecheHaut_.reset(static_cast<TBitmap*>(ChargerImageRessource(TBitmap::StaticClass(), "FlecheVersLeHautPourListe")));
  flecheBas_.reset(static_cast<TBitmap*>(ChargerImageRessource(TBitmap::StaticClass(), "FlecheVersLeBasPourListe")));
  boutonHaut_ = new TQSFlatBoutonImage(this);
  boutonHaut_->SetParent(this);
  boutonHaut_->AffecterImage(flecheHaut_.get());
  boutonHaut_->SetHint("Monter l'élément sélectionné");
  boutonHaut_->OnClick = [this](TObject*) { Monter(); };
  boutonBas_ = new TQSFlatBoutonImage(this);
  boutonBas_->SetParent(this);
  boutonBas_->AffecterImage(flecheBas_.get());
  boutonBas_->SetHint("Descendre l'élément sélectionné");
  boutonBas_->OnClick = [this](TObject*) { Descendre(); };
  // Sizing comes after the children are created, because Resize reaches Disposer and
  // MettreAJourBarres, which use the bars, the buttons and the tree.
  SetBounds(0, 0, 185, 140);
  Disposer();
}

// skin_ is declared before the model and the arrow bitmaps, so by default it would be destroyed
// after them. Its callback uses this panel, so it is ended while those members still exist.
TQSSkinTreeControl::~TQSSkinTreeControl() { skin_.reset(); }

bool TQSSkinTreeControl::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSCustomPanelArrondi::GetInterface(iid, obj);
}

void TQSSkinTreeControl::AppliquerSkin(TQSbsSkinData* donnees) {
  if (!donnees) return;
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  SetColor(jeu.Couleurs[3]);
  arrondi_->CouleurBordure()->SetCouleur(true, jeu.Couleurs[3]);
  arrondi_->CouleurBordure()->SetCouleur(false, jeu.Couleurs[3]);
  for (TBitmap* b : {flecheHaut_.get(), flecheBas_.get()})
    if (b) donnees->RecolorerImages(b, JeuCouleurs(JeuCouleursOlive), &jeu, false);
  // The bitmaps were recoloured in place, so they are handed to the buttons again.
  boutonHaut_->AffecterImage(flecheHaut_.get());
  boutonBas_->AffecterImage(flecheBas_.get());
  // With TraitInsertionSkin off, a colour set through SetCouleurTraitInsertion survives a change
  // of skin.
  if (TraitInsertionSkin) arbre_->CouleurTraitInsertion = jeu.Couleurs[6];
  Invalidate();
}

void TQSSkinTreeControl::WMEraseBkgnd(TMessage& m) {
  // The skin data is looked up late, at the first erase that finds none. skin_ itself is tested
  // because it is null during part of construction and destruction.
  if (skin_ && !skin_->GetQSSkinData()) skin_->InitialiserSkinData();
  TQSCustomPanelArrondi::WMEraseBkgnd(m);
  MettreAJourBarres();
}

TQSSkinDataNoeud* TQSSkinTreeControl::AjouterNoeud(TQSSkinDataNoeud* parent, Byte genre, bool repliable, Integer cle,
                                                   TOrdresNodeTreeControl* ordres, std::intptr_t donnee,
                                                   const std::string& texte, bool coche) {
  // Whether a node can fold is fixed here: SetAvecChoixReduction has to be called before the nodes
  // are added, as turning it on later leaves existing nodes unfoldable.
  TQSSkinDataNoeud* n = modele_.Ajouter(parent, genre, repliable && avecChoixReduction_, cle, ordres, donnee, texte,
                                        coche);
  n->FNomPolice = Font()->Name();
  // Each addition selects the first root again and reapplies the expand or collapse rule to the
  // whole tree, so folding done by the user in between is lost.
  arbre_->SetSelection(PremierNoeud());
  if (ToutDeploye || !avecChoixReduction_) ToutDeployer();
  else ToutReduire();
  MettreAJourBarres();
  return n;
}

void TQSSkinTreeControl::Vider() {
  // Dropped before the model is emptied, so that selection_ does not outlive its node.
  arbre_->SetSelection(nullptr);
  modele_.Vider();
  arbre_->SetPremiereLigne(0);
  arbre_->Invalidate();
  MettreAJourBarres();
}

bool TQSSkinTreeControl::NoeudCoche(std::intptr_t donnee) const {
  auto* n = NoeudDeDonnee(donnee);
  // An unknown donnee gives false, the same answer as an unchecked node.
  return n && n->FCoche;
}

bool TQSSkinTreeControl::NoeudActif(std::intptr_t donnee) const {
  auto* n = NoeudDeDonnee(donnee);
  return n && n->FActif;
}

void TQSSkinTreeControl::CocherDonnee(std::intptr_t donnee, bool valeur) {
  auto* n = NoeudDeDonnee(donnee);
  if (!n) return;
  modele_.Cocher(n, valeur);
  arbre_->Invalidate();
}

void TQSSkinTreeControl::Basculer(TQSSkinDataNoeud* n) {
  if (modele_.Basculer(n)) arbre_->Invalidate();
}

void TQSSkinTreeControl::Selectionner(TQSSkinDataNoeud* n) {
  arbre_->SetSelection(n);
  // Repeated because SetSelection skips the refresh when the node is already selected.
  MettreAJourBoutons();
}

void TQSSkinTreeControl::ToutDeployer() {
  for (auto* n : modele_.OrdreArbre()) n->Deploye = true;
  arbre_->Invalidate();
  MettreAJourBarres();
}

void TQSSkinTreeControl::ToutReduire() {
  // Nodes that cannot fold stay open: they have no expand button, so their children could not be
  // brought back.
  for (auto* n : modele_.OrdreArbre()) n->Deploye = !n->FRepliable;
  arbre_->Invalidate();
  MettreAJourBarres();
}

TQSSkinDataNoeud* TQSSkinTreeControl::PremierNoeud() const {
  return modele_.Racines().empty() ? nullptr : modele_.Racines().front();
}

void TQSSkinTreeControl::Monter() {
  if (avecGlisserDeplacer_ && modele_.Monter(arbre_->Selection())) arbre_->Invalidate();
  MettreAJourBoutons();
}

void TQSSkinTreeControl::Descendre() {
  if (avecGlisserDeplacer_ && modele_.Descendre(arbre_->Selection())) arbre_->Invalidate();
  MettreAJourBoutons();
}

void TQSSkinTreeControl::SetIndent(Integer v) {
  // An indent of 0 does not flatten the tree, since XImage then uses its fixed step of 16.
  indent_ = std::max(v, Integer(0));
  arbre_->Invalidate();
}

void TQSSkinTreeControl::SetAvecChoixReduction(bool v) {
  avecChoixReduction_ = v;
  arbre_->Invalidate();
}

void TQSSkinTreeControl::SetAvecGlisserDeplacer(bool v) {
  avecGlisserDeplacer_ = v;
  // Both calls are needed. This one shows or hides the arrow buttons; MettreAJourBarres then makes
  // the bar visible in reorder mode and, if that changed, lays out again so the buttons are
  // centred in the bar's column.
  Disposer();
  MettreAJourBarres();
  MettreAJourBoutons();
}

void TQSSkinTreeControl::SetAvecScrollBarHorizontal(bool v) {
  avecHorizontale_ = v;
  MettreAJourBarres();
}

void TQSSkinTreeControl::MettreAJourBoutons() {
  TQSSkinDataNoeud* n = arbre_->Selection();
  bool possible = n && avecGlisserDeplacer_ && n->Position() >= 0;
  boutonHaut_->SetEnabled(possible && modele_.PeutMonter(n));
  boutonBas_->SetEnabled(possible && modele_.PeutDescendre(n));
}

void TQSSkinTreeControl::MettreAJourBarres() {
  // Setting the bars and laying out can lead back here through OnChange or Resize, and the flag
  // cuts that loop. The null test covers calls made before the tree is created.
  if (miseAJourBarres_ || !arbre_) return;
  miseAJourBarres_ = true;
  Integer total = Integer(modele_.LignesVisibles().size()), visibles = arbre_->LignesVisibles();
  bool defilable = total > visibles;
  bool avant = vScroll_->Visible();
  // In reorder mode the bar stays visible and is merely disabled when nothing scrolls, which keeps
  // the column holding the arrow buttons at a constant width.
  if (avecGlisserDeplacer_) {
    vScroll_->SetVisible(true);
    vScroll_->SetEnabled(defilable);
  } else {
    vScroll_->SetVisible(defilable && arbre_->Visible());
  }
  if (vScroll_->Visible()) {
    // The page never exceeds the range (the bar refuses it).
    vScroll_->SetPageSize(0);
    // For 20 rows with 8 visible, the range is 0..19 and the page 8. An empty tree gives a range
    // of 0..0.
    Integer maximum = std::max(total - 1, Integer(0));
    vScroll_->SetParams(std::min(arbre_->PremiereLigne(), maximum), 0, maximum);
    vScroll_->SetPageSize(std::min(visibles, maximum));
  }
  bool avantH = hScroll_->Visible();
  Integer contenu = arbre_->LargeurContenu();
  hScroll_->SetVisible(avecHorizontale_ && arbre_->Visible() && arbre_->Width() < contenu);
  if (hScroll_->Visible()) {
    hScroll_->SetPageSize(0);
    hScroll_->SetParams(std::min(arbre_->Decalage(), contenu), 0, contenu);
    hScroll_->SetPageSize(std::min(arbre_->Width(), contenu));
  } else {
    // Without a bar the user could not scroll back, so the offset returns to zero.
    arbre_->SetDecalage(0);
  }
  // The flag is still set while Disposer resizes the children, so a nested call returns at once.
  if (avant != vScroll_->Visible() || avantH != hScroll_->Visible()) Disposer();
  miseAJourBarres_ = false;
}

void TQSSkinTreeControl::Resize() {
  TQSCustomPanelArrondi::Resize();
  Disposer();
  MettreAJourBarres();
}

void TQSSkinTreeControl::Disposer() {
  if (!arbre_) return;
  const Integer W = Width(), H = Height();
  // One pixel less than the bar, because the bar covers the panel's border. At a width of 185 with
  // a 17-pixel bar, lv is 16, the white panel is 167 wide, and the column runs from 168 to 185,
  // exactly the bar's width.
  const Integer lv = vScroll_->Visible() ? vScroll_->Width() - 1 : 0;
  const Integer hh = hScroll_->Visible() ? hScroll_->Height() - 1 : 0;
  boutonHaut_->SetVisible(avecGlisserDeplacer_);
  boutonBas_->SetVisible(avecGlisserDeplacer_);
  panneauBlanc_->SetBounds(1, 1, W - 2 - lv, H - 2 - hh);
  if (hScroll_->Visible())
    hScroll_->SetBounds(0, panneauBlanc_->Top() + panneauBlanc_->Height(), panneauBlanc_->Width() + 2,
                        hScroll_->Height());
  arbre_->SetBounds(EcartGauche, EcartHaut, panneauBlanc_->Width() - EcartGauche, panneauBlanc_->Height() - EcartHaut);
  Integer colonne = panneauBlanc_->Left() + panneauBlanc_->Width();
  Integer largeurColonne = W - colonne;
  // Top of the vertical bar: 0 normally, or just under the two arrow buttons when they occupy the
  // head of the column.
  Integer haut = 0;
  if (avecGlisserDeplacer_) {
    boutonHaut_->SetBounds(colonne + (largeurColonne - boutonHaut_->Width()) / 2, 1, boutonHaut_->Width(),
                           boutonHaut_->Height());
    boutonBas_->SetBounds(boutonHaut_->Left(), boutonHaut_->Top() + boutonHaut_->Height() + 1, boutonBas_->Width(),
                          boutonBas_->Height());
    haut = boutonBas_->Top() + boutonBas_->Height() + 1;
  }
  if (vScroll_->Visible())
    vScroll_->SetBounds(colonne, haut, vScroll_->Width(), panneauBlanc_->Height() - haut + 2);
}

void TQSSkinTreeControl::Paint() {
  TCoinsArrondis coins;
  // The corner set follows the bars, which come and go, so it is rebuilt at each paint. The top
  // right corner is left out in reorder mode, where the arrow buttons and not the bar occupy it.
  if (hScroll_->Visible()) coins.Include(akBasGauche);
  if (vScroll_->Visible() || hScroll_->Visible()) coins.Include(akBasDroit);
  if (vScroll_->Visible() && !avecGlisserDeplacer_) coins.Include(akHautDroit);
  arrondi_->SetCoinsArrondis(coins);
  TQSCustomPanelArrondi::Paint();
}
