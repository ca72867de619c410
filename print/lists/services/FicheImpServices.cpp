/*
 * Prints the rows of the services display as a paged table whose columns follow the user's print
 * catalogue. The catalogue is first brought in step with the preferences and families, and only
 * then opened by the column manager. Remplir does the work in a fixed order: choose the columns,
 * cut them into groups, copy the row texts, add the totals, then page. The printed rows point back
 * into the copied ones, so both live in the form until Liberer. Catalogue access goes through one
 * shared current record, TableColonnes, which is why guards are taken before moving it.
 */
#include "print/lists/services/FicheImpServices.h"

#include <algorithm>
#include <cstring>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "database/RecordStore.h"
#include "display/lists/ActionsListes.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SelectionListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/settings/ServicesEcran.h"

namespace {

// A true prefix test: rfind with position 0 can match only at the start. Keys carry a list suffix,
// so "ColDureeEnseignee" has to match "ColDureeEnseigneeSM" as well.
bool Commence(const std::string& cle, const char* racine) { return cle.rfind(racine, 0) == 0; }

bool CleLibelle(const std::string& cle) {
  for (const char* r : {"ColFamille", "ColProfesseur", "ColMatiere", "ColDiplome", "ColSalle"})
    if (Commence(cle, r)) return true;
  return false;
}
// The subjects' services show their subject column as the user chose.
bool ColonneMatiereMontree() {
  return !ParametresUtilisateur() || ParametresUtilisateur()->Valeurs().ServicesAfficherColonneMatiere;
}
// Two keys are matched whole, "Bidon" anywhere in the key. The answer for "ColMatiereSM" follows
// the user's preference, so it can change from one opening to the next.
bool CleJamaisProposee(const std::string& cle) {
  return cle == "ColComposanteSC" || cle.find("Bidon") != std::string::npos ||
         (cle == "ColMatiereSM" && !ColonneMatiereMontree());
}

// A family's sub-families: record numbers and names, in their order.
std::vector<std::pair<Cardinal, std::string>> SousFamillesDe(Cardinal famille) {
  std::vector<std::pair<Cardinal, std::string>> v;
  if (!Familles() || !SousFamilles()) return v;
  TGardePosition gardeFamille(UniteFamilles);
  TGardePosition gardeSousFamille(UniteSousFamilles);
  // The walk below takes no family argument: it follows the family record read here. A family that
  // can't be read gives an empty list.
  if (!XiLire(Familles(), famille)) return v;
  PourChaqueSousFamille([&] {
    v.emplace_back(XiNumeroCourant(SousFamilles()), NomSousFamille());
    return false;
  });
  return v;
}

// Strips spaces only, at both ends: "  Langues " gives "Langues", and a text of spaces alone gives
// an empty string.
std::string SansBlancs(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  const std::size_t d = t.find_first_not_of(' ');
  return d == std::string::npos ? std::string() : t.substr(d);
}

}  // namespace

// --- the column manager ------------------------------------------------------------------------------

bool TGestionnaireColonnesServices::ColonneDisponible() {
  return !CleJamaisProposee(CleColonne()) && TGestionnaireColonnes::ColonneDisponible();
}

bool TGestionnaireColonnesServices::ColonneObligatoire() {
  const std::string cle = CleColonne();
  // Tested before the prefixes: "ColMatiereSM" also counts as a label key, and without this a
  // hidden subject column would be forced onto the print.
  if (CleJamaisProposee(cle)) return false;
  return CleLibelle(cle) || Commence(cle, "ColDureeEnseignee") ||
         (Commence(cle, "ColDureeSurFeries") && FeriesServicesImprimes());
}

void TGestionnaireColonnesServices::PreparerColonne() {
  if (!Commence(CleColonne(), "ColDureeEnseignee")) return;
  const bool feries = FeriesServicesImprimes();
  // Both titles are rewritten in the record itself and saved, so the catalogue keeps the wording
  // of the last holiday setting. The texts are cut to the 8 and 21 characters of their fields.
  EcrireChaineCourte(TableColonnes->TitreCourt, 8,
                     TraduireCle(feries ? "SupColonSurOuvresC" : "SupConstPlac\xE9s2").substr(0, 8));
  EcrireChaineCourte(TableColonnes->TitreLong, 21,
                     TraduireCle(feries ? "SupColonSurOuvresL" : "SupConstPlac\xE9s2").substr(0, 21));
  XiModifier(TableColonnes);
}

