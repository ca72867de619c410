/*
 * Checks the week-range editor through simulated gestures, direct setter calls and painted
 * pictures. The fixture builds one control with a fixed first day and logs its events as strings
 * in a shared journal, so that both their presence and their order can be compared. Gestures go to
 * the row or to the month and period bands, and results are read back from the owning control. The
 * painting tests render the row into a bitmap and compare single pixels or a whole reference
 * picture.
 */
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "QtTestSupport.h"
#include "framework/Calendrier.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "ui/controls/Fantome.h"

namespace {

// 52 cells of 10 pixels: the row is 521 wide.
struct Editeur : ::testing::Test {
  TForm fiche;
  TQSSkinCustomDomaine* e = nullptr;
  std::vector<std::string> journal;
  void SetUp() override {
    fiche.SetBounds(0, 0, 700, 200);
    e = new TQSSkinCustomDomaine(&fiche);
    e->SetParent(&fiche);
    e->SetBounds(0, 0, 522, 60);
    e->SetPremierJour(EncodeDate(2026, 9, 3));
    e->OnClick = [this](TObject*) { journal.push_back("clic"); };
    e->SurPreModificationDomaine = [this](TObject*) { journal.push_back("pre"); };
    e->SurPostModificationDomaine = [this](TObject*) { journal.push_back("post"); };
    e->SurCelluleMouseMove = [this](TObject*, Integer k) { journal.push_back("survol " + std::to_string(k)); };
  }
  // The middle of week k on a control whose cells are 10 wide.
  static LPARAM Semaine(Integer k, Integer y = 5) { return MakeLParam((k - 1) * 10 + 6, y); }
  // Presses on the first week, moves over the following ones and releases on the last. A single
  // week gives a plain click; the list must not be empty, since its first element is read
  // unconditionally. The modifier keys in touches go with each message, but the release leaves out
  // MK_LBUTTON as the button is up by then.
  void Glisser(TControl* c, std::initializer_list<Integer> semaines, WPARAM touches = 0) {
    auto it = semaines.begin();
    c->Perform(WM_LBUTTONDOWN, MK_LBUTTON | touches, Semaine(*it));
    for (++it; it != semaines.end(); ++it) c->Perform(WM_MOUSEMOVE, MK_LBUTTON | touches, Semaine(*it));
    c->Perform(WM_LBUTTONUP, touches, Semaine(*(semaines.end() - 1)));
  }
};

}  // namespace

TEST_F(Editeur, ADragRaisesItsEventsInOrder) {
  ASSERT_EQ(e->Rangee()->LargeurCellule(), 10);
  Glisser(e->Rangee(), {5, 6, 7, 8});
  EXPECT_EQ(e->Domaine(), D7::Intervalle(5, 8));
  // The press logs clic and pre before the first hover, and week 5 gets no survol entry because
  // only the moves report one.
  EXPECT_EQ(journal, (std::vector<std::string>{"clic", "pre", "survol 6", "survol 7", "survol 8", "post"}));
  journal.clear();
  // A shift click on week 12 extends the range 5 to 8 instead of starting a new one at 12.
  Glisser(e->Rangee(), {12}, MK_SHIFT);
  EXPECT_EQ(e->Domaine(), D7::Intervalle(5, 12));
  EXPECT_FALSE(e->EnSelection());
}

TEST_F(Editeur, InertWeeksStartNothingAndAGestureIsClampedWithoutDrag) {
  D7 relief = D7::Intervalle(1, 52);
  // Week 20 alone is left out of the relief set, which makes it inert: a press there does not even
  // raise clic.
  relief.Exclure(20);
  e->SetSemainesEnRelief(relief);
  Glisser(e->Rangee(), {20});
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(e->Domaine(), D7());
  e->WithDrag = false;
  // Without drag the range stays on the pressed week, so 5, 6, 9 selects 5 alone.
  Glisser(e->Rangee(), {5, 6, 9});
  EXPECT_EQ(e->Domaine(), D7::Intervalle(5, 5));
}

