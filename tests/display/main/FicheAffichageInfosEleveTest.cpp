// The student information frames offscreen: the label without a selected
// student, the identity page of the first selected one (name order), an
// empty surname ignored, a national number already held refused with its
// message, the change of page refused while an in-place entry is open, the
// schooling page's classes and parts, nothing editable in consultation, and
// captures of both pages; the frames' controls pinned.
#include "display/main/FicheAffichageInfosEleve.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "display/EpinglageAffichage.h"
#include "display/HotesAffichageFactices.h"
#include "display/main/SupOnglets.h"
#include "netlib/Droits.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "viewmodel/ElevesEssai.h"
#include "viewmodel/lists/EtatListes.h"

namespace infos_eleve_cadre_test {

// Runs the container frame and its two pages against a small student base. Students are created
// through the base fixture, put in InfosListes[TypeListeEleves].Selection and shown by Actualiser;
// entries then go through the pages' Appliquer methods and are read back from the base or the
// captions. Identity and schooling are reached through Identite() and Scolarite(), and ChoisirPage
// moves between them. Message boxes are replaced by a recorder, so a refusal can be checked by its
// key.
class CadreInfosEleve : public eleves_essai::BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    // Kept because the identity test leaves the mode in consultation.
    hooks_.Keep(ModeTravail);
    // Only the text is recorded; the fixed answer 1 keeps a message from waiting for a user.
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                  TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                  Integer, bool) {
      messages.push_back(texte);
      return Integer(1);
    });
    ReinitialiserEtatListes();
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 800, 640);
    cadre = new TFicheAffichageInfosEleve(fiche);
    cadre->Initialiser();
    cadre->SetParent(fiche);
    TZoneAffichage zone;
    TypeTailleAffichage taille;
    TRect r(0, 0, 510, 600);
    cadre->Positionner(taille, zone, r);
    fiche->Show();
  }
  void TearDown() override {
    fiche->Free();
    ReinitialiserEtatListes();
    BaseEleves::TearDown();
  }
  // Paints the whole form, not just the frame, and dumps it under the given name. When painting
  // fails it returns quietly, so a capture is a by-product and not a condition of the test. With
  // QUILLON_PNGCHECK defined, the picture is also saved through TPngImage and the checker must
  // exit with 0.
  void Capturer(const std::string& nom) {
    TBitmap image;
    if (!HandleFromWnd(fiche->Handle())->PaintTo(image)) return;
    image.Flush();
    qttest::DumpPng(image, nom);
#ifdef QUILLON_PNGCHECK
    TPngImage png;
    png.Assign(&image);
    const std::string fichier = testsupport::ProcessTempDir() + nom + ".png";
    png.SaveToFile(fichier);
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  }
  testsupport::HotesAffichageFactices hotes;
  TForm* fiche = nullptr;
  TFicheAffichageInfosEleve* cadre = nullptr;
  std::vector<std::string> messages;
};

TEST_F(CadreInfosEleve, IdentityOfTheFirstSelectedStudent) {
  EXPECT_EQ(ClasseFicheNommee("TFicheAffichageInfosEleve", true), TFicheAffichageInfosEleve::StaticClass());
  cadre->Actualiser(0);
  EXPECT_TRUE(cadre->LabelMessageAucuneSelection->Visible());
  EXPECT_FALSE(cadre->OngletInfosEleve->Visible());
  // MARTIN is created and inserted before DUPONT, so finding DUPONT on the page shows that the
  // choice follows the names and not the order of creation.
  const Cardinal martin = Eleve("MARTIN", "Paul");
  const Cardinal dupont = Eleve("DUPONT", "Anne");
  TableIndInsererTrie(martin, InfosListes[TypeListeEleves].Selection);
  TableIndInsererTrie(dupont, InfosListes[TypeListeEleves].Selection);
  cadre->Actualiser(0);
  EXPECT_FALSE(cadre->LabelMessageAucuneSelection->Visible());
  TFicheAffichageInfosEleveIdent* ident = cadre->Identite();
  ASSERT_NE(ident, nullptr);
  EXPECT_EQ(ident->Eleve(), dupont);
  // The edits' captions carry a leading space that the stored value does not have: " DUPONT" here,
  // "DUPONT" in the base.
  EXPECT_EQ(ident->Edits[0]->Caption(), " DUPONT");
  // An empty surname is ignored; a national number another student holds refused.
  ident->AppliquerSaisie(0, "   ");
  EXPECT_EQ(ValeurChampEleve(dupont, TChampEleve::Nom), "DUPONT");
  // The number is given to MARTIN directly in the base, so the entry on DUPONT's page below
  // collides with another student and not with itself.
  ASSERT_EQ(ModifierChampEleve(martin, TChampEleve::NumeroNational, "123"), TIssueEleve::Modifie);
  ident->AppliquerSaisie(3, "123");
  // The list must match exactly, which also shows that the blank surname was dropped without a
  // message.
  EXPECT_EQ(messages, std::vector<std::string>{"EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja"});
  ident->AppliquerSaisie(4, "anne@exemple.fr");
  EXPECT_EQ(ident->Edits[4]->Caption(), " anne@exemple.fr");
  // Today's date stands for no birth date, hence the empty caption.
  ident->AppliquerDateNaissance(Date());
  EXPECT_EQ(ident->OWKPanelDateNaissance->Caption(), "");
  ident->RBSexeClick(1);
  // The value is checked in a copy of the stored record, so the click is known to have reached the
  // base and not just the button.
  TFicheEleve f{};
  ASSERT_TRUE(XiCopierFiche(Eleves(), dupont, &f));
  EXPECT_EQ(f.Sexe, 1);
  Capturer("identite_eleve");
  ModeTravail = ModeConsultation;
  // The mode takes effect on a refresh; the page's panel is then disabled as a whole.
  cadre->Actualiser(0);
  EXPECT_FALSE(cadre->Identite()->PanelInfosEleveIdent->Enabled());
}

