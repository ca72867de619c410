// The dialog that assigns the students selected in the students list to
// classes, TD parts and option parts: every class with its parts as an
// expandable list, a green tick where every selected student is, a grey one
// where some are; the user ticks or unticks rows and validates, the students
// then leave the unticked rows and join the ticked ones (those who may not
// join a class or TD part are reported once). A sort menu orders the classes
// by assignment, name, headcount or the sub-families of a family of classes.
// In consultation nothing reacts and nothing is applied. The rows and rules
// are viewmodel/courses/AffectationParties.h's. Qt-free.
//
//   AffecterElevesAuxParties(eleves);   // the students list's hook fills this in
#pragma once

#include <vector>

#include "containers/TableIndices.h"
#include "platform/Types.h"
#include "screens/courses/CadreSelectionCoche.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/courses/AffectationParties.h"

class TGraphic;
class TQSSkinListe;
class TOWKCustomList;
struct TRect;

class TFicheSelectionAvecCocheEtDeploie : public TQSSkinFormArrondie, public TCadreSelectionCoche {
  Q_CLASS(TFicheSelectionAvecCocheEtDeploie, TQSSkinFormArrondie)
 public:
  explicit TFicheSelectionAvecCocheEtDeploie(TComponent* owner = nullptr);
  ~TFicheSelectionAvecCocheEtDeploie() override;

  TQSSkinListe* ListePartieDiplome = nullptr;

  // Fills the rows for the students, sorts by the kept criterion, opens the
  // classes in use, sizes the dialog; the header shown with `entete`.
  void Preparer(const std::vector<Cardinal>& eleves, bool entete);
  TAffectationParties& Affectation() { return affectation_; }
  // A click on a shown row's column (1 the tick, 2 the name).
  void Cliquer(Cardinal rang, Integer colonne);
  // The sort chosen in the menu (kept for the run).
  void Trier(Integer critere);
  void CheckBoxExtraitClick();
  // Applies the changes (the refused students reported), then closes with 1.
  void BoutonValiderClick();
  // The sort menu's items, rebuilt.
  Integer RemplirMenuTri();

 private:
  void Recompter();
  void DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  void DessinerCoche(TOWKCustomList* liste, const TRect& rect, TGraphic* image);
  TAffectationParties affectation_;
  TControlesNommes controles_{this};
};

// The dialog over the students (record numbers); true when validated.
bool AffecterElevesAuxParties(const TypeTableIndices& eleves);
// Fills the students list's parts dialog (ServicesListeEleves.DialogueParties).
void InstallerAffectationParties();
void DesinstallerAffectationParties();
// Whether a class is in the user's extraction (its own relation's mark).
bool ClasseExtraite(Cardinal classe);
