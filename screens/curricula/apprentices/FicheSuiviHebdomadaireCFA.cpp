// The weekly follow-up frame of apprentice-centre teachers (see the header).
#include "screens/curricula/apprentices/FicheSuiviHebdomadaireCFA.h"

#include <algorithm>

#include "data/courses/SupControleCFA.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/GenerationDonnees.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "viewmodel/lists/EditionListes.h"
#include "framework/Calendrier.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "screens/curricula/ControlesCursus.h"
#include "screens/curricula/apprentices/FicheParamSuiviHebdomadaireCFA.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/SaisieDuree.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/Skinnable.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

// Disposer starts the lists 6 pixels under this height.
constexpr Integer HauteurTitre = 22;
// DessinerHCM cuts this width down when the cell is narrower.
constexpr Integer LargeurBandeMois = 15;

// The title (its settings button opens the dialog), the message without a
// teacher, the follow-up and the totals under it. Placed by Disposer.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneauTitre,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSuiviHebdomadaire, TFicheSuiviHebdomadaireCFA, PanelTitreSuiviHebdomadaireCFA))},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSuiviHebdomadaire, TFicheSuiviHebdomadaireCFA, LabelMessageAucuneSelection)),
     .Legende = Q_CLE_TRADUCTION("EcrAffSuiviHebdomadaireCFAAucuneSelection")},
    {.Genre = kListe,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSuiviHebdomadaire, TFicheSuiviHebdomadaireCFA, ListeSuiviHebdomadaireCFA))},
    {.Genre = kListe,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSuiviHebdomadaire, TFicheSuiviHebdomadaireCFA, ListeTotauxSuiviHebdomadaireCFA))},
};

// The frame that FicheSuivi hands out: the last one constructed, null once that one is destroyed.
TFicheSuiviHebdomadaireCFA* fiche = nullptr;
// Set between InitialiserFiche and Terminer; outside that span Actualiser does nothing.
bool actif = false;

// Read from the preferences at each call, so a change made in the settings dialog counts at the
// next refresh or drawing. Without preferences the eight low bits are all set.
Cardinal Options() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p ? p->Valeurs().ColonnesSuiviCFA : 255;
}
// Without preferences the working domain is the whole year, weeks 1 to 52.
TypeDomaineHebdomadaire DomaineTravail() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p ? p->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
}
bool SemainesCalendaires() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p && p->Valeurs().NumerosSemainesCalendaires;
}
// Same values as the tags of the settings dialog's radios; 1, the current week, stands in when
// there are no preferences.
Byte ModeRealise() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p ? p->Valeurs().SemaineCumulRealise : 1;
}

// A hint made of keys and texts, lines parted by CR LF.
std::string HeuresTexte(Integer centiemes) {
  return TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(centiemes));
}
// The thresholds are put into the text when the columns are built, so a changed establishment
// parameter shows in the hint after the next InitialiserListes. Columns without a hint give an
// empty text.
std::string HintColonne(TColonneSuivi c) {
  const std::string rl = "\r\n";
  switch (c) {
    case TColonneSuivi::T2Theorique: return TraduireCle("EcrQuotiteCFAHintT2TheoriqueHebdo");
    case TColonneSuivi::T2Realise:
      return TraduireCle("SupConstSi_(t1_+_t2_programmé_+_t3_+_a1)_>25") + " " +
             HeuresTexte(ParametresEtablissement.SeuilHSSProfesseur) + rl +
             TraduireCle("EcrQuotiteCFAHintT2RealiseHebdo2") + rl + TraduireCle("EcrQuotiteCFAHintT2RealiseHebdo3");
    case TColonneSuivi::EcartT2:
      return TraduireCle("EcrQuotiteCFAHintEcartT2Hebdo1") + rl + TraduireCle("EcrQuotiteCFAHintEcartT2Hebdo2");
    case TColonneSuivi::Total1: return TraduireCle("EcrQuotiteCFAHintTotal1Hebdo");
    case TColonneSuivi::HSS:
      // The closing bracket is a literal, while the text before it comes from the translations:
      // they have to supply the opening one.
      return TraduireCle("EcrQuotiteCFAHintHSHebdo") + " " +
             HeuresTexte(ParametresEtablissement.SeuilHSSProfesseur) + " " +
             TraduireCle("EcrQuotiteCFAHintHSHebdo2") + " " +
             HeuresTexte(ParametresEtablissement.MaxHSSProfesseur) + "]";
    case TColonneSuivi::Total2: return TraduireCle("EcrQuotiteCFAHintTotal2Hebdo");
    case TColonneSuivi::HCM: return TraduireCle("EcrQuotiteCFAHintHCM");
    default: return "";
  }
}

}  // namespace

TFicheSuiviHebdomadaireCFA* FicheSuivi() { return fiche; }
// Both conditions count: the frame may exist without being shown as active.
bool SuiviHebdomadaireActif() { return actif && fiche; }

// Only registers the frame. The control pointers are filled by Construire, which has to run before
// any other method that uses the lists.
TFicheSuiviHebdomadaireCFA::TFicheSuiviHebdomadaireCFA(TComponent* owner) : TQSSkinFrame(owner) { fiche = this; }

