/*
 * Works out what the course list's cells, title, deletion and editing checks need from the course
 * table. The cell routines read the current course, answer a neutral value when there is none, and
 * add up the children when the durations of a parent are asked. The counts walk the whole table
 * and feed the title and the caption. Deletion sorts the selection by the connected user's rights,
 * tells how many were refused, then replaces the course selection before starting the deletion.
 */
#include "display/lists/CellulesCours.h"

#include "data/courses/CommandesCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "display/HotesAffichage.h"
#include "display/lists/TriCours.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "placement/SupOptim.h"
#include "platform/SysUtils.h"

namespace {

// Asked again at each use, so the callbacks of a walk read the record that is current at that
// moment.
TypeCours* C() { return TableCours(); }
bool SansCours() { return !C() || CoursCourant() == 0; }

// Without user settings, weeks 1 to 52 all count as working weeks.
TypeDomaineHebdomadaire SemainesTravail() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p ? p->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

// Only weeks that are both the course's and working weeks count: a placed course of Duree 3 with
// 10 such weeks gives 2 * 3 * 10 = 60. Duree is widened to Int64 before the product, so the
// multiplication is not done in a narrower type.
Int64 DureePlaceeSimple(const TypeCours& c, const TypeDomaineHebdomadaire& travail) {
  if (!EtatPlace(c.Etat)) return 0;
  return 2 * Int64(c.Duree) * TMethodesDomaine::NombreSemaines(c.Semaines * travail);
}

// Neither the placement state nor the working weeks enter here: Duree 3 with 30 sessions gives
// 180, placed or not.
Int64 DureeAnnuelleSimple(const TypeCours& c) { return 2 * Int64(c.Duree) * Int64(c.NombreSeances); }

// The sum of a value over the current parent's children.
template <class Valeur>
Int64 SommeFils(Valeur valeur) {
  Int64 somme = 0;
  // The callback answers false so that the walk goes on to the next child; the parent has to be
  // current when the walk starts.
  ParcourirCoursFils(
      [&] {
        somme += valeur(*C());
        return false;
      },
      false);
  return somme;
}

void Signaler(bool signaler, const std::string& texte) {
  if (signaler) AfficherMessageHook(3, texte, "", MB_OK);
}

}  // namespace

// --- durations -------------------------------------------------------------------------------

Int64 DureePlaceeSurPeriodeCours() {
  if (SansCours()) return 0;
  const TypeDomaineHebdomadaire travail = SemainesTravail();
  // Tested on the current course before its kind is looked at: a parent whose own weeks miss the
  // working weeks gives 0 without its children being visited.
  if ((C()->SemainesPotentielles * travail).EstVide()) return 0;
  if (C()->Genre != GC_Pere) return DureePlaceeSimple(*C(), travail);
  return SommeFils([&travail](const TypeCours& c) { return DureePlaceeSimple(c, travail); });
}

Int64 DureeAnnuelleCours() {
  if (SansCours()) return 0;
  if (C()->Genre != GC_Pere) return DureeAnnuelleSimple(*C());
  return SommeFils([](const TypeCours& c) { return DureeAnnuelleSimple(c); });
}

// --- colours and the shared rule ---------------------------------------------------------------

const std::array<Integer, 6> CouleursEtatCours = {0x0000FF, 0, 0, 0xFF0000, 0x808080, 0};

// A state past the sixth entry gets 0, black, instead of reading outside the array.
Integer CouleurEtatCours(Byte etat) { return etat < CouleursEtatCours.size() ? CouleursEtatCours[etat] : 0; }

bool ValeurPartageeCours(Byte colonne) {
  // True is also the answer for columns without a family rule; through ValeurMontree a parent then
  // shows the value and its children stay blank.
  if (SansCours()) return true;
  namespace k = colonne_cours;
  switch (colonne) {
    case k::Duree: return MemeDureeDansFamille();
    case k::Typologie: return MemeTypologieDansFamille();
    case k::Memo: return MemeMemoDansFamille();
    case k::Pond: return MemePonderationDansFamille();
    case k::PondT2: return MemeSecondePonderationDansFamille();
    case k::Eff: return MemeEffectifDansFamille();
    case k::EffCalcule: return MemeEffectifCalculeDansFamille();
    case k::Site: return MemeSiteDansFamille(SemainesTravail());
    default: return true;
  }
}

