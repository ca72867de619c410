// The subjects tick list with headings: the subjects offered to the
// selected teachers, grouped under headings that open and close (by code,
// name or a family of subjects, chosen in the sort menu and kept for the
// run), a green tick where every teacher has the subject, a grey one where
// some have it; "Uniquement les extraits" keeps the extracted subjects and
// is remembered for the subjects' selection dialog. The rows and their
// rules are the caller's (viewmodel/lists/EditionListes.h) and
// SupMatieresEnseignants.h's; a click toggles through the caller's routine
// and validation hands the rows back (modal result 1). Qt-free.
#pragma once

#include <memory>
#include <vector>

#include "viewmodel/lists/EditionListes.h"
#include "platform/Types.h"
#include "screens/courses/CadreSelectionCoche.h"
#include "viewmodel/courses/SupMatieresEnseignants.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TGraphic;
class TQSSkinListe;
class TOWKCustomList;
struct TRect;

class TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant : public TQSSkinFormArrondie,
                                                               public TCadreSelectionCoche {
  Q_CLASS(TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant, TQSSkinFormArrondie)
 public:
  explicit TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant(TComponent* owner = nullptr);
  ~TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant() override;

  TQSSkinListe* ListeSelection = nullptr;

  // Takes the caller's rows; the box from the subjects' selection settings.
  void Preparer(std::vector<TLigneMatiereEnseignants>& lignes);
  TRubriquesMatieres* Rubriques() const { return rubriques_.get(); }
  void Cliquer(Cardinal rang);
  void ChangerCritere(Integer critere);
  void CheckBoxExtraitClick();
  Integer RemplirMenuTri();
  // The dialog's height for its rows, the minimal height.
  void CalculTailleFenetre(bool ajusterHauteur);

 private:
  void Recompter();
  void DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  std::unique_ptr<TRubriquesMatieres> rubriques_;
  TControlesNommes controles_{this};
};

// The dialog over the rows: true when validated (the rows then hold the
// user's ticks).
bool DialogueMatieresEnseignants(std::vector<TLigneMatiereEnseignants>& lignes);
// Fills ServicesMatieresEnseignants.Dialogue.
void InstallerMatieresEnseignants();
void DesinstallerMatieresEnseignants();
