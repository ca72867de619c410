/*
 * Prints the weekly occupation rates of teachers, classes with their parts, or rooms, according to
 * the kind given to the constructor. Cliquer first measures how many week columns fit across the
 * page; the working weeks are then cut into bands of that many columns, stacked one under the
 * other. Remplir reads the occupation table into rows of ready text, and the drawing methods find
 * the week of a cell from its column and the band of its row. They share semaines_, parBande_,
 * largeurSemaine_ and gabarit_, so measuring has to come before filling, and filling before
 * drawing.
 */
#include "print/resources/occupation/FicheImpTauxOccupation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/GardesImpression.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/DomainesPresence.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/settings/TauxOccupation.h"

namespace {

constexpr Byte CadreComplet = 0x0F;

bool SemainesCalendaires() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p && p->Valeurs().NumerosSemainesCalendaires;
}

std::vector<Integer> SemainesDeTravail() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user parameters every week of the base counts as worked.
  const TypeDomaineHebdomadaire d =
      p ? p->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  std::vector<Integer> semaines;
  // The weeks come out in ascending order, which the months row relies on when it closes one
  // month's box and opens the next.
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s)
    if (d.Contient(s)) semaines.push_back(s);
  return semaines;
}

// The scope of the occupation: the whole grid, or some places left out.
std::string TitrePortee() {
  // Each count is brought up to 0 separately, because two negative counts would multiply into a
  // positive number of places.
  const Integer places = std::max<Integer>(0, NombreJoursGrille()) * std::max<Integer>(0, NombrePlacesParJour());
  bool personnalise = false;
  // A single closed place is enough to call the scope customised, and the loop stops there.
  for (Integer p = 0; p < places && !personnalise; ++p) personnalise = EstPlaceFermee(p);
  return TraduireCle(personnalise ? "EcrSalleTauxOccupationPersonalise" : "EcrSalleTauxOccupationTouteLaGrille");
}

TColor CouleurTotal() {
  // The colour comes from a service that may not be installed; navy is used then.
  return ServicesEditeursPresence.CouleurSelection ? ServicesEditeursPresence.CouleurSelection() : clNavy;
}

// A square of 70 % of the cell's smaller side in its middle.
TRect Carre(const TRect& r, Extended x) {
  // The fraction is x, applied to both sides before taking the smaller result. A cell 40 wide and
  // 20 high with x at 0.7 gives a side of 14, placed 13 from the left and 3 from the top.
  const Integer cote = std::min<Integer>(std::lround(x * r.Height()), std::lround(x * r.Width()));
  const Integer g = r.Left + (r.Width() - cote) / 2, h = r.Top + (r.Height() - cote) / 2;
  return {g, h, g + cote, h + cote};
}

}  // namespace

TFicheImpTauxOccupation::TFicheImpTauxOccupation(TComponent* owner, Byte genre)
    : TFicheImpressionListeLignes(owner, false), genre_(genre) {
  SetCaption("Impression");
  Integer n = CompterRessourcesDeGenre(genre_, 1);
  // Parts are printed under their classes, so they count as data to print even when there is no
  // class.
  if (genre_ == GenreClasse) n += CompterRessourcesDeGenre(GenrePartieTD, 1) + CompterRessourcesDeGenre(GenrePartieOption, 1);
  if (n == 0) FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  // Clicks go through Cliquer, which measures the page before handing over to ClickButton.
  QRVCLImprimante1->OnClickButton = [this](TObject*, Cardinal bouton) { Cliquer(bouton); };
  QRVCLImprimante1->SetAffichageSortieEmail(false);
}

std::string TFicheImpTauxOccupation::CleTitreFenetre() const {
  // Here and in the other choices by kind, whatever is neither teacher nor class is handled as a
  // room.
  return genre_ == GenreProfesseur ? "EcrImpEnseignantTauxOccupationTitreFenetre"
         : genre_ == GenreClasse   ? "EcrImpDiplomeTauxOccupationTitreFenetre"
                                   : "EcrImpSalleTauxOccupationTitreFenetre";
}

