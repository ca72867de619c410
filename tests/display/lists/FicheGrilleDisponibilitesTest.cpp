/*
 * Drives the availabilities frame with simulated Qt mouse events and checks what it writes, shows
 * and paints. The fixture puts lambdas in place of the frame's services: writes go through Ecrire,
 * which records the call and applies it to an in-memory store, and loads go through Charger, which
 * builds the grids from that same store. SetUp opens no form, so a test first sets its selection,
 * brush, card or service overrides and then calls Ouvrir. A second fixture reuses all this for
 * courses, where strokes mark a card held by the test.
 */
#include "display/lists/FicheGrilleDisponibilites.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <map>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/courses/FicheCours.h"
#include "display/EpinglageAffichage.h"
#include "viewmodel/lists/DonneesGrilleDisponibilites.h"
#include "framework/Traduction.h"
#include "grid/CadreLibelles.h"
#include "grid/CustomGrilleZoom.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/StdCtrls.h"
#include "support/DescriptionControles.h"
#include "platform/qt/WidgetSet.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

constexpr Integer kPlacesParJour = 20;  // 08h00 to 18h00 by half hours
// A place of the week is day * kPlacesParJour + place in the day, 0 to 99 in all: Tuesday 11h00 is
// 1 * 20 + 6 = 26.
constexpr Integer kJours = 5;

// Gives null when the control's handle is not a Qt one, so callers must test the result before
// sending it events.
QWidget* WidgetDe(TControl* c) {
  auto* h = dynamic_cast<QtHandleBase*>(c->WSHandle());
  return h ? h->Widget() : nullptr;
}

// One recorded write: days D1 to D2 and, within each of those days, places F to L, both ends
// included. {0, 4, 1, 6} therefore covers places 4 to 6 and 24 to 26, not the whole run from 4 to
// 26.
struct TAppel {
  Integer D1, F, D2, L;
  TypeDomaineHebdomadaire Semaines;
  Byte Pinceau;
  bool Peindre;
};

// The frame on a 900 x 600 form over a fake store of one teacher's
// records (flags per week and place), weeks 1 to 4 worked and modifiable;
// the data calls recorded and applied to the store.
class FicheGrilleDisponibilitesTest : public ::testing::Test {
 protected:
  // The hooks are handed to hooks_ before being replaced, and the plain globals (grid size, brush,
  // display choice, current list) are saved in fields before being changed, since TearDown puts
  // back just those four itself.
  void SetUp() override {
    hooks_.Keep(ServicesFicheGrilleDisponibilites);
    hooks_.Keep(ServicesGrilleDisponibilites);
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(CrochetAfficherMessage);
    // Texts come out as their keys, which is why the expected captions and messages below are
    // keys.
    TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
    CrochetAfficherMessage = [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                    TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
      messages.push_back(texte);
      return RM_Ok;
    };
    places_ = PlacesSemaineGrilles;
    pinceau_ = PinceauIndisponibilite;
    PinceauIndisponibilite = PinceauIndispo;
    choix_ = ChoixAffichageDisponibilites();
    ModifierChoixAffichageDisponibilites(0);
    // The grids need room for all 100 places, because Charger writes at indices 0 to 99.
    DimensionnerGrillesDisponibilite(kPlacesParJour * kJours);
    type_ = TypeListeCourante;
    TypeListeCourante = TypeListeProfesseurs;
    auto& s = ServicesFicheGrilleDisponibilites;
    s.PlacesParJour = [] { return kPlacesParJour; };
    s.PlacesParHeure = [] { return Integer(2); };
    s.NombreJours = [] { return kJours; };
    s.RangPremierJour = [] { return Integer(0); };
    s.SemainesTravail = [] { return TypeDomaineHebdomadaire::Intervalle(1, 4); };
    s.SemainesModifiables = [] { return TypeDomaineHebdomadaire::Intervalle(1, 4); };
    // Read through this at the time of the call, so a test can change the selection after SetUp
    // and before opening the frame.
    s.RessourcesSelectionnees = [this] { return selection; };
    s.Titre = [](const std::vector<Cardinal>& r) { return r.empty() ? std::string() : "Prof - contraintes"; };
    s.Modifiable = [](const std::vector<Cardinal>& r) { return !r.empty(); };
    s.SignalerModification = [this] { ++modifications; };
    s.Charger = [this](const std::vector<Cardinal>&, Byte genre, const TypeDomaineHebdomadaire& semaines,
                       TDisponibilite& d) { Charger(genre, semaines, d); };
    s.MarquerRectangle = [this](const std::vector<Cardinal>&, const TypeDomaineHebdomadaire& semaines, Integer d1,
                                Integer f, Integer d2, Integer l, Byte pinceau, bool peindre) {
      return Ecrire({d1, f, d2, l, semaines, pinceau, peindre});
    };
    // The one-day write is recorded as a rectangle with D1 equal to D2. Both kinds of write thus
    // land in the same list, and a planning stroke over several days can be told from a weekly one
    // by its calls.
    ServicesGrilleDisponibilites.MarquerJour = [this](const std::vector<Cardinal>&,
                                                      const TypeDomaineHebdomadaire& semaines, Integer jour,
                                                      Integer f, Integer l, Byte pinceau, bool peindre) {
      return Ecrire({jour, f, jour, l, semaines, pinceau, peindre});
    };
  }
  void TearDown() override {
    // The form goes first, while the grid size and list type it worked with still hold. It is null
    // if the test ended before Ouvrir.
    if (fiche) fiche->Free();
    DimensionnerGrillesDisponibilite(places_);
    PinceauIndisponibilite = pinceau_;
    ModifierChoixAffichageDisponibilites(choix_);
    TypeListeCourante = type_;
  }

