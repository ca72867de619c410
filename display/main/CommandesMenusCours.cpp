/*
 * Turns clicks on the course and extraction menu items into calls on the data, list and grid code.
 * RemplirCommandesMenusCours fills a map from handler name to function; at a click, most
 * extraction handlers read the current display into a TContexteExtraction, and small Cible
 * functions choose what to extract from it. The other half goes the opposite way:
 * InstallerCommandesMenusCours plugs this display code into the service hooks that the course
 * commands call back, and DesinstallerCommandesMenusCours empties them again. Both halves work on
 * shared globals, chiefly TypeListeCourante, InfosListes, ModeSelectionSurGrille and the current
 * course card, so handlers depend on the state at the moment they run.
 */
#include "display/main/CommandesMenusCours.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupFractionnementCours.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "display/CommandesMatieres.h"
#include "display/Composition.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/FicheAffichagePlanning.h"
#include "display/lists/FicheListeCours.h"
#include "display/lists/SupTriListesAttente.h"
#include "display/main/EcrMenus.h"
#include "display/main/SupEtatsCommandes.h"
#include "framework/Traduction.h"
#include "grid/GrilleZoom.h"
#include "grid/ListesControles.h"
#include "netlib/Droits.h"
#include "placement/SupCalcu.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "screens/courses/CommandesDialoguesCours.h"
#include "screens/courses/EcrCoursDuJour.h"
#include "screens/courses/EcrCreationCours.h"
#include "screens/courses/EcrExtractionCours.h"
#include "screens/courses/EcrExtractionMatieres.h"
#include "screens/courses/EcrExtractionRessources.h"
#include "screens/courses/EcrExtractionService.h"
#include "screens/courses/SupSelectionCours.h"
#include "screens/settings/occupation/FicheListeSallesTauxOccupation.h"
#include "screens/settings/services/FicheServices.h"
#include "ui/controls/Patience.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSFichePatience.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/TriCours.h"

// The order of the tests is the rule: the display wins over the list type. With Planning set and
// TypeListe 1 the answer is Ressources, not Matieres. Modules, Cursus and Etudiants are not
// possible results here, and those lists fall through to Ressources.
TCibleExtraction CibleDefinirExtraction(const TContexteExtraction& c) {
  if (c.Planning) return TCibleExtraction::Ressources;
  if (c.Services) return TCibleExtraction::Services;
  if (c.ListeCours) return TCibleExtraction::Cours;
  if (c.TypeListe == 1) return TCibleExtraction::Matieres;
  return TCibleExtraction::Ressources;
}

// Same priorities as CibleDefinirExtraction, with the module, cursus and student lists told apart
// before the fallback. A list type added here also needs its case in ExtraireSelonCible, otherwise
// the click does nothing.
TCibleExtraction CibleExtraire(const TContexteExtraction& c) {
  if (c.Planning) return TCibleExtraction::Ressources;
  if (c.Services) return TCibleExtraction::Services;
  if (c.ListeCours) return TCibleExtraction::Cours;
  if (c.TypeListe == 1) return TCibleExtraction::Matieres;
  if (c.TypeListe == TypeListeModules) return TCibleExtraction::Modules;
  if (c.TypeListe == TypeListeCursus) return TCibleExtraction::Cursus;
  if (c.ListeEtudiants) return TCibleExtraction::Etudiants;
  return TCibleExtraction::Ressources;
}

// Planning and ListeCours are not looked at, so both end in Ressources unless Services is set or
// the list type is 1. The result is one of three targets, which ExtraireCoursDeSelection relies on
// for its default case.
TCibleExtraction CibleCoursDeSelection(const TContexteExtraction& c) {
  if (c.Services) return TCibleExtraction::Services;
  if (c.TypeListe == 1) return TCibleExtraction::Matieres;
  return TCibleExtraction::Ressources;
}

// One row per menu handler: its name, the modification, whether it acts on the selection (true) or
// on the extracted courses (false), and a set of states handed on with it. The hard and soft
// unlock rows share MEC_Deverrouiller and differ only in that set, so it must not be dropped from
// them. The table is built at the first call and lives to the end of the program, so the returned
// reference stays valid.
const std::vector<TCommandeEtatCours>& CommandesEtatCours() {
  static const TypeEnsembleEtats place = EnsembleEtats({EC_Place});
  static const TypeEnsembleEtats verrouille = EnsembleEtats({EC_Verrouille});
  static const TypeEnsembleEtats souple = EnsembleEtats({EC_VerrouilleSouple});
  static const std::vector<TCommandeEtatCours> table = {
      {"CmdDepositionnerSelectionClick", MEC_Depositionner, true, 0},
      {"CmdDepositionnerExtraitsClick", MEC_Depositionner, false, 0},
      {"CmdVerrouillerSelectionClick", MEC_Verrouiller, true, 0},
      {"CmdVerrouillerExtraitsClick", MEC_Verrouiller, false, 0},
      {"CmdVerrouillerSoupleSelectionClick", MEC_VerrouillerSouple, true, place},
      {"CmdVerrouillerSoupleExtraitsClick", MEC_VerrouillerSouple, false, place},
      {"CmdDeverrouillerSelectionClick", MEC_Deverrouiller, true, verrouille},
      {"CmdDeverrouillerExtraitsClick", MEC_Deverrouiller, false, verrouille},
      {"CmdDeverrouillerSoupleSelectionClick", MEC_Deverrouiller, true, souple},
      {"CmdDeverrouillerSoupleExtraitsClick", MEC_Deverrouiller, false, souple},
      {"CmdNonPlacableSelectionClick", MEC_RendreNonPlacable, true, 0},
      {"CmdNonPlacableExtraitsClick", MEC_RendreNonPlacable, false, 0},
      {"CmdPlacableSelectionClick", MEC_RendrePlacable, true, 0},
      {"CmdPlacableExtraitsClick", MEC_RendrePlacable, false, 0},
  };
  return table;
}

