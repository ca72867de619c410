/*
 * Builds the common frame of a selection window in code: the sort band, the buttons and the tick
 * box, with the two tick pictures. ConstruireCadre creates the controls from a table of
 * descriptions, then attaches the handlers. What depends on the window, such as filling the sort
 * menu or reacting to the tick box, comes in as functions that are kept and called later.
 */
#include "screens/courses/CadreSelectionCoche.h"

#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Controls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "screens/courses/GenresControlesCours.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

// Below this size the loaded picture is the loader's blank stand-in.
constexpr Integer TailleMinimaleCoche = 4;

// The caller owns the picture returned. One narrower than 4 pixels is deleted and reported as
// null, so a null result covers both a missing and a blank picture.
TGraphic* ChargerCoche(const char* nom) {
  TGraphic* g = ChargerImageRessource(TQSPngObject::StaticClass(), nom);
  if (g && g->Width() < TailleMinimaleCoche) {
    delete g;
    return nullptr;
  }
  return g;
}

}  // namespace

TCadreSelectionCoche::TCadreSelectionCoche() = default;
TCadreSelectionCoche::~TCadreSelectionCoche() = default;

void TCadreSelectionCoche::ConstruireCadre(TQSSkinFormArrondie* fiche, const TMesuresCadreSelectionCoche& m,
                                           std::function<Integer()> remplirMenu, std::function<TControl*()> liste,
                                           std::function<void()> extrait) {
  // Either picture can be null after this, so code that draws them has to test first.
  cocheVerte_.reset(ChargerCoche("COCHEVERTE"));
  cocheGrise_.reset(ChargerCoche("COCHEGRISE"));
  // The bands in the order they are made: the sort band, the buttons' band
  // and the tick box's band, which the code aligns at the top above the
  // sort band.
  const Integer largeur = fiche->ClientWidth();
  // A control inside a band names it in Parent, and its row comes after the band's own.
  const TDescriptionControle lignes[] = {
      {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TCadreSelectionCoche, PanelTri)), .L = largeur,
       .H = m.HauteurBandeau, .Option = 3, .Aligne = alTop},
      {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TCadreSelectionCoche, LabelMenu)), .Parent = "PanelTri", .X = 22,
       .Y = m.HautLibelles, .L = 70, .H = 16, .Legende = "EcrSelecTriPar", .Option = 4},
      {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TCadreSelectionCoche, LabelTri)), .Parent = "PanelTri", .X = 95,
       .Y = m.HautLibelles, .L = m.LargeurTri, .H = 16},
      {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TCadreSelectionCoche, PanelBoutons)), .L = largeur,
       .H = m.HauteurBoutons, .Option = 3, .Aligne = alBottom},
      {.Genre = kBoutonADisposer, .Nom = SansNom(Q_MEMBRE(TCadreSelectionCoche, BoutonAnnuler)),
       .Parent = "PanelBoutons", .Legende = "SupConstFermer"},
      {.Genre = kBoutonADisposer, .Nom = SansNom(Q_MEMBRE(TCadreSelectionCoche, BoutonValider)),
       .Parent = "PanelBoutons", .Legende = "SupConstValider"},
      {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TCadreSelectionCoche, PanelEntete)), .L = largeur,
       .H = m.HauteurEntete, .Option = 3},
      {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TCadreSelectionCoche, CheckBoxExtrait)), .Parent = "PanelEntete",
       .X = 6, .Y = 2, .L = m.LargeurExtrait, .H = 18, .Legende = "EcrSelecUniquementExtraits"},
  };
  TControlesNommes controles(fiche, TControlesNommes::TPropriete::Parent);
  // The control members used below are set by this call, so nothing may touch them before it.
  controles.Construire(lignes);
  PanelEntete->SetAlign(alTop);
  PopUpTri = new TQSPopupMenu(fiche);
  // The handler outlives this call: it copies the two functions but keeps bare pointers to the
  // frame and the window, which must both still exist when it runs.
  auto ouvrir = [this, fiche, remplirMenu, liste](TObject*, TMouseButton, TShiftState, Integer, Integer) {
    // The menu is filled again at each click, and a count of 0 opens nothing.
    if (remplirMenu() == 0) return;
    const TControl* l = liste();
    // The menu opens over the list's top left corner: a list at 10, 60 in a window whose client
    // area starts at 200, 100 gives 210, 160. Left and Top are relative to the list's parent, so
    // the list is expected directly on the window.
    const TPoint ecran = fiche->ClientToScreen(TPoint{l->Left(), l->Top()});
    PopUpTri->Popup(ecran.X, ecran.Y);
  };
  // Both labels and the band share the handler, so a click on the text works like one beside it.
  LabelMenu->OnMouseDown = ouvrir;
  LabelTri->OnMouseDown = ouvrir;
  PanelTri->OnMouseDown = ouvrir;
  BoutonAnnuler->ModalResult = mrCancel;
  // Makes the Escape key act as this button, which closes a modal window with mrCancel.
  BoutonAnnuler->Cancel = true;
  CheckBoxExtrait->OnClick = [extrait](TObject*) { extrait(); };
}
