// The links display's two dialogs (see the header).
#include "screens/curricula/subdivision/FichesLiens.h"

#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "viewmodel/lists/LiensParties.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/StdCtrls.h"
#include "screens/curricula/subdivision/FicheAffichageLiens.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/curricula/LiensPartiesEcran.h"

namespace {

// The links entry: putting links (between the selected rows or every row),
// taking them off (the same); the choices' texts name the diplomas for the
// other classes' parts (kAutresClasses) and the parts for the part's own.
constexpr Cardinal kPropres = 1, kAutresClasses = 2;
// Each radio choice has two rows with the same member and bounds, one per Si value, so that only
// the caption differs between the part's own links and the other classes'. A new choice therefore
// needs both rows. The putting and the removing radios all carry Option 1, as Valider reads them
// as one choice. The button positions repeat the form's 420 by 190 size: 420 - 10 - 100 puts
// BtnFermer at 310 and 420 - 20 - 200 puts BtnValider at 200, which leaves 10 between them.
const TDescriptionControle kSaisieLien[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheSaisieLien, LabelMettreLien)), .X = 10, .Y = 10, .L = 400,
     .H = 18, .Legende = Q_CLE_TRADUCTION("EcrSaisieLienMettreLien")},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueSaisieLien, TFicheSaisieLien, RBMettreSelection)),
     .X = 30, .Y = 30, .L = 380, .H = 18, .Legende = Q_CLE_TRADUCTION("EcrSaisieLienEntreSelection"), .Option = 1,
     .Si = kPropres},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueSaisieLien, TFicheSaisieLien, RBMettreSelection)),
     .X = 30, .Y = 30, .L = 380, .H = 18, .Legende = Q_CLE_TRADUCTION("EcrSaisieLienEntreSelectionDiplome"),
     .Option = 1, .Si = kAutresClasses},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueSaisieLien, TFicheSaisieLien, RBMettreTous)),
     .X = 30, .Y = 50, .L = 380, .H = 18, .Legende = Q_CLE_TRADUCTION("EcrSaisieLienEntreTous"), .Option = 1,
     .Si = kPropres},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueSaisieLien, TFicheSaisieLien, RBMettreTous)),
     .X = 30, .Y = 50, .L = 380, .H = 18, .Legende = Q_CLE_TRADUCTION("EcrSaisieLienEntreTousDiplome"), .Option = 1,
     .Si = kAutresClasses},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheSaisieLien, LabelEnleverLien)), .X = 10, .Y = 80, .L = 400,
     .H = 18, .Legende = Q_CLE_TRADUCTION("EcrSaisieLienEnleverLien")},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueSaisieLien, TFicheSaisieLien, RBEnleverSelection)),
     .X = 30, .Y = 100, .L = 380, .H = 18, .Legende = Q_CLE_TRADUCTION("EcrSaisieLienEntreSelection"), .Option = 1,
     .Si = kPropres},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueSaisieLien, TFicheSaisieLien, RBEnleverSelection)),
     .X = 30, .Y = 100, .L = 380, .H = 18, .Legende = Q_CLE_TRADUCTION("EcrSaisieLienEntreSelectionDiplome"),
     .Option = 1, .Si = kAutresClasses},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheSaisieLien, RBEnleverTous)), .X = 30, .Y = 120, .L = 380, .H = 18,
     .Legende = Q_CLE_TRADUCTION("EcrSaisieLienEntreTous"), .Option = 1, .Si = kPropres},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheSaisieLien, RBEnleverTous)), .X = 30, .Y = 120, .L = 380, .H = 18,
     .Legende = Q_CLE_TRADUCTION("EcrSaisieLienEntreTousDiplome"), .Option = 1, .Si = kAutresClasses},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheSaisieLien, BtnFermer)), .X = 420 - 10 - 100, .Y = 190 - 36,
     .L = 100, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstAnnuler")},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheSaisieLien, BtnValider)), .X = 420 - 20 - 200, .Y = 190 - 36,
     .L = 100, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstValider")},
};

