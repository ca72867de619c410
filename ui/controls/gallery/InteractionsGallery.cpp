// ui_gallery pages of the lists' interaction: a named-column list with an
// in-place entry open over a cell, the ghost of rows dragged out for
// deletion, and the sortable list with its two sort cursors.
#include <string>

#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "ui/controls/Fantome.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclStLst.h"
#include "ui/controls/VclStringList.h"

namespace {

const char* const kNoms[] = {"Dupré", "Martin", "Lefèvre", "Bernard", "Moreau", "Fournier", "Girard", "Roux"};
const char* const kSalles[] = {"B12", "A03", "Amphi 1", "C21", "B14", "Labo 2", "A07", "C02"};

// Columns Nom, Salle and Heures drawn from the row number; a header cell
// shows the column's name.
void Colonnes(TOWKStringList* l) {
  auto entete = [](TOWKCustomList* liste, Integer col, Integer, TListOWKDrawState, TRect& r) {
    auto* s = static_cast<TOWKStringList*>(liste);
    EcrireTexteCellule(liste->Canvas(), r, 3, DT_CENTER | DT_VCENTER, s->NomColonneAffichee(col + 1), 0);
  };
  auto donnee = [](const char* quoi) {
    return [quoi](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
      const Integer n = liste->LigneDonnee(row) - 1;
      std::string texte = std::string(quoi) == "Nom"     ? kNoms[n % 8]
                          : std::string(quoi) == "Salle" ? kSalles[(n * 3) % 8]
                                                         : IntToStr(2 + n % 5) + ",50";
      EcrireTexteCellule(liste->Canvas(), r, 3, DT_LEFT | DT_VCENTER, texte, 0);
    };
  };
  auto creation = [](TOWKCustomList* liste, Integer col, Integer, TListOWKDrawState, TRect& r) {
    if (col == 0) EcrireTexteCellule(liste->Canvas(), r, 3, DT_LEFT | DT_VCENTER, liste->LibelleCreationLong, 0);
  };
  l->AjouterColonne("Nom", 140, entete, creation, donnee("Nom"), nullptr, "Nom de l'enseignant");
  l->AjouterColonne("Salle", 110, entete, creation, donnee("Salle"), nullptr, "Salle du cours");
  l->AjouterColonne("Heures", 90, entete, creation, donnee("Heures"), nullptr, "Heures par semaine");
}

TForm* Fiche(Integer w, Integer h) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, w, h);
  f->SetColor(clBtnFace);
  return f;
}

// A list in creation mode with the entry of the "Salle" cell open.
void EditionPage() {
  TForm* f = Fiche(370, 200);
  auto* l = new TOWKStringList(f);
  l->SetParent(f);
  l->SetBounds(8, 8, 354, 184);
  l->SetFixedCols(0);
  l->SetOWKOptions({AvecMultiSelec, AvecCreation, AvecModification});
  l->SetFixedRows(2);
  l->SetRowCount(2 + 8);
  l->SetDefaultRowHeight(20);
  l->Font()->SetName("Tahoma");
  Colonnes(l);
  l->SelectionnerLigne(3);
  f->Show();
  auto* champ = new TChampsSaisieSimple(l);
  champ->SetParent(l);
  champ->Font()->Assign(*l->Font());
  champ->SetText("Amphi 2");
  champ->Placer(l->RectangleCellule(1, l->LigneGrille(3)));
  SaveGalleryForm(f, "ui_controls_liste_edition");
  f->Free();
}

// Rows dragged out of the list: the red ghost that says they will be deleted.
void GlissementPage() {
  TForm* f = Fiche(370, 160);
  auto* l = new TOWKStringList(f);
  l->SetParent(f);
  l->SetBounds(8, 8, 354, 144);
  l->SetFixedCols(0);
  l->SetOWKOptions({AvecMultiSelec, AvecSuppression});
  l->SetRowCount(1 + 8);
  l->SetDefaultRowHeight(20);
  l->Font()->SetName("Tahoma");
  Colonnes(l);
  l->SelectionnerLigne(2);
  f->Show();
  TFantome* g = CreerFantomeSelection(l);
  g->SetCaption("Martin");
  g->SetColor(clRed);
  g->Font()->SetColor(clWhite);
  PlacerFantome({60, 30}, false);
  g->Show();
  SaveGalleryForm(g, "ui_controls_fantome_glisse");
  DetruireFantome();
  f->Free();
}

// The sortable list with both criteria: Nom first, Salle second.
void TriPage() {
  TForm* f = Fiche(370, 180);
  auto* s = new VclStLst::TOWKSortedStringList(f);
  s->SetParent(f);
  s->SetBounds(8, 8, 354, 164);
  TOWKStringList* l = s->Liste();
  l->SetFixedCols(0);
  l->SetRowCount(1 + 8);
  l->SetDefaultRowHeight(20);
  l->Font()->SetName("Tahoma");
  Colonnes(l);
  s->SetNombreTris(2);
  s->Curseur(1)->SetColonne(1);
  s->Curseur(2)->SetColonne(2);
  f->Show();
  SaveGalleryForm(f, "ui_controls_curseurs_tri");
  f->Free();
}

const TGalleryPage kEdition("ui_controls_liste_edition", EditionPage);
const TGalleryPage kGlissement("ui_controls_fantome_glisse", GlissementPage);
const TGalleryPage kTri("ui_controls_curseurs_tri", TriPage);

}  // namespace
