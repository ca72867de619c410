// The course card's alert window offscreen: its recipients from the card's
// entries, the send buttons for teachers alone, for both, and for students
// alone, the items that can be inserted, and the shared texts written back.
#include "screens/courses/EcrEnvoiMessAlerte.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "mail/print/BaseMailEssai.h"
#include "netlib/NetHooks.h"
#include "display/ObjetAffichage.h"
#include "platform/qt/Dialogs.h"
#include "print/options/DefinitionsImpression.h"
#include "print/options/OptionsImpressionCommun.h"
#include "ui/skin/FlatBoutonImage.h"
#include "support/HookGuard.h"
#include "viewmodel/common/HotesAffichage.h"
#include "platform/qt/Menus.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinMemo.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "containers/EnsembleNumeros.h"
#include "viewmodel/lists/EtatListes.h"
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"
#include "support/DescriptionControles.h"

namespace ecr_envoi_mess_alerte_test {

class EcrEnvoiMessAlerte : public ::testing::Test {
 protected:
  void SetUp() override {
    base.hooks.Replace(ServicesAppartenances.GestionParEleves, [this] { return gerer; });
    base.hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    prof = base.Ressource(GenreProfesseur, "Dupont", "Jean", "jean@lycee.invalid");
    classe = base.Ressource(GenreClasse, "6A");
    lea = base.Eleve("Leroy", "Léa", "");
    EXPECT_TRUE(AjouterRelationRessourceEleve(classe, lea));
    fenetre = new TFicheEnvoiMessAlerte(nullptr);
  }
  void TearDown() override { fenetre->Free(); }
  void Entree(Byte rubrique, Cardinal ressource) {
    auto e = std::make_unique<EntreeFicheCours>();
    e->Rubrique = rubrique;
    e->Ressource = ressource;
    fiche.Entrees.push_back(std::move(e));
  }
  basemail::BaseMailEssai base;
  bool gerer = true;
  Cardinal prof = 0, classe = 0, lea = 0;
  DonneesFicheCours fiche;
  TFicheEnvoiMessAlerte* fenetre = nullptr;
};

// Its tree of controls: owners, bounds, states, tab order and captions.
TEST_F(EcrEnvoiMessAlerte, ItsTreeOfControls) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_envoi_message.txt", *fenetre);
}

// Its buttons' places once prepared for both kinds of recipients, for the
// teachers alone, for the students alone.
TEST_F(EcrEnvoiMessAlerte, ItsButtonsPlacedByTheRecipients) {
  std::string obtenu;
  const auto preparer = [&](const char* cas) {
    fenetre->RemplirDestinataires(fiche);
    fenetre->Preparer();
    obtenu += std::string("== ") + cas + "\n" + testsupport::ArbreControles(*fenetre);
  };
  Entree(RF_Professeurs, prof);
  Entree(RF_Classes, classe);
  preparer("both");
  gerer = false;
  preparer("teachers");
  gerer = true;
  fiche.Entrees.clear();
  Entree(RF_Classes, classe);
  preparer("students");
  testsupport::ComparerAuxAttendus(__FILE__, "disposition_envoi_message.txt", obtenu);
}

TEST_F(EcrEnvoiMessAlerte, ButtonsByTheRecipientsThereAre) {
  Entree(RF_Professeurs, prof);
  Entree(RF_Classes, classe);
  fenetre->RemplirDestinataires(fiche);
  EXPECT_TRUE(fenetre->EstActivable());
  EXPECT_TRUE(fenetre->DestinataireValideDisponible());
  const Integer hauteur = fenetre->ClientHeight();
  // Both kinds, the students without address: their button off.
  fenetre->Preparer();
  EXPECT_EQ(fenetre->ClientHeight(), hauteur);
  EXPECT_TRUE(fenetre->ButtonEnvoyerEleve->Visible());
  EXPECT_FALSE(fenetre->ButtonEnvoyerEleve->Enabled());
  EXPECT_EQ(fenetre->ButtonEnvoyerEleve->Caption(), "EcrEnvoiMessAlerteAucunEleveAvecEmail");
  EXPECT_TRUE(fenetre->ButtonEnvoyerProfesseur->Enabled());
  EXPECT_FALSE(fenetre->ButtonEnvoyerProfesseurEleve->Visible());
  // Students not managed: the teachers alone, the window 30 pixels shorter.
  gerer = false;
  fenetre->RemplirDestinataires(fiche);
  fenetre->Preparer();
  EXPECT_EQ(fenetre->ClientHeight(), hauteur - 30);
  EXPECT_FALSE(fenetre->ButtonEnvoyerEleve->Visible());
  EXPECT_TRUE(fenetre->ButtonEnvoyerProfesseur->Visible());
  EXPECT_EQ(fenetre->ButtonEnvoyerProfesseur->Left() + fenetre->ButtonEnvoyerProfesseur->Width(),
            fenetre->ButtonEnvoyerProfesseurEleve->Left() + fenetre->ButtonEnvoyerProfesseurEleve->Width());
  EXPECT_EQ(fenetre->ButtonFermer->Top(), fenetre->ButtonEnvoyerProfesseur->Top());
  EXPECT_LT(fenetre->ButtonFermer->Left(), fenetre->ButtonEnvoyerProfesseur->Left());
}