std::string TFicheImpTauxOccupation::CleTitrePage() const {
  return genre_ == GenreProfesseur ? "EcrImpEnseignantTauxOccupationTauxOccupationProf"
         : genre_ == GenreClasse   ? "EcrImpDiplomeTauxOccupationTauxOccupationDiplome"
                                   : "EcrImpSalleTauxOccupationTauxOCcupationSalle";
}

Byte TFicheImpTauxOccupation::TypeListe() const {
  return genre_ == GenreProfesseur ? Byte(TypeListeProfesseurs) : genre_ == GenreClasse ? Byte(TypeListeClasses)
                                                                                        : Byte(TypeListeSalles);
}

void TFicheImpTauxOccupation::ApresMontrer() { SetHeight(genre_ == GenreSalle ? 442 : 436); }

void TFicheImpTauxOccupation::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  TEnsembleNumeros s;
  if (IAffichageListe* l = InfosListes[TypeListe()].Liste) l->LireSelection(s);
  selection = s.NombreElements;
  Integer e = CompterRessourcesDeGenre(genre_, 2), t = CompterRessourcesDeGenre(genre_, 1);
  if (genre_ == GenreClasse) {
    e += CompterRessourcesDeGenre(GenrePartieTD, 2) + CompterRessourcesDeGenre(GenrePartieOption, 2);
    // The full list takes in the parts only while the composition option of classes is on, whereas
    // the extraction above counts them in both cases.
    if (OptionsComposition[GenreClasse])
      t += CompterRessourcesDeGenre(GenrePartieTD, 1) + CompterRessourcesDeGenre(GenrePartieOption, 1);
  }
  extraction = Cardinal(e);
  tout = Cardinal(t);
}

void TFicheImpTauxOccupation::Regler() {
  // Two rows repeated by the report, which ImprimerCelluleRessource uses together for the title of
  // the scope.
  QRVCLReport1.LignesFixes = 2;
  QRVCLReport1.Couleur = !NoirEtBlanc();
}

void TFicheImpTauxOccupation::Calculer() const {
  // Fills the occupation table, so Remplir creates that table before each call.
  if (genre_ == GenreProfesseur) CalculerOccupationProfesseurs();
  else if (genre_ == GenreClasse) CalculerOccupationClasses();
  else CalculerOccupationSalles();
}

void TFicheImpTauxOccupation::Cliquer(Cardinal bouton) {
  // Only these two buttons need the measures; the others go straight to ClickButton.
  if (bouton == 1 || bouton == 2) {
    const TOptionsOccupation o = OptionsOccupation();
    gabarit_ = GabaritOccupation(o.Taux, o.DureeBrute);
    // The fixed rows are set before measuring, as the result includes the number of rows a page
    // holds.
    QRVCLReport1.LignesFixes = 2;
    QRVCLReport1.TexteAMesurer = gabarit_.Exemple;
    QRVCLReport1.StyleTexteAMesurer = {};
    QRVCLReport1.Mesurer();
    // In tenths of a millimetre, cut down and then increased by one so that the sample text always
    // fits: 7.26 mm gives 72, then 73, and DefinirColonnes makes a column of 7.3 mm.
    largeurSemaine_ = Integer(QRVCLReport1.LargeurTexteMesure * 10) + 1;
    parBande_ = SemainesParBande(Integer(std::lround(QRVCLReport1.LargeurDisponible * 10)), largeurSemaine_,
                                 gabarit_.Facteur);
    // With no row or no week column there is nothing to lay out, so the click ends on a message
    // and ClickButton isn't reached.
    if (QRVCLReport1.NombreLignesParPage == 0 || parBande_ == 0) {
      AfficherMessage(true, TraduireCle("SupImpressionEspaceImpressionInsuffisant"),
                      TraduireCle("SupImpressionImpressionImpossible"), GMS_Information, BMS_Ok);
      return;
    }
  }
  ClickButton(bouton);
}

