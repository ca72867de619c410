// The automatic creation dialog (see the header).
#include "screens/curricula/subdivision/FicheCreationComposant.h"

#include <algorithm>

#include "data/courses/SupPartition.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/Messages.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

// The list's width drives the whole layout: Gauche is 170 + 20 = 190 and the client width 190 +
// 420 = 610. In options mode Preparer takes 170 + 10 = 180 off both, so the right side starts at
// 10 and the form is 430 wide. A change here has to keep that subtraction in step.
constexpr Integer LargeurListe = 170;
constexpr Integer Gauche = LargeurListe + 20;        // the right side's left edge
constexpr Integer LargeurClient = Gauche + 420;
constexpr Integer HauteurClient = 260;

// The partitions list (a partition chosen or entered), then right of it
// the parts' title, code, name and count, the out-of-teaching box and its
// second line, the buttons.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationComposant, TFicheCreationComposant, PanelListe)),
     .X = 10, .Y = 10, .L = LargeurListe, .H = 240, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCreationComposant, Label4)), .Parent = "PanelListe",
     .L = LargeurListe, .H = 18, .Legende = Q_CLE_TRADUCTION("EcrCrComPartitionEnTD")},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheCreationComposant, ListeChoixPartition)), .Parent = "PanelListe",
     .Y = 20, .L = LargeurListe, .H = 220},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheCreationComposant, GroupBox1)), .X = Gauche, .Y = 10,
     .L = 410, .H = 22},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCreationComposant, LabelCode)), .X = Gauche, .Y = 44, .L = 80,
     .H = 18, .Legende = Q_CLE_TRADUCTION("SupConstCode1"), .Texte = " :"},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheCreationComposant, EditCode)), .X = Gauche + 90, .Y = 42,
     .L = 200, .H = 22},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCreationComposant, LabelNom)), .X = Gauche, .Y = 74, .L = 80,
     .H = 18, .Legende = Q_CLE_TRADUCTION("EcrCrComNom"), .Texte = " :"},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheCreationComposant, EditNom)), .X = Gauche + 90, .Y = 72, .L = 300,
     .H = 22},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCreationComposant, LabelNombre)), .X = Gauche, .Y = 104, .L = 80,
     .H = 18, .Legende = Q_CLE_TRADUCTION("EcrCrComNombre")},
    {.Genre = kSaisie, .Nom = SansNom(Q_MEMBRE(TFicheCreationComposant, EditNombre)), .X = Gauche + 90, .Y = 102,
     .L = 40, .H = 22},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationComposant, TFicheCreationComposant, CheckBoxHorsEnseignement)),
     .X = Gauche, .Y = 136, .L = 400, .H = 18, .Legende = Q_CLE_TRADUCTION("EcrCrComMessage3")},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationComposant, TFicheCreationComposant, CheckBoxHorsEnseignement2)),
     .X = Gauche + 20, .Y = 156, .L = 380, .H = 18, .Legende = Q_CLE_TRADUCTION("EcrCrComMessage6")},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheCreationComposant, BtnAnnuler)), .X = LargeurClient - 10 - 100,
     .Y = HauteurClient - 36, .L = 100, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstFermer")},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationComposant, TFicheCreationComposant, BtnValider)),
     .X = LargeurClient - 20 - 100 - 240, .Y = HauteurClient - 36, .L = 240, .H = 26},
};

// Reads the code or the name of a resource through the shared record Ressources(), so the reading
// is done inside SurNumero, which answers the empty string when it doesn't find the number.
// Captions built from it then lose that piece but are still shown.
std::string Texte(Cardinal r, bool code) {
  return UniteRessources.SurNumero(r, std::string(), [code] {
    return LireChaineCourte(code ? Ressources()->Code : Ressources()->Nom, code ? 16 : 30);
  });
}

}  // namespace

