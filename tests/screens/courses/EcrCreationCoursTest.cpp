// The course creation dialog offscreen, opened by its command through the
// program's installers: refused over locked weeks, Create enabled by the
// card, copies made as courses and selected with their site and memo, the
// placement boxes writing the card, and its picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "QtTestSupport.h"
#include "containers/TableIndices.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/CalendriersChoix.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "viewmodel/lists/EditionListes.h"
#include "viewmodel/lists/GrilleDisponibilites.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrCreationCours.h"
#include "screens/courses/InstallationEcransCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSMultiListe.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/users/DroitsAcces.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/courses/SupSelection.h"
#include "support/DescriptionControles.h"
#include "support/TestSupport.h"

namespace ecrcreationcourstest {

class CreationCours : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages_.push_back(texte);
      return ID_OK;
    });
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(CreationCoursOuverteHook);
    InstallerEcransCours();
    CreerDonneesFichesCours();
  }
  void TearDown() override {
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    ReinitialiserEtatListes();
    BaseDeCours::TearDown();
  }
  // The subject 1 and a teacher over weeks 1 to 10 on the creation card.
  void RemplirFiche() {
    DonneesFicheCours& k = *DonneesFicheCoursCreation();
    const TypeDomaineHebdomadaire s = Semaines(1, 10);
    ASSERT_NE(AjouterRessourceFicheCours(1, 0, 0, k, false, false, s, s, RF_Matiere), nullptr);
    ASSERT_NE(AjouterRessourceFicheCours(prof_, 0, 0, k, false, false, s, s, RF_Professeurs), nullptr);
    RecompterRubriquesFicheCours(k);
  }
  // A resource with its headcount (entered and computed alike).
  Cardinal AvecEffectif(TGenreRessource genre, const std::string& nom, Integer effectif) {
    const Cardinal r = Ressource(genre, nom);
    XiLire(Ressources(), r);
    Ressources()->EffectifSaisi = Ressources()->EffectifCalcule = effectif;
    XiModifier(Ressources());
    return r;
  }
  void Ajouter(Cardinal ressource, const TypeDomaineHebdomadaire& semaines, Byte rubrique) {
    DonneesFicheCours& k = *DonneesFicheCoursCreation();
    ASSERT_NE(AjouterRessourceFicheCours(ressource, 0, 0, k, false, false, semaines, semaines, rubrique), nullptr);
    RecompterRubriquesFicheCours(k);
  }
  Cardinal prof_ = 0;
  std::vector<std::string> messages_;
};

// The in-place numeric entry under way given `texte` and validated with
// Enter, once its field is up.
void SaisirEffectif(const std::string& texte, Integer essais = 0) {
  TChampsSaisieNumerique* champ = ChampsSaisieNumerique();
  if (!champ || DrapeauxSaisie != 0) {
    if (essais < 500) Application->QueueCall([texte, essais] { SaisirEffectif(texte, essais + 1); });
    return;
  }
  champ->SetText(texte);
  champ->Perform(WM_KEYDOWN, KeyWParam(VK_RETURN, {}));
}

TEST_F(CreationCours, EveryModifiableWeekLockedRefusesTheDialog) {
  ASSERT_TRUE(ParametresBase()->ModifierDomaineVerrouillage(Semaines(1, 52)));
  bool ouverte = false;
  Application->QueueCall([&] {
    ouverte = FicheCreationOuverte() != nullptr;
    if (TFicheCreation* f = FicheCreationOuverte()) f->SetModalResult(mrCancel);
  });
  OuvrirCreationCours();
  Application->ProcessMessages();
  EXPECT_FALSE(ouverte);
  EXPECT_EQ(messages_, std::vector<std::string>{"EcrCreatActivezAuMoinsUneSemaine"});
  EXPECT_FALSE(CreationCoursOuverteHook());
}

TEST_F(CreationCours, ThreeCopiesAreCreatedWithTheCardsResourcesAndSelected) {
  prof_ = Ressource(GenreProfesseur, "DUPONT");
  const Cardinal avant = XiNombreFiches(TableCours()), liens = NombreLiens();
  bool ouverte = false, creerSansRessource = true, creerRempli = false;
  Application->QueueCall([&] {
    TFicheCreation* f = FicheCreationOuverte();
    if (!f) return;
    ouverte = CreationCoursOuverteHook() && UsageListesFiche() == MEC_Creation;
    creerSansRessource = f->BtnCreer->Enabled();
    RemplirFiche();
    f->ActualiserNombreLignes();
    f->VerifierCreationPossible();
    creerRempli = f->BtnCreer->Enabled();
    TBitmap image;
    ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
    image.Flush();
    qttest::DumpPng(image, "creation_cours");
#ifdef QUILLON_PNGCHECK
    TPngImage png;
    png.Assign(&image);
    const std::string fichier = testsupport::ProcessTempDir() + "creation_cours.png";
    png.SaveToFile(fichier);
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
    f->ComboBoxExemplaire->SetItemIndex(2);
    f->BtnCreerClick();
  });
  OuvrirCreationCours();
  EXPECT_TRUE(ouverte);
  EXPECT_FALSE(creerSansRessource);
  EXPECT_TRUE(creerRempli);
  EXPECT_EQ(XiNombreFiches(TableCours()), avant + 3);
  EXPECT_GE(NombreLiens(), liens + 3);  // the teacher's link on each copy at least
  EXPECT_FALSE(CreationCoursOuverteHook());
  EXPECT_EQ(UsageListesFiche(), MEC_Fiche);
  TypeTableIndices selection{};
  LireSelectionCours(selection);
  EXPECT_EQ(selection.NombreElements, 3u);
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    const TypeCours c = Fiche(selection.Elements[i]);
    EXPECT_EQ(c.Semaines, Semaines(1, 52)) << i;  // the modifiable weeks
  }
  TableIndLiberer(selection);
  EXPECT_TRUE(messages_.empty());
}