TEST_F(Editeur, ValueEntryNotifiesEvenWhenNothingChanges) {
  e->SetValeur(-1);
  // 999 leaves the value at -1 yet still raises post, once; SetValeur itself logged nothing.
  e->AppliquerValeurSaisie("999");
  EXPECT_EQ(e->Valeur(), -1);
  EXPECT_EQ(journal, (std::vector<std::string>{"post"}));
  bool hors = false;
  e->SurSaisieValeurHorsInterval = [&](TObject*) { hors = true; };
  e->AppliquerValeurSaisie("60");
  EXPECT_TRUE(hors);
  EXPECT_EQ(e->Valeur(), -1);
  e->AppliquerValeurSaisie("12");
  EXPECT_EQ(e->Valeur(), 12);
  EXPECT_EQ(e->CaptionValeur(), "12");
  // Lowering the maximum pulls the current value down with it, from 12 to 10.
  e->SetValeurMaximale(10);
  EXPECT_EQ(e->Valeur(), 10);
}

TEST_F(Editeur, LastDayAndNumberOfWeeks) {
  e->SetDernierJour(e->PremierJour() + 6);
  EXPECT_EQ(e->NombreSemaines(), 1);
  // Ten days do not fill two weeks, so the count rounds up to 2 and the last day moves out to +
  // 13, the end of the second week.
  e->SetDernierJour(e->PremierJour() + 9);
  EXPECT_EQ(e->NombreSemaines(), 2);
  EXPECT_EQ(e->DernierJour(), e->PremierJour() + 13);
  e->SetNombreSemaines(0);
  EXPECT_EQ(e->NombreSemaines(), 2);
  e->SetNombreSemaines(52);
  // 52 weeks are 364 days, both ends included, so the last day is the first one + 363.
  EXPECT_EQ(e->DernierJour(), EncodeDate(2027, 9, 1));
  EXPECT_THROW(e->SetPremierJourTexte("pas une date"), EConvertError);
}

TEST_F(Editeur, MonthMaskFollowsTheDomain) {
  // From 3 September: September's weeks are 1 to 5 (week 5 reaches into October).
  Integer p = 0, d = 0;
  TMethodesCalendrier::SemainesDuMois(2, true, e->PremierJour(), p, d);
  e->SetDomaine(D7::Intervalle(p, d));
  EXPECT_TRUE(e->MoisSelectionnes().Contient(2));
  EXPECT_FALSE(e->MoisSelectionnes().Contient(1));
  TypeEnsembleMois m;
  m.Inclure(1);
  // The link also works the other way: assigning the mask replaces the domain with the weeks of
  // its months, counted from the same first day.
  e->SetMoisSelectionnes(m);
  EXPECT_EQ(e->Domaine(), TMethodesDomaine::DomaineDesMois(m, e->PremierJour()));
}

TEST_F(Editeur, MonthsModeDragFromMarchToMay) {
  e->SetModeEdition(meMois);
  ASSERT_TRUE(e->InfosMois());
  auto* bande = e->BandeMois();
  // The form is not shown in this test, so the band's geometry is computed explicitly before x
  // reads the month edges from it.
  bande->CalculerGeometrie();
  auto x = [&](Integer k) { return MakeLParam((bande->Geometrie().XDebutMois(k) + bande->Geometrie().XFinMois(k)) / 2, 3); };
  bande->Perform(WM_LBUTTONDOWN, MK_LBUTTON, x(7));
  bande->Perform(WM_MOUSEMOVE, MK_LBUTTON, x(8));
  bande->Perform(WM_MOUSEMOVE, MK_LBUTTON, x(9));
  bande->Perform(WM_LBUTTONUP, 0, x(9));
  // Month k is bit k, so 7, 8 and 9 give 128 + 256 + 512 = 896.
  EXPECT_EQ(e->MoisSelectionnes().Bits, Word((1 << 7) | (1 << 8) | (1 << 9)));
  EXPECT_EQ(journal, (std::vector<std::string>{"clic", "pre", "post"}));
  // The row is not edited in this mode.
  journal.clear();
  Glisser(e->Rangee(), {3});
  EXPECT_TRUE(journal.empty());
}

