// The services display offscreen over a small base: the teachers' tree at
// levels 1 and 4 with its totals line, rendered and checked by pngcheck,
// rows opened and closed, the entity columns swapped twice; the course card
// opened once for two rows of one split course and closed when no course
// row is selected; a stopped computation; the sub-family columns and a
// column moved from the column editor; the list options dialog by kind.
#include "screens/settings/services/FicheServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "screens/curricula/curricula/FicheFamille.h"
#include "screens/settings/EpinglageFiches.h"
#include "screens/settings/lists/EditionDesListes.h"
#include "screens/settings/services/ParamServices.h"
#include "support/TestSupport.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSSkinTransfert.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/ServicesReglages.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/settings/Services.h"
#include "viewmodel/settings/ServicesEcran.h"

namespace ficheservicestest {

void Rendu(TWinControl* controle, const std::string& nom) {
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(controle->Handle())->PaintTo(image));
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

class AffichageServices : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesCalculServices);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur.CatalogueColonnes.Ecrire);
    hooks_.Keep(BlocsReglagesUtilisateur.CatalogueColonnes.Lire);
    hooks_.Keep(BlocsReglagesUtilisateur.CatalogueColonnes.Defauts);
    hooks_.Keep(BlocsReglagesUtilisateur.ParametresServices.Ecrire);
    hooks_.Keep(BlocsReglagesUtilisateur.ParametresServices.Lire);
    hooks_.Keep(BlocsReglagesUtilisateur.ParametresServices.Defauts);
    hooks_.Keep(ServicesReglagesUtilisateur.CalculerOrdreColonnesServices);
    hooks_.Keep(ServicesColonnes.ListeServicesCourante);
    hooks_.Keep(ServicesColonnes.ColonnesParFamilleDeDiplome);
    hooks_.Keep(ServicesAffichage.SauverPointeurServices);
    hooks_.Keep(ServicesAffichage.RestaurerPointeurServices);
    hooks_.Keep(ServicesAffichage.ReinitialiserColonnes);
    ServicesHotesAffichage.CleOngletCourant = [] { return std::string("PROFESSEURS"); };
    ServicesHotesAffichage.OuvrirFicheCours = [this](Cardinal cours, Integer) { ouvertes_.push_back(cours); };
    ServicesHotesAffichage.MasquerFicheCours = [this] { ++masquees_; };
    ordre_ = OrdreEntitesServices;
    profondeurs_ = ProfondeurServices;
    InstallerCatalogueColonnes();
    InstallerReglagesServices();
    InitialiserCatalogueColonnes(false);
    ParametresUtilisateur()->ModifierCompterJoursFeries(false);
    ParametresUtilisateur()->ModifierCompterCoursNonPlaces(true);
    ParametresUtilisateur()->ModifierServicesCoursExtraitsSeulement(false);
    ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
    fiche_ = AllouerDonneesFicheCours();
    ficheAvant_ = FicheCoursCourante();
    FicheCoursCourante() = fiche_.get();
  }
  void TearDown() override {
    if (forme_) forme_->Free();
    forme_ = nullptr;
    Application->ProcessMessages();
    FicheCoursCourante() = ficheAvant_;
    LignesServicesSelectionnees.clear();
    LibererServices();
    ListeServices = 0;
    NomPonderationService = false;
    RubriquesServicesEnseignants = 0;
    OrdreEntitesServices = ordre_;
    ProfondeurServices = profondeurs_;
    DesinstallerReglagesServices();
    DesinstallerCatalogueColonnes();
    BaseDeCours::TearDown();
  }
  // Martin teaches C1 a course of weeks 1-10 split for weeks 1-4 (the
  // placed part) and C2 one hour in week 1; Bernard C1 two hours.
  void Base() {
    martin_ = Ressource(GenreProfesseur, "Martin");
    bernard_ = Ressource(GenreProfesseur, "Bernard");
    c1_ = Ressource(GenreClasse, "C1");
    c2_ = Ressource(GenreClasse, "C2");
    for (Cardinal r : {martin_, bernard_, c1_, c2_}) ASSERT_TRUE(CreerRelation(r, r));
    famille_ = Famille();
    for (Cardinal c : {famille_.Reste, famille_.Place}) Donne(c, martin_, c1_);
    FixerEtat(famille_.Place, EC_Place, 0);
    Donne(Cours(Semaines(1, 1)), martin_, c2_);
    Donne(Cours(Semaines(1, 2)), bernard_, c1_);
  }
  void Donne(Cardinal cours, Cardinal prof, Cardinal classe) {
    ASSERT_TRUE(AjouterRessourceAuCours(cours, prof, Fiche(cours).Semaines));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, classe, Fiche(cours).Semaines));
  }
  TFicheAffichageServices* Ouvrir() {
    TFicheAffichageServices* f = Creer();
    Montrer(f);
    return f;
  }
  // The display made in a window of its own, then shown as the composition
  // shows it.
  TFicheAffichageServices* Creer() {
    forme_ = NewForm<TForm>();
    forme_->SetBorderStyle(bsNone);
    forme_->SetBounds(0, 0, 900, 420);
    auto* f = TQSCustomFrame::Creer<TFicheAffichageServices>(forme_);
    f->SetParent(forme_);
    return f;
  }
  void Montrer(TFicheAffichageServices* f) {
    f->InitialiserFiche();
    TypeTailleAffichage taille{};
    TZoneAffichage zone{};
    TRect r{0, 0, 900, 420};
    f->Positionner(taille, zone, r);
    f->Actualiser(0);
    forme_->Show();
    Application->ProcessMessages();
  }
  std::unique_ptr<DonneesFicheCours> fiche_;
  DonneesFicheCours* ficheAvant_ = nullptr;
  TForm* forme_ = nullptr;
  std::vector<Cardinal> ouvertes_;
  Integer masquees_ = 0;
  std::array<std::array<Byte, 4>, 4> ordre_{};
  std::array<Integer, 4> profondeurs_{};
  Cardinal martin_ = 0, bernard_ = 0, c1_ = 0, c2_ = 0;
  TFamille famille_{};
};