// The dialog's controls, their names, bounds and captions, as saved.
TEST_F(CreationCours, ItsControls) {
  ASSERT_TRUE(PreparerFicheCreation());
  TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
  testsupport::ComparerAuxAttendus(__FILE__, "creation_controles.txt", testsupport::DescriptionControles(f));
  f->Free();
}

// Its tree of controls: owners, bounds, states, tab order and captions.
TEST_F(CreationCours, ItsTreeOfControls) {
  ASSERT_TRUE(PreparerFicheCreation());
  TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_creation.txt", *f);
  f->Free();
}

TEST_F(CreationCours, ThePlacementBoxesWriteTheCardAndConsultationCreatesNothing) {
  ASSERT_TRUE(PreparerFicheCreation());
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
  f->BtnPlaceVariable->SetChecked(true);
  EXPECT_EQ(k.PlaceVariable, 1);
  EXPECT_TRUE(f->CheckBoxCumulables->Enabled());
  EXPECT_FALSE(f->CheckBoxMobilesFixe->Enabled());
  f->CheckBoxCumulables->SetChecked(true);
  EXPECT_EQ(k.PlaceVariable, 2);
  EXPECT_EQ(k.ModeSeances, 2);
  f->CheckBoxNonPlacable->SetChecked(true);
  EXPECT_FALSE(f->CheckBoxCumulables->Checked());
  EXPECT_FALSE(f->BtnPlaceFixe->Enabled());
  f->CheckBoxNonPlacable->SetChecked(false);
  EXPECT_TRUE(f->CheckBoxCumulables->Checked());
  f->Free();

  prof_ = Ressource(GenreProfesseur, "DUPONT");
  RemplirFiche();
  const Cardinal avant = XiNombreFiches(TableCours());
  const Byte mode = ModeTravail;
  ModeTravail = ModeConsultation;
  EXPECT_TRUE(CreerCoursDeFicheCreation(2, 2).empty());
  ModeTravail = mode;
  EXPECT_EQ(XiNombreFiches(TableCours()), avant);
  EXPECT_EQ(CreerCoursDeFicheCreation(2, 2).size(), 2u);
}

// Every copy takes the chosen site and the memo, trimmed and cut to 255
// characters; no site and a blank memo leave both empty.
TEST_F(CreationCours, EachCopyTakesTheSiteAndTheMemo) {
  ASSERT_TRUE(CreerSite("Nord", 0x0000FF));
  const Cardinal nord = XiNumeroCourant(TableSites());
  ASSERT_TRUE(PreparerFicheCreation());
  prof_ = Ressource(GenreProfesseur, "DUPONT");
  RemplirFiche();
  struct Cas {
    Cardinal site;
    std::string memo, attendu;
  };
  const Cas cas[] = {
      {nord, "  Salle des fêtes \n", "Salle des fêtes"},
      {0, "   ", ""},
      {nord, std::string(300, 'm'), std::string(255, 'm')},
  };
  for (const Cas& c : cas) {
    const std::vector<Cardinal> crees = CreerCoursDeFicheCreation(2, 2, c.site, c.memo);
    ASSERT_EQ(crees.size(), 2u) << c.memo;
    for (Cardinal cours : crees) {
      ASSERT_TRUE(LireCours(cours));
      EXPECT_EQ(Fiche(cours).Site, c.site) << c.memo;
      EXPECT_EQ(LibelleMemoCours(0), c.attendu);
    }
  }
}

// The computed headcount: the largest sum over weeks the entries share, a
// class inside a group of the card counted once, with the group.
TEST_F(CreationCours, TheComputedHeadcountTakesTheLargestSumOverSharedWeeks) {
  ASSERT_TRUE(PreparerFicheCreation());
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  k.SemainesCours = Semaines(1, 20);
  EXPECT_EQ(CalculerEffectifCreation(k), 0);
  const Cardinal a = AvecEffectif(GenreClasse, "6A", 20), b = AvecEffectif(GenreClasse, "6B", 15);
  Ajouter(a, Semaines(1, 10), RF_Classes);
  Ajouter(b, Semaines(1, 20), RF_Classes);
  EXPECT_EQ(CalculerEffectifCreation(k), 35);
  // A mobile course looks at its potential weeks.
  k.ModeSeances = 1;
  k.SemainesPotentielles = Semaines(11, 20);
  EXPECT_EQ(CalculerEffectifCreation(k), 15);
  k.ModeSeances = 0;
  const Cardinal g = AvecEffectif(GenreGroupe, "G6", 40);
  ASSERT_TRUE(CreerRelation(g, a));
  ASSERT_TRUE(SontRessourcesLiees(g, a));
  Ajouter(g, Semaines(1, 20), RF_Groupes);
  EXPECT_EQ(CalculerEffectifCreation(k), 55);
}

