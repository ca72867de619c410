#include "exchange/ecrans/FicheExportVelbrik.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "application/NomFichierComplet.h"
#include "database/Proprietes.h"
#include "exchange/ecrans/CommandesVelbrik.h"
#include "exchange/velbrik/ExportVelbrikAuto.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/CreationControles.h"
#include "ui/controls/VclDialogue.h"

namespace {

const char* const NoeudOptions = "OptionsExportManuelVelbrik";

TLabel* Libelle(TWinControl* parent, Integer x, Integer y, Integer largeur, const std::string& cle) {
  auto* l = CreerControle<TLabel>(parent, x, y, largeur, 15);
  l->SetCaption(TraduireCle(cle));
  return l;
}

bool DossierExiste(const std::string& dossier) {
  std::error_code e;
  return !dossier.empty() && std::filesystem::is_directory(dossier, e);
}

std::string AvecSeparateurFinal(std::string dossier) {
  if (dossier.empty() || dossier.back() != '/') dossier += '/';
  return dossier;
}

// "hh:nn" of the time part.
std::string TexteHeure(TDateTime heure) {
  double jour = heure - std::floor(heure);
  Integer minutes = Integer(std::lround(jour * 24 * 60)) % (24 * 60);
  char texte[8];
  std::snprintf(texte, sizeof texte, "%02d:%02d", int(minutes / 60), int(minutes % 60));
  return texte;
}

// The hour of an "hh:nn" text (blanks read as zeros), or `defaut`.
TDateTime HeureDuTexte(const std::string& texte, TDateTime defaut) {
  if (texte.size() != 5 || (texte[2] != ':' && texte[2] != 'h')) return defaut;
  auto chiffre = [&texte](std::size_t i) { return texte[i] == ' ' ? 0 : texte[i] - '0'; };
  for (std::size_t i : {0u, 1u, 3u, 4u})
    if (texte[i] != ' ' && (texte[i] < '0' || texte[i] > '9')) return defaut;
  const Integer h = chiffre(0) * 10 + chiffre(1), m = chiffre(3) * 10 + chiffre(4);
  if (h > 23 || m > 59) return defaut;
  return (h * 60 + m) / (24.0 * 60);
}

}  // namespace

// ---------------------------------------------------------------------------
// The export by hand

TFicheExportManuelVelbrik::TFicheExportManuelVelbrik(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(559);
  SetClientHeight(221);
  SetCaption(TraduireCle("EcrExportManuelVelbrikExportVelbrik"));
  Font()->SetName("Arial");
  Label1 = Libelle(this, 16, 12, 520, "EcrExportManuelVelbrikToutesLesDonnees");
  Label2 = Libelle(this, 16, 40, 520, "EcrExportManuelVelbrikChoisissezLaDate");
  Label3 = Libelle(this, 16, 58, 520, "EcrExportManuelVelbrikCadLaDateAPartir");
  SaisieDateDuJour = CreerControle<TQSbsSkinDateEdit>(this, 16, 80, 120, 21);
  Label4 = Libelle(this, 16, 116, 520, "EcrExportExporterDans");
  // Typed in, or chosen with the button beside it.
  EditRepertoire = CreerControle<TQSbsSkinEdit>(this, 16, 136, 420, 21);
  Parcourir = CreerControle<TQSbsSkinButton>(this, 442, 136, 75, 21);
  Parcourir->SetCaption("...");
  BtnValider = CreerControle<TQSbsSkinButton>(this, 352, 184, 90, 26);
  BtnValider->SetCaption(TraduireCle("SupConstExporter"));
  BtnValider->SetDefault(true);
  BtnAnnule = CreerControle<TQSbsSkinButton>(this, 452, 184, 90, 26);
  BtnAnnule->SetCaption(TraduireCle("SupConstAnnuler1"));
  BtnAnnule->Cancel = true;
  BtnAnnule->ModalResult = mrCancel;
  SaisieDateDuJour->OnDateChange = [this](TObject*) { SetDateExport(SaisieDateDuJour->Date()); };
  Parcourir->OnClick = [this](TObject* s) { ParcourirClick(s); };
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
  for (auto [nom, c] : std::initializer_list<std::pair<const char*, TControl*>>{
           {"SaisieDateDuJour", SaisieDateDuJour}, {"EditRepertoire", EditRepertoire}, {"Parcourir", Parcourir},
           {"BtnValider", BtnValider}, {"BtnAnnule", BtnAnnule}})
    c->SetName(nom);
  date_ = Now();
  SetRepertoire(ExtractFilePath(NomBaseOuverte()));
}

