// The iCalendar export's dialog offscreen over a base of teachers: every
// teacher written as one ".ics" file into the chosen folder, the folder
// opened through the desktop's opener when asked, a folder that cannot be
// made reported without closing, the options kept in the tree; the list's
// selection exported alone; the students' calendars made of their classes'
// courses, read back by python3-icalendar; rendered and checked by pngcheck.
#include "exchange/ecrans/FicheExportICAL.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "containers/TableIndices.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/TypeCours.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStore.h"
#include "print/grids/CadreImpGrilleChoixDonnees.h"
#include "print/modele/ReglesCadresGrille.h"
#include "viewmodel/common/LibellesHeures.h"
#include "database/Proprietes.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"
#include "framework/Traduction.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"

namespace fiche_export_ical_test {

namespace fs = std::filesystem;

// Supplies a base with two teachers and replaces the message box and the folder opener with
// recorders, so that a test can run the whole export without a desktop and then count what the
// user would have seen.
class FicheExportICALEcran : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    ASSERT_TRUE(CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, ""));
    // Reads the number of the record just created, so it must come before the next creation moves
    // the current record.
    durand_ = XiNumeroCourant(Ressources());
    ASSERT_TRUE(CreerRessource(GenreProfesseur, "LEF", "Lefevre", 0, false, 0, ""));
    lefevre_ = XiNumeroCourant(Ressources());
    hooks_.Keep(CrochetAfficherMessage);
    // Set by plain assignment, so the Keep above has to come first for the guard to hold the
    // earlier hook. The lambda answers RM_Ok at once, and no dialog waits for a click.
    CrochetAfficherMessage = [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                    TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
      messages_.push_back(texte);
      return RM_Ok;
    };
    hooks_.Replace(OuvrirDossierHook, [this](const std::string& d) {
      ouverts_.push_back(d);
      return true;
    });
  }
  testsupport::HookGuard hooks_;
  testsupport::TempDir dossier_;
  Cardinal durand_ = 0, lefevre_ = 0;
  std::vector<std::string> messages_, ouverts_;
};

TEST_F(FicheExportICALEcran, EveryTeacherWrittenAndTheFolderOpened) {
  std::unique_ptr<TFicheExportICAL> f(new TFicheExportICAL(nullptr, TypeListeICALProfesseurs));
  f->ChoixDonnees->RadioButtonToutClick();
  EXPECT_EQ(f->ElementsChoisis().size(), 2u);
  // Neither "ical" nor "profs" exists yet, so the export has to create both levels.
  const std::string sortie = dossier_.File("ical/profs");
  f->EditRepertoire->SetText(sortie);
  f->CheckBoxOuvertureDossier->SetChecked(true);
  TProprietes options;
  // Must be set before the export, which stores the dialog's choices in this tree for the second
  // dialog to read.
  f->Options = &options;
  ASSERT_TRUE(f->BtnExporterClick(f->BtnExporter));
  EXPECT_EQ(f->ModalResult(), mrOk);
  std::vector<std::string> fichiers;
  // Extensions are compared rather than names because directory_iterator gives no fixed order.
  for (const auto& e : fs::directory_iterator(sortie)) fichiers.push_back(e.path().extension().string());
  EXPECT_EQ(fichiers, (std::vector<std::string>{".ics", ".ics"}));
  EXPECT_EQ(ouverts_, std::vector<std::string>{sortie});
  // A successful export also shows one message, so the count alone does not tell success from
  // failure; the modal result does.
  EXPECT_EQ(messages_.size(), 1u);
  // The options come back in another dialog.
  std::unique_ptr<TFicheExportICAL> g(new TFicheExportICAL(nullptr, TypeListeICALProfesseurs));
  // The new dialog shares nothing with the first but this tree, and its controls take the stored
  // values when LireOptions runs.
  g->Options = &options;
  g->LireOptions();
  EXPECT_EQ(g->EditRepertoire->Text(), sortie);
  EXPECT_TRUE(g->CheckBoxOuvertureDossier->Checked());
  EXPECT_FALSE(g->CheckBoxDateFichier->Checked());
  EXPECT_EQ(g->ChoixDonnees->ChoixDonnees, ChoixDonneesTout);
  EXPECT_TRUE(g->ChoixDonnees->RadioButtonTout->Checked());
}

