// The Velbrik run: preparation, the tables, the restoration.
#include "exchange/velbrik/ExportVelbrik.h"

#include <algorithm>
#include <cstdio>

#include "containers/EnsembleNumeros.h"
#include "data/courses/LotRafraichissements.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupFractionnementCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "application/SupDebug.h"
#include "database/RecordStore.h"
#include "exchange/velbrik/TablesVelbrik.h"
#include "framework/Traduction.h"

namespace {

// The order in which PreparerExportVelbrik walks the courses when it gathers its candidates.
constexpr Integer IndexCours1 = 1;
// Keeps the number within the five digits of "_GR_%.5d": the last name tried is "_GR_99999", nine
// characters and a NUL in a buffer of 16.
constexpr Integer EssaisNomGroupeMax = 99999;

void AjouterTrie(std::vector<Cardinal>& liste, Cardinal n) {
  const auto it = std::lower_bound(liste.begin(), liste.end(), n);
  if (it == liste.end() || *it != n) liste.insert(it, n);
}

// What the preparation did to the base, as record numbers, so that the restoration and the final
// deletion can undo exactly that. The two pointers borrow the caller's objects and must not
// outlive them.
struct TExportEnCours {
  std::vector<Cardinal> cours, liens, groupes;
  TRapportExportVelbrik* rapport;
  std::vector<TGroupeEtComposition>* compositions;
};

// Splits the current course into one course per week, collecting the
// courses of its family.
void DecouperCoursParSemaine(TExportEnCours& e, Cardinal numero) {
  if (!LireCours(numero)) return;
  // Each pass hands all weeks but the last to FractionnerCours, then goes on with the course it
  // reports. For weeks {3, 5, 9}, `autres` is {3, 5} and the count passed is 2. A split that fails
  // ends the loop, not the run.
  while (TMethodesDomaine::NombreSemaines(TableCours()->Semaines) > 1) {
    TypeDomaineHebdomadaire autres = TableCours()->Semaines;
    const Integer derniere = TMethodesDomaine::DerniereSemaine(autres);
    TMethodesDomaine::RetirerSemaines(derniere, derniere, autres);
    TResultatFractionnement r;
    if (!FractionnerCours(autres, Cardinal(TMethodesDomaine::NombreSemaines(autres)),
                          TypeDomaineHebdomadaire::Intervalle(1, 52), r) ||
        r.CoursPlace == 0 || !LireCours(r.CoursPlace))
      break;
  }
  if (TableCours()->Genre == GC_Simple) {
    AjouterTrie(e.cours, CoursCourant());
    return;
  }
  // A course that is no longer simple belongs to a family: its placed children are collected from
  // the father. A family reached from several candidates is still listed once, thanks to the
  // sorted insertion.
  AllerAuCoursPere();
  ParcourirCoursFils(
      [&e] {
        if (EtatPlace(TableCours()->Etat)) AjouterTrie(e.cours, CoursCourant());
        return false;
      },
      false);
}

// Works on the current course, so the caller reads it first; the result is sorted and without
// duplicates.
std::vector<Cardinal> RessourcesDuCours(Byte genre) {
  std::vector<Cardinal> r;
  const TypeDomaineHebdomadaire semaines = TableCours()->Semaines;
  ParcourirRessourcesDuCoursDeGenre(
      genre,
      [&r] {
        AjouterTrie(r, XiNumeroCourant(Ressources()));
        return false;
      },
      semaines, false);
  return r;
}

// A group "_GR_nnnnn" of the first free name, or 0 when the creation is
// refused for another reason than a taken name.
Cardinal CreerGroupeExport(std::string& nom) {
  // Numbers are tried from 1, so with "_GR_00001" taken the group becomes "_GR_00002". `nom` is
  // set only once the creation has succeeded.
  for (Integer n = 1; n <= EssaisNomGroupeMax; ++n) {
    char texte[16];
    std::snprintf(texte, sizeof texte, "_GR_%.5d", int(n));
    if (AllerRessourceCodeNom(GenreGroupe, "", texte)) continue;  // taken
    if (!CreerRessource(GenreGroupe, "", texte, 0, false, 0, "")) return 0;
    nom = texte;
    return XiNumeroCourant(Ressources());
  }
  return 0;
}

void RegrouperPublicCours(TExportEnCours& e, Cardinal cours) {
  if (!LireCours(cours)) return;
  std::vector<Cardinal> classes = RessourcesDuCours(GenreClasse);
  std::vector<Cardinal> parties = RessourcesDuCours(GenrePartieTD);
  for (Cardinal p : RessourcesDuCours(GenrePartieOption)) AjouterTrie(parties, p);
  // A single class without parts is already one audience and needs no group; one part, or two
  // classes, is enough to require one.
  if (parties.empty() && classes.size() <= 1) return;
  for (Cardinal p : parties) AjouterTrie(classes, p);
  // A group that already has this composition is reused and stays out of e.groupes, so the final
  // deletion cannot remove it.
  Cardinal groupe = ChercherGroupeDeComposition(classes);
  if (groupe == 0) {
    std::string nom;
    groupe = CreerGroupeExport(nom);
    if (groupe == 0) {
      e.rapport->GroupesNonCrees.push_back(cours);
      return;
    }
    AjouterTrie(e.groupes, groupe);
    e.compositions->push_back({nom, classes});
    for (Cardinal m : classes) AjouterComposanteAuGroupe(m, groupe);
  }
  // The course is read again because the work on groups may have changed the current record. A
  // link that already exists is not noted in e.liens, otherwise the restoration would delete a
  // link that belonged to the base.
  if (!LireCours(cours) || AllerARelationCoursRessource(cours, groupe, 0)) return;
  if (AjouterRessourceAuCours(cours, groupe, TableCours()->Semaines))
    AjouterTrie(e.liens, XiNumeroCourant(TableRelationsCours()));
}

void PreparerExportVelbrik(TExportEnCours& e, TDateTime dateExport) {
  // Merging is held off before the first split, or the one-week courses could be joined again
  // while the tables are being written; RestaurerApresExportVelbrik lifts this.
  BloquerFusionCoursFils();
  EmpilerCoursCourant();
  // The candidates are listed before any split, since splitting changes the very table this loop
  // walks.
  std::vector<Cardinal> candidats;
  for (bool lu = XiPremier(TableCours(), IndexCours1); lu; lu = XiSuivant(TableCours(), IndexCours1))
    if (CoursExportableVelbrik(dateExport)) candidats.push_back(XiNumeroCourant(TableCours()));
  for (Cardinal c : candidats) DecouperCoursParSemaine(e, c);
  for (Cardinal c : std::vector<Cardinal>(e.cours)) RegrouperPublicCours(e, c);
  DepilerCoursCourant();
}

void RestaurerApresExportVelbrik(TExportEnCours& e) {
  // The added links go first, while merging is still blocked; the families are merged only after
  // the block is lifted.
  for (Cardinal l : e.liens)
    if (XiLire(TableRelationsCours(), l)) XiSupprimer(TableRelationsCours());
  e.liens.clear();
  DebloquerFusionCoursFils();
  TEnsembleNumeros familles;
  for (Cardinal c : e.cours) TableIndInsererTrie(c, familles);
  FusionnerCoursFilsListe(familles);
  e.cours.clear();
}

// The capped values in the debug log, one line each under a heading naming
// the folder; a log that cannot be written loses only these lines.
void JournaliserValeursPlafonnees(const std::string& dossier, const std::vector<TValeurPlafonneeVelbrik>& valeurs) {
  if (valeurs.empty()) return;
  std::string texte = "\r\n" + TraduireCleFormat("SupDBaseValeursPlafonneesJournal_S", {dossier}) + "\r\n";
  for (const TValeurPlafonneeVelbrik& v : valeurs) texte += TexteValeurPlafonneeVelbrik(v) + "\r\n";
  try {
    EcrireJournalDebug(texte);
  } catch (const Exception&) {
  }
}

}  // namespace

