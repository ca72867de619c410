#include "display/main/CommandesMenusEdition.h"

#include "data/resources/CommandesVisibilite.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/EditionListes.h"
#include "netlib/Droits.h"
#include "platform/qt/Menus.h"
#include "screens/curricula/curricula/FicheProprio.h"
#include "screens/settings/users/FicheProtection.h"
#include "viewmodel/EtatListes.h"

bool EditionListePermise(Integer typeListe, const TDroitsEdition& d) {
  if (d.Consultation) return false;
  switch (typeListe) {
    case TypeListeMatieres: return d.Matiere;
    case TypeListeProfesseurs: return d.Prof;
    case TypeListeClasses: return d.Diplome || d.TD;
    case TypeListeEleves: return d.Eleve;
    case TypeListeGroupes: return true;
    case TypeListeSalles: return d.Salle;
    case TypeListeModules:
    case TypeListeCursus: return d.Cursus;
    default: return false;
  }
}

TDroitsEdition DroitsEditionCourants() {
  TDroitsEdition d;
  d.Consultation = ModeTravail == ModeConsultation;
  d.Matiere = DroitModifierMatiere();
  d.Prof = DroitModifierProf();
  d.Diplome = DroitModifierDiplome();
  d.TD = DroitModifierTD();
  d.Eleve = DroitModifierEleve();
  d.Salle = DroitModifierSalle();
  d.Cursus = DroitModifierCursus();
  return d;
}

bool EditionListeCourantePermise() { return EditionListePermise(TypeListeCourante, DroitsEditionCourants()); }

namespace {

Integer Tag(const TMenuItem* item) { return item ? Integer(item->Tag) : 0; }

// A command that edits the current list's selection, checked first.
std::function<void(TMenuItem*)> Edition(std::function<void(TMenuItem*)> action) {
  return [action = std::move(action)](TMenuItem* item) {
    if (EditionListeCourantePermise()) action(item);
  };
}

}  // namespace

void RemplirCommandesMenusEdition(std::map<std::string, std::function<void(TMenuItem*)>>& commandes) {
  commandes["CmdAffecterCiviliteClick"] = Edition([](TMenuItem*) { AffecterCiviliteSelectionMenu(); });
  commandes["CmdAffecterCalendrierClick"] = Edition([](TMenuItem*) { AffecterCalendrierSelectionMenu(); });
  commandes["CmdAffecterCursusClick"] = Edition([](TMenuItem*) { AffecterCursusSelectionMenu(); });
  commandes["CmdAffecterFamilleClick"] = Edition([](TMenuItem*) { AffecterFamilleSelectionMenu(); });
  commandes["CmdAffecterMotDePasseClick"] = Edition([](TMenuItem*) { AffecterMotDePasseSelection(); });
  commandes["CmdAffecterNbSallesClick"] = Edition([](TMenuItem*) { AffecterNbSallesSelectionMenu(); });
  commandes["CmdModifierUnSiteSalleClick"] = Edition([](TMenuItem*) { AffecterSiteSelectionMenu(); });
  commandes["CmdAffecterEffectifClick"] = Edition([](TMenuItem*) { AffecterEffectifSelectionMenu(); });
  commandes["CmdModifierMatiereClick"] = Edition([](TMenuItem*) { ModifierMatieresSelection(); });
  // The owner and the access rights check the mode, the rights and the
  // selection in their dialogs (an owner may give his elements away without
  // the right to edit their list).
  commandes["CmdModifierProprioClick"] = [](TMenuItem*) { ModifierProprietaireSelection(); };
  commandes["CmdModifierProtectionRessourceClick"] = [](TMenuItem*) { ModifierProtectionSelection(0); };
  commandes["CmdModifierProtectionCoursClick"] = [](TMenuItem*) { ModifierProtectionSelection(1); };
  // The subjects' maxima are the subject list's own; the resources' here
  // (tag 1 a day, 2 a week).
  commandes["CmdAffecterMaxHeuresClick"] = Edition([](TMenuItem* item) {
    if (TypeListeCourante != TypeListeMatieres) AffecterMaxHeuresSelectionMenu(Tag(item) == 1);
  });
}