// The list's selection: only its teacher's file; the choice is kept.
TEST_F(FicheExportICALEcran, TheSelectionAlone) {
  // Makes the relation of a teacher with himself the current record, by filling both sides of the
  // search key with the same resource, and answers whether it was found.
  const auto ligne = [](Cardinal r) {
    return UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [r] {
      TFicheRelationRessource& f = *RelationsRessources();
      f.Genre1 = f.Genre2 = GenreProfesseur;
      f.Ressource1 = f.Ressource2 = r;
    });
  };
  Cardinal relationDurand = 0;
  for (Cardinal r : {durand_, lefevre_}) {
    ASSERT_TRUE(ligne(r));
    // The number is taken while the relation is still current, since the next search moves to the
    // other teacher's.
    if (r == durand_) relationDurand = XiNumeroCourant(RelationsRessources());
    RelationsRessources()->Listee = r == durand_ ? 1 : 0;
    ASSERT_TRUE(UniteRelationsRessources.Modifier());
  }
  // The list's selection is made of relation numbers, not teacher numbers. The dialog has to go
  // from the relation back to its teacher to name the file. The set is emptied first, so that
  // nothing already in it is exported.
  hooks_.Replace(ServicesAffichage.SelectionDeListe, [relationDurand](Integer, TypeTableIndices& selection) {
    TableIndVider(selection);
    TableIndAjouter(relationDurand, selection);
  });
  TProprietes options;
  {
    std::unique_ptr<TFicheExportICAL> f(new TFicheExportICAL(nullptr, TypeListeICALProfesseurs));
    f->Options = &options;
    ASSERT_TRUE(f->ChoixDonnees->RadioButtonSelection->Enabled());
    f->ChoixDonnees->RadioButtonSelectionClick();
    f->EditRepertoire->SetText(dossier_.File("selection"));
    ASSERT_TRUE(f->BtnExporterClick(f->BtnExporter));
  }
  std::vector<std::string> fichiers;
  for (const auto& e : fs::directory_iterator(dossier_.File("selection"))) fichiers.push_back(e.path().filename());
  EXPECT_EQ(fichiers, std::vector<std::string>{"Durand.ics"});
  std::unique_ptr<TFicheExportICAL> g(new TFicheExportICAL(nullptr, TypeListeICALProfesseurs));
  g->Options = &options;
  g->LireOptions();
  EXPECT_EQ(g->ChoixDonnees->ChoixDonnees, ChoixDonneesSelection);
}