// The display's controls as made, then shown over the base; the panels'
// own controls under each panel.
TEST_F(AffichageServices, ItsControls) {
  Base();
  TFicheAffichageServices* f = Creer();
  testsupport::EpinglerFiche(
      __FILE__, "controles_services.txt", *f,
      [f] {
        return testsupport::TSousArbres{{"PanelServices", f->PanelServices},
                                        {"PanelTitreService", f->PanelTitreService},
                                        {"PanelBtnPopup1", f->PanelBtnPopup1},
                                        {"PanelBtnPopup2", f->PanelBtnPopup2},
                                        {"PanelBtnInverser", f->PanelBtnInverser}};
      },
      [this, f] { Montrer(f); });
}

// The display placed by the composition at its usual size, a larger one
// and one narrower than its title band's boxes: the list and its buttons,
// the period's boxes in the band.
TEST_F(AffichageServices, ItsLayout) {
  Base();
  TFicheAffichageServices* f = Creer();
  Montrer(f);
  std::string texte;
  for (const auto& [largeur, hauteur] : {std::pair<Integer, Integer>{900, 420}, {1400, 800}, {200, 120}}) {
    TypeTailleAffichage taille{};
    TZoneAffichage zone{};
    TRect r{0, 0, largeur, hauteur};
    f->Positionner(taille, zone, r);
    texte += "== " + std::to_string(largeur) + "x" + std::to_string(hauteur) + "\n" +
             testsupport::ArbresControles(*f, {{"PanelServices", f->PanelServices},
                                               {"PanelTitreService", f->PanelTitreService}});
  }
  testsupport::ComparerAuxAttendus(__FILE__, "disposition_services.txt", texte);
}

