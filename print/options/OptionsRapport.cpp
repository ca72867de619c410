/*
 * Converts report, target and printable options into lengths for layout, and moves them to and
 * from a property tree. Margins, fonts and image sizes ask for the converter in use at each
 * conversion and keep no result, so the same options can give other pixel counts once that
 * converter changes. Reading lays stored values over those already held, and a derived class
 * handles its parent's keys before its own. The printer and e-mail targets query the printer state
 * hook while being constructed, so creating the options of a list report already calls it twice.
 */
#include "print/options/OptionsRapport.h"

#include <algorithm>
#include <cmath>

#include "print/options/ProprietesImpression.h"

// Has to be filled before target options are constructed if their minimum margins are to reflect a
// printer; a later change reaches the printer target through LireMargesImprimante.
THook<TEtatImprimante()> EtatImprimanteHook;
THook<void(const std::string& cle, void* parametre)> OuvrirImpressionHook;

using namespace props_imp;

namespace {

// Writes straight into the node received, so the caller chooses the subtree.
void EcrireRendu(TProprietes& p, const TRenduImage& r) {
  Ecrire(p, "FormatDocument", r.Format);
  Ecrire(p, "TailleDocumentPersonnaliseX", r.Largeur);
  Ecrire(p, "TailleDocumentPersonnaliseY", r.Hauteur);
  Ecrire(p, "UniteDocumentPersonnalise", r.Unite);
}
void LireRendu(const TProprietes& p, TRenduImage& r) {
  Lire(p, "FormatDocument", r.Format);
  Lire(p, "TailleDocumentPersonnaliseX", r.Largeur);
  Lire(p, "TailleDocumentPersonnaliseY", r.Hauteur);
  Lire(p, "UniteDocumentPersonnalise", r.Unite);
}

// The printer's physical offsets in centimetres.
void MargesPhysiques(TMarges& m) {
  // One snapshot serves both axes. A resolution of 0 means no printer and would otherwise divide
  // by zero; the margin is then 0. Example: an offset of 100 pixels at 600 per inch gives 100 *
  // 2.54 / 600, about 0.42 cm.
  const TEtatImprimante e = EtatImprimanteHook();
  const Extended x = e.ResolutionX > 0 ? e.DecalageX * 2.54 / e.ResolutionX : 0;
  const Extended y = e.ResolutionY > 0 ? e.DecalageY * 2.54 / e.ResolutionY : 0;
  // The state holds one offset per axis, so opposite edges get the same margin.
  m.SetGauche(x);
  m.SetDroite(x);
  m.SetHaut(y);
  m.SetBas(y);
}

}  // namespace

Extended TMargesBase::Marge(Integer indice) const { return indice >= 0 && indice < 4 ? marges_[indice] : 0; }

void TMargesBase::DefinirMarge(Integer indice, Extended valeur) {
  if (indice >= 0 && indice < 4) marges_[indice] = valeur;
}

Extended TMargesBase::MargeMm(Integer indice) const {
  const Extended m = Marge(indice);
  switch (unite_) {
    case impCentimetre:
      return m * 10;
    case impInch:
      return m * 25.4;
    case impPixel: {
      const TConvertisseurUnitesImp c = ConvertisseurUnitesImp();
      // The cast drops the fraction, where EnMillimetres rounds: 12.7 counts as 12 pixels here and
      // as 13 there.
      const Integer px = static_cast<Integer>(m);
      return indice % 2 == 0 ? c.PixelsVersMmX(px) : c.PixelsVersMmY(px);
    }
  }
  // Reached when the unit is none of the three cases: the value goes back unconverted.
  return m;
}

