/*
 * Reads and writes the options of a course list as keys of a property tree, for the cumulated list
 * and for the timetable list. Each derived class calls TOptions first, so the mail keys and the
 * shared booleans come before its own. The booleans are reset before their keys are looked up,
 * because Lire leaves its variable alone when the key is missing; an object read twice therefore
 * keeps none of their earlier values. A key's name must stay the same in the reading and the
 * writing method of a class.
 */
#include "print/modele/OptionsCoursDeRessource.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "print/options/ProprietesImpression.h"

using namespace props_imp;

TGenreRessource GenreRessourceDeGenreImpCours(TGenreImpCours genre) {
  switch (genre) {
    case TGenreImpCours::Enseignants: return GenreProfesseur;
    case TGenreImpCours::Diplomes: return GenreClasse;
    case TGenreImpCours::Etudiants: return GenreEleve;
    case TGenreImpCours::Regroupements: return GenreGroupe;
  }
  // Reached only by a value outside the four enumerators, which a cast from a Byte can produce; it
  // then counts as teachers.
  return GenreProfesseur;
}

// --- TOptions -----------------------------------------------------------------------------------

TOptions::TOptions() {
  // Without user parameters Semaines stays value-initialised. This also runs for the default
  // objects built by the reading methods below, which use only their option fields.
  if (const TParametresUtilisateur* u = ParametresUtilisateur()) Semaines = u->Valeurs().DomaineTravail;
}

void TOptions::LireProprietes(const TProprietes& p) {
  Email.LireProprietes(p);
  AvecRegroupementCoursComposante = AvecDate = AvecNumeroSemaine = false;
  Lire(p, "AvecRegroupementCoursComposante", AvecRegroupementCoursComposante);
  Lire(p, "AvecDate", AvecDate);
  Lire(p, "AvecNumeroSemaine", AvecNumeroSemaine);
}

void TOptions::EcrireProprietes(TProprietes& p) const {
  Email.EcrireProprietes(p);
  Ecrire(p, "AvecRegroupementCoursComposante", AvecRegroupementCoursComposante);
  Ecrire(p, "AvecDate", AvecDate);
  Ecrire(p, "AvecNumeroSemaine", AvecNumeroSemaine);
}

// --- TOptionsCumul ------------------------------------------------------------------------------

void TOptionsCumul::LireProprietes(const TProprietes& p) {
  TOptions::LireProprietes(p);
  // Starting from 0 makes a missing key read as chronological, although a new object starts at 1;
  // TriListe is deliberately not among the fields taken from defaut.
  Cardinal tri = 0;
  LireCardinal(p, "TriListe", tri);
  TriListe = Byte(tri);
  // A fresh object supplies the defaults, so they are written once, as the member initialisers of
  // the class. With no key stored, AvecColSalle comes back true and AvecColApport false.
  const TOptionsCumul defaut;
  AvecUneRessourceParPage = defaut.AvecUneRessourceParPage;
  AvecColSalle = defaut.AvecColSalle;
  AvecColPonderation = defaut.AvecColPonderation;
  AvecColTotalOcc = defaut.AvecColTotalOcc;
  AvecColApport = defaut.AvecColApport;
  AvecColCursus = defaut.AvecColCursus;
  AvecCumulDetailComposante = defaut.AvecCumulDetailComposante;
  Lire(p, "AvecUneRessourceParPage", AvecUneRessourceParPage);
  Lire(p, "AvecColSalle", AvecColSalle);
  Lire(p, "AvecColPonderation", AvecColPonderation);
  Lire(p, "AvecColTotalOcc", AvecColTotalOcc);
  Lire(p, "AvecColApport", AvecColApport);
  Lire(p, "AvecColCursus", AvecColCursus);
  Lire(p, "AvecCumulDetailComposante", AvecCumulDetailComposante);
}

void TOptionsCumul::EcrireProprietes(TProprietes& p) const {
  TOptions::EcrireProprietes(p);
  EcrireCardinal(p, "TriListe", TriListe);
  Ecrire(p, "AvecUneRessourceParPage", AvecUneRessourceParPage);
  Ecrire(p, "AvecColSalle", AvecColSalle);
  Ecrire(p, "AvecColPonderation", AvecColPonderation);
  Ecrire(p, "AvecColTotalOcc", AvecColTotalOcc);
  Ecrire(p, "AvecColApport", AvecColApport);
  Ecrire(p, "AvecColCursus", AvecColCursus);
  Ecrire(p, "AvecCumulDetailComposante", AvecCumulDetailComposante);
}

// --- TOptionsOWK --------------------------------------------------------------------------------

