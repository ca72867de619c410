/*
 * Lets a user drag two cursor panels along a header band to pick sort columns, and keeps them
 * above those columns as the list below changes. A cursor turns mouse events on its picture into a
 * header position, then an unscrolled list position, then a column name for the shared decisions
 * object, which holds the column of each criterion and calls back to place cursors or notify the
 * owner. In the other direction, moved, resized or scrolled list columns run Disposer, which lays
 * out header and list before placing the cursors.
 */
#include "ui/controls/VclStLst.h"

#include <algorithm>
#include <memory>

#include "platform/qt/Forms.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Saisies.h"

namespace VclStLst {

namespace {

constexpr Integer kHauteurEntete = 20;

// The widths and lines of grid columns [de, a) of the list.
Integer LargeurColonnes(const TOWKStringList* l, Integer de, Integer a) {
  const Integer ligne = l->CalculerDimensions().Horz.LargeurLigne;
  Integer w = 0;
  // The qualified call counts grid columns from 0, whereas the method TOWKStringList puts in front
  // of it takes column numbers from 1.
  for (Integer c = de; c < a && c < l->ColCount(); ++c) w += l->TOWKCustomList::LargeurColonne(c) + ligne;
  return w;
}

bool AvecBarreHorizontale(const TOWKStringList* l) {
  return l->ScrollBars() == ssHorizontal || l->ScrollBars() == ssBoth;
}

}  // namespace

// --- the sort cursor -------------------------------------------------------------------------------

TCurseurTri::TCurseurTri(TComponent* owner, TypeTris cle, TOWKSortedStringList* liste, const std::string& ressource)
    : TOWKCustomPanel(owner), liste_(liste), cle_(cle) {
  SetBevelOuter(bvNone);
  image_ = new TImage(this);
  image_->SetParent(this);
  image_->SetTransparent(true);
  std::unique_ptr<TGraphic> g(ChargerImageRessource(TBitmap::StaticClass(), ressource));
  image_->Picture()->SetGraphic(g.get());
  largeurImage_ = g->Width();
  hauteurImage_ = g->Height();
  image_->SetBounds(0, 0, largeurImage_, hauteurImage_);
  etiquette_ = new TLabel(this);
  etiquette_->SetParent(this);
  etiquette_->SetAutoSize(true);
  // The picture stays at x = 0 inside the cursor, so Left() + x in the handlers is a header
  // position.
  image_->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) { Presser(b, s, x, y); };
  image_->OnMouseMove = [this](TObject*, TShiftState s, Integer x, Integer y) { Bouger(s, x, y); };
  image_->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) { Relacher(b, s, x, y); };
  image_->OnDblClick = [this](TObject*) { liste_->Decisions().DoubleClic(cle_); };
  SetBounds(0, 1, largeurImage_, hauteurImage_);
}

Integer TCurseurTri::Colonne() const { return liste_->Decisions().Colonne(cle_); }

void TCurseurTri::SetColonne(Integer numero) { liste_->Decisions().SetColonne(cle_, numero); }

void TCurseurTri::SetColonneParNom(const std::string& nom) { liste_->Decisions().SetColonneParNom(cle_, nom); }

void TCurseurTri::Resize() {
  TOWKCustomPanel::Resize();
  // The picture at the left, the label right of it, both centred vertically.
  image_->SetBounds(0, (Height() - hauteurImage_) / 2, largeurImage_, hauteurImage_);
  etiquette_->SetLeft(largeurImage_);
  etiquette_->SetTop((Height() - etiquette_->Height()) / 2);
}

// Fixed columns do not scroll, so positions over them pass unchanged. With no border, one fixed
// column of 20, lines of 1 and two columns of 50 scrolled out, 30 becomes 30 + 102 = 132, and
// VersEcran brings 132 back to 30.
Integer TCurseurTri::VersListe(Integer x) const {
  const TOWKStringList* l = liste_->Liste();
  const Integer fixes = (l->BorderStyle() == bsSingle ? 2 : 0) + LargeurColonnes(l, 0, l->FixedCols());
  if (x < fixes) return x;
  return x + LargeurColonnes(l, l->FixedCols(), l->LeftCol());
}

