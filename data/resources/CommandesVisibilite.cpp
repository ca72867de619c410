// The visibility commands by list type.
#include "data/resources/CommandesVisibilite.h"

#include "containers/EnsembleNumeros.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "data/resources/SupVisibilite_p.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"

using namespace visibilite;

TServicesListesVisibilite ServicesListesVisibilite;

namespace {

TEnsembleNumeros Selection(Integer typeListe) {
  TEnsembleNumeros t;
  ServicesAffichage.SelectionDeListe(typeListe, t);
  return t;
}

// Keeps the current subject, student or resource over a scope.
struct TGardeMatiere {
  // Saved here and restored by the destructor, so a walk left early by a return still gives the
  // current subject back.
  TGardeMatiere() {
    ReferencesMatieresCours.EmpilerMatiereCourante();
  }
  ~TGardeMatiere() {
    ReferencesMatieresCours.DepilerMatiereCourante();
  }
};

bool EstListeRessources(Integer type) {
  return type == TypeListeProfesseurs || type == TypeListeClasses || type == TypeListeGroupes ||
         type == TypeListeSalles;
}

// Looks for the first selected student whose visibility, taken as zero or not zero, matches the
// one asked. Numbers that cannot be read are passed over, and an empty selection answers false for
// visible and for not visible alike. With visibilities 1 and 0 selected, both questions answer
// true.
bool SelectionEleves(bool visible) {
  if (TypeListeCourant() != TypeListeEleves || !Eleves()) return false;
  const TEnsembleNumeros s = Selection(TypeListeEleves);
  TGardeTable ge(Eleves());
  for (Cardinal i = 0; i < s.NombreElements; ++i) {
    if (!XiLire(Eleves(), s.Elements[i])) continue;
    if ((VisibiliteEleveCourant() != 0) == visible) return true;
  }
  return false;
}

bool SelectionRessources(bool visible) {
  const Integer type = TypeListeCourant();
  if (!EstListeRessources(type) || !RelationsRessources()) return false;
  const TEnsembleNumeros s = Selection(type);
  TGardeTable gr(RelationsRessources());
  for (Cardinal i = 0; i < s.NombreElements; ++i) {
    if (!XiLire(RelationsRessources(), s.Elements[i])) continue;
    // A row is a relation record, so the visibility asked is that of the resource it names in
    // Ressource2, not of the row itself.
    if ((VisibiliteRessource(RelationsRessources()->Ressource2) != 0) == visible) return true;
  }
  return false;
}

// Whether an owner code names a user, not the supervisor, that the test
// accepts (the user current in the users table).
bool ProprietaireAccepte(const std::string& proprietaire, const std::function<bool()>& accepter) {
  // The user search moves the first table and the profile test may move the second, hence the two
  // guards. The search has to come first: the supervisor test and `accepter` look at the user it
  // made current.
  TGardeTable gu(Utilisateurs);
  TGardeTable gg(GroupesUtilisateurs);
  return ChercherUtilisateurParCode(proprietaire) && !UtilisateurEstSuperviseur() && accepter();
}

// Whether an element owned by an accepted owner has a visibility other than
// `valeur`: subjects, then students, then resources.
bool ExisteElementDifferent(Byte valeur, const std::function<bool()>& accepter) {
  const auto different = [&](const std::string& proprietaire, Byte visible) {
    // The values are compared first, so an owner is looked up in the users table just for the
    // records that differ.
    return visible != valeur && ProprietaireAccepte(proprietaire, accepter);
  };
  if (VisibilitesMatieres && ReferencesMatieresCours.AllerMatiereParIdentifiant &&
      ReferencesMatieresCours.ProprietaireMatiereCourante) {
    TGardeTable gv(VisibilitesMatieres);
    TGardeMatiere gm;
    // Walks the visibility records, not the subjects: a subject without a record has no say in the
    // answer. The move to the subject must precede the question about its owner, which is asked of
    // the current subject; a record whose identifier leads nowhere is skipped.
    for (bool lu = XiPremier(VisibilitesMatieres, 1); lu; lu = XiSuivant(VisibilitesMatieres, 1)) {
      if (ReferencesMatieresCours.AllerMatiereParIdentifiant(VisibilitesMatieres->Identifiant) &&
          different(ReferencesMatieresCours.ProprietaireMatiereCourante(), VisibilitesMatieres->Visible))
        return true;
    }
  }
  if (VisibilitesEleves && Eleves()) {
    TGardeTable gv(VisibilitesEleves);
    TGardeTable ge(Eleves());
    for (bool lu = XiPremier(VisibilitesEleves, 1); lu; lu = XiSuivant(VisibilitesEleves, 1)) {
      if (AllerEleveParIdentifiant(VisibilitesEleves->Identifiant) &&
          different(LireChaineCourte(Eleves()->Proprietaire, 3), VisibilitesEleves->Visible))
        return true;
    }
  }
  if (VisibilitesRessources && Ressources()) {
    TGardeTable gv(VisibilitesRessources);
    TGardeTable gr(Ressources());
    for (bool lu = XiPremier(VisibilitesRessources, 1); lu; lu = XiSuivant(VisibilitesRessources, 1)) {
      // An identifier match is not enough for a resource: its kind must also equal the one noted
      // in the visibility record.
      if (AllerRessourceParIdentifiant(VisibilitesRessources->Identifiant) &&
          Ressources()->Genre == VisibilitesRessources->Genre &&
          different(LireChaineCourte(Ressources()->Proprietaire, 3), VisibilitesRessources->Visible))
        return true;
    }
  }
  return false;
}

// The current visibility preference's value; false without one.
bool ValeurPreferenceCourante(Byte& valeur) {
  // `valeur` is left untouched when the answer is false, so callers must test the answer before
  // using it.
  if (!PreferencesVisibilite || XiNumeroCourant(PreferencesVisibilite) == 0) return false;
  valeur = PreferencesVisibilite->Visible;
  return true;
}

}  // namespace

