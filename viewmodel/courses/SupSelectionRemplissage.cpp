// The filling rules of the resource kinds over candidates, and the dialog's
// layout, sizes and places (viewmodel/courses/SupSelection.h).
#include <algorithm>
#include <numeric>

#include "viewmodel/courses/SupSelection.h"

namespace {

// Binary search, so `trie` must be in ascending order: on an unsorted list a taken class or part
// could be missed and offered again.
bool Contient(const std::vector<Cardinal>& trie, Cardinal valeur) {
  return std::binary_search(trie.begin(), trie.end(), valeur);
}

Int64 CleCandidat(const TCandidatSelection& c, const TypeReglagesSelection& reglages,
                  const TContexteRemplissage& contexte) {
  return CleTriRessource(c.Cle, reglages.CritereTri, contexte.AvecFamille);
}

// Builds what both candidate fills share. A candidate that cannot be modified is given its owner,
// and Occurrences is left for the caller to set.
TypeLigneSelection LigneCandidat(const TCandidatSelection& c, const TypeReglagesSelection& reglages,
                                 const TContexteRemplissage& contexte) {
  TypeLigneSelection l;
  l.Element = c.Ressource;
  l.GenreRessource = c.Cle.Genre;
  l.Selectionnable = c.Modifiable;
  l.Selectionnable2 = l.Selectionnable;
  if (!c.Modifiable) l.Proprietaire = c.Proprietaire;
  l.Visible = VisibiliteLigneSelection(contexte.RubriquesOuvertes, contexte.AvecFamille, contexte.Genre, c.Cle.Genre,
                                       c.SousFamille, 0);
  l.Cle = CleCandidat(c, reglages, contexte);
  return l;
}

// The empty-choice row: the kind's first resource, first of all.
void AjouterLigneAucun(TTableSelection& table, const TContexteRemplissage& contexte,
                       const std::vector<TCandidatSelection>& candidats) {
  // Takes the first nameless candidate in list order. Its other flags are not looked at, so the
  // row goes in even when that candidate is hidden by preference or not extracted.
  const auto aucun = std::find_if(candidats.begin(), candidats.end(), [](const auto& c) { return c.SansNom; });
  if (!contexte.AvecAucun || aucun == candidats.end()) return;
  TypeLigneSelection l;
  l.Element = aucun->Ressource;
  l.GenreRessource = aucun->Cle.Genre;
  l.Selectionnable = l.Selectionnable2 = true;
  l.Visible = true;
  l.Cle = 0;
  l.Occurrences = 1;
  table.Ajouter(l);
}

}  // namespace

// Trouve becomes true only when the table accepts a row, so candidates dropped by a filter leave
// it as it was.
void RemplirRessourcesSimples(TTableSelection& table, const TypeReglagesSelection& reglages,
                              TContexteRemplissage& contexte, const std::vector<TCandidatSelection>& candidats) {
  for (const TCandidatSelection& c : candidats) {
    if (c.SansNom && !contexte.AvecAucun) continue;
    if (!c.VisiblePreference) continue;
    if (reglages.ExtraitsUniquement && !c.Extraite) continue;
    if (table.Ajouter(LigneCandidat(c, reglages, contexte))) contexte.Trouve = true;
  }
  // With the extraction filter on, the loop may have dropped the nameless candidate, so its row is
  // added apart. With the filter off, the loop has already handled it.
  if (reglages.ExtraitsUniquement) AjouterLigneAucun(table, contexte, candidats);
}

