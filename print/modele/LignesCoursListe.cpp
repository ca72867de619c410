/*
 * Turns courses into printable rows. AjouterCours lists the resources to print, cuts the course's
 * weeks into groups if asked, and passes each group to AjouterGroupeDeSemaines, which settles the
 * page position and frame sides, has RemplirPremiereLigneCours write the first row and adds the
 * continuation rows itself. The place on the page is derived from the number of rows already in
 * Lignes, and the grouping colour depends on the previous course, so courses must be added in
 * print order. Groups hold pointers into the course's own resource lists, which must not change
 * during the call.
 */
#include "print/modele/LignesCoursListe.h"

#include <algorithm>
#include <cmath>

#include "platform/SysUtils.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace {

// The widths of the columns' texts.
constexpr std::array<Word, kNombreColonnesCours> kLargeurs = {0,  15, 15, 15, 15, 100, 30, 2,  15, 15, 30, 0,  30,
                                                              30, 30, 30, 153, 15, 15, 15, 15, 30, 255, 20, 15, 50};
// Columns greyed for a child course without a session in the working weeks.
constexpr std::array<int, 11> kColonnesGrises = {2, 3, 5, 6, 10, 12, 13, 14, 23, 24, 25};
const TColor kGris = RGB(128, 128, 128);
const TColor kRegroupementA = RGB(255, 0, 128), kRegroupementB = RGB(0, 128, 255);

// Splits a set of weeks into its unbroken runs, in ascending order: weeks 1-3 and 5 give {1-3} and
// {5}, an empty set gives nothing.
std::vector<TypeDomaineHebdomadaire> Intervalles(const TypeDomaineHebdomadaire& d) {
  std::vector<TypeDomaineHebdomadaire> r;
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s) {
    if (!d.Contient(s)) continue;
    Integer f = s;
    while (f + 1 <= kDerniereSemaine && d.Contient(f + 1)) ++f;
    r.push_back(TypeDomaineHebdomadaire::Intervalle(s, f));
    // The loop's own increment then resumes after the run.
    s = f;
  }
  return r;
}

// An empty set yields the week after the last one, so it would sort behind the others.
Integer PremiereSemaine(const TypeDomaineHebdomadaire& d) {
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s)
    if (d.Contient(s)) return s;
  return kDerniereSemaine + 1;
}

Cardinal NombreSemainesDe(const TypeDomaineHebdomadaire& d) {
  Cardinal n = 0;
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s) n += d.Contient(s);
  return n;
}

// The r-th week (from 1) of d, 0 when d has fewer.
Integer SemaineDeRang(const TypeDomaineHebdomadaire& d, Cardinal r) {
  // The rank counts down only on weeks that d contains: for weeks 4, 6, 9 and r = 2, week 4 brings
  // r to 1 and week 6 to 0, so 6 is returned.
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s)
    if (d.Contient(s) && --r == 0) return s;
  return 0;
}

// Keeps the list's order and returns pointers into it, not copies: the list must outlive the
// result unchanged.
std::vector<const TRessourceCoursImprimee*> SurSemaines(const std::vector<TRessourceCoursImprimee>& liste,
                                                        const TypeDomaineHebdomadaire& g) {
  std::vector<const TRessourceCoursImprimee*> r;
  for (const auto& x : liste)
    if (!(x.Semaines * g).EstVide()) r.push_back(&x);
  return r;
}

// One comparison serves both family kinds: for a parent the left side is true, so Commun must be
// true; for a child it is false, so Commun must be false.
bool Ecrit(const TCoursImprime& c, const TAttributCours& a) {
  return c.Genre == 2 || (c.Genre == 0) == a.Commun;
}

}  // namespace

// --- row texts ---------------------------------------------------------------------------------

std::string_view TTextesLigneCours::operator[](int colonne) const {
  // fins_[c] is the end of column c's text in texte_ and the previous column's end is its start,
  // so an unset column has zero length. The view points into the row's buffer and must not be kept
  // across a later Definir.
  if (colonne < 0 || colonne >= kNombreColonnesCours) return {};
  const Word debut = colonne == 0 ? 0 : fins_[colonne - 1];
  return std::string_view(texte_).substr(debut, fins_[colonne] - debut);
}

