/*
 * Checks the skinned entry controls: combo box, numeric edit, text edit, date edit, month calendar
 * and the calendar that drops down from the date edit. Input arrives as window messages or direct
 * calls, and the tests then read the text, the value and the number of notifications. Limits and
 * forbidden days set on the date edit are handed to its calendar, and a day picked there comes
 * back as the edit's date. Most of these tests run under the fixture below, because the expected
 * dates, month names and decimal comma depend on global format settings.
 */
#include "ui/skin/QSbsSkinBoxCtrls.h"

#include <gtest/gtest.h>

#include "platform/qt/Clipbrd.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsCalendar.h"
#include "ui/skin/QSbsUtils.h"

namespace {

// Pins the French settings for the test's duration.
class Reglages : public ::testing::Test {
 protected:
  // FormatSettings is a global, so the previous value is saved here and put back in TearDown;
  // otherwise the French formats would leak into tests that run later.
  void SetUp() override {
    ancien_ = FormatSettings;
    FormatSettings = TFormatSettings::French();
  }
  void TearDown() override { FormatSettings = ancien_; }
  TFormatSettings ancien_;
};

using EntreesSkinees = Reglages;

}  // namespace

TEST(QSbsSkinBoxCtrls, DropDownWidths) {
  EXPECT_EQ(HauteurComboSkin(), 17);
  // The result 0 means that no special width is needed: 80 + 20 is 100, within the 121 available,
  // and the scroll bar needed for twenty items does not change that.
  EXPECT_EQ(LargeurListeDeroulante(80, 121, true, 20, 8, 16), 0);    // everything fits
  EXPECT_EQ(LargeurListeDeroulante(150, 121, true, 5, 8, 16), 170);  // the item + 20
  // Nine items exceed the eight that can be shown, so the 16 pixels of the scroll bar are added:
  // 150 + 20 + 16 = 186. With five items, or with the third argument false, they are left out.
  EXPECT_EQ(LargeurListeDeroulante(150, 121, true, 9, 8, 16), 186);  // + the scroll bar
  EXPECT_EQ(LargeurListeDeroulante(150, 121, false, 9, 8, 16), 170);
  // Right on the limit: 101 + 20 equals 121, which is not wider, so the answer stays 0 although
  // nine items need a scroll bar.
  EXPECT_EQ(LargeurListeDeroulante(101, 121, true, 9, 8, 16), 0);
}

TEST_F(EntreesSkinees, TheComboBoxListWidth) {
  TForm f;
  f.SetBounds(0, 0, 300, 200);
  auto* c = new TQSbsSkinComboBox(&f);
  c->SetParent(&f);
  c->SetBounds(10, 10, 150, 17);
  c->AutoListSize = true;
  for (const char* s : {"lundi", "mardi", "mercredi"}) c->Items()->Add(s);
  EXPECT_EQ(c->Height(), 17);
  c->SetDroppedDown(true);
  // The three short names fit, so the list keeps the combo box's own width of 150.
  EXPECT_EQ(c->ListBox()->Width(), 150);
  c->SetDroppedDown(false);
  const std::string long_ = "Un élément bien plus long que la liste elle-même";
  c->Items()->Add(long_);
  c->SetDroppedDown(true);
  TCanvas mesure;
  // The expected width is measured with the combo box's font, because text widths differ from one
  // machine to another and a fixed number would not hold.
  mesure.Font()->Assign(*c->Font());
  EXPECT_EQ(c->ListBox()->Width(), mesure.TextWidth(long_) + 20);
  c->SetDroppedDown(false);
  // Four items with room for two bring in the scroll bar, so its system width is added to the
  // measured one.
  c->DropDownCount = 2;
  c->SetDroppedDown(true);
  EXPECT_EQ(c->ListBox()->Width(), mesure.TextWidth(long_) + 20 + GetSystemMetrics(SM_CXVSCROLL));
  // Picking an item closes the list and tells the combo box's owner.
  int changements = 0;
  c->OnChange = [&](TObject*) { ++changements; };
  // Calls the list's choice handler directly, as a click on the second item would.
  c->ListBox()->SurChoix(1);
  EXPECT_FALSE(c->DroppedDown());
  EXPECT_EQ(c->GetText(), "mardi");
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(c->IndexTexte("mercredi"), 2);
  // A text that is not in the list gives -1, the same value ItemIndex takes once the list is
  // emptied.
  EXPECT_EQ(c->IndexTexte("jeudi"), -1);
  c->Vider();
  EXPECT_EQ(c->ItemIndex(), -1);
  EXPECT_EQ(c->Items()->Count(), 0);
}