TEST_F(AffichageServices, LevelsOneAndFourRendered) {
  Base();
  TFicheAffichageServices* f = Ouvrir();
  EXPECT_EQ(ListeServices, 1);
  EXPECT_TRUE(ServicesActifs);
  EXPECT_EQ(TypeListeColonnesEditee, 18);
  EXPECT_TRUE(f->ListeTotaux->Visible());
  f->ListeServicesBoutonNiveauClick(1);
  EXPECT_EQ(f->Lignes().size(), 1u);
  EXPECT_EQ(f->ListeServices->RowCount(), 3);
  Rendu(forme_, "ServicesNiveau1");
  f->ListeServicesBoutonNiveauClick(4);
  EXPECT_EQ(f->Lignes().size(), NombreLignesServices());
  EXPECT_GT(f->Lignes().size(), 5u);
  Rendu(forme_, "ServicesNiveau4");
  // A click on the family row closes it, a second one shows its teachers.
  f->BasculerLigne(2);
  EXPECT_EQ(f->Lignes().size(), 1u);
  f->BasculerLigne(2);
  EXPECT_EQ(f->Lignes().size(), 3u);
  // The weighting menu's names, then the entity columns swapped twice.
  f->ChoisirPonderation(2);
  EXPECT_TRUE(NomPonderationService);
  f->ListeServicesBoutonNiveauClick(4);
  const std::vector<Cardinal> avant = f->Lignes();
  const std::string csv = ServicesEnCsv();
  f->BtnInverserClick(nullptr);
  EXPECT_EQ(OrdreEntitesServices[1][1], 4);
  EXPECT_EQ(f->ListeServices->NomColonneAffichee(3), "ColDiplomeSP");
  EXPECT_NE(ServicesEnCsv(), csv);
  f->BtnInverserClick(nullptr);
  EXPECT_EQ(OrdreEntitesServices[1][1], 2);
  EXPECT_EQ(f->ListeServices->NomColonneAffichee(3), "ColMatiereSP");
  EXPECT_EQ(ServicesEnCsv(), csv);
  f->Terminer();
  EXPECT_FALSE(ServicesActifs);
}

TEST_F(AffichageServices, CourseCardOfOneParentLoadedOnce) {
  Base();
  TFicheAffichageServices* f = Ouvrir();
  f->ListeServicesBoutonNiveauClick(4);
  std::vector<Integer> lignesFamille;
  for (std::size_t i = 0; i < f->Lignes().size(); ++i) {
    ASSERT_TRUE(AllerLigneService(f->Lignes()[i]));
    const Cardinal c = LigneServiceCourante()->Cours;
    if (c == famille_.Reste || c == famille_.Place) lignesFamille.push_back(Integer(i) + 1);
  }
  ASSERT_EQ(lignesFamille.size(), 2u);
  ouvertes_.clear();
  f->ListeServices->ViderSelection();
  for (Integer l : lignesFamille) f->ListeServices->SelectionnerLigne(l);
  f->ListeServicesSurSelection(nullptr);
  EXPECT_EQ(ouvertes_, std::vector<Cardinal>{famille_.Pere});
  EXPECT_EQ(fiche_->Cours, std::vector<Cardinal>{famille_.Pere});
  EXPECT_EQ(f->ListeServices->NombreLignesSelectionnees(), 2);
  const Integer masqueesAvant = masquees_;
  f->ListeServices->ViderSelection();
  f->ListeServices->SelectionnerLigne(1);  // the family row
  f->ListeServicesSurSelection(nullptr);
  EXPECT_EQ(ouvertes_.size(), 1u);
  EXPECT_GT(masquees_, masqueesAvant);
  EXPECT_TRUE(fiche_->Cours.empty());
  EXPECT_EQ(f->ListeServices->NombreLignesSelectionnees(), 0);
}

