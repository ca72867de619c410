// ui_gallery pages of the grid print screens' option frames, in the scheme
// "Souris", over no open base: the page frame with the layout preview, the
// layout frame, the period frame, the output frame on each target, the
// presentation frame on a timetable printable and the resources frame of
// the teachers' list.
#include <memory>
#include <string>

#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/framework/ImpressionMecanisme.h"
#include "print/framework/RapportZV.h"
#include "print/grids/CadreImpGrilleChoixDonnees.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/CadreImpGrilleDisposition.h"
#include "print/grids/CadreImpGrillePage.h"
#include "print/grids/CadreImpGrillePresentation.h"
#include "print/grids/CibleMailEmploi.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/modele/RessourcesGrilles.h"
#include "print/options/OptionsGrille.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"
#include "ui/skin/gallery/PagesSkinees.h"

namespace {

using galerie::Donnees;
using galerie::Fiche;

// A frame of class T placed in the form (it takes the form's skin).
template <class T>
T* Cadre(TQSSkinFormArrondie* f, TQSbsSkinData*, Integer l, Integer h) {
  // The form is both the constructor's argument and the parent. The 8 pixel offset explains most
  // form sizes below: a frame of 420 by 150 sits in a form of 436 by 166, with 8 left on each
  // side.
  T* c = new T(f);
  c->SetParent(f);
  c->SetBounds(8, 8, l, h);
  return c;
}

// The gallery loads no language module: the captions show their keys.
class TClesVisibles {
 public:
  // Swaps a global hook for the object's lifetime. Each page creates it first, before the form and
  // its frames, so that captions set while they are being built already go through it.
  TClesVisibles() : ancien_(TexteDeCleHook) {
    TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
  }
  ~TClesVisibles() { TexteDeCleHook = ancien_; }
  // A copy would put the old hook back a second time, possibly while another object still needs
  // its own, so copying is forbidden.
  TClesVisibles(const TClesVisibles&) = delete;
  TClesVisibles& operator=(const TClesVisibles&) = delete;