// Clears the shared pointer only if it still designates this frame; a frame built later keeps its
// place when an older one is destroyed.
TFicheSuiviHebdomadaireCFA::~TFicheSuiviHebdomadaireCFA() {
  if (fiche == this) {
    fiche = nullptr;
    actif = false;
  }
}

// Creates the controls and attaches the handlers once. The columns are not made here: they depend
// on the options and on the selected teachers, so InitialiserListes rebuilds them at each refresh.
bool TFicheSuiviHebdomadaireCFA::Construire() {
  // Kept for the cell drawing, which uses it for the realised weeks and for the realised total.
  couleurRealise_ = JeuDeSkin(DonneesSkin(0)).Couleurs[2];
  controles_.Construire(kControles);
  PanelTitreSuiviHebdomadaireCFA->SetBoutonConfiguration(true);
  PanelTitreSuiviHebdomadaireCFA->SetHintConfiguration(TraduireCle("EcrParamSuiviHebdomadaireCFAParametresDuRealise"));
  PanelTitreSuiviHebdomadaireCFA->OnConfigurationClick = [this](TObject*) { BtnParamClick(); };
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  LabelMessageAucuneSelection->SetWordWrap(true);
  // Hidden until the first Actualiser applies the view that depends on whether teachers are
  // selected.
  LabelMessageAucuneSelection->SetVisible(false);
  ListeSuiviHebdomadaireCFA->SetOWKOptions(TOWKOptions{AvecMultiSelec, AvecModification});
  ListeSuiviHebdomadaireCFA->Liste()->SetDefaultRowHeight(19);
  // The first teacher's counters are computed on the list's demand, not during the refresh. Both
  // lists carry this handler, and the method's own memory keeps the second call from computing
  // again.
  ListeSuiviHebdomadaireCFA->SurAccederAuPremier = [this](TObject*, TListCoord) {
    CalculerCompteursPremierEnseignant();
    return true;
  };
  // The week label as the week cells' hint, kept while the pointer stays
  // in one cell (the list remembers it); the cursor by column.
  ListeSuiviHebdomadaireCFA->Liste()->SetShowHint(true);
  // The column name handed back through nom is the one the next handler tests; HintCellule does
  // its own check of the column.
  ListeSuiviHebdomadaireCFA->SurAccederHint = [this](TObject*, Cardinal colonne, Cardinal ligne, std::string& nom,
                                                     Integer&) {
    nom = ListeSuiviHebdomadaireCFA->NomColonneAffichee(Integer(colonne));
    return HintCellule(Integer(colonne), Integer(ligne));
  };
  // Only the first 30 characters of the week column's key are compared, so the name received must
  // be cut at the same length when the key is longer.
  ListeSuiviHebdomadaireCFA->SurAutoriserHint = [](TObject*, Cardinal, const std::string& nom) {
    return nom == CleColonneSuivi(TColonneSuivi::Semaine).substr(0, 30);
  };
  ListeSuiviHebdomadaireCFA->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) { SourisDeplacee(x, y); };
  // The two scroll handlers differ: scrolling the totals moves the follow-up, whereas scrolling
  // the follow-up only redraws its month column.
  ListeSuiviHebdomadaireCFA->OnTopLeftChanged = [this](TObject*) { SuiviDefile(); };
  ListeTotauxSuiviHebdomadaireCFA->SetOWKOptions(TOWKOptions{SansSelection});
  ListeTotauxSuiviHebdomadaireCFA->Liste()->SetDefaultRowHeight(19);
  // Without a heading row, grid row 0 is already the first total; DessinerCellule relies on
  // FixedRows for this shift.
  ListeTotauxSuiviHebdomadaireCFA->Liste()->SetFixedRows(0);
  ListeTotauxSuiviHebdomadaireCFA->SurAccederAuPremier = [this](TObject*, TListCoord) {
    CalculerCompteursPremierEnseignant();
    return true;
  };
  ListeTotauxSuiviHebdomadaireCFA->OnTopLeftChanged = [this](TObject*) { TotauxDefiles(); };
  return true;
}

// The position counts from 1. Anything but the week column gives an empty hint, as does a column
// name that matches no key.
std::string TFicheSuiviHebdomadaireCFA::HintCellule(Integer position, Integer ligne) const {
  if (position < 1 || position > Integer(colonnes_.size())) return {};
  TColonneSuivi c{};
  if (!ColonneSuiviParCle(ListeSuiviHebdomadaireCFA->NomColonneAffichee(position), c) || c != TColonneSuivi::Semaine)
    return {};
  return TexteCellule(c, ligne);
}

// Shows by the cursor which cells open a course detail. Called at each mouse move, so it sets the
// cursor back to the default as soon as the pointer leaves such a cell.
void TFicheSuiviHebdomadaireCFA::SourisDeplacee(Integer x, Integer y) {
  TQSSkinListe* l = ListeSuiviHebdomadaireCFA;
  const TListCoord cellule = l->CelluleEnPosition(x, y, l->CalculerDimensions());
  if (cellule.X < 0 || cellule.Y < 0) return l->SetCursor(crDefault);
  // Over a column's title the cursor is left as it is; the default is restored only where the
  // column has no title.
  if (cellule.Y < l->FixedRows()) {
    if (!l->Liste()->ColonneAvecTitre(cellule.X + 1)) l->SetCursor(crDefault);
    return;
  }
  TColonneSuivi c{};
  // The cell's column counts from 0 and the displayed columns from 1, hence the + 1. The key must
  // be recognised before c is used. The test on the sub-family is the same one that gives a column
  // its detail action in InitialiserListes.
  const bool detail = ColonneSuiviParCle(l->NomColonneAffichee(cellule.X + 1), c) && !SousFamilleColonneSuivi(c).empty();
  l->SetCursor(detail ? TCursor(1) : crDefault);
}

