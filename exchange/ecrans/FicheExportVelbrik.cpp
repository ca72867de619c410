/*
 * Builds two Velbrik dialogs: one asks a start date and a folder for an export by hand, the other
 * edits the block that governs the automatic export. Both hold the folder twice, as a file system
 * name in a member and as readable text in the field. The manual dialog loads its options in
 * Preparer and stores them when validated. The automatic one passes clicks on its boxes through
 * rules working on Vue, then copies Vue onto the controls. Validating rebuilds the block from the
 * controls, and the base is updated after the dialog closes.
 */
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
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"

namespace {

const char* const NoeudOptions = "OptionsExportManuelVelbrik";

// The export by hand: the date it starts from, the folder it writes to.
const TDescriptionControle kManuel[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheExportManuelVelbrik, Label1)), .X = 16, .Y = 12, .L = 520,
     .H = 15, .Legende = Q_CLE_TRADUCTION("EcrExportManuelVelbrikToutesLesDonnees")},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheExportManuelVelbrik, Label2)), .X = 16, .Y = 40, .L = 520,
     .H = 15, .Legende = Q_CLE_TRADUCTION("EcrExportManuelVelbrikChoisissezLaDate")},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheExportManuelVelbrik, Label3)), .X = 16, .Y = 58, .L = 520,
     .H = 15, .Legende = Q_CLE_TRADUCTION("EcrExportManuelVelbrikCadLaDateAPartir")},
    {.Genre = kSaisieDate, .Nom = Q_MEMBRE(TFicheExportManuelVelbrik, SaisieDateDuJour), .X = 16, .Y = 80, .L = 120,
     .H = 21},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheExportManuelVelbrik, Label4)), .X = 16, .Y = 116, .L = 520,
     .H = 15, .Legende = Q_CLE_TRADUCTION("EcrExportExporterDans")},
    // Typed in, or chosen with the button beside it.
    {.Genre = kSaisieSkin, .Nom = Q_MEMBRE(TFicheExportManuelVelbrik, EditRepertoire), .X = 16, .Y = 136, .L = 420,
     .H = 21},
    {.Genre = kBouton, .Nom = Q_MEMBRE(TFicheExportManuelVelbrik, Parcourir), .X = 442, .Y = 136, .L = 75, .H = 21,
     .Texte = "..."},
    {.Genre = kBouton, .Nom = Q_MEMBRE(TFicheExportManuelVelbrik, BtnValider), .X = 352, .Y = 184, .L = 90, .H = 26,
     .Legende = Q_CLE_TRADUCTION("SupConstExporter")},
    {.Genre = kBouton, .Nom = Q_MEMBRE(TFicheExportManuelVelbrik, BtnAnnule), .X = 452, .Y = 184, .L = 90, .H = 26,
     .Legende = Q_CLE_TRADUCTION("SupConstAnnuler1")},
};

// The automatic export: on or off, its folder, when it runs (only the
// closing and the save are offered: they take the place of the time of day,
// hidden with the interval), what becomes of the groups.
const TDescriptionControle kAutomatique[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, LabelCommentaire)), .X = 16, .Y = 10,
     .L = 490, .H = 15, .Legende = Q_CLE_TRADUCTION("EcrExportataionAutoVelbrikComment")},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExportationAutoVelbrik, TFicheExportationAutoVelbrik, CheckBoxActiver)), .X = 16,
     .Y = 34, .L = 490, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportationAutoVelbrikActiver")},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, LabelCheminPrincipal)), .X = 16, .Y = 62,
     .L = 490, .H = 15, .Legende = Q_CLE_TRADUCTION("EcrExportationAutoVelbrikLabelCheminGeneral")},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, EditChemin1Etab)), .X = 16, .Y = 80,
     .L = 400, .H = 21},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, ParcourirOne)), .X = 424, .Y = 80,
     .L = 75, .H = 21, .Texte = "..."},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, PuceTitreCours)), .X = 16, .Y = 114,
     .L = 490, .H = 15, .Legende = Q_CLE_TRADUCTION("EcrExportationAutoVelbrikTitreCours")},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExportationAutoVelbrik, TFicheExportationAutoVelbrik, LabelModification)), .X = 28,
     .Y = 134, .L = 470, .H = 15, .Legende = Q_CLE_TRADUCTION("EcrExportationAutoVelbrikLabelModif")},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExportationAutoVelbrik, TFicheExportationAutoVelbrik, RadioHeureFixe)), .X = 28,
     .Y = 154, .L = 200, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportationAutoVelbrikHeureFixe"), .Option = 1},
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExportationAutoVelbrik, TFicheExportationAutoVelbrik, PanelHeureExport)), .X = 232,
     .Y = 152, .L = 60, .H = 21},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExportationAutoVelbrik, TFicheExportationAutoVelbrik, RadioIntervalleHeures)),
     .X = 28, .Y = 176, .L = 200, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportationAutoVelbrikIntervalle"),
     .Option = 1},
    {.Genre = kCombo,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExportationAutoVelbrik, TFicheExportationAutoVelbrik, CBFrequence)), .X = 232,
     .Y = 174, .L = 100, .H = 21},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExportationAutoVelbrik, TFicheExportationAutoVelbrik, RadioFermeture)), .X = 28,
     .Y = 154, .L = 470, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportationAutoVelbrikFermeture"), .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueExportationAutoVelbrik, TFicheExportationAutoVelbrik, RadioSave)),
     .X = 28, .Y = 176, .L = 470, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportationAutoVelbrikSave"), .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, PuceTitreGroupe)), .X = 16, .Y = 206,
     .L = 490, .H = 15, .Legende = Q_CLE_TRADUCTION("EcrExportationAutoVelbrikTitreGroupe")},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExportationAutoVelbrik, TFicheExportationAutoVelbrik, RadioConserver)), .X = 28,
     .Y = 226, .L = 470, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportationAutoVelbrikConservation"), .Option = 2},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExportationAutoVelbrik, TFicheExportationAutoVelbrik, RadioSupprimer)), .X = 28,
     .Y = 246, .L = 470, .H = 17, .Legende = Q_CLE_TRADUCTION("EcrExportationAutoVelbrikSuppression"), .Option = 2},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, BtnValider)), .X = 312, .Y = 268,
     .L = 90, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstValider")},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheExportationAutoVelbrik, BtnFermer)), .X = 412, .Y = 268, .L = 90,
     .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstAnnuler")},
};

