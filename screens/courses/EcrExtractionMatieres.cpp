// The subject extraction dialog (see the header).
#include "screens/courses/EcrExtractionMatieres.h"

#include <algorithm>
#include <map>

#include "data/courses/SupMatiere.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupFamilles.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "ui/controls/Patience.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/courses/ControlesExtraction.h"
#include "screens/courses/GenresControlesCours.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/courses/SupExtractionDialogue.h"

namespace {

// Lets the user pick subjects by the headings of one family and by colour, then hands the choice
// to the data layer. The constructor builds the controls from tables, counts the subjects' colours
// and ends by choosing family 0, which brings the heading list into step. Clicks change two sets
// and a flag; the drawing callbacks read them back after an Invalidate, and Criteres copies them
// when an action button starts Extraire. Data rows count from 1, so colour row n is couleurs_[n -
// 1], while heading row n is rubriques_[n - 2] because row 1 has no heading behind it.
constexpr Integer HauteurLigne = 18;

// The family and its headings, the colours, the limit to the extracted
// subjects; the action buttons follow (LignesBoutonsExtraction).
const TDescriptionControle kControles[] = {
    {.Genre = kEnTeteExtraction, .X = 16, .Y = 12, .Legende = "SupConstFamille1"},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionMatiere, TFicheExtractionMatiere, ComboBoxFamille)),
     .X = 16, .Y = 32, .L = 210, .H = 21},
    {.Genre = kListeAEnTete,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionMatiere, TFicheExtractionMatiere, ListeSousFamille)), .X = 16, .Y = 60,
     .L = 210, .H = 250, .Option = HauteurLigne},
    {.Genre = kEnTeteExtraction, .X = 250, .Y = 12, .Legende = "EcrExtMtCouleurs"},
    {.Genre = kListeAEnTete, .Nom = SansNom(Q_MEMBRE(TFicheExtractionMatiere, ListeCouleurs)), .X = 250, .Y = 32,
     .L = 214, .H = 278, .Option = HauteurLigne},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionMatiere, BtnDepuisListeMatieres)), .X = 16, .Y = 318,
     .L = 440, .H = 17, .Legende = "EcrExtMtLimiterRechercheAuxMatieres"},
};

// An unticked row draws nothing, so removing an earlier X is left to the repaint of the list.
void DessinerCoche(TCanvas* c, const TRect& r, bool cochee) {
  if (cochee) c->TextRect(r, r.Left + 5, r.Top + 1, "X");
}

}  // namespace

// The factor 256 is above the largest saturation, so the hue always decides first: hue 159 with
// saturation 240 gives 40944, still below hue 160 with saturation 0, which gives 40960.
Cardinal CleTriCouleurMatieres(Integer couleur) {
  const TValeursTSL tsl = RGBVersTSL(TColor(couleur));
  return Cardinal(tsl.Teinte) * 256 + Cardinal(tsl.Saturation);
}

std::vector<TCouleurMatieres> CouleursDesMatieres() {
  std::map<Integer, Integer> nombres;
  // Without a subjects table the map stays empty and the result is an empty list.
  if (TableMatieres()) {
    TGardePosition garde(UniteMatieres);
    ParcourirMatieres([&] {
      // The callback reads the table's current record, and a colour met for the first time starts
      // at 0 in the map. Returning false lets the walk go on to the next subject.
      ++nombres[Integer(TableMatieres()->Couleur)];
      return false;
    });
  }
  std::vector<TCouleurMatieres> couleurs;
  for (const auto& [couleur, nombre] : nombres) couleurs.push_back({couleur, nombre, CleTriCouleurMatieres(couleur)});
  // The map has already put the colours in ascending order, and a stable sort keeps that order
  // among equal keys. The greys 0x808080 and 0xC0C0C0 both have key 40960, so they stay in this
  // order; a plain sort could swap them.
  std::stable_sort(couleurs.begin(), couleurs.end(),
                   [](const TCouleurMatieres& a, const TCouleurMatieres& b) { return a.Cle < b.Cle; });
  return couleurs;
}

