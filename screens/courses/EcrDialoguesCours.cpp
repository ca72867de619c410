/*
 * Asks the user for course data in five modal dialogs: a state change, the placement properties, a
 * number, a headcount and a grouping name. Each dialog builds its controls from a table of
 * descriptions, and a free function creates it inside TDialogue, shows it and copies the answer
 * out before it is freed. The last three open an in-place entry once shown, and the typed text
 * goes through AppliquerSaisie into the dialog's value. InstallerDialoguesCours plugs these three,
 * and the headcount typed in a list cell, into the service hooks; DesinstallerDialoguesCours
 * empties them.
 */
#include "screens/courses/EcrDialoguesCours.h"

#include <algorithm>
#include <memory>
#include <span>

#include "data/courses/SupCours.h"
#include "data/courses/CommandesCours.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/FicheListeCours.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "screens/courses/EcrCreationCours.h"
#include "screens/courses/GenresControlesCours.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/CreationControles.h"
#include "ui/controls/Saisies.h"
#include "screens/courses/EcrSelec.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"
#include "netlib/NetHooks.h"

namespace {

// The state's changes, in the order of TypeModificationEtatCours, each a
// radio button beside the picture of the state it leads to; the buttons.
constexpr Integer HautBoutonsEtat = 12 + 22 * 6 + 8;
// The constructor relies on this layout: a radio button at index 2i, its picture at 2i + 1, and
// the two result buttons from index 12. The rows are 22 apart, from 12 to 122, which puts the
// buttons at 12 + 22 * 6 + 8 = 152. A state added here moves the index 12 and the loop's 6 as
// well.
const TDescriptionControle kEtatCours[] = {
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueEtatCours, Bouton0)), .X = 40, .Y = 12, .L = 250, .H = 17,
     .Legende = "EcrMenusDepositionner", .Option = 1},
    {.Genre = kImageNommee, .Nom = SansNom("EtatNonPlace"), .X = 14, .Y = 12, .L = 18, .H = 18},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueEtatCours, Bouton1)), .X = 40, .Y = 34, .L = 250, .H = 17,
     .Legende = "EcrEtatCoursVerrouillerRouge", .Option = 1},
    {.Genre = kImageNommee, .Nom = SansNom("VerrouRouge"), .X = 14, .Y = 34, .L = 18, .H = 18},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueEtatCours, Bouton2)), .X = 40, .Y = 56, .L = 250, .H = 17,
     .Legende = "EcrMenusDeverrouiller", .Option = 1},
    {.Genre = kImageNommee, .Nom = SansNom("EtatPlace"), .X = 14, .Y = 56, .L = 18, .H = 18},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueEtatCours, Bouton3)), .X = 40, .Y = 78, .L = 250, .H = 17,
     .Legende = "EcrMenusRendreNonPlacable", .Option = 1},
    {.Genre = kImageNommee, .Nom = SansNom("EtatNonPlacable"), .X = 14, .Y = 78, .L = 18, .H = 18},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueEtatCours, Bouton4)), .X = 40, .Y = 100, .L = 250, .H = 17,
     .Legende = "EcrMenusRendrePlacable", .Option = 1},
    // The second "unplaced" picture, filed apart.
    {.Genre = kImageNommee, .Nom = SansNom("EtatNonPlace"), .X = 14, .Y = 100, .L = 18, .H = 18},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE(TVueEtatCours, Bouton5)), .X = 40, .Y = 122, .L = 250, .H = 17,
     .Legende = "EcrEtatCoursVerrouillerVert", .Option = 1},
    {.Genre = kImageNommee, .Nom = SansNom("VerrouVert"), .X = 14, .Y = 122, .L = 18, .H = 18},
    {.Genre = kBoutonResultat, .Nom = SansNom(Q_MEMBRE(TFicheEtatCours, BtnAnnule)), .X = 300 - 2 * 89,
     .Y = HautBoutonsEtat, .L = 79, .H = 26, .Legende = "SupConstAnnuler", .Option = mrCancel},
    {.Genre = kBoutonResultat, .Nom = SansNom(Q_MEMBRE(TFicheEtatCours, BtnValider)), .X = 300 - 89,
     .Y = HautBoutonsEtat, .L = 79, .H = 26, .Legende = "SupConstValider", .Option = mrOk},
};