// The tag packs two choices: above 9 the place is variable, and the units digit gives the mode of
// the sessions. Tag 12 gives PlaceVariable true and 12 % 10 = 2, hence MP_VariableCumulable; tag 1
// gives a fixed place and MP_Variable; tag 10 a variable place and MP_Fixe. A units digit other
// than 0 or 1 counts as cumulable.
TProprietesPlacementMenu ProprietesPlacementDuTag(Integer tag) {
  TProprietesPlacementMenu p;
  p.PlaceVariable = tag > 9;
  const Integer seances = tag % 10;
  p.Seances = seances == 0 ? MP_Fixe : seances == 1 ? MP_Variable : MP_VariableCumulable;
  return p;
}

bool ModeSelectionSurGrilleDuTag(Integer tag) { return tag == 1; }

// Lignes is the general answer for lists with no selection routine of their own; only courses and
// subjects have one.
TCibleSelectionnerTout CibleSelectionnerTout(Byte typeListe) {
  if (typeListe == TypeListeCours) return TCibleSelectionnerTout::Cours;
  if (typeListe == TypeListeMatieres) return TCibleSelectionnerTout::Matieres;
  return TCibleSelectionnerTout::Lignes;
}

void SelectionnerTousCoursDeLaListe(bool sansPeres) {
  SelectionnerTousCours(sansPeres);
  // The card and the grid beside the list follow the new selection, as when
  // rows are chosen by hand.
  MontrerSelectionCours(InfosListes[TypeListeCours].Selection);
}

// Makes the given courses the content of the card, then brings the card, the course list and the
// grids into line with it. The temporary blocks are hidden even when there is no card or no course
// table and the rest is skipped.
void SelectionnerCoursDeLaGrille(const std::vector<Cardinal>& cours) {
  CacherBlocsTemporairesCadreZoom();
  DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  if (!fiche || !TableCours()) return;
  const TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user settings the whole range of weeks 1 to 52 is used. The same weeks serve to
  // initialise the card and to load each course into it.
  const TypeDomaineHebdomadaire semaines =
      p ? p->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
  InitialiserFicheCours(semaines, *fiche);
  {
    // The braces end the guard's life as soon as the loading is over, before the card's totals are
    // worked out. LireCours makes each course the current one in turn; a course that cannot be
    // read is skipped and so is absent from the card.
    TGardeCours garde;
    for (Cardinal c : cours)
      if (LireCours(c)) ChargerCoursCourantDansFiche(false, semaines, false, *fiche, false);
  }
  // Weeks and values are worked out once over all the loaded courses, so these calls must follow
  // the loop and precede the opening of the card.
  CalculerSemainesFicheCours(*fiche);
  CalculerValeursFicheCours(*fiche);
  // The card opens on its first course, or on 0 when none could be loaded.
  ServicesHotesAffichage.OuvrirFicheCours(fiche->Cours.empty() ? 0 : fiche->Cours.front(), 1);
  if (TypeListeCourante == TypeListeCours) {
    // A reference, so the list's displayed selection is rewritten in place. It is taken from the
    // card rather than from the argument, which leaves out courses that could not be read; the
    // sorted insertion does not depend on the card's order.
    TypeTableIndices& selection = InfosListes[TypeListeCours].SelectionAffichee;
    TableIndVider(selection);
    for (Cardinal c : fiche->Cours) TableIndInsererTrie(c, selection);
  }
  MarquerCoursSurGrilles(fiche->Cours);
  // The list refreshed without its selection going back to the card (the
  // card is the grid's), keeping its own selection only outside the
  // select-on-grid mode.
  const bool conserver = ConserverSelectionListe;
  // The flag is a global that the refresh below depends on, so it is set only for that call and
  // then put back. In select-on-grid mode it is false during the refresh, otherwise true. The
  // caller must therefore have set ModeSelectionSurGrille beforehand, as CmdSelectionnerToutClick
  // does.
  ConserverSelectionListe = !ModeSelectionSurGrille;
  InfosListes[TypeListeCours].Liste->Actualiser(false);
  ConserverSelectionListe = conserver;
}