bool ValeurMontree(Byte genre, bool partagee) {
  if (genre == GC_Pere) return partagee;
  if (genre == GC_Fils) return !partagee;
  return true;
}

// --- texts -----------------------------------------------------------------------------------

std::string TexteDureeCours() { return SansCours() ? "" : TexteHeure(Integer(2 * C()->Duree)); }

std::string TexteEffectifListeCours() {
  if (SansCours() || C()->Effectif == 0) return "-";
  return IntToStr(C()->Effectif);
}

std::string TexteEffectifCalculeListeCours() { return SansCours() ? "-" : TexteEffectifCalculeCours(); }

std::string TexteDateModificationCours() { return LibelleDateMarquageCours(); }

std::string PremiereLigneMemoCours(bool& suite) {
  // Cleared before the call, so the caller never reads an unset flag.
  suite = false;
  return LibelleMemoCours(2, " ", &suite);
}

std::string TexteRaisonEchecCours() {
  if (SansCours() || C()->Etat != EC_EnEchec || C()->OctetSolveur == 0) return "";
  const Byte code = C()->OctetSolveur;
  const Cardinal ressource = C()->RessourceBloquante;
  TFicheRessource r{};
  // When the blocking resource is 0 or cannot be read, the kind falls back to room: the keys can
  // still be chosen, and the name stays empty.
  const bool existe = Ressources() && ressource != 0 && XiCopierFiche(Ressources(), ressource, &r);
  const Byte genre = existe ? r.Genre : Byte(GenreSalle);
  const std::vector<std::string> cles = ClesRaisonEchec(code, genre);
  std::string texte;
  for (const std::string& cle : cles) texte += (texte.empty() ? "" : " ") + TraduireCle(cle);
  // Only the reasons in this range of codes carry a resource name; the comparison relies on the
  // RE_ codes between the two bounds being contiguous.
  if (code >= RE_PasAssezDePlaces && code <= RE_MaximumJournalier && !texte.empty()) {
    std::string nom;
    if (existe) nom = genre == GenreProfesseur ? NomCompletProfesseurNumero(ressource, true, true) : LireChaineCourte(r.Nom, 30);
    // The translated text is a format whose one argument is the name: the
    // name goes in as an argument, never as format text.
    try {
      texte = Format(texte, {nom});
    } catch (const std::exception&) {
      // A translation that Format rejects still shows the name, added after a space.
      texte += " " + nom;
    }
  }
  return texte;
}

// --- counts ------------------------------------------------------------------------------------

TypeComptesListeCours CompterListeCours() {
  TypeComptesListeCours comptes;
  if (!C()) return comptes;
  PourChaqueCours([&comptes] {
    // The three tests are nested, so Lignes <= DansPeriode <= Affiches holds for the title and the
    // caption.
    const TypeCours& c = *C();
    if (!c.Visible) return false;
    ++comptes.Affiches;
    if (!c.DansPeriode) return false;
    ++comptes.DansPeriode;
    if (c.Extrait) ++comptes.Lignes;
    return false;
  });
  return comptes;
}

std::string TitreListeCours(const TypeComptesListeCours& n) {
  if (n.Lignes > 0) return TraduireCle("SupConstCours1");
  if (n.Affiches > 0) return TraduireCle("EcrCoursAucunCoursExtraitSur") + " " + IntToStr(n.Affiches) + ".";
  return TraduireCle("EcrCoursAucunCoursCree");
}

std::string LibelleExtractionListeCours(const TypeComptesListeCours& n) {
  // With 2 rows, 3 courses in the period and 5 displayed, the caption reads "2 / 3   (5)"; without
  // rows the same 5 give "0 / 5".
  if (n.Lignes > 0)
    return IntToStr(n.Lignes) + " / " + IntToStr(n.DansPeriode) + "   (" + IntToStr(n.Affiches) + ")";
  if (n.Affiches > 0) return "0 / " + IntToStr(n.Affiches);
  return "0/0";
}