// The list opens as a window of its own (on the screen, not only marked
// visible); while open it takes Enter and Escape from the dialog around it:
// Escape closes the list alone, Enter picks the item the arrows reached.
TEST_F(EntreesSkinees, TheOpenComboListTakesTheDialogKeys) {
  TForm f;
  f.SetBounds(0, 0, 300, 200);
  auto* c = new TQSbsSkinComboBox(&f);
  c->SetParent(&f);
  c->SetBounds(10, 10, 150, 17);
  for (const char* s : {"Matières", "Enseignants", "Classes"}) c->Items()->Add(s);
  // Starting on the first item matters twice below: Escape has to leave it alone, and the arrow
  // keys count from it.
  c->SetItemIndex(0);
  int fermetures = 0, changements = 0;
  auto* annuler = new TButton(&f);
  annuler->SetParent(&f);
  annuler->Cancel = true;
  annuler->OnClick = [&](TObject*) { ++fermetures; };
  c->OnChange = [&](TObject*) { ++changements; };
  f.Show();
  c->SetFocus();

  c->Perform(WM_KEYDOWN, KeyWParam(VK_F4, {}));
  ASSERT_TRUE(c->DroppedDown());
  EXPECT_TRUE(c->ListBox()->HandleAllocated());
  // Asking for all keys is how an open combo box keeps Enter and Escape away from the dialog,
  // whose Cancel button would otherwise react to Escape.
  EXPECT_TRUE(c->Perform(WM_GETDLGCODE) & DLGC_WANTALLKEYS);
  c->Perform(WM_KEYDOWN, KeyWParam(VK_ESCAPE, {}));
  EXPECT_FALSE(c->DroppedDown());
  EXPECT_EQ(fermetures, 0);
  // Closing with Escape chooses nothing, so OnChange stays silent.
  EXPECT_EQ(changements, 0);

  c->Perform(WM_KEYDOWN, KeyWParam(VK_DOWN, TShiftState{ssAlt}));
  ASSERT_TRUE(c->DroppedDown());
  c->Perform(WM_KEYDOWN, KeyWParam(VK_DOWN, {}));
  c->Perform(WM_KEYDOWN, KeyWParam(VK_DOWN, {}));
  // From index 0, two presses reach index 2, the last of the three items; the third press neither
  // wraps round nor closes the list.
  c->Perform(WM_KEYDOWN, KeyWParam(VK_DOWN, {}));  // stays on the last one
  // Moving through the open list is provisional: OnChange waits for Enter, then comes once,
  // however many items were passed.
  EXPECT_EQ(changements, 0);
  c->Perform(WM_KEYDOWN, KeyWParam(VK_RETURN, {}));
  EXPECT_FALSE(c->DroppedDown());
  EXPECT_EQ(c->GetText(), "Classes");
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(fermetures, 0);

  // Closed, Escape is the dialog's again.
  c->Perform(WM_KEYDOWN, KeyWParam(VK_ESCAPE, {}));
  EXPECT_EQ(fermetures, 1);
}

TEST_F(EntreesSkinees, NumericEditDecimalPointAndLimits) {
  TForm f;
  auto* n = new TQSbsSkinNumericEdit(&f);
  n->SetParent(&f);
  n->ValueType = vtFloat;
  char vu = 0;
  n->OnKeyPress = [&](TObject*, char& k) { vu = k; };
  n->Perform(WM_CHAR, '.', 0);
  // The handler sees the character after conversion: the point typed becomes the comma, the French
  // decimal separator.
  EXPECT_EQ(vu, ',');
  n->OnKeyPress = nullptr;
  n->ValueType = vtInteger;
  n->MinValue = 0;
  n->MaxValue = 100;
  int corrections = 0;
  n->OnAutoCorrectionMinMax = [&](TObject* s) {
    EXPECT_EQ(s, n);
    ++corrections;
  };
  n->SetText("150");
  // Limits are applied when the focus is lost, not while typing. 150 is then brought down to 100
  // and the correction handler runs once.
  n->Perform(WM_KILLFOCUS, 0, 0);
  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(n->Value(), 100);
  n->SetText("50");
  n->Perform(WM_KILLFOCUS, 0, 0);
  // 50 lies between 0 and 100, so leaving the edit does not call the correction handler again and
  // the count stays at 1.
  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(n->Value(), 50);
  n->SetText("abc");  // not a number: the value stays
  EXPECT_EQ(n->ValeurDuTexte(), 50);
}