TFicheExtractionMatiere::TFicheExtractionMatiere(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(480);
  SetClientHeight(380);
  SetCaption(TraduireCle("EcrExtMtExtractionMatieres"));
  controles_.Construire(kControles);
  controles_.Construire(LignesBoutonsExtraction(344, 364, NomsBoutonsExtraction<TFicheExtractionMatiere>()));
  RemplirChoixFamillesExtraction(ComboBoxFamille, GF_Matiere);
  ComboBoxFamille->OnChange = [this](TObject*) { ChoisirFamille(ComboBoxFamille->ItemIndex()); };
  ListeSousFamille->Liste()->AjouterColonne(
      "Coche", 20, nullptr, nullptr,
      [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) { DessinerRubrique(l, "Coche", row, r); },
      nullptr);
  ListeSousFamille->Liste()->AjouterColonne(
      "Nom", 170,
      [](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
        l->Canvas()->TextRect(r, r.Left + 2, r.Top + 1, TraduireCle("SupConstRubriques1"));
      },
      nullptr,
      [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) { DessinerRubrique(l, "Nom", row, r); },
      nullptr);
  SurClicLigneExtraction(ListeSousFamille, [this](Integer ligne) { BasculerRubrique(ligne); });

  // The colours are counted once, here. The row count below and the row indexes used by the clicks
  // and the drawing rely on this vector keeping its content while the dialog lives.
  couleurs_ = CouleursDesMatieres();
  ListeCouleurs->Liste()->AjouterColonne(
      "Coche", 20, nullptr, nullptr,
      [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) { DessinerCouleur(l, "Coche", row, r); },
      nullptr);
  ListeCouleurs->Liste()->AjouterColonne(
      "Couleur", 190,
      [](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
        l->Canvas()->TextRect(r, r.Left + 2, r.Top + 1, TraduireCle("SupConstNom"));
      },
      nullptr,
      [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) { DessinerCouleur(l, "Couleur", row, r); },
      nullptr);
  ListeCouleurs->ActualiserNombreLignes(Integer(couleurs_.size()), 0, 1);
  SurClicLigneExtraction(ListeCouleurs, [this](Integer ligne) { BasculerCouleur(ligne); });

  BrancherBoutonsExtraction({BtnExtraire, BtnAjouter, BtnEnlever, BtnAnnuler}, [this](Byte mode) { Extraire(mode); });
  // Comes last because it needs the filled combo box and the heading list with its columns.
  ChoisirFamille(0);
}

void TFicheExtractionMatiere::ChoisirFamille(Integer rang) {
  // A combo box without a selection reports -1, which is taken as rank 0, no family.
  rangFamille_ = std::max<Integer>(0, rang);
  // When the call comes from the combo box's own OnChange the index already agrees and is not set
  // again; the test matters for calls made from code.
  if (ComboBoxFamille->ItemIndex() != rangFamille_) ComboBoxFamille->SetItemIndex(rangFamille_);
  Cardinal famille = 0;
  // The family's key comes back in a local that is dropped: this dialog works with the rank, both
  // for the view and for the criteria.
  rubriques_ = RubriquesFamilleExtraction(rangFamille_, GF_Matiere, famille);
  // The ticks belong to the family just left. Kept, they would send its headings along with the
  // rank of the new one.
  rubriquesChoisies_.clear();
  sansRubrique_ = false;
  controles_.Appliquer(VueExtractionMatiere(ComboBoxFamille->Items()->Count() > 1, rangFamille_));
  // One row more than the headings, for the subjects without one: 3 headings give 4 rows. Rank 0
  // gives an empty list.
  ListeSousFamille->ActualiserNombreLignes(rangFamille_ > 0 ? Integer(rubriques_.size()) + 1 : 0, 0, 1);
  ListeSousFamille->Liste()->Invalidate();
}

void TFicheExtractionMatiere::BasculerRubrique(Integer ligne) {
  if (rangFamille_ <= 0 || !BasculerRubriqueExtraction(ligne, rubriques_, rubriquesChoisies_, sansRubrique_)) return;
  ListeSousFamille->Liste()->Invalidate();
}

