// ui_gallery <folder>: builds a few forms with the layer's controls, renders
// them offscreen and writes PNG files (each also magnified three times) for a
// reviewer to look at. Runs with QT_QPA_PLATFORM=offscreen when unset.
#include "platform/qt/gallery/Gallery.h"

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps_p.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/CheckLst.h"
#include "platform/qt/ListView.h"
#include "platform/qt/Menus.h"
#include "platform/qt/Spin.h"
#include "platform/qt/EntryFields.h"
#include "platform/qt/TreeView.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Mask.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"

namespace {

// Set once by main before the first page is built, and read by each save. The separator is added
// when a path is made, so the folder is given without one.
std::string gFolder;

// The map is built on first use. Static TGalleryPage objects in other source files may run their
// constructors before this file's globals are ready, and a plain global map could then be used too
// early. Being a std::map, it also gives the name order in which main walks the pages.
std::map<std::string, TGalleryBuild>& RegisteredPages() {
  static std::map<std::string, TGalleryBuild> pages;
  return pages;
}

void Save(TCustomForm* f, const std::string& name) { SaveGalleryForm(f, name); }

}  // namespace

// Registering the same name again replaces the earlier page without a message. Initialization
// order between source files is not fixed, so names must differ for the outcome to be certain.
TGalleryPage::TGalleryPage(const char* name, TGalleryBuild build) { RegisteredPages()[name] = build; }

