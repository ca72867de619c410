/*
 * Fills two lists of durations, one for diplomas and one for teachers, and turns the chosen item
 * into a gap counted in places. The constructor builds the controls from a table, selects the
 * stored gaps, disables the controls for users who may not change the base, and connects the
 * change events last, so that filling the lists writes nothing. Both events then go through the
 * same helper, which tests the right again, hands the item's index to the parameter's own modifier
 * and signals the change once it is accepted.
 */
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
    {.Genre = kFiche, .Nom = nullptr, .L = 744, .H = 300},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeIntercours, PanelTitre)), .L = 500, .H = 22},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeIntercours, LabelEspacementMinimum)), .X = 12,
     .Y = 36, .L = 600, .H = 16, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeIntercours, LabelDiplomes)), .X = 24, .Y = 64,
     .L = 150, .H = 16, .Legende = "EcrParametrePreferencePlacementDiplomes", .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeIntercours, LabelEnseignants)), .X = 24, .Y = 92,
     .L = 150, .H = 16, .Legende = "EcrParametrePreferencePlacementEnseignants", .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeIntercours, ComboBoxEspacementMinimumClasse)),
     .X = 180, .Y = 61, .L = 100, .H = 20},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeIntercours, ComboBoxEspacementMinimumProfesseur)),
     .X = 180, .Y = 89, .L = 100, .H = 20},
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
  // The stored gaps are copied into the pairs, so this loop reads the parameters without being
  // able to alter them.
  const std::pair<TQSbsSkinComboBox*, Integer> combos[] = {
      {ComboBoxEspacementMinimumClasse, ParametresEtablissement.EspacementMinimumClasse},
      {ComboBoxEspacementMinimumProfesseur, ParametresEtablissement.EspacementMinimumProfesseur}};
  for (const auto& [c, stocke] : combos) {
    // An item's index is its gap in places, which lets the handlers store the index without
    // converting it. With 4 places per hour the list has five items, made from TexteHeure(0), (2),
    // (4), (6) and (8).
    for (Integer n = 0; n <= parHeure; ++n) c->Items()->Add(TexteHeure(2 * n));
    // A stored gap longer than an hour selects the last item: with 4 places per hour, 6 shows item
    // 4. The parameter itself keeps 6 until the user picks something.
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

// stocke is a reference to the live parameter, so a refusal restores the gap in force now and not
// the one read when the page was built.
bool TFicheParametresListeIntercours::Choisir(TQSbsSkinComboBox* combo, Integer& stocke, bool (*modifier)(Integer)) {
  const Integer i = combo->ItemIndex();
  if (!ReglagesBaseModifiables()) {
    combo->SetItemIndex(stocke);
    return false;
  }
  // An index of -1 means that nothing is selected. It is tested first so that the modifier does
  // not receive it, and a modifier answering false ends here without any change being signalled.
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
