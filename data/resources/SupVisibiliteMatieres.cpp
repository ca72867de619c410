// The subjects' visibility for the connected user and the courses' visible
// flags.
#include "data/resources/SupVisibiliteMatieres.h"

#include <cstring>

#include "containers/EnsembleNumeros.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibilite_p.h"
#include "framework/ComparateursCles.h"
#include "platform/ByteOrder.h"

using namespace visibilite;

// Keeps one visibility value per subject and derives from it, and from the resources' visibility,
// the shown flag of each course it is asked to update. Subjects and courses are reached through
// the hooks of ReferencesMatieresCours, and the small wrappers turn an unset hook into "no
// subject". The routines make a subject current, look up its record by identifier, then read or
// write that record, with guards putting the subject or course back afterwards. A course is shown
// through its subject first and its resources second, and a parent course shares one flag with its
// children.
TFicheVisibiliteMatiere* VisibilitesMatieres = nullptr;
TReferencesMatieresCours ReferencesMatieresCours;

namespace {

TPilePositions Pile;
TFicheVisibiliteMatiere*& V() { return VisibilitesMatieres; }
TReferencesMatieresCours& R() { return ReferencesMatieresCours; }

constexpr Integer GenreListeMatieres = 1;

// Keeps the current subject over a scope.
struct TGardeMatiere {
  TGardeMatiere() {
    if (R().EmpilerMatiereCourante) R().EmpilerMatiereCourante();
  }
  ~TGardeMatiere() {
    if (R().DepilerMatiereCourante) R().DepilerMatiereCourante();
  }
};

// Keeps the current course over a scope.
struct TGardeCours {
  TGardeCours() {
    if (R().EmpilerCoursCourant) R().EmpilerCoursCourant();
  }
  ~TGardeCours() {
    if (R().DepilerCoursCourant) R().DepilerCoursCourant();
  }
};

// Record number 0 stands for no subject, which is also the answer while the hook is unset.
Cardinal MatiereCourante() { return R().MatiereCourante ? R().MatiereCourante() : 0; }
bool AllerMatiere(Cardinal n) { return n != 0 && R().AllerMatiere && R().AllerMatiere(n); }
bool AllerMatiereParIdentifiant(Cardinal id) { return R().AllerMatiereParIdentifiant && R().AllerMatiereParIdentifiant(id); }
std::string ProprietaireMatiere() { return R().ProprietaireMatiereCourante ? R().ProprietaireMatiereCourante() : ""; }

// Clears the record buffer to use it as the search key. On success the record found is current and
// may be modified; on a miss record 0 is read, which ModifierVisibiliteMatiereCourante refuses.
bool ChercherIdentifiant(Cardinal identifiant) {
  InitialiserVisibiliteMatiere();
  V()->Identifiant = identifiant;
  XiChercher(V(), 1);
  if (XiStatut == 1) return true;
  XiLire(V(), 0);
  return false;
}

// The subjects list is the list shown; its selection, when asked.
bool ListeMatieresAffichee() {
  return ServicesAffichage.GenreListeCourant() == GenreListeMatieres;
}
void SelectionMatieres(TypeTableIndices& selection) {
  ServicesAffichage.SelectionDeListe(GenreListeMatieres, selection);
}

// Applies `valeur` to every record whose subject exists and which the test
// accepts (the subject current); the session is marked once.
void ModifierSelon(Byte valeur, const std::function<bool()>& accepter) {
  if (!V()) return;
  TGardeTable garde(V());
  TGardeMatiere gm;
  for (bool lu = XiPremier(V(), 1); lu; lu = XiSuivant(V(), 1)) {
    // The order matters: the test reads the owner of the current subject, so the record's subject
    // must have been made current first. A record whose subject is missing is left as it is.
    if (!AllerMatiereParIdentifiant(V()->Identifiant) || !accepter()) continue;
    V()->Visible = valeur;
    XiModifier(V());
  }
  Marquer();
}

// A subject without a record counts as not visible. With two selected subjects valued 1 and 0,
// asking for visible and asking for not visible both answer true; an empty selection answers false
// to both.
bool SelectionContient(bool visible) {
  if (!ListeMatieresAffichee()) return false;
  TEnsembleNumeros s;
  SelectionMatieres(s);
  for (Cardinal i = 0; i < s.NombreElements; ++i) {
    if ((VisibiliteMatiere(s.Elements[i]) != 0) == visible) return true;
  }
  return false;
}

}  // namespace

void CreerTableVisibilitesMatiere() {
  LibererTableVisibilitesMatiere();
  XiCreer(V(), 0, Integer(sizeof(TFicheVisibiliteMatiere)), 1);
  XiDeclarerIndex(V(), 1, 1, true);
  // The identifier as four raw bytes in memory order.
  XiDeclarerCle(V(), 1, 1, &V()->Identifiant, 4, ComparerOctets);
}

void LibererTableVisibilitesMatiere() {
  if (V()) XiLiberer(V());
  V() = nullptr;
  Pile.pile.clear();
}

