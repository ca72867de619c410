/*
 * Exercises the string list as a sorted set, a name=value table, a delimited text and an owner of
 * objects. Most tests fill a list, change a setting or its order, then compare the whole content
 * through one helper that copies it to a vector. Sorting, duplicate handling and case sensitivity
 * act together, since each decides where an added string lands and whether a lookup finds it.
 */
#include <gtest/gtest.h>

#include "platform/Classes.h"
#include "platform/Streams.h"
#include "support/TestSupport.h"

namespace {

// Copies the items to a vector, so that one comparison checks count, order and content and a
// failure prints both lists.
std::vector<std::string> Lines(const TStrings& l) {
  std::vector<std::string> out;
  for (Integer i = 0; i < l.Count(); ++i) out.push_back(l[i]);
  return out;
}

using V = std::vector<std::string>;

TEST(TStringList, SortedUsesFrenchCaseInsensitiveOrder) {
  TStringList l;
  for (const char* s : {"zèbre", "Élève", "cote", "côte", "Abricot", "enseignant", "coter"}) l.Add(s);
  l.SetSorted(true);
  // Accents only break ties: "côte" follows "cote" but precedes "coter". Plain byte order would
  // put "Élève" after "zèbre".
  EXPECT_EQ(Lines(l), (V{"Abricot", "cote", "côte", "coter", "Élève", "enseignant", "zèbre"}));
  l.Add("bateau");
  EXPECT_EQ(l.IndexOf("BATEAU"), 1);
  Integer at = -1;
  // On a miss, Find returns the index where the string would be inserted: five items, "Abricot" to
  // "coter", come before "dé".
  EXPECT_FALSE(l.Find("dé", at));
  EXPECT_EQ(at, 5);  // after "coter"
  // In a sorted list the order decides the position, so writing at a chosen index is refused.
  EXPECT_THROW(l.Insert(0, "x"), EStringListError);
  EXPECT_THROW(l.Put(0, "x"), EStringListError);
}

TEST(TStringList, DuplicatesOnSortedLists) {
  TStringList ignore;
  ignore.SetSorted(true);
  EXPECT_EQ(ignore.Add("b"), 0);
  EXPECT_EQ(ignore.Add("a"), 0);
  EXPECT_EQ(ignore.Add("B"), 1);  // equal ignoring case: the existing index
  EXPECT_EQ(ignore.Count(), 2);

  TStringList error;
  error.SetSorted(true);
  error.SetDuplicates(dupError);
  error.Add("a");
  EXPECT_THROW(error.Add("A"), EStringListError);

  TStringList accept;
  accept.SetSorted(true);
  accept.SetDuplicates(dupAccept);
  accept.Add("a");
  accept.Add("b");
  accept.Add("A");
  EXPECT_EQ(accept.Count(), 3);
  EXPECT_EQ(Lines(accept), (V{"A", "a", "b"}));  // added before its equals

  // Unsorted lists accept anything.
  TStringList plain;
  plain.Add("a");
  plain.Add("a");
  EXPECT_EQ(plain.Count(), 2);
}

TEST(TStringList, CaseSensitiveListsCompareWithCase) {
  TStringList l;
  l.SetCaseSensitive(true);
  l.Add("abc");
  EXPECT_EQ(l.IndexOf("ABC"), -1);
  l.SetCaseSensitive(false);
  EXPECT_EQ(l.IndexOf("ABC"), 0);
  // Changing the setting re-sorts a sorted list so that Find stays right.
  TStringList s;
  s.SetSorted(true);
  s.SetDuplicates(dupAccept);
  // Each string goes in before its equals, so ignoring case the list becomes a, A, B, b. A binary
  // search that compares with case needs the order rebuilt first.
  for (const char* x : {"b", "A", "a", "B"}) s.Add(x);
  s.SetCaseSensitive(true);
  Integer i = -1;
  EXPECT_TRUE(s.Find("B", i));
  EXPECT_EQ(s[i], "B");
}

TEST(TStringList, NamesAndValues) {
  TStringList l;
  l.Add("Serveur=localhost");
  l.Add("Port=8080");
  l.Add("sans signe");
  l.Add("Vide=");
  EXPECT_EQ(l.Names(0), "Serveur");
  // A line without an equals sign has an empty name, while "Vide=" has a name and an empty value.
  EXPECT_EQ(l.Names(2), "");
  EXPECT_EQ(l.Values("port"), "8080");
  EXPECT_EQ(l.Values("Absent"), "");
  EXPECT_EQ(l.ValueFromIndex(1), "8080");
  EXPECT_EQ(l.IndexOfName("VIDE"), 3);
  l.SetValue("Port", "9090");
  EXPECT_EQ(l[1], "Port=9090");
  l.SetValue("Nouveau", "a=b");
  // Only the first equals sign separates, so the value may contain others.
  EXPECT_EQ(l[4], "Nouveau=a=b");
  EXPECT_EQ(l.Values("Nouveau"), "a=b");
  // Setting an empty value deletes the line: five lines become four.
  l.SetValue("Serveur", "");
  EXPECT_EQ(l.IndexOfName("Serveur"), -1);
  EXPECT_EQ(l.Count(), 4);
}

TEST(TStringList, CommaTextBothWays) {
  TStringList l;
  for (const char* s : {"a", "b c", "", "d\"e", "f,g"}) l.Add(s);
  // Items with a blank, a comma or a quote are quoted and inner quotes doubled; an empty item
  // among others stays bare.
  EXPECT_EQ(l.CommaText(), "a,\"b c\",,\"d\"\"e\",\"f,g\"");
  TStringList back;
  back.SetCommaText(l.CommaText());
  EXPECT_EQ(Lines(back), Lines(l));

  struct Case {
    const char* text;
    V items;
  };
  // A trailing comma announces one more, empty item. A quoted empty string is one item, whereas
  // empty text is none.
  const Case cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {" a , b ", {"a", "b"}},
      {"a b", {"a", "b"}},  // blanks separate too
      {"a,", {"a", ""}},
      {"\"x, y\",z", {"x, y", "z"}},
      {"\"\"", {""}},
      {"", {}},
  };
  for (const Case& c : cases) {
    TStringList t;
    t.SetCommaText(c.text);
    EXPECT_EQ(Lines(t), c.items) << c.text;
  }
  TStringList single;
  single.Add("");
  // The quotes keep a list of one empty string distinct from an empty list.
  EXPECT_EQ(single.CommaText(), "\"\"");
}

