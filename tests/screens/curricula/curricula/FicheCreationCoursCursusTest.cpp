// The creation of a curriculum's courses offscreen over the curricula base
// (tests/viewmodel/BaseCursusEssai.h): a class without curriculum refused
// with its message, the rows of "6A", a module's tick, the weeks given in
// the week editor, the lesson entry of a mobile row, the creation of the
// ticked row with the report of the rows that gave none, nothing created
// in consultation mode; the week editor's calendars and calendar button; a
// render checked by pngcheck.
#include "screens/curricula/curricula/FicheCreationCoursCursus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/courses/SupCours.h"
#include "data/resources/CalendriersChoix.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "support/ImagesPartagees.h"
#include "support/TestSupport.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "ui/skin/dialogs/ReglesObjetDomaine.h"
#include "viewmodel/BaseCursusEssai.h"
#include "viewmodel/common/HotesParametres.h"
#include "support/DescriptionControles.h"
#include "screens/curricula/DispositionsEssai.h"

namespace fichecreationcourscursustest {

using Dom = TypeDomaineHebdomadaire;

class FicheCreationCoursCursusTest : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    cursusessai::BaseCursus::SetUp();
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string& titre, Integer) {
      messages_.push_back(titre + ": " + texte);
      return ID_OK;
    });
    f_ = NewForm<TFicheListeCreationCoursDuCursus>(Application);
  }
  void TearDown() override {
    f_->Free();
    ModeTravail = ModeModification;
    Application->ProcessMessages();
    cursusessai::BaseCursus::TearDown();
  }
  std::size_t Rang(Cardinal matiere) const {
    for (std::size_t i = 0; i < f_->Lignes().size(); ++i)
      if (f_->Lignes()[i].EstMatiere() && f_->Lignes()[i].Matiere == matiere) return i;
    ADD_FAILURE() << matiere;
    return 0;
  }
  void Selectionner(std::size_t ligne) {
    f_->ListeCreationCoursDuCursus->ViderSelection();
    f_->ListeCreationCoursDuCursus->SelectionnerLigne(Integer(ligne) + 1);
    f_->ListeCreationCoursDuCursusSurSelection();
  }
  // The week editor edited to these weeks.
  void Semaines(const Dom& semaines) {
    TQSSkinCustomDomaine* d = f_->DomainePotentiel->Domaine(1);
    d->SetDomaine(semaines);
    d->SetSemainesParticulieres(Dom());
    f_->DomainePotentiel->SurPreModificationDomaine(f_->DomainePotentiel, 1);
    f_->DomainePotentielSurPostModificationDomaine();
  }
  static Cardinal NombreCours() { return XiNombreFiches(TableCours()); }

  testsupport::TImagesPartagees images_{QUILLON_DOSSIER_PARTAGE};
  std::vector<std::string> messages_;
  TFicheListeCreationCoursDuCursus* f_ = nullptr;
};

// The dialog's controls as built, then once filled for a class and shown
// (data/controles_creation_cours_cursus.txt).
TEST_F(FicheCreationCoursCursusTest, ControlesEpingles) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_creation_cours_cursus.txt", *f_, [this] {
    ASSERT_TRUE(f_->Remplir(base_.Classe6A));
    f_->Show();
    Application->ProcessMessages();
  });
}

// The dialog's layout filled for a class, at its usual size, a large one
// and a small one (data/disposition_creation_cours_cursus.txt).
TEST_F(FicheCreationCoursCursusTest, DispositionEpinglee) {
  ASSERT_TRUE(f_->Remplir(base_.Classe6A));
  testsupport::EpinglerDispositions(__FILE__, "disposition_creation_cours_cursus.txt", *f_,
                                    dispositionsessai::Tailles({f_->Width(), f_->Height()}, {1200, 900}, {300, 200}),
                                    [this] { f_->Actualiser(); });
}

TEST_F(FicheCreationCoursCursusTest, AClassWithoutCurriculumIsRefused) {
  EXPECT_EQ(AfficherCreationCoursDuCursus(base_.Classe6C, "6C"), 2);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0],
            "EcrCreatCreationDeCoursImpossible: EcrLstCreationCoursDuCursusAucuneMatiereAffectee "
            "EcrLstCreationCoursDuCursusAuDiplomeSelectionne");
}