// The Extract command on the display: the services shown become those of
// the selected course row (Bernard's), computed and shown again; with no
// course row selected nothing changes.
TEST_F(AffichageServices, ExtractKeepsTheServicesOfTheSelectedRows) {
  Base();
  TFicheAffichageServices* f = Ouvrir();
  ASSERT_EQ(FicheServices, f);
  f->ListeServicesBoutonNiveauClick(4);
  auto coursAffiches = [f] {
    std::set<Cardinal> cours;
    for (Cardinal n : f->Lignes()) {
      EXPECT_TRUE(AllerLigneService(n));
      if (LigneServiceCourante()->Cours != 0) cours.insert(LigneServiceCourante()->Cours);
    }
    return cours;
  };
  ASSERT_EQ(coursAffiches().size(), 4u);
  const std::size_t demandes = TableDemandesServices.size();
  f->ListeServices->ViderSelection();
  f->ListeServicesSurSelection(nullptr);
  EXPECT_FALSE(ExtraireServicesSelectionnes());
  EXPECT_EQ(TableDemandesServices.size(), demandes);
  Integer ligne = 0;
  Cardinal coursBernard = 0;
  for (std::size_t i = 0; i < f->Lignes().size() && ligne == 0; ++i) {
    ASSERT_TRUE(AllerLigneService(f->Lignes()[i]));
    const Cardinal c = LigneServiceCourante()->Cours;
    if (c != 0 && RessourceLieeAuCours(bernard_, c, Semaines(1, 52), false)) {
      ligne = Integer(i) + 1;
      coursBernard = c;
    }
  }
  ASSERT_GT(ligne, 0);
  f->ListeServices->SelectionnerLigne(ligne);
  f->ListeServicesSurSelection(nullptr);
  EXPECT_TRUE(ExtraireServicesSelectionnes());
  EXPECT_EQ(TableDemandesServices.size(), demandes + 1);
  f->ListeServicesBoutonNiveauClick(4);
  EXPECT_EQ(coursAffiches(), std::set<Cardinal>{coursBernard});
  TableDemandesServices.clear();
}

// The user stops the computation: the flag is raised, the panel stays
// hidden and the tab's list is shown instead; the frame freed while the
// computation ran is left alone.
TEST_F(AffichageServices, StoppedComputation) {
  Base();
  TFicheAffichageServices* f = Ouvrir();
  InstallerFicheServices();
  std::vector<std::string> activations;
  ServicesHotesAffichage.ActiverAffichage = [&](const std::string& onglet, const std::string& affichage, bool, bool) {
    activations.push_back(onglet + "/" + affichage);
  };
  ServicesCalculServices.PatienterAvecCompteurInterruptible = [](const std::string&,
                                                                  const TServicesCalculServices::TTraitement& t) {
    t([] { return true; });
    return false;
  };
  f->CalculerEtAfficherServices();
  EXPECT_TRUE(f->CalculInterrompu);
  EXPECT_FALSE(f->PanelServices->Visible());
  EXPECT_EQ(activations, std::vector<std::string>{"PROFESSEURS/LISTE"});
  ServicesCalculServices.PatienterAvecCompteurInterruptible = [f](const std::string&,
                                                                   const TServicesCalculServices::TTraitement& t) {
    f->Free();
    t([] { return false; });
    return true;
  };
  f->CalculerEtAfficherServices();
  EXPECT_EQ(FicheServices, nullptr);
  DesinstallerFicheServices();
}

// The options dialog's controls as made for the subjects, the teachers and
// the rooms (the boxes under their group boxes).
TEST_F(AffichageServices, OptionsDialogControls) {
  for (Byte genre : {0, 1, 3}) {
    auto* f = new TFicheParamServices(Application, genre);
    testsupport::EpinglerFiche(__FILE__, "controles_options_services_" + std::to_string(genre) + ".txt", *f, [f] {
      return testsupport::TSousArbres{
          {"PanelPrincipal", f->PanelPrincipal}, {"GB_Options", f->GB_Options}, {"GB_Options2", f->GB_Options2}};
    });
    f->Free();
  }
}

// Rooms: no holiday box, the dialog shorter by a box and 5 pixels; subjects
// show all five boxes; without any sub-family the heading box is greyed and
// ticked.
TEST_F(AffichageServices, OptionsDialogByKind) {
  auto* matieres = new TFicheParamServices(Application, 0);
  auto* salles = new TFicheParamServices(Application, 3);
  auto* profs = new TFicheParamServices(Application, 1);
  EXPECT_TRUE(matieres->CheckBoxComptabiliserJoursFeries->Visible());
  EXPECT_TRUE(matieres->CheckBoxSansColonneMatiere->Visible());
  EXPECT_FALSE(salles->CheckBoxComptabiliserJoursFeries->Visible());
  EXPECT_FALSE(profs->CheckBoxSansColonneMatiere->Visible());
  EXPECT_EQ(profs->ClientHeight() - salles->ClientHeight(), salles->CheckBoxComptabiliserJoursFeries->Height() + 5);
  EXPECT_FALSE(profs->CheckBoxPasSansRubrique->Enabled());
  EXPECT_TRUE(profs->CheckBoxPasSansRubrique->Checked());
  profs->CheckBoxComptabiliserJoursFeries->SetChecked(true);
  EXPECT_TRUE(ParametresUtilisateur()->Valeurs().CompterJoursFeries);
  Integer apres = 0;
  auto* avecSuite = new TFicheParamServices(Application, 1, [&] { ++apres; });
  avecSuite->Show();
  Application->ProcessMessages();
  Rendu(avecSuite, "OptionsServices");
  avecSuite->Free();
  EXPECT_EQ(apres, 1);
  for (auto* f : {matieres, salles, profs}) f->Free();
  ParametresUtilisateur()->ModifierCompterJoursFeries(false);
}

}  // namespace ficheservicestest