// Without any recipient address the card's button only says so, as an
// information; the window opens over the main window.
TEST_F(EcrEnvoiMessAlerte, WithoutAnAddressTheCardSaysSo) {
  std::vector<std::pair<Integer, std::string>> messages;
  base.hooks.Replace(AfficherMessageHook, [&](Integer genre, const std::string& texte, const std::string&, Integer) {
    messages.emplace_back(genre, texte);
    return ID_OK;
  });
  fenetre->RemplirDestinataires(fiche);
  ASSERT_FALSE(fenetre->DestinataireValideDisponible());
  OuvrirMessageAlerte(*fenetre);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], std::make_pair(Integer(8), std::string("SupMailAucunDestinataireAvecAdresse")));
  EXPECT_EQ(fenetre->Position(), poMainFormCenter);
}

TEST_F(EcrEnvoiMessAlerte, ItemsAndTheSummary) {
  ASSERT_TRUE(CreerCivilite("M."));
  const Cardinal civilite = XiNumeroCourant(Civilites());
  ASSERT_TRUE(XiLire(Ressources(), prof));
  Ressources()->SlotA = Integer(civilite);
  ASSERT_TRUE(UniteRessources.Modifier());
  Entree(RF_Professeurs, prof);
  Entree(RF_Classes, classe);
  fenetre->RemplirDestinataires(fiche);
  // The two entries, a separator, the summary.
  ASSERT_EQ(fenetre->PopUpInserer->Items()->Count(), 4);
  EXPECT_TRUE(fenetre->PopUpInserer->Items()->Items(2)->IsLine());
  const std::string premier = fenetre->PopUpInserer->Items()->Items(0)->Caption;
  const std::string second = fenetre->PopUpInserer->Items()->Items(1)->Caption;
  EXPECT_EQ(premier, "M. Dupont Jean");  // civility and first name
  EXPECT_EQ(second, "6A");
  // Neither the subject nor the body has the focus: nothing goes in.
  fenetre->Show();
  fenetre->ButtonFermer->SetFocus();
  fenetre->InsererItem(0);
  fenetre->InsererItem(3);
  EXPECT_EQ(fenetre->MemoCorpsMessage->Texte(), "");
  EXPECT_EQ(fenetre->EditObjet->Text(), "");
  // The summary: one item per line in the body, on one line in the subject.
  fenetre->MemoCorpsMessage->SetFocus();
  fenetre->InsererItem(3);
  EXPECT_EQ(fenetre->MemoCorpsMessage->Texte(), premier + "\r\n" + second + "\r\n");
  fenetre->EditObjet->SetFocus();
  fenetre->InsererItem(3);
  EXPECT_EQ(fenetre->EditObjet->Text(), premier + " " + second + " ");
  fenetre->MemoCorpsMessage->SetFocus();
  // The body's context menu: the edit menu, a separator, then a submenu of
  // the same items, whose clicks insert as the button's menu does.
  TQSSkinPopupMenu* menu = fenetre->MemoCorpsMessage->Memo()->CreerMenuEdition();
  const Integer n = menu->Items()->Count();
  ASSERT_GE(n, 2);
  EXPECT_TRUE(menu->Items()->Items(n - 2)->IsLine());
  TMenuItem* sous = menu->Items()->Items(n - 1);
  EXPECT_EQ(sous->Caption, "EcrEnvoiMessAlerteInserer");
  ASSERT_EQ(sous->Count(), 4);
  EXPECT_EQ(sous->Items(1)->Caption, second);
  EXPECT_TRUE(sous->Items(2)->IsLine());
  EXPECT_TRUE(sous->Items(0)->RadioItem);
  EXPECT_EQ(sous->Items(0)->GroupIndex, 1);
  fenetre->MemoCorpsMessage->SetTexte("");
  sous->Items(1)->Click();
  EXPECT_EQ(fenetre->MemoCorpsMessage->Texte(), second);
  fenetre->Hide();
}