void InitialiserVisibiliteMatiere() {
  if (V()) std::memset(static_cast<void*>(V()), 0, sizeof *V());
}
void SauverPointeurVisibiliteMatiere() { Pile.Sauver(V()); }
void RestaurerPointeurVisibiliteMatiere() { Pile.Restaurer(V()); }

bool LireVisibilitesMatiere(TStream& flux, Integer nombre) {
  if (!V()) return false;
  TGardeTable garde(V());
  // One guard covers the whole part, since the routine below moves the current subject for each
  // record read.
  TGardeMatiere gm;
  return LirePartie(flux, nombre, ReglagesAvecVisibilites(VersionReglagesUtilisateur), TailleVisibiliteMatiere,
                    "visibilité des matières", [](const Byte* s) {
                      const Cardinal identifiant = GetLE32(s);
                      // A subject deleted since the settings were written: dropped.
                      if (!AllerMatiereParIdentifiant(identifiant)) return;
                      InitialiserVisibiliteMatiere();
                      V()->Identifiant = identifiant;
                      V()->Visible = s[4];
                      XiAjouter(V());  // a duplicate is refused by the index
                    });
}

bool EcrireVisibilitesMatiere(TStream& flux) {
  return EcrirePartie(flux, V(), 1, TailleVisibiliteMatiere, [](Byte* s) {
    PutLE32(s, V()->Identifiant);
    s[4] = V()->Visible;
  });
}

bool CreerVisibiliteMatiere(Cardinal matiere, Byte valeur) {
  if (!V()) return false;
  Cardinal identifiant = 0;
  {
    // The guard ends with this block, so the caller's subject is current again before the
    // visibility record is filled. A record number of 0 is refused by AllerMatiere.
    TGardeMatiere gm;
    if (!AllerMatiere(matiere)) return false;
    identifiant = R().IdentifiantMatiereCourante ? R().IdentifiantMatiereCourante() : 0;
  }
  InitialiserVisibiliteMatiere();
  V()->Identifiant = identifiant;
  V()->Visible = valeur;
  if (!XiAjouter(V())) return false;
  Marquer();
  return true;
}

bool CreerVisibiliteDefautMatiereCourante() {
  if (BaseEnLecture()) return true;
  if (!V() || MatiereCourante() == 0) return false;
  // Looking for an existing record moves the table. The former position is read back when the
  // subject already has a record or when the creation fails, but not after a creation.
  const Cardinal avant = XiNumeroCourant(V());
  if (AllerVisibiliteMatiereCourante()) {
    XiLire(V(), avant);
    return false;
  }
  const Byte valeur = VisibiliteParDefautProprietaire(ProprietaireMatiere());
  if (CreerVisibiliteMatiere(MatiereCourante(), valeur)) return true;
  XiLire(V(), avant);
  return false;
}

void CreerVisibilitesMatiereManquantes() {
  if (!V() || !R().PourChaqueMatiere) return;
  TGardeTable garde(V());
  TGardeMatiere gm;
  // The routine answers false whatever happened, so that one subject with a record already does
  // not end the walk.
  R().PourChaqueMatiere(TOrdreMatieres::Identifiants, [] {
    CreerVisibiliteDefautMatiereCourante();
    return false;
  });
}

bool ModifierVisibiliteMatiereCourante(Byte valeur) {
  if (!V() || XiNumeroCourant(V()) == 0) return false;
  V()->Visible = valeur;
  const bool ok = XiModifier(V());
  Marquer();
  return ok;
}

void ModifierVisibiliteMatieresSelection(Byte valeur) {
  // Only the subjects list's selection holds subjects.
  if (!V() || !ListeMatieresAffichee()) return;
  TEnsembleNumeros s;
  SelectionMatieres(s);
  TGardeTable garde(V());
  bool modifie = false;
  for (Cardinal i = 0; i < s.NombreElements; ++i) {
    // This is more than a test: it leaves the subject's visibility record current, and the two
    // lines below write to that record. The current subject itself is restored.
    if (!ExisteVisibiliteMatiere(s.Elements[i])) continue;
    V()->Visible = valeur;
    XiModifier(V());
    modifie = true;
  }
  // Unlike the changes by owner, a selection in which no subject has a record leaves the session
  // unmarked.
  if (modifie) Marquer();
}

// Goes through the records without looking up their subjects, so it needs no hook and also changes
// a record whose subject cannot be found.
void ModifierToutesVisibilitesMatiere(Byte valeur) {
  if (!V()) return;
  TGardeTable garde(V());
  for (bool lu = XiPremier(V(), 1); lu; lu = XiSuivant(V(), 1)) {
    V()->Visible = valeur;
    XiModifier(V());
  }
  Marquer();
}

void ModifierVisibiliteMatieresDuProfil(Byte valeur, const std::string& profil) {
  ModifierSelon(valeur, [&] { return ProprietaireDuProfil(ProprietaireMatiere(), profil); });
}

void ModifierVisibiliteMatieresDeUtilisateur(Byte valeur, const std::string& code) {
  ModifierSelon(valeur, [&] { return ProprietaireEst(ProprietaireMatiere(), code); });
}