// The fixed place and its mobility, the variable place and its two, the
// places' pictures, the help button, the buttons.
const TDescriptionControle kPlacement[] = {
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVuePlacement, TFichePlacement, BtnPlaceFixe)), .X = 20, .Y = 12,
     .L = 280, .H = 17, .Legende = "SupConstPlace_fixe2", .Option = 1},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePlacement, TFichePlacement, CheckBoxMobilesFixe)), .X = 40,
     .Y = 34, .L = 260, .H = 17, .Legende = "SupConstSéances_mobiles3"},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVuePlacement, TFichePlacement, BtnPlaceVariable)), .X = 20, .Y = 62,
     .L = 280, .H = 17, .Legende = "SupConstPlace_variable2", .Option = 1},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePlacement, TFichePlacement, CheckBoxMobilesVariable)), .X = 40,
     .Y = 84, .L = 260, .H = 17, .Legende = "SupConstSéances_mobiles3"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePlacement, TFichePlacement, CheckBoxCumulables)), .X = 40,
     .Y = 106, .L = 260, .H = 17, .Legende = "SupConstSéances_cumulables3"},
    {.Genre = kImageNommee, .Nom = SansNom(Q_MEMBRE_NOMME(TFichePlacement, IconeFixe, "CoursFixe")), .X = 320 - 30,
     .Y = 12, .L = 18, .H = 18},
    {.Genre = kImageNommee, .Nom = SansNom(Q_MEMBRE_NOMME(TFichePlacement, IconeVariable, "CoursVariable")),
     .X = 320 - 30, .Y = 62, .L = 18, .H = 18},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFichePlacement, BtnAideProprietesPlacement)), .X = 20,
     .Y = 136 + 4, .L = 18, .H = 18},
    {.Genre = kBoutonResultat, .Nom = SansNom(Q_MEMBRE(TFichePlacement, BtnAnnule)), .X = 320 - 2 * 89, .Y = 136,
     .L = 79, .H = 26, .Legende = "SupConstAnnuler", .Option = mrCancel},
    {.Genre = kBoutonResultat, .Nom = SansNom(Q_MEMBRE(TFichePlacement, BtnValider)), .X = 320 - 89, .Y = 136, .L = 79,
     .H = 26, .Legende = "SupConstValider", .Option = mrOk},
};

// The number: its label and panel (placed by Actualiser), the buttons.
const TDescriptionControle kFenetreSaisie[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheFenetreSaisie, LabelAffecter)), .X = 15, .Y = 18, .L = 200,
     .H = 17, .Legende = ""},
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFicheFenetreSaisie, PanelApport)), .X = 220, .Y = 15, .L = 70,
     .H = 21},
    {.Genre = kBoutonResultat, .Nom = SansNom(Q_MEMBRE(TFicheFenetreSaisie, BtnAnnuler)), .Y = 52, .L = 79, .H = 26,
     .Legende = "SupConstAnnuler", .Option = mrCancel},
    {.Genre = kBoutonResultat, .Nom = SansNom(Q_MEMBRE(TFicheFenetreSaisie, BtnValider)), .Y = 52, .L = 79, .H = 26,
     .Legende = "SupConstValider", .Option = mrOk},
};

// Each button takes 79 plus a gap of 10, so in a window 250 wide they start at 250 - 178 = 72 and
// 250 - 89 = 161. The constructor sets the same 250 by hand, and both have to change together.
const TDescriptionControle kSaisieEffectif[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheSaisieEffectifCours, MsgAide)), .X = 15, .Y = 18, .L = 140,
     .H = 17, .Legende = "EcrEffectifCoursNouvelEffectif"},
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFicheSaisieEffectifCours, PanelSaisieEffectif)), .X = 160,
     .Y = 15, .L = 70, .H = 21},
    {.Genre = kBoutonResultat, .Nom = SansNom(Q_MEMBRE(TFicheSaisieEffectifCours, BtnAnnuler)), .X = 250 - 2 * 89,
     .Y = 52, .L = 79, .H = 26, .Legende = "SupConstAnnuler1", .Option = mrCancel},
    {.Genre = kBoutonResultat, .Nom = SansNom(Q_MEMBRE(TFicheSaisieEffectifCours, BtnValider)), .X = 250 - 89, .Y = 52,
     .L = 79, .H = 26, .Legende = "SupConstValider1", .Option = mrOk},
};

