// The teachers, with their civilities, towns, families and subjects.
//
// A password read from the file (only for an administrator of the base, see
// the password check) reaches the record through the teachers' own setter
// and is never traced, reported or logged.
#include "data/courses/SupMatiere.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRessource.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/ImportGenres.h"
#include "framework/Traduction.h"

namespace {

const TypeValeursLigneImport& V() { return ValeursLigneImport; }
TFicheRessource* R() { return Ressources(); }
std::string Texte(const Byte* champ, Integer maximum) { return LireChaineCourte(champ, maximum); }

// The subject of a teacher's list element: by identifier (its name and code
// must agree), else by name and code, created when missing.
bool TrouverOuCreerMatiereProfesseur(const std::string& identifiant, const std::string& nom, const std::string& code) {
  if (!identifiant.empty() && TrouverMatiereParIdentifiantTexte(identifiant))
    return nom.empty() || (LibelleMatiereCourante() == nom && (code.empty() || CodeMatiereCourante() == code));
  if (nom.empty()) return false;
  // A subject named without its code is any subject of that name.
  if (code.empty() ? TrouverMatiereParNomImport(nom) : TrouverMatiereParCodeEtLibelle(code, nom)) return true;
  if (!CreerMatiere(code, nom)) return false;
  if (!identifiant.empty()) ModifierIdentifiantMatiereCourante(identifiant);
  ++CompteursImport.MatieresCreees;
  return true;
}

// The line's subjects given to the current teacher; whether a relation was
// created.
bool ImporterMatieresProfesseur() {
  const Cardinal professeur = UniteRessources.Courant();
  std::string noms = V().MatieresProfesseur, codes = V().CodesMatieresProfesseur,
              identifiants = V().IdentsMatieresProfesseur;
  bool lie = false;
  TGardeMatiere garde;
  while (!noms.empty() || !identifiants.empty()) {
    const std::string nom = ExtraireElementListe(noms);
    const std::string code = ExtraireElementListe(codes);
    const std::string identifiant = ExtraireElementListe(identifiants);
    if (nom.empty() && identifiant.empty()) continue;
    if (!TrouverOuCreerMatiereProfesseur(identifiant, nom, code)) continue;
    const Cardinal matiere = MatiereCourante();
    if (!ExisteRelationProfesseurMatiere(matiere, professeur) &&
        CreerRelationRessourceMatiere(professeur, matiere, GenreProfesseur))
      lie = true;
  }
  return lie;
}

// The place of that name, created when missing (counted); 0 when none.
Cardinal TrouverOuCreerLieu(const std::string& nom) {
  TGardePosition garde(UniteLieux);
  if (AllerLieuParLibelle(nom) && LibelleLieuCourant() == nom.substr(0, 30)) return UniteLieux.Courant();
  if (!CreerLieu(nom)) return 0;
  ++CompteursImport.LieuxCrees;
  return UniteLieux.Courant();
}

}  // namespace

Cardinal ChercherOuCreerCivilite(const std::string& texte) {
  const std::string t = texte.substr(0, 5);
  TGardePosition garde(UniteCivilites);
  if (UniteCivilites.Chercher(IndexCivilites::Texte, [&] { EcrireChaineCourte(Civilites()->Texte, 5, t); }))
    return UniteCivilites.Courant();
  if (!CreerCivilite(t)) return 0;
  ++CompteursImport.CivilitesCreees;
  return UniteCivilites.Courant();
}

Cardinal TrouverOuCreerLieuImport(const std::string& nom) { return TrouverOuCreerLieu(nom); }

void TImportProfesseurs::DebutDeLigne(TOWKFichierImport& fichier) { TImportGenre::DebutDeLigne(fichier); }

std::string TImportProfesseurs::LigneIncomplete() const {
  return V().NomRessource.empty() && V().IdentRessource.empty() ? Q_CLE_TRADUCTION("EcrImportNomRessourceIdentVide")
                                                                : "";
}

void TImportProfesseurs::ImporterLigne() {
  TGardePosition garde(UniteRessources);
  const std::string &nom = V().NomRessource, &code = V().CodeRessource, &prenom = V().Prenom;
  if (!V().IdentRessource.empty()) {
    if (AllerRessourceIdentifiantExterne(GenreProfesseur, V().IdentRessource)) {
      int differences = 0;
      if (nom.empty()) {
        differences += !code.empty() && code != CodeRessourceCourante();
        differences += !prenom.empty() && prenom != PrenomRessourceCourante();
        if (differences >= 2) return Ignorer(MotifIdentifiantAutreElement);
      } else {
        differences += nom != NomRessourceCourante();
        differences += code != CodeRessourceCourante();
        differences += prenom != PrenomRessourceCourante();
        if (differences > 1 || (nom != NomRessourceCourante() && !code.empty() && code != CodeRessourceCourante()))
          return Ignorer(MotifIdentifiantAutreElement);
      }
      return MettreAJour();
    }
    if (nom.empty()) return Ignorer(MotifIdentifiantInconnuSansNom);
  }
  if (!ExisteRessourceDeMemeNom(GenreProfesseur, nom)) return Creer(false);
  if (AllerRessource(GenreProfesseur, code, nom, prenom)) return MettreAJour();
  if (RessourceCodeNom(GenreProfesseur, code, nom) != 0 || ProfesseurNomPrenom(GenreProfesseur, nom, prenom) != 0)
    return Creer(true);
  Creer(false);
}

