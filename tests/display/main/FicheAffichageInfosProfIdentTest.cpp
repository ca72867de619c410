// The teacher identity frame offscreen: the label without a selected
// teacher, the fields of the selected one, an entry written and another
// refused with the duplicate's own message, nothing editable in
// consultation, the town chosen in the places list's editing dialog, and a
// capture.
#include "display/main/FicheAffichageInfosProfIdent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "display/EpinglageAffichage.h"
#include "display/HotesAffichageFactices.h"
#include "display/main/SupOnglets.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "screens/courses/EcrSelec.h"
#include "screens/settings/InstallationReglages.h"
#include "screens/settings/dialogs/FicheListeEdition.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/main/IdentiteProfesseur.h"
#include "viewmodel/main/InfosEleve.h"
#include "viewmodel/RessourcesEssai.h"

namespace identite_cadre_test {

// Exercises the frame on a test base holding resources, relations and civilities. A test creates
// teachers, selects one in InfosListes[3], calls Actualiser, then enters values through the
// frame's own methods and compares captions with what the view model reports. SetUp empties the
// global service tables and replaces texts and message boxes, so expected messages are plain keys.
// The town tests add a places table of their own and release it themselves. TearDown frees the
// form first, then the tables it reads.
class CadreIdentite : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    // The shipped pictures (the towns button's) beside the build's program.
    if (const char* avant = std::getenv("QUILLON_SHARE_DIR")) partageAvant_ = avant;
    // The variable must name the parent of the images folder, so the "/images" suffix is cut:
    // "/x/share/images" gives "/x/share". The path has to end with that suffix for the cut to be
    // right.
    const std::string images = QUILLON_DOSSIER_IMAGES;
    setenv("QUILLON_SHARE_DIR", images.substr(0, images.size() - std::string("/images").size()).c_str(), 1);
    // These globals are kept before being emptied below or changed by a test; keeping them later
    // would save the emptied values.
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ModeTravail);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                  TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                  Integer, bool) {
      messages.push_back(texte);
      return Integer(1);
    });
    ReferencesRessource = {};
    ServicesRelations = {};
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableCivilites();
    CreerCivilitesParDefaut();
    // Makes sure there is a civility to choose in the combo, whose index 1 is used later.
    ASSERT_TRUE(CreerCivilite("M."));
    ReinitialiserEtatListes();
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 800, 600);
    cadre = new TFicheAffichageInfosProfIdent(fiche);
    cadre->Initialiser();
    cadre->SetParent(fiche);
    TZoneAffichage zone;
    TypeTailleAffichage taille;
    TRect r(0, 0, 510, 420);
    cadre->Positionner(taille, zone, r);
    fiche->Show();
  }
  void TearDown() override {
    if (partageAvant_)
      setenv("QUILLON_SHARE_DIR", partageAvant_->c_str(), 1);
    else
      unsetenv("QUILLON_SHARE_DIR");
    fiche->Free();
    ReinitialiserEtatListes();
    // Tables are released in the reverse order of their creation, and the users' tables, there
    // since the connection, come last.
    LibererTableCivilites();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
  }
  testsupport::HotesAffichageFactices hotes;
  testsupport::HookGuard hooks_;
  // Empty when the variable was not set at all, in which case TearDown removes it instead of
  // leaving an empty value. It holds a copy because the pointer from getenv may not survive
  // setenv.
  std::optional<std::string> partageAvant_;
  TForm* fiche = nullptr;
  TFicheAffichageInfosProfIdent* cadre = nullptr;
  std::vector<std::string> messages;
};

TEST_F(CadreIdentite, ControlsPinned) {
  // Described once before any selection and once with a teacher, so that both states are pinned in
  // the same file.
  std::string texte = "== construit\n" + testsupport::ArbresAffichage({cadre, cadre->PanelProf});
  TableIndInsererTrie(testsupport::CreerRessourceEssai(GenreProfesseur, "MARTIN"), InfosListes[3].Selection);
  cadre->Actualiser(0);
  texte += "== professeur\n" + testsupport::ArbresAffichage({cadre, cadre->PanelProf});
  TableIndVider(InfosListes[3].Selection);
  testsupport::ComparerAuxAttendus(__FILE__, "controles_identite_professeur.txt", texte);
}