TEST_F(CadreInfosEleve, PageSwitchRefusedDuringAnEntryThenSchooling) {
  const Cardinal classe = Classe("2NDE A");
  const Cardinal groupes = Partition(classe, "Groupes");
  const Cardinal g1 = Partie(groupes, "G1");
  const Cardinal langues = Partition(classe, "Langues");
  const Cardinal anglais = Partie(langues, "Anglais");
  const Cardinal latin = Option(classe, "Latin");
  const Cardinal e = Eleve("DUPONT", "Anne");
  // One enrolment in the class, one in a part of each partition and one in the option. The
  // schooling page must sort them: class, G1 and Anglais make the 3 entries of Parties(), and
  // Latin is not among them.
  for (Cardinal r : {classe, g1, anglais, latin}) Inscrire(e, r);
  TableIndInsererTrie(e, InfosListes[TypeListeEleves].Selection);
  cadre->Actualiser(0);
  {
    // An in-place entry is open: the change is refused and the entry ended.
    testsupport::HookGuard entree(CrochetSaisieEnPlaceEnCours, [] { return true; });
    // Cleared first, so that the DS_Sortie bit found below can only come from this call.
    DrapeauxSaisie = 0;
    EXPECT_FALSE(cadre->ChoisirPage(1));
    EXPECT_NE(DrapeauxSaisie & DS_Sortie, 0);
    DrapeauxSaisie = 0;
  }
  // The guard ended with the block, so no entry is reported open any more; the refusal must have
  // left the identity page in place, and the same call now succeeds.
  EXPECT_NE(cadre->Identite(), nullptr);
  ASSERT_TRUE(cadre->ChoisirPage(1));
  // The pages replace each other: once schooling is shown, Identite() returns null, so a pointer
  // to the identity page must not be kept across the change.
  EXPECT_EQ(cadre->Identite(), nullptr);
  TFicheAffichageInfosEleveScola* scola = cadre->Scolarite();
  ASSERT_NE(scola, nullptr);
  EXPECT_EQ(scola->PanelInfosEleveScola->Parent(), cadre->PanelScolariteEleve);
  ASSERT_EQ(scola->Parties().size(), 3u);  // the class once, then both parts
  EXPECT_EQ(scola->Parties()[0].Ressource, classe);
  ASSERT_EQ(scola->Options().size(), 2u);
  EXPECT_EQ(scola->ListeParties->Height(), scola->ListeOptions->Height());
  scola->AppliquerCursus("Bac S");
  EXPECT_EQ(ValeurChampEleve(e, TChampEleve::Cursus), "Bac S");
  Capturer("scolarite_eleve");
}

// The container, then each page, built, with a student, then on the
// schooling page.
TEST_F(CadreInfosEleve, ControlsPinned) {
  // Looks up the current page at each call, because the test changes page between two
  // descriptions. One of the two pages must exist, since Scolarite() is used as soon as Identite()
  // is null. The cast gives both branches a common pointer type.
  auto arbres = [this] {
    const TWinControl* page = cadre->Identite() ? static_cast<TWinControl*>(cadre->Identite()->PanelInfosEleveIdent)
                                                : cadre->Scolarite()->PanelInfosEleveScola;
    return testsupport::ArbresAffichage({cadre, cadre->PanelInfosEleve, cadre->OngletInfosEleve, page});
  };
  std::string texte = "== construit\n" + arbres();
  TableIndInsererTrie(Eleve("DUPONT", "Anne"), InfosListes[TypeListeEleves].Selection);
  cadre->Actualiser(0);
  texte += "== eleve\n" + arbres();
  ASSERT_TRUE(cadre->ChoisirPage(1));
  texte += "== scolarite\n" + arbres();
  // The three states go into one expected file, and their "==" headings tell which state a
  // difference belongs to.
  testsupport::ComparerAuxAttendus(__FILE__, "controles_infos_eleve.txt", texte);
}

}  // namespace infos_eleve_cadre_test
