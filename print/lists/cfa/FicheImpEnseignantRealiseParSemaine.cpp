/*
 * Prints the weekly follow-up of teachers, a block of rows per teacher padded to a whole page. A
 * click on a print button freezes the options, lowers the font until one teacher's rows fit a
 * page, then either writes one PDF per teacher or hands over to the base class. Both ways build
 * rows with AjouterLignesSuivi, which reads the current record of the resource table, so a teacher
 * must be made current first. Each call adds one entry to mensuels_, and DefinirColonnes looks
 * that entry up by page number to decide whether the month columns appear.
 */
#include "print/lists/cfa/FicheImpEnseignantRealiseParSemaine.h"

#include <algorithm>
#include <memory>
#include <set>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupControleCFA.h"
#include "data/courses/SupParco.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Calendrier.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/CadreImpression.h"
#include "print/lists/EnseignantsImprimes.h"
#include "print/lists/GardesImpression.h"
#include "print/modele/SuiviHebdomadaireCFA.h"
#include "print/options/ImpressionCommunZV.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/curricula/SuiviHebdomadaire.h"

namespace {

// Frame value of the heading and body cells; the page title is drawn with 0 instead.
constexpr Byte CadreComplet = 0x0F;
constexpr Integer HauteurFiche = 478;
// Row 0 carries the page title, which extends over row 1, and row 2 the column headings.
constexpr Cardinal LignesTitre = 3;
// The smallest font size still accepted for printing; below it the print is refused.
constexpr Integer TailleMinimale = 4;

using V = TValeurSuivi;
using R = TRougeSuivi;

std::string Cellule(const std::string& t) { return CelluleTexte(t, 15); }

// The enum value is the array index, so the order of TValeurSuivi fixes where a text is stored and
// read back.
void Ecrire(TLigneSuivi& l, V v, const std::string& t) { l.Valeurs[std::size_t(v)] = Cellule(t); }
void Marquer(TLigneSuivi& l, R r, bool rouge) { l.Rouge[std::size_t(r)] = rouge; }

// The follow-up column of a value column.
TColonneSuivi ColonneDe(V v) {
  // Total2 is reached through the default branch, so a value added to TValeurSuivi without its own
  // case would show the figures of Total2.
  switch (v) {
    case V::Apport: return TColonneSuivi::Quotite;
    case V::T1: return TColonneSuivi::T1;
    case V::T2Conv: return TColonneSuivi::T2Theorique;
    case V::T2Programme: return TColonneSuivi::T2;
    case V::T2Realise: return TColonneSuivi::T2Realise;
    case V::EcartT2: return TColonneSuivi::EcartT2;
    case V::T3: return TColonneSuivi::T3;
    case V::A1: return TColonneSuivi::A1;
    case V::Total: return TColonneSuivi::Total1;
    case V::HeuresSup: return TColonneSuivi::HSS;
    case V::A2: return TColonneSuivi::A2;
    default: return TColonneSuivi::Total2;
  }
}

// The user's follow-up options (every one without preferences).
Cardinal OptionsUtilisateur() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  // 255 sets the eight low bits, which switches on each option held in them.
  return p ? p->Valeurs().ColonnesSuiviCFA : 255;
}
bool Option(Cardinal bit) { return (OptionsUtilisateur() & bit) != 0; }

bool SemainesCalendaires() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p && p->Valeurs().NumerosSemainesCalendaires;
}

// The report's font size put back on every path.
class TGardeTaillePolice {
 public:
  // Remembers the size at construction, so it must be created before the font is lowered, and the
  // report must outlive it.
  explicit TGardeTaillePolice(TEtatListe& etat) : etat_(etat), taille_(etat.FontSize) {}
  ~TGardeTaillePolice() { etat_.FontSize = taille_; }
  TGardeTaillePolice(const TGardeTaillePolice&) = delete;
  TGardeTaillePolice& operator=(const TGardeTaillePolice&) = delete;

 private:
  TEtatListe& etat_;
  Integer taille_;
};

