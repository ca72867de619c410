/*
 * Converts column widths between screen pixels and printed millimetres, and runs the panel where
 * the user moves and resizes those columns. The free functions hold the arithmetic; the class
 * feeds them the displayed widths together with zonePixels_, which Disposer derives from the bar,
 * and zoneMm_, which DefinirZoneImprimee sets. Both must be set before a conversion means
 * anything. Column moves, typed widths and zone changes pass through Signaler, which tells either
 * an event handler or the column manager. In the pixel sums a column counts for its width plus 1,
 * so code that stores a width takes that pixel off again.
 */
#include "ui/skin/dialogs/QSSkinListeParametrable.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "print/options/UnitesImpression.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSSkinPanel.h"

// Counts from the left and tests the total before adding a column, so the one that crosses the end
// still counts. Widths 99, 49 and 79 in a zone of 120: totals 0 and 100 are below it, 150 is not,
// which gives 2. A zone of 0 or less gives 0.
Integer NombreColonnesImprimeesZone(const std::vector<Integer>& largeurs, Integer zonePixels) {
  Integer total = 0, n = 0;
  for (Integer l : largeurs) {
    if (total >= zonePixels) break;
    ++n;
    total += l + 1;
  }
  return n;
}

// With widths 99, 49 and 79, 120 pixels and 60 mm, the factor is 60 * 10 / 120 = 5. Position 1
// gives 100 * 5 = 500, position 2 keeps only 20 of its 50 pixels and gives 100, position 3 gives
// 0. The sum, 600, is the 60 mm of the zone.
Extended LargeurColonneImprimeeZone(const std::vector<Integer>& largeurs, Integer zonePixels, Extended zoneMm,
                                    Integer position) {
  const Integer n = NombreColonnesImprimeesZone(largeurs, zonePixels);
  // n never exceeds the number of widths, so this test also keeps the index below in range.
  if (position < 1 || position > n) return 0;
  const Extended facteur = zonePixels > 0 ? zoneMm * 10 / zonePixels : 1;
  const Integer l = largeurs[position - 1] + 1;
  if (position < n) return l * facteur;
  // Only the last printed column can cross the end, so the pixels before it are summed for that
  // one alone.
  Integer avant = 0;
  for (Integer i = 0; i < position - 1; ++i) avant += largeurs[i] + 1;
  return (avant + l > zonePixels ? zonePixels - avant : l) * facteur;
}

Extended PixelsVersMmZone(Integer pixels, Integer zonePixels, Extended zoneMm) {
  return zonePixels > 0 ? pixels * zoneMm / zonePixels : 0;
}

Integer MmVersPixelsZone(Extended mm, Integer zonePixels, Extended zoneMm) {
  return zoneMm > 0 ? ArrondiEntierPair(mm * zonePixels / zoneMm) : 0;
}

// Goes through millimetres: width 99 in 400 pixels for 200 mm is 100 * 200 / 400 = 50 mm, which
// over a new zone of 100 mm is 200 pixels, stored as 199. A new zone of 0 mm gives -1, so the
// caller has to clamp the result.
Integer LargeurApresChangementZone(Integer largeur, Integer zonePixels, Extended z0, Extended z1) {
  if (zonePixels <= 0) return largeur;
  return MmVersPixelsZone(z0 * (largeur + 1) / zonePixels, zonePixels, z1) - 1;
}

// Widths 0, 0 and 297 total 300 with their extra pixels. For a zone of 100 the shares are 0, 0 and
// 99, giving widths 1, 1 and 98 that take up 103 pixels; the loop then brings the 98 down to 95
// and the sum to 100.
std::vector<Integer> LargeursDansLaZone(const std::vector<Integer>& largeurs, Integer zonePixels) {
  Int64 total = 0;
  for (Integer l : largeurs) total += l + 1;
  if (zonePixels <= 0 || total <= zonePixels) return largeurs;
  std::vector<Integer> ajustees;
  ajustees.reserve(largeurs.size());
  Int64 somme = 0;
  for (Integer l : largeurs) {
    // The product is formed in 64 bits, since a width times the zone could overflow an Integer.
    // The floor of 1 is what can push the sum back above the zone.
    ajustees.push_back(std::max<Integer>(1, Integer(Int64(l + 1) * zonePixels / total) - 1));
    somme += ajustees.back() + 1;
  }
  // The pixels the narrowest columns kept above their share come out of
  // the widest ones.
  while (somme > zonePixels) {
    auto large = std::max_element(ajustees.begin(), ajustees.end());
    // With more columns than the zone can hold at 1 pixel each, the sum stays too large; stopping
    // here keeps widths from falling below 1 and the loop from running on.
    if (*large <= 1) break;
    --*large;
    --somme;
  }
  return ajustees;
}