TLigneOccupation TFicheImpTauxOccupation::LigneRessourceCourante() const {
  TLigneOccupation l;
  // Dereferenced without a test: the caller must have checked the table and read the resource, as
  // Remplir does.
  const TFicheRessource& r = *Ressources();
  l.GenreRessource = r.Genre;
  l.Code = CelluleTexte(CodeRessourceCourante(), 30);
  if (r.Genre == GenreProfesseur) {
    l.Nom = CelluleTexte(NomCompletProfesseur(false, false), 30);
  } else if (r.Genre == GenreSalle) {
    l.Nom = CelluleTexte(NomSalleAvecGroupe(false), 30);
    // Extra has two meanings: the number of occurrences for a room, the partition for a class or a
    // part. The drawing code looks at the kind of the row before using it.
    l.Extra = r.Occurrences();
    // A room is marked as belonging to a group only when it stands for a single one.
    l.DansGroupe = r.Occurrences() == 1 && GroupeDeSalleCourante() != 0;
  } else {
    TParametresUtilisateur* p = ParametresUtilisateur();
    l.Nom = CelluleTexte(NomAvecParente(false, p && p->Valeurs().AfficherParenteParties, false), 30);
    l.Extra = r.Partition;
    // The partition is tested above 0 before its conversion to Cardinal, where a negative number
    // would become a very large one.
    if ((r.Genre == GenrePartieTD || r.Genre == GenrePartieOption) && TablePartitions() && r.Partition > 0) {
      TGardePosition garde(UnitePartitions);
      if (XiLire(TablePartitions(), Cardinal(r.Partition))) l.CouleurPartition = TablePartitions()->Couleur;
    }
  }
  for (std::size_t i = 0; i < semaines_.size() && i < 52; ++i) {
    bool sur = false;
    l.Semaines[i] = CelluleTexte(TexteOccupationSemaine(semaines_[i], sur), 15);
    // A week is flagged, and later drawn in red, when the call says so through its second argument
    // or when its text is "F".
    l.Sur[i] = sur || l.Semaines[i] == "F";
  }
  l.Total = CelluleTexte(TexteOccupationTotale(), 15);
  return l;
}

Cardinal TFicheImpTauxOccupation::Remplir() {
  // Taken again at each run, since the cells are later drawn from this same list; its length also
  // sets the place of the total column.
  semaines_ = SemainesDeTravail();
  if (!Ressources() || !RelationsRessources()) return 0;
  TGardePosition positionRessources(UniteRessources);
  TGardePosition positionRelations(UniteRelationsRessources);
  const bool selection = QRVCLImprimante1->RessourceSelection();
  const bool tout = !selection && QRVCLImprimante1->RessourceTout();
  // Remembered now, so that a table created only for this print is freed at the end and one that
  // was already there is kept.
  const bool sansTable = !TableOccupation();
  // The rows of the list's kind (parts under their classes) in its order.
  auto lignesDuGenre = [this](const std::set<Cardinal>* retenues) {
    std::vector<TLigneOccupation> v;
    const Integer nombre = genre_ == GenreClasse ? NombreRessourcesDeGenre(genre_, 2, true)
                                                 : CompterRessourcesDeGenre(genre_, 2);
    // Ranks start at 1, and the walk ends early if a rank can't be reached.
    for (Integer i = 1; i <= nombre && AllerRelationDeRang(genre_, 2, i); ++i) {
      // The retained numbers are those of relations, as in the list's selection, not those of
      // resources.
      if (retenues && !retenues->count(UniteRelationsRessources.Courant())) continue;
      const Cardinal relation = UniteRelationsRessources.Courant();
      if (!XiLire(Ressources(), RelationsRessources()->Ressource2)) continue;
      v.push_back(LigneRessourceCourante());
      // Puts the relations back on the row's own record in case building the row moved them.
      XiLire(RelationsRessources(), relation);
    }
    return v;
  };
  auto totale = [this] {
    TLigneOccupation t;
    for (std::size_t i = 0; i < semaines_.size() && i < 52; ++i) t.Semaines[i] = CelluleTexte(TexteTotalSemaine(semaines_[i]), 15);
    return t;
  };
  std::vector<TLigneOccupation> ressources;
  TLigneOccupation total;
  if (tout) {
    {
      // Every resource of the kind is extracted only inside this block. Rows and totals are copied
      // as text before it ends, because the table is then rebuilt for the user's own extraction.
      TGardeRelationsRessources garde;
      ExtraireToutesLesRessourcesDuGenre(genre_);
      CreerTableOccupation();
      Calculer();
      ressources = lignesDuGenre(nullptr);
      total = totale();
    }
    // The user's own extraction and its occupation again.
    CreerTableOccupation();
    Calculer();
  } else {
    if (sansTable) {
      CreerTableOccupation();
      Calculer();
    }
    // Stays empty without a selection, in which case null is passed below and no row is filtered
    // out.
    std::set<Cardinal> retenues;
    if (selection) {
      TEnsembleNumeros s;
      if (IAffichageListe* l = InfosListes[TypeListe()].Liste) l->LireSelection(s);
      retenues.insert(s.Elements, s.Elements + s.NombreElements);
    }
    ressources = lignesDuGenre(selection ? &retenues : nullptr);
    total = totale();
    if (sansTable) LibererTableOccupation();
  }
  // A printed selection has no total row: null is passed in place of it. The bands use parBande_,
  // which Cliquer must have set.
  ConstruireLignesOccupation(ressources, selection ? nullptr : &total, Integer(semaines_.size()), parBande_,
                             LignesParPage(), lignes_);
  return lignes_.Nombre();
}