// The modulo keeps the index inside InfosListes whatever the current list type. Nothing happens
// when that type has no list, the list has no control, or the control cannot take the focus at
// this moment.
void FocusSurListeCourante() {
  const IAffichageListe* liste = InfosListes[TypeListeCourante % NombreTypesListe].Liste;
  TQSSkinListe* controle = liste ? liste->Liste() : nullptr;
  if (controle && controle->CanFocus()) controle->SetFocus();
}

// Returns true only when at least one selected course was changed. A refused mode or right and an
// empty selection return false silently; a selection in which no course could be changed also
// tells the user.
bool ModifierProprietesPlacementMenu(const TProprietesPlacementMenu& p) {
  // Checked here as well as by the menu state: the menu may have been
  // opened before the mode or the rights changed.
  if (ModeTravail == ModeConsultation || !DroitModifierCours() || !TableCours()) return false;
  TEnsembleNumeros selection;
  LireSelectionCours(selection);
  if (selection.NombreElements == 0) return false;
  if (AppliquerProprietesPlacement(selection, p.PlaceVariable, p.Seances) == 0) {
    InformerCours(TraduireCle("SupAffCoursAucunCoursEtreModifie"));
    return false;
  }
  return true;
}

namespace {

// Takes a fresh snapshot at each call, so a handler sees the display as it is at the click and not
// as it was when the menu was built. The day and weekly plannings are merged into one flag, and
// the two list flags come from the computed command states rather than from the raw context.
TContexteExtraction ContexteExtractionCourant() {
  const TContexteCommandes c = LireContexteCommandes();
  const TEtatsCommandes e = CalculerEtatsCommandes(c);
  TContexteExtraction x;
  x.Planning = c.AffichagePlanning || c.AffichagePlanningHebdomadaire;
  x.Services = c.AffichageServices;
  x.ListeCours = e.ListeCoursCourante;
  x.ListeEtudiants = e.ListeEtudiantsCourante;
  x.TypeListe = c.TypeListe;
  return x;
}

// A handler called without an item behaves as for an item whose tag is 0, which for the extraction
// and select-all commands is the "everything" case.
Integer Tag(const TMenuItem* item) { return item ? Integer(item->Tag) : 0; }

// Returns a separate vector, so the caller may clear or rebuild the list's selection while still
// using the numbers.
std::vector<Cardinal> SelectionListe(Byte type) { return NumerosDe(InfosListes[type % NombreTypesListe].SelectionAffichee); }

std::vector<Cardinal> RessourcesDeLaSelection() {
  TEnsembleNumeros s;
  RessourcesSelectionnees(s);
  return NumerosDe(s);
}

// A guarded command ends an in-place entry first, and stops when one was
// under way.
bool SaisieInterrompue() { return InterrompreSaisieEnPlace(false); }

// The tag is passed through for the called routine to interpret, except for Services, which works
// on the selected rows and ignores it. Only the subjects branch refreshes the display from here.
void ExtraireSelonCible(TCibleExtraction cible, Integer tag) {
  switch (cible) {
    case TCibleExtraction::Cours:
      ExtraireCoursAffichageCours(tag);
      break;
    case TCibleExtraction::Matieres:
      // Every subject: under the wait window, the list sorted again once
      // they are all in it. Then the list shows what the command left.
      if (tag == 0) {
        FairePatienter(TraduireCle("SupConstExtraction_en_cours_...7"),
                       [] { ExtraireMatieres(0, InfosListes[TypeListeMatieres].SelectionAffichee); });
        // Sorting has to wait until FairePatienter has run the extraction, since it orders the
        // rows that the extraction put in the list.
        TrierListeMatieres(0, false, true);
      } else {
        // A tag other than 0 works on the subjects selected in the list, with no wait window and
        // no new sort.
        ExtraireMatieres(tag, InfosListes[TypeListeMatieres].SelectionAffichee);
      }
      RafraichirAffichageCourant(true, true, false, 0);
      break;
    case TCibleExtraction::Modules:
      ExtraireModules(tag, SelectionListe(TypeListeModules));
      break;
    case TCibleExtraction::Cursus:
      ExtraireCursus(tag, SelectionListe(TypeListeCursus));
      break;
    case TCibleExtraction::Etudiants:
      ChangerExtractionEleves(tag);
      break;
    case TCibleExtraction::Services:
      ExtraireServicesSelectionnes();
      break;
    case TCibleExtraction::Ressources:
      // The resource kind and the selection are both derived from the current list type, so they
      // describe the same list even when the target was chosen because a planning is shown.
      ExtraireRessourcesAffichage(tag, GenreDuTypeListe(TypeListeCourante), SelectionListe(TypeListeCourante));
      break;
  }
}

// The services display loads the courses of its selected rows on the card.
std::vector<Cardinal> CoursDeLaFiche() {
  const DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  return fiche ? fiche->Cours : std::vector<Cardinal>{};
}

// Shared by the replace, add and remove commands, which differ only in the mode. The kind of
// selection, subjects, services or resources, is decided at the click.
void ExtraireCoursDeSelection(TModeExtraction mode) {
  switch (CibleCoursDeSelection(ContexteExtractionCourant())) {
    case TCibleExtraction::Matieres:
      ExtraireCoursDesMatieres(SelectionListe(1), mode);
      break;
    case TCibleExtraction::Services:
      // Each asks its question; adding has no services form.
      if (mode == ME_Remplacer)
        ExtraireCoursDesServices(CoursDeLaFiche());
      else if (mode == ME_Enlever)
        EnleverCoursDesServices(CoursDeLaFiche());
      else
        ExtraireCoursDesRessources(RessourcesDeLaSelection(), mode, false);
      break;
    default:
      ExtraireCoursDesRessources(RessourcesDeLaSelection(), mode, false);
      break;
  }
}

// A special search: under the wait window the courses found become the
// extraction, the course selection is kept, the course list is shown.
void RechercheSpeciale(void (*recherche)()) {
  TEnsembleNumeros selection;
  // Read before the search starts, so that the selection put back afterwards is the one the user
  // had made.
  LireSelectionCours(selection);
  FairePatienter(TraduireCle("SupConstExtraction_en_cours_...7"), recherche);
  SelectionnerCours(selection, true);
  ServicesHotesAffichage.ActiverAffichage("COURS", "LISTE", true, false);
}

}  // namespace

