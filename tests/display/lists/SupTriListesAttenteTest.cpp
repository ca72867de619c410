// The sorts as the list commands ask for them: inside the wait window when
// asked, and the row count reset only for the list shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/lists/EquipeEssai.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "ui/controls/Patience.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

// The teachers' list frame: only its list control.
class ListeEssai : public IAffichageListe {
 public:
  explicit ListeEssai(TQSSkinListe* liste) : liste_(liste) {}
  TQSSkinListe* Liste() const override { return liste_; }
  TObject* Fiche() override { return nullptr; }

 private:
  TQSSkinListe* liste_;
};

TEST(TriAvecAttente, TheWaitWindowAndTheRowCountOfTheListShownOnly) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  std::vector<std::string> attentes;
  hooks.Replace(CrochetFairePatienter, [&](const std::string& texte, const TRoutinePatience& routine) {
    attentes.push_back(texte);
    routine();
  });
  equipeessai::PreparerBase();
  ReinitialiserEtatListes();
  InitialiserTrisListes();
  TForm* fiche = NewForm<TForm>();
  auto* controle = new TQSSkinListe(fiche);
  controle->SetParent(fiche);
  ListeEssai cadre(controle);
  InfosListes[TypeListeProfesseurs].Liste = &cadre;
  TypeListeCourante = TypeListeProfesseurs;
  GenreListeCourante = 0;
  for (const char* nom : {"Arnaud", "Blanc", "Colin"}) equipeessai::CreerRessource(0, nom);
  TOWKStringList* l = controle->Liste();
  const Integer temoin = l->FixedRows() + 50;

  // Another list sorted: the teachers' row count stays, no wait asked.
  l->SetRowCount(temoin);
  TrierListeGroupes(0, false, true);
  EXPECT_EQ(l->RowCount(), temoin);
  EXPECT_TRUE(attentes.empty());
  // The teachers without refreshing, then with, inside the wait window.
  TrierListeProfesseurs(0, true, false);
  EXPECT_EQ(l->RowCount(), temoin);
  EXPECT_EQ(attentes, std::vector<std::string>{"SupTriTriEnCours"});
  TrierListeProfesseurs(1, false, true);
  EXPECT_NE(l->RowCount(), temoin);
  EXPECT_EQ(attentes.size(), 1u);
  EXPECT_EQ(TrisListes[std::size_t(TypeListeTri::Professeurs)].Courant, 3);  // the print criterion

  fiche->Free();
  ReinitialiserEtatListes();
  InitialiserTrisListes();
  equipeessai::LibererBase();
}

}  // namespace