namespace ficheservicestest {

// The teachers' sub-family columns of the subjects' families: one column
// per sub-family, one catalogue entry per family with sub-families (none
// for a family without), not shown at first; shown from the column editor,
// every column of the family shows, in the totals list too.
TEST_F(AffichageServices, SubFamilyColumnsShownFromTheEditor) {
  Base();
  ASSERT_TRUE(CreerFamille(0, "Sciences"));
  const Cardinal sciences = XiNumeroCourant(Familles());
  ASSERT_TRUE(CreerSousFamille("Info", sciences));
  ASSERT_TRUE(CreerSousFamille("Maths", sciences));
  ASSERT_TRUE(CreerFamille(0, "Vide"));
  RubriquesServicesEnseignants = 1;
  TFicheAffichageServices* f = Ouvrir();
  EXPECT_GE(f->ListeServices->NumeroColonne("Sciences/Info"), 1);
  EXPECT_GE(f->ListeServices->NumeroColonne("Sciences/Maths"), 1);
  EXPECT_GE(f->ListeTotaux->NumeroColonne("Sciences/Maths"), 1);
  ASSERT_TRUE(TrouverColonne(18, "Sciences/Info"));
  EXPECT_EQ(TableColonnes->Options, 13);
  EXPECT_EQ(TableColonnes->Famille, sciences);
  EXPECT_FALSE(TrouverColonne(18, "Vide/"));
  EXPECT_FALSE(f->ListeServices->ColonneAffichee("Sciences/Info"));
  EXPECT_EQ(f->NombreColonnesSousFamillesServices(), 0);
  {
    auto* e = NewForm<TFicheEditionDesListes>(Application);
    EXPECT_TRUE(e->PanelBouton->Visible());
    EXPECT_TRUE(e->CheckBoxMatiere->Checked());
    TQSSkinTransfert* t = e->OWKSelectionColonnes;
    Integer ligne = 0;
    for (std::size_t i = 0; i < t->ElementsOrigine().size(); ++i) {
      TypeColonneListe fiche{};
      ASSERT_TRUE(XiCopierFiche(TableColonnes, t->ElementsOrigine()[i], &fiche));
      if (fiche.Famille == sciences) ligne = Integer(i) + 1;
    }
    ASSERT_GT(ligne, 0);
    t->ListeOrigine()->Liste()->ViderSelection();
    t->ListeOrigine()->Liste()->SelectionnerLigne(ligne);
    t->MettreAJour();
    t->AjouterSelection();
    EXPECT_TRUE(f->ListeServices->ColonneAffichee("Sciences/Info"));
    EXPECT_TRUE(f->ListeServices->ColonneAffichee("Sciences/Maths"));
    EXPECT_TRUE(f->ListeTotaux->ColonneAffichee("Sciences/Maths"));
    e->BtnFermerClick(nullptr);
    e->Free();
  }
  EXPECT_EQ(f->NombreColonnesSousFamillesServices(), 2);
  f->ActualiserServices();
  EXPECT_EQ(f->ListeServices->FixedCols(), 4);
  Rendu(forme_, "ServicesSousFamilles");
  // The choice set back to none: no sub-family column at all.
  RubriquesServicesEnseignants = 0;
  f->ActualiserServices();
  EXPECT_LT(f->ListeServices->NumeroColonne("Sciences/Info"), 1);
  RubriquesServicesEnseignants = 0;
}

// The families editor closed after editing the subjects' families: the
// services display (through the program's installer) makes its heading
// columns again; closed on another kind, it leaves them.
TEST_F(AffichageServices, HeadingColumnsMadeAgainWhenTheFamiliesEditorCloses) {
  Base();
  ASSERT_TRUE(CreerFamille(0, "Sciences"));
  const Cardinal sciences = XiNumeroCourant(Familles());
  ASSERT_TRUE(CreerSousFamille("Info", sciences));
  RubriquesServicesEnseignants = 1;
  hooks_.Keep(ActualiserLibellesServicesHook);
  hooks_.Keep(GenreEdite);
  InstallerFicheServices();
  TFicheAffichageServices* f = Ouvrir();
  ASSERT_GE(f->ListeServices->NumeroColonne("Sciences/Info"), 1);
  ASSERT_TRUE(CreerSousFamille("Maths", sciences));
  EXPECT_LT(f->ListeServices->NumeroColonne("Sciences/Maths"), 1);
  GenreEdite = 1;
  (new TFicheEditeurFamilles(forme_))->Free();
  EXPECT_LT(f->ListeServices->NumeroColonne("Sciences/Maths"), 1);
  GenreEdite = 0;
  (new TFicheEditeurFamilles(forme_))->Free();
  EXPECT_GE(f->ListeServices->NumeroColonne("Sciences/Maths"), 1);
  DesinstallerFicheServices();
  RubriquesServicesEnseignants = 0;
}

}  // namespace ficheservicestest