void TFicheExportManuelVelbrik::SetDateExport(TDateTime date) {
  const TDateTime premiere = PremiereDateBase();
  date_ = date >= premiere && std::floor(date) <= DerniereDateBase() ? date : premiere;
  if (std::floor(SaisieDateDuJour->Date()) != std::floor(date_)) SaisieDateDuJour->SetDateSansNotification(date_);
}

void TFicheExportManuelVelbrik::SetRepertoire(const std::string& dossier) {
  repertoire_ = dossier;
  if (EditRepertoire->Text() != dossier) EditRepertoire->SetText(dossier);
}

void TFicheExportManuelVelbrik::LireOptions() {
  if (!Options) return;
  TypeValeurProp v;
  try {
    if (Options->Chercher(std::string(NoeudOptions) + ".Repertoire", v)) SetRepertoire(ValeurPropEnChaine(v));
    if (Options->Chercher(std::string(NoeudOptions) + ".DateSaisie", v)) date_ = ValeurPropEnDouble(v);
  } catch (const EExceptionPropriete&) {
    // A value of another kind: the defaults stay.
  }
}

void TFicheExportManuelVelbrik::EcrireOptions() {
  if (!Options) return;
  TypeValeurProp v;
  if (!Options->Chercher(NoeudOptions, v) || v.Genre != tvProprietes) {
    ProprietesEnValeurProp(new TProprietes, v);
    Options->Ranger(NoeudOptions, new TValeurProp(v), true);
    Options->Chercher(NoeudOptions, v);
  }
  TProprietes* noeud = ValeurPropEnProprietes(v);
  noeud->Vider();
  ChaineEnValeurProp(repertoire_, v);
  noeud->AjouterValeur("Repertoire", v);
  DateTimeEnValeurProp(date_, v);
  noeud->AjouterValeur("DateSaisie", v);
}

void TFicheExportManuelVelbrik::Preparer() {
  LireOptions();
  SaisieDateDuJour->SetMinDate(PremiereDateBase());
  SaisieDateDuJour->SetMaxDate(DerniereDateBase());
  SaisieDateDuJour->SetDateSansNotification(PremiereDateBase());
  SetDateExport(date_);
}

void TFicheExportManuelVelbrik::ParcourirClick(TObject*) {
  std::string dossier = repertoire_;
  if (SelectDirectory(TraduireCle("EcrMenusTitreCmdexportVelbrik"), "", dossier, TraduireCle("SupConstValider")))
    SetRepertoire(dossier);
}

void TFicheExportManuelVelbrik::BtnValiderClick(TObject*) {
  repertoire_ = EditRepertoire->Text();
  EcrireOptions();
  SetModalResult(mrOk);
}

bool DemanderExportManuelVelbrik(TDateTime& date, std::string& dossier) {
  auto* brut = NewForm<TFicheExportManuelVelbrik>(Application);
  const std::unique_ptr<TFicheExportManuelVelbrik, void (*)(TFicheExportManuelVelbrik*)> fiche(
      brut, [](TFicheExportManuelVelbrik* f) { f->Free(); });
  fiche->Options = OptionsExportManuelVelbrik();
  fiche->Preparer();
  if (fiche->ShowModal() != mrOk) return false;
  date = fiche->DateExport();
  dossier = fiche->Repertoire();
  return true;
}

// ---------------------------------------------------------------------------
// The automatic export's settings

