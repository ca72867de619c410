// The course-list print screen without showing it: each mode's options
// (the panel's target included) kept apart across a mode switch and a
// reopening, the mode given by the caller, one PDF file per resource with
// duplicate names kept apart, an unwritable folder naming the resource, and
// a saved e-mail target read back as the printer for a user who may not
// send mails, whose preview path then mails nothing.
#include "print/lists/coursderessource/FicheImpCoursDeRessource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "OutilsPDF.h"
#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "print/framework/InstallationImpression.h"
#include "print/lists/InstallationImpressionListes.h"
#include "print/options/ArbreTLV.h"
#include "print/options/ProprietesImpression.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinTreeControl.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/email/CadreEnTeteEmail.h"
#include "print/framework/CadreImpDomaine.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/EtatsCours.h"
#include "viewmodel/common/HotesAffichage.h"

namespace fiche_imp_cours_de_ressource_test {

class FicheImpCoursDeRessourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(ServicesCours);
    hooks_.Keep(ServicesApports);
    hooks_.Keep(ServicesAffichageCoursDeRessource);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                                  TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
      messages_.push_back(texte);
      return Integer(RM_Ok);
    });
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    coursdetest::OuvrirBaseDeCours();
    ServicesHotesAffichage.CleOngletCourant = [] { return std::string("PROFESSEURS"); };
    ServicesHotesAffichage.CleAffichageCourant = [] { return std::string("COURSRESSOURCE"); };
    mode_ = ModeTravail;
    ModeTravail = ModeModification;
    ParametresUtilisateur()->ModifierCompterJoursFeries(true);
    // Two names that give one file name once the characters a file name
    // cannot hold are dropped.
    martin = Professeur("Martin/A");
    martin2 = Professeur("Martin:A");
    bernard = Professeur("Bernard");
  }
  void TearDown() override {
    ModeTravail = mode_;
    coursdetest::FermerBaseDeCours();
  }
  Cardinal Professeur(const std::string& nom) {
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    const Cardinal p = XiNumeroCourant(Ressources());
    EXPECT_TRUE(CreerRelation(p, p));
    const TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::Intervalle(1, 2);
    EXPECT_TRUE(CreerCours(2, 2, 0, false, s, s));
    const Cardinal c = CoursCourant();
    EXPECT_TRUE(LireCours(c));
    TableCours()->Etat = EC_Place;
    TableCours()->Place = 0;
    EXPECT_TRUE(ModifierCoursCourant());
    EXPECT_TRUE(AjouterRessourceAuCours(c, p, s));
    return p;
  }
  // The screen on the settings tree, shown as the frame shows it (without
  // a window), the caller's mode given or not.
  std::unique_ptr<TFicheImpCoursDeRessource> Ouvrir(const Byte* mode = nullptr) {
    auto f = std::make_unique<TFicheImpCoursDeRessource>(nullptr);
    f->FProprietes = &arbre_;
    f->FParametreImpression = const_cast<Byte*>(mode);
    f->FormShow();
    return f;
  }
  testsupport::HookGuard hooks_;
  std::vector<std::string> messages_;
  TProprietes arbre_;
  testsupport::TempDir dir_;
  Byte mode_ = 0;
  Cardinal martin = 0, martin2 = 0, bernard = 0;
};