void LireSelection(TypeTableIndices& selection) {
  // Without a displayed teacher list the selection is left as the caller passed it.
  if (IAffichageListe* l = InfosListes[TypeListeProfesseurs].Liste) l->LireSelection(selection);
}

}  // namespace

TOptionsSuivi OptionsSuiviCourantes(bool lignesSelection) {
  TOptionsSuivi o;
  o.LignesSelection = lignesSelection;
  if (lignesSelection) {
    // Selected weeks keep the order in which the follow-up list gives them; otherwise the weeks of
    // the year are listed in ascending order.
    o.Semaines = ServicesSuiviHebdomadaire.LignesSelectionnees();
  } else {
    for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s) o.Semaines.push_back(s);
  }
  o.TotalRealise = Option(OptionSuiviTotalRealise);
  o.TotalSelection = Option(OptionSuiviTotalSelection);
  o.TotalAnnee = Option(OptionSuiviTotalAnnee);
  return o;
}

Integer LignesParEnseignant(const TOptionsSuivi& o) {
  // An upper bound on the rows written. With 3 selected weeks and the three totals on it gives 6,
  // while AjouterLignesSuivi writes 3 weeks and the selection total, 4 rows; the rest of the page
  // is blank rows.
  return Integer(o.Semaines.size()) + (o.TotalRealise ? 1 : 0) + (o.TotalSelection ? 1 : 0) + (o.TotalAnnee ? 1 : 0);
}