// The headcount left week by week after the rooms; an entered headcount
// stands for the classes; a room left out, or absent, takes nobody.
TEST_F(CreationCours, TheHeadcountLeftPerWeekAfterTheRooms) {
  ASSERT_TRUE(PreparerFicheCreation());
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  const Cardinal a = AvecEffectif(GenreClasse, "6A", 20), b = AvecEffectif(GenreClasse, "6B", 15);
  const Cardinal salle = AvecEffectif(GenreSalle, "S1", 25), sansCapacite = AvecEffectif(GenreSalle, "S0", 0);
  Ajouter(a, Semaines(1, 10), RF_Classes);
  Ajouter(b, Semaines(5, 20), RF_Classes);
  Ajouter(salle, Semaines(1, 15), RF_Salles);
  struct Cas {
    Integer saisi;
    Cardinal exclue;
    Integer semaine1, semaine6, semaine15, semaine18;
  };
  const Cas cas[] = {
      {0, 0, 0, 10, 0, 15},
      {0, salle, 20, 35, 15, 15},
      {30, 0, 5, 5, 5, 30},
  };
  for (const Cas& c : cas) {
    const std::array<Integer, 52> e = EffectifsParSemaineCreation(k, c.saisi, c.exclue);
    EXPECT_EQ(e[0], c.semaine1) << c.saisi << " " << c.exclue;
    EXPECT_EQ(e[5], c.semaine6) << c.saisi << " " << c.exclue;
    EXPECT_EQ(e[14], c.semaine15) << c.saisi << " " << c.exclue;
    EXPECT_EQ(e[17], c.semaine18) << c.saisi << " " << c.exclue;
  }
  Ajouter(sansCapacite, Semaines(1, 52), RF_Salles);
  EXPECT_EQ(EffectifsParSemaineCreation(k, 30, 0)[17], 0);
}

// The dialog's choices through the program's installers: the selection
// dialogs read its site and its per-week headcount while it is open, the
// headcount typed in place, and Create gives each copy the typology,
// weighting, site and headcount chosen.
TEST_F(CreationCours, TheChoicesOfTheDialogGoToEachCopyAndToTheSelectionDialogs) {
  ASSERT_TRUE(SitesInstance()->SetModeSites(1));
  struct ModeSitesRemis {
    ~ModeSitesRemis() { SitesInstance()->SetModeSites(0); }
  } remis;
  ASSERT_TRUE(CreerSite("Nord", 0x0000FF));
  const Cardinal nord = XiNumeroCourant(TableSites());
  prof_ = Ressource(GenreProfesseur, "DUPONT");
  const Cardinal salle = AvecEffectif(GenreSalle, "S1", 25);
  Cardinal typologie = 0;
  ASSERT_TRUE(ChercherTypologieCours());
  typologie = UniteTypologies.Courant();
  Integer siteVu = -1, panneau = -1;
  std::array<Integer, 52> effectifsVus{};
  std::string effectifAffiche;
  Cardinal ponderation = 0;
  Application->QueueCall([&] {
    TFicheCreation* f = FicheCreationOuverte();
    if (!f) return;
    RemplirFiche();
    Ajouter(salle, Semaines(1, 10), RF_Salles);
    f->RemplirListesChoix();
    EXPECT_TRUE(f->ComboBoxSite->Enabled());
    EXPECT_EQ(f->ComboBoxSite->Items()->Strings(0), "SupConstAucun1");
    EXPECT_EQ(f->TypologieChoisie(), typologie);  // "Cours" by default
    f->ComboBoxSite->SetItemIndex(f->ComboBoxSite->Items()->IndexOf("Nord"));
    f->ComboBoxPonderation->SetItemIndex(0);
    ponderation = f->PonderationChoisie();
    siteVu = ServicesSelection.SiteChoisi();
    Application->QueueCall([] { SaisirEffectif("30"); });
    f->PanelEffectifClick();
    effectifAffiche = f->PanelEffectif->Caption();
    panneau = f->EffectifSaisi();
    effectifsVus = ServicesSelection.EffectifsParSemaineFiche();
    f->MemoTexte->SetText(" note ");
    f->VerifierCreationPossible();
    f->ComboBoxExemplaire->SetItemIndex(1);
    f->BtnCreerClick();
  });
  OuvrirCreationCours();
  EXPECT_EQ(siteVu, Integer(nord));
  EXPECT_EQ(panneau, 30);
  EXPECT_EQ(effectifAffiche, "30");
  EXPECT_EQ(effectifsVus[0], 5);   // 30 less the room's 25
  EXPECT_EQ(effectifsVus[20], 30);  // no room that week
  EXPECT_EQ(ServicesSelection.SiteChoisi(), 0);  // closed
  ASSERT_NE(ponderation, 0u);
  TypeTableIndices selection{};
  LireSelectionCours(selection);
  ASSERT_EQ(selection.NombreElements, 2u);
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    const TypeCours c = Fiche(selection.Elements[i]);
    EXPECT_EQ(c.Site, nord);
    EXPECT_EQ(c.Effectif, 30);
    EXPECT_EQ(c.Typologie, typologie);
    EXPECT_EQ(c.Ponderation, ponderation);
  }
  TableIndLiberer(selection);
  // The remembered site and typology come back at the next opening.
  EXPECT_EQ(ValeursCreationCours().Site, nord);
  EXPECT_EQ(ValeursCreationCours().Typologie, typologie);
}

