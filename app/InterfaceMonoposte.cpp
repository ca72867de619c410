#include "app/InterfaceMonoposte.h"

#include <QApplication>
#include <QImage>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DescriptionControles.h"
#include "app/FicheNombreBases.h"
#include "application/ApplicationZV.h"
#include "display/main/EcrMenus.h"
#ifdef QUILLON_FICHE_MESSAGERIE
#include "app/messagerie/FicheEnvoiMail.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Saisies.h"
#endif
#include "display/main/EcranSup.h"
#include "display/main/InstallationEcranPrincipal.h"
#include "application/Fichier.h"
#include "application/NomFichierComplet.h"
#include "application/SauvegardeAutomatique.h"
#include "application/SupFichiers.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "grid/BlocsCours.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps_p.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Menus.h"
#include "platform/qt/Forms.h"
#include "platform/qt/DescriptionEcran.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "ui/controls/Patience.h"
#include "ui/skin/Bulles.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSFichePatience.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "ui/controls/VclDialogue.h"
#include "screens/settings/users/PasswordDlgSkinee.h"
#ifdef QUILLON_FICHE_MESSAGERIE
#include "mail/ParametresSmtp.h"
#endif
#ifdef QUILLON_ECRANS_PUBLICATION
#include "app/publication/FicheSupervisionPublication.h"
#include "display/ObjetAffichage.h"
#include "viewmodel/common/HotesAffichage.h"
#include "web/DossierPublication.h"
#include "web/RepertoirePublication.h"
#endif
#ifdef QUILLON_ECRANS_ECHANGES
#include "exchange/ecrans/CommandesVelbrik.h"
#include "exchange/ecrans/FicheExport.h"
#include "exchange/ecrans/FicheExportICAL.h"
#include "exchange/ecrans/FicheImport.h"
#include "exchange/export/ExecutionExport.h"
#endif

void InstallerMessagesScriptes();

namespace {

TEcranPrincipal* ecranPrincipal = nullptr;
TComponentRef refEcranPrincipal;
std::array<std::unique_ptr<TQSbsSkinData>, 4> looks;

std::string Env(const char* nom) {
  const char* v = std::getenv(nom);
  return v ? v : "";
}

// The named pictures of each look, which the controls take from their look
// by name (the lists' add picture, the card's grip, the week rows' button...).
const std::vector<std::string>& ImagesNommeesDuLook(std::size_t look) {
  static const std::array<std::vector<std::string>, 4> images = {{
      {"+AjoutItem", "+RetraitItem", "BtnVide", "Btn3Points", "Btn3PointsPetit", "ModifEnMultiSelection",
       "FlecheVersLeHautPourListe", "FlecheVersLeBasPourListe", "crayon", "DeployerDetailLigne", "choixFamille",
       "IntervertirColonne", "CumulSombre", "CumulFonce", "CumulMoyen", "CumulClair", "CumulLight", "BtnPeriodeSkine"},
      {"+AjoutItem", "+RetraitItem", "BtnVide", "Btn3Points", "Btn3PointsPetit", "ModifEnMultiSelection", "TriCurseur",
       "FlecheVersLeHautPourListe", "FlecheVersLeBasPourListe", "AgrandissementFicheCours", "crayon",
       "DeployerDetailLigne", "Impportrait1OWK", "Impportrait2OWKHorizontal", "Impportrait2OWKVertical",
       "Impportrait3OWKHorizontal", "Impportrait3OWKVertical", "Impportrait4OWK", "Impportrait6OWKHorizontal",
       "Impportrait6OWKVertical", "ImpPaysage1OWK", "ImpPaysage2OWKHorizontal", "ImpPaysage2OWKVertical",
       "ImpPaysage3OWKHorizontal", "ImpPaysage3OWKVertical", "ImpPaysage4OWK", "ImpPaysage6OWKHorizontal",
       "ImpPaysage6OWKVertical", "CumulFonce", "CumulMoyen", "CumulClair", "CumulLight", "BtnPeriodeSkine",
       "choixFamille", "IntervertirColonne", "FlechePermutationVerticale"},
      {"Btn3PointsPetit", "BtnPeriodeSkine"},
      {"+AjoutItem", "BtnPeriodeSkine", "AgrandissementFicheCours"},
  }};
  return images[look];
}

void ChargerLooks(const std::string&) {
  // The skin file's content is ours to choose: the looks are drawn by the
  // controls themselves, recoloured with their schemes.
  for (std::size_t n = 0; n < looks.size(); ++n) {
    auto& l = looks[n];
    l = std::make_unique<TQSbsSkinData>();
    l->AjouterImagesLivrees(ImagesNommeesDuLook(n));
    l->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));
  }
  DonneesSkinHook = [](Integer n) { return n >= 0 && n < Integer(looks.size()) ? looks[std::size_t(n)].get() : nullptr; };
}