// Blanks may stand anywhere, so "1 200" reads as 1200, while a sign, a comma or a point is
// refused. mm is written only when the result is Acceptee.
TSaisieLargeur LireSaisieLargeur(const std::string& texte, Integer& mm) {
  if (texte == "0") return TSaisieLargeur::ColonneNulle;
  std::string t;
  for (char c : texte)
    if (c != ' ') t += c;
  // Nine digits make at most 999999999, which fits an Integer, so stoi cannot throw on what passes
  // this test.
  if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return TSaisieLargeur::ColonneEntiere;
  mm = std::stoi(t);
  return TSaisieLargeur::Acceptee;
}

// Builds the control tree in code: the bar and the label in the top strip, two lines of help at
// the bottom, and the list with the separator over it in between. The bar's 100 pixels are
// provisional until Disposer runs.
TQSSkinListeParametrable::TQSSkinListeParametrable(TComponent* owner)
    : TCustomPanel(owner),
      skin_(std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); })) {
  SetBevelOuter(bvNone);
  SetCaption("");
  groupe_ = new TQSSkinGroupBox(this);
  groupe_->SetParent(this);
  groupe_->SetAlign(alClient);
  groupe_->SetCaption(" Organisation des colonnes ");
  groupe_->Font()->SetName("Arial");
  groupe_->Font()->SetSize(8);
  groupe_->SetBorderWidth(7);
  // Makes a plain child panel owned by this control; a height of 0 leaves the panel's own height,
  // for those whose size comes from their alignment.
  const auto panneau = [this](TWinControl* parent, TAlign a, Integer h) {
    auto* p = new TPanel(this);
    p->SetParent(parent);
    p->SetAlign(a);
    p->SetBevelOuter(bvNone);
    p->SetCaption("");
    p->SetParentColor(true);
    if (h) p->SetHeight(h);
    return p;
  };
  haut_ = panneau(groupe_, alTop, 19);
  barre_ = new TQSSkinPanel(this);
  barre_->SetParent(haut_);
  barre_->SetBounds(0, 0, 100, 16);
  barre_->Font()->SetStyle(TFontStyles{fsBold});
  barre_->Font()->SetSize(10);
  barre_->SetCaption(TexteBarre());
  barre_->OnPaint = [this](TObject*) { PeindreBarre(); };
  etiquette_ = new TLabel(this);
  etiquette_->SetParent(haut_);
  etiquette_->SetCaption("");
  bas_ = panneau(groupe_, alBottom, 32);
  infoHaut_ = panneau(bas_, alTop, 16);
  infoHaut_->SetAlignment(taLeftJustify);
  infoHaut_->SetCaption("- Modifiez l ordre des colonnes en les déplaçant à la souris.");
  infoBas_ = panneau(bas_, alClient, 0);
  infoBas_->SetAlignment(taLeftJustify);
  infoBas_->SetCaption("- Modifiez la largeur des colonnes à la souris ou en saisissant une nouvelle valeur en mm.");
  panneauListe_ = panneau(groupe_, alClient, 0);
  // The zone in pixels follows the available width, so it is computed again whenever the list's
  // panel is resized.
  panneauListe_->OnResize = [this](TObject*) { Disposer(); };
  liste_ = new TQSSkinListe(this);
  liste_->SetParent(panneauListe_);
  liste_->SetAlign(alClient);
  liste_->SetScrollBars(ssHorizontal);
  // The new order is reported through Signaler first, then the move itself. An assigned
  // SurColonneDeplacee replaces the manager's ColonneDeplacee; they are not both called.
  liste_->OnColumnMoved = [this](TObject*, Integer de, Integer vers) {
    Signaler();
    if (SurColonneDeplacee)
      SurColonneDeplacee(this, de, vers);
    else if (gestionnaire_)
      gestionnaire_->ColonneDeplacee();
  };
  liste_->SurTrierColonnes = [this](TObject*, TypeTrisChanges t) {
    if (SurTrierColonnes)
      SurTrierColonnes(this, t);
    else if (gestionnaire_)
      gestionnaire_->TrisChanges(t);
  };
  // The separator has no alignment because Disposer places it over the list, at the end of the
  // bar.
  separateur_ = panneau(panneauListe_, alNone, 0);
  separateur_->SetWidth(2);
  separateur_->SetParentColor(false);
  separateur_->SetColor(JeuCouleurs(JeuCouleursSouris).Couleurs[5]);
}