namespace {

// The given values written over the current teacher's, each by its setter;
// whether one was applied.
bool EcrireProfesseur(bool creation) {
  bool modifie = false;
  auto texte = [&](const std::string& valeur, const Byte* champ, Integer maximum,
                   bool (*ecrire)(const std::string&)) {
    if (!valeur.empty() && Texte(champ, maximum) != valeur && ecrire(valeur)) modifie = true;
  };
  if (!creation) {
    texte(V().Prenom, R()->Prenom, 30, &ModifierPrenomProfesseur);
    texte(V().NomRessource, R()->Nom, 30, &ModifierNomRessource);
    texte(V().CodeRessource, R()->Code, 16, &ModifierCodeRessource);
  }
  texte(V().IdentRessource, R()->IdentifiantExterne, 80, &ModifierIdentifiantExterne);
  if (!V().Civilite.empty() && TexteCivilite(Cardinal(R()->Civilite())) != V().Civilite.substr(0, 5)) {
    const Cardinal civilite = ChercherOuCreerCivilite(V().Civilite);
    if (civilite != 0 && ModifierCiviliteProfesseur(civilite)) modifie = true;
  }
  texte(V().EMail, R()->EMail, 50, &ModifierEmailProfesseur);
  if (V().Apport != 0 && R()->QuotiteService() != Integer(V().Apport) && ModifierQuotiteService(Integer(V().Apport)))
    modifie = true;
  if (V().MaxJournalierRessource != 0 && R()->MaxJour != Integer(V().MaxJournalierRessource) &&
      ModifierMaxHeuresJour(Integer(V().MaxJournalierRessource)))
    modifie = true;
  if (V().MaxHebdomadaireRessource != 0 && R()->MaxSemaine != Integer(V().MaxHebdomadaireRessource) &&
      ModifierMaxHeuresHebdo(Integer(V().MaxHebdomadaireRessource)))
    modifie = true;
  texte(V().NomJeuneFille, R()->NomJeuneFille, 30, &ModifierNomJeuneFilleProfesseur);
  if (V().DateNaissance != 0 && R()->Date != V().DateNaissance && ModifierDateProfesseur(V().DateNaissance))
    modifie = true;
  texte(V().Adresse1, R()->Adresse1, 60, &ModifierAdresse1Professeur);
  texte(V().Adresse2, R()->Adresse2, 60, &ModifierAdresse2Professeur);
  texte(V().CodePostal, R()->CodePostal, 5, &ModifierCodePostalProfesseur);
  if (!V().Ville.empty() && LibelleLieu(Cardinal(R()->Ville)) != V().Ville.substr(0, 30)) {
    const Cardinal lieu = TrouverOuCreerLieu(V().Ville);
    if (lieu != 0 && ModifierVilleProfesseur(lieu)) modifie = true;
  }
  texte(V().TelFixe, R()->Fixe, 20, &ModifierTelephoneFixeProfesseur);
  texte(V().TelPortable, R()->Portable, 20, &ModifierTelephonePortableProfesseur);
  texte(V().MotDePasse, R()->MotDePasse, 30, &ModifierMotDePasseProfesseur);
  return modifie;
}

}  // namespace

void TImportProfesseurs::MettreAJour() {
  const std::string stocke = Texte(R()->IdentifiantExterne, 80);
  if (!V().IdentRessource.empty() && !stocke.empty() && stocke != V().IdentRessource) return Ignorer(MotifIdentifiantDejaAttribue);
  bool modifie = EcrireProfesseur(false);
  if (AppliquerFamilleImport(GF_Professeur, UniteRessources.Courant(), V().FamilleRessource, true)) modifie = true;
  if (ImporterMatieresProfesseur()) modifie = true;
  if (modifie) ++CompteursImport.Modifies;
}

void TImportProfesseurs::Creer(bool homonyme) {
  if (!CreerRessource(GenreProfesseur, V().CodeRessource, V().NomRessource, 0, false, 0, V().Prenom)) {
    if (homonyme) Ignorer(MotifCreationRefusee);
    return;
  }
  ++CompteursImport.Crees;
  if (homonyme) ++CompteursImport.NbHomonymesCrees;
  EcrireProfesseur(true);
  AppliquerFamilleImport(GF_Professeur, UniteRessources.Courant(), V().FamilleRessource, false);
  ImporterMatieresProfesseur();
}

std::vector<Integer> TImportProfesseurs::ValeursRapport() const {
  const TCompteursImport& c = CompteursImport;
  return {c.Crees, 5, 6, c.Modifies, 51, 52, c.MatieresCreees, 17, 18, c.CivilitesCreees, 7, 8,
          c.FamillesCreees, 58, 59, c.SousFamillesCreees, 3, 4};
}