TEST_F(FicheImpCoursDeRessourceTest, EachModeKeepsItsOptionsAcrossASwitchAndAReopening) {
  {
    auto f = Ouvrir();
    EXPECT_EQ(f->ModeListe, 0);
    static_cast<TOptionsCumul&>(f->Impression().Options()).AvecColSalle = false;
    f->QRVCLImprimante1->DefinirCible(3);
    f->ChoisirMode(1);
    EXPECT_EQ(f->ModeListe, 1);
    // The timetable mode's own options: its defaults, the printer.
    EXPECT_EQ(f->QRVCLImprimante1->Cible(), 1);
    static_cast<TOptionsOWK&>(f->Impression().Options()).TriCours = 1;
    f->QRVCLImprimante1->DefinirCible(2);
    f->ChoisirMode(0);
    EXPECT_FALSE(static_cast<TOptionsCumul&>(f->Impression().Options()).AvecColSalle);
    EXPECT_EQ(f->QRVCLImprimante1->Cible(), 3);
    f->ChoisirMode(1);
    EXPECT_EQ(static_cast<TOptionsOWK&>(f->Impression().Options()).TriCours, 1);
    EXPECT_EQ(f->QRVCLImprimante1->Cible(), 2);
    f->FormClose();
  }
  EXPECT_EQ(arbre_.LireCardinal("ListeCoursAImprimer", 9), 1u);
  std::string avant;
  if (arbre_tlv::PythonPresent()) {
    avant = arbre_tlv::Dump(arbre_);
    for (const char* ligne : {"ListeCoursAImprimer\tCardinal\t1\n", "CoursCumules.AvecColSalle\tBoolean\tFalse\n",
                              "EmploiDuTemps.TriCours\tCardinal\t1\n"})
      EXPECT_NE(avant.find(ligne), std::string::npos) << ligne << avant;
  }
  // Reopened without a parameter: the saved mode; with one: that mode.
  {
    auto f = Ouvrir();
    EXPECT_EQ(f->ModeListe, 1);
    EXPECT_EQ(static_cast<TOptionsOWK&>(f->Impression().Options()).TriCours, 1);
    const Byte cumul = 0;
    auto g = Ouvrir(&cumul);
    EXPECT_EQ(g->ModeListe, 0);
    EXPECT_FALSE(static_cast<TOptionsCumul&>(g->Impression().Options()).AvecColSalle);
    EXPECT_EQ(g->QRVCLImprimante1->Cible(), 3);
    g->FormClose();
    f->FormClose();
  }
  // Nothing else changed in either node.
  if (!avant.empty()) {
    EXPECT_EQ(arbre_tlv::Dump(arbre_), avant);
  }
}

TEST_F(FicheImpCoursDeRessourceTest, OnePdfPerResourceWithDuplicateNamesApart) {
  auto f = Ouvrir();
  f->QRVCLImprimante1->DefinirCible(3);
  f->QRVCLReport1.DemanderNomPDF = false;
  f->QRVCLReport1.NomFichierPDF = dir_.File("Cours");
  EXPECT_TRUE(f->GenererImpressionUnPDFParRessource(2, {martin, martin2, bernard}));
  for (const char* nom : {"Cours MartinA.pdf", "Cours MartinA (2).pdf", "Cours Bernard.pdf"}) {
    const std::string pdf = dir_.File(nom);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << nom;
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0) << nom;
    }
  }
  if (outilspdf::Present("pdftotext")) {
    const std::string texte = outilspdf::Lancer("pdftotext -layout '" + dir_.File("Cours Bernard.pdf") + "' -").Sortie;
    EXPECT_NE(texte.find("Bernard"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("Martin"), std::string::npos) << texte;
  }
  // The report's messages are back on after the batch.
  EXPECT_NE(f->QRVCLReport1.ModeMessages, 2);
  // A folder that cannot be written: false, the resource named (in the
  // message's text and to the caller).
  messages_.clear();
  f->QRVCLReport1.NomFichierPDF = dir_.File("absent/dossier/Cours");
  EXPECT_FALSE(f->GenererImpressionUnPDFParRessource(2, {bernard, martin}));
  EXPECT_EQ(f->EchecPDF(), "Bernard");
  ASSERT_FALSE(messages_.empty());
  EXPECT_EQ(messages_.back(), "SupImpressionPDFRessourceImpossible");
}

