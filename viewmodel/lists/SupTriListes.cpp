/*
 * Keeps the sort criteria of the lists and turns a row's values into bounded integer keys or, for
 * students, into a short text. A caller picks a criterion with ChoisirCritere, computes the row's
 * values for it and passes them to a ClesLigne function, whose three keys are compared in order.
 * Screen criteria are read from the settings at each call, while print criteria live in the
 * globals defined here. Saving and loading both go through the one pointer list of
 * CriteresImpression, so they cannot disagree on the order.
 */
#include "viewmodel/lists/SupTriListes.h"

#include <algorithm>
#include <cstdio>

#include "application/ReglagesUtilisateur.h"
#include "netlib/NetHooks.h"
#include "platform/Streams.h"
#include "viewmodel/lists/ArbreAffichage.h"

namespace {

// Rank of each list's screen criterion among the settings' criteria.
constexpr std::array<std::size_t, NombreListesTri> RangCritereEcran = {2, 3, 4, 7, 5};
constexpr std::size_t RangEtudiants1 = 10, RangEtudiants2 = 11;

// Start values: teachers on their name (3), classes, rooms and groups on
// theirs (2), subjects on their label (3).
constexpr std::array<Byte, NombreListesTri> CritereDeDepart = {3, 2, 2, 2, 3};

constexpr std::size_t Rang(TypeListeTri liste) { return std::size_t(liste); }

// Both fields start with the same criterion, so ChoisirCritere has a usable Courant even when its
// choice is neither screen nor print.
constexpr std::array<TypeTriListe, NombreListesTri> TrisDeDepart() {
  std::array<TypeTriListe, NombreListesTri> tris{};
  for (std::size_t i = 0; i < tris.size(); ++i) tris[i] = {CritereDeDepart[i], CritereDeDepart[i]};
  return tris;
}

constexpr std::size_t LongueurTexteTri = 40;
const char* const TexteTriVide = "zzzz";

std::string OuVide(const std::string& texte) { return texte.empty() ? TexteTriVide : texte; }

// Zero padding makes text order follow number order for 0 to 999: 7 gives "007", which sorts
// before "012". A negative count gives "000".
std::string ChiffresJours(Integer jours) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%03d", int(std::max<Integer>(jours, 0)));
  return texte;
}

std::string TexteDate(Integer date) {
  if (date == 0) return TexteTriVide;
  char texte[16];
  std::snprintf(texte, sizeof texte, "%08d", int(date));
  return texte;
}

// The nine print criteria in their stored order.
std::array<Byte*, 9> CriteresImpression() {
  // This order is the stored format: moving an entry would load settings already saved into the
  // wrong lists.
  auto& t = TrisListes;
  return {&t[Rang(TypeListeTri::Matieres)].Impression,  &t[Rang(TypeListeTri::Professeurs)].Impression,
          &t[Rang(TypeListeTri::Groupes)].Impression,   &t[Rang(TypeListeTri::Classes)].Impression,
          &TriEtudiants.Impression[0],                  &TriEtudiants.Impression[1],
          &t[Rang(TypeListeTri::Salles)].Impression,    &TriCoursImpression[0],
          &TriCoursImpression[1]};
}

}  // namespace

std::array<TypeTriListe, NombreListesTri> TrisListes = TrisDeDepart();
TypeTriEtudiants TriEtudiants;
std::array<Byte, 2> TriCoursImpression{6, 13};

// The bounds are applied before narrowing to 32 bits. The smallest Integer, -2147483648, becomes
// -2147483647, which is CleTriDebut.
Integer BornerCleTri(Int64 valeur) {
  return Integer(std::clamp<Int64>(valeur, Int64(CleTriDebut), Int64(CleTriFin)));
}

Integer CleAvecRangNom(Int64 valeur, Integer nombre, Integer rangNom, bool composer) {
  if (!composer) return BornerCleTri(valeur);
  // The name position separates rows of equal value: with 100 records, value 3 at position 7 gives
  // 307, and value 4 starts after 400. This needs rangNom to be at most nombre.
  return BornerCleTri(valeur * Int64(nombre) + Int64(rangNom));
}

Integer CleSalle(Int64 valeur, Integer rangNom) { return BornerCleTri(valeur * FacteurCleSalle + Int64(rangNom)); }

// This stays above the keys of CleSalle as long as their value is below 65536, since 65536 × 16384
// is already 0x40000000.
Integer CleSalleVide(Integer rangNom) { return BornerCleTri(Int64(0x3FFFFFFF) + Int64(rangNom)); }

Integer CleVideEnFin(Integer position, bool vide, Integer nombre) {
  // With 100 records, a filled value at position 40 keeps 40 and an empty one at position 3
  // becomes 103, so empty rows keep their order among themselves.
  return BornerCleTri(Int64(position) + (vide ? Int64(nombre) : 0));
}

// --- sort state --------------------------------------------------------------------------

Byte CritereEcran(TypeListeTri liste) {
  return Byte(ReglagesConserves.CriteresTri[RangCritereEcran[Rang(liste)]]);
}

void FixerCritereEcran(TypeListeTri liste, Byte critere) {
  // The whole settings entry is replaced, not just its low byte. Courant follows only at the next
  // ChoisirCritere with choice 0.
  ReglagesConserves.CriteresTri[RangCritereEcran[Rang(liste)]] = critere;
}

