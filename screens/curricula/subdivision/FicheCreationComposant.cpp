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

constexpr Integer LargeurListe = 170;
constexpr Integer Gauche = LargeurListe + 20;        // the right side's left edge
constexpr Integer LargeurClient = Gauche + 420;
constexpr Integer HauteurClient = 260;

// The partitions list (a partition chosen or entered), then right of it
// the parts' title, code, name and count, the out-of-teaching box and its
// second line, the buttons.
const TDescriptionControle kControles[] = {
    {kPanneau, SansNom(Q_MEMBRE(TFicheCreationComposant, PanelListe)), nullptr, 10, 10, LargeurListe, 240, nullptr, nullptr, 1},
    {kLibelle, SansNom(Q_MEMBRE(TFicheCreationComposant, Label4)), "PanelListe", 0, 0, LargeurListe, 18, Q_CLE_TRADUCTION("EcrCrComPartitionEnTD")},
    {kListe, SansNom(Q_MEMBRE(TFicheCreationComposant, ListeChoixPartition)), "PanelListe", 0, 20, LargeurListe, 220},
    {kPanneauTitre, SansNom(Q_MEMBRE(TFicheCreationComposant, GroupBox1)), nullptr, Gauche, 10, 410, 22},
    {kLibelle, SansNom(Q_MEMBRE(TFicheCreationComposant, LabelCode)), nullptr, Gauche, 44, 80, 18, Q_CLE_TRADUCTION("SupConstCode1"), " :"},
    {kSaisie, SansNom(Q_MEMBRE(TFicheCreationComposant, EditCode)), nullptr, Gauche + 90, 42, 200, 22},
    {kLibelle, SansNom(Q_MEMBRE(TFicheCreationComposant, LabelNom)), nullptr, Gauche, 74, 80, 18, Q_CLE_TRADUCTION("EcrCrComNom"), " :"},
    {kSaisie, SansNom(Q_MEMBRE(TFicheCreationComposant, EditNom)), nullptr, Gauche + 90, 72, 300, 22},
    {kLibelle, SansNom(Q_MEMBRE(TFicheCreationComposant, LabelNombre)), nullptr, Gauche, 104, 80, 18, Q_CLE_TRADUCTION("EcrCrComNombre")},
    {kSaisie, SansNom(Q_MEMBRE(TFicheCreationComposant, EditNombre)), nullptr, Gauche + 90, 102, 40, 22},
    {kCase, SansNom(Q_MEMBRE(TFicheCreationComposant, CheckBoxHorsEnseignement)), nullptr, Gauche, 136, 400, 18, Q_CLE_TRADUCTION("EcrCrComMessage3")},
    {kLibelle, SansNom(Q_MEMBRE(TFicheCreationComposant, CheckBoxHorsEnseignement2)), nullptr, Gauche + 20, 156, 380, 18,
     Q_CLE_TRADUCTION("EcrCrComMessage6")},
    {kBouton, SansNom(Q_MEMBRE(TFicheCreationComposant, BtnAnnuler)), nullptr, LargeurClient - 10 - 100, HauteurClient - 36, 100, 26,
     Q_CLE_TRADUCTION("SupConstFermer")},
    {kBouton, SansNom(Q_MEMBRE(TFicheCreationComposant, BtnValider)), nullptr, LargeurClient - 20 - 100 - 240, HauteurClient - 36, 240, 26},
};

std::string Texte(Cardinal r, bool code) {
  return UniteRessources.SurNumero(r, std::string(), [code] {
    return LireChaineCourte(code ? Ressources()->Code : Ressources()->Nom, code ? 16 : 30);
  });
}

}  // namespace

