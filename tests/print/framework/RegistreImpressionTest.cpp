// The print registry: every row of its table registered, the current
// display's print path, screens made through the factory table with their
// settings tree and parameter, an unfilled entry's message, and the program's
// installers (the display's hook, the print-by-key hook).
#include "print/framework/RegistreImpression.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "print/framework/InstallationImpression.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/OptionsRapport.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/dialogs/QSSkinFormImpression.h"
#include "viewmodel/common/HotesAffichage.h"

namespace registre_impression_test {

struct Ouverture {
  std::string Classe;
  void* Parametre = nullptr;
  std::optional<Integer> ValeurParametre;
  TProprietes* Proprietes = nullptr;
  TArgumentsEcranImprimable Arguments;
};

struct EcranFactice : TQSSkinFormImpression {
  EcranFactice(TComponent* owner, std::vector<Ouverture>* t, std::string classe, const TArgumentsEcranImprimable& a)
      : TQSSkinFormImpression(owner), trace(t), classe_(std::move(classe)), arguments(a) {}
  TModalResult ShowModal() override {
    Ouverture o{classe_, FParametreImpression, std::nullopt, FProprietes, arguments};
    if (FParametreImpression) o.ValeurParametre = *static_cast<Integer*>(FParametreImpression);
    if (arguments.PagesGenerees) *arguments.PagesGenerees = pagesGenerees;
    trace->push_back(o);
    return mrOk;
  }
  std::vector<Ouverture>* trace;
  std::string classe_;
  TArgumentsEcranImprimable arguments;
  bool pagesGenerees = true;
};

struct Registre : ::testing::Test {
  testsupport::HookGuard hooks;
  std::vector<std::pair<std::string, std::string>> messages;
  std::vector<Ouverture> ouvertures;
  std::vector<std::unique_ptr<TGardeFabriqueImpression>> fabriques;
  std::string onglet, affichage;
  TDefinitionImpressionClientGraphique registre;

  void SetUp() override {
    hooks.Keep(ServicesHotesAffichage);
    hooks.Keep(ServicesRegistreImpression);
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
    hooks.Replace(CrochetAfficherMessage,
                  TCrochetAfficherMessage([this](bool, const std::string& texte, const std::string& titre,
                                                 TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                 Integer, bool) {
                    messages.emplace_back(texte, titre);
                    return Integer(1);
                  }));
    ServicesHotesAffichage.CleOngletCourant = [this] { return onglet; };
    ServicesHotesAffichage.CleAffichageCourant = [this] { return affichage; };
    registre.DeclarerDefinitions();
  }
  void Fabriquer(const std::string& classe) {
    fabriques.push_back(std::make_unique<TGardeFabriqueImpression>(
        classe, [this, classe](TComponent* owner, const TArgumentsEcranImprimable& a) {
          return new EcranFactice(owner, &ouvertures, classe, a);
        }));
  }
};

// Every row of the table is a definition of the registry, with its kind,
// screen, print kind, publication and settings key; the settings keys are
// declared (the three iCalendar paths keep separate ones), and the key of
// the manual export is declared without a path.
TEST_F(Registre, EveryRowOfTheTableIsRegistered) {
  const auto& lignes = LignesRegistreImpression();
  EXPECT_EQ(registre.NombreDefinitions(), Integer(lignes.size()));
  EXPECT_EQ(lignes.size(), 69u);  // 45 list forms, 24 grid screens
  for (const TLigneRegistreImpression& l : lignes) {
    SCOPED_TRACE(l.Chemin);
    const TDefFormImpression* d = registre.Definition(l.Chemin);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Genre, l.Genre);
    EXPECT_EQ(d->CleProprietes, l.Cle);
    if (l.Genre == DefinitionImprimable) {
      EXPECT_EQ(d->GenreEcran, l.GenreEcran);
      EXPECT_EQ(d->GenreImpression, l.GenreImpression);
      EXPECT_EQ(d->Publication, l.Publication);
    }
    EXPECT_EQ(registre.ProprietesDe(l.Cle) != nullptr, std::string(l.Cle) != CleAucunePropriete);
  }
  EXPECT_NE(registre.ProprietesDe(CleExportManuelVelbrik), nullptr);
  const TProprietes* ical[] = {registre.ProprietesDe("ImpExportICALEnseignant"),
                               registre.ProprietesDe("ImpExportICALEtudiant"),
                               registre.ProprietesDe("ImpExportICALSalle")};
  EXPECT_NE(ical[0], ical[1]);
  EXPECT_NE(ical[1], ical[2]);
  EXPECT_NE(registre.ProprietesDe("ImpEquipePedagogique"), registre.ProprietesDe("ImpSalleIntervenant"));
}