// Installs this dialog's own contexte_ as the global ContexteParties and keeps the previous one
// for the destructor to put back. The rest builds the controls and ties their events to the
// methods below. Nothing is filled yet: Preparer has to be called before the dialog is shown.
TFicheCreationComposant::TFicheCreationComposant(TComponent* owner) : TQSSkinFormArrondie(owner) {
  contexteAvant_ = ContexteParties;
  ContexteParties = &contexte_;
  SetPosition(poMainFormCenter);
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  // The member pointers are null until this call creates the controls and ties them by name, so
  // everything that touches a control comes after it.
  controles_.Construire(kControles);
  ListeChoixPartition->AjouterColonne(
      "1", 154,
      [](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
        l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
        DessinerTexteCellule(l->Canvas(), rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                             TraduireCle("SupConstNom"), 2);
      },
      nullptr,
      [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& rect) {
        // Data rows count from 1 and the vector from 0: row 1 shows Partitions[0]. A row with no
        // partition behind it gives an empty text instead of an index out of range.
        const Integer i = l->LigneDonnee(row) - 1;
        const std::string nom = i >= 0 && std::size_t(i) < contexte_.Partitions.size()
                                    ? NomPartitionAffiche(contexte_.Partitions[std::size_t(i)])
                                    : std::string();
        DessinerTexteCellule(l->Canvas(), rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, nom, 2);
      },
      [this](TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
        EditerPartition(l, col, row, continuer, touche);
      });
  // A partition is created on the creation line or renamed in place.
  {
    TOWKStringList* l = ListeChoixPartition->Liste();
    TOWKOptions options = l->OWKOptions();
    options.Include(AvecCreation);
    options.Include(AvecModification);
    l->SetOWKOptions(options);
    // With two fixed rows, three rows in all leave at least one below the titles even while the
    // class has no partition. The count is raised before the fixed rows are set.
    if (l->RowCount() <= 2) l->SetRowCount(3);
    l->SetFixedRows(2);
  }
  ListeChoixPartition->SetLibelleCreationCourt(TraduireCle("SupConstNouveau1"));
  ListeChoixPartition->SetLibelleCreationLong(TraduireCle("SupConstNouveau1"));
  // Both requests are accepted for any cell; the refusals come later, in EditerPartition and
  // NommerPartition, once the row and the text are known.
  ListeChoixPartition->SurRequeteCreation = [](TObject*, TListCoord) { return true; };
  ListeChoixPartition->SurRequeteModification = [](TObject*, TListCoord) { return true; };
  // A row chosen; the selection emptied by entering the creation line
  // keeps the chosen partition.
  ListeChoixPartition->SurSelection = [this](TObject*) {
    const Integer ligne = ListeChoixPartition->NombreLignesSelectionnees() > 0
                              ? ListeChoixPartition->LigneSelectionnee(1)
                              : 0;
    // The test for less than 1 comes first because the cast would turn a negative row into a huge
    // unsigned number.
    if (ligne < 1 || std::size_t(ligne) > contexte_.Partitions.size()) return;
    partition_ = contexte_.Partitions[std::size_t(ligne - 1)];
    AppliquerChoix();
  };

  EditCode->OnKeyUp = [this](TObject*, Word& touche, TShiftState) {
    // Return only moves on to the next field and skips the check, which has already run on the
    // earlier key releases.
    if (touche == VK_RETURN) return EditNom->SetFocus();
    std::string t = EditCode->Text();
    // The check may correct its argument, and the field is written again only when it answers
    // true, so ordinary typing is left alone.
    if (ControlerCodeParties(t)) EditCode->SetText(t);
  };
  EditNom->OnKeyUp = [this](TObject*, Word& touche, TShiftState) {
    if (touche == VK_RETURN) return EditNombre->SetFocus();
    std::string t = EditNom->Text();
    if (ControlerNomParties(t)) EditNom->SetText(t);
  };
  EditNombre->OnKeyUp = [this](TObject*, Word& touche, TShiftState) {
    std::string t = EditNombre->Text();
    // Here the check comes before Return, unlike in the two fields above: a Return that finds a
    // text to correct only corrects it, and the focus goes to the button on a later Return,
    // provided the creation is offered.
    if (ControlerNombreParties(t))
      EditNombre->SetText(t);
    else if (touche == VK_RETURN && BtnValider->Enabled())
      BtnValider->SetFocus();
  };

  BtnAnnuler->ModalResult = mrCancel;
  // Escape acts as this button, except while a partition name is being entered in the list:
  // EditerPartition switches this off for that time.
  BtnAnnuler->Cancel = true;
  BtnValider->ModalResult = mrOk;
  BtnValider->OnClick = [this](TObject*) { Creer(); };
}

TFicheCreationComposant::~TFicheCreationComposant() {
  // The previous context is put back only if this dialog's is still the current one; a context
  // installed by someone else in the meantime is not overwritten.
  if (ContexteParties == &contexte_) ContexteParties = contexteAvant_;
}

