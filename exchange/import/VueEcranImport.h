// The import screen's view and its rules, without widgets: what the screen
// (exchange/ecrans/FicheImport.h) shows and ticks from the import settings
// (the file's panel for a file only, the first line's box, the separator,
// the import mode, whose panel only the part links show), what it enables
// (the other separator's entry for a separated text, "show everything"
// while offered or ticked), and how a click on a box or a radio button
// writes the settings and the view. The screen copies the view onto its
// controls after each rule. Qt-free.
//
//   TVueEcranImport v;
//   AfficherFormatImport(Liste(), ImportChoisi(), v);
//   ToutVisualiserImport(run.ToutVisualiserPropose(), v);
#pragma once

#include <string>

#include "exchange/catalogue/DonneesImportExport.h"
#include "viewmodel/common/EtatControle.h"

// The screen's controls the rules read or write, each named as its control.
struct TVueEcranImport {
  TEtatControle PanelLocalisationFichierImport, ChampsPremiereLigne;
  TEtatControle SelTab, SelEspace, SelVirgule, SelPointVirgule, SelAutre, EditAutre;
  TEtatControle PanelModeImportation, RBAjouterDonnees, RBRemplacerPartiellementDonnees,
      RBRemplacerTotalementDonnees;
  TEtatControle CBToutVisualiser, BtnSaveFormat;
  // The other separator's character for its entry ("": the entry keeps its text).
  std::string TexteAutre;
};

// The file's panel shown for a file only (source 0; 1 the clipboard).
void SourceImport(int source, TVueEcranImport& v);
// The settings shown for the kind: the first line's box, the separator's
// button (a character of no button, the other one, written in
// its entry when there is one), the other one's entry enabled for a
// separated text, the mode (beyond the last, the last); then GenreImport.
void AfficherFormatImport(const TListeDonneesImportExportZV& l, int genre, TVueEcranImport& v);
// The import mode's panel shown for the part links only.
void GenreImport(int genre, TVueEcranImport& v);
// "Show everything" enabled while the preview offers it or it is ticked.
void ToutVisualiserImport(bool propose, TVueEcranImport& v);
// The format's saving offered once the settings differ from the format
// loaded (or from the defaults); this rule writes nothing else.
void FormatModifieImport(bool modifie, TVueEcranImport& v);

// A box clicked, `k` its member of `v`, ticked as `coche`: true when it
// changed the settings (the first line's box).
bool CliquerCaseImport(TListeDonneesImportExportZV& l, TVueEcranImport& v, TEtatControle& k, bool coche);
// A separator's button `k` chosen: it alone ticked.
void ChoisirSeparateurImport(TVueEcranImport& v, const TEtatControle& k);
// The mode of that rank (0 add, 1 replace partly, 2 replace everything)
// chosen: the settings' and its button alone ticked.
void ChoisirModeImport(TListeDonneesImportExportZV& l, TVueEcranImport& v, int mode);
