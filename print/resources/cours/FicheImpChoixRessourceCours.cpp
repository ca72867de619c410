/*
 * Builds a small dialog whose two buttons open the same print screen with 0 or 1 as parameter. The
 * constructor takes the print kind from the current tab's key and prepares the refusal message
 * when that kind has no data; the texts are set at each showing. The check box mirrors, inverted,
 * an option held per kind in the common print options; when these are absent nothing is read or
 * kept.
 */
#include "print/resources/cours/FicheImpChoixRessourceCours.h"

#include "data/courses/SupParco.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/ImpressionUtil.h"
#include "print/options/DefinitionsImpression.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/OptionsRapport.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

// A hook that is not set gives an empty text instead of being called; with both tab and display
// hooks unset, the path made in Choisir is "..IMPCOURSDERESSOURCE".
std::string Crochet(const THook<std::string()>& h) { return h ? h() : std::string(); }

// A kind other than the four counts as having nothing to print, so an unknown tab ends in the
// refusal message. Without a students' table there are no students either.
bool RienAImprimer(Byte genre) {
  switch (genre) {
    case GenreImpEnseignants: return CompterRessourcesDeGenre(GenreProfesseur, 1) == 0;
    case GenreImpDiplomes: return CompterRessourcesDeGenre(GenreClasse, 1) == 0;
    case GenreImpEtudiants: return !Eleves() || XiNombreFiches(Eleves()) == 0;
    case GenreImpRegroupements: return CompterRessourcesDeGenre(GenreGroupe, 1) == 0;
    default: return true;
  }
}

TOptionsImpressionCommun* Communes() {
  TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme();
  return d ? &d->OptionsCommunes() : nullptr;
}

// The question, the two prints (buttons outside the standard look), the
// choice kept; their texts are written again from the catalogue at each
// showing.
const TDescriptionControle kControles[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheImpChoixRessourceCours, LabelChoix)), .X = 20, .Y = 15, .L = 300,
     .H = 20, .Texte = "Choisissez votre impression :"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheImpChoixRessourceCours, ButtonCumul)), .X = 40, .Y = 45, .L = 260,
     .H = 28, .Texte = "Liste des cours cumules", .Option = 1},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheImpChoixRessourceCours, ButtonOWK)), .X = 40, .Y = 85, .L = 260,
     .H = 28, .Texte = "Emploi du temps en liste", .Option = 1},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheImpChoixRessourceCours, CheckBoxNePlusAfficher)), .X = 20, .Y = 130,
     .L = 300, .H = 20, .Texte = "Ne plus afficher cette fen\xEAtre"},
};

}  // namespace

TFicheImpChoixRessourceCours::TFicheImpChoixRessourceCours(TComponent* owner) : TQSSkinFormImpression(owner) {
  SetCaption("Impression de la liste des regroupements");
  SetWidth(340);
  SetHeight(190);
  GenreImpression = TConvertisseurGenreImp::GenreDeCleOnglet(Crochet(ServicesHotesAffichage.CleOngletCourant));
  if (RienAImprimer(GenreImpression)) FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  // Fills the control pointers, null until then, from the members named in kControles; the lines
  // that set up the buttons and the box must come after it.
  controles.Construire(kControles);
  for (TQSbsSkinButton* b : {ButtonCumul, ButtonOWK}) b->UseSkinSize = false;
  ButtonCumul->OnClick = [this](TObject*) { Choisir(0); };
  ButtonOWK->OnClick = [this](TObject*) { Choisir(1); };
  CheckBoxNePlusAfficher->OnClick = [this](TObject*) { CheckBoxNePlusAfficherClick(); };
  OnShow = [this](TObject*) { FormShow(); };
}

void TFicheImpChoixRessourceCours::FormShow() {
  static const char* const ressources[4] = {"SupConstEnseignants", "SupConstDiplomes1", "SupConstEtudiants",
                                            "SupConstRegroupements"};
  // Turns the kind into an index from 0: kind 5 gives 2, the students' text. A kind outside 3 to
  // 6, such as 0 giving -3, leaves the caption without a name.
  const Integer k = Integer(GenreImpression) - GenreImpEnseignants;
  SetCaption(TraduireCle("EcrImpChoixRessourceCoursImpressionDelaListeDes") +
             (k >= 0 && k < 4 ? " " + TraduireCle(ressources[k]) : std::string()));
  LabelChoix->SetCaption(TraduireCle("SupImpressionChoisissezVotreImpression"));
  ButtonCumul->SetCaption(TraduireCle("EcrImpChoixRessourceListeDesCours"));
  ButtonOWK->SetCaption(TraduireCle("EcrImpChoixRessourceEmploiDuTempsEnListe"));
  CheckBoxNePlusAfficher->SetCaption(TraduireCle("EcrImpChoixRessourceCoursNePlusAfficher"));
  const TOptionsImpressionCommun* c = Communes();
  // Ticked means no longer offered, the opposite of the stored option. Without common options the
  // box shows unticked.
  CocherSansEvenement(CheckBoxNePlusAfficher, c && !c->AfficherChoixRessourceCours(GenreImpression));
}

void TFicheImpChoixRessourceCours::Choisir(Byte mode) {
  Hide();
  Byte parametre = mode;
  const std::string chemin = Crochet(ServicesHotesAffichage.CleOngletCourant) + "." +
                             Crochet(ServicesHotesAffichage.CleAffichageCourant) + ".IMPCOURSDERESSOURCE";
  // The mode goes by the address of a local variable, so it has to be read before this call
  // returns. The dialog is already hidden by then and closes only afterwards.
  OuvrirImpressionHook(chemin, &parametre);
  Close();
}

void TFicheImpChoixRessourceCours::CheckBoxNePlusAfficherClick() {
  if (TOptionsImpressionCommun* c = Communes())
    c->DefinirChoixRessourceCours(GenreImpression, !CheckBoxNePlusAfficher->Checked());
}
