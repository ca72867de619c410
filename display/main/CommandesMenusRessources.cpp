/*
 * Applies the menu's bulk changes (publication, sex, identifiers, visibility, duplication, colour,
 * class) to the rows selected in the current list. A command usually checks the mode and the
 * list's type, works on a copy of the selection, calls the data layer, then refreshes the list.
 * Subject and student rows are passed on as they are, while rows of the other lists are relation
 * numbers that must first be turned into resources. The type of the current list, a shared global,
 * decides which path is taken.
 */
#include "display/main/CommandesMenusRessources.h"

#include "containers/EnsembleNumeros.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/EditionListes.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "screens/courses/EcrSelec.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSFichePatience.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

// A missing item reads as 0. That value means yes for publication, sex and the uncounted parts,
// but does nothing for visibility, which accepts only 1 and 2.
Integer Tag(const TMenuItem* item) { return item ? Integer(item->Tag) : 0; }

// The modulo makes a type at or beyond NombreTypesListe wrap round instead of indexing past that
// count.
TypeInfosListe& ListeCourante() { return InfosListes[TypeListeCourante % NombreTypesListe]; }

// A copy of the current list's selection (the operations empty theirs).
TEnsembleNumeros CopieSelection() {
  TEnsembleNumeros s;
  for (Cardinal n : NumerosDe(ListeCourante().SelectionAffichee)) TableIndInsererTrie(n, s);
  return s;
}

// Insertion is sorted, so the vector's own order is not kept.
TEnsembleNumeros EnTable(const std::vector<Cardinal>& v) {
  TEnsembleNumeros t;
  for (Cardinal n : v) TableIndInsererTrie(n, t);
  return t;
}

// Tests the mode and that at least one row is selected. The right on the list's kind is a separate
// test, made by EditionListeCourantePermise.
bool SelectionModifiable() {
  return ModeTravail != ModeConsultation && ListeCourante().SelectionAffichee.NombreElements > 0;
}

// The current list refreshed, its selection kept or not.
void ActualiserListeCourante(bool garderSelection) { ListeCourante().Liste->Actualiser(garderSelection); }

bool Question(const std::string& texte, const std::string& titre) {
  return AfficherMessage(true, texte, titre, GMS_Confirmation, BMS_Oui | BMS_Non) == RM_Oui;
}

}  // namespace

// Goes from relation numbers to the resources attached to them. A negative genre keeps every kind;
// otherwise only resources of that kind remain.
std::vector<Cardinal> RessourcesDesLignes(const TypeTableIndices& relations, Integer genre) {
  TEnsembleNumeros ressources;
  AjouterRessourcesRattachees(relations, ressources);
  std::vector<Cardinal> v;
  for (Cardinal r : NumerosDe(ressources))
    if (genre < 0 || GenreDeRessource(r) == genre) v.push_back(r);
  return v;
}

bool ModifierPublicationMenu(bool publiable) {
  if (!SelectionModifiable()) return false;
  TEnsembleNumeros s = CopieSelection();
  switch (TypeListeCourante) {
    case TypeListeMatieres: ModifierPubliableMatieres(s, publiable); break;
    case TypeListeEleves: ModifierPublicationElevesDuTableau(s, publiable); break;
    default: {
      const std::vector<Cardinal> ressources = RessourcesDesLignes(s);
      // Leaving here is harmless to the resource position, as it has not been pushed yet.
      if (ressources.empty() || !Ressources()) return false;
      // The right is the kind's of the current resource: one of the list's.
      XiEmpilerPosition(Ressources());
      XiLire(Ressources(), ressources.front());
      TEnsembleNumeros liste = EnTable(ressources);
      ModifierPublicationTableau(liste, publiable ? 1 : 0);
      XiDepilerPosition(Ressources());
      break;
    }
  }
  ActualiserApresPublication();
  return true;
}

// True means the command ran on the students list; the selection is dropped by the refresh.
bool ModifierSexeMenu(bool feminin) {
  if (!SelectionModifiable() || TypeListeCourante != TypeListeEleves) return false;
  TEnsembleNumeros s = CopieSelection();
  ModifierSexeElevesDuTableau(s, feminin ? 1 : 0);
  ActualiserListeCourante(false);
  return true;
}

bool ModifierHorsDecompteMenu(bool horsDecompte) {
  if (!SelectionModifiable() || TypeListeCourante != TypeListeClasses) return false;
  // Only the TD parts behind the selected rows are concerned. If there are none, nothing is
  // changed, yet the list is refreshed and the result is still true.
  TEnsembleNumeros parties = EnTable(RessourcesDesLignes(ListeCourante().SelectionAffichee, GenrePartieTD));
  if (parties.NombreElements > 0) ModifierHorsEnseignementTableau(parties, horsDecompte ? 1 : 0);
  ActualiserListeCourante(false);
  return true;
}