  // The store: one flag cell per week and place.
  void Charger(Byte genre, const TypeDomaineHebdomadaire& semaines, TDisponibilite& d) {
    ViderDisponibilite(d);
    // Fills grid w with the summary of the weeks in sur: for each place it gathers the weeks that
    // are unavailable (u) and those that carry a wish (v), then turns the two sets into flags.
    auto remplir = [&](std::size_t w, const TypeDomaineHebdomadaire& sur) {
      d.Grilles[w] = AllouerGrilleDisponibilite();
      for (Integer p = 0; p < kPlacesParJour * kJours; ++p) {
        TypeDomaineHebdomadaire u, v;
        for (Integer s = 1; s <= 52; ++s) {
          if (!sur.Contient(s)) continue;
          // Indexing the map creates a missing cell as 0, so a place that was not written reads as
          // free.
          const Cardinal c = store[{s, p}];
          // Unavailability wins when a week holds both flags.
          if (c & BitIndisponible) u += TypeDomaineHebdomadaire::Intervalle(s, s);
          else if (c & BitSouhait) v += TypeDomaineHebdomadaire::Intervalle(s, s);
        }
        Cardinal& c = d.Grilles[w][std::size_t(p)];
        // Unavailable in week 1 alone of weeks 1 to 4 gives BitIndisponible without the all-weeks
        // flag; unavailable in all four gives both.
        if (!u.EstVide()) c |= BitIndisponible | (sur.InclusDans(u) ? BitIndispoToutesSemaines : 0);
        // The wish is measured against the weeks left free. With u = {1} and v = {2, 3, 4}, sur -
        // u is {2, 3, 4}, so the wish counts as holding in all its weeks although week 1 has none.
        if (!v.EstVide()) c |= BitSouhait | ((sur - u).InclusDans(v) ? BitSouhaitToutesSemaines : 0);
      }
    };
    // The weekly grid merges the weeks asked for into grid 1. The planning gets one grid per week,
    // at the week's own number, and there a flagged place also has its all-weeks flag, since sur
    // is that single week.
    if (genre == GenreGrilleSemaine) remplir(1, semaines);
    else
      for (Integer w = 1; w <= 52; ++w)
        if (semaines.Contient(w)) remplir(std::size_t(w), TypeDomaineHebdomadaire::Intervalle(w, w));
  }
  // Stands in for the data layer: the call is recorded as received, then the brush is applied to
  // the store for the weeks, days and places it names, so that a later Charger sees the result.
  TComptesDisponibilites Ecrire(const TAppel& a) {
    appels.push_back(a);
    for (Integer s = 1; s <= 52; ++s) {
      if (!a.Semaines.Contient(s)) continue;
      for (Integer j = a.D1; j <= a.D2; ++j)
        for (Integer p = a.F; p <= a.L; ++p) {
          Cardinal& c = store[{s, j * kPlacesParJour + p}];
          c = AppliquerPinceau(c, a.Pinceau, a.Peindre);
        }
    }
    // The third count is the one the courses fixture fills with its protected courses; at zero,
    // the stroke is expected to raise no message.
    return {1, 0, 0};
  }