void TTextesLigneCours::Definir(int colonne, const std::string& texte) {
  if (colonne <= 0 || colonne >= kNombreColonnesCours) return;
  const std::string t = CelluleTexte(texte, kLargeurs[colonne]);
  const Word debut = fins_[colonne - 1], fin = fins_[colonne];
  texte_.replace(debut, fin - debut, t);
  // Signed, since a shorter text moves the later columns back. In an empty row, setting column 2
  // to "abc" makes the ends from column 2 on equal 3; setting column 1 to "xy" then inserts before
  // it, giving ends 2 and 5. Columns can therefore be written in any order and rewritten.
  const int ecart = int(t.size()) - int(fin - debut);
  for (int c = colonne; c < kNombreColonnesCours; ++c) fins_[c] = Word(fins_[c] + ecart);
}

const std::string& TexteEtatCoursImprime(Byte etat) {
  static const std::array<std::string, 6> textes = {"En échec", "Imposé",       "Posé",
                                                    "A poser",  "Non plaçable", "Tjrs posé"};
  static const std::string vide;
  // A state above 5 gives an empty text; both results are statics, so the reference stays valid.
  return etat < textes.size() ? textes[etat] : vide;
}

std::string TexteDateModificationCours(TDateTime date, TDateTime aujourdhui) {
  if (date < 34700) return "";
  // The whole part of a TDateTime is the day, so equal floors mean the same day whatever the time.
  if (std::floor(date) == std::floor(aujourdhui)) return FormatDateTime("tt", date);
  return FormatDateTime("c", date);
}

// --- week groups -------------------------------------------------------------------------------

std::vector<TypeDomaineHebdomadaire> DecouperParPeriodes(const TypeDomaineHebdomadaire& semaines,
                                                         const TypeDomaineHebdomadaire& semainesCours,
                                                         const std::vector<const TRessourceCoursImprimee*>& ressources) {
  std::vector<TypeDomaineHebdomadaire> runs = Intervalles(semaines);
  for (const TRessourceCoursImprimee* r : ressources) {
    // Limited to the course's weeks but not to the working weeks, so the result can hold weeks
    // outside `semaines`. With working weeks 1-10, course weeks 1-12 and a resource on 9-12, the
    // run 1-10 becomes 9-10 and 1-8, and 11-12 is added as a run of its own.
    const TypeDomaineHebdomadaire R = r->Semaines * semainesCours;
    std::vector<TypeDomaineHebdomadaire> suite;
    TypeDomaineHebdomadaire couvert;
    for (const auto& run : runs) {
      couvert += run;
      const TypeDomaineHebdomadaire dedans = run * R, dehors = run - R;
      // The resource takes part in the whole run or in none of it, so there is nothing to cut.
      if (dedans.EstVide() || dehors.EstVide()) {
        suite.push_back(run);
        continue;
      }
      for (auto& x : Intervalles(dedans)) suite.push_back(x);
      for (auto& x : Intervalles(dehors)) suite.push_back(x);
    }
    // The weeks of R outside every run make runs of their own.
    for (auto& x : Intervalles(R - couvert)) suite.push_back(x);
    // Inside parts were pushed before outside ones; sorting by first week puts 1-8 back before
    // 9-10. The runs share no week, so there are no ties.
    std::stable_sort(suite.begin(), suite.end(), [](const auto& a, const auto& b) {
      return PremiereSemaine(a) < PremiereSemaine(b);
    });
    // The next resource cuts the runs left by this one, so the boundaries add up.
    runs = std::move(suite);
  }
  return runs;
}

std::vector<TypeDomaineHebdomadaire> DecouperParSeances(const TypeDomaineHebdomadaire& semaines,
                                                        const std::vector<const TRessourceCoursImprimee*>& ressources) {
  std::vector<TypeDomaineHebdomadaire> groupes;
  TypeDomaineHebdomadaire courant;
  std::vector<bool> avant;
  bool premier = true;
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s) {
    if (!semaines.Contient(s)) continue;
    std::vector<bool> reponses;
    reponses.reserve(ressources.size());
    // One answer per resource, in a fixed order, so two weeks have the same resources exactly when
    // their vectors are equal.
    for (const auto* r : ressources) reponses.push_back(r->Semaines.Contient(s));
    // Compared with the previous week of the set, not the previous calendar week: weeks 1, 2 and 5
    // with the same teacher form one group, and week 6 with another starts a new one. A
    // combination that comes back later also starts a new group. `premier` prevents an empty group
    // before the first week.
    if (!premier && reponses != avant) {
      groupes.push_back(courant);
      courant = TypeDomaineHebdomadaire{};
    }
    premier = false;
    avant = std::move(reponses);
    courant.Inclure(s);
  }
  if (!courant.EstVide()) groupes.push_back(courant);
  return groupes;
}

