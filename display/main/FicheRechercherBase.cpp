/*
 * Drives a file search from a modal form: the name typed becomes the pattern of recherche_, and
 * the files found come back one at a time through its FichierAjoute callback as rows of the list.
 * Which buttons are enabled follows from etat_: the handlers change its flags, then call
 * AppliquerEtat to bring the controls into line. Selecting a row stops the search and tests
 * whether its file can be opened; a successful opening closes the form. Full paths are rebuilt
 * from the rows, so the order of their columns matters.
 */
#include "display/main/FicheRechercherBase.h"

#include <algorithm>
#include <memory>

#include "display/lists/GenresAffichage.h"
#include "display/main/EcrGlobale.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/ListView.h"
#include "platform/qt/Messages.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/main/EtatRechercheBase.h"

namespace {

// Non-null only around the ShowModal of AfficherRechercheBase.
TFicheRechercherBase* ouverte = nullptr;

// The automatic lock's state, the name sought and the folder with its
// change button, Search and Stop, the results' list and their count.
const TDescriptionControle kRechercherBase[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheRechercherBase, PanelverrouillageAuto)), .X = 8, .Y = 4,
     .L = 544, .H = 20, .Legende = "EcrRechercheBaseVerrouillageAutoInactif"},
    {.Genre = kLibelle, .X = 12, .Y = 34, .L = 80, .H = 16, .Legende = "SupConstNom", .Texte = " :"},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFicheRechercherBase, EditNom)), .X = 96, .Y = 30, .L = 300,
     .H = 21, .Legende = "EcrRechercherBaseComboRech1"},
    {.Genre = kLibelle, .X = 12, .Y = 62, .L = 80, .H = 16, .Legende = "SupConstDans"},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFicheRechercherBase, EditPath)), .X = 96, .Y = 58, .L = 300,
     .H = 21},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheRechercherBase, BtnModifier)), .X = 402, .Y = 56, .L = 30,
     .H = 25, .Texte = "..."},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueRechercheBase, TFicheRechercherBase, Rechercher)), .X = 450, .Y = 28, .L = 100,
     .H = 25, .Legende = "EcrRechercherBase"},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueRechercheBase, TFicheRechercherBase, Arreter)), .X = 450, .Y = 56, .L = 100, .H = 25,
     .Legende = "EcrRechercherBaseArreter"},
    {.Genre = kLibelle, .X = 12, .Y = 90, .L = 300, .H = 16, .Legende = "EcrRechercherBaseResultats"},
    {.Genre = kVueListe, .Nom = SansNom(Q_MEMBRE(TFicheRechercherBase, ListeRecherche)), .X = 8, .Y = 108, .L = 544,
     .H = 220},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheRechercherBase, PanelTrouve)), .X = 12, .Y = 336, .L = 536,
     .H = 16, .Texte = ""}};

}  // namespace