  // Services, selection and stored cells must be ready before this call. The frame is initialised,
  // placed and refreshed in that order, and the form is shown last.
  void Ouvrir() {
    fiche = NewForm<TForm>();
    fiche->SetClientWidth(900);
    fiche->SetClientHeight(600);
    cadre = static_cast<TFicheAffichageDonneeGrilleOWK*>(
        TQSCustomFrame::CreerDeClasse(TFicheAffichageDonneeGrilleOWK::StaticClass(), fiche));
    cadre->SetParent(fiche);
    cadre->InitialiserFiche();
    TypeTailleAffichage taille;
    TZoneAffichage zone;
    TRect r{0, 0, 900, 600};
    cadre->Positionner(taille, zone, r);
    cadre->Actualiser(1);
    fiche->Show();
  }
  void ChoisirPlanning() {
    cadre->QSbsSkinComboBoxChoixAffichage->SetItemIndex(1);
    // The handler is called by hand, so the switch does not depend on the index change firing it.
    cadre->QSbsSkinComboBoxChoixAffichageChange(nullptr);
  }
  // The centre of a cell in the cell window.
  QPoint Centre(TPoint cellule) {
    const TRect r = cadre->GrilleOWKRessource->RectangleCellule({cellule.X, cellule.Y});
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  QWidget* Cellules() { return WidgetDe(cadre->GrilleOWKRessource->FenetreCellules()); }
  // A stroke with the mouse from one cell to another.
  void Tracer(TPoint de, TPoint a) {
    // A failed ASSERT leaves this helper alone and the test goes on, so callers still check the
    // calls recorded.
    QWidget* w = Cellules();
    ASSERT_NE(w, nullptr);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, Centre(de));
    // One jump to the last cell, with no move over the cells between: the frame has to fill the
    // area from its two corners.
    QTest::mouseMove(w, Centre(a));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, Centre(a));
  }
  // Reads the frame's own data, not the store. In the weekly grid, semaine must be 1, the grid
  // that holds the merged weeks.
  Cardinal Cellule(Integer semaine, Integer place) {
    const TDisponibilite* d = cadre->Disponibilites();
    return d->Grilles[std::size_t(semaine)][std::size_t(place)];
  }

  testsupport::HookGuard hooks_;
  // Keyed by week and place of the week.
  std::map<std::pair<Integer, Integer>, Cardinal> store;
  std::vector<TAppel> appels;
  std::vector<std::string> messages;
  // One resource by default, which is enough for the Modifiable service to answer true.
  std::vector<Cardinal> selection{7};
  Integer modifications = 0;
  TForm* fiche = nullptr;
  TFicheAffichageDonneeGrilleOWK* cadre = nullptr;
  Integer places_ = 0, type_ = 0, choix_ = 0;
  Byte pinceau_ = 1;
};