TEST_F(FicheImpCoursDeRessourceTest, NoMailWithoutTheRight) {
  {
    auto f = Ouvrir();
    ASSERT_TRUE(f->EmailPropose());
    f->QRVCLImprimante1->DefinirCible(2);
    EXPECT_EQ(f->QRVCLImprimante1->Cible(), 2);
    f->FormClose();
  }
  // Consultation mode: no right to send mails.
  ModeTravail = ModeConsultation;
  ASSERT_FALSE(DroitEnvoiMails());
  auto f = Ouvrir();
  EXPECT_FALSE(f->EmailPropose());
  EXPECT_EQ(f->QRVCLImprimante1->Cible(), 1);
  Integer dialogues = 0;
  f->ConfirmerEnvoi = [&](TOptionsEmail&) {
    ++dialogues;
    return true;
  };
  // The mail-after-preview path checks the right again: nothing is sent.
  f->QRVCLReport1.ImprimeDepuisApercu = true;
  f->QRVCLReport1.ApercuEmail = true;
  f->Activer();
  EXPECT_EQ(dialogues, 0);
  EXPECT_FALSE(f->QRVCLReport1.ImprimeDepuisApercu);
  // Groups are never mailed.
  ModeTravail = ModeModification;
  ServicesHotesAffichage.CleOngletCourant = [] { return std::string("GROUPES"); };
  TFicheImpCoursDeRessource groupes(nullptr);
  EXPECT_EQ(groupes.GenreRessource, TGenreImpCours::Regroupements);
  EXPECT_FALSE(groupes.EmailPermis());
}

// The screen's controls as built (its tree, then each of its own parts'
// components by their owner, as its controls belong to their parents), a
// teacher's list and a group's, then a teacher's list shown, in either mode.
std::string ComposantsCoursDeRessource(TFicheImpCoursDeRessource& f) {
  std::string s;
  for (TComponent* c : std::initializer_list<TComponent*>{f.GroupBoxMode, f.QSSkinPanelCumulPage,
                                                          f.QSSkinPanelCumulOption, f.PanelOption, f.PanelFondEmail})
    s += testsupport::DescriptionControles(c);
  return s;
}