// --- rows ----------------------------------------------------------------------------------------

void TConstructeurLignesCours::AjouterCours(const TCoursImprime& c) {
  const TypeDomaineHebdomadaire& W = c.Semaines;
  // The grouping colour: A for the first course, switched when the grouping changes.
  if (c.Genre != 1) couleurA_ = premierCours_ || (c.Regroupement != regroupementPrecedent_ ? !couleurA_ : couleurA_);
  // A kind of resource that is not printed keeps an empty list, so it neither adds rows nor cuts
  // the weeks.
  auto lister = [&](TGroupe& g) {
    if (Options.ProfImprime) g.Prof = SurSemaines(c.Professeurs, g.Semaines);
    if (Options.ClasseImprimee) g.Classe = SurSemaines(c.Classes, g.Semaines);
    if (Options.SalleImprimee) g.Salle = SurSemaines(c.Salles, g.Semaines);
  };
  TGroupe tout;
  tout.Semaines = W;
  lister(tout);
  const bool detail = Options.ParPeriode || Options.ParSeance;
  std::vector<TypeDomaineHebdomadaire> groupes;
  // One block over all the weeks when no cut is asked, when there is nothing to cut, for a parent,
  // and for a mobile course not yet placed, which has no dates to split.
  if (!detail || W.EstVide() || c.Genre == 0 || c.MobileNonPlace()) {
    groupes.push_back(W);
  } else {
    std::vector<const TRessourceCoursImprimee*> toutes;
    for (auto* v : {&tout.Prof, &tout.Classe, &tout.Salle}) toutes.insert(toutes.end(), v->begin(), v->end());
    // ParPeriode wins when both options are set.
    groupes = Options.ParPeriode ? DecouperParPeriodes(W, c.SemainesCours, toutes) : DecouperParSeances(W, toutes);
  }
  for (std::size_t i = 0; i < groupes.size(); ++i) {
    TGroupe g;
    g.Semaines = groupes[i];
    g.Dernier = i + 1 == groupes.size();
    if (detail && !c.MobileNonPlace()) {
      // Listed again for this group's weeks, so a resource that takes part in one group alone is
      // named only there.
      lister(g);
      // The groups of a course share one frame: with three groups the first is open at the bottom,
      // the second at top and bottom, the last at the top.
      if (groupes.size() > 1) g.Cotes = i == 0 ? kCotesOuvertBas : g.Dernier ? kCotesOuvertHaut : kCotesOuverts;
    } else {
      g.Prof = tout.Prof;
      g.Classe = tout.Classe;
      g.Salle = tout.Salle;
    }
    AjouterGroupeDeSemaines(c, g);
  }
  // A child leaves the stored grouping alone. Its own Regroupement is not filled on reading, so
  // storing it would make the next course look like a change and switch the colour.
  if (c.Genre != 1) regroupementPrecedent_ = c.Regroupement;
  premierCours_ = false;
}

TLigneCours& TConstructeurLignesCours::NouvelleLigne() {
  TLigneCours& l = Lignes.Ajouter();
  // Taken after the row is added, so numbering starts at 1. The new row is blank (kind 2) until it
  // is filled, which is all that page padding needs.
  l.NumeroLigne = Lignes.Nombre();
  return l;
}

