// The resources of the course-list print screen: the counts and the
// resources of the panel's choices, with the parts of classes and groups
// while their lists show them.
#include "print/lists/coursderessource/FicheImpCoursDeRessource.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "platform/qt/StdCtrls.h"
#include "print/lists/EnseignantsImprimes.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace {

// The resource kind of the relations a kind's list shows, and the list.
Byte GenreListe(TGenreImpCours genre) { return genre == TGenreImpCours::Diplomes ? GenreClasse : GenreGroupe; }
// Every kind but Diplomes gets the groups' list, so teachers and students must be dealt with
// before this is reached.
Integer TypeListe(TGenreImpCours genre) {
  return genre == TGenreImpCours::Diplomes ? TypeListeClasses : TypeListeGroupes;
}

}  // namespace

// True only for classes and groups whose composition option is on. The kind itself is the index,
// so the size test comes first; a kind past the end of the options counts as off.
bool TFicheImpCoursDeRessource::PartiesAffichees() const {
  if (GenreRessource != TGenreImpCours::Diplomes && GenreRessource != TGenreImpCours::Regroupements) return false;
  const Byte genre = GenreListe(GenreRessource);
  return genre < OptionsComposition.size() && OptionsComposition[genre];
}

// Fills the three counts with the same split by kind as RessourcesChoisies, so a branch changed
// here needs its counterpart changed there, or the counts shown stop matching what is printed.
void TFicheImpCoursDeRessource::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  switch (GenreRessource) {
    case TGenreImpCours::Enseignants: CompterEnseignants(selection, extraction, tout); return;
    case TGenreImpCours::Etudiants: {
      TEnsembleNumeros s;
      LireSelectionEleves(s);
      selection = s.NombreElements;
      // NombreEleves takes 2 for the extraction and 1 for the whole list, while RessourcesDuChoix
      // takes 3 for the whole list. A negative count is raised to 0 first, as the cast would turn
      // it into a huge unsigned number.
      extraction = Cardinal(std::max<Integer>(0, NombreEleves(2)));
      tout = Cardinal(std::max<Integer>(0, NombreEleves(1)));
      return;
    }
    default:
      if (!PartiesAffichees()) {
        CompterRessources(GenreListe(GenreRessource), TypeListe(GenreRessource), selection, extraction, tout);
        return;
      }
      selection = Cardinal(RessourcesDuChoix(1).size());
      extraction = Cardinal(RessourcesDuChoix(2).size());
      tout = Cardinal(RessourcesDuChoix(3).size());
      return;
  }
}

// Gives one entry per relation, so a resource reached through two relations appears twice. The
// result is empty when either table is unavailable.
std::vector<Cardinal> TFicheImpCoursDeRessource::RessourcesDuChoix(Integer choix) const {
  // The list's selected rows (parts included), or its extracted (2) or
  // listed (3) relations with the parts it shows, in record order.
  std::vector<Cardinal> ressources;
  if (!Ressources() || !RelationsRessources()) return ressources;
  const Byte genre = GenreListe(GenreRessource);
  // Both the walk and XiLire move the current relation, so its position is guarded for the length
  // of the method.
  TGardePosition positionRelations(UniteRelationsRessources);
  if (choix == 1) {
    TEnsembleNumeros relations;
    if (IAffichageListe* l = InfosListes[std::size_t(TypeListe(GenreRessource))].Liste) l->LireSelection(relations);
    // A selected number that cannot be read, or whose relation is of another kind, is left out.
    for (Cardinal i = 0; i < relations.NombreElements; ++i)
      if (XiLire(RelationsRessources(), relations.Elements[i]) && RelationsRessources()->Genre1 == genre)
        ressources.push_back(RelationsRessources()->Ressource2);
    return ressources;
  }
  std::vector<Cardinal> relations;
  // The walk only gathers record numbers; the relations are read again after the sort, so the
  // result does not depend on the order of the walk.
  ParcourirRelationsRessourcesDeGenre(choix == 2 ? 2 : 1, genre, PartiesAffichees(), [&] {
    relations.push_back(UniteRelationsRessources.Courant());
    return false;
  });
  std::sort(relations.begin(), relations.end());
  for (Cardinal n : relations)
    if (XiLire(RelationsRessources(), n)) ressources.push_back(RelationsRessources()->Ressource2);
  return ressources;
}

std::vector<Cardinal> TFicheImpCoursDeRessource::RessourcesChoisies() const {
  switch (GenreRessource) {
    case TGenreImpCours::Enseignants: return EnseignantsChoisis(*QRVCLImprimante1);
    case TGenreImpCours::Etudiants: return EtudiantsChoisis(*QRVCLImprimante1);
    default:
      // While parts show, the selection is tested first, then the whole list; when neither is
      // chosen the extraction is taken.
      if (PartiesAffichees())
        return RessourcesDuChoix(QRVCLImprimante1->RessourceSelection() ? 1
                                 : QRVCLImprimante1->RessourceTout() ? 3
                                                                     : 2);
      // The leading :: is needed because inside the class the plain name finds this method, which
      // hides the free function.
      return ::RessourcesChoisies(*QRVCLImprimante1, GenreListe(GenreRessource), TypeListe(GenreRessource));
  }
}

// The number is a student's or a resource's depending on the kind, so it must go to the matching
// designation routine.
std::string TFicheImpCoursDeRessource::Designation(Cardinal ressource) const {
  return GenreRessource == TGenreImpCours::Etudiants ? TCleUnique::DesignationEtudiant(ressource, " ")
                                                     : TCleUnique::DesignationRessource(ressource, " ");
}