// The resource's kind must suit the list and the user must hold the matching right. In the classes
// list, a user with TD but not Diplome may clear a part's identifier and not the class's. Groups
// need only a mode other than consultation. Subjects and students fall to the default because
// EffacerIdentifiantsMenu handles them itself.
bool IdentifiantEffacable(Integer typeListe, Byte genre, const TDroitsEdition& d) {
  if (d.Consultation) return false;
  switch (typeListe) {
    case TypeListeProfesseurs: return genre == GenreProfesseur && d.Prof;
    case TypeListeGroupes: return genre == GenreGroupe;
    case TypeListeSalles: return genre == GenreSalle && d.Salle;
    case TypeListeClasses:
      if (genre == GenreClasse) return d.Diplome;
      return (genre == GenrePartieTD || genre == GenrePartieOption) && d.TD;
    default: return false;
  }
}

std::vector<Cardinal> RessourcesIdentifiantsEffacables(Integer typeListe, const TypeTableIndices& relations,
                                                       const TDroitsEdition& droits) {
  std::vector<Cardinal> v;
  // For rows leading to class 4 and TD part 9, a user with only the Diplome right gets 4 alone:
  // resources without the right are left out rather than blocking the rest.
  for (Cardinal r : RessourcesDesLignes(relations))
    if (IdentifiantEffacable(typeListe, GenreDeRessource(r), droits)) v.push_back(r);
  return v;
}

bool EffacerIdentifiantsMenu() {
  if (!Question(TraduireCle("EcrMenusVoulezVousEffaceIdentifiants"), "")) return false;
  // Rights and mode are read after the answer, so they are those in force when the clearing
  // starts.
  const TDroitsEdition d = DroitsEditionCourants();
  if (d.Consultation) return false;
  TEnsembleNumeros s = CopieSelection();
  bool fait = false;
  switch (TypeListeCourante) {
    case TypeListeMatieres:
      if (d.Matiere && s.NombreElements > 0) fait = EffacerIdentifiantMatieres(s);
      break;
    case TypeListeEleves:
      if (d.Eleve && s.NombreElements > 0) fait = EffacerIdentifiantElevesDuTableau(s);
      break;
    default: {
      TEnsembleNumeros ressources = EnTable(RessourcesIdentifiantsEffacables(TypeListeCourante, s, d));
      if (ressources.NombreElements > 0) fait = EffacerIdentifiantExterneTableau(ressources);
      break;
    }
  }
  // The refresh happens even when no identifier was cleared; fait alone tells whether something
  // was.
  ActualiserListeCourante(false);
  return fait;
}

void ModifierVisibiliteMenu(Integer tag) {
  if (ModeTravail == ModeConsultation) return;
  // Tag 1 shows the selected rows and tag 2 hides them; any other value, including the 0 of a
  // missing item, is ignored.
  if (tag != 1 && tag != 2) return;
  AffecterVisibiliteSelection(tag == 1 ? 1 : 0);
  RecalculerElementsAffiches();
}

void RendreTousVisiblesMenu() {
  if (ModeTravail == ModeConsultation) return;
  // Acts on the whole list, whatever is selected, and needs no selection.
  AffecterVisibiliteListe(1);
  RecalculerElementsAffiches();
}

// Returns the numbers of the new classes, in the order they were made. Rows whose second resource
// is not a class, such as those of parts, are skipped.
std::vector<Cardinal> DupliquerClasses(const TypeTableIndices& relations, const std::function<bool()>& continuer) {
  std::vector<Cardinal> copies;
  if (!RelationsRessources() || !Ressources()) return copies;
  for (Cardinal relation : NumerosDe(relations)) {
    XiEmpilerPosition(RelationsRessources());
    const bool classe = XiLire(RelationsRessources(), relation) && RelationsRessources()->Genre2 == GenreClasse;
    // Ressource2 must be taken before the pop, which brings the relation table back to its former
    // record.
    const Cardinal source = classe ? RelationsRessources()->Ressource2 : 0;
    XiDepilerPosition(RelationsRessources());
    if (source != 0 && DupliquerRessourceNumero(source, 0)) {
      // The duplication leaves the copy as the current resource, so its number is read here and
      // the extraction that follows applies to the copy.
      const Cardinal copie = XiNumeroCourant(Ressources());
      ChangerExtractionRessource(true);
      copies.push_back(copie);
    }
    // Called once per row, skipped rows included, so progress counts rows and not copies. Stopping
    // undoes nothing: interrupted after the second of five rows, the method returns the one or two
    // copies already made.
    if (continuer && !continuer()) break;
  }
  return copies;
}

