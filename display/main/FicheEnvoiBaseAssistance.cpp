#include "display/main/FicheEnvoiBaseAssistance.h"

#include <memory>

#include "display/lists/GenresAffichage.h"
#include "display/main/EcrGlobale.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace {

TFicheEnvoieBaseAsssitance* ouverte = nullptr;

// A label and its entry a line (a star on those required), the connection
// after the telephone, the base's file with its browse button, the note on
// the stars, then Send and Cancel from the right along the bottom.
const TDescriptionControle kEnvoiBaseAssistance[] = {
    {kLibelle, {}, nullptr, 12, 13, 170, 16, "EcrAffEnvoiBaseAssistanceDescription", " *"},
    {kMemoSimple, SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, MemoDescription)), nullptr, 190, 10, 318, 90},
    {kLibelle, {}, nullptr, 12, 111, 170, 16, "EcrAffEnvoiBaseAssistanceNomEtablissement", " *"},
    {kSaisie, SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, EditNomEtablissement)), nullptr, 190, 108, 318, 21, nullptr, nullptr, 200},
    {kLibelle, {}, nullptr, 12, 139, 170, 16, "EcrAffEnvoiBaseAssistanceNomExpediteur", " *"},
    {kSaisie, SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, EditNomExpediteur)), nullptr, 190, 136, 318, 21, nullptr, nullptr, 200},
    {kLibelle, {}, nullptr, 12, 167, 170, 16, "EcrAffEnvoiBaseAssistanceTelephone", " *"},
    {kSaisie, SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, EditTelephone)), nullptr, 190, 164, 318, 21, nullptr, nullptr, 17},
    {kRadioSansSkin, SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, RBDirect)), nullptr, 190, 192, 150, 17, "EcrAffEnvoiBaseAssistanceDirect", nullptr, 1},
    {kRadioSansSkin, SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, RBStandard)), nullptr, 350, 192, 150, 17, "EcrAffEnvoiBaseAssistanceStandard", nullptr,
     1},
    {kLibelle, {}, nullptr, 12, 221, 170, 16, "EcrAffEnvoiBaseAssistanceContact"},
    {kSaisie, SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, EditContact)), nullptr, 190, 218, 318, 21, nullptr, nullptr, 200},
    {kLibelle, {}, nullptr, 12, 249, 170, 16, "EcrAffEnvoiBaseAssistanceEMailDestinataire", " *"},
    {kSaisie, SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, EditEmailDest)), nullptr, 190, 246, 318, 21, nullptr, nullptr, 200},
    {kLibelle, {}, nullptr, 12, 277, 170, 16, "EcrAffEnvoiBaseAssistanceBaseAEnvoyer"},
    {kSaisie, SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, EditNomFichier)), nullptr, 190, 274, 230, 21, nullptr, nullptr, 200},
    {kBouton, SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, BtnParcourir)), nullptr, 428, 273, 80, 25, "EcrAffEnvoiBaseAssistanceParcourir"},
    {kLibelle, {}, nullptr, 12, 305, 170, 16, "EcrAffEnvoiBaseAssistanceLesChampsMarques"},
    {kBoutonApresLegende, SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, BtnValider)), nullptr, 420, 397, 90, 25, "EcrAffEnvoiBaseAssistanceEnvoyer"},
    {kBoutonApresLegende, SansNom(Q_MEMBRE(TFicheEnvoieBaseAsssitance, BtnAnnuler)), nullptr, 320, 397, 90, 25, "EcrAffEnvoiBaseAssistanceAnnuler"}};

}  // namespace

TFicheEnvoieBaseAsssitance::TFicheEnvoieBaseAsssitance(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetAide(false);
  SetConfiguration(false);
  SetCaption(TraduireCle("EcrAffEnvoiBaseAssistanceTitre"));
  SetClientWidth(520);
  SetClientHeight(430);
  TControlesNommes controles(this);
  controles.Construire(kEnvoiBaseAssistance);
  BtnParcourir->OnClick = [this](TObject*) {
    std::string nom = EditNomFichier->Text();
    if (FicheGlobales &&
        FicheGlobales->ChoisirFichier(nom, TraduireCle("EcranSupBases") + " Smp (*.Smp)|*.Smp", "Smp", "",
                                      TraduireCle("EcrAffEnvoiBaseAssistanceBaseAEnvoyer"), "",
                                      TOpenOptions{ofHideReadOnly, ofNoChangeDir, ofPathMustExist, ofFileMustExist},
                                      false, this))
      EditNomFichier->SetText(nom);
  };
  BtnValider->OnClick = [this](TObject*) { BtnValiderClick(); };
  BtnAnnuler->Cancel = true;
  BtnAnnuler->ModalResult = mrCancel;
}

TFicheEnvoieBaseAsssitance::~TFicheEnvoieBaseAsssitance() {
  if (ouverte == this) ouverte = nullptr;
}

void TFicheEnvoieBaseAsssitance::AfficherCourrier(const TCourrierAssistanceZV& c) {
  MemoDescription->Lines()->Clear();
  for (const std::string& ligne : c.Description) MemoDescription->Lines()->Add(ligne);
  EditNomEtablissement->SetText(c.Etablissement);
  EditNomExpediteur->SetText(c.Expediteur);
  EditTelephone->SetText(Trim(TCourrierAssistanceZV::TelephoneAffiche(c.Telephone)));
  RBDirect->SetCheckedSansNotification(c.LigneDirecte);
  RBStandard->SetCheckedSansNotification(!c.LigneDirecte);
  EditContact->SetText(c.Contact);
  EditEmailDest->SetText(c.Destinataire);
  EditNomFichier->SetText(c.FichierBase);
}

void TFicheEnvoieBaseAsssitance::LireCourrier(TCourrierAssistanceZV& c) const {
  c.Description.clear();
  for (Integer i = 0; i < MemoDescription->Lines()->Count(); ++i) c.Description.push_back(MemoDescription->Lines()->Strings(i));
  // A description of blank lines is none.
  bool texte = false;
  for (const std::string& ligne : c.Description) texte = texte || !Trim(ligne).empty();
  if (!texte) c.Description.clear();
  c.Etablissement = Trim(EditNomEtablissement->Text());
  c.Expediteur = Trim(EditNomExpediteur->Text());
  c.SetTelephone(EditTelephone->Text());
  c.LigneDirecte = !RBStandard->Checked();
  c.Contact = Trim(EditContact->Text());
  c.Destinataire = Trim(EditEmailDest->Text());
  c.FichierBase = Trim(EditNomFichier->Text());
}

void TFicheEnvoieBaseAsssitance::BtnValiderClick() {
  if (!Courrier) return;
  LireCourrier(*Courrier);
  if (ValiderCourrierAssistance(*Courrier)) SetModalResult(mrOk);
}

bool DialogueEnvoiBaseAssistance(TCourrierAssistanceZV& courrier) {
  auto* brut = new TFicheEnvoieBaseAsssitance(Application);
  AppliquerDonneesSkin(brut, 1);
  const std::unique_ptr<TFicheEnvoieBaseAsssitance, void (*)(TFicheEnvoieBaseAsssitance*)> fiche(
      brut, [](TFicheEnvoieBaseAsssitance* f) { f->Free(); });
  fiche->AfficherCourrier(courrier);
  fiche->Courrier = &courrier;
  fiche->SetPosition(poScreenCenter);
  ouverte = fiche.get();
  const bool ok = fiche->ShowModal() == mrOk;
  ouverte = nullptr;
  return ok;
}

TFicheEnvoieBaseAsssitance* FicheEnvoiAssistanceOuverte() { return ouverte; }
