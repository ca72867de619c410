// ui_gallery pages of the basic controls: the grid-shaped list with fixed,
// right-fixed and creation lines, a silver list with grey lines, and the
// ghost's bubble.
#include <string>

#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "ui/controls/Fantome.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Ressources.h"
#include "ui/controls/VclListe.h"

namespace {

// Indexed modulo 8 in Remplir; the divisor must change with the number of names.
const char* const kNoms[] = {"Dupré", "Martin", "Lefèvre", "Bernard", "Moreau", "Fournier", "Girard", "Roux"};
// Six titles for columns 0 to 5; the empty one heads the row-number column. Remplir writes "Total"
// from column 6 on, so this bound and the table go together.
const char* const kTitres[] = {"", "Nom", "Prénom", "Classe", "Salle", "Heures"};

// The rows the owner walks while the list paints.
struct TDonnees {
  // Number of the data row being painted, counted from 1: the name lookup subtracts 1 from it.
  Integer Ligne = 0;
};

// Installs the list's row walk and its cell drawing, which communicate only through donnees. The
// callbacks keep a reference to it and the list's pointer, so donnees must live as long as the
// list can paint.
void Remplir(TOWKDrawList* l, TDonnees& donnees) {
  // The grid row is converted to a data row once, at the start of the walk; SurAvancer then just
  // counts up. Both answer true without checking any end, leaving the number of rows to the list.
  l->SurAccederAuPremier = [&donnees, l](TObject*, TListCoord c) {
    donnees.Ligne = l->LigneDonnee(c.Y);
    return true;
  };
  l->SurAvancer = [&donnees](TObject*, TListCoord) {
    ++donnees.Ligne;
    return true;
  };
  l->OnDrawCell = [&donnees, l](TObject*, Integer col, Integer row, TRect& r, TListOWKDrawState etat) {
    TCanvas* c = l->Canvas();
    // The creation line holds no data: it gets an image at each end, centred vertically when that
    // image exists, and returns before donnees.Ligne is read.
    if (l->EstLigneCreation(row)) {
      if (col == 0)
        if (TCustomImageList* g = l->ImageCreationGauche()) g->Draw(c, r.Left + 1, (r.Top + r.Bottom - g->Height()) / 2, 0);
      if (col == l->ColCount() - 1)
        if (TCustomImageList* d = l->ImageCreationDroite())
          d->Draw(c, r.Right - d->Width() - 1, (r.Top + r.Bottom - d->Height()) / 2, 0);
      return;
    }
    std::string texte;
    Cardinal format = DT_LEFT | DT_VCENTER;
    // The order of the tests matters: header first, then the number and name columns, then the
    // last column. In the seven-column list, data row 1 shows 3 in column 6, and "D2" in column 2,
    // since (1 + 2) % 6 = 3 picks the letter D.
    if (row < l->FixedRows())
      texte = col < 6 ? kTitres[col] : "Total";
    else if (col == 0)
      texte = IntToStr(donnees.Ligne);
    else if (col == 1)
      texte = kNoms[(donnees.Ligne - 1) % 8];
    else if (col == l->ColCount() - 1)
      texte = IntToStr(donnees.Ligne * 3), format = DT_RIGHT | DT_VCENTER;
    else
      texte = Format("%s%d", {std::string(1, char('A' + (donnees.Ligne + col) % 6)), col});
    // Applied last, so that it also overrides the alignment chosen above for headers and row
    // numbers.
    if (row < l->FixedRows() || col == 0) format = DT_CENTER | DT_VCENTER;
    EcrireTexteCellule(c, r, 3, format, texte, 0);
  };
}

void ListesPage() {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 420, 420);
  f->SetColor(clBtnFace);
  // One walk state per list, so painting one cannot move the other's current row. Static storage
  // keeps the references held by the callbacks valid after the page returns.
  static TDonnees d1, d2;

  // Fixed column, a right-fixed total, two header rows of which the creation line.
  auto* l = new TOWKDrawList(f);
  l->SetParent(f);
  l->SetBounds(8, 8, 404, 200);
  l->SetColCount(7);
  l->SetRowCount(2 + 40);
  l->SetFixedRows(2);
  l->SetRightFixedCols(1);
  l->SetOWKOptions({AvecMultiSelec, AvecCreation});
  l->SetDefaultRowHeight(20);
  l->SetLargeurColonne(0, 30);
  l->SetLargeurColonne(6, 50);
  l->Font()->SetName("Tahoma");
  // Index 4 is left out, so the selection has a gap.
  for (Cardinal r : {2u, 3u, 5u}) TableIndInsererTrie(r, l->Selection());
  Remplir(l, d1);

  // A silver list draws its data lines grey.
  auto* g = new TOWKDrawList(f);
  g->SetParent(f);
  g->SetBounds(8, 216, 404, 196);
  g->SetColor(clSilver);
  g->SetColCount(5);
  g->SetRowCount(1 + 12);
  g->SetDefaultRowHeight(18);
  g->SetLargeurColonne(0, 30);
  g->SetCreateBitmap(cbNone);
  g->Font()->SetName("Tahoma");
  Remplir(g, d2);

  f->Show();
  SaveGalleryForm(f, "ui_controls_listes");
  f->Free();
}

// The list is never shown; it only serves to create the ghost. PlacerFantome and DetruireFantome
// take no ghost argument and act on the current one, so creation comes first, and the ghost is
// destroyed before the local list goes out of scope.
void FantomePage() {
  TOWKDrawList liste;
  liste.SetModeSkin(true);
  TFantome* f = CreerFantomeBulle(&liste);
  f->SetCaption("Nom de l'enseignant");
  PlacerFantome({40, 40}, true);
  SaveGalleryForm(f, "ui_controls_fantome");
  DetruireFantome();
}

// The program's 28 cursors, by number, on white (their hot spot in red).
void CurseursPage() {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 7 * 40, 4 * 40);
  f->SetColor(clWhite);
  static TBitmap images[NombreCurseursProgramme];
  static TPoint points[NombreCurseursProgramme];
  for (Integer n = 1; n <= NombreCurseursProgramme; ++n) {
    // Caught per cursor: a missing resource leaves its own slot at its initial state and the loop
    // goes on with the next number.
    try {
      LireFichierCurseur(OctetsRessourceImage(ModuleRessourcesImages(), "CURSOR", NomCurseur(n), ".cur"),
                         images[n - 1], points[n - 1]);
    } catch (const EResNotFound&) {
    }
  }
  f->OnPaint = [f](TObject*) {
    TCanvas* c = f->Canvas();
    for (Integer n = 1; n <= NombreCurseursProgramme; ++n) {
      // Seven cells of 40 pixels per row with a margin of 8: cursor 9 falls in column 1 of row 1,
      // at (48, 48).
      Integer x = ((n - 1) % 7) * 40 + 8, y = ((n - 1) / 7) * 40 + 8;
      c->Draw(x, y, &images[n - 1]);
      c->SetPixel(x + points[n - 1].X, y + points[n - 1].Y, clRed);
    }
  };
  f->Show();
  SaveGalleryForm(f, "ui_controls_curseurs");
  f->Free();
}

// These objects tie a page name to its function during static initialisation; no code here calls
// the pages directly.
const TGalleryPage kCurseurs("ui_controls_curseurs", CurseursPage);
const TGalleryPage kListes("ui_controls_listes", ListesPage);
const TGalleryPage kFantome("ui_controls_fantome", FantomePage);

}  // namespace
