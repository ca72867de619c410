// Pages of ui_gallery for the text-entry dialogs and the in-place date
// field: the one-line text dialog and the memo dialog as they open, and a
// date field laid over a cell of a form.
#include <memory>
#include <string>

#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/gallery/Gallery.h"
#include "ui/skin/SaisiesZV.h"
#include "ui/skin/SaisirMemo.h"
#include "ui/skin/SaisirTexteSkin.h"
#include "ui/skin/gallery/PagesSkinees.h"

namespace {

using galerie::Donnees;

// The skin data is declared before the form and the form is freed at the end of the body, so the
// raw pointer handed to SetQSSkinData stays valid for the form's whole life. The other pages here
// keep the same order.
void PageTexte() {
  auto donnees = Donnees();
  auto* f = NewForm<TFicheTexteSkin>();
  f->SetQSSkinData(donnees.get());
  f->SetPosition(poDesigned);
  f->SetCaption("Renommer la salle");
  f->LabelAffecter->SetCaption("Nouveau nom :");
  f->EditTexte->SetText("Salle 12 - bâtiment B");
  f->BtnValider->SetCaption("Valider");
  f->BtnAnnule->SetCaption("Annuler");
  // Only the corner moves; the width and height the form was built with are passed back unchanged.
  f->SetBounds(30, 30, f->Width(), f->Height());
  f->Show();
  SaveGalleryForm(f, "saisie_texte_skin");
  f->Free();
}

void PageDate() {
  auto donnees = Donnees();
  auto* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(30, 30, 260, 220);
  // The label and the date field are created with the form as owner, so freeing the form frees
  // them too.
  auto* cellule = new TLabel(f);
  cellule->SetParent(f);
  cellule->SetBounds(10, 10, 120, 20);
  cellule->SetCaption("Début du stage");
  auto* champ = new TChampsSkinSaisieDate(f);
  champ->SetParent(f);
  champ->SetQSSkinData(donnees.get());
  champ->SetDateSansNotification(EncodeDate(2026, 9, 14));
  f->Show();
  // Placed once the form is shown. The rectangle is 120 wide and 22 high and starts at x 130,
  // where the label ends (10 + 120).
  champ->Placer(TRect{130, 8, 250, 30});
  SaveGalleryForm(f, "saisie_date_skin");
  f->Free();
}

void PageMemo() {
  auto donnees = Donnees();
  auto* f = NewForm<TFicheMemo>();
  f->SetQSSkinData(donnees.get());
  f->SetPosition(poDesigned);
  f->SetCaption("Mémo du cours");
  f->LabelMemo->SetCaption("Texte du mémo :");
  f->MemoTexte->SetText("Prévoir un vidéoprojecteur.\r\nLes étudiants apportent leur ordinateur.");
  f->LabelRetourALaLigne->SetCaption("Maj + Entrée pour aller à la ligne");
  f->BtnValider->SetCaption("Valider");
  f->BtnAnnule->SetCaption("Annuler");
  // Position only, so that the dialog keeps its built size in the picture.
  f->SetLeft(30);
  f->SetTop(30);
  f->Show();
  SaveGalleryForm(f, "saisie_memo_skin");
  f->Free();
}

const TGalleryPage kPageTexte("saisie_texte_skin", PageTexte);
const TGalleryPage kPageDate("saisie_date_skin", PageDate);
const TGalleryPage kPageMemo("saisie_memo_skin", PageMemo);

}  // namespace