Integer TCurseurTri::VersEcran(Integer x) const {
  const TOWKStringList* l = liste_->Liste();
  const Integer fixes = (l->BorderStyle() == bsSingle ? 2 : 0) + LargeurColonnes(l, 0, l->FixedCols());
  if (x < fixes) return x;
  return x - LargeurColonnes(l, l->FixedCols(), l->LeftCol());
}

void TCurseurTri::PlacerSurColonne() {
  const Integer numero = Colonne();
  if (numero <= 0) return;
  const TOWKStringList* l = liste_->Liste();
  const std::string nom = l->NomColonne(numero);
  // Only the picture is centred, with the label hanging to its right: unscrolled, a column of 100
  // at 52 and a picture of 16 give 52 + 42 = 94.
  const Integer gauche = VersEcran(l->PositionXColonne(nom)) + (l->LargeurColonne(numero) - largeurImage_) / 2;
  const Integer largeur = largeurImage_ + etiquette_->Width();
  if (Left() != gauche || Width() != largeur) SetBounds(gauche, Top(), largeur, Height());
}

void TCurseurTri::Presser(TMouseButton button, TShiftState shift, Integer x, Integer) {
  // A press that ends an entry under way does only that.
  if (InterrompreSaisieEnPlace(false) || button != mbLeft) return;
  // The second press of a double click starts no drag: its release would
  // drop the cursor on its own column and invert the sort the double click
  // asks to apply again.
  if (shift.Contains(ssDouble)) return;
  // Distance from the grabbed point to the picture's centre, which Bouger adds back so that the
  // cursor does not jump: a picture of 16 grabbed at 3 keeps 5, and 3 + 5 - 8 = 0 moves nothing.
  decalageSaisie_ = largeurImage_ / 2 - x;
  BringToFront();
  // This platform cannot confine the pointer: it is hidden, and the
  // positions computed below are held within the header instead.
  Screen->SetCursor(crNone);
  glissement_ = true;
}

void TCurseurTri::Bouger(TShiftState, Integer x, Integer) {
  if (!glissement_) return;
  TOWKStringList* l = liste_->Liste();
  const Integer demi = largeurImage_ / 2;
  const Integer largeurEntete = liste_->Entete()->Width();
  Integer centre = Left() + x + decalageSaisie_;
  if (centre <= demi) {
    centre = demi + 1;
    // The list scrolls by moving its selected cell, one column per mouse move past the edge, down
    // to the first column that is not fixed.
    if (AvecBarreHorizontale(l) && l->Col() > l->FixedCols()) l->DeplacerCellule(l->Col() - 1, l->Row(), true);
    l->RendreVisible(l->Col(), l->Row());
  } else if (centre - demi > largeurEntete - Width()) {
    // With a header of 300, a picture of 16 and no label width, centre becomes 291 and the left
    // edge stops at 283; on the other side it stops at 1.
    centre = largeurEntete - Width() + demi - 1;
    if (AvecBarreHorizontale(l) && l->Col() < l->ColCount() - 1) l->DeplacerCellule(l->Col() + 1, l->Row(), true);
    l->RendreVisible(l->Col(), l->Row());
  }
  // Set after the scrolling above, which can run Disposer and place the cursors again in mid-drag.
  if (Left() != centre - demi) SetLeft(centre - demi);
}

void TCurseurTri::Relacher(TMouseButton, TShiftState, Integer x, Integer) {
  if (!glissement_) return;
  Screen->SetCursor(crDefault);
  glissement_ = false;
  const Integer demi = largeurImage_ / 2;
  const Integer largeurEntete = liste_->Entete()->Width();
  // std::clamp needs a lower bound that does not exceed the upper one; the inner max ensures it
  // when the header is narrower than the cursor.
  const Integer centre = std::clamp(Left() + x, demi + 1, std::max(demi + 1, largeurEntete - Width() + demi));
  liste_->Decisions().Deposer(cle_, liste_->Liste()->NomColonneEnPosition(VersListe(centre)));
}

// --- the sortable list -----------------------------------------------------------------------------

