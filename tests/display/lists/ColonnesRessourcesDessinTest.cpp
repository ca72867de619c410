// A teachers list on an offscreen form with the resource lists' column
// routines: what it paints, and cell entries typed into its in-place field.
#include "display/lists/ColonnesRessourcesDessin.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <cstdlib>
#include <string>
#include <vector>

#include "BaseListesEssai.h"
#include "QtTestSupport.h"
#include "display/EtatListes.h"
#include "display/HotesAffichageFactices.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "platform/qt/QtWidgets_p.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSSkinListe.h"

namespace {

QWidget* WidgetDe(TControl* c) {
  auto* h = dynamic_cast<QtHandleBase*>(c->WSHandle());
  return h ? h->Widget() : nullptr;
}

// The picture saved where QUILLON_DUMP_PNG asks, and checked by pngcheck
// (when installed) once written to a temporary file.
void SauverEtVerifier(TBitmap& image, const std::string& nom) {
  qttest::DumpPng(image, nom);
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = ::testing::TempDir() + nom + ".png";
  png.SaveToFile(fichier);
#ifdef QUILLON_PNGCHECK
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0) << fichier;
#endif
}

constexpr const char* Colonnes[] = {"ColProfCode", "ColProfNom", "ColProfNbMois", "ColProfVisible",
                                    "ColProfMotDePasse"};

constexpr const char* Titres[] = {"Code", "Nom", "Mois", "", "Mot de passe"};

class ListeProfesseurs : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shipped pictures (eyes of the visibility column).
    const std::string dossier = QUILLON_DOSSIER_IMAGES;
    setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
    listesessai::OuvrirBase(base);
    if (HasFatalFailure()) return;
    TypeListeCourante = TypeListeProfesseurs;
    GenreListeCourante = 0;
    fiche = NewForm<TForm>();
    fiche->SetBorderStyle(bsNone);
    fiche->SetBounds(0, 0, 420, 150);
    liste = new TQSSkinListe(fiche);
    liste->SetParent(fiche);
    liste->SetBounds(0, 0, 420, 150);
    liste->SetFixedRows(1);
    liste->SetFixedCols(0);
    for (const char* cle : Colonnes) {
      const TRoutinesColonne r = RoutinesColonneRessource(cle);
      liste->AjouterColonne(cle, std::string(cle) == "ColProfNom" ? 130 : 70, r.Entete, r.Creation, r.Donnee,
                            r.Edition, cle);
    }
    for (Integer i = 1; i <= 5; ++i) liste->SetTitreColonne(i, Titres[i - 1]);
    liste->SetOWKOptions({AvecModification});
    BrancherLignesRessources(liste);
    liste->SetRowCount(1 + NombreLignesListeRessources());
    fiche->Show();
    Application->ProcessMessages();
  }
  void TearDown() override {
    if (fiche) fiche->Free();
    listesessai::FermerBase();
  }
  // Queues what the user does in the in-place entries, one after the other:
  // types the text over the selected one and presses the key. Each gesture
  // queues the next one once it is done, so that it reaches the next entry.
  void Taper(const std::string& texte, Word touche) { gestes.push_back({texte, touche}); }
  // Waits for the entry that ends to go (`fini`), then for the next one to
  // come, and plays the next gesture in it; gives up after a while when no
  // entry comes.
  void Geste(bool fini = true, Integer essais = 0) {
    if (gestes.empty() || essais > 500) return;
    TChampsSaisieSimple* champ = ChampsSaisieSimple();
    // The flags of an entry are 0 while it runs.
    const bool enCours = champ && DrapeauxSaisie == 0;
    if (!fini || !enCours) {
      Application->QueueCall([this, fini, enCours, essais] { Geste(fini || !enCours, essais + 1); });
      return;
    }
    const auto [texte, touche] = gestes.front();
    gestes.erase(gestes.begin());
    QWidget* w = WidgetDe(champ);
    ASSERT_NE(w, nullptr);
    if (!texte.empty()) QTest::keyClicks(w, QString::fromLatin1(texte.c_str()));
    Application->QueueCall([this] { Geste(false); });
    champ->Perform(WM_KEYDOWN, KeyWParam(touche, {}));
  }
  // Enters the cell of the column on the data row (from 1).
  void Entrer(const char* cle, Integer ligne) {
    Application->QueueCall([this] { Geste(); });
    liste->Liste()->EditionModification({liste->PositionColonne(cle) - 1, ligne});
    Application->ProcessMessages();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> t;
    for (const auto& m : hotes.messages) t.push_back(m.texte);
    return t;
  }

  testsupport::HotesAffichageFactices hotes;
  listesessai::TBaseListes base;
  TForm* fiche = nullptr;
  TQSSkinListe* liste = nullptr;
  std::vector<std::pair<std::string, Word>> gestes;
};