// The error_code overload does not throw, so a folder that cannot be examined counts as missing,
// as does an empty name.
bool DossierExiste(const std::string& dossier) {
  std::error_code e;
  return !dossier.empty() && std::filesystem::is_directory(dossier, e);
}

// "/data" becomes "/data/" and "/data/" stays as it is; an empty name becomes "/".
std::string AvecSeparateurFinal(std::string dossier) {
  if (dossier.empty() || dossier.back() != '/') dossier += '/';
  return dossier;
}

// "hh:nn" of the time part.
std::string TexteHeure(TDateTime heure) {
  // The floor drops the day and leaves the fraction: 45000.75 gives 0.75, or 1080 minutes, shown
  // as "18:00".
  double jour = heure - std::floor(heure);
  // Rounding can reach a full day, 1440 minutes for a time just before midnight; the modulo brings
  // it back to 0, so the text reads "00:00" rather than "24:00".
  Integer minutes = Integer(std::lround(jour * 24 * 60)) % (24 * 60);
  char texte[8];
  std::snprintf(texte, sizeof texte, "%02d:%02d", int(minutes / 60), int(minutes % 60));
  return texte;
}

// The hour of an "hh:nn" text (blanks read as zeros), or `defaut`.
TDateTime HeureDuTexte(const std::string& texte, TDateTime defaut) {
  // The length and separator test comes first, as the indexing below relies on five characters;
  // both "18:30" and "18h30" pass.
  if (texte.size() != 5 || (texte[2] != ':' && texte[2] != 'h')) return defaut;
  auto chiffre = [&texte](std::size_t i) { return texte[i] == ' ' ? 0 : texte[i] - '0'; };
  for (std::size_t i : {0u, 1u, 3u, 4u})
    if (texte[i] != ' ' && (texte[i] < '0' || texte[i] > '9')) return defaut;
  const Integer h = chiffre(0) * 10 + chiffre(1), m = chiffre(3) * 10 + chiffre(4);
  // "18:30" gives 1110 minutes, about 0.771 of a day, and " 8:05" gives 485. "24:00" and "12:60"
  // pass the digit test and are refused here.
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
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  controles.Construire(kManuel);
  BtnValider->SetDefault(true);
  BtnAnnule->Cancel = true;
  BtnAnnule->ModalResult = mrCancel;
  // The handler goes back through SetDateExport, which may replace the date picked; its own update
  // of the field is silent, so it does not call itself again.
  SaisieDateDuJour->OnDateChange = [this](TObject*) { SetDateExport(SaisieDateDuJour->Date()); };
  Parcourir->OnClick = [this](TObject* s) { ParcourirClick(s); };
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
  // A raw starting date: Preparer later checks it against the base's dates, once the stored one
  // has been read.
  date_ = Now();
  SetRepertoire(ExtractFilePath(NomBaseOuverte()));
}