TEST_F(Editeur, PeriodsDragDropAndDoubleClick) {
  e->SetModeEdition(mePeriode);
  D7 debuts;
  debuts.Inclure(14).Inclure(27).Inclure(40);
  e->SetDebutsPeriodes(debuts);
  // Three starts make four periods, as the weeks before 14 form the first one.
  ASSERT_EQ(e->NombrePeriodes(), 4);
  ASSERT_EQ(e->Rangee()->LargeurCellule(), 10);
  auto* bande = e->BandePeriodes();
  std::vector<std::string> periodes;
  e->SurSuppressionPeriode = [&](TObject*, Integer w, bool agrandir) {
    periodes.push_back("suppression " + std::to_string(w) + (agrandir ? " agrandir" : ""));
  };
  e->SurModificationPeriode = [&](TObject*, Integer a, Integer b) {
    periodes.push_back("deplacement " + std::to_string(a) + " " + std::to_string(b));
  };
  // Period 3 (week 27, centre 261) onto period 2's start (centre 131).
  bande->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(261, 2));
  EXPECT_EQ(e->PeriodeDeplacee(), 3);
  bande->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(131, 2));
  bande->Perform(WM_LBUTTONUP, 0, MakeLParam(131, 2));
  // Dropping a start onto another one deletes the dragged start, reported without the agrandir
  // flag, and no move is reported last.
  EXPECT_EQ(periodes.back(), "suppression 27");
  EXPECT_FALSE(e->DebutsPeriodes().Contient(27));
  EXPECT_EQ(e->NombrePeriodes(), 3);
  // Period 2 (week 14) moved to week 20.
  bande->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(131, 2));
  // A marker for week w is centred on (w - 1) * 10 + 1, so x = 191 means week 20.
  bande->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(191, 2));
  bande->Perform(WM_LBUTTONUP, 0, MakeLParam(191, 2));
  EXPECT_EQ(periodes.back(), "deplacement 14 20");
  EXPECT_TRUE(e->DebutsPeriodes().Contient(20));
  EXPECT_FALSE(e->DebutsPeriodes().Contient(14));
  // A refused move puts the marker back.
  e->SurRequeteModificationPeriode = [](TObject*, Integer) { return false; };
  bande->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(191, 2));
  bande->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(251, 2));
  bande->Perform(WM_LBUTTONUP, 0, MakeLParam(251, 2));
  // x = 251 would have been week 26; the handler's false keeps period 2 at week 20.
  EXPECT_EQ(e->Periode(2)->Semaine(), 20);
  // Double-clicks in the first and the second half of week 8.
  e->PeriodesDblClick(73);
  // Week 8 spans x from 70 to 80: 73 puts a start at week 8 itself, while 79 lies nearer the next
  // edge and puts one at week 9. The refusing handler is still set, and it does not stop these
  // additions.
  EXPECT_TRUE(e->DebutsPeriodes().Contient(8));
  e->PeriodesDblClick(79);
  EXPECT_TRUE(e->DebutsPeriodes().Contient(9));
}

TEST_F(Editeur, CellHintWaitsForItsTimer) {
  e->CellHint = true;
  e->SurAccederInfoFantome = [](TObject*, Integer k) { return "Semaine " + std::to_string(k); };
  fiche.Show();
  e->Rangee()->MontrerFantome(4);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->GetText(), "Semaine 4");
  EXPECT_FALSE(Fantome()->Visible());
  ASSERT_NE(e->Rangee()->MinuterieFantome(), nullptr);
  e->Rangee()->MinuterieFantome()->Fire();
  // Whether the application is active depends on the desktop the test runs on, so the two states
  // are compared instead of expecting true.
  EXPECT_EQ(Fantome()->Visible(), Application->Active());
  e->SetEnabled(false);  // disabling the owner hides it
  EXPECT_EQ(Fantome(), nullptr);
}