// The table's controls come first, then the two bottom buttons placed by hand, then the first
// state and the search callbacks.
TFicheRechercherBase::TFicheRechercherBase(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetAide(false);
  SetConfiguration(false);
  SetCaption(TraduireCle("EcrRechercheBaseRechercheDeBase"));
  SetClientWidth(560);
  SetClientHeight(400);
  // Makes a button outside the table, for those placed from the client area or from another
  // button. Nommer also binds the member of that name, which the code uses right after each call.
  auto bouton = [this](const TNomControle& nom, Integer x, Integer y, Integer l, const std::string& texte) {
    auto* b = new TQSbsSkinButton(this);
    b->SetParent(this);
    b->SetBounds(x, y, l, 25);
    b->SetCaption(texte);
    controles_.Nommer(nom, b);
  };
  controles_.Construire(kRechercherBase);
  EditNom->OnChange = [this](TObject*) { EditNomChange(); };
  // The folder changes through SetDossierDepart alone, which keeps this text and the search's
  // folder the same.
  EditPath->SetReadOnly(true);
  // The button takes the width of the program's buttons, its right edge
  // kept: the folder's field ends before it.
  EditPath->SetWidth(std::max<Integer>(40, BtnModifier->Left() - 6 - EditPath->Left()));
  BtnModifier->OnClick = [this](TObject*) {
    // Works on a copy, so a cancelled choice leaves the search's folder as it was.
    std::string dossier = recherche_.DossierDepart;
    if (FicheGlobales && FicheGlobales->ChoisirRepertoire(dossier, TraduireCle("EcrRechercherBaseDans"),
                                                          TraduireCle("SupConstValider"), this))
      SetDossierDepart(dossier);
  };
  Rechercher->OnClick = [this](TObject*) { RechercherClick(); };
  Arreter->OnClick = [this](TObject*) { ArreterClick(); };
  ListeRecherche->SetViewStyle(vsReport);
  const Integer w = ListeRecherche->Width();
  // Name and folder share what the two fixed columns leave, one third and two thirds: a width of
  // 544 gives 116 and 232, with 70 and 105 a total of 523, short of the full width.
  const std::pair<const char*, Integer> colonnes[] = {{"SupConstNom", (w - 195) / 3},
                                                      {"EcrRechercherBaseDansDossier", (w - 195) * 2 / 3},
                                                      {"EcrRechercherBaseTaille", 70},
                                                      {"EcrRechercherBaseModifie", 105}};
  for (const auto& [cle, largeur] : colonnes) {
    TListColumn* c = ListeRecherche->Columns()->Add();
    c->SetCaption(TraduireCle(cle));
    c->SetWidth(largeur);
  }
  // The event hands over the column object while the sort wants its index, hence the lookup.
  ListeRecherche->OnColumnClick = [this](TObject*, TListColumn* colonne) {
    for (Integer i = 0; i < ListeRecherche->Columns()->Count(); ++i)
      if (ListeRecherche->Columns()->Items(i) == colonne) ListeRechercheColumnClick(i);
  };
  ListeRecherche->OnSelectItem = [this](TObject*, TListItem*, bool) { ListeRechercheChange(); };
  ListeRecherche->OnDblClick = [this](TObject*) { OuvrirFichierClick(); };
  ListeRecherche->OnKeyDown = [this](TObject*, Word& touche, TShiftState) {
    if (touche == VK_DELETE) SupprimerSelection();
  };
  // Open and Cancel from the right along the bottom, Cancel left of Open
  // as wide as its caption made it.
  bouton(SansNom(Q_LIE_MEMBRE(TVueRechercheBase, TFicheRechercherBase, OuvrirFichier)), ClientWidth() - 10 - 120,
         ClientHeight() - 33, 120, TraduireCle("EcrRechercherBaseOuvrirFichier"));
  OuvrirFichier->OnClick = [this](TObject*) { OuvrirFichierClick(); };
  // Placed from OuvrirFichier's left edge, so that button has to exist already.
  bouton(SansNom(Q_LIE_MEMBRE(TVueRechercheBase, TFicheRechercherBase, Annuler)), OuvrirFichier->Left() - 10 - 90,
         ClientHeight() - 33, 90, TraduireCle("SupConstAnnuler"));
  Annuler->Cancel = true;
  Annuler->ModalResult = mrCancel;
  // Comes after the last button is made, so that the first state reaches all of them.
  AppliquerEtat();
  // Rows arriving during a search are marked as not sorted, which decides the size they show. The
  // callbacks capture this, and recherche_, being a member, goes with the form.
  recherche_.FichierAjoute = [this](const TFichierTrouve& f) { AjouterLigne(f, false); };
  recherche_.CompteursChanges = [this](const std::string& texte) { PanelTrouve->SetCaption(texte); };
  SetDossierDepart(DossierDepartParDefaut());
}

TFicheRechercherBase::~TFicheRechercherBase() {
  if (ouverte == this) ouverte = nullptr;
}

void TFicheRechercherBase::SetDossierDepart(const std::string& dossier) {
  recherche_.DossierDepart = dossier;
  EditPath->SetText(dossier);
}

// The folder must stay the first sub-item: NomCompletSelection reads it back from there.
void TFicheRechercherBase::AjouterLigne(const TFichierTrouve& f, bool apresTri) {
  TListItem* ligne = ListeRecherche->Items()->Add();
  ligne->SetCaption(f.Nom);
  ligne->SubItems()->Add(f.Dossier);
  // A row added by the search shows TailleReelle, one added after a sort shows Taille, and
  // TexteTaille is told which of the two it formats.
  ligne->SubItems()->Add(TexteTaille(apresTri ? f.Taille : f.TailleReelle, apresTri));
  ligne->SubItems()->Add(TexteDate(f.Date));
}