TQSSkinListeParametrable::~TQSSkinListeParametrable() = default;

bool TQSSkinListeParametrable::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TCustomPanel::GetInterface(iid, obj);
}

// The palette is kept in jeu_ because PeindreBarre and DessinerCelluleLargeur read it each time
// they paint. Without skin data the previous colours stay.
void TQSSkinListeParametrable::AppliquerSkin(TQSbsSkinData* donnees) {
  if (!donnees) return;
  jeu_ = donnees->SkinJeuxCouleurs();
  const auto& c = jeu_.Couleurs;
  Font()->SetColor(c[5]);
  SetColor(c[0]);
  barre_->Font()->SetColor(c[5]);
  separateur_->SetColor(c[6]);
}

std::string TQSSkinListeParametrable::TexteBarre() const {
  return prefixe_ + " " + std::to_string(ArrondiEntierPair(zoneMm_)) + " " + unite_;
}

// Texts are translated before the bar's caption is built, since TexteBarre reads prefixe_ and
// unite_. SurDefinirColonne comes last, so its handler finds the captions in place.
void TQSSkinListeParametrable::Loaded() {
  TCustomPanel::Loaded();
  // A key without a text keeps the French caption set at construction.
  const auto traduire = [](const char* cle, std::string& texte) {
    const std::string t = TraduireCle(cle);
    if (!t.empty()) texte = t;
  };
  std::string titre = "Organisation des colonnes", haut = "Modifiez l ordre des colonnes en les déplaçant à la souris.",
              bas = "Modifiez la largeur des colonnes à la souris ou en saisissant une nouvelle valeur en mm.";
  traduire("QSSkinListeParametrableTitre", titre);
  traduire("VclQrListeParametrableZoneImprimee", prefixe_);
  traduire("VclQrListeParametrableMM", unite_);
  traduire("VclQrListeParametrableInfoHaut", haut);
  traduire("VclQrListeParametrableInfoBas", bas);
  groupe_->SetCaption(" " + titre + " ");
  barre_->SetCaption(TexteBarre());
  infoHaut_->SetCaption("- " + haut);
  infoBas_->SetCaption("- " + bas);
  if (SurDefinirColonne) SurDefinirColonne(this);
}

// A client width of 510 with margins of 5 leaves 500; at a share of 0.8 the bar takes 400,
// zonePixels_ becomes 399 and the label gets the remaining 100. Column widths keep their pixels
// here, so the millimetres they stand for change with the bar.
void TQSSkinListeParametrable::Disposer() {
  largeurDisponible_ = groupe_->ClientWidth() - 2 * marge_;
  const Integer largeurBarre = std::max<Integer>(0, Integer(largeurDisponible_ * rapport_));
  barre_->SetWidth(largeurBarre);
  // A bar of width 0 gives -1, which the zone functions that test for a positive zone treat as no
  // zone.
  zonePixels_ = largeurBarre - 1;
  etiquette_->SetBounds(barre_->Left() + largeurBarre, 0, std::max(0, largeurDisponible_ - largeurBarre), 16);
  separateur_->SetBounds(barre_->Left() + largeurBarre, 0, 2, std::max(0, liste_->Height() - 3));
  // The list fills the same panel and would otherwise be able to cover the separator.
  separateur_->BringToFront();
}

void TQSSkinListeParametrable::SetRapportPositionHorsZone(Extended v) {
  // Written as a negated range so that a NaN is refused as well.
  if (!(v > 0 && v <= 1)) return;
  rapport_ = v;
  Disposer();
  Signaler();
}

// The event, when assigned, takes the place of the manager; with neither, the change goes
// unreported.
void TQSSkinListeParametrable::Signaler() {
  if (ActualiserPointeurInfosColonne)
    ActualiserPointeurInfosColonne(this);
  else if (gestionnaire_)
    gestionnaire_->MemoriserColonnes();
}

// Display positions start at 1. Positions without a column are skipped, and AjusterColonnesALaZone
// skips the same ones so that its index stays in step with this list.
std::vector<Integer> TQSSkinListeParametrable::LargeursAffichees() const {
  std::vector<Integer> l;
  const TColonnesListe& c = liste_->Liste()->Colonnes();
  for (Integer p = 1; p <= c.NombreAffichees(); ++p)
    if (const TypeColonne* col = c.Colonne(c.NumeroAffichee(p))) l.push_back(col->Largeur);
  return l;
}