Integer TypeListeCourant() { return ServicesAffichage.GenreListeCourant(); }

void RecalculerElementsAffiches() {
  // Read once and used up to the final refresh, so that the start, the end and the refresh of the
  // update speak of the same list.
  const Integer type = TypeListeCourant();
  {
    const TEnsembleNumeros s = Selection(type);
    ServicesListesVisibilite.DebutMiseAJour(type, s);
  }
  // Read once, so that lines, subjects and students are flagged under the same preference.
  const bool reduction = FiltrageVisibiliteActif();
  if (RelationsRessources() && ServicesRelations.ActualiserLigneListe) {
    UniteRelationsRessources.PourChaque(
        [reduction] {
          ServicesRelations.ActualiserLigneListe(reduction);
          return false;
        },
        1);
  }
  if (ReferencesMatieresCours.PourChaqueMatiere) {
    TGardeMatiere gm;
    ReferencesMatieresCours.PourChaqueMatiere(TOrdreMatieres::Identifiants,
                                              [reduction] { return AppliquerVisibiliteMatiere(reduction); });
  }
  // Record-number order: the visible byte orders one of the students'
  // indexes, which a walk over it must not change under its feet.
  if (Eleves()) PourChaqueEleve(0, [reduction] { return ActualiserVisibleEleve(reduction); });
  // The courses are recomputed once the flags of lines, subjects and students have been rewritten,
  // still inside the list's update.
  if (ReferencesMatieresCours.PourChaqueCours) {
    ReferencesMatieresCours.PourChaqueCours([] {
      MettreAJourVisibiliteCours();
      return false;
    });
  }
  ServicesListesVisibilite.FinMiseAJour(type);
  ServicesListesVisibilite.Rafraichir(type);
}

bool SelectionComporteVisible() {
  // The default branch also receives types that name no resource list, such as 2;
  // SelectionRessources turns these down and answers false.
  switch (TypeListeCourant()) {
    case TypeListeAucune: return false;
    case TypeListeMatieres: return SelectionContientMatiereVisible();
    case TypeListeEleves: return SelectionContientEleveVisible();
    default: return SelectionContientRessourceVisible();
  }
}

bool SelectionComporteMasque() {
  switch (TypeListeCourant()) {
    case TypeListeAucune: return false;
    case TypeListeMatieres: return SelectionContientMatiereInvisible();
    case TypeListeEleves: return SelectionContientEleveInvisible();
    default: return SelectionContientRessourceInvisible();
  }
}

bool ExisteElementInvisible() {
  switch (TypeListeCourant()) {
    case TypeListeAucune: return false;
    case TypeListeMatieres: return ExisteMatiereInvisible();
    case TypeListeEleves: return ExisteEleveInvisible();
    default: return ExisteRessourceInvisible();
  }
}

void AffecterVisibiliteListe(Byte valeur) {
  switch (TypeListeCourant()) {
    case TypeListeMatieres: ModifierToutesVisibilitesMatiere(valeur); break;
    case TypeListeProfesseurs: ModifierVisibiliteGenre(GenreProfesseur, valeur); break;
    case TypeListeClasses:
      // These are the kinds ExisteRessourceInvisible searches for this list; the two must stay
      // alike, or the list would be judged on elements this command leaves out.
      for (Byte genre : {GenreClasse, GenrePartieTD, GenrePartieOption}) ModifierVisibiliteGenre(genre, valeur);
      break;
    case TypeListeEleves: ModifierVisibiliteTousEleves(valeur); break;
    case TypeListeGroupes: ModifierVisibiliteGenre(GenreGroupe, valeur); break;
    case TypeListeSalles: ModifierVisibiliteGenre(GenreSalle, valeur); break;
    default: break;
  }
}

