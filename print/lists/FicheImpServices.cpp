/*
 * Fills, paginates and sizes the services prints. Remplir has the screen build its columns, cuts
 * them into groups, reads the source rows, adds an optional totals row and paginates the result
 * into the row table. Largeurs turns the weights of that same column set into widths, so Remplir
 * must run before the bands ask for their columns. The heading helpers look columns up in the
 * shared catalogue under a guard.
 */
#include "print/lists/FicheImpServices.h"

#include "data/resources/SupFamilles.h"
#include "display/lists/ActionsListes.h"
#include "display/lists/SupColon.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "viewmodel/EtatListes.h"

TFicheImpServices::TFicheImpServices(TComponent* owner, Byte liste) : TFicheImpressionListe(owner, false), liste_(liste) {
  SetCaption("Impression");
  if (::ListeServices != liste_ || NombreLignesServices() == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  dessin_.Titre = [this](const std::string& cle, TCanvas* c, const TRect& r) { return Titre(cle, c, r); };
}

void TFicheImpServices::Regler() {
  QRVCLReport1.LignesFixes = 3;
  QRVCLReport1.Couleur = !NoirEtBlanc();
}

Cardinal TFicheImpServices::Remplir() {
  colonnes_ = {};
  ConstruireColonnes(colonnes_);
  DecouperGroupesServices(colonnes_, TailleGroupe());
  dessin_.CleRouge = CleRouge();
  sources_ = LireLignesServicesImprimees(colonnes_, {TexteLibelleServiceCourant, TexteValeurServiceCourante});
  const TLigneServiceSource* totaux = nullptr;
  if (AvecTotaux()) {
    totaux_ = {};
    totaux_.Niveau = NiveauTotauxServices;
    // One cell per label column, so that the totals line up with the rows; all stay empty but the
    // first, which takes the caption.
    totaux_.Libelles.assign(colonnes_.Libelles.size(), std::string());
    if (!totaux_.Libelles.empty()) totaux_.Libelles[0] = CelluleTexte(TraduireCle("EcrImpServiceEnseignantTotaux"), 13);
    for (const TColonneValeurServices& c : colonnes_.Fixes) totaux_.Fixes.push_back(TexteTotalServiceImprime(c));
    for (const TColonneValeurServices& c : colonnes_.Valeurs) totaux_.Valeurs.push_back(TexteTotalServiceImprime(c));
    totaux = &totaux_;
  }
  PaginerServices(sources_, LignesParPage(), colonnes_.NombreGroupes(), totaux, Completer(), lignes_);
  return lignes_.Nombre();
}

void TFicheImpServices::Liberer() {
  lignes_.Vider();
  sources_.clear();
}

// The groups must be cut already, since with a single group its size is read from Groupes.front().
TFicheImpServices::TLargeurs TFicheImpServices::Largeurs(Extended largeurMm) const {
  const Integer libelle = PoidsLibelle();
  Integer somme = PoidsSupplementaire() + libelle * Integer(colonnes_.Libelles.size()) + 120 * Integer(colonnes_.Fixes.size());
  if (colonnes_.NombreGroupes() > 1 && PoidsGroupes() > 0)
    somme += PoidsGroupes();
  else
    somme += 120 * (colonnes_.NombreGroupes() > 1 ? colonnes_.TailleGroupe : colonnes_.Groupes.front());
  // Weights are scaled to fill the width: 190 mm over a weight sum of 1800 gives 1900 / 1800,
  // about 1.06, so a weight of 120 becomes some 127 tenths of a millimetre. A sum of zero keeps
  // the scale at 1 and avoids the division.
  const Extended echelle = somme > 0 ? largeurMm * 10 / somme : 1;
  TLargeurs l;
  l.Libelles.assign(colonnes_.Libelles.size(), DixiemesVersMm(1) * libelle * echelle);
  l.Fixes.assign(colonnes_.Fixes.size(), DixiemesVersMm(1) * 120 * echelle);
  l.Valeur = DixiemesVersMm(1) * 120 * echelle;
  return l;
}

void TFicheImpServices::DefinirColonnes(TQRVCLBande& bande) {
  const TLargeurs l = Largeurs(QRVCLReport1.LargeurDisponible);
  dessin_.DefinirColonnes(bande, QRVCLReport1.NumeroBande, l.Libelles, l.Fixes, l.Valeur);
}

std::string TFicheImpServices::TitreCatalogue(Byte liste, const std::string& cle, TCanvas* c, const TRect& cellule) {
  TGardeColonne garde;
  if (!TrouverColonne(liste, cle)) return {};
  std::string titre = TitreLongColonne();
  if (!c) return titre;
  if (c->TextWidth(titre) > cellule.Right - cellule.Left - 2 * c->TextWidth("i")) titre = TitreCourtColonne();
  return titre;
}

bool TFicheImpServices::ColonneImprimee(Byte liste, const std::string& cle) {
  TGardeColonne garde;
  // A key the catalogue does not hold counts as printed; a known one needs both flags.
  if (!TrouverColonne(liste, cle)) return true;
  const Byte o = TableColonnes->Options;
  return (o & OptionColonneDisponible) && (o & OptionColonneAffichee);
}

std::string TFicheImpServices::TitreFamille(Byte genreFamille, Byte liste, const std::string& cle, TCanvas* c,
                                            const TRect& cellule) {
  const Integer rang = Integer(FamilleAfficheeParGenre[genreFamille]);
  // The family's own name wins; the catalogue heading serves when no family has that rank.
  if (ExisteFamilleDeRang(rang, genreFamille)) return NomFamilleDeRang(rang, genreFamille);
  return TitreCatalogue(liste, cle, c, cellule);
}
