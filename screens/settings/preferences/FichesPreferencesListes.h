// The pages of the preferences window that set how the lists show their
// data: subjects, modules and curricula, groups and courses. Each control
// writes its value at once, only when it differs from the stored one, and
// then refreshes the list concerned. A page made while an in-place entry is
// open ends that entry without storing it.
//
//   auto* p = new TFicheParametresListeMatieres(fenetrePreferences);
#pragma once

#include <span>

#include "data/resources/PreferencesUtilisateur.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/settings/PreferencesListes.h"

class TImage;
class TLabel;
class TQSbsSkinEdit;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinPanelTitre;
class TQSSkinRadioButton;
class TQSFlatBoutonImage;
class TWinControl;

// The shared start of the pages: the title band over the whole width, and
// the controls' state from the preferences and the session.
class TFichePreferenceListe : public TQSSkinFrame {
  Q_CLASS(TFichePreferenceListe, TQSSkinFrame)
 public:
  TFichePreferenceListe(TComponent* owner, const char* cleTitre);
  TQSSkinPanelTitre* PanelTitre = nullptr;
  // The controls' state (EtatPreferencesListes), as last applied.
  TVuePreferencesListes Vue;

 protected:
  // The page's controls built from its table, each given to its parent, then
  // those of `occupation` (kCalculOccupation of the page's type).
  void Construire(std::span<const TDescriptionControle> table, std::span<const TDescriptionControle> occupation = {});
  // The view computed from the preferences and the session and applied onto
  // the page's bound controls.
  void AfficherEtat();

 private:
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// Subjects: the optional subject code (not in consultation mode) and the
// subject code shown in the subjects list.
class TFicheParametresListeMatieres : public TFichePreferenceListe {
  Q_CLASS(TFicheParametresListeMatieres, TFichePreferenceListe)
 public:
  explicit TFicheParametresListeMatieres(TComponent* owner = nullptr);
  TQSSkinGroupBox *GB_Options = nullptr, *GB_Options2 = nullptr;
  TQSSkinCheckBox *CheckBoxCodeMatFacultatif = nullptr, *CheckBoxAfficherCodeMatiere = nullptr;
  void CheckBoxCodeMatFacultatifClick();
  void CheckBoxAfficherCodeMatiereClick();
};

// Modules and curricula: their codes shown (stored only).
class TFicheParametresListeCursus : public TFichePreferenceListe {
  Q_CLASS(TFicheParametresListeCursus, TFichePreferenceListe)
 public:
  explicit TFicheParametresListeCursus(TComponent* owner = nullptr);
  TQSSkinGroupBox* GB_Options1 = nullptr;
  TQSSkinCheckBox *CheckBoxAfficherCodeCursus = nullptr, *CheckBoxAfficherCodeModules = nullptr;
  void CheckBoxAfficherCodeCursusClick();
  void CheckBoxAfficherCodeModulesClick();
};

// Groups: public holidays counted in the occupation rates.
class TFicheParametresListeGroupes : public TFichePreferenceListe {
  Q_CLASS(TFicheParametresListeGroupes, TFichePreferenceListe)
 public:
  explicit TFicheParametresListeGroupes(TComponent* owner = nullptr);
  TQSSkinGroupBox* GBCalculTauxOccup = nullptr;
  TQSFlatBoutonImage* BtnMFiche = nullptr;
  TQSSkinCheckBox* CheckBoxOccupationJoursFeries = nullptr;
  // Stored, the resources' cumulated values and the groups list set up
  // again, the rates shown recomputed.
  void CheckBoxOccupationJoursFeriesClick();
};

// Courses: the weightings as fractions or decimals, the session's order
// number shown, every child course listed.
class TFicheParametresListeCours : public TFichePreferenceListe {
  Q_CLASS(TFicheParametresListeCours, TFichePreferenceListe)
 public:
  explicit TFicheParametresListeCours(TComponent* owner = nullptr);
  TQSSkinGroupBox *GB_Options4 = nullptr, *GB_Options2 = nullptr;
  TQSSkinRadioButton *RadioButtonAffichagePonderationFraction = nullptr,
                     *RadioButtonAffichagePonderationDecimal = nullptr;
  TQSSkinCheckBox *CheckBoxNumeroOrdreSession = nullptr, *CheckBoxAfficherTousLesFils = nullptr;
  TImage* ImageNumeroOrdreSession = nullptr;
  // Tag 6 fraction, 10 decimal.
  void RadioButtonAffichagePonderationClick(TQSSkinRadioButton* bouton);
  void CheckBoxNumeroOrdreSessionClick();
  void CheckBoxAfficherTousLesFilsClick();