TFicheImpServices::TFicheImpServices(TComponent* owner, Byte liste, Byte catalogue)
    : TFicheImpressionListe(owner, false, true), liste_(liste), catalogue_(catalogue) {
  SetCaption("Impression");
  // Only stored here. The pure virtual Titre is reached when a heading is drawn, once the derived
  // screen exists; calling it from this constructor would not be valid.
  dessin_.Titre = [this](const std::string& cle, TCanvas* c, const TRect& r) { return Titre(cle, c, r); };
  if (::ListeServices != liste_ || NombreLignesServices() == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
}

std::unique_ptr<TGestionnaireColonnes> TFicheImpServices::CreerGestionnaire() {
  // Comes first because the manager sets up the same catalogue list in its constructor and should
  // find the entries already up to date.
  SynchroniserCatalogue();
  return std::make_unique<TGestionnaireColonnesServices>(ChoixColonnes, catalogue_);
}

void TFicheImpServices::SynchroniserCatalogue() {
  if (!TableColonnes) return;
  TGardeColonne garde;
  const bool feries = FeriesServicesImprimes();
  Cardinal suivante = 1;
  // Record numbers are collected before anything is changed, so that saving entries in the second
  // loop can't disturb the walk along the position index.
  std::vector<Cardinal> entrees;
  // Position 0 itself need not exist: with a positive status, the record reached is still accepted
  // as the start when it belongs to this list.
  if (TrouverColonneAPosition(catalogue_, 0) || (XiStatut > 0 && TableColonnes->Liste == catalogue_)) {
    do {
      entrees.push_back(XiNumeroCourant(TableColonnes));
    } while (XiSuivant(TableColonnes, IndexColonnesPosition) && TableColonnes->Liste == catalogue_);
  }
  const Integer genre = GenreFamillesValeurs();
  for (Cardinal n : entrees) {
    if (!XiLire(TableColonnes, n)) continue;
    // Keeps the first free position after the existing entries: positions 1, 2 and 5 give 6. An
    // empty catalogue starts at 1.
    suivante = std::max(suivante, TableColonnes->Position + 1);
    const std::string cle = CleColonne();
    Byte& o = TableColonnes->Options;
    if (TableColonnes->Famille != 0) {
      // Another kind's family, or no breakdown: no longer offered.
      bool garder = false;
      if (genre >= 0 && Familles()) {
        TGardePosition gardeFamille(UniteFamilles);
        garder = XiLire(Familles(), TableColonnes->Famille) && Integer(Familles()->Genre) == genre;
      }
      // Only the offered flag changes. The printed flag is left alone, so a family that comes back
      // finds the user's earlier choice.
      if (!garder) o &= Byte(~OptionColonneDisponible);
      else o |= OptionColonneDisponible;
    } else if (Commence(cle, "ColDureeSurFeries")) {
      o = feries ? Byte(o | OptionColonneDisponible | OptionColonneAffichee)
                 : Byte(o & ~(OptionColonneDisponible | OptionColonneAffichee));
    } else if (CleJamaisProposee(cle)) {
      // Other entries that are never offered keep their flags as they are; the manager's
      // ColonneDisponible leaves them out of the choice.
      if (cle == "ColComposanteSC" || cle == "ColMatiereSM") o &= Byte(~(OptionColonneDisponible | OptionColonneAffichee));
    } else {
      // Value columns become offered but keep the user's printed flag; only the labels and the
      // placed duration are switched on by force.
      o |= OptionColonneDisponible;
      if (CleLibelle(cle) || Commence(cle, "ColDureeEnseignee")) o |= OptionColonneAffichee;
    }
    XiModifier(TableColonnes);
  }
  // One entry per family of the kind with sub-families.
  if (genre < 0 || !Familles() || !SousFamilles()) return;
  // Names are copied first because the loop below moves the current family record again through
  // SousFamillesDe.
  std::vector<std::pair<Cardinal, std::string>> familles;
  PourChaqueFamilleDeGenre(Byte(genre), [&] {
    familles.emplace_back(XiNumeroCourant(Familles()), NomFamille());
    return false;
  });
  for (const auto& [famille, nom] : familles) {
    if (SousFamillesDe(famille).empty()) continue;
    const std::string cle = SansBlancs(nom);
    // An entry already there is left alone, so opening the form again doesn't add a second one for
    // the family.
    if (TrouverColonne(catalogue_, cle)) continue;
    // The record still holds whatever was last read, so it is cleared before being filled. The
    // printed flag is not set, so the user has to choose the new column.
    std::memset(TableColonnes, 0, sizeof(TypeColonneListe));
    TableColonnes->Impression = 1;
    TableColonnes->Liste = catalogue_;
    EcrireChaineCourte(TableColonnes->Cle, 30, cle);
    TableColonnes->Options = OptionColonneDisponible | OptionColonneEditable | OptionColonneOptionnelle;
    EcrireChaineCourte(TableColonnes->TitreCourt, 8, cle.substr(0, 5));
    EcrireChaineCourte(TableColonnes->TitreLong, 21, cle.substr(0, 21));
    TableColonnes->Position = suivante++;
    TableColonnes->Famille = famille;
    for (Integer& l : TableColonnes->Largeurs) l = 120;
    TableColonnes->LargeurImpression = 120;
    XiAjouter(TableColonnes);
  }
}

const char* TFicheImpServices::SuffixeListe() const {
  static const char* const suffixes[] = {"SM", "SP", "SC", "SS"};
  return suffixes[liste_ & 3];
}

void TFicheImpServices::ConstruireColonnes(TColonnesServices& colonnes) {
  colonnes.Libelles = ClesLibelles();
  colonnes.Fixes = {{"ColDureeEnseignee" + std::string(SuffixeListe())}};
  if (FeriesServicesImprimes()) colonnes.Fixes.push_back({"ColDureeSurFeries" + std::string(SuffixeListe())});
  const std::vector<std::string> valeurs = ClesValeurs();
  if (!TableColonnes) {
    // Without a catalogue table there is no user choice to follow, so every value column of the
    // screen is printed.
    for (const std::string& cle : valeurs) colonnes.Valeurs.push_back({cle});
    return;
  }
  std::vector<Cardinal> imprimees;
  if (Gestionnaire()) imprimees = Gestionnaire()->ColonnesImprimees();
  TGardeColonne garde;
  for (Cardinal n : imprimees) {
    if (!XiLire(TableColonnes, n)) continue;
    if (TableColonnes->Famille != 0) {
      if (GenreFamillesValeurs() < 0) continue;
      const Cardinal famille = TableColonnes->Famille;
      std::string nom;
      {
        // This scope ends the guard before SousFamillesDe takes its own on the same table; the
        // name is copied out before that.
        TGardePosition gardeFamille(UniteFamilles);
        if (!Familles() || !XiLire(Familles(), famille)) continue;
        nom = NomFamille();
      }
      // One family entry expands into a column per sub-family, and into none when it has no
      // sub-family. The family number stays on each column, and later steps recognise these
      // columns by it.
      for (const auto& [sousFamille, sf] : SousFamillesDe(famille))
        colonnes.Valeurs.push_back({CleColonneSousFamille(nom, sf), famille, sousFamille});
      continue;
    }
    const std::string cle = CleColonne();
    // The manager's list also holds labels and fixed durations, which are placed above; only keys
    // the screen declares as values pass.
    if (std::find(valeurs.begin(), valeurs.end(), cle) != valeurs.end()) colonnes.Valeurs.push_back({cle});
  }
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
    // Kept in a member, not a local, because the printed totals rows hold a pointer to it while
    // the pages are drawn.
    totaux_ = {};
    totaux_.Niveau = NiveauTotauxServices;
    totaux_.Libelles.assign(colonnes_.Libelles.size(), std::string());
    if (!totaux_.Libelles.empty()) totaux_.Libelles[0] = CelluleTexte(TraduireCle("EcrImpServiceEnseignantTotaux"), 13);
    for (const TColonneValeurServices& c : colonnes_.Fixes) totaux_.Fixes.push_back(TexteTotalServiceImprime(c));
    for (const TColonneValeurServices& c : colonnes_.Valeurs) totaux_.Valeurs.push_back(TexteTotalServiceImprime(c));
    totaux = &totaux_;
  }
  PaginerServices(sources_, LignesParPage(), colonnes_.NombreGroupes(), totaux, Completer(), lignes_);
  // Counts printed rows, not source rows: repeats for each column group, totals and fillers are
  // included.
  return lignes_.Nombre();
}

