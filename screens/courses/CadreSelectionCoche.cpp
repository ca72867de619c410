#include "screens/courses/CadreSelectionCoche.h"

#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Controls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

// Below this size the loaded picture is the loader's blank stand-in.
constexpr Integer TailleMinimaleCoche = 4;

TGraphic* ChargerCoche(const char* nom) {
  TGraphic* g = ChargerImageRessource(TQSPngObject::StaticClass(), nom);
  if (g && g->Width() < TailleMinimaleCoche) {
    delete g;
    return nullptr;
  }
  return g;
}

TPanel* Bande(TWinControl* parent, TAlign align, Integer hauteur) {
  auto* p = new TPanel(parent);
  p->SetParent(parent);
  p->SetBevelOuter(bvNone);
  p->SetParentColor(true);
  p->SetAlign(align);
  p->SetHeight(hauteur);
  return p;
}

}  // namespace

TCadreSelectionCoche::TCadreSelectionCoche() = default;
TCadreSelectionCoche::~TCadreSelectionCoche() = default;

void TCadreSelectionCoche::ConstruireCadre(TQSSkinFormArrondie* fiche, const TMesuresCadreSelectionCoche& m,
                                           std::function<Integer()> remplirMenu, std::function<TControl*()> liste,
                                           std::function<void()> extrait) {
  cocheVerte_.reset(ChargerCoche("COCHEVERTE"));
  cocheGrise_.reset(ChargerCoche("COCHEGRISE"));
  PanelTri = Bande(fiche, alTop, m.HauteurBandeau);
  LabelMenu = new TLabel(PanelTri);
  LabelMenu->SetParent(PanelTri);
  LabelMenu->SetCaption(TraduireCle("EcrSelecTriPar"));
  LabelMenu->SetBounds(22, m.HautLibelles, 70, 16);
  LabelTri = new TLabel(PanelTri);
  LabelTri->SetParent(PanelTri);
  LabelTri->SetBounds(95, m.HautLibelles, m.LargeurTri, 16);
  PopUpTri = new TQSPopupMenu(fiche);
  auto ouvrir = [this, fiche, remplirMenu, liste](TObject*, TMouseButton, TShiftState, Integer, Integer) {
    if (remplirMenu() == 0) return;
    const TControl* l = liste();
    const TPoint ecran = fiche->ClientToScreen(TPoint{l->Left(), l->Top()});
    PopUpTri->Popup(ecran.X, ecran.Y);
  };
  LabelMenu->OnMouseDown = ouvrir;
  LabelTri->OnMouseDown = ouvrir;
  PanelTri->OnMouseDown = ouvrir;
  PanelBoutons = Bande(fiche, alBottom, m.HauteurBoutons);
  BoutonAnnuler = new TQSbsSkinButton(PanelBoutons);
  BoutonAnnuler->SetParent(PanelBoutons);
  BoutonAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  BoutonAnnuler->ModalResult = mrCancel;
  BoutonAnnuler->Cancel = true;
  BoutonValider = new TQSbsSkinButton(PanelBoutons);
  BoutonValider->SetParent(PanelBoutons);
  BoutonValider->SetCaption(TraduireCle("SupConstValider"));
  PanelEntete = Bande(fiche, alTop, m.HauteurEntete);
  CheckBoxExtrait = new TQSSkinCheckBox(PanelEntete);
  CheckBoxExtrait->SetParent(PanelEntete);
  CheckBoxExtrait->SetCaption(TraduireCle("EcrSelecUniquementExtraits"));
  CheckBoxExtrait->SetBounds(6, 2, m.LargeurExtrait, 18);
  CheckBoxExtrait->OnClick = [extrait](TObject*) { extrait(); };
}