// Brings the follow-up to the same first column as the totals, so that each total stays under its
// weeks. The comparison spares a needless move when both already agree.
void TFicheSuiviHebdomadaireCFA::TotauxDefiles() {
  const Integer colonne = ListeTotauxSuiviHebdomadaireCFA->PremiereColonneVisible();
  if (ListeSuiviHebdomadaireCFA->PremiereColonneVisible() != colonne)
    ListeSuiviHebdomadaireCFA->SetPremiereColonneVisible(colonne);
}

// A month's cell is painted in pieces by several rows, so the whole column is redrawn after a
// scroll. Its index in colonnes_ is also its index in the list, both being filled in the same
// order.
void TFicheSuiviHebdomadaireCFA::SuiviDefile() {
  if (!avecHCM_) return;
  const auto hcm = std::find(colonnes_.begin(), colonnes_.end(), TColonneSuivi::HCM);
  if (hcm != colonnes_.end()) ListeSuiviHebdomadaireCFA->RedessinerColonne(Integer(hcm - colonnes_.begin()));
}

// Has to come before Actualiser, which returns at once while the frame is inactive.
void TFicheSuiviHebdomadaireCFA::InitialiserFiche() { actif = true; }
void TFicheSuiviHebdomadaireCFA::Terminer() { actif = false; }

// The width follows the columns of the last refresh; before the first one colonnes_ is still
// empty.
void TFicheSuiviHebdomadaireCFA::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  zone.Largeur = LargeursSuivi(taille.PasLargeur, colonnes_).Liste;
  fixe = false;
}

// The width step is kept, at least 1, because each refresh recreates the columns and must give
// them their widths again. The widths come before Disposer, which reads the list's total width.
void TFicheSuiviHebdomadaireCFA::Positionner(const TypeTailleAffichage& taille, TZoneAffichage&, TRect& rectangle) {
  SetBoundsRect(rectangle);
  pasLargeur_ = std::max<Integer>(taille.PasLargeur, 1);
  AjusterColonnesSuivi(pasLargeur_);
  Disposer();
}

void TFicheSuiviHebdomadaireCFA::Disposer() {
  // The title and the message halfway down, then the lists, in the client
  // size read before them: placing the lists can show or hide the frame's
  // scroll bars, and the message stays where that size puts it.
  const Integer l = ClientWidth(), h = ClientHeight();
  PanelTitreSuiviHebdomadaireCFA->SetBounds(0, 0, l, HauteurTitre);
  LabelMessageAucuneSelection->SetBounds(4, std::max<Integer>((h - 32) / 2, 0), std::max<Integer>(l - 8, 0), 32);
  // The lists are no wider than their columns, nor than the frame.
  const Integer largeur = std::min(l, ListeSuiviHebdomadaireCFA->LargeurTotale());
  // The totals list's height takes one pixel more than the row height for each row: two totals of
  // 19 pixels need (19 + 1) * 2 + 3 = 43, plus the bottom strip.
  const Integer ligne = ListeSuiviHebdomadaireCFA->Liste()->DefaultRowHeight();
  // The skinned list's bottom strip (its scroll bar and counters) under the rows.
  Integer totaux = (ligne + 1) * Integer(lignesTotaux_.size()) + 3 + TQSSkinListe::HauteurAscenseur();
  // The lists start at 22 + 6 = 28. The follow-up takes what the totals leave, and the totals end
  // exactly at the frame's bottom. In a frame too low for both, the follow-up shrinks to zero
  // height and the totals run past the bottom.
  const Integer haut = HauteurTitre + 6;
  const Integer reste = std::max<Integer>(h - haut - totaux, 0);
  ListeSuiviHebdomadaireCFA->SetBounds(0, haut, largeur, reste);
  ListeTotauxSuiviHebdomadaireCFA->SetBounds(0, haut + reste, largeur, totaux);
}

// Turns the selection of the teachers list, made of relations, into resource records, in the
// selection's order. Relations without a resource and resources that are not teachers are left
// out; without the data units the result is empty.
std::vector<Cardinal> TFicheSuiviHebdomadaireCFA::Enseignants() const {
  std::vector<Cardinal> enseignants;
  if (!Ressources() || !RelationsRessources()) return enseignants;
  TypeInfosListe& infos = InfosListes[TypeListeProfesseurs];
  // Refreshes the stored selection from the displayed list; when there is no list, the last stored
  // selection serves.
  if (infos.Liste) infos.Liste->LireSelection(infos.Selection);
  // The loop moves the current record of both units, which other code shares, hence a guard on
  // each.
  TGardePosition relations(UniteRelationsRessources);
  TGardePosition garde(UniteRessources);
  for (Cardinal i = 0; i < infos.Selection.NombreElements; ++i)
    if (AllerRessourceDeRelation(infos.Selection.Elements[i]) && Ressources()->Genre == GenreProfesseur)
      enseignants.push_back(UniteRessources.Courant());
  return enseignants;
}

