// The options of a resource's course list: the stored keys of both kinds
// read back through a stored tree, their defaults on an empty tree, the
// period never read, and the default of the printed states.
#include "print/modele/OptionsCoursDeRessource.h"

#include <gtest/gtest.h>

#include "print/options/ArbreTLV.h"
#include "print/options/ProprietesImpression.h"

namespace options_cours_de_ressource_test {

// Checks one fixed pairing per value of TGenreImpCours, so a value that changes its resource kind
// shows up here by name.
TEST(OptionsCoursDeRessourceTest, KindsOfResource) {
  EXPECT_EQ(GenreRessourceDeGenreImpCours(TGenreImpCours::Enseignants), GenreProfesseur);
  EXPECT_EQ(GenreRessourceDeGenreImpCours(TGenreImpCours::Diplomes), GenreClasse);
  EXPECT_EQ(GenreRessourceDeGenreImpCours(TGenreImpCours::Etudiants), GenreEleve);
  EXPECT_EQ(GenreRessourceDeGenreImpCours(TGenreImpCours::Regroupements), GenreGroupe);
}

// Follows the keys out and back: EcrireProprietes fills p, AllerRetour carries p over to lu, and
// LireProprietes reads lu into a fresh object. The fields changed below must survive the trip,
// while the period and NiveauCumul must reach neither the dump nor the second object.
TEST(OptionsCoursDeRessourceTest, CumulatedKeysReadBackAndThePeriodIsNeverStored) {
  TOptionsCumul o;
  o.AvecDate = o.AvecNumeroSemaine = o.AvecRegroupementCoursComposante = true;
  // A missing key would read as 0, so finding 1 after the trip proves that TriListe was stored.
  o.TriListe = 1;
  o.AvecUneRessourceParPage = false;
  o.AvecColSalle = false;
  o.AvecColPonderation = o.AvecColTotalOcc = o.AvecColApport = o.AvecColCursus = o.AvecCumulDetailComposante = true;
  o.DateDebut = 45000;
  o.DateFin = 45100;
  o.NiveauCumul = 3;
  TProprietes p;
  o.EcrireProprietes(p);
  // The dump is compared only where Python is present; the round trip further down is checked in
  // either case.
  if (arbre_tlv::PythonPresent()) {
    const std::string dump = arbre_tlv::Dump(p);
    for (const char* ligne : {"TriListe\tCardinal\t1\n", "AvecDate\tBoolean\tTrue\n",
                              "AvecUneRessourceParPage\tBoolean\tFalse\n", "AvecColCursus\tBoolean\tTrue\n"})
      EXPECT_NE(dump.find(ligne), std::string::npos) << ligne << dump;
    EXPECT_EQ(dump.find("DateDebut"), std::string::npos);
    EXPECT_EQ(dump.find("NiveauCumul"), std::string::npos);
  }
  TProprietes lu;
  arbre_tlv::AllerRetour(p, lu);
  TOptionsCumul r;
  // 1 is neither the 45000 that was written nor the 0 of a fresh object, so the check below can
  // tell a date left alone from one that was read or reset.
  r.DateDebut = 1;
  r.LireProprietes(lu);
  EXPECT_TRUE(r.AvecDate && r.AvecNumeroSemaine && r.AvecRegroupementCoursComposante);
  EXPECT_EQ(r.TriListe, 1);
  EXPECT_FALSE(r.AvecUneRessourceParPage);
  EXPECT_FALSE(r.AvecColSalle);
  EXPECT_TRUE(r.AvecColPonderation && r.AvecColTotalOcc && r.AvecColApport && r.AvecColCursus &&
              r.AvecCumulDetailComposante);
  EXPECT_EQ(r.DateDebut, 1);  // untouched
  EXPECT_EQ(r.DateFin, 0);
  EXPECT_EQ(r.NiveauCumul, 0);
}

// A missing key does not leave the field as it was: the read writes the default over it. TriListe
// shows the difference, since the constructor gives 1 and the read of an empty tree gives 0.
TEST(OptionsCoursDeRessourceTest, AnEmptyTreeGivesTheDefaultsButChronologicalOrder) {
  TOptionsCumul c;
  EXPECT_EQ(c.TriListe, 1);
  // Both flags are set against their defaults first, so that only a read that writes them can
  // pass.
  c.AvecColSalle = false;
  c.AvecDate = true;
  c.LireProprietes(TProprietes{});
  EXPECT_EQ(c.TriListe, 0);
  EXPECT_TRUE(c.AvecColSalle);
  EXPECT_TRUE(c.AvecUneRessourceParPage);
  EXPECT_FALSE(c.AvecDate);

  TOptionsOWK o;
  o.AvecNomEnseignant = false;
  // 4 is bit 2 alone, a non-empty set other than the default, so the read has to replace it.
  o.EtatsCoursImprimes = 4;
  o.LireProprietes(TProprietes{});
  EXPECT_TRUE(o.AvecNomEnseignant);
  EXPECT_TRUE(o.AvecPourDiplomeCoursDiplome);
  EXPECT_EQ(o.EtatsCoursImprimes, EtatsCoursImprimesParDefaut);
  EXPECT_EQ(o.TriCours, 0);
}

TEST(OptionsCoursDeRessourceTest, TimetableKeysReadBack) {
  TOptionsOWK o;
  o.TriCours = 1;
  o.AvecParSeanceEnseignement = o.AvecCodeEnseignant = o.AvecTitreLibelleLong = true;
  o.AvecCiviliteEnseignant = o.AvecTitreNom = o.AvecPourDiplomeCoursDiplome = false;
  o.AvecPourDiplomeCoursTD = o.AvecPourOptionCoursPartiesLies = o.AvecOWKDetailComposante = true;
  // Bits 2 and 3 give 4 + 8 = 12, the number expected both under the raw key and after the round
  // trip.
  o.EtatsCoursImprimes = Byte(1u << 2 | 1u << 3);
  o.RenduCours.Salle.Actif = false;
  o.RenduCours.RenduSalle = 5;
  o.RenduCours.Site.Actif = true;
  o.RenduCours.Memo.Actif = true;
  TProprietes p;
  o.EcrireProprietes(p);
  if (arbre_tlv::PythonPresent()) {
    const std::string dump = arbre_tlv::Dump(p);
    for (const char* ligne : {"TriCours\tCardinal\t1\n", "Salle.Actif\tBoolean\tFalse\n", "Site\tBoolean\tTrue\n",
                              "AvecOWKDetailComposante\tBoolean\tTrue\n"})
      EXPECT_NE(dump.find(ligne), std::string::npos) << ligne << dump;
    // The grid's other pieces are not part of this list's keys.
    EXPECT_EQ(dump.find("Regroupement.Actif"), std::string::npos) << dump;
  }
  // Starts from 0, so 12 can only come from the octet stored under this key.
  Byte etats = 0;
  props_imp::LireOctet(p, "EtatsCoursImprimes", etats);
  EXPECT_EQ(etats, 12);
  Byte rendu = 0;
  props_imp::LireOctet(p, "Salle.Rendu", rendu);
  EXPECT_EQ(rendu, 5);

  TProprietes lu;
  arbre_tlv::AllerRetour(p, lu);
  TOptionsOWK r;
  r.LireProprietes(lu);
  EXPECT_EQ(r.TriCours, 1);
  EXPECT_TRUE(r.AvecParSeanceEnseignement && r.AvecCodeEnseignant && r.AvecTitreLibelleLong);
  EXPECT_FALSE(r.AvecCiviliteEnseignant || r.AvecTitreNom || r.AvecPourDiplomeCoursDiplome);
  EXPECT_TRUE(r.AvecPourDiplomeCoursTD && r.AvecPourOptionCoursPartiesLies && r.AvecOWKDetailComposante);
  EXPECT_EQ(r.EtatsCoursImprimes, 12);
  EXPECT_FALSE(r.RenduCours.Salle.Actif);
  EXPECT_EQ(r.RenduCours.RenduSalle, 5);
  EXPECT_TRUE(r.RenduCours.Site.Actif);
  EXPECT_TRUE(r.RenduCours.Memo.Actif);
}

// The mail options travel in the same tree as the list's own keys: one write and one read on the
// list must bring back both, as AvecDate confirms at the end.
TEST(OptionsCoursDeRessourceTest, TheMailOptionsComeBackWithTheList) {
  TOptionsCumul o;
  o.Email.GenresProposes = BitDestinataire(DestinataireProfesseur) | BitDestinataire(DestinataireAutre);
  o.Email.DefinirGenresChoisis(BitDestinataire(DestinataireProfesseur));
  o.Email.Mode = ModeMailOuImprimer;
  o.Email.DefinirTextesMail(DestinataireProfesseur, "Votre liste de cours", "", "Bonjour");
  o.AvecDate = true;
  TProprietes p;
  o.EcrireProprietes(p);
  TProprietes lu;
  arbre_tlv::AllerRetour(p, lu);
  TOptionsCumul r;
  // The proposed kinds are set by hand before the read, so the check of the chosen kinds does not
  // depend on the tree giving them back.
  r.Email.GenresProposes = o.Email.GenresProposes;
  r.LireProprietes(lu);
  EXPECT_EQ(r.Email.GenresChoisis(), BitDestinataire(DestinataireProfesseur));
  EXPECT_EQ(r.Email.Mode, ModeMailOuImprimer);
  EXPECT_EQ(r.Email.TextesMail(DestinataireProfesseur).Objet, "Votre liste de cours");
  EXPECT_TRUE(r.AvecDate);
}

TEST(OptionsCoursDeRessourceTest, AStoredEmptySetOfStatesReadsAsTheDefault) {
  TProprietes p;
  // Writes the key itself with no bit set, which is not the same case as a tree without the key.
  // Both end at the default: 2 + 4 + 32 = 38.
  props_imp::EcrireOctet(p, "EtatsCoursImprimes", 0);
  TOptionsOWK o;
  o.LireProprietes(p);
  EXPECT_EQ(o.EtatsCoursImprimes, 38);
  EXPECT_EQ(EtatsCoursImprimesParDefaut, 1u << 1 | 1u << 2 | 1u << 5);
}

}  // namespace options_cours_de_ressource_test