TFicheExportationAutoVelbrik::TFicheExportationAutoVelbrik(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(520);
  SetClientHeight(300);
  SetCaption(TraduireCle("EcrExportationAutoVelbrikTitre"));
  Font()->SetName("Arial");
  LabelCommentaire = Libelle(this, 16, 10, 490, "EcrExportataionAutoVelbrikComment");
  CheckBoxActiver = CreerControle<TQSSkinCheckBox>(this, 16, 34, 490, 17);
  CheckBoxActiver->SetCaption(TraduireCle("EcrExportationAutoVelbrikActiver"));
  LabelCheminPrincipal = Libelle(this, 16, 62, 490, "EcrExportationAutoVelbrikLabelCheminGeneral");
  EditChemin1Etab = CreerControle<TQSbsSkinEdit>(this, 16, 80, 400, 21);
  ParcourirOne = CreerControle<TQSbsSkinButton>(this, 424, 80, 75, 21);
  ParcourirOne->SetCaption("...");
  PuceTitreCours = Libelle(this, 16, 114, 490, "EcrExportationAutoVelbrikTitreCours");
  PuceTitreCours->Font()->SetStyle(TFontStyles{fsBold});
  LabelModification = Libelle(this, 28, 134, 470, "EcrExportationAutoVelbrikLabelModif");
  // Only the closing and the save are offered: they take the place of the
  // time of day, which stays hidden with the interval.
  RadioHeureFixe = CreerControle<TQSSkinRadioButton>(this, 28, 154, 200, 17);
  RadioHeureFixe->SetCaption(TraduireCle("EcrExportationAutoVelbrikHeureFixe"));
  PanelHeureExport = CreerControle<TPanel>(this, 232, 152, 60, 21);
  RadioIntervalleHeures = CreerControle<TQSSkinRadioButton>(this, 28, 176, 200, 17);
  RadioIntervalleHeures->SetCaption(TraduireCle("EcrExportationAutoVelbrikIntervalle"));
  CBFrequence = CreerControle<TQSbsSkinComboBox>(this, 232, 174, 100, 21);
  for (auto* c : std::initializer_list<TControl*>{RadioHeureFixe, PanelHeureExport, RadioIntervalleHeures, CBFrequence})
    c->SetVisible(false);
  RadioFermeture = CreerControle<TQSSkinRadioButton>(this, 28, 154, 470, 17);
  RadioFermeture->SetCaption(TraduireCle("EcrExportationAutoVelbrikFermeture"));
  RadioSave = CreerControle<TQSSkinRadioButton>(this, 28, 176, 470, 17);
  RadioSave->SetCaption(TraduireCle("EcrExportationAutoVelbrikSave"));
  for (auto* r : {RadioFermeture, RadioSave, RadioHeureFixe, RadioIntervalleHeures}) r->GroupeIndex = 1;
  PuceTitreGroupe = Libelle(this, 16, 206, 490, "EcrExportationAutoVelbrikTitreGroupe");
  PuceTitreGroupe->Font()->SetStyle(TFontStyles{fsBold});
  RadioConserver = CreerControle<TQSSkinRadioButton>(this, 28, 226, 470, 17);
  RadioConserver->SetCaption(TraduireCle("EcrExportationAutoVelbrikConservation"));
  RadioSupprimer = CreerControle<TQSSkinRadioButton>(this, 28, 246, 470, 17);
  RadioSupprimer->SetCaption(TraduireCle("EcrExportationAutoVelbrikSuppression"));
  RadioConserver->GroupeIndex = RadioSupprimer->GroupeIndex = 2;
  BtnValider = CreerControle<TQSbsSkinButton>(this, 312, 268, 90, 26);
  BtnValider->SetCaption(TraduireCle("SupConstValider"));
  BtnValider->SetDefault(true);
  BtnFermer = CreerControle<TQSbsSkinButton>(this, 412, 268, 90, 26);
  BtnFermer->SetCaption(TraduireCle("SupConstAnnuler"));
  BtnFermer->Cancel = true;
  BtnFermer->ModalResult = mrCancel;
  CheckBoxActiver->OnClick = [this](TObject*) { ActualiserEtats(); };
  RadioHeureFixe->OnClick = [this](TObject*) { ActualiserEtats(); };
  RadioIntervalleHeures->OnClick = [this](TObject*) { ActualiserEtats(); };
  ParcourirOne->OnClick = [this](TObject* s) { ParcourirOneClick(s); };
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
  ActualiserEtats();
}

void TFicheExportationAutoVelbrik::ActualiserEtats() {
  const bool actif = CheckBoxActiver->Checked();
  for (TControl* c : std::initializer_list<TControl*>{LabelModification, RadioConserver, RadioSupprimer, RadioFermeture,
                                                      RadioSave, RadioHeureFixe, RadioIntervalleHeures})
    c->SetEnabled(actif);
  PanelHeureExport->SetEnabled(actif && RadioHeureFixe->Checked());
  CBFrequence->SetEnabled(actif && RadioIntervalleHeures->Checked());
}