Integer TQSSkinListeParametrable::NombreColonnesImprimees() const {
  return NombreColonnesImprimeesZone(LargeursAffichees(), zonePixels_);
}

std::string TQSSkinListeParametrable::NomColonneImprimee(Integer position) const {
  const TColonnesListe& c = liste_->Liste()->Colonnes();
  return position >= 1 ? c.NomColonne(c.NumeroAffichee(position)) : std::string();
}

Extended TQSSkinListeParametrable::LargeurColonneImprimee(Integer position) const {
  return LargeurColonneImprimeeZone(LargeursAffichees(), zonePixels_, zoneMm_, position);
}

// The printed columns are the first ones in display order, so comparing the position with their
// count is enough. An unknown name or a column with no display position gives false.
bool TQSSkinListeParametrable::ColonneImprimee(const std::string& nom) const {
  const TColonnesListe& c = liste_->Liste()->Colonnes();
  const Integer numero = c.NumeroColonne(NomColonneCoupe(nom));
  if (numero < 0) return false;
  const Integer p = c.PositionAffichage(numero);
  return p > 0 && p <= NombreColonnesImprimees();
}

bool TQSSkinListeParametrable::AjusterColonnesALaZone() {
  const std::vector<Integer> avant = LargeursAffichees();
  const std::vector<Integer> apres = LargeursDansLaZone(avant, zonePixels_);
  if (apres == avant) return false;
  const TColonnesListe& c = liste_->Liste()->Colonnes();
  std::size_t i = 0;
  for (Integer p = 1; p <= c.NombreAffichees() && i < apres.size(); ++p) {
    const Integer numero = c.NumeroAffichee(p);
    if (c.Colonne(numero)) liste_->Liste()->SetLargeurColonne(numero, apres[i++]);
  }
  return true;
}

// Keeps each column's millimetres by changing its pixels, hidden columns included, so that one
// shown later has the right scale.
void TQSSkinListeParametrable::DefinirZoneImprimee(Extended mm) {
  const Extended ancien = zoneMm_;
  zoneMm_ = mm;
  barre_->SetCaption(TexteBarre());
  // With no earlier zone there is no scale to convert from: the pixel widths stand as they are and
  // nothing is reported.
  if (mm == ancien || ancien <= 0) return;
  // The list is hidden while the widths are written straight into the columns, so it does not show
  // a half-converted row.
  liste_->SetVisible(false);
  TColonnesListe& c = liste_->Liste()->Colonnes();
  for (Integer n = 1; n <= c.Nombre(); ++n)
    if (TypeColonne* col = c.Colonne(n))
      col->Largeur = std::max(0, LargeurApresChangementZone(col->Largeur, zonePixels_, ancien, mm));
  liste_->SetVisible(true);
  liste_->Invalidate();
  Signaler();
}

bool TQSSkinListeParametrable::AppliquerSaisieLargeur(Integer numero, const std::string& texte) {
  Integer mm = 0;
  switch (LireSaisieLargeur(texte, mm)) {
    case TSaisieLargeur::ColonneNulle:
      AfficherMessage(true, TraduireCle("VclQrListeParametrableColonneNulle"), "", GMS_Information, BMS_Ok);
      return false;
    case TSaisieLargeur::ColonneEntiere:
      AfficherMessage(true, TraduireCle("VclQrListeParametrableColonneEntiere"), "", GMS_Information, BMS_Ok);
      return false;
    case TSaisieLargeur::Acceptee:
      break;
  }
  TypeColonne* col = liste_->Liste()->Colonnes().Colonne(numero);
  if (!col) return false;
  // With 400 pixels for 200 mm, a typed 50 gives 100 pixels, stored as 99. The clamp covers a
  // result of 0, which would be stored as -1.
  col->Largeur = std::max(0, MmVersPixelsZone(mm, zonePixels_, zoneMm_) - 1);
  liste_->Invalidate();
  Signaler();
  return true;
}