 private:
  bool chargement_ = true;
};

// Teachers: the base-wide default contribution of a teacher (hidden while
// the apprentice centre is managed; only the base's administrator outside
// consultation mode changes it) and the occupation rates' options.
class TFicheParametresListeProfesseurs : public TFichePreferenceListe {
  Q_CLASS(TFicheParametresListeProfesseurs, TFichePreferenceListe)
 public:
  explicit TFicheParametresListeProfesseurs(TComponent* owner = nullptr);
  TQSSkinGroupBox *GB_Options = nullptr, *GBCalculTauxOccup = nullptr;
  TQSFlatBoutonImage* BtnMFiche = nullptr;
  TLabel* LabelApportParDefautProfesseur = nullptr;
  TQSbsSkinEdit* PanelSaisieQuotiteProf = nullptr;
  TQSSkinRadioButton *RadioBtnOccupationTotale = nullptr, *RadioBtnOccupationPartielle = nullptr;
  TQSSkinCheckBox *CheckBoxOccupationJoursFeries = nullptr, *CheckBoxOccupationCoursNonPlaces = nullptr;

  // The in-place duration entry over the contribution, then ApportSaisi.
  void PanelSaisieQuotiteProfClick();
  // A validated entry in minutes: refused without the rights, at most
  // DureeSaisieMaximum; stored in hundredths of an hour and shown again.
  bool ApportSaisi(Integer minutes);
  // A denominator button (Tag 1: all the places).
  void RadioBtnOccupationClick(TQSSkinRadioButton* bouton);
  void CheckBoxOccupationClick(TQSSkinCheckBox* boite);

 private:
  void AfficherApport();
  bool chargement_ = true;
};

// The help of the occupation rates ("MFicheOccupationRessources"): the
// button of the teachers', diplomas' and groups' pages, at the top right of
// their rates' group box, its hint the help's title, a click showing it.
constexpr const char* AideOccupationRessources = "MFicheOccupationRessources";
TQSFlatBoutonImage* CreerBoutonAideOccupation(TWinControl* boite);
// The rates' group's radio buttons and counting boxes, in the group
// "GBCalculTauxOccup" of the teachers' and diplomas' pages' tables.
template <class Page>
inline const TDescriptionControle kCalculOccupation[] = {
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, Page, RadioBtnOccupationTotale)), .Parent = "GBCalculTauxOccup", .X = 8,
     .Y = 2, .L = 380, .H = 17, .Legende = "EcrParametrePreferenceDonneesApportOccTotale"},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, Page, RadioBtnOccupationPartielle)), .Parent = "GBCalculTauxOccup",
     .X = 8, .Y = 22, .L = 380, .H = 17, .Legende = "EcrParametrePreferenceDonneesApportOccPartielle"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, Page, CheckBoxOccupationJoursFeries)), .Parent = "GBCalculTauxOccup",
     .X = 8, .Y = 48, .L = 420, .H = 17, .Legende = "SupConstComptabiliser_les_jours_fériés6"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencesListes, Page, CheckBoxOccupationCoursNonPlaces)), .Parent = "GBCalculTauxOccup",
     .X = 8, .Y = 68, .L = 420, .H = 17, .Legende = "SupConstComptabiliserCoursNonPlacés"},
};
// The rates' group of the teachers' and diplomas' pages, once the page's
// tables are built (kCalculOccupation after the page's): the help button at
// its top right, the denominator buttons (Tag 1: all the places) and the
// counting boxes (ticked by the page's view), their clicks to the page's
// RadioBtnOccupationClick and CheckBoxOccupationClick.
template <class Page>
void PreparerCalculTauxOccupation(Page& page) {
  page.BtnMFiche = CreerBoutonAideOccupation(page.GBCalculTauxOccup);
  page.RadioBtnOccupationTotale->Tag = 1;
  page.RadioBtnOccupationPartielle->Tag = 2;
  for (auto* r : {page.RadioBtnOccupationTotale, page.RadioBtnOccupationPartielle})
    r->OnClick = [&page, r](TObject*) { page.RadioBtnOccupationClick(r); };
  for (auto* c : {page.CheckBoxOccupationJoursFeries, page.CheckBoxOccupationCoursNonPlaces})
    c->OnClick = [&page, c](TObject*) { page.CheckBoxOccupationClick(c); };
}
// After a counting option changed: the rates shown recomputed inside the
// wait window; nothing while the occupation screen is not up.
void RecalculerTauxOccupationAvecPatience();

// The longest duration the lists' pages take, in minutes.
constexpr Integer DureeSaisieMaximum = 99999;

// The weighting format of the courses list (6 fraction, 10 decimal), kept
// with the user's settings, which the weighting texts read (format 0).
Byte FormatPonderationListeCours();
void ModifierFormatPonderationListeCours(Byte format);