TEST_F(EntreesSkinees, TheEditsContextMenu) {
  TForm f;
  auto* e = new TQSbsSkinEdit(&f);
  e->SetParent(&f);
  e->SetText("cours");
  // The clipboard is shared, so text left there earlier would enable the paste item; the test
  // clears it here and again at its end.
  Clipboard()->Clear();
  e->SelectAll();
  TQSPopupMenu* m = e->ConstruireMenu();
  ASSERT_EQ(m->Items()->Count(), 8);
  EXPECT_EQ(m->Items()->Items(7)->Caption, "Sélectionner tout");
  // The whole text is selected, so there is nothing more to select and the item is off.
  EXPECT_FALSE(m->Items()->Items(7)->Enabled);
  EXPECT_FALSE(m->Items()->Items(4)->Enabled);  // "Coller" with an empty clipboard
  EXPECT_TRUE(m->Items()->Items(3)->Enabled);   // "Copier" with a selection
  EXPECT_EQ(m->Items()->Items(1)->Caption, "-");
  // Setting the start collapses the selection. Copying then has nothing to work on, while
  // selecting everything makes sense again, the reverse of the first menu.
  e->SetSelStart(2);
  Clipboard()->SetAsText("salle");
  m = e->ConstruireMenu();
  EXPECT_TRUE(m->Items()->Items(7)->Enabled);
  EXPECT_TRUE(m->Items()->Items(4)->Enabled);
  EXPECT_FALSE(m->Items()->Items(3)->Enabled);
  // The menu built last is also the one the edit holds as its PopupMenu.
  EXPECT_EQ(e->PopupMenu(), m);
  Clipboard()->Clear();
}

TEST_F(EntreesSkinees, TheDateEditRefusesForbiddenAndImpossibleDates) {
  TForm f;
  auto* d = new TQSbsSkinDateEdit(&f);
  d->SetParent(&f);
  d->SetJoursInterdits({Sun});
  EXPECT_FALSE(d->TexteValide("02/03/2008"));  // a Sunday
  EXPECT_TRUE(d->TexteValide("03/03/2008"));
  // February 2008 has 29 days, so the 31st is refused even without a limit or a forbidden day.
  EXPECT_FALSE(d->TexteValide("31/02/2008"));
  // An unfinished date has to be accepted, or nobody could type one; the checks apply once the
  // mask is filled.
  EXPECT_TRUE(d->TexteValide("3_/__/____"));
  EXPECT_TRUE(d->Calendrier()->JoursInterdits().Contains(Sun));
  d->SetMinDate(EncodeDate(2008, 3, 15));
  EXPECT_EQ(d->Calendrier()->DateMin(), EncodeDate(2008, 3, 15));
  // The minimum itself, 15 March, is the first date allowed; the day before is refused.
  EXPECT_FALSE(d->TexteValide("14/03/2008"));
  int changements = 0;
  d->OnDateChange = [&](TObject*) { ++changements; };
  // Changes the date and the displayed text like SetDate, but without calling OnDateChange, for
  // code that must not trigger its own handler.
  d->SetDateSansNotification(EncodeDate(2008, 3, 20));
  EXPECT_EQ(changements, 0);
  EXPECT_EQ(d->EditText(), "20/03/2008");
  d->SetDate(EncodeDate(2008, 3, 21));
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(d->Height(), 17);
}