// An unknown path opens nothing; a registered one whose screen no library
// made yet shows the message once and opens nothing.
TEST_F(Registre, UnknownPathsAndUnfilledEntries) {
  Fabriquer("TFicheImpMatiereListe");
  EXPECT_FALSE(registre.ImprimerChemin({"MATIERES", "INCONNU"}, nullptr));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(ouvertures.empty());
  TGardeFabriqueImpression vide("TFicheImpCursus", nullptr);
  EXPECT_TRUE(registre.ImprimerChemin({"MODULESCURSUS", "CURSUS"}, nullptr));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, "<ImpRegistreImpressionIndisponible>");
  EXPECT_EQ(messages[0].second, "<SupImpressionImpressionImpossible>");
  EXPECT_TRUE(ouvertures.empty());
  // A filled one opens with its settings tree.
  EXPECT_TRUE(registre.ImprimerChemin({"MATIERES", "LISTE"}, nullptr));
  ASSERT_EQ(ouvertures.size(), 1u);
  EXPECT_EQ(ouvertures[0].Classe, "TFicheImpMatiereListe");
  EXPECT_EQ(ouvertures[0].Proprietes, registre.ProprietesDe("ImpListeMatiere"));
  EXPECT_EQ(ouvertures[0].Parametre, nullptr);
}

// The current display's print path, and what the print command opens.
TEST_F(Registre, TheCurrentDisplaysPath) {
  for (const char* c : {"TFicheImpChoixRessourceCours", "TFicheImpCoursDeRessource", "TFicheImpEnseignantListe"})
    Fabriquer(c);
  onglet = "PROFESSEURS";
  affichage = "LISTE";
  EXPECT_EQ(registre.CleImpressionCourante(), "PROFESSEURS.LISTE");
  EXPECT_TRUE(registre.ImpressionPossible());
  EXPECT_TRUE(registre.Imprimer());
  affichage = "INCONNU";
  EXPECT_FALSE(registre.ImpressionPossible());
  EXPECT_FALSE(registre.Imprimer());
  // The resource's course list: the choice window while the teachers'
  // option asks for it, else the course list straight away.
  affichage = "COURSRESSOURCE";
  TOptionsImpressionCommun& options = registre.OptionsCommunes();
  options.DefinirChoixRessourceCours(GenreImpEnseignants, true);
  EXPECT_EQ(registre.CleImpressionCourante(), "PROFESSEURS.COURSRESSOURCE");
  EXPECT_TRUE(registre.Imprimer());
  options.DefinirChoixRessourceCours(GenreImpEnseignants, false);
  EXPECT_EQ(registre.CleImpressionCourante(), "PROFESSEURS.COURSRESSOURCE.IMPCOURSDERESSOURCE");
  EXPECT_TRUE(registre.Imprimer());
  ASSERT_EQ(ouvertures.size(), 3u);
  EXPECT_EQ(ouvertures[0].Classe, "TFicheImpEnseignantListe");
  EXPECT_EQ(ouvertures[1].Classe, "TFicheImpChoixRessourceCours");
  EXPECT_EQ(ouvertures[1].Proprietes, nullptr);
  EXPECT_EQ(ouvertures[2].Classe, "TFicheImpCoursDeRessource");
  EXPECT_EQ(ouvertures[2].Proprietes, registre.ProprietesDe("ImpEnseignantCoursDeRess"));
  // No tab: nothing registered.
  onglet.clear();
  affichage.clear();
  EXPECT_FALSE(registre.ImpressionPossible());
}

