#include "display/main/FicheEnvoiBaseAssistance.h"

#include <memory>

#include "display/main/EcrGlobale.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace {

TFicheEnvoieBaseAsssitance* ouverte = nullptr;

}  // namespace

TFicheEnvoieBaseAsssitance::TFicheEnvoieBaseAsssitance(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetAide(false);
  SetConfiguration(false);
  SetCaption(TraduireCle("EcrAffEnvoiBaseAssistanceTitre"));
  SetClientWidth(520);
  SetClientHeight(430);
  Integer y = 10;
  auto libelle = [this](Integer yl, const std::string& texte) {
    auto* l = new TLabel(this);
    l->SetParent(this);
    l->SetBounds(12, yl + 3, 170, 16);
    l->SetCaption(texte);
  };
  auto saisie = [&](const char* cle, bool obligatoire) {
    libelle(y, TraduireCle(cle) + (obligatoire ? " *" : ""));
    auto* e = new TEdit(this);
    e->SetParent(this);
    e->SetBounds(190, y, 318, 21);
    e->SetMaxLength(200);
    y += 28;
    return e;
  };
  libelle(y, TraduireCle("EcrAffEnvoiBaseAssistanceDescription") + " *");
  MemoDescription = new TMemo(this);
  MemoDescription->SetParent(this);
  MemoDescription->SetBounds(190, y, 318, 90);
  y += 98;
  EditNomEtablissement = saisie("EcrAffEnvoiBaseAssistanceNomEtablissement", true);
  EditNomExpediteur = saisie("EcrAffEnvoiBaseAssistanceNomExpediteur", true);
  EditTelephone = saisie("EcrAffEnvoiBaseAssistanceTelephone", true);
  EditTelephone->SetMaxLength(17);
  RBDirect = new TQSRadioButton(this);
  RBDirect->SetParent(this);
  RBDirect->SetBounds(190, y, 150, 17);
  RBDirect->SetCaption(TraduireCle("EcrAffEnvoiBaseAssistanceDirect"));
  RBDirect->GroupeIndex = 1;
  RBStandard = new TQSRadioButton(this);
  RBStandard->SetParent(this);
  RBStandard->SetBounds(350, y, 150, 17);
  RBStandard->SetCaption(TraduireCle("EcrAffEnvoiBaseAssistanceStandard"));
  RBStandard->GroupeIndex = 1;
  y += 26;
  EditContact = saisie("EcrAffEnvoiBaseAssistanceContact", false);
  EditEmailDest = saisie("EcrAffEnvoiBaseAssistanceEMailDestinataire", true);
  EditNomFichier = saisie("EcrAffEnvoiBaseAssistanceBaseAEnvoyer", false);
  EditNomFichier->SetWidth(230);
  BtnParcourir = new TQSbsSkinButton(this);
  BtnParcourir->SetParent(this);
  BtnParcourir->SetBounds(428, y - 29, 80, 25);
  BtnParcourir->SetCaption(TraduireCle("EcrAffEnvoiBaseAssistanceParcourir"));
  BtnParcourir->OnClick = [this](TObject*) {
    std::string nom = EditNomFichier->Text();
    if (FicheGlobales &&
        FicheGlobales->ChoisirFichier(nom, TraduireCle("EcranSupBases") + " Smp (*.Smp)|*.Smp", "Smp", "",
                                      TraduireCle("EcrAffEnvoiBaseAssistanceBaseAEnvoyer"), "",
                                      TOpenOptions{ofHideReadOnly, ofNoChangeDir, ofPathMustExist, ofFileMustExist},
                                      false, this))
      EditNomFichier->SetText(nom);
  };
  libelle(y, TraduireCle("EcrAffEnvoiBaseAssistanceLesChampsMarques"));
  BtnValider = new TQSbsSkinButton(this);
  BtnValider->SetParent(this);
  BtnValider->SetCaption(TraduireCle("EcrAffEnvoiBaseAssistanceEnvoyer"));
  BtnValider->SetBounds(ClientWidth() - 10 - 90, ClientHeight() - 33, 90, 25);
  BtnValider->OnClick = [this](TObject*) { BtnValiderClick(); };
  BtnAnnuler = new TQSbsSkinButton(this);
  BtnAnnuler->SetParent(this);
  BtnAnnuler->SetCaption(TraduireCle("EcrAffEnvoiBaseAssistanceAnnuler"));
  BtnAnnuler->SetBounds(BtnValider->Left() - 10 - 90, ClientHeight() - 33, 90, 25);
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