TEST_F(EntreesSkinees, RegionsAndSkinDataFromTheParent) {
  TQSbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  // The form is freed by hand at the end of the test, while both skin data objects are still
  // alive, so its controls do not outlive the data they point to.
  auto* f = NewForm<TForm>();
  f->SetBounds(0, 0, 300, 200);
  auto* p = new TQSSkinPanel(f);
  p->SetParent(f);
  p->SetBounds(0, 0, 300, 200);
  auto* e = new TQSbsSkinEdit(f);
  e->SetParent(p);
  e->SetBounds(10, 10, 100, 17);
  f->Show();
  EXPECT_EQ(e->GetQSSkinData(), nullptr);
  EXPECT_EQ(e->WSHandle()->WindowRegion(), nullptr);
  // The edit was given no data of its own: setting it on the panel passes it down to the child
  // already placed there.
  p->SetQSSkinData(&donnees);
  EXPECT_EQ(e->GetQSSkinData(), &donnees);
  EXPECT_EQ(e->WSHandle()->WindowRegion(), nullptr);  // the empty skin has no "edit" element
  // A skin with an "edit" element: the button region (style 0).
  TQSbsSkinData avecElement;
  avecElement.AddElement(new TbsDataSkinControl("edit"));
  avecElement.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  e->SetQSSkinData(&avecElement);
  ASSERT_NE(e->WSHandle()->WindowRegion(), nullptr);
  EXPECT_EQ(*RegionDataOf(e->WSHandle()->WindowRegion()), RegionBoutonDonnees(100, 17, 0));
  // Going back to a skin without the element has to remove the region too, or the edit would stay
  // clipped to the old shape.
  e->SetQSSkinData(&donnees);
  EXPECT_EQ(e->WSHandle()->WindowRegion(), nullptr);
  f->Free();
}

TEST_F(EntreesSkinees, TheMonthCalendarUnderItsLimits) {
  TForm f;
  auto* c = new TQSbsSkinMonthCalendar(&f);
  c->SetParent(&f);
  c->SetDate(EncodeDate(2008, 5, 5));
  c->SetDateMin(EncodeDate(2008, 3, 15));
  c->SetDateMax(EncodeDate(2008, 6, 10));
  // The month list is cut to the limits: 15 March to 10 June leaves March, April, May and June, so
  // index 0 is March and not January.
  ASSERT_EQ(c->ChoixMois()->Items()->Count(), 4);
  EXPECT_EQ(c->ChoixMois()->Items()->Strings(0), "mars");
  EXPECT_EQ(c->ChoixMois()->Items()->Strings(3), "juin");
  EXPECT_EQ(c->ChoixMois()->GetText(), "mai");
  c->SetDate(EncodeDate(2008, 1, 1));
  // A date below the minimum is not refused but moved to it: 1 January becomes 15 March.
  EXPECT_EQ(c->Date(), EncodeDate(2008, 3, 15));
  EXPECT_EQ(c->ChoixAnnee()->Value(), 2008);
  EXPECT_EQ(c->ChoixAnnee()->MinValue(), 2008);
  // Choosing a month in the list.
  TForm g;
  auto* libre = new TQSbsSkinMonthCalendar(&g);
  libre->SetParent(&g);
  libre->SetDate(EncodeDate(2008, 1, 31));
  int clics = 0;
  libre->OnClick = [&](TObject*) { ++clics; };
  // Without limits the list holds the whole year, so index 1 is February.
  libre->ChoixMois()->ListBox()->SurChoix(1);
  // The 31st does not exist in February, so the day is brought back to the last of the month, the
  // 29th in the leap year 2008. A year later the same rule gives the 28th.
  EXPECT_EQ(libre->Date(), EncodeDate(2008, 2, 29));
  EXPECT_EQ(clics, 1);
  libre->ChangerAnnee(1);
  EXPECT_EQ(libre->Date(), EncodeDate(2009, 2, 28));
}

