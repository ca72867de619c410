// ui_gallery pages of the timetable print screen and of the grid print
// preview, over no open base (the captions show their keys): the classes'
// screen on its layout page (the marker beside the chosen layout), its
// content and presentation pages, the same screen opened for the
// publication, and the preview of a three-page report on its second page
// with the tool bar's pictures.
#include <memory>
#include <string>

#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionMecanisme.h"
#include "print/framework/RegistreImpression.h"
#include "print/grids/ApercuImpression.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/grids/ImprimableEmploi.h"
#include "ui/skin/QSbsSkinTabs.h"

namespace {

// The gallery loads no language module: the captions show their keys.
class TClesAffichees {
 public:
  TClesAffichees() : ancien_(TexteDeCleHook) {
    TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
  }
  ~TClesAffichees() { TexteDeCleHook = ancien_; }
  TClesAffichees(const TClesAffichees&) = delete;
  TClesAffichees& operator=(const TClesAffichees&) = delete;

 private:
  decltype(TexteDeCleHook) ancien_;
};

// The screen on a tab, its content scrolled to show a group.
void EcranEmploi(bool publication, Integer onglet, const char* defilement, const char* groupe, const char* nom) {
  TClesAffichees cles;
  TArgumentsEcranImprimable a;
  a.GenreImpression = GenreImpDiplomes;
  a.Publication = publication;
  a.DomaineTravail = TypeDomaineHebdomadaire::Intervalle(2, 14);
  auto* f = new TFicheImpressionEmploi(nullptr, a);
  f->FormShow();
  f->Show();
  Application->ProcessMessages();
  f->PageControl1->SetActivePageIndex(onglet);
  Application->ProcessMessages();
  if (auto* d = dynamic_cast<TScrollingWinControl*>(f->Controle(defilement))) {
    d->ScrollInView(f->Controle(groupe));
    Application->ProcessMessages();
  }
  SaveGalleryForm(f, nom);
  f->Free();
}

void PageEcranEmploi() {
  EcranEmploi(false, 2, "ScrollBoxDisposition", "GroupBoxDispoBlocs", "impression_emploi_ecran");
  EcranEmploi(false, 1, "ScrollBoxContenu", "GroupBoxTitre", "impression_emploi_ecran_contenu");
  EcranEmploi(false, 3, "ScrollBoxPresentation", "GroupBoxPolice", "impression_emploi_ecran_presentation");
}
void PageEcranPublication() {
  EcranEmploi(true, 2, "ScrollBoxDisposition", "GroupBoxDispoBlocs", "impression_emploi_ecran_publication");
}

// Three pages, each a title and a framed grid of five columns.
class TPagesExemple : public TImprimable {
 public:
  using TImprimable::TImprimable;
  bool ImprimerBloc(TBlocImpression& b, bool) override {
    TDessinImp::EcrireTexte(b.Canevas, {b.Left(), b.Top(), b.Right(), b.Top() + 60},
                            "Emploi du temps - page " + std::to_string(n_ + 1), 2, 0, true);
    const TRect g{b.Left() + 20, b.Top() + 80, b.Right() - 20, b.Bottom() - 20};
    TDessinImp::Cadre(b.Canevas, g, CadreContour);
    for (Integer c = 1; c < 5; ++c) {
      const Integer x = g.Left + (g.Right - g.Left) * c / 5;
      TDessinImp::Cadre(b.Canevas, {g.Left, g.Top, x, g.Bottom}, CadreContour);
    }
    return true;
  }
  void DimensionnerBloc(bool premier, bool, Byte& drapeaux, TSize& taille) override {
    drapeaux = BlocHauteurEntiere | (premier ? 0 : BlocNouvellePage);
    taille = Rapport()->TailleBloc(1, 1, nullptr);
  }
  void Initialiser() override {
    TImprimable::Initialiser();
    n_ = 0;
  }
  void Suivant() override { ++n_; }
  bool EstTermine() override { return n_ >= 3; }

 private:
  Integer n_ = 0;
};

void PageApercu() {
  TClesAffichees cles;
  TRapport rapport;
  new TPagesExemple(&rapport);
  TCibleRapportPDF cible(&rapport);
  rapport.DefinirCible(&cible);
  rapport.Options()->Orientation = 0;
  rapport.Preparer();
  auto* f = NewForm<TFicheApercuImpression>(Application);
  InitialiserApercu(f, &rapport);
  f->Mode = CibleImprimante;
  f->Show();
  f->SetBounds(20, 20, 839, 700);
  f->AllerPage(2);
  Application->ProcessMessages();
  SaveGalleryForm(f, "impression_grille_apercu");
  f->Free();
  rapport.TerminerCible();
  rapport.DefinirCible(nullptr);
}

const TGalleryPage kEcranEmploi("impression_emploi_ecran", &PageEcranEmploi);
const TGalleryPage kEcranPublication("impression_emploi_ecran_publication", &PageEcranPublication);
const TGalleryPage kApercu("impression_grille_apercu", &PageApercu);

}  // namespace