// Students: each one's calendar holds the courses of his classes, once per
// week, named after him and them; a student with no course still gets his
// (empty) calendar. python3-icalendar reads the files back.
TEST_F(FicheExportICALEcran, StudentsCalendarsFromTheirClasses) {
  // These preferences are shared by the whole program, so the guard records them before they are
  // changed. The labels are included because LibellesHeuresParDefaut rewrites them.
  hooks_.Keep(BlocPreferencesBase.PlacesParJour);
  hooks_.Keep(BlocPreferencesBase.HeuresParJour);
  hooks_.Keep(BlocPreferencesBase.LibellesDebut);
  hooks_.Keep(BlocPreferencesBase.LibellesFin);
  // Ten hours over twenty places make each place half an hour, so the course of length 4 created
  // below lasts two hours, from 08:00 to 10:00. Both values must be set before the labels are
  // worked out from them.
  BlocPreferencesBase.HeuresParJour = 10;
  BlocPreferencesBase.PlacesParJour = 20;
  LibellesHeuresParDefaut();
  // A Monday, which starts week 1. Week 36 begins 35 weeks later, on 6 May 2024, and week 37 on 13
  // May, the two dates expected in the calendar.
  ASSERT_TRUE(ParametresBase()->ModifierPremiereDate(EncodeDate(2023, 9, 4)));
  ASSERT_TRUE(CreerRessource(GenreClasse, "6A", "6A", 0, false, 0, ""));
  const Cardinal classe = XiNumeroCourant(Ressources());
  const TypeDomaineHebdomadaire semaines = Semaines(36, 37);
  const Cardinal c = Cours(semaines, 4);
  TableCours()->Matiere = 2;
  TableCours()->Typologie = 0;
  ASSERT_TRUE(ModifierCoursCourant());
  // Place 0 is the first slot of the week, hence Monday at 08:00 in the expected text.
  FixerEtat(c, EC_Place, 0);
  // The class is what links the course to the student: Lucie is attached to the class further down
  // and never to the course itself.
  ASSERT_TRUE(AjouterRessourceAuCours(c, classe, semaines));
  ASSERT_TRUE(AjouterRessourceAuCours(c, durand_, semaines));
  ASSERT_TRUE(CreerEleve("Martin", "Lucie", 0));
  ASSERT_TRUE(AjouterRelationRessourceEleve(classe, XiNumeroCourant(Eleves())));
  // Belongs to no class, so his element has no resources, and the export must still write his
  // file.
  ASSERT_TRUE(CreerEleve("Zola", "Emile", 0));

  std::unique_ptr<TFicheExportICAL> f(new TFicheExportICAL(nullptr, TypeListeICALEtudiants));
  f->ChoixDonnees->RadioButtonToutClick();
  const std::vector<TElementICAL> elements = f->ElementsChoisis();
  ASSERT_EQ(elements.size(), 2u);
  // A student's element carries the classes whose courses are to be gathered, not the student's
  // own number.
  EXPECT_EQ(elements[0].Ressources, std::vector<Cardinal>{classe});
  EXPECT_TRUE(elements[1].Ressources.empty());
  const std::string sortie = dossier_.File("eleves");
  f->EditRepertoire->SetText(sortie);
  ASSERT_TRUE(f->BtnExporterClick(f->BtnExporter));
  ASSERT_TRUE(fs::exists(sortie + "/Martin Lucie.ics"));
  ASSERT_TRUE(fs::exists(sortie + "/Zola Emile.ics"));

  // Checked after the files are known to exist, so that part still counts on a machine without the
  // Python module.
  if (std::system("/usr/bin/python3 -c 'import icalendar' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-icalendar absent";
  const std::string script = dossier_.File("lire.py");
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before Python runs it. Events without a LOCATION are not printed, so the expected text covers
  // just those that have one.
  std::ofstream(script) << R"(import sys, icalendar
for nom in sys.argv[1:]:
    cal = icalendar.Calendar.from_ical(open(nom, 'rb').read())
    print(str(cal['X-WR-CALNAME']))
    for e in cal.walk('VEVENT'):
        if 'LOCATION' in e:
            print(e['DTSTART'].dt.isoformat(), e['DTEND'].dt.isoformat(), str(e['SUMMARY']))
)";
  const std::string resultat = dossier_.File("resultat.txt");
  // Error output goes to the same file as the results.
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + sortie + "/Martin Lucie.ics' '" + sortie +
                         "/Zola Emile.ics' > '" + resultat + "' 2>&1")
                            .c_str()),
            0);
  std::ifstream lu(resultat);
  const std::string texte((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
  EXPECT_EQ(texte,
            "ZV - Martin Lucie (6A)\n"
            "2024-05-06T08:00:00 2024-05-06T10:00:00 Matiere 2\n"
            "2024-05-13T08:00:00 2024-05-13T10:00:00 Matiere 2\n"
            "ZV - Zola Emile\n");
}

TEST_F(FicheExportICALEcran, FolderThatCannotBeMade) {
  // A plain file takes the place of the parent folder, so creating "fichier/ical" fails whatever
  // the rights of the user running the test.
  std::ofstream(dossier_.File("fichier")) << "x";
  std::unique_ptr<TFicheExportICAL> f(new TFicheExportICAL(nullptr, TypeListeICALProfesseurs));
  f->EditRepertoire->SetText(dossier_.File("fichier/ical"));
  EXPECT_FALSE(f->BtnExporterClick(f->BtnExporter));
  // With mrNone the dialog stays open, and the folder can be corrected.
  EXPECT_EQ(f->ModalResult(), mrNone);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(ouverts_.empty());
  auto image = qttest::WhiteBitmap(f->Width(), f->Height());
  // The form is painted straight into the bitmap, without being shown on a screen.
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(*image));
  TPngImage png;
  png.Assign(image.get());
  const std::string fichier = testsupport::ProcessTempDir() + "fiche_export_ical.png";
  png.SaveToFile(fichier);
#ifdef QUILLON_PNGCHECK
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0) << fichier;
#endif
}

// Its controls, each caption its key, as built for the teachers and for the
// students.
TEST_F(FicheExportICALEcran, ControlsPinned) {
  // Must be in place before the forms are built, since they take their captions then. With keys as
  // captions, the pinned descriptions do not change when a translation does.
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TFicheExportICAL professeurs(nullptr, TypeListeICALProfesseurs);
  testsupport::EpinglerFormulaire(__FILE__, "controles_export_ical_professeurs.txt", professeurs);
  TFicheExportICAL etudiants(nullptr, TypeListeICALEtudiants);
  testsupport::EpinglerFormulaire(__FILE__, "controles_export_ical_etudiants.txt", etudiants);
}

}  // namespace fiche_export_ical_test