void TFicheExportManuelVelbrik::SetDateExport(TDateTime date) {
  const TDateTime premiere = PremiereDateBase();
  // A date outside the base's range goes to the first date, not to the nearest bound. The upper
  // test uses the day alone: with a last day of 45000, 45000.6 is still accepted and keeps its
  // time.
  date_ = date >= premiere && std::floor(date) <= DerniereDateBase() ? date : premiere;
  // Compared by day, since the time of day kept in date_ is no reason to move the field.
  if (std::floor(SaisieDateDuJour->Date()) != std::floor(date_)) SaisieDateDuJour->SetDateSansNotification(date_);
}

void TFicheExportManuelVelbrik::SetRepertoire(const std::string& dossier) {
  repertoire_ = dossier;
  const std::string texte = FileNameToAnsi(dossier);
  if (EditRepertoire->Text() != texte) EditRepertoire->SetText(texte);
}

void TFicheExportManuelVelbrik::LireOptions() {
  if (!Options) return;
  TypeValeurProp v;
  try {
    if (Options->Chercher(std::string(NoeudOptions) + ".Repertoire", v))
      SetRepertoire(SettingToFileName(ValeurPropEnChaine(v)));
    // Put straight into date_, unchecked here because the field's limits are set afterwards in
    // Preparer, which then passes the date through SetDateExport.
    if (Options->Chercher(std::string(NoeudOptions) + ".DateSaisie", v)) date_ = ValeurPropEnDouble(v);
  } catch (const EExceptionPropriete&) {
    // A value of another kind: the defaults stay.
  }
}

void TFicheExportManuelVelbrik::EcrireOptions() {
  if (!Options) return;
  TypeValeurProp v;
  // Covers both a missing node and a value of another kind under that name. The second lookup
  // makes v designate what the tree now holds, since the node filled below must be that one.
  if (!Options->Chercher(NoeudOptions, v) || v.Genre != tvProprietes) {
    ProprietesEnValeurProp(new TProprietes, v);
    Options->Ranger(NoeudOptions, new TValeurProp(v), true);
    Options->Chercher(NoeudOptions, v);
  }
  TProprietes* noeud = ValeurPropEnProprietes(v);
  noeud->Vider();
  // The folder is stored in its setting form, the counterpart of SettingToFileName in LireOptions;
  // both must change together.
  ChaineEnValeurProp(FileNameToSetting(repertoire_), v);
  noeud->AjouterValeur("Repertoire", v);
  DateTimeEnValeurProp(date_, v);
  noeud->AjouterValeur("DateSaisie", v);
}

// To be called after Options is assigned and before the form is shown. The limits are set before
// the date, and the field starts on the first day so that SetDateExport, comparing days, moves it
// only when the wanted day is another.
void TFicheExportManuelVelbrik::Preparer() {
  LireOptions();
  SaisieDateDuJour->SetMinDate(PremiereDateBase());
  SaisieDateDuJour->SetMaxDate(DerniereDateBase());
  SaisieDateDuJour->SetDateSansNotification(PremiereDateBase());
  SetDateExport(date_);
}

void TFicheExportManuelVelbrik::ParcourirClick(TObject*) {
  std::string dossier = TypedFileName(EditRepertoire->Text(), repertoire_);
  if (SelectDirectory(TraduireCle("EcrMenusTitreCmdexportVelbrik"), "", dossier, TraduireCle("SupConstValider")))
    SetRepertoire(dossier);
}

void TFicheExportManuelVelbrik::BtnValiderClick(TObject*) {
  // No handler follows the typing, so the field is read here; otherwise a folder typed by hand
  // would be ignored in favour of the last one set.
  repertoire_ = TypedFileName(EditRepertoire->Text(), repertoire_);
  EcrireOptions();
  SetModalResult(mrOk);
}

// Gives true and fills both outputs when the user validates; on cancel the caller's variables are
// left untouched.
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
  // controles_ is a member here, unlike in the manual dialog, because Appliquer is needed again
  // after each click and each load.
  controles_.Construire(kAutomatique);
  for (TLabel* puce : {PuceTitreCours, PuceTitreGroupe}) puce->Font()->SetStyle(TFontStyles{fsBold});
  BtnValider->SetDefault(true);
  BtnFermer->Cancel = true;
  BtnFermer->ModalResult = mrCancel;
  // A box clicked: the rules change the others.
  CheckBoxActiver->OnClick = [this](TObject*) { Cliquer(Vue.CheckBoxActiver, CheckBoxActiver->Checked()); };
  // k points into Vue itself, so the rules receive the view's own member for the clicked button,
  // not a copy; Vue has to live as long as the handlers.
  for (auto [radio, k] : {std::pair{RadioFermeture, &Vue.RadioFermeture}, std::pair{RadioSave, &Vue.RadioSave},
                          std::pair{RadioHeureFixe, &Vue.RadioHeureFixe},
                          std::pair{RadioIntervalleHeures, &Vue.RadioIntervalleHeures},
                          std::pair{RadioConserver, &Vue.RadioConserver}, std::pair{RadioSupprimer, &Vue.RadioSupprimer}})
    radio->OnClick = [this, radio, k](TObject*) { Cliquer(*k, radio->Checked()); };
  ParcourirOne->OnClick = [this](TObject* s) { ParcourirOneClick(s); };
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
  ActualiserExportationAutoVelbrik(Vue);
  controles_.Appliquer(Vue);
}