// Outside the creation dialog the selection dialogs read the course card:
// each week the most headcount any of its courses leaves over.
TEST_F(CreationCours, TheCourseCardsHeadcountPerWeekOverItsCourses) {
  const Cardinal salle = AvecEffectif(GenreSalle, "S1", 25);
  const Cardinal c1 = Cours(Semaines(1, 10)), c2 = Cours(Semaines(1, 20));
  for (auto [cours, effectif] : {std::pair{c1, 40}, std::pair{c2, 30}}) {
    ASSERT_TRUE(LireCours(cours));
    TableCours()->Effectif = effectif;
    ASSERT_TRUE(ModifierCoursCourant());
    ASSERT_TRUE(AjouterRessourceAuCours(cours, salle, Semaines(1, 20)));
  }
  DonneesFicheCours& fiche = *DonneesFicheCoursCourante();
  fiche.Cours = {c1, c2};
  const std::array<Integer, 52> e = ServicesSelection.EffectifsParSemaineFiche();
  EXPECT_EQ(e[0], 15);
  EXPECT_EQ(e[15], 5);
  EXPECT_EQ(e[30], 0);
  EXPECT_EQ(EffectifsParSemaineCoursFiche(fiche, salle)[0], 40);
  fiche.Cours.clear();
}

// The week rows: two for a course that is not mobile, the resource row
// following the selected entry; a row's change written to the card (an
// emptied row refused and given back its weeks); three rows once mobile,
// the session count entered on the course row with its alert.
TEST_F(CreationCours, TheWeekRowsFollowTheCardAndChangeIt) {
  ASSERT_TRUE(PreparerFicheCreation());
  const Byte usage = Byte(UsageListesFiche());
  UsageListesFiche() = MEC_Creation;
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  prof_ = Ressource(GenreProfesseur, "DUPONT");
  RemplirFiche();
  TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
  TQSSkinObjetDomaine* od = f->DomaineCreation;
  ASSERT_EQ(od->NombreDomaines(), 2);
  EXPECT_EQ(od->Domaine(1)->Libelle(), "SupConstCours_:3 ");
  EXPECT_EQ(od->Domaine(1)->Domaine(), Semaines(1, 52));
  EXPECT_EQ(od->Domaine(2)->Libelle(), "SupConstRessource1");
  EXPECT_FALSE(od->Domaine(2)->Enabled());
  EXPECT_EQ(od->ItemIndexDomaines(), 1);

  EntreeFicheCours* prof = ChercherEntreeFicheCours(prof_, RF_Professeurs, k);
  ASSERT_NE(prof, nullptr);
  f->SelectionnerEntree(prof);
  EXPECT_EQ(od->Domaine(2)->Libelle(), "DUPONT : ");
  EXPECT_EQ(od->Domaine(2)->Domaine(), Semaines(1, 10));
  EXPECT_TRUE(od->Domaine(2)->Enabled());
  EXPECT_EQ(od->ItemIndexDomaines(), 2);

  // The course row narrowed to weeks 1 to 20.
  auto modifier = [&](Integer ligne, const TypeDomaineHebdomadaire& semaines) {
    f->DomaineCreationSurPreModificationDomaine(ligne);
    od->Domaine(ligne)->SetDomaine(semaines);
    f->DomaineCreationSurModificationDomaine(ligne);
  };
  modifier(1, Semaines(1, 20));
  EXPECT_EQ(k.SemainesPotentielles, Semaines(1, 20));
  EXPECT_EQ(k.SemainesCours, Semaines(1, 20));
  EXPECT_EQ(k.NombreSeances, 20);
  modifier(1, TypeDomaineHebdomadaire());
  EXPECT_EQ(od->Domaine(1)->Domaine(), Semaines(1, 20));
  EXPECT_EQ(k.SemainesCours, Semaines(1, 20));
  EXPECT_EQ(messages_, std::vector<std::string>{"EcrCreatActivezAuMoinsUneSemaineDomaineCours"});
  // The teacher's row: weeks 5 to 15 (within the potential weeks).
  modifier(2, Semaines(5, 25));
  EXPECT_EQ(prof->Semaines, Semaines(5, 20));
  EXPECT_EQ(od->Domaine(2)->Domaine(), Semaines(5, 25));
  f->ActualiserDomaines();
  EXPECT_EQ(od->Domaine(2)->SemainesEnRelief(), Semaines(1, 20));  // no row under change: the course weeks

  // Mobile sessions: three rows, the course weeks emptied.
  messages_.clear();
  f->CheckBoxMobilesFixe->SetChecked(true);
  ASSERT_EQ(od->NombreDomaines(), 3);
  EXPECT_EQ(od->Domaine(1)->Libelle(), "SupConstPotentiel1");
  EXPECT_EQ(od->Domaine(2)->Libelle(), "SupConstNombre_de_séances4");
  EXPECT_EQ(od->Domaine(1)->Domaine(), Semaines(1, 20));
  EXPECT_TRUE(k.SemainesCours.EstVide());
  // The session count remembered at opening (52) is more than 20 weeks.
  EXPECT_EQ(od->Domaine(2)->Valeur(), 52);
  EXPECT_FALSE(f->BtnCreer->Enabled());
  EXPECT_EQ(od->Domaine(2)->FontValeur()->Color(), clRed);
  EXPECT_EQ(messages_, std::vector<std::string>{"EcrCreatAlerte1\nEcrCreatAlerte2"});
  f->DomaineCreationSurPreModificationDomaine(2);
  od->Domaine(2)->SetValeur(15);
  f->DomaineCreationSurModificationDomaine(2);
  EXPECT_EQ(k.NombreSeances, 15);
  EXPECT_TRUE(f->BtnCreer->Enabled());
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_EQ(od->Domaine(2)->FontValeur()->Color(), clBlack);
  // The potential row emptied is refused.
  modifier(1, TypeDomaineHebdomadaire());
  EXPECT_EQ(k.SemainesPotentielles, Semaines(1, 20));
  EXPECT_EQ(messages_.back(), "EcrCreatActivezAuMoinsUneSemaineDomainePotentielCours");
  // The card changed elsewhere: the rows show it at the next update.
  k.SemainesPotentielles = Semaines(1, 30);
  f->ActualiserDomaines();
  EXPECT_EQ(od->Domaine(1)->Domaine(), Semaines(1, 30));
  f->Free();
  UsageListesFiche() = usage;
}