// Sets the mode and the class first, since the captions, the filling and AppliquerChoix all read
// them. Call it once per dialog: the options mode shifts the controls relative to where they
// stand, so a second call would move them another 180 pixels.
void TFicheCreationComposant::Preparer(bool modeTD, Cardinal classe, Cardinal partitionInitiale) {
  modeTD_ = modeTD;
  classe_ = classe;
  {
    TVueCreationComposant vue;
    AfficherModeCreationComposant(modeTD, vue);
    controles_.Appliquer(vue);
  }
  // A class with code 3A and name TROISIEME A gives "3A TROISIEME A - " followed by the mode's
  // title.
  SetCaption(Texte(classe, true) + " " + Texte(classe, false) + " - " +
             TraduireCle(modeTD ? Q_CLE_TRADUCTION("EcrCrComTitreFenetre")
                                : Q_CLE_TRADUCTION("EcrCrComTitreFenetreOption")));
  BtnValider->SetCaption(
      TraduireCle(modeTD ? Q_CLE_TRADUCTION("EcrCrComLancer") : Q_CLE_TRADUCTION("EcrCrComLancerOption")));
  EditCode->SetText(Texte(classe, true));
  EditNombre->SetText("1");
  if (!modeTD) {
    {
      // The filling works on the current context, so the guard makes contexte_ the current one for
      // this call, and the block ends it straight after.
      TContextePartiesCourant actif(contexte_);
      RemplirPartitionsDeClasse(classe);
    }
    // No list in options mode: the form is narrowed by its panel's width.
    const Integer decalage = LargeurListe + 10;
    // The not-counted box and its second line are left out of the shift; Creer ignores the box in
    // this mode.
    for (TControl* c : {static_cast<TControl*>(GroupBox1), static_cast<TControl*>(LabelCode),
                        static_cast<TControl*>(EditCode), static_cast<TControl*>(LabelNom),
                        static_cast<TControl*>(EditNom), static_cast<TControl*>(LabelNombre),
                        static_cast<TControl*>(EditNombre), static_cast<TControl*>(BtnValider),
                        static_cast<TControl*>(BtnAnnuler)})
      c->SetLeft(c->Left() - decalage);
    SetClientWidth(ClientWidth() - decalage);
    partition_ = 0;
  } else {
    // The list has to be filled before the search below, which looks for the initial partition
    // among the class's current ones.
    RemplirListe();
    const auto i = std::find(contexte_.Partitions.begin(), contexte_.Partitions.end(), partitionInitiale);
    // With partitions 12 and 15, an initial 15 is kept, while 0 or a number of another class gives
    // 12, the first. A class without partitions gives 0.
    partition_ = i != contexte_.Partitions.end() ? partitionInitiale
                 : contexte_.Partitions.empty()  ? 0
                                                 : contexte_.Partitions[0];
  }
  AppliquerChoix();
}

// The number is not checked here: in TD mode AppliquerChoix brings one that is not in the class's
// list back to 0.
void TFicheCreationComposant::ChoisirPartition(Cardinal partition) {
  partition_ = partition;
  AppliquerChoix();
}

// Brings the title, the name pattern, the selected row and the offered controls in line with
// partition_. The name field is overwritten with the default whenever a partition is applied, so a
// pattern typed before changing partition is lost. In TD mode without a partition the field keeps
// its text.
void TFicheCreationComposant::AppliquerChoix() {
  const std::string nomClasse = Texte(classe_, false);
  if (!modeTD_) {
    GroupBox1->SetText(TraduireCle("EcrCrComDefinitionPartiesOptions"));
    EditNom->SetText(NomParDefautParties(false, nomClasse, ""));
    AfficherChoix();
    return;
  }
  // Emptied first, so that no row stays selected when the partition is 0 or no longer in the list.
  ListeChoixPartition->ViderSelection();
  const auto i = std::find(contexte_.Partitions.begin(), contexte_.Partitions.end(), partition_);
  if (partition_ == 0 || i == contexte_.Partitions.end()) {
    partition_ = 0;
    GroupBox1->SetText(TraduireCle("EcrCrComDefinitionParties"));
  } else {
    // The vector's index becomes a row counted from 1: the partition at index 2 selects row 3.
    ListeChoixPartition->SelectionnerLigne(Integer(i - contexte_.Partitions.begin()) + 1);
    const std::string nomPartition = NomPartitionAffiche(partition_);
    GroupBox1->SetText(TraduireCle("EcrCrComDefinitionParties") + " " + nomPartition);
    EditNom->SetText(NomParDefautParties(true, nomClasse, nomPartition));
  }
  AfficherChoix();
  ListeChoixPartition->Invalidate();
}

// Asks the rules what to offer for the mode and for whether a partition is chosen, then applies it
// to the controls. It has to run after partition_ is settled, as it reads only its being zero or
// not.
void TFicheCreationComposant::AfficherChoix() {
  TVueCreationComposant vue;
  AfficherChoixCreationComposant(modeTD_, partition_ != 0, vue);
  controles_.Appliquer(vue);
}

