/*
 * Decides which lists offer an owner choice, gathers the user codes that may be chosen and hands
 * the chosen one to the setter of the right table. The list type gives a kind, and that kind then
 * selects both the table the current owner is read from and the setter that writes the new one.
 * The codes are gathered afresh at each write, so a choice made from an older list is checked
 * again.
 */
#include "viewmodel/curricula/ChoixProprietaire.h"

#include <algorithm>

#include "data/courses/SupMatiere.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "platform/Collation.h"

bool ChoixProprietaireOffert(Integer typeListe) {
  // The range test relies on the list types from teachers to groups being consecutive (3 to 6).
  return typeListe == TypeListeMatieres || (typeListe >= TypeListeProfesseurs && typeListe <= TypeListeGroupes);
}

TGenreProprietaire GenreProprietaireDeListe(Integer typeListe) {
  if (typeListe == TypeListeMatieres) return TGenreProprietaire::Matieres;
  if (typeListe == TypeListeEleves) return TGenreProprietaire::Eleves;
  return TGenreProprietaire::Ressources;
}

std::string ProprietaireCourant(TGenreProprietaire genre) {
  switch (genre) {
    case TGenreProprietaire::Matieres:
      return TableMatieres() ? LireChaineCourte(TableMatieres()->Proprietaire, 3) : std::string();
    case TGenreProprietaire::Eleves: return Eleves() ? LireChaineCourte(Eleves()->Proprietaire, 3) : std::string();
    default: return Ressources() ? LireChaineCourte(Ressources()->Proprietaire, 3) : std::string();
  }
}

std::vector<std::string> ProprietairesPossibles() {
  CreerTablesUtilisateurs();
  std::vector<std::string> codes;
  // The loop moves the current user record, so its position is pushed here and popped after the
  // loop; an exit between the two would leave it pushed.
  XiEmpilerPosition(Utilisateurs);
  for (bool ok = XiPremier(Utilisateurs, 1); ok; ok = XiSuivant(Utilisateurs, 1))
    if (!UtilisateurEstInvite() && UtilisateurPeutModifierBase(NumeroBaseCourante))
      codes.push_back(Utilisateurs->Code.Texte());
  XiDepilerPosition(Utilisateurs);
  return codes;
}

// The comparison ignores case, and the first match wins.
Integer IndexProprietaire(const std::vector<std::string>& codes, const std::string& actuel) {
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (SameText(codes[i], actuel)) return Integer(i);
  return -1;
}

bool ChoixProprietaireModifiable() { return ConnecteEstAdministrateur(); }

bool AppliquerProprietaire(TGenreProprietaire genre, TypeTableIndices& elements, const std::string& code) {
  if (code.empty() || ModeTravail == ModeConsultation) return false;
  const auto codes = ProprietairesPossibles();
  const Integer i = IndexProprietaire(codes, code);
  if (i < 0) return false;
  // The code is written as the users table spells it: "abc" given for a stored "ABC" writes "ABC".
  const std::string proprietaire = codes[i];
  switch (genre) {
    case TGenreProprietaire::Matieres: return ModifierProprietaireMatieres(elements, proprietaire);
    case TGenreProprietaire::Eleves: return ModifierProprietaireElevesDuTableau(elements, proprietaire);
    default: return ModifierProprietaireTableau(elements, proprietaire);
  }
}
