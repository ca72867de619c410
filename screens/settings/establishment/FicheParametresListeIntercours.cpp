#include "screens/settings/establishment/FicheParametresListeIntercours.h"

#include <algorithm>
#include <utility>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/general/FichesPreferencesGenerales.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

namespace {

// The band (its caption and the first label's written by the code), the
// gaps' label, the students' and the teachers' minimum gaps.
const TDescriptionControle kControles[] = {
    {kFiche, nullptr, nullptr, 0, 0, 744, 300},
    {kPanneauTitre, SansNom(Q_MEMBRE(TFicheParametresListeIntercours, PanelTitre)), nullptr, 0, 0, 500, 22},
    {kLibelle, SansNom(Q_MEMBRE(TFicheParametresListeIntercours, LabelEspacementMinimum)), nullptr, 12, 36, 600, 16, nullptr, nullptr, 1},
    {kLibelle, SansNom(Q_MEMBRE(TFicheParametresListeIntercours, LabelDiplomes)), nullptr, 24, 64, 150, 16, "EcrParametrePreferencePlacementDiplomes", nullptr,
     1},
    {kLibelle, SansNom(Q_MEMBRE(TFicheParametresListeIntercours, LabelEnseignants)), nullptr, 24, 92, 150, 16, "EcrParametrePreferencePlacementEnseignants",
     nullptr, 1},
    {kCombo, SansNom(Q_MEMBRE(TFicheParametresListeIntercours, ComboBoxEspacementMinimumClasse)), nullptr, 180, 61, 100, 20},
    {kCombo, SansNom(Q_MEMBRE(TFicheParametresListeIntercours, ComboBoxEspacementMinimumProfesseur)), nullptr, 180, 89, 100, 20},
};

}  // namespace

TFicheParametresListeIntercours::TFicheParametresListeIntercours(TComponent* owner) : TQSSkinFrame(owner) {
  TControlesNommes controles{this};
  controles.Construire(kControles);
  PanelTitre->SetCaption(" " + TraduireCle("EcrParametrePreferencePlacementEspacementMin"));
  LabelEspacementMinimum->SetCaption(TraduireCle("EcrParametrePreferencePlacementEspacementMin") + " " +
                                     TraduireCle("ecrCriCaInterCours"));
  // Item n: the duration of n places, from none to one hour.
  const Integer parHeure = std::max<Integer>(NombrePlacesParHeure(), 1);
  const std::pair<TQSbsSkinComboBox*, Integer> combos[] = {
      {ComboBoxEspacementMinimumClasse, ParametresEtablissement.EspacementMinimumClasse},
      {ComboBoxEspacementMinimumProfesseur, ParametresEtablissement.EspacementMinimumProfesseur}};
  for (const auto& [c, stocke] : combos) {
    for (Integer n = 0; n <= parHeure; ++n) c->Items()->Add(TexteHeure(2 * n));
    c->SetItemIndex(std::clamp<Integer>(stocke, 0, parHeure));
  }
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
