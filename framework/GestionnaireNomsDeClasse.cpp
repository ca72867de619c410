/*
 * Holds two separate name-to-class maps, each behind a small holder object, and the static
 * functions that fill and query them. Registration goes through Associations, which creates the
 * map on demand and enrols the owning class for finalisation only at that moment. Lookups read the
 * holder directly and create nothing; Finaliser frees the map and leaves the holder ready to start
 * again.
 */
#include "framework/GestionnaireNomsDeClasse.h"

namespace {

// Constant initialisation makes both holders usable by registrations that run from static
// constructors, in whatever order the files are initialised.
constinit TRegistreClasses nomsDeClasse;
constinit TRegistreClasses typesDeParametre;

// Type names are identifiers: ASCII folding only.
std::string MajusculesAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

TAssociationStringClass& TRegistreClasses::Associations(bool& cree) {
  cree = map_ == nullptr;
  if (cree) map_ = new TAssociationStringClass(false, false);
  return *map_;
}

TClass TRegistreClasses::Chercher(const std::string& nom) const {
  return map_ ? map_->Objet(nom) : nullptr;
}

void TRegistreClasses::Liberer() {
  delete map_;
  // Without this reset a later lookup would read the freed map; with it, lookups answer nil and a
  // second call deletes nothing.
  map_ = nullptr;
}

// ---------------------------------------------------------------------------

void TGestionnaireNomsDeClasse::Inscrire(TClass classe) {
  if (!classe) return;
  bool cree = false;
  TAssociationStringClass& map = nomsDeClasse.Associations(cree);
  if (cree) InscrireAFinaliser(StaticClass());
  map.Associer(classe->Name, classe);
}

TClass TGestionnaireNomsDeClasse::Chercher(const std::string& nom, bool /*obligatoire*/) {
  return nomsDeClasse.Chercher(nom);
}

void TGestionnaireNomsDeClasse::Finaliser() { nomsDeClasse.Liberer(); }

void InscrireClasse(TClass classe) { TGestionnaireNomsDeClasse::Inscrire(classe); }

// ---------------------------------------------------------------------------

TAssociationStringClass& TAssociationNomClasse::Associations() {
  bool cree = false;
  TAssociationStringClass& map = typesDeParametre.Associations(cree);
  if (cree) InscrireAFinaliser(StaticClass());
  return map;
}

TClass TAssociationNomClasse::Chercher(const std::string& nom) {
  return typesDeParametre.Chercher(nom);
}

void TAssociationNomClasse::Finaliser() { typesDeParametre.Liberer(); }

void InscrireTypeParametre(TClass classeParametre, const std::string& nomType) {
  TAssociationNomClasse::Associations().Associer(MajusculesAscii(nomType), classeParametre);
}

TClass ClasseParametreDeType(const std::string& nomType) {
  return TAssociationNomClasse::Chercher(nomType);
}