// Adds or replaces the entries under these names and leaves the rest of the map alone. The
// handlers capture nothing or capture by value, so they remain usable after this function has
// returned. The names must match the handler names of the menu table exactly, because the lookup
// is by string.
void RemplirCommandesMenusCours(std::map<std::string, std::function<void(TMenuItem*)>>& commandes) {
  commandes["CmdExtraireClick"] = [](TMenuItem* item) {
    if (SaisieInterrompue()) return;
    ExtraireSelonCible(CibleExtraire(ContexteExtractionCourant()), Tag(item));
  };
  commandes["CmdExtraireEnseignantsMaxT1Click"] = [](TMenuItem* item) {
    ExtraireEnseignantsDepassementT1(Tag(item) > 0);
  };
  // The occupation list's resources over-occupied in a week.
  commandes["CmdExtraireRessourcesOccupeesPlusDe100Click"] = [](TMenuItem*) {
    if (TFicheListeSallesTauxOccupation* f = TFicheListeSallesTauxOccupation::Initialisee())
      f->ExtraireRessourcesOccupeesPlusDe100();
  };
  // The resources of the selected courses (on the card), or of the
  // selected services' courses.
  commandes["CmdExtraireRessourcesDeSelectionClick"] = [](TMenuItem*) {
    // The course list is tested before the services display. In any other context the handler
    // returns without refreshing, since nothing was extracted.
    const TContexteExtraction c = ContexteExtractionCourant();
    if (c.ListeCours) {
      if (DonneesFicheCours* fiche = DonneesFicheCoursCourante()) ExtraireRessourcesDesCoursDeLaFiche(*fiche);
    } else if (c.Services) {
      ExtraireRessourcesDesServices(CoursDeLaFiche());
    } else {
      return;
    }
    RafraichirAffichageCourant(true, true, false, 0);
  };
  // The selection of the current tab deleted, by the tab.
  commandes["CmdSupprimerSelectionClick"] = [](TMenuItem*) { SupprimerSelectionListeCourante(); };
  commandes["CmdExtraireCoursDeSelectionClick"] = [](TMenuItem*) { ExtraireCoursDeSelection(ME_Remplacer); };
  commandes["CmdAjouterCoursDeSelectionClick"] = [](TMenuItem*) { ExtraireCoursDeSelection(ME_Ajouter); };
  commandes["CmdEnleverCoursDeSelectionClick"] = [](TMenuItem*) { ExtraireCoursDeSelection(ME_Enlever); };
  commandes["CmdNommerFamilleClick"] = [](TMenuItem* item) { NommerFamilleExtraction(Tag(item)); };
  commandes["CmdChoisirFamilleClick"] = [](TMenuItem* item) {
    // The tag is copied out first so that the function run under the wait window holds the number
    // and not the menu item.
    const Integer famille = Tag(item);
    FairePatienter(TraduireCle("SupConstExtraction_en_cours_...7"), [famille] { ChoisirFamilleExtraction(famille); });
    RafraichirAffichageCourant(true, true, false, 0);
  };
  commandes["CmdExtraireCoursSurFeriesClick"] = [](TMenuItem*) { RechercheSpeciale(ExtraireCoursSurFeries); };
  commandes["CmdExtraireCoursAvecPbCapaciteClick"] = [](TMenuItem*) {
    RechercheSpeciale(ExtraireCoursAvecProblemeCapacite);
  };
  commandes["CmdExtraireCoursSansRessourceClick"] = [](TMenuItem*) { RechercheSpeciale(ExtraireCoursSansRessource); };
  commandes["CmdExtraireSeanceSansRessourceClick"] = [](TMenuItem*) {
    RechercheSpeciale(ExtraireSeancesSansRessource);
  };
  commandes["CmdExtraireCoursComplexesClick"] = [](TMenuItem*) { RechercheSpeciale(ExtraireCoursComplexes); };
  // Only the course extraction dialog is built among those the command opens.
  commandes["CmdDefinirExtractionClick"] = [](TMenuItem*) {
    if (SaisieInterrompue()) return;
    // The resource target is also what a planning or an unlisted list type yields, hence the
    // second test on the current list: with list type 5, for example, no dialog opens.
    switch (CibleDefinirExtraction(ContexteExtractionCourant())) {
      case TCibleExtraction::Cours: OuvrirExtractionCours(); break;
      case TCibleExtraction::Matieres: OuvrirExtractionMatieres(); break;
      case TCibleExtraction::Services: OuvrirExtractionServices(); break;
      case TCibleExtraction::Ressources:
        // The resource lists: teachers, classes, groups and rooms.
        if (TypeListeCourante == 3 || TypeListeCourante == 4 || TypeListeCourante == 6 || TypeListeCourante == 7)
          OuvrirExtractionRessources();
        break;
      default: break;
    }
  };
  commandes["CmdExtrairelescoursdujourClick"] = [](TMenuItem*) {
    if (SaisieInterrompue()) return;
    OuvrirCoursDuJour(ModeCoursDuJourCours);
  };
  commandes["CmdExtraireRessourcesALadateDuJourClick"] = [](TMenuItem*) {
    if (SaisieInterrompue()) return;
    OuvrirCoursDuJour(ModeCoursDuJourRessources);
  };
  commandes["CmdSelectionnerToutClick"] = [](TMenuItem* item) {
    // The mode is set for every tag before anything is selected, because
    // SelectionnerCoursDeLaGrille reads it when it refreshes the list. Tag 1 turns it on and takes
    // the courses of the open zoom grid; with no such grid only the mode changes. Tag 0 turns it
    // off and selects the list; another tag merely turns it off.
    ModeSelectionSurGrille = ModeSelectionSurGrilleDuTag(Tag(item));
    if (Tag(item) == 1) {
      if (GrilleZoomOuverte()) SelectionnerCoursDeLaGrille(CoursDesBlocsGrillesZoom());
      return;
    }
    if (Tag(item) != 0) return;
    switch (CibleSelectionnerTout(TypeListeCourante)) {
      case TCibleSelectionnerTout::Cours: SelectionnerTousCoursDeLaListe(true); break;
      case TCibleSelectionnerTout::Matieres: SelectionnerToutesMatieres(); break;
      case TCibleSelectionnerTout::Lignes: SelectionnerTout(); break;
    }
    FocusSurListeCourante();
  };
  commandes["CmdSelectionnerToutAvecPereClick"] = [](TMenuItem*) {
    // Only the course list has parents to include, so in other lists the command does nothing, not
    // even moving the focus. It passes false where the plain select-all passes true to leave the
    // parents out.
    if (TypeListeCourante != TypeListeCours) return;
    SelectionnerTousCoursDeLaListe(false);
    FocusSurListeCourante();
  };
  commandes["CmdSupprimerCoursClick"] = [](TMenuItem*) { SupprimerCoursSelectionnesOuExtraits(true, false); };
  // Each row is copied into its handler. CmdDeverrouillerSoupleExtraitsClick, for instance, calls
  // the function with MEC_Deverrouiller, false for the extracted courses, and the soft-lock state
  // set. A new row in CommandesEtatCours is registered here without further code.
  for (const TCommandeEtatCours& c : CommandesEtatCours())
    commandes[c.Gestionnaire] = [c](TMenuItem*) {
      ModifierEtatSelectionOuExtraits(c.Modification, c.Selection, false, c.Etats);
    };
  commandes["CmdModifierProprietesPlacementCoursClick"] = [](TMenuItem* item) {
    // The result is dropped: the function itself informs the user when no course could be changed.
    ModifierProprietesPlacementMenu(ProprietesPlacementDuTag(Tag(item)));
  };
  // The course editing commands check the mode and the right themselves.
  commandes["CmdGrouperSelectionCoursClick"] = [](TMenuItem*) {
    if (ModeTravail != ModeConsultation && DroitModifierCours()) GrouperSelectionCours();
  };
  // The creation dialog checks the mode and the right when it creates.
  commandes["CmdNouveauCoursClick"] = [](TMenuItem*) { OuvrirCreationCours(); };
  commandes["CmdDupliquerCoursClick"] = [](TMenuItem*) {
    if (ModeTravail != ModeConsultation && DroitModifierCours()) DupliquerSelectionCours();
  };
  commandes["CmdAffecterUnMemoClick"] = [](TMenuItem*) {
    if (ModeTravail != ModeConsultation && DroitModifierCours()) AffecterMemoSelection(false);
  };
  // Items whose commands are hidden.
  for (const char* inerte : {"CmdOptimiserOWKClick", "CmdLancerMultiCalculClick", "CmdChercherDepositionner1Click",
                             "CmdResultatsClick", "CmdTransformerCoursClick"})
    commandes[inerte] = [](TMenuItem*) {};
}