// Its layout at the usual size, a large one and one under the fields'
// minimum width.
TEST_F(CadreIdentite, LayoutPinned) {
  testsupport::EpinglerDispositions(__FILE__, "disposition_identite_professeur.txt", *cadre,
                                    {{510, 420}, {1200, 900}, {100, 30}},
                                    [this] { testsupport::RepositionnerEnPlace(*cadre); });
}

TEST_F(CadreIdentite, FieldsOfTheSelectedTeacherAndTheirEntries) {
  EXPECT_EQ(ClasseFicheNommee("TFicheAffichageInfosProfIdent", true), TFicheAffichageInfosProfIdent::StaticClass());
  cadre->Actualiser(0);
  EXPECT_TRUE(cadre->LabelMessageAucuneSelection->Visible());
  // DUPONT is never selected; it exists to hold the name that MARTIN is refused below.
  testsupport::CreerRessourceEssai(GenreProfesseur, "DUPONT");
  const Cardinal martin = testsupport::CreerRessourceEssai(GenreProfesseur, "MARTIN");
  TableIndInsererTrie(martin, InfosListes[3].Selection);
  cadre->Actualiser(0);
  EXPECT_FALSE(cadre->LabelMessageAucuneSelection->Visible());
  EXPECT_EQ(cadre->Professeur(), martin);
  EXPECT_EQ(cadre->Edits[0]->Caption(), "MARTIN");
  cadre->AppliquerSaisie(3, "martin@exemple.fr");
  EXPECT_EQ(cadre->Edits[3]->Caption(), "martin@exemple.fr");
  cadre->AppliquerSaisie(0, "DUPONT");
  // Exactly one message: the address entered before was accepted silently. The refused name must
  // also leave the field, which shows MARTIN again.
  EXPECT_EQ(messages, std::vector<std::string>{"EcrAffInfosProfIdentProfExisteDeja"});
  EXPECT_EQ(cadre->Edits[0]->Caption(), "MARTIN");
  TBitmap image;
  if (HandleFromWnd(fiche->Handle())->PaintTo(image)) {
    image.Flush();
    qttest::DumpPng(image, "identite_professeur");
#ifdef QUILLON_PNGCHECK
    TPngImage png;
    png.Assign(&image);
    const std::string fichier = testsupport::ProcessTempDir() + "identite_professeur.png";
    png.SaveToFile(fichier);
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  }
  // The civility chosen in the combo.
  cadre->CBCivilite->SetItemIndex(1);
  // The handler is called directly, as the test does not count on SetItemIndex to raise the
  // change.
  cadre->CBCiviliteChange();
  EXPECT_EQ(IndexCiviliteProfesseur(martin), 1);
  EXPECT_EQ(cadre->CBCivilite->ItemIndex(), 1);
  ModeTravail = ModeConsultation;
  // Consultation is applied by the refresh, not by the change of mode itself.
  cadre->Actualiser(0);
  EXPECT_FALSE(cadre->PanelProf->Enabled());
  TableIndVider(InfosListes[3].Selection);
}

// The town chosen in its combo of the places in name order, and the birth
// date entered: today means none.
TEST_F(CadreIdentite, TheTownComboAndTheBirthDate) {
  CreerTableLieux();
  // Created against name order on purpose of the check below: the combo holds the empty item at 0,
  // Brest at 1 and Rennes at 2, so index 2 is the place created first.
  ASSERT_TRUE(CreerLieu("Rennes"));
  ASSERT_TRUE(CreerLieu("Brest"));
  const Cardinal martin = testsupport::CreerRessourceEssai(GenreProfesseur, "MARTIN");
  TableIndInsererTrie(martin, InfosListes[3].Selection);
  cadre->Actualiser(0);
  ASSERT_EQ(cadre->CBVille->Items()->Count(), 3);
  // Index 0 is the empty item, meaning that the teacher has no town yet.
  EXPECT_EQ(cadre->CBVille->ItemIndex(), 0);
  cadre->CBVille->SetItemIndex(2);
  cadre->CBVilleChange();
  EXPECT_EQ(IndexVilleProfesseur(martin), 2);
  EXPECT_EQ(cadre->CBVille->ItemIndex(), 2);
  cadre->AppliquerDateNaissance(30000.0);
  // The expected text is formatted from the same value, so the test fixes the pattern without
  // spelling out a date.
  EXPECT_EQ(cadre->LabelDateNaissance->Caption(), FormatDateTime("dd/mm/yyyy", 30000.0));
  cadre->AppliquerDateNaissance(Date());
  EXPECT_EQ(cadre->LabelDateNaissance->Caption(), "");
  EXPECT_TRUE(messages.empty());
  TableIndVider(InfosListes[3].Selection);
  // This table belongs to the town tests alone, so TearDown does not release it.
  LibererTableLieux();
}