// Expects the teacher to be the current record and the table to end on a page boundary, since the
// padding counts from the start of the table. With 55 rows and 60 per page, 5 blank rows follow;
// with 0 rows per page the padding is skipped, which also avoids a division by zero. The rows fit
// one page because Cliquer has lowered the font beforehand.
bool AjouterLignesSuivi(const TOptionsSuivi& o, Cardinal lignesParPage, TTableLignes<TLigneSuivi>& lignes) {
  const TFicheRessource* r = Ressources();
  // No row is added when there is no table or no current teacher.
  if (!r || UniteRessources.Courant() == 0) return false;
  const TFicheRessource prof = *r;
  TSuiviHebdomadaire suivi;
  CalculerQuotitesSelection({UniteRessources.Courant()}, suivi);
  // Without the apprentice-centre management nothing is computed: the
  // counters would be another teacher's, their cells stay empty.
  const bool cfa = ParametresBase() && ParametresBase()->CFA();
  // Must run before the cells are read below, as they draw on the counters of the current teacher.
  if (cfa) CalculerCompteursCFA(true);
  const bool mensuel = prof.QuotaMensuel > 0;
  // The month cell is drawn over neighbouring rows by counting weeks, which holds when the rows
  // are consecutive weeks. Selected weeks may have gaps, so months are left out for them.
  const bool mois = mensuel && !o.LignesSelection;
  const TDateTime debut = PremiereDateBase();
  const std::string enseignant = CelluleTexte(NomCompletProfesseur(true, true), 30);
  for (Integer semaine : o.Semaines) {
    TLigneSuivi& l = lignes.Ajouter();
    l.Genre = LigneSuiviSemaine;
    l.Enseignant = enseignant;
    // The first week is labelled with the base date itself, the others with their week label.
    l.Libelle = Cellule(semaine == 1 ? FormatDateTime(FormatSettings.ShortDateFormat, debut)
                                     : TMethodesCalendrier::LibelleSemaine(semaine, SemainesCalendaires(), debut));
    // Written even with the management off: the contribution comes from the quotas computed into
    // suivi, not from the counters.
    Ecrire(l, V::Apport, TexteQuotiteSemaine(suivi, semaine));
    if (cfa) {
      // Starts after Apport, which is already written and has its own text function.
      for (Integer v = Integer(V::T1); v < NombreValeursSuivi; ++v) {
        const TCelluleSuivi c = CelluleSemaineSuivi(suivi, ColonneDe(V(v)), semaine);
        Ecrire(l, V(v), c.Texte);
        if (V(v) == V::T1) Marquer(l, R::SemaineT1, c.Rouge);
        if (V(v) == V::Total2) Marquer(l, R::SemaineTotal2, c.Rouge);
      }
    }
    if (mois) {
      Integer m = 0, rang = 0, premiere = 0, derniere = 0;
      TMethodesCalendrier::MoisDeLaSemaine(semaine, debut, m, rang, premiere, derniere);
      // The month is cut to the weeks of the year, so its cell cannot reach beyond the week rows.
      // In a month of weeks 5 to 8, week 7 gets SemainesAvant 2 and SemainesApres 1.
      premiere = std::max(premiere, kPremiereSemaine);
      derniere = std::min(derniere, kDerniereSemaine);
      l.SemainesAvant = std::max(0, semaine - premiere);
      l.SemainesApres = std::max(0, derniere - semaine);
      l.Mois = Cellule(TMethodesCalendrier::NomDuMois(m, false, true));
      if (cfa) l.MoisComplementaire = Cellule(TexteHCMMois(rang));
    }
  }
  struct TTotal {
    bool actif;
    Integer genre;
    const char* titre;
  };
  // The realised and year totals belong to the full-year print; the selection total can appear in
  // both modes. The number is the kind of total passed to DomaineLigneTotalSuivi.
  const TTotal totaux[] = {{o.TotalRealise && !o.LignesSelection, 1, "EcrQuotiteCFATitreLigneTotauxRealise"},
                           {o.TotalSelection, 2, "SupConstS\xE9lection2"},
                           {o.TotalAnnee && !o.LignesSelection, 3, "SupConstTotal1"}};
  for (const TTotal& t : totaux) {
    if (!t.actif) continue;
    TLigneSuivi& l = lignes.Ajouter();
    l.Genre = LigneSuiviTotal;
    l.Libelle = Cellule(TraduireCle(t.titre));
    const TypeDomaineHebdomadaire semaines = DomaineLigneTotalSuivi(
        t.genre, CompteursCFA().PeriodeCFA,
        // The hook's lines are week numbers (no period option): weeks outside 1 to 52 left out.
        SemainesDesLignesSuivi(ServicesSuiviHebdomadaire.LignesSelectionnees(), 0, {}));
    // The row has already been added, so a total without weeks still prints with its label and
    // empty cells.
    if (semaines.EstVide()) continue;
    Ecrire(l, V::Apport, TexteQuotiteDomaine(suivi, semaines));
    if (!cfa) continue;
    Marquer(l, R::TotalApport, CelluleTotalSuivi(suivi, TColonneSuivi::Quotite, semaines).Rouge);
    for (Integer v = Integer(V::T1); v < NombreValeursSuivi; ++v) {
      const TCelluleSuivi c = CelluleTotalSuivi(suivi, ColonneDe(V(v)), semaines);
      // The print writes a total only when it is above 0, the T2 gap too.
      if (V(v) != V::EcartT2 || CompteursCFA().EcartT2Semaine.SommeSurDomaine(semaines) > 0) Ecrire(l, V(v), c.Texte);
      // These four marks and the one for the contribution are those DefinirColonnes looks at on
      // total rows. A new mark needs a change in both places.
      switch (V(v)) {
        case V::T1: Marquer(l, R::TotalT1, c.Rouge); break;
        case V::T2Realise: Marquer(l, R::TotalT2Realise, c.Rouge); break;
        case V::T3: Marquer(l, R::TotalT3, c.Rouge); break;
        case V::Total: Marquer(l, R::TotalTotal, c.Rouge); break;
        default: break;  // the print marks no other total
      }
    }
    if (mois) l.ComplementaireTotal = Cellule(TexteHCMDomaine(semaines));
  }
  // Every teacher fills exactly one page.
  if (lignesParPage > 0)
    while (lignes.Nombre() % lignesParPage != 0) lignes.Ajouter();
  return mensuel;
}

// --- the screen -----------------------------------------------------------------------------

