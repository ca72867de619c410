// What the displays, the grids and the lists ask of the screens above them
// (the main window and its tabs, the course card and the selection dialog,
// the confirmation box, the print registry), declared once here as hooks
// with harmless defaults: the installers of the main window and of the
// screens fill them, tests with the scripted fake of
// tests/display/HotesAffichageFactices.h (it records messages with their
// kind, confirmations, activations). Marking the session modified is
// SignalerModificationDonnees (data/resources/EcransHooks.h); the units below
// the widgets show their messages through AfficherMessage (netlib/NetHooks.h),
// which the program points at the widget layer's message entry point
// (InstallerMessages, ui/controls/VclDialogue.h), and refresh the display and
// beep through the two hooks of the same names below. The keys of the main
// work group's current tab and display (display/OngletsCourants.h, given the
// group by SetGroupeDeTravailPrincipal) reach the units below the widgets
// through CleOngletCourant and CleAffichageCourant. Qt-free.
//
//   ServicesHotesAffichage.ActiverAffichage("PROFESSEURS", "LISTE", true, true);
//   if (DemanderConfirmation(texte)) ...
#pragma once

#include <string>

#include "containers/TableIndices.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

class TDefinitionImpression;
struct TRect;

struct TServicesHotesAffichage {
  // The main window activates the display of that tab (through the display
  // tree's Activer, with or without the parents and value). Default: nothing.
  THook<void(const std::string& cleOnglet, const std::string& cleAffichage, bool avecParents, bool valeur)>
      ActiverAffichage;
  // The course card: shown for the course (record number) with the flag;
  // hidden; shown next to a screen rectangle unless pinned. Defaults: nothing.
  THook<void(Cardinal cours, Integer drapeau)> OuvrirFicheCours;
  THook<void()> MasquerFicheCours;
  THook<void(const TRect& ecran)> AfficherFicheCoursPres;
  // The course selection of the course screens: read, replaced (or added
  // to) for the given weeks. Defaults: empty, nothing.
  THook<void(TypeTableIndices& selection)> LireSelectionCours;
  THook<void(const TypeTableIndices& selection, bool ajouter, const TypeDomaineHebdomadaire& semaines)>
      SelectionnerCours;
  // Asks for confirmation and deletes the selected (or extracted) courses.
  THook<void(Integer mode, Integer option)> SupprimerCoursSelectionnesOuExtraits;
  // The selection dialog's Ctrl state (kept while it lost the focus with
  // Ctrl held) and the course card's resource list last used (0: the first).
  THook<bool()> EtatCtrlSelection;
  THook<void()> EffacerEtatCtrlSelection;
  THook<Integer()> ListeRessourcesFicheCours;
  // The confirmation box with an optional check box ("do not ask again"):
  // true when confirmed. Default: confirmed.
  THook<bool(const std::string& texte, const std::string& caseACocher, bool& coche)> DemanderConfirmation{
      [](const std::string&, const std::string&, bool&) { return true; }};
  // The application's print-definition registry, made on first use.
  // Default: none.
  THook<TDefinitionImpression*()> DefinitionImpression;
  // The presence editors laid over the list rows leave their parent
  // before the list is rebuilt. Default: nothing.
  THook<void()> DetacherEditeursPresence;
  // Extracts again the resources selected in the current list. Default: nothing.
  THook<void()> ExtraireRessourcesSelectionnees;
  // The keys of the main work group's current tab and display
  // (display/OngletsCourants.h, filled by InstallerAffichage). Default: "".
  THook<std::string()> CleOngletCourant;
  THook<std::string()> CleAffichageCourant;
  // The current display refreshed after a change of the data: the list
  // shown rebuilt (keeping its selection when `conserver`), else the detail
  // frame refreshed in `modeFiche` (display/Composition.h's function of the
  // same name, filled by InstallerAffichage). Default: nothing.
  THook<void(bool liste, bool conserver, bool argumentListe, Byte modeFiche)> RafraichirAffichageCourant;
  // The system's beep of that sound type, 0 the default one (the widget
  // layer's MessageBeep, filled by InstallerAffichage). Default: nothing.
  THook<void(Cardinal son)> Bip;
};
extern TServicesHotesAffichage ServicesHotesAffichage;

// The session works in consultation mode (working mode 2): nothing may be
// entered or changed.
bool EnConsultation();

// Shortcut for the confirmation box without a check box.
bool DemanderConfirmation(const std::string& texte);

// The main window's week bar is rebuilt at its next refresh while this is
// set; the grids raise it after every change of what it shows.
extern bool BarreSemainesAReconstruire;