TEST_F(Editeur, PaintsEveryDecoration) {
  e->SetOptions(Ocd_Nombres | Ocd_Rect3d);
  e->SetDomaine(D7::Intervalle(2, 6));
  e->SetSemainesFeriees(D7::Intervalle(8, 9));
  e->SetSemainesCroixDures(D7::Intervalle(10, 10));
  e->SetSemainesCroixSouples(D7::Intervalle(11, 11));
  e->SetSemainesSignalees(D7::Intervalle(12, 12));
  e->SetSemainesSignaleesCours(D7::Intervalle(13, 13));
  e->SetSemainesMarquees(D7::Intervalle(14, 14));
  e->SetSemainesNumerotees(D7::Intervalle(15, 17));
  e->SetSemainesSurlignees(D7::Intervalle(18, 19));
  e->SetSemainesParticulieres(D7::Intervalle(20, 21));
  e->SetCouleurSelection(0x00C000);
  e->SetInfosMois(true);
  e->SetLibelle("Cours");
  fiche.Show();
  auto b = qttest::WhiteBitmap(e->Rangee()->Width(), e->Rangee()->Height());
  ASSERT_TRUE(e->Rangee()->WSHandle()->PaintTo(*b));
  // A selected cell has the selection colour inside its frame.
  const Integer c = e->Rangee()->LargeurCellule();
  // Cell indexes start at 0: index 3 is week 4, inside 2 to 6, and with 10 pixel cells x is 35.
  EXPECT_EQ(b->Canvas()->Pixel(3 * c + c / 2, 5), TColor(0x00C000));
  // A highlighted week (not in the domain) is light green.
  EXPECT_EQ(b->Canvas()->Pixel(17 * c + c / 2, 3), TColor(0xC9FFC9));
  qttest::DumpPng(*b, "editeur_domaine_rangee");
}

namespace {

// The row painted against its reference picture beside this file (written
// again, from the code as it stands, with QUILLON_ECRIRE_ATTENDUS=1).
void ComparerRangee(TQSSkinCustomDomaine* e, const std::string& nom) {
  auto b = qttest::WhiteBitmap(e->Rangee()->Width(), e->Rangee()->Height());
  // ASSERT_TRUE returns from this helper alone, so the caller's loop still frees its control and
  // goes on to the next case.
  ASSERT_TRUE(e->Rangee()->WSHandle()->PaintTo(*b));
  const std::string f = __FILE__;
  const std::string png = f.substr(0, f.rfind('/')) + "/data/rangee_" + nom + ".png";
  // Only the presence of the variable counts, whatever its value. The picture is written before
  // the comparison, so such a run compares the row with what it has just saved.
  if (std::getenv("QUILLON_ECRIRE_ATTENDUS")) {
    std::filesystem::create_directories(std::filesystem::path(png).parent_path());
    TPngImage image;
    image.Assign(b.get());
    image.SaveToFile(png);
  }
  EXPECT_EQ(qttest::DifferingPixels(*b, png), 0) << nom;
}

}  // namespace