namespace {

// A heading cell over its row and the next, grey and bold.
void EcrireEnteteOccupation(TQRVCLBande& b, TCanvas* c, const TRect& r, const std::string& texte) {
  // Extends the cell downwards by its own height: a row from 10 to 20 gives a box from 10 to 30.
  // The second heading row must therefore leave these cells unpainted, which both cell methods do.
  const TRect zone{r.Left, r.Top, r.Right, r.Bottom + r.Height()};
  b.EcrireCellule(c, zone, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, clSilver, {fsBold}, clBlack,
                  true);
}

}  // namespace

void TFicheImpTauxOccupation::DefinirColonnes(TQRVCLBande& bande) {
  const Extended w = largeurSemaine_ / 10.0, k = gabarit_.Facteur;
  // Code and name columns.
  for (const bool code : {true, false}) {
    // The name column is one week wider than the code column: with a factor of 2 and weeks of 7.3
    // mm they take 14.6 and 21.9 mm.
    bande.AjouterColonne(code ? k * w : (k + 1) * w,
                         [this, code](TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r) {
                           ImprimerCelluleRessource(b, code, ligne, e, c, r);
                         });
  }
  // Week columns, the total column after the last week.
  for (Integer j = 1; j <= parBande_; ++j) {
    // The rank of the column, from 1, travels with it as data. The same column shows a different
    // week in each band.
    bande.AjouterColonneDonnee(
        w,
        [this](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r, std::intptr_t donnee) {
          if (e.EstLigneFixe || !e.LigneLue) return;
          ImprimerCelluleSemaine(b, lignes_.Courante(), Integer(donnee), c, r);
        },
        j);
  }
}

