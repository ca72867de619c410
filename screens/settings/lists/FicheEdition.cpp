/*
 * Builds a modal dialog around one of three parameter-list frames and sizes itself to that frame.
 * The constructor picks the frame from the list number, lets the list inside dictate the width and
 * height, then adds a row with the closing button. EditerListeParametres is the guarded way in: it
 * checks the number, applies the skin, shows the dialog and frees it.
 */
#include "screens/settings/lists/FicheEdition.h"

#include <memory>

#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "screens/settings/lists/FicheParametresListeCivilites.h"
#include "screens/settings/lists/FicheParametresListePonderations.h"
#include "screens/settings/lists/FicheParametresListeTypes.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"

namespace {

constexpr Integer LargeurBouton = 90, HauteurBouton = 25, Marge = 10;

// The panel that holds the list's frame (made by the code) and, under it,
// the closing button.
const TDescriptionControle kPanneauDonnees[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheEdition, PanelParametresDonnees)), .Option = 1},
};
const TDescriptionControle kBoutonValider[] = {
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheEdition, BoutonValider)), .Parent = "PanelParametresDonnees",
     .L = LargeurBouton, .H = HauteurBouton, .Legende = "EcrEditionQuitterEdition"},
};

}  // namespace

TFicheEdition::TFicheEdition(TComponent* owner, Byte liste) : TQSSkinFormArrondie(owner), liste_(liste) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetCaption(TraduireCle(liste == ListeEditionTypes          ? "EcrEditionTypes"
                         : liste == ListeEditionPonderations ? "SupConstPondérations2"
                                                             : "SupConstCivilités2"));
  // Controls are built in two passes: the panel first, because the frame takes it as owner and
  // parent, and the button after the frame, into that same panel.
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  controles.Construire(kPanneauDonnees);
  // The list's frame, its title band hidden: the dialog's caption names it.
  TQSSkinListe* l = nullptr;
  // Each branch must set both l and fiche_, which are used below without a null test. The last
  // branch takes any number other than 1 or 2 as the civilities.
  if (liste == ListeEditionTypes) {
    auto* f = new TFicheParametresListeTypes(PanelParametresDonnees);
    f->PanelTitre->SetVisible(false);
    l = f->ListeTypes;
    fiche_ = f;
  } else if (liste == ListeEditionPonderations) {
    auto* f = new TFicheParametresListePonderations(PanelParametresDonnees);
    f->PanelTitre->SetVisible(false);
    l = f->ListePonderations;
    fiche_ = f;
  } else {
    auto* f = new TFicheParametresListeCivilites(PanelParametresDonnees);
    l = f->ListeCivilites;
    fiche_ = f;
  }
  fiche_->SetParent(PanelParametresDonnees);
  // The dialog as wide as the list needs, 20 pixels beside.
  const Integer largeur = l->Left() + l->Width() + Marge;
  // With a list at top 30 and 200 high, the frame is 240 high, the panel 240 + 25 + 20 = 285, and
  // the button starts 10 pixels under the frame.
  const Integer hauteur = l->Top() + l->Height() + Marge;
  fiche_->SetBounds(0, 0, largeur, hauteur);
  controles.Construire(kBoutonValider);
  // The panel as large as the frame with the button's row under it, the
  // button at that row's right.
  PanelParametresDonnees->SetBounds(0, 0, fiche_->Width(), fiche_->Height() + HauteurBouton + 2 * Marge);
  BoutonValider->SetBounds(PanelParametresDonnees->ClientWidth() - Marge - LargeurBouton,
                           PanelParametresDonnees->ClientHeight() - Marge - HauteurBouton, LargeurBouton, HauteurBouton);
  SetClientWidth(largeur);
  SetClientHeight(PanelParametresDonnees->Height());
  BoutonValider->ModalResult = mrOk;
}

bool EditerListeParametres(Byte liste) {
  // The range test relies on the three constants being consecutive. Without it, a 4 would open the
  // civilities through the constructor's last branch.
  if (liste < ListeEditionTypes || liste > ListeEditionCivilites) return false;
  auto* brut = new TFicheEdition(Application, liste);
  AppliquerDonneesSkin(brut, 0);
  // The form is released through Free, also when ShowModal leaves by an exception.
  const std::unique_ptr<TFicheEdition, void (*)(TFicheEdition*)> fiche(brut, [](TFicheEdition* f) { f->Free(); });
  fiche->ShowModal();
  return true;
}
