// The creation of a curriculum's courses as ui_gallery shows it: without a
// base, rows made by hand (a module's header and two rows, one of them
// without weeks), the first row selected with its weeks in the editor.
#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "screens/curricula/curricula/FicheCreationCoursCursus.h"
#include "ui/skin/QSSkinListe.h"

namespace {

void PageCreationCoursCursus() {
  auto* f = NewForm<TFicheListeCreationCoursDuCursus>(Application);
  TListeAffichage& l = f->Lignes();
  l.resize(3);
  l[0].Genre = LigneCursusEntete;
  for (std::size_t i : {std::size_t(1), std::size_t(2)}) {
    TAffichageCreationCoursDuCursus& r = l[i];
    r.HeuresCursus = 1000;
    r.Existant = i == 1 ? 400 : 0;
    r.Duree = 150;
    if (i == 1) {
      r.Semaines = TypeDomaineHebdomadaire::Intervalle(3, 12);
      r.NombreSemaines = 10;
      r.SansPeriode = false;
    }
    CalculerSeancesLigneCursus(r);
    AppliquerRegleFractionnement(r);
  }
  f->SetCaption("Créer les cours du cursus : 1re A");
  f->Actualiser();
  f->ListeCreationCoursDuCursus->SelectionnerLigne(2);
  f->ListeCreationCoursDuCursusSurSelection();
  f->Show();
  Application->ProcessMessages();
  SaveGalleryForm(f, "creation_cours_cursus");
  f->Free();
}

const TGalleryPage page("creation_cours_cursus", PageCreationCoursCursus);

}  // namespace