// The unavailability grid prints as a planning when the user shows it so.
TEST_F(Registre, UnavailabilitiesAsAPlanning) {
  NouveauxParametresBase(45000);
  NouveauxParametresUtilisateur();
  onglet = "SALLES";
  affichage = "GRILLEINDISPO";
  for (Byte valeur : {Byte(0), Byte(1)}) {
    ParametresUtilisateur()->ModifierChoixAffichageDonneesGrille(valeur);
    EXPECT_EQ(registre.CleImpressionCourante(),
              valeur == 1 ? "SALLES.GRILLEINDISPO.INDISPOSPLANNING" : "SALLES.GRILLEINDISPO");
  }
  // The occupation rates' own display setting does not decide it.
  ParametresUtilisateur()->ModifierChoixAffichageDonneesGrille(0);
  ParametresUtilisateur()->ModifierAffichageOccupation(1);
  EXPECT_EQ(registre.CleImpressionCourante(), "SALLES.GRILLEINDISPO");
  LibererParametresUtilisateur();
  LibererParametresBase();
}

// The timetable and planning screens receive the user's lesson-number
// preference; the occupancy screen does not.
TEST_F(Registre, LessonNumberPreferenceOfTheGridScreens) {
  for (const char* c : {"TFicheImpressionEmploi", "TFicheImpressionPlanningSemaine", "TFicheImpressionOccupation"})
    Fabriquer(c);
  NouveauxParametresBase(45000);
  NouveauxParametresUtilisateur();
  for (bool preference : {false, true}) {
    ParametresUtilisateur()->ModifierListeCoursNumeroOrdreSeance(preference);
    ouvertures.clear();
    EXPECT_TRUE(registre.ImprimerChemin({"CLASSES", "GRILLEOWK"}, nullptr));
    EXPECT_TRUE(registre.ImprimerChemin({"SALLES", "PLANNINGHEBDO"}, nullptr));
    EXPECT_TRUE(registre.ImprimerChemin({"SALLES", "GRILLEINDISPO", "INDISPOSPLANNING"}, nullptr));
    ASSERT_EQ(ouvertures.size(), 3u);
    EXPECT_EQ(ouvertures[0].Arguments.NumeroSeance, preference);
    EXPECT_EQ(ouvertures[1].Arguments.NumeroSeance, preference);
    EXPECT_EQ(ouvertures[2].Classe, "TFicheImpressionOccupation");
    EXPECT_FALSE(ouvertures[2].Arguments.NumeroSeance);
  }
  LibererParametresUtilisateur();
  LibererParametresBase();
}

// The course display's timetable: only while its grid shows a resource,
// with the settings of that resource's kind.
TEST_F(Registre, TheCourseDisplaysTimetable) {
  Fabriquer("TFicheImpressionEmploi");
  onglet = "COURS";
  affichage = "GRILLEOWK";
  Integer genre = -1;
  ServicesRegistreImpression.GenrePremiereRessourceGrilleCours = [&] { return genre; };
  EXPECT_FALSE(registre.ImpressionPossible());
  EXPECT_FALSE(registre.Imprimer());
  EXPECT_TRUE(registre.ImprimerChemin({"COURS", "GRILLEOWK"}, nullptr));  // registered, opens nothing
  EXPECT_TRUE(ouvertures.empty());
  const std::pair<Integer, const char*> cas[] = {{GenreSalle, "ImpSalleOWK"},
                                                 {GenreGroupe, "ImpGroupeOWK"},
                                                 {GenrePartieTD, "ImpDiplomeOWK"},
                                                 {GenreClasse, "ImpDiplomeOWK"},
                                                 {GenreProfesseur, "ImpEnseignantOWK"}};
  for (const auto& [g, cle] : cas) {
    genre = g;
    ouvertures.clear();
    EXPECT_TRUE(registre.Imprimer());
    ASSERT_EQ(ouvertures.size(), 1u);
    EXPECT_EQ(ouvertures[0].Proprietes, registre.ProprietesDe(cle)) << cle;
    EXPECT_EQ(ouvertures[0].Arguments.GenreImpression, GenreImpCours);
  }
}

