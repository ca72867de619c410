/*
 * Checks text search and character formatting of the rich edit: a table of searches over one fixed
 * text, then formats set on a selection and read back through the same attributes object.
 */
#include "platform/qt/RichEdit.h"

#include <gtest/gtest.h>

#include "platform/qt/Forms.h"

TEST(RichEdit, FindTextTable) {
  TRichEdit e;
  // Offsets are 0-based, count a line break as two characters and an accented letter as one:
  // "Salle A1" fills 0 to 7, the break 8 and 9, so the second line starts at 10 and "Été" at 30.
  e.SetText("Salle A1\r\nsalle B2, salles C\r\nÉté");
  struct Case {
    const char* text;
    // A length of -1 searches to the end of the text; otherwise the whole match must fit, so 4
    // characters cannot hold "salle".
    Integer start, length;
    TSearchTypes options;
    Integer found;
  } cases[] = {
      {"salle", 0, -1, {}, 0},
      {"salle", 0, -1, {stMatchCase}, 10},
      {"salle", 1, -1, {}, 10},
      {"salle", 11, -1, {stWholeWord}, -1},   // "salles" is another word
      {"salle", 11, -1, {}, 20},
      {"salle", 0, 4, {}, -1},                // beyond the range
      {"été", 0, -1, {}, 30},                 // letters of the code page fold too
      {"Été", 0, -1, {stMatchCase, stWholeWord}, 30},
      {"", 0, -1, {}, -1},
      {"A1", 50, -1, {}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(e.FindText(c.text, c.start, c.length, c.options), c.found) << c.text << " " << c.start;
}

TEST(RichEdit, SelectionAttributesApplyToTheSelectedCharacters) {
  TForm* f = NewForm<TForm>();
  auto* e = new TRichEdit(f);
  e->SetParent(f);
  e->SetBounds(0, 0, 200, 100);
  e->Font()->SetName("Arial");
  e->Font()->SetSize(10);
  e->SetText("Lundi Mardi");
  int selChanges = 0;
  e->OnSelectionChange = [&](TObject*) { ++selChanges; };
  f->Show();
  e->SetSelStart(6);
  e->SetSelLength(5);
  e->SelAttributes()->SetStyle({fsBold});
  e->SelAttributes()->SetColor(clRed);
  e->SelAttributes()->SetSize(14);
  EXPECT_EQ(e->SelAttributes()->Style(), TFontStyles({fsBold}));
  EXPECT_EQ(e->SelAttributes()->Color(), clRed);
  EXPECT_EQ(e->SelAttributes()->Size(), 14);
  EXPECT_EQ(e->Text(), "Lundi Mardi");  // formats leave the text alone
  // Characters 1 and 2 lie outside the formatted range 6 to 10, so they still show the control's
  // font.
  e->SetSelStart(1);
  e->SetSelLength(2);
  EXPECT_TRUE(e->SelAttributes()->Style().Empty());
  EXPECT_EQ(e->SelAttributes()->Size(), 10);
  // The defaults are the control's font.
  e->DefAttributes()->SetStyle({fsItalic});
  EXPECT_TRUE(e->Font()->Style().Contains(fsItalic));
  EXPECT_EQ(e->DefAttributes()->Name(), "Arial");
  f->Free();
}
