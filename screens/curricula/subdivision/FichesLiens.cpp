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
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/curricula/LiensPartiesEcran.h"

namespace {

template <class T>
T* Controle(TWinControl* parent, Integer gauche, Integer haut, Integer largeur, const std::string& texte) {
  auto* c = new T(parent);
  c->SetParent(parent);
  c->SetBounds(gauche, haut, largeur, 18);
  c->SetCaption(texte);
  return c;
}

TQSbsSkinButton* Bouton(TWinControl* parent, Integer gauche, Integer haut, const std::string& texte) {
  auto* b = new TQSbsSkinButton(parent);
  b->SetParent(parent);
  b->SetBounds(gauche, haut, 100, 26);
  b->SetCaption(texte);
  b->ModalResult = mrCancel;
  return b;
}

}  // namespace

// --- TFicheSaisieLien ---------------------------------------------------------------------------

TFicheSaisieLien::TFicheSaisieLien(TComponent* owner, TFicheAffichageLiens* liens, bool autresClasses)
    : TQSSkinFormArrondie(owner), liens_(liens), autresClasses_(autresClasses) {
  SetPosition(poMainFormCenter);
  SetClientWidth(420);
  SetClientHeight(190);
  SetCaption(TraduireCle("EcrSaisieLienTitre"));
  const std::string selection = TraduireCle(autresClasses ? Q_CLE_TRADUCTION("EcrSaisieLienEntreSelectionDiplome")
                                                          : Q_CLE_TRADUCTION("EcrSaisieLienEntreSelection"));
  const std::string tous = TraduireCle(autresClasses ? Q_CLE_TRADUCTION("EcrSaisieLienEntreTousDiplome")
                                                     : Q_CLE_TRADUCTION("EcrSaisieLienEntreTous"));
  LabelMettreLien = Controle<TLabel>(this, 10, 10, 400, TraduireCle("EcrSaisieLienMettreLien"));
  RBMettreSelection = Controle<TQSSkinRadioButton>(this, 30, 30, 380, selection);
  RBMettreTous = Controle<TQSSkinRadioButton>(this, 30, 50, 380, tous);
  LabelEnleverLien = Controle<TLabel>(this, 10, 80, 400, TraduireCle("EcrSaisieLienEnleverLien"));
  RBEnleverSelection = Controle<TQSSkinRadioButton>(this, 30, 100, 380, selection);
  RBEnleverTous = Controle<TQSSkinRadioButton>(this, 30, 120, 380, tous);
  for (TQSSkinRadioButton* r : {RBMettreSelection, RBMettreTous, RBEnleverSelection, RBEnleverTous}) r->GroupeIndex = 1;
  RBMettreTous->SetChecked(true);
  // Without a selected row only the choices of every row are offered.
  TQSSkinListe* liste = !liens ? nullptr : autresClasses ? liens->ListePartiesAutresClasses : liens->ListeLiens;
  const bool selectionnees = liste && liste->Liste()->NombreLignesSelectionnees() > 0;
  RBMettreSelection->SetEnabled(selectionnees);
  RBEnleverSelection->SetEnabled(selectionnees);
  BtnFermer = Bouton(this, 420 - 10 - 100, 190 - 36, TraduireCle("SupConstAnnuler"));
  BtnValider = Bouton(this, 420 - 20 - 200, 190 - 36, TraduireCle("SupConstValider"));
  BtnValider->OnClick = [this](TObject*) { Valider(); };
}