// The insert button: off when shown; on only while one course is selected
// and the subject or the body has the focus.
TEST_F(EcrEnvoiMessAlerte, TheInsertButtonFollowsTheFocusAndTheSelection) {
  TypeInfosListe& cours = InfosListes[TypeListeCours];
  TEnsembleNumeros avant;
  TableIndCopier(cours.Selection, avant);
  struct TRetour {
    TypeInfosListe& infos;
    TEnsembleNumeros& avant;
    ~TRetour() {
      TableIndLiberer(infos.Selection);
      TableIndCopier(avant, infos.Selection);
    }
  } retour{cours, avant};
  TableIndVider(cours.Selection);
  TableIndAjouterTrie(cours.Selection, 7);
  fenetre->Preparer();
  EXPECT_FALSE(fenetre->ButtonInserer->Enabled());
  EXPECT_FALSE(fenetre->ButtonInserer->CanFocused());
  fenetre->Show();
  fenetre->EditObjet->SetFocus();
  ASSERT_TRUE(fenetre->EditObjet->Focused());
  EXPECT_TRUE(fenetre->ButtonInserer->Enabled());
  fenetre->ButtonFermer->SetFocus();
  EXPECT_FALSE(fenetre->ButtonInserer->Enabled());
  TableIndAjouterTrie(cours.Selection, 9);  // two courses
  fenetre->EditObjet->SetFocus();
  EXPECT_FALSE(fenetre->ButtonInserer->Enabled());
  fenetre->Hide();
}

// The course's item: its dates and place, then its duration.
TEST_F(EcrEnvoiMessAlerte, TheCourseItemEndsWithItsDuration) {
  CreerTableCours();
  struct TLiberation {
    ~TLiberation() { LibererTableCours(); }
  } liberation;
  TypeCours& c = *TableCours();
  InitialiserCours(c);
  c.Duree = 3;
  ASSERT_TRUE(XiAjouter(TableCours()));
  fiche.Cours.push_back(XiNumeroCourant(TableCours()));
  Entree(RF_Professeurs, prof);
  fenetre->RemplirDestinataires(fiche);
  // The course's own resources (none here) rather than the card's entry:
  // the course, a separator, the summary.
  ASSERT_EQ(fenetre->PopUpInserer->Items()->Count(), 3);
  // No weeks: no dates; not placed; three half-hours.
  EXPECT_EQ(fenetre->PopUpInserer->Items()->Items(0)->Caption, "SupConstNon_placé3 1SupConstH30");
}

struct DefinitionsEssai : TDefinitionImpression, TEnsembleDefinitionsImpression {};

// The attach button: the same file dialog as the free e-mail window's (the
// shared print options' folder, its open button reading "insert").
TEST_F(EcrEnvoiMessAlerte, AttachingFiles) {
  DefinitionsEssai definitions;
  definitions.OptionsCommunes().Repertoire = "/srv/documents";
  std::string dossier, bouton;
  // Put back before the locals they use go.
  testsupport::HookGuard gardes;
  gardes.Replace(ServicesHotesAffichage.DefinitionImpression, [&] { return &definitions; });
  gardes.Replace(FileDialogHook, [&](TOpenDialog* d, bool) {
    dossier = d->InitialDir;
    bouton = d->OkButtonCaption;
    d->FileName = "/srv/documents/b.doc";
    return true;
  });
  fenetre->BtnPieceJointe->OnClick(nullptr);
  EXPECT_EQ(dossier, "/srv/documents");
  EXPECT_EQ(bouton, "EcrEnvoiMailInserer");
  EXPECT_EQ(fenetre->MemoPieceJointe->Text(), "b.doc;");
}

// A course of the base: its subject, then its resources kind by kind over
// all its weeks, then its dates, place and duration.
class EcrEnvoiMessAlerteCours : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  }
};

TEST_F(EcrEnvoiMessAlerteCours, ItemsOfTheCourse) {
  const Cardinal c = Cours(Semaines(1, 10));
  const Cardinal salle = Ressource(GenreSalle, "S1");
  const Cardinal classe = Ressource(GenreClasse, "6A");
  const Cardinal prof = Ressource(GenreProfesseur, "DUPONT");
  // The room only on weeks 8 to 10: over all weeks it is there.
  EXPECT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(8, 10)));
  EXPECT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 10)));
  EXPECT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
  ASSERT_TRUE(LireCours(c));
  TableCours()->Matiere = 2;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(XiLire(TableMatieres(), 2));
  const std::string matiere = LibelleMatiereCourante();
  DonneesFicheCours fiche;
  fiche.Cours.push_back(c);
  fiche.SemainesCours = Semaines(1, 4);
  auto* fenetre = new TFicheEnvoiMessAlerte(nullptr);
  fenetre->RemplirItems(fiche);
  TMenuItem* items = fenetre->PopUpInserer->Items();
  ASSERT_EQ(items->Count(), 7);
  EXPECT_EQ(items->Items(0)->Caption, matiere);
  EXPECT_EQ(items->Items(1)->Caption, "DUPONT");
  EXPECT_EQ(items->Items(2)->Caption, "6A");
  EXPECT_EQ(items->Items(3)->Caption, "S1");
  EXPECT_TRUE(items->Items(5)->IsLine());
  fenetre->Free();
}

}  // namespace ecr_envoi_mess_alerte_test