TEST_F(FicheImpCoursDeRessourceTest, Controls) {
  {
    TFicheImpCoursDeRessource enseignants(nullptr);
    testsupport::EpinglerFormulaire(__FILE__, "controles_cours_de_ressource.txt", enseignants);
    testsupport::ComparerAuxAttendus(__FILE__, "composants_cours_de_ressource.txt",
                                     ComposantsCoursDeRessource(enseignants));
  }
  testsupport::ComparerAuxAttendus(__FILE__, "composants_cours_de_ressource_montre.txt",
                                   ComposantsCoursDeRessource(*Ouvrir()));
  const Byte owk = 1;
  testsupport::ComparerAuxAttendus(__FILE__, "composants_cours_de_ressource_owk_montre.txt",
                                   ComposantsCoursDeRessource(*Ouvrir(&owk)));
  ServicesHotesAffichage.CleOngletCourant = [] { return std::string("GROUPES"); };
  TFicheImpCoursDeRessource groupes(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_cours_de_ressource_groupes.txt", groupes);
  testsupport::ComparerAuxAttendus(__FILE__, "composants_cours_de_ressource_groupes.txt",
                                   ComposantsCoursDeRessource(groupes));
}

// The course-fields tree follows the timetable options both ways.
TEST_F(FicheImpCoursDeRessourceTest, CourseFieldsTree) {
  const Byte owk = 1;
  auto f = Ouvrir(&owk);
  auto& rendu = static_cast<TOptionsOWK&>(f->Impression().Options()).RenduCours;
  // A teacher's list shows the classes, not the teachers.
  EXPECT_EQ(f->VCLTreeControl->NoeudDeDonnee(4), nullptr);
  ASSERT_NE(f->VCLTreeControl->NoeudDeDonnee(20), nullptr);
  EXPECT_EQ(f->VCLTreeControl->NoeudCoche(20), rendu.Memo.Actif);
  const bool avant = rendu.Memo.Actif;
  f->VCLTreeControl->Basculer(f->VCLTreeControl->NoeudDeDonnee(20));
  f->ChampsCoursCliques();
  EXPECT_EQ(rendu.Memo.Actif, !avant);
  // The teachers' options, not shown, count as unchecked.
  EXPECT_FALSE(rendu.Enseignant.Actif);
}

// The first and last printed days: the working days of the first and last
// printed weeks; a first day after the last becomes the last, a last day
// before the first becomes the first.
TEST_F(FicheImpCoursDeRessourceTest, FirstAndLastPrintedDays) {
  const Byte owk = 1;
  auto f = Ouvrir(&owk);
  TOptions& p = f->Impression().Options();
  p.Semaines = TypeDomaineHebdomadaire::Intervalle(3, 3);
  const std::vector<TDateTime> jours = JoursOuvresDeSemaine(3);
  ASSERT_GE(jours.size(), 3u);
  EXPECT_EQ(std::floor(jours.front()), std::floor(PremiereDateBase()) + 14);
  p.DateDebut = jours.front();
  p.DateFin = jours.back();
  f->ChoisirJourFin(1);
  EXPECT_EQ(p.DateFin, jours[1]);
  f->ChoisirJourDebut(2);  // after the last day: the last day
  EXPECT_EQ(p.DateDebut, jours[1]);
  f->ChoisirJourFin(0);  // before the first day: the first day
  EXPECT_EQ(p.DateFin, jours[1]);
  EXPECT_TRUE(JoursOuvresDeSemaine(53).empty());
}

// Mailing a class: its students and teaching team are the recipients the
// mailing dialog shows; cancelling it sends nothing.
TEST_F(FicheImpCoursDeRessourceTest, AClassesRecipientsBeforeTheDialog) {
  InitialiserRessource(GenreClasse, 0);
  EcrireChaineCourte(Ressources()->Nom, 30, "1A");
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  ASSERT_TRUE(UniteRessources.Ajouter());
  const Cardinal classe = XiNumeroCourant(Ressources());
  ASSERT_TRUE(CreerRelation(classe, classe));
  ASSERT_TRUE(CreerEleve("Durand", "Ana", 0));
  const Cardinal eleve = XiNumeroCourant(Eleves());
  ASSERT_TRUE(AjouterRelationRessourceEleve(classe, eleve));
  ServicesHotesAffichage.CleOngletCourant = [] { return std::string("CLASSES"); };
  const Byte owk = 1;
  auto f = Ouvrir(&owk);
  ASSERT_EQ(f->GenreRessource, TGenreImpCours::Diplomes);
  ASSERT_TRUE(f->EmailPropose());
  f->QRVCLImprimante1->DefinirCible(2);
  std::vector<Cardinal> eleves;
  bool equipe = false;
  f->ConfirmerEnvoi = [&](TOptionsEmail& email) {
    if (const TTableauIndices* t = email.ElevesParRessource.Objet(classe))
      for (Integer i = 1; i <= t->NombreElements(); ++i) eleves.push_back(t->Element(i));
    equipe = email.ProfesseursParRessource.Objet(classe) != nullptr;
    return false;
  };
  messages_.clear();
  EXPECT_FALSE(f->GenererImpression(2, {classe}));
  EXPECT_EQ(eleves, std::vector<Cardinal>{eleve});
  EXPECT_TRUE(equipe);
  EXPECT_TRUE(messages_.empty());
}

// The printed weeks come from the period frame: a change of its weeks sets
// the first and last days to the first working day of the first week and
// the last of the last, and fills the day boxes; no week empties and
// disables them. The timetable then covers the chosen weeks.
TEST_F(FicheImpCoursDeRessourceTest, ThePeriodFrameChoosesThePrintedWeeks) {
  const Byte owk = 1;
  auto f = Ouvrir(&owk);
  TOptions& o = f->Impression().Options();
  ASSERT_NE(f->CadreDomaine, nullptr);
  EXPECT_EQ(f->CadreDomaine->Parent(), f->GroupBoxDomaineImpression);
  EXPECT_EQ(f->CadreDomaine->Top(), 30);
  EXPECT_EQ(f->CadreDomaine->Height(), 35);
  TypeDomaineHebdomadaire montre;
  f->CadreDomaine->LireDomaine(montre);
  EXPECT_EQ(montre, o.Semaines);
  const TypeDomaineHebdomadaire choisies = TypeDomaineHebdomadaire::Intervalle(2, 5);
  f->CadreDomaine->Initialiser(choisies, false, f->CadreDomaine->SurModification, f.get());
  f->PeriodeModifiee();
  EXPECT_EQ(o.Semaines, choisies);
  const std::vector<TDateTime> premiers = JoursOuvresDeSemaine(2), derniers = JoursOuvresDeSemaine(5);
  ASSERT_FALSE(premiers.empty());
  EXPECT_EQ(o.DateDebut, premiers.front());
  EXPECT_EQ(o.DateFin, derniers.back());
  EXPECT_EQ(f->ComboBoxJourDebutImpression->Items()->Count(), Integer(premiers.size()));
  EXPECT_EQ(f->ComboBoxJourDebutImpression->ItemIndex(), 0);
  EXPECT_EQ(f->ComboBoxJourFinImpression->ItemIndex(), Integer(derniers.size()) - 1);
  EXPECT_TRUE(f->ComboBoxJourFinImpression->Enabled());
  // The chosen weeks printed: the period text names them.
  if (outilspdf::Present("pdftotext")) {
    f->QRVCLImprimante1->DefinirCible(3);
    f->QRVCLReport1.DemanderNomPDF = false;
    f->QRVCLReport1.NomFichierPDF = dir_.File("Periode");
    static_cast<TOptionsOWK&>(o).AvecNumeroSemaine = true;
    EXPECT_TRUE(f->GenererImpression(2, {bernard}));
    std::string texte;
    for (const auto& e : std::filesystem::directory_iterator(dir_.File("")))
      if (e.path().extension() == ".pdf") texte += outilspdf::Lancer("pdftotext -layout '" + e.path().string() + "' -").Sortie;
    EXPECT_NE(texte.find("Bernard"), std::string::npos) << texte;
    EXPECT_NE(texte.find("2 - 5"), std::string::npos) << texte;
  }
  // No week: the boxes emptied and disabled.
  f->CadreDomaine->Initialiser(TypeDomaineHebdomadaire(), false, f->CadreDomaine->SurModification, f.get());
  f->PeriodeModifiee();
  EXPECT_TRUE(o.Semaines.EstVide());
  EXPECT_EQ(f->ComboBoxJourDebutImpression->Items()->Count(), 0);
  EXPECT_FALSE(f->ComboBoxJourDebutImpression->Enabled());
  EXPECT_FALSE(f->ComboBoxJourFinImpression->Enabled());
}

// The chosen states' pictures beside their count, in the lists' order.
TEST_F(FicheImpCoursDeRessourceTest, TheChosenStatesPictures) {
  const Byte owk = 1;
  auto f = Ouvrir(&owk);
  auto images = [&] {
    std::vector<TImage*> v;
    for (Integer i = 0; i < f->PanelImageEtats->ControlCount(); ++i)
      if (auto* image = dynamic_cast<TImage*>(f->PanelImageEtats->Controls(i))) v.push_back(image);
    return v;
  };
  EXPECT_EQ(f->PanelChoixEtats->Caption(), "3/6");
  const std::vector<TImage*> trois = images();
  ASSERT_EQ(trois.size(), 3u);
  EXPECT_EQ(trois[0]->Hint(), TexteEtatCours(EC_Place));
  EXPECT_EQ(trois[1]->Left(), 20);
  EXPECT_EQ(trois[1]->Top(), 7);
  hooks_.Replace(ChoisirEtatsCoursHook, [](Byte& etats) {
    etats = Byte(1u << EC_EnEchec);
    return true;
  });
  f->ChoisirEtats();
  const std::vector<TImage*> un = images();
  ASSERT_EQ(un.size(), 1u);
  EXPECT_EQ(un[0]->Hint(), TexteEtatCours(EC_EnEchec));
  EXPECT_EQ(un[0]->Left(), 2);
}

// The course choices of classes and parts, and the components' courses of a
// group, in the timetable mode of those kinds only; each box its option.
TEST_F(FicheImpCoursDeRessourceTest, TheCourseChoicesOfClassesAndGroups) {
  const Byte owk = 1;
  {
    auto f = Ouvrir(&owk);
    EXPECT_FALSE(f->GroupBoxChoixCours->Visible());
  }
  ServicesHotesAffichage.CleOngletCourant = [] { return std::string("CLASSES"); };
  auto f = Ouvrir(&owk);
  auto& o = static_cast<TOptionsOWK&>(f->Impression().Options());
  EXPECT_TRUE(f->GroupBoxChoixCours->Visible());
  EXPECT_FALSE(f->CheckBoxPourRegroupementCoursComposante->Visible());
  EXPECT_EQ(f->CheckBoxPourDiplomeCoursDiplome->Checked(), o.AvecPourDiplomeCoursDiplome);
  EXPECT_EQ(f->CheckBoxPourTDCoursPartiesLies->Caption(), "SupConstAvecCoursTdsOptionsLies");
  struct {
    TQSSkinCheckBox* boite;
    bool* option;
  } cases[] = {{f->CheckBoxPourDiplomeCoursDiplome, &o.AvecPourDiplomeCoursDiplome},
               {f->CheckBoxPourDiplomeCoursTD, &o.AvecPourDiplomeCoursTD},
               {f->CheckBoxPourDiplomeCoursOptions, &o.AvecPourDiplomeCoursOption},
               {f->CheckBoxPourTDCoursDiplome, &o.AvecPourTDCoursDiplome},
               {f->CheckBoxPourTDCoursPartiesLies, &o.AvecPourTDCoursPartiesLies},
               {f->CheckBoxPourOptionCoursDiplome, &o.AvecPourOptionCoursDiplome},
               {f->CheckBoxPourOptionCoursPartiesLies, &o.AvecPourOptionCoursPartiesLies}};
  for (auto& c : cases) {
    const bool avant = *c.option;
    c.boite->SetChecked(!avant);
    EXPECT_EQ(*c.option, !avant) << c.boite->Caption();
  }
  // The timetable's options are hidden in the cumulated mode.
  EXPECT_TRUE(f->PanelOption->Visible());
  f->ChoisirMode(0);
  EXPECT_FALSE(f->PanelOption->Visible());
  EXPECT_TRUE(f->QSSkinPanelCumulOption->Visible());
  ServicesHotesAffichage.CleOngletCourant = [] { return std::string("GROUPES"); };
  auto g = Ouvrir(&owk);
  EXPECT_TRUE(g->CheckBoxPourRegroupementCoursComposante->Visible());
  g->CheckBoxPourRegroupementCoursComposante->SetChecked(true);
  EXPECT_TRUE(g->Impression().Options().AvecRegroupementCoursComposante);
}

// The groups of each mode on the panel's pages, their captions and sizes by
// kind; a level's button chooses its level while the list is cumulated.
TEST_F(FicheImpCoursDeRessourceTest, TheLayoutByModeAndKind) {
  const Byte cumul = 0;
  auto f = Ouvrir(&cumul);
  auto surPage = [&](TControl* c, Integer page) {
    for (TControl* p = c; p; p = p->Parent())
      if (p == f->QRVCLImprimante1->Pages[page]) return true;
    return false;
  };
  EXPECT_TRUE(surPage(f->GroupBoxColonnes, 0));
  EXPECT_TRUE(surPage(f->GroupBoxNiveauDeploiement, 2));
  EXPECT_TRUE(surPage(f->VCLTreeControl, 2));
  EXPECT_EQ(f->GroupBoxColonnes->Caption(), " SupImpressionColonnesOptionnelles ");
  EXPECT_EQ(f->GroupBoxOWKGroupe->Caption(), " EcrImpCoursDeRessourceBasDePage ");
  EXPECT_EQ(f->QSSkinPanelCumulPage->Height(), 125);  // the teachers' four columns
  auto& o = static_cast<TOptionsCumul&>(f->Impression().Options());
  o.TriListe = 1;
  f->ChoisirMode(1);
  f->ChoisirMode(0);
  ASSERT_EQ(f->SpeedButtonCumulNiveau.size(), 5u);
  EXPECT_EQ(f->SpeedButtonCumulNiveau[1]->Caption(), "2");
  f->SpeedButtonCumulNiveau[1]->OnClick(nullptr);
  EXPECT_EQ(static_cast<TOptionsCumul&>(f->Impression().Options()).NiveauCumul, 1);
  EXPECT_TRUE(f->RadioButtonCumulNiveau[1]->Checked());
  EXPECT_FALSE(f->RadioButtonCumulNiveau[4]->Checked());
  ServicesHotesAffichage.CleOngletCourant = [] { return std::string("ETUDIANTS"); };
  auto e = Ouvrir(&cumul);
  EXPECT_EQ(e->GroupBoxColonnes->Width(), 426);
  EXPECT_EQ(e->QSSkinPanelCumulPage->Height(), 61);
  EXPECT_EQ(e->GroupBoxRessource->Caption(), " EcrImpressionEmploiTitrePourEleve ");
}

// The e-mail heading frame: made when mailing is allowed, on the options'
// e-mail part of the current mode, its tags by kind, its tab saved in the
// mode's node.
TEST_F(FicheImpCoursDeRessourceTest, TheEmailHeadingFrame) {
  const Byte owk = 1;
  auto f = Ouvrir(&owk);
  ASSERT_NE(f->CadreEnTeteEmail, nullptr);
  EXPECT_EQ(f->CadreEnTeteEmail->Parent(), f->PanelFondEmail);
  EXPECT_EQ(f->CadreEnTeteEmail->Height(), 350);
  EXPECT_EQ(f->CadreEnTeteEmail->Options(), &f->Impression().Options().Email);
  EXPECT_EQ(f->CadreEnTeteEmail->Balises(2), 2);
  f->ChoisirMode(0);
  EXPECT_EQ(f->CadreEnTeteEmail->Options(), &f->Impression().Options().Email);
  f->FormClose();
  EXPECT_TRUE(props_imp::SousArbre(arbre_, "CoursCumules").Existe("FrameEnTeteEmail.Onglet"));
  ServicesHotesAffichage.CleOngletCourant = [] { return std::string("CLASSES"); };
  auto c = Ouvrir(&owk);
  ASSERT_NE(c->CadreEnTeteEmail, nullptr);
  for (Integer position = 0; position < 3; ++position) EXPECT_EQ(c->CadreEnTeteEmail->Balises(position), 4);
  ServicesHotesAffichage.CleOngletCourant = [] { return std::string("GROUPES"); };
  EXPECT_EQ(Ouvrir(&owk)->CadreEnTeteEmail, nullptr);
  ServicesHotesAffichage.CleOngletCourant = [] { return std::string("PROFESSEURS"); };
  ModeTravail = ModeConsultation;
  EXPECT_EQ(Ouvrir(&owk)->CadreEnTeteEmail, nullptr);
}

// Classes whose list shows its parts: the parts are counted and printed
// with their classes, the panel shows the detail line, the form is 25
// pixels higher; without the parts, the classes alone.
TEST_F(FicheImpCoursDeRessourceTest, TheClassesPartsDetail) {
  auto ressource = [](TGenreRessource genre, const std::string& nom) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter());
    return XiNumeroCourant(Ressources());
  };
  const Cardinal classe = ressource(GenreClasse, "1A");
  ASSERT_TRUE(CreerRelation(classe, classe));
  const Cardinal partie = ressource(GenrePartieTD, "TD1");
  ASSERT_TRUE(CreerRelation(classe, partie));
  // Every relation listed and extracted, as the lists show them.
  UniteRelationsRessources.PourChaque([&] {
    RelationsRessources()->Listee = 1;
    RelationsRessources()->Extraction = 1;
    EXPECT_TRUE(XiModifier(RelationsRessources()));
    return false;
  });
  ServicesHotesAffichage.CleOngletCourant = [] { return std::string("CLASSES"); };
  // The list's parts switch, given back at the end.
  struct TGardeComposition {
    bool avant = OptionsComposition[GenreClasse];
    ~TGardeComposition() { OptionsComposition[GenreClasse] = avant; }
  } garde;
  OptionsComposition[GenreClasse] = false;
  {
    auto f = Ouvrir();
    EXPECT_FALSE(f->PartiesAffichees());
    EXPECT_FALSE(f->QRVCLImprimante1->B_DetailRessources());
    f->QRVCLImprimante1->SetRessourceTout(true);
    EXPECT_EQ(f->RessourcesChoisies(), std::vector<Cardinal>{classe});
  }
  OptionsComposition[GenreClasse] = true;
  auto f = Ouvrir();
  EXPECT_TRUE(f->PartiesAffichees());
  EXPECT_TRUE(f->QRVCLImprimante1->B_DetailRessources());
  EXPECT_EQ(f->Height(), 775 + 25);
  for (Integer choix : {2, 3}) {
    SCOPED_TRACE(choix);
    (choix == 3 ? f->QRVCLImprimante1->RbTout : f->QRVCLImprimante1->RbExtraction)->SetChecked(true);
    f->QRVCLImprimante1->CliquerRessource(choix == 3 ? 3 : 2);
    EXPECT_EQ(f->RessourcesChoisies(), (std::vector<Cardinal>{classe, partie}));
    // One class and one TD part, named by their kinds' keys.
    const std::string detail = f->QRVCLImprimante1->LblDetail->Caption();
    EXPECT_EQ(detail, choix == 3 ? f->QRVCLImprimante1->DetailTout() : f->QRVCLImprimante1->DetailExtraction());
    EXPECT_NE(detail.find("1 SupConstDiplome1"), std::string::npos) << detail;
    EXPECT_NE(detail.find("1 SupConstTd2"), std::string::npos) << detail;
  }
}