namespace {

// The booleans of the timetable list, in their stored order.
struct TCleBooleen {
  const char* Nom;
  // A pointer to member names the field without an object, so one table entry serves the object
  // being read, the default object and the object being written.
  bool TOptionsOWK::*Champ;
};
// An entry here is enough for a boolean to be reset, read and written. Changing a Nom makes values
// stored under the old name unreadable, and the order of the entries is the order in which the
// keys are written.
constexpr TCleBooleen kBooleensOWK[] = {
    {"AvecTitreCode", &TOptionsOWK::AvecTitreCode},
    {"AvecTitreNom", &TOptionsOWK::AvecTitreNom},
    {"AvecTitreLibelleLong", &TOptionsOWK::AvecTitreLibelleLong},
    {"AvecCodeEnseignant", &TOptionsOWK::AvecCodeEnseignant},
    {"AvecCiviliteEnseignant", &TOptionsOWK::AvecCiviliteEnseignant},
    {"AvecNomEnseignant", &TOptionsOWK::AvecNomEnseignant},
    {"AvecParSeanceEnseignement", &TOptionsOWK::AvecParSeanceEnseignement},
    {"AvecPourDiplomeCoursDiplome", &TOptionsOWK::AvecPourDiplomeCoursDiplome},
    {"AvecPourDiplomeCoursTD", &TOptionsOWK::AvecPourDiplomeCoursTD},
    {"AvecPourDiplomeCoursOption", &TOptionsOWK::AvecPourDiplomeCoursOption},
    {"AvecPourTDCoursDiplome", &TOptionsOWK::AvecPourTDCoursDiplome},
    {"AvecPourTDCoursPartiesLies", &TOptionsOWK::AvecPourTDCoursPartiesLies},
    {"AvecPourOptionCoursDiplome", &TOptionsOWK::AvecPourOptionCoursDiplome},
    {"AvecPourOptionCoursPartiesLies", &TOptionsOWK::AvecPourOptionCoursPartiesLies},
    {"AvecOWKDetailComposante", &TOptionsOWK::AvecOWKDetailComposante},
};

}  // namespace

void TOptionsOWK::LireProprietes(const TProprietes& p) {
  TOptions::LireProprietes(p);
  RenduCours.Lire(p);
  const TOptionsOWK defaut;
  Cardinal tri = 0;
  LireCardinal(p, "TriCours", tri);
  TriCours = Byte(tri);
  for (const TCleBooleen& c : kBooleensOWK) {
    // The same member pointer is applied to both objects: a missing AvecTitreNom gives true again,
    // a missing AvecTitreCode false.
    this->*c.Champ = defaut.*c.Champ;
    Lire(p, c.Nom, this->*c.Champ);
  }
  EtatsCoursImprimes = EtatsCoursImprimesParDefaut;
  LireOctet(p, "EtatsCoursImprimes", EtatsCoursImprimes);
  // A mask of 0 would select no placement state at all, so it is replaced by the default 38, which
  // is 2 + 4 + 32, bits 1, 2 and 5.
  if (EtatsCoursImprimes == 0) EtatsCoursImprimes = EtatsCoursImprimesParDefaut;
}

void TOptionsOWK::EcrireProprietes(TProprietes& p) const {
  TOptions::EcrireProprietes(p);
  const struct {
    const char* Nom;
    // A reference into RenduCours, not a copy; the table lives only for this call, so it cannot
    // outlast the object.
    const TypeRenduInfoCours& Info;
    Byte Rendu;
  } pieces[] = {{"Matiere", RenduCours.Matiere, RenduCours.RenduMatiere},
                {"Enseignant", RenduCours.Enseignant, RenduCours.RenduEnseignant},
                {"Salle", RenduCours.Salle, RenduCours.RenduSalle},
                {"Diplome", RenduCours.Diplome, RenduCours.RenduDiplome}};
  for (const auto& piece : pieces) {
    // The subtree is created before its two dotted keys, for example Matiere, then Matiere.Actif
    // and Matiere.Rendu.
    SousArbreVide(p, piece.Nom);
    Ecrire(p, std::string(piece.Nom) + ".Actif", piece.Info.Actif);
    EcrireOctet(p, std::string(piece.Nom) + ".Rendu", piece.Rendu);
  }
  // These four pieces store only whether they are shown, as plain booleans beside the subtrees.
  Ecrire(p, "Site", RenduCours.Site.Actif);
  Ecrire(p, "Typologie", RenduCours.Typologie.Actif);
  Ecrire(p, "Ponderation", RenduCours.Ponderation.Actif);
  Ecrire(p, "Memo", RenduCours.Memo.Actif);
  EcrireCardinal(p, "TriCours", TriCours);
  for (const TCleBooleen& c : kBooleensOWK) Ecrire(p, c.Nom, this->*c.Champ);
  EcrireOctet(p, "EtatsCoursImprimes", EtatsCoursImprimes);
}