// A course whose potential weeks lie outside the working weeks: the working
// weeks take them in, with the information, and the copy is selected.
TEST_F(CreationCours, CreatingOutsideTheWorkingWeeksWidensThem) {
  TParametresUtilisateur* u = ParametresUtilisateur();
  ASSERT_NE(u, nullptr);
  const TypeDomaineHebdomadaire avant = u->Valeurs().DomaineTravail;
  ASSERT_TRUE(ChangerPeriodeTravail(Semaines(40, 52)));
  ASSERT_TRUE(PreparerFicheCreation());
  prof_ = Ressource(GenreProfesseur, "DUPONT");
  RemplirFiche();
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  k.SemainesCours = k.SemainesPotentielles = Semaines(1, 10);
  const std::vector<Cardinal> crees = CreerCoursDeFicheCreation(1, 2);
  ASSERT_EQ(crees.size(), 1u);
  EXPECT_EQ(u->Valeurs().DomaineTravail, Semaines(1, 10) + Semaines(40, 52));
  EXPECT_EQ(messages_, std::vector<std::string>{"EcrConstAugmentationDuFiltreAvecSemainesCoursCree"});
  TypeTableIndices selection{};
  LireSelectionCours(selection);
  EXPECT_EQ(selection.NombreElements, 1u);
  TableIndLiberer(selection);
  // Inside them, nothing changes.
  messages_.clear();
  ASSERT_EQ(CreerCoursDeFicheCreation(1, 2).size(), 1u);
  EXPECT_TRUE(messages_.empty());
  ChangerPeriodeTravail(avant);
}

// Protected copies: the personalised rights come from the access-rights
// dialog in course-creation mode, asked when "personalised" is chosen; each
// copy is protected, owned by the creating user and given those entries.
TEST_F(CreationCours, ProtectedCopiesTakeTheAccessRightsChosen) {
  ASSERT_TRUE(PreparerFicheCreation());
  prof_ = Ressource(GenreProfesseur, "DUPONT");
  RemplirFiche();
  Integer demandes = 0;
  hooks_.Replace(ModifierDroitsCreationCoursHook, [&demandes](TDroitsCreationCours& droits) {
    ++demandes;
    TLigneDroitAcces profil, utilisateur;
    profil.Nom = "Profs";
    profil.Profil = 1;
    profil.Choix = ChoixAucun;
    utilisateur.EstUtilisateur = true;
    utilisateur.Nom = "DUR";
    utilisateur.Profil = 1;
    utilisateur.Choix = ChoixTous;
    droits.DroitsCreationCours = {profil, utilisateur};
    return true;
  });
  TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
  EXPECT_FALSE(f->RBPersonnalise->Enabled());
  EXPECT_EQ(f->DroitsChoisis(), nullptr);
  f->CheckBoxProtection->SetChecked(true);
  EXPECT_EQ(DonneesFicheCoursCreation()->CoursProteges, 1);
  EXPECT_TRUE(f->RBPersonnalise->Enabled());
  EXPECT_FALSE(f->BtnAccesLimite->Enabled());
  f->RBPersonnalise->SetChecked(true);
  EXPECT_EQ(demandes, 1);
  EXPECT_TRUE(f->BtnAccesLimite->Enabled());
  f->VerifierCreationPossible();
  f->ComboBoxExemplaire->SetItemIndex(1);
  f->BtnCreerClick();
  const std::vector<Cardinal> crees = f->CoursCrees();
  f->Free();
  ASSERT_EQ(crees.size(), 2u);
  for (Cardinal cours : crees) {
    TItemProtege item;
    ASSERT_TRUE(LireItemCours(cours, item));
    EXPECT_TRUE(item.Protege);
    EXPECT_EQ(item.Proprietaire, CodeUtilisateurConnecte);
    EXPECT_EQ(item.Entrees, (std::vector<std::pair<Byte, std::string>>{{EntreeUtilisateur, "DUR"}}));
  }
}