// Each candidate passes the tests in turn and is dropped at the first that fails. Trouve is not
// set here from the table's answer as in RemplirRessourcesSimples, but is handed to
// RessourceRetenuePourCours.
void RemplirRessourcesPourCours(TTableSelection& table, const TypeReglagesSelection& reglages,
                                TContexteRemplissage& contexte, const std::vector<TCandidatSelection>& candidats) {
  for (const TCandidatSelection& c : candidats) {
    // Nameless candidates are dropped here whatever AvecAucun says, because AjouterLigneAucun adds
    // their single row after the loop.
    if (c.SansNom) continue;
    if (!c.VisiblePreference) continue;
    if (!RessourceRetenuePourCours(contexte.Genre, reglages, c.Libre, contexte.Trouve)) continue;
    TypeLigneSelection l = LigneCandidat(c, reglages, contexte);
    l.LigneClasse = c.Cle.Genre == 2;
    // Replaces the choice made by LigneCandidat: usage 3 makes the row selectable even when the
    // candidate cannot be modified. The owner filled in for such a candidate must then be cleared,
    // or a selectable row would still carry one.
    l.Selectionnable = l.Selectionnable2 = contexte.UsageListesFiche == 3 || c.Modifiable;
    if (l.Selectionnable) l.Proprietaire.clear();
    l.Occurrences = 1;
    // The capacity mark must be set before PasseCapacite reads it below; the other kinds reach
    // that test with the row's default mark.
    if (c.Cle.Genre == 5) {
      l.Capacite = MarqueCapacite(c.Cle.Effectif, contexte.EffectifsParSemaine);
      l.SiteIncompatible = c.SiteIncompatible;
      // An incompatible site removes the row only when a site is set and the box is ticked.
      // Otherwise the row stays and just carries the flag.
      if (reglages.Site != SiteIndefiniSelection && reglages.SiteCompatibleUniquement && c.SiteIncompatible) continue;
    }
    if (c.Cle.Genre == 0) {
      const TDecisionEquipe d = DecisionEquipe(reglages, contexte.UneSeuleClasseOuPartie, contexte.ClasseTrouvee,
                                               c.DansEquipe, c.CoursDansMatiere);
      // Refuser drops the candidate and Ajouter adds it at once, without the capacity test. With
      // another decision it goes on to PasseCapacite like the other kinds.
      if (d == TDecisionEquipe::Refuser) continue;
      if (d == TDecisionEquipe::Ajouter) {
        table.Ajouter(l);
        continue;
      }
    }
    if (!PasseCapacite(reglages, l.Capacite, c.Cle.Effectif)) continue;
    table.Ajouter(l);
    // Without families, a part also brings its partition and class rows. They are handed to the
    // table once per part, so two parts of one class submit the same class row twice.
    if ((c.Cle.Genre == 3 || c.Cle.Genre == 4) && !contexte.AvecFamille) {
      TypeLigneSelection partition;
      partition.LignePartition = true;
      partition.Element = c.Partition;
      partition.GenreRessource = c.Cle.Genre;
      partition.Cle = c.CleLignePartition;
      table.Ajouter(partition);
      TypeLigneSelection classe;
      classe.LigneClasse = true;
      classe.Visible = true;
      classe.Element = c.Classe;
      classe.GenreRessource = c.Cle.Genre;
      classe.Cle = c.CleClasse;
      table.Ajouter(classe);
    }
  }
  AjouterLigneAucun(table, contexte, candidats);
}

// Offers the classes with their free parts beneath, in two passes over the partitions: the first
// finds what is still offered, the second builds the rows. A class already taken is skipped with
// all its parts.
void RemplirClassesEtParties(TTableSelection& table, const TypeReglagesSelection& reglages,
                             TContexteRemplissage& contexte, const std::vector<TClasseGroupe>& classes,
                             const std::vector<Cardinal>& classesPrises, const std::vector<Cardinal>& partiesPrises,
                             bool filtreExtraits) {
  for (const TClasseGroupe& classe : classes) {
    if (Contient(classesPrises, classe.Classe)) continue;
    // Which partitions still offer a part, and whether the class may be
    // chosen whole.
    std::vector<bool> offertes(classe.Partitions.size(), false);
    // With parts 10 (taken) and 11 (free and visible), the partition is offered and
    // partieDejaPrise is true: the class row shows but cannot be chosen whole, and only part 11 is
    // listed under it.
    bool avecParties = false, uneOfferte = false, partieDejaPrise = false;
    for (std::size_t i = 0; i < classe.Partitions.size(); ++i)
      for (const TPartieGroupe& p : classe.Partitions[i].Parties) {
        avecParties = true;
        if (Contient(partiesPrises, p.Partie)) partieDejaPrise = true;
        else if (p.Visible) offertes[i] = uneOfferte = true;
      }
    // A class without parts passes this test and stays selectable as a whole; one whose parts are
    // all taken or hidden is dropped.
    if (avecParties && !uneOfferte) continue;
    if (!classe.VisiblePreference) continue;
    // Trouve is set although no row is added: it records that a class was available before the
    // extraction filter removed it.
    if (filtreExtraits && reglages.ExtraitsUniquement && !classe.Extraite) {
      contexte.Trouve = true;
      continue;
    }
    TypeLigneSelection l;
    l.Element = classe.Classe;
    l.GenreRessource = 2;
    l.LigneClasse = true;
    l.Selectionnable = l.Selectionnable2 = !partieDejaPrise;
    l.Visible = VisibiliteLigneSelection(contexte.RubriquesOuvertes, contexte.AvecFamille, contexte.Genre, 2,
                                         classe.SousFamille, 0);
    l.Cle = classe.Cle;
    bool sousLignes = false;
    // The rows beneath are collected first because the class row goes in ahead of them and must
    // already know whether it has partitions.
    std::vector<TypeLigneSelection> dessous;
    for (std::size_t i = 0; i < classe.Partitions.size(); ++i) {
      const TPartitionGroupe& partition = classe.Partitions[i];
      if (!offertes[i]) continue;
      if (!partition.AvecFamille) {
        TypeLigneSelection lp;
        lp.LignePartition = true;
        lp.Element = partition.Partition;
        lp.GenreRessource = 3;
        lp.Cle = partition.Cle;
        dessous.push_back(lp);
      }
      for (const TPartieGroupe& p : partition.Parties) {
        // Must stay the same test as in the first pass, so that an offered partition yields at
        // least one part row and its heading is never left alone.
        if (Contient(partiesPrises, p.Partie) || !p.Visible) continue;
        TypeLigneSelection lp;
        lp.Element = p.Partie;
        lp.GenreRessource = 3;
        lp.Selectionnable = lp.Selectionnable2 = true;
        lp.Cle = p.Cle;
        dessous.push_back(lp);
      }
    }
    sousLignes = !dessous.empty();
    l.AvecPartitions = sousLignes;
    if (table.Ajouter(l)) contexte.Trouve = true;
    for (const TypeLigneSelection& d : dessous) table.Ajouter(d);
  }
}