void TFicheExportationAutoVelbrik::Cliquer(TEtatControle& k, bool coche) {
  CliquerExportationAutoVelbrik(Vue, k, coche);
  controles_.Appliquer(Vue);
}

void TFicheExportationAutoVelbrik::ChargerParametres(const BlocExportAutoVelbrik& bloc) {
  bloc_ = bloc;
  MontrerDossier(bloc.Repertoire);
  PanelHeureExport->SetCaption(TexteHeure(bloc.Heure));
  charge_ = true;
  AfficherExportationAutoVelbrik(bloc, Vue);
  controles_.Appliquer(Vue);
}

bool TFicheExportationAutoVelbrik::RepertoireValide(const std::string& dossier) {
  if (DossierExiste(dossier)) return true;
  if (CheckBoxActiver->Checked())
    AfficherMessage(true, Format(TraduireCle("EcrExportationAutoVelbrikRepInexistant"), {FileNameToAnsi(dossier)}),
                    TraduireCle("EcrExportationAutoVelbrikTitreRepInexistant"), GMS_Alerte, BMS_Ok);
  return false;
}

// The chosen folder gets its final separator before being shown and kept, while a typed one is
// taken as TypedFileName returns it.
void TFicheExportationAutoVelbrik::ParcourirOneClick(TObject*) {
  std::string dossier = TypedFileName(EditChemin1Etab->Text(), dossierMontre_);
  if (SelectDirectory(TraduireCle("EcrExportationAutoVelbrikChoisirRep"), "", dossier, TraduireCle("SupConstValider")))
    MontrerDossier(AvecSeparateurFinal(dossier));
}

// Sets name and text together; dossierMontre_ is later handed to TypedFileName with the field's
// text, so the two must stay in step.
void TFicheExportationAutoVelbrik::MontrerDossier(const std::string& dossier) {
  dossierMontre_ = dossier;
  EditChemin1Etab->SetText(FileNameToAnsi(dossier));
}

void TFicheExportationAutoVelbrik::BtnValiderClick(TObject*) {
  // The field's text becomes the file system's name here.
  const std::string dossier = TypedFileName(EditChemin1Etab->Text(), dossierMontre_);
  // Tested before anything is copied, so a refused folder leaves bloc_ as it was. With the export
  // on, the dialog stays open for a correction.
  if (!RepertoireValide(dossier)) {
    if (!CheckBoxActiver->Checked()) SetModalResult(mrCancel);
    return;
  }
  // Starts from the loaded block so that whatever has no control here keeps its value.
  BlocExportAutoVelbrik b = bloc_;
  b.Repertoire = dossier.substr(0, 255);
  b.Active = CheckBoxActiver->Checked();
  // The order is the stored encoding: closing 0, save 1, fixed hour 2, interval 3. Reordering this
  // array would change the meaning of blocks already saved. With none checked, the loaded moment
  // stays.
  const TQSSkinRadioButton* moments[] = {RadioFermeture, RadioSave, RadioHeureFixe, RadioIntervalleHeures};
  for (Byte m = 0; m < 4; ++m)
    if (moments[m]->Checked()) {
      b.Moment = m;
      break;
    }
  b.Heure = HeureDuTexte(PanelHeureExport->Caption(), bloc_.Heure);
  // The first row stands for 2, so row 0 stores 2 and row 4 stores 6; with no row selected (-1)
  // the loaded number stays.
  if (CBFrequence->ItemIndex() >= 0) b.NombreHeures = CBFrequence->ItemIndex() + 2;
  // Written as a negation: with neither button checked, the groups are kept.
  b.ConserverRegroupements = !RadioSupprimer->Checked();
  // Makes bloc_ the new block before the dialog closes, as the caller saves the form's block
  // afterwards.
  ChargerParametres(b);
  SetModalResult(mrOk);
}

// `valide` governs the confirmation alone; the block is compared with the base's in both cases,
// which changes nothing after a cancel because the form still holds the block it was given.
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
