#include "screens/settings/establishment/FicheParametresListeIntercours.h"

#include <algorithm>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/general/FichesPreferencesGenerales.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

namespace {

TLabel* Libelle(TWinControl* parent, Integer x, Integer y, Integer largeur, const std::string& texte) {
  auto* l = new TLabel(parent);
  l->SetParent(parent);
  l->SetTransparent(true);
  l->SetBounds(x, y, largeur, 16);
  l->SetCaption(texte);
  return l;
}

}  // namespace

TFicheParametresListeIntercours::TFicheParametresListeIntercours(TComponent* owner) : TQSSkinFrame(owner) {
  SetBounds(0, 0, 744, 300);
  PanelTitre = new TQSPanelTitre(this);
  PanelTitre->SetParent(this);
  PanelTitre->SetBounds(0, 0, 500, 22);
  PanelTitre->SetCaption(" " + TraduireCle("EcrParametrePreferencePlacementEspacementMin"));
  LabelEspacementMinimum =
      Libelle(this, 12, 36, 600,
              TraduireCle("EcrParametrePreferencePlacementEspacementMin") + " " + TraduireCle("ecrCriCaInterCours"));
  LabelDiplomes = Libelle(this, 24, 64, 150, TraduireCle("EcrParametrePreferencePlacementDiplomes"));
  LabelEnseignants = Libelle(this, 24, 92, 150, TraduireCle("EcrParametrePreferencePlacementEnseignants"));
  // Item n: the duration of n places, from none to one hour.
  const Integer parHeure = std::max<Integer>(NombrePlacesParHeure(), 1);
  auto combo = [this, parHeure](Integer y, Integer stocke) {
    auto* c = new TQSbsSkinComboBox(this);
    c->SetParent(this);
    c->SetBounds(180, y - 3, 100, 20);
    for (Integer n = 0; n <= parHeure; ++n) c->Items()->Add(TexteHeure(2 * n));
    c->SetItemIndex(std::clamp<Integer>(stocke, 0, parHeure));
    return c;
  };
  ComboBoxEspacementMinimumClasse = combo(64, ParametresEtablissement.EspacementMinimumClasse);
  ComboBoxEspacementMinimumProfesseur = combo(92, ParametresEtablissement.EspacementMinimumProfesseur);
  const bool modifiable = ReglagesBaseModifiables();
  for (TControl* c : std::initializer_list<TControl*>{LabelEspacementMinimum, LabelDiplomes, LabelEnseignants,
                                                      ComboBoxEspacementMinimumClasse,
                                                      ComboBoxEspacementMinimumProfesseur})
    c->SetEnabled(modifiable);
  ComboBoxEspacementMinimumClasse->OnChange = [this](TObject*) { ComboBoxEspacementMinimumClasseClick(); };
  ComboBoxEspacementMinimumProfesseur->OnChange = [this](TObject*) { ComboBoxEspacementMinimumProfesseurClick(); };
}

bool TFicheParametresListeIntercours::Choisir(TQSbsSkinComboBox* combo, Integer& stocke, bool (*modifier)(Integer)) {
  const Integer i = combo->ItemIndex();
  if (!ReglagesBaseModifiables()) {
    combo->SetItemIndex(stocke);
    return false;
  }
  if (i < 0 || !modifier(i)) return false;
  SignalerModificationDonnees();
  return true;
}

bool TFicheParametresListeIntercours::ComboBoxEspacementMinimumClasseClick() {
  return Choisir(ComboBoxEspacementMinimumClasse, ParametresEtablissement.EspacementMinimumClasse,
                 ModifierEspacementMinimumClasse);
}

bool TFicheParametresListeIntercours::ComboBoxEspacementMinimumProfesseurClick() {
  return Choisir(ComboBoxEspacementMinimumProfesseur, ParametresEtablissement.EspacementMinimumProfesseur,
                 ModifierEspacementMinimumProfesseur);
}
