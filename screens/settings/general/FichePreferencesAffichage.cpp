// The display page of the preferences window.
#include "screens/settings/general/FichePreferencesAffichage.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "display/Composition.h"
#include "framework/Traduction.h"
#include "platform/qt/Controls.h"
#include "screens/settings/general/ServicesEcranPrincipal.h"
#include "ui/controls/CreationControles.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/common/HotesParametres.h"

namespace {

constexpr Integer Largeur = 744, Hauteur = 438;

}  // namespace

TFicheParametrePreferencesGeneralesAffichage::TFicheParametrePreferencesGeneralesAffichage(TComponent* owner)
    : TQSSkinFrame(owner) {
  SetBounds(0, 0, Largeur, Hauteur);
  if (CrochetSaisieEnPlaceEnCours()) DrapeauxSaisie |= DS_Annule;
  const TValeursParametresUtilisateur& p = ParametresUtilisateur()->Valeurs();
  PanelTitre = new TQSSkinPanelTitre(this);
  PanelTitre->SetParent(this);
  PanelTitre->SetBounds(0, 0, Largeur, 24);
  PanelTitre->SetText(TraduireCle("SupConstPreferencesDAffichage"));
  PanelTitre->SetAnchors(TAnchors{akLeft, akTop, akRight});

  BoxNumeroSemaine = CreerControleLibelle<TQSSkinGroupBox>(this, 10, 34, 500, 72, "SupConstNuméro_de_semaine4");
  ButtonConserver = CreerControleLibelle<TQSSkinRadioButton>(BoxNumeroSemaine, 8, 2, 480, 17,
                                                             "SupConstConserver_les_numéros_calendaires5");
  ButtonConserver->Tag = 1;
  ButtonRenumeroter = CreerControleLibelle<TQSSkinRadioButton>(BoxNumeroSemaine, 8, 22, 480, 17,
                                                               "SupConstRenuméroter_à_partir_de_18");
  ButtonRenumeroter->Tag = 0;
  (p.NumerosSemainesCalendaires ? ButtonConserver : ButtonRenumeroter)->SetChecked(true);
  for (TQSSkinRadioButton* r : {ButtonConserver, ButtonRenumeroter})
    r->OnClick = [this, r](TObject*) { ButtonAffichageSemainesClick(r); };

  const Integer hautMessage = BoxNumeroSemaine->Top() + BoxNumeroSemaine->Height() + 10;
  GBOWKMessage = CreerControleLibelle<TQSSkinGroupBox>(this, 10, hautMessage, 500, 50,
                                                       "EcrParametrePrefereneceDonneeMessagesDZendrovalique");
  CBOWKMessage = CreerControle<TQSSkinCheckBox>(GBOWKMessage, 8, 2, 480, 17);
  CBOWKMessage->SetCaption(TraduireCle("EcrParametrePrefereneceDonneeOWKMessage") + " " +
                           TraduireCle("EcrParametrePrefereneceDonneeOWKMessage2"));
  CBOWKMessage->SetCheckedSansNotification(!p.AfficherMessagesConfirmation);
  CBOWKMessage->OnClick = [this](TObject*) { CBOWKMessageClick(); };

  const Integer hautReduction = GBOWKMessage->Top() + GBOWKMessage->Height() + 10;
  PanelReductionListe = CreerControle<TQSSkinPanel>(this, 10, hautReduction, 500, Hauteur - hautReduction);
  PanelReductionListe->SetAnchors(TAnchors{akLeft, akTop, akBottom});
  reduction_ = ServicesEcranPrincipalPreferences.CreerReductionListe(PanelReductionListe);
  chargement_ = false;
}

TFicheParametrePreferencesGeneralesAffichage::~TFicheParametrePreferencesGeneralesAffichage() {
  ServicesBarrePeriode.SemainesCalendaires(ParametresUtilisateur()->Valeurs().NumerosSemainesCalendaires);
  RafraichirAffichageCourant(true, true, true, 0);
  if (reduction_) {
    TQSSkinFrame* f = reduction_;
    reduction_ = nullptr;
    f->Free();
  }
}

void TFicheParametrePreferencesGeneralesAffichage::ButtonAffichageSemainesClick(TQSSkinRadioButton* bouton) {
  if (chargement_) return;
  ParametresUtilisateur()->ModifierNumerosSemainesCalendaires(bouton->Tag > 0);
}

void TFicheParametrePreferencesGeneralesAffichage::CBOWKMessageClick() {
  ParametresUtilisateur()->ModifierAfficherMessagesConfirmation(!CBOWKMessage->Checked());
}