// When true, a row's number is a rank in the working domain and not the week's number.
bool TFicheSuiviHebdomadaireCFA::ParSemainesTravaillees() const { return (Options() & OptionSuiviPeriode) != 0; }

// Rows and selection ranks count from 1, which leaves 0 free to mean that nothing is selected.
Integer TFicheSuiviHebdomadaireCFA::PremiereLigneSelectionnee() const {
  return ListeSuiviHebdomadaireCFA->NombreLignesSelectionnees() > 0 ? ListeSuiviHebdomadaireCFA->LigneSelectionnee(1)
                                                                     : 0;
}

// Gives the selected weeks as one domain, for the selection's total and for the entry of a quotity
// over several weeks.
TypeDomaineHebdomadaire TFicheSuiviHebdomadaireCFA::SemainesSelectionnees() const {
  std::vector<Integer> lignes;
  for (Integer i = 1; i <= ListeSuiviHebdomadaireCFA->NombreLignesSelectionnees(); ++i)
    lignes.push_back(ListeSuiviHebdomadaireCFA->LigneSelectionnee(i));
  return SemainesDesLignesSuivi(lignes, Options(), DomaineTravail());
}

// Same selection as a list of weeks, in the order of the selected rows.
std::vector<Integer> TFicheSuiviHebdomadaireCFA::SemainesDesLignesSelectionnees() const {
  std::vector<Integer> semaines;
  for (Integer i = 1; i <= ListeSuiviHebdomadaireCFA->NombreLignesSelectionnees(); ++i) {
    const Integer w = SemaineDeLigneSuivi(ListeSuiviHebdomadaireCFA->LigneSelectionnee(i), Options(), DomaineTravail());
    // A row without a week gives 0 and is dropped here.
    if (w >= 1 && w <= 52) semaines.push_back(w);
  }
  return semaines;
}

// The order matters: the totals of the selection are computed before the columns are chosen, since
// the month column depends on them; the widths are set on the new columns; the layout comes last,
// once the widths and the number of totals are known.
void TFicheSuiviHebdomadaireCFA::Actualiser(Byte) {
  if (!actif) return;
  enseignants_ = Enseignants();
  controles_.Appliquer(VueSuiviHebdomadaire(!enseignants_.empty()));
  CalculerQuotitesSelection(enseignants_, suivi_);
  // Forces the counters to be computed again at the lists' next demand, even for the same teacher.
  compteursFaits_ = false;
  InitialiserListes();
  AjusterColonnesSuivi(pasLargeur_);
  const Cardinal options = Options();
  ListeSuiviHebdomadaireCFA->ActualiserNombreLignes(NombreLignesSuivi(options, DomaineTravail()), 2, 0);
  PanelTitreSuiviHebdomadaireCFA->SetText(suivi_.NomSelection + " - " +
                                          TraduireCle("SupConstSuivi_par_semaine_de_lenseignant"));
  ListeTotauxSuiviHebdomadaireCFA->ActualiserNombreLignes(Integer(lignesTotaux_.size()), 2, 0);
  Disposer();
}

// Decides which columns and total rows exist, then recreates them in both lists. colonnes_ and
// lignesTotaux_ are the reference for drawing, widths and layout, so they must be set before the
// lists are touched.
void TFicheSuiviHebdomadaireCFA::InitialiserListes() {
  const Cardinal options = Options();
  lignesTotaux_ = LignesTotauxSuivi(options);
  // Monthly hours are shown for a single teacher who has a monthly quota; with two teachers or a
  // quota of 0 the column disappears.
  avecHCM_ = suivi_.NombreEnseignants == 1 && suivi_.QuotaMensuel > 0;
  colonnes_ = ColonnesSuivi(options, avecHCM_);
  // Returns a drawing function that holds its own copy of the column, since it runs long after the
  // loop has ended.
  auto titre = [](TColonneSuivi c) {
    return [c](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
      l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
      DessinerTexteCellule(l->Canvas(), rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                           TraduireCle(CleTitreColonneSuivi(c)), 2);
    };
  };
  for (TQSSkinListe* liste : {ListeSuiviHebdomadaireCFA, ListeTotauxSuiviHebdomadaireCFA}) {
    const bool total = liste == ListeTotauxSuiviHebdomadaireCFA;
    // Starting from empty lists avoids duplicates and drops the columns whose option was removed.
    liste->SupprimerColonnes();
    for (TColonneSuivi c : colonnes_) {
      // Left empty, it means that a cell has no action; this is the case of all the cells of the
      // totals.
      TEditionColonne edition;
      if (!total && c == TColonneSuivi::Quotite && ModeTravail != ModeConsultation)
        edition = [this](TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation&) {
          // The entry is handled entirely by our own call, so the list is told not to go on with
          // its own editing.
          continuer = false;
          // The handler receives a grid row, headings included, whereas the entry expects a data
          // row.
          SaisirQuotiteEnPlace(l->LigneDonnee(row));
        };
      else if (!total && !SousFamilleColonneSuivi(c).empty())
        edition = [c](TOWKCustomList*, Integer, Integer, bool& continuer, TypeToucheDeValidation&) {
          continuer = false;
          DetailCoursRubrique(SousFamilleColonneSuivi(c));
        };
      liste->AjouterColonne(CleColonneSuivi(c), 10, total ? TDessinColonne() : titre(c), nullptr,
                            [this, c, total](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState etat,
                                             TRect& rect) {
                              (void)etat;
                              // The index is looked up from the column itself, not taken from the
                              // list's argument. A column no longer in colonnes_ gives its size,
                              // which DessinerCellule refuses.
                              const Integer col = Integer(std::find(colonnes_.begin(), colonnes_.end(), c) -
                                                          colonnes_.begin());
                              DessinerCellule(l, col, row, rect, total);
                            },
                            edition, total ? std::string() : HintColonne(c));
    }
  }
}