void TConstructeurLignesCours::AjouterGroupeDeSemaines(const TCoursImprime& c, const TGroupe& g) {
  const Cardinal P = std::max<Cardinal>(Options.LignesParPage, 1);
  const bool parSeance = Options.ParSeance && Options.PeriodeImprimee;
  // The block is as tall as its longest resource list, and at least one row.
  Cardinal k = std::max<Cardinal>({Cardinal(g.Prof.size()), Cardinal(g.Classe.size()), Cardinal(g.Salle.size()), 1});
  // With one date per row the block also needs a row per week: 2 teachers, 1 class and 5 weeks
  // make 5 rows.
  if (parSeance && c.Genre != 0 && c.DatesFixes()) k = std::max(k, NombreSemainesDe(g.Semaines));
  Cardinal N = Lignes.Nombre();
  // Rows left on the page: with P = 40, N = 38 leaves 2, and N = 40 leaves a whole new page of 40.
  Cardinal L = P - N % P;
  bool long_ = false;
  if (k > 1 && L < k) {
    // A block shorter than a page moves to the next one behind blank rows; a block of a page or
    // more starts where it is and is cut at each page end.
    if (k < P) {
      if (N > 0) {
        // The row above was open towards this block. It must be closed before the blank rows are
        // added, as Derniere would then be one of them.
        TLigneCours& avant = Lignes.Derniere();
        if (avant.Cotes == kCotesOuvertBas) avant.Cotes = kCotesFerme;
        if (avant.Cotes == kCotesOuverts) avant.Cotes = kCotesOuvertHaut;
      }
      while (Lignes.Nombre() % P != 0) NouvelleLigne();
      N = Lignes.Nombre();
      L = P;
    } else {
      long_ = true;
    }
  }
  const Cardinal etendue = long_ ? std::min(k, L) : k;
  Byte cotes = g.Cotes;
  if ((Options.ParPeriode || Options.ParSeance) && N > 0) {
    // A group open towards its neighbour is closed where a page edge separates them. A middle
    // group that fills a whole page loses both openings in turn: open at both, then open at the
    // top, then closed.
    if ((N + etendue) % P == 0) {
      if (cotes == kCotesOuvertBas) cotes = kCotesFerme;
      if (cotes == kCotesOuverts) cotes = kCotesOuvertHaut;
    }
    if (N % P == 0) {
      if (cotes == kCotesOuvertHaut) cotes = kCotesFerme;
      if (cotes == kCotesOuverts) cotes = kCotesOuvertBas;
    }
  }
  RemplirPremiereLigneCours(c, g, 1, etendue, cotes);
  const Cardinal indicePremiere = Lignes.Nombre();
  for (Cardinal i = 2; i <= k; ++i) {
    if (long_ && Lignes.Nombre() % P == 0) {
      // A page's part of a long block opens with a full first row that also writes the resources
      // of rank i. With P = 40, 5 rows left and k = 50, the parts hold 5, then min(45, 40) = 40,
      // then 5 rows.
      RemplirPremiereLigneCours(c, g, i, std::min(k - i + 1, P), cotes);
      continue;
    }
    TLigneCours l;
    if (Options.Redondance) {
      l = Lignes[indicePremiere];
      // EcrireRessources writes nothing past the end of a list, so without this clearing the first
      // teacher, class and room would repeat on the rows beneath.
      for (int col : {int(kColProf), int(kColClasse), int(kColSalle)}) l.Textes.Definir(col, "");
      l.Styles.fill(0);
      l.CouleursPolice.fill(clBlack);
      l.Fonds.fill(clWhite);
      l.Indentation = 0;
      l.LigneDuBas = false;
    }
    l.Genre = 1;
    l.Etendue = k;
    l.Cotes = cotes;
    AppliquerCouleursEtat(c, l);
    if (c.Genre == 0) {
      l.Indentation = 1;
      for (auto& s : l.Styles) s |= kStyleItalique;
    } else if (c.Genre == 1) {
      AppliquerIndentation(c, g, l);
    }
    if (parSeance && !c.MobileNonPlace() && c.DatesFixes()) l.Textes.Definir(kColPeriode, TexteSeancesCours(c, i, g.Semaines));
    EcrireRessources(g, i, l);
    TLigneCours& ecrite = NouvelleLigne();
    // The assignment below replaces the whole row, including the number NouvelleLigne gave it, so
    // the number is saved and put back.
    const Cardinal numero = ecrite.NumeroLigne;
    ecrite = std::move(l);
    ecrite.NumeroLigne = numero;
  }
  if (k >= 2) {
    TLigneCours& derniere = Lignes.Derniere();
    // Marks the block's last row when it ends the page or when another block of the same height
    // would not fit below: with P = 40 and k = 3, row 38 leaves 2 and is marked, row 37 leaves 3
    // and is not.
    if (derniere.NumeroLigne % P == 0 || P - derniere.NumeroLigne % P < k) derniere.LigneDuBas = true;
  }
}

