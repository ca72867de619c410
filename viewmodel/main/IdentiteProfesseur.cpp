/*
 * Reads and changes a teacher's identity: text fields, birth date, civility and town. The
 * modifiers check that the teacher exists and may be changed, then save the current resource, make
 * the teacher current, write and restore, because the writing routines act on the current record.
 * Their outcome is a TIssueIdentite, which CleIssueIdentite turns into a message key. Civilities
 * and towns are passed as list item numbers, converted to and from positions in their tables' text
 * indexes.
 */
#include "viewmodel/main/IdentiteProfesseur.h"

#include <algorithm>
#include <cmath>

#include "data/resources/ModificationRessources.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"

namespace {

std::string Couper(const std::string& texte, Integer longueur) { return texte.substr(0, std::size_t(longueur)); }

// Strips spaces at both ends, not tabs. For a text of spaces only, the first erase empties it, and
// the second then starts at npos + 1, which is 0, so the result is empty.
std::string Rogner(std::string t) {
  t.erase(0, t.find_first_not_of(' '));
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

// Needs a mode other than consultation and the general right to change teachers; the check on this
// particular teacher applies only when ProtectionsRessource() holds.
bool DroitSurProfesseur(Cardinal professeur) {
  return ModeTravail != ModeConsultation && DroitModifierProf() &&
         !(ProtectionsRessource() && RessourceInaccessibleNumero(professeur));
}

// Another teacher has this code, name and first name.
bool Doublon(Cardinal professeur, const std::string& nom) {
  XiLire(Ressources(), professeur);
  const std::string code = CodeRessourceCourante(), prenom = PrenomRessourceCourante();
  // AllerRessource moves the current record, so the position is saved before the search and
  // restored after it. The code and first name come from the stored record; only the name is the
  // new one. Finding the teacher itself is no duplicate.
  SauverPointeurRessource();
  const bool autre = AllerRessource(GenreProfesseur, code, nom, prenom) && XiNumeroCourant(Ressources()) != professeur;
  RestaurerPointeurRessource();
  return autre;
}

// Writes to the current resource, so the caller must have made the teacher current. A value
// outside the enumeration answers false.
bool Ecrire(TChampIdentite champ, const std::string& t) {
  switch (champ) {
    case TChampIdentite::Nom: return ModifierNomRessource(t);
    case TChampIdentite::NomJeuneFille: return ModifierNomJeuneFilleProfesseur(t);
    case TChampIdentite::Prenoms: return ModifierPrenomProfesseur(t);
    case TChampIdentite::Email: return ModifierEmailProfesseur(t);
    case TChampIdentite::Adresse1: return ModifierAdresse1Professeur(t);
    case TChampIdentite::Adresse2: return ModifierAdresse2Professeur(t);
    case TChampIdentite::CodePostal: return ModifierCodePostalProfesseur(t);
    case TChampIdentite::Telephone: return ModifierTelephoneFixeProfesseur(t);
    case TChampIdentite::TelephonePortable: return ModifierTelephonePortableProfesseur(t);
  }
  return false;
}

}  // namespace

// These lengths match those ValeurChampIdentite reads with, which lets ModifierChampIdentite
// compare a cut entry with the stored text. Change both together.
Integer LongueurChampIdentite(TChampIdentite champ) {
  switch (champ) {
    case TChampIdentite::Email: return 50;
    case TChampIdentite::Adresse1:
    case TChampIdentite::Adresse2: return 60;
    case TChampIdentite::CodePostal: return 5;
    case TChampIdentite::Telephone:
    case TChampIdentite::TelephonePortable: return 20;
    default: return 30;
  }
}

// Reads from a local copy of the record. A missing table or teacher gives an empty text, the same
// answer as an empty field.
std::string ValeurChampIdentite(Cardinal professeur, TChampIdentite champ) {
  if (!Ressources()) return {};
  TFicheRessource f{};
  if (!XiCopierFiche(Ressources(), professeur, &f)) return {};
  switch (champ) {
    case TChampIdentite::Nom: return LireChaineCourte(f.Nom, 30);
    case TChampIdentite::NomJeuneFille: return LireChaineCourte(f.NomJeuneFille, 30);
    case TChampIdentite::Prenoms: return LireChaineCourte(f.Prenom, 30);
    case TChampIdentite::Email: return LireChaineCourte(f.EMail, 50);
    case TChampIdentite::Adresse1: return LireChaineCourte(f.Adresse1, 60);
    case TChampIdentite::Adresse2: return LireChaineCourte(f.Adresse2, 60);
    case TChampIdentite::CodePostal: return LireChaineCourte(f.CodePostal, 5);
    case TChampIdentite::Telephone: return LireChaineCourte(f.Fixe, 20);
    case TChampIdentite::TelephonePortable: return LireChaineCourte(f.Portable, 20);
  }
  return {};
}

TIssueIdentite ModifierChampIdentite(Cardinal professeur, TChampIdentite champ, const std::string& texte) {
  if (!Ressources() || !EstRessourceExistante(professeur)) return TIssueIdentite::Ecriture;
  // The cut comes before the trim, so leading spaces count in the length: two spaces and 30
  // letters leave a name of 28 letters.
  std::string t = Couper(texte, LongueurChampIdentite(champ));
  if (champ == TChampIdentite::Nom) {
    t = Rogner(t);
    // Only the name may not be emptied; the other fields accept an empty text, which clears them.
    if (t.empty()) return TIssueIdentite::Ignore;
  }
  // An unchanged value answers Modifie without any write. Standing before the right check, this
  // lets a user without the right leave a field untouched and get no refusal.
  if (t == ValeurChampIdentite(professeur, champ)) return TIssueIdentite::Modifie;
  if (!DroitSurProfesseur(professeur)) return TIssueIdentite::Droit;
  if (champ == TChampIdentite::Nom && Doublon(professeur, t)) return TIssueIdentite::Doublon;
  SauverPointeurRessource();
  XiLire(Ressources(), professeur);
  const bool ecrit = Ecrire(champ, t);
  RestaurerPointeurRessource();
  return ecrit ? TIssueIdentite::Modifie : TIssueIdentite::Ecriture;
}

// An entry on today's date stands for no birth date and becomes 0. Only whole days are compared:
// 45000.75 entered on day 45000.25 gives 0, while 36526.5 is returned unchanged.
double DateNaissanceSaisie(double saisie, double aujourdhui) {
  return std::floor(saisie) == std::floor(aujourdhui) ? 0.0 : saisie;
}

TIssueIdentite ModifierDateNaissanceIdentite(Cardinal professeur, double saisie, double aujourdhui) {
  if (!Ressources() || !EstRessourceExistante(professeur)) return TIssueIdentite::Ecriture;
  if (!DroitSurProfesseur(professeur)) return TIssueIdentite::Droit;
  SauverPointeurRessource();
  XiLire(Ressources(), professeur);
  const bool ecrit = ModifierDateProfesseur(DateNaissanceSaisie(saisie, aujourdhui));
  RestaurerPointeurRessource();
  return ecrit ? TIssueIdentite::Modifie : TIssueIdentite::Ecriture;
}

// Lists the civilities in text order, the order on which the item numbers of
// IndexCiviliteProfesseur and ModifierCiviliteIdentite rest.
std::vector<std::string> TextesCivilites() {
  std::vector<std::string> textes;
  if (!Civilites()) return textes;
  const Cardinal n = XiNombreFiches(Civilites());
  for (Cardinal position = 1; position <= n; ++position)
    if (const Cardinal c = XiFicheALaPosition(Civilites(), position, IndexCivilites::Texte)) textes.push_back(TexteCivilite(c));
  return textes;
}

Integer IndexCiviliteProfesseur(Cardinal professeur) {
  TFicheRessource f{};
  if (!Ressources() || !Civilites() || !XiCopierFiche(Ressources(), professeur, &f)) return 0;
  const Cardinal civilite = Cardinal(f.Civilite());
  if (civilite == 0) return 0;
  const Cardinal position = XiPositionDeFiche(Civilites(), civilite, IndexCivilites::Texte);
  // Positions count from 1 and items from 0, so position 3 is item 2. A civility absent from the
  // index falls back to item 0.
  return position >= 1 ? Integer(position) - 1 : 0;
}

// A negative index, as for no selection, is raised to 0 and so picks the civility at position 1.
TIssueIdentite ModifierCiviliteIdentite(Cardinal professeur, Integer index) {
  if (!Ressources() || !Civilites() || !EstRessourceExistante(professeur)) return TIssueIdentite::Ecriture;
  if (!DroitSurProfesseur(professeur)) return TIssueIdentite::Droit;
  // Item i is the civility at position i + 1; item 0, the first one, the empty civility.
  const Cardinal civilite = XiFicheALaPosition(Civilites(), Cardinal(std::max<Integer>(index, 0)) + 1, IndexCivilites::Texte);
  SauverPointeurRessource();
  XiLire(Ressources(), professeur);
  const bool ecrit = ModifierCiviliteProfesseur(civilite);
  RestaurerPointeurRessource();
  return ecrit ? TIssueIdentite::Modifie : TIssueIdentite::Ecriture;
}

std::vector<std::string> TextesVilles() {
  // The empty first item means no town and shifts the others by one, so a town's item number
  // equals its position in the label index. The list has this item even without a table of places.
  std::vector<std::string> textes{""};
  if (!Lieux()) return textes;
  const Cardinal n = XiNombreFiches(Lieux());
  for (Cardinal position = 1; position <= n; ++position) {
    TFicheLieu lieu{};
    if (const Cardinal l = XiFicheALaPosition(Lieux(), position, IndexLieux::Libelle);
        l != 0 && XiCopierFiche(Lieux(), l, &lieu))
      textes.push_back(LireChaineCourte(lieu.Libelle, 30));
  }
  return textes;
}

// The position needs no adjustment here, unlike the civility's, because of the empty first item.
// No stored town answers 0.
Integer IndexVilleProfesseur(Cardinal professeur) {
  TFicheRessource f{};
  if (!Ressources() || !Lieux() || !XiCopierFiche(Ressources(), professeur, &f) || f.Ville <= 0) return 0;
  return Integer(XiPositionDeFiche(Lieux(), Cardinal(f.Ville), IndexLieux::Libelle));
}

TIssueIdentite ModifierVilleIdentite(Cardinal professeur, Integer index) {
  if (!Ressources() || !EstRessourceExistante(professeur)) return TIssueIdentite::Ecriture;
  if (!DroitSurProfesseur(professeur)) return TIssueIdentite::Droit;
  // Item 0 or a negative index gives record 0, which is written as no town; item 4 gives the place
  // at position 4.
  const Cardinal lieu =
      Lieux() && index > 0 ? XiFicheALaPosition(Lieux(), Cardinal(index), IndexLieux::Libelle) : Cardinal(0);
  SauverPointeurRessource();
  XiLire(Ressources(), professeur);
  const bool ecrit = ModifierVilleProfesseur(lieu);
  RestaurerPointeurRessource();
  return ecrit ? TIssueIdentite::Modifie : TIssueIdentite::Ecriture;
}

// Modifie and Ignore have no message and answer null, so the caller must test the pointer before
// translating it.
const char* CleIssueIdentite(TIssueIdentite issue) {
  switch (issue) {
    case TIssueIdentite::Droit: return Q_CLE_TRADUCTION("EcrAffInfosProfIdentModificationRefusee");
    case TIssueIdentite::Doublon: return Q_CLE_TRADUCTION("EcrAffInfosProfIdentProfExisteDeja");
    case TIssueIdentite::Ecriture: return Q_CLE_TRADUCTION("EcrAffInfosProfIdentEcritureImpossible");
    default: return nullptr;
  }
}

Integer LargeurFicheIdentite(Integer pas) { return pas <= 1 ? 400 : 510; }

void ReglerVueIdentiteProfesseur(const TDonneesVueIdentite& d, TVueIdentiteProfesseur& v) {
  v.PanelTitreProf.Visible = d.Professeur;
  v.PanelProf.Visible = d.Professeur;
  // Without a teacher the panel is disabled as well as hidden, even when Modifiable is set.
  v.PanelProf.Actif = d.Professeur && d.Modifiable;
  v.LabelMessageAucuneSelection.Visible = !d.Professeur;
}