TFicheImpEnseignantRealiseParSemaine::TFicheImpEnseignantRealiseParSemaine(TComponent* owner)
    : TFicheImpressionListeLignes(owner, false) {
  SetCaption("Impression");
  // The reason is recorded when there is no teacher at all, whatever the selection or extraction.
  if (CompterRessourcesDeGenre(GenreProfesseur, 1) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  // Cliquer takes the clicks first, because options and font size have to be settled before the
  // base class prints.
  QRVCLImprimante1->OnClickButton = [this](TObject*, Cardinal bouton) { Cliquer(bouton); };
  QRVCLImprimante1->SetAffichagePDFUnDocumentParRessource(true);
  GroupBoxOption = new TQSSkinGroupBox(this);
  GroupBoxOption->SetHeight(48);
  CheckBoxLignesSelection = new TQSSkinCheckBox(GroupBoxOption);
  CheckBoxLignesSelection->SetParent(GroupBoxOption);
  CheckBoxLignesSelection->SetAlign(alTop);
  // A click by the user changes both the choice to be saved and the one in effect; ApresMontrer is
  // where the two can differ.
  CheckBoxLignesSelection->OnClick = [this](TObject*) {
    lignesSelectionSauvee_ = lignesSelection_ = CheckBoxLignesSelection->Checked();
  };
  QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxOption, alTop);
}

void TFicheImpEnseignantRealiseParSemaine::ParametresParDefaut() {
  QRVCLImprimante1->SetPiedAffichage(false);
  QRVCLImprimante1->SetEnteteAffichage(false);
  QRVCLImprimante1->SetA_PiedPage("");
}

void TFicheImpEnseignantRealiseParSemaine::LireOptions() {
  TFicheImpressionListe::LireOptions();
  // Reads the saved choice alone; whether it takes effect is decided in ApresMontrer, once the
  // selected lines are known. Without stored properties it is false.
  lignesSelectionSauvee_ = FProprietes && FProprietes->LireBooleen("AvecLignesSelectionnees", false);
}

void TFicheImpEnseignantRealiseParSemaine::EcrireOptions() {
  if (!FProprietes) return;
  // Emptying comes first, since done later it would drop what the base class has just written.
  FProprietes->Vider();
  TFicheImpressionListe::EcrireOptions();
  TypeValeurProp v;
  v.Genre = tvBooleen;
  // The saved choice is written rather than the one in effect, so opening the screen without
  // selected lines does not erase the user's preference.
  v.Booleen = lignesSelectionSauvee_;
  FProprietes->EcrireValeur("AvecLignesSelectionnees", v);
}

void TFicheImpEnseignantRealiseParSemaine::ApresMontrer() {
  SetHeight(HauteurFiche);
  QRVCLImprimante1->AutoriserEntete(false);
  QRVCLImprimante1->CocherEntete(false);
  QRVCLImprimante1->SetA_TitrePage("");
  const bool lignes = !ServicesSuiviHebdomadaire.LignesSelectionnees().empty();
  CocherSansEvenement(CheckBoxLignesSelection, lignesSelectionSauvee_);
  CheckBoxLignesSelection->SetEnabled(lignes);
  // With a saved choice of true and no selected line, the box stays checked but disabled and the
  // whole year is printed.
  lignesSelection_ = lignes && lignesSelectionSauvee_;
  GroupBoxOption->SetCaption(" " + TraduireCle("SupConstOptions1") + " ");
  CheckBoxLignesSelection->SetCaption(TraduireCle("EcrImpEnseignantVisualisationTempsNonUtiliseCBLignesSelect"));
}

void TFicheImpEnseignantRealiseParSemaine::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  TEnsembleNumeros s;
  LireSelection(s);
  selection = s.NombreElements;
  extraction = Cardinal(CompterRessourcesDeGenre(GenreProfesseur, 2));
  tout = Cardinal(CompterRessourcesDeGenre(GenreProfesseur, 1));
}

void TFicheImpEnseignantRealiseParSemaine::Regler() {
  // The title rows and the row height are set before Cliquer measures the page, as both affect how
  // many rows fit.
  QRVCLReport1.LignesFixes = LignesTitre;
  QRVCLReport1.CoeffHauteurLigne = 1.2;
  QRVCLReport1.DefinirTitreDocument(TraduireCle("EcrImpEnseignantRealiseParSemaineNomJob"));
}