void JeuLooksSkines(const std::string& nom) {
  const Integer indice = IndiceJeuCouleurs(nom);
  if (indice < 0) return;
  for (std::size_t n = 1; n < looks.size(); ++n)
    if (looks[n]) looks[n]->SetSkinJeuxCouleurs(JeuCouleurs(indice));
}

void LibererLooks() {
  DonneesSkinHook = nullptr;
  for (auto& l : looks) l.reset();
  // The named pictures go with the looks, before the interface ends.
  ViderImagesNommees();
}

void DialogueNombreBases() {
  std::unique_ptr<TFicheNombreBases> fiche(NewForm<TFicheNombreBases>(Application));
  AppliquerDonneesSkin(fiche.get(), 1);
  if (fiche->ShowModal() != mrOk) return;
  EcrireNombreBasesMemorisees(fiche->Choisi());
  if (Menus) Menus->ConstruireMenusReouverture();
}

#ifdef QUILLON_FICHE_MESSAGERIE
void ModifierParametresMessagerie() {
  TypeParametresInternet parametres;
  LireParametresInternet(parametres);
  if (!DemanderParametresInternetHook(parametres)) return;
  try {
    EcrireParametresInternet(parametres);
  } catch (const std::exception& e) {
    MontrerMessage("", e.what());
  }
}
#endif

#ifdef QUILLON_ECRANS_PUBLICATION
bool GenererPagesWebAffichageCourant() {
  // The folder made when missing, pages of an older version set aside.
  std::string racine = FichierRacinePublication();
  if (racine.empty() || !VerifierRepertoirePublication(false, racine) || !TraiterPagesObsoletes(true, racine))
    return false;
  TDefinitionImpression* d =
      ServicesHotesAffichage.DefinitionImpression ? ServicesHotesAffichage.DefinitionImpression() : nullptr;
  const std::string onglet = ServicesHotesAffichage.CleOngletCourant ? ServicesHotesAffichage.CleOngletCourant() : "";
  return d && !onglet.empty() && d->ImprimerDefinition({onglet, "GRILLEOWK", "PUBLIHTML"}, 3, 0);
}
#endif

void CreerFichesMonoposte() {
  ecranPrincipal = CreerEcranPrincipal();
  refEcranPrincipal = ecranPrincipal->Ref();
  if (!Menus) return;
  Menus->DialogueNombreBases = DialogueNombreBases;
#ifdef QUILLON_FICHE_MESSAGERIE
  // The mail button: an in-place entry under way ends first.
  Menus->Commandes["MailBtnClick"] = [](TMenuItem*) {
    if (!InterrompreSaisieEnPlace(false)) EnvoyerMailAffichageCourant(false);
  };
#endif
#ifdef QUILLON_FICHE_MESSAGERIE
  // The mail settings: the form over what is kept, kept again when
  // validated (the password in the user's secrets).
  Menus->Commandes["CmdMessagerieElectroniqueClick"] = [](TMenuItem*) { ModifierParametresMessagerie(); };
#endif
#ifdef QUILLON_ECRANS_PUBLICATION
  Menus->Commandes["CmdPublicationHTMLClick"] = [](TMenuItem*) { GenererPagesWebAffichageCourant(); };
  Menus->Commandes["GererlespagesHTMLClick"] = [](TMenuItem*) { OuvrirSupervisionPublication(); };
  Menus->Commandes["CmdRepertoireDestinationClick"] = [](TMenuItem*) {
    if (ServicesEcransPublication.OuvrirRepertoireDestination) ServicesEcransPublication.OuvrirRepertoireDestination();
  };
#endif
#ifdef QUILLON_ECRANS_ECHANGES
  Menus->Commandes["CmdExporterVersVelbrikClick"] = [](TMenuItem*) { CommandeExporterVersVelbrik(); };
  Menus->Commandes["CmdExporterAutoVersVelbrikClick"] = [](TMenuItem*) { CommandeExporterAutoVersVelbrik(); };
  Menus->Commandes["CmdExportICALClick"] = [](TMenuItem*) { CommandeExportICAL(); };
  // Tag 2: the clipboard's text; otherwise a file.
  Menus->Commandes["CmdImporterClick"] = [](TMenuItem* item) { OuvrirFicheImport(item && item->Tag == 2 ? 1 : 0); };
  // Tag 2: the current list to the clipboard; otherwise the export screen.
  Menus->Commandes["CmdExporterClick"] = [](TMenuItem* item) {
    if (item && item->Tag == 2)
      ExporterListeCouranteVersPressePapiers();
    else
      OuvrirFicheExport();
  };
#endif
}

void LibererFichesMonoposte() {
  LibererEcranPrincipal();
  ecranPrincipal = nullptr;
  refEcranPrincipal = {};
}