THook<void(const std::string& texte, const std::function<void()>& etape)> EtapeExportVelbrikHook{
    [](const std::string&, const std::function<void()>& etape) { etape(); }};

bool CoursExportableVelbrik(TDateTime dateExport) {
  const TypeCours& c = *TableCours();
  if (c.Genre == GC_Pere || !EtatPlace(c.Etat)) return false;
  // Only the last week counts: a course of weeks 3 and 10 is exported whole as long as the last
  // working day of week 10 has not passed. A course without weeks is refused.
  const Integer derniere = TMethodesDomaine::DerniereSemaine(c.Semaines);
  if (derniere <= 0) return false;
  return DateDuJourDeSemaineNumero(ParametresBase()->DernierJourOuvre(), derniere, PremiereDateBase()) >= dateExport;
}

TRapportExportVelbrik ExporterVersVelbrik(const std::string& dossier, Byte mode,
                                          std::vector<TGroupeEtComposition>& groupes, TDateTime dateExport,
                                          const std::function<bool()>& demanderConservation,
                                          const std::function<void()>& pendantEcriture) {
  TRapportExportVelbrik rapport;
  // The upper bound is the day after the last date, so a time during the last day is still
  // accepted: with a last date of 45000, 45000.75 passes and 45001 does not.
  if (dateExport < PremiereDateBase() || dateExport >= DerniereDateBase() + 1) dateExport = PremiereDateBase();
  TExportEnCours e{{}, {}, {}, &rapport, &groupes};
  TypeParametreEcritureDBase p;
  p.RepertoireDestination = dossier;
  const auto restaurer = [&e] {
    EtapeExportVelbrikHook("Restauration en cours ...", [&e] { RestaurerApresExportVelbrik(e); });
  };
  {
    // The grids and the course list are refreshed once, when the base is
    // back, not at each split, link and merge.
    TLotRafraichissementsCours lot;
    try {
      EtapeExportVelbrikHook("Préparation de l'export ...", [&e, dateExport] { PreparerExportVelbrik(e, dateExport); });
      // Copied now because the restoration empties e.cours.
      rapport.CoursExportes = e.cours;
      if (pendantEcriture) pendantEcriture();
      EtapeExportVelbrikHook("Export vers Velbrik en cours ...",
                             [&p, &e, dateExport] { EcrireTablesVelbrik(p, e.cours, dateExport); });
    } catch (...) {
      // Also reached when the preparation stops halfway: the lists then hold what was done so far.
      // dBase errors do not come through here; they return in p.Reussi and p.Erreur.
      restaurer();
      throw;
    }
    // Outside the try, so a restoration that throws is not run a second time.
    restaurer();
  }
  rapport.Reussi = p.Reussi;
  rapport.Erreur = p.Erreur;
  rapport.ValeursPlafonnees = p.ValeursPlafonnees;
  JournaliserValeursPlafonnees(dossier, rapport.ValeursPlafonnees);
  rapport.GroupesCrees = e.groupes;
  bool supprimer = mode == 1;
  // The question is put only when the run created a group; without a callback the groups are kept.
  if (mode == 0 && !e.groupes.empty() && demanderConservation) supprimer = !demanderConservation();
  if (supprimer) {
    EtapeExportVelbrikHook(TraduireCle("SupDBaseSuppressionGroupe"), [&e] {
      for (Cardinal g : e.groupes) SupprimerRessourceNumero(g);
    });
    rapport.GroupesSupprimes = true;
  }
  return rapport;
}
