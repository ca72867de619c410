/*
 * Runs the select-all command on a real skinned list registered as the subjects list, then checks
 * both the row selection and the refresh it triggers.
 */
#include "display/CommandesMatieres.h"

#include <gtest/gtest.h>

#include "display/HotesAffichageFactices.h"
#include "platform/qt/Forms.h"
#include "ui/controls/VclStringList.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

// The subjects list: a skinned list of one fixed row and 6 subjects.
class TListeMatieresEssai : public IAffichageListe {
 public:
  explicit TListeMatieresEssai(TForm* fiche) : liste(new TQSSkinListe(fiche)) {
    liste->SetParent(fiche);
    liste->Liste()->SetFixedRows(1);
    liste->Liste()->SetRowCount(7);
  }
  TQSSkinListe* Liste() const override { return liste; }
  // The sum tells the argument apart as well as the calls: one call with true gives 10, one with
  // each value gives 11.
  void Actualiser(bool valeur) override { actualisations += valeur ? 10 : 1; }
  TQSSkinListe* liste;
  Integer actualisations = 0;
};

TEST(CommandesMatieres, SelectingEverySubjectSelectsEveryDataRow) {
  testsupport::HotesAffichageFactices hotes;
  TForm* fiche = NewForm<TForm>();
  TListeMatieresEssai matieres(fiche);
  InfosListes[TypeListeMatieres].Liste = &matieres;
  matieres.liste->SelectionnerLigne(2);
  SelectionnerToutesMatieres();
  // The 7 rows include the fixed one, so 6 are selected, row 2 among them.
  EXPECT_EQ(matieres.liste->Liste()->NombreLignesSelectionnees(), 6);
  EXPECT_EQ(matieres.actualisations, 10);
  fiche->Free();
}

}  // namespace