// Both lists get the same widths, font size and row height, without which the totals would not
// line up with the weeks above them. Three widths are enough: the week, the month and all the
// others.
void TFicheSuiviHebdomadaireCFA::AjusterColonnesSuivi(Integer pasLargeur) {
  const TLargeursSuivi l = LargeursSuivi(pasLargeur, colonnes_);
  for (TQSSkinListe* liste : {ListeSuiviHebdomadaireCFA, ListeTotauxSuiviHebdomadaireCFA}) {
    liste->Liste()->Font()->SetSize(l.TaillePolice);
    for (TColonneSuivi c : colonnes_)
      liste->SetLargeurColonneParNom(CleColonneSuivi(c), c == TColonneSuivi::Semaine ? l.Semaine
                                                         : c == TColonneSuivi::HCM   ? l.HCM
                                                                                     : l.Autre);
    liste->Liste()->SetDefaultRowHeight(l.HauteurLigne);
  }
}

// Remembers the teacher and the data's generation of the last calculation, and computes again only
// when one of them changed or when a refresh cleared the flag.
void TFicheSuiviHebdomadaireCFA::CalculerCompteursPremierEnseignant() {
  if (enseignants_.empty()) return;
  // Read before the calculation: if that changes the data, the remembered generation is already
  // out of date and the next demand computes again.
  const Cardinal generation = GenerationModificationsDonnees();
  if (compteursFaits_ && compteursEnseignant_ == enseignants_.front() && compteursGeneration_ == generation) return;
  // The calculation takes no teacher as argument: it works on the current resource, which is
  // therefore moved to the first teacher and guarded. If the reading fails, nothing is remembered
  // and the next demand tries again.
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), enseignants_.front())) return;
  CalculerCompteursCFA(true);
  compteursFaits_ = true;
  compteursEnseignant_ = enseignants_.front();
  compteursGeneration_ = generation;
}

// The total's row counts from 1 and is turned into its kind: the realised weeks, the selected
// weeks or the year. A row outside the totals gives an empty domain.
TypeDomaineHebdomadaire TFicheSuiviHebdomadaireCFA::DomaineTotal(Integer ligneTotal) const {
  if (ligneTotal < 1 || ligneTotal > Integer(lignesTotaux_.size())) return {};
  return DomaineLigneTotalSuivi(lignesTotaux_[std::size_t(ligneTotal - 1)], SemainesRealiseesCFA(ModeRealise()),
                                SemainesSelectionnees());
}

// The row is first translated into a week; a row without one gives an empty text in every column.
// The label, the monthly hours and the figures then follow three separate paths.
std::string TFicheSuiviHebdomadaireCFA::TexteCellule(TColonneSuivi colonne, Integer ligne) const {
  const Integer w = SemaineDeLigneSuivi(ligne, Options(), DomaineTravail());
  if (w == 0) return "";
  if (colonne == TColonneSuivi::Semaine)
    return TMethodesCalendrier::LibelleSemaine(w, SemainesCalendaires(), PremiereDateBase());
  if (colonne == TColonneSuivi::HCM) {
    // The hours of a month belong to one teacher, so a group shows none.
    if (suivi_.NombreEnseignants != 1) return "";
    Integer mois = 0, rang = 0, premiere = 0, derniere = 0;
    TMethodesCalendrier::MoisDeLaSemaine(w, PremiereDateBase(), mois, rang, premiere, derniere);
    // The hours are looked up by the month's rank, as returned by the calendar, not by the month's
    // own number.
    return TexteHCMMois(rang);
  }
  return CelluleSemaineSuivi(suivi_, colonne, w).Texte;
}

// Only the title column needs its own range check, because it indexes lignesTotaux_ directly; the
// others go through DomaineTotal, which checks the row.
std::string TFicheSuiviHebdomadaireCFA::TexteTotal(TColonneSuivi colonne, Integer ligneTotal) const {
  if (colonne == TColonneSuivi::Semaine) {
    if (ligneTotal < 1 || ligneTotal > Integer(lignesTotaux_.size())) return "";
    static const char* const titres[] = {"EcrQuotiteCFATitreLigneTotauxRealise", "SupConstSélection2",
                                         "SupConstTotal1"};
    // The kinds run from 1 to 3: the selection's total, kind 2, takes titres[1]. A new kind needs
    // its title here in the same place.
    return TraduireCle(titres[lignesTotaux_[std::size_t(ligneTotal - 1)] - 1]);
  }
  return CelluleTotalSuivi(suivi_, colonne, DomaineTotal(ligneTotal)).Texte;
}