bool AffecterVisibiliteSelection(Byte valeur) {
  if (ModeTravail == ModeConsultation) return false;
  const Integer type = TypeListeCourant();
  if (type == TypeListeMatieres) {
    if (Selection(type).NombreElements == 0) return false;
    ModifierVisibiliteMatieresSelection(valeur);
    return true;
  }
  bool ecrit = false;
  const TEnsembleNumeros s = Selection(type);
  if (type == TypeListeEleves && Eleves()) {
    TGardeTable ge(Eleves());
    TGardeTable gv(VisibilitesEleves);
    for (Cardinal i = 0; i < s.NombreElements; ++i) {
      if (!XiLire(Eleves(), s.Elements[i])) continue;
      // The search places the visibility table on the current student's record, which is then
      // changed; without one, a record is created. The call must stay left of `||`: written as
      // `ecrit || ...`, the first success would stop the writes for the remaining students.
      if (AllerVisibiliteEleveCourant())
        ecrit = ModifierVisibiliteEleve(valeur) || ecrit;
      else
        ecrit = CreerVisibiliteEleve(s.Elements[i], valeur) || ecrit;
    }
  } else if (EstListeRessources(type) && RelationsRessources() && Ressources()) {
    TGardeTable gl(RelationsRessources());
    TGardeTable gr(Ressources());
    TGardeTable gv(VisibilitesRessources);
    for (Cardinal i = 0; i < s.NombreElements; ++i) {
      if (!XiLire(RelationsRessources(), s.Elements[i])) continue;
      const Cardinal r = RelationsRessources()->Ressource2;
      // A relation without a component (0), or whose resource cannot be read, is skipped. The read
      // also makes the resource current, which the search for its visibility record relies on.
      if (r == 0 || !XiLire(Ressources(), r)) continue;
      if (AllerVisibiliteRessourceCourante())
        ecrit = ModifierVisibiliteRessource(valeur) || ecrit;
      else
        ecrit = CreerVisibiliteRessource(r, valeur) || ecrit;
    }
  }
  return ecrit;
}

void AffecterVisibiliteProfil(Byte valeur, const std::string& profil) {
  // A shorter name passes unchanged; one of 40 bytes keeps its first 32.
  const std::string nom = profil.substr(0, 32);
  ModifierVisibiliteMatieresDuProfil(valeur, nom);
  ModifierVisibiliteRessourcesDuProfil(valeur, nom);
  ModifierVisibiliteElevesDuProfil(valeur, nom);
}

void AffecterVisibiliteUtilisateur(Byte valeur, const std::string& code) {
  // Cut once for the three calls, so that subjects, resources and students are matched against the
  // same code: "ABCD" becomes "ABC".
  const std::string c = code.substr(0, 3);
  ModifierVisibiliteMatieresDeUtilisateur(valeur, c);
  ModifierVisibiliteRessourcesDuUtilisateur(valeur, c);
  ModifierVisibiliteElevesDuUtilisateur(valeur, c);
}

bool ExisteElementVisibiliteProfil(Cardinal profil) {
  Byte valeur = 0;
  // Without a current preference there is nothing to compare with, so the answer comes before the
  // users' tables are asked for.
  if (!ValeurPreferenceCourante(valeur)) return false;
  CreerTablesUtilisateurs();
  return ExisteElementDifferent(valeur, [profil] {
    // The search for the user's profile in the current base comes first; the number in the
    // profiles table is compared just when it succeeds, so a position left by an earlier user
    // cannot match.
    return ChercherProfilUtilisateurBase(Utilisateurs->Numero, NumeroBaseCourante) &&
           GroupesUtilisateurs->Numero == profil;
  });
}

bool ExisteElementVisibiliteUtilisateur(const std::string& code) {
  Byte valeur = 0;
  if (!ValeurPreferenceCourante(valeur)) return false;
  CreerTablesUtilisateurs();
  // Both sides are put in upper case: "abcd" is cut to "abc" and matches a user coded "ABC". The
  // lambda holds `c` by reference, which works because it is not kept beyond this call.
  const std::string c = AnsiUpperCase(code.substr(0, 3));
  return ExisteElementDifferent(valeur, [&c] { return AnsiUpperCase(Utilisateurs->Code.Texte()) == c; });
}

bool SelectionContientEleveVisible() { return SelectionEleves(true); }
bool SelectionContientEleveInvisible() { return SelectionEleves(false); }
bool SelectionContientRessourceVisible() { return SelectionRessources(true); }
bool SelectionContientRessourceInvisible() { return SelectionRessources(false); }

bool ExisteRessourceInvisible() {
  std::vector<TGenreRessource> genres;
  switch (TypeListeCourant()) {
    case TypeListeProfesseurs: genres = {GenreProfesseur}; break;
    case TypeListeClasses: genres = {GenreClasse, GenrePartieTD, GenrePartieOption}; break;
    case TypeListeGroupes: genres = {GenreGroupe}; break;
    case TypeListeSalles: genres = {GenreSalle}; break;
    // Other types, subjects and students among them, leave before the resource table is asked for.
    default: return false;
  }
  if (!Ressources()) return false;
  for (TGenreRessource genre : genres) {
    // The first kind with a resource not visible settles the answer. In the classes list, a hidden
    // TD part is found after the classes have been walked, and the option parts are then not
    // looked at.
    if (PourChaqueRessourceSelonExtraction(genre, [](void*) { return RessourceCouranteInvisible(); }, nullptr))
      return true;
  }
  return false;
}