void TConstructeurLignesCours::AppliquerCouleursEtat(const TCoursImprime& c, TLigneCours& l) const {
  l.CouleursPolice.fill(c.CouleurEtat);
  if (c.Genre == 2) return;
  // Flag 4 takes precedence over flag 2, so a value of 6 gets the first colour. A simple course
  // has left above and keeps a white duration cell.
  if (c.IndicateursRegroupement & 4)
    l.Fonds[kColDuree] = RGB(234, 19, 89);
  else if (c.IndicateursRegroupement & 2)
    l.Fonds[kColDuree] = RGB(247, 148, 16);
  else
    l.Fonds[kColDuree] = RGB(83, 183, 232);
}

void TConstructeurLignesCours::AppliquerIndentation(const TCoursImprime& c, const TGroupe& g, TLigneCours& l) const {
  // DernierFils is not set when a single course is read, as it depends on the display order; the
  // caller has to fill it in before AjouterCours.
  l.Indentation = c.Genre == 0 ? 1 : c.Genre == 1 ? (c.DernierFils && g.Dernier ? 3 : 2) : 0;
}

void TConstructeurLignesCours::EcrireRessources(const TGroupe& g, Cardinal r,
                                                TLigneCours& l) const {
  // r counts from 1, and each list stops on its own: teacher, class and room of one row share a
  // rank, not necessarily a session.
  if (r <= g.Prof.size()) l.Textes.Definir(kColProf, g.Prof[r - 1]->Nom);
  if (r <= g.Classe.size()) {
    const auto* x = g.Classe[r - 1];
    l.Textes.Definir(kColClasse, x->Nom);
    if (x->Genre == 1) l.Styles[kColClasse] |= kStyleGras | kStyleSouligne;
    if (x->Genre == 2) l.Styles[kColClasse] |= kStyleGras | kStyleItalique;
  }
  if (r <= g.Salle.size()) {
    const auto* x = g.Salle[r - 1];
    // A room linked three times prints as its name followed by " (3)".
    l.Textes.Definir(kColSalle, x->Liens > 1 ? x->Nom + " (" + std::to_string(x->Liens) + ")" : x->Nom);
  }
}

void TConstructeurLignesCours::RemplirPremiereLigneCours(const TCoursImprime& c, const TGroupe& g, Cardinal r,
                                                         Cardinal etendue, Byte cotes) {
  TLigneCours& l = NouvelleLigne();
  l.Genre = 0;
  l.Etendue = etendue;
  l.Cotes = cotes;
  AppliquerCouleursEtat(c, l);
  const bool couleur = !Options.NoirEtBlanc;
  // The attributes go on a row whose frame is closed at the top. A later group that starts a page
  // had its top closed by the caller, so the course's attributes are repeated there.
  if (cotes == kCotesFerme || cotes == kCotesOuvertBas) {
    auto ecrire = [&](const TAttributCours& a, int col) {
      if (Ecrit(c, a)) l.Textes.Definir(col, a.Texte);
    };
    l.Textes.Definir(kColTypologie, c.Typologie.Texte);
    if (!Ecrit(c, c.Typologie)) l.Textes.Definir(kColTypologie, "");
    ecrire(c.Duree, kColDuree);
    ecrire(c.Effectif, kColEff);
    ecrire(c.EffectifCalcule, kColEffCalcule);
    if (Ecrit(c, c.Typologie) && !c.Typologie.Texte.empty()) l.CouleurTypologie = c.CouleurTypologie;
    ecrire(c.PonderationT2, kColPondT2);
    ecrire(c.Ponderation, kColPond);
    if (Ecrit(c, c.Site)) {
      l.Textes.Definir(kColSite, c.Site.Texte);
      l.SiteDetermine = c.SiteDetermine;
      // An undetermined site still prints its message, but counts as no site and gets no colour.
      l.AUnSite = c.SiteConnu && c.SiteDetermine;
      if (l.AUnSite) l.CouleurSite = c.CouleurSite;
    }
    if (c.Genre == 0) {
      l.Indentation = 1;
      for (auto& s : l.Styles) s |= kStyleItalique;
      l.SiteItalique = l.AUnSite;
    } else if (c.Genre == 1) {
      AppliquerIndentation(c, g, l);
      if (c.Semaines.EstVide())
        for (int col : kColonnesGrises) l.CouleursPolice[col] = kGris;
    }
    l.Textes.Definir(kColJourHeure, c.JourHeure);
    l.Textes.Definir(kColMatiere, c.Matiere);
    l.Textes.Definir(kColProprietaire, c.Proprietaire);
    l.Textes.Definir(kColDernierModifiant, c.DernierModifiant);
    l.Textes.Definir(kColDateModif, c.DateModif);
    l.Textes.Definir(kColDerniereModif, c.DerniereModif);
    l.Textes.Definir(kColDureePlacee, c.DureePlacee);
    l.Textes.Definir(kColDureeAnnuelle, c.DureeAnnuelle);
    if (c.Genre != 1) {
      l.Textes.Definir(kColRegroupement, c.Regroupement);
      // The coloured grouping cell is for colour prints sorted first by grouping; neighbouring
      // courses with the same grouping share the colour chosen in AjouterCours.
      if (!c.Regroupement.empty() && Options.RegroupementEnTete && couleur) {
        l.CouleursPolice[kColRegroupement] = clWhite;
        l.Styles[kColRegroupement] |= kStyleGras;
        l.Fonds[kColRegroupement] = couleurA_ ? kRegroupementA : kRegroupementB;
      }
      if (c.Etat != 4 && c.Mobile) {
        l.Textes.Definir(kColMobile, c.GenreVariabilite == 2 ? "C" : "M");
        l.Styles[kColMobile] |= kStyleGras;
      }
      // Black and white writes a letter in the cell; a colour print sets flags instead and leaves
      // the text empty. State 4 shows no mark in colour.
      if (Options.NoirEtBlanc) {
        l.Textes.Definir(kColFractionnement, c.Variable ? "V" : "F");
      } else {
        l.Fixe = !c.Variable;
        l.AfficherFractionnement = c.Etat != 4;
      }
    }
    if (c.Protection) {
      l.ProtectionAffichee = true;
      l.Protege = c.ProtegeContreUtilisateur;
    }
    if (couleur) {
      l.CouleurMatiere = c.CouleurMatiere;
      l.Fonds[kColCouleur] = c.CouleurCours;
    }
    // A parent carries no state: neither the flag nor the text is set.
    if (c.Genre != 0) {
      l.Etat = c.Etat;
      if (couleur)
        l.AfficherEtat = true;
      else
        l.Textes.Definir(kColEtat, TexteEtatCoursImprime(c.Etat));
    }
    ecrire(c.Memo, kColMemo);
  }
  // A group open at the top continues the rows above, so it gets its indentation here but no
  // attributes.
  if (cotes == kCotesOuverts || cotes == kCotesOuvertHaut) AppliquerIndentation(c, g, l);
  l.Textes.Definir(kColPeriode, TexteSeancesCours(c, r, g.Semaines));
  EcrireRessources(g, r, l);
  if (c.Genre != 0) l.CapaciteInsuffisante = c.CapaciteInsuffisante;
}