// Collects the numbers before any row is built, so that reading teachers later cannot disturb the
// walk through the relations. A relation that cannot be read is skipped, and the list is empty
// when either table is absent.
std::vector<Cardinal> TFicheImpEnseignantRealiseParSemaine::Enseignants() {
  std::vector<Cardinal> enseignants;
  if (!Ressources() || !RelationsRessources()) return enseignants;
  TraiterRelationsEnseignantsTriees(*QRVCLImprimante1, [&enseignants](const std::vector<Cardinal>& relations) {
    for (Cardinal relation : relations)
      if (XiLire(RelationsRessources(), relation)) enseignants.push_back(RelationsRessources()->Ressource2);
  });
  return enseignants;
}

void TFicheImpEnseignantRealiseParSemaine::Cliquer(Cardinal bouton) {
  // Buttons other than 1 and 2 go straight to the base class, with neither options nor font
  // touched.
  if (bouton != 1 && bouton != 2) {
    ClickButton(bouton);
    return;
  }
  // Taken once per print and then shared by the row building and the column layout, so that both
  // work from the same weeks.
  options_ = OptionsSuiviCourantes(lignesSelection_);
  const Cardinal besoin = Cardinal(LignesParEnseignant(options_));
  // The report's font put back after the print, whatever happens.
  TGardeTaillePolice taille(QRVCLReport1);
  QRVCLReport1.Couleur = !QRVCLImprimante1->ImprimerNoirEtBlanc();
  Regler();
  QRVCLReport1.Mesurer();
  // The size may end one point below the minimum: if size 4 still does not fit, it drops to 3 and
  // the test below reports the failure. Each step measures again, because the number of rows per
  // page depends on the font.
  while (QRVCLReport1.NombreLignesParPage < besoin && QRVCLReport1.FontSize >= TailleMinimale) {
    --QRVCLReport1.FontSize;
    QRVCLReport1.Mesurer();
  }
  if (QRVCLReport1.NombreLignesParPage == 0 || QRVCLReport1.FontSize < TailleMinimale) {
    AfficherMessage(true, TraduireCle("SupImpressionEspaceImpressionInsuffisant"),
                    TraduireCle("SupImpressionImpressionImpossible"), GMS_Information, BMS_Ok);
    return;
  }
  // This path fills the table itself, one teacher at a time, instead of going through Remplir.
  if (QRVCLImprimante1->Cible() == 3 && QRVCLImprimante1->Options().CiblePDF.UnDocumentParRessource) {
    // One PDF per teacher, named after him.
    TGardePosition position(UniteRessources);
    const std::vector<Cardinal> enseignants = Enseignants();
    std::vector<std::string> noms;
    // Names follow the order of enseignants, because the callback uses one index for both lists.
    for (Cardinal e : enseignants) noms.push_back(TCleUnique::DesignationRessource(e, " "));
    std::string echec;
    const Cardinal r = QRVCLReport1.NombreLignesParPage;
    const bool fait = ImprimerUnPDFParRessource(QRVCLReport1, noms, [&](std::size_t i) -> Cardinal {
      // Table and page flags restart for each document, so the single entry of mensuels_ is the
      // one DefinirColonnes looks up for page 1.
      lignes_.Vider();
      mensuels_.clear();
      // Returning 0 rows covers a teacher who can no longer be read and a follow-up display that
      // is not shown.
      if (!XiLire(Ressources(), enseignants[i]) || !ServicesSuiviHebdomadaire.Affiche()) return 0;
      mensuels_.push_back(AjouterLignesSuivi(options_, r, lignes_));
      return lignes_.Nombre();
    }, echec);
    lignes_.Vider();
    // The screen stays open when the PDFs were not produced.
    if (fait) Close();
    return;
  }
  ClickButton(bouton);
}

Cardinal TFicheImpEnseignantRealiseParSemaine::Remplir() {
  mensuels_.clear();
  TGardePosition position(UniteRessources);
  for (Cardinal e : Enseignants()) {
    // A skipped teacher adds neither rows nor an entry to mensuels_, which keeps the entries in
    // step with the pages.
    if (!XiLire(Ressources(), e) || !ServicesSuiviHebdomadaire.Affiche()) continue;
    mensuels_.push_back(AjouterLignesSuivi(options_, LignesParPage(), lignes_));
  }
  return lignes_.Nombre();
}