void DupliquerClassesMenu() {
  if (TypeListeCourante != TypeListeClasses || !SelectionModifiable()) return;
  if (!Question(TraduireCle("EcrMenusConfirmerDupliquerSelectionDiplome") + " ?",
                TraduireCle("EcrMenusDuplicationDiplomeTitre")))
    return;
  const TEnsembleNumeros s = CopieSelection();
  TProgressionRef patience(TQSSkinPatience::CreerAvecTexte(Application, DonneesSkin(1),
                                                           {QSPOAvecInterruption, QSPOChiffreProgression},
                                                           TraduireCle("EcrMenusDuplicationEnCours")));
  // The maximum is the number of rows, matching the single step taken for each one.
  patience->SetValeurMax(s.NombreElements);
  patience->Afficher();
  const std::vector<Cardinal> copies = DupliquerClasses(s, [&patience] {
    patience->Avancer(1);
    return !patience->Interrompu();
  });
  patience->Masquer();
  // When nothing was copied, the user's selection stays as it was.
  if (!copies.empty()) {
    // The classes list shows each class by its own relation.
    TypeTableIndices& selection = InfosListes[TypeListeClasses].SelectionAffichee;
    TableIndVider(selection);
    // The selection holds relation numbers, so a copy's own number cannot go in directly: the
    // relation linking the class to itself is looked up and its number inserted.
    for (Cardinal c : copies)
      if (AllerRelationRessources(c, c)) TableIndInsererTrie(XiNumeroCourant(RelationsRessources()), selection);
  }
  // The list is sorted before the refresh, which keeps the new selection.
  TrierListeClasses(0);
  InfosListes[TypeListeClasses].Liste->Actualiser(true);
}

void RemplirCommandesMenusRessources(std::map<std::string, std::function<void(TMenuItem*)>>& commandes) {
  commandes["CmdModifierPublicationSurClick"] = [](TMenuItem* item) { ModifierPublicationMenu(Tag(item) == 0); };
  commandes["CmdModifierSexeClick"] = [](TMenuItem* item) { ModifierSexeMenu(Tag(item) == 0); };
  commandes["CmdModifierHDClick"] = [](TMenuItem* item) { ModifierHorsDecompteMenu(Tag(item) == 0); };
  commandes["CmdEffacerlesidentifiantsClick"] = [](TMenuItem*) { EffacerIdentifiantsMenu(); };
  commandes["CmdRendreVisibleOuNonClick"] = [](TMenuItem* item) { ModifierVisibiliteMenu(Tag(item)); };
  commandes["CmdRendreTousElementsVisibleClick"] = [](TMenuItem*) { RendreTousVisiblesMenu(); };
  commandes["CmdDupliquerSelectionRessourceClick"] = [](TMenuItem*) { DupliquerClassesMenu(); };
  // The classes' part links follow their students (tag 1) or not (tag 2).
  commandes["CmdPrendreEnCompteOuNonElevesClick"] = [](TMenuItem* item) {
    // The list type and the right are tested again at the click; a missing item would count as not
    // following the students.
    if (TypeListeCourante == TypeListeClasses && EditionListeCourantePermise())
      PrendreEnCompteElevesSelection(Tag(item) == 1 ? 1 : 0);
  };
  // The subjects' colour, from the current subject's, then the subjects
  // list refreshed with its selection.
  commandes["CmdAffecterCouleurClick"] = [](TMenuItem*) {
    if (TypeListeCourante != TypeListeMatieres || !EditionListeCourantePermise()) return;
    // The list is refreshed only if the colour choice reports success.
    if (ChoisirCouleurMatieresSelectionnees()) InfosListes[TypeListeMatieres].Liste->Actualiser(true);
  };
  // The selected students join the class chosen.
  commandes["CmdModifierClasseClick"] = [](TMenuItem*) {
    if (TypeListeCourante != TypeListeEleves || !EditionListeCourantePermise() || !SelectionModifiable()) return;
    const std::vector<Cardinal> classes = ChoisirRessourcesSelection(GenreClasse);
    // An empty choice, as after a cancel, changes nothing. If several classes come back, only the
    // first is used.
    if (classes.empty()) return;
    TEnsembleNumeros s = CopieSelection();
    ModifierClasseElevesDuTableau(s, classes.front());
    // The selection is kept here, so the same students remain selected after joining their new
    // class.
    ActualiserListeCourante(true);
  };
}