// Differs from MargeMm for pixels alone. The count is rounded half to even (2.5 gives 2), brought
// from device to screen pixels, then converted to millimetres, with the same axis in both steps.
Extended TMargesBase::EnMillimetres(Integer indice) const {
  if (unite_ != impPixel) return MargeMm(indice);
  const TConvertisseurUnitesImp c = ConvertisseurUnitesImp();
  const Integer px = ArrondiEntierPair(Marge(indice));
  return indice % 2 == 0 ? c.PixelsVersMmX(c.PixelsVersPixelsEcranX(px)) : c.PixelsVersMmY(c.PixelsVersPixelsEcranY(px));
}

Integer TMargesBase::EnPixels(Integer indice) const {
  const Extended m = Marge(indice);
  const TConvertisseurUnitesImp c = ConvertisseurUnitesImp();
  // Relies on the index order left, top, right, bottom: 1 and 3 are the vertical margins. An index
  // outside 0 to 3 is harmless, as Marge answers 0 for it.
  const bool vertical = indice % 2 == 1;
  switch (unite_) {
    case impCentimetre:
      return vertical ? c.CentimetresVersPixelsY(m) : c.CentimetresVersPixelsX(m);
    case impInch:
      return vertical ? c.PoucesVersPixelsY(m) : c.PoucesVersPixelsX(m);
    case impPixel:
      // Halves go up, even for negative values: 2.5 gives 3 and -2.5 gives -2.
      return static_cast<Integer>(std::floor(m + 0.5));
  }
  return 0;
}

// Works on the shared base, so margins of different derived classes can be copied into each other;
// all four entries are taken, including those the target class has no accessor for.
void TMargesBase::Copier(const TMargesBase& source) {
  unite_ = source.unite_;
  for (Integer i = 0; i < 4; ++i) marges_[i] = source.marges_[i];
}

Integer TPoliceImpression::TaillePixels(Integer delta) const {
  // The delta is in points and is added before the conversion; adding it to the pixel result would
  // make its effect depend on the resolution.
  return ConvertisseurUnitesImp().PointsVersPixels(TailleSouhaitee + delta);
}

Integer TPoliceImpression::TaillePixelsMin() const { return ConvertisseurUnitesImp().PointsVersPixels(TailleMin); }

void TRenduImage::DimensionsPersonnaliseesDixiemesMm(Integer& largeur, Integer& hauteur) const {
  const TConvertisseurUnitesImp c = ConvertisseurUnitesImp();
  // Multiplying before rounding keeps the tenths: 270.93 mm gives 2709, not 2710.
  largeur = ArrondiEntierPair(c.PixelsVersMmX(Largeur) * 10);
  hauteur = ArrondiEntierPair(c.PixelsVersMmY(Hauteur) * 10);
}

namespace {
// Portrait sizes of formats A5, A4 and A3 in millimetres.
const Integer kFormatsMm[3][2] = {{148, 210}, {210, 297}, {297, 420}};
}  // namespace

void TRenduImage::DimensionsPixels(Integer& largeur, Integer& hauteur) const {
  // The format doubles as the row index of the size table, so the rows have to follow the order of
  // the Rendu constants. RenduPersonnalise, and any unknown number read from a tree, takes the
  // custom size instead of indexing past the table.
  if (Format >= RenduA5 && Format <= RenduA3) {
    const TConvertisseurUnitesImp c = ConvertisseurUnitesImp();
    largeur = c.MmVersPixelsX(kFormatsMm[Format][0]);
    hauteur = c.MmVersPixelsY(kFormatsMm[Format][1]);
  } else {
    largeur = Largeur;
    hauteur = Hauteur;
  }
}

void TRenduImage::DimensionsDixiemesMm(Integer& largeur, Integer& hauteur) const {
  if (Format >= RenduA5 && Format <= RenduA3) {
    // Fixed formats need no converter here: A4 is 2100 by 2970 at any resolution.
    largeur = kFormatsMm[Format][0] * 10;
    hauteur = kFormatsMm[Format][1] * 10;
  } else {
    DimensionsPersonnaliseesDixiemesMm(largeur, hauteur);
  }
}

