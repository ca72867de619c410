// The export screen's view and its rules, without widgets: what the screen
// (exchange/ecrans/FicheExport.h) ticks from the export settings (file type,
// separator, options), which of its options it shows and enables for the
// kind and the file type, which buttons of the field lists and of the export
// it enables, and how a click on a box or a radio button writes the settings
// and the view. The screen copies the view onto its controls after each
// rule (the up and down buttons, made by the list, by hand). Qt-free.
//
//   TVueEcranExport v;
//   AfficherReglagesExport(etat.Liste(), etat.Donnee(), etat.PresetsCapValley(), v);
//   BoutonsExport({.Disponibles = 12}, etat.FamilleExportee(), etat.Liste(), v);
#pragma once

#include <string>

#include "exchange/catalogue/DonneesImportExport.h"
#include "viewmodel/common/EtatControle.h"

// The screen's controls the rules read or write, each named as its control.
struct TVueEcranExport {
  TEtatControle RBExportDBase, RBExportTexteFixe, RBExportTexteAvecSeparateur;
  TEtatControle RBSeparateurTabulation, RBSeparateurEspace, RBSeparateurVirgule, RBSeparateurPointVirgule,
      RBSeparateurAutre, EditAutre;
  TEtatControle CBChampsPremiereLigne, CBDureeEnDecimales, CBCoursDeployes, CBNomsCompletsParties,
      CBDetaillerParSeances, CBExtraireLesDiplomes, CBExporterToutesFamilles, CheckBoxExportCapValley;
  // The name is always in the teachers' names: its box ticked, never enabled.
  TEtatControle CBNomsProfsAvecCivilite, CBNomsProfsAvecPrenom;
  TEtatControle CBNomsProfsAvecNom{.Actif = false, .Coche = true, .Legende = {}};
  TEtatControle BtnAjouterChamps, BtnSupprimerChamps, BtnTous, BtnAucun, BtnUp, BtnDown, BtnExporter, BtnSaveFormat;
  // The other separator's character for its entry ("": the entry keeps its text).
  std::string TexteAutre;
};

// The rows of the two field lists and the chosen ones (rows from 1).
struct TListesExport {
  int Disponibles = 0, ChoisisDisponibles = 0;
  int AExporter = 0, ChoisisAExporter = 0, PremiereChoisie = 0;
};

// The settings shown: every option box ticked as its setting, the Cap Valley box as `presetsCapValley`,
// the file type's button (an unknown stored type leaves the separated
// text's as it was), the separator's (none yet becomes the tab; a character
// of no button is the other one, written in its entry), the courses'
// caption of the kind; then OptionsExport.
void AfficherReglagesExport(TListeDonneesImportExportZV& l, int donnee, bool presetsCapValley, TVueEcranExport& v);
// The separators and their entry enabled for a separated text only; the
// option boxes of the kind and the file type shown (OptionsExportVisibles).
void OptionsExport(const TListeDonneesImportExportZV& l, int donnee, TVueEcranExport& v);
// The lists' buttons and the export enabled by what the lists hold and
// choose (up and down for one chosen row that can move); the families'
// box enabled while a family is exported, else unticked and its setting off.
void BoutonsExport(const TListesExport& s, bool familleExportee, TListeDonneesImportExportZV& l, TVueEcranExport& v);
// The format's saving offered once the settings differ from the format
// loaded (or from the defaults); this rule writes nothing else.
void FormatModifieExport(bool modifie, TVueEcranExport& v);

// A box clicked, `k` its member of `v`, ticked as `coche`: its setting
// written (the teachers' names' format from its two boxes). False for a box
// without a setting of its own (the Cap Valley box, whose presets the
// screen runs).
bool CliquerCaseExport(TListeDonneesImportExportZV& l, TVueEcranExport& v, TEtatControle& k, bool coche);
// The file type chosen (already the settings'): its button ticked, then
// OptionsExport.
void ChoisirTypeExport(const TListeDonneesImportExportZV& l, int donnee, TVueEcranExport& v);
// A separator's button `k` chosen: it alone ticked.
void ChoisirSeparateurExport(TVueEcranExport& v, const TEtatControle& k);