// The name, the groupings' button beside it, the buttons; wide enough for
// the help line above them.
constexpr Integer LargeurSaisieGroupement = 390;
const TDescriptionControle kSaisieGroupement[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheSaisieGroupementCours, LabelAide)), .X = 15, .Y = 12, .L = 270,
     .H = 17, .Legende = "EcrSaisieGroupementCoursLabelAideCaption"},
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_MEMBRE(TFicheSaisieGroupementCours, PanelSaisie)), .X = 15, .Y = 36,
     .L = 120, .H = 21},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheSaisieGroupementCours, BtnSelectionGroupementCours)),
     .X = 15 + 120 + 4, .Y = 36 + 1, .L = 18, .H = 18},
    {.Genre = kBoutonResultat, .Nom = SansNom(Q_MEMBRE(TFicheSaisieGroupementCours, BtnAnnuler)),
     .X = LargeurSaisieGroupement - 2 * 89, .Y = 70, .L = 79, .H = 26, .Legende = "SupConstAnnuler",
     .Option = mrCancel},
    {.Genre = kBoutonResultat, .Nom = SansNom(Q_MEMBRE(TFicheSaisieGroupementCours, BtnValider)),
     .X = LargeurSaisieGroupement - 89, .Y = 70, .L = 79, .H = 26, .Legende = "SupConstValider", .Option = mrOk},
};

// A dialog made, skinned, shown modally and freed whatever happens.
template <class F>
struct TDialogue {
  // Owned by this object and freed in its destructor, so a TDialogue must not be copied: the copy
  // would free the same form again.
  F* fiche;
  explicit TDialogue(F* f, Integer skin) : fiche(f) { AppliquerDonneesSkin(f, skin); }
  // Runs at the end of the caller's scope, on the early returns too, which means the answers have
  // to be read from the dialog before then.
  ~TDialogue() { fiche->Free(); }
  F* operator->() const { return fiche; }
};

}  // namespace

// --- state of a course --------------------------------------------------------------------

TFicheEtatCours::TFicheEtatCours(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(300);
  SetCaption(TraduireCle("EcrEtatCoursModificationEtatCours"));
  // Each change's button and picture built in turn, so the pictures are
  // found by their order.
  for (std::size_t i = 0; i < 6; ++i) {
    controles_.Construire(std::span(kEtatCours).subspan(2 * i, 2));
    controles_.Lier(Boutons[i], kEtatCours[2 * i].Nom.Texte);
    // The picture name EtatNonPlace is used twice, for i = 0 and i = 4. Binding each picture
    // before the next pair is built means that Images[0] is bound while one control alone bears
    // that name.
    controles_.Lier(Images[i], kEtatCours[2 * i + 1].Nom.Texte);
  }
  controles_.Construire(std::span(kEtatCours).subspan(12));
  // Taken from the button's real position, so it has to follow the last Construire: 152 + 26 + 10
  // = 188.
  SetClientHeight(BtnValider->Top() + BtnValider->Height() + 10);
}

void TFicheEtatCours::SetActionsAutorisees(TypeEnsembleModificationsEtat autorisees) {
  // VueEtatCours turns the allowed set into the state of the controls, so this must run before the
  // window is shown, as in DialogueEtatCours.
  controles_.Appliquer(VueEtatCours(autorisees));
}

// The buttons are indexed by the change's own value. Five of them are tested, and
// MEC_Depositionner is the answer when none of the five is checked, which also covers a dialog
// where no button is checked.
TypeModificationEtatCours TFicheEtatCours::ActionSelectionnee() const {
  for (TypeModificationEtatCours m :
       {MEC_VerrouillerSouple, MEC_Verrouiller, MEC_Deverrouiller, MEC_RendreNonPlacable, MEC_RendrePlacable})
    if (Boutons[m]->Checked()) return m;
  return MEC_Depositionner;
}