void TFicheImpTauxOccupation::ImprimerCelluleRessource(TQRVCLBande& b, bool code, Integer ligne, TEtatLigne& e,
                                                       TCanvas* c, const TRect& r) {
  if (e.EstLigneFixe) {
    // The first cell draws the title over both fixed rows up to the right printable edge; the
    // other fixed cells must stay unpainted so as not to cut it.
    if (code && ligne == 0) {
      const TRect zone{r.Left, r.Top, b.Etat()->DroiteImprimable(), r.Bottom + r.Height()};
      b.EcrireCellule(c, zone, TitrePortee(), DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, clWhite, {fsBold}, clBlack,
                      true);
    }
    return;
  }
  if (!e.LigneLue) return;
  const TLigneOccupation& l = lignes_.Courante();
  switch (l.Genre) {
    case LigneOccupationEntete1:
      EcrireEnteteOccupation(b, c, r, TraduireCle(code ? "SupConstCode" : "SupColonNomCourt"));
      return;
    case LigneOccupationRessource: {
      TFontStyles style;
      if (l.GenreRessource == GenreClasse) style = {fsBold};
      if (l.GenreRessource == GenrePartieTD || l.GenreRessource == GenrePartieOption) style = {fsItalic};
      std::string texte = code ? l.Code : l.Nom;
      if (!code && l.GenreRessource == GenreSalle) {
        // A room row standing for two or more is bold. It can't also be in a group, which requires
        // exactly one occurrence, so the two styles never compete.
        if (l.Extra >= 2) style = {fsBold};
        if (l.DansGroupe) {
          style = {fsItalic};
          texte = "  " + texte;
        }
      }
      const bool partie = l.GenreRessource == GenrePartieTD || l.GenreRessource == GenrePartieOption;
      if (!partie) {
        b.EcrireCellule(c, r, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE, CadreComplet, clWhite, style, clBlack, true);
        return;
      }
      // A part: its partition's mark in the cell's first 5 mm, the text
      // after them.
      const Integer marge = Integer(b.Etat()->ResolutionX * 5 / 25.4);
      // Background, mark, text, then frame: the frame comes last so that the fills don't cover it,
      // and the text cell is written without sides of its own.
      b.FondCellule(c, r, clWhite, true);
      const TRect zoneMarque{r.Left, r.Top, std::min(r.Right, r.Left + marge), r.Bottom};
      b.FondCellule(c, Carre(zoneMarque, 0.4), l.CouleurPartition, true);
      const TRect zoneTexte{std::min(r.Right, r.Left + marge), r.Top, r.Right, r.Bottom};
      b.EcrireCellule(c, zoneTexte, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, clWhite, style, clBlack, true);
      TQRVCLBande::Cadre(c, r, CadreComplet, clBlack);
      return;
    }
    case LigneOccupationTotal:
      // The label stands in the name column next to the totals; the code cell is left blank.
      if (!code) {
        b.EcrireCellule(c, r, TraduireCle("EcrSalleTauxOccupationTotal") + " : ", DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
                        CoteBandeHaut | CoteBandeDroite, clWhite, {fsBold}, clBlack, true);
      }
      return;
    default: return;
  }
}