// The links settings: whether the class's links follow its students, then
// whether they follow the other classes'; the close button. The code writes
// the first label (it names the class) and the choices (eight blanks first).
const TDescriptionControle kParamLiens[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParamLiens, LabelLiensSelonEleves)), .X = 10, .Y = 10, .L = 440,
     .H = 18},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueParamLiens, TFicheParamLiens, RBPrendreEnCompteEleves)),
     .X = 30, .Y = 30, .L = 420, .H = 18, .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueParamLiens, TFicheParamLiens, RBNePasPrendreEnCompteEleves)),
     .X = 30, .Y = 50, .L = 420, .H = 18, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParamLiens, LabelLiensSelonAutresClasses)), .X = 10, .Y = 85,
     .L = 440, .H = 18, .Legende = Q_CLE_TRADUCTION("EcrAffLiensGererLiensAutresClasses")},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueParamLiens, TFicheParamLiens, RBPrendreEnCompteEleves2)),
     .X = 30, .Y = 105, .L = 420, .H = 18, .Option = 2},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueParamLiens, TFicheParamLiens, RBNePasPrendreEnCompteEleves2)),
     .X = 30, .Y = 125, .L = 420, .H = 18, .Option = 2},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheParamLiens, BtnFermer)), .X = 460 - 10 - 100, .Y = 200 - 36,
     .L = 100, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstFermer")},
};

}  // namespace

// --- TFicheSaisieLien ---------------------------------------------------------------------------

TFicheSaisieLien::TFicheSaisieLien(TComponent* owner, TFicheAffichageLiens* liens, bool autresClasses)
    : TQSSkinFormArrondie(owner), liens_(liens), autresClasses_(autresClasses) {
  SetPosition(poMainFormCenter);
  SetClientWidth(420);
  SetClientHeight(190);
  SetCaption(TraduireCle("EcrSaisieLienTitre"));
  // The control members are null until Construire fills them from the table, so whatever touches a
  // button or a radio has to come after it.
  controles_.Construire(kSaisieLien, autresClasses ? kAutresClasses : kPropres);
  // The default constructor passes no display; the list is then null and counts as having no
  // selected row.
  TQSSkinListe* liste = !liens ? nullptr : autresClasses ? liens->ListePartiesAutresClasses : liens->ListeLiens;
  // The opening state depends on whether rows are selected at this moment, so the selection has to
  // be made before the dialog is created.
  controles_.Appliquer(VueSaisieLien(liste && liste->Liste()->NombreLignesSelectionnees() > 0));
  // Both buttons end with mrCancel, so the code that shows the dialog cannot tell them apart by
  // the result: the links are changed in Valider, not after the dialog closes.
  BtnFermer->ModalResult = mrCancel;
  BtnValider->ModalResult = mrCancel;
  BtnValider->OnClick = [this](TObject*) { Valider(); };
}

// The radios are turned into two questions, put or remove and selected rows or every row; the
// numbers of the rows concerned are then gathered and handed over in one call. With
// RBEnleverSelection ticked, selection is true and mettre false, so the selected rows lose their
// links.
void TFicheSaisieLien::Valider() {
  // Reference() at 0 means there is no element to link from: nothing is changed or signalled.
  if (!liens_ || liens_->Reference() == 0) return;
  const TAffichageLiens& t = liens_->Liens();
  TQSSkinListe* liste = autresClasses_ ? liens_->ListePartiesAutresClasses : liens_->ListeLiens;
  const bool selection = RBMettreSelection->Checked() || RBEnleverSelection->Checked();
  const bool mettre = RBMettreSelection->Checked() || RBMettreTous->Checked();
  // The loop runs over the display's data, not over the list's rows, so the two must keep the same
  // order.
  const std::size_t n = autresClasses_ ? t.PartiesAElevesCommuns.size() : t.LiensDeLaPartie.size();
  std::vector<Cardinal> autres;
  for (std::size_t i = 0; i < n; ++i) {
    // List rows count from 1, so entry i is row i + 1: with rows 1 and 3 selected out of 3,
    // entries 0 and 2 are kept.
    if (selection && !liste->Liste()->LigneEstSelectionnee(Integer(i) + 1)) continue;
    autres.push_back(autresClasses_ ? t.PartiesAElevesCommuns[i].Ressource : t.LiensDeLaPartie[i].Partie);
  }
  if (mettre)
    CreerLiensAvecMessage(liens_->Reference(), TEnsembleNumeros(autres));
  else
    SupprimerLiensPartieALaMain(liens_->Reference(), autres);
  // The refresh comes last because it has to show the changed links; t refers to the display's own
  // data and is not read after it. Both calls run even when no row was kept.
  SignalerModificationDonnees();
  liens_->Actualiser(0);
}