void TFicheSaisieLien::Valider() {
  if (!liens_ || liens_->Reference() == 0) return;
  const TAffichageLiens& t = liens_->Liens();
  TQSSkinListe* liste = autresClasses_ ? liens_->ListePartiesAutresClasses : liens_->ListeLiens;
  const bool selection = RBMettreSelection->Checked() || RBEnleverSelection->Checked();
  const bool mettre = RBMettreSelection->Checked() || RBMettreTous->Checked();
  const std::size_t n = autresClasses_ ? t.PartiesAElevesCommuns.size() : t.LiensDeLaPartie.size();
  std::vector<Cardinal> autres;
  for (std::size_t i = 0; i < n; ++i) {
    if (selection && !liste->Liste()->LigneEstSelectionnee(Integer(i) + 1)) continue;
    autres.push_back(autresClasses_ ? t.PartiesAElevesCommuns[i].Ressource : t.LiensDeLaPartie[i].Partie);
  }
  if (mettre)
    CreerLiensAvecMessage(liens_->Reference(), TEnsembleNumeros(autres));
  else
    SupprimerLiensPartieALaMain(liens_->Reference(), autres);
  SignalerModificationDonnees();
  liens_->Actualiser(0);
}

// --- TFicheParamLiens ---------------------------------------------------------------------------

TFicheParamLiens::TFicheParamLiens(TComponent* owner, TFicheAffichageLiens* liens, Cardinal classe)
    : TQSSkinFormArrondie(owner), liens_(liens), classe_(classe) {
  SetPosition(poMainFormCenter);
  SetClientWidth(460);
  SetClientHeight(200);
  SetCaption(TraduireCle("EcrParamLiensParametresDesLiens"));
  const std::string nomClasse =
      UniteRessources.SurNumero(classe, std::string(), [] { return LireChaineCourte(Ressources()->Nom, 30); });
  LabelLiensSelonEleves =
      Controle<TLabel>(this, 10, 10, 440, TraduireCle("EcrAffLiensGererLiensDiplome") + " " + nomClasse);
  const std::string blancs(8, ' ');
  RBPrendreEnCompteEleves =
      Controle<TQSSkinRadioButton>(this, 30, 30, 420, blancs + TraduireCle("EcrAffLiensEnPrenantEnCompte"));
  RBNePasPrendreEnCompteEleves =
      Controle<TQSSkinRadioButton>(this, 30, 50, 420, blancs + TraduireCle("EcrAffLiensSansPrendreEnCompte"));
  LabelLiensSelonAutresClasses =
      Controle<TLabel>(this, 10, 85, 440, TraduireCle("EcrAffLiensGererLiensAutresClasses"));
  RBPrendreEnCompteEleves2 =
      Controle<TQSSkinRadioButton>(this, 30, 105, 420, blancs + TraduireCle("EcrAffLiensEnPrenantEnCompte2"));
  RBNePasPrendreEnCompteEleves2 =
      Controle<TQSSkinRadioButton>(this, 30, 125, 420, blancs + TraduireCle("EcrAffLiensSansPrendreEnCompte"));
  RBPrendreEnCompteEleves->GroupeIndex = RBNePasPrendreEnCompteEleves->GroupeIndex = 1;
  RBPrendreEnCompteEleves2->GroupeIndex = RBNePasPrendreEnCompteEleves2->GroupeIndex = 2;
  const bool modifier = ModeTravail != ModeConsultation;
  for (TQSSkinRadioButton* r : {RBPrendreEnCompteEleves, RBNePasPrendreEnCompteEleves, RBPrendreEnCompteEleves2,
                                RBNePasPrendreEnCompteEleves2})
    r->SetEnabled(modifier);
  MontrerEtat();
  auto apres = [this] {
    MontrerEtat();
    if (liens_) liens_->Actualiser(0);
  };
  RBPrendreEnCompteEleves->OnClick = [this, apres](TObject*) {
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
  BtnFermer = Bouton(this, 460 - 10 - 100, 200 - 36, TraduireCle("SupConstFermer"));
}

void TFicheParamLiens::MontrerEtat() {
  const bool classe = UniteRessources.SurNumero(classe_, false, [] { return Ressources()->SlotC != 0; });
  RBPrendreEnCompteEleves->SetCheckedSansNotification(classe);
  RBNePasPrendreEnCompteEleves->SetCheckedSansNotification(!classe);
  const bool autres = ParametresBase()->LienSelonAutresClasses();
  RBPrendreEnCompteEleves2->SetCheckedSansNotification(autres);
  RBNePasPrendreEnCompteEleves2->SetCheckedSansNotification(!autres);
}
