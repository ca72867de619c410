#include "screens/settings/lists/FicheEdition.h"

#include <memory>

#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "screens/settings/lists/FicheParametresListeCivilites.h"
#include "screens/settings/lists/FicheParametresListePonderations.h"
#include "screens/settings/lists/FicheParametresListeTypes.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"

namespace {

constexpr Integer HauteurBouton = 25, Marge = 10;

}  // namespace

TFicheEdition::TFicheEdition(TComponent* owner, Byte liste) : TQSSkinFormArrondie(owner), liste_(liste) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetCaption(TraduireCle(liste == ListeEditionTypes          ? "EcrEditionTypes"
                         : liste == ListeEditionPonderations ? "SupConstPondérations2"
                                                             : "SupConstCivilités2"));
  PanelParametresDonnees = new TPanel(this);
  PanelParametresDonnees->SetParent(this);
  PanelParametresDonnees->SetBevelOuter(bvNone);
  // The list's frame, its title band hidden: the dialog's caption names it.
  TQSSkinListe* l = nullptr;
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
  const Integer hauteur = l->Top() + l->Height() + Marge;
  fiche_->SetBounds(0, 0, largeur, hauteur);
  PanelParametresDonnees->SetBounds(0, 0, largeur, hauteur + HauteurBouton + 2 * Marge);
  SetClientWidth(largeur);
  SetClientHeight(PanelParametresDonnees->Height());
  BoutonValider = new TQSbsSkinButton(PanelParametresDonnees);
  BoutonValider->SetParent(PanelParametresDonnees);
  BoutonValider->SetCaption(TraduireCle("EcrEditionQuitterEdition"));
  BoutonValider->SetBounds(largeur - Marge - 90, hauteur + Marge, 90, HauteurBouton);
  BoutonValider->ModalResult = mrOk;
}

bool EditerListeParametres(Byte liste) {
  if (liste < ListeEditionTypes || liste > ListeEditionCivilites) return false;
  auto* brut = new TFicheEdition(Application, liste);
  AppliquerDonneesSkin(brut, 0);
  const std::unique_ptr<TFicheEdition, void (*)(TFicheEdition*)> fiche(brut, [](TFicheEdition* f) { f->Free(); });
  fiche->ShowModal();
  return true;
}