namespace {
// The extraction commands' progress window, while one runs.
TProgressionRef ProgressionExtraction;
}  // namespace

// Null while no extraction is showing its progress. The window stays owned by
// ProgressionExtraction, so the pointer must not be kept past CacherProgression or the uninstall,
// which both release it.
IProgression* ProgressionExtractionCours() { return ProgressionExtraction.Get(); }

// Each hook assigned here has its reset in DesinstallerCommandesMenusCours; one added to this
// function needs a line there too. The functions capture no local of this call, so they can run
// long after it returns.
void InstallerCommandesMenusCours() {
  ServicesExtractionCours.MontrerProgression = [](Integer maximum) {
    ProgressionExtraction = TProgressionRef(TQSSkinPatience::CreerAvecTexte(
        Application, DonneesSkin(1), {QSPOChiffreProgression}, TraduireCle("SupConstTraitement_en_cours_...7")));
    // A negative maximum would turn into a huge unsigned number, so -1 is brought up to 0. The
    // maximum is set before the window is shown.
    ProgressionExtraction->SetValeurMax(Cardinal(std::max<Integer>(0, maximum)));
    ProgressionExtraction->Afficher();
  };
  ServicesExtractionCours.AvancerProgression = [] {
    // Steps reported while no window is open are ignored, so an extraction may advance without
    // having shown its progress.
    if (ProgressionExtraction) ProgressionExtraction->Avancer(1);
  };
  ServicesExtractionCours.CacherProgression = [] {
    // Hiding without a window is accepted; otherwise the window is hidden first and then released,
    // which makes ProgressionExtractionCours stop returning it.
    if (!ProgressionExtraction) return;
    ProgressionExtraction->Masquer();
    ProgressionExtraction.Liberer();
  };
  ServicesExtractionRessources.ActualiserListeExtraction = ActualiserListeExtraction;
  ServicesListesGrille.SupprimerMatieres = SupprimerMatieresSelectionnees;
  ServicesListesGrille.SupprimerEtudiants = [] { SupprimerElevesSelectionnes(); };
  ServicesExtractionCours.Question = [](const std::string& texte) { return DemanderCours(texte); };
  ServicesExtractionCours.CacherFicheCours = [] { ServicesHotesAffichage.MasquerFicheCours(); };
  ServicesExtractionCours.MontrerFicheCours = [] {
    const DonneesFicheCours* fiche = DonneesFicheCoursCourante();
    // With no card or an empty one, course 0 is opened, as in SelectionnerCoursDeLaGrille.
    ServicesHotesAffichage.OuvrirFicheCours(fiche && !fiche->Cours.empty() ? fiche->Cours.front() : 0, 1);
  };
  // The list of changed courses is ignored: the whole current display is refreshed whichever they
  // are.
  ServicesExtractionCours.ActualiserVuesCours = [](const std::vector<Cardinal>&) {
    RafraichirAffichageCourant(true, true, false, 0);
  };
  ServicesExtractionCours.PlanningOuGrilleAffiche = [] {
    return AffichagePlanningHebdomadaireActif || AffichageGrilleActif;
  };
  // The period selector shows working weeks a command changed at once.
  ServicesExtractionCours.RafraichirApresPeriode = [] {
    RafraichirAffichageCourant(true, true, false, 0);
    // The menus may not exist when a command runs, hence the test.
    if (Menus) Menus->ActualiserObjetDomaine();
  };
  ServicesExtractionRessources.OptionRessourcesRattachees = [](Byte genre) {
    // The bound is tested before the array is read, so a kind outside the table answers false.
    return genre < NombreOptionsComposition && OptionsComposition[genre];
  };
  ServicesExtractionRessources.AffichageSalles = [] { return ServicesHotesAffichage.CleOngletCourant() == "SALLES"; };
  ServicesExtractionRessources.RafraichirAffichage = [] { RafraichirAffichageCourant(true, true, false, 0); };
  ServicesExtractionRessources.ViderSelectionsGardees = [] {
    // Type 1 is the subjects list and 3, 4, 6 and 7 are the resource lists; the displayed
    // selection of the other lists is left as it is.
    for (Byte type : {Byte(1), Byte(3), Byte(4), Byte(6), Byte(7)}) TableIndVider(InfosListes[type].SelectionAffichee);
  };
  // The subjects list's selection, for the subjects' colour.
  ServicesFicheCommandes.MatieresSelectionnees = [](TypeTableIndices& matieres) {
    // Whatever the caller's table held is dropped first, so the result is exactly the current
    // selection, in sorted order.
    TableIndVider(matieres);
    for (Cardinal m : SelectionListe(TypeListeMatieres)) TableIndInsererTrie(m, matieres);
  };
  // The course list, the grids and the current display as the data layer's
  // course commands and extractions leave them.
  ServicesFicheCommandes.LireCoursExtraits = [] {
    TEnsembleNumeros cours;
    LireCoursExtraits(cours);
    // Copied into a vector because the set is local to this function; an empty extraction gives an
    // empty vector.
    return std::vector<Cardinal>(cours.Elements, cours.Elements + cours.NombreElements);
  };
  ServicesFicheCommandes.EffacerBlocsTemporairesGrilles = [] { EffacerBlocsTemporairesGrilles(); };
  ServicesFicheCommandes.ActiverListeCours = [] {
    ServicesHotesAffichage.ActiverAffichage("COURS", "LISTE", true, false);
    // Tells the caller whether the course list really became the current one, since asking for the
    // display does not by itself prove it.
    return TypeListeCourante == TypeListeCours;
  };
  ServicesFicheCommandes.ViderSelectionListeCours = [] {
    TEnsembleNumeros vide;
    SelectionnerCours(vide, false);
  };
  ServicesFicheCommandes.RafraichirListeCours = [] {
    if (TypeListeCourante == TypeListeCours) RafraichirAffichageCourant(true, true, false, 0);
  };
  // The grids repainted; with the list flag the current list rebuilt (the
  // detail frame when no list is shown), else only the services display.
  ServicesFicheCommandes.RafraichirVues = [](const TypeTableIndices&, bool rafraichirListe) {
    RafraichirGrilles();
    if (rafraichirListe)
      RafraichirAffichageCourant(true, true, false, 0);
    else if (AffichageServicesActif)
      RafraichirAffichageCourant(false, true, false, 0);
  };
  // The refresh after a course command: the lone course's places valued,
  // the course list's rows following the card, the listed courses' blocks
  // remade, the card opened again over the plannings.
  ServicesFicheCommandes.EvaluerPlacesCours = [](Cardinal cours, const TypeDomaineHebdomadaire& semaines,
                                                 Byte etatsProteges) {
    TGardeCours garde;
    // A course that cannot be read is left unvalued. The valuation below takes no course number:
    // it works on the course just read.
    if (!LireCours(cours)) return;
    const TReglagesPlacement r = ReglagesUtilisateurPlacement();
    // The protected states come from the caller here, while the other rules and the weights come
    // from the user's placement settings. EvaluerCoursDansFiche takes its protected states from
    // those settings instead.
    EvaluerPlacesCours(true, true, false, r.JoursFeriesAutorises, etatsProteges, r.SansDeplacementParSemaines, r.Poids,
                       semaines);
  };
  ServicesFicheCommandes.SynchroniserSelectionListeCours = [](const std::vector<Cardinal>& cours) {
    // Outside the course list there are no rows to follow the card, and the selection is left
    // alone.
    if (TypeListeCourante != TypeListeCours) return;
    TEnsembleNumeros liste;
    for (Cardinal c : cours) TableIndInsererTrie(c, liste);
    SelectionnerCours(liste, false);
  };
  ServicesFicheCommandes.ActualiserCoursSurGrilles = [](const TypeTableIndices& cours) {
    for (Cardinal i = 0; i < cours.NombreElements; ++i) {
      ActualiserCoursSurGrillesOuvertes(cours.Elements[i], false);
      ActualiserCoursSurGrillesOuvertes(cours.Elements[i], true);
    }
  };
  ServicesFicheCommandes.RouvrirFicheCours = [](Cardinal cours, bool demandeDepot) {
    const bool plannings = AffichagePlanningActif || AffichagePlanningHebdomadaireActif;
    // An open planning is enough to reopen the card. Without one, a drop must have been requested
    // and the course list or the zoom frame must be there: demandeDepot true with the subjects
    // list and no zoom frame returns false. That result tells the caller the card was not opened.
    if (!plannings && !(demandeDepot && (TypeListeCourante == TypeListeCours || CadreZoomOuvert))) return false;
    ServicesHotesAffichage.OuvrirFicheCours(cours, 0);
    return true;
  };
  // The lone unplaced course shown on the day planning.
  ServicesFicheCommandes.PlanningJourOuvert = [] { return FichePlanning() != nullptr; };
  ServicesFicheCommandes.AffichageActif = [] { return !ServicesHotesAffichage.CleAffichageCourant().empty(); };
  // The course valued as the placement's re-ranking values it: no
  // diagnostics (those of the card's valuation stay), over the modifiable
  // weeks, a parent's children after it.
  ServicesFicheCommandes.EvaluerCoursDansFiche = [](Cardinal cours) {
    TGardeCours garde;
    // A course of zero duration is skipped as well as one that cannot be read; the second test
    // relies on the first having made the course current.
    if (!LireCours(cours) || TableCours()->Duree == 0) return;
    const TReglagesPlacement r = ReglagesUtilisateurPlacement();
    // Without processing parameters all the weeks from 1 to 52 count as modifiable.
    const TypeDomaineHebdomadaire modifiables = ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true)
                                                                       : TypeDomaineHebdomadaire::Intervalle(1, 52);
    // Takes no course and values whichever one is current, so the same function serves the parent
    // and then each child that ParcourirCoursFils visits.
    const auto evaluer = [&] {
      EvaluerPlacesCours(false, true, false, r.JoursFeriesAutorises, r.EtatsProteges, true, r.Poids, modifiables);
      return false;
    };
    evaluer();
    if (TableCours()->Genre == GC_Pere) ParcourirCoursFils(evaluer, false);
  };
  ServicesFicheCommandes.SelectionnerJourPlanning = [](Integer jour) {
    if (TFicheAffichagePlanning* planning = FichePlanning()) planning->SelectionnerJour(jour);
  };
  ServicesFicheCommandes.MontrerCoursSurPlanning = [](Cardinal cours) {
    // The planning can exist without its grid, so both are tested before the course is shown.
    TFicheAffichagePlanning* planning = FichePlanning();
    if (planning && planning->Grille) planning->Grille->MontrerCours(nullptr, cours, true);
  };
  ServicesHotesAffichage.ExtraireRessourcesSelectionnees = [] {
    const Byte type = TypeListeCourante % NombreTypesListe;
    // The extraction gets a copy of the selection and returns the numbers to keep selected. Only
    // then is the displayed selection emptied and refilled with them, and the refresh comes last
    // so that it shows the reduced selection.
    const std::vector<Cardinal> gardees = ExtraireRessourcesSelectionnees(GenreDuTypeListe(type), SelectionListe(type));
    TableIndVider(InfosListes[type].SelectionAffichee);
    for (Cardinal r : gardees) TableIndInsererTrie(r, InfosListes[type].SelectionAffichee);
    RafraichirAffichageCourant(true, true, false, 0);
  };
}