std::string TConstructeurLignesCours::TexteSeancesCours(const TCoursImprime& c, Cardinal r,
                                                        const TypeDomaineHebdomadaire& g) const {
  auto mobiles = [&] {
    // The singular also serves for 0 sessions.
    return std::to_string(c.NombreSeances) + " " +
           (c.NombreSeances < 2 ? Options.TexteSeanceMobile : Options.TexteSeancesMobiles);
  };
  auto dates = [&](const TypeDomaineHebdomadaire& d) {
    if (d.EstVide()) return std::string();
    return TMethodesDomaineZV::LibelleDomainePeriode(d, c.Jour, Options.PremiereDate, c.Jour, "au dd mmm");
  };
  // Ranks beyond the group's number of weeks are not answered here and go on to the rules below.
  if (Options.ParPeriode && NombreSemainesDe(g) >= r) return c.DatesFixes() ? dates(g) : mobiles();
  if (Options.ParSeance && Options.PeriodeImprimee) {
    if (c.Genre != 0 && c.DatesFixes()) {
      // Row r carries the r-th week of the group: for weeks 4, 6, 9, row 2 gives week 6 and row 4
      // gives an empty text, as when there are more resources than weeks.
      const Integer s = SemaineDeRang(g, r);
      if (s == 0) return "";
      const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Intervalle(s, s);
      // A placed course has a known day, so its row shows a single date; one still to be placed
      // shows its week as a period.
      if (c.EstPlace()) return TMethodesDomaineZV::LibelleDomaineJour(semaine, c.Jour, Options.PremiereDate, "le dd mmm");
      return dates(semaine);
    }
    // A parent shows the dates of its weeks; a child or simple course without dates shows its
    // number of sessions.
    return c.Genre != 0 ? mobiles() : dates(g);
  }
  return c.MobileNonPlace() ? mobiles() : dates(g);
}
