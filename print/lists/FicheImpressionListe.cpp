/*
 * Runs the common life of a list print form: the constructor builds the panel and wires its
 * events, FormShow loads the options, the report and the column manager, ClickButton runs the
 * print and FormClose saves the options. Each screen plugs in through the virtual methods. The
 * print itself is a TSequenceImpression whose lambdas call back into the form while
 * ExecuterImpressionListe runs. The rest registers the screens by class name and supplies two
 * kinds of option control.
 */
#include "print/lists/FicheImpressionListe.h"

#include "framework/Traduction.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/calendrier/FicheImpCalendrier.h"
#include "print/lists/coursderessource/FicheImpCoursDeRessource.h"
#include "print/lists/cursus/FicheImpCursus.h"
#include "print/lists/cfa/FicheImpEnseignantCFA.h"
#include "print/lists/presence/FicheImpEnseignantDomaineDePresence.h"
#include "print/lists/identite/FicheImpEnseignantFicheIdent.h"
#include "print/lists/listes/FicheImpEnseignantListe.h"
#include "print/lists/cfa/FicheImpEnseignantRealiseParSemaine.h"
#include "print/lists/listes/FicheImpMatiereListe.h"
#include "print/lists/services/FicheImpServiceEnseignant.h"
#include "print/lists/services/FicheImpServiceMatiere.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinTransfert.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"

namespace {

constexpr Integer LargeurFicheListe = 555;
constexpr Integer HauteurFicheListe = 635;
constexpr Integer HauteurArrangement = 150;

}  // namespace