void TFicheImpEnseignantRealiseParSemaine::DefinirColonnes(TQRVCLBande& bande) {
  const Integer page = QRVCLReport1.NumeroBande;
  // Pages count from 1 and the vector from 0: page 3 reads mensuels_[2]. A page outside the vector
  // is laid out without month columns, as is a print of selected weeks.
  const bool mensuel = page >= 1 && std::size_t(page) <= mensuels_.size() && mensuels_[std::size_t(page - 1)] &&
                       !options_.LignesSelection;
  struct TColonne {
    Integer poids;
    const char* titre;
    Integer valeur;  // -1 the label, 14 the month, 15 the month's complementary hours
    bool affichee;
  };
  const std::vector<TColonne> colonnes = {
      {160, "SupConstSem.2", -1, true},
      {160, "SupConstApport1", Integer(V::Apport), true},
      {160, "SupConstT12", Integer(V::T1), true},
      {160, "SupConstT2_conv.5", Integer(V::T2Conv), Option(OptionSuiviT2Theorique)},
      {160, "SupConstT2_prog.5", Integer(V::T2Programme), Option(OptionSuiviT2Programme)},
      {160, "SupConstT2_r\xE9" "al.6", Integer(V::T2Realise), Option(OptionSuiviT2Realise)},
      {160, "SupConstEcart_t24", Integer(V::EcartT2), Option(OptionSuiviEcartT2)},
      {160, "SupConstT32", Integer(V::T3), true},
      {160, "SupConstA12", Integer(V::A1), true},
      {160, "SupConstTotal12", Integer(V::Total), true},
      {160, "SupConstHs/s4", Integer(V::HeuresSup), true},
      {160, "SupConstA22", Integer(V::A2), true},
      {160, "EcrQuotiteCFATotal2", Integer(V::Total2), true},
      {60, "SupConstHc/m4", 14, mensuel},
      {160, "", 15, mensuel},
  };
  // Adding up the shown weights alone makes the columns fill the page whichever are hidden. With
  // the four optional columns and no months, 13 columns of 160 give 2080, so each takes 1/13 of
  // the width; the month columns raise the sum to 2300.
  Integer somme = 0;
  for (const TColonne& c : colonnes)
    if (c.affichee) somme += c.poids;
  const Extended largeurPage = QRVCLReport1.LargeurDisponible;
  bool premiere = true;
  for (const TColonne& c : colonnes) {
    if (!c.affichee) continue;
    const Extended largeur = somme > 0 ? c.poids * largeurPage / somme : 1;
    const bool titre = premiere;
    premiere = false;
    // Copied into the callback, because the vector is local to this method and the drawing can
    // happen after it returns.
    const TColonne col = c;
    bande.AjouterColonne(largeur, [this, col, titre](TQRVCLBande& b, Integer ligne, TEtatLigne& e,
                                                                     TCanvas* cv, TRect& r) {
      const Integer h = r.Height();
      if (e.EstLigneFixe) {
        // The first column draws the title for the whole page width, so the others must leave row
        // 0 alone.
        if (ligne == 0 && titre) {
          const Integer taille = cv->Font()->Size();
          cv->Font()->SetSize(taille + 2);
          // The zone runs to the right printable edge and one row further down, over row 1, where
          // nothing else is drawn.
          TRect zone{r.Left, r.Top, b.Etat()->DroiteImprimable(), r.Bottom + h};
          // Enseignant is filled on week rows alone, so the title depends on the current row being
          // a week when the heading is drawn.
          const TLigneSuivi& l = lignes_.Courante();
          b.EcrireCellule(cv, zone, TraduireCle("SupConstSuivi_par_semaine_de_lenseignant5") + " " + l.Enseignant,
                          DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0, clWhite, {fsBold}, clBlack, true);
          cv->Font()->SetSize(taille);
        } else if (ligne == 2 && col.valeur != 15) {
          TRect zone = r;
          // One heading covers both month columns: the added width is that of the neighbour, by
          // the ratio of the weights 160 and 60. A width of 30 grows by 80. Changing either weight
          // means changing this ratio here and on the total rows.
          if (col.valeur == 14) zone.Right += Integer(r.Width() * 160.0 / 60.0);
          b.EcrireCellule(cv, zone, TraduireCle(col.titre), DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet,
                          clSilver, {fsBold}, clBlack, true);
        }
        return;
      }
      if (!e.LigneLue) return;
      const TLigneSuivi& l = lignes_.Courante();
      // Padding rows draw nothing, not even a frame, so the page ends visibly at the last total.
      if (l.Genre == LigneSuiviVide) return;
      const bool total = l.Genre == LigneSuiviTotal;
      if (col.valeur == -1) {
        b.EcrireCellule(cv, r, l.Libelle, (total ? DT_LEFT : DT_CENTER) | DT_VCENTER | DT_SINGLELINE, CadreComplet,
                        total ? clSilver : clWhite, total ? TFontStyles{fsBold} : TFontStyles{}, clBlack, true);
        return;
      }
      if (col.valeur == 14 || col.valeur == 15) {
        // On a total row the month column writes across both columns and the next one draws
        // nothing, which would otherwise cover the text.
        if (total) {
          if (col.valeur == 14) {
            TRect zone = r;
            zone.Right += Integer(r.Width() * 160.0 / 60.0);
            b.EcrireCellule(cv, zone, l.ComplementaireTotal, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, CadreComplet,
                            clWhite, {fsBold}, clBlack, true);
          }
          return;
        }
        // Earlier weeks of the month draw nothing here; the last one covers their rows too.
        if (l.SemainesApres != 0) return;
        // The month's cells span its printed weeks, drawn on its last week.
        const TRect zone{r.Left, r.Top - l.SemainesAvant * h, r.Right, r.Bottom};
        if (col.valeur == 15) {
          b.EcrireCellule(cv, zone, l.MoisComplementaire, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, CadreComplet, clWhite,
                          {}, clBlack, false);
          return;
        }
        // Background and frame use the full month cell, while the slanted name gets a smaller box
        // placed around its middle.
        b.FondCellule(cv, zone, clWhite, true);
        TQRVCLBande::Cadre(cv, zone, CadreComplet, clBlack);
        const Integer milieu = (zone.Top + zone.Bottom) / 2;
        const Integer haut = milieu - h / 2;
        // For a zone from 100 to 180 and rows of 20, the middle is 140 and the box runs from 130
        // to 165.
        const TRect boite{zone.Left, haut, zone.Right, milieu + (zone.Bottom - haut) / 2};
        const TFontStyles avant = cv->Font()->Style();
        cv->Font()->SetStyle({fsItalic});
        cv->Font()->SetColor(clBlack);
        cv->Brush()->SetStyle(bsClear);
        TQRVCLBande::TexteIncline(cv, boite, 1, 90, l.Mois);
        cv->Font()->SetStyle(avant);
        return;
      }
      const V v = V(col.valeur);
      bool rouge = false;
      if (!total) {
        // Week and total rows have separate marks, so a T1 mark of a week cannot colour a total.
        // Columns not named in these tests stay black.
        rouge = (v == V::T1 && l.EstRouge(R::SemaineT1)) || (v == V::Total2 && l.EstRouge(R::SemaineTotal2));
      } else {
        rouge = (v == V::Apport && l.EstRouge(R::TotalApport)) || (v == V::T1 && l.EstRouge(R::TotalT1)) ||
                (v == V::T2Realise && l.EstRouge(R::TotalT2Realise)) || (v == V::T3 && l.EstRouge(R::TotalT3)) ||
                (v == V::Total && l.EstRouge(R::TotalTotal));
      }
      b.EcrireCellule(cv, r, l.Valeur(v), DT_RIGHT | DT_VCENTER | DT_SINGLELINE, CadreComplet, clWhite,
                      total ? TFontStyles{fsBold} : TFontStyles{}, rouge ? clRed : clBlack, true);
    });
  }
}