// --- TFicheParamLiens ---------------------------------------------------------------------------

TFicheParamLiens::TFicheParamLiens(TComponent* owner, TFicheAffichageLiens* liens, Cardinal classe)
    : TQSSkinFormArrondie(owner), liens_(liens), classe_(classe) {
  SetPosition(poMainFormCenter);
  // BtnFermer's place in kParamLiens is computed from this 460 by 200 size (350 across, 164 down),
  // so the two must change together.
  SetClientWidth(460);
  SetClientHeight(200);
  SetCaption(TraduireCle("EcrParamLiensParametresDesLiens"));
  controles_.Construire(kParamLiens);
  // Ressources() is read inside the callback that SurNumero is given for this class, with an empty
  // name as the fallback.
  const std::string nomClasse =
      UniteRessources.SurNumero(classe, std::string(), [] { return LireChaineCourte(Ressources()->Nom, 30); });
  LabelLiensSelonEleves->SetCaption(TraduireCle("EcrAffLiensGererLiensDiplome") + " " + nomClasse);
  const std::string blancs(8, ' ');
  RBPrendreEnCompteEleves->SetCaption(blancs + TraduireCle("EcrAffLiensEnPrenantEnCompte"));
  RBNePasPrendreEnCompteEleves->SetCaption(blancs + TraduireCle("EcrAffLiensSansPrendreEnCompte"));
  RBPrendreEnCompteEleves2->SetCaption(blancs + TraduireCle("EcrAffLiensEnPrenantEnCompte2"));
  // The refusing choice reads the same for the class and for the other classes, hence the shared
  // key; the accepting one has a text of its own.
  RBNePasPrendreEnCompteEleves2->SetCaption(blancs + TraduireCle("EcrAffLiensSansPrendreEnCompte"));
  // The state is shown before the handlers are attached, so this first display cannot run them.
  MontrerEtat();
  // Handlers copy this local lambda, since it ends with the constructor. It reads the stored state
  // again instead of trusting the clicked radio, so a refused change puts the earlier tick back.
  auto apres = [this] {
    MontrerEtat();
    if (liens_) liens_->Actualiser(0);
  };
  RBPrendreEnCompteEleves->OnClick = [this, apres](TObject*) {
    // Only an accepted change is signalled, while apres runs in both cases.
    if (ChoisirLienSelonElevesClasse(classe_, true)) SignalerModificationDonnees();
    apres();
  };
  RBNePasPrendreEnCompteEleves->OnClick = [this, apres](TObject*) {
    if (ChoisirLienSelonElevesClasse(classe_, false)) SignalerModificationDonnees();
    apres();
  };
  RBPrendreEnCompteEleves2->OnClick = [apres](TObject*) {
    ChoisirLienSelonAutresClasses(true);
    apres();
  };
  RBNePasPrendreEnCompteEleves2->OnClick = [apres](TObject*) {
    ChoisirLienSelonAutresClasses(false);
    apres();
  };
  // Each choice is applied at its click, so closing has nothing to save and undoes nothing.
  BtnFermer->ModalResult = mrCancel;
}

// Everything is read afresh from the class's record and the base settings, with no copy kept in
// the dialog; in consultation mode Modifiable is false.
void TFicheParamLiens::MontrerEtat() {
  controles_.Appliquer(VueParamLiens(
      {.Modifiable = ModeTravail != ModeConsultation,
       .ClasseSelonEleves =
           UniteRessources.SurNumero(classe_, false, [] { return Ressources()->LiensSelonEleves() != 0; }),
       .AutresSelonEleves = ParametresBase()->LienSelonAutresClasses()}));
}
