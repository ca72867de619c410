// The command states of the menus module as one rule without widgets: a
// plain context (the open base, the working mode, the connected user's
// rights, the list shown and its selections, the displays that exist, the
// course card's counts) gives the state of every item of the File, Extract,
// State, Placement and WEB menus and of the tool buttons. The menus' idle
// update builds the context (LireContexteCommandes), asks the rule and
// applies the answer; a command asks the rule again before it acts.
//
//   const TEtatsCommandes etats = CalculerEtatsCommandes(LireContexteCommandes());
//   if (etats.Active("CmdEnregistrer")) ...
//
// Command states: no code enables, hides or renames a menu item or tool button
// when its state changes. The menus' idle update
// (TFicheMenus::ActualiserCommandes, run from the application's idle event once
// per drained queue, before the window placement is followed) reads one plain
// context (LireContexteCommandes, display/main/SupEtatsCommandes.h: open base,
// working mode, rights, the list shown and the selections, the display-presence
// flags of viewmodel/lists/EtatListes.h, the course card's counts) and applies the
// rule's answer (CalculerEtatsCommandes, a function tested by tables without a
// display) only when that context differs from the last one applied
// (InvaliderEtats forces it). Frames set their presence flag
// (AffichageGrilleActif...) when made and clear it when freed. A command asks
// the rule again before it runs (TFicheMenus::Executer), so a state an update
// late never lets a refused command through. The Edit menu and the period
// selector add their steps to the same rule. Reading the context and computing
// the rule with 1,000 courses on the course card and 1,000 classes selected
// takes about 16 microseconds in the optimised build
// (bench/EtatsCommandesBench.cpp); the course counts are kept by the card, and
// only the scan of the selected classes (cell 8) follows the size of a
// selection.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Hook.h"
#include "platform/Types.h"

// What the Edit menu's rule reads beyond the rest of the context.
struct TContexteEdition {
  // Rights of the connected user (the course modification right is the
  // context's own).
  bool DroitModifierMatiere = false, DroitSupprimerMatiere = false, DroitModifierProf = false,
       DroitSupprimerProf = false, DroitModifierDiplome = false, DroitSupprimerDiplome = false,
       DroitModifierTD = false, DroitSupprimerTD = false, DroitModifierEleve = false, DroitSupprimerEleve = false,
       DroitModifierSalle = false, DroitSupprimerSalle = false, DroitCreerCours = false, DroitSupprimerCours = false,
       DroitCreerCursus = false, DroitSupprimerCursus = false, DroitModifierCursus = false;
  // The clipboard holds text.
  bool PressePapierTexte = false;
  // The base manages the links between parts; teachers' contributions are
  // annual; the establishment has sites.
  bool GestionLiens = false, ApportsAnnuels = false, AvecSites = false;
  // The selected groups have resources attached by a relation of kind 1.
  bool RessourcesRattacheesGroupes = false;
  // The quota entry frame exists, and the selected rows of its weekly
  // follow-up list.
  bool SaisieQuotiteActive = false;
  Integer LignesSuiviSelectionnees = 0;
  // The user's list reduction is on; of the current list, some selected
  // element is hidden, some selected element is shown, some element of its
  // kind is hidden; every row of the current list is selected.
  bool ReductionListe = false, SelectionAvecMasques = false, SelectionAvecVisibles = false,
       ExisteElementMasque = false, ListeToutSelectionnee = false;
  // The course card: shown; its selected resource rows; its entries per
  // heading (subject, teachers, groups, classes, TD parts, option parts,
  // rooms); the parents and children among its courses.
  bool FicheCoursVisible = false;
  Integer EntreesSelectionneesFiche = 0;
  std::array<Integer, 7> EntreesParRubrique{};
  Integer CoursPeres = 0, CoursFils = 0;

  bool operator==(const TContexteEdition&) const = default;
};