void TFicheImpTauxOccupation::ImprimerCelluleSemaine(TQRVCLBande& b, const TLigneOccupation& l, Integer j, TCanvas* c,
                                                     const TRect& r) {
  const Integer semaines = Integer(semaines_.size());
  // With 45 weeks and 20 columns a band, column 6 of band 3 has rank 46, the total; column 7 has
  // rank 47 and draws nothing.
  const Integer absolu = j + (l.Bande - 1) * parBande_;  // 1-based rank in the working weeks
  const bool colonneTotal = absolu == semaines + 1;
  if (absolu > semaines + 1 || l.Genre == LigneOccupationVide) return;
  // In the total column this index is one past the last week, so each case below deals with that
  // column before it uses the index.
  const std::size_t i = std::size_t(absolu - 1);
  switch (l.Genre) {
    case LigneOccupationEntete1:
      if (colonneTotal) EcrireEnteteOccupation(b, c, r, TraduireCle("EcrSalleTauxOccupationTotal"));
      else if (j == 1) ImprimerMoisBande(b, l, i, c, r);
      return;
    case LigneOccupationEntete2:
      if (colonneTotal) return;
      b.EcrireCellule(c, r, TMethodesCalendrier::LibelleSemaine(semaines_[i], SemainesCalendaires(), PremiereDateBase()),
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, clSilver, {fsBold}, clBlack, true);
      return;
    case LigneOccupationRessource: {
      // Values are centred except for a single room, whose values go to the right and so stand
      // apart from those of a group.
      const bool centre = !(l.GenreRessource == GenreSalle && l.Extra == 1);
      const Cardinal aligne = centre ? DT_CENTER : DT_RIGHT;
      if (colonneTotal) {
        b.EcrireCellule(c, r, l.Total, aligne | DT_VCENTER | DT_SINGLELINE, CadreComplet, CouleurTotal(), {}, clWhite,
                        true);
        return;
      }
      const std::string& texte = l.Semaines[i];
      // An "I" is drawn as a red square and its letter isn't printed.
      if (texte == "I") {
        b.FondCellule(c, r, clWhite, true);
        b.FondCellule(c, Carre(r, 0.7), clRed, true);
        TQRVCLBande::Cadre(c, r, CadreComplet, clBlack);
        return;
      }
      b.EcrireCellule(c, r, texte, (texte == "F" ? DT_CENTER : aligne) | DT_VCENTER | DT_SINGLELINE, CadreComplet,
                      clWhite, {}, l.Sur[i] ? clRed : clBlack, true);
      return;
    }
    case LigneOccupationTotal:
      // No grand total is drawn where the total row meets the total column.
      if (colonneTotal) return;
      b.EcrireCellule(c, r, l.Semaines[i], (l.Semaines[i] == "F" ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE,
                      CadreComplet, CouleurTotal(), {}, clWhite, true);
      return;
    default: return;
  }
}

// The months row, drawn once from the band's first week column over the
// columns that hold weeks: a box per month over the columns of its days, a
// week spanning two months split inside its column by one day a day of the
// later month.
void TFicheImpTauxOccupation::ImprimerMoisBande(TQRVCLBande& b, const TLigneOccupation& l, std::size_t i, TCanvas* c,
                                                const TRect& r) {
  const Integer semaines = Integer(semaines_.size());
  const TDateTime debut = PremiereDateBase();
  // The last band may be partly filled: 45 weeks with 20 a band leave 5 columns in band 3, and the
  // total column isn't counted.
  const Integer m = std::min<Integer>(parBande_, semaines - (l.Bande - 1) * parBande_);
  // Width of one day in pixels, rounded: a column of 73 gives 10.
  const Integer jour = Integer(std::lround(r.Width() / 7.0));
  Word annee = 0, mois = 0, jj = 0;
  // The month open at the start is that of the first day of the band's first week; week 1 begins
  // on the base's first date.
  DecodeDate(debut + 7 * (semaines_[i] - 1), annee, mois, jj);
  Integer gauche = r.Left;
  auto boite = [&](Integer droite, Word moisBoite) {
    // Nothing is drawn for an empty width, and the left edge then stays where it is. Otherwise it
    // moves to the end of the box, so the boxes follow each other without a gap.
    if (droite <= gauche) return;
    const TRect zone{gauche, r.Top, droite, r.Bottom};
    b.EcrireCellule(c, zone, moisBoite >= 1 && moisBoite <= 12 ? FormatSettings.LongMonthNames[moisBoite - 1] : "",
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, clSilver, {}, clBlack, true);
    gauche = droite;
  };
  for (Integer k = 1; k <= m; ++k) {
    const Integer semaine = semaines_[i + std::size_t(k - 1)];
    const Integer colonneGauche = r.Left + (k - 1) * r.Width(), colonneDroite = colonneGauche + r.Width();
    Word a1 = 0, m1 = 0, j1 = 0, a2 = 0, m2 = 0, j2 = 0;
    DecodeDate(debut + 7 * (semaine - 1), a1, m1, j1);
    DecodeDate(debut + 7 * (semaine - 1) + 6, a2, m2, j2);
    // The month changed between two printed weeks, so the open box ends at the left edge of this
    // column.
    if (m1 != mois) {
      boite(colonneGauche, mois);
      mois = m1;
    }
    // The month changes inside the week. The last day's number is also the count of days in the
    // new month: if the week ends on the 3rd, with 10 pixels a day, the split is 30 pixels before
    // the column's right edge.
    if (m2 != mois) {
      boite(colonneDroite - Integer(j2) * jour, mois);
      mois = m2;
    }
  }
  // Closes the month still open at the end of the last week column.
  boite(r.Left + m * r.Width(), mois);
}