TFicheImpressionListe::TFicheImpressionListe(TComponent* owner, bool avecArrangement, bool avecChoixColonnes)
    : TQSSkinFormImpression(owner) {
  QRVCLReport1.Proprietaire = this;
  QRVCLReport1.OnDefinirColonne = [this](TObject*, TQRVCLBande*& bande) {
    // Band 0 only has its columns cleared, so a screen's DefinirColonnes deals with the other
    // bands.
    if (QRVCLReport1.NumeroBande == 0) {
      bande->ViderColonnes();
      return;
    }
    DefinirColonnes(*bande);
  };
  QRVCLReport1.OnLire = [this](TObject*, Cardinal ligne) {
    Lire(ligne);
    return false;
  };
  // The panels are created with an owner, which frees them; the members are plain pointers that
  // this class never deletes.
  QRVCLImprimante1 = new TQSSkinImprimante(this);
  QRVCLImprimante1->SetParent(this);
  QRVCLImprimante1->Etat = &QRVCLReport1;
  QRVCLImprimante1->OnInitialiserLesParametres = [this](TObject*) { ParametresParDefaut(); };
  QRVCLImprimante1->OnClickButton = [this](TObject*, Cardinal bouton) { ClickButton(bouton); };
  if (avecArrangement) {
    QSSkinListeParametrable = new TQSSkinListeParametrable(QRVCLImprimante1);
    QSSkinListeParametrable->SetParent(QRVCLImprimante1);
    QSSkinListeParametrable->SetAlign(alBottom);
    QSSkinListeParametrable->SetHeight(HauteurArrangement);
    QSSkinListeParametrable->SetRapportPositionHorsZone(0.8);
    QSSkinListeParametrable->Charger();
    // One sort criterion to begin with; TGestionnaireColonnes::AfficherTris also fills a second
    // one where the list has more.
    QSSkinListeParametrable->Liste()->SetNombreTris(1);
    QRVCLImprimante1->ListeParametrable = QSSkinListeParametrable;
  }
  // Loaded before the chooser is placed, because PlacerChoixColonnes looks for the panel's page of
  // index 1 and a group box in it.
  QRVCLImprimante1->Charger();
  if (avecArrangement || avecChoixColonnes) {
    // The chooser sits on the panel's "Contenu" tab, shown with it.
    ChoixColonnes = PlacerChoixColonnes(*QRVCLImprimante1);
    QRVCLImprimante1->SetContenu_Affichage(true);
  }
  OnShow = [this](TObject*) { FormShow(); };
  OnActivate = [this](TObject*) { FormActivate(); };
  OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

TFicheImpressionListe::~TFicheImpressionListe() {
  // The panel holds the manager's raw pointer and is freed later, by the base class, so the link
  // must go first; otherwise the panel would be left pointing at a freed manager.
  if (QRVCLImprimante1) QRVCLImprimante1->DefinirGestionnaireColonnes(nullptr);
  gestionnaire_.reset();
}

void TFicheImpressionListe::ParametresParDefaut() {
  QRVCLImprimante1->SetPiedAffichage(false);
  QRVCLImprimante1->SetEnteteAffichage(true);
  QRVCLImprimante1->SetA_TitrePage(TraduireCle(CleTitrePage()));
  QRVCLImprimante1->SetA_PiedPage("");
  QRVCLImprimante1->SetSelectionPortrait(true);
}

void TFicheImpressionListe::FormShow() {
  SetWidth(LargeurFicheListe);
  SetHeight(HauteurFicheListe);
  SetCaption(TraduireCle(CleTitreFenetre()));
  LireOptions();
  QRVCLImprimante1->SetAlign(alClient);
  InitialiserRapportListe(*QRVCLImprimante1, QRVCLReport1);
  // The rows to print are chosen here: selection, extraction or all.
  QRVCLImprimante1->SetRessourcesAffichage(true);
  Cardinal selection = 0, extraction = 0, tout = 0;
  Compter(selection, extraction, tout);
  QRVCLImprimante1->DefinirNombreSelection(selection, true);
  QRVCLImprimante1->DefinirNombreExtraction(extraction, true);
  QRVCLImprimante1->DefinirNombreTout(tout, true);
  // A form shown again keeps its first manager and does not refill the columns. They are filled
  // before the panel gets the manager, so that it is not linked to one that is still empty.
  if (!gestionnaire_) {
    gestionnaire_ = CreerGestionnaire();
    if (gestionnaire_) {
      gestionnaire_->RemplirColonnes([this](const std::string& cle) { return EnteteArrangement(cle); });
      QRVCLImprimante1->DefinirGestionnaireColonnes(gestionnaire_.get());
    }
  }
  ApresMontrer();
}

void TFicheImpressionListe::LireOptions() { QRVCLImprimante1->LireProprietes(FProprietes); }

void TFicheImpressionListe::EcrireOptions() { QRVCLImprimante1->EcrireProprietes(FProprietes); }

void TFicheImpressionListe::FormActivate() {
  if (QRVCLReport1.ImprimeDepuisApercu) Close();
}

void TFicheImpressionListe::ClickButton(Cardinal bouton) {
  if (bouton == 3) {
    Close();
    return;
  }
  if (bouton != 1 && bouton != 2) return;
  // Copied before the sequence starts, because a screen's settings read it:
  // TFicheImpServices::Regler sets the report's colour from NoirEtBlanc().
  noirEtBlanc_ = QRVCLImprimante1->ImprimerNoirEtBlanc();
  TSequenceImpression s;
  s.Etat = &QRVCLReport1;
  s.VerifierLignes = VerifierLignes();
  s.Regler = [this] {
    // The frame's values come first so that the screen's Regler can replace them, as
    // TFicheImpServices does in raising LignesFixes from 1 to 3.
    QRVCLReport1.LignesFixes = 1;
    QRVCLReport1.CoeffHauteurLigne = 1.2;
    Regler();
  };
  s.Remplir = [this] {
    // Taken before the screen's Remplir, since the filling may paginate with LignesParPage(), as
    // TFicheImpServices does; a stale count would break the pages at the wrong row.
    lignesParPage_ = QRVCLReport1.NombreLignesParPage;
    return Remplir();
  };
  s.Liberer = [this] { Liberer(); };
  // The lambdas hold this form, so Close waits until the sequence has returned. A false answer
  // leaves the form open for another try.
  if (ExecuterImpressionListe(s, bouton)) Close();
}

void TFicheImpressionListe::FormClose() {
  EcrireOptions();
  MemoriserDossierPDF(QRVCLReport1);
}

// The names are the registry's keys and must be spelled as in DesinstallerImpressionListes,
// including the lower-case "imp" of the two service screens. FabriqueFicheListe needs each screen
// class to have a constructor callable with the owner alone. A new screen takes a line in both
// functions.
void InstallerImpressionListes() {
  EnregistrerFabriqueImpression("TFicheImpMatiereListe", FabriqueFicheListe<TFicheImpMatiereListe>);
  EnregistrerFabriqueImpression("TFicheimpServiceMatiere", FabriqueFicheListe<TFicheimpServiceMatiere>);
  EnregistrerFabriqueImpression("TFicheImpEnseignantListe", FabriqueFicheListe<TFicheImpEnseignantListe>);
  EnregistrerFabriqueImpression("TFicheimpServiceEnseignant", FabriqueFicheListe<TFicheimpServiceEnseignant>);
  EnregistrerFabriqueImpression("TFicheImpCalendrier", FabriqueFicheListe<TFicheImpCalendrier>);
  EnregistrerFabriqueImpression("TFicheImpCoursDeRessource", FabriqueFicheListe<TFicheImpCoursDeRessource>);
  EnregistrerFabriqueImpression("TFicheImpEnseignantFicheIdent", FabriqueFicheListe<TFicheImpEnseignantFicheIdent>);
  EnregistrerFabriqueImpression("TFicheImpEnseignantDomaineDePresence",
                                FabriqueFicheListe<TFicheImpEnseignantDomaineDePresence>);
  EnregistrerFabriqueImpression("TFicheImpEnseignantBaseAnnuStat", FabriqueFicheListe<TFicheImpEnseignantBaseAnnuStat>);
  EnregistrerFabriqueImpression("TFicheImpCursus", FabriqueFicheListe<TFicheImpCursus>);
  EnregistrerFabriqueImpression("TFicheImpModule", FabriqueFicheListe<TFicheImpModule>);
  EnregistrerFabriqueImpression("TFicheImpEnseignantVisualisationTempsNonUtilise",
                                FabriqueFicheListe<TFicheImpEnseignantVisualisationTempsNonUtilise>);
  EnregistrerFabriqueImpression("TFicheImpEnseignantRealiseParSemaine",
                                FabriqueFicheListe<TFicheImpEnseignantRealiseParSemaine>);
}

// Puts a null factory under each key, so that the registry no longer holds pointers to these
// functions.
void DesinstallerImpressionListes() {
  EnregistrerFabriqueImpression("TFicheImpMatiereListe", nullptr);
  EnregistrerFabriqueImpression("TFicheimpServiceMatiere", nullptr);
  EnregistrerFabriqueImpression("TFicheImpEnseignantListe", nullptr);
  EnregistrerFabriqueImpression("TFicheimpServiceEnseignant", nullptr);
  EnregistrerFabriqueImpression("TFicheImpCalendrier", nullptr);
  EnregistrerFabriqueImpression("TFicheImpCoursDeRessource", nullptr);
  EnregistrerFabriqueImpression("TFicheImpEnseignantFicheIdent", nullptr);
  EnregistrerFabriqueImpression("TFicheImpEnseignantDomaineDePresence", nullptr);
  EnregistrerFabriqueImpression("TFicheImpEnseignantBaseAnnuStat", nullptr);
  EnregistrerFabriqueImpression("TFicheImpCursus", nullptr);
  EnregistrerFabriqueImpression("TFicheImpModule", nullptr);
  EnregistrerFabriqueImpression("TFicheImpEnseignantVisualisationTempsNonUtilise", nullptr);
  EnregistrerFabriqueImpression("TFicheImpEnseignantRealiseParSemaine", nullptr);
}

namespace {

TControl* CreerGroupeOptions(TControlesNommes& f, const TDescriptionControle& d, TWinControl*) {
  auto* g = new TQSSkinGroupBox(f.Proprietaire());
  g->SetHeight(d.H);
  f.Nommer(d.Nom, g);
  return g;
}

// The height is fixed, so d.H has no effect here, unlike in CreerGroupeOptions.
TControl* CreerCaseOption(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* c = new TQSSkinCheckBox(parent);
  c->SetParent(parent);
  c->SetAlign(alTop);
  c->SetHeight(20);
  f.Nommer(d.Nom, c);
  return c;
}

}  // namespace

namespace genresimpressionliste {
// The header's extern declarations give these constants external linkage; a plain const at
// namespace scope would be private to this file, and kGroupeOptions and kCaseOption could not
// refer to it.
const TGenreControle GroupeOptions{&CreerGroupeOptions};
const TGenreControle CaseOption{&CreerCaseOption};
}  // namespace genresimpressionliste