namespace ficheservicestest {

// Moving a shown column up in the editor over the services display moves it
// in the list and records the list's positions in the catalogue; a
// mandatory neighbour keeps the up button disabled.
TEST_F(AffichageServices, ColumnMovedFromTheEditor) {
  Base();
  TFicheAffichageServices* f = Ouvrir();
  auto* e = NewForm<TFicheEditionDesListes>(Application);
  TQSSkinTransfert* t = e->OWKSelectionColonnes;
  const auto& d = t->ElementsDestination();
  // The last shown entry and the one above it, both movable.
  Integer ligne = 0;
  for (Integer i = Integer(d.size()); i >= 2 && ligne == 0; --i) {
    TypeColonneListe a{}, b{};
    ASSERT_TRUE(XiCopierFiche(TableColonnes, d[std::size_t(i - 1)], &a));
    ASSERT_TRUE(XiCopierFiche(TableColonnes, d[std::size_t(i - 2)], &b));
    if ((a.Options & OptionColonneOptionnelle) && (b.Options & OptionColonneOptionnelle)) ligne = i;
  }
  ASSERT_GT(ligne, 1);
  TypeColonneListe bas{}, haut{};
  ASSERT_TRUE(XiCopierFiche(TableColonnes, d[std::size_t(ligne - 1)], &bas));
  ASSERT_TRUE(XiCopierFiche(TableColonnes, d[std::size_t(ligne - 2)], &haut));
  const std::string cleBas(reinterpret_cast<const char*>(bas.Cle + 1), bas.Cle[0]);
  const std::string cleHaut(reinterpret_cast<const char*>(haut.Cle + 1), haut.Cle[0]);
  ASSERT_LT(f->ListeServices->PositionColonne(cleHaut), f->ListeServices->PositionColonne(cleBas));
  t->ListeDestination()->Liste()->ViderSelection();
  t->ListeDestination()->Liste()->SelectionnerLigne(ligne);
  t->MettreAJour();
  ASSERT_TRUE(e->PeutMonter());
  t->Monter();
  EXPECT_GT(f->ListeServices->PositionColonne(cleHaut), f->ListeServices->PositionColonne(cleBas));
  ASSERT_TRUE(TrouverColonne(18, cleBas));
  const Cardinal pBas = TableColonnes->Position;
  ASSERT_TRUE(TrouverColonne(18, cleHaut));
  EXPECT_LT(pBas, TableColonnes->Position);
  // The first shown entry (the heading column, mandatory) cannot go up.
  t->ListeDestination()->Liste()->ViderSelection();
  t->ListeDestination()->Liste()->SelectionnerLigne(2);
  t->MettreAJour();
  EXPECT_FALSE(e->PeutMonter());
  e->BtnAnnulerClick(nullptr);
  e->Free();
}

}  // namespace ficheservicestest