void PlacerEcran(const TPlacementFenetre& p) {
  if (!refEcranPrincipal) return;
  ecranPrincipal->SetWindowState(wsNormal);
  ecranPrincipal->SetBounds(p.Gauche, p.Haut, p.Largeur, p.Hauteur);
  if (p.Agrandie) ecranPrincipal->SetWindowState(wsMaximized);
}

void LirePlacementEcran(TPlacementFenetre& p) {
  if (!refEcranPrincipal) return;
  p.Gauche = ecranPrincipal->Left();
  p.Haut = ecranPrincipal->Top();
  p.Largeur = ecranPrincipal->Width();
  p.Hauteur = ecranPrincipal->Height();
  p.Agrandie = ecranPrincipal->WindowState() == wsMaximized;
}

// A scripted run: the pictures, then the end of the program.
void FinDemarrage() {
  ActualiserEcranPrincipal();
  const std::string dossier = Env("QUILLON_CAPTURES");
  if (dossier.empty() || !refEcranPrincipal) return;
  Application->QueueCall(
      [dossier] {
        if (refEcranPrincipal) CapturerFenetre(ecranPrincipal, dossier, "fenetre_principale");
        Application->Terminate();
      },
      ecranPrincipal);
}

// The socket later starts call this copy on, watched from the message
// loop. A modal window keeps the hand-over waiting (the socket unwatched for
// a moment, else it would call again at once): opening a base under a
// dialog the user is in would pull the data from under it.
std::unique_ptr<QSocketNotifier> surveillanceAutresCopies;

void SurveillerAutresCopies(int descripteur, const std::function<void()>& lire) {
  surveillanceAutresCopies.reset();
  if (descripteur < 0 || !lire) return;
  surveillanceAutresCopies = std::make_unique<QSocketNotifier>(descripteur, QSocketNotifier::Read);
  QSocketNotifier* n = surveillanceAutresCopies.get();
  QObject::connect(n, &QSocketNotifier::activated, n, [n, lire] {
    if (QApplication::activeModalWidget()) {
      n->setEnabled(false);
      QTimer::singleShot(300, n, [n] { n->setEnabled(true); });
      return;
    }
    lire();
  });
}

void AmenerAuPremierPlan() {
  if (!refEcranPrincipal) return;
  if (ecranPrincipal->WindowState() == wsMinimized) ecranPrincipal->SetWindowState(wsNormal);
  ecranPrincipal->Show();
  ecranPrincipal->BringToFront();
}

}  // namespace

TCustomForm* FenetreMonoposte() { return refEcranPrincipal ? ecranPrincipal : nullptr; }

void ActualiserEcranPrincipal() {
  if (refEcranPrincipal) ecranPrincipal->ActualiserTitre();
  if (Menus) Menus->ActualiserMenusReouverture();
}

bool CapturerFenetre(TWinControl* fenetre, const std::string& dossier, const std::string& nom) {
  if (!fenetre) return false;
  Application->ProcessMessages();
  TBitmap image;
  if (!HandleFromWnd(fenetre->Handle())->PaintTo(image)) return false;
  image.Flush();
  QImage* q = GraphicQImage(&image);
  if (!q) return false;
  ForceDirectories(dossier);
  return q->convertToFormat(QImage::Format_ARGB32).save(QString::fromStdString(dossier + "/" + nom + ".png"), "PNG");
}

void DialogueConnexion(const std::string& titre) {
  const std::string codeScripte = Env("QUILLON_CONNEXION_SCRIPTEE");
  if (!codeScripte.empty()) {
    // Typed as a user would, once the dialog shows; then OK.
    const std::string dossier = Env("QUILLON_CAPTURES");
    auto taper = std::make_shared<std::function<void(int)>>();
    *taper = [codeScripte, dossier, taper](int essais) {
      Application->QueueCall([codeScripte, dossier, taper, essais] {
        TPasswordDlgSkinee* d = nullptr;
        for (Integer i = Screen->FormCount() - 1; i >= 0 && !d; --i)
          if (auto* f = dynamic_cast<TPasswordDlgSkinee*>(Screen->Forms(i)); f && f->Visible()) d = f;
        if (!d) {
          if (essais > 0)
            (*taper)(essais - 1);
          else
            *taper = nullptr;
          return;
        }
        if (!dossier.empty()) CapturerFenetre(d, dossier, "connexion");
        d->EditLogin->SetText(codeScripte);
        d->EditMotDePasse->SetText(Env("QUILLON_CONNEXION_MOT_DE_PASSE"));
        d->OKBtn->Cliquer();
        if (d->ModalResult() == mrNone) d->SetModalResult(mrOk);
        *taper = nullptr;
      });
    };
    (*taper)(200);
  }
  DialogueConnexionUtilisateur(titre);
}

