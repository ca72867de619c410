// The weightings page of the settings window ("AUT", "POND"): the
// weightings in value order, each shown as a reduced fraction and as a
// decimal number; a new one typed on the creation line, one changed by a
// double click (the weighting dialog, FichePonderation.h), the selected
// ones deleted. The neutral weighting (36000, the coefficient 1) is
// neither changed nor deleted; a weighting some course uses is not deleted
// (the others of the selection may be). Only the base's administrator
// outside consultation mode changes anything, and every change refuses
// anyone else whoever calls it. Qt-free.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TCanvas;
class TQSPanelTitre;
class TQSSkinListe;
struct TRect;

// How far a right-aligned weighting text moves left so that its "/" (or
// its decimal separator) lines up with that of the widest reference ("/"
// then 36000; the separator, 000 and the approximation mark): the
// reference's width from its separator on less the text's; the whole
// reference's when the text has none.
Integer DecalageFraction(TCanvas* canvas, const std::string& texte);
Integer DecalageDecimale(TCanvas* canvas, const std::string& texte);
// A weighting cell (180 pixels): the reduced fraction right-aligned from 3
// to 100 and the decimal from 103 to the right edge, each lined up on its
// separator.
void DessinerCellulePonderation(TCanvas* canvas, const TRect& rect, Cardinal valeur);

class TFicheParametresListePonderations : public TQSSkinFrame {
  Q_CLASS(TFicheParametresListePonderations, TQSSkinFrame)
 public:
  explicit TFicheParametresListePonderations(TComponent* owner = nullptr);

  TQSPanelTitre* PanelTitre = nullptr;
  TQSSkinListe* ListePonderations = nullptr;

  // The weightings' records in value order (the list's data rows).
  const std::vector<Cardinal>& Numeros() const { return numeros_; }
  void Actualiser();
  // The hint of a data row (1-based): its weighting in the user's display
  // format; empty for another row.
  std::string InfoLigne(Integer ligne) const;

  // A value given for a row (0: the creation line). Refused, with its
  // message, for the neutral weighting and for a value already listed.
  bool EcrireValeur(Integer ligne, Cardinal valeur);
  // The rows' weightings deleted after the question (rows from 1).
  bool SupprimerLignes(const std::vector<Integer>& lignes);

 private:
  void EditerCellule(Integer ligne);
  std::vector<Cardinal> numeros_;
};

// The weighting dialog: true with the value validated. Tests replace it.
// Default: SaisirPonderation (screens/settings/dialogs/FichePonderation.h).
extern std::function<bool(Cardinal& valeur)> SaisirPonderationListe;
