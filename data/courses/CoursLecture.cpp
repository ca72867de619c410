// Stored courses: a record of any layout read into the course buffer, every
// reference looked up (a missing one replaced as the layout's rules say),
// and the buffer written in the current layout.
#include <cstring>

#include "data/courses/ConversionPlaces.h"
#include "data/courses/CoursDispositions.h"
#include "data/courses/Cours_p.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupSite.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetBase.h"
#include "platform/SysUtils.h"

namespace {

bool referencesRemplacees = false;

// A missing reference replaced: the session is marked modified while a
// base is read (the layouts that say so).
void Remplacee(bool marquer) {
  if (!marquer) return;
  referencesRemplacees = true;
  if (BaseExiste(NumeroNetBaseCourante) && NetBaseNumero(NumeroNetBaseCourante)->Option(OB_SansCommandes))
    SignalerModificationDonnees();
}

// A weighting of a stored identifier; record 1 for one that is missing, 0,
// or above the number of weightings (none when there is no record 1
// either: a course never names a record that does not exist).
Cardinal Ponderation(Integer identifiant, bool marquer) {
  const Cardinal n = identifiant > 0 ? PonderationDeNumeroReseau(identifiant) : 0;
  if (n != 0 && n <= XiNombreFiches(Ponderations())) return n;
  Remplacee(marquer);
  return ValeurPonderation(1) != 0 ? 1 : 0;
}

}  // namespace

bool ReferencesCoursRemplacees() {
  const bool r = referencesRemplacees;
  referencesRemplacees = false;
  return r;
}

bool LireCoursStocke(std::size_t rang, const Byte* stocke, TypeCours& c, bool garderExtraction) {
  TCoursStocke s;
  DecoderCoursStocke(rang, stocke, s);
  const Byte extrait = c.Extrait;
  // The oldest layouts start from a new course's values; the others from
  // zeros, visible (the visibility rules decide later).
  if (s.InitialiserAvant) {
    InitialiserCours(c);
  } else {
    std::memset(static_cast<void*>(&c), 0, sizeof c);
    c.Visible = 1;
  }
  const bool marquer = s.MarquerReferences;
  // 1. Subject: record 1 when missing (none when there is no record 1
  // either).
  c.Matiere = cours_p::MatiereDAdresse(s.Matiere);
  if (c.Matiere == 0) {
    c.Matiere = cours_p::MatiereExiste(1) ? 1 : 0;
    Remplacee(marquer);
  }
  // 2. Plain values.
  c.Genre = s.Genre;
  c.Etat = s.Etat;
  c.ValeurPlacement = s.ValeurPlacement;
  c.Place = s.Place;
  c.Duree = s.Duree;
  c.Semaines = s.Semaines;
  c.SemainesPotentielles = s.SemainesPotentielles;
  c.NombreSeances = s.NombreSeances;
  c.ModePlace = s.ModePlace;
  c.SeancesMobiles = s.SeancesMobiles ? 1 : 0;
  c.DifferencesFamille = s.DifferencesFamille;
  c.ValeurReservee = s.ValeurReservee;
  // 3. Weightings. One stored weighting is the second one in an
  // apprentice centre, the first one elsewhere; the other is record 1.
  if (s.UnePonderation) {
    const Cardinal p = Ponderation(s.Ponderation, marquer);
    const bool cfa = ParametresBase() && ParametresBase()->CFA();
    const Cardinal premiere = ValeurPonderation(1) != 0 ? 1 : 0;
    c.Ponderation = cfa ? premiere : p;
    c.PonderationT2 = cfa ? p : premiere;
  } else {
    c.Ponderation = Ponderation(s.Ponderation, marquer);
    c.PonderationT2 = Ponderation(s.PonderationT2, marquer);
  }
  // 4. Typology: none stored gives the default one.
  if (s.Typologie <= 0) {
    c.Typologie = NumeroTypologieParDefaut();
  } else {
    c.Typologie = cours_p::TypologieDAdresse(s.Typologie);
    const Integer nombre = NombreTypologiesCours();
    if (c.Typologie == 0 || (s.TypologieParRang && nombre > 0 && c.Typologie > Cardinal(nombre))) {
      c.Typologie = NumeroTypologieParDefaut();
      Remplacee(marquer);
    }
  }
  // 5. Grouping: none stored is none; one not found too, with the mark.
  c.Regroupement = 0;
  if (s.AvecRegroupement && s.Regroupement > 0) {
    c.Regroupement = RegroupementDAdresse(s.Regroupement);
    if (c.Regroupement == 0) Remplacee(marquer);
  }
  // 6. The extraction.
  c.Extrait = garderExtraction ? extrait : 0;
  // 7. Protection, owner, memo (a text of an old layout becomes a memo).
  c.Protege = s.Protege;
  EcrireChaineCourte(c.Proprietaire, 3, s.Proprietaire);
  c.Memo = s.MemoEnTexte ? CreerMemoCours(s.TexteMemo) : MemoDeNumero(s.NumeroMemo);
  c.Effectif = s.Effectif;
  // 8. The stamp; layouts without one are stamped by whoever opens them.
  if (s.AvecMarque) {
    EcrireChaineCourte(c.InitialesMarque, 3, s.InitialesMarque);
    c.DateMarque = s.DateMarque;
  } else {
    EcrireChaineCourte(c.InitialesMarque, 3, CodeUtilisateurConnecte);
    c.DateMarque = Now();
  }
  c.CodeMarque = s.CodeMarque;
  // 9. The site of that number.
  c.Site = s.Site != 0 ? SiteDIdentifiant(Cardinal(s.Site)) : 0;
  // 10. In period, 11. not a working copy.
  c.DansPeriode = CoursLuDansPeriodeUtilisateur(c) ? 1 : 0;
  c.Transitoire = 0;
  c.CoursCopie = 0;
  // 12. A base read on another week grid.
  TGrilleSemaine fichier, courante;
  if (ServicesCours.GrillesConversion(fichier, courante))
    ConvertirPlaceCours(c, fichier, courante);
  return true;
}