// Cells are {column, row}, here {day, place in the day}. The stroke spans two days and three
// places, and must reach the data layer as a single rectangle for weeks 1 to 4.
TEST_F(FicheGrilleDisponibilitesTest, WeeklyGridStrokeIsOneCallAndTheCellsChange) {
  Ouvrir();
  ASSERT_EQ(cadre->GrilleOWKRessource->ColCount(), kJours);
  ASSERT_EQ(cadre->GrilleOWKRessource->RowCount(), kPlacesParJour);
  EXPECT_TRUE(cadre->Modifiable());
  EXPECT_EQ(cadre->GrilleOWKRessource->GrilleCursor(), CurseurPinceauRouge);
  EXPECT_FALSE(cadre->LabelMessageAucuneSelection->Visible());

  // Monday 10h00 to Tuesday 11h00.
  Tracer({0, 4}, {1, 6});
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0].D1, 0);
  EXPECT_EQ(appels[0].F, 4);
  EXPECT_EQ(appels[0].D2, 1);
  EXPECT_EQ(appels[0].L, 6);
  EXPECT_TRUE(appels[0].Semaines == TypeDomaineHebdomadaire::Intervalle(1, 4));
  EXPECT_EQ(appels[0].Pinceau, PinceauIndispo);
  EXPECT_TRUE(appels[0].Peindre);
  EXPECT_FALSE(cadre->EnSaisie());
  EXPECT_EQ(modifications, 1);
  EXPECT_TRUE(messages.empty());
  // The rectangle's four corners, 4, 6, 24 and 26. All four weeks were written, so the all-weeks
  // flag is expected as well.
  for (Integer p : {4, 6, kPlacesParJour + 4, kPlacesParJour + 6})
    EXPECT_EQ(Cellule(1, p) & (BitIndisponible | BitIndispoToutesSemaines), BitIndisponible | BitIndispoToutesSemaines)
        << p;
  // Place 7 lies just under the rectangle, and 2 * 20 + 4 = 44 is the day to its right.
  EXPECT_EQ(Cellule(1, 7), 0u);
  EXPECT_EQ(Cellule(1, 2 * kPlacesParJour + 4), 0u);

  // A press on a cell that holds the brush clears.
  Tracer({1, 5}, {1, 5});
  ASSERT_EQ(appels.size(), 2u);
  EXPECT_FALSE(appels[1].Peindre);
  EXPECT_EQ(Cellule(1, kPlacesParJour + 5), 0u);
  // The clearing stroke covered place 25 alone, so its neighbour 24 keeps its mark.
  EXPECT_NE(Cellule(1, kPlacesParJour + 4), 0u);
}

TEST_F(FicheGrilleDisponibilitesTest, PlanningStrokeFromMondayAfternoonToWednesdayMorningIsThreeCalls) {
  Ouvrir();
  ChoisirPlanning();
  EXPECT_EQ(cadre->Geometrie().Genre, GenreGrillePlanning);
  ASSERT_EQ(cadre->GrilleOWKRessource->ColCount(), 4);                     // weeks as columns
  ASSERT_EQ(cadre->GrilleOWKRessource->RowCount(), kPlacesParJour * kJours);  // places along time
  // Monday 16h00 (place 16) of week 1 to Wednesday 09h00 (place 42) of week 2.
  EXPECT_EQ(cadre->CelluleDePlace(16, 1).Y, 16);
  Tracer({0, 16}, {1, 42});
  ASSERT_EQ(appels.size(), 3u);
  // Day, first place, last place. The run from 16 to 42 is cut at the day ends: Monday 16 to 19,
  // Tuesday whole, then Wednesday 0 to 2, since 42 = 2 * 20 + 2.
  const Integer attendus[3][3] = {{0, 16, 19}, {1, 0, 19}, {2, 0, 2}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(appels[i].D1, attendus[i][0]) << i;
    EXPECT_EQ(appels[i].D2, attendus[i][0]) << i;
    EXPECT_EQ(appels[i].F, attendus[i][1]) << i;
    EXPECT_EQ(appels[i].L, attendus[i][2]) << i;
    EXPECT_TRUE(appels[i].Semaines == TypeDomaineHebdomadaire::Intervalle(1, 2)) << i;
  }
  // Each week's grid shows what was written; the third week is untouched.
  for (Integer w : {1, 2})
    for (Integer p : {16, 19, 20, 39, 40, 42}) EXPECT_NE(Cellule(w, p) & BitIndispoToutesSemaines, 0u) << w << " " << p;
  EXPECT_EQ(Cellule(1, 15), 0u);
  EXPECT_EQ(Cellule(2, 43), 0u);
  EXPECT_EQ(Cellule(3, 16), 0u);

  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(image));
  // Drawing is flushed before the pixels are counted.
  image.Flush();
  EXPECT_GT(qttest::CountColor(image, clRed), 100);
  qttest::DumpPng(image, "FicheGrilleDisponibilitesPlanning");
