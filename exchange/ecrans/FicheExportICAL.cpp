#include "exchange/ecrans/FicheExportICAL.h"

#include <memory>

#include "application/NomFichierComplet.h"
#include "database/Proprietes.h"
#include "display/ObjetAffichage.h"
#include "exchange/ical/ExportICAL.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "print/options/DefinitionsImpression.h"
#include "ui/controls/CreationControles.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/HotesAffichage.h"

namespace {

const char* const NoeudOptionsICAL = "OptionsExportICAL";
const char* const CleOptionsICAL = "ImpExportICAL";

std::string MotGenre(TGenreRessource genre) {
  return TraduireCle(genre == GenreSalle ? "SupConstSalles" : "SupConstEnseignants");
}

// The kind's nameless model resource is no one's calendar.
void AjouterSiNommee(std::vector<Cardinal>& ressources) {
  if (!NomRessourceCourante().empty()) ressources.push_back(XiNumeroCourant(Ressources()));
}

bool AjouterExtraite(void* donnees) {
  AjouterSiNommee(*static_cast<std::vector<Cardinal>*>(donnees));
  return false;
}

TProprietes* OptionsICAL() {
  auto* definitions = dynamic_cast<TEnsembleDefinitionsImpression*>(ServicesHotesAffichage.DefinitionImpression());
  if (!definitions) return nullptr;
  definitions->DeclarerProprietes(CleOptionsICAL);
  return definitions->ProprietesDe(CleOptionsICAL);
}

}  // namespace

TFicheExportICAL::TFicheExportICAL(TComponent* owner, TGenreRessource genre)
    : TQSSkinFormArrondie(owner), genre_(genre) {
  SetPosition(poMainFormCenter);
  SetClientWidth(559);
  SetClientHeight(265);
  SetCaption(TraduireCle("EcrExportICALTitre") + " " + MotGenre(genre));
  Font()->SetName("Arial");
  LabelExplications = CreerControle<TLabel>(this, 16, 12, 520, 15);
  LabelExplications->SetCaption(TraduireCle("EcrExportICALLabelExplications"));
  auto* dans = CreerControle<TLabel>(this, 16, 40, 520, 15);
  dans->SetCaption(TraduireCle("EcrExportExporterDans"));
  EditRepertoire = CreerControle<TQSbsSkinEdit>(this, 16, 58, 440, 21);
  BtnParcourir = CreerControle<TQSbsSkinButton>(this, 464, 58, 75, 21);
  BtnParcourir->SetCaption("...");
  auto* ressources = CreerControle<TLabel>(this, 16, 92, 520, 15);
  ressources->SetCaption(TraduireCle("EcrExportICALRessourcesAExporter"));
  RadioTout = CreerControle<TQSSkinRadioButton>(this, 28, 112, 500, 17);
  RadioTout->SetCaption(TraduireCle("EcrExportICALToutes"));
  RadioExtraction = CreerControle<TQSSkinRadioButton>(this, 28, 132, 500, 17);
  RadioExtraction->SetCaption(TraduireCle("EcrExportICALExtraction"));
  RadioTout->GroupeIndex = RadioExtraction->GroupeIndex = 1;
  RadioTout->SetCheckedSansNotification(true);
  auto* nom = CreerControle<TLabel>(this, 16, 160, 520, 15);
  nom->SetCaption(TraduireCle("EcrExportICALLabelNomFichier"));
  CheckBoxDateFichier = CreerControle<TQSSkinCheckBox>(this, 28, 180, 500, 17);
  CheckBoxDateFichier->SetCaption(TraduireCle("EcrExportICALAjouterDate"));
  CheckBoxOuvertureDossier = CreerControle<TQSSkinCheckBox>(this, 28, 200, 500, 17);
  CheckBoxOuvertureDossier->SetCaption(TraduireCle("EcrExportICALOuvertureDossier"));
  BtnExporter = CreerControle<TQSbsSkinButton>(this, 352, 230, 90, 26);
  BtnExporter->SetCaption(TraduireCle("SupConstExporter"));
  BtnExporter->SetDefault(true);
  BtnAnnuler = CreerControle<TQSbsSkinButton>(this, 452, 230, 90, 26);
  BtnAnnuler->SetCaption(TraduireCle("SupConstAnnuler1"));
  BtnAnnuler->Cancel = true;
  BtnAnnuler->ModalResult = mrCancel;
  BtnParcourir->OnClick = [this](TObject* s) { BtnParcourirClick(s); };
  BtnExporter->OnClick = [this](TObject* s) { BtnExporterClick(s); };
  EditRepertoire->SetText(RepertoireParDefaut());
}