// Joins folder and name: "D:/Bases" and "a.Smp" give "D:/Bases/a.Smp". The result is empty without
// a selection or when the row has no folder yet, and callers test for that.
std::string TFicheRechercherBase::NomCompletSelection() const {
  const TListItem* ligne = ListeRecherche->Selected();
  if (!ligne || const_cast<TListItem*>(ligne)->SubItems()->Count() < 1) return {};
  return const_cast<TListItem*>(ligne)->SubItems()->Strings(0) + "/" + ligne->Caption();
}

void TFicheRechercherBase::RechercherClick() {
  std::string nom = EditNom->Text();
  recherche_.Motif = MotifDeNom(nom);
  // Written back so that the field shows the name as MotifDeNom leaves it.
  EditNom->SetText(nom);
  // Applied before the search starts, because Rechercher returns only when it is over and the
  // buttons must reflect the running search meanwhile.
  etat_.EnCours = true;
  etat_.Ouvrable = false;
  AppliquerEtat();
  // Emptied before the call, since the new rows are added while it runs.
  ListeRecherche->Items()->Clear();
  recherche_.Rechercher();
  etat_.EnCours = false;
  AppliquerEtat();
}

// Leaves EnCours alone: RechercherClick clears it once the stopped search returns.
void TFicheRechercherBase::ArreterClick() {
  etat_.Ouvrable = false;
  AppliquerEtat();
  recherche_.Arreter();
}

void TFicheRechercherBase::ListeRechercheColumnClick(Integer colonne) {
  // Refilling the list drops the selection, so Open is turned off until a row is chosen again.
  etat_.Ouvrable = false;
  AppliquerEtat();
  // Without results the list is left as it is.
  if (!recherche_.ResultatsCrees) return;
  ListeRecherche->Items()->Clear();
  for (const TFichierTrouve& f : recherche_.Trier(colonne)) AjouterLigne(f, true);
}

void TFicheRechercherBase::ListeRechercheChange() {
  // A deselection arrives here too and changes nothing.
  if (!ListeRecherche->Selected()) return;
  // Choosing a row ends a search still running, before the chosen file is tested.
  recherche_.Arreter();
  etat_.Ouvrable = PeutOuvrirFichierTrouve(NomCompletSelection());
  AppliquerEtat();
}

void TFicheRechercherBase::OuvrirFichierClick() {
  const std::string nom = NomCompletSelection();
  // A double click comes here directly, whatever the state of the Open button, so the name is
  // checked again.
  if (nom.empty()) return;
  // A refused or failed opening keeps the window up for another choice.
  if (OuvrirFichierTrouve(nom)) SetModalResult(mrOk);
}

void TFicheRechercherBase::SupprimerSelection() {
  TListItem* ligne = ListeRecherche->Selected();
  const std::string nom = NomCompletSelection();
  if (!ligne || nom.empty()) return;
  // The row goes only once the file is reported deleted, so the list keeps a file whose deletion
  // was declined.
  if (SupprimerFichierTrouve(nom)) ligne->Delete();
}

void TFicheRechercherBase::EditNomChange() {
  etat_.Ouvrable = false;
  // Any character counts as a name, blanks included.
  etat_.NomDonne = !EditNom->Text().empty();
  AppliquerEtat();
}

// The view is built afresh from etat_ at each call, so nothing from an earlier state lingers in
// it.
void TFicheRechercherBase::AppliquerEtat() {
  TVueRechercheBase vue;
  ReglerVueRechercheBase(etat_, vue);
  controles_.Appliquer(vue);
}

void AfficherRechercheBase() {
  auto* brut = new TFicheRechercherBase(Application);
  AppliquerDonneesSkin(brut, 1);
  const std::unique_ptr<TFicheRechercherBase, void (*)(TFicheRechercherBase*)> fiche(
      brut, [](TFicheRechercherBase* f) { f->Free(); });
  // Hidden here rather than in the constructor, so a form created another way still has the panel
  // showing.
  fiche->PanelverrouillageAuto->SetVisible(false);
  fiche->SetPosition(poScreenCenter);
  ouverte = fiche.get();
  // The modal result is not needed: the base was already opened in OuvrirFichierClick before the
  // window closed.
  fiche->ShowModal();
  ouverte = nullptr;
}

TFicheRechercherBase* FicheRechercherBaseOuverte() { return ouverte; }