TFicheCreationComposant::TFicheCreationComposant(TComponent* owner) : TQSSkinFormArrondie(owner) {
  contexteAvant_ = ContexteParties;
  ContexteParties = &contexte_;
  SetPosition(poMainFormCenter);
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  controles.Construire(kControles);
  ListeChoixPartition->AjouterColonne(
      "1", 154,
      [](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
        l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
        DessinerTexteCellule(l->Canvas(), rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                             TraduireCle("SupConstNom"), 2);
      },
      nullptr,
      [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& rect) {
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
    if (l->RowCount() <= 2) l->SetRowCount(3);
    l->SetFixedRows(2);
  }
  ListeChoixPartition->SetLibelleCreationCourt(TraduireCle("SupConstNouveau1"));
  ListeChoixPartition->SetLibelleCreationLong(TraduireCle("SupConstNouveau1"));
  ListeChoixPartition->SurRequeteCreation = [](TObject*, TListCoord) { return true; };
  ListeChoixPartition->SurRequeteModification = [](TObject*, TListCoord) { return true; };
  // A row chosen; the selection emptied by entering the creation line
  // keeps the chosen partition.
  ListeChoixPartition->SurSelection = [this](TObject*) {
    const Integer ligne = ListeChoixPartition->NombreLignesSelectionnees() > 0
                              ? ListeChoixPartition->LigneSelectionnee(1)
                              : 0;
    if (ligne < 1 || std::size_t(ligne) > contexte_.Partitions.size()) return;
    partition_ = contexte_.Partitions[std::size_t(ligne - 1)];
    AppliquerChoix();
  };

  EditCode->OnKeyUp = [this](TObject*, Word& touche, TShiftState) {
    if (touche == VK_RETURN) return EditNom->SetFocus();
    std::string t = EditCode->Text();
    if (ControlerCodeParties(t)) EditCode->SetText(t);
  };
  EditNom->OnKeyUp = [this](TObject*, Word& touche, TShiftState) {
    if (touche == VK_RETURN) return EditNombre->SetFocus();
    std::string t = EditNom->Text();
    if (ControlerNomParties(t)) EditNom->SetText(t);
  };
  EditNombre->OnKeyUp = [this](TObject*, Word& touche, TShiftState) {
    std::string t = EditNombre->Text();
    if (ControlerNombreParties(t))
      EditNombre->SetText(t);
    else if (touche == VK_RETURN && BtnValider->Enabled())
      BtnValider->SetFocus();
  };

  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  BtnValider->ModalResult = mrOk;
  BtnValider->OnClick = [this](TObject*) { Creer(); };
}

TFicheCreationComposant::~TFicheCreationComposant() {
  if (ContexteParties == &contexte_) ContexteParties = contexteAvant_;
}

void TFicheCreationComposant::Preparer(bool modeTD, Cardinal classe, Cardinal partitionInitiale) {
  modeTD_ = modeTD;
  classe_ = classe;
  CheckBoxHorsEnseignement->SetCheckedSansNotification(false);
  CheckBoxHorsEnseignement->SetVisible(modeTD);
  CheckBoxHorsEnseignement2->SetVisible(modeTD);
  SetCaption(Texte(classe, true) + " " + Texte(classe, false) + " - " +
             TraduireCle(modeTD ? Q_CLE_TRADUCTION("EcrCrComTitreFenetre")
                                : Q_CLE_TRADUCTION("EcrCrComTitreFenetreOption")));
  BtnValider->SetCaption(
      TraduireCle(modeTD ? Q_CLE_TRADUCTION("EcrCrComLancer") : Q_CLE_TRADUCTION("EcrCrComLancerOption")));
  EditCode->SetText(Texte(classe, true));
  EditNombre->SetText("1");
  if (!modeTD) {
    {
      TContextePartiesCourant actif(contexte_);
      RemplirPartitionsDeClasse(classe);
    }
    // No list in options mode: the form is narrowed by its panel's width.
    PanelListe->SetVisible(false);
    const Integer decalage = LargeurListe + 10;
    for (TControl* c : {static_cast<TControl*>(GroupBox1), static_cast<TControl*>(LabelCode),
                        static_cast<TControl*>(EditCode), static_cast<TControl*>(LabelNom),
                        static_cast<TControl*>(EditNom), static_cast<TControl*>(LabelNombre),
                        static_cast<TControl*>(EditNombre), static_cast<TControl*>(BtnValider),
                        static_cast<TControl*>(BtnAnnuler)})
      c->SetLeft(c->Left() - decalage);
    SetClientWidth(ClientWidth() - decalage);
    partition_ = 0;
  } else {
    RemplirListe();
    const auto i = std::find(contexte_.Partitions.begin(), contexte_.Partitions.end(), partitionInitiale);
    partition_ = i != contexte_.Partitions.end() ? partitionInitiale
                 : contexte_.Partitions.empty()  ? 0
                                                 : contexte_.Partitions[0];
  }
  AppliquerChoix();
}

void TFicheCreationComposant::ChoisirPartition(Cardinal partition) {
  partition_ = partition;
  AppliquerChoix();
}

void TFicheCreationComposant::AppliquerChoix() {
  const std::string nomClasse = Texte(classe_, false);
  if (!modeTD_) {
    GroupBox1->SetText(TraduireCle("EcrCrComDefinitionPartiesOptions"));
    EditNom->SetText(NomParDefautParties(false, nomClasse, ""));
    BtnValider->SetEnabled(true);
    return;
  }
  ListeChoixPartition->ViderSelection();
  const auto i = std::find(contexte_.Partitions.begin(), contexte_.Partitions.end(), partition_);
  if (partition_ == 0 || i == contexte_.Partitions.end()) {
    partition_ = 0;
    GroupBox1->SetText(TraduireCle("EcrCrComDefinitionParties"));
    BtnValider->SetEnabled(false);
  } else {
    ListeChoixPartition->SelectionnerLigne(Integer(i - contexte_.Partitions.begin()) + 1);
    const std::string nomPartition = NomPartitionAffiche(partition_);
    GroupBox1->SetText(TraduireCle("EcrCrComDefinitionParties") + " " + nomPartition);
    EditNom->SetText(NomParDefautParties(true, nomClasse, nomPartition));
    BtnValider->SetEnabled(true);
  }
  ListeChoixPartition->Invalidate();
}

TResultatCreationParties TFicheCreationComposant::Creer() {
  TDemandeCreationParties d;
  d.ModeTD = modeTD_;
  d.Classe = classe_;
  d.Partition = partition_;
  d.ModeleCode = EditCode->Text();
  d.ModeleNom = EditNom->Text();
  d.Nombre = EditNombre->Text();
  d.HorsEnseignement = modeTD_ && CheckBoxHorsEnseignement->Checked();
  return CreerPartiesNumerotees(d, [] { MessageBeep(0); });
}

// --- the partitions entered in place ---------------------------------------------------------

void TFicheCreationComposant::RemplirListe() {
  {
    TContextePartiesCourant actif(contexte_);
    RemplirPartitionsDeClasse(classe_);
  }
  ListeChoixPartition->ActualiserNombreLignes(Integer(contexte_.Partitions.size()), 0, 0);
}

void TFicheCreationComposant::EditerPartition(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                                              TypeToucheDeValidation& touche) {
  continuer = false;
  if (!modeTD_) return;
  const bool creation = liste->EstLigneCreation(row);
  const Integer ligne = creation ? 0 : liste->LigneDonnee(row);
  if (!creation && (ligne < 1 || std::size_t(ligne) > contexte_.Partitions.size())) return;
  std::string texte = creation ? std::string() : NomPartitionAffiche(contexte_.Partitions[std::size_t(ligne - 1)]);
  // While the entry is open, Escape only ends it.
  BtnAnnuler->Cancel = false;
  const bool saisi =
      EditerCelluleListe(liste, edtText, col, row, 30, true, !creation, ValiderSurTabulationOuRetour, touche, texte);
  BtnAnnuler->Cancel = true;
  if (saisi && NommerPartition(ligne, texte)) return;
  liste->RedessinerCellule(col, row);
  AppliquerChoix();  // the chosen partition's row selected again
}

bool TFicheCreationComposant::NommerPartition(Integer ligne, const std::string& saisi) {
  const std::string texte = TrimRight(saisi);
  if (texte.empty() || !modeTD_) return false;
  Cardinal partition = 0;
  if (ligne != 0) {
    if (ligne < 1 || std::size_t(ligne) > contexte_.Partitions.size()) return false;
    partition = contexte_.Partitions[std::size_t(ligne - 1)];
    if (texte == NomPartitionAffiche(partition)) return false;
  }
  if (!UniteRessources.SurNumero(classe_, false, [] { return true; })) {
    MessageBeep(0);
    AfficherMessage(3, TraduireCle("SupConstLe_diplôme_nexiste_plus5"), "", MB_Ok);
    return false;
  }
  bool fait = false;
  if (partition != 0) {
    TGardePartition garde;
    fait = LirePartition(partition) && RenommerPartitionCourante(texte);
  } else {
    fait = CreerPartition(texte, classe_);
    if (fait) partition = NumeroPartitionParClasseEtNom(classe_, texte);
  }
  if (!fait) {
    MessageBeep(0);
    AfficherMessage(3, TraduireCle("SupConstCe_nom_est_déjà_dans_la_liste.10"), "", MB_Ok);
    return false;
  }
  SignalerModificationDonnees();
  RemplirListe();
  if (ligne == 0 || partition_ == partition) partition_ = partition;
  AppliquerChoix();
  return true;
}