// The grid screens receive their print kind and publication; a publication
// that generated pages opens their supervision, a plain print never does.
TEST_F(Registre, GridScreensAndThePublication) {
  for (const char* c : {"TFicheImpressionEmploi", "TFicheImpressionPlanningSemaine"}) Fabriquer(c);
  Integer supervisions = 0;
  ServicesRegistreImpression.SuperviserPublication = [&] { ++supervisions; };
  EXPECT_TRUE(registre.ImprimerChemin({"CLASSES", "GRILLEOWK", "PUBLIHTML"}, nullptr));
  EXPECT_EQ(supervisions, 1);
  EXPECT_TRUE(registre.ImprimerChemin({"CLASSES", "GRILLEOWK"}, nullptr));
  EXPECT_TRUE(registre.ImprimerChemin({"SALLES", "PLANNINGHEBDO"}, nullptr));
  EXPECT_EQ(supervisions, 1);
  ASSERT_EQ(ouvertures.size(), 3u);
  EXPECT_TRUE(ouvertures[0].Arguments.Publication);
  EXPECT_EQ(ouvertures[0].Proprietes, registre.ProprietesDe("ImpDiplomeOWKHTML"));
  EXPECT_FALSE(ouvertures[1].Arguments.Publication);
  EXPECT_EQ(ouvertures[1].Arguments.GenreImpression, GenreImpDiplomes);
  EXPECT_EQ(ouvertures[2].Classe, "TFicheImpressionPlanningSemaine");
  EXPECT_EQ(ouvertures[2].Arguments.GenreImpression, GenreImpSalles);
  EXPECT_EQ(ouvertures[2].Proprietes, registre.ProprietesDe("ImpSallePlanningParSemaine"));
}

// Through the program's installer: the calendar page's two prints reach
// the registry through the display's hook with their parameter, and the
// print-by-key hook opens a dotted path.
TEST(RegistreInstalle, TheCalendarsPrintsAndThePrintByKeyHook) {
  testsupport::HookGuard hooks;
  hooks.Keep(HauteurPoliceAjustee);
  hooks.Keep(ServicesHotesAffichage);
  hooks.Keep(BlocsReglagesUtilisateur);
  hooks.Keep(OuvrirImpressionHook);
  std::vector<Ouverture> ouvertures;
  auto fabrique = [&](const std::string& classe) {
    return [&ouvertures, classe](TComponent* owner, const TArgumentsEcranImprimable& a) {
      return new EcranFactice(owner, &ouvertures, classe, a);
    };
  };
  TGardeFabriqueImpression calendrier("TFicheImpCalendrier", fabrique("TFicheImpCalendrier"));
  TGardeFabriqueImpression salles("TFicheImpSalleListe", fabrique("TFicheImpSalleListe"));
  InstallerImpression();
  TDefinitionImpression* d = ServicesHotesAffichage.DefinitionImpression();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->ImprimerDefinition({"SPECIAL", "CALENDRIER"}, 2, 1));
  EXPECT_TRUE(d->ImprimerDefinition({"SPECIAL", "CALENDRIER"}, 2, 0));
  EXPECT_FALSE(d->ImprimerDefinition({"SPECIAL", "CALENDRIER"}, 1, 0));  // SPECIAL alone
  OuvrirImpressionHook("SALLES.LISTE", nullptr);
  ASSERT_EQ(ouvertures.size(), 3u);
  EXPECT_EQ(ouvertures[0].ValeurParametre, 1);
  EXPECT_EQ(ouvertures[1].ValeurParametre, 0);
  EXPECT_EQ(ouvertures[0].Proprietes, DefinitionImpressionProgramme()->ProprietesDe("ImpCalendrier"));
  EXPECT_EQ(ouvertures[2].Classe, "TFicheImpSalleListe");
  DesinstallerImpression();
  EXPECT_EQ(OuvrirImpressionHook, nullptr);
}

}  // namespace registre_impression_test