void TOptionsCibleImprimante::LireMargesImprimante() { MargesPhysiques(MargesMinimales); }

void TOptionsCibleImprimante::LireProprietes(const TProprietes& p) {
  Lire(p, "CopiesTriees", CopiesTriees);
  Lire(p, "FormatPapier", FormatPapier);
  Lire(p, "NoirEtBlanc", NoirEtBlanc);
}

void TOptionsCibleImprimante::EcrireProprietes(TProprietes& p) const {
  Ecrire(p, "CopiesTriees", CopiesTriees);
  Ecrire(p, "FormatPapier", FormatPapier);
  Ecrire(p, "NoirEtBlanc", NoirEtBlanc);
}

void TOptionsCibleImage::LireProprietes(const TProprietes& p) {
  // When the subtree exists it replaces the node entirely: a key it lacks keeps its current value
  // and is not looked up in the parent.
  const TProprietes* html = SousArbreLu(p, "ImageHTML");
  LireRendu(html ? *html : p, Rendu);
}

void TOptionsCibleImage::EcrireProprietes(TProprietes& p) const { EcrireRendu(p, Rendu); }

// Runs after the image target's constructor, which has chosen the custom format, and replaces that
// choice with A4.
TOptionsCibleEmail::TOptionsCibleEmail() {
  Rendu.Format = RenduA4;
  Rendu.Unite = UniteRenduMm;
  MargesPhysiques(MargesMinimales);
}

void TOptionsCibleEmail::LireProprietes(const TProprietes& p) {
  TOptionsCibleImage::LireProprietes(p);
  Lire(p, "DocumentImprimable", DocumentImprimable);
  Lire(p, "ApercuDansEditeur", ApercuDansEditeur);
  Lire(p, "AjusterDansEditeur", AjusterDansEditeur);
  Lire(p, "TypeDocument", TypeDocument);
  // Has to follow both reads. A tree holding just DocumentImprimable = false leaves the preview at
  // its default of false, and this line then turns the printable document back on.
  if (!DocumentImprimable && !ApercuDansEditeur) DocumentImprimable = true;
}

void TOptionsCibleEmail::EcrireProprietes(TProprietes& p) const {
  TOptionsCibleImage::EcrireProprietes(p);
  Ecrire(p, "DocumentImprimable", DocumentImprimable);
  Ecrire(p, "ApercuDansEditeur", ApercuDansEditeur);
  Ecrire(p, "AjusterDansEditeur", AjusterDansEditeur);
  Ecrire(p, "TypeDocument", TypeDocument);
}

void TOptionsCiblePDF::LireProprietes(const TProprietes& p) {
  TOptionsCibleImage::LireProprietes(p);
  Lire(p, "UnDocumentParRessource", UnDocumentParRessource);
  Lire(p, "OuvertureDossier", OuvertureDossier);
}

void TOptionsCiblePDF::EcrireProprietes(TProprietes& p) const {
  TOptionsCibleImage::EcrireProprietes(p);
  Ecrire(p, "UnDocumentParRessource", UnDocumentParRessource);
  Ecrire(p, "OuvertureDossier", OuvertureDossier);
}

namespace {

// The footer lines stored as one text, the lines joined by CR LF.
std::string JoindreLignes(const std::vector<std::string>& lignes) {
  std::string s;
  // The separator goes before every line but the first, so empty lines survive: "a", "", "b" gives
  // "a", CR LF, CR LF, "b".
  for (std::size_t i = 0; i < lignes.size(); ++i) s += (i ? "\r\n" : "") + lignes[i];
  return s;
}

std::vector<std::string> SeparerLignes(const std::string& texte) {
  std::vector<std::string> lignes;
  // Without this test the loop would return one empty line for an empty text instead of none.
  if (texte.empty()) return lignes;
  std::size_t debut = 0;
  for (;;) {
    std::size_t fin = texte.find("\r\n", debut);
    // A text ending in CR LF yields a last empty line, mirroring JoindreLignes. A lone LF does not
    // separate and stays inside its line.
    lignes.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 2;
  }
  return lignes;
}

}  // namespace