void TFicheImpServices::Liberer() {
  // The printed rows point into sources_, so they go first.
  lignes_.Vider();
  sources_.clear();
}

TFicheImpServices::TLargeurs TFicheImpServices::Largeurs(Extended largeurMm) const {
  const Integer libelle = PoidsLibelle();
  Integer somme = PoidsSupplementaire() + libelle * Integer(colonnes_.Libelles.size()) + 120 * Integer(colonnes_.Fixes.size());
  if (colonnes_.NombreGroupes() > 1 && PoidsGroupes() > 0)
    somme += PoidsGroupes();
  else
    somme += 120 * (colonnes_.NombreGroupes() > 1 ? colonnes_.TailleGroupe : colonnes_.Groupes.front());
  // Scales the weights so that the columns fill the width. Two labels of 300, one fixed column and
  // five values make 600 + 120 + 600 = 1320; for 198 mm the scale is 1980 / 1320 = 1.5, giving
  // labels of 45 mm and other columns of 18 mm. With several groups the sum uses a full group, not
  // the shorter last one. Groupes must already be cut, since its first element is read.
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
  // With a cell 60 wide and an "i" of 3, a long title wider than 54 gives way to the short one.
  if (c->TextWidth(titre) > cellule.Right - cellule.Left - 2 * c->TextWidth("i")) titre = TitreCourtColonne();
  return titre;
}

bool TFicheImpServices::ColonneImprimee(Byte liste, const std::string& cle) {
  TGardeColonne garde;
  if (!TrouverColonne(liste, cle)) return true;
  const Byte o = TableColonnes->Options;
  return (o & OptionColonneDisponible) && (o & OptionColonneAffichee);
}

std::string TFicheImpServices::TitreFamille(Byte genreFamille, Byte liste, const std::string& cle, TCanvas* c,
                                            const TRect& cellule) {
  const Integer rang = Integer(FamilleAfficheeParGenre[genreFamille]);
  if (ExisteFamilleDeRang(rang, genreFamille)) return NomFamilleDeRang(rang, genreFamille);
  return TitreCatalogue(liste, cle, c, cellule);
}