void SaveGalleryForm(TWinControl* f, const std::string& name) {
  // Lets pending work run first: layout after Show and the repaint asked for by Invalidate must be
  // done before the picture is taken.
  Application->ProcessMessages();
  TBitmap shot;
  // A window that draws nothing is reported on stderr and gives no file; the remaining pages are
  // still built.
  if (!HandleFromWnd(f->Handle())->PaintTo(shot)) {
    std::fprintf(stderr, "%s: nothing drawn\n", name.c_str());
    return;
  }
  shot.Flush();
  // The ARGB32 format is needed by the loop below: there a pixel value of 0 is fully transparent,
  // while in a format without alpha it would be black. The conversion works on a separate image,
  // so the bitmap itself is not changed.
  QImage img = GraphicQImage(&shot)->convertToFormat(QImage::Format_ARGB32);
  // A window without a region gives null here and keeps its full rectangle.
  if (const TRegionData* r = RegionDataOf(HandleFromWnd(f->Handle())->WindowRegion())) {
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (!r->Contains(x, y)) img.setPixel(x, y, 0);
  }
  std::string path = gFolder + "/" + name + ".png";
  img.save(QString::fromStdString(path), "PNG");
  // FastTransformation takes the nearest pixel without smoothing, so each pixel becomes a sharp 3
  // by 3 block: a 360 by 250 form gives 1080 by 750.
  img.scaled(img.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
      .save(QString::fromStdString(gFolder + "/" + name + "_x3.png"), "PNG");
  std::printf("%s\n", path.c_str());
}

namespace {

// The new control belongs to its parent's owner, or to the parent when that has none, so controls
// nested in a group share the owner of the group itself. The parent is set before the bounds,
// which are relative to it. Callers pass zero sizes where auto-sizing or an alignment set
// afterwards decides.
template <typename T>
T* Add(TWinControl* parent, Integer l, Integer t, Integer w, Integer h) {
  auto* c = new T(parent->Owner() ? parent->Owner() : parent);
  c->SetParent(parent);
  c->SetBounds(l, t, w, h);
  return c;
}

// A dialog: a panel with a caption, labels, an edit with a mask, a combo box,
// check and radio boxes in a group, buttons, and a rounded outline.
void DialogForm() {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 360, 250);
  f->Font()->SetName("Tahoma");
  f->SetColor(RGB(0xF2, 0xF2, 0xF2));

  auto* band = Add<TPanel>(f, 0, 0, 360, 28);
  band->SetAlign(alTop);
  band->SetCaption("Coordonnées de l'élève");
  band->SetColor(RGB(0x73, 0x73, 0x73));
  band->Font()->SetColor(clWhite);
  band->Font()->SetStyle({fsBold});
  band->SetBevelOuter(bvNone);

  auto* name = Add<TLabel>(f, 16, 44, 0, 0);
  name->SetCaption("&Nom :");
  auto* nameEdit = Add<TEdit>(f, 110, 40, 150, 21);
  nameEdit->SetText("Dupré");
  // Links the label to the field: the & in the caption makes N an accelerator, and it is this link
  // that sends the focus to the edit.
  name->FocusControl = nameEdit;

  auto* phone = Add<TLabel>(f, 16, 74, 0, 0);
  phone->SetCaption("Téléphone :");
  auto* phoneEdit = Add<TMaskEdit>(f, 110, 70, 150, 21);
  // The 0 in the second part means the spaces of the mask are not part of the text, so the text
  // below is given as bare digits. Eight digits for ten places leave two to be drawn with the
  // blank character, the underscore.
  phoneEdit->SetEditMask("!99 99 99 99 99;0;_");
  phoneEdit->SetText("06123456");

  auto* cls = Add<TLabel>(f, 16, 104, 0, 0);
  cls->SetCaption("Classe :");
  auto* combo = Add<TComboBox>(f, 110, 100, 150, 21);
  combo->SetStyle(csDropDownList);
  for (const char* c : {"6e A", "5e B", "4e C", "3e D"}) combo->Items()->Add(c);
  // Indexes start at 0, so 2 selects "4e C".
  combo->SetItemIndex(2);

  auto* group = Add<TGroupBox>(f, 16, 130, 250, 72);
  group->SetCaption("Régime");
  auto* r1 = Add<TRadioButton>(group, 12, 20, 110, 17);
  r1->SetCaption("Externe");
  auto* r2 = Add<TRadioButton>(group, 12, 42, 110, 17);
  r2->SetCaption("Demi-pensionnaire");
  r2->SetChecked(true);
  auto* boarder = Add<TCheckBox>(group, 140, 20, 100, 17);
  boarder->SetCaption("Transport");
  boarder->SetChecked(true);

  auto* ok = Add<TButton>(f, 274, 170, 75, 25);
  ok->SetCaption("&Valider");
  ok->SetDefault(true);
  auto* cancel = Add<TButton>(f, 274, 204, 75, 25);
  cancel->SetCaption("Annuler");

  auto* progress = Add<TProgressBar>(f, 16, 214, 250, 14);
  progress->SetPosition(60);

  f->Show();
  // The rounded outline: a window region, framed two pixels wide.
  HRGN rgn = CreateRoundRectRgn(0, 0, f->Width() + 1, f->Height() + 1, 17, 17);
  // The region was made one pixel larger each way because GDI leaves out its right and bottom
  // edges; without that, the last column and row would be cut off. The paint handler below asks
  // the window for its region again and does not keep rgn.
  SetWindowRgn(f->Handle(), rgn, true);
  f->OnPaint = [f](TObject*) {
    TBrush border;
    border.SetColor(RGB(0x73, 0x73, 0x73));
    FrameRgn(f->Canvas()->Handle(), HandleFromWnd(f->Handle())->WindowRegion(), border.Handle(), 2, 2);
  };
  // The handler is assigned after Show, so a new paint has to be requested. It is carried out when
  // SaveGalleryForm processes the messages.
  f->Invalidate();
  Save(f, "dialog");
  f->Free();
}

// The canvas with the original's pixel rules: lines, fills, hatches, text.
void CanvasForm() {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 320, 200);
  f->SetColor(clWhite);
  auto* box = Add<TPaintBox>(f, 0, 0, 320, 200);
  // Nothing is drawn at this point: the handler runs when the box is painted. It captures the
  // pointer by value, which stays valid until the form is freed after the save.
  box->OnPaint = [box](TObject*) {
    TCanvas* c = box->Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect({0, 0, 320, 200});
    // Pen, brush and font keep their settings from one shape to the next, so each change below
    // also holds for what follows it. Moving a shape means checking which settings it inherits.
    c->Pen()->SetColor(clNavy);
    c->Brush()->SetColor(RGB(0xFF, 0xB7, 0x93));
    c->Rectangle(10, 10, 90, 60);
    c->Brush()->SetColor(RGB(0x90, 0xFB, 0x90));
    c->Ellipse(100, 10, 180, 60);
    c->Brush()->SetColor(RGB(0x85, 0xFA, 0xFC));
    c->RoundRect(190, 10, 310, 60, 16, 16);
    c->Brush()->SetColor(clRed);
    c->Brush()->SetStyle(bsBDiagonal);
    c->Polygon({{10, 120}, {60, 70}, {110, 120}});
    // Back to a solid fill, otherwise the hatch would carry on into later shapes.
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clWhite);
    // Drawn while the pen is still one pixel wide, because GDI draws a wider dotted pen as a solid
    // line. The style is therefore reset before the width becomes 3.
    c->Pen()->SetStyle(psDot);
    c->MoveTo(120, 75);
    c->LineTo(310, 75);
    c->Pen()->SetStyle(psSolid);
    c->Pen()->SetWidth(3);
    c->MoveTo(120, 90);
    c->LineTo(200, 120);
    c->Pen()->SetWidth(1);
    c->Font()->SetName("Arial");
    // A negative height asks for characters 11 pixels high; a positive one would include the
    // internal leading and give smaller letters.
    c->Font()->SetHeight(-11);
    // Without a fill, the rectangle and the texts below leave the pixels behind them as they are.
    c->Brush()->SetStyle(bsClear);
    TRect r{210, 85, 310, 140};
    c->Pen()->SetColor(clGray);
    c->Rectangle(r);
    // Shrinks r in place after its outline is drawn: {210, 85, 310, 140} becomes {213, 88, 307,
    // 137}, which keeps the wrapped text three pixels off the border.
    InflateRect(r, -3, -3);
    c->DrawText("Texte coupé aux mots dans son rectangle, centré.", r, DT_WORDBREAK | DT_CENTER);
    // The unit is a tenth of a degree, counter-clockwise: 450 makes the text climb at 45 degrees.
    // It goes back to 0 before the next level text.
    c->Font()->SetOrientation(450);
    c->Font()->SetColor(clMaroon);
    c->TextOut(30, 190, "Texte tourné");
    c->Font()->SetOrientation(0);
    c->Font()->SetColor(clBlack);
    c->TextOut(120, 160, "Focus :");
    c->DrawFocusRect({170, 155, 300, 180});
  };
  f->Show();
  Save(f, "canvas");
  f->Free();
}