#ifdef QUILLON_PNGCHECK
  // Built when the macro gives a pngcheck command; the path is quoted for the shell, and an exit
  // status of 0 means the image was accepted.
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "FicheGrilleDisponibilitesPlanning.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0) << fichier;
#endif
}

// The planning runs over the user's planning days (Tuesday to Thursday),
// each titled with its working day's name; the weekly
// grid's columns and rows take the days' names and the hour labels.
TEST_F(FicheGrilleDisponibilitesTest, PlanningOverTheUsersDaysAndTitlesFromTheBase) {
  // Overrides SetUp's services, so it has to come before Ouvrir.
  auto& s = ServicesFicheGrilleDisponibilites;
  s.RangPremierJour = [] { return Integer(1); };
  s.RangDernierJour = [] { return Integer(3); };
  // Deliberately different from the three days between ranks 1 and 3: the planning is still
  // expected to have 3 * 20 = 60 rows, so its height follows the ranks.
  s.NombreJoursAffiches = [] { return Integer(2); };
  s.NomJour = [](Integer rang) { return "J" + std::to_string(rang); };
  // Even places, the full hours, get a label: place 4 gives "H2", place 5 an empty text.
  s.TitreHeure = [](Integer place) { return place % 2 == 0 ? "H" + std::to_string(place / 2) : std::string(); };
  Ouvrir();
  TStringList& colonnes = cadre->GrilleOWKRessource->CadreColonnes()->Titres();
  // Both references are taken once; the row titles are read again through this one after the
  // switch to the planning.
  TStringList& lignes = cadre->GrilleOWKRessource->CadreLignes()->Titres();
  // The weekly grid keeps all five days, whatever the planning's ranks are.
  ASSERT_EQ(colonnes.Count(), kJours);
  EXPECT_EQ(colonnes[0], "J0");
  EXPECT_EQ(colonnes[4], "J4");
  ASSERT_GE(lignes.Count(), kPlacesParJour);
  EXPECT_EQ(lignes[4], "H2");
  EXPECT_EQ(lignes[5], "");

  ChoisirPlanning();
  EXPECT_EQ(cadre->GrilleOWKRessource->RowCount(), 3 * kPlacesParJour);
  ASSERT_GE(lignes.Count(), 3 * kPlacesParJour);
  // A day's name sits on its middle row: 20 / 2 = 10 for the first day, 2 * 20 + 10 = 50 for the
  // third. The day's first row has no title.
  EXPECT_EQ(lignes[kPlacesParJour / 2], "J1");
  EXPECT_EQ(lignes[2 * kPlacesParJour + kPlacesParJour / 2], "J3");
  EXPECT_EQ(lignes[0], "");
  // Its first row is Tuesday's first place.
  EXPECT_EQ(PlaceDeLaCellule(cadre->Geometrie(), 0, 0), kPlacesParJour);
}