// Common to both lists. The colours are set on the canvas first and the text drawn after, so each
// early return must come after the cell has been painted.
void TFicheSuiviHebdomadaireCFA::DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, TRect& rect,
                                                 bool total) {
  if (col < 0 || col >= Integer(colonnes_.size())) return;
  const TColonneSuivi c = colonnes_[std::size_t(col)];
  TCanvas* canvas = liste->Canvas();
  // Both ways give a row counted from 1. In the totals, without fixed rows, grid row 0 becomes 0 +
  // 1 - 0 = 1; in the follow-up the list does the conversion.
  const Integer ligne = total ? row + 1 - liste->FixedRows() : liste->LigneDonnee(row);
  if (total) {
    const Integer genre = ligne >= 1 && ligne <= Integer(lignesTotaux_.size()) ? lignesTotaux_[std::size_t(ligne - 1)]
                                                                                 : 0;
    if (genre == 1) canvas->Brush()->SetColor(couleurRealise_);
    // The selection's total takes the system's highlight colours, which ties it to the selected
    // rows above.
    if (genre == 2) {
      canvas->Brush()->SetColor(clHighlight);
      canvas->Font()->SetColor(clHighlightText);
    }
    if (c == TColonneSuivi::Semaine) {
      canvas->Font()->SetStyle(TFontStyles{fsBold});
      canvas->Font()->SetSize(8);
      // The whole cell is filled before the text area is lowered by 4 pixels, otherwise the strip
      // above the text would keep its old content.
      canvas->FillRect(rect);
      TRect zone = rect;
      zone.Top = std::min<Integer>(zone.Top + 4, zone.Bottom);
      DessinerTexteCellule(canvas, zone, 2, DT_LEFT | DT_TOP | DT_SINGLELINE, TexteTotal(c, ligne), 2);
      return;
    }
    const TypeDomaineHebdomadaire s = DomaineTotal(ligne);
    // A total with nothing to show is painted in a plain skin colour. The quotity column is
    // excepted and goes on to its normal drawing.
    if (CelluleTotalSuiviVide(suivi_, c, s) && c != TColonneSuivi::Quotite) {
      canvas->Brush()->SetColor(JeuDeSkin(DonneesSkin(0)).Couleurs[0]);
      canvas->FillRect(rect);
      return;
    }
    const TCelluleSuivi cellule = CelluleTotalSuivi(suivi_, c, s);
    // Comes after the colours of the kind, so a red figure stays red even on the highlighted row.
    if (cellule.Rouge) canvas->Font()->SetColor(clRed);
    DessinerTexteCellule(canvas, rect, 4, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, cellule.Texte, 2);
    return;
  }
  const Integer w = SemaineDeLigneSuivi(ligne, Options(), DomaineTravail());
  // Handled before the shading: the week's label keeps the background that the list prepared.
  if (c == TColonneSuivi::Semaine) {
    canvas->Font()->SetStyle(TFontStyles{fsBold});
    DessinerTexteCellule(canvas, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TexteCellule(c, ligne), 2);
    return;
  }
  const bool selectionnee = liste->LigneEstSelectionnee(ligne);
  const bool realisee = w != 0 && SemainesRealiseesCFA(ModeRealise()).Contient(w);
  // A selected row keeps the list's selection colours. Otherwise the realised colour comes first,
  // then the list's row colour; an unrealised quotity cell keeps the background already set.
  if (!selectionnee) {
    if (realisee)
      canvas->Brush()->SetColor(couleurRealise_);
    else if (c != TColonneSuivi::Quotite)
      canvas->Brush()->SetColor(CouleurLignesListe(liste));
  }
  // The background is filled here because DessinerHCM paints only the strip and, on one row, the
  // hours.
  if (c == TColonneSuivi::HCM) {
    canvas->FillRect(rect);
    if (suivi_.NombreEnseignants == 1 && w != 0) DessinerHCM(liste, w, rect);
    return;
  }
  // Week 0 must not reach the calculation; an empty cell is drawn instead.
  const TCelluleSuivi cellule = w != 0 ? CelluleSemaineSuivi(suivi_, c, w) : TCelluleSuivi{};
  // Red is given up on a selected row, where the selection's own text colour stays.
  if (cellule.Rouge && !selectionnee) canvas->Font()->SetColor(clRed);
  DessinerTexteCellule(canvas, rect, 4, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, cellule.Texte, 2);
}