// Pages, a tree, speed buttons, an entry field with a picture mask, a scroll box.
void ControlsForm() {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 360, 230);
  f->Font()->SetName("Tahoma");
  auto* pages = Add<TPageControl>(f, 8, 8, 200, 150);
  for (const char* caption : {"Cursus", "Modules", "Familles"}) {
    auto* sheet = new TTabSheet(f);
    sheet->SetCaption(caption);
    // Attaching the sheet adds it to the pages in loop order, so Pages(0) below is "Cursus".
    sheet->SetPageControl(pages);
  }
  auto* tree = Add<TTreeView>(pages->Pages(0), 0, 0, 0, 0);
  tree->SetAlign(alClient);
  TTreeNode* bts = tree->Items()->Add(nullptr, "BTS SIO");
  tree->Items()->AddChild(bts, "Mathématiques");
  tree->Items()->AddChild(bts, "Anglais");
  tree->Items()->Add(nullptr, "Licence pro");
  // Done once the children exist. The false argument opens this node alone and not its
  // descendants.
  bts->Expand(false);

  TSpeedButton* group[3];
  Integer x = 220;
  for (auto*& b : group) {
    b = Add<TSpeedButton>(f, x, 10, 32, 26);
    // A non-zero group makes the buttons exclusive and lets one stay pressed. It has to be set
    // before SetDown(true) below, which has no effect on a button outside a group.
    b->GroupIndex = 1;
    b->SetFlat(b != group[0]);
    TBitmap* g = b->Glyph();
    g->SetSize(16, 16);
    // The whole glyph is filled first and the ellipse leaves its corners free, so the bottom-left
    // pixel stays fuchsia; that pixel gives the colour treated as transparent.
    g->Canvas()->Brush()->SetColor(clFuchsia);
    g->Canvas()->FillRect({0, 0, 16, 16});
    // x also identifies the button: 220, 256 and 292 for the three passes, hence navy, green and
    // maroon.
    g->Canvas()->Brush()->SetColor(x == 220 ? clNavy : x == 256 ? clGreen : clMaroon);
    g->Canvas()->Ellipse(2, 2, 14, 14);
    x += 36;
  }
  group[1]->SetDown(true);

  auto* amountLabel = Add<TLabel>(f, 220, 50, 0, 0);
  amountLabel->SetCaption("Heures :");
  auto* amount = Add<TEntryField>(f, 220, 66, 80, 21);
  amount->SetPictureMask("###.##");
  amount->SetText("12.50");

  auto* box = Add<TScrollBox>(f, 220, 96, 130, 90);
  // The boxes start at 4, 24 and so on to 104, and the last ends at 121, beyond the 90 pixels of
  // the scroll box, so there is something to scroll. Even values of i are ticked: weeks 36, 38 and
  // 40.
  for (Integer i = 0; i < 6; ++i) {
    auto* c = Add<TCheckBox>(box, 4, 4 + i * 20, 100, 17);
    c->SetCaption("Semaine " + std::to_string(36 + i));
    c->SetChecked(i % 2 == 0);
  }
  f->Show();
  Save(f, "controls");
  f->Free();
}