struct TContexteCommandes {
  bool BaseOuverte = false;
  bool UtilisateurConnecte = false;
  bool Administrateur = false;  // ConnecteEstAdministrateur
  bool MotDePasseModifiable = false;
  bool BaseModifiee = false;
  Byte ModeTravail = 1;  // 1 modification, 2 consultation
  Byte TypeListe = 0;    // TypeListeCourante
  std::string CleAffichage;
  // The displays that exist (viewmodel/lists/EtatListes.h).
  bool AffichageGrille = false, AffichagePlanning = false, AffichagePlanningHebdomadaire = false,
       AffichageCoursDeRessource = false, AffichageServices = false, AffichageTauxOccupation = false;
  // The services display has a selected row.
  bool LigneServicesSelectionnee = false;
  // The number of elements selected in the list shown and in the lists of
  // subjects, modules, curricula and students.
  Integer SelectionListe = 0, SelectionMatieres = 0, SelectionModules = 0, SelectionCursus = 0,
          SelectionEtudiants = 0;
  // Some class selected in the class list is a class itself (kind 2), not
  // one of its parts.
  bool ClasseSelectionnee = false;
  // Rights of the connected user.
  bool DroitUsageExclusif = false, DroitConsulterCours = false, DroitModifierCours = false,
       DroitPlacementAutomatique = false, DroitEnvoiMails = false;
  // Options of the base, and the cycles the grid keeps.
  bool OptionCFA = false, OptionModulesCursus = false;
  Integer NombreCycles = 0;
  // A remembered base is there to reopen (the first recent item is shown).
  bool BaseMemorisee = false;
  // The print registry can print the current display; the current display
  // can be mailed.
  bool ImpressionPossible = false, EnvoiParMailPossible = false;
  bool CoursDansTable = false;
  // The select-on-grid mode is on; an in-place entry is under way.
  bool SelectionSurGrille = false, SaisieEnPlace = false;
  // The course card: its courses, the selected courses per placement state
  // (TCompteurEtatFiche order: locked, locked always placed, placed, not
  // placed, failed, not placeable), and the soft-locking bit sets of a
  // single and of a multiple selection.
  Integer CoursFiche = 0;
  std::array<Integer, 6> Etats{};
  Byte VerrouillageSoupleMono = 0, VerrouillageSoupleMulti = 0;
  // The one selected course is in the course table and is not a parent;
  // the moving block of the first grid is shown and its weekly values
  // differ from the course's.
  bool CoursSeulPlacable = false, BlocDeplacementModifie = false;
  TContexteEdition Edition;

  bool operator==(const TContexteCommandes&) const = default;
};

// What the update sets of one item; a field left empty is not changed.
struct TEtatCommande {
  std::optional<bool> Visible, Enabled;
  std::optional<std::string> CleLibelle;  // translation key of the caption
  std::optional<std::string> Raccourci;   // "Ctrl+X"; "" for none
  std::optional<Integer> Image;
  std::optional<Integer> Gauche;          // tool buttons: left edge
};

struct TEtatsCommandes {
  // Computed flags of the context (no base open: all false).
  bool ListeCoursCourante = false, ListeRessourceCourante = false, ListeEtudiantsCourante = false,
       AdministrationPossible = false;
  // Cells 0 to 9 (see the .cpp); cell 1 unused.
  std::array<bool, 10> SelectionsNonVides{};
  std::map<std::string, TEtatCommande> Items;
  // Items moved, in this order: each put right after the second one of
  // its menu ("": at the end of its menu).
  std::vector<std::pair<std::string, std::string>> Deplacements;
  // The Edit menu's rule ran (an open base): its titles are centred.
  bool MenuEditer = false;

  // The state the rule gives the item; an item the rule leaves alone
  // answers `defaut`.
  bool Visible(const std::string& nom, bool defaut = true) const;
  bool Active(const std::string& nom, bool defaut = true) const;
};

// The left of the open button: the tool buttons are laid out from it.
constexpr Integer GaucheBoutonsOutils = 4;
// The picture a State item shows while disabled ("EtatVide").
constexpr Integer ImageEtatVide = 9;

TEtatsCommandes CalculerEtatsCommandes(const TContexteCommandes& contexte);
// The Edit menu's part of the rule (an open base only), in modification
// and in consultation mode.
void CalculerEtatsEdition(const TContexteCommandes& contexte, TEtatsCommandes& etats);

// A title of a drop-down centred among its items: blanks added at its left
// and right in turn, left first, until the measured width reaches the
// widest item's; a title already that wide is left as it is.
std::string CentrerTitreMenu(const std::string& libelle, Integer largeurMax,
                             const std::function<Integer(const std::string&)>& mesure);

// The context read from the program's state (the flags, selections,
// rights, options and the course card) and from the screens above through
// ServicesEtatsCommandes.
TContexteCommandes LireContexteCommandes();

// What the rule asks of the screens above the menus module. Defaults:
// false, none.
struct TServicesEtatsCommandes {
  // The current display (list type and display key) can be mailed.
  THook<bool()> AffichageEnvoyableParMail;
  // The number of teachers' T1 cycles in the year (the per-cycle T1
  // extraction is offered only above 0).
  THook<Integer()> NombreCycles;
  // The moving block of the first grid that exists (zoomed grid, planning,
  // weekly planning) is shown and its weekly values differ from the
  // course's.
  THook<bool()> BlocDeplacementModifie;
};
extern TServicesEtatsCommandes ServicesEtatsCommandes;
// The teachers' T1 cycles in the year: its 52 weeks over the base's cycle
// length (CycleT1Professeur), whole cycles only; 0 for a length below one
// week or above the year.
Integer NombreCyclesT1Professeur();

// The select-on-grid mode (set by the "select all" command on a grid).
extern bool ModeSelectionSurGrille;
