#include "display/main/CommandesMenusParametres.h"

#include "database/Verification.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "display/main/FicheAPropos.h"
#include "display/main/FicheTestsAffichage.h"
#include "framework/Traduction.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Menus.h"
#include "display/ObjetAffichage.h"
#include "print/options/OptionsImpressionCommun.h"
#include "screens/settings/general/FichePreferencesImpression.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/FlatBoutonImage.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"

namespace {

// Enables the controls again when it goes, whatever left the block.
class TReactivation {
 public:
  explicit TReactivation(std::initializer_list<TControl*> controles) : controles_(controles) {
    for (TControl* c : controles_)
      if (c) c->SetEnabled(false);
  }
  ~TReactivation() {
    for (TControl* c : controles_)
      if (c) c->SetEnabled(true);
  }
  TReactivation(const TReactivation&) = delete;
  TReactivation& operator=(const TReactivation&) = delete;

 private:
  std::vector<TControl*> controles_;
};

}  // namespace

bool ImprimerContexte(TControl* bouton, TControl* fenetre) {
  if (InterrompreSaisieEnPlace(false)) return false;
  TDefinitionImpression* definition =
      ServicesHotesAffichage.DefinitionImpression ? ServicesHotesAffichage.DefinitionImpression() : nullptr;
  if (!definition) return false;
  // The window is disabled before the button: enabling it again comes
  // last, as the print screen closes.
  const TReactivation reactivation{fenetre, bouton};
  definition->Imprimer();
  return true;
}

bool OuvrirAdresseAide(const char* cle) { return OuvrirAdresseAPropos(TraduireCle(cle), false); }

void RemplirCommandesMenusParametres(TFicheMenus& m) {
  m.Commandes["CmdImpressionContexteClick"] = [&m](TMenuItem*) { ImprimerContexte(m.PrintBtn, EcranPrincipalCourant); };
  m.Commandes["CmdPersonnalisationDesListesClick"] = [](TMenuItem*) {
    if (ServicesDialoguesParametres.EditerColonnesListes) ServicesDialoguesParametres.EditerColonnesListes();
  };
  m.Commandes["CmdAccederFAQClick"] = [](TMenuItem*) { OuvrirAdresseAide("EcrMenusCmdAccederFAQHtml"); };
  m.Commandes["CmdExempleSvcWClick"] = [](TMenuItem*) { OuvrirAdresseAide("EcrMenusAssistanceExempleSvcW2"); };
  // The correction menu's switch of the prints' block optimisation.
  m.Commandes["ImpressionOptimisationBlocClick"] = [](TMenuItem*) {
    if (TOptionsImpressionCommun* o = OptionsImpressionCommunesHook ? OptionsImpressionCommunesHook() : nullptr)
      o->OptimiserBloc = !o->OptimiserBloc;
  };
  // The developer menu's switch of the background verification.
  m.Commandes["CmdActiverDesactiverServiceVerifiableClick"] = [](TMenuItem*) {
    TSingletonVerifiables::SetActif(!TSingletonVerifiables::GetActif());
  };
  // The display test window, one, shown without waiting; its stop.
  m.Commandes["CmdLancerFenetreTestClick"] = [](TMenuItem*) { LancerFenetreTests(); };
  m.Commandes["CmdStopperTestsClick"] = [](TMenuItem*) { StopperTests(); };
  // The hidden internal command does nothing.
  m.Commandes["CommandeInterneClick"] = [](TMenuItem*) {};
}