// The month's cell spans the rows of its weeks: each row draws its part of
// the month's rectangle, the strip with the month's short name written
// upwards on its left, the month's hours on the row of its last week.
void TFicheSuiviHebdomadaireCFA::DessinerHCM(TOWKCustomList* liste, Integer semaine, const TRect& rect) {
  const TDateTime debut = PremiereDateBase();
  Integer mois = 0, rang = 0, premiere = 0, derniere = 0;
  TMethodesCalendrier::MoisDeLaSemaine(semaine, debut, mois, rang, premiere, derniere);
  // A month that runs past either end of the year is cut to weeks 1 to 52, so that the row
  // calculation stays within the list.
  premiere = std::max<Integer>(premiere, 1);
  derniere = std::min<Integer>(derniere, 52);
  // Rows of the month's first and last weeks (by week number, or by rank in
  // the working domain).
  const Cardinal options = Options();
  // Rows must be counted, not weeks: if the working domain skips week 11, week 12 is one row below
  // week 10 and not two.
  auto ligneDe = [&](Integer w) {
    return (options & OptionSuiviPeriode) ? TMethodesDomaine::RangSemaine(w, DomaineTravail()) : w;
  };
  const Integer hauteur = rect.Height();
  const Integer ici = ligneDe(semaine);
  TRect cellule = rect;
  // Finds the month's rectangle from any of its rows. Take a month on rows 5 to 8, 19 pixels each,
  // with row 6 from 100 to 119: the top is 100 - 1 * 19 + 2 = 83 and the bottom 119 + 2 * 19 - 2 =
  // 155. The other rows reach the same figures from their own position, which makes the pieces
  // join.
  cellule.Top = rect.Top - (ici - ligneDe(premiere)) * hauteur + 2;
  cellule.Bottom = rect.Bottom + (ligneDe(derniere) - ici) * hauteur - 2;
  cellule.Left += 2;
  cellule.Right -= 2;
  TCanvas* canvas = liste->Canvas();
  // The strip is green only when all the month's weeks are realised; a single week outside leaves
  // it grey.
  const bool realise = TypeDomaineHebdomadaire::Intervalle(premiere, derniere).InclusDans(
      SemainesRealiseesCFA(ModeRealise()));
  const TRect bande{cellule.Left, cellule.Top, std::min(cellule.Left + LargeurBandeMois, cellule.Right),
                    cellule.Bottom};
  // The month's strip cut to the current row: painting beyond it would cover rows drawn by their
  // own calls.
  const TRect visible{bande.Left, std::max(bande.Top, rect.Top), bande.Right, std::min(bande.Bottom, rect.Bottom)};
  canvas->Brush()->SetColor(realise ? TColor(0x91FF91) : TColor(0xC8C8C8));
  canvas->FillRect(visible);
  canvas->Font()->SetStyle(TFontStyles{fsItalic});
  canvas->Font()->SetColor(clBlack);
  const std::string nom = TMethodesCalendrier::NomDuMois(mois, false, true);
  // Measured before the font is turned; once the text is upright, this width is the height it
  // takes.
  const Integer largeurTexte = canvas->TextWidth(nom);
  // Written upwards, centred on the month's whole height.
  canvas->Font()->SetOrientation(900);
  // The clipping lets each row write the whole name and keep only its slice. It must be undone
  // before the hours are drawn, since they lie outside the strip.
  const Integer etat = canvas->SaveDC();
  canvas->IntersectClipRect(visible);
  canvas->Brush()->SetStyle(bsClear);
  // Upward text starts from its bottom end, hence the added width. With a cell from 83 to 155 and
  // a text of 30, it starts at (83 + 155 + 30) / 2 = 134 and ends at 104, centred on 119.
  canvas->TextOut(bande.Left + 1, (cellule.Top + cellule.Bottom + largeurTexte) / 2, nom);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->RestoreDC(etat);
  // The canvas serves the following cells too: without this reset their text would be upright and
  // in italics.
  canvas->Font()->SetOrientation(0);
  canvas->Font()->SetStyle(TFontStyles{});
  // The hours appear once per month, to the right of the strip.
  if (semaine == derniere) {
    const TRect texte{bande.Right, rect.Top, cellule.Right, rect.Bottom};
    DessinerTexteCellule(canvas, texte, 6, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, TexteHCMMois(rang), 2);
  }
}

// The dialog does not say whether a choice changed, so the follow-up is refreshed in every case.
// The refresh also rebuilds the columns, which the options may add or remove.
void TFicheSuiviHebdomadaireCFA::BtnParamClick() {
  AfficherParametresSuiviHebdomadaire();
  Actualiser(0);
}

// Edits one week, given by its data row, for all the teachers of the last refresh. Returns false
// without opening the entry for a row without a week, in consultation mode or without a teacher;
// returns true once a duration was validated.
bool TFicheSuiviHebdomadaireCFA::SaisirQuotiteEnPlace(Integer ligne) {
  const Integer w = SemaineDeLigneSuivi(ligne, Options(), DomaineTravail());
  if (w == 0 || ModeTravail == ModeConsultation || enseignants_.empty()) return false;
  const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Intervalle(w, w);
  // The entry works in minutes while quotities are kept in hundredths, hence a conversion on the
  // way in and another on the way out.
  Integer minutes = TCustomTime::CentiemesEnMinutes(QuotiteInitiale(suivi_, semaine, enseignants_));
  TOWKStringList* l = ListeSuiviHebdomadaireCFA->Liste();
  // The position in colonnes_ serves as the grid's column, and the data row is turned back into a
  // grid row to find the cell's rectangle.
  const Integer col = Integer(std::find(colonnes_.begin(), colonnes_.end(), TColonneSuivi::Quotite) -
                              colonnes_.begin());
  const TRect r = l->RectangleCellule(col, l->LigneGrille(ligne));
  bool change = false;
  if (SaisieDureeEnPlace(l, r, true, false, 0, 0, 2147483647, minutes)) {
    AffecterQuotiteSemaines(enseignants_, semaine, TCustomTime::MinutesEnCentiemes(minutes));
    change = true;
  }
  Actualiser(0);
  return change;
}