// Releases a progress window still open, then empties the hooks set by
// InstallerCommandesMenusCours, so that no service calls into this display code afterwards. The
// map filled by RemplirCommandesMenusCours is not touched.
void DesinstallerCommandesMenusCours() {
  ProgressionExtraction.Liberer();
  ServicesExtractionCours.MontrerProgression = nullptr;
  ServicesExtractionCours.AvancerProgression = nullptr;
  ServicesExtractionCours.CacherProgression = nullptr;
  ServicesExtractionRessources.ActualiserListeExtraction = nullptr;
  ServicesListesGrille.SupprimerMatieres = nullptr;
  ServicesListesGrille.SupprimerEtudiants = nullptr;
  ServicesExtractionCours.Question = nullptr;
  ServicesExtractionCours.CacherFicheCours = nullptr;
  ServicesExtractionCours.MontrerFicheCours = nullptr;
  ServicesExtractionCours.ActualiserVuesCours = nullptr;
  ServicesExtractionCours.PlanningOuGrilleAffiche = nullptr;
  ServicesExtractionCours.RafraichirApresPeriode = nullptr;
  ServicesExtractionRessources.OptionRessourcesRattachees = nullptr;
  ServicesExtractionRessources.AffichageSalles = nullptr;
  ServicesExtractionRessources.RafraichirAffichage = nullptr;
  ServicesExtractionRessources.ViderSelectionsGardees = nullptr;
  ServicesHotesAffichage.ExtraireRessourcesSelectionnees = nullptr;
  ServicesFicheCommandes.MatieresSelectionnees = nullptr;
  ServicesFicheCommandes.LireCoursExtraits = nullptr;
  ServicesFicheCommandes.EffacerBlocsTemporairesGrilles = nullptr;
  ServicesFicheCommandes.ActiverListeCours = nullptr;
  ServicesFicheCommandes.ViderSelectionListeCours = nullptr;
  ServicesFicheCommandes.RafraichirListeCours = nullptr;
  ServicesFicheCommandes.RafraichirVues = nullptr;
  ServicesFicheCommandes.EvaluerPlacesCours = nullptr;
  ServicesFicheCommandes.SynchroniserSelectionListeCours = nullptr;
  ServicesFicheCommandes.ActualiserCoursSurGrilles = nullptr;
  ServicesFicheCommandes.RouvrirFicheCours = nullptr;
  ServicesFicheCommandes.PlanningJourOuvert = nullptr;
  ServicesFicheCommandes.AffichageActif = nullptr;
  ServicesFicheCommandes.EvaluerCoursDansFiche = nullptr;
  ServicesFicheCommandes.SelectionnerJourPlanning = nullptr;
  ServicesFicheCommandes.MontrerCoursSurPlanning = nullptr;
}