void TFicheExportationAutoVelbrik::ChargerParametres(const BlocExportAutoVelbrik& bloc) {
  bloc_ = bloc;
  CheckBoxActiver->SetCheckedSansNotification(bloc.Active);
  EditChemin1Etab->SetText(bloc.Repertoire);
  TQSSkinRadioButton* moments[] = {RadioFermeture, RadioSave, RadioHeureFixe, RadioIntervalleHeures};
  if (bloc.Moment < 4) moments[bloc.Moment]->SetCheckedSansNotification(true);
  if (bloc.Moment < 4)
    for (auto* r : moments)
      if (r != moments[bloc.Moment]) r->SetCheckedSansNotification(false);
  RadioConserver->SetCheckedSansNotification(bloc.ConserverRegroupements);
  RadioSupprimer->SetCheckedSansNotification(!bloc.ConserverRegroupements);
  PanelHeureExport->SetCaption(TexteHeure(bloc.Heure));
  charge_ = true;
  if (!bloc.Active && !RadioFermeture->Checked() && !RadioSave->Checked()) {
    RadioFermeture->SetCheckedSansNotification(true);
    RadioHeureFixe->SetCheckedSansNotification(false);
    RadioIntervalleHeures->SetCheckedSansNotification(false);
  }
  ActualiserEtats();
}

bool TFicheExportationAutoVelbrik::RepertoireValide(const std::string& dossier) {
  if (DossierExiste(dossier)) return true;
  if (CheckBoxActiver->Checked())
    AfficherMessage(true, Format(TraduireCle("EcrExportationAutoVelbrikRepInexistant"), {dossier}),
                    TraduireCle("EcrExportationAutoVelbrikTitreRepInexistant"), GMS_Alerte, BMS_Ok);
  return false;
}

void TFicheExportationAutoVelbrik::ParcourirOneClick(TObject*) {
  std::string dossier = EditChemin1Etab->Text();
  if (SelectDirectory(TraduireCle("EcrExportationAutoVelbrikChoisirRep"), "", dossier, TraduireCle("SupConstValider")))
    EditChemin1Etab->SetText(AvecSeparateurFinal(dossier));
}

void TFicheExportationAutoVelbrik::BtnValiderClick(TObject*) {
  const std::string dossier = EditChemin1Etab->Text();
  if (!RepertoireValide(dossier)) {
    if (!CheckBoxActiver->Checked()) SetModalResult(mrCancel);
    return;
  }
  BlocExportAutoVelbrik b = bloc_;
  b.Repertoire = dossier.substr(0, 255);
  b.Active = CheckBoxActiver->Checked();
  const TQSSkinRadioButton* moments[] = {RadioFermeture, RadioSave, RadioHeureFixe, RadioIntervalleHeures};
  for (Byte m = 0; m < 4; ++m)
    if (moments[m]->Checked()) {
      b.Moment = m;
      break;
    }
  b.Heure = HeureDuTexte(PanelHeureExport->Caption(), bloc_.Heure);
  if (CBFrequence->ItemIndex() >= 0) b.NombreHeures = CBFrequence->ItemIndex() + 2;
  b.ConserverRegroupements = !RadioSupprimer->Checked();
  ChargerParametres(b);
  SetModalResult(mrOk);
}

void EnregistrerExportationAutoVelbrik(const TFicheExportationAutoVelbrik& fiche, bool valide) {
  TParametresBase* base = ParametresBase();
  if (!base) return;
  const BlocExportAutoVelbrik& b = fiche.Parametres();
  // Chosen here: this machine may write there for this base.
  if (valide && b.Active) MemoriserConfirmationExportAutoVelbrik(NomBaseOuverte(), b.Repertoire, true);
  if (!(b == base->ExportAuto())) base->ModifierParametresExportAutoVelbrik(b);
}

void OuvrirExportationAutoVelbrik() {
  TParametresBase* base = ParametresBase();
  if (!base) return;
  auto* brut = NewForm<TFicheExportationAutoVelbrik>(Application);
  const std::unique_ptr<TFicheExportationAutoVelbrik, void (*)(TFicheExportationAutoVelbrik*)> fiche(
      brut, [](TFicheExportationAutoVelbrik* f) { f->Free(); });
  fiche->ChargerParametres(base->ExportAuto());
  const bool valide = fiche->ShowModal() == mrOk;
  EnregistrerExportationAutoVelbrik(*fiche, valide);
}
