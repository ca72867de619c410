/*
 * Turns import settings into the ticked, enabled and visible states of a view, and writes some
 * clicks back to the settings. Two tables of member pointers tie the buttons to separator codes
 * and mode ranks, so one loop ticks a button and unticks its neighbours. The functions keep no
 * state of their own: the caller owns the settings and the view.
 */
#include "exchange/import/VueEcranImport.h"

#include <algorithm>
#include <utility>

#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/files/EcrivainsExport.h"

namespace {

using TMembre = TEtatControle TVueEcranImport::*;

// The separators' buttons and their characters (0: the other one).
constexpr std::pair<TMembre, int> kSeparateurs[] = {{&TVueEcranImport::SelTab, 9},
                                                    {&TVueEcranImport::SelEspace, 32},
                                                    {&TVueEcranImport::SelVirgule, 44},
                                                    {&TVueEcranImport::SelPointVirgule, 59},
                                                    {&TVueEcranImport::SelAutre, 0}};
// The modes' buttons in the order of ModeImport.
constexpr TMembre kModes[] = {&TVueEcranImport::RBAjouterDonnees, &TVueEcranImport::RBRemplacerPartiellementDonnees,
                              &TVueEcranImport::RBRemplacerTotalementDonnees};

}  // namespace

void SourceImport(int source, TVueEcranImport& v) { v.PanelLocalisationFichierImport.Visible = source == 0; }

void AfficherFormatImport(const TListeDonneesImportExportZV& l, int genre, TVueEcranImport& v) {
  v.ChampsPremiereLigne.Coche = l.AvecEntete;
  TMembre choisi = &TVueEcranImport::SelAutre;
  // Code 0 is skipped, so the choice stays on SelAutre when no button matches: 59 ticks
  // SelPointVirgule, 124 ticks SelAutre with "|" as its text, and 0 ticks SelAutre with no text.
  for (const auto& [membre, code] : kSeparateurs)
    if (code != 0 && code == l.Separateur) choisi = membre;
  v.TexteAutre = choisi == &TVueEcranImport::SelAutre && l.Separateur != 0 ? std::string(1, char(l.Separateur)) : "";
  for (const auto& [membre, code] : kSeparateurs) (v.*membre).Coche = membre == choisi;
  v.EditAutre.Actif = l.Type == FormatExportSepare;
  const int mode = std::min<int>(l.ModeImport, 2);
  for (int m = 0; m < 3; ++m) (v.*kModes[m]).Coche = m == mode;
  GenreImport(genre, v);
}

void GenreImport(int genre, TVueEcranImport& v) { v.PanelModeImportation.Visible = genre == DonneeLiensParties; }

void ToutVisualiserImport(bool propose, TVueEcranImport& v) {
  // A ticked box stays enabled so that it can still be unticked.
  v.CBToutVisualiser.Actif = propose || v.CBToutVisualiser.Coche;
}

void FormatModifieImport(bool modifie, TVueEcranImport& v) { v.BtnSaveFormat.Actif = modifie; }

bool CliquerCaseImport(TListeDonneesImportExportZV& l, TVueEcranImport& v, TEtatControle& k, bool coche) {
  k.Coche = coche;
  // Boxes are told apart by address, so `k` must be the member itself, not a copy.
  if (&k != &v.ChampsPremiereLigne) return false;
  l.AvecEntete = coche;
  return true;
}

void ChoisirSeparateurImport(TVueEcranImport& v, const TEtatControle& k) {
  // Only the view changes here; the settings' separator is left to the caller.
  for (const auto& [membre, code] : kSeparateurs) (v.*membre).Coche = &(v.*membre) == &k;
}

void ChoisirModeImport(TListeDonneesImportExportZV& l, TVueEcranImport& v, int mode) {
  l.ModeImport = std::uint8_t(mode);
  // The rank is not bounded as in AfficherFormatImport: 3 would tick no button.
  for (int m = 0; m < 3; ++m) (v.*kModes[m]).Coche = m == mode;
}