// The values are centimetres, the unit given to these members at their declaration.
TOptionsRapport::TOptionsRapport() {
  Marges.SetHaut(1.0);
  Marges.SetBas(1.0);
  Marges.SetGauche(1.0);
  Marges.SetDroite(1.0);
  MargesHautEtBas.SetHaut(0.5);
  MargesHautEtBas.SetBas(0.5);
  MargePied.SetVertical(0.3);
}

void TOptionsRapport::LireProprietes(const TProprietes& p) {
  Lire(p, "Orientation", Orientation);
  Lire(p, "Page.Entete.NomBase", ImprimerNomBase);
  Lire(p, "Page.Entete.NomEtablissement", ImprimerEtablissement);
  Lire(p, "Page.Entete.NumPage", ImprimerNumPage);
  Lire(p, "Page.Entete.Date", ImprimerDate);
  // Names in the index order of Marge and DefinirMarge. The writer stores them in another order,
  // which does not matter since they are read by name.
  static const char* const kMarges[4] = {"Gauche", "Haut", "Droite", "Bas"};
  for (Integer i = 0; i < 4; ++i) {
    // Starts from the current margin so that an absent key writes the same value back.
    Extended m = Marges.Marge(i);
    LireReel(p, std::string("Page.Marges.") + kMarges[i], m);
    Marges.DefinirMarge(i, m);
  }
  TypeValeurProp v;
  // Presence is tested apart from content: an absent key keeps the footer lines, while a stored
  // empty text clears them.
  if (p.Chercher("Page.Pied", v)) LignesPied = SeparerLignes(ValeurPropEnChaine(v));
  LirePolice(p, "PolicePied", PolicePied);
}

void TOptionsRapport::EcrireProprietes(TProprietes& p) const {
  Ecrire(p, "Orientation", Orientation);
  // Each subtree is created before the keys under it, and the sequence of calls sets the stored
  // order.
  SousArbre(p, "Page");
  Ecrire(p, "Page.Pied", JoindreLignes(LignesPied));
  SousArbre(p, "Page.Entete");
  Ecrire(p, "Page.Entete.NomBase", ImprimerNomBase);
  Ecrire(p, "Page.Entete.NomEtablissement", ImprimerEtablissement);
  Ecrire(p, "Page.Entete.NumPage", ImprimerNumPage);
  Ecrire(p, "Page.Entete.Date", ImprimerDate);
  SousArbre(p, "Page.Marges");
  EcrireReel(p, "Page.Marges.Haut", Marges.Haut());
  EcrireReel(p, "Page.Marges.Bas", Marges.Bas());
  EcrireReel(p, "Page.Marges.Gauche", Marges.Gauche());
  EcrireReel(p, "Page.Marges.Droite", Marges.Droite());
  SousArbre(p, "PolicePied");
  EcrirePolice(p, "PolicePied", PolicePied);
}

void TOptionsRapportListe::LireProprietes(const TProprietes& p) {
  TOptionsRapport::LireProprietes(p);
  // A missing subtree skips that target, which keeps its present options. The target receives its
  // own node, so its key names are relative to it.
  if (const TProprietes* c = SousArbreLu(p, "CibleImprimante")) CibleImprimante.LireProprietes(*c);
  if (const TProprietes* c = SousArbreLu(p, "CibleEmail")) CibleEmail.LireProprietes(*c);
  if (const TProprietes* c = SousArbreLu(p, "CiblePDF")) CiblePDF.LireProprietes(*c);
  Lire(p, "AvecEntete", AvecEntete);
  Lire(p, "AvecPied", AvecPied);
  Lire(p, "TexteEntete", TexteEntete);
  Lire(p, "TextePied", TextePied);
  LirePolice(p, "Police", Police);
}