bool DialogueEtatCours(TypeEnsembleModificationsEtat autorisees, TypeModificationEtatCours& action) {
  TDialogue<TFicheEtatCours> d(NewForm<TFicheEtatCours>(Application), 1);
  d->SetActionsAutorisees(autorisees);
  // Cancelling leaves action as the caller gave it.
  if (d->ShowModal() != mrOk) return false;
  action = d->ActionSelectionnee();
  return true;
}

// --- placement properties -----------------------------------------------------------------

TFichePlacement::TFichePlacement(TComponent* owner, bool typeModifiable, Byte mobilitesAutorisees, bool variable,
                                 Byte mobilite)
    : TQSSkinFormArrondie(owner), modele_(typeModifiable, mobilitesAutorisees, variable, mobilite) {
  SetPosition(poMainFormCenter);
  SetClientWidth(320);
  SetCaption(TraduireCle("SupConstPropriétés_de_placement5"));
  controles_.Construire(kPlacement);
  BtnAideProprietesPlacement->ChargerImage("MonsieurFiche");
  BtnAideProprietesPlacement->SetHint(TitreAide(AideProprietesPlacement));
  BtnAideProprietesPlacement->SetShowHint(true);
  BtnAideProprietesPlacement->OnClick = [](TObject*) { AfficherAide(AideProprietesPlacement); };
  SetClientHeight(BtnValider->Top() + BtnValider->Height() + 10);
  // The first synchronisation needs the controls built and comes before the click handlers are
  // attached, so filling the boxes from the model cannot run them.
  Synchroniser();
  // The handlers share one path: the click goes to the model, then the whole view is reapplied
  // from it. The controls thus show what the model decided, and the model stays the single source
  // of the answer.
  BtnPlaceFixe->OnClick = [this](TObject*) {
    modele_.CliquerPlaceFixe();
    Synchroniser();
  };
  BtnPlaceVariable->OnClick = [this](TObject*) {
    modele_.CliquerPlaceVariable();
    Synchroniser();
  };
  // The box has already changed its tick when its click runs, so Checked() is the new value;
  // Synchroniser then overwrites it with what the model retained.
  CheckBoxMobilesFixe->OnClick = [this](TObject*) {
    modele_.CocherMobilesFixe(CheckBoxMobilesFixe->Checked());
    Synchroniser();
  };
  CheckBoxMobilesVariable->OnClick = [this](TObject*) {
    modele_.CocherMobilesVariable(CheckBoxMobilesVariable->Checked());
    Synchroniser();
  };
  CheckBoxCumulables->OnClick = [this](TObject*) {
    modele_.CocherCumulables(CheckBoxCumulables->Checked());
    Synchroniser();
  };
}

// The boxes take the model's ticks and states, without running their
// clicks.
void TFichePlacement::Synchroniser() { controles_.Appliquer(VuePlacement(modele_)); }

bool ProprietesPlacement(bool typeModifiable, Byte mobilitesAutorisees, bool& variable, Byte& mobilite) {
  TDialogue<TFichePlacement> d(NewForm<TFichePlacement>(Application, typeModifiable, mobilitesAutorisees, variable,
                                                        mobilite),
                               1);
  if (d->ShowModal() != mrOk) return false;
  variable = d->Modele().Variable();
  mobilite = d->Modele().Mobilite();
  return true;
}

// --- a number -----------------------------------------------------------------------------

TFicheFenetreSaisie::TFicheFenetreSaisie(TComponent* owner, TypeSaisieNombre genre, Integer valeur)
    : TQSSkinFormArrondie(owner), genre_(genre), valeur_(valeur) {
  SetPosition(poScreenCenter);
  SetCaption(TraduireCle("SupConstAffecter"));
  controles_.Construire(kFenetreSaisie);
  PanelApport->OnClick = [this](TObject*) { Saisir(); };
  // Actualiser places the label, the panel and the buttons, so it can only run once Construire has
  // made them; the table gives neither button an X.
  Actualiser();
}