std::array<Byte, 2> CriteresEcranEtudiants() {
  return {Byte(ReglagesConserves.CriteresTri[RangEtudiants1]), Byte(ReglagesConserves.CriteresTri[RangEtudiants2])};
}

Byte ChoisirCritere(TypeListeTri liste, Byte choix) {
  TypeTriListe& tri = TrisListes[Rang(liste)];
  if (choix == 0)
    tri.Courant = CritereEcran(liste);
  else if (choix == 1)
    tri.Courant = tri.Impression;
  return tri.Courant;
}

bool ChoisirCriteresEtudiants(Byte aFaire, Byte critere1, Byte critere2) {
  if (aFaire == 0) return false;
  TriEtudiants.Courant = {critere1, critere2};
  return true;
}

void InitialiserTrisListes() {
  // The print criteria are reset too, so calling this after LireReglagesTri discards what was
  // read.
  TrisListes = TrisDeDepart();
  TriEtudiants = {};
  TriCoursImpression = {6, 13};
}

// --- keys of a row -------------------------------------------------------------------------

TypeClesTri ClesLigneProfesseur(Integer valeur, Integer rangNom) { return {valeur, rangNom, CleTriDebut}; }

TypeClesTri ClesLigneGroupe(Integer valeur, Integer rangNomGroupe) { return {valeur, rangNomGroupe, CleTriDebut}; }

TypeClesTri ClesLigneClasse(const TypeLigneClasse& ligne) {
  // A class and its parts share the first key; CleTriDebut as second key puts the class row ahead
  // of them.
  if (!ligne.Partie) return {ligne.ValeurClasse, CleTriDebut, ligne.RangNom};
  // With 12 partitions, TD parts have ranks up to 12 and every option part has 13.
  const Integer rangPartie =
      ligne.PartieOption ? BornerCleTri(Int64(ligne.NombrePartitions) + 1) : ligne.RangPartition;
  return {ligne.ValeurClasse, rangPartie, ligne.ValeurPartie};
}

TypeClesTri ClesLigneSalle(Integer valeurSalle, bool dansGroupe, Integer valeurGroupe) {
  // The group's own row takes the branch below with the same first key and CleTriDebut second,
  // hence its place before its rooms.
  if (dansGroupe) return {valeurGroupe, valeurSalle, CleTriDebut};
  return {valeurSalle, CleTriDebut, CleTriDebut};
}

// --- students -----------------------------------------------------------------------------

std::string TexteTriEtudiant(Byte critere, const TypeTextesEtudiant& e) {
  std::string texte;
  // Bit 0x80 is ignored: 0x83 gives the same text as 3.
  switch (critere & 0x7F) {
    case 1: texte = e.Nom; break;
    case 2: texte = OuVide(e.Prenom); break;
    case 3: texte = TexteDate(e.DateNaissance); break;
    case 4: texte = e.Sexe; break;
    case 5: texte = OuVide(e.Classes); break;
    case 6: texte = OuVide(e.TD); break;
    case 7: texte = OuVide(e.Options); break;
    case 8: texte = OuVide(e.Majeur); break;
    case 9: texte = OuVide(e.NumeroNational); break;
    case 10: texte = e.Famille; break;
    case 11: texte = OuVide(e.Groupes); break;
    case 12: texte = e.Proprietaire; break;
    case 13: texte = ChiffresJours(e.JoursPresence); break;
    // The empty text sorts before "zzzz", so visible students come first; criterion 16 does the
    // same for published ones.
    case 15: texte = e.Visible ? "" : TexteTriVide; break;
    case 16: texte = e.Publiable ? "" : TexteTriVide; break;
    case 17: texte = OuVide(e.Email); break;
    case 18: texte = OuVide(e.Identifiant); break;
    default: texte = TexteTriVide; break;
  }
  if (texte.size() > LongueurTexteTri) texte.resize(LongueurTexteTri);
  return texte;
}

// --- per-user settings -------------------------------------------------------------------

void EcrireReglagesTri(TStream& flux) {
  for (Byte* critere : CriteresImpression()) EcrireOctetReglages(flux, *critere);
}

bool LireReglagesTri(TStream& flux, const TypeVersionBase& version) {
  const Integer depuis[3] = {3, 1, 99};
  if (VersionInferieure(version, depuis, 3)) return false;
  // A failure midway leaves the criteria already read in place; the defaults are not put back
  // here.
  for (Byte* critere : CriteresImpression())
    if (!LireOctetReglages(flux, *critere)) return false;
  return true;
}

void ReglagesTriParDefaut() {
  // Courant is left alone, so the order in use does not change until the next choice.
  for (std::size_t i = 0; i < TrisListes.size(); ++i) TrisListes[i].Impression = CritereDeDepart[i];
  TriEtudiants.Impression = {1, 2};
  TriCoursImpression = {6, 13};
}

void InstallerReglagesTri() {
  TBlocEmbarque& bloc = BlocsReglagesUtilisateur.TriListes;
  bloc.Ecrire = EcrireReglagesTri;
  bloc.Lire = LireReglagesTri;
  bloc.Defauts = ReglagesTriParDefaut;
}

void DesinstallerReglagesTri() { BlocsReglagesUtilisateur.TriListes = {}; }