TEST(TStringList, DelimitedTextWithOwnDelimiterAndQuote) {
  TStringList l;
  l.Delimiter = ';';
  l.QuoteChar = '\'';
  l.SetDelimitedText("un;'deux; trois';quatre cinq");
  EXPECT_EQ(Lines(l), (V{"un", "deux; trois", "quatre", "cinq"}));
  // With StrictDelimiter on, only the semicolon separates: blanks no longer split or get trimmed,
  // and need no quotes when written.
  l.StrictDelimiter = true;
  l.SetDelimitedText("un; deux ;trois quatre");
  EXPECT_EQ(Lines(l), (V{"un", " deux ", "trois quatre"}));
  EXPECT_EQ(l.DelimitedText(), "un; deux ;trois quatre");
  EXPECT_EQ(l.Delimiter, ';');  // CommaText leaves the settings alone
  l.CommaText();
  EXPECT_EQ(l.Delimiter, ';');
}

TEST(TStringList, TextWritesCrLfAndReadsEveryLineEnd) {
  TStringList l;
  l.SetText("a\r\nb\nc\rd\r\n\r\ne");
  EXPECT_EQ(Lines(l), (V{"a", "b", "c", "d", "", "e"}));
  EXPECT_EQ(l.Text(), "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
  // A final line end closes the last line and does not add an empty one.
  l.SetText("x\n");
  EXPECT_EQ(Lines(l), (V{"x"}));
  l.SetText("");
  EXPECT_EQ(l.Count(), 0);
}

TEST(TStringList, FilesAndStreamsKeepBytes) {
  testsupport::TempDir tmp;
  TStringList l;
  l.Add("Élève");
  l.Add("février");
  l.SaveToFile(tmp.File("l.txt"));
  // One byte per accented letter (É is C9, è is E8), and CR LF after the last line too.
  EXPECT_EQ(testsupport::Hex(testsupport::ReadFileBytes(tmp.File("l.txt"))),
            "C9 6C E8 76 65 0D 0A 66 E9 76 72 69 65 72 0D 0A");
  TStringList back;
  back.LoadFromFile(tmp.File("l.txt"));
  EXPECT_TRUE(back.Equals(l));
  EXPECT_THROW(back.LoadFromFile(tmp.File("absent.txt")), EFOpenError);

  TMemoryStream m;
  l.SaveToStream(m);
  // Saving leaves the position at the end, so loading needs a rewind.
  m.SetPosition(0);
  TStringList fromStream;
  fromStream.LoadFromStream(m);
  EXPECT_EQ(Lines(fromStream), Lines(l));
}

TEST(TStringList, UpdatesRaiseOneChange) {
  TStringList l;
  int changes = 0, changing = 0;
  l.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &l);
    ++changes;
  };
  l.OnChanging = [&](TObject*) { ++changing; };
  l.Add("a");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(changing, 1);
  // OnChanging fires when the batch opens and OnChange when it closes, so three edits add one to
  // each counter.
  l.BeginUpdate();
  l.Add("b");
  l.Add("c");
  l.Delete(0);
  EXPECT_EQ(changes, 1);
  l.EndUpdate();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(changing, 2);
  l.SetCommaText("x,y");
  EXPECT_EQ(changes, 3);
}

TEST(TStringList, ObjectsMoveWithTheirStrings) {
  TObject a, b;
  TStringList l;
  l.AddObject("a", &a);
  l.AddObject("b", &b);
  l.Move(0, 1);
  EXPECT_EQ(l[1], "a");
  EXPECT_EQ(l.Objects(1), &a);
  EXPECT_EQ(l.IndexOfObject(&b), 0);
  l.Exchange(0, 1);
  EXPECT_EQ(l.Objects(0), &a);
  // The negated comparison sorts in descending order; the objects must follow their strings.
  l.CustomSort([](TStringList* list, Integer i, Integer j) { return -list->Strings(i).compare(list->Strings(j)); });
  EXPECT_EQ(Lines(l), (V{"b", "a"}));
  EXPECT_EQ(l.Objects(0), &b);
  EXPECT_THROW(l.Objects(2), EListError);
}

TEST(TStringList, OwnedObjectsAreFreed) {
  TStringList l(true);
  l.AddObject("a", new TObject);
  l.AddObject("b", new TObject);
  l.AddObject("c", new TObject);
  l.Move(0, 2);  // moving keeps the object alive
  // After the move the order is b, c, a, so this drops b's object, Clear the other two, and the
  // list's destructor the one added last.
  l.Delete(0);
  l.Clear();
  l.AddObject("d", new TObject);
  // The sanitizer reports a leak or a double free if ownership is wrong.
}

}  // namespace