void TFicheFenetreSaisie::Actualiser() {
  // The current list's type counts only when the kind is neither copies nor rooms; type 7 then
  // gets the capacity label instead of the headcount one.
  const char* cle = genre_ == SN_Exemplaires      ? "EcrLstCreationCoursDuCursusSaisieExemplaire"
                    : genre_ == SN_NombreSalles   ? "EcrRessoNombreDeSalles"
                    : TypeListeCourante == 7      ? "EcrRessoCapacite"
                                                  : "EcrEffectifCoursNouvelEffectif";
  LabelAffecter->SetCaption(TraduireCle(cle));
  // Everything to the right follows from the label's measured width. A text 100 wide gives a label
  // of 104, a panel at 15 + 104 + 8 = 127 and a window of 127 + 70 + 15 = 212, with the buttons at
  // 34 and 123. The minimum of 2 * 79 + 30 = 188 keeps room for both buttons under a short label.
  LabelAffecter->SetWidth(Canvas()->TextWidth(LabelAffecter->Caption()) + 4);
  PanelApport->SetLeft(LabelAffecter->Left() + LabelAffecter->Width() + 8);
  PanelApport->SetCaption(std::to_string(valeur_));
  const Integer largeur = std::max<Integer>(PanelApport->Left() + PanelApport->Width() + 15, 2 * 79 + 30);
  SetClientWidth(largeur);
  BtnValider->SetLeft(largeur - 89);
  BtnAnnuler->SetLeft(largeur - 2 * 89);
  SetClientHeight(BtnValider->Top() + BtnValider->Height() + 10);
}

void TFicheFenetreSaisie::DoShow() {
  TQSSkinFormArrondie::DoShow();
  // The entry starts at once, after the window is shown.
  Application->QueueCall([this] { Saisir(); }, this);
}

void TFicheFenetreSaisie::Saisir() {
  std::string texte = std::to_string(valeur_);
  // texte goes in as the current number and comes back as typed. When the entry call returns
  // false, valeur_ stays as it was.
  TypeToucheDeValidation touche = tvAucune;
  if (SaisieTexteEnPlace(PanelApport, edtText, PanelApport->ClientRect(), 5, true, false, false, nullptr, touche,
                         texte))
    AppliquerSaisie(texte);
}

void TFicheFenetreSaisie::AppliquerSaisie(const std::string& texte) {
  BtnValider->SetEnabled(true);
  // Only an accepted number refreshes the window and moves the focus to the validation button. A
  // refusal shows a message, with the kind's minimum when the value is out of bounds, and the
  // entry is not reopened from here.
  switch (LireNombreSaisi(genre_, texte, valeur_)) {
    case LN_Accepte:
      Actualiser();
      if (BtnValider->CanFocus()) BtnValider->SetFocus();
      break;
    case LN_FormatNonValide:
      AfficherMessageHook(8, TraduireCle("EcrSaisieNumeriqueFormatNonValide"), "", MB_Ok);
      break;
    case LN_HorsBornes:
      AfficherMessageHook(8, TraduireCleFormat("EcrSaisieNumeriqueValeurTropPetite", {MinimumSaisieNombre(genre_)}), "",
                          MB_Ok);
      break;
  }
}

bool SaisirNombre(TypeSaisieNombre genre, Integer& valeur) {
  TDialogue<TFicheFenetreSaisie> d(NewForm<TFicheFenetreSaisie>(Application, genre, valeur), 1);
  const bool ok = d->ShowModal() == mrOk;
  // Written whatever the button, so after a cancel valeur holds the last number accepted in the
  // window. The caller has to go by the returned value.
  valeur = d->Valeur();
  return ok;
}

// --- the headcount of a course ------------------------------------------------------------

TFicheSaisieEffectifCours::TFicheSaisieEffectifCours(TComponent* owner, Integer effectif)
    : TQSSkinFormArrondie(owner), effectif_(std::max<Integer>(0, effectif)) {
  SetPosition(poMainFormCenter);
  SetClientWidth(250);
  SetCaption(TraduireCle("SupConstAffecter"));
  controles_.Construire(kSaisieEffectif);
  PanelSaisieEffectif->SetCaption(TexteEffectifSaisi(effectif_));
  PanelSaisieEffectif->OnClick = [this](TObject*) { Saisir(); };
  SetClientHeight(BtnValider->Top() + BtnValider->Height() + 10);
}

void TFicheSaisieEffectifCours::DoShow() {
  TQSSkinFormArrondie::DoShow();
  PanelSaisieEffectif->SetCaption(TexteEffectifSaisi(effectif_));
  // The entry starts at once, after the window is shown.
  Application->QueueCall([this] { Saisir(); }, this);
}