TEST_F(FicheGrilleDisponibilitesTest, WishBrushLeavesAnUnavailabilityOfEveryWeek) {
  for (Integer s = 1; s <= 4; ++s) store[{s, 3}] = BitIndisponible;
  store[{1, 5}] = BitIndisponible;  // one week only
  Ouvrir();
  // The button passed as sender decides the brush, so one handler serves both buttons. It changes
  // the global brush, which TearDown restores.
  cadre->BtnIndispClick(cadre->BtnVoeux);
  EXPECT_EQ(PinceauIndisponibilite, PinceauVoeu);
  EXPECT_TRUE(cadre->BtnVoeux->EstEnfonce());
  EXPECT_FALSE(cadre->BtnIndisponibilites->EstEnfonce());
  EXPECT_EQ(cadre->GrilleOWKRessource->GrilleCursor(), CurseurPinceauVert);
  Tracer({0, 2}, {0, 5});
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0].Pinceau, PinceauVoeu);
  EXPECT_TRUE(appels[0].Peindre);
  EXPECT_EQ(Cellule(1, 2) & BitSouhait, BitSouhait);
  EXPECT_EQ(Cellule(1, 3) & BitSouhait, 0u);  // unavailable every week: no wish
  EXPECT_EQ(Cellule(1, 3) & BitIndispoToutesSemaines, BitIndispoToutesSemaines);
  // Unavailable in one week of four: hatched red, the wish where it is free.
  EXPECT_EQ(appels[0].L, 5);
  // Week 1 is unavailable and weeks 2 to 4 now carry the wish, so the cell holds both flags and is
  // hatched in both colours.
  const TCouleursCellule c = CouleursCelluleDisponibilite(Cellule(1, 5));
  EXPECT_EQ(c.Hachure1, clRed);
  EXPECT_EQ(c.Hachure2, clGreen);
}

TEST_F(FicheGrilleDisponibilitesTest, ControlsPinned) {
  fiche = NewForm<TForm>();
  fiche->SetClientWidth(900);
  fiche->SetClientHeight(600);
  cadre = static_cast<TFicheAffichageDonneeGrilleOWK*>(
      TQSCustomFrame::CreerDeClasse(TFicheAffichageDonneeGrilleOWK::StaticClass(), fiche));
  cadre->SetParent(fiche);
  cadre->InitialiserFiche();
  // The frame is handed over initialised but not yet placed or shown; the callback does the rest,
  // which is why Ouvrir is not used here.
  testsupport::EpinglerFormulaire(__FILE__, "controles_grille_disponibilites.txt", *cadre, [this] {
    TypeTailleAffichage taille;
    TZoneAffichage zone;
    TRect r{0, 0, 900, 600};
    cadre->Positionner(taille, zone, r);
    cadre->Actualiser(1);
    fiche->Show();
  });
}

// The frame's layout at its usual size, a large one and one small enough
// for every minimum, in the weekly grid and in the planning.
TEST_F(FicheGrilleDisponibilitesTest, LayoutPinned) {
  Ouvrir();
  const auto positionner = [this] { testsupport::RepositionnerEnPlace(*cadre); };
  const std::vector<std::pair<Integer, Integer>> tailles = {{900, 600}, {1600, 1100}, {20, 20}};
  testsupport::EpinglerDispositions(__FILE__, "disposition_grille_disponibilites.txt", *cadre, tailles, positionner);
  ChoisirPlanning();
  testsupport::EpinglerDispositions(__FILE__, "disposition_grille_disponibilites_planning.txt", *cadre, tailles,
                                    positionner);
}