// The card pre-filled from the main window's list: one subject; the
// teachers, classes or rooms selected, the first the entry shown; one group
// only when it has members.
TEST_F(CreationCours, TheCardIsPreFilledFromTheListShown) {
  const Cardinal a = Ressource(GenreProfesseur, "DUPONT"), b = Ressource(GenreProfesseur, "MARTIN");
  const Cardinal classe = Ressource(GenreClasse, "6A");
  const Cardinal groupe = Ressource(GenreGroupe, "G1"), vide = Ressource(GenreGroupe, "G2");
  ASSERT_TRUE(CreerRelation(groupe, classe));
  hooks_.Replace(ServicesMatieresEnseignants.Matieres, [] { return std::vector<Cardinal>{2, 3}; });
  hooks_.Replace(ServicesMatieresEnseignants.RessourceAMatiere,
                 [b](Cardinal r, Cardinal m) { return r == b && m == 2; });
  // A student of 6A.
  ASSERT_TRUE(CreerEleve("DURAND", "Paul", 0));
  const Cardinal eleve = XiNumeroCourant(Eleves());
  InitialiserRelationRessourceEleve();
  RelationsRessourceEleve()->Genre = GenreClasse;
  RelationsRessourceEleve()->Ressource = classe;
  RelationsRessourceEleve()->Eleve = eleve;
  ASSERT_TRUE(UniteRelationsRessourceEleve.Ajouter());
  ASSERT_TRUE(EleveEstDansClasse(eleve, classe));
  struct Cas {
    Byte Type;
    std::vector<Cardinal> Selection;
    Byte Rubrique;
    Integer Entrees;
    Cardinal Choisie;
    bool Message;
  };
  const Cas cas[] = {
      {TypeListeMatieres, {1}, RF_Matiere, 1, 1, false},
      {TypeListeMatieres, {1, 2}, RF_Matiere, 0, 0, false},
      {TypeListeProfesseurs, {a, b}, RF_Professeurs, 2, a, false},
      {TypeListeProfesseurs, {a, b}, RF_Matiere, 0, a, false},
      {TypeListeProfesseurs, {b}, RF_Matiere, 1, b, false},  // MARTIN teaches subject 2
      {TypeListeClasses, {classe}, RF_Classes, 1, classe, false},
      {TypeListeEtudiants, {eleve}, RF_Classes, 1, classe, false},
      {TypeListeGroupes, {groupe}, RF_Groupes, 1, groupe, false},
      {TypeListeGroupes, {vide}, RF_Groupes, 0, 0, true},
      {TypeListeCours, {a}, RF_Professeurs, 0, 0, false},
  };
  for (const Cas& c : cas) {
    messages_.clear();
    ASSERT_TRUE(PreparerFicheCreation());
    DonneesFicheCours& k = *DonneesFicheCoursCreation();
    EntreeFicheCours* e = PreRemplirFicheCreation(c.Type, c.Selection);
    Integer entrees = 0;
    for (const auto& x : k.Entrees)
      if (x->Rubrique == c.Rubrique && x->Ressource != 0) ++entrees;
    EXPECT_EQ(entrees, c.Entrees) << int(c.Type);
    EXPECT_EQ(e ? e->Ressource : 0u, c.Choisie) << int(c.Type);
    if (e) {
      EXPECT_EQ(e->Semaines, k.SemainesCours) << int(c.Type);
    }
    EXPECT_EQ(messages_.size(), c.Message ? 1u : 0u) << int(c.Type);
  }
}

// The grid: a stroke of the red brush over two columns and two rows makes
// four unavailable places, one of the green brush a wish; nothing while the
// course is not placeable, the cursor then the no-drop one.
TEST_F(CreationCours, TheGridPaintsUnavailabilitiesAndWishes) {
  ASSERT_TRUE(PreparerFicheCreation());
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
  const Integer jours = NombreJoursGrille(), parJour = PlacesParJourGrille();
  ASSERT_GT(jours, 2);
  ASSERT_GT(parJour, 2);
  const Integer w = f->GrilleCreation->Width() / jours, h = f->GrilleCreation->Height() / parJour;
  ASSERT_GT(h, 0);
  EXPECT_EQ(f->ModePeinture(), 1);
  EXPECT_TRUE(f->BtnIndisponibilites->EstEnfonce());
  EXPECT_EQ(f->GrilleCreation->Cursor(), TCursor(22));
  EXPECT_EQ(f->PlaceEn(w + 1, h + 1), parJour + 1);
  f->GrilleCreationMouseDown(1, 1);
  f->GrilleCreationMouseMove(w + 1, h + 1);
  f->GrilleCreationMouseUp();
  EXPECT_EQ(k.IndisposPropres.count(), 4u);
  for (Integer p : {0, 1, parJour, parJour + 1}) EXPECT_TRUE(k.IndisposPropres.test(std::size_t(p))) << p;
  f->ChoisirPeinture(0);
  EXPECT_EQ(f->GrilleCreation->Cursor(), TCursor(23));
  EXPECT_TRUE(f->BtnVoeux->EstEnfonce());
  f->GrilleCreationMouseDown(2 * w + 1, 1);
  f->GrilleCreationMouseUp();
  EXPECT_TRUE(k.SouhaitsPropres.test(std::size_t(2 * parJour)));
  TBitmap image;
  f->Show();
  Application->ProcessMessages();
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "creation_cours_grille");
  f->CheckBoxNonPlacable->SetChecked(true);
  EXPECT_EQ(f->GrilleCreation->Cursor(), TCursor(crNoDrop));
  EXPECT_FALSE(f->BtnVoeux->Enabled());
  f->GrilleCreationMouseDown(3 * w + 1, 1);
  EXPECT_FALSE(k.SouhaitsPropres.test(std::size_t(3 * parJour)));
  f->CheckBoxNonPlacable->SetChecked(false);
  EXPECT_EQ(f->GrilleCreation->Cursor(), TCursor(23));
  f->ChoisirPeinture(1);
  f->Free();
}