void TFicheExtractionMatiere::BasculerCouleur(Integer ligne) {
  if (ligne < 1 || ligne > Integer(couleurs_.size())) return;
  const Integer c = couleurs_[std::size_t(ligne - 1)].Couleur;
  // erase returns how many elements it removed, so 0 means the colour was not ticked and it is
  // inserted. The set holds colour values, not rows.
  if (!couleursChoisies_.erase(c)) couleursChoisies_.insert(c);
  ListeCouleurs->Liste()->Invalidate();
}

TCriteresMatieres TFicheExtractionMatiere::Criteres(Byte mode) const {
  TCriteresMatieres k;
  // A family chosen with nothing ticked in it does not count as a criterion: rank 2 without a tick
  // is sent as 0. With row 1 alone ticked, rank 2 is sent with no values and SansValeur true.
  const bool famille = !rubriquesChoisies_.empty() || sansRubrique_;
  k.RangFamille = famille ? rangFamille_ : 0;
  k.GenreFamille = GF_Matiere;
  k.Valeurs = rubriquesChoisies_;
  k.SansValeur = sansRubrique_;
  k.Couleurs = couleursChoisies_;
  k.Limiter = BtnDepuisListeMatieres->Checked();
  k.Mode = mode;
  return k;
}

void TFicheExtractionMatiere::Extraire(Byte mode) {
  // Disabled before the work starts, so that a click during the wait cannot launch a second
  // extraction.
  for (TQSbsSkinButton* b : {BtnExtraire, BtnAjouter, BtnEnlever}) b->SetEnabled(false);
  const TCriteresMatieres criteres = Criteres(mode);
  // The lambda holds the local criteria by reference, so it must have run before this method
  // returns.
  FairePatienter(TraduireCle("SupConstExtraction_en_cours_...7"),
                 [&criteres] { ExtraireMatieresSelonCriteres(criteres); });
  // Refreshed after the extraction, so that the display reads the new flags.
  ServicesExtractionRessources.RafraichirAffichage();
  SignalerModificationDonnees();
}

void TFicheExtractionMatiere::DessinerRubrique(TOWKCustomList* liste, const std::string& colonne, Integer row,
                                               TRect& rect) {
  const Integer ligne = ListeSousFamille->Liste()->LigneDonnee(row);
  if (ligne < 1 || ligne > Integer(rubriques_.size()) + 1) return;
  TCanvas* c = liste->Canvas();
  // Row 1 has no heading; its 0 is a filler that is not looked up, since the tick of that row
  // comes from sansRubrique_. With 3 headings, row 4 reads index 2.
  const Cardinal rubrique = ligne == 1 ? 0 : rubriques_[std::size_t(ligne - 2)];
  if (colonne == "Coche") {
    DessinerCoche(c, rect, ligne == 1 ? sansRubrique_ : rubriquesChoisies_.count(rubrique) != 0);
    return;
  }
  c->TextRect(rect, rect.Left + 2, rect.Top + 1, NomRubriqueExtraction(ligne, rubriques_));
}

void TFicheExtractionMatiere::DessinerCouleur(TOWKCustomList* liste, const std::string& colonne, Integer row,
                                              TRect& rect) {
  const Integer ligne = ListeCouleurs->Liste()->LigneDonnee(row);
  if (ligne < 1 || ligne > Integer(couleurs_.size())) return;
  TCanvas* c = liste->Canvas();
  const TCouleurMatieres& k = couleurs_[std::size_t(ligne - 1)];
  if (colonne == "Coche") {
    DessinerCoche(c, rect, couleursChoisies_.count(k.Couleur) != 0);
    return;
  }
  // The swatch is inset by 5 at the sides and 2 above and below, so a cell of 190 by 18 shows a
  // block of 180 by 14 and neighbouring colours do not touch.
  c->Brush()->SetColor(TColor(k.Couleur));
  c->FillRect(TRect{rect.Left + 5, rect.Top + 2, rect.Right - 5, rect.Bottom - 2});
}

void OuvrirExtractionMatieres() {
  // The form is created inside the callback, so the constructor, and with it the count of the
  // colours, runs when MontrerDialogueExtraction calls it.
  MontrerDialogueExtraction(true, [] { return NewForm<TFicheExtractionMatiere>(Application); });
}
