// The part links: two parts of a class linked, in the three import modes.
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRessource.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/ImportGenres.h"
#include "framework/Traduction.h"

namespace {

const TypeValeursLigneImport& V() { return ValeursLigneImport; }

// The class carrying a resource (itself for a class); 0 when none.
Cardinal ClasseDe(Cardinal ressource) {
  TFicheRessource f{};
  if (!XiCopierFiche(Ressources(), ressource, &f)) return 0;
  if (f.Genre == GenreClasse) return ressource;
  if (f.Partition == 0) return 0;
  return UnitePartitions.SurNumero(PartitionDeNumero(f.Partition), Cardinal(0),
                                   [] { return TablePartitions()->Classe; });
}

// The part links of the resource and of every part it carries removed.
void SupprimerLiensDeClasse(Cardinal classe) {
  TEnsembleNumeros parties;
  EnsemblePartiesDeClasse(classe, parties);
  std::vector<Cardinal> ressources = NumerosDe(parties);
  ressources.push_back(classe);
  for (Cardinal r : ressources) SupprimerLiensPartiesDeRessource(r, false);
}

}  // namespace

void TImportLiensParties::DebutImport(TOWKFichierImport& fichier) {
  TImportGenre::DebutImport(fichier);
  mode_ = fichier.ModeImport;
  diplomesRencontres_.clear();
  if (mode_ != 2 || !PasseImport(fichier)) return;
  std::vector<Cardinal> ressources;
  for (TGenreRessource genre : {GenreClasse, GenrePartieTD, GenrePartieOption})
    PourChaqueRessourceDeGenre(genre, [&] {
      ressources.push_back(UniteRessources.Courant());
      return false;
    });
  TGardePosition garde(UniteRessources);
  for (Cardinal r : ressources) SupprimerLiensPartiesDeRessource(r, false);
}

std::string TImportLiensParties::LigneIncomplete() const {
  if (V().NomRessource.empty() && V().IdentDiplomeLien.empty() &&
      (V().IdentPartie1.empty() || V().IdentPartie2.empty()))
    return Q_CLE_TRADUCTION("EcrImportNomClasseVide");
  if (V().NomPartie1.empty() && V().IdentPartie1.empty()) return Q_CLE_TRADUCTION("EcrImportNomPartie1Vide");
  if (V().NomPartie2.empty() && V().IdentPartie2.empty()) return Q_CLE_TRADUCTION("EcrImportNomPartie2Vide");
  return "";
}

void TImportLiensParties::NoterDiplomeRencontre(Cardinal classe) {
  if (mode_ != 1 || classe == 0 || !diplomesRencontres_.insert(classe).second) return;
  SupprimerLiensDeClasse(classe);
}

namespace {

// A part designated by its identifier: 0 when none; `refus` when its name
// is not the line's.
Cardinal PartieParIdentifiant(const std::string& identifiant, const std::string& nom, bool& refus) {
  refus = false;
  if (identifiant.empty() || !TrouverDiplomeParIdentifiant(identifiant)) return 0;
  if (!nom.empty() && NomRessourceCourante() != nom) {
    refus = true;
    return 0;
  }
  return UniteRessources.Courant();
}

// The class of the line: by identifier (its name must agree), else by name
// and code, created when missing (counted).
Cardinal TrouverOuCreerClasseLien() {
  const std::string& nom = V().NomRessource;
  if (!V().IdentDiplomeLien.empty() && AllerRessourceIdentifiantExterne(GenreClasse, V().IdentDiplomeLien))
    return nom.empty() || NomRessourceCourante() == nom ? UniteRessources.Courant() : 0;
  if (nom.empty()) return 0;
  if (AllerRessource(GenreClasse, V().CodeRessource, nom, "")) return UniteRessources.Courant();
  if (!CreerRessource(GenreClasse, V().CodeRessource, nom, 0, false, 0, "")) return 0;
  if (!V().IdentDiplomeLien.empty()) ModifierIdentifiantExterne(V().IdentDiplomeLien);
  ChangerExtractionRessource(true);
  CompterRessourceCreee(GenreClasse);
  return UniteRessources.Courant();
}

// A TD part (a partition named) or an option part of the class, created
// with its partition when missing (counted).
Cardinal TrouverOuCreerPartieLien(Cardinal classe, const std::string& partition, const std::string& code,
                                  const std::string& identifiant, const std::string& nom) {
  const Cardinal p = TrouverOuCreerPartitionImport(partition, classe, true);
  if (p == 0 || nom.empty()) return 0;
  const TGenreRessource genre = partition.empty() ? GenrePartieOption : GenrePartieTD;
  if (AllerPartie(genre, code, nom, NumeroDePartition(p))) return UniteRessources.Courant();
  if (!CreerRessource(genre, code, nom, 0, false, p, "")) return 0;
  if (!identifiant.empty()) ModifierIdentifiantExterne(identifiant);
  ChangerExtractionRessource(true);
  CompterRessourceCreee(genre);
  return UniteRessources.Courant();
}

}  // namespace

void TImportLiensParties::ImporterLigne() {
  TGardePosition garde(UniteRessources);
  bool refus = false;
  Cardinal partie1 = PartieParIdentifiant(V().IdentPartie1, V().NomPartie1, refus);
  if (refus) return Ignorer(MotifIdentifiantAutreElement);
  if (partie1) NoterDiplomeRencontre(ClasseDe(partie1));
  Cardinal partie2 = PartieParIdentifiant(V().IdentPartie2, V().NomPartie2, refus);
  if (refus) return Ignorer(MotifIdentifiantAutreElement);
  if (partie2) NoterDiplomeRencontre(ClasseDe(partie2));
  if (partie1 == 0 || partie2 == 0) {
    const Cardinal classe = TrouverOuCreerClasseLien();
    if (classe == 0) return Ignorer(MotifPartiesLienIntrouvables);
    NoterDiplomeRencontre(classe);
    if (partie1 == 0) {
      partie1 = TrouverOuCreerPartieLien(classe, V().NomPartition1, V().CodePartie1, V().IdentPartie1, V().NomPartie1);
      if (partie1 == 0) return Ignorer(MotifPartiesLienIntrouvables);
    }
    if (partie2 == 0) {
      if (V().NomPartie2.empty()) return Ignorer(MotifPartiesLienIntrouvables);
      partie2 = TrouverOuCreerPartieLien(classe, V().NomPartition2, V().CodePartie2, V().IdentPartie2, V().NomPartie2);
      if (partie2 == 0) return Ignorer(MotifPartiesLienIntrouvables);
    }
  }
  // A link already there is kept as it is and counts as no creation.
  if (ClasseDe(partie1) != 0 && ClasseDe(partie1) == ClasseDe(partie2) && !ExisteLienPartie(partie1, partie2) &&
      CreerLienPartieEntreRessources(partie1, partie2, false))
    ++CompteursImport.Crees;
}

std::vector<Integer> TImportLiensParties::ValeursRapport() const {
  const TCompteursImport& c = CompteursImport;
  return {c.Crees, 35, 36, 0, 57, 57, c.ClassesCreees, 21, 22, c.PartitionsCreees, 27, 28,
          c.PartiesOptionCreees, 23, 24, c.PartiesTDCreees, 25, 26};
}