// Collects the request from the fields as they stand at the call. The number goes over as text,
// and its conversion is left to CreerPartiesNumerotees.
TResultatCreationParties TFicheCreationComposant::Creer() {
  TDemandeCreationParties d;
  d.ModeTD = modeTD_;
  d.Classe = classe_;
  d.Partition = partition_;
  d.ModeleCode = EditCode->Text();
  d.ModeleNom = EditNom->Text();
  d.Nombre = EditNombre->Text();
  // The box counts in TD mode only; in options mode the request says false even if it is checked.
  d.HorsEnseignement = modeTD_ && CheckBoxHorsEnseignement->Checked();
  return CreerPartiesNumerotees(d, [] { MessageBeep(0); });
}

// --- the partitions entered in place ---------------------------------------------------------

void TFicheCreationComposant::RemplirListe() {
  {
    TContextePartiesCourant actif(contexte_);
    RemplirPartitionsDeClasse(classe_);
  }
  // The row count follows the vector just filled; the cells read their names from it when they are
  // drawn, so no text is copied into the list.
  ListeChoixPartition->ActualiserNombreLignes(Integer(contexte_.Partitions.size()), 0, 0);
}

// Runs the in-place entry of one cell and hands the text to NommerPartition. Any outcome other
// than a change of the data ends with the cell redrawn and the choice applied again.
void TFicheCreationComposant::EditerPartition(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                                              TypeToucheDeValidation& touche) {
  // Set before the first return, so that every way out leaves it false.
  continuer = false;
  if (!modeTD_) return;
  const bool creation = liste->EstLigneCreation(row);
  // Row 0 stands for the creation line, the same convention as in NommerPartition.
  const Integer ligne = creation ? 0 : liste->LigneDonnee(row);
  if (!creation && (ligne < 1 || std::size_t(ligne) > contexte_.Partitions.size())) return;
  std::string texte = creation ? std::string() : NomPartitionAffiche(contexte_.Partitions[std::size_t(ligne - 1)]);
  // While the entry is open, Escape only ends it.
  BtnAnnuler->Cancel = false;
  // The call returns once the entry has ended, with the text in texte and the answer telling
  // whether it was validated. That is why the Cancel button can be switched off just before and on
  // again just after.
  const bool saisi =
      EditerCelluleListe(liste, edtText, col, row, 30, true, !creation, ValiderSurTabulationOuRetour, touche, texte);
  BtnAnnuler->Cancel = true;
  // After a success there is nothing to redraw here: NommerPartition has already refilled the list
  // and applied the choice.
  if (saisi && NommerPartition(ligne, texte)) return;
  liste->RedessinerCellule(col, row);
  AppliquerChoix();  // the chosen partition's row selected again
}

// Trailing spaces are removed before anything is compared or stored, so "TD " entered over "TD"
// counts as unchanged. An empty or unchanged name ends quietly with false; only a refusal by the
// data beeps and shows a message.
bool TFicheCreationComposant::NommerPartition(Integer ligne, const std::string& saisi) {
  const std::string texte = TrimRight(saisi);
  if (texte.empty() || !modeTD_) return false;
  Cardinal partition = 0;
  if (ligne != 0) {
    if (ligne < 1 || std::size_t(ligne) > contexte_.Partitions.size()) return false;
    partition = contexte_.Partitions[std::size_t(ligne - 1)];
    if (texte == NomPartitionAffiche(partition)) return false;
  }
  // The class is looked up again just before writing, since it may have been deleted while the
  // dialog was open. The lambda's true is returned only if the number is found.
  if (!UniteRessources.SurNumero(classe_, false, [] { return true; })) {
    MessageBeep(0);
    AfficherMessage(3, TraduireCle("SupConstLe_diplôme_nexiste_plus5"), "", MB_Ok);
    return false;
  }
  bool fait = false;
  if (partition != 0) {
    TGardePartition garde;
    // RenommerPartitionCourante works on the current partition, so LirePartition has to succeed
    // first; the && prevents a rename of whatever was current before.
    fait = LirePartition(partition) && RenommerPartitionCourante(texte);
  } else {
    fait = CreerPartition(texte, classe_);
    // CreerPartition only answers whether it worked, so the new number is found again by class and
    // name, with the same trimmed text.
    if (fait) partition = NumeroPartitionParClasseEtNom(classe_, texte);
  }
  if (!fait) {
    MessageBeep(0);
    AfficherMessage(3, TraduireCle("SupConstCe_nom_est_déjà_dans_la_liste.10"), "", MB_Ok);
    return false;
  }
  SignalerModificationDonnees();
  // The refill has to come before AppliquerChoix, which looks partition_ up in the vector: a
  // partition just created would otherwise not be found and the choice would fall to 0.
  RemplirListe();
  // With 12 chosen, creating 20 makes 20 the choice, while renaming 15 leaves 12 chosen.
  if (ligne == 0 || partition_ == partition) partition_ = partition;
  AppliquerChoix();
  return true;
}
