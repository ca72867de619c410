// What every list print screen shares when it prints: the check that at
// least one row fits a page, the print sequence of the panel's preview and
// print buttons, the conversion of the screens' widths, and the batch of
// one PDF file per resource.
//
// The print sequence (buttons 1 preview, 2 print or PDF):
//   TSequenceImpression s;
//   s.Etat = &QRVCLReport1;
//   s.Regler = [&] { QRVCLReport1.LignesFixes = 1; };
//   s.Remplir = [&] { ... fill the row table ...; return lignes.Nombre(); };
//   s.Liberer = [&] { lignes.Vider(); };
//   if (ExecuterImpressionListe(s, bouton)) Close();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"

class TEtatListe;

// The screens give widths in tenths of a millimetre; the band takes
// millimetres.
inline Extended DixiemesVersMm(Integer dixiemes) { return dixiemes / 10.0; }

// Measures the report; when no data row fits a page, shows
// "SupImpressionEspaceImpressionInsuffisant" captioned
// "SupImpressionImpressionImpossible" and answers false.
bool VerifierEspaceImpression(TEtatListe& etat);

struct TSequenceImpression {
  TEtatListe* Etat = nullptr;
  // The screen checks that a row fits before filling (screens that divide
  // by the rows per page); else the report's own refusal applies.
  bool VerifierLignes = false;
  // The screen's settings of the report (fixed lines, row height...).
  std::function<void()> Regler;
  // Fills the row table (inside the wait window) and answers its count.
  std::function<Cardinal()> Remplir;
  // Frees the row table; run on every path once Remplir was called.
  std::function<void()> Liberer;
};
// Button 1 previews (the screen stays open: false), button 2 prints or
// writes the PDF file; true when the screen may close.
bool ExecuterImpressionListe(const TSequenceImpression& sequence, Cardinal bouton);

// One PDF file per resource: the report silent for the batch (its message
// mode put back after), for resource i the rows filled by remplir(i), the
// file named with the resource's name (" (2)", " (3)"... for a name already
// written in the batch). Stops at the first file that cannot be written:
// shows "SupImpressionPDFRessourceImpossible" with that resource's name,
// answers false and gives the name in `echec`. A resource without rows is
// skipped; a cancelled file choice answers false with no name.
bool ImprimerUnPDFParRessource(TEtatListe& etat, const std::vector<std::string>& noms,
                               const std::function<Cardinal(std::size_t)>& remplir, std::string& echec);