void TFicheSaisieEffectifCours::Saisir() {
  std::string texte = std::to_string(effectif_);
  TypeToucheDeValidation touche = tvAucune;
  if (SaisieTexteEnPlace(PanelSaisieEffectif, edtText, PanelSaisieEffectif->ClientRect(), 5, true, false, false,
                         nullptr, touche, texte))
    AppliquerSaisie(texte);
}

void TFicheSaisieEffectifCours::AppliquerSaisie(const std::string& texte) {
  LireEffectifSaisi(texte, effectif_);
  // The caption is made from effectif_ and not from the typed text, so the panel shows the value
  // that was kept.
  PanelSaisieEffectif->SetCaption(TexteEffectifSaisi(effectif_));
  if (BtnValider->CanFocus()) BtnValider->SetFocus();
}

bool SaisirEffectifCours(Integer& effectif) {
  TDialogue<TFicheSaisieEffectifCours> d(NewForm<TFicheSaisieEffectifCours>(Application, effectif), 1);
  const bool ok = d->ShowModal() == mrOk;
  // Written after a cancel too. As the constructor raises negatives to 0, a headcount of -3 that
  // is cancelled comes back as 0.
  effectif = d->Effectif();
  return ok;
}

bool SaisirEffectifEnPlace(TOWKCustomList* liste, Integer col, Integer row, Integer& effectif) {
  // Unlike the dialog, whose entry starts from "0", the cell opens empty for a headcount of 0 or
  // less.
  std::string texte = effectif > 0 ? std::to_string(effectif) : std::string();
  TypeToucheDeValidation touche = tvAucune;
  // The list is tested first because the edition needs it. An absent list or an abandoned edition
  // returns false before effectif is touched; otherwise LireEffectifSaisi gives the verdict on the
  // text.
  if (!liste ||
      !EditerCelluleListe(liste, edtText, col, row, 5, true, false, ValiderSurRetour, touche, texte))
    return false;
  return LireEffectifSaisi(texte, effectif);
}

// --- the grouping name --------------------------------------------------------------------

TFicheSaisieGroupementCours::TFicheSaisieGroupementCours(TComponent* owner, const std::string& nom)
    : TQSSkinFormArrondie(owner), nom_(nom) {
  SetPosition(poMainFormCenter);
  SetClientWidth(LargeurSaisieGroupement);
  SetCaption(TraduireCle("SupConstGrouper_les_cours_sélectionnés6"));
  controles_.Construire(kSaisieGroupement);
  PanelSaisie->SetCaption(nom_);
  PanelSaisie->OnClick = [this](TObject*) { Saisir(); };
  BtnSelectionGroupementCours->ChargerImage("Btn3Points");
  // The entry under way ends as the button is pressed, so that the click
  // finds none and opens the list.
  BtnSelectionGroupementCours->OnMouseDown = [](TObject*, TMouseButton, TShiftState, Integer, Integer) {
    InterrompreSaisieEnPlace(false);
  };
  BtnSelectionGroupementCours->OnClick = [this](TObject*) { ChoisirGroupement(); };
  for (TQSbsSkinButton* b : {BtnAnnuler, BtnValider}) {
    // The button's handler is copied before OnClick is replaced, and captured by value. The new
    // one ends the entry under way first, then runs the old one if there was one; replacing
    // OnClick outright would lose what that handler did.
    const TNotifyEvent fermer = b->OnClick;
    b->OnClick = [fermer](TObject* sender) {
      InterrompreSaisieEnPlace(false);
      if (fermer) fermer(sender);
    };
  }
  SetClientHeight(BtnValider->Top() + BtnValider->Height() + 10);
}

void TFicheSaisieGroupementCours::ChoisirGroupement() {
  // If an entry was still running, this click only ends it. The button's mouse-down has normally
  // done so already, which lets the list open.
  if (InterrompreSaisieEnPlace(false)) return;
  // The choice is given the rectangle just below the panel, in screen coordinates: with the
  // panel's lower left corner at (500, 321) and its size of 120 by 21, it goes from (500, 321) to
  // (620, 342).
  const TPoint coin = PanelSaisie->ClientToScreen(TPoint(0, PanelSaisie->Height()));
  const TRect place(coin.X, coin.Y, coin.X + PanelSaisie->Width(), coin.Y + PanelSaisie->Height());
  Cardinal regroupement = 0;
  if (ChoisirRegroupementSelection(place, regroupement)) AppliquerGroupement(regroupement);
}