namespace {

// The automatic backup: its timer is the global data module's (filled by
// InstallerEcranPrincipal), whose delays run in chunks of the platform's.
// The program's hints: the balloon by default (ui/skin/Bulles.h); the
// course blocks' hint, a title line over the course's lines, in the rounded
// white window with its title.
std::unique_ptr<THintManager> bulles;

void InstallerBullesProgramme() {
  bulles = std::make_unique<THintManager>();
  bulles->ClasseParDefaut = TQSHintBulle::StaticClass();
  bulles->ClassesParClasse.Affecter(TBlocShapeCours::StaticClass(), TQSHintArrondiBlancAvecTitre::StaticClass());
  Application->OnShowHint = [](std::string& texte, bool& peutAfficher, THintInfo& info) {
    if (bulles) bulles->SurAffichageBulle(texte, peutAfficher, info);
  };
}

void LibererBullesProgramme() {
  if (bulles && Application) Application->OnShowHint = nullptr;
  bulles.reset();
}

void InstallerMinuterieSauvegarde() {
  InstallerSauvegardeAutomatique();
  InstallerExportAutomatique();
}

void DesinstallerMinuterieSauvegarde() {
  DesinstallerExportAutomatique();
  DesinstallerSauvegardeAutomatique();
}

}  // namespace

void InstallerInterfaceMonoposte(int* argc, char** argv) {
  // The display (argc must live as long as the program: main's own).
  if (!QCoreApplication::instance()) new QApplication(*argc, argv);
  QtTextsInFrench();
  // The journeys' description of the screen, when they ask for it.
  if (DemarrerInspectionSiDemandee()) InscrireDescriptionsControles();
  TInterfaceApplication& i = InterfaceApplication;
  i.ChargerSkins = ChargerLooks;
  i.JeuCouleursLooksSkines = JeuLooksSkines;
  i.LibererSkins = LibererLooks;
  // A look's scheme the user chose, or that his settings bring back,
  // recolours that look.
  AppliquerJeuCouleursHook = [](Integer look, const TJeuxCouleurs& jeu) {
    if (look >= 0 && look < Integer(looks.size()) && looks[std::size_t(look)])
      looks[std::size_t(look)]->SetSkinJeuxCouleurs(jeu);
  };
  i.DonneesSkin = [](Integer n) { return n >= 0 && n < Integer(looks.size()) ? looks[std::size_t(n)].get() : nullptr; };
  i.TailleEcran = [](Integer& largeur, Integer& hauteur) {
    largeur = Screen->Width();
    hauteur = Screen->Height();
  };
  i.PreparerApplication = [](const std::string& titre) { Application->Title = titre; };
  i.PrefixeMessages = [](const std::string& prefixe) { TitreMessages = prefixe; };
  // The start-up's waits in the skinned wait window, the shared one in the
  // colours of look 1 once the looks exist.
  i.FairePatienter = [](const std::string& texte, const std::function<void()>& routine) {
    CrochetFairePatienter(texte, routine);
  };
  i.CreerFenetreAttente = [] {
    if (TQSSkinPatience* p = PatiencePartagee()) p->AppliquerCouleursSkin(DonneesSkin(1));
  };
  i.InstallerBulles = InstallerBullesProgramme;
  i.CreerFiches = CreerFichesMonoposte;
  i.LibererFiches = LibererFichesMonoposte;
  i.Connecter = DialogueConnexion;
  i.MontrerFenetrePrincipale = [](bool visible) {
    if (!refEcranPrincipal) return;
    if (visible)
      ecranPrincipal->Show();
    else
      ecranPrincipal->Hide();
  };
  i.LirePlacementFenetrePrincipale = LirePlacementEcran;
  i.FenetrePrincipaleVisible = [] { return refEcranPrincipal && ecranPrincipal->Visible(); };
  i.PlacerFenetrePrincipale = PlacerEcran;
  i.DemarrageTermine = FinDemarrage;
  i.SurveillerAutresCopies = SurveillerAutresCopies;
  i.AmenerAuPremierPlan = AmenerAuPremierPlan;
  ServicesFichiersBase.ActualiserMenus = ActualiserEcranPrincipal;
  InstallerEcranPrincipal();
  InstallerMinuterieSauvegarde();
  if (!Env("QUILLON_CONNEXION_SCRIPTEE").empty() || !Env("QUILLON_CAPTURES").empty()) InstallerMessagesScriptes();
}

void DesinstallerInterfaceMonoposte() {
  ArreterInspection();
  surveillanceAutresCopies.reset();
  InterfaceApplication = {};
  AppliquerJeuCouleursHook = nullptr;
  ServicesFichiersBase.ActualiserMenus = nullptr;
  DesinstallerMinuterieSauvegarde();
  DesinstallerEcranPrincipal();
  LibererBullesProgramme();
  LibererLooks();
}