TEST_F(FicheGrilleDisponibilitesTest, WithoutSelectionTheLabelShowsAndStrokesAreRefused) {
  selection.clear();
  Ouvrir();
  EXPECT_TRUE(cadre->LabelMessageAucuneSelection->Visible());
  EXPECT_EQ(cadre->LabelMessageAucuneSelection->Caption(), "EcrAffDonneeGrilleOWKAucuneSelectionProf");
  EXPECT_FALSE(cadre->PanelAffichageDonneeGrilleOWK->Visible());
  EXPECT_FALSE(cadre->Modifiable());
  EXPECT_EQ(cadre->GrilleOWKRessource->GrilleCursor(), crNoDrop);
  // The press goes straight to the frame's handler, so the refusal does not rest on a mouse event
  // failing to reach the grid.
  cadre->GrilleOWKRessourceSurGrilleMouseDown(nullptr, mbLeft, {ssLeft}, 0, 0, {0, 0});
  EXPECT_FALSE(cadre->EnSaisie());
  EXPECT_TRUE(appels.empty());
}

}  // namespace

// The courses tab: a card of courses whose constraint sets the stroke
// paints, written for every course of the card on release.
class FicheGrilleContraintesCoursTest : public FicheGrilleDisponibilitesTest {
 protected:
  // The base SetUp runs first: it saves the list type changed here and installs the services that
  // these lines add to.
  void SetUp() override {
    FicheGrilleDisponibilitesTest::SetUp();
    TypeListeCourante = TypeListeCours;
    auto& s = ServicesFicheGrilleDisponibilites;
    // The frame works on the test's own card through this pointer. The card must outlive the
    // frame, which it does because TearDown frees the form before the fields are destroyed.
    s.FicheCours = [this] { return &carte; };
    s.CoursModifiables = [] { return true; };
    s.PlageCours = [](const DonneesFicheCours&) { return std::pair<Integer, Integer>{-1, -1}; };
    s.RechargerContraintes = [this](DonneesFicheCours&) { ++rechargements; };
    // Records the write without touching the card, so the marks a test finds in carte were put
    // there by the frame.
    s.ContraintesCours = [this](const DonneesFicheCours& k, Byte pinceau, bool peindre, Integer d1, Integer f,
                                Integer d2, Integer l) {
      ecritures.push_back({d1, f, d2, l, {}, pinceau, peindre});
      nombreCoursEcrits = Integer(k.Cours.size());
      // With three courses and two protected, the answer is {1, 0, 2}.
      return TComptesDisponibilites{Integer(k.Cours.size()) - protegees, 0, protegees};
    };
  }
  DonneesFicheCours carte;
  std::vector<TAppel> ecritures;
  Integer nombreCoursEcrits = 0, protegees = 0, rechargements = 0;
};

TEST_F(FicheGrilleContraintesCoursTest, OneCourseStrokePaintsItsUnavailabilitiesAndWritesThem) {
  carte.Cours = {12};
  Ouvrir();
  EXPECT_TRUE(cadre->SurCours());
  EXPECT_EQ(cadre->TitreGrilleOWK->Caption(), "EcrAffDonneesGrilleOWKDisponibilitesDuCours");
  EXPECT_FALSE(cadre->PanelChoixAffichage->Visible());
  ASSERT_TRUE(cadre->Modifiable());

  // Monday 10h00 to Tuesday 11h00.
  Tracer({0, 4}, {1, 6});
  // A single course is on the card, so a place in the union is unavailable for the whole card and
  // is drawn solid.
  for (Integer p : {4, 5, 6, kPlacesParJour + 4, kPlacesParJour + 6})
    EXPECT_TRUE(carte.IndisposUnion.test(std::size_t(p))) << p;
  EXPECT_FALSE(carte.IndisposUnion.test(3));
  EXPECT_FALSE(carte.IndisposUnion.test(7));
  EXPECT_TRUE(carte.SouhaitsUnion.none());
  EXPECT_EQ(CouleursCelluleCours(carte, 5).Fond, clRed);
  ASSERT_EQ(ecritures.size(), 1u);
  EXPECT_EQ(ecritures[0].D1, 0);
  EXPECT_EQ(ecritures[0].F, 4);
  EXPECT_EQ(ecritures[0].D2, 1);
  EXPECT_EQ(ecritures[0].L, 6);
  EXPECT_EQ(ecritures[0].Pinceau, PinceauIndispo);
  EXPECT_TRUE(ecritures[0].Peindre);
  EXPECT_EQ(nombreCoursEcrits, 1);
  EXPECT_EQ(rechargements, 1);
  EXPECT_TRUE(messages.empty());

  // A press on a painted place clears.
  Tracer({0, 5}, {0, 5});
  ASSERT_EQ(ecritures.size(), 2u);
  EXPECT_FALSE(ecritures[1].Peindre);
  EXPECT_FALSE(carte.IndisposUnion.test(5));
  EXPECT_TRUE(carte.IndisposUnion.test(4));
}