void TFicheSaisieGroupementCours::AppliquerGroupement(Cardinal regroupement) {
  // Grouping 0 means none and empties the name.
  nom_ = regroupement != 0 ? NomRegroupement(regroupement) : std::string();
  PanelSaisie->SetCaption(nom_);
  if (BtnValider->CanFocus()) BtnValider->SetFocus();
}

void TFicheSaisieGroupementCours::DoShow() {
  TQSSkinFormArrondie::DoShow();
  // Saisir waits for the entry and acts on its result, so it is queued rather than called here,
  // where it would hold up DoShow.
  Application->QueueCall([this] { Saisir(); }, this);
}

void TFicheSaisieGroupementCours::Saisir() {
  std::string texte = nom_;
  TypeToucheDeValidation touche = tvAucune;
  if (SaisieTexteEnPlace(PanelSaisie, edtText, PanelSaisie->ClientRect(), LongueurNomGroupement, true, false, false,
                         nullptr, touche, texte))
    AppliquerSaisie(texte);
}

void TFicheSaisieGroupementCours::AppliquerSaisie(const std::string& texte) {
  nom_ = NomGroupementSaisi(texte);
  PanelSaisie->SetCaption(nom_);
  if (BtnValider->CanFocus()) BtnValider->SetFocus();
}

bool SaisirGroupementCours(const std::string& initial, Integer selectionnes, std::string& nom) {
  TDialogue<TFicheSaisieGroupementCours> d(NewForm<TFicheSaisieGroupementCours>(Application, initial), 0);
  const bool ok = d->ShowModal() == mrOk;
  // The decision is not the button's alone: the initial name and the number of selected courses
  // are passed along with it, and nom is left to ReponseSaisieGroupement. The name is read here,
  // while the dialog still exists.
  return ReponseSaisieGroupement(ok, initial, d->Nom(), selectionnes, nom);
}

bool SaisirGroupementCours(std::string& nom) {
  // The first selected course's grouping is the starting name.
  std::string initial;
  const TypeTableIndices& selection = InfosListes[TypeListeCourante].Selection;
  const Integer nombre = Integer(selection.NombreElements);
  // With no course selected or no course table, the dialog starts from an empty name. The guard
  // ends with this block, before the modal window opens.
  if (nombre > 0 && TableCours()) {
    TGardeCours garde;
    if (LireCours(selection.Elements[0])) initial = NomRegroupement(TableCours()->Regroupement);
  }
  return SaisirGroupementCours(initial, nombre, nom);
}

void InstallerDialoguesCours() {
  ServicesEditionListes.SaisirNombre = [](Integer& valeur) { return SaisirNombre(SN_Effectif, valeur); };
  // The course list's headcounts: the headcount window for the selection,
  // the headcount typed in the cell.
  ServicesEffectifListeCours.SaisirEffectif = [](Integer& effectif) { return SaisirEffectifCours(effectif); };
  ServicesEffectifListeCours.SaisirEffectifCellule = [](TOWKCustomList* liste, Integer col, Integer row,
                                                        Integer& effectif, TypeToucheDeValidation&) {
    return SaisirEffectifEnPlace(liste, col, row, effectif);
  };
  // The grouping cell: the dialog from the edited course's grouping.
  ServicesDialoguesListeCours.SaisirRegroupement = [](const std::string& initial, Integer selectionnes,
                                                      std::string& nom) {
    return SaisirGroupementCours(initial, selectionnes, nom);
  };
}

// Has to mirror InstallerDialoguesCours: the four hooks filled there are set back to null here, so
// a hook added to one must be added to the other.
void DesinstallerDialoguesCours() {
  ServicesEditionListes.SaisirNombre = nullptr;
  ServicesEffectifListeCours.SaisirEffectif = nullptr;
  ServicesEffectifListeCours.SaisirEffectifCellule = nullptr;
  ServicesDialoguesListeCours.SaisirRegroupement = nullptr;
}