// The button beside the town combo opens the places list's editing dialog
// through the program's installer: a place created there and chosen becomes
// the teacher's town, and the combo lists it.
TEST_F(CadreIdentite, TheTownButtonEditsThePlacesList) {
  CreerTableLieux();
  ASSERT_TRUE(CreerLieu("Rennes"));
  ASSERT_TRUE(CreerLieu("Brest"));
  const Cardinal martin = testsupport::CreerRessourceEssai(GenreProfesseur, "MARTIN");
  TableIndInsererTrie(martin, InfosListes[3].Selection);
  cadre->Actualiser(0);
  ASSERT_NE(cadre->BtnVille, nullptr);
  EXPECT_EQ(cadre->BtnVille->Hint(), "EcrAffInfosProfIdentHintEditionVille");
  EXPECT_EQ(cadre->BtnVille->Width(), 18);
  EXPECT_TRUE(cadre->BtnVille->Visible());
  // Strictly to the right of the combo's edge, so the two never touch or overlap.
  EXPECT_GT(cadre->BtnVille->Left(), cadre->CBVille->Left() + cadre->CBVille->Width());
  // Kept before the installer runs, so that the service it plugs in does not outlast the test.
  hooks_.Keep(ServicesInfosEleve.EditerListeReference);
  // Remembers whether the selection form was already there; the end of the test frees it only if
  // it was not.
  const bool selectionAvant = FicheSelectionExistante() != nullptr;
  InstallerEcransReglages();
  // Shared with the queued calls, which may still be waiting when the click returns. They hold
  // their own reference to the flag and test it before touching the locals captured by reference.
  auto actif = std::make_shared<bool>(true);
  bool vu = false;
  // Plays the user while the dialog is open. Each queued call looks for the visible dialog and, if
  // there is none, queues another with one attempt less: starting from 3000, it gives up after
  // 3001 calls. A std::function is used because the lambda has to call itself by name.
  std::function<void(Integer)> piloter = [&, actif](Integer attente) {
    Application->QueueCall([&, actif, attente] {
      if (!*actif) return;
      for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
        if (auto* f = dynamic_cast<TFicheListeEdition*>(Screen->Forms(i)); f && f->Visible()) {
          // Without this flag the test could pass over a dialog that never opened, since the
          // checks here would simply not run.
          vu = true;
          EXPECT_EQ(f->Caption(), "EcrLstEditionVilles");
          EXPECT_TRUE(f->SaisirTexte(0, 0, "Quimper"));
          // Closes the dialog as accepted, which lets BtnVilleClick return; leaving at once also
          // stops the queueing.
          f->SetModalResult(mrOk);
          return;
        }
      if (attente > 0) piloter(attente - 1);
    });
  };
  // Queued before the click, because the click does not come back until the dialog is closed.
  piloter(3000);
  cadre->BtnVilleClick();
  *actif = false;
  EXPECT_TRUE(vu);
  // Brest, Quimper, Rennes after the empty item.
  EXPECT_EQ(IndexVilleProfesseur(martin), 2);
  // Three places and the empty item. Quimper falls between Brest and Rennes, hence index 2.
  ASSERT_EQ(cadre->CBVille->Items()->Count(), 4);
  EXPECT_EQ(cadre->CBVille->ItemIndex(), 2);
  EXPECT_TRUE(messages.empty());
  DesinstallerEcransReglages();
  // Lets calls still queued run out while the locals they refer to exist; with the flag down they
  // return at once.
  Application->ProcessMessages();
  if (!selectionAvant) LibererFicheSelection();
  TableIndVider(InfosListes[3].Selection);
  LibererTableLieux();
}

}  // namespace identite_cadre_test