// Unlike RemplirClassesEtParties, a taken class stays in the list as an unselectable row, and its
// free parts are still offered. A taken part does not stop the class from being chosen whole.
void RemplirClassesPourPlanning(TTableSelection& table, const TypeReglagesSelection& reglages,
                                TContexteRemplissage& contexte, const std::vector<TClasseGroupe>& classes,
                                const std::vector<Cardinal>& classesPrises, const std::vector<Cardinal>& partiesPrises) {
  for (const TClasseGroupe& classe : classes) {
    if (reglages.ExtraitsUniquement && !classe.Extraite) continue;
    if (!classe.VisiblePreference) continue;
    bool sousLignes = false;
    for (const TPartitionGroupe& partition : classe.Partitions) {
      if (partition.Parties.empty()) continue;
      if (!partition.AvecFamille) {
        TypeLigneSelection lp;
        lp.LignePartition = true;
        lp.Element = partition.Partition;
        lp.GenreRessource = 3;
        lp.Cle = partition.Cle;
        // The |= makes the call each time; a short-circuit || would stop adding rows once one had
        // been accepted.
        sousLignes |= table.Ajouter(lp);
      }
      for (const TPartieGroupe& p : partition.Parties) {
        if (Contient(partiesPrises, p.Partie) || !p.Visible) continue;
        TypeLigneSelection lp;
        lp.Element = p.Partie;
        lp.GenreRessource = 3;
        lp.Selectionnable = lp.Selectionnable2 = true;
        lp.Cle = p.Cle;
        sousLignes |= table.Ajouter(lp);
      }
    }
    TypeLigneSelection l;
    l.Element = classe.Classe;
    l.GenreRessource = 2;
    l.LigneClasse = true;
    l.Selectionnable = l.Selectionnable2 = !Contient(classesPrises, classe.Classe);
    l.Visible = VisibiliteLigneSelection(contexte.RubriquesOuvertes, contexte.AvecFamille, contexte.Genre, 2,
                                         classe.SousFamille, 0);
    l.Cle = classe.Cle;
    // The class row goes in after its parts, since this flag depends on which of them the table
    // accepted.
    l.AvecPartitions = sousLignes;
    if (table.Ajouter(l)) contexte.Trouve = true;
  }
}

// --- sizes and places -------------------------------------------------------------------------