Integer NombreCoursNonFils(const TypeTableIndices& cours) {
  Integer n = 0;
  for (Cardinal i = 0; i < cours.NombreElements; ++i)
    if (CopieCours(cours.Elements[i]).Genre != GC_Fils) ++n;
  return n;
}

// --- deletion ----------------------------------------------------------------------------------

bool CoursSupprimableParConnecte(Cardinal cours) {
  if (!C() || !ExisteCours(cours) || EnConsultation()) return false;
  if (DroitSupprimerCours()) return true;
  // Without this test an empty user code would equal an empty owner field, and courses without an
  // owner would pass as the user's own.
  if (CodeUtilisateurConnecte.empty()) return false;
  TypeCours c = CopieCours(cours);
  if (c.Genre == GC_Fils) {
    // CoursPere works from the current course, so the child is made current for the time of this
    // block and the guard then puts the previous one back. If no parent is found, the child's own
    // owner decides.
    TGardeCours garde;
    LireCours(cours);
    const Cardinal pere = CoursPere();
    if (pere != 0) c = CopieCours(pere);
  }
  return LireChaineCourte(c.Proprietaire, 3) == CodeUtilisateurConnecte;
}

void TrierCoursSupprimables(const TypeTableIndices& selection, TypeTableIndices& permis, TypeTableIndices& refuses) {
  // Both results are freed before the selection is read, so neither may be the same object as the
  // selection.
  TableIndLiberer(permis);
  TableIndLiberer(refuses);
  for (Cardinal i = 0; i < selection.NombreElements; ++i)
    TableIndInsererTrie(selection.Elements[i], CoursSupprimableParConnecte(selection.Elements[i]) ? permis : refuses);
}

Integer SupprimerCoursListe(const TypeTableIndices& selection) {
  TSelectionCoursLocale permis, refuses;
  TrierCoursSupprimables(selection, permis, refuses);
  if (refuses.NombreElements > 0)
    AfficherMessageHook(3,
                        TraduireCle("EcrListeCoursSuppressionRefusee") + " " +
                            IntToStr(Integer(refuses.NombreElements)),
                        "", MB_OK);
  // Comes after the refusal message, so a user who may delete none of the courses is still told
  // why nothing happens.
  if (permis.NombreElements == 0) return 0;
  // The deletion takes no list of its own: it acts on the course selection, which therefore has to
  // be replaced by the permitted courses first.
  ServicesHotesAffichage.SelectionnerCours(permis, false, SemainesTravail());
  ServicesHotesAffichage.SupprimerCoursSelectionnesOuExtraits(1, 0);
  return Integer(permis.NombreElements);
}

// --- editing checks ----------------------------------------------------------------------------

bool VerifierCoursFils(bool signaler) {
  if (SansCours() || C()->Genre != GC_Fils) return true;
  Signaler(signaler, TraduireCle("EcrCoursPasEditerCoursFils"));
  return false;
}

bool VerifierCoursVerrouille(bool signaler) {
  if (SansCours()) return true;
  TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user settings the set of locking states is empty and the edit goes on.
  const Byte verrous = p ? p->VerrouillageSouple(true) : 0;
  if (!EtatDansEnsemble(C()->Etat, verrous)) return true;
  Signaler(signaler, TraduireCle("EcrCoursPasEditerCoursVerouille") + "\r\n" +
                         TraduireCle("EcrCoursIlVousFaudraDeverouiller"));
  return false;
}

bool VerifierCoursProtege(bool signaler) {
  if (SansCours() || !AccesAuCoursProtege()) return true;
  Signaler(signaler, TraduireCle("EcrCoursAccesProtege") + " " + LireChaineCourte(C()->Proprietaire, 3) + " " +
                         TraduireCle("SupConstPeut_léditer_!4"));
  return false;
}