TEST_F(EntreesSkinees, ForbiddenDaysCannotBePicked) {
  TForm f;
  f.SetBounds(0, 0, 300, 300);
  auto* c = new TQSbsSkinMonthCalendar(&f);
  c->SetParent(&f);
  c->SetDate(EncodeDate(2008, 3, 3));
  c->SetJoursInterdits({Sat, Sun});
  int choix = 0;
  c->OnNumberClick = [&](TObject*) { ++choix; };
  // The grid is asked for the cell rectangles, so the clicks do not depend on the layout; 4 pixels
  // in from the corner is inside the cell.
  TGrilleCalendrier g = c->Grille();
  TRect samedi = g.CelluleJour(8);  // 8 March 2008, a Saturday
  c->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(samedi.Left + 4, samedi.Top + 4));
  c->Perform(WM_LBUTTONUP, 0, MakeLParam(samedi.Left + 4, samedi.Top + 4));
  EXPECT_EQ(c->Date(), EncodeDate(2008, 3, 3));
  // A forbidden day swallows the whole click: the date stays and OnNumberClick is not raised.
  EXPECT_EQ(choix, 0);
  TRect lundi = g.CelluleJour(10);
  c->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(lundi.Left + 4, lundi.Top + 4));
  c->Perform(WM_LBUTTONUP, 0, MakeLParam(lundi.Left + 4, lundi.Top + 4));
  EXPECT_EQ(c->Date(), EncodeDate(2008, 3, 10));
  EXPECT_EQ(choix, 1);
}

namespace {

// The key test of a typed character, as the edit runs it.
class TDateEssai : public TQSbsSkinDateEdit {
 public:
  using TQSbsSkinDateEdit::TQSbsSkinDateEdit;
  // KeyPress takes the character by reference and sets it to 0 to refuse it, so the returned value
  // tells whether the key was accepted.
  char Taper(char c) {
    KeyPress(c);
    return c;
  }
};

}  // namespace

TEST_F(EntreesSkinees, AKeyThatWouldMakeAForbiddenDateIsRefused) {
  TForm f;
  auto* d = new TDateEssai(&f);
  d->SetParent(&f);
  d->SetJoursInterdits({Sun});
  d->SetText("02/03/200");
  // The mask fills the missing place with an underscore; position 9 is then the last digit of the
  // year, the one still to be typed.
  ASSERT_EQ(d->EditText(), "02/03/200_");
  d->SetSelStart(9);
  EXPECT_EQ(d->Taper('8'), 0);    // 2 March 2008, a Sunday
  EXPECT_EQ(d->Taper('9'), '9');  // 2 March 2009, a Monday
  d->SetText("31/0_/2008");
  // Position 4 is the second digit of the month: a 2 would give 31 February, a 3 gives 31 March.
  d->SetSelStart(4);
  EXPECT_EQ(d->Taper('2'), 0);  // 31/02/2008 does not exist
  EXPECT_EQ(d->Taper('3'), '3');
  d->SetSelStart(2);  // before the separator: the key goes to the month
  EXPECT_EQ(d->Taper('1'), '1');
}

TEST_F(EntreesSkinees, ThePopUpCalendarHidesWhenItLosesTheActivationWithTheMouseOutside) {
  TForm f;
  f.SetBounds(0, 0, 300, 200);
  auto* d = new TQSbsSkinDateEdit(&f);
  d->SetParent(&f);
  d->SetBounds(10, 10, 110, 17);
  f.Show();
  d->AfficherCalendrier(true);
  TQSbsSkinPopupMonthCalendar* c = d->Calendrier();
  EXPECT_TRUE(c->Visible());
  EXPECT_EQ(c->Perform(WM_MOUSEACTIVATE, 0, 0), 3);  // a click leaves the activation to the edit's form
  TPoint souris;
  ASSERT_TRUE(GetCursorPos(souris));
  // Placed 50 pixels away from the real cursor on both axes, so the mouse is certainly outside
  // when the deactivation message arrives.
  c->SetBounds(souris.X + 50, souris.Y + 50, 200, 150);
  c->Perform(WM_NCACTIVATE, 0, 0);
  EXPECT_FALSE(c->Visible());
  // Picking a day sets the edit's date and closes the calendar.
  d->SetDate(EncodeDate(2008, 3, 3));
  d->AfficherCalendrier(true);
  int changements = 0;
  // Set after SetDate, so that the count covers the picked day alone.
  d->OnDateChange = [&](TObject*) { ++changements; };
  TRect jour = c->Grille().CelluleJour(12);
  c->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(jour.Left + 4, jour.Top + 4));
  c->Perform(WM_LBUTTONUP, 0, MakeLParam(jour.Left + 4, jour.Top + 4));
  EXPECT_FALSE(c->Visible());
  EXPECT_EQ(d->Date(), EncodeDate(2008, 3, 12));
  EXPECT_EQ(d->EditText(), "12/03/2008");
  EXPECT_EQ(changements, 1);
  f.Hide();
}