TDispositionSelection DisposerSelection(const TypeReglagesSelection& r, Byte avecNouveau) {
  // Each top is computed from the one above it, so the order of these lines matters. A hidden
  // control still receives a top; only its height drops out of those that follow.
  constexpr Integer H = 17;
  TDispositionSelection d;
  d.BlocUniquement = r.AvecCursus || r.AvecCapacite || r.AvecIntervenants || r.AvecProfsDeLaMatiere ||
                     r.AvecTypesAdequats || r.Site != SiteIndefiniSelection;
  d.Extrait = r.AvecExtraits;
  d.HautExtrait = 2;
  d.Separateur = r.AvecExtraits && (d.BlocUniquement || r.AvecLibre);
  d.HautSeparateur = (d.Extrait ? d.HautExtrait + H : 0) + 3;
  d.Libre = r.AvecLibre;
  d.HautLibre = d.HautSeparateur + 1 + 2;
  d.Separateur2 = d.BlocUniquement && r.AvecLibre;
  d.HautSeparateur2 = (d.Libre ? d.HautLibre + 2 * H : d.HautSeparateur + 1) + 3;
  d.HautLabel = d.HautSeparateur2 + 1 + 2;
  d.HauteurLabel = d.BlocUniquement ? H : 0;
  // ReglerVueSelection reads HautsCases in this same order, so the two arrays must change
  // together. AvecIntervenants stands twice because it shows two boxes.
  const bool montrees[7] = {bool(r.AvecCursus), bool(r.AvecCapacite), r.Site != SiteIndefiniSelection,
                            bool(r.AvecIntervenants), bool(r.AvecIntervenants), bool(r.AvecProfsDeLaMatiere),
                            bool(r.AvecTypesAdequats)};
  Integer haut = d.HautLabel + d.HauteurLabel, cases = 0;
  for (std::size_t i = 0; i < 7; ++i) {
    // A hidden box gets -1 and takes no room, so the next shown box moves up into its place.
    d.HautsCases[i] = montrees[i] ? haut : -1;
    if (montrees[i]) {
      haut += H;
      ++cases;
    }
  }
  // With the extraction box, the free-time choices and only the capacity box, the separators are
  // at 22 and 62, the label at 65 and the box at 82. The height is 17 + 34 + 17 + 1 + 1 + 30 =
  // 100.
  d.HauteurCases = (d.Extrait ? H : 0) + (d.Libre ? 2 * H : 0) + cases * H + (d.Separateur ? 1 : 0) +
                   (d.Separateur2 ? 1 : 0) + (d.BlocUniquement ? d.HauteurLabel + 13 : 8);
  d.HauteurTri = r.AvecTri ? H : 0;
  d.HauteurNouveau = 25 * avecNouveau;
  return d;
}

// Leaves room for three rows, each one pixel taller than its height: rows of 17 with a fixed part
// of 100 give 3 * 18 + 100 + 3 = 157.
Integer HauteurMinimaleSelection(Integer hauteurFixe, Integer hauteurLigne) {
  return 3 * (hauteurLigne + 1) + hauteurFixe + 3;
}

// Asks for at least eight rows, then shrinks if needed. Twenty rows of 17 with a fixed part of 100
// ask for 460. In a main window 600 high with its top at 0, a dialog at 150 falls back to two
// thirds, 400; at 300 it gets the 290 left; at 500 only 90 are left, so it gets the minimum, 157.
Integer HauteurClientSelection(const TMesureSelection& m) {
  Integer h = std::max(m.NombreLignes, 8) * (m.HauteurLigne + 1) + m.HauteurFixe;
  const Integer deuxTiers = m.HauteurPrincipale * 2 / 3;
  // The dialog's top counted with its frame: the client area starts below it.
  const Integer haut = m.HautFiche + m.HauteurCadre;
  // Both conditions are needed: a dialog of at most two thirds of the main height keeps its size
  // even when it runs past the bottom.
  if (h > deuxTiers && haut + h > m.HauteurPrincipale) {
    const Integer reste = m.HautPrincipale + m.HauteurPrincipale - haut - 10;
    if (haut + deuxTiers < m.HauteurPrincipale) h = deuxTiers;
    else if (reste > 150) h = reste;
    else h = HauteurMinimaleSelection(m.HauteurFixe, m.HauteurLigne);
  }
  return h;
}

// Each column counts one extra pixel. Widths 60 and 80 make 142; when the minimum of 200 applies,
// elargissement receives the missing 58. It is reset first, so an earlier value of the caller's
// never survives.
Integer LargeurColonnesSelection(const std::vector<Integer>& largeurs, bool libreOuCursus, bool planningOuvert,
                                 Integer& elargissement) {
  Integer somme = 0;
  for (Integer l : largeurs) somme += l + 1;
  elargissement = 0;
  if (libreOuCursus && !planningOuvert && somme < 200) {
    elargissement = 200 - somme;
    somme = 200;
  }
  return somme;
}

// Lifts the dialog 12 above the place, but not above the main window's top: a place at 5 gives -7,
// brought back to 0. A place that ends below the main window overrides this with a third of the
// way down.
Integer HautSelection(const TRect& place, const TRect& principale) {
  Integer haut = place.Top > 0 ? place.Top - 12 : place.Top;
  if (haut < principale.Top) haut = principale.Top;
  if (place.Bottom > principale.Bottom) haut = principale.Top + principale.Height() / 3;
  return haut;
}

// Tries the right of the place, then its left, then 50 inside the main window. In a window from 0
// to 1000, a place from 700 to 800 and a width of 300 would reach 1100, so the dialog goes to 400.
Integer GaucheSelection(const TRect& place, const TRect& principale, Integer largeur) {
  Integer gauche = place.Right;
  if (gauche < principale.Left) return principale.Left + 50;
  if (gauche + largeur > principale.Right) {
    gauche = place.Left - largeur;
    if (gauche < principale.Left || gauche + largeur > principale.Right) gauche = principale.Left + 50;
  }
  return gauche;
}