void TQSSkinListeParametrable::PeindreBarre() {
  TCanvas* c = barre_->Canvas();
  c->Pen()->SetColor(jeu_.Couleurs[5]);
  c->Pen()->SetWidth(3);
  c->Font()->Assign(*barre_->Font());
  const Integer w = barre_->Width();
  // Room left on each side of a sample caption, measured in the bar's font, hence the Assign
  // above. A bar of 400 and a sample of 200 give 100: the left arrow runs from 4 to 104, the right
  // one from 396 to 296. When the text does not fit, only the arrow heads remain.
  const Integer a = std::max<Integer>(0, (w - c->TextWidth("XXX Zone imprimée : 999 mm XXX")) / 2);
  c->MoveTo(4, 7);
  c->LineTo(a + 4, 7);
  c->MoveTo(4, 7);
  c->LineTo(9, 12);
  c->MoveTo(4, 7);
  c->LineTo(9, 2);
  c->MoveTo(w - 4, 7);
  c->LineTo(w - 4 - a, 7);
  c->MoveTo(w - 4, 7);
  c->LineTo(w - 9, 12);
  c->MoveTo(w - 4, 7);
  c->LineTo(w - 9, 2);
  c->Pen()->SetWidth(1);
}

// Paints the background, then the width in millimetres, then the hatching. With the separator at
// 400, a cell from 350 to 450 is white up to 400 and takes colour 1 after it.
void TQSSkinListeParametrable::DessinerCelluleLargeur(TOWKCustomList* liste, Integer, Integer, TListOWKDrawState,
                                                      TRect& r) {
  TCanvas* c = liste->Canvas();
  const Integer sep = separateur_->Left();
  c->Brush()->SetStyle(bsSolid);
  if (r.Left >= sep) {
    c->Brush()->SetColor(jeu_.Couleurs[1]);
    c->FillRect(r);
  } else if (r.Right <= sep) {
    c->Brush()->SetColor(clWhite);
    c->FillRect(r);
  } else {
    c->Brush()->SetColor(clWhite);
    c->FillRect(TRect(r.Left, r.Top, sep, r.Bottom));
    c->Brush()->SetColor(jeu_.Couleurs[1]);
    c->FillRect(TRect(sep, r.Top, r.Right, r.Bottom));
  }
  const Integer largeur = r.Width();
  std::string texte = std::to_string(ArrondiEntierPair(PixelsVersMmZone(largeur + 1, zonePixels_, zoneMm_)));
  c->Font()->SetColor(clBlack);
  c->Font()->SetStyle(TFontStyles{});
  // The unit is added only when number and unit fit together; a narrow column shows the number
  // alone.
  if (c->TextWidth(texte) + c->TextWidth("  " + unite_) < largeur + 1) texte += " " + unite_;
  c->Brush()->SetStyle(bsClear);
  c->TextRect(TRect(r.Left + 2, r.Top, r.Right - 2, r.Bottom), r.Left + 2, r.Top + 2, texte);
  // The part beyond the zone, hatched.
  const Integer fin = etiquette_->Left() + etiquette_->Width();
  if (fin > sep) {
    const TColor avant = c->Pen()->Color();
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetWidth(1);
    const TRect zone(sep, 0, fin, r.Bottom);
    const Integer sauve = c->SaveDC();
    c->IntersectClipRect(zone);
    // Lines start one zone height to the left so that the slanted strokes also fill the left
    // corner: for a zone from 400 to 500 and 20 high, the first goes from (380, 20) to (400, 0).
    // The clip cuts what falls outside.
    for (Integer x = zone.Left - zone.Height(); x < zone.Right; x += 6) {
      c->MoveTo(x, zone.Bottom);
      c->LineTo(x + zone.Height(), zone.Top);
    }
    // Lifts the clip, which would otherwise limit the cells drawn next.
    c->RestoreDC(sauve);
    c->Pen()->SetColor(avant);
  }
}

// The list counts cells from 0 and display positions start at 1, hence col + 1.
void TQSSkinListeParametrable::EditerCelluleLargeur(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                                                    TypeToucheDeValidation& touche) {
  const TColonnesListe& colonnes = liste_->Liste()->Colonnes();
  const Integer numero = colonnes.NumeroAffichee(col + 1);
  const TypeColonne* colonne = colonnes.Colonne(numero);
  if (!colonne) return;
  const std::string montre =
      std::to_string(ArrondiEntierPair(PixelsVersMmZone(colonne->Largeur + 1, zonePixels_, zoneMm_)));
  std::string texte = montre;
  const bool valide =
      EditerCelluleListe(liste, edtText, col, row, 9, true, true, ValiderSurTabulationOuRetour, touche, texte);
  // Abandoned: the width is set again from the millimetres shown.
  continuer = AppliquerSaisieLargeur(numero, valide ? texte : montre) || !valide;
}