bool LireCoursStockeAdresse(std::size_t rang, const Byte* stocke, TypeCours& c, Integer adresse) {
  const bool lu = LireCoursStocke(rang, stocke, c, false);
  c.Adresse = adresse;
  return lu;
}

bool EcrireCoursStocke(const TypeCours& c, Byte* stocke) {
  // A working copy never reaches the file.
  if (c.Transitoire == 1) return false;
  TCoursStocke s;
  s.Matiere = cours_p::AdresseMatiere(c.Matiere);
  s.Genre = c.Genre;
  s.Etat = c.Etat;
  s.ValeurPlacement = c.ValeurPlacement;
  s.Place = c.Place;
  s.Duree = c.Duree;
  s.Semaines = c.Semaines;
  s.SemainesPotentielles = c.SemainesPotentielles;
  s.NombreSeances = c.NombreSeances;
  s.ValeurReservee = c.ValeurReservee;
  s.ModePlace = c.ModePlace;
  s.SeancesMobiles = c.SeancesMobiles != 0;
  s.DifferencesFamille = c.DifferencesFamille;
  s.Protege = c.Protege;
  s.Proprietaire = LireChaineCourte(c.Proprietaire, 3);
  s.NumeroMemo = NumeroDeMemo(c.Memo);
  s.Effectif = c.Effectif;
  s.InitialesMarque = LireChaineCourte(c.InitialesMarque, 3);
  s.DateMarque = c.DateMarque;
  s.CodeMarque = c.CodeMarque;
  s.Site = c.Site != 0 ? Integer(IdentifiantDeSite(c.Site)) : 0;
  s.Ponderation = NumeroReseauPonderation(c.Ponderation);
  s.PonderationT2 = NumeroReseauPonderation(c.PonderationT2);
  // A typology whose record is gone is written as typology record 1.
  if (c.Typologie != 0) {
    s.Typologie = cours_p::AdresseTypologie(c.Typologie);
    if (s.Typologie == 0) s.Typologie = cours_p::AdresseTypologie(1);
  }
  s.Regroupement = AdresseRegroupement(c.Regroupement);
  EncoderCoursStocke(s, stocke);
  return true;
}