// The places where a resource of the card is unavailable are striped white,
// the stripes running on from cell to cell (their shift follows the cell
// size); the other cells keep their plain colour.
TEST_F(CreationCours, TheGridStripesThePlacesTheResourcesCannotTake) {
  ASSERT_TRUE(PreparerFicheCreation());
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
  f->Show();
  Application->ProcessMessages();
  auto blancs = [f] {
    TBitmap image;
    f->GrilleCreation->Invalidate();
    Application->ProcessMessages();
    EXPECT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
    image.Flush();
    Integer n = 0;
    for (Integer y = 0; y < image.Height(); ++y)
      for (Integer x = 0; x < image.Width(); ++x) n += image.Canvas()->Pixel(x, y) == clWhite;
    return n;
  };
  const Integer avant = blancs();
  const Integer parJour = PlacesParJourGrille();
  k.IndisposPropres.set(0);
  for (Integer p : {0, 1, parJour, parJour + 1}) k.IndisposRessources.set(std::size_t(p));
  const Integer apres = blancs();
  EXPECT_GT(apres, avant);
  const Integer w = f->GrilleCreation->Width() / NombreJoursGrille(), h = f->GrilleCreation->Height() / parJour;
  EXPECT_EQ(f->DecalageHachureX(), DecalageHachure(w));
  EXPECT_EQ(f->DecalageHachureY(), DecalageHachure(h));
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "creation_cours_grille_rayee");
  k.IndisposRessources.reset();
  EXPECT_EQ(blancs(), avant);
  f->Free();
}

// The placement properties' help button: its page's title as hint, the page
// shown on a click.
TEST_F(CreationCours, TheHelpButtonShowsThePlacementPropertiesPage) {
  std::vector<std::string> pages;
  hooks_.Replace(TitreAideHook, [](const std::string& cle) { return "Aide " + cle; });
  hooks_.Replace(AfficherAideHook, [&pages](const std::string& cle) {
    pages.push_back(cle);
    return Integer(1);
  });
  ASSERT_TRUE(PreparerFicheCreation());
  TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
  ASSERT_NE(f->BtnAideProprietesPlacement, nullptr);
  EXPECT_EQ(f->BtnAideProprietesPlacement->Parent(), f->GBPlacement);
  EXPECT_EQ(f->BtnAideProprietesPlacement->Hint(), "Aide MFicheProprietePlacement");
  f->BtnAideProprietesPlacement->OnClick(f->BtnAideProprietesPlacement);
  EXPECT_EQ(pages, std::vector<std::string>{"MFicheProprietePlacement"});
  f->Free();
}

// A row's hint is its entry's name (column "1"), asked through the list as
// the pointer moves; the row that adds has none.
TEST_F(CreationCours, TheListRowsHintTheirEntrysName) {
  ASSERT_TRUE(PreparerFicheCreation());
  prof_ = Ressource(GenreProfesseur, "DE LA FONTAINE-MONTMORENCY");
  RemplirFiche();
  TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
  std::string nom;
  Integer sup = 0;
  EXPECT_EQ(f->BulleLigneCreation(2, 1, nom), "");
  EXPECT_EQ(f->BulleLigneCreation(2, 2, nom), "DE LA FONTAINE-MONTMORENCY");
  EXPECT_EQ(nom, "1");
  nom.clear();
  TQSSkinListe* profs = f->MultiListesCreation->Liste(2);
  ASSERT_TRUE(profs->SurAccederHint);
  EXPECT_EQ(profs->SurAccederHint(profs, 1, 2, nom, sup), "DE LA FONTAINE-MONTMORENCY");
  EXPECT_EQ(nom, "1");
  EXPECT_TRUE(profs->Liste()->ShowHint());
  f->Free();
}

// Selecting a class entry gives the week rows its calendar; a teacher's
// entry leaves the calendar chosen.
TEST_F(CreationCours, AClassEntryGivesTheWeekRowsItsCalendar) {
  hooks_.Keep(CalendrierUtilisateurHook);
  hooks_.Keep(ModifierCalendrierUtilisateurHook);
  const bool table = Calendriers() == nullptr;
  if (table) {
    CreerTableCalendriers();
    CreerCalendriersParDefaut();
  }
  ASSERT_TRUE(CreerCalendrier("Alternance", 0));
  const Cardinal alternance = XiNumeroCourant(Calendriers());
  const Cardinal classe = Ressource(GenreClasse, "6A");
  XiLire(Ressources(), classe);
  Ressources()->SlotA = Integer(alternance);
  XiModifier(Ressources());
  prof_ = Ressource(GenreProfesseur, "DUPONT");
  ASSERT_TRUE(PreparerFicheCreation());
  RemplirFiche();
  Ajouter(classe, Semaines(1, 10), RF_Classes);
  TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  ASSERT_GE(f->DomaineCreation->NombreCalendriers(), 2);
  f->DomaineCreation->SetItemIndexCalendriers(0);
  f->SelectionnerEntree(ChercherEntreeFicheCours(prof_, RF_Professeurs, k));
  EXPECT_EQ(f->DomaineCreation->ItemIndexCalendriers(), 0);
  f->SelectionnerEntree(ChercherEntreeFicheCours(classe, RF_Classes, k));
  EXPECT_EQ(f->DomaineCreation->ItemIndexCalendriers(), PositionCalendrier(alternance));
  EXPECT_NE(PositionCalendrier(alternance), 0);
  f->Free();
  if (table) LibererTableCalendriers();
}