// The same quotity for all the selected weeks, asked through the dialog. The teachers are read
// again from their list instead of taken from the last refresh. Nothing is asked without a week,
// without a teacher or in consultation mode.
bool TFicheSuiviHebdomadaireCFA::AffecterApportSemainesSelectionnees() {
  const TypeDomaineHebdomadaire semaines = SemainesSelectionnees();
  const std::vector<Cardinal> enseignants = Enseignants();
  bool ecrit = false;
  if (!semaines.EstVide() && !enseignants.empty() && ModeTravail != ModeConsultation) {
    // The dialog opens on a value drawn from the current figures; SaisirQuotite changes it only
    // when the user validates, and only then is it written.
    Integer valeur = QuotiteInitiale(suivi_, semaines, enseignants);
    if (SaisirQuotite(valeur)) ecrit = AffecterQuotiteSemaines(enseignants, semaines, valeur);
  }
  // Refreshed even after a cancelled entry, and after the selection has been used, since the
  // refresh resets the lists.
  Actualiser(0);
  return ecrit;
}

// --- the quotity dialog ---------------------------------------------------------------------

namespace {

// The value, a click edits it in place; the buttons under it.
const TDescriptionControle kSaisieQuotite[] = {
    {.Genre = kPanneauValeur, .Nom = SansNom(Q_MEMBRE(TFicheSaisieQuotite, PanelSaisieQuotite)), .X = 41, .Y = 13,
     .L = 107, .H = 30},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheSaisieQuotite, BtnAnnuler)), .X = 40, .Y = 52, .L = 75, .H = 25,
     .Legende = Q_CLE_TRADUCTION("SupConstAnnuler1")},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheSaisieQuotite, BtnValider)), .X = 115, .Y = 52, .L = 75, .H = 25,
     .Legende = Q_CLE_TRADUCTION("SupConstValider1")},
};

}  // namespace

// The dialog only edits its own Quotite; writing to the teachers is left to the caller. The value
// has to be set and shown by AfficherQuotite before the dialog opens.
TFicheSaisieQuotite::TFicheSaisieQuotite(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(TraduireCle("EcrSaisieQuotiteSaisirUnApport"));
  SetClientWidth(190);
  SetClientHeight(81);
  TControlesNommes controles(this);
  controles.Construire(kSaisieQuotite);
  PanelSaisieQuotite->OnClick = [this](TObject*) { PanelSaisieQuotiteClick(); };
  // These results are how SaisirQuotite tells a validation from a cancellation; Escape counts as
  // the cancel button.
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  BtnValider->ModalResult = mrOk;
}

// The panel is only a display: its text is always made again from Quotite and never read back.
void TFicheSaisieQuotite::AfficherQuotite() {
  PanelSaisieQuotite->SetCaption(TCustomTime::CentiemesEnTexte(Quotite, false, true));
}

// A cancelled entry leaves the value and the display untouched. A validated one is converted back
// to hundredths, and the focus then goes to the validation button so that the keyboard can confirm
// at once.
void TFicheSaisieQuotite::PanelSaisieQuotiteClick() {
  Integer minutes = TCustomTime::CentiemesEnMinutes(Quotite);
  TRect zone;
  zone = TQSbsSkinPanelEdit::ZoneSaisie(0, PanelSaisieQuotite->ClientRect());
  if (!SaisieDureeEnPlace(PanelSaisieQuotite, zone, true, false, 0, 0, 2147483647, minutes)) return;
  Quotite = TCustomTime::MinutesEnCentiemes(minutes);
  AfficherQuotite();
  if (BtnValider->CanFocus()) BtnValider->SetFocus();
}

namespace {
// Not null only while the dialog is open in SaisirQuotite.
TFicheSaisieQuotite* saisieOuverte = nullptr;
}  // namespace

TFicheSaisieQuotite* FicheSaisieQuotiteOuverte() { return saisieOuverte; }

// The argument is both the starting value and the result: it changes only if the dialog ends with
// mrOk. It keeps its value on a cancellation, or when the form could not be created, and the
// function then returns false.
bool SaisirQuotite(Integer& centiemes) {
  TFicheSaisieQuotite* f = nullptr;
  CreerFicheSkinee(f, 1);
  if (!f) return false;
  f->Quotite = centiemes;
  f->AfficherQuotite();
  saisieOuverte = f;
  const bool valide = f->ShowModal() == mrOk;
  // Cleared before the form is freed, so that FicheSaisieQuotiteOuverte cannot return a destroyed
  // dialog.
  saisieOuverte = nullptr;
  // The value lives in the form and must be copied before Free.
  if (valide) centiemes = f->Quotite;
  f->Free();
  return valide;
}
