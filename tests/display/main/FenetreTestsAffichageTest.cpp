// The display test's actions on a window offscreen: the sizes of the
// resolution codes, the lists in reading order and the selection modes.
#include "display/main/FenetreTestsAffichage.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/Forms.h"
#include "ui/skin/QSSkinListe.h"

namespace fenetre_tests_affichage_test {

// Puts three lists at known places on one window, then checks the order in which they are found,
// the rows selected by each mode and the size given by each resolution code. Liste gives each list
// three rows below the fixed ones, enough for a mode that selects two. The checks share the window
// and depend on their order: the last one starts from the maximized state left just before.
TQSSkinListe* Liste(TWinControl* parent, Integer x, Integer y) {
  auto* l = new TQSSkinListe(parent);
  l->SetParent(parent);
  l->SetBounds(x, y, 150, 120);
  l->AjouterColonne("Nom", 100, nullptr, nullptr, nullptr, nullptr);
  l->SetRowCount(l->FixedRows() + 3);
  return l;
}

TEST(FenetreTestsAffichage, SizesListsInReadingOrderAndSelectionModes) {
  std::unique_ptr<TForm> fenetre(NewForm<TForm>());
  fenetre->SetBounds(0, 0, 600, 400);
  // The lists are created in another order than the expected one, so creation order cannot pass
  // for reading order: top first, then left, gives (10,10), (300,10), (10,200).
  TQSSkinListe* droite = Liste(fenetre.get(), 300, 10);
  TQSSkinListe* bas = Liste(fenetre.get(), 10, 200);
  TQSSkinListe* gauche = Liste(fenetre.get(), 10, 10);
  fenetre->Show();
  EXPECT_EQ(ListesEnOrdreDeLecture(fenetre.get()), (std::vector<TQSSkinListe*>{gauche, droite, bas}));

  EtapeListesTest(fenetre.get(), 2);
  for (TQSSkinListe* l : {gauche, droite, bas}) EXPECT_EQ(l->NombreLignesSelectionnees(), 2);
  // Mode 0 has to clear the two rows left selected by mode 2.
  EtapeListesTest(fenetre.get(), 0);
  for (TQSSkinListe* l : {gauche, droite, bas}) EXPECT_EQ(l->NombreLignesSelectionnees(), 0);

  struct Cas {
    Integer code, largeur, hauteur;
  } const tailles[] = {{0, 1024, 768}, {1, 1280, 1024}, {2, 1600, 1200}};
  for (const Cas& c : tailles) {
    AppliquerResolutionTest(fenetre.get(), c.code);
    EXPECT_EQ(fenetre->Width(), c.largeur) << c.code;
    EXPECT_EQ(fenetre->Height(), c.hauteur) << c.code;
  }
  AppliquerResolutionTest(fenetre.get(), 3);
  EXPECT_EQ(fenetre->WindowState(), wsMaximized);
  // Coming from the maximized state, the code must restore the window as well as set its width.
  AppliquerResolutionTest(fenetre.get(), 0);
  EXPECT_EQ(fenetre->WindowState(), wsNormal);
  EXPECT_EQ(fenetre->Width(), 1024);
}

}  // namespace fenetre_tests_affichage_test