// The cumulated list starts at the courses-of-a-resource display's level
// and dates, and after a cumulated print the display rebuilds its list.
TEST_F(FicheImpCoursDeRessourceTest, TheDisplaysLevelAndItsRebuild) {
  ServicesAffichageCoursDeRessource.NiveauCumul = [] { return Integer(2); };
  const TDateTime debut = PremiereDateBase() + 7, fin = PremiereDateBase() + 11;
  ServicesAffichageCoursDeRessource.Dates = [&](TDateTime& d, TDateTime& f) {
    d = debut;
    f = fin;
    return true;
  };
  Integer reconstruit = 0;
  ServicesAffichageCoursDeRessource.Reconstruire = [&] { ++reconstruit; };
  const Byte cumul = 0;
  auto f = Ouvrir(&cumul);
  const auto& o = static_cast<const TOptionsCumul&>(f->Impression().Options());
  EXPECT_EQ(o.NiveauCumul, 2);
  EXPECT_TRUE(f->RadioButtonCumulNiveau[2]->Checked());
  EXPECT_EQ(o.DateDebut, debut);
  EXPECT_EQ(o.DateFin, fin);
  f->QRVCLImprimante1->DefinirCible(3);
  f->QRVCLReport1.DemanderNomPDF = false;
  f->QRVCLReport1.NomFichierPDF = dir_.File("Cumul");
  f->ClickButton(2);
  EXPECT_EQ(reconstruit, 1);
  const Byte owk = 1;
  auto g = Ouvrir(&owk);
  g->QRVCLImprimante1->DefinirCible(3);
  g->QRVCLReport1.DemanderNomPDF = false;
  g->QRVCLReport1.NomFichierPDF = dir_.File("Liste");
  g->ClickButton(2);
  EXPECT_EQ(reconstruit, 1);
}

}  // namespace fiche_imp_cours_de_ressource_test