TEST_F(FicheGrilleContraintesCoursTest, SeveralCoursesAreWrittenTogetherAndTheProtectedOnesReported) {
  carte.Cours = {12, 15, 20};
  // Two protected out of three leave one course to write, so the stroke may start.
  carte.CoursProteges = 2;
  // Monday 08h00: one course unavailable (hatched); 08h30: all of them (solid).
  carte.IndisposUnion.set(0);
  carte.IndisposUnion.set(1);
  carte.IndisposIntersection.set(1);
  EXPECT_EQ(CouleursCelluleCours(carte, 0).Hachure1, clRed);
  EXPECT_EQ(CouleursCelluleCours(carte, 0).Fond, clGray);
  EXPECT_EQ(CouleursCelluleCours(carte, 1).Fond, clRed);
  protegees = 2;
  PinceauIndisponibilite = PinceauVoeu;
  Ouvrir();
  EXPECT_EQ(cadre->TitreGrilleOWK->Caption(), "EcrAffDonneeGrilleOWKContraintesCoursSelectionnes3 )");

  // Wednesday 09h00 to 10h00, then back up: the shrunk rectangle gives back its places.
  QWidget* w = Cellules();
  ASSERT_NE(w, nullptr);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, Centre({2, 2}));
  QTest::mouseMove(w, Centre({2, 4}));
  // The first move paints places 42 to 44, the second pulls the end back to 43; place 44 must lose
  // its wish in the union and in the intersection alike.
  QTest::mouseMove(w, Centre({2, 3}));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, Centre({2, 3}));
  for (Integer p : {2, 3}) {
    EXPECT_TRUE(carte.SouhaitsUnion.test(std::size_t(2 * kPlacesParJour + p)));
    EXPECT_TRUE(carte.SouhaitsIntersection.test(std::size_t(2 * kPlacesParJour + p)));
  }
  EXPECT_FALSE(carte.SouhaitsUnion.test(std::size_t(2 * kPlacesParJour + 4)));
  EXPECT_FALSE(carte.SouhaitsIntersection.test(std::size_t(2 * kPlacesParJour + 4)));
  EXPECT_EQ(carte.IndisposUnion.count(), 2u);
  EXPECT_EQ(CouleursCelluleCours(carte, 2 * kPlacesParJour + 2).Fond, clGreen);
  // The moves wrote nothing; the release sends one call, with the final rectangle.
  ASSERT_EQ(ecritures.size(), 1u);
  EXPECT_EQ(ecritures[0].Pinceau, PinceauVoeu);
  EXPECT_EQ(ecritures[0].F, 2);
  EXPECT_EQ(ecritures[0].L, 3);
  // The whole card is passed on, protected courses included; the count of 2 in the message comes
  // from the service's answer.
  EXPECT_EQ(nombreCoursEcrits, 3);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "SupConstVous_navez_pas_de_droit_daccés_sur8 2 EcrAffDonneeGrilleOWKAlerteDesCoursProteges");

  // Every course protected: the stroke does not start.
  carte.CoursProteges = 3;
  // The card changes while the frame is open, so the check must be made when the stroke starts and
  // not when the frame opens.
  Tracer({3, 2}, {3, 4});
  EXPECT_EQ(ecritures.size(), 1u);
  EXPECT_FALSE(carte.SouhaitsUnion.test(std::size_t(3 * kPlacesParJour + 2)));
}