TOWKSortedStringList::TOWKSortedStringList(TComponent* owner)
    : TCustomControl(owner),
      entete_(new TOWKPanel(this)),
      liste_(new TOWKStringList(this)),
      decisions_(liste_->Colonnes()),
      curseurs_{nullptr, nullptr} {
  entete_->SetParent(this);
  entete_->SetBevelOuter(bvLowered);
  entete_->SetCaption("");
  // Top 1 and a height 2 less than the header's leave its one-pixel bevel visible: 18 for a header
  // of 20.
  entete_->OnPostResize = [this](TObject*) {
    for (TCurseurTri* c : curseurs_)
      if (c) c->SetBounds(c->Left(), 1, c->Width(), std::max(0, entete_->Height() - 2));
  };
  curseurs_[0] = new TCurseurTri(this, 1, this, "CURSEURTRI1");
  curseurs_[1] = new TCurseurTri(this, 2, this, "CURSEURTRI2");
  for (TCurseurTri* c : curseurs_) c->SetParent(entete_);
  liste_->SetParent(this);
  liste_->SetTabStop(false);

  decisions_.SurPlacer = [this](TypeTris cle) { Curseur(cle)->PlacerSurColonne(); };
  decisions_.SurTrierColonnes = [this](TypeTrisChanges t) {
    if (SurTrierColonnes) SurTrierColonnes(this, t);
  };
  decisions_.SurInverserTri = [this](TypeTrisChanges t) {
    if (SurInverserTri) SurInverserTri(this, t);
  };
  decisions_.SurApresTri = [this] {
    InvaliderControlesFils(entete_);
    Invalidate();
    liste_->AfficherSelection();
  };
  // Moves of the list's columns move the cursors.
  liste_->OnColumnMoved = [this](TObject*, Integer de, Integer vers) {
    if (OnColumnMoved) OnColumnMoved(this, de, vers);
    Disposer();
  };
  // The composite occupies four events of the inner list. A handler set for one of them directly
  // on Liste() would replace this one and leave the cursors behind; owners use the events of the
  // same name here.
  liste_->OnColWidthsChanged = [this](TObject*) {
    if (OnColWidthsChanged) OnColWidthsChanged(this);
    Disposer();
  };
  liste_->SurTailleColonneChangee = [this](TObject*, Integer numero) {
    if (SurTailleColonneChangee) SurTailleColonneChangee(this, numero);
    Disposer();
  };
  liste_->OnTopLeftChanged = [this](TObject*) {
    if (OnTopLeftChanged) OnTopLeftChanged(this);
    Disposer();
  };

  // No criteria: cursors and header hidden.
  decisions_.SetNombreTris(1);
  // Going through 1 first makes 0 a change: SetNombreTris returns before hiding anything when the
  // decisions object answers false.
  SetNombreTris(0);
  SetBounds(Left(), Top(), liste_->ColCount() * liste_->DefaultColWidth(),
            liste_->RowCount() * liste_->DefaultRowHeight());
}

void TOWKSortedStringList::SetNombreTris(Integer n) {
  if (!decisions_.SetNombreTris(n)) return;
  for (TypeTris cle : {1, 2}) Curseur(cle)->SetVisible(NombreTris() >= cle);
  entete_->SetVisible(NombreTris() > 0);
  // Comes after SetVisible because Disposer takes the header's height from its visibility.
  Disposer();
}

void TOWKSortedStringList::Disposer() {
  const Integer haut = entete_->Visible() ? kHauteurEntete : 0;
  entete_->SetBounds(0, 0, Width(), haut);
  liste_->SetBounds(0, haut, Width(), std::max(0, Height() - haut));
  PlacerCurseurs();
}

void TOWKSortedStringList::Resize() {
  TCustomControl::Resize();
  Disposer();
}

void TOWKSortedStringList::Invalidate() {
  TCustomControl::Invalidate();
  if (entete_) entete_->Invalidate();
  for (TCurseurTri* c : curseurs_)
    if (c) c->Invalidate();
  if (liste_) liste_->Invalidate();
}

}  // namespace VclStLst