// A form with a menu bar, a report list beside a splitter, a radio group,
// a check list, a spin edit, a date picker, bitmap buttons and a status bar.
void ListsForm() {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 460, 300);
  f->Font()->SetName("Tahoma");
  auto* menu = new TMainMenu(f);
  for (const char* caption : {"&Fichier", "&Edition", "&Affichage", "&Aide"}) {
    TMenuItem* top = NewItem(caption, 0, false, true, nullptr);
    top->Add(NewItem("&Ouvrir...", ShortCut('O', {ssCtrl}), false, true, nullptr));
    menu->Items()->Add(top);
  }
  f->SetMenu(menu);
  auto* status = Add<TStatusBar>(f, 0, 0, 0, 19);
  status->Panels()->Add()->SetText("3 salles");
  status->Panels()->Items(0)->SetWidth(120);
  status->Panels()->Add()->SetText("Semaine 36");
  auto* list = Add<TListView>(f, 0, 0, 230, 0);
  list->SetAlign(alLeft);
  list->SetViewStyle(vsReport);
  list->RowSelect = true;
  list->SetGridLines(true);
  list->SetCheckboxes(true);
  list->Columns()->Add()->SetCaption("Salle");
  list->Columns()->Items(0)->SetWidth(110);
  TListColumn* places = list->Columns()->Add();
  places->SetCaption("Places");
  places->SetAlignment(taRightJustify);
  places->SetAutoSize(true);
  const char* rooms[][2] = {{"Amphithéâtre", "180"}, {"Salle 101", "32"}, {"Salle 102", "28"}, {"Labo B", "16"}};
  // The first string is the row's caption, shown in the first column; the second becomes sub-item
  // 0, shown under "Places".
  for (auto& r : rooms) {
    TListItem* it = list->Items()->Add();
    it->SetCaption(r[0]);
    it->SubItems()->Add(r[1]);
  }
  list->Items()->Item(1)->SetSelected(true);
  list->Items()->Item(2)->SetChecked(true);
  // Keeps the selected row highlighted while the list does not have the focus.
  list->HideSelection = false;
  // Its left of 240 lies beyond the list's width of 230, so left alignment places it after the
  // list; the panel aligned to the client area then takes what remains.
  auto* split = Add<TSplitter>(f, 240, 0, 4, 0);
  split->SetAlignment(alLeft);
  split->Beveled = true;
  auto* right = Add<TPanel>(f, 300, 0, 0, 0);
  right->SetAlign(alClient);
  right->SetBevelOuter(bvNone);
  right->SetCaption("");
  auto* radios = Add<TRadioGroup>(right, 6, 4, 210, 64);
  radios->SetCaption("Affichage");
  radios->SetColumns(2);
  for (const char* s : {"Jour", "Semaine", "Mois", "Année"}) radios->Items()->Add(s);
  radios->SetItemIndex(1);
  auto* checks = Add<TCheckListBox>(right, 6, 74, 120, 70);
  for (const char* s : {"Lundi", "Mardi", "Mercredi", "Jeudi"}) checks->Items()->Add(s);
  checks->SetChecked(0, true);
  checks->SetChecked(2, true);
  auto* spin = Add<TSpinEdit>(right, 134, 74, 80, 21);
  // The limits are set before the value, so 36 is checked against 1 to 52.
  spin->SetMaxValue(52);
  spin->SetMinValue(1);
  spin->SetValue(36);
  auto* date = Add<TDateTimePicker>(right, 134, 102, 80, 21);
  // A fixed date instead of today's keeps the picture the same from one run to the next.
  date->SetDate(EncodeDate(2026, 9, 7));
  auto* ok = Add<TBitBtn>(right, 40, 170, 80, 25);
  // The kind supplies the caption and the glyph, so neither is set here or for the cancel button.
  ok->SetKind(bkOK);
  auto* cancel = Add<TBitBtn>(right, 126, 170, 80, 25);
  cancel->SetKind(bkCancel);
  f->Show();
  Save(f, "lists");
  f->Free();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ui_gallery <folder>\n");
    return 2;
  }
  gFolder = argv[1];
  // Must precede QApplication, whose constructor picks the platform. The final 0 keeps a value
  // already set in the environment, so a run can be sent to a real display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  DialogForm();
  CanvasForm();
  ControlsForm();
  ListsForm();
  // Each registered function builds and saves its own page, after the application object and
  // gFolder are in place.
  for (const auto& [name, build] : RegisteredPages()) build();
  return 0;
}