TEST_F(ListeProfesseurs, RendersItsRowsOffscreen) {
  // Arnaud has a password: the last column shows its mask only.
  listesessai::DonnerMotDePasse(base.Arnaud, "secret");
  liste->Invalidate();
  auto image = qttest::WhiteBitmap(420, 150);
  ASSERT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(*image));
  SauverEtVerifier(*image, "liste_professeurs");
  EXPECT_EQ(liste->RowCount(), 5);
  // Text was drawn in the code and name cells of the rows.
  const TRect code = liste->RectangleCellule(0, 1);
  EXPECT_GT(qttest::Count(*image, [&](Integer x, Integer y, TColor c) {
              return x >= code.Left && x < code.Right && y >= code.Top && y < code.Bottom && c == clBlack;
            }),
            0);
}

TEST_F(ListeProfesseurs, TypeAheadAnswersGridRows) {
  ASSERT_TRUE(liste->SurParseur);
  struct Cas {
    const char* tape;
    Integer ligne;
  };
  for (const Cas& c : {Cas{"a", 1}, Cas{"be", 2}, Cas{"col", 3}, Cas{"zz", 4}})
    EXPECT_EQ(liste->SurParseur(liste, c.tape), c.ligne) << c.tape;
}

TEST_F(ListeProfesseurs, ADuplicateCodeTypedInTheCellIsRefusedAndRestored) {
  Taper("ARN", VK_RETURN);
  Taper("", VK_ESCAPE);
  Entrer("ColProfCode", 2);  // Blanc
  EXPECT_EQ(listesessai::CodeDe(base.Blanc), "BLA");
  EXPECT_EQ(Messages(), std::vector<std::string>{"EcrRessoCodeDejaDansListe"});
  // Another code is taken; Enter goes on to the next row's code.
  hotes.messages.clear();
  Taper("BLC", VK_RETURN);
  Taper("CO2", VK_RETURN);
  Taper("", VK_ESCAPE);
  Entrer("ColProfCode", 2);
  EXPECT_EQ(listesessai::CodeDe(base.Blanc), "BLC");
  EXPECT_EQ(listesessai::CodeDe(base.Colin), "CO2");
  EXPECT_TRUE(hotes.messages.empty());
}

TEST_F(ListeProfesseurs, ANameOfSpacesTypedInTheCellKeepsTheName) {
  Taper("   ", VK_RETURN);
  Taper("", VK_ESCAPE);
  Entrer("ColProfNom", 3);  // Colin
  EXPECT_EQ(listesessai::NomDe(base.Colin), "Colin");
  EXPECT_TRUE(hotes.messages.empty());
}

TEST_F(ListeProfesseurs, ThirteenWorkingMonthsTypedInTheCellAreRefused) {
  const Integer avant = listesessai::NombreMoisDe(base.Arnaud);
  Taper("13", VK_RETURN);
  Taper("", VK_ESCAPE);
  Entrer("ColProfNbMois", 1);
  EXPECT_EQ(listesessai::NombreMoisDe(base.Arnaud), avant);
  EXPECT_EQ(Messages(), std::vector<std::string>{"EcrRessoNBMoisDeTravail"});
  Taper("12", VK_RETURN);
  Taper("", VK_ESCAPE);
  Entrer("ColProfNbMois", 1);
  EXPECT_EQ(listesessai::NombreMoisDe(base.Arnaud), 12);
}

// On the creation line the code and the months are passed over; the name
// typed goes to the record under entry, and the visibility ends the line.
TEST_F(ListeProfesseurs, TheCreationLineTakesTheName) {
  liste->SetOWKOptions({AvecModification, AvecCreation});
  Taper("Nouveau", VK_RETURN);
  Application->QueueCall([this] { Geste(); });
  liste->Liste()->EditionCreation({liste->PositionColonne("ColProfNom") - 1, 0});
  Application->ProcessMessages();
  EXPECT_EQ(NomEnSaisie(), "Nouveau");
  EXPECT_EQ(liste->Liste()->ModeInteraction, ModeListeNormal);
}

TEST_F(ListeProfesseurs, NothingIsEnteredInConsultationMode) {
  listesessai::ModeConsultationEssai(true);
  Entrer("ColProfCode", 2);
  EXPECT_EQ(ChampsSaisieSimple(), nullptr);
  EXPECT_EQ(listesessai::CodeDe(base.Blanc), "BLA");
}

}  // namespace
