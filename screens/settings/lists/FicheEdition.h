// The parameter-list editor: a small modal dialog over one of three short
// lists of the base, opened from the selection dialog's new-entry button
// while a course type, a weighting or a civility is chosen: the course
// types with their duration and structure pencils (FicheParametresListeTypes.h),
// the weightings (FicheParametresListePonderations.h) or the civilities
// (FicheParametresListeCivilites.h), each with its own rules of creation,
// change and deletion, read-only in consultation mode. Its one button
// closes it. Qt-free.
//
//   EditerListeParametres(ListeEditionPonderations);
#pragma once

#include "platform/Types.h"
#include "ui/skin/FormArrondie.h"

class TPanel;
class TQSSkinFrame;
class TQSbsSkinButton;

constexpr Byte ListeEditionTypes = 1, ListeEditionPonderations = 2, ListeEditionCivilites = 3;

class TFicheEdition : public TQSSkinFormArrondie {
  Q_CLASS(TFicheEdition, TQSSkinFormArrondie)
 public:
  // The dialog over list `liste` (1 types, 2 weightings, 3 civilities).
  TFicheEdition(TComponent* owner, Byte liste);

  TPanel* PanelParametresDonnees = nullptr;
  TQSbsSkinButton* BoutonValider = nullptr;
  Byte Liste() const { return liste_; }
  // The list's own frame (the types', weightings' or civilities' list).
  TQSSkinFrame* Fiche() const { return fiche_; }

 private:
  Byte liste_;
  TQSSkinFrame* fiche_ = nullptr;
};

// Shows the editor modally over that list; false for another list.
bool EditerListeParametres(Byte liste);