bool SupprimerVisibiliteMatiereCourante() {
  // The search makes the subject's record current; without it the deletion would hit whichever
  // record was current before.
  if (!AllerVisibiliteMatiereCourante()) return false;
  const bool ok = XiSupprimer(V());
  Marquer();
  return ok;
}

bool AllerVisibiliteMatiereCourante() {
  if (!V() || MatiereCourante() == 0 || !R().IdentifiantMatiereCourante) return false;
  return ChercherIdentifiant(R().IdentifiantMatiereCourante());
}

bool ExisteVisibiliteMatiere(Cardinal matiere) {
  if (!V()) return false;
  TGardeMatiere gm;
  return AllerMatiere(matiere) && AllerVisibiliteMatiereCourante();
}

// Reads the current subject, not the current course's: for a course, its subject has to be made
// current first, as CoursCourantVisible does.
Byte VisibiliteMatiereCoursCourant() {
  if (!V()) return 0;
  TGardeTable garde(V());
  return AllerVisibiliteMatiereCourante() ? V()->Visible : 0;
}

// An unknown subject, a number of 0 and a subject without a record all answer 0.
Byte VisibiliteMatiere(Cardinal matiere) {
  TGardeMatiere gm;
  return AllerMatiere(matiere) ? VisibiliteMatiereCoursCourant() : 0;
}

// With the filter off the visibility table is not consulted, so subjects without a record are
// shown too.
bool MatiereCouranteAffichee() { return !FiltrageVisibiliteActif() || VisibiliteMatiereCoursCourant() != 0; }

bool SelectionContientMatiereVisible() { return SelectionContient(true); }
bool SelectionContientMatiereInvisible() { return SelectionContient(false); }

bool ExisteMatiereInvisible() {
  if (!ListeMatieresAffichee() || !R().PourChaqueMatiere) return false;
  TGardeMatiere gm;
  // The flag skips the first subject in list order, whatever its value. Values 0, 1, 1 answer
  // false, while 1, 0, 1 stop at the second subject and answer true.
  bool premiere = true;
  return R().PourChaqueMatiere(TOrdreMatieres::Liste, [&premiere] {
    if (premiere) {
      premiere = false;
      return false;
    }
    return VisibiliteMatiereCoursCourant() == 0;
  });
}

bool AppliquerVisibiliteMatiere(bool filtre) {
  if (MatiereCourante() == 0 || !R().EcrireVisibleMatiereCourante) return false;
  R().EcrireVisibleMatiereCourante(filtre ? VisibiliteMatiereCoursCourant() : Byte(1));
  return false;
}

bool CoursCourantVisible() {
  if (!FiltrageVisibiliteActif()) return true;
  {
    TGardeMatiere gm;
    const Cardinal matiere = R().MatiereCoursCourant ? R().MatiereCoursCourant() : 0;
    // A visible subject settles the question without walking the resources. A course without a
    // subject (0) fails AllerMatiere and depends on its resources alone.
    if (AllerMatiere(matiere) && MatiereCouranteAffichee()) return true;
  }
  if (!R().ParcourirRessourcesDuCours) return false;
  const TypeDomaineHebdomadaire semaines =
      R().DomaineModifiable ? R().DomaineModifiable() : TypeDomaineHebdomadaire::Intervalle(1, 52);
  // The walk makes each linked resource current in the resource table, whose position other code
  // may be relying on. The walk stops at the first resource shown.
  TGardePosition garde(UniteRessources);
  return R().ParcourirRessourcesDuCours(semaines, [] { return EstRessourceCouranteAffichee(); });
}

bool AffecterVisibiliteCours(Byte valeur) {
  if (!R().VisibleCoursCourant || !R().EcrireVisibleCoursCourant) return false;
  // Comparing first avoids rewriting courses whose flag is already right.
  if (R().VisibleCoursCourant() != valeur) R().EcrireVisibleCoursCourant(valeur);
  return false;
}

void MettreAJourVisibiliteCours() {
  if (!R().GenreCoursCourant) return;
  TGardeCours gc;
  Byte genre = R().GenreCoursCourant();
  // A child is replaced by its parent and the kind read again, so the parent's case below handles
  // the whole family. If the parent cannot be reached, no flag is changed.
  if (genre == GenreCoursFils) {
    if (!R().AllerAuCoursPere || !R().AllerAuCoursPere()) return;
    genre = R().GenreCoursCourant();
  }
  if (genre == GenreCoursPere) {
    if (!R().ParcourirCoursFils) return;
    Byte valeur = 0;
    {
      // The walk leaves a child current: the parent is kept for the second one.
      TGardeCours pere;
      // Only the children decide here, and the walk stops at the first one shown. With children
      // hidden, shown, hidden, the value is 1 after the second.
      valeur = R().ParcourirCoursFils([] { return CoursCourantVisible(); }, false) ? 1 : 0;
    }
    // The second walk includes the parent, so in that example all four courses receive 1, the
    // hidden children too. The value has to be complete before this walk, since each flag depends
    // on the whole family.
    R().ParcourirCoursFils([valeur] { return AffecterVisibiliteCours(valeur); }, true);
    return;
  }
  AffecterVisibiliteCours(CoursCourantVisible() ? 1 : 0);
}