// The lists: one row per entry of each heading, the heading's own row
// adding; a teacher added from the pick list, selected (the resource row
// shows him), then deleted; the subject replaced from the subject pick list.
TEST_F(CreationCours, TheResourceListsEditTheCreationCard) {
  ASSERT_TRUE(PreparerFicheCreation());
  const Byte usage = Byte(UsageListesFiche());
  UsageListesFiche() = MEC_Creation;
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  prof_ = Ressource(GenreProfesseur, "DUPONT");
  const Cardinal martin = Ressource(GenreProfesseur, "MARTIN");
  RemplirFiche();
  hooks_.Replace(ServicesEdite.ChoisirRessources, [martin](Byte genre) {
    return genre == GenreProfesseur ? std::vector<Cardinal>{martin} : std::vector<Cardinal>{};
  });
  hooks_.Replace(ServicesEdite.ChoisirMatiere, [] { return Cardinal(2); });
  TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
  EXPECT_EQ(f->NombreLignesRubrique(RF_Professeurs), k.NombreRubriques[RF_Professeurs]);
  TOWKCustomList* profs = f->ListeDeRubrique(RF_Professeurs);
  const Integer premiere = profs->FixedRows();
  ASSERT_NE(f->EntreeDeLigne(profs, premiere), nullptr);
  EXPECT_EQ(f->EntreeDeLigne(profs, premiere)->Ressource, 0u);  // the row that adds
  f->EditerCelluleCreation(profs, premiere);
  ASSERT_NE(ChercherEntreeFicheCours(martin, RF_Professeurs, k), nullptr);
  EXPECT_EQ(f->NombreLignesRubrique(RF_Professeurs), 3);
  // MARTIN's row selected: the resource row shows him.
  Integer ligne = -1;
  for (Integer r = premiere; r < premiere + 3; ++r)
    if (const EntreeFicheCours* e = f->EntreeDeLigne(profs, r); e && e->Ressource == martin) ligne = r;
  ASSERT_GE(ligne, 0);
  profs->SelectionnerLigne(ligne);
  f->MultiListesCreationSurSelection(profs);
  ASSERT_NE(f->EntreeSelectionnee(), nullptr);
  EXPECT_EQ(f->EntreeSelectionnee()->Ressource, martin);
  EXPECT_EQ(f->DomaineCreation->Domaine(2)->Libelle(), "MARTIN : ");
  // Deleted: off the card, nothing selected.
  f->MultiListesCreationSurSuppression(profs);
  EXPECT_EQ(ChercherEntreeFicheCours(martin, RF_Professeurs, k), nullptr);
  EXPECT_EQ(f->EntreeSelectionnee(), nullptr);
  EXPECT_EQ(f->NombreLignesRubrique(RF_Professeurs), 2);
  // The subject replaced.
  TOWKCustomList* matieres = f->ListeDeRubrique(RF_Matiere);
  f->EditerCelluleCreation(matieres, matieres->FixedRows());
  EXPECT_NE(ChercherEntreeFicheCours(2, RF_Matiere, k), nullptr);
  EXPECT_EQ(ChercherEntreeFicheCours(1, RF_Matiere, k), nullptr);
  EXPECT_TRUE(f->BtnCreer->Enabled());
  f->Free();
  UsageListesFiche() = usage;
}

// A card without a subject: the one chosen on the heading's row comes after
// it (the heading's row still adds) and every copy made takes it.
TEST_F(CreationCours, ASubjectChosenOnACardWithoutOneGoesToTheCopies) {
  ASSERT_TRUE(PreparerFicheCreation());
  const Byte usage = Byte(UsageListesFiche());
  UsageListesFiche() = MEC_Creation;
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  prof_ = Ressource(GenreProfesseur, "DUPONT");
  Ajouter(prof_, Semaines(1, 10), RF_Professeurs);
  hooks_.Replace(ServicesEdite.ChoisirMatiere, [] { return Cardinal(2); });
  TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
  TOWKCustomList* matieres = f->ListeDeRubrique(RF_Matiere);
  const Integer premiere = matieres->FixedRows();
  EXPECT_FALSE(f->BtnCreer->Enabled());
  f->EditerCelluleCreation(matieres, premiere);
  ASSERT_NE(f->EntreeDeLigne(matieres, premiere), nullptr);
  EXPECT_EQ(f->EntreeDeLigne(matieres, premiere)->Ressource, 0u);
  ASSERT_NE(ChercherEntreeFicheCours(2, RF_Matiere, k), nullptr);
  EXPECT_TRUE(f->BtnCreer->Enabled());
  f->Free();
  const std::vector<Cardinal> crees = CreerCoursDeFicheCreation(2, 2);
  ASSERT_EQ(crees.size(), 2u);
  for (Cardinal cours : crees) EXPECT_EQ(Fiche(cours).Matiere, 2u);
  UsageListesFiche() = usage;
}

}  // namespace ecrcreationcourstest