TEST_F(FicheCreationCoursCursusTest, TicksWeeksAndCreation) {
  ASSERT_TRUE(f_->Remplir(base_.Classe6A));
  EXPECT_EQ(f_->ListeCreationCoursDuCursus->RowCount(), LignesTitreCreationCursus + 6);
  EXPECT_TRUE(f_->BtnValider->Enabled());
  // A cell too narrow for its text gives it as a hint; a short one none.
  std::string nom;
  Integer largeur = 0;
  const Cardinal rangee = Cardinal(Rang(4)) + LignesTitreCreationCursus;  // the title rows first
  EXPECT_EQ(f_->ListeCreationCoursDuCursus->SurAccederHint(f_->ListeCreationCoursDuCursus, 3, rangee, nom, largeur),
            "EcrLstCreationCoursDuCursusPersoARenseigner");
  EXPECT_EQ(nom, "4");
  EXPECT_EQ(f_->ListeCreationCoursDuCursus->SurAccederHint(f_->ListeCreationCoursDuCursus, 4, rangee, nom, largeur), "");
  // The modules "Atelier" and "Projet" unticked by their headers.
  for (std::size_t h : {std::size_t(0), std::size_t(2)}) {
    Selectionner(h);
    f_->Cocher();
  }
  EXPECT_FALSE(f_->Lignes()[1].Coche);
  EXPECT_TRUE(f_->BtnValider->Enabled());
  // Weeks 1 to 10 given to "Matiere 2": 6 lessons of 1 h 40 would not fit
  // a weekly row... its lessons become the weeks; mobile, it keeps 8.
  const std::size_t m2 = Rang(2);
  Selectionner(m2);
  EXPECT_FALSE(f_->BtnCrayonDuree->Enabled());  // no period yet
  Semaines(Dom::Intervalle(1, 10));
  EXPECT_EQ(f_->Lignes()[m2].Semaines, Dom::Intervalle(1, 10));
  EXPECT_TRUE(f_->BtnCrayonDuree->Enabled());
  f_->Lignes()[m2].ProprieteSeances = SeancesCursusMobiles;
  f_->Lignes()[m2].Seances = 8;
  Selectionner(m2);
  TQSSkinCustomDomaine* d = f_->DomainePotentiel->Domaine(1);
  EXPECT_TRUE(d->SaisieValeurActive());
  EXPECT_EQ(d->Valeur(), 8);
  // Typing 12 for mobile lessons over 10 weeks is not taken; 9 is.
  f_->DomainePotentiel->SurPreModificationDomaine(f_->DomainePotentiel, 1);
  d->SetValeur(12);
  f_->DomainePotentielSurPostModificationDomaine();
  EXPECT_EQ(f_->Lignes()[m2].Seances, 8);
  f_->DomainePotentiel->SurPreModificationDomaine(f_->DomainePotentiel, 1);
  d->SetValeur(9);
  f_->DomainePotentielSurPostModificationDomaine();
  EXPECT_EQ(f_->Lignes()[m2].Seances, 9);
  // In consultation mode Valider writes nothing.
  const Cardinal avant = NombreCours();
  f_->CBSelectionnerCours->SetCheckedSansNotification(false);
  ModeTravail = ModeConsultation;
  f_->BtnValiderClick();
  EXPECT_EQ(NombreCours(), avant);
  ModeTravail = ModeModification;
  f_->BtnValiderClick();
  EXPECT_EQ(NombreCours(), avant + 1);
  EXPECT_TRUE(messages_.empty());

  f_->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f_->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "CreationCoursCursus");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "CreationCoursCursus.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

TEST_F(FicheCreationCoursCursusTest, RowsWithoutWeeksAreReported) {
  ASSERT_TRUE(f_->Remplir(base_.Classe6A));
  f_->CBSelectionnerCours->SetCheckedSansNotification(false);
  const Cardinal avant = NombreCours();
  f_->BtnValiderClick();
  EXPECT_EQ(NombreCours(), avant);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "EcrLstCreationCoursDuCursusTitreRapportErreur: EcrLstCreationCoursDuCursusRapportErreur");
}

// The headings of the three header rows: the cells each one spans, and the
// pencils in the third row of the columns "6" to "9".
TEST(FicheCreationCoursCursusEntete, HeadingsOverTheThreeHeaderRows) {
  struct Cas {
    Integer col, row;
    TPorteeTitreCursus portee;
  };
  const Cas cas[] = {
      {0, 1, {0, 0, 0, 2, nullptr}},
      {1, 0, {1, 0, 1, 2, "SupConstMatière2"}},
      {3, 2, {3, 0, 3, 2, "EcrLstCreationCoursDuCursusPeriodeDuCours"}},
      {4, 0, {4, 0, 5, 0, "SupConstDetailSeances"}},
      {5, 0, {4, 0, 5, 0, "SupConstDetailSeances"}},
      {4, 1, {4, 1, 4, 2, "SupConstNb1"}},
      {4, 2, {4, 1, 4, 2, "SupConstNb1"}},
      {5, 1, {5, 1, 5, 1, "SupConstDurée"}},
      {5, 2, {5, 2, 5, 2, nullptr}},
      {6, 0, {6, 0, 6, 1, "SupConstSp.3"}},
      {7, 1, {7, 0, 7, 1, "SupConstMb.2"}},
      {8, 0, {8, 0, 8, 1, "EcrLstCreationCoursDuCursusExCours"}},
      {8, 2, {8, 2, 8, 2, nullptr}},
      {9, 1, {9, 0, 9, 2, nullptr}},
      {13, 0, {13, 0, 13, 2, "SupConstEcart1"}},
  };
  for (const Cas& c : cas) {
    const TPorteeTitreCursus p = PorteeTitreCreationCursus(c.col, c.row);
    EXPECT_EQ(p.Col0, c.portee.Col0) << c.col << "," << c.row;
    EXPECT_EQ(p.Row0, c.portee.Row0) << c.col << "," << c.row;
    EXPECT_EQ(p.Col1, c.portee.Col1) << c.col << "," << c.row;
    EXPECT_EQ(p.Row1, c.portee.Row1) << c.col << "," << c.row;
    EXPECT_EQ(std::string(p.Cle ? p.Cle : "-"), std::string(c.portee.Cle ? c.portee.Cle : "-")) << c.col << "," << c.row;
  }
}