// Each way of painting a week cell, as its reference picture: the
// decorations, the set colours on paled weeks, the periods, the weekly
// frequencies, the months, the texts, narrow cells and a disabled row.
TEST_F(Editeur, EachWayOfPaintingACell) {
  fiche.Show();
  struct Cas {
    const char* nom;
    std::function<void(TQSSkinCustomDomaine*)> preparer;
  };
  const Cas cas[] = {
      {"decorations",
       [](TQSSkinCustomDomaine* d) {
         d->SetOptions(Ocd_Nombres | Ocd_Rect3d);
         d->SetDomaine(D7::Intervalle(2, 6));
         d->SetSemainesFeriees(D7::Intervalle(8, 9));
         d->SetSemainesCroixDures(D7::Intervalle(10, 10));
         d->SetSemainesCroixSouples(D7::Intervalle(11, 11));
         d->SetSemainesSignalees(D7::Intervalle(12, 12));
         d->SetSemainesMarquees(D7::Intervalle(14, 14) + D7::Intervalle(30, 30));
         d->SetSemainesNumerotees(D7::Intervalle(15, 17));
         d->SetSemainesSurlignees(D7::Intervalle(18, 19));
         d->SetSemainesParticulieres(D7::Intervalle(20, 21));
         // Relief covers weeks 1 to 40 and the background set 41 to 44, which leaves 45 to 52 in
         // neither.
         d->SetSemainesEnRelief(D7::Intervalle(1, 40));
         d->SetSemainesCouleurFond(D7::Intervalle(41, 44));
         d->SetCouleurSelection(0x00C000);
       }},
      {"parametrables",
       [](TQSSkinCustomDomaine* d) {
         d->AvecCouleursParametrables = true;
         d->SetOptions(Ocd_Rect3d);
         d->SetDomaine(D7::Intervalle(3, 9) + D7::Intervalle(30, 33));
         // The domain's weeks 30 to 33 fall outside this relief, so selected cells are painted
         // both with and without it.
         d->SetSemainesEnRelief(D7::Intervalle(1, 20));
         d->SetSemainesMarquees(D7::Intervalle(5, 5));
         d->SetSemainesFeriees(D7::Intervalle(6, 6));
         d->TraitementCouleurPoliceFerie = Tc_Correspondante;
         d->SurCouleurCelluleInerte = [](TObject*, Integer k) { return k % 2 ? TColor(0x8080FF) : TColor(0xFFFFFF); };
         // Weeks 3, 6 and 9 divide by 3 and get the darker green; week 6 is also a holiday, which
         // brings the font colour treatment into play.
         d->SurCouleurCelluleActive = [](TObject*, Integer k) { return k % 3 ? TColor(0x00FF00) : TColor(0x004000); };
       }},
      {"periodes",
       [](TQSSkinCustomDomaine* d) {
         d->SetModeEdition(mePeriode);
         d->SetDebutsPeriodes(D7::Intervalle(1, 1) + D7::Intervalle(10, 10) + D7::Intervalle(25, 25));
         d->SetDomaine(D7::Intervalle(1, 30));
         d->SetSemainesFeriees(D7::Intervalle(12, 12));
       }},
      {"frequences",
       [](TQSSkinCustomDomaine* d) {
         d->SetModeEdition(meFrequence);
         d->SetOptions(Ocd_Nombres);
         d->SetDomaine(D7::Intervalle(4, 20));
         d->SetSemainesFeriees(D7::Intervalle(7, 8));
         // Week 8 is both a holiday and soft crossed, the overlap that FeriesSurCroixSouples is
         // about.
         d->SetSemainesCroixSouples(D7::Intervalle(8, 8));
         d->FeriesSurCroixSouples = false;
         d->SurAccederValeurCellule = [](TObject*, Integer k) { return std::to_string(k % 7); };
       }},
      {"mois",
       [](TQSSkinCustomDomaine* d) {
         d->SetModeEdition(meMois);
         d->SetDomaine(D7::Intervalle(5, 12));
       }},
      {"textes",
       [](TQSSkinCustomDomaine* d) {
         d->SetOptions(Ocd_Textes);
         d->SetTexteDomaine("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
         d->SetDomaine(D7::Intervalle(1, 10));
         d->SetSemainesCroixDures(D7::Intervalle(40, 41));
       }},
      {"etroites",
       [](TQSSkinCustomDomaine* d) {
         // Replaces the 522 pixel width set by the loop: 400 pixels over 52 weeks leave at most 7
         // whole pixels a cell.
         d->SetBounds(0, 0, 400, 60);
         d->SetOptions(Ocd_Nombres | Ocd_Rect3d);
         d->Sur1Chiffre = true;
         d->SetDomaine(D7::Intervalle(2, 26));
         d->SetSemainesFeriees(D7::Intervalle(3, 4));
         d->SetSemainesMarquees(D7::Intervalle(9, 9));
         d->TraitementCouleurPoliceFerie = Tc_Originale;
       }},
      {"inactive",
       [](TQSSkinCustomDomaine* d) {
         d->SetDomaine(D7::Intervalle(2, 6));
         d->SetSemainesFeriees(D7::Intervalle(8, 9));
         d->SetEnabled(false);
       }},
  };
  for (const Cas& c : cas) {
    // A new control for each case keeps settings from leaking into the next picture. The common
    // bounds and first day come before preparer, so that a case can override them.
    auto* d = new TQSSkinCustomDomaine(&fiche);
    d->SetParent(&fiche);
    d->SetBounds(0, 0, 522, 60);
    d->SetPremierJour(EncodeDate(2026, 9, 3));
    c.preparer(d);
    ComparerRangee(d, c.nom);
    d->Free();
  }
}