void TOptionsRapportListe::EcrireProprietes(TProprietes& p) const {
  TOptionsRapport::EcrireProprietes(p);
  CibleImprimante.EcrireProprietes(SousArbre(p, "CibleImprimante"));
  CibleEmail.EcrireProprietes(SousArbre(p, "CibleEmail"));
  CiblePDF.EcrireProprietes(SousArbre(p, "CiblePDF"));
  Ecrire(p, "AvecEntete", AvecEntete);
  Ecrire(p, "AvecPied", AvecPied);
  Ecrire(p, "TexteEntete", TexteEntete);
  Ecrire(p, "TextePied", TextePied);
  SousArbre(p, "Police");
  EcrirePolice(p, "Police", Police);
}

TOptionsImprimable::TOptionsImprimable() {
  GouttieresBlocs.SetHorizontal(1.0);
  GouttieresBlocs.SetVertical(1.0);
  // Top and bottom are slightly larger than left and right, so EspacementTexte normally follows
  // the horizontal pair.
  MargesTexte.SetHaut(0.05);
  MargesTexte.SetBas(0.05);
  MargesTexte.SetGauche(0.04);
  MargesTexte.SetDroite(0.04);
  MargeCommentaire.SetVertical(0.05);
}

Integer TOptionsImprimable::HauteurLignePolice(Integer delta) const {
  // Each term is converted to whole pixels before the sum. At 600 dpi, 8 points give 66 and each
  // 0.05 cm margin gives 11, so the line is 88 pixels high.
  return Police.TaillePixels(delta) + MargesTexte.EnPixels(1) + MargesTexte.EnPixels(3);
}

Integer TOptionsImprimable::HauteurLigneCommentaire(Integer delta) const {
  return PoliceCommentaire.TaillePixels(delta) + MargesTexte.EnPixels(1) + MargesTexte.EnPixels(3);
}

Integer TOptionsImprimable::EspacementTexte() const {
  Integer m = MargesTexte.EnPixels(0);
  for (Integer i = 1; i < 4; ++i) m = std::min(m, MargesTexte.EnPixels(i));
  // Integer division: at 600 dpi the 0.04 cm margins give 9 pixels, and 27 / 4 gives 6. A margin
  // of 1 pixel would give 0, hence the floor of 1.
  return std::max(1, 3 * m / 4);
}

void TOptionsImprimable::LireProprietes(const TProprietes& p) {
  // Read through a plain integer so the range can be checked before the cast; a stored 7 leaves
  // the current policy in place. The test relies on the policies being numbered without gaps.
  Integer g = GestionRenvois;
  Lire(p, "GestionRenvois", g);
  if (g >= impRenvoisAucun && g <= impRenvoisCumulesALaFin) GestionRenvois = TypeGestionRenvoisImp(g);
  LirePolice(p, "Police", Police);
  Lire(p, "EstRenvoisParBloc", EstRenvoisParBloc);
  LirePolice(p, "RenduTitre.Police", RenduTitre.Police);
  LirePolice(p, "PoliceCommentaire", PoliceCommentaire);
}

void TOptionsImprimable::EcrireProprietes(TProprietes& p) const {
  Ecrire(p, "GestionRenvois", Integer(GestionRenvois));
  SousArbre(p, "Police");
  EcrirePolice(p, "Police", Police);
  Ecrire(p, "EstRenvoisParBloc", EstRenvoisParBloc);
  // Of the title's rendering just the font is stored; its style, alignment and margins keep what
  // the object holds after a read.
  SousArbre(p, "RenduTitre");
  SousArbre(p, "RenduTitre.Police");
  EcrirePolice(p, "RenduTitre.Police", RenduTitre.Police);
  SousArbre(p, "PoliceCommentaire");
  EcrirePolice(p, "PoliceCommentaire", PoliceCommentaire);
}