// The copies typed in place: a number, blanks ignored; anything else 1.
TEST(FicheCreationCoursCursusEntete, CopiesTypedInPlace) {
  const std::pair<std::string, Integer> cas[] = {{"3", 3},  {" 12 ", 12}, {"0", 0},   {"", 1},
                                                 {"abc", 1}, {"2a", 1},   {"-4", 1}, {"1 2", 1}};
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(ExemplairesSaisis(texte), attendu) << texte;
}

TEST_F(FicheCreationCoursCursusTest, PencilsStandInTheThirdHeaderRow) {
  ASSERT_TRUE(f_->Remplir(base_.Classe6A));
  TQSSkinListe* l = f_->ListeCreationCoursDuCursus;
  EXPECT_EQ(l->FixedRows(), LignesTitreCreationCursus);
  TPanel* panneaux[] = {f_->PanelCrayonDuree, f_->PanelCrayonSP, f_->PanelCrayonMb, f_->PanelCrayonExemplaire};
  for (Integer i = 0; i < 4; ++i) {
    const TRect r = l->RectangleCellule(5 + i, 2);
    const Integer x = panneaux[i]->Left() + panneaux[i]->Width() / 2 - l->Left();
    const Integer y = panneaux[i]->Top() + panneaux[i]->Height() / 2 - l->Top();
    EXPECT_TRUE(x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) << i;
  }
}

TEST_F(FicheCreationCoursCursusTest, CalendarButtonOpensTheCalendarsAndKeepsTheChoice) {
  ASSERT_TRUE(f_->Remplir(base_.Classe6A));
  TQSSkinObjetDomaine* d = f_->DomainePotentiel;
  const Integer avant = NombreCalendriers();
  ASSERT_GT(avant, 0);
  EXPECT_EQ(d->NombreCalendriers(), avant);
  // The resource's calendar is the one chosen.
  const Cardinal calendrier = f_->Lignes()[Rang(2)].Calendrier;
  const Integer attendu = calendrier == 0 ? 0
                        : Integer(XiPositionDeFiche(Calendriers(), calendrier, IndexCalendriers::Nom)) - 1;
  EXPECT_EQ(d->ItemIndexCalendriers(), attendu);
  // The settings open on the calendars, where one is added: the editor
  // counts it and keeps its choice.
  std::vector<std::string> ouverts;
  hooks_.Replace(ServicesDialoguesParametres.AfficherParametres,
                 [&](const std::string& groupe, const std::string& onglet, Integer) {
                   ouverts.push_back(groupe + "/" + onglet);
                   EXPECT_TRUE(CreerCalendrier("zzz", 0));
                 });
  Integer rafraichissements = 0;
  hooks_.Replace(RafraichirFenetrePrincipaleHook, [&] { ++rafraichissements; });
  d->SurClickBoutonCalendrier2(d);
  EXPECT_EQ(ouverts, std::vector<std::string>{"AUT/CALENDRIER"});
  EXPECT_EQ(d->NombreCalendriers(), avant + 1);
  EXPECT_EQ(d->ItemIndexCalendriers(), attendu);
  EXPECT_EQ(rafraichissements, 1);
  // The chooser shows the calendars' names, the default one first.
  for (Integer i = 0; i < d->NombreCalendriers(); ++i)
    EXPECT_EQ(d->Calendriers()->Items()->Strings(i), NomCalendrierAffiche(i)) << i;
  // Choosing the new calendar gives the editor its periods and makes it the
  // user's calendar.
  const Integer nouveau = avant;  // "zzz" comes last in the names' order
  TFicheCalendrier fiche{};
  const Cardinal numero = CalendrierALaPosition(avant, &fiche);
  ASSERT_NE(numero, 0u);
  d->SetItemIndexCalendriers(nouveau);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().CalendrierUtilisateur, numero);
  for (Integer i = 0; i < NombrePeriodesCalendrier_; ++i)
    EXPECT_EQ(d->EnsemblesPrets().Ensembles[BoutonP1 + i], fiche.Periodes[i].Semaines) << i;
}

}  // namespace fichecreationcourscursustest
