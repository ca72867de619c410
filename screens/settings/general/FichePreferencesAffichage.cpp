// The display page of the preferences window.
#include "screens/settings/general/FichePreferencesAffichage.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "display/Composition.h"
#include "framework/Traduction.h"
#include "platform/qt/Controls.h"
#include "screens/settings/GenresReglages.h"
#include "viewmodel/settings/ServicesEcranPrincipal.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/common/HotesParametres.h"

namespace {

constexpr Integer Largeur = 744, Hauteur = 438;
// The messages' box: 33 pixels over its line of 19, its caption and frame
// around its client area.
constexpr Integer HauteurMessage = 56;
// Each box starts 10 pixels below the previous one: 34 + 72 + 10 puts the messages' box at 116,
// and 116 + 56 + 10 puts the reduction panel at 182, leaving it 438 - 182 = 256 in height. The 34
// and 72 repeat the week box's Y and H in the table below, so they must change together.
constexpr Integer HautMessage = 34 + 72 + 10, HautReduction = HautMessage + HauteurMessage + 10;

// The band, the week numbers' box and its two choices, the messages' box
// and its box (its caption of two texts written by the code), and, under
// them, the panel of the lists' reduction; each control owned by its
// parent.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = Largeur, .H = Hauteur},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesAffichage, PanelTitre)),
     .L = Largeur, .H = 24, .Legende = "SupConstPreferencesDAffichage"},
    {.Genre = kGroupeSansBlancs,
     .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesAffichage, BoxNumeroSemaine)), .X = 10, .Y = 34,
     .L = 500, .H = 72, .Legende = "SupConstNuméro_de_semaine4"},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesAffichage, ButtonConserver)),
     .Parent = "BoxNumeroSemaine", .X = 8, .Y = 2, .L = 480, .H = 17,
     .Legende = "SupConstConserver_les_numéros_calendaires5"},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesAffichage, ButtonRenumeroter)),
     .Parent = "BoxNumeroSemaine", .X = 8, .Y = 22, .L = 480, .H = 17,
     .Legende = "SupConstRenuméroter_à_partir_de_18"},
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesAffichage, GBOWKMessage)),
     .X = 10, .Y = HautMessage, .L = 500, .H = HauteurMessage,
     .Legende = "EcrParametrePrefereneceDonneeMessagesDZendrovalique"},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesAffichage, CBOWKMessage)),
     .Parent = "GBOWKMessage", .X = 8, .Y = 2, .L = 480, .H = 17},
    {.Genre = kPanneauSkin,
     .Nom = SansNom(Q_MEMBRE(TFicheParametrePreferencesGeneralesAffichage, PanelReductionListe)), .X = 10,
     .Y = HautReduction, .L = 500, .H = Hauteur - HautReduction},
};

}  // namespace

// The page loads the preferences into its controls while chargement_ is still true from its
// initializer. The radio buttons' handler does nothing until the last line clears it.
TFicheParametrePreferencesGeneralesAffichage::TFicheParametrePreferencesGeneralesAffichage(TComponent* owner)
    : TQSSkinFrame(owner) {
  // An in-place entry still open elsewhere is flagged with DS_Annule before the page's controls
  // are made; the other flags are kept.
  if (CrochetSaisieEnPlaceEnCours()) DrapeauxSaisie |= DS_Annule;
  const TValeursParametresUtilisateur& p = ParametresUtilisateur()->Valeurs();
  TControlesNommes controles{this, TControlesNommes::TPropriete::Parent};
  controles.Construire(kControles);
  PanelTitre->SetAnchors(TAnchors{akLeft, akTop, akRight});
  // The tag carries the preference's value: the click handler stores Tag > 0, so one handler
  // serves both buttons.
  ButtonConserver->Tag = 1;
  ButtonRenumeroter->Tag = 0;
  (p.NumerosSemainesCalendaires ? ButtonConserver : ButtonRenumeroter)->SetChecked(true);
  // Connected after the initial choice is ticked, so showing the stored value does not write it
  // back. r is captured by value, which gives each handler its own button.
  for (TQSSkinRadioButton* r : {ButtonConserver, ButtonRenumeroter})
    r->OnClick = [this, r](TObject*) { ButtonAffichageSemainesClick(r); };
  CBOWKMessage->SetCaption(TraduireCle("EcrParametrePrefereneceDonneeOWKMessage") + " " +
                           TraduireCle("EcrParametrePrefereneceDonneeOWKMessage2"));
  // The box is the opposite of the preference: messages shown (true) leaves it unticked, messages
  // hidden (false) ticks it. The click handler applies the same inversion when it writes.
  CBOWKMessage->SetCheckedSansNotification(!p.AfficherMessagesConfirmation);
  CBOWKMessage->OnClick = [this](TObject*) { CBOWKMessageClick(); };
  // Tied to top and bottom, the panel takes up the page's changes of height, while its width stays
  // fixed.
  PanelReductionListe->SetAnchors(TAnchors{akLeft, akTop, akBottom});
  // The result may be nullptr, in which case the panel stays empty and the destructor has nothing
  // to free.
  reduction_ = ServicesEcranPrincipalPreferences.CreerReductionListe(PanelReductionListe);
  chargement_ = false;
}

// The clicks store the preference without touching the main window, which is brought up to date
// here in one go. The value is read again from the preferences because it may have changed since
// the page was built.
TFicheParametrePreferencesGeneralesAffichage::~TFicheParametrePreferencesGeneralesAffichage() {
  ServicesBarrePeriode.SemainesCalendaires(ParametresUtilisateur()->Valeurs().NumerosSemainesCalendaires);
  RafraichirAffichageCourant(true, true, true, 0);
  if (reduction_) {
    // The member is emptied before the page is freed, so ReductionListe() answers nullptr during
    // the destruction instead of a pointer to a dying frame. This runs before the base class's
    // destructor.
    TQSSkinFrame* f = reduction_;
    reduction_ = nullptr;
    f->Free();
  }
}

void TFicheParametrePreferencesGeneralesAffichage::ButtonAffichageSemainesClick(TQSSkinRadioButton* bouton) {
  if (chargement_) return;
  ParametresUtilisateur()->ModifierNumerosSemainesCalendaires(bouton->Tag > 0);
}

// No loading test is needed here, since the constructor sets the box without notification and
// before connecting this handler.
void TFicheParametrePreferencesGeneralesAffichage::CBOWKMessageClick() {
  ParametresUtilisateur()->ModifierAfficherMessagesConfirmation(!CBOWKMessage->Checked());
}