std::string TFicheExportICAL::RepertoireParDefaut() const {
  return ExtractFilePath(NomBaseOuverte()) + "ICAL/" + MotGenre(genre_);
}

void TFicheExportICAL::LireOptions() {
  if (!Options) return;
  try {
    TypeValeurProp v;
    const std::string n = NoeudOptionsICAL;
    if (Options->Chercher(n + ".Repertoire", v)) EditRepertoire->SetText(ValeurPropEnChaine(v));
    if (Options->Chercher(n + ".AvecDateCreation", v)) CheckBoxDateFichier->SetCheckedSansNotification(ValeurPropEnBooleen(v));
    if (Options->Chercher(n + ".OuvertureDossier", v))
      CheckBoxOuvertureDossier->SetCheckedSansNotification(ValeurPropEnBooleen(v));
    if (Options->Chercher(n + ".ChoixDonnees", v)) {
      const Integer choix = ValeurPropEnEntier(v);
      if (choix >= 0 && choix <= 3) {
        RadioExtraction->SetCheckedSansNotification(choix == 2);
        RadioTout->SetCheckedSansNotification(choix != 2);
      }
    }
  } catch (const EExceptionPropriete&) {
    // A value of another kind: the defaults stay.
  }
}

void TFicheExportICAL::EcrireOptions() {
  if (!Options) return;
  TypeValeurProp v;
  if (!Options->Chercher(NoeudOptionsICAL, v) || v.Genre != tvProprietes) {
    ProprietesEnValeurProp(new TProprietes, v);
    Options->Ranger(NoeudOptionsICAL, new TValeurProp(v), true);
    Options->Chercher(NoeudOptionsICAL, v);
  }
  TProprietes* noeud = ValeurPropEnProprietes(v);
  noeud->Vider();
  BooleenEnValeurProp(CheckBoxDateFichier->Checked(), v);
  noeud->AjouterValeur("AvecDateCreation", v);
  BooleenEnValeurProp(CheckBoxOuvertureDossier->Checked(), v);
  noeud->AjouterValeur("OuvertureDossier", v);
  ChaineEnValeurProp(EditRepertoire->Text(), v);
  noeud->AjouterValeur("Repertoire", v);
  EntierEnValeurProp(RadioExtraction->Checked() ? 2 : 0, v);
  noeud->AjouterValeur("ChoixDonnees", v);
}

std::vector<Cardinal> TFicheExportICAL::RessourcesChoisies() const {
  std::vector<Cardinal> ressources;
  if (RadioExtraction->Checked()) {
    PourChaqueRessourceSelonExtraction(genre_, &AjouterExtraite, &ressources);
  } else {
    PourChaqueRessourceDeGenre(genre_, [&ressources] {
      AjouterSiNommee(ressources);
      return false;
    });
  }
  return ressources;
}

void TFicheExportICAL::BtnParcourirClick(TObject*) {
  std::string dossier = EditRepertoire->Text();
  if (SelectDirectory(Caption(), "", dossier, TraduireCle("SupConstValider"))) EditRepertoire->SetText(dossier);
}

bool TFicheExportICAL::BtnExporterClick(TObject*) {
  const std::string dossier = EditRepertoire->Text();
  TExportICAL ical(dossier, false, CheckBoxOuvertureDossier->Checked(), CheckBoxDateFichier->Checked());
  ical.NomBase = ChangeFileExt(ExtractFileName(NomBaseOuverte()), "");
  // The desktop's folder opener, never a command line.
  ical.OuvrirDossierHook = [](const std::string& d) { OuvrirDossier(d); };
  std::vector<TElementICAL> elements;
  for (Cardinal r : RessourcesChoisies()) elements.push_back({r, {r}});
  EcrireOptions();
  if (!ical.Exporter(elements)) {
    AfficherMessage(true, Format("Le répertoire de destination \"%s\" est introuvable.", {dossier}),
                    "Export impossible", GMS_Alerte, BMS_Ok);
    return false;
  }
  SetModalResult(mrOk);
  AfficherMessage(true, TraduireCle("EcrExportExportTermine"), "", GMS_Information, BMS_Ok);
  return true;
}

void CommandeExportICAL() {
  const TGenreRessource genre = ServicesHotesAffichage.CleOngletCourant() == "SALLES" ? GenreSalle : GenreProfesseur;
  auto* brut = NewForm<TFicheExportICAL>(Application, genre);
  const std::unique_ptr<TFicheExportICAL, void (*)(TFicheExportICAL*)> fiche(brut,
                                                                               [](TFicheExportICAL* f) { f->Free(); });
  fiche->Options = OptionsICAL();
  fiche->LireOptions();
  fiche->ShowModal();
}