 private:
  decltype(TexteDeCleHook) ancien_;
};

// Takes over the form and frees it, so neither the form nor the frames on it may be used after
// this call.
void Enregistrer(TQSSkinFormArrondie* f, const std::string& nom) {
  f->Show();
  // Lets the pending show and paint messages run before the form is saved as a picture.
  Application->ProcessMessages();
  SaveGalleryForm(f, nom);
  f->Free();
}

void PagePage() {
  TClesVisibles cles;
  auto donnees = Donnees();
  TRapport rapport;
  TCibleRapportPDF cible(&rapport);
  // The report keeps using a target that lives on this function's stack, hence the matching
  // release at the end of the page.
  rapport.DefinirCible(&cible);
  rapport.DefinirPapier(2100, 2970);
  TOptionsRapport& o = *rapport.Options();
  o.LignesPied = {"Lycée du Parc - emplois du temps du premier trimestre", "Document de travail"};
  auto* f = Fiche(donnees.get(), "Page", 640, 270);
  auto* page = Cadre<TFrameImpGrillePage>(f, donnees.get(), 420, 250);
  // The preview has to exist before the page frame is initialised, as it is handed over there. It
  // starts at 440, beyond the page frame's right edge at 8 + 420 = 428.
  auto* apercu = new TQSSkinImpressionPrevi(f);
  apercu->SetParent(f);
  apercu->SetBounds(440, 8, 190, 250);
  page->Initialiser(&rapport, apercu, false);
  Enregistrer(f, "impression_grille_cadre_page");
  // Locals are destroyed in reverse order, so `cible` goes before `rapport`; detaching it first
  // keeps the report from holding a pointer to a destroyed target.
  rapport.DefinirCible(nullptr);
}

void PageDisposition() {
  TClesVisibles cles;
  auto donnees = Donnees();
  // These options are passed by address and live on the stack; the form is freed inside
  // Enregistrer, before they go out of scope.
  TOptionsRapport optionsRapport;
  optionsRapport.Orientation = 0;
  TOptionsImprimableGrille optionsGrille;
  // Two bits combined, so the frame is shown with both positions set at once.
  optionsGrille.PositionsTranche = PositionAvant | PositionApres;
  auto* f = Fiche(donnees.get(), "Disposition", 436, 166);
  auto* cadre = Cadre<TFrameImpGrilleDisposition>(f, donnees.get(), 420, 150);
  cadre->Initialiser(&optionsRapport, &optionsGrille, nullptr, nullptr);
  Enregistrer(f, "impression_grille_cadre_disposition");
}

void PagePeriode() {
  TClesVisibles cles;
  auto donnees = Donnees();
  auto* f = Fiche(donnees.get(), "Période", 576, 86);
  auto* cadre = Cadre<TFrameImpDomaine>(f, donnees.get(), 560, 70);
  // Two separate ranges, 13 weeks and 7 weeks, so the page shows a period with a gap from week 14
  // to week 19.
  cadre->Initialiser(TypeDomaineHebdomadaire::Intervalle(1, 13) + TypeDomaineHebdomadaire::Intervalle(20, 26), false,
                     nullptr, nullptr);
  Enregistrer(f, "impression_grille_cadre_periode");
}

void PageCible() {
  TClesVisibles cles;
  auto donnees = Donnees();
  TRapport rapport;
  // Declared after the report because its targets are built on it: the list and the targets it
  // owns are destroyed first.
  TListeCibleRapportZV cibles;
  cibles.DefinirCible(std::make_unique<TCibleRapportImprimanteZV>(&rapport), CibleImprimante);
  cibles.DefinirCible(std::make_unique<TCibleMailImprimanteZVEmploi>(&rapport), CibleMailImprimante);
  cibles.DefinirCible(std::make_unique<TCibleRapportPDFZV>(&rapport), CiblePDF);
  // One form per target, each saved under its own name, so this single page produces three
  // pictures.
  for (Integer cible : {Integer(CibleImprimante), Integer(CiblePDF), Integer(CibleMailImprimante)}) {
    auto* f = Fiche(donnees.get(), "Sortie", 496, 166);
    auto* cadre = Cadre<TFrameImpGrilleCible>(f, donnees.get(), 480, 150);
    // Chosen before Initialiser and Actualiser, so that both run with the target this picture is
    // meant to show.
    cadre->CibleCourante = cible;
    cadre->Initialiser(&cibles, nullptr, nullptr, nullptr);
    cadre->Actualiser();
    Enregistrer(f, cible == CiblePDF                ? "impression_grille_cadre_sortie_pdf"
                   : cible == CibleMailImprimante ? "impression_grille_cadre_sortie_email"
                                                  : "impression_grille_cadre_sortie_imprimante");
  }
}

void PagePresentation() {
  TClesVisibles cles;
  auto donnees = Donnees();
  TRapport rapport;
  // The printable is tied to the report through its constructor. The frame below receives only the
  // report, not the printable.
  auto* emploi = new TImprimableEmploi(&rapport, std::make_unique<TRessourcesGrilles>(0));
  // Set before the frame is initialised, so that the value is already there when the frame is
  // filled.
  emploi->OptionsGrilleZV().CouleurCours = 3;
  auto* f = Fiche(donnees.get(), "Présentation", 446, 346);
  auto* cadre = Cadre<TFrameImpGrillePresentation>(f, donnees.get(), 430, 330);
  cadre->Initialiser(&rapport, nullptr);
  Enregistrer(f, "impression_grille_cadre_presentation");
}

void PageChoixDonnees() {
  TClesVisibles cles;
  auto donnees = Donnees();
  auto* f = Fiche(donnees.get(), "Ressources", 346, 106);
  auto* cadre = Cadre<TFrameImpGrilleChoixDonnees>(f, donnees.get(), 330, 90);
  cadre->Initialiser(4, true, nullptr, nullptr);
  Enregistrer(f, "impression_grille_cadre_ressources");
}

// These objects are built during static initialisation, each pairing a page name with the function
// that draws it. The functions themselves are only passed by address here, so no form is created
// at that moment.
const TGalleryPage kPage("impression_grille_cadre_page", &PagePage);
const TGalleryPage kDisposition("impression_grille_cadre_disposition", &PageDisposition);
const TGalleryPage kPeriode("impression_grille_cadre_periode", &PagePeriode);
// The page name is the common stem; the pictures saved by PageCible add a suffix for the target,
// such as "_pdf" or "_email".
const TGalleryPage kCible("impression_grille_cadre_sortie", &PageCible);
const TGalleryPage kPresentation("impression_grille_cadre_presentation", &PagePresentation);
const TGalleryPage kChoixDonnees("impression_grille_cadre_ressources", &PageChoixDonnees);

}  // namespace
